#pragma once

#include "Zeros.h"

#include <optional>
#include <vector>

// A radius at which "how many zeros lie inside the circle" changes as the
// circle grows about its centre: the zeros at that distance, as far as their
// inclusion discs tell it. Below `low` they all lie outside, above `high`
// all inside; in between their discs meet the circle.
struct RadiusMark {
    double low;
    double high;
    // Of the approximations from the centre, on average.
    double distance;
    int multiplicity;
};

// One mark for each group of zeros whose ranges of distance overlap (a
// multiple zero, or zeros as far from the centre as each other), nearest
// first. None where the count cannot change: no zeros found, or a disc or
// distance beyond the number range, which leaves every count open.
std::vector<RadiusMark> radiusMarks(const ZeroSet& zeros, double centreRe, double centreIm);

// The parameter t, 0 <= t < 1, of the first point z(t) = centre + radius *
// e^(2*pi*i*t) of the circle that the inclusion disc of a zero on it
// reaches; nothing when no zero's disc meets the circle.
std::optional<double> firstZeroOnCircle(const ZeroSet& zeros, double centreRe, double centreIm,
                                        double radius);
