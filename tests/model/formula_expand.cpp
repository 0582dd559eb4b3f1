// Reads formulas, one a line as "<separators> <formula>" with "." or ",."
// for the decimal separators taken, and writes for each either "ok" and the
// coefficients from z^0 up, real and imaginary part in hexadecimal floating
// point, or "error", the fault's number and the position. The exact check
// beside it holds the expansions to compare with.
#include "Formula.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// UTF-8 to code points; the test's texts are valid UTF-8.
std::u32string decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int length = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        char32_t code = length == 1 ? c : c & (0x3f >> (length - 1));
        for (int k = 1; k < length && i + k < s.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        }
        out += code;
        i += std::size_t(length);
    }
    return out;
}

} // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::size_t blank = line.find(' ');
        const bool comma = line.substr(0, blank) == ",.";
        const auto result = formula::parse(decode(line.substr(blank + 1)), comma);
        if (const auto* error = std::get_if<formula::Error>(&result)) {
            std::printf("error %d %zu\n", int(error->fault), error->position);
        } else {
            const auto& f = std::get<formula::Polynomial>(result);
            std::printf("ok");
            for (std::size_t k = 0; k < f.re.size(); ++k) {
                std::printf(" %a %a", f.re[k], f.im[k]);
            }
            std::printf("\n");
        }
    }
    return 0;
}
