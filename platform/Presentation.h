#pragma once

#include <QtGlobal>

// The presentation size: one factor for everything the window shows, so that
// a class at the back of the room can read it. Designed sizes (twips), the
// application font and the plot's lines, marks and rings all read it here
// and nowhere else. At 100 % every picture is the designed one.
namespace presentation {

// The steps offered, in percent, smallest first.
inline constexpr int steps[] = {100, 125, 150, 200, 250, 300, 400};

int percent();
// Anything between or beyond the steps goes to the nearest one.
void setPercent(int percent);
// The next step up and down from `percent`; the ends stay where they are.
int stepUp(int percent);
int stepDown(int percent);

double factor();
// How many device pixels wide a designed one-pixel line is drawn on a
// device of this pixel ratio: the designed hairline at 100 %, otherwise as
// wide as the factor in the window's own pixels.
int lineWidth(qreal devicePixelRatio);

} // namespace presentation
