#pragma once

#include "Zeros.h"

#include <vector>

class modKomplex;

// Whether f certainly vanishes at a point of the model's circle, decided in
// exact arithmetic on the coefficients, the centre and the radius as the
// doubles they are: at the double points of the given approximations that
// lie on the circle, and else through the real and imaginary parts of f
// along the circle, which then share a real zero. False says only that
// nothing proved one, also where the exact numbers grow beyond what is
// worth the time; a zero a rounding away from the circle is not on it.
bool zeroOnCircle(const modKomplex& model, const std::vector<Zero>& near);
