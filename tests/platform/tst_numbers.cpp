/*
 * Pins down how numbers are written as text and read back under an English and a German locale.
 * Most tests are tables of a locale, a value or text, and the expected result. The functions under
 * test take no locale, so each test first sets the row's locale as QLocale's default, which is
 * state shared by the whole process and is put back to English after each row. The round-trip
 * tests write a value, parse the text and compare the result with the value itself or with what
 * the C library makes of it at 15 digits.
 */
#include "Numbers.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <bit>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace {

// Language and country are both fixed, so the expected texts do not depend on the machine's own
// settings. The two locales swap the roles of comma and point: English groups with the comma,
// German with the point.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// The value a C program reads from the shortest-form text at 15 significant digits:
// an oracle for number text followed by number conversion that shares no code with Qt.
double roundedTo15Digits(double value) {
    // The longest text at 15 digits has 22 characters, as in -1.79769313486232e+308, so 64 leaves
    // ample room. Both calls follow the C library's locale rather than QLocale's default, so they
    // agree on the decimal sign whichever row is running.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return std::strtod(buffer, nullptr);
}

// Cuts off the exponent, drops sign and separators and then the leading zeros: "-1.23E-05" gives 3
// and "0,0012" gives 2. Trailing zeros do count, so 1e20 written out in full would give 21. A zero
// gives 0.
int significantDigits(const QString& text) {
    QString mantissa = text.section(QRegularExpression("[eE]"), 0, 0);
    mantissa.remove(QRegularExpression("[^0-9]"));
    while (mantissa.startsWith('0')) {
        mantissa.remove(0, 1);
    }
    return int(mantissa.size());
}

} // namespace

class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row, also after one that failed, so a German default does
    // not leak into the next row or test.
    void cleanup() { QLocale::setDefault(english); }

    // Qt Test calls a slot ending in _data first to fill the table, then the slot of the same name
    // once for each row. The pairing is by name, so both must be renamed together.
    void parse_data();
    void parse();
    void parseEitherSeparator_data();
    void parseEitherSeparator();
    void text_data();
    void text();
    void rounded_data();
    void rounded();
    void textOfExtremeMagnitudes_data();
    void textOfExtremeMagnitudes();
    void printForm_data();
    void printForm();
    void fixed_data();
    void fixed();
    void textReadsBackAsItsRoundedValue_data();
    void textReadsBackAsItsRoundedValue();
    void pointText_data();
    void pointText();
    void shortest_data();
    void shortest();
    void shortestReadsBackBitForBit_data();
    void shortestReadsBackBitForBit();
    void pointFixed_data();
    void pointFixed();
};

void NumbersTest::parse_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");

    // The two helpers keep the column order in one place; it must match the addColumn calls above.
    const auto accepted = [](const char* name, const QLocale& locale, const QString& text,
                             double value) {
        QTest::newRow(name) << locale << text << true << value;
    };
    const auto rejected = [](const char* name, const QLocale& locale, const QString& text) {
        // The 0.0 only fills the column: parse() does not look at the value of a rejected row.
        QTest::newRow(name) << locale << text << false << 0.0;
    };

    accepted("en point", english, "2.5", 2.5);
    rejected("en comma is not read as 25", english, "2,5");
    accepted("en minus", english, "-3", -3);
    accepted("en plus", english, "+4", 4);
    accepted("en blanks around", english, " 7 ", 7);
    accepted("en exponent", english, "1e3", 1000);
    accepted("en capital exponent with sign", english, "1E+3", 1000);
    accepted("en negative exponent", english, "-2.5e-3", -0.0025);
    accepted("en no integral digits", english, ".5", 0.5);
    accepted("en no fraction digits", english, "5.", 5);
    // More digits than a double can hold are rounded to the nearest double, here the one that 0.1
    // stands for, and are no reason to refuse the text.
    accepted("en many digits", english, "0.1000000000000000055511151231257827", 0.1);
    rejected("en empty", english, "");
    rejected("en blank", english, " ");
    rejected("en letters", english, "abc");
    rejected("en trailing letter", english, "2.5x");
    rejected("en grouping", english, "1,000.5");
    rejected("en two points", english, "2.5.1");
    rejected("en blank inside", english, "2. 5");
    rejected("en lone point", english, ".");
    rejected("en lone sign", english, "-");
    rejected("en exponent without digits", english, "1e");
    rejected("en exponent without mantissa", english, "e3");
    rejected("en inf", english, "inf");
    rejected("en nan", english, "nan");
    // The largest double is about 1.8e308, so this must be refused and not come back as infinity.
    rejected("en out of range", english, "1e400");
    rejected("en negative out of range", english, "-1e400");
    // Below the smallest subnormal, about 4.9e-324, the text would turn into 0, so it is refused
    // as well. The next row, 1e-310, has less precision than a normal double but is not zero, and
    // so it is accepted.
    rejected("en underflow", english, "1e-400");
    accepted("en subnormal", english, "1e-310", 1e-310);
    // The count of digits is no limit, only the magnitude is: 300 ones are about 1.1e299 and fit,
    // while the 400 ones of the next row are about 1.1e399 and do not.
    accepted("en long mantissa", english, QString(300, '1'),
             std::strtod(QByteArray(300, '1'), nullptr));
    rejected("en long mantissa out of range", english, QString(400, '1'));
    // An exponent of 40 nines fits no built-in integer type, so it must be refused without
    // wrapping round to a small one.
    rejected("en long exponent", english, "1e" + QString(40, '9'));
    rejected("en hexadecimal", english, "0x10");
    rejected("en double sign", english, "--1");
    rejected("en mixed signs", english, "+-1");

    accepted("de comma", german, "2,5", 2.5);
    // German takes the point as a decimal sign beside its own comma, whereas English takes the
    // point alone.
    accepted("de point", german, "2.5", 2.5);
    accepted("de minus", german, "-3", -3);
    accepted("de plus", german, "+4", 4);
    accepted("de blanks around", german, " 7 ", 7);
    accepted("de exponent", german, "1e3", 1000);
    accepted("de comma with exponent", german, "1,5E-2", 0.015);
    accepted("de comma with small exponent", german, "1,5e-2", 0.015);
    accepted("de no integral digits", german, ",5", 0.5);
    accepted("de no fraction digits", german, "5,", 5);
    // Read as grouping this would be 1000; the point counts as a decimal sign, which gives 1.
    accepted("de point is never grouping", german, "1.000", 1);
    rejected("de empty", german, "");
    rejected("de blank", german, " ");
    rejected("de letters", german, "abc");
    rejected("de trailing letter", german, "2,5x");
    // A text with both signs is refused in either order, since one of them could only be grouping.
    rejected("de grouping", german, "1.000,5");
    rejected("de point and comma", german, "1,000.5");
    rejected("de two commas", german, "2,5,1");
    rejected("de inf", german, "inf");
    rejected("de nan", german, "nan");
    rejected("de out of range", german, "1e400");
    rejected("de hexadecimal", german, "0x10");
    rejected("de double sign", german, "--1");
}

void NumbersTest::parse() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, value);

    QLocale::setDefault(locale);
    const std::optional<double> result = numbers::parse(text);
    // QCOMPARE leaves the function when it fails, so the result is dereferenced below only if it
    // holds a value.
    QCOMPARE(result.has_value(), accepted);
    if (accepted) {
        // QCOMPARE allows doubles a relative difference of about 1e-12. The tests that need every
        // bit compare the bit patterns instead.
        QCOMPARE(*result, value);
    }
}

void NumbersTest::parseEitherSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");

    const struct {
        const char* name;
        const char* text;
        bool accepted;
        double value;
    } rows[] = {
        {"comma", "12,5", true, 12.5},       {"point", "12.5", true, 12.5},
        {"whole", "3000", true, 3000},       {"sign and exponent", "-1,5e2", true, -150},
        {"grouping", "1.000,5", false, 0},   {"two commas", "1,2,3", false, 0},
        {"out of range", "1e400", false, 0}, {"empty", "", false, 0},
    };
    // The same under every locale: that is what it is for.
    for (const QLocale& locale : {english, german, QLocale::c()}) {
        for (const auto& row : rows) {
            // The locale's name in front keeps the 8 * 3 = 24 row names apart, as in "de_DE
            // comma".
            QTest::addRow("%s %s", qPrintable(locale.name()), row.name)
                << locale << QString(row.text) << row.accepted << row.value;
        }
    }
}

void NumbersTest::parseEitherSeparator() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, value);

    // The default is set although the result must not depend on it: "12,5" has to give 12.5 under
    // English too, where numbers::parse refuses a comma.
    QLocale::setDefault(locale);
    const std::optional<double> result = numbers::parseEitherSeparator(text);
    QCOMPARE(result.has_value(), accepted);
    if (accepted) {
        QCOMPARE(*result, value);
    }
}

void NumbersTest::text_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // DBL_MAX is 1.7976931348623157E+308. Rounded to nearest at 15 digits it would end in 232,
    // which is beyond the largest double and could not be read back, so the rows expect 231.
    // Negative zero is expected without its sign.
    const struct {
        const char* name;
        double value;
        const char* english;
        const char* german;
    } rows[] = {
        {"drifted tick counter", 0.6000000000000001, "0.6", "0,6"},
        {"negative drifted tick counter", -0.6000000000000001, "-0.6", "-0,6"},
        {"third", 1.0 / 3, "0.333333333333333", "0,333333333333333"},
        {"zero", 0.0, "0", "0"},
        {"negative zero", -0.0, "0", "0"},
        {"no grouping", 1234567, "1234567", "1234567"},
        {"no grouping with fraction", -1234567.25, "-1234567.25", "-1234567,25"},
        {"fifteen digits kept", 123456789012345, "123456789012345", "123456789012345"},
        {"largest double", DBL_MAX, "1.79769313486231E+308", "1,79769313486231E+308"},
        {"negative largest double", -DBL_MAX, "-1.79769313486231E+308", "-1,79769313486231E+308"},
    };
    // row.english and row.german are the expected texts, while the bare names are the locales.
    // Each row of the table is run under both.
    for (const auto& row : rows) {
        QTest::addRow("en %s", row.name) << english << row.value << QString(row.english);
        QTest::addRow("de %s", row.name) << german << row.value << QString(row.german);
    }
}

void NumbersTest::text() {
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);

    QLocale::setDefault(locale);
    QCOMPARE(numbers::text(value), expected);
}

void NumbersTest::rounded_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");

    // The number of digits is held between 1 and 15: asking for 40 gives 15 threes and asking for
    // 0 gives one. A value with more whole digits than asked for goes to exponent form, as 1234567
    // at six digits does. The subnormal 1e-320 shows as 9.99989E-321 because doubles there lie
    // about 4.94E-324 apart, and the nearest is 2024 such steps.
    const struct {
        const char* name;
        double value;
        int digits;
        const char* english;
        const char* german;
    } rows[] = {
        {"third", 1.0 / 3, 6, "0.333333", "0,333333"},
        {"rounded up", -2.0 / 3, 6, "-0.666667", "-0,666667"},
        {"short value as it is", -2.1875, 6, "-2.1875", "-2,1875"},
        {"drift gone", 0.1 + 0.2, 6, "0.3", "0,3"},
        {"six whole digits", 123456.7, 6, "123457", "123457"},
        {"seven whole digits", -1234567, 6, "-1.23457E+06", "-1,23457E+06"},
        {"small", -1.5e-7, 6, "-1.5E-07", "-1,5E-07"},
        {"subnormal", 1e-320, 6, "9.99989E-321", "9,99989E-321"},
        {"smallest subnormal", 5e-324, 6, "4.94066E-324", "4,94066E-324"},
        {"large", 1e308, 6, "1E+308", "1E+308"},
        {"largest double", DBL_MAX, 6, "1.79769E+308", "1,79769E+308"},
        {"negative largest double", -DBL_MAX, 6, "-1.79769E+308", "-1,79769E+308"},
        // Rounded to nearest, 1.7977E+308 would be beyond every double.
        {"largest double at five digits", DBL_MAX, 5, "1.7976E+308", "1,7976E+308"},
        {"largest double at one digit", -DBL_MAX, 1, "-1E+308", "-1E+308"},
        {"zero", 0.0, 6, "0", "0"},
        {"negative zero", -0.0, 6, "0", "0"},
        // Four digits, as the walk round the circle shows them.
        {"third at four digits", 1.0 / 3, 4, "0.3333", "0,3333"},
        {"carried to the next decade", 9.99951, 4, "10", "10"},
        {"five whole digits at four", -12345.6, 4, "-1.235E+04", "-1,235E+04"},
        {"tiny at four digits", 1.2246467991473532e-16, 4, "1.225E-16", "1,225E-16"},
        {"fifteen digits", 1.0 / 3, 15, "0.333333333333333", "0,333333333333333"},
        {"too many digits asked for", 1.0 / 3, 40, "0.333333333333333", "0,333333333333333"},
        {"too few digits asked for", 1.0 / 3, 0, "0.3", "0,3"},
    };
    for (const auto& row : rows) {
        QTest::addRow("en %s", row.name)
            << english << row.value << row.digits << QString(row.english);
        QTest::addRow("de %s", row.name)
            << german << row.value << row.digits << QString(row.german);
    }
}

// A rounded text also reads back through the number test.
void NumbersTest::rounded() {
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, expected);

    QLocale::setDefault(locale);
    QCOMPARE(numbers::rounded(value, digits), expected);
    // The comparison above has passed, so the expected text is also the one written. This catches
    // a table entry rounded up beyond the largest double, which parse() would refuse.
    QVERIFY2(numbers::parse(expected).has_value(), qPrintable(expected));
}

void NumbersTest::textOfExtremeMagnitudes_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");

    for (const QLocale& locale : {english, german}) {
        const QString prefix = locale.name() + ' ';
        QTest::addRow("%s 1e20", qPrintable(prefix)) << locale << 1e20;
        QTest::addRow("%s 1e-20", qPrintable(prefix)) << locale << 1e-20;
        // Rounding is by significant digits and not by decimals, so this tiny drift has to stay a
        // small negative number and must not become 0.
        QTest::addRow("%s drift below zero", qPrintable(prefix))
            << locale << -5.551115123125783e-17;
        // Three digits more than the text may show, so the last ones are rounded away and the
        // magnitude moves to an exponent.
        QTest::addRow("%s 18 digits", qPrintable(prefix)) << locale << 123456789012345678.0;
        QTest::addRow("%s largest 15 digits", qPrintable(prefix))
            << locale << -1.79769313486231e308;
        QTest::addRow("%s smallest subnormal", qPrintable(prefix)) << locale << 5e-324;
    }
}

// The exponent notation is Qt's, but the text must stay within 15 significant
// digits, carry no grouping and read back through the number test.
void NumbersTest::textOfExtremeMagnitudes() {
    QFETCH(QLocale, locale);
    QFETCH(double, value);

    QLocale::setDefault(locale);
    const QString written = numbers::text(value);
    // This also forces the exponent form for 1e20, whose zeros would count as digits if written
    // out.
    QVERIFY2(significantDigits(written) <= 15, qPrintable(written));
    // Under German the grouping sign is the point, so this also shows that the decimal sign is not
    // a point there.
    QVERIFY2(!written.contains(locale.groupSeparator()), qPrintable(written));
    const std::optional<double> read = numbers::parse(written);
    QVERIFY2(read.has_value(), qPrintable(written));
    QCOMPARE(*read, roundedTo15Digits(value));
}

void NumbersTest::printForm_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // One place in front is kept for the sign, blank unless the number is negative, and one blank
    // follows: 1 gives " 1 " and -1 gives "-1 ", so both are equally long. Negative zero takes the
    // blank, like zero.
    QTest::newRow("en one") << english << 1.0 << " 1 ";
    QTest::newRow("en minus one") << english << -1.0 << "-1 ";
    QTest::newRow("en zero") << english << 0.0 << " 0 ";
    QTest::newRow("en negative zero") << english << -0.0 << " 0 ";
    QTest::newRow("en drifted negative") << english << -0.6000000000000001 << "-0.6 ";
    QTest::newRow("de fraction") << german << 0.2 << " 0,2 ";
    QTest::newRow("de negative fraction") << german << -0.8 << "-0,8 ";
    QTest::newRow("de negative zero") << german << -0.0 << " 0 ";
}

void NumbersTest::printForm() {
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);

    QLocale::setDefault(locale);
    QCOMPARE(numbers::printForm(value), expected);
}

void NumbersTest::fixed_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    // An exact half goes away from zero: 0.125 gives 0.13, and -1234567.25 at one decimal gives
    // -1234567.3. The double nearest 0.005 lies slightly above it, so -0.005 shows as -0.01. Where
    // all shown digits are zero the minus is dropped, as for -0.004.
    const struct {
        const char* name;
        double value;
        int decimals;
        const char* english;
        const char* german;
    } rows[] = {
        {"two decimals", 2, 2, "2.00", "2,00"},
        {"negative", -1.5, 2, "-1.50", "-1,50"},
        // The double below 2.675 rounds down, as the value it is.
        {"rounded as the double is", 2.675, 2, "2.67", "2,67"},
        {"a half rounded up", 0.125, 2, "0.13", "0,13"},
        {"zero", 0.0, 2, "0.00", "0,00"},
        {"negative zero", -0.0, 2, "0.00", "0,00"},
        {"negative value showing as zero", -0.004, 2, "0.00", "0,00"},
        {"negative value just showing", -0.005, 2, "-0.01", "-0,01"},
        {"no grouping", 846.6666, 1, "846.7", "846,7"},
        {"no grouping beyond thousands", -1234567.25, 1, "-1234567.3", "-1234567,3"},
    };
    for (const auto& row : rows) {
        QTest::addRow("en %s", row.name)
            << english << row.value << row.decimals << QString(row.english);
        QTest::addRow("de %s", row.name)
            << german << row.value << row.decimals << QString(row.german);
    }
}

void NumbersTest::fixed() {
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);

    QLocale::setDefault(locale);
    QCOMPARE(numbers::fixed(value, decimals), expected);
}

void NumbersTest::pointFixed_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    // Three rules work together: no more decimals than asked for, no more than six significant
    // digits in these rows, and at least one decimal even if it is zero. So 123.45678 at four
    // decimals becomes 123.457, and 99.99996 rounds to 100 and shows as 100.0. Small values turn
    // into 0.0 without a sign or an exponent.
    const struct {
        const char* name;
        double value;
        int decimals;
        const char* expected;
    } rows[] = {
        {"whole number keeps its point", 3, 4, "3.0"},
        {"zeros dropped", 2.5, 4, "2.5"},
        {"rounded to the decimals", 14.99237, 4, "14.9924"},
        {"six significant digits in all", 123.45678, 4, "123.457"},
        {"rounding up adds no digit", 99.99996, 4, "100.0"},
        {"small value without an exponent", 1.5e-7, 4, "0.0"},
        {"negative value showing as zero", -0.00001, 4, "0.0"},
        {"negative", -0.5, 4, "-0.5"},
        {"no grouping", 12345.6, 4, "12345.6"},
    };
    for (const auto& row : rows) {
        // One expected text serves both locales, since the decimal sign stays a point under German
        // too.
        for (const QLocale& locale : {english, german}) {
            QTest::addRow("%s %s", qPrintable(locale.name()), row.name)
                << locale << row.value << row.decimals << QString(row.expected);
        }
    }
}

void NumbersTest::pointFixed() {
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);

    QLocale::setDefault(locale);
    QCOMPARE(numbers::pointFixed(value, decimals), expected);
}

// Values whose texts are easy to get wrong: drift, long fractions, the ends of the range.
static void addRoundTripRows() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");

    // Several of these lose digits in text() but must keep them in shortest(): 1.0000000000000002
    // is the double next above 1, which reads back as 1 after 15 digits. 999999999999999.9 carries
    // into a sixteenth whole digit when rounded. DBL_MIN and the smallest subnormal mark the lower
    // end. The last value is the largest 15-digit number a double can hold, as DBL_MAX itself
    // would overflow in the rounding oracle.
    const double values[] = {0.1,
                             0.1 + 0.2,
                             2.0 / 3,
                             -1.0 / 7,
                             std::numbers::pi,
                             -std::numbers::e * 1e-7,
                             123456.78901234567,
                             1e15 + 0.3,
                             999999999999999.9,
                             9.999999999999999e22,
                             0.00001,
                             -0.6000000000000001,
                             1.0000000000000002,
                             DBL_MIN,
                             4.9406564584124654e-324,
                             1.79769313486231e308};
    for (const QLocale& locale : {english, german}) {
        for (double value : values) {
            // 17 significant digits tell any two doubles apart, so values as close as 0.1 + 0.2
            // and 0.3 would still get different row names.
            QTest::addRow("%s %.17g", qPrintable(locale.name()), value) << locale << value;
        }
    }
}

void NumbersTest::textReadsBackAsItsRoundedValue_data() {
    addRoundTripRows();
}

// A default shown in a prompt and confirmed unchanged stores the value its
// text reads as, and shows the same text again.
void NumbersTest::textReadsBackAsItsRoundedValue() {
    QFETCH(QLocale, locale);
    QFETCH(double, value);

    QLocale::setDefault(locale);
    const QString written = numbers::text(value);
    const std::optional<double> read = numbers::parse(written);
    QVERIFY2(read.has_value(), qPrintable(written));
    // Bit patterns are compared because QCOMPARE's tolerance for doubles would hide an error in
    // the last places.
    QCOMPARE(std::bit_cast<quint64>(*read), std::bit_cast<quint64>(roundedTo15Digits(value)));
    // Writing must settle after one round: 0.1 + 0.2 is written as 0.3 in English, reads as the
    // double 0.3 and is written as 0.3 again.
    QCOMPARE(numbers::text(*read), written);
}

void NumbersTest::pointText_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    for (const QLocale& locale : {english, german}) {
        // The name points into this array, so the array needs a variable of its own: a temporary
        // would be gone before the first addRow call.
        const QByteArray locale8 = locale.name().toLatin1();
        const char* name = locale8.constData();
        QTest::addRow("%s fraction", name) << locale << -2.5 << QString("-2.5");
        QTest::addRow("%s rounded to fifteen digits", name)
            << locale << 0.1 + 0.2 << QString("0.3");
        QTest::addRow("%s no grouping", name) << locale << 1234567.5 << QString("1234567.5");
        // The exponent has a small e and at least two digits, unlike the capital E that text() and
        // shortest() write.
        QTest::addRow("%s exponent", name) << locale << 2.5e-7 << QString("2.5e-07");
        QTest::addRow("%s negative zero", name) << locale << -0.0 << QString("0");
    }
}

void NumbersTest::pointText() {
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);

    QLocale::setDefault(locale);
    // A German default must make no difference here: the table expects the point under both
    // locales.
    QCOMPARE(numbers::pointText(value), expected);
}

void NumbersTest::shortest_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // Uses as many digits as it takes to read the same double back, and no more: 0.5 needs one,
    // while 0.1 + 0.2 needs 17, because 0.3 is a different double. text() would round that sum to
    // 0.3.
    const struct {
        const char* name;
        double value;
        const char* english;
        const char* german;
    } rows[] = {
        {"half", 0.5, "0.5", "0,5"},
        {"sum that rounds", 0.1 + 0.2, "0.30000000000000004", "0,30000000000000004"},
        {"negative", -2.5, "-2.5", "-2,5"},
        {"just below one", 0.9999999999999999, "0.9999999999999999", "0,9999999999999999"},
        {"whole", 123456, "123456", "123456"},
        {"tiny", 1e-300, "1E-300", "1E-300"},
        {"huge", 1e300, "1E+300", "1E+300"},
        {"negative exponent with fraction", -2.5e-7, "-2.5E-07", "-2,5E-07"},
        {"negative zero", -0.0, "0", "0"},
    };
    for (const auto& row : rows) {
        QTest::addRow("en %s", row.name) << english << row.value << QString(row.english);
        QTest::addRow("de %s", row.name) << german << row.value << QString(row.german);
    }
}

void NumbersTest::shortest() {
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);

    QLocale::setDefault(locale);
    QCOMPARE(numbers::shortest(value), expected);
}

void NumbersTest::shortestReadsBackBitForBit_data() {
    addRoundTripRows();
}

void NumbersTest::shortestReadsBackBitForBit() {
    QFETCH(QLocale, locale);
    QFETCH(double, value);

    QLocale::setDefault(locale);
    const QString written = numbers::shortest(value);
    const std::optional<double> read = numbers::parse(written);
    QVERIFY2(read.has_value(), qPrintable(written));
    // Compared with the value itself and not with the 15-digit oracle, since nothing may be lost
    // on the way. This is what sets shortest() apart from text().
    QCOMPARE(std::bit_cast<quint64>(*read), std::bit_cast<quint64>(value));
}

// The guiless main creates a QCoreApplication only, so these tests run without a display.
QTEST_GUILESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
