#pragma once

#include <optional>
#include <vector>

class modKomplex;

// f seen from the circle: in the powers of v = (z - centre) / radius, with
// 2^exponent * f(centre + radius * v) = sum h_j v^j. On the circle |v| = 1,
// so the size of every term there is the size of its coefficient, however
// far the centre lies from 0 or however much the coefficients of f cancel
// near it. Each (re[j], im[j]) lies within error[j] of the exact h_j.
struct CentredPolynomial {
    std::vector<double> re;
    std::vector<double> im;
    std::vector<double> error;
    int exponent;
};

// Empty when there is no polynomial, a number is not finite, or the
// coefficients around the circle differ in size beyond what doubles hold.
std::optional<CentredPolynomial> centredPolynomial(const modKomplex& model);
