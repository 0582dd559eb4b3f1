#pragma once

#include <cstddef>
#include <string_view>
#include <variant>
#include <vector>

// f as a teacher writes it on the board, read into coefficients: every
// number exactly as typed, the expansion in exact Gaussian rationals, and
// each coefficient rounded once to the nearest double at the end, so that
// "(z - 0,1)^3" gives the doubles nearest to the exact coefficients rather
// than the rounding that double arithmetic would pile up.
namespace formula {

enum class Fault {
    // At `character`.
    UnexpectedCharacter,
    // A number, i, z or a bracket was due where the text ends.
    UnexpectedEnd,
    MissingBracket,
    // z^2^3 means too little for a student to be sure what is meant.
    PowerOfPower,
    // "^" without a whole number after it.
    NoWholePower,
    // A negative power of z, or a division by z.
    NotPolynomial,
    DivisionByZero,
    DegreeTooHigh,
    Constant,
    // A number typed, or a coefficient, beyond the doubles.
    NumberOutOfRange,
    CoefficientOutOfRange,
    TooManyDigits,
    // Brackets in brackets beyond any formula of a worksheet.
    TooDeep,
    // The exact numbers would grow beyond any formula of a worksheet.
    TooLarge,
};

struct Error {
    Fault fault;
    // 1-based, in characters (code points); one past the end for a fault of
    // the whole formula.
    std::size_t position;
    char32_t character = 0;
};

// The coefficient of z^k at k, the highest one not zero.
struct Polynomial {
    std::vector<double> re;
    std::vector<double> im;
};

// Degree 1 to maxDegree (ParameterRules.h). The point is always a decimal separator, the comma too
// where `decimalComma` says so (as under a German locale).
std::variant<Polynomial, Error> parse(std::u32string_view text, bool decimalComma);

// Bounds that keep bad input from hanging or eating memory.
constexpr std::size_t maxDigits = 1000;
constexpr int maxNesting = 200;

} // namespace formula
