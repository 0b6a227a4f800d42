#!/usr/bin/env python3
"""Samples the function keys and the formula functions on random arguments
and compares what the calculator shows with exact mathematics.

Run by hand (Debian: apt-get install python3-mpmath), after building the
driver (cmake --build build --target function_sample_driver):

    tests/reference/check_function_sample.py --driver build/tests/function_sample_driver \
        --count 50000 [--seed N] [--low -4900 --high 4900] [--show 40]

Every case is a function (a key, or a formula function in one evaluator step),
an angle mode and an argument text with 15 significant digits and a
log-uniform magnitude between 10^low and 10^high. The exact value is taken at
the 80-bit value the text reads as (the calculator computes on that value),
rounded to the nearest 80-bit value (subnormals included), and compared with
the shown text:

  agrees           |shown - exact| <= 0.501 units of the 15th significant
                   digit (of the 15th decimal where the value format writes
                   fewer digits: values below 0.1 in fixed decimals)
  within one unit  |shown - exact| <= 1 unit
  error agrees     no value exists (outside the domain, a pole, beyond the
                   80-bit range) and the key takes its error path, ends
                   silently (its guard) or the step fails

Left aside, as intended by the calculator's rules: the square and cube keys'
refusal of arguments of 99999999999999 and more, radian arguments within
5E-15 relative of a nonzero multiple of pi/2 (taken as that angle), and
SQRT(A,n) with both arguments negative (never generated).
"""
import argparse
import collections
import fractions
import random
import subprocess
import sys

import mpmath
from mpmath import mpf

DPS = 40
MAX_EXTENDED = (2 - mpf(2) ** -63) * mpf(2) ** 16383
MIN_NORMAL = mpf(2) ** -16382
MIN_SUBNORMAL = mpf(2) ** -16445


class NoValue(Exception):
    """Outside the domain or at a pole: no value exists."""


def extended(text):
    """The 80-bit value nearest to a decimal text (normal range), exactly."""
    with mpmath.workprec(64):
        return +mpf(text)


def nearest_extended(v):
    """v rounded to the nearest 80-bit value; None beyond the range."""
    if v == 0:
        return mpf(0)
    with mpmath.workdps(DPS + 10):
        if abs(v) < MIN_NORMAL:
            return mpmath.nint(v / MIN_SUBNORMAL) * MIN_SUBNORMAL
    with mpmath.workprec(64):
        r = +v
    if abs(r) > MAX_EXTENDED:
        return None
    return r


def exact_fraction(x):
    man, exp = x.man_exp  # man is the magnitude's
    if x < 0:
        man = -man
    if exp >= 0:
        return fractions.Fraction(man * 2**exp)
    return fractions.Fraction(man, 2**-exp)


def to_mpf(fraction):
    return mpf(fraction.numerator) / fraction.denominator


def radians_of_degrees(x):
    """x degrees in radians, whole turns taken off exactly first."""
    f = exact_fraction(x)
    r = f - 360 * (f // 360) if abs(f) >= 360 else f
    return to_mpf(r) * mpmath.pi / 180


def reduced_radians(x):
    """x - k*2*pi with enough precision for every 80-bit x."""
    if abs(x) < 1000:
        return +x
    bits = int(mpmath.log(abs(x), 2)) + 64 + 128
    with mpmath.workprec(bits):
        turn = 2 * mpmath.pi
        k = mpmath.floor(x / turn)
        r = x - k * turn
    return +r


def angle(x, degrees):
    return radians_of_degrees(x) if degrees else reduced_radians(x)


def inverse_result(r, degrees):
    return r * 180 / mpmath.pi if degrees else r


def trig(name, x, degrees):
    t = angle(x, degrees)
    s, c = mpmath.sin(t), mpmath.cos(t)
    if degrees:
        # Multiples of 90 degrees are exact: their zeros are exact zeros.
        f = exact_fraction(x)
        if f % 180 == 0:
            s = mpf(0)
        if (f - 90) % 180 == 0:
            c = mpf(0)
    value = {"sin": (s, 1), "cos": (c, 1), "tan": (s, c), "cot": (c, s), "sec": (1, c), "csc": (1, s)}
    numerator, denominator = value[name]
    if denominator == 0:
        raise NoValue
    return mpf(numerator) / denominator


def need(condition):
    if not condition:
        raise NoValue


def reciprocal(a):
    need(a != 0)
    return 1 / a


FAR = 12000  # beyond it every hyperbolic function is at its limit or overflows


def hyperbolic(name, x):
    if abs(x) > FAR:
        sign = 1 if x > 0 else -1
        return {"sinh": sign * mpf(10) ** 6000, "cosh": mpf(10) ** 6000, "tanh": mpf(sign),
                "coth": mpf(sign), "sech": mpf(0), "csch": mpf(0)}[name]
    return {"sinh": mpmath.sinh, "cosh": mpmath.cosh, "tanh": mpmath.tanh,
            "coth": lambda v: reciprocal(mpmath.tanh(v)), "sech": mpmath.sech,
            "csch": lambda v: reciprocal(mpmath.sinh(v))}[name](x)


def area(name, a):
    if name == "sinh":
        return mpmath.asinh(a)
    if name == "cosh":
        need(a >= 1)
        return mpmath.acosh(a)
    if name == "tanh":
        need(abs(a) < 1)
        return mpmath.atanh(a)
    if name == "coth":
        need(abs(a) > 1)
        return mpmath.atanh(1 / a)
    if name == "sech":
        need(0 < a <= 1)
        return mpmath.acosh(1 / a)
    need(a != 0)
    return mpmath.asinh(1 / a)


def arc(name, a):
    if name == "sin":
        need(abs(a) <= 1)
        return mpmath.asin(a)
    if name == "cos":
        need(abs(a) <= 1)
        return mpmath.acos(a)
    if name == "tan":
        return mpmath.atan(a)
    if name == "cot":
        return mpmath.pi / 2 if a == 0 else mpmath.atan(1 / a)
    if name == "sec":
        need(abs(a) >= 1)
        return mpmath.acos(1 / a)
    need(abs(a) >= 1)
    return mpmath.asin(1 / a)


def round_half_even(a):
    return round(exact_fraction(a))  # Python rounds Fractions half to even


# The factorial key's own definition off the natural numbers: 1 below 2, no
# value where the argument does not round to a 64-bit integer.
def factorial(a):
    n = round_half_even(a)
    need(-2**63 <= n < 2**63)
    if n > 1754:
        return mpf(10) ** 6000
    if n < 2:
        return mpf(1)
    return mpf(mpmath.factorial(n))


def power_of_magnitude(a, n):
    """|a|^(1/n) without forming astronomically large intermediates."""
    need(n != 0)
    if a == 0:
        need(1 / n > 0)
        return mpf(0)
    exponent = mpmath.log(abs(a)) / n
    if exponent > 11400:
        return mpf(10) ** 6000
    if exponent < -11500:
        return mpf(0)
    return mpmath.exp(exponent)


TRIG = ["sin", "cos", "tan", "cot", "sec", "csc"]
HYPERBOLIC = ["sinh", "cosh", "tanh", "coth", "sech", "csch"]


def cases():
    """(kind, driver name, angle-dependent, arity, exact function(args, degrees))."""
    for f in TRIG:
        yield "key", "k" + f, True, 1, lambda a, d, f=f: trig(f, a[0], d)
        yield "key", "k" + f + ":r", True, 1, lambda a, d, f=f: inverse_result(arc(f, a[0]), d)
    for f in HYPERBOLIC:
        yield "key", "k" + f, True, 1, lambda a, d, f=f: hyperbolic(f, a[0] * mpmath.pi / 180 if d else a[0])
        yield "key", "k" + f + ":r", True, 1, lambda a, d, f=f: inverse_result(area(f, a[0]), d)
    yield "key", "kpf", False, 1, lambda a, d: a[0] ** 2
    yield "key", "kpf:r", False, 1, lambda a, d: (need(a[0] >= 0), mpmath.sqrt(a[0]))[1]
    yield "key", "klf", False, 1, lambda a, d: a[0] ** 3
    yield "key", "klf:r", False, 1, lambda a, d: mpmath.cbrt(a[0]) if a[0] >= 0 else -mpmath.cbrt(-a[0])
    yield "key", "klog", False, 1, lambda a, d: (need(a[0] > 0), mpmath.log10(a[0]))[1]
    yield "key", "kds", False, 1, lambda a, d: reciprocal(a[0])
    yield "key", "kjc", False, 1, lambda a, d: factorial(a[0])
    for f in TRIG:
        yield "eval", f.upper() + "A(", True, 1, lambda a, d, f=f: inverse_result(arc(f, a[0]), d)
        yield "eval", f.upper() + "(", True, 1, lambda a, d, f=f: trig(f, a[0], d)
    yield "eval", "ABS(", False, 1, lambda a, d: abs(a[0])
    yield "eval", "LN(", False, 1, lambda a, d: (need(a[0] != 0), mpmath.log(abs(a[0])))[1]
    yield "eval", "LG(", False, 1, lambda a, d: (need(a[0] != 0), mpmath.log10(abs(a[0])))[1]
    yield "eval", "SQRT(", False, 1, lambda a, d: mpmath.sqrt(abs(a[0]))
    yield "eval", "SQRT(", False, 2, lambda a, d: power_of_magnitude(a[0], a[1])


def argument_text(rng, low, high):
    exponent = rng.randint(low, high - 1)
    digits = str(rng.randint(10**14, 10**15 - 1))
    text = "%s.%sE%d" % (digits[0], digits[1:].rstrip("0") or "0", exponent)
    return ("-" if rng.random() < 0.5 else "") + text


def radian_pole_snap(x):
    """The calculator takes x as k*pi/2 here, by its rules."""
    if x == 0 or abs(x) >= 2**32:
        return False
    with mpmath.workdps(60):
        k = mpmath.nint(x / (mpmath.pi / 2))
        return k != 0 and abs(x - k * mpmath.pi / 2) <= mpf("5e-15") * abs(x)


def shown_unit(text, reference):
    """One unit of the 15th significant digit of the value, or of the last
    decimal place the value format writes (15 decimals) where that is coarser."""
    e = int(mpmath.floor(mpmath.log10(abs(reference))))
    unit = mpf(10) ** (e - 14)
    if "E" not in text:
        unit = max(unit, mpf(10) ** -15)
    return unit


def judge(shown, exact_value):
    """(verdict, detail) for one case."""
    if exact_value is None:
        return ("error agrees" if shown in ("ERROR", "SILENT") else "shows a value where none exists"), ""
    reference = nearest_extended(exact_value)
    if reference is None:
        return ("error agrees" if shown == "ERROR" else "shows a value beyond the range"), ""
    detail = mpmath.nstr(reference, 20)
    if shown in ("ERROR", "SILENT"):
        return "error where a value exists", detail
    with mpmath.workdps(DPS + 20):
        value = mpf(shown)
        if reference == 0:
            return ("agrees" if value == 0 else "disagrees"), detail
        units = abs(value - reference) / shown_unit(shown, reference)
    if units <= mpf("0.501"):
        return "agrees", detail
    if units <= 1:
        return "within one unit", detail
    return "disagrees", detail


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--driver", required=True)
    parser.add_argument("--count", type=int, default=50000)
    parser.add_argument("--seed", type=int, default=20261213)
    parser.add_argument("--low", type=int, default=-4900)
    parser.add_argument("--high", type=int, default=4900)
    parser.add_argument("--show", type=int, default=30, help="disagreements to list")
    options = parser.parse_args()
    mpmath.mp.dps = DPS
    rng = random.Random(options.seed)
    functions = list(cases())
    sample = []
    while len(sample) < options.count:
        kind, name, angular, arity, exact = rng.choice(functions)
        degrees = angular and rng.random() < 0.5
        args = [argument_text(rng, options.low, options.high) for _ in range(arity)]
        if arity == 2 and all(a.startswith("-") for a in args):
            continue  # both negative: the root pass refuses the list, by its rules
        sample.append((kind, name, degrees, args, exact))
    lines = "".join("%s %s %s %s\n" % (k, n, "deg" if d else "rad", ",".join(a)) for k, n, d, a, _ in sample)
    run = subprocess.run([options.driver], input=lines, capture_output=True, text=True, check=True)
    shown = run.stdout.split("\n")
    verdicts = collections.Counter()
    per_function = collections.defaultdict(collections.Counter)
    listed = []
    intended = 0
    for (kind, name, degrees, args, exact), text in zip(sample, shown):
        values = [extended(a) for a in args]
        label = "%s %s" % (name, "deg" if degrees else "rad")
        if text == "REFUSED" or (not degrees and name.lstrip("k").rstrip("(").lower() in TRIG
                                  and radian_pole_snap(values[0])):
            intended += 1
            continue
        try:
            exact_value = exact(values, degrees)
        except (NoValue, ValueError, ZeroDivisionError):
            exact_value = None
        if exact_value is not None and mpmath.im(exact_value) != 0:
            exact_value = None
        verdict, detail = judge(text, exact_value)
        verdicts[verdict] += 1
        per_function[label][verdict] += 1
        if verdict not in ("agrees", "error agrees") and len(listed) < options.show:
            listed.append("%-14s %-28s shows %-26s exact %s (%s)" % (label, ",".join(args), text, detail, verdict))
    judged = sum(verdicts.values())
    good = verdicts["agrees"] + verdicts["error agrees"]
    print("cases %d, judged %d, left aside as intended %d" % (len(sample), judged, intended))
    for verdict, count in verdicts.most_common():
        print("  %-34s %6d" % (verdict, count))
    print("agree at the shown digits: %.3f%% (within one unit: %.3f%%)"
          % (100.0 * good / judged, 100.0 * (good + verdicts["within one unit"]) / judged))
    bad = [(label, c) for label, c in per_function.items() if sum(c.values()) != c["agrees"] + c["error agrees"]]
    if bad:
        print("functions with cases that do not agree:")
        for label, c in sorted(bad):
            rest = {k: v for k, v in c.items() if k not in ("agrees", "error agrees")}
            print("  %-14s of %5d: %s" % (label, sum(c.values()), dict(rest)))
    for line in listed:
        print("  " + line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
