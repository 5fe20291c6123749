"""The program's f, e^(-x^2) + 0.5 + sin x, and an antiderivative of it:
the one reference that the tests' tables are computed from (by
scripts/results-table, scripts/integral-table and scripts/error-parts-table,
each of which records this file's hash in its table, so that a table made
from another f fails the test TablesFollowTheReference).

f is written once, for mpmath's numbers by default, or for doubles with
Python's math (whose exp and sin are the C library's, as the program's
are), its terms added in the order the program adds them; the program's
arithmetic around it is scripts/simpson_program.py's.  check_primitive()
holds the antiderivative against f, check_formula() the formula as the
program writes it, and check_integral() the integral as the README writes
it, so that a change of f here stops the scripts until all follow it.  Changing f: docs/maintaining.md.
"""

from mpmath import mp, mpf

# f's formula as the program's usage writes it; every copy of it (the
# manual pages, the READMEs, the page's texts) is held to this one by the
# test HandCopiesMatchTheSource, and check_formula() holds it to f.
FORMULA = "e^(-x^2) + 0.5 + sin x"


def f(x, lib=mp):
    """f at x, with the functions of lib (mpmath's mp, or Python's math):
    e^(-x^2), then 0.5, then sin x, added in that order."""
    return lib.exp(-(x * x)) + 0.5 + lib.sin(x)


def primitive(x):
    """An antiderivative of f."""
    return mp.sqrt(mp.pi) / 2 * mp.erf(x) + x / 2 - mp.cos(x)


# The integral from a to b, as the README writes it beside its table of
# results; HandCopiesMatchTheSource holds the README's copy to this one,
# and check_integral() holds it to primitive.
INTEGRAL = "√π/2·(erf(b) − erf(a)) + 0.5·(b − a) + cos a − cos b"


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


def check_integral():
    """Stops a script whose INTEGRAL is not the integral of its f: the
    text read as mpmath's (√π, · and −, cos a its function of a), against
    primitive(b) - primitive(a), over a few intervals from -7 to 7."""
    expression = (INTEGRAL.replace("√π", "sqrt(pi)").replace("·", "*")
                  .replace("−", "-"))
    for name in ("sin", "cos", "tan"):
        for end in ("a", "b"):
            expression = expression.replace(f"{name} {end}", f"{name}({end})")
    names = {"sqrt": mp.sqrt, "pi": mp.pi, "erf": mp.erf, "sin": mp.sin,
             "cos": mp.cos, "tan": mp.tan}
    with mp.workdps(40):
        for k in range(-14, 14):
            a, b = mpf(k) / 2 + mpf(1) / 7, mpf(k + 3) / 2 - mpf(1) / 9
            value = eval(expression, {"__builtins__": {}},
                         {**names, "a": a, "b": b})
            if abs(value - (primitive(b) - primitive(a))) > mpf(10) ** -30:
                raise SystemExit(f"simpson_f.py: INTEGRAL is {value} from {a} "
                                 f"to {b}, the primitive's difference is "
                                 f"{primitive(b) - primitive(a)}: make them one")


def check_formula():
    """Stops a script whose FORMULA is not its f: the formula read as
    mpmath's (e^ its exp, sin x and cos x its functions of x), at a few
    points from -7 to 7."""
    expression = FORMULA.replace("^", "**")
    for name in ("sin", "cos", "tan"):
        expression = expression.replace(f"{name} x", f"{name}(x)")
    expression = expression.replace("e**(", "exp(")
    names = {"exp": mp.exp, "sin": mp.sin, "cos": mp.cos, "tan": mp.tan}
    with mp.workdps(40):
        for k in range(-14, 15):
            x = mpf(k) / 2 + mpf(1) / 7
            value = eval(expression, {"__builtins__": {}}, {**names, "x": x})
            if abs(value - f(x)) > mpf(10) ** -30:
                raise SystemExit(f"simpson_f.py: FORMULA is {value} at {x}, "
                                 f"f is {f(x)}: make them one function")
