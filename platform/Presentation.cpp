/*
 * Holds one process-wide size in percent that setPercent only ever sets to an entry of steps, so
 * comparing it with steps[0] is an exact test for 100 %.
 */
#include "Presentation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace presentation {

namespace {

int current = steps[0];

} // namespace

int percent() {
    return current;
}

// On a tie the smaller step wins, as min_element keeps the first: 175 gives 150. The 64-bit
// difference cannot overflow for extreme input.
void setPercent(int percent) {
    current = *std::min_element(std::begin(steps), std::end(steps), [percent](int a, int b) {
        return std::abs(qint64(a) - percent) < std::abs(qint64(b) - percent);
    });
}

int stepUp(int percent) {
    const auto* next = std::upper_bound(std::begin(steps), std::end(steps), percent);
    return next == std::end(steps) ? steps[std::size(steps) - 1] : *next;
}

int stepDown(int percent) {
    const auto* at = std::lower_bound(std::begin(steps), std::end(steps), percent);
    return at == std::begin(steps) ? steps[0] : *(at - 1);
}

double factor() {
    return current / 100.0;
}

int lineWidth(qreal devicePixelRatio) {
    if (current == steps[0]) {
        return 1;
    }
    return std::max(1, int(std::lround(factor() * devicePixelRatio)));
}

} // namespace presentation
