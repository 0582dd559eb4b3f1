#pragma once

#include "Rahmen.h"
#include "modKomplex.h"

// A rectangle without area marks nothing: it has no view window to become.
bool marksArea(const Rahmen& rahmen);

// Makes the marked rectangle the view window and derives both grid steps.
void enlargeToMarking(modKomplex& model, const Rahmen& rahmen);

// Whether the view's neighbouring tick labels on both axes still differ in
// their 15 digits: below that a zoom shows nothing new.
bool ticksResolvable(const modKomplex& model);
