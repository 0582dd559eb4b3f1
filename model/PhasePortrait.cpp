#include "PhasePortrait.h"

#include "modKomplex.h"

#include <algorithm>
#include <cmath>

namespace phase {

namespace {

// Points at a time: the block's real and imaginary parts stay in the fastest
// cache while Horner's rule runs through all coefficients.
constexpr std::size_t block = 64;

// One step of Horner's rule for every point of a block: w = w*z + a. The
// points are independent of each other, so the loop over them vectorises;
// the build for the wider vector units is chosen when the program starts.
[[gnu::target_clones("avx512f", "avx2", "default")]] void
hornerBlock(const double* a, const double* b, std::size_t terms, const double* x, double y,
            std::size_t n, double* re, double* im) {
    for (std::size_t i = 0; i < n; ++i) {
        re[i] = a[terms - 1];
        im[i] = b[terms - 1];
    }
    for (std::size_t k = terms - 1; k-- > 0;) {
        const double ak = a[k];
        const double bk = b[k];
        for (std::size_t i = 0; i < n; ++i) {
            const double r = re[i] * x[i] - im[i] * y + ak;
            const double s = re[i] * y + im[i] * x[i] + bk;
            re[i] = r;
            im[i] = s;
        }
    }
}

} // namespace

Polynomial polynomialOf(const modKomplex& model) {
    // The terms the arrays hold up to the degree; a shorter array ends f.
    const std::size_t terms = std::min({static_cast<std::size_t>(std::max<int>(model.Grad, 0)) + 1,
                                        model.KoeffRe.size(), model.KoeffIm.size()});
    return {std::vector<double>(model.KoeffRe.begin(), model.KoeffRe.begin() + terms),
            std::vector<double>(model.KoeffIm.begin(), model.KoeffIm.begin() + terms)};
}

Shade shadeOf(double re, double im) {
    if (!std::isfinite(re) || !std::isfinite(im) || (re == 0 && im == 0)) {
        return {0, 0, true};
    }
    const double twoPi = 2 * modKomplex::Pi();
    double hue = std::atan2(im, re) / twoPi;
    if (hue < 0) {
        // Just below 0 the sum rounds to 1, which is red again.
        hue = hue + 1 < 1 ? hue + 1 : 0;
    }
    // |w| without squaring a part that would overflow or vanish.
    const double larger = std::max(std::fabs(re), std::fabs(im));
    const double ratio = std::min(std::fabs(re), std::fabs(im)) / larger;
    const double size = std::log2(larger) + 0.5 * std::log2(1 + ratio * ratio);
    const double band = size - std::floor(size);
    return {hue, 1 - bandDepth * band, false};
}

void evaluate(const Polynomial& f, const double* x, double y, std::size_t n, double* re,
              double* im) {
    const std::size_t terms = std::min(f.re.size(), f.im.size());
    if (terms == 0) {
        std::fill(re, re + n, 0.0);
        std::fill(im, im + n, 0.0);
        return;
    }
    for (std::size_t start = 0; start < n; start += block) {
        hornerBlock(f.re.data(), f.im.data(), terms, x + start, y, std::min(block, n - start),
                    re + start, im + start);
    }
}

} // namespace phase
