#!/usr/bin/env python3
"""The formula line against an exact expansion of its own: each formula is
written a second time in Python on exact Gaussian rationals, and every
coefficient the program reads must be the double nearest to the exact one
(Python's float() of a Fraction rounds correctly, ties to even).

Usage: formula_check.py FORMULA_EXPAND"""

import subprocess
import sys
from fractions import Fraction as F


class P:
    """A polynomial in z with Gaussian rational coefficients, z^0 first."""

    def __init__(self, coefficients):
        self.c = [(F(a), F(b)) for a, b in coefficients]
        while self.c and self.c[-1] == (0, 0):
            self.c.pop()

    @staticmethod
    def of(x):
        if isinstance(x, P):
            return x
        if isinstance(x, complex):
            return P([(F(x.real), F(x.imag))])
        return P([(F(x), 0)])

    def __add__(self, other):
        other = P.of(other)
        n = max(len(self.c), len(other.c))
        get = lambda p, k: p.c[k] if k < len(p.c) else (F(0), F(0))
        return P([(get(self, k)[0] + get(other, k)[0], get(self, k)[1] + get(other, k)[1])
                  for k in range(n)])

    __radd__ = __add__

    def __neg__(self):
        return P([(-a, -b) for a, b in self.c])

    def __sub__(self, other):
        return self + -P.of(other)

    def __rsub__(self, other):
        return P.of(other) - self

    def __mul__(self, other):
        other = P.of(other)
        out = [(F(0), F(0))] * max(len(self.c) + len(other.c) - 1, 0)
        for j, (a, b) in enumerate(self.c):
            for k, (c, d) in enumerate(other.c):
                re, im = out[j + k]
                out[j + k] = (re + a * c - b * d, im + a * d + b * c)
        return P(out)

    __rmul__ = __mul__

    def __truediv__(self, other):
        (c, d), = P.of(other).c
        norm = c * c + d * d
        return self * P([(c / norm, -d / norm)])

    def __rtruediv__(self, other):
        return P.of(other) / self

    def __pow__(self, n):
        out = P([(1, 0)])
        for _ in range(n):
            out = out * self
        return out


z = P([(0, 0), (1, 0)])
i = P([(0, 1)])


def d(text):
    """A decimal exactly as written."""
    return F(text)


def sixty_six_terms():
    """(1+2i)z^66 - (2+3i)z^65 + ... down to z^1, with 17-digit decimals."""
    text, exact = [], P([])
    for k in range(66, 0, -1):
        re, im = f"{k}.{k:02d}00000000000{k % 7}", f"{67 - k}.5"
        sign = "-" if k % 2 else "+"
        text.append(f"{sign} ({re}+{im}i)z^{k}" if k < 66 else f"({re}+{im}i)z^{k}")
        term = (d(re) + d(im) * i) * z**k
        exact = exact + (-term if k % 2 else term)
    return " ".join(text), exact


# (formula, decimal separators, the same written in Python)
CASES = [
    ("z^3 - 1", ".", z**3 - 1),
    ("z³ − 1", ",.", z**3 - 1),
    ("(z - 0,1)^3", ",.", (z - d("0.1"))**3),
    ("(z - 0.1)^3", ",.", (z - d("0.1"))**3),
    ("(z - 0.1)^3", ".", (z - d("0.1"))**3),
    ("(z − 0,1)^66", ",.", (z - d("0.1"))**66),
    ("2,5e-3z + 1", ",.", d("0.0025") * z + 1),
    ("2.5E+3 z^2 + z", ".", 2500 * z**2 + z),
    ("1e−2z + 3E2", ",.", d("0.01") * z + 300),
    (",5z + .25", ",.", d("0.5") * z + d("0.25")),
    ("(1 − 2i)z² + 0,5z − 3", ",.", (1 - 2 * i) * z**2 + d("0.5") * z - 3),
    ("2i z + i", ".", 2 * i * z + i),
    ("3iz^2 + z", ".", 3 * i * z**2 + z),
    ("iz", ".", i * z),
    ("zi + z²i", ".", z * i + z**2 * i),
    ("(z-1)(z+1)", ".", (z - 1) * (z + 1)),
    ("(z-1)^2 (z+1)", ".", (z - 1)**2 * (z + 1)),
    ("2(z + i)(z − i)", ",.", 2 * (z + i) * (z - i)),
    ("1/2z", ".", z / 2),
    ("1/3 z^2 + z/3", ".", F(1, 3) * z**2 + z / 3),
    ("z / (1 + i)", ".", z / (1 + i)),
    ("6/4/3 z", ".", F(1, 2) * z),
    ("2*3z - 4 * z * z", ".", 6 * z - 4 * z**2),
    ("z·z + 2×z ⋅ 1", ",.", z**2 + 2 * z),
    ("-z^2 + z", ".", -(z**2) + z),
    ("+z - 0", ".", z),
    ("−(z − 1)²", ",.", -((z - 1)**2)),
    ("f(z) = z^2 + 1", ".", z**2 + 1),
    ("w = z + 1", ".", z + 1),
    ("w = f(z) = z^2 - z", ".", z**2 - z),
    ("  w=f ( z )=  z  *  z  +  2 * z  ", ".", z**2 + 2 * z),
    ("((z))^2", ".", z**2),
    ("(z^2)^3 + z", ".", z**6 + z),
    ("z²³ + 1", ".", z**23 + 1),
    ("z^(2) + z^0 z", ".", z**2 + z),
    ("i^2 z + i³", ".", -z - i),
    ("2^-1 z + z^2", ".", z / 2 + z**2),
    ("z^2 - z^2 + z", ".", z),
    ("(z+0,1)(z−0,1) − z² + 0,01 + z", ",.", z),
    # Ties to even, in the normal and in the subnormal range, where
    # truncating (mpq_get_d) and rounding part.
    ("z + 9007199254740995", ".", z + 9007199254740995),
    ("z + 9007199254740993", ".", z + 9007199254740993),
    ("z + 1/2^1075", ".", z + F(1, 2**1075)),
    ("z + 3/2^1075", ".", z + F(3, 2**1075)),
    ("z + 3/2^1076", ".", z + F(3, 2**1076)),
    ("4,9406564584124654e-324 z + z^2", ",.", d("4.9406564584124654e-324") * z + z**2),
    ("2,2250738585072011e-308 z + z^2", ",.", d("2.2250738585072011e-308") * z + z**2),
    ("1,7976931348623157e308 z", ",.", d("1.7976931348623157e308") * z),
    ("0,1z + 0,2z + 0,7", ",.", d("0.3") * z + d("0.7")),
    ("(0,1 + 0,2i)^5 z + (1/7 − i/3)^3", ",.", (d("0.1") + d("0.2") * i)**5 * z +
     (F(1, 7) - i / 3)**3),
]

text, exact = sixty_six_terms()
CASES.append((text, ",.", exact))
CASES.append((text.replace(".", ","), ",.", exact))


def expected_of(poly):
    return [x for a, b in poly.c for x in (float(a), float(b))]


def main():
    lines = "".join(f"{seps} {formula}\n" for formula, seps, _ in CASES)
    out = subprocess.run([sys.argv[1]], input=lines.encode(), capture_output=True, check=True)
    answers = out.stdout.decode().splitlines()
    failures = 0
    for (formula, seps, poly), answer in zip(CASES, answers, strict=True):
        words = answer.split()
        if words[0] != "ok":
            print(f"FAIL {formula!r} ({seps}): refused, {answer}")
            failures += 1
            continue
        got = [float.fromhex(w) for w in words[1:]]
        want = expected_of(poly)
        if got != want or any(str(g) != str(w) for g, w in zip(got, want)):
            print(f"FAIL {formula!r} ({seps}):\n  got  {got}\n  want {want}")
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
