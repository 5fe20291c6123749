"""The program's f, e^(-x^2) + 0.5 + sin x, and an antiderivative of it, in
mpmath: the one copy that scripts/integral-table and
scripts/error-parts-table compute the tests' tables from.  The page's tests
hold this f against the module's (the "f" rows of web/tests/integrals.json),
and check_primitive() holds the antiderivative against this f, so that a
change of main.cpp's f fails the tests until both follow it here.
"""

from mpmath import mp, mpf


def f(x):
    return mp.exp(-x * x) + mpf(0.5) + mp.sin(x)


def primitive(x):
    """An antiderivative of f."""
    return mp.sqrt(mp.pi) / 2 * mp.erf(x) + x / 2 - mp.cos(x)


def check_primitive():
    """Stops a script whose antiderivative is not that of its f: the
    derivative, numerically, at a few points from -7 to 7."""
    with mp.workdps(40):
        for k in range(-14, 15):
            x = mpf(k) / 2 + mpf(1) / 7
            slope = mp.diff(primitive, x)
            if abs(slope - f(x)) > mpf(10) ** -25:
                raise SystemExit(f"simpson_f.py: primitive' is {slope} at {x}, "
                                 f"f is {f(x)}: make them one function's")
