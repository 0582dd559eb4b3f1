#pragma once

#include "ParameterRules.h"
#include "Prompts.h"
#include "frmPolynom.h"
#include "modKomplex.h"

// Asks for the degree until it is a whole number 1 .. maxDegree and shows the
// coefficient dialog for it modally. The model keeps the polynomial drawn
// until "OK" hands it one that can be drawn, so whatever redraws while the
// dialog is open agrees with the formula shown.
void runPolynomCommand(QWidget* owner, modKomplex& model, Prompts& prompts, PolynomHooks hooks);

// The degree prompt alone: returns the first acceptable answer.
std::int16_t askDegree(Prompts& prompts);
