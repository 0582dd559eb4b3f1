/*
 * Splits a quotient into polynomials of their own, solves the denominator for its zeros behind a
 * one-entry cache, and derives from a zero's disc the distance that breaks a curve.
 */
#include "Poles.h"

#include <algorithm>
#include <cmath>

const ZeroSet& polesOf(const modKomplex& model) {
    // One per thread: the exact count's worker and the window never share it.
    thread_local std::vector<double> re;
    thread_local std::vector<double> im;
    thread_local ZeroSet poles{ZeroSet::Found, {}};
    if (!model.isQuotient()) {
        static const ZeroSet none{ZeroSet::Found, {}};
        return none;
    }
    // Only q's coefficients are the key, so a new circle or numerator solves nothing; a new q
    // overwrites the set that earlier references on this thread still name.
    if (re != model.NennerRe || im != model.NennerIm) {
        poles = findZeros(denominatorOf(model));
        re = model.NennerRe;
        im = model.NennerIm;
    }
    return poles;
}

modKomplex denominatorOf(const modKomplex& model) {
    modKomplex q = model;
    q.KoeffRe = model.NennerRe;
    q.KoeffIm = model.NennerIm;
    // Three coefficients give degree 2; the shorter array decides.
    q.Grad = static_cast<std::int16_t>(std::min(q.KoeffRe.size(), q.KoeffIm.size()) - 1);
    q.clearDenominator();
    return q;
}

modKomplex numeratorOf(const modKomplex& model) {
    modKomplex p = model;
    p.clearDenominator();
    return p;
}

double breakingReach(const modKomplex& model, const Zero& pole) {
    // For radius 1 and centre 3 + 4i this is 8 * 2^-40, so even a disc of radius 0 keeps a
    // positive reach.
    const double resolution = 0x1p-40 * (std::fabs(model.Radius) + std::fabs(model.ZentrumRe) +
                                         std::fabs(model.ZentrumIm));
    return pole.radius * (1 + 0x1p-40) + resolution;
}
