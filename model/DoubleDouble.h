#pragma once

// Numbers held as the unevaluated sum of two doubles, about 106 bits, where
// a double loses what the answer depends on. With u = 2^-53 and no
// underflow, a sum is within 3u^2 of the exact sum of its operands, relative
// (Joldes, Muller and Popescu, ACM TOMS 44(2), 2017, algorithm 6).
namespace dd {

struct Real {
    double hi;
    double lo;
};

// The sum and its rounding error, exactly.
inline Real twoSum(double a, double b) {
    const double s = a + b;
    const double b1 = s - a;
    return {s, (a - (s - b1)) + (b - b1)};
}

// The same, for |a| >= |b|.
inline Real fastTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

inline Real add(Real x, Real y) {
    const Real s = twoSum(x.hi, y.hi);
    const Real t = twoSum(x.lo, y.lo);
    const Real v = fastTwoSum(s.hi, s.lo + t.hi);
    return fastTwoSum(v.hi, t.lo + v.lo);
}

} // namespace dd
