/*
 * Hands finite results through unchanged and throws ArithmeticError otherwise, so callers have no
 * return value to test.
 */
#include "CheckedArithmetic.h"

#include <cmath>

namespace checked {

double finite(double value) {
    if (std::isnan(value)) {
        throw ArithmeticError(ArithmeticError::InvalidOperation);
    }
    if (std::isinf(value)) {
        throw ArithmeticError(ArithmeticError::Overflow);
    }
    return value;
}

double divide(double numerator, double denominator) {
    // Tested first, because 1 / 0 would give infinity and be reported as Overflow.
    if (denominator == 0.0) {
        throw ArithmeticError(ArithmeticError::DivisionByZero);
    }
    return finite(numerator / denominator);
}

double ln(double value) {
    // Written as a negation so that NaN is refused too.
    if (!(value > 0.0)) {
        throw ArithmeticError(ArithmeticError::InvalidOperation);
    }
    return finite(std::log(value));
}

} // namespace checked
