#pragma once

#include "PlotArea.h"
#include "modKomplex.h"

#include <QString>

// The complex number at plot point (x, y), as the pointer's tooltip shows it:
// never with a doubled sign, and " - " with the magnitude on and below the
// real axis.
QString pointerText(const modKomplex& model, float x, float y);

// A rectangle without area marks nothing: it has no view window to become.
bool marksArea(const Rahmen& rahmen);

// Makes the marked rectangle the view window and derives both grid steps.
void enlargeToMarking(modKomplex& model, const Rahmen& rahmen);

// Whether the view's neighbouring tick labels on both axes still differ in
// their 15 digits: below that a zoom shows nothing new.
bool ticksResolvable(const modKomplex& model);
