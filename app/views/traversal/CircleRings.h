#pragma once

#include "PointRings.h"
#include "View.h"
#include "modKomplex.h"

#include <optional>

// The point of the circle at angle t, Zentrum + Radius * e^(i*t), and its
// image, as rings in the curves' colours at their places in the plot's
// scale; nothing when the image leaves the number range. With `circlePlane`,
// the window of the z-plane shown beside the w-plane, the point is placed
// there.
std::optional<PointRings> circlePointRings(const modKomplex& model, double t,
                                           const std::optional<plane::Window>& circlePlane = {});
