#pragma once

#include "modKomplex.h"

#include <QString>

// The complex number at plot point (x, y), as the pointer's tooltip shows it:
// never with a doubled sign, and " - " with the magnitude on and below the
// real axis.
QString pointerText(const modKomplex& model, float x, float y);
