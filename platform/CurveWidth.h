#pragma once

// How wide the circle and the image curve are drawn: a whole number of
// pixels of the screen at 100 %, the same whatever the view. 1 is the
// designed picture, drawn as it always was on every target.
namespace curveWidth {

constexpr int designed = 1;
constexpr int least = 1;
constexpr int most = 10;

// picGraph in the designed window, 8535 twips wide, on a 96 dpi screen: the
// plot a page or an exported picture stands for.
constexpr double designedPlotPixels = 569;

// The pen, in a target's device units, of a curve `pixels` wide on a plot
// `plotWidth` device units wide whose own lines are `lineWidth` wide. The
// curve keeps the share of the plot's width that it has of the designed
// plot on the screen, so a 3000 px picture of a 3 px curve is no hairline,
// and it is never thinner than the target's own lines; at 1 it is them.
double pen(int pixels, double plotWidth, double lineWidth);

} // namespace curveWidth
