#pragma once

class modKomplex;

// The four colours, kept across runs like the views: the window starts with
// the designed defaults, and the program as the user starts it then takes
// back the colours of the last run.
void rememberColours(const modKomplex& model);
// Colours never chosen keep the model's.
void restoreRememberedColours(modKomplex& model);
