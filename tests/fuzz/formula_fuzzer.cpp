// libFuzzer target over the formula line, with and without the decimal
// comma: whatever the text, the parser returns within its bounds, with
// either a fault at a place inside the text (or just past it) or a
// polynomial of an allowed degree with finite coefficients and a leading
// one that is not zero, or a quotient of such with a monic denominator.
#include "Formula.h"
#include "ParameterRules.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

namespace {

[[noreturn]] void fail(const char* property, std::size_t size) {
    std::fprintf(stderr, "formula_fuzzer: %s (%zu characters)\n", property, size);
    std::abort();
}

// p, or q of a quotient: at least `least` coefficients, finite, the leading
// one not zero.
void checkPart(const std::vector<double>& re, const std::vector<double>& im, std::size_t least,
               std::size_t size) {
    if (re.size() != im.size() || re.size() < least || re.size() > std::size_t(maxDegree) + 1) {
        fail("degree out of range", size);
    }
    for (std::size_t k = 0; k < re.size(); ++k) {
        if (!std::isfinite(re[k]) || !std::isfinite(im[k])) {
            fail("coefficient not finite", size);
        }
    }
    if (re.back() == 0 && im.back() == 0) {
        fail("leading coefficient zero", size);
    }
}

void check(const std::u32string& text, bool decimalComma) {
    const auto result = formula::parse(text, decimalComma);
    if (const auto* error = std::get_if<formula::Error>(&result)) {
        if (error->position < 1 || error->position > text.size() + 1) {
            fail("fault outside the text", text.size());
        }
        if (error->position <= text.size() && error->fault == formula::Fault::UnexpectedCharacter &&
            error->character != text[error->position - 1]) {
            fail("fault names another character than the one at its place", text.size());
        }
        return;
    }
    const auto& f = std::get<formula::Polynomial>(result);
    const bool quotient = !f.denominatorRe.empty();
    checkPart(f.re, f.im, quotient ? 1 : 2, text.size());
    if (quotient) {
        checkPart(f.denominatorRe, f.denominatorIm, 2, text.size());
        if (f.denominatorRe.back() != 1 || f.denominatorIm.back() != 0) {
            fail("denominator not monic", text.size());
        }
    }
}

// UTF-8 as far as it goes; a broken sequence still gives code points, which
// the parser must refuse like any other stray character.
std::u32string decode(const std::uint8_t* data, std::size_t size) {
    std::u32string out;
    for (std::size_t i = 0; i < size;) {
        const std::uint8_t c = data[i];
        const std::size_t length = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        char32_t code = length == 1 ? c : c & (0x3f >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < size; ++k) {
            code = (code << 6) | (data[i + k] & 0x3f);
        }
        out += code;
        i += length;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u32string utf8 = decode(data, size);
    for (const bool comma : {false, true}) {
        check(utf8, comma);
    }
    return 0;
}
