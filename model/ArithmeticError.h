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

namespace checked {

// Every result the model hands on passes through one of these, so nothing
// ever computes further with an infinity or an undefined value.
double finite(double value);
double divide(double numerator, double denominator);
double ln(double value);

} // namespace checked
