#pragma once

#include "modKomplex.h"

// f(z) = z^2 - 1 on the circle of radius 1.5 around 0, which holds both
// zeros, in a view window of its own: the session the export tests open.
inline modKomplex squareMinusOne() {
    modKomplex m;
    m.setStartValues();
    m.Radius = 1.5;
    m.setDegree(2);
    m.KoeffRe = {-1, 0, 1};
    m.setView(-2.5, 1.5, -1.25, 1.75, 0.5, 0.25);
    return m;
}
