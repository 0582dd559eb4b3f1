/*
 * Opens the MPSolve library at run time and fills a table of typed function pointers from it. The
 * table is handed out complete or not at all, so a caller has one pointer to test before using any
 * entry.
 */
#include "MpSolve.h"

#include <dlfcn.h>

#include <optional>

namespace {

// The field passed in fixes the pointer's type, but nothing checks it against the string: each
// name must be paired with the field declared for that function.
template <typename Function> bool lookUp(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<MpSolve> load() {
    // Kept loaded until the program ends. Its symbols, and those of the
    // allocator it brings, stay out of the program's own lookups: the program
    // keeps the C library's malloc and free, as it had while linked.
    void* library = dlopen(MPS_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        return std::nullopt;
    }
    MpSolve f{};
    // The chain stops at the first missing name and leaves the later fields null, so such a table
    // must not leave this function.
    const bool found = lookUp(library, "mps_context_new", f.contextNew) &&
                       lookUp(library, "mps_context_free", f.contextFree) &&
                       lookUp(library, "mps_monomial_poly_new", f.monomialPolyNew) &&
                       lookUp(library, "mps_monomial_poly_free", f.monomialPolyFree) &&
                       lookUp(library, "mps_monomial_poly_set_coefficient_q", f.setCoefficient) &&
                       lookUp(library, "mps_polynomial_cast", f.polynomialCast) &&
                       lookUp(library, "mps_context_set_input_poly", f.setInputPoly) &&
                       lookUp(library, "mps_context_select_algorithm", f.selectAlgorithm) &&
                       lookUp(library, "mps_context_set_output_goal", f.setOutputGoal) &&
                       lookUp(library, "mps_context_set_output_prec", f.setOutputPrec) &&
                       lookUp(library, "mps_mpsolve", f.solve) &&
                       lookUp(library, "mps_context_has_errors", f.hasErrors) &&
                       lookUp(library, "mps_context_get_degree", f.degree) &&
                       lookUp(library, "mps_context_get_roots_m", f.roots) &&
                       lookUp(library, "mpc_vclear", f.clearRoots) &&
                       lookUp(library, "rdpe_get_dl", f.radiusParts);
    if (!found) {
        return std::nullopt;
    }
    return f;
}

} // namespace

const MpSolve* MpSolve::functions() {
    // A local static is initialised once, even with several threads calling. A failed load is kept
    // as well: later calls return null without trying again.
    static const std::optional<MpSolve> loaded = load();
    // Points into the static, so the caller must not free it.
    return loaded ? &*loaded : nullptr;
}
