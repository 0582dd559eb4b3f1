#pragma once

#include "Prompts.h"
#include "frmPolynom.h"
#include "modKomplex.h"

// The largest degree whose coefficient dialog still fits its 16-bit layout.
constexpr int maxDegree = 66;

// Asks for the degree until it is a whole number 1 .. maxDegree, commits it
// with zeroed coefficients, and shows the coefficient dialog modally. When the
// dialog ends without "OK" the previous polynomial is restored, so the
// formula shown and every later redraw keep agreeing.
void runPolynomCommand(QWidget* owner, modKomplex& model, Prompts& prompts, PolynomHooks hooks);

// The degree prompt alone: returns the first acceptable answer.
std::int16_t askDegree(Prompts& prompts);
