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
    "kcosh": lambda x: mpmath.cosh(x),
    "ksin:r": lambda x: mpmath.asin(x),
    "ktan:r": lambda x: mpmath.atan(x),
    "kcot:r": lambda x: mpmath.atan(1 / x),
    "ksec:r": lambda x: mpmath.acos(1 / x),
    "kcsc:r": lambda x: mpmath.asin(1 / x),
    "kcosh:r": lambda x: mpmath.acosh(x),
    "ktanh:r": lambda x: mpmath.atanh(x),
    "kcoth:r": lambda x: mpmath.atanh(1 / x),
    "ksech:r": lambda x: mpmath.acosh(1 / x),
    "kpf": lambda x: x * x,
    "kpf:r": lambda x: mpmath.sqrt(x),
    "klf:r": lambda x: mpmath.cbrt(x) if x >= 0 else -mpmath.cbrt(-x),
    "klog": lambda x: mpmath.log10(x),
    "kds": lambda x: 1 / x,
}
# Keys that ignore the angle mode.
PLAIN = {"kpf", "kpf:r", "klf:r", "klog", "kds"}
# Inverse results are angles: in degree mode they are converted.
INVERSE = {"ksin:r", "ktan:r", "kcot:r", "ksec:r", "kcsc:r", "ksinh:r", "kcsch:r", "kcosh:r",
           "ktanh:r", "kcoth:r", "ksech:r"}
TRIG = ["ksin", "kcos", "ktan", "kcot", "ksec", "kcsc"]


def extended(text):
    """The 80-bit value nearest to a decimal text, exactly."""
    with mpmath.workprec(64):
        return +mpf(text)


def reference(key, mode, text):
    x = extended(text)
    with mpmath.workdps(600):
        if mode == "deg" and key not in INVERSE and key not in PLAIN:
            x = x * mpmath.pi / 180
        value = FUNCTIONS[key](x)
        if mode == "deg" and key in INVERSE:
            value = value * 180 / mpmath.pi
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


def near_one(rng, negative):
    """1 + 10^-k or 1 - 10^-k with a few random digits: where 1/a or a - 1 cancels."""
    k = rng.randint(3, 15)
    digits = rng.randint(100, 999)
    text = "%s.%s%d" % ("1", "0" * (k - 1), digits)
    return "-" + text if negative else text


def small_rows(rng):
    """Small magnitudes, now shown with 15 significant digits, and the ends of
    the range."""
    small_results = ["ksin", "ktan", "ksinh", "ktanh", "ksinh:r", "ktanh:r", "ksin:r",
                     "ktan:r", "kpf", "kpf:r", "klf:r"]
    for key in small_results:
        for mode in ("rad",) if key in PLAIN else ("rad", "deg"):
            for _ in range(3):
                yield key, mode, decimal(rng, -2400, -5, key != "kpf:r" and rng.random() < 0.5)
    for key in ("kcsc", "kcot", "kcsch", "kcoth", "kds"):
        for _ in range(4):
            yield key, "rad", decimal(rng, -4000, -5, rng.random() < 0.5)
    for key in ("kcot:r", "kcsc:r", "kcsch:r", "kcoth:r"):
        for _ in range(4):
            yield key, "rad", decimal(rng, 5, 4900, rng.random() < 0.5)
    # near 1, where the formulas of the inverses cancel
    for key in ("kcosh:r", "kcoth:r", "ksec:r", "kcsc:r"):
        for mode in ("rad", "deg"):
            for _ in range(3):
                yield key, mode, near_one(rng, key != "kcosh:r" and rng.random() < 0.5)
    for mode in ("rad", "deg"):
        for _ in range(3):
            yield "ksech:r", mode, "0." + "9" * rng.randint(3, 14) + str(rng.randint(1, 8))
    for _ in range(4):
        yield "ksech:r", "rad", decimal(rng, -4900, -5, False)
    # huge arguments whose squares and doubles overflow
    for key in ("ksinh:r", "kcosh:r", "klog", "kpf:r", "klf:r"):
        for _ in range(4):
            yield key, "rad", decimal(rng, 2000, 4900, key == "ksinh:r" and rng.random() < 0.5)
    # the ends of the exponential's range
    for key in ("ksinh", "kcosh"):
        yield key, "rad", "11357.2"
        yield key, "rad", "-11356.6"
    for key in ("ksech", "kcsch"):
        yield key, "rad", "11355.1"
        yield key, "rad", "-11000"
    # trigonometric functions near the poles and at exact angles' neighbours
    for key in TRIG:
        yield key, "deg", "89.99999999999904"
        yield key, "deg", "-179.9999999999"
        yield key, "deg", "270.000000001"
        yield key, "rad", "1.5707963267"


def main():
    rng = random.Random(20261213)
    out = sys.stdout
    out.write("# Written by tests/reference/make_function_reference.py; do not edit.\n")
    for key, mode, text in rows(rng):
        out.write("%s %s %s %s\n" % (key, mode, text, reference(key, mode, text)))
    # A second generator keeps the rows above as they were.
    small = random.Random(20261214)
    for key, mode, text in small_rows(small):
        out.write("%s %s %s %s\n" % (key, mode, text, reference(key, mode, text)))


if __name__ == "__main__":
    main()
