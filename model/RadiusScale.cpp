/*
 * Reduces a view to one clamped decade, from which the slider's ends and both directions of its
 * mapping follow; positions are linear in log10 of the radius, 250 to a decade.
 */
#include "RadiusScale.h"

#include "Decimals.h"

#include <algorithm>
#include <cmath>

namespace {

// Decades whose powers of ten and a few steps beyond stay normal doubles.
constexpr int firstDecade = -300;
constexpr int lastDecade = 300;
constexpr int decadesShown = 4;

double usable(double length) {
    return std::isfinite(length) && length > 0 ? length : 0;
}

} // namespace

RadiusScale RadiusScale::around(double extent, double radius) {
    double base = usable(extent);
    if (base == 0) {
        base = usable(2 * radius);
    }
    if (base == 0) {
        base = 1;
    }
    // An extent of 20 has log10 of about 1.3, which rounds to decade 1: the scale runs from 0.01
    // to 100.
    return RadiusScale(
        std::clamp(static_cast<int>(std::lround(std::log10(base))), firstDecade, lastDecade));
}

double RadiusScale::low() const {
    return std::pow(10.0, m_decade - 3);
}

double RadiusScale::high() const {
    return std::pow(10.0, m_decade + 1);
}

double RadiusScale::radiusAt(int position) const {
    const double exponent = m_decade - 3 + decadesShown * static_cast<double>(position) / steps;
    const double value = std::pow(10.0, exponent);
    // The place passed is two below the leading digit's: -4 for 0.0316.
    return toDecimalPlace(value, static_cast<int>(std::floor(std::log10(value))) - 2);
}

double RadiusScale::positionOf(double radius) const {
    return (std::log10(radius) - (m_decade - 3)) * steps / decadesShown;
}
