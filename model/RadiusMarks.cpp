#include "RadiusMarks.h"

#include "modKomplex.h"

#include <algorithm>
#include <cmath>

std::vector<RadiusMark> radiusMarks(const ZeroSet& zeros, double centreRe, double centreIm) {
    std::vector<RadiusMark> single;
    if (zeros.state != ZeroSet::Found) {
        return single;
    }
    for (const Zero& zero : zeros.zeros) {
        const double distance = std::hypot(zero.re - centreRe, zero.im - centreIm);
        if (!std::isfinite(distance) || !std::isfinite(zero.radius) ||
            !std::isfinite(distance + zero.radius)) {
            return {};
        }
        single.push_back(
            {std::max(0.0, distance - zero.radius), distance + zero.radius, distance, 1});
    }
    std::sort(single.begin(), single.end(),
              [](const RadiusMark& a, const RadiusMark& b) { return a.low < b.low; });
    std::vector<RadiusMark> marks;
    for (const RadiusMark& mark : single) {
        if (marks.empty() || mark.low > marks.back().high) {
            marks.push_back(mark);
            continue;
        }
        RadiusMark& group = marks.back();
        group.high = std::max(group.high, mark.high);
        // The mean, accumulated so that it never leaves the group's range.
        group.distance += (mark.distance - group.distance) / (group.multiplicity + 1);
        ++group.multiplicity;
    }
    return marks;
}

std::optional<double> firstZeroOnCircle(const ZeroSet& zeros, double centreRe, double centreIm,
                                        double radius) {
    const double twoPi = modKomplex::Pi() + modKomplex::Pi();
    std::optional<double> first;
    for (const Zero& zero : zeros.zeros) {
        // The count's own rule decides whether this disc meets the circle.
        if (countZeros({ZeroSet::Found, {zero}}, centreRe, centreIm, radius).state !=
            ZeroCount::MeetsCircle) {
            continue;
        }
        const double dx = zero.re - centreRe;
        const double dy = zero.im - centreIm;
        const double distance = std::hypot(dx, dy);
        // The circle points within the disc lie within `reach` of the angle
        // towards the zero (law of cosines); a disc that merely grazes the
        // circle within the count's slack reaches that one point.
        const double cosine = (radius * radius + distance * distance - zero.radius * zero.radius) /
                              (2 * radius * distance);
        if (!(cosine > -1)) {
            // The whole circle, the centre inside the disc, or numbers
            // beyond the range: the walk is open from its start.
            return 0.0;
        }
        const double reach = std::acos(std::min(cosine, 1.0));
        double start = std::atan2(dy, dx) - reach;
        start -= twoPi * std::floor(start / twoPi);
        const double t = start + 2 * reach >= twoPi ? 0.0 : start / twoPi;
        first = std::min(first.value_or(t), t);
    }
    return first;
}
