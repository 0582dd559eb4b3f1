/*
 * Converts between doubles and text. Reading goes through one pattern match that rebuilds the
 * input in the C locale's form before converting it, so the locale-aware parser and the one that
 * takes point or comma differ only in the signs and separator they pass in. Writing splits by
 * purpose: rounding to significant digits, the shortest exact form, and fixed decimals. Several
 * functions fetch the default QLocale on each call, so a changed default takes effect at once.
 */
#include "Numbers.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string_view>

namespace numbers {

namespace {

// The point is read under every locale; `decimalPoint` is the other separator.
std::optional<double> read(const QString& text, const QLocale& locale,
                           const QString& decimalPoint) {
    // Unescaped, a point or a plus sign from the locale would act as a pattern operator.
    const QString decimal = QRegularExpression::escape(decimalPoint);
    const QString minus = QRegularExpression::escape(locale.negativeSign());
    const QString plus = QRegularExpression::escape(locale.positiveSign());
    const QString exponent = QRegularExpression::escape(locale.exponential());
    const QString separator = "(?:\\.|" + decimal + ")";
    const QRegularExpression pattern("^\\s*(?<sign>[-+]|" + minus + "|" + plus + ")?" +
                                         "(?<int>[0-9]*)(?:" + separator + "(?<frac>[0-9]*))?" +
                                         "(?:(?:[eE]|" + exponent + ")(?<esign>[-+]|" + minus +
                                         "|" + plus + ")?(?<exp>[0-9]+))?" + "\\s*$",
                                     QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QString integral = match.captured("int");
    const QString fraction = match.captured("frac");
    // Every part of the pattern is optional, so an empty text, "." or "e5" gets this far and is
    // refused here for want of a digit.
    if (integral.isEmpty() && fraction.isEmpty()) {
        return std::nullopt;
    }
    const auto isMinus = [&](const QString& sign) {
        return sign == "-" || sign == locale.negativeSign();
    };
    QString canonical = isMinus(match.captured("sign")) ? "-" : "";
    // With a decimal comma, "-,5e3" becomes "-0.5e3" and reads as -500.
    canonical +=
        (integral.isEmpty() ? "0" : integral) + "." + (fraction.isEmpty() ? "0" : fraction);
    if (match.hasCaptured("exp") && !match.captured("exp").isEmpty()) {
        canonical +=
            "e" + QString(isMinus(match.captured("esign")) ? "-" : "") + match.captured("exp");
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(canonical, &ok);
    // An exponent that is too large, as in "1e999", matches the pattern but has no finite value.
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

QLocale withoutGrouping(QLocale locale = QLocale()) {
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString roundedIn(const QLocale& locale, double value, int digits) {
    digits = std::clamp(digits, 1, 15);
    // The doubles beyond the largest one written with `digits` digits would
    // round past the largest double, to a text the number test refuses.
    const QString mantissa = QString::number(DBL_MAX, 'e', 16).left(digits + 1);
    // With three digits the mantissa is "1.79" and the limit 1.79e308; unclamped, DBL_MAX would be
    // written as 1.8e308, which overflows when read back.
    const double largest = (mantissa + "e308").toDouble();
    // Infinity must skip the clamp, which would turn it into an ordinary finite number.
    if (std::isfinite(value)) {
        value = std::clamp(value, -largest, largest);
    }
    // Negative zero would otherwise be written with a sign.
    return locale.toString(value == 0.0 ? 0.0 : value, 'g', digits);
}

} // namespace

std::optional<double> parse(const QString& text) {
    const QLocale locale;
    return read(text, locale, locale.decimalPoint());
}

bool decimalComma() {
    return QLocale().decimalPoint() == ",";
}

std::optional<double> parseEitherSeparator(const QString& text) {
    // The C locale supplies the signs and the exponent letter, so "1,5" and "1.5" both give 1.5
    // for every user.
    return read(text, QLocale::c(), ",");
}

QString text(double value) {
    // Fifteen digits hide binary noise, so 0.1 + 0.2 shows as 0.3; the text may therefore read
    // back as a neighbouring double.
    return rounded(value, 15);
}

QString pointText(double value) {
    return roundedIn(withoutGrouping(QLocale::c()), value, 15);
}

QString shortest(double value) {
    // std::to_chars without a precision writes the shortest digits that read
    // back to the same double; only its separators are the C locale's.
    std::array<char, 64> buffer{};
    // The longest shortest form of a double has 24 characters, so the buffer always suffices and
    // the error code needs no check.
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value == 0.0 ? 0.0 : value).ptr;
    const QLocale locale;
    QString shown;
    for (const char c : std::string_view(buffer.data(), end)) {
        switch (c) {
        case '.':
            shown += locale.decimalPoint();
            break;
        case '-':
            shown += locale.negativeSign();
            break;
        case '+':
            shown += locale.positiveSign();
            break;
        case 'e':
            shown += locale.exponential();
            break;
        default:
            shown += QChar::fromLatin1(c);
        }
    }
    return shown;
}

QString rounded(double value, int digits) {
    return roundedIn(withoutGrouping(), value, digits);
}

QString fixed(double value, int decimals) {
    const QLocale locale = withoutGrouping();
    // Whether the value shows as zero depends on the rounding, so the finished text is read back:
    // -0.001 is zero with two decimals but not with three.
    const QString shown = locale.toString(value, 'f', decimals);
    // -0.001 would otherwise show as a negative zero.
    return locale.toDouble(shown) == 0 ? locale.toString(0.0, 'f', decimals) : shown;
}

QString pointFixed(double value, int decimals) {
    constexpr int significant = 6;
    QString shown;
    // Each pass formats the value afresh, which avoids rounding twice. 1234.5678 with four
    // decimals goes through 1234.5678 and 1234.568 and stops at 1234.57.
    for (int d = std::max(decimals, 0);; --d) {
        // QString::number writes the C locale's form.
        shown = QString::number(value, 'f', d);
        int digits = 0;
        for (const QChar c : shown) {
            // Leading zeros don't count: 0.00123 has three significant digits.
            if (c.isDigit() && (digits > 0 || c != '0')) {
                ++digits;
            }
        }
        if (digits <= significant || d == 0) {
            break;
        }
    }
    // This must come before the trimming, which would otherwise shorten "100" to "1".
    if (!shown.contains('.')) {
        shown += ".0";
    }
    while (shown.endsWith('0') && !shown.endsWith(".0")) {
        shown.chop(1);
    }
    // Trimming has already reduced "-0.00" and its like to this one form.
    return shown == "-0.0" ? QString("0.0") : shown;
}

// Negative zero gets the blank too, matching the text, which drops its sign.
QString printForm(double value) {
    return (value < 0 ? "" : " ") + text(value) + " ";
}

} // namespace numbers
