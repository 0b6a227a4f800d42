#!/usr/bin/env python3
"""Writes function_reference.txt: exact values of the function keys on chosen
and random arguments, for the unit tests to check the calculator against.

Run once by hand (Debian: apt-get install python3-mpmath); the build and the
tests only read the text file it writes.

Each line: key mode argument reference
  key        the key as the key scripts name it ("ksinh:r" is the right button)
  mode       deg or rad
  argument   a decimal text; the calculator reads it to the nearest 80-bit value
  reference  the exact function value of that 80-bit value, 25 significant digits
             (0 for a value far below the 80-bit range)
"""
import random
import sys

import mpmath
from mpmath import mp, mpf

FUNCTIONS = {
    "ksin": lambda x: mpmath.sin(x),
    "kcos": lambda x: mpmath.cos(x),
    "ktan": lambda x: mpmath.tan(x),
    "kcot": lambda x: mpmath.cot(x),
    "ksec": lambda x: mpmath.sec(x),
    "kcsc": lambda x: mpmath.csc(x),
    "ksinh": lambda x: mpmath.sinh(x),
    "ktanh": lambda x: mpmath.tanh(x),
    "kcoth": lambda x: mpmath.coth(x),
    "ksech": lambda x: mpmath.sech(x),
    "kcsch": lambda x: mpmath.csch(x),
    "ksinh:r": lambda x: mpmath.asinh(x),
    "kcsch:r": lambda x: mpmath.asinh(1 / x),
}
TRIG = ["ksin", "kcos", "ktan", "kcot", "ksec", "kcsc"]


def extended(text):
    """The 80-bit value nearest to a decimal text, exactly."""
    with mpmath.workprec(64):
        return +mpf(text)


def reference(key, mode, text):
    x = extended(text)
    with mpmath.workdps(600):
        if mode == "deg":
            x = x * mpmath.pi / 180
        value = FUNCTIONS[key](x)
        # Far below the smallest 80-bit value: the value is 0.
        if abs(value) < mpf("1E-4960"):
            return "0"
        return mpmath.nstr(value, 25, min_fixed=-30, max_fixed=30)


def decimal(rng, low, high, negative):
    """A random 12-digit decimal text between 10^low and 10^high."""
    exponent = rng.randint(low, high)
    mantissa = rng.randint(10**11, 10**12 - 1)
    text = "%d.%sE%d" % (mantissa // 10**11, str(mantissa)[1:], exponent)
    return "-" + text if negative else text


def far_from_poles(text):
    """At least 1 degree away from every multiple of 90 degrees."""
    x = extended(text)
    with mpmath.workdps(600):
        rest = mpmath.fmod(abs(x), 90)
        return 1 < rest < 89


def rows(rng):
    # the examples given as wrong
    yield "ksinh:r", "rad", "-1213959359"
    yield "kcsch:r", "rad", "-1E-46"
    yield "kcoth", "rad", "-6.42E-17"
    yield "ksin", "deg", "4000000000"
    # arsinh and arcsch of either sign, small to large
    for key, low, high in (("ksinh:r", -20, 20), ("kcsch:r", -46, 20)):
        for _ in range(24):
            yield key, "rad", decimal(rng, low, high, rng.random() < 0.6)
    # sinh, coth, csch of small arguments, where e^x - e^-x cancels
    for key in ("ksinh", "kcoth", "kcsch"):
        for _ in range(16):
            yield key, "rad", decimal(rng, -30, 0, rng.random() < 0.5)
    # beyond the exponential's range: tanh and coth are ±1, sech and csch 0
    for key in ("ktanh", "kcoth", "ksech", "kcsch"):
        for _ in range(4):
            yield key, "rad", decimal(rng, 5, 8, rng.random() < 0.5)
    # degree arguments far beyond one turn
    for key in TRIG:
        count = 0
        while count < 10:
            text = decimal(rng, 3, 25, rng.random() < 0.5)
            if far_from_poles(text):
                count += 1
                yield key, "deg", text


def main():
    rng = random.Random(20261213)
    out = sys.stdout
    out.write("# Written by tests/reference/make_function_reference.py; do not edit.\n")
    for key, mode, text in rows(rng):
        out.write("%s %s %s %s\n" % (key, mode, text, reference(key, mode, text)))


if __name__ == "__main__":
    main()
