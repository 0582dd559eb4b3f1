#include "MpSolve.h"

#include <dlfcn.h>

#include <optional>

namespace {

template <typename Function> bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<MpSolve> load() {
    // Kept loaded until the program ends; its own symbols stay out of the
    // program's way.
    void* library = dlopen(MPS_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        return std::nullopt;
    }
    MpSolve f{};
    const bool found = find(library, "mps_context_new", f.contextNew) &&
                       find(library, "mps_context_free", f.contextFree) &&
                       find(library, "mps_monomial_poly_new", f.monomialPolyNew) &&
                       find(library, "mps_monomial_poly_free", f.monomialPolyFree) &&
                       find(library, "mps_monomial_poly_set_coefficient_d", f.setCoefficient) &&
                       find(library, "mps_polynomial_cast", f.polynomialCast) &&
                       find(library, "mps_context_set_input_poly", f.setInputPoly) &&
                       find(library, "mps_context_select_algorithm", f.selectAlgorithm) &&
                       find(library, "mps_context_set_output_goal", f.setOutputGoal) &&
                       find(library, "mps_context_set_output_prec", f.setOutputPrec) &&
                       find(library, "mps_mpsolve", f.solve) &&
                       find(library, "mps_context_has_errors", f.hasErrors) &&
                       find(library, "mps_context_get_degree", f.degree) &&
                       find(library, "mps_context_get_roots_d", f.rootsD);
    if (!found) {
        return std::nullopt;
    }
    return f;
}

} // namespace

const MpSolve* MpSolve::functions() {
    static const std::optional<MpSolve> loaded = load();
    return loaded ? &*loaded : nullptr;
}
