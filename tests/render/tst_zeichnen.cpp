/*
 * Draws a circle and its image under a complex polynomial or quotient, then checks the canvas
 * operations against values recomputed by independent helpers. A test sets up a model, calls
 * redraw() on a RecordingCanvas and walks the recorded list in drawing order: setup, 1000 pairs of
 * circle and image segments, then the axes with ticks and labels. firstLine() finds where the
 * curves start and axesAfter() reads what follows the 2000 curve lines, so the tests depend on
 * that order. One test renders into a real PlotArea and looks at pixels instead.
 */
#include "ArithmeticError.h"
#include "Numbers.h"
#include "PlotArea.h"
#include "PlotDrawing.h"
#include "PlotReference.h"
#include "RecordingCanvas.h"
#include "Zeichnen.h"
#include "modKomplex.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace reference;

namespace {

// f(z) = z on the start circle.
modKomplex identity() {
    // Coefficients are listed by rising power, real parts first and imaginary parts second, so {0,
    // 1} with {0, 0} is 0 + 1 * z.
    return polynomial({0, 1}, {0, 0});
}

// Overwrites the four edges and both tick steps. Data rows that carry six window values use this
// same order: left, right, bottom, top, real step, imaginary step.
void setWindow(modKomplex& m, double left, double right, double bottom, double top, double stepRe,
               double stepIm) {
    m.RandLinks = left;
    m.RandRechts = right;
    m.RandUnten = bottom;
    m.RandOben = top;
    m.RasterRe = stepRe;
    m.RasterIm = stepIm;
}

// QCOMPARE tolerates small differences between plain doubles, so the values go through exact()
// first. A failing QCOMPARE only leaves this helper; a caller that must not go on has to ask
// QTest::currentTestFailed().
void compareView(const View& actual, const View& expected) {
    QCOMPARE(exact(actual.left), exact(expected.left));
    QCOMPARE(exact(actual.right), exact(expected.right));
    QCOMPARE(exact(actual.bottom), exact(expected.bottom));
    QCOMPARE(exact(actual.top), exact(expected.top));
    QCOMPARE(exact(actual.stepRe), exact(expected.stepRe));
    QCOMPARE(exact(actual.stepIm), exact(expected.stepIm));
}

// Circle and image segments against the model's view edges.
void compareCurves(const std::vector<Op>& ops, std::size_t start, const modKomplex& m) {
    // The left and top edges are the plane point that lands on canvas (0, 0): x is the real part
    // minus left, y is top minus the imaginary part.
    reference::compareCurves(ops, start, m, m.RandLinks, m.RandOben);
}

// An axis spans the whole window. For the window -2..3 by -3..2 the real axis runs from (0, 2) to
// (5, 2) and the imaginary one from (2, 0) to (2, 5).
void compareAxisLine(const Op& line, const modKomplex& m, bool real) {
    QCOMPARE(line.kind, Kind::Line);
    QCOMPARE(line.color, m.FarbeKoordinaten);
    if (real) {
        QCOMPARE(exact(line.from), exact(0.0f, single(m.RandOben)));
        QCOMPARE(exact(line.to), exact(single(m.RandRechts - m.RandLinks), single(m.RandOben)));
    } else {
        QCOMPARE(exact(line.from), exact(single(-m.RandLinks), 0.0f));
        QCOMPARE(exact(line.to), exact(single(-m.RandLinks), single(m.RandOben - m.RandUnten)));
    }
}

// Recomputes an axis from the model's edges and step. Ticks are centred on the axis and 1/50 of
// the window's extent long. With edges -1..1 both ways and step 0.2, the first real tick stands at
// x = -0.8 + 1 = 0.2 and runs from y = 0.98 to y = 1.02.
void compareAxis(const Axis& axis, const modKomplex& m, bool real) {
    compareAxisLine(axis.line, m, real);
    const double h = m.RandOben - m.RandUnten;
    const double w = m.RandRechts - m.RandLinks;
    const double step = real ? m.RasterRe : m.RasterIm;
    const std::vector<double> counters = real ? tickCounters(m.RandLinks, m.RandRechts, step)
                                              : tickCounters(m.RandUnten, m.RandOben, step);
    // The sizes must agree before the loop, which indexes the drawn ticks by the expected
    // counters.
    QCOMPARE(axis.ticks.size(), counters.size());
    for (std::size_t i = 0; i < counters.size(); ++i) {
        const double u = counters[i];
        // Differences are taken in double and narrowed once at the end. Narrowing the operands
        // first would lose digits when the edges are large and close together.
        const float x = real ? single(u - m.RandLinks) : single(-m.RandLinks - w / 100);
        const float y = real ? single(m.RandOben - h / 100) : single(m.RandOben - u);
        const float dx = real ? 0.0f : single(w / 50);
        const float dy = real ? single(h / 50) : 0.0f;
        const Op& tick = axis.ticks[i];
        const Op& label = axis.labels[i];
        QCOMPARE(tick.color, m.FarbeKoordinaten);
        QCOMPARE(exact(tick.from), exact(x, y));
        // The end point adds the already narrowed start and length. Computing it afresh from the
        // doubles could differ in the last bit, which exact() would report.
        QCOMPARE(exact(tick.to), exact(single(x + dx), single(y + dy)));
        // The label starts where its tick ends, below the real axis and to the right of the
        // imaginary one.
        QCOMPARE(exact(label.from), exact(tick.to));
        // The text comes from labelValue(), not from the raw counter, because a counter that has
        // drifted slightly off 0 must still read 0.
        QCOMPARE(label.text, numbers::printForm(labelValue(u, step)));
    }
}

// The axes that cross the window, the real one first.
void compareAxes(const std::vector<Axis>& drawn, const modKomplex& m) {
    // The comparisons are strict: an axis that coincides with a window edge is not drawn.
    const bool real = m.RandUnten < 0 && m.RandOben > 0;
    const bool imaginary = m.RandLinks < 0 && m.RandRechts > 0;
    // Fixes the count before front() and back() are used. With a single axis both refer to the
    // same element, so either branch below finds it.
    QCOMPARE(drawn.size(), std::size_t(real + imaginary));
    if (real) {
        compareAxis(drawn.front(), m, true);
    }
    if (imaginary) {
        compareAxis(drawn.back(), m, false);
    }
}

QStringList texts(const std::vector<Op>& labels) {
    QStringList result;
    for (const Op& op : labels) {
        result << op.text;
    }
    return result;
}

// Rejects infinities and NaN in the end points of an operation. An empty list counts as finite.
bool allFinite(const std::vector<Op>& ops) {
    for (const Op& op : ops) {
        if (!std::isfinite(op.from.x()) || !std::isfinite(op.from.y()) ||
            !std::isfinite(op.to.x()) || !std::isfinite(op.to.y())) {
            return false;
        }
    }
    return true;
}

// z^2 / ((z - 1)(z + 2i)), the lecture's example: poles 1 and -2i.
modKomplex lectureQuotient() {
    // The product expands to z^2 + (-1 + 2i)z - 2i. By rising power that gives the real parts 0,
    // -1, 1 and the imaginary parts -2, 2, 0.
    modKomplex m = polynomial({0, 0, 1}, {0, 0, 0});
    m.NennerRe = {0, -1, 1};
    m.NennerIm = {-2, 2, 0};
    return m;
}

// Which segments of the image curve were drawn: each follows the circle's
// segment of the same number.
std::vector<int> drawnImageSegments(const std::vector<Op>& ops, const modKomplex& m) {
    // Numbers are counted from 1. The line sequence circle, image, circle, circle, image yields
    // {1, 3}: the second image segment was left out. This needs different colours for circle and
    // image, since the colour is all that tells them apart.
    std::vector<int> drawn;
    int circleSegments = 0;
    for (const Op& op : ops) {
        if (op.kind != Kind::Line) {
            continue;
        }
        if (op.color == m.FarbeUrbild) {
            ++circleSegments;
        } else if (op.color == m.FarbeBild) {
            drawn.push_back(circleSegments);
        }
    }
    return drawn;
}

std::size_t count(const std::vector<Op>& ops, Kind kind) {
    return std::count_if(ops.begin(), ops.end(), [&](const Op& op) { return op.kind == kind; });
}

// Turns an ArithmeticError into a comparable value; nullopt means the redraw finished. Operations
// recorded before the throw stay in the canvas, so a test can check how far the drawing got. Other
// exceptions pass through.
std::optional<ArithmeticError::Code> redraw(modKomplex& m, Canvas& canvas, bool fit) {
    try {
        Zeichnen(m, canvas, fit);
    } catch (const ArithmeticError& e) {
        return e.code();
    }
    return std::nullopt;
}

} // namespace

// A slot with a matching _data function runs once per row of its table. The tests share no
// members; the only state that could carry over between them is the default locale.
class ZeichnenTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every row. Label text depends on the default locale, and
    // identityOnStartCircle() switches it to German, so it has to be put back.
    void init() { QLocale::setDefault(english); }

    void setsUpAreaThenCurvesThenAxes_data();
    void setsUpAreaThenCurvesThenAxes();
    void identityOnStartCircle_data();
    void identityOnStartCircle();
    void redrawFollowsFormulas_data();
    void redrawFollowsFormulas();
    void noPolynomialTouchesNothing_data();
    void noPolynomialTouchesNothing();
    void axesOnlyWhereWindowCrossesThem_data();
    void axesOnlyWhereWindowCrossesThem();
    void multiplesOnEdges();
    void negativeStepLeavesBareAxis_data();
    void negativeStepLeavesBareAxis();
    void zeroStepOnDrawnAxis_data();
    void zeroStepOnDrawnAxis();
    void tickLoopsStayBounded_data();
    void tickLoopsStayBounded();
    void emptyWindowOnlyClears_data();
    void emptyWindowOnlyClears();
    void overflowInSamplingDrawsNothing_data();
    void overflowInSamplingDrawsNothing();
    void coordinateBeyondSingleRange_data();
    void coordinateBeyondSingleRange();
    void drawingFollowsGivenWindow();
    void pixelsOnPlotArea();
    void quotientBreaksOnlyAtPoles_data();
    void quotientBreaksOnlyAtPoles();
    void ringsAtPolesBesideCrosses_data();
    void ringsAtPolesBesideCrosses();
};

// Within a row the four colours differ, so one used in place of another is noticed.
void ZeichnenTest::setsUpAreaThenCurvesThenAxes_data() {
    QTest::addColumn<Farbe>("background");
    QTest::addColumn<Farbe>("axes");
    QTest::addColumn<Farbe>("circle");
    QTest::addColumn<Farbe>("image");
    QTest::newRow("start colours")
        << Farbe(0xFFFFFF) << Farbe(0) << Farbe(0xFF0000) << Farbe(0x0000FF);
    QTest::newRow("chosen colours")
        << Farbe(0x123456) << Farbe(0x00AA00) << Farbe(0x010203) << Farbe(0x302010);
}

void ZeichnenTest::setsUpAreaThenCurvesThenAxes() {
    QFETCH(Farbe, background);
    QFETCH(Farbe, axes);
    QFETCH(Farbe, circle);
    QFETCH(Farbe, image);
    modKomplex m = identity();
    m.FarbeHintergrund = background;
    m.FarbeKoordinaten = axes;
    m.FarbeUrbild = circle;
    m.FarbeBild = image;
    RecordingCanvas canvas;
    // A scale left by an earlier redraw, so that the reset shows.
    setWindow(m, -4, 4, -3, 3, 1, 1);
    QCOMPARE(redraw(m, canvas, false), std::nullopt);
    // Drops the first redraw's record but keeps the canvas state it left behind, a user scale of 8
    // by 6.
    canvas.ops.clear();

    QCOMPARE(redraw(m, canvas, true), std::nullopt);

    const std::vector<Op>& ops = canvas.ops;
    const std::size_t curves = firstLine(ops);
    // Setting a scale may report the same state twice; only changes count.
    std::vector<Op> setup;
    for (std::size_t i = 0; i < curves; ++i) {
        const Op& op = ops[i];
        // Compares with the last entry kept, so a run of equal states shrinks to one while a
        // return to an earlier state still counts as a change.
        const bool repeat =
            !setup.empty() && op.kind == Kind::State && setup.back().kind == Kind::State &&
            setup.back().color == op.color && setup.back().user == op.user &&
            setup.back().scaleWidth == op.scaleWidth && setup.back().scaleHeight == op.scaleHeight;
        if (!repeat) {
            setup.push_back(op);
        }
    }
    struct Step {
        Kind kind;
        bool user;
        float width;
        float height;
    };
    // The background is set while the old 8 by 6 scale is still active, and then the area is
    // cleared. The scale goes back to 8535 by 5175 outside user mode, enters user mode with the
    // same numbers, and takes the fitted extent of 2 by 2 one dimension at a time, height first.
    const std::vector<Step> expected{
        {Kind::State, true, 8, 6},        {Kind::Clear, false, 0, 0},
        {Kind::State, false, 8535, 5175}, {Kind::State, true, 8535, 5175},
        {Kind::State, true, 8535, 2},     {Kind::State, true, 2, 2},
    };
    QCOMPARE(setup.size(), expected.size());
    for (std::size_t i = 0; i < setup.size(); ++i) {
        QCOMPARE(setup[i].kind, expected[i].kind);
        // Checked on the first entry too, which shows that the background is in place before the
        // clear uses it.
        QCOMPARE(setup[i].color, background);
        // The scale is compared for State entries only; for a Clear, kind and colour are what
        // counts.
        if (setup[i].kind == Kind::State) {
            QCOMPARE(setup[i].user, expected[i].user);
            QCOMPARE(exact(setup[i].scaleWidth), exact(expected[i].width));
            QCOMPARE(exact(setup[i].scaleHeight), exact(expected[i].height));
        }
    }

    // 1000 segments give 2000 lines, with the circle at even offsets and the image at odd ones.
    // The size is checked first to keep the indexing in range.
    QVERIFY(ops.size() >= curves + 2000);
    for (std::size_t i = 0; i < 2000; ++i) {
        QCOMPARE(ops[curves + i].kind, Kind::Line);
        QCOMPARE(ops[curves + i].color, i % 2 == 0 ? circle : image);
    }
    const std::vector<Axis> drawn = axesAfter(ops, curves + 2000);
    QCOMPARE(drawn.size(), std::size_t(2));
    QVERIFY(isHorizontal(drawn[0].line));
    QVERIFY(isVertical(drawn[1].line));
    for (const Axis& axis : drawn) {
        QCOMPARE(axis.line.color, axes);
        // The fitted edges are -1 and 1 with step 0.2. Ticks start one step after the lower edge
        // and include the upper one: -0.8, -0.6, and so on to 1, ten in total.
        QCOMPARE(axis.ticks.size(), std::size_t(10));
        for (const Op& tick : axis.ticks) {
            QCOMPARE(tick.color, axes);
        }
    }
    // Ticks stand across their axis: vertical on the horizontal real axis, horizontal on the
    // vertical imaginary one.
    QVERIFY(isVertical(drawn[0].ticks.front()));
    QVERIFY(isHorizontal(drawn[1].ticks.front()));
}

// A label has a minus sign or a blank in front and a blank behind. Only the decimal separator
// changes with the locale.
void ZeichnenTest::identityOnStartCircle_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("en_US") << english << QStringList{"-0.8 ", "-0.6 ", "-0.4 ", "-0.2 ", " 0 ",
                                                     " 0.2 ", " 0.4 ", " 0.6 ", " 0.8 ", " 1 "};
    QTest::newRow("de_DE") << german << QStringList{"-0,8 ", "-0,6 ", "-0,4 ", "-0,2 ", " 0 ",
                                                    " 0,2 ", " 0,4 ", " 0,6 ", " 0,8 ", " 1 "};
}

void ZeichnenTest::identityOnStartCircle() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, labels);
    QLocale::setDefault(locale);
    modKomplex m = identity();
    RecordingCanvas canvas;

    QCOMPARE(redraw(m, canvas, true), std::nullopt);

    // The unit circle and its identical image fill the square -1..1, so the fit has to return
    // exactly those edges, with a step of 0.2 both ways.
    compareView(viewOf(m), {-1, 1, -1, 1, 0.2, 0.2, {}});
    const std::vector<Op>& ops = canvas.ops;
    const std::size_t curves = firstLine(ops);
    compareCurves(ops, curves, m);
    // A failure inside compareCurves() returns only from that helper. Going on could index past
    // the end of a list that came out too short.
    if (QTest::currentTestFailed()) {
        return;
    }
    // The image coincides with the circle: each image segment lies exactly
    // on the circle segment drawn just before it.
    for (std::size_t i = curves; i < curves + 2000; i += 2) {
        QCOMPARE(exact(ops[i + 1].from), exact(ops[i].from));
        QCOMPARE(exact(ops[i + 1].to), exact(ops[i].to));
    }

    const std::vector<Axis> drawn = axesAfter(ops, curves + 2000);
    QCOMPARE(drawn.size(), std::size_t(2));
    compareAxis(drawn[0], m, true);
    compareAxis(drawn[1], m, false);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(texts(drawn[0].labels), labels);
    QCOMPARE(texts(drawn[1].labels), labels);

    // None at the left edge, one at the right; the fifth counter has
    // drifted off 0 and still reads 0.
    const std::vector<double> counters = tickCounters(-1, 1, 0.2);
    QCOMPARE(counters.size(), std::size_t(10));
    // Stepping from -0.8 by 0.2 four times in binary floating point does not land on 0 but within
    // 1e-16 of it. This makes sure that the " 0 " checked below really comes from a drifted
    // counter.
    QVERIFY(counters[4] != 0 && std::abs(counters[4]) < 1e-16);
    QCOMPARE(exact(drawn[0].ticks[0].from.x()), exact(single(-0.8 + 1)));
    QCOMPARE(exact(drawn[0].ticks[9].from.x()), exact(2.0f));
    QCOMPARE(exact(drawn[1].ticks[0].from.y()), exact(single(1 - -0.8)));
    // Here y is 1 minus the last counter, so an exact 0 demands that this counter is exactly 1,
    // with no drift left.
    QCOMPARE(exact(drawn[1].ticks[9].from.y()), exact(0.0f));
    QCOMPARE(drawn[0].labels[4].text, " 0 ");
    QCOMPARE(drawn[1].labels[4].text, " 0 ");
}

// The re and im lists hold coefficients by rising power. The rows cover different degrees, windows
// that are fitted or given, circles off the origin, and unequal steps in the two directions.
void ZeichnenTest::redrawFollowsFormulas_data() {
    QTest::addColumn<QList<double>>("re");
    QTest::addColumn<QList<double>>("im");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("centreRe");
    QTest::addColumn<double>("centreIm");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<QList<double>>("window");

    // With fit, the window held before must be replaced.
    const QList<double> stale{7, 8, 9, 10, 3, 3};
    QTest::newRow("quadratic, fitted") << QList<double>{1, 0.5, 1} << QList<double>{0, -0.25, 0.3}
                                       << 2.5 << 0.3 << -1.7 << true << stale;
    QTest::newRow("cubic, fitted")
        << QList<double>{-0.7, 0, 0, 0.05} << QList<double>{0.2, 1.1, 0, 0} << 1.3 << -0.4 << 0.9
        << true << stale;
    // The image 0.1 * z stays within 0.1 of the origin, well inside the square -1..1 around the
    // circle.
    QTest::newRow("image inside the square, fitted")
        << QList<double>{0, 0.1} << QList<double>{0, 0} << 1.0 << 0.0 << 0.0 << true << stale;
    // The image is the single point 0. The circle covers 1.25..2.75 by 0.25..1.75, so here the
    // image lies outside the circle's square.
    QTest::newRow("zero polynomial, fitted")
        << QList<double>{0, 0, 0} << QList<double>{0, 0, 0} << 0.75 << 2.0 << 1.0 << true << stale;
    QTest::newRow("quadratic, model window")
        << QList<double>{1, 0.5, 1} << QList<double>{0, -0.25, 0.3} << 2.5 << 0.3 << -1.7 << false
        << QList<double>{-3, 5, -2, 4, 0.5, 1};
    // Far from the origin a double has few bits left below the point, so
    // the order of the additions shows even in single precision.
    QTest::newRow("circle far out on the real axis")
        << QList<double>{0, 1} << QList<double>{0, 0} << 1.0 << 1e16 << 0.5 << false
        << QList<double>{1e16 - 2, 1e16 + 2, -1, 2, 2, 0.5};
    QTest::newRow("circle far out on the imaginary axis")
        << QList<double>{0, 1} << QList<double>{0, 0} << 1.0 << 0.5 << 1e16 << false
        << QList<double>{-1, 2, 1e16 - 2, 1e16 + 2, 0.5, 2};
    QTest::newRow("window beside the curves")
        << QList<double>{0, 1} << QList<double>{0, 0} << 0.4 << -0.6 << 0.2 << false
        << QList<double>{-7.25, 3.5, -1.125, 6.5, 0.25, 2};
}

void ZeichnenTest::redrawFollowsFormulas() {
    QFETCH(QList<double>, re);
    QFETCH(QList<double>, im);
    QFETCH(double, radius);
    QFETCH(double, centreRe);
    QFETCH(double, centreIm);
    QFETCH(bool, fit);
    QFETCH(QList<double>, window);
    modKomplex m = polynomial(re, im);
    m.Radius = radius;
    m.ZentrumRe = centreRe;
    m.ZentrumIm = centreIm;
    setWindow(m, window[0], window[1], window[2], window[3], window[4], window[5]);
    // Has to be taken before the redraw, because a fitting redraw overwrites the edges and steps
    // in m.
    const View expected = fit ? reference::fit(m) : viewOf(m);
    // Guards the table: a row whose reference fit reports an error would have no valid view to
    // compare with.
    QVERIFY(!expected.error);
    RecordingCanvas canvas;

    QCOMPARE(redraw(m, canvas, fit), std::nullopt);

    compareView(viewOf(m), expected);
    if (fit) {
        // The steps must belong to the edges just fitted, not to those held before.
        QCOMPARE(exact(m.RasterRe), exact(modKomplex::Raster(m.RandLinks, m.RandRechts)));
        QCOMPARE(exact(m.RasterIm), exact(modKomplex::Raster(m.RandUnten, m.RandOben)));
    }
    const std::vector<Op>& ops = canvas.ops;
    const std::size_t curves = firstLine(ops);
    // Without an operation before the first line, curves - 1 would wrap around, since the index is
    // unsigned.
    QVERIFY(curves > 0);
    // The operation right before the first line must leave the scale at the window's width and
    // height, because curve and axis coordinates are given in those units.
    const Op& scale = ops[curves - 1];
    QCOMPARE(scale.kind, Kind::State);
    QCOMPARE(exact(scale.scaleWidth), exact(single(m.RandRechts - m.RandLinks)));
    QCOMPARE(exact(scale.scaleHeight), exact(single(m.RandOben - m.RandUnten)));
    compareCurves(ops, curves, m);
    if (QTest::currentTestFailed()) {
        return;
    }
    compareAxes(axesAfter(ops, curves + 2000), m);
}

void ZeichnenTest::noPolynomialTouchesNothing_data() {
    QTest::addColumn<bool>("fit");
    QTest::newRow("fitted") << true;
    QTest::newRow("not fitted") << false;
}

// Start values alone set no degree, so there is nothing to plot. The redraw must return before its
// first canvas operation, even the clear, and before any fit. The changed radius and unequal edges
// would make a silent reset visible.
void ZeichnenTest::noPolynomialTouchesNothing() {
    QFETCH(bool, fit);
    modKomplex m;
    m.setStartValues();
    m.Radius = 3;
    setWindow(m, -2, 5, -1, 4, 0.5, 0.25);
    const View before = viewOf(m);
    RecordingCanvas canvas;

    QCOMPARE(redraw(m, canvas, fit), std::nullopt);

    QVERIFY(canvas.ops.empty());
    compareView(viewOf(m), before);
}

// An edge exactly on an axis counts as not crossing it, so the corner at the origin gives no axis
// at all.
void ZeichnenTest::axesOnlyWhereWindowCrossesThem_data() {
    QTest::addColumn<QList<double>>("window");
    QTest::addColumn<bool>("realAxis");
    QTest::addColumn<bool>("imaginaryAxis");
    QTest::newRow("bottom edge on the real axis") << QList<double>{-1, 1, 0, 2} << false << true;
    QTest::newRow("top edge on the real axis") << QList<double>{-1, 1, -2, 0} << false << true;
    QTest::newRow("left edge on the imaginary axis") << QList<double>{0, 2, -1, 1} << true << false;
    QTest::newRow("right edge on the imaginary axis")
        << QList<double>{-2, 0, -1, 1} << true << false;
    QTest::newRow("origin inside") << QList<double>{-1.5, 0.5, -0.5, 1.5} << true << true;
    QTest::newRow("origin outside") << QList<double>{1, 2, 1, 2} << false << false;
    QTest::newRow("corner at the origin") << QList<double>{0, 1, 0, 1} << false << false;
}

void ZeichnenTest::axesOnlyWhereWindowCrossesThem() {
    QFETCH(QList<double>, window);
    QFETCH(bool, realAxis);
    QFETCH(bool, imaginaryAxis);
    modKomplex m = identity();
    // The two steps differ, so a step taken from the wrong direction shows in the ticks.
    setWindow(m, window[0], window[1], window[2], window[3], 0.25, 0.5);
    RecordingCanvas canvas;

    QCOMPARE(redraw(m, canvas, false), std::nullopt);

    const std::vector<Axis> drawn = axesAfter(canvas.ops, firstLine(canvas.ops) + 2000);
    QCOMPARE(drawn.size(), std::size_t(realAxis + imaginaryAxis));
    if (realAxis) {
        compareAxis(drawn.front(), m, true);
        // compareAxis() would also accept an axis without ticks if none were expected; this makes
        // sure that the row really tests some.
        QVERIFY(!drawn.front().ticks.empty());
    }
    if (imaginaryAxis) {
        compareAxis(drawn.back(), m, false);
        QVERIFY(!drawn.back().ticks.empty());
    }
}

// A multiple of the step on the lower edge gets no tick, one on the upper edge does. For -2..3 the
// first counter is floor(-2 / 1 + 1) * 1 = -1 and the last is 3.
void ZeichnenTest::multiplesOnEdges() {
    modKomplex m = identity();
    setWindow(m, -2, 3, -3, 2, 1, 1);
    RecordingCanvas canvas;

    QCOMPARE(redraw(m, canvas, false), std::nullopt);

    const std::vector<Axis> drawn = axesAfter(canvas.ops, firstLine(canvas.ops) + 2000);
    QCOMPARE(drawn.size(), std::size_t(2));
    QCOMPARE(texts(drawn[0].labels), (QStringList{"-1 ", " 0 ", " 1 ", " 2 ", " 3 "}));
    QCOMPARE(texts(drawn[1].labels), (QStringList{"-2 ", "-1 ", " 0 ", " 1 ", " 2 "}));
    // From the left edge -2, the values -1 and 3 lie at x = 1 and x = 5. Below the top edge 2, the
    // values -2 and 2 lie at y = 4 and y = 0.
    QCOMPARE(exact(drawn[0].ticks.front().from.x()), exact(1.0f));
    QCOMPARE(exact(drawn[0].ticks.back().from.x()), exact(5.0f));
    QCOMPARE(exact(drawn[1].ticks.front().from.y()), exact(4.0f));
    QCOMPARE(exact(drawn[1].ticks.back().from.y()), exact(0.0f));
    compareAxis(drawn[0], m, true);
    compareAxis(drawn[1], m, false);
}

void ZeichnenTest::negativeStepLeavesBareAxis_data() {
    QTest::addColumn<double>("stepRe");
    QTest::addColumn<double>("stepIm");
    QTest::newRow("real") << -0.2 << 0.2;
    QTest::newRow("imaginary") << 0.2 << -0.5;
    QTest::newRow("both") << -1.0 << -0.2;
}

// A negative step is not an error: the axis line is drawn, no tick follows, and the other axis is
// unaffected.
void ZeichnenTest::negativeStepLeavesBareAxis() {
    QFETCH(double, stepRe);
    QFETCH(double, stepIm);
    modKomplex m = identity();
    setWindow(m, -1, 1, -1, 1, stepRe, stepIm);
    RecordingCanvas canvas;

    QCOMPARE(redraw(m, canvas, false), std::nullopt);

    const std::vector<Axis> drawn = axesAfter(canvas.ops, firstLine(canvas.ops) + 2000);
    QCOMPARE(drawn.size(), std::size_t(2));
    compareAxis(drawn[0], m, true);
    compareAxis(drawn[1], m, false);
    // The non-negative steps in the table are 0.2, which gives ten ticks on -1..1.
    QCOMPARE(drawn[0].ticks.size(), std::size_t(stepRe < 0 ? 0 : 10));
    QCOMPARE(drawn[1].ticks.size(), std::size_t(stepIm < 0 ? 0 : 10));
}

// A zero step matters only for an axis that is drawn. With the bottom edge at 0 there is no real
// axis, so a real step of 0 is not divided by.
void ZeichnenTest::zeroStepOnDrawnAxis_data() {
    QTest::addColumn<QList<double>>("window");
    QTest::addColumn<bool>("fails");
    QTest::newRow("real step") << QList<double>{-1, 1, -1, 1, 0, 0.2} << true;
    QTest::newRow("imaginary step") << QList<double>{-1, 1, -1, 1, 0.2, 0} << true;
    QTest::newRow("real step, no real axis") << QList<double>{-1, 1, 0, 2, 0, 0.2} << false;
    QTest::newRow("imaginary step, no imaginary axis")
        << QList<double>{-2, 0, -1, 1, 0.2, 0} << false;
}

void ZeichnenTest::zeroStepOnDrawnAxis() {
    QFETCH(QList<double>, window);
    QFETCH(bool, fails);
    modKomplex m = identity();
    setWindow(m, window[0], window[1], window[2], window[3], window[4], window[5]);
    RecordingCanvas canvas;

    QCOMPARE(redraw(m, canvas, false),
             fails ? std::optional(ArithmeticError::DivisionByZero) : std::nullopt);

    const std::size_t curves = firstLine(canvas.ops);
    // Curves come before axes, so they are complete even when the redraw then fails on a step.
    compareCurves(canvas.ops, curves, m);
    std::vector<Axis> drawn = axesAfter(canvas.ops, curves + 2000);
    if (fails) {
        // The axis line comes before the tick bounds that divide by the step.
        QVERIFY(!drawn.empty());
        // Nothing is recorded after the throw, so the failed axis is the last one. It is copied
        // because pop_back() destroys the element.
        const Axis failed = drawn.back();
        drawn.pop_back();
        compareAxisLine(failed.line, m, m.RasterRe == 0);
        QVERIFY(failed.ticks.empty());
        // The real axis comes first. If it fails, the imaginary one is not started and nothing
        // remains; if the imaginary one fails, a complete real axis remains.
        QCOMPARE(drawn.size(), std::size_t(m.RasterRe == 0 ? 0 : 1));
        if (!drawn.empty()) {
            compareAxis(drawn.front(), m, true);
        }
    } else {
        compareAxes(drawn, m);
    }
}

// A step of 1e-9 on -1..1 would ask for two billion ticks, and the loop has to stop at 1000. Near
// 1e17 neighbouring doubles are 16 apart, so adding 1 changes nothing and no tick may appear.
void ZeichnenTest::tickLoopsStayBounded_data() {
    QTest::addColumn<bool>("real");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    const double big = 1e17;
    const double exactLimit = 9007199254740992.0; // 2^53: from here on, + 1 can be lost
    QTest::newRow("tiny real step") << true << -1.0 << 1.0 << 1e-9 << 1000 << 1000;
    QTest::newRow("tiny imaginary step") << false << -1.0 << 1.0 << 1e-9 << 1000 << 1000;
    QTest::newRow("real step lost in the counter") << true << big << big + 64 << 1.0 << 0 << 0;
    QTest::newRow("imaginary step lost in the counter")
        << false << big << big + 64 << 1.0 << 0 << 0;
    // The first counter is 2^53 - 4. It advances by 1 through five values up to 2^53, where adding
    // 1 rounds back to the same number. The five good ticks are required; how many more follow is
    // left open up to 1000.
    QTest::newRow("counter stalls on the way")
        << true << exactLimit - 5 << exactLimit + 100 << 1.0 << 5 << 1000;
}

void ZeichnenTest::tickLoopsStayBounded() {
    QFETCH(bool, real);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, step);
    QFETCH(int, fewest);
    QFETCH(int, most);
    modKomplex m = identity();
    if (real) {
        // The other direction keeps -1..1, so the axis under test always crosses the window.
        setWindow(m, low, high, -1, 1, step, 0.2);
    } else {
        setWindow(m, -1, 1, low, high, 0.2, step);
    }
    RecordingCanvas canvas;
    QElapsedTimer timer;
    timer.start();

    QCOMPARE(redraw(m, canvas, false), std::nullopt);

    // A generous limit, meant to catch a loop that runs through billions of steps and not to
    // measure speed.
    QVERIFY(timer.elapsed() < 5000);
    const std::vector<Axis> drawn = axesAfter(canvas.ops, firstLine(canvas.ops) + 2000);
    QVERIFY(!drawn.empty());
    // With both axes drawn, the real one is first and the imaginary one last. With one axis,
    // front() and back() are the same.
    const Axis& axis = real ? drawn.front() : drawn.back();
    QVERIFY(real ? isHorizontal(axis.line) : isVertical(axis.line));
    QVERIFY2(int(axis.ticks.size()) >= fewest && int(axis.ticks.size()) <= most,
             qPrintable(QString::number(axis.ticks.size())));
    // Rows that expect no ticks end here, since front() needs at least one.
    if (axis.ticks.empty()) {
        return;
    }
    // The smallest multiple of the step above the lower edge, as long as the division and the
    // addition are exact enough. For the stalling row this is 2^53 - 5 + 1 = 2^53 - 4.
    const double first = std::floor(low / step + 1) * step;
    const double origin = real ? m.RandLinks : m.RandOben;
    const Op& tick = axis.ticks.front();
    QCOMPARE(exact(real ? tick.from.x() : tick.from.y()),
             exact(real ? single(first - origin) : single(origin - first)));
}

// A width or height of zero, or a negative one, leaves no scale to draw in. This is not an error:
// the area is cleared and nothing else appears.
void ZeichnenTest::emptyWindowOnlyClears_data() {
    QTest::addColumn<QList<double>>("window");
    QTest::newRow("edges still zero") << QList<double>{0, 0, 0, 0, 0, 0};
    QTest::newRow("zero width") << QList<double>{1, 1, -1, 1, 0.2, 0.2};
    QTest::newRow("zero height") << QList<double>{-1, 1, 0.5, 0.5, 0.2, 0.2};
    QTest::newRow("negative width") << QList<double>{2, 1, -1, 1, 0.2, 0.2};
    QTest::newRow("negative height") << QList<double>{-1, 1, 1, -1, 0.2, 0.2};
}

void ZeichnenTest::emptyWindowOnlyClears() {
    QFETCH(QList<double>, window);
    // A degree was set and the coefficient dialog cancelled.
    modKomplex m;
    m.setStartValues();
    // Setting a degree is what separates this case from noPolynomialTouchesNothing(): now there is
    // a polynomial, so the background has to be painted.
    m.setDegree(2);
    m.FarbeHintergrund = 0x336699;
    setWindow(m, window[0], window[1], window[2], window[3], window[4], window[5]);
    const View before = viewOf(m);
    RecordingCanvas canvas;

    QCOMPARE(redraw(m, canvas, false), std::nullopt);

    QCOMPARE(count(canvas.ops, Kind::Clear), std::size_t(1));
    QCOMPARE(count(canvas.ops, Kind::Line), std::size_t(0));
    QCOMPARE(count(canvas.ops, Kind::Text), std::size_t(0));
    // The background colour must be set before the clear, or the area would be cleared in the
    // colour of the previous drawing.
    QCOMPARE(canvas.ops.front().kind, Kind::State);
    QCOMPARE(canvas.ops.front().color, Farbe(0x336699));
    for (const Op& op : canvas.ops) {
        if (op.kind == Kind::Clear) {
            QCOMPARE(op.color, Farbe(0x336699));
        }
    }
    compareView(viewOf(m), before);
}

void ZeichnenTest::overflowInSamplingDrawsNothing_data() {
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("centreRe");
    QTest::addColumn<bool>("fit");
    QTest::newRow("huge radius, fitted") << 1e100 << 0.0 << true;
    QTest::newRow("huge radius, model window") << 1e100 << 0.0 << false;
    // Only the far side of this circle overflows, so the fit has widened
    // before the error.
    QTest::newRow("overflow on the way round, fitted") << 0.5e77 << -1e77 << true;
}

// The function is z^4. A radius of 1e100 gives 1e400, beyond the double limit of about 1.8e308. In
// the last row the near side has |z| = 0.5e77 and z^4 = 6.25e306, still finite, while the far side
// has 1.5e77 and about 5.1e308, which overflows.
void ZeichnenTest::overflowInSamplingDrawsNothing() {
    QFETCH(double, radius);
    QFETCH(double, centreRe);
    QFETCH(bool, fit);
    modKomplex m = polynomial({0, 0, 0, 0, 1}, {0, 0, 0, 0, 0});
    m.Radius = radius;
    m.ZentrumRe = centreRe;
    setWindow(m, -1, 1, -1, 1, 0.2, 0.2);
    const View before = viewOf(m);
    RecordingCanvas canvas;

    QCOMPARE(redraw(m, canvas, fit), std::optional(ArithmeticError::Overflow));

    // Sampling comes before the first canvas operation, so a failure leaves the previous picture
    // in place, not even cleared.
    QVERIFY(canvas.ops.empty());
    if (fit) {
        // The reference fit has to fail in the same way, which confirms that the row reaches the
        // overflow through the fit.
        QCOMPARE(reference::fit(m).error, std::optional(ArithmeticError::Overflow));
    }
    // A fit that failed half way stores none of the edges it had widened.
    compareView(viewOf(m), before);
}

// The values here are ordinary doubles but exceed the single-precision limit of about 3.4e38, so
// the failure comes from narrowing a coordinate and not from sampling.
void ZeichnenTest::coordinateBeyondSingleRange_data() {
    QTest::addColumn<QList<double>>("re");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QList<double>>("window");
    QTest::addColumn<int>("linesDrawn");
    QTest::newRow("window wider than single range")
        << QList<double>{0, 1} << 1.0 << QList<double>{-1e39, 1e39, -1e39, 1e39, 1e38, 1e38} << 0;
    QTest::newRow("circle beyond single range")
        << QList<double>{0, 1} << 1e39 << QList<double>{-1, 1, -1, 1, 0.2, 0.2} << 0;
    // The first circle segment fits and is drawn. The image segment paired with it has coordinates
    // near 1e39 and fails, leaving exactly one line.
    QTest::newRow("image beyond single range")
        << QList<double>{0, 1e39} << 1.0 << QList<double>{-1, 1, -1, 1, 0.2, 0.2} << 1;
}

void ZeichnenTest::coordinateBeyondSingleRange() {
    QFETCH(QList<double>, re);
    QFETCH(double, radius);
    QFETCH(QList<double>, window);
    QFETCH(int, linesDrawn);
    modKomplex m = polynomial(re, {0, 0});
    m.Radius = radius;
    setWindow(m, window[0], window[1], window[2], window[3], window[4], window[5]);
    RecordingCanvas canvas;

    QCOMPARE(redraw(m, canvas, false), std::optional(ArithmeticError::Overflow));

    QCOMPARE(count(canvas.ops, Kind::Line), std::size_t(linesDrawn));
    // The range check must act before the canvas call, so no infinite coordinate may show up among
    // the recorded operations.
    QVERIFY(allFinite(canvas.ops));
}

void ZeichnenTest::drawingFollowsGivenWindow() {
    // The printed plot hands in a window and steps of its own; the model's
    // edges must not leak into the drawing.
    modKomplex m = polynomial({0.5, 0, 1}, {0, 1, 0});
    m.Radius = 0.8;
    m.ZentrumRe = -0.3;
    setWindow(m, 10, 20, 30, 40, 7, 7);
    const View before = viewOf(m);
    const plot::Window window{-2.5, 1.75, -1.25, 2.5};
    plot::Samples samples;
    // Sampling needs only the model and is done once, ahead of drawing; draw() then works from
    // these samples and the window passed to it.
    plot::sample(m, samples);
    RecordingCanvas canvas;

    plot::setScale(canvas, window);
    plot::draw(canvas, m, window, 0.25, 0.5, samples);

    compareView(viewOf(m), before);
    QCOMPARE(canvas.ops.front().kind, Kind::State);
    // The width is 1.75 + 2.5 = 4.25 and the height 2.5 + 1.25 = 3.75, both exact in single
    // precision.
    QCOMPARE(exact(canvas.ops[firstLine(canvas.ops) - 1].scaleWidth), exact(4.25f));
    QCOMPARE(exact(canvas.ops[firstLine(canvas.ops) - 1].scaleHeight), exact(3.75f));
    // The comparison helpers read the window from a model, so a copy carries the edges that were
    // handed in while m keeps its own.
    modKomplex printed = m;
    setWindow(printed, window.left, window.right, window.bottom, window.top, 0.25, 0.5);
    compareCurves(canvas.ops, firstLine(canvas.ops), printed);
    compareAxes(axesAfter(canvas.ops, firstLine(canvas.ops) + 2000), printed);
}

void ZeichnenTest::pixelsOnPlotArea() {
    PlotArea area;
    // The frame takes 2 pixels on each side, which leaves 569 by 345 for the drawing. The pixel
    // positions below hold for that size only, so it is checked before drawing.
    area.resize(569 + 4, 345 + 4);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QCOMPARE(area.contentsRect().size(), QSize(569, 345));
    modKomplex m = identity();

    QCOMPARE(redraw(m, area, true), std::nullopt);

    const QImage picture = area.image();
    QCOMPARE(picture.size(), QSize(569, 345));
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    // The image of the identity covers the circle, and its blue lines are drawn after the red
    // ones. Even so no pixel may end up blue: where the curves coincide, the circle's colour has
    // to remain.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            QVERIFY2(picture.pixel(x, y) != blue, qPrintable(QString("%1, %2").arg(x).arg(y)));
        }
    }
    QCOMPARE(picture.pixel(0, 0), white);
    QCOMPARE(picture.pixel(568, 344), white);

    // Away from the axes, where labels and ticks may cover the curve, some
    // pixel next to every sample point is red.
    const double pi = modKomplex::Pi();
    for (int i = 0; i < 1000; ++i) {
        const double a = angle(i);
        // The signed distance to the nearest multiple of pi / 2. An angle of 3.1 gives about -0.04
        // and is skipped, being too close to the negative real axis.
        const double offAxis = std::remainder(a, pi / 2);
        if (std::abs(offAxis) < 0.15) {
            continue;
        }
        // Maps -1..1 to the pixel range, with y turned over because rows count downwards. At 45
        // degrees this gives column 486 and row 51.
        const int cx = int(std::lround((std::cos(a) + 1) * 569 / 2));
        const int cy = int(std::lround((1 - std::sin(a)) * 345 / 2));
        bool found = false;
        // Searches the 3 by 3 block around the point, clipped to the picture. Rounding and the
        // line algorithm may put the pixel one place off. Both loops stop at the first hit.
        for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, 344) && !found; ++y) {
            for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, 568) && !found; ++x) {
                found = picture.pixel(x, y) == red;
            }
        }
        QVERIFY2(found, qPrintable(QString("angle %1 near %2, %3").arg(a).arg(cx).arg(cy)));
    }

    // The axes run through the middle, across the whole area.
    const auto blackRow = [&](int y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != black) {
                return false;
            }
        }
        return true;
    };
    const auto blackColumn = [&](int x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixel(x, y) != black) {
                return false;
            }
        }
        return true;
    };
    // 345 / 2 and 569 / 2 are not whole numbers, so either of the two middle rows or columns is
    // accepted. The whole line must be black, also where the curves cross it, because the axes are
    // drawn last.
    QVERIFY(blackRow(172) || blackRow(173));
    QVERIFY(blackColumn(284) || blackColumn(285));
}

// The poles 1 and -2i have moduli 1 and 2, so circles around 0 with these radii hit them. The rows
// with 0x1p-45 miss by about 3e-14, which must still count as lying on the circle.
void ZeichnenTest::quotientBreaksOnlyAtPoles_data() {
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("centreIm");
    // The angles, seen from the centre, of the poles on the circle.
    QTest::addColumn<QList<double>>("poleAngles");

    const double pi = modKomplex::Pi();
    QTest::newRow("pole 1 at a sample of r = 1") << 1.0 << 0.0 << QList<double>{0};
    QTest::newRow("pole -2i at a sample of r = 2") << 2.0 << 0.0 << QList<double>{1.5 * pi};
    QTest::newRow("pole 1 a rounding inside r = 1") << 1 + 0x1p-45 << 0.0 << QList<double>{0};
    QTest::newRow("pole -2i a rounding outside r = 2")
        << 2 - 0x1p-45 << 0.0 << QList<double>{1.5 * pi};
    // Seen from 1e-4 * i, the pole 1 is sqrt(1 + 1e-8) away and therefore on the circle. Its angle
    // is about 1e-4 short of a full turn, between the last two samples.
    QTest::newRow("pole 1 between two samples")
        << std::sqrt(1 + 1e-8) << 1e-4 << QList<double>{2 * pi - std::atan(1e-4)};
    QTest::newRow("no pole on r = 1,5") << 1.5 << 0.0 << QList<double>{};
    // A gap of 1e-6 is small but real, so this curve has to stay unbroken, unlike those that miss
    // by a rounding.
    QTest::newRow("pole 1 near r = 1 + 1e-6") << 1 + 1e-6 << 0.0 << QList<double>{};
}

void ZeichnenTest::quotientBreaksOnlyAtPoles() {
    QFETCH(double, radius);
    QFETCH(double, centreIm);
    QFETCH(QList<double>, poleAngles);
    modKomplex m = lectureQuotient();
    m.Radius = radius;
    m.ZentrumIm = centreIm;

    for (const bool fit : {true, false}) {
        // Set anew on each pass, because the fitting pass has replaced the edges in m.
        setWindow(m, -5, 5, -5, 5, 1, 1);
        RecordingCanvas canvas;
        QCOMPARE(redraw(m, canvas, fit), std::nullopt);
        QVERIFY(allFinite(canvas.lines(m.FarbeBild)));
        const std::vector<int> drawn = drawnImageSegments(canvas.ops, m);
        for (const int i : drawn) {
            for (const double pole : poleAngles) {
                // Segment i runs from angle(i - 1) to angle(i). Both ends are included, so a
                // segment that merely starts or ends at the pole is rejected as well.
                QVERIFY2(!(angle(i - 1) <= pole && pole <= angle(i)),
                         qPrintable(QString("segment %1 crosses the pole").arg(i)));
            }
        }
        // Broken where a pole is, and nowhere else.
        QVERIFY(drawn.size() + 4 * poleAngles.size() >= std::size_t(plot::segments));
        // Together with the line above: without a pole all 1000 segments are drawn; with one pole
        // at least one and at most four are missing.
        QCOMPARE(drawn.size() < std::size_t(plot::segments), !poleAngles.isEmpty());
        // This also holds for the circle at 1 + 1e-6, where the function reaches about 4.5e5 at
        // the sample beside the pole. Such a peak must not stretch the fitted view either.
        if (fit) {
            // A pole on the circle leaves the view useful, not 10^16 wide.
            QVERIFY(m.RandRechts - m.RandLinks < 1000);
            QVERIFY(m.RandOben - m.RandUnten < 1000);
        }
    }
}

// With left edge -5 and top edge 5 the pole -2i lies at (0 + 5, 5 + 2) = (5, 7). Raising the
// bottom edge to -1 puts it outside the window, so its ring must disappear.
void ZeichnenTest::ringsAtPolesBesideCrosses_data() {
    QTest::addColumn<bool>("quotient");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<QList<QPointF>>("rings");
    // The window is -5..5 wide and `bottom`..5 high: 1 lies at (6, 5).
    QTest::newRow("both poles in view") << true << -5.0 << QList<QPointF>{{6, 5}, {5, 7}};
    QTest::newRow("-2i below the view") << true << -1.0 << QList<QPointF>{{6, 5}};
    QTest::newRow("polynomial") << false << -5.0 << QList<QPointF>{};
}

// With the zeros shown, a ring at each pole in the window, in the axes'
// colour, as wide as the zeros' crosses and after them.
void ZeichnenTest::ringsAtPolesBesideCrosses() {
    QFETCH(bool, quotient);
    QFETCH(double, bottom);
    QFETCH(QList<QPointF>, rings);
    modKomplex m = quotient ? lectureQuotient() : polynomial({0, 0, 1}, {0, 0, 0});
    // Radius 1.5 passes between the poles at distance 1 and 2, so neither lies on the circle.
    m.Radius = 1.5;
    setWindow(m, -5, 5, bottom, 5, 1, 1);
    // Draws into a fresh canvas and keeps just the lines in the axes' colour, so two calls differ
    // only by the marks. The extras hold a pointer, so the vector has to outlive the call; nullptr
    // means no zeros are shown.
    const auto axesLines = [&m](const std::vector<Zero>* zeros) {
        RecordingCanvas canvas;
        ZeichnenExtras extras;
        extras.zeros = zeros;
        Zeichnen(m, canvas, false, extras);
        return canvas.lines(m.FarbeKoordinaten);
    };
    const std::vector<Op> plain = axesLines(nullptr);
    const std::vector<Zero> zeros{{0, 0, 1e-16}};
    const std::vector<Op> marked = axesLines(&zeros);
    constexpr std::size_t sides = 16;
    // The marks follow the axes: two diagonals for the cross at the one zero, then 16 sides per
    // ring. Two rings add 2 + 32 = 34 lines, the polynomial adds only the 2.
    QCOMPARE(marked.size(), plain.size() + 2 + sides * std::size_t(rings.size()));
    const Op& diagonal = marked[plain.size()];
    // The zero at the origin appears at (0 + 5, 5 - 0), the middle of the cross.
    QCOMPARE((diagonal.from + diagonal.to) / 2, QPointF(5, 5));
    // Half a diagonal gives the size of the mark separately in x and y, because canvas units need
    // not be equal in the two directions.
    const QPointF arm = (diagonal.to - diagonal.from) / 2;
    for (qsizetype r = 0; r < rings.size(); ++r) {
        for (std::size_t side = 0; side < sides; ++side) {
            // Skips the axes and the cross, then takes the block of 16 sides for ring r. The rings
            // must therefore be drawn in the order of the table.
            const Op& line = marked[plain.size() + 2 + sides * std::size_t(r) + side];
            for (const QPointF end : {line.from, line.to}) {
                const QPointF d = end - rings[r];
                // Dividing by the arm turns an ellipse in canvas units into a unit circle, so both
                // ends of a side must lie at distance 1 from the ring's centre. The sign of the
                // arm does not matter to hypot().
                QVERIFY(std::abs(std::hypot(d.x() / arm.x(), d.y() / arm.y()) - 1) < 1e-3);
            }
        }
    }
}

// PlotArea is a widget and needs the application object that this macro creates. The moc file is
// included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(ZeichnenTest)
#include "tst_zeichnen.moc"
