#include "ArithmeticError.h"

#include <cmath>

namespace {

const char* describe(ArithmeticError::Code code) {
    switch (code) {
    case ArithmeticError::InvalidOperation:
        return "invalid floating-point operation";
    case ArithmeticError::Overflow:
        return "floating-point overflow";
    case ArithmeticError::DivisionByZero:
        return "division by zero";
    }
    return "arithmetic error";
}

} // namespace

ArithmeticError::ArithmeticError(Code code) : std::runtime_error(describe(code)), m_code(code) {}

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
    if (denominator == 0.0) {
        throw ArithmeticError(ArithmeticError::DivisionByZero);
    }
    return finite(numerator / denominator);
}

double ln(double value) {
    if (!(value > 0.0)) {
        throw ArithmeticError(ArithmeticError::InvalidOperation);
    }
    return finite(std::log(value));
}

} // namespace checked
