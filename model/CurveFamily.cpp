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

std::optional<double> pixelDistance(const Polyline& line, double px, double py, double pixelsX,
                                    double pixelsY) {
    if (line.count < 2) {
        return std::nullopt;
    }
    double nearest = INFINITY;
    for (std::size_t i = 1; i < line.count; ++i) {
        const double ax = (line.x[i - 1] - px) * pixelsX;
        const double ay = (line.y[i - 1] - py) * pixelsY;
        const double dx = (line.x[i] - line.x[i - 1]) * pixelsX;
        const double dy = (line.y[i] - line.y[i - 1]) * pixelsY;
        const double length = dx * dx + dy * dy;
        // The foot of the perpendicular from the pointer, kept on the segment.
        const double s = length > 0 ? std::clamp(-(ax * dx + ay * dy) / length, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, std::hypot(ax + s * dx, ay + s * dy));
    }
    return nearest;
}

} // namespace family
