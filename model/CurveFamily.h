#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// A polar grid inside the circle: m - 1 concentric circles of radii k*r/m,
// k = 1 .. m - 1 (the circle itself is the designed curve), and n rays from
// the centre to the circle at the angles 2*pi*j/n, the first along the
// positive real direction.
namespace family {

constexpr int least = 1;
constexpr int most = 24;

struct Size {
    int circles = 4;
    int rays = 12;
    bool operator==(const Size&) const = default;
};

constexpr bool accepted(int value) {
    return value >= least && value <= most;
}

// Which curve of a family: circle k (1 .. m - 1) or ray j (0 .. n - 1).
struct Member {
    enum class Kind { Circle, Ray };
    Kind kind;
    int index;
    bool operator==(const Member&) const = default;
};

// The members in drawing order: the circles from the inside out, then the
// rays counter-clockwise from the positive real direction.
std::vector<Member> members(Size size);

// The radius of circle k of a family of `circles` inside a circle of
// radius `radius`, and the angle of ray j of `rays` in radians and degrees.
double circleRadius(double radius, int k, int circles);
double rayAngle(int j, int rays);
double rayDegrees(int j, int rays);

// A polyline of `count` points, with its distance measured in pixels: a unit
// is `pixelsX` pixels long across and `pixelsY` pixels up.
struct Polyline {
    const double* x;
    const double* y;
    std::size_t count;
};

// The pixels from (px, py) to the nearest point of the polyline; none for
// a polyline of fewer than two points. A piece that `broken` marks, as
// breakNear does, is not drawn and lies nowhere.
std::optional<double> pixelDistance(const Polyline& line, double px, double py, double pixelsX,
                                    double pixelsY, const std::vector<bool>* broken = nullptr);

// Marks the pieces of a sampled curve that come within `reach` of the point
// (px, py): broken[i] for the piece from point i - 1 to point i, which may
// bulge up to `bulge` beyond the segment between them (the arc of a circle
// beyond its chord). `broken` has a place for every point.
void breakNear(const Polyline& line, double bulge, double px, double py, double reach,
               std::vector<bool>& broken);

} // namespace family
