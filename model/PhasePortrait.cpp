#include "PhasePortrait.h"

#include "modKomplex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <numbers>

namespace phase {

namespace {

// Points at a time for the shading, a few kilobytes in the fastest cache.
constexpr std::size_t block = 256;
// Points at a time for Horner's rule: the tile's values stay in vector
// registers through all coefficients, and enough of them are under way at
// once that no step waits for the one before.
constexpr std::size_t tile = 32;

// Horner's rule, w = w*z + a from the highest coefficient down, for the tile
// of points x[i] + i*y. The points are independent of each other, so the
// loop over them vectorises; the build for the widest vector unit there is
// is chosen when the program starts.
[[gnu::target_clones("avx512f", "avx2", "default")]] void
hornerTile(const double* a, const double* b, std::size_t terms, const double* x, double y,
           double* re, double* im) {
    double wr[tile];
    double wi[tile];
    double xs[tile];
    for (std::size_t i = 0; i < tile; ++i) {
        wr[i] = a[terms - 1];
        wi[i] = b[terms - 1];
        xs[i] = x[i];
    }
    for (std::size_t k = terms - 1; k-- > 0;) {
        const double ak = a[k];
        const double bk = b[k];
        for (std::size_t i = 0; i < tile; ++i) {
            const double r = wr[i] * xs[i] - wi[i] * y + ak;
            const double s = wr[i] * y + wi[i] * xs[i] + bk;
            wr[i] = r;
            wi[i] = s;
        }
    }
    for (std::size_t i = 0; i < tile; ++i) {
        re[i] = wr[i];
        im[i] = wi[i];
    }
}

// log2 x for x in [1, 2], by the series of artanh: ln x = 2 artanh s with
// s = (x - 1) / (x + 1) <= 1/3, whose first five terms leave an error below
// 1e-6, far below what a brightness shows.
inline double log2Near1(double x) {
    const double s = (x - 1) / (x + 1);
    const double s2 = s * s;
    const double series = ((((s2 / 9 + 1.0 / 7) * s2 + 1.0 / 5) * s2 + 1.0 / 3) * s2 + 1) * s;
    return series * (2 / std::numbers::ln2);
}

// atan t for t in [0, 1]. Above tan(pi/8) it is pi/4 + atan u with
// u = (t - 1) / (t + 1), so the series runs on |u| <= tan(pi/8) only; to
// u^21 its error is below 1e-10.
inline double atanUnit(double t) {
    const bool upper = t > std::numbers::sqrt2 - 1;
    const double reduced = (t - 1) / (t + 1);
    const double u = upper ? reduced : t;
    const double x = -u * u;
    double series = 1.0 / 21;
    for (int k = 9; k >= 0; --k) {
        series = series * x + 1.0 / (2 * k + 1);
    }
    return (upper ? std::numbers::pi / 4 : 0) + u * series;
}

// The binary exponent e of a finite x > 0 and its mantissa x / 2^e in [1, 2).
inline double mantissa(double x, double& exponent) {
    // A subnormal number has no exponent bits of its own; scaled into the
    // normal range it has.
    const bool tiny = x < 0x1p-1000;
    const double up = x * 0x1p100;
    const double scaled = tiny ? up : x;
    const auto bits = std::bit_cast<std::uint64_t>(scaled);
    exponent = static_cast<double>(static_cast<int>(bits >> 52) - 1023) - (tiny ? 100 : 0);
    return std::bit_cast<double>((bits & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL);
}

// The shades of a block of points; plain arithmetic without branches, so the
// loop vectorises.
[[gnu::target_clones("avx512f", "avx2", "default")]] void
shadeBlock(const double* re, const double* im, std::size_t n, double* hue, double* value) {
    constexpr double quarter = std::numbers::pi / 2;
    constexpr double largest = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < n; ++i) {
        const double x = re[i];
        const double y = im[i];
        const double ax = std::fabs(x);
        const double ay = std::fabs(y);
        const double larger = ax > ay ? ax : ay;
        const double smaller = ax > ay ? ay : ax;
        const bool neutral = !(ax <= largest) | !(ay <= largest) | (larger == 0);
        // A neutral point computes with 1 and is dropped at the end.
        const double big = neutral ? 1 : larger;
        const double ratio = (neutral ? 0 : smaller) / big;

        // Every candidate is computed and one chosen: a branch would keep the
        // loop from vectorising.
        const double octant = atanUnit(ratio);
        const double steep = quarter - octant;
        const double first = ay > ax ? steep : octant;
        const double left = 2 * quarter - first;
        const double upper = x < 0 ? left : first;
        const double turn = (y < 0 ? -upper : upper) / (4 * quarter);
        const double wrapped = turn + 1;
        // Just below 0 the sum rounds to 1, which is red again.
        const double positive = wrapped < 1 ? wrapped : 0;

        // log2 |w| = log2 larger + log2 sqrt(1 + ratio^2), never squaring a
        // part that would overflow or vanish.
        double exponent;
        const double m = mantissa(big, exponent);
        const double size = exponent + log2Near1(m) + 0.5 * log2Near1(1 + ratio * ratio);
        // size lies within +-1100: its whole part fits an int.
        const double truncated = static_cast<double>(static_cast<int>(size));
        const double below = truncated - 1;
        const double whole = truncated > size ? below : truncated;

        hue[i] = neutral ? 0 : (turn < 0 ? positive : turn);
        value[i] = neutral ? 0 : 1 - bandDepth * (size - whole);
    }
}

} // namespace

Polynomial polynomialOf(const modKomplex& model) {
    // The terms the arrays hold up to the degree; a shorter array ends f.
    const std::size_t terms = std::min({static_cast<std::size_t>(std::max<int>(model.Grad, 0)) + 1,
                                        model.KoeffRe.size(), model.KoeffIm.size()});
    const std::size_t below = std::min(model.NennerRe.size(), model.NennerIm.size());
    return {std::vector<double>(model.KoeffRe.begin(), model.KoeffRe.begin() + terms),
            std::vector<double>(model.KoeffIm.begin(), model.KoeffIm.begin() + terms),
            std::vector<double>(model.NennerRe.begin(), model.NennerRe.begin() + below),
            std::vector<double>(model.NennerIm.begin(), model.NennerIm.begin() + below)};
}

void shade(const double* re, const double* im, std::size_t n, double* hue, double* value) {
    for (std::size_t start = 0; start < n; start += block) {
        shadeBlock(re + start, im + start, std::min(block, n - start), hue + start, value + start);
    }
}

namespace {

// Horner's rule for one polynomial over the n points, tile by tile.
void evaluatePolynomial(const std::vector<double>& fre, const std::vector<double>& fim,
                        const double* x, double y, std::size_t n, double* re, double* im) {
    const std::size_t terms = std::min(fre.size(), fim.size());
    if (terms == 0) {
        std::fill(re, re + n, 0.0);
        std::fill(im, im + n, 0.0);
        return;
    }
    std::size_t start = 0;
    for (; start + tile <= n; start += tile) {
        hornerTile(fre.data(), fim.data(), terms, x + start, y, re + start, im + start);
    }
    if (start < n) {
        // The last points, in a tile filled up with copies of the last one.
        double xs[tile];
        double wr[tile];
        double wi[tile];
        std::fill(std::copy(x + start, x + n, xs), xs + tile, x[n - 1]);
        hornerTile(fre.data(), fim.data(), terms, xs, y, wr, wi);
        std::copy(wr, wr + (n - start), re + start);
        std::copy(wi, wi + (n - start), im + start);
    }
}

} // namespace

void evaluate(const Polynomial& f, const double* x, double y, std::size_t n, double* re,
              double* im) {
    evaluatePolynomial(f.re, f.im, x, y, n, re, im);
    if (f.denominatorRe.empty()) {
        return;
    }
    std::vector<double> qre(n);
    std::vector<double> qim(n);
    evaluatePolynomial(f.denominatorRe, f.denominatorIm, x, y, n, qre.data(), qim.data());
    for (std::size_t k = 0; k < n; ++k) {
        // The library's division scales, so that a large q does not
        // overflow its square; a pole (q = 0) comes out infinite, neutral.
        const std::complex<double> w =
            std::complex<double>(re[k], im[k]) / std::complex<double>(qre[k], qim[k]);
        re[k] = w.real();
        im[k] = w.imag();
    }
}

} // namespace phase
