#pragma once

#include "Numbers.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>

// Empty when the number in front of `row` (a pointer row's "z = ..." or
// its "f(z) = ...") is `exact`, a tooltip's number, rounded to 6 significant
// digits: the same signs, each part of at most 6 digits and within half a
// unit of its last digit; otherwise what differs.
inline QString roundedFrom(const QString& row, const QString& exact) {
    static const QRegularExpression number("^(\\S+) ([+-]) (\\S+)i");
    const QRegularExpressionMatch shown = number.match(row);
    const QRegularExpressionMatch wanted = number.match(exact);
    const QString differs = QString("\"%1\" is not \"%2\" rounded").arg(row, exact);
    if (!shown.hasMatch() || !wanted.hasMatch() || shown.captured(2) != wanted.captured(2)) {
        return differs;
    }
    for (const int part : {1, 3}) {
        const QString text = shown.captured(part);
        const QString mantissa = text.section(QRegularExpression("[eE]"), 0, 0);
        const QString digits = QString(mantissa).remove(QRegularExpression("[^0-9]"));
        const QString significant = QString(digits).remove(QRegularExpression("^0+"));
        const auto value = numbers::parse(text);
        const auto exactValue = numbers::parse(wanted.captured(part));
        if (significant.size() > 6 || !value || !exactValue) {
            return differs;
        }
        const double magnitude = std::abs(*exactValue);
        const double halfUnit =
            magnitude == 0 ? 0 : 0.5 * std::pow(10.0, std::floor(std::log10(magnitude)) - 5);
        if (std::abs(*value - *exactValue) > halfUnit * (1 + 1e-9)) {
            return differs;
        }
    }
    return {};
}
