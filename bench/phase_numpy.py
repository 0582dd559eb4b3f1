#!/usr/bin/env python3
"""The phase portrait as numpy draws it, for comparison with Orbiskop's.

    phase_numpy.py WIDTH HEIGHT LEFT RIGHT BOTTOM TOP REPEATS A0 B0 A1 B1 ...

colours the grid of pixel centres of WIDTH x HEIGHT pixels over the window
by f(z) = sum (Ak + i*Bk) z^k, with the same hue and brightness rules, and
prints the fastest of REPEATS runs in seconds.
"""
import sys
import time

import numpy as np


def portrait(coefficients, z):
    w = np.full(z.shape, coefficients[-1])
    for a in coefficients[-2::-1]:
        w = w * z + a
    hue = np.mod(np.angle(w) / (2 * np.pi), 1.0)
    with np.errstate(divide="ignore", invalid="ignore"):
        size = np.log2(np.abs(w))
    value = 1 - 0.25 * (size - np.floor(size))
    sixths = hue * 6
    sector = np.minimum(sixths.astype(np.int64), 5)
    rising = value * (sixths - sector)
    falling = value - rising
    zero = np.zeros_like(value)
    red = np.choose(sector, [value, falling, zero, zero, rising, value])
    green = np.choose(sector, [rising, value, value, falling, zero, zero])
    blue = np.choose(sector, [zero, zero, rising, value, value, falling])
    rgb = np.rint(np.stack([red, green, blue], axis=-1) * 255)
    neutral = ~np.isfinite(w) | (w == 0)
    rgb[neutral] = 128
    return rgb.astype(np.uint8)


def main(argv):
    width, height = int(argv[1]), int(argv[2])
    left, right, bottom, top = (float(v) for v in argv[3:7])
    repeats = int(argv[7])
    numbers = [float(v) for v in argv[8:]]
    coefficients = np.array(numbers[0::2]) + 1j * np.array(numbers[1::2])
    x = left + (np.arange(width) + 0.5) * ((right - left) / width)
    y = top - (np.arange(height) + 0.5) * ((top - bottom) / height)
    z = x[np.newaxis, :] + 1j * y[:, np.newaxis]
    best = float("inf")
    with np.errstate(over="ignore", invalid="ignore"):
        for _ in range(repeats):
            start = time.perf_counter()
            portrait(coefficients, z)
            best = min(best, time.perf_counter() - start)
    print(best)


if __name__ == "__main__":
    main(sys.argv)
