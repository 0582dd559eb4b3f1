/*
 * Tests the arithmetic of a canvas whose user scale is stretched over a fixed inner area, by way
 * of a RecordingCanvas that keeps each drawing step in ops. Points are converted between user and
 * default units by the ratio of the inner size to the scale size, and coordinates are rounded to
 * single precision on the way in. Values that do not fit raise an ArithmeticError and must leave
 * the canvas as it was. Drawing moves the current position, which is where print writes. Each test
 * builds a canvas of its own, so none depends on another.
 */
#include "ArithmeticError.h"
#include "RecordingCanvas.h"

#include <QTest>

#include <cfloat>
#include <functional>
#include <limits>
#include <optional>

namespace {

using Kind = RecordingCanvas::Kind;

// The expected device values below are fractions of this size, such as 8535 / 4 = 2133.75. Both
// numbers are exact in single precision.
const QSizeF inner(8535, 5175);

// Rounds to float and widens again, so the result carries the same rounding that the canvas is
// expected to apply.
QPointF single(double x, double y) {
    return QPointF(static_cast<float>(x), static_cast<float>(y));
}

// Runs the step and returns the code of the ArithmeticError it raised, or nothing if it ran
// through. Exceptions of other types are not caught here.
std::optional<ArithmeticError::Code> errorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const ArithmeticError& error) {
        return error.code();
    }
    return std::nullopt;
}

} // namespace

class CanvasTest : public QObject {
    Q_OBJECT
private slots:
    void defaultScaleIsTheInnerSize();
    void userScaleMapsProportionally_data();
    void userScaleMapsProportionally();
    void scaleHeightAloneKeepsTheWidth();
    void resetScaleForgetsTheUserSizes();
    void emptyAreaMapsEverythingToTheOrigin();
    void coordinatesAreHandedOnInSinglePrecision();
    void valuesOutsideTheSingleRange_data();
    void valuesOutsideTheSingleRange();
    void lineByFormsItsEndPointInSinglePrecision();
    void clearFillsWithTheBackColorAndGoesHome();
    void printWritesAtTheCurrentPosition();
    void scaleBeginningLeftOfTheEdge();
};

void CanvasTest::defaultScaleIsTheInnerSize() {
    RecordingCanvas canvas(inner);
    QVERIFY(!canvas.isUserScale());
    QCOMPARE(canvas.scaleWidth(), 8535.0f);
    QCOMPARE(canvas.scaleHeight(), 5175.0f);
    QCOMPARE(canvas.toDefaultUnits(QPointF(120.5, 1200)), QPointF(120.5, 1200));

    // Switching to a user scale keeps what the units measure until its sizes are set.
    canvas.userScale();
    QVERIFY(canvas.isUserScale());
    QCOMPARE(canvas.scaleWidth(), 8535.0f);
    QCOMPARE(canvas.scaleHeight(), 5175.0f);
    QCOMPARE(canvas.toDefaultUnits(QPointF(120.5, 1200)), QPointF(120.5, 1200));
    QCOMPARE(canvas.fromDefaultUnits(QPointF(120.5, 1200)), QPointF(120.5, 1200));
}

void CanvasTest::userScaleMapsProportionally_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QPointF>("user");
    QTest::addColumn<QPointF>("device");

    // 1 of 4 units is a quarter of 8535, and 0.5 of 2 units a quarter of 5175.
    QTest::newRow("quarter") << 4.0 << 2.0 << QPointF(1, 0.5) << QPointF(2133.75, 1293.75);
    QTest::newRow("far corner") << 0.5 << 0.25 << QPointF(0.5, 0.25) << QPointF(8535, 5175);
    QTest::newRow("origin") << 3.0 << 7.0 << QPointF(0, 0) << QPointF(0, 0);
    // Points outside the area are not clipped: -4 / 4 * 8535 = -8535 and 6 / 2 * 5175 = 15525.
    QTest::newRow("beyond the area") << 4.0 << 2.0 << QPointF(-4, 6) << QPointF(-8535, 15525);
    // A negative height turns the vertical axis round: 1 / -2 * 5175 = -2587.5.
    QTest::newRow("flipped height") << 4.0 << -2.0 << QPointF(1, 1) << QPointF(2133.75, -2587.5);
}

void CanvasTest::userScaleMapsProportionally() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QPointF, user);
    QFETCH(QPointF, device);

    RecordingCanvas canvas(inner);
    canvas.resetScale();
    canvas.userScale();
    // The height is set before the width here and after it in resetScaleForgetsTheUserSizes(), so
    // neither setter may rely on the other having run.
    canvas.setScaleHeight(height);
    canvas.setScaleWidth(width);
    QCOMPARE(canvas.scaleWidth(), float(width));
    QCOMPARE(canvas.scaleHeight(), float(height));
    QCOMPARE(canvas.toDefaultUnits(user), device);
    QCOMPARE(canvas.fromDefaultUnits(device), user);
}

void CanvasTest::scaleHeightAloneKeepsTheWidth() {
    RecordingCanvas canvas(inner);
    // Setting one size switches to the user scale without a call of userScale(). The width still
    // measures the inner area, so x stays 100 while y becomes 1 / 2 * 5175 = 2587.5.
    canvas.setScaleHeight(2);
    QVERIFY(canvas.isUserScale());
    QCOMPARE(canvas.scaleWidth(), 8535.0f);
    QCOMPARE(canvas.toDefaultUnits(QPointF(100, 1)), QPointF(100, 2587.5));
}

void CanvasTest::resetScaleForgetsTheUserSizes() {
    RecordingCanvas canvas(inner);
    canvas.setScaleWidth(4);
    canvas.setScaleHeight(2);
    canvas.resetScale();
    QVERIFY(!canvas.isUserScale());
    QCOMPARE(canvas.toDefaultUnits(QPointF(1, 1)), QPointF(1, 1));

    // Going back to the user scale must start from the inner size again, not from the 4 and 2 set
    // before the reset.
    canvas.userScale();
    QCOMPARE(canvas.scaleWidth(), 8535.0f);
    QCOMPARE(canvas.scaleHeight(), 5175.0f);
}

void CanvasTest::emptyAreaMapsEverythingToTheOrigin() {
    RecordingCanvas canvas(QSizeF(0, 0));
    canvas.setScaleHeight(2);
    canvas.setScaleWidth(4);
    QCOMPARE(canvas.toDefaultUnits(QPointF(1, 1)), QPointF(0, 0));
    // The way back would divide 15 by an extent of 0; the origin is expected instead of an
    // infinity or NaN.
    QCOMPARE(canvas.fromDefaultUnits(QPointF(15, 15)), QPointF(0, 0));
}

void CanvasTest::coordinatesAreHandedOnInSinglePrecision() {
    RecordingCanvas canvas(inner);
    canvas.setScaleWidth(0.1);
    QCOMPARE(canvas.scaleWidth(), 0.1f);

    // The user scale is 0.1 wide here, yet the line is recorded with its own coordinates: the
    // recorder holds user units, changed only by the rounding to float.
    canvas.line(0.1, 0.2, 1.0 / 3, -2.0 / 3, 0xFF);
    const auto lines = canvas.lines(0xFF);
    QCOMPARE(lines.size(), size_t(1));
    QCOMPARE(lines[0].from, single(0.1, 0.2));
    QCOMPARE(lines[0].to, single(1.0 / 3, -2.0 / 3));
    // 0.1 has no exact float, so the widened value differs from the double 0.1. This shows that
    // the rounding really took place.
    QVERIFY(lines[0].from.x() != 0.1);
    QCOMPARE(canvas.currentPosition(), single(1.0 / 3, -2.0 / 3));
}

namespace {
// Tells which call a row makes. Line and LineBy read four values from the row, the two scale steps
// one.
enum class Step { Line, LineBy, ScaleWidth, ScaleHeight };
}

void CanvasTest::valuesOutsideTheSingleRange_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("code");

    // 0 stands for no error, so the table relies on no ArithmeticError code being 0.
    const int none = 0;
    const int overflow = ArithmeticError::Overflow;
    const int invalid = ArithmeticError::InvalidOperation;
    const int byZero = ArithmeticError::DivisionByZero;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto row = [](const char* name, Step step, QList<double> values, int code) {
        QTest::newRow(name) << int(step) << values << code;
    };

    // FLT_MAX, about 3.4e38, is the largest finite float and has to be accepted itself; 3.5e38
    // further down is just beyond it.
    row("line within range", Step::Line, {3e38, -3e38, FLT_MAX, -FLT_MAX}, none);
    row("line start x", Step::Line, {1e39, 0, 0, 0}, overflow);
    row("line start y", Step::Line, {0, -1e39, 0, 0}, overflow);
    row("line end x", Step::Line, {0, 0, 3.5e38, 0}, overflow);
    row("line end y", Step::Line, {0, 0, 0, 1e300}, overflow);
    row("line not a number", Step::Line, {0, nan, 0, 0}, invalid);
    // 1e-50 is smaller than the smallest float above 0 and becomes 0, which is fine for a
    // coordinate.
    row("line underflow is zero", Step::Line, {1e-50, 0, 0, 0}, none);
    row("lineBy within range", Step::LineBy, {3e38, 0, -3e38, 0}, none);
    row("lineBy start", Step::LineBy, {1e39, 0, 0, 0}, overflow);
    row("lineBy offset", Step::LineBy, {0, 0, 0, -1e39}, overflow);
    // Start and offset each fit, but their sum of 6e38 does not, so the end point needs a check of
    // its own.
    row("lineBy end point beyond range", Step::LineBy, {3e38, 0, 3e38, 0}, overflow);
    row("lineBy offset not a number", Step::LineBy, {0, 0, nan, 0}, invalid);
    row("scale width within range", Step::ScaleWidth, {3e38}, none);
    row("scale width", Step::ScaleWidth, {1e39}, overflow);
    row("scale width zero", Step::ScaleWidth, {0}, byZero);
    // The value is not 0 as a double and becomes 0 only as a float, so the test for zero has to
    // follow the rounding.
    row("scale width zero in single", Step::ScaleWidth, {1e-50}, byZero);
    row("scale height", Step::ScaleHeight, {-1e39}, overflow);
    row("scale height zero", Step::ScaleHeight, {-0.0}, byZero);
}

void CanvasTest::valuesOutsideTheSingleRange() {
    QFETCH(int, step);
    QFETCH(QList<double>, values);
    QFETCH(int, code);

    RecordingCanvas canvas(inner);
    // Moves the position to (7, 8), so that a refused step which moved it would show. Clearing ops
    // then removes this line from the record but keeps the position.
    canvas.line(5, 6, 7, 8, 0x00FF00);
    canvas.ops.clear();
    const auto error = errorOf([&] {
        switch (Step(step)) {
        case Step::Line:
            canvas.line(values[0], values[1], values[2], values[3], 0xFF);
            break;
        case Step::LineBy:
            canvas.lineBy(values[0], values[1], values[2], values[3], 0xFF);
            break;
        case Step::ScaleWidth:
            canvas.setScaleWidth(values[0]);
            break;
        case Step::ScaleHeight:
            canvas.setScaleHeight(values[0]);
            break;
        }
    });
    // A step that ran through gives an empty optional, which becomes the 0 of the table.
    QCOMPARE(int(error.value_or(ArithmeticError::Code(0))), code);
    if (code != 0) {
        // A refused step leaves nothing behind: no line, no scale change, no move.
        QVERIFY(canvas.ops.empty());
        QVERIFY(!canvas.isUserScale());
        QCOMPARE(canvas.currentPosition(), QPointF(7, 8));
    }
}

void CanvasTest::lineByFormsItsEndPointInSinglePrecision() {
    RecordingCanvas canvas(inner);
    // The last two numbers are an offset from the start, not an end point: the line leads from
    // (0.1, 1.1) to about (0.7, 1.3).
    canvas.lineBy(0.1, 1.1, 0.6, 0.2, 0xFF);

    // Both operands are rounded to float before the sum, which is then formed in float as well.
    const float endX = 0.1f + 0.6f;
    const float endY = 1.1f + 0.2f;
    // These sums differ from the double sums rounded once, so the test can tell them apart.
    QVERIFY(endX != float(0.1 + 0.6));
    QVERIFY(endY != float(1.1 + 0.2));

    const auto lines = canvas.lines(0xFF);
    QCOMPARE(lines.size(), size_t(1));
    QCOMPARE(lines[0].from, QPointF(0.1f, 1.1f));
    QCOMPARE(lines[0].to, QPointF(endX, endY));
    QCOMPARE(canvas.currentPosition(), QPointF(endX, endY));
}

void CanvasTest::clearFillsWithTheBackColorAndGoesHome() {
    RecordingCanvas canvas(inner);
    QCOMPARE(canvas.backColor(), Farbe(0xFFFFFF));
    canvas.setBackColor(0x123456);
    // Draws first so that the position is away from (0, 0); otherwise the return to it could not
    // be seen.
    canvas.line(1, 2, 3, 4, 0xFF);
    canvas.ops.clear();

    canvas.clear();
    QCOMPARE(canvas.ops.size(), size_t(1));
    QCOMPARE(canvas.ops[0].kind, Kind::Clear);
    QCOMPARE(canvas.ops[0].color, Farbe(0x123456));
    QCOMPARE(canvas.currentPosition(), QPointF(0, 0));
}

void CanvasTest::printWritesAtTheCurrentPosition() {
    RecordingCanvas canvas(inner);
    // Nothing has been drawn yet, so this text starts at (0, 0).
    canvas.print(" 0 ");
    canvas.line(1, 2, 3.3, -4.4, 0xFF);
    canvas.print("-0,2 ");
    canvas.lineBy(0.1, 1.1, 0.6, 0.2, 0xFF);
    canvas.print(" 1 ");
    // print does not advance the position, so this text is expected where the one before it
    // started.
    canvas.print(" 2 ");
    canvas.clear();
    canvas.print("home");

    const auto texts = canvas.texts();
    // The recorder keeps the texts from before clear() too: four of them and the one after.
    QCOMPARE(texts.size(), size_t(5));
    QCOMPARE(texts[0].from, QPointF(0, 0));
    QCOMPARE(texts[1].text, QString("-0,2 "));
    QCOMPARE(texts[1].from, single(3.3, -4.4));
    QCOMPARE(texts[2].from, QPointF(0.1f + 0.6f, 1.1f + 0.2f));
    QCOMPARE(texts[3].from, texts[2].from);
    QCOMPARE(texts[4].from, QPointF(0, 0));
}

// A scale that begins left of the inner area's edge moves points, not
// lengths, and a reset forgets it; moveTo only moves the position.
void CanvasTest::scaleBeginningLeftOfTheEdge() {
    RecordingCanvas canvas(inner);
    canvas.setScaleWidth(4);
    canvas.setScaleHeight(2);
    canvas.setScaleLeft(-2);
    QCOMPARE(canvas.scaleLeft(), -2.0f);
    // x is 0 - (-2) = 2 units from the left edge, half of the width 4, so 8535 / 2 = 4267.5.
    QCOMPARE(canvas.toDefaultUnits(QPointF(0, 1)), QPointF(4267.5, 2587.5));
    QCOMPARE(canvas.toDefaultUnits(QPointF(-2, 0)), QPointF(0, 0));
    QCOMPARE(canvas.fromDefaultUnits(QPointF(4267.5, 2587.5)), QPointF(0, 1));
    // A length ignores where the scale begins: 4267.5 is half the width, so 2 units, while the
    // same number as a point is x = 0.
    QCOMPARE(canvas.lengthFromDefaultUnits(QPointF(4267.5, 2587.5)), QPointF(2, 1));
    canvas.moveTo(1, 1);
    canvas.print("x");
    QCOMPARE(canvas.texts().back().from, QPointF(1, 1));
    // moveTo must not leave a line behind in colour 0.
    QCOMPARE(canvas.lines(0).size(), std::size_t(0));
    canvas.resetScale();
    canvas.userScale();
    QCOMPARE(canvas.scaleLeft(), 0.0f);
    QCOMPARE(canvas.toDefaultUnits(QPointF(0, 0)), QPointF(0, 0));
}

// A core application is enough, as the recorder paints nothing on a screen; the tests run without
// a display.
QTEST_GUILESS_MAIN(CanvasTest)
#include "tst_canvas.moc"
