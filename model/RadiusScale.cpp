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

// Ten to the power, to three significant digits.
double readable(double exponent) {
    const double value = std::pow(10.0, exponent);
    if (!std::isnormal(value)) {
        return value;
    }
    return toDecimalPlace(value, static_cast<int>(std::floor(std::log10(value))) - 2);
}

double onGrid(int hundredth) {
    return readable(hundredth / 100.0);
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
    return readable(m_decade - 3 + decadesShown * static_cast<double>(position) / steps);
}

double RadiusScale::stepped(double radius, int hundredths) const {
    if (hundredths == 0 || !std::isfinite(radius) || radius <= 0) {
        return radius;
    }
    // Three digits tell a hundredth of a decade from the next, so the grid
    // radii rise strictly, and the one past `radius` is at most two away.
    const double exponent = std::log10(radius) * 100;
    if (hundredths > 0) {
        int k = static_cast<int>(std::floor(exponent)) - 1;
        while (onGrid(k) <= radius) {
            ++k;
        }
        return std::min(onGrid(k + hundredths - 1), std::max(high(), radius));
    }
    int k = static_cast<int>(std::ceil(exponent)) + 1;
    while (onGrid(k) >= radius) {
        --k;
    }
    return std::max(onGrid(k + hundredths + 1), std::min(low(), radius));
}

double RadiusScale::positionOf(double radius) const {
    return (std::log10(radius) - (m_decade - 3)) * steps / decadesShown;
}
