#pragma once

#include <stdexcept>

// A floating-point fault that ends the computation in progress and travels up
// to the command that started it. The codes are the program's error numbers.
class ArithmeticError : public std::runtime_error {
public:
    enum Code { InvalidOperation = 5, Overflow = 6, DivisionByZero = 11 };

    explicit ArithmeticError(Code code);

    Code code() const { return m_code; }

private:
    Code m_code;
};
