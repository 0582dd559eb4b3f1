/*
 * Scales by a positive power of ten, rounds and scales back: place -2 turns 3.14159 into 314 /
 * 100.
 */
#include "Decimals.h"

#include <cmath>
#include <cstdlib>

double toDecimalPlace(double value, int place) {
    if (place < -300 || place > 300) {
        return value;
    }
    const double scale = std::pow(10.0, std::abs(place));
    const double rounded =
        place < 0 ? std::round(value * scale) / scale : std::round(value / scale) * scale;
    return std::isfinite(rounded) ? rounded : value;
}
