/*
 * Times formula::parse on a short power and on a long sum, both through one helper that receives
 * the finished text, so building it stays outside the timed loop, and that ends the run with an
 * error once the result holds no Polynomial.
 */
#include "Formula.h"

#include <benchmark/benchmark.h>

#include <string>
#include <variant>

namespace {

void parseAndExpand(benchmark::State& state, const std::u32string& text) {
    for (auto _ : state) {
        auto f = formula::parse(text, true);
        benchmark::DoNotOptimize(f);
        if (!std::holds_alternative<formula::Polynomial>(f)) {
            state.SkipWithError("the formula was refused");
            return;
        }
    }
}

// A power expanded exactly: 67 binomial coefficients over 10^66.
void formulaPower66(benchmark::State& state) {
    parseAndExpand(state, U"(z − 0,1)^66");
}

// (1+2i)z^66 - (...)z^65 + ... with 17-digit parts, the longest a worksheet
// would hold: 66 terms, each number exactly as typed.
void formula66Terms(benchmark::State& state) {
    std::u32string text = U"(1+2i)z^66";
    for (int k = 65; k >= 1; --k) {
        const std::string re = std::to_string(k) + ",0123456789012345";
        // Counting up from 10^15 keeps 16 digits after the comma for every k, with no zeros to
        // pad: k = 65 adds 514735 and gives " - (65,0123456789012345+0,1000000000514735i)z^65".
        const std::string im = "0," + std::to_string(1000000000000000 + 7919 * k);
        const std::string term = std::string(k % 2 ? " - (" : " + (") + re + (k % 3 ? "+" : "-") +
                                 im + "i)z^" + std::to_string(k);
        for (const char c : term) {
            text += char32_t(static_cast<unsigned char>(c));
        }
    }
    parseAndExpand(state, text);
}

} // namespace

BENCHMARK(formulaPower66)->Unit(benchmark::kMicrosecond);
BENCHMARK(formula66Terms)->Unit(benchmark::kMicrosecond);
