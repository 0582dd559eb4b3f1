// libFuzzer target over the number test, the number conversion and the number
// text, in both locales the program is used with.
#include "Numbers.h"

#include <QLocale>
#include <QString>

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

[[noreturn]] void fail(const char* property, const QString& text, double value = NAN) {
    std::fprintf(stderr, "number_fuzzer: %s (locale %s, text \"%s\", value %.17g)\n", property,
                 qPrintable(QLocale().name()), text.toUtf8().constData(), value);
    std::abort();
}

// Whether the value lies exactly halfway between two 15-digit numbers. The
// exact decimal expansion of a double has at most 767 significant digits.
bool isHalfway(double value) {
    char buffer[1024];
    const int length = std::snprintf(buffer, sizeof buffer, "%.780e", std::fabs(value));
    const std::string digits(buffer, std::size_t(length));
    // "d." and then the 2nd to 15th digits lead; the 16th digit follows.
    const std::size_t sixteenth = 16;
    const std::size_t exponent = digits.find('e');
    return digits[sixteenth] == '5' && digits.find_first_not_of('0', sixteenth + 1) == exponent;
}

// 15 significant digits through the C library, so the round trip is not
// checked against Qt's own formatting and reading. Halfway cases go away from
// zero, as in Qt and at school (the C library would take the even neighbour);
// the few doubles whose nearest 15 digits lie past the largest double are
// rounded toward zero.
double roundedTo15Digits(double value) {
    const auto rounded = [value](int mode) {
        char buffer[64];
        std::fesetround(mode);
        std::snprintf(buffer, sizeof buffer, "%.14e", value);
        std::fesetround(FE_TONEAREST);
        return std::strtod(buffer, nullptr);
    };
    const int awayFromZero = value < 0 ? FE_DOWNWARD : FE_UPWARD;
    const double nearest = rounded(isHalfway(value) ? awayFromZero : FE_TONEAREST);
    return std::isfinite(nearest) ? nearest : rounded(FE_TOWARDZERO);
}

void checkRoundTrip(double value) {
    const QString written = numbers::text(value);
    const std::optional<double> read = numbers::parse(written);
    if (!read) {
        fail("number text refused by the number test", written, value);
    }
    // == lets negative zero, which is written as 0, read back as +0.
    if (*read != roundedTo15Digits(value)) {
        fail("number text does not read back as the value at 15 digits", written, value);
    }
}

// A value the user typed is shown again as a prompt's default, so it takes the
// round trip too.
void checkParse(const QString& text) {
    const std::optional<double> value = numbers::parse(text);
    if (!value) {
        return;
    }
    if (!std::isfinite(*value)) {
        fail("accepted text converts to a non-finite value", text, *value);
    }
    checkRoundTrip(*value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::German, QLocale::Germany)};
    const char* bytes = reinterpret_cast<const char*>(data);
    const QString utf8 = QString::fromUtf8(bytes, qsizetype(size));
    std::u16string units(size / sizeof(char16_t), u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    const QString utf16 = QString::fromStdU16String(units);
    double value = 0;
    const bool hasValue = size >= sizeof value;
    if (hasValue) {
        std::memcpy(&value, data, sizeof value);
    }
    for (const QLocale& locale : locales) {
        QLocale::setDefault(locale);
        checkParse(utf8);
        checkParse(utf16);
        if (hasValue && std::isfinite(value)) {
            checkRoundTrip(value);
        }
    }
    return 0;
}
