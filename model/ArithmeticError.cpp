/*
 * Maps each fault code to a fixed text for what(), and keeps the code itself for callers that need
 * the number.
 */
#include "ArithmeticError.h"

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
    // Reached only by a value outside the enumerators.
    return "arithmetic error";
}

} // namespace

ArithmeticError::ArithmeticError(Code code) : std::runtime_error(describe(code)), m_code(code) {}
