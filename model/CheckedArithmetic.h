#pragma once

#include "ArithmeticError.h"

namespace checked {

// Every result the model hands on passes through one of these, so nothing
// ever computes further with an infinity or an undefined value.
double finite(double value);
double divide(double numerator, double denominator);
double ln(double value);

} // namespace checked
