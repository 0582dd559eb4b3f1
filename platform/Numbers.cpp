/*
 * Reads and writes numbers under the default locale. To read, parse matches the whole text against
 * a pattern built from the locale's signs, rebuilds it in C notation and converts that. Writing
 * goes through text, whose result printForm pads.
 */
#include "Numbers.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace numbers {

std::optional<double> parse(const QString& text) {
    const QLocale locale;
    // Escaped because a point or a plus has its own meaning in a pattern.
    const QString decimal = QRegularExpression::escape(locale.decimalPoint());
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
    // The pattern lets both digit groups be empty, so a blank text, "-" or "e5" gets this far.
    if (integral.isEmpty() && fraction.isEmpty()) {
        return std::nullopt;
    }
    const auto isMinus = [&](const QString& sign) {
        return sign == "-" || sign == locale.negativeSign();
    };
    QString canonical = isMinus(match.captured("sign")) ? "-" : "";
    // Missing digits become 0: "-.5e3" turns into "-0.5e3" and gives -500.
    canonical +=
        (integral.isEmpty() ? "0" : integral) + "." + (fraction.isEmpty() ? "0" : fraction);
    if (match.hasCaptured("exp") && !match.captured("exp").isEmpty()) {
        canonical +=
            "e" + QString(isMinus(match.captured("esign")) ? "-" : "") + match.captured("exp");
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(canonical, &ok);
    // A text such as "1e999" fits the pattern but is too large for a double.
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

QString text(double value) {
    // The doubles beyond it would round, at 15 digits, past the largest double
    // to a text the number test refuses.
    constexpr double largest = 1.79769313486231e308;
    if (std::isfinite(value)) {
        value = std::clamp(value, -largest, largest);
    }
    QLocale locale;
    // With grouping, a German locale would write 1234 as "1.234", which parse reads as a little
    // over one.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Negative zero would otherwise be written with a sign.
    return locale.toString(value == 0.0 ? 0.0 : value, 'g', 15);
}

QString printForm(double value) {
    return (value < 0 ? "" : " ") + text(value) + " ";
}

} // namespace numbers
