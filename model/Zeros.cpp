#include "Zeros.h"

#include "MpSolve.h"
#include "modKomplex.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>

namespace {

// MPSolve keeps its roots in more digits than a double has. Rounded to
// doubles, each part may move by a unit in its last place: 2^-52 of the part
// for normal numbers, 2^-1074 below them. The disc grows by that and by the
// rounding of its radius, so that it still holds what MPSolve's disc held.
double widenedRadius(double re, double im, double radius) {
    return (radius + 0x1p-51 * (std::abs(re) + std::abs(im))) * (1 + 0x1p-50) + 0x1p-1021;
}

// The zeros of the polynomial with the given coefficients, lowest first;
// the first and the last coefficient are not 0.
bool solve(const std::vector<double>& re, const std::vector<double>& im, std::vector<Zero>& zeros) {
    const MpSolve* mps = MpSolve::functions();
    if (!mps) {
        return false;
    }
    const long degree = static_cast<long>(re.size()) - 1;
    mps_context* context = mps->contextNew();
    mps_monomial_poly* poly = mps->monomialPolyNew(context, degree);
    for (long k = 0; k <= degree; ++k) {
        mps->setCoefficient(context, poly, k, re[k], im[k]);
    }
    // What the library's MPS_POLYNOMIAL macro does.
    mps_polynomial* input =
        mps->polynomialCast("mps_polynomial", reinterpret_cast<mps_polynomial*>(poly));
    mps->setInputPoly(context, input);
    mps->selectAlgorithm(context, MPS_ALGORITHM_SECULAR_GA);
    mps->setOutputGoal(context, MPS_OUTPUT_GOAL_ISOLATE);
    mps->setOutputPrec(context, std::numeric_limits<double>::digits);
    mps->solve(context);
    bool solved = !mps->hasErrors(context) && mps->degree(context) == degree;
    if (solved) {
        cplx_t* roots = nullptr;
        double* radii = nullptr;
        mps->rootsD(context, &roots, &radii);
        for (long i = 0; i < degree; ++i) {
            const double r = cplx_Re(roots[i]);
            const double s = cplx_Im(roots[i]);
            zeros.push_back({r, s, widenedRadius(r, s, radii[i])});
        }
        std::free(roots);
        std::free(radii);
    }
    mps->monomialPolyFree(context, input);
    mps->contextFree(context);
    return solved;
}

// Multiplies every coefficient by one power of two, which leaves the zeros
// exactly as they are, so that the magnitudes lie evenly around 1. MPSolve
// dies of a floating-point trap inside GMP on coefficients spread towards
// far (seen with 1e308 beside 0.001, and 1e270 beside 1e-270). Within a
// spread of 2^1000 over twenty thousand random polynomials solved cleanly;
// a polynomial spread wider is not handed to the solver, and nothing about
// its zeros is certified.
bool centreMagnitudes(std::vector<double>& re, std::vector<double>& im) {
    constexpr int spread = 1000;
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
    for (const std::vector<double>* part : {&re, &im}) {
        for (double c : *part) {
            if (c != 0) {
                const int e = std::ilogb(c);
                lowest = std::min(lowest, e);
                highest = std::max(highest, e);
            }
        }
    }
    if (highest - lowest > spread) {
        return false;
    }
    const int shift = -(lowest / 2 + highest / 2);
    for (std::vector<double>* part : {&re, &im}) {
        for (double& c : *part) {
            c = std::ldexp(c, shift);
        }
    }
    return true;
}

} // namespace

ZeroSet findZeros(const modKomplex& model) {
    const std::size_t terms = std::min({static_cast<std::size_t>(std::max<int>(model.Grad, 0)) + 1,
                                        model.KoeffRe.size(), model.KoeffIm.size()});
    for (std::size_t k = 0; k < terms; ++k) {
        if (!std::isfinite(model.KoeffRe[k]) || !std::isfinite(model.KoeffIm[k])) {
            return {ZeroSet::Failed, {}};
        }
    }
    auto isZero = [&](std::size_t k) { return model.KoeffRe[k] == 0 && model.KoeffIm[k] == 0; };
    std::size_t end = terms;
    while (end > 0 && isZero(end - 1)) {
        --end;
    }
    if (end == 0) {
        return {ZeroSet::ZeroPolynomial, {}};
    }
    // Low coefficients 0 make 0 an exact zero of that multiplicity.
    std::size_t begin = 0;
    while (isZero(begin)) {
        ++begin;
    }
    ZeroSet result{ZeroSet::Found, std::vector<Zero>(begin, Zero{0, 0, 0})};
    if (end - begin < 2) {
        return result;
    }
    std::vector<double> re(model.KoeffRe.begin() + begin, model.KoeffRe.begin() + end);
    std::vector<double> im(model.KoeffIm.begin() + begin, model.KoeffIm.begin() + end);
    if (!centreMagnitudes(re, im) || !solve(re, im, result.zeros)) {
        return {ZeroSet::Failed, {}};
    }
    return result;
}

ZeroCount countZeros(const ZeroSet& zeros, double centreRe, double centreIm, double radius) {
    switch (zeros.state) {
    case ZeroSet::ZeroPolynomial:
        return {ZeroCount::ZeroPolynomial, 0};
    case ZeroSet::Failed:
        return {ZeroCount::Uncertain, 0};
    case ZeroSet::Found:
        break;
    }
    int inside = 0;
    bool onCircle = false;
    for (const Zero& zero : zeros.zeros) {
        const double distance = std::hypot(zero.re - centreRe, zero.im - centreIm);
        if (!std::isfinite(distance) || !std::isfinite(zero.radius) || !std::isfinite(radius)) {
            return {ZeroCount::Uncertain, 0};
        }
        // The slack is far larger than the rounding of the distance (a few
        // units in its last place) and of the sums.
        if ((distance + zero.radius) * (1 + 0x1p-50) + 0x1p-1070 < radius) {
            ++inside;
        } else if (!(distance * (1 - 0x1p-50) - 0x1p-1070 >
                     (radius + zero.radius) * (1 + 0x1p-50))) {
            onCircle = true;
        }
    }
    if (onCircle) {
        return {ZeroCount::OnCircle, 0};
    }
    return {ZeroCount::Counted, inside};
}
