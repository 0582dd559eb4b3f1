/*
 * Turns a typed formula in z into rounded coefficients of a numerator and a denominator, lowest
 * power first. The parser descends from sum through term and factor to primary, and a bracket
 * leads back to sum; each level returns an exact fraction of polynomials. parse then cancels
 * common factors, makes the denominator monic and only at the end rounds to doubles. The levels
 * share one reading position and one work budget, and a fault at any depth is thrown as Fail and
 * returned by parse as an Error.
 */
#include "Formula.h"

#include "GaussianPolynomial.h"
#include "ParameterRules.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace formula {

namespace {

using namespace gauss;

// f = num / den on the way; den is never 0, and 1 while f is a polynomial.
struct Ratio {
    // Coefficients run from the lowest power up, so {0, 0}, {1, 0} is z. An empty num is the zero
    // function, and the tests for division by zero rely on that.
    Poly num;
    Poly den{{1, 0}};
};

// A coefficient of f needs a few hundred bits at most; a formula that makes
// its numbers far longer on the way is refused before it can take long.
constexpr std::size_t maxBits = std::size_t(1) << 16;
// In words of the numbers multiplied or added: "(z - 0,1)^66" takes about
// 12 000, 66 terms of 17-digit numbers about 130 000; the budget ends any
// formula within a fraction of a second.
constexpr std::uint64_t workBudget = 4'000'000;

// Carries an Error out of the recursion; parse catches it, so its callers see a value and not an
// exception.
struct Fail {
    Error error;
};

// Round to nearest, ties to even, subnormals included: mpq_get_d truncates.
double nearest(const mpq_class& q) {
    if (sgn(q) == 0) {
        return 0.0;
    }
    mpz_class num = abs(q.get_num());
    mpz_class den = q.get_den();
    // 2^e <= |q| < 2^(e+1)
    long e = long(mpz_sizeinbase(num.get_mpz_t(), 2)) - long(mpz_sizeinbase(den.get_mpz_t(), 2));
    // The difference of the bit lengths is either e or one too high. For 5/7 both have 3 bits,
    // which gives 0; 5 < 7 then corrects it to -1, as 1/2 <= 5/7 < 1.
    if (e >= 0 ? num < mpz_class(den << static_cast<unsigned long>(e))
               : mpz_class(num << static_cast<unsigned long>(-e)) < den) {
        --e;
    }
    const double sign = sgn(q) < 0 ? -1.0 : 1.0;
    // Here e is above 1023, beyond the largest double. The callers test the result with isfinite
    // and turn infinity into a fault of their own.
    if (e > std::numeric_limits<double>::max_exponent - 1) {
        return sign * std::numeric_limits<double>::infinity();
    }
    // 53 bits for a normal double; a subnormal keeps those down to 2^-1074.
    const long shift = std::min(52 - e, 1074L);
    // The quotient must hold just the bits to keep. For 1/3, e is -2 and the shift 54, so 2^54 / 3
    // gives a 53-bit quotient with remainder 1. From 2^53 on the shift is negative and goes to the
    // denominator, because dropping low bits of the numerator would lose what decides the
    // rounding.
    if (shift >= 0) {
        num <<= static_cast<unsigned long>(shift);
    } else {
        den <<= static_cast<unsigned long>(-shift);
    }
    mpz_class quotient;
    mpz_class remainder;
    mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    // Twice the remainder against the denominator tells below, at or above one half without a
    // fraction. At a tie only an odd quotient goes up: 2.5 becomes 2 and 3.5 becomes 4.
    const int half = cmp(mpz_class(remainder << 1), den);
    if (half > 0 || (half == 0 && mpz_odd_p(quotient.get_mpz_t()))) {
        ++quotient;
    }
    // At most 2^53: exact, and so is the scaling unless it overflows.
    return sign * std::ldexp(quotient.get_d(), int(-shift));
}

// Reads one formula: nothing resets the position or the work done, so each text needs a new
// Parser. It keeps only a view, so the text has to outlive it.
class Parser {
public:
    Parser(std::u32string_view text, bool decimalComma) : m_text(text), m_comma(decimalComma) {}

    Ratio formula() {
        prefix();
        Ratio f = sum(0);
        blanks();
        // sum returns at the first character it cannot use, so anything left over is a fault. In
        // "2 3" it stops before the 3, which is then reported.
        if (!atEnd()) {
            fail(Fault::UnexpectedCharacter, m_pos);
        }
        return f;
    }

    // add and multiply charge their cost before they compute, so an operation that is too large is
    // refused instead of started. The total runs over the whole formula, including the gcd in
    // parse.
    void spend(std::uint64_t words, std::size_t at) {
        m_work += words;
        if (m_work > workBudget) {
            fail(Fault::TooLarge, at);
        }
    }

    // Positions are counted from 0 inside the parser and from 1 in the Error. A fault at the end
    // of the text has no character to show and carries U'\0'.
    [[noreturn]] void fail(Fault fault, std::size_t at) const {
        throw Fail{{fault, at + 1, at < m_text.size() ? m_text[at] : U'\0'}};
    }
    std::size_t end() const { return m_text.size(); }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    char32_t peek() const { return atEnd() ? U'\0' : m_text[m_pos]; }

    static bool isBlank(char32_t c) {
        return c == U' ' || c == U'\t' || c == U'\u00a0' || c == U'\u202f' || c == U'\u2009';
    }
    static bool isMinus(char32_t c) { return c == U'-' || c == U'\u2212' || c == U'\u2013'; }
    static bool isTimes(char32_t c) {
        return c == U'*' || c == U'\u00b7' || c == U'\u22c5' || c == U'\u00d7';
    }
    static bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
    // Unicode keeps the superscripts 1, 2 and 3 apart from the others, hence their own cases; from
    // U+2074 on the distance to U+2070 is the digit. Anything else gives -1, which ends a run of
    // digits.
    static int superscriptDigit(char32_t c) {
        switch (c) {
        case U'\u2070':
            return 0;
        case U'\u00b9':
            return 1;
        case U'\u00b2':
            return 2;
        case U'\u00b3':
            return 3;
        default:
            return c >= U'\u2074' && c <= U'\u2079' ? int(c - U'\u2070') : -1;
        }
    }
    static bool isSuperscript(char32_t c) {
        return superscriptDigit(c) >= 0 || c == U'\u207b' || c == U'\u207a';
    }
    // A point separates decimals in either mode; a comma does so only when decimalComma is set.
    bool isSeparator(char32_t c) const { return c == U'.' || (m_comma && c == U','); }

    void blanks() {
        while (!atEnd() && isBlank(m_text[m_pos])) {
            ++m_pos;
        }
    }
    // After blanks.
    bool take(char32_t c) {
        // Blanks stay consumed even when the character does not match, so a caller that may have
        // to go back saves m_pos first.
        blanks();
        if (peek() == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    // "f(z) =", "w =" or "w = f(z) =".
    void prefix() {
        const auto functionOfZ = [this] {
            const std::size_t start = m_pos;
            if (take(U'f') && take(U'(') && take(U'z') && take(U')') && take(U'=')) {
                return true;
            }
            m_pos = start;
            return false;
        };
        // A beginning that turns out not to be a prefix is read again as part of the formula. For
        // "w + 1" the position returns to the w, and primary reports that character.
        const std::size_t start = m_pos;
        if (take(U'w') && take(U'=')) {
            functionOfZ();
            return;
        }
        m_pos = start;
        functionOfZ();
    }

    // depth is the number of open brackets, and its limit bounds the recursion. A sign is accepted
    // only at the start of a sum and applies to the whole first term: "-z^2" is -(z^2), while
    // "2*-3" is refused by primary.
    Ratio sum(int depth) {
        if (depth > maxNesting) {
            fail(Fault::TooDeep, m_pos);
        }
        blanks();
        bool negative = false;
        if (isMinus(peek()) || peek() == U'+') {
            negative = isMinus(peek());
            ++m_pos;
        }
        Ratio s = term(depth);
        if (negative) {
            negate(s.num);
        }
        for (;;) {
            blanks();
            const char32_t c = peek();
            if (!isMinus(c) && c != U'+') {
                return s;
            }
            const std::size_t at = m_pos++;
            Ratio t = term(depth);
            if (isMinus(c)) {
                negate(t.num);
            }
            add(s, t, at);
        }
    }

    // Products and quotients are taken from left to right, and an implicit product ranks no higher
    // than a written one: "1/2z" is (1/2)*z. The position of the operator is kept for faults such
    // as a degree that is too high.
    Ratio term(int depth) {
        Ratio t = factor(depth);
        for (;;) {
            blanks();
            const char32_t c = peek();
            const std::size_t at = m_pos;
            if (isTimes(c)) {
                ++m_pos;
                t = multiply(t, factor(depth), at);
            } else if (c == U'/' || c == U'\u00f7') {
                ++m_pos;
                t = divide(t, factor(depth), at);
            } else if (c == U'i' || c == U'z' || c == U'(') {
                // A number right after a factor is rather a typing slip
                // than a product, so only these start an implicit one.
                t = multiply(t, factor(depth), at);
            } else {
                return t;
            }
        }
    }

    // An exponent belongs to the primary right before it, so "2z^3" raises only z.
    Ratio factor(int depth) {
        Ratio base = primary(depth);
        blanks();
        if (peek() != U'^' && !isSuperscript(peek())) {
            return base;
        }
        const std::size_t at = m_pos;
        const std::int64_t n = exponent();
        blanks();
        // A second exponent is refused because the reading would be ambiguous: z^2^3 could be z^6
        // or z^8.
        if (peek() == U'^' || isSuperscript(peek())) {
            fail(Fault::PowerOfPower, m_pos);
        }
        return power(std::move(base), n, at);
    }

    Ratio primary(int depth) {
        blanks();
        const char32_t c = peek();
        const std::size_t at = m_pos;
        if (c == U'(') {
            ++m_pos;
            Ratio inner = sum(depth + 1);
            blanks();
            if (atEnd()) {
                fail(Fault::MissingBracket, m_pos);
            }
            if (peek() != U')') {
                fail(Fault::UnexpectedCharacter, m_pos);
            }
            ++m_pos;
            return inner;
        }
        if (c == U'i') {
            ++m_pos;
            return {{{0, 1}}};
        }
        if (c == U'z') {
            ++m_pos;
            return {{{0, 0}, {1, 0}}};
        }
        // A separator starts a number only when a digit follows, so ".5" is read and a lone "." is
        // reported as unexpected.
        if (isDigit(c) || (isSeparator(c) && m_pos + 1 < end() && isDigit(m_text[m_pos + 1]))) {
            Ratio n{{{number(), 0}}};
            // A typed 0 has to become the empty polynomial, or divide and power would not
            // recognise it as zero.
            trim(n.num);
            return n;
        }
        fail(atEnd() ? Fault::UnexpectedEnd : Fault::UnexpectedCharacter, at);
    }

    // Digits, a decimal separator and more digits, an exponent: exactly.
    mpq_class number() {
        // The digits are gathered as one whole number and the separator only counts places.
        // "12.50e-3" gives digits 1250, fraction 2 and exponent -3, so the scale is -5 and the
        // value 1250 / 10^5 = 0.0125, with magnitude -1.
        const std::size_t start = m_pos;
        std::string digits;
        std::int64_t fraction = 0;
        bool separator = false;
        for (; !atEnd(); ++m_pos) {
            const char32_t c = m_text[m_pos];
            if (isDigit(c)) {
                digits += char(c);
                fraction += separator ? 1 : 0;
            } else if (isSeparator(c) && !separator) {
                separator = true;
            } else {
                break;
            }
            if (digits.size() > maxDigits) {
                fail(Fault::TooManyDigits, start);
            }
        }
        std::int64_t exponent = 0;
        if (peek() == U'e' || peek() == U'E') {
            // p looks ahead past the sign without moving m_pos, so that an exponent without digits
            // is reported at its "e".
            std::size_t p = m_pos + 1;
            const bool negative = p < end() && isMinus(m_text[p]);
            p += p < end() && (negative || m_text[p] == U'+') ? 1 : 0;
            if (p >= end() || !isDigit(m_text[p])) {
                fail(Fault::UnexpectedCharacter, m_pos);
            }
            for (m_pos = p; !atEnd() && isDigit(peek()); ++m_pos) {
                // Past this any number is out of range anyway.
                exponent = std::min<std::int64_t>(exponent * 10 + (peek() - U'0'), 1'000'000'000);
            }
            exponent = negative ? -exponent : exponent;
        }
        const std::size_t first = digits.find_first_not_of('0');
        // Zeros alone are 0 whatever the exponent, so this comes before the range test and
        // "0e999999" is accepted.
        if (first == std::string::npos) {
            return 0;
        }
        // 10^(magnitude - 1) <= value < 10^magnitude
        const std::int64_t magnitude = std::int64_t(digits.size() - first) - fraction + exponent;
        // This has to come before the power of ten is built: "1e999999999" would otherwise ask for
        // a number of a billion digits. The bounds are loose, 309 and -323, so that no number a
        // double can hold is refused here.
        if (magnitude > std::numeric_limits<double>::max_exponent10 + 1 ||
            magnitude < -std::numeric_limits<double>::max_exponent10 - 15) {
            fail(Fault::NumberOutOfRange, start);
        }
        mpq_class value{mpz_class(digits.substr(first))};
        const std::int64_t scale = exponent - fraction;
        mpz_class ten;
        mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(scale < 0 ? -scale : scale));
        if (scale < 0) {
            value /= ten;
        } else {
            value *= ten;
        }
        // Catches what the estimate lets through: 1.8e308 has magnitude 309 but exceeds the
        // largest double. A value too small for a double passes and stays exact, since a later
        // factor may bring it back into range.
        if (!std::isfinite(nearest(value))) {
            fail(Fault::NumberOutOfRange, start);
        }
        return value;
    }

    // "^" with a whole number, perhaps negative, perhaps in brackets; or
    // superscript digits.
    std::int64_t exponent() {
        // Reads digits of either notation, with digitOf giving -1 for anything else, and returns
        // nothing when there is no digit at all.
        const auto digitsFrom = [this](auto digitOf) {
            std::int64_t n = 0;
            bool any = false;
            for (int d; !atEnd() && (d = digitOf(peek())) >= 0; ++m_pos) {
                // A power this large is refused by its degree or its size.
                n = std::min<std::int64_t>(n * 10 + d, 1'000'000'000);
                any = true;
            }
            return any ? std::optional<std::int64_t>(n) : std::nullopt;
        };
        if (isSuperscript(peek())) {
            const bool negative = peek() == U'\u207b';
            if (negative || peek() == U'\u207a') {
                ++m_pos;
            }
            const auto n = digitsFrom(superscriptDigit);
            if (!n) {
                fail(Fault::NoWholePower, m_pos);
            }
            return negative ? -*n : *n;
        }
        // Skips the "^" that factor has already seen.
        ++m_pos;
        const bool bracket = take(U'(');
        blanks();
        const bool negative = isMinus(peek());
        if (negative || peek() == U'+') {
            ++m_pos;
        }
        blanks();
        const std::size_t at = m_pos;
        const auto n = digitsFrom([](char32_t c) { return isDigit(c) ? int(c - U'0') : -1; });
        // The separator is tested after the digits so that "z^2.5" is reported as no whole power
        // and not as a stray point behind z^2.
        if (!n || isSeparator(peek())) {
            fail(Fault::NoWholePower, at);
        }
        if (bracket && !take(U')')) {
            fail(atEnd() ? Fault::MissingBracket : Fault::UnexpectedCharacter, m_pos);
        }
        return negative ? -*n : *n;
    }

    void checkSize(const Poly& p, std::size_t at) const {
        if (largestBits(p) > maxBits) {
            fail(Fault::TooLarge, at);
        }
    }

    static void negate(Poly& p) {
        for (Gauss& c : p) {
            c.re = -c.re;
            c.im = -c.im;
        }
    }

    // A common denominator only where the two differ, so that a sum of
    // polynomials stays one with denominator 1 and takes no products.
    void add(Ratio& s, const Ratio& t, std::size_t at) {
        if (same(s.den, t.den)) {
            add(s.num, t.num, at);
            return;
        }
        // Both products need the old s.den, so it is replaced only after num is complete. No
        // common factor is removed here: 1/z + 1/z^2 becomes (z^2 + z) / z^3, and until parse
        // cancels it the larger degree counts against maxDegree.
        Poly num = multiply(s.num, t.den, at);
        add(num, multiply(t.num, s.den, at), at);
        s.den = multiply(s.den, t.den, at);
        s.num = std::move(num);
    }

    Ratio multiply(const Ratio& a, const Ratio& b, std::size_t at) {
        return {multiply(a.num, b.num, at), multiplyDen(a.den, b.den, at)};
    }

    Ratio divide(const Ratio& a, const Ratio& b, std::size_t at) {
        // The test is exact, so a divisor that only cancels to zero, as in "1/(z - z)", is caught
        // too. It keeps zero out of the denominator.
        if (b.num.empty()) {
            fail(Fault::DivisionByZero, at);
        }
        return {multiply(a.num, b.den, at), multiplyDen(a.den, b.num, at)};
    }

    // Polynomials keep denominator 1 without a product for it.
    Poly multiplyDen(const Poly& a, const Poly& b, std::size_t at) {
        if (isOne(a)) {
            return b;
        }
        if (isOne(b)) {
            return a;
        }
        return multiply(a, b, at);
    }

    Ratio power(Ratio base, std::int64_t n, std::size_t at) {
        // A negative power turns the fraction over, and the zero test keeps the new denominator
        // from being 0. A power of 0 gives 1 for any base, also for zero.
        if (n < 0) {
            if (base.num.empty()) {
                fail(Fault::DivisionByZero, at);
            }
            std::swap(base.num, base.den);
            n = -n;
        }
        Poly den = isOne(base.den) ? std::move(base.den) : power(std::move(base.den), n, at);
        return {power(std::move(base.num), n, at), std::move(den)};
    }

    // In place: a sum of many terms copies none of them.
    void add(Poly& s, const Poly& t, std::size_t at) {
        spend(std::max(s.size(), t.size()) * (largestBits(s) + largestBits(t) + 64) / 32, at);
        if (s.size() < t.size()) {
            s.resize(t.size());
        }
        for (std::size_t k = 0; k < t.size(); ++k) {
            if (sgn(t[k].re) != 0) {
                s[k].re += t[k].re;
            }
            if (sgn(t[k].im) != 0) {
                s[k].im += t[k].im;
            }
        }
        // Leading terms can cancel, as in (z^2 + 1) - z^2. trim has to remove them, because the
        // degree checks and the division by the leading coefficient in parse count on a last
        // coefficient that is not 0.
        trim(s);
        checkSize(s, at);
    }

    Poly multiply(const Poly& a, const Poly& b, std::size_t at) {
        if (a.empty() || b.empty()) {
            return {};
        }
        if (degree(a) + degree(b) > maxDegree) {
            fail(Fault::DegreeTooHigh, at);
        }
        // The added 64 makes each pair of coefficients cost at least 2, so a long product of short
        // numbers is charged as well.
        spend(a.size() * b.size() * ((largestBits(a) + largestBits(b) + 64) / 32), at);
        Poly p = product(a, b);
        checkSize(p, at);
        return p;
    }

    // n >= 0.
    Poly power(Poly base, std::int64_t n, std::size_t at) {
        // Whole-number division gives the same answer as comparing n times the degree with
        // maxDegree, without forming the product.
        if (degree(base) > 0 && n > maxDegree / degree(base)) {
            fail(Fault::DegreeTooHigh, at);
        }
        // A constant does not run into the degree limit, so its length is estimated before any
        // multiplication; a capped exponent of a billion ends here.
        if (degree(base) == 0 && !base.empty() &&
            double(largestBits(base)) * double(n) > double(maxBits)) {
            fail(Fault::TooLarge, at);
        }
        if (base.size() > 1 &&
            std::all_of(base.begin(), base.end() - 1, [](const Gauss& c) { return c.isZero(); })) {
            // c z^d: only c is raised, and z^66 takes no 66-term products.
            const std::size_t d = base.size() - 1;
            // For (2z)^3, d is 1 and c is 2; c becomes 8 and goes to the last of 1 * 3 + 1 = 4
            // places, which is 8z^3. The inner call gets a single coefficient, so it does not come
            // back to this branch.
            Poly c{std::move(base.back())};
            c = power(std::move(c), n, at);
            Poly result(d * std::size_t(n) + 1);
            result.back() = std::move(c[0]);
            return result;
        }
        Poly result{{1, 0}};
        // Repeated squaring: for n = 5, binary 101, the result takes base and then base^4. The
        // square after the last bit is skipped, because it is not used and could pass the degree
        // limit although the result keeps it.
        for (; n > 0; n >>= 1) {
            if (n & 1) {
                result = multiply(result, base, at);
            }
            if (n > 1) {
                base = multiply(base, base, at);
            }
        }
        return result;
    }

    std::u32string_view m_text;
    bool m_comma;
    // The next character to read, counted from 0.
    std::size_t m_pos = 0;
    std::uint64_t m_work = 0;
};

} // namespace

std::variant<Polynomial, Error> parse(std::u32string_view text, bool decimalComma) {
    Parser parser(text, decimalComma);
    try {
        Ratio f = parser.formula();
        // The zero function is refused as a constant, with the fault placed at the end of the text
        // because it belongs to the formula as a whole.
        if (f.num.empty()) {
            parser.fail(Fault::Constant, parser.end());
        }
        // The gcd is charged to the budget, so it runs only when coprime returns false; a gcd of
        // one coefficient changes nothing. (z^2 - 1)/(z - 1) has the common factor z - 1 and
        // leaves z + 1 over 1, which is treated as a polynomial from here on.
        if (degree(f.den) > 0 && degree(f.num) > 0 && !coprime(f.num, f.den)) {
            // Cancelled exactly before rounding: rounded, common factors would
            // leave a pole and a zero a rounding apart.
            const Poly common =
                gcd(f.num, f.den, [&](std::uint64_t words) { parser.spend(words, parser.end()); });
            if (common.size() > 1) {
                divideMonic(f.num, common).swap(f.num);
                divideMonic(f.den, common).swap(f.den);
            }
        }
        // q monic, so that q = 1 for a polynomial.
        const Gauss lead = inverse(f.den.back());
        // Both parts get the same factor, so f is unchanged: 2z/(4z + 2) becomes (z/2)/(z + 1/2).
        scale(f.num, lead);
        scale(f.den, lead);
        const auto round = [&](const Poly& exact, std::vector<double>& re,
                               std::vector<double>& im) {
            for (const Gauss& c : exact) {
                re.push_back(nearest(c.re));
                im.push_back(nearest(c.im));
                // Numbers that are in range by themselves can still multiply beyond it, as in
                // 1e200*1e200*z, and this shows only when the exact result is rounded.
                if (!std::isfinite(re.back()) || !std::isfinite(im.back())) {
                    parser.fail(Fault::CoefficientOutOfRange, parser.end());
                }
            }
            // A coefficient too small for any double leaves the lower degree.
            while (!re.empty() && re.back() == 0 && im.back() == 0) {
                re.pop_back();
                im.pop_back();
            }
        };
        Polynomial rounded;
        round(f.num, rounded.re, rounded.im);
        // The denominator vectors are filled only when z is left in the denominator. Its leading 1
        // survives the rounding, but the numerator can round away entirely, as in 1e-300*1e-300/z,
        // and is refused then.
        if (degree(f.den) > 0) {
            round(f.den, rounded.denominatorRe, rounded.denominatorIm);
            if (rounded.re.empty()) {
                parser.fail(Fault::CoefficientOutOfRange, parser.end());
            }
        } else if (rounded.re.size() < 2) {
            parser.fail(Fault::Constant, parser.end());
        }
        return rounded;
    } catch (const Fail& fail) {
        return fail.error;
    }
}

} // namespace formula
