#pragma once

#include "View.h"

// One unit as long on the real axis as on the imaginary axis, on a target
// `width` wide and `height` high (in any one unit).
namespace equalScale {

// The window widened on its short side, symmetrically about its centre,
// until it has the target's proportions; it always holds the window it was
// made from. A window or a target without area stays as it is.
plane::Window widened(const plane::Window& window, double width, double height);

// The view that shows the one asked for: its window widened, with the grid
// steps of the grid-step rule for the widened edges. Steps the user typed
// stay wherever the widened axis keeps them under the tick cap.
plane::View shown(const plane::View& asked, bool typedSteps, double width, double height);

// The view asked for widened for a picture of its own proportions, an
// exported one, with the steps of the grid-step rule.
plane::View toTarget(const plane::View& asked, double width, double height);

} // namespace equalScale
