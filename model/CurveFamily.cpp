#include "CurveFamily.h"

#include "modKomplex.h"

#include <algorithm>
#include <cmath>

namespace family {

std::vector<Member> members(Size size) {
    std::vector<Member> all;
    for (int k = 1; k < size.circles; ++k) {
        all.push_back({Member::Kind::Circle, k});
    }
    for (int j = 0; j < size.rays; ++j) {
        all.push_back({Member::Kind::Ray, j});
    }
    return all;
}

double circleRadius(double radius, int k, int circles) {
    return radius * k / circles;
}

double rayAngle(int j, int rays) {
    const double twoPi = modKomplex::Pi() + modKomplex::Pi();
    return twoPi * j / rays;
}

double rayDegrees(int j, int rays) {
    return 360.0 * j / rays;
}

namespace {

// From (px, py) to the nearest point of the segment from point i - 1 to
// point i, a unit being `pixelsX` long across and `pixelsY` up.
double segmentDistance(const Polyline& line, std::size_t i, double px, double py, double pixelsX,
                       double pixelsY) {
    const double ax = (line.x[i - 1] - px) * pixelsX;
    const double ay = (line.y[i - 1] - py) * pixelsY;
    const double dx = (line.x[i] - line.x[i - 1]) * pixelsX;
    const double dy = (line.y[i] - line.y[i - 1]) * pixelsY;
    const double length = dx * dx + dy * dy;
    // The foot of the perpendicular from the point, kept on the segment.
    const double s = length > 0 ? std::clamp(-(ax * dx + ay * dy) / length, 0.0, 1.0) : 0.0;
    return std::hypot(ax + s * dx, ay + s * dy);
}

} // namespace

std::optional<double> pixelDistance(const Polyline& line, double px, double py, double pixelsX,
                                    double pixelsY, const std::vector<bool>* broken) {
    if (line.count < 2) {
        return std::nullopt;
    }
    double nearest = INFINITY;
    for (std::size_t i = 1; i < line.count; ++i) {
        if (broken && i < broken->size() && (*broken)[i]) {
            continue;
        }
        nearest = std::min(nearest, segmentDistance(line, i, px, py, pixelsX, pixelsY));
    }
    return nearest;
}

void breakNear(const Polyline& line, double bulge, double px, double py, double reach,
               std::vector<bool>& broken) {
    if (line.count < 2) {
        return;
    }
    const double near = reach + bulge;
    // Most points lie far from the whole curve; only one near its box needs
    // the pieces looked at one by one.
    const auto [left, right] = std::minmax_element(line.x, line.x + line.count);
    const auto [bottom, top] = std::minmax_element(line.y, line.y + line.count);
    if (px < *left - near || px > *right + near || py < *bottom - near || py > *top + near) {
        return;
    }
    for (std::size_t i = 1; i < line.count; ++i) {
        // A distance or a reach that is not a number breaks the piece.
        if (!(segmentDistance(line, i, px, py, 1, 1) > near)) {
            broken[i] = true;
        }
    }
}

} // namespace family
