#pragma once

#include <QString>

#include <optional>

// Numbers as the user reads and writes them, under the default QLocale.
namespace numbers {

// The locale number test and conversion in one: the value when the whole
// text reads as a finite number, written with an optional sign and either the
// locale's decimal separator or the point, with an optional exponent and no
// digit grouping; nothing otherwise.
std::optional<double> parse(const QString& text);

// The same for a text that means the same under every locale, such as a
// command line's in a script: the point or the comma as the decimal
// separator, whatever the user's locale.
std::optional<double> parseEitherSeparator(const QString& text);

// Whether the locale's decimal separator is the comma, which the number test
// then reads beside the point.
bool decimalComma();

// At most 15 significant digits, the locale's decimal separator, no grouping.
QString text(double value);

// The same with the point as the decimal separator under every locale, for a
// text another program reads.
QString pointText(double value);

// The shortest text that `parse` reads back to the same double, in the
// locale's form: for a text the user gets to edit without losing a bit.
QString shortest(double value);

// The same rounded to at most `digits` significant digits (1 to 15), for a
// read-out that people read at a glance rather than type back.
QString rounded(double value, int digits);

// `decimals` digits after the locale's decimal separator, no grouping; a
// value that shows as zero is written without a sign.
QString fixed(double value, int decimals);

// For a file another program reads, such as a LaTeX picture: the point as
// the decimal separator and never an exponent, whatever the locale; at most
// `decimals` digits after the point and six significant digits in all, but
// always one digit after the point; a value that shows as zero has no sign.
QString pointFixed(double value, int decimals);

// How tick labels are written: a blank in front unless negative, one behind.
QString printForm(double value);

} // namespace numbers
