#pragma once

#include <mps/mps.h>

// The functions of MPSolve the zero finder calls, loaded from the library at
// the first solve rather than with the program: the library and the allocator
// it brings cost several milliseconds of every start, and a run that never
// shows a zero never needs them.
struct MpSolve {
    decltype(&mps_context_new) contextNew;
    decltype(&mps_context_free) contextFree;
    decltype(&mps_monomial_poly_new) monomialPolyNew;
    decltype(&mps_monomial_poly_free) monomialPolyFree;
    decltype(&mps_monomial_poly_set_coefficient_q) setCoefficient;
    decltype(&mps_polynomial_cast) polynomialCast;
    decltype(&mps_context_set_input_poly) setInputPoly;
    decltype(&mps_context_select_algorithm) selectAlgorithm;
    decltype(&mps_context_set_output_goal) setOutputGoal;
    decltype(&mps_context_set_output_prec) setOutputPrec;
    decltype(&mps_mpsolve) solve;
    decltype(&mps_context_has_errors) hasErrors;
    decltype(&mps_context_get_degree) degree;
    decltype(&mps_context_get_roots_m) roots;
    decltype(&mpc_vclear) clearRoots;
    decltype(&rdpe_get_dl) radiusParts;

    // The library's functions, loaded once for the whole run; none when the
    // library or one of them is missing.
    static const MpSolve* functions();
};
