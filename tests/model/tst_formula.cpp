/*
 * Gives formula::parse texts it must refuse and compares the error it returns: the kind of fault,
 * the position and the character there. The rows of refused_data hold text and expectation, and
 * refused runs once for each. Positions count characters from 1, and a fault at the end of the
 * text is placed one past its last character, with no character to show.
 */
#include "Formula.h"

#include <QString>
#include <QTest>

#include <string>
#include <variant>

// Lets a Fault stand in a column of the test table, whose cells are stored by meta type.
Q_DECLARE_METATYPE(formula::Fault)

// What the formula line refuses, and where it says the fault is. The
// expansions of what it takes are checked exactly by formula_check.py.
class FormulaTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the table by its name, the test's own with _data added, so the two must be
    // renamed together.
    void refused_data();
    void refused();
};

void FormulaTest::refused_data() {
    using formula::Fault;
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("character");

    // For faults at the end of the text; refused turns it into the character U+0000.
    const QString none;
    QTest::newRow("letter") << "z^2 x" << true << Fault::UnexpectedCharacter << 5 << "x";
    // The comma is a decimal separator only while decimalComma is true; the next row shows that a
    // number takes just one.
    QTest::newRow("comma under English")
        << "0,5z" << false << Fault::UnexpectedCharacter << 2 << ",";
    QTest::newRow("two separators") << "1,2,3z" << true << Fault::UnexpectedCharacter << 4 << ",";
    QTest::newRow("number after a factor")
        << "z 2" << true << Fault::UnexpectedCharacter << 3 << "2";
    QTest::newRow("sign after an operator")
        << "z + -1" << true << Fault::UnexpectedCharacter << 5 << "-";
    QTest::newRow("exponent without digits")
        << "2ez" << true << Fault::UnexpectedCharacter << 2 << "e";
    QTest::newRow("closing bracket alone")
        << "z + 1)" << true << Fault::UnexpectedCharacter << 6 << ")";
    QTest::newRow("w without =") << "w z" << true << Fault::UnexpectedCharacter << 1 << "w";
    QTest::newRow("empty") << "" << true << Fault::UnexpectedEnd << 1 << none;
    QTest::newRow("blanks") << "   " << true << Fault::UnexpectedEnd << 4 << none;
    QTest::newRow("prefix alone") << "w = f(z) =" << true << Fault::UnexpectedEnd << 11 << none;
    QTest::newRow("operator at the end") << "z +" << true << Fault::UnexpectedEnd << 4 << none;
    QTest::newRow("open bracket") << "(z - 1" << true << Fault::MissingBracket << 7 << none;
    QTest::newRow("open brackets") << "((z - 1)(z" << true << Fault::MissingBracket << 11 << none;
    QTest::newRow("power of a power") << "z^2^3" << true << Fault::PowerOfPower << 4 << "^";
    // A superscript counts as one character, so the ³ after the blank is at 4.
    QTest::newRow("superscript power of a power")
        << "z² ³" << true << Fault::PowerOfPower << 4 << "³";
    QTest::newRow("caret after superscript") << "z²^3" << true << Fault::PowerOfPower << 3 << "^";
    QTest::newRow("fractional power") << "z^1,5" << true << Fault::NoWholePower << 3 << "1";
    QTest::newRow("power of z") << "2^z" << true << Fault::NoWholePower << 3 << "z";
    QTest::newRow("caret at the end") << "z^" << true << Fault::NoWholePower << 3 << none;
    // A negative power is blamed on the caret, a fractional one on the first digit of the
    // exponent.
    QTest::newRow("negative power") << "z^-1 + z" << true << Fault::NotPolynomial << 2 << "^";
    QTest::newRow("superscript minus") << "z⁻¹" << true << Fault::NotPolynomial << 2 << "⁻";
    QTest::newRow("division by z") << "1/z" << true << Fault::NotPolynomial << 2 << "/";
    QTest::newRow("division by a polynomial")
        << "z^2 / (z + 1)" << true << Fault::NotPolynomial << 5 << "/";
    // The divisor is judged by its value: 1 - 1 holds no z, so the fault is the zero and not a
    // missing polynomial.
    QTest::newRow("division by zero") << "z/(1 - 1)" << true << Fault::DivisionByZero << 2 << "/";
    QTest::newRow("zero to a negative power")
        << "z + 0^-2" << true << Fault::DivisionByZero << 6 << "^";
    QTest::newRow("degree 67") << "z^67" << true << Fault::DegreeTooHigh << 2 << "^";
    // The degree would be 2 * 34 = 68. In the next row it is 60 + 7 = 67, and since that product
    // has no sign of its own, the bracket opening the second factor is named.
    QTest::newRow("power beyond 66") << "(z^2 + 1)^34" << true << Fault::DegreeTooHigh << 10 << "^";
    QTest::newRow("product beyond 66")
        << "z^60 (z^7 + 1)" << true << Fault::DegreeTooHigh << 6 << "(";
    QTest::newRow("huge power") << "(z - 1)^99999999999999999999" << true << Fault::DegreeTooHigh
                                << 8 << "^";
    QTest::newRow("constant") << "3 + 4i" << true << Fault::Constant << 7 << none;
    QTest::newRow("zero") << "0" << true << Fault::Constant << 2 << none;
    // What counts is the degree left after z - z is gone, so the fault is known only at the end,
    // one past the 9 characters.
    QTest::newRow("cancelled") << "z - z + 1" << true << Fault::Constant << 10 << none;
    // Without a * the second number is itself the fault, as in "z 2". With it, in the next row,
    // the product 1e-400 is below the smallest double and becomes 0, which leaves the constant 1.
    QTest::newRow("leading coefficient below the doubles")
        << "1e-200 1e-200 z + 1" << true << Fault::UnexpectedCharacter << 8 << "1";
    QTest::newRow("rounded to a constant")
        << "1e-200 * 1e-200 z + 1" << true << Fault::Constant << 22 << none;
    QTest::newRow("number beyond the doubles")
        << "z + 2e308" << true << Fault::NumberOutOfRange << 5 << "2";
    QTest::newRow("huge exponent")
        << "(1e999999999 z)" << true << Fault::NumberOutOfRange << 2 << "1";
    QTest::newRow("tiny exponent")
        << "1e-999999999999 z" << true << Fault::NumberOutOfRange << 1 << "1";
    // Both factors are doubles, their product 1e600 is not. No single number is to blame, so the
    // position is the end of the text.
    QTest::newRow("coefficient beyond the doubles")
        << "1e300 * 1e300 z" << true << Fault::CoefficientOutOfRange << 16 << none;
    QTest::newRow("100 kB number")
        << "z + " + QString(100'000, '7') << true << Fault::TooManyDigits << 5 << "7";
    // The power would have some 845 million digits, so it has to be refused before it is worked
    // out.
    QTest::newRow("huge constant power")
        << "z + 7^1000000000" << true << Fault::TooLarge << 6 << "^";
    // Position 0 says that only the fault is compared, not where in the 400 factors it is found.
    QTest::newRow("growing constants")
        << "z" + QString("*(1+1e-300i)").repeated(400) << true << Fault::TooLarge << 0 << none;
    // The first 201 brackets pass and the 202nd is refused, long before the text ends.
    QTest::newRow("deep brackets")
        << QString(10'000, '(') + "z" << true << Fault::TooDeep << 202 << "(";
}

void FormulaTest::refused() {
    QFETCH(QString, text);
    QFETCH(bool, decimalComma);
    QFETCH(formula::Fault, fault);
    QFETCH(int, position);
    QFETCH(QString, character);

    // Converted to whole code points, so that a position counts characters and not UTF-16 units or
    // bytes.
    const auto result = formula::parse(text.toStdU32String(), decimalComma);
    // Has to come before std::get, which throws if the text was accepted; QVERIFY leaves the test
    // first.
    QVERIFY(std::holds_alternative<formula::Error>(result));
    const auto error = std::get<formula::Error>(result);
    QCOMPARE(int(error.fault), int(fault));
    if (position > 0) {
        QCOMPARE(error.position, std::size_t(position));
        const std::u32string at = character.toStdU32String();
        QCOMPARE(error.character, at.empty() ? U'\0' : at[0]);
    }
}

QTEST_GUILESS_MAIN(FormulaTest)
#include "tst_formula.moc"
