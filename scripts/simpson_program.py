"""The program's arithmetic in Python, for the tests' tables: what it reads
of its three answers, its nodes, midpoints and step, f at each, its sum,
and the line it prints, each float rounded where main.cpp rounds it; and
the page's trapezoid rule on the same points, which web/module.cpp
computes beside it.  f is scripts/simpson_f.py's, in double.

A model of the program, not the program: the tables that
scripts/results-table and scripts/error-parts-table make of it give the
tests their expected values, so that no expected value comes from the
program under test.  Where the two disagree, the tests say which digits.

And stamp(), the record of the files that a table was made from.
"""

import hashlib
import math
import os
import re
import struct
from fractions import Fraction

import simpson_f

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FLT_MAX = struct.unpack("<f", bytes.fromhex("ffff7f7f"))[0]


def to_float(x):
    """A double rounded to float, as static_cast<float>: to nearest, a tie
    to even; beyond the float range an infinity."""
    try:
        return struct.unpack("<f", struct.pack("<f", x))[0]
    except OverflowError:
        return math.copysign(math.inf, x)


def read_float(text):
    """The float that the program reads for a start or an end written so
    (a decimal, with an exponent or without): the nearest float to its
    exact value, a tie to even, with subnormals; None where that is beyond
    the float range (the program refuses it)."""
    match = re.fullmatch(r"([+-]?)(\d*)(?:\.(\d*))?(?:[eE]([+-]?\d+))?", text)
    if match is None or match.group(2) + (match.group(3) or "") == "":
        raise ValueError(f"no number: {text!r}")
    sign, whole, fraction, exponent = match.groups()
    digits = whole + (fraction or "")
    value = Fraction(int(digits)) * Fraction(10) ** (int(exponent or 0) -
                                                     len(fraction or ""))
    negative = sign == "-"
    if value == 0:
        return -0.0 if negative else 0.0
    # The quantum of the float binade of value, 2^-149 for subnormals.
    e = value.numerator.bit_length() - value.denominator.bit_length()
    if Fraction(2) ** e > value:
        e -= 1
    quantum = Fraction(2) ** max(e - 23, -149)
    units = value / quantum
    m = units.numerator // units.denominator
    rest = units - m
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and m % 2 == 1):
        m += 1
    result = m * quantum
    if result > Fraction(FLT_MAX):
        return None
    x = float(result)
    return -x if negative else x


def read_int(text):
    """The number of steps that the program reads for an answer written
    so: a sign and the digits up to the first other character."""
    match = re.match(r"[+-]?\d+", text)
    if match is None:
        raise ValueError(f"no whole number: {text!r}")
    return int(match.group(0))


def f(x):
    """f at a float x, in double, rounded once to float; NaN where x is
    not finite."""
    if not math.isfinite(x):
        return math.nan
    return to_float(simpson_f.f(x, math))


def nodes(pp, kp, n):
    """The step and the nodes x[0] ... x[n], as wezly makes them."""
    difference = kp - pp
    if n == 0:
        step = math.nan if difference == 0 else math.copysign(math.inf, difference)
    else:
        step = to_float(difference / n)
    x = []
    value = pp
    for _ in range(max(n + 1, 0)):
        x.append(value)
        value = to_float(value + step)
    return step, x


def midpoint(a, b):
    return to_float((a + b) / 2.0)


def simpson(x, step, n):
    """The composite Simpson rule over the nodes, as simpson sums it."""
    total = 0.0
    for i in range(1, n + 1):
        a, b = x[i - 1], x[i]
        fa = f(a)
        fm = f(midpoint(a, b))
        s = to_float(fa + 4.0 * fm)
        fb = f(b)
        area = to_float((s + fb) / 6.0 * step)
        total = to_float(total + area)
    return total


def trapezoids(fx, every, h):
    """The page's trapezoid rule over the values fx, each every-th, h
    apart, rounded as web/module.cpp's wzorTrapezow rounds it."""
    total = 0.0
    for i in range(every, len(fx), every):
        t = to_float((fx[i - every] + fx[i]) / 2.0 * h)
        total = to_float(total + t)
    return total


def printed(result):
    """The number as the program prints it: %g, and nan without a sign."""
    return "nan" if math.isnan(result) else "%g" % result


def run(a, b, n):
    """What the program does for the answers a, b and n (texts, each as
    the program reads it): {pp, kp, n, step, x, fx, result, printed,
    t2n, tn}, x the points, nodes and midpoints, x[0], m1, x[1], ...,
    fx f at each, t2n and tn the page's trapezoid rule on them and on
    the nodes alone."""
    pp, kp, steps = read_float(a), read_float(b), read_int(n)
    step, x = nodes(pp, kp, steps)
    result = simpson(x, step, steps)
    points = []
    for k in range(2 * steps + 1 if steps >= 1 else len(x)):
        points.append(x[k // 2] if k % 2 == 0
                      else midpoint(x[k // 2], x[k // 2 + 1]))
    fx = [f(p) for p in points]
    return {"pp": pp, "kp": kp, "n": steps, "step": step, "x": points,
            "fx": fx, "result": result, "printed": printed(result),
            "t2n": trapezoids(fx, 1, to_float(step / 2.0)) if steps >= 1 else 0.0,
            "tn": trapezoids(fx, 2, step) if steps >= 1 else 0.0}


def written(value, count):
    """A number with count significant digits, as the page writes one that
    its exact arithmetic decided (integral.js): as C's %#.{count}g writes
    it, a tie to the even digit, without a point left at the end.  A
    Fraction is rounded exactly, so that each of its ties is one; an mpmath
    number is a tie only where it holds its value exactly (a dyadic h)."""
    if value == 0:
        return "0"
    if isinstance(value, Fraction):
        m, exponent = _exact_digits(abs(value), count)
    else:
        m, exponent = _near_digits(abs(value), count)
    text = f"%#.{count}g" % float(f"{m}e{exponent - count + 1}")
    return ("-" if value < 0 else "") + text.rstrip(".")


def _exact_digits(value, count):
    """The positive Fraction value as m * 10^(exponent - count + 1), m of
    count digits, rounded to nearest, a tie to the even m."""
    exponent = len(str(value.numerator)) - len(str(value.denominator))
    while value >= Fraction(10) ** (exponent + 1):
        exponent += 1
    while value < Fraction(10) ** exponent:
        exponent -= 1
    scaled = value * Fraction(10) ** (count - 1 - exponent)
    m = math.floor(scaled)
    rest = scaled - m
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and m % 2 == 1):
        m += 1
    if m >= 10 ** count:
        m, exponent = m // 10, exponent + 1
    return m, exponent


def _near_digits(value, count):
    """The same for a positive mpmath number."""
    from mpmath import mp, mpf
    with mp.workdps(count + 60):
        exponent = int(mp.floor(mp.log10(value)))
        scaled = value * mpf(10) ** (count - 1 - exponent)
        m = int(mp.floor(scaled))
        rest = scaled - m
        if rest > mpf(0.5) or (rest == mpf(0.5) and m % 2 == 1):
            m += 1
        if m >= 10 ** count:
            m, exponent = m // 10, exponent + 1
    return m, exponent


def stamp(script):
    """The record of the files that a table is made from, each with the
    start of its SHA-256, as TablesFollowTheReference checks it."""
    names = ["scripts/simpson_f.py", "scripts/simpson_program.py", script]
    parts = []
    for name in names:
        with open(os.path.join(ROOT, name), "rb") as source:
            parts.append(f"{name} {hashlib.sha256(source.read()).hexdigest()[:16]}")
    return "made from " + ", ".join(parts)
