/*
 * Checks what Drucken puts on a page, first as recorded operations and then as a real PDF. Most
 * tests build a model, print a window of it through print(), which turns an ArithmeticError into a
 * value, and hand the recorded operations to comparePage; that walks them in drawing order: scale,
 * curves, axes, end of document. The PDF tests send the same call through a PageCanvas and read
 * the file back with poppler, skipping what needs it when it is missing. Labels depend on the
 * process-wide default locale, so init sets it anew before each test and data row.
 */
#include "ArithmeticError.h"
#include "Drucken.h"
#include "FileContents.h"
#include "ImageChecks.h"
#include "Numbers.h"
#include "PageCanvas.h"
#include "PlotReference.h"
#include "Poppler.h"
#include "RecordingPage.h"
#include "modKomplex.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

using namespace reference;

namespace {

// The printed window in the plane's own coordinates, not page units. The order of the fields
// matters: the tests fill it by position, as left, right, bottom, top, which is also the order in
// which print hands them to Drucken.
struct Printed {
    double left;
    double right;
    double bottom;
    double top;
};

// Everything of the model that printing must leave as it is, bit for bit.
std::vector<std::uint64_t> keptOf(const modKomplex& m) {
    // The view, grid steps and circle come first, in a fixed order, so two snapshots can be
    // compared element by element.
    std::vector<double> values{m.RandLinks, m.RandRechts, m.RandUnten, m.RandOben, m.RasterRe,
                               m.RasterIm,  m.Radius,     m.ZentrumRe, m.ZentrumIm};
    // The coefficients go in at their full length, so an added or dropped coefficient changes the
    // size of the snapshot and shows as a difference too.
    values.insert(values.end(), m.KoeffRe.begin(), m.KoeffRe.end());
    values.insert(values.end(), m.KoeffIm.begin(), m.KoeffIm.end());
    std::vector<std::uint64_t> kept{std::uint64_t(m.Grad), m.FarbeHintergrund, m.FarbeKoordinaten,
                                    m.FarbeUrbild, m.FarbeBild};
    for (double value : values) {
        // Comparing bit patterns tells 0.0 from -0.0 and lets a NaN equal itself, which comparing
        // doubles would not.
        kept.push_back(std::bit_cast<std::uint64_t>(value));
    }
    return kept;
}

// Returns nullopt when Drucken comes back normally, else the code of the ArithmeticError. Other
// exceptions pass through and fail the test. The call gives no extras, so these tests cover the
// plain page.
std::optional<ArithmeticError::Code> print(const modKomplex& m, PrinterPage& page,
                                           const Printed& w) {
    try {
        Drucken(m, page, w.left, w.right, w.bottom, w.top);
    } catch (const ArithmeticError& e) {
        return e.code();
    }
    return std::nullopt;
}

// The step itself is thrown away; only the error counts. Tests take their expected code from here,
// so they demand that printing reports the same error as the grid step, whichever code that is.
std::optional<ArithmeticError::Code> rasterError(double from, double to) {
    try {
        modKomplex::Raster(from, to);
    } catch (const ArithmeticError& e) {
        return e.code();
    }
    return std::nullopt;
}

// Returns std::size_t, and QCOMPARE wants both sides of one type, hence the std::size_t(...)
// around the expected numbers in the tests.
std::size_t count(const std::vector<Op>& ops, Kind kind) {
    return std::count_if(ops.begin(), ops.end(), [&](const Op& op) { return op.kind == kind; });
}

// The texts keep their leading and trailing blanks, which are part of what is compared.
QStringList texts(const std::vector<Op>& labels) {
    QStringList result;
    for (const Op& op : labels) {
        result << op.text;
    }
    return result;
}

// Circle and image segments against the printed window.
void compareCurves(const std::vector<Op>& ops, std::size_t start, const modKomplex& m,
                   const Printed& w) {
    // The qualification is needed: unqualified, the name would find only this function, which
    // hides the one from the reference namespace. Left and top are enough, because page positions
    // are measured from the window's top left corner.
    reference::compareCurves(ops, start, m, w.left, w.top);
}

// One axis with the step the printed window gives it.
void compareAxis(const Axis& axis, const modKomplex& m, const Printed& w, bool real) {
    // Page coordinates start at the window's top left corner with y growing downwards. For the
    // window -2.5 .. 2.5 by -1 .. 1 the real axis runs from (0, 1) to (5, 1) and the imaginary one
    // from (2.5, 0) to (2.5, 2).
    const double h = w.top - w.bottom;
    const double width = w.right - w.left;
    QCOMPARE(axis.line.kind, Kind::Line);
    QCOMPARE(axis.line.color, m.FarbeKoordinaten);
    if (real) {
        QCOMPARE(exact(axis.line.from), exact(0.0f, single(w.top)));
        QCOMPARE(exact(axis.line.to), exact(single(width), single(w.top)));
    } else {
        QCOMPARE(exact(axis.line.from), exact(single(-w.left), 0.0f));
        QCOMPARE(exact(axis.line.to), exact(single(-w.left), single(h)));
    }
    // The step comes from the printed window, never from m.RasterRe or m.RasterIm, which belong to
    // the screen.
    const double step =
        real ? modKomplex::Raster(w.left, w.right) : modKomplex::Raster(w.bottom, w.top);
    const double low = real ? w.left : w.bottom;
    const double high = real ? w.right : w.top;
    // The first multiple of the step strictly above the lower edge. With low = -2.5 and step = 0.5
    // this is floor(-5 + 1) * 0.5 = -2, so an edge that is itself a multiple gets no tick.
    const double first = std::floor(low / step + 1) * step;
    // Far from the origin the step may vanish in the counter: then no tick.
    const std::vector<double> counters =
        first + step == first ? std::vector<double>{} : tickCounters(low, high, step);
    // A failed QCOMPARE returns from this function, so the loop below does not index past the
    // ticks that were drawn.
    QCOMPARE(axis.ticks.size(), counters.size());
    for (std::size_t i = 0; i < counters.size(); ++i) {
        const double u = counters[i];
        // A tick is a fiftieth of the window long and centred on its axis, so it starts a
        // hundredth before it. With width 5 and left -2.5, a tick of the imaginary axis runs from
        // x = 2.45 to x = 2.55.
        const float x = real ? single(u - w.left) : single(-w.left - width / 100);
        const float y = real ? single(w.top - h / 100) : single(w.top - u);
        const float dx = real ? 0.0f : single(width / 50);
        const float dy = real ? single(h / 50) : 0.0f;
        QCOMPARE(axis.ticks[i].color, m.FarbeKoordinaten);
        QCOMPARE(exact(axis.ticks[i].from), exact(x, y));
        // The end is the rounded start plus the rounded length, rounded once more. Working it out
        // in double from the unrounded values could differ in the last bit, and the comparison is
        // exact.
        QCOMPARE(exact(axis.ticks[i].to), exact(single(x + dx), single(y + dy)));
        // A label starts where its tick ends: below the real axis, to the right of the imaginary
        // one.
        QCOMPARE(exact(axis.labels[i].from), exact(axis.ticks[i].to));
        QCOMPARE(axis.labels[i].text, numbers::printForm(labelValue(u, step)));
    }
}

// What follows the curves and comes before the end of the document.
std::vector<Axis> printedAxes(const std::vector<Op>& ops) {
    // Two curves of 1000 segments each come first, counted from the first line.
    const std::size_t axes = firstLine(ops) + 2000;
    // With too few operations, or without the end of the document, there is nothing to split into
    // axes. The size test comes first, so back() is not called on an empty list and the range
    // below stays valid. A window that no axis crosses gets past this check and gives an empty
    // result as well.
    if (ops.size() <= axes || ops.back().kind != Kind::EndDoc) {
        return {};
    }
    return axesAfter(std::vector<Op>(ops.begin() + axes, ops.end() - 1), 0);
}

// The whole page: the scale of the printed window, nothing filled, the
// curves, the axes that cross the window, and the end of the document last.
void comparePage(const std::vector<Op>& ops, const modKomplex& m, const Printed& w) {
    QCOMPARE(count(ops, Kind::Clear), std::size_t(0));
    QCOMPARE(count(ops, Kind::KillDoc), std::size_t(0));
    QCOMPARE(count(ops, Kind::EndDoc), std::size_t(1));
    QVERIFY(!ops.empty());
    QCOMPARE(ops.back().kind, Kind::EndDoc);
    const std::size_t curves = firstLine(ops);
    // Needed before ops[curves - 1] is read below: with no state recorded ahead of the first line,
    // that index would wrap around.
    QVERIFY(curves > 0);
    for (std::size_t i = 0; i < curves; ++i) {
        QCOMPARE(ops[i].kind, Kind::State);
    }
    // The last state before the first line is the scale in force when the curves start: a user
    // scale as wide and as high as the window.
    QVERIFY(ops[curves - 1].user);
    QCOMPARE(exact(ops[curves - 1].scaleWidth), exact(single(w.right - w.left)));
    QCOMPARE(exact(ops[curves - 1].scaleHeight), exact(single(w.top - w.bottom)));
    compareCurves(ops, curves, m, w);
    // A failed check inside compareCurves leaves only that function, so the failure has to be
    // asked for here to stop the comparison.
    if (QTest::currentTestFailed()) {
        return;
    }
    const std::vector<Axis> drawn = printedAxes(ops);
    // Strict on both sides: an axis that only touches an edge of the window is not drawn. The two
    // flags add up to the expected number of axes, 0, 1 or 2.
    const bool real = w.bottom < 0 && w.top > 0;
    const bool imaginary = w.left < 0 && w.right > 0;
    QCOMPARE(drawn.size(), std::size_t(real + imaginary));
    if (real) {
        // The real axis comes before the imaginary one. If only one is drawn, front() and back()
        // are the same element, so each branch still gets its own axis.
        compareAxis(drawn.front(), m, w, true);
    }
    if (imaginary) {
        compareAxis(drawn.back(), m, w, false);
    }
}

// Whether a box of pixels covers `share` of the printable area (fractions of
// its width and height), to within the pixel a thin line may land beside.
bool covers(const QRectF& box, const QRectF& printable, const QRectF& share, QString& why) {
    const QRectF ideal(printable.left() + share.left() * printable.width(),
                       printable.top() + share.top() * printable.height(),
                       share.width() * printable.width(), share.height() * printable.height());
    // In pixels. The right and bottom edges below are allowed one more, 2.5 in all.
    const double tolerance = 1.5;
    why.clear();
    const bool ok = std::abs(box.left() - ideal.left()) <= tolerance &&
                    std::abs(box.top() - ideal.top()) <= tolerance &&
                    std::abs(box.right() - ideal.right()) <= tolerance + 1 &&
                    std::abs(box.bottom() - ideal.bottom()) <= tolerance + 1;
    // The text is written whether or not the box fits; the QDebug temporary puts it into `why` by
    // the end of the statement.
    QDebug(&why) << box << "instead of" << ideal;
    return ok;
}

} // namespace

// QTest runs each private slot as a test and calls a slot ending in _data first to fill the rows
// for its namesake. Slots share no members; the default locale is the state that outlives them.
class DruckenTest : public QObject {
    Q_OBJECT
private slots:
    // Undoes a locale left by the row before, such as the German rows of ticksOfPrintedWindow and
    // pdfPage.
    void init() { QLocale::setDefault(english); }

    void printsWindowOntoPage_data();
    void printsWindowOntoPage();
    void scaleThenCurvesWithoutBackground();
    void ticksOfPrintedWindow_data();
    void ticksOfPrintedWindow();
    void axesOnlyWhereWindowCrossesThem_data();
    void axesOnlyWhereWindowCrossesThem();
    void windowWithoutAreaPrintsNothing_data();
    void windowWithoutAreaPrintsNothing();
    void noPolynomialBeginsNoDocument();
    void errorDropsDocument_data();
    void errorDropsDocument();

    void pdfPage_data();
    void pdfPage();
    void errorOnPageKeepsOlderFile();
    void curveWidthOnlyForTheCurves();
    void curveWidthKeepsItsShareOfThePage_data();
    void curveWidthKeepsItsShareOfThePage();
};

// Coefficients stand in ascending order, so {0, 1} is f(z) = z. The windows after the first are
// lopsided, so swapped edges would show. In the last row neighbouring doubles are 2 apart: the
// window 1e16 - 2 .. 1e16 + 2 holds just three real values, and a step below 1 vanishes when
// added, the case in which compareAxis expects no ticks.
void DruckenTest::printsWindowOntoPage_data() {
    QTest::addColumn<QList<double>>("re");
    QTest::addColumn<QList<double>>("im");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("centreRe");
    QTest::addColumn<double>("centreIm");
    QTest::addColumn<QList<double>>("window");

    QTest::newRow("identity, start window") << QList<double>{0, 1} << QList<double>{0, 0} << 1.0
                                            << 0.0 << 0.0 << QList<double>{-1, 1, -1, 1};
    QTest::newRow("quadratic, marked region")
        << QList<double>{1, 0.5, 1} << QList<double>{0, -0.25, 0.3} << 2.5 << 0.3 << -1.7
        << QList<double>{-1.234375, 3.5, -6.75, 0.875};
    QTest::newRow("cubic, window beside the curves")
        << QList<double>{-0.7, 0, 0, 0.05} << QList<double>{0.2, 1.1, 0, 0} << 1.3 << -0.4 << 0.9
        << QList<double>{-7.25, 3.5, -1.125, 6.5};
    // Far from the origin a double has few bits left below the point, so the
    // order of the additions shows even in single precision.
    QTest::newRow("circle far out on the real axis")
        << QList<double>{0, 1} << QList<double>{0, 0} << 1.0 << 1e16 << 0.5
        << QList<double>{1e16 - 2, 1e16 + 2, -1, 2};
}

void DruckenTest::printsWindowOntoPage() {
    QFETCH(QList<double>, re);
    QFETCH(QList<double>, im);
    QFETCH(double, radius);
    QFETCH(double, centreRe);
    QFETCH(double, centreIm);
    QFETCH(QList<double>, window);
    modKomplex m = polynomial(re, im);
    m.Radius = radius;
    m.ZentrumRe = centreRe;
    m.ZentrumIm = centreIm;
    // A view and steps of the screen's own that must not reach the page.
    m.RandLinks = 10;
    m.RandRechts = 20;
    m.RandUnten = 30;
    m.RandOben = 40;
    m.RasterRe = 7;
    m.RasterIm = 7;
    m.FarbeKoordinaten = 0x00AA00;
    // Taken after the screen's values are set, so the comparison at the end shows that printing
    // put nothing of its window or steps into the model.
    const std::vector<std::uint64_t> before = keptOf(m);
    const Printed w{window[0], window[1], window[2], window[3]};
    RecordingPage page;

    QCOMPARE(print(m, page, w), std::nullopt);

    // A failure inside comparePage is recorded but does not end this test; the model is compared
    // all the same.
    comparePage(page.ops, m, w);
    QCOMPARE(keptOf(m), before);
}

void DruckenTest::scaleThenCurvesWithoutBackground() {
    modKomplex m = polynomial({0, 1}, {0, 0});
    // A background colour of its own, so that a line drawn in it could be recognised among the
    // others.
    m.FarbeHintergrund = 0x123456;
    RecordingPage page(QSizeF(9583, 13699));

    QCOMPARE(print(m, page, {-2, 2, -1, 1}), std::nullopt);

    // Reset, user scale, height, width: only the changes count.
    std::vector<Op> setup;
    // Setting one property may be recorded without changing anything. Dropping states equal to the
    // one before leaves the sequence of real changes.
    for (std::size_t i = 0; i < firstLine(page.ops); ++i) {
        const Op& op = page.ops[i];
        if (setup.empty() || op.user != setup.back().user ||
            op.scaleWidth != setup.back().scaleWidth ||
            op.scaleHeight != setup.back().scaleHeight) {
            setup.push_back(op);
        }
    }
    struct Step {
        bool user;
        float width;
        float height;
    };
    // The window is 4 wide and 2 high. Height is set before width, so a state of 9583 by 2 lies
    // between the page's own scale and the final one.
    const std::vector<Step> expected{
        {false, 9583, 13699}, {true, 9583, 13699}, {true, 9583, 2}, {true, 4, 2}};
    QCOMPARE(setup.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(setup[i].kind, Kind::State);
        QCOMPARE(setup[i].user, expected[i].user);
        QCOMPARE(exact(setup[i].scaleWidth), exact(expected[i].width));
        QCOMPARE(exact(setup[i].scaleHeight), exact(expected[i].height));
    }
    QCOMPARE(count(page.ops, Kind::Clear), std::size_t(0));
    for (const Op& op : page.ops) {
        QVERIFY(op.kind != Kind::Line || op.color != m.FarbeHintergrund);
    }
}

// Each number ends in a blank, and one that is not negative also starts with a blank in the place
// of the sign. Widths 5 and 2 give steps 0.5 and 0.2, hence ten labels on either axis. The locale
// changes only the decimal sign.
void DruckenTest::ticksOfPrintedWindow_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("realLabels");
    QTest::addColumn<QStringList>("imaginaryLabels");
    QTest::newRow("en_US") << english << QStringList{"-2 ",   "-1.5 ", "-1 ",   "-0.5 ", " 0 ",
                                                     " 0.5 ", " 1 ",   " 1.5 ", " 2 ",   " 2.5 "}
                           << QStringList{"-0.8 ", "-0.6 ", "-0.4 ", "-0.2 ", " 0 ",
                                          " 0.2 ", " 0.4 ", " 0.6 ", " 0.8 ", " 1 "};
    QTest::newRow("de_DE") << german << QStringList{"-2 ",   "-1,5 ", "-1 ",   "-0,5 ", " 0 ",
                                                    " 0,5 ", " 1 ",   " 1,5 ", " 2 ",   " 2,5 "}
                           << QStringList{"-0,8 ", "-0,6 ", "-0,4 ", "-0,2 ", " 0 ",
                                          " 0,2 ", " 0,4 ", " 0,6 ", " 0,8 ", " 1 "};
}

void DruckenTest::ticksOfPrintedWindow() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, realLabels);
    QFETCH(QStringList, imaginaryLabels);
    // Must be set before printing, since the labels are formatted while the page is drawn;
    // comparePage then formats its expected texts under the same locale.
    QLocale::setDefault(locale);
    modKomplex m = polynomial({0, 1}, {0, 0});
    // The screen's steps differ: the page takes its own from the window.
    m.RasterRe = 1;
    m.RasterIm = 0.25;
    const Printed w{-2.5, 2.5, -1, 1};
    RecordingPage page;

    QCOMPARE(print(m, page, w), std::nullopt);

    comparePage(page.ops, m, w);
    const std::vector<Axis> drawn = printedAxes(page.ops);
    // Guards the indexing of both axes below.
    QCOMPARE(drawn.size(), std::size_t(2));
    QCOMPARE(texts(drawn[0].labels), realLabels);
    QCOMPARE(texts(drawn[1].labels), imaginaryLabels);
    // None on the left edge, one on the right edge; the same for bottom and top.
    QCOMPARE(exact(drawn[0].ticks.front().from.x()), exact(0.5f));
    // Positions count from the left edge: the last tick, 2.5, lies 2.5 - -2.5 = 5 from it, which
    // is the full width. On the imaginary axis they count from the top, so -0.8 lies at 1.8 and 1
    // at 0.
    QCOMPARE(exact(drawn[0].ticks.back().from.x()), exact(5.0f));
    QCOMPARE(exact(drawn[1].ticks.front().from.y()), exact(single(1 - -0.8)));
    QCOMPARE(exact(drawn[1].ticks.back().from.y()), exact(0.0f));
}

// An edge lying on an axis does not count as crossing it. The first four rows therefore keep just
// the other axis, the origin outside or in a corner leaves none, and the origin inside gives both.
void DruckenTest::axesOnlyWhereWindowCrossesThem_data() {
    QTest::addColumn<QList<double>>("window");
    QTest::newRow("bottom edge on the real axis") << QList<double>{-1, 1, 0, 2};
    QTest::newRow("top edge on the real axis") << QList<double>{-1, 1, -2, 0};
    QTest::newRow("left edge on the imaginary axis") << QList<double>{0, 2, -1, 1};
    QTest::newRow("right edge on the imaginary axis") << QList<double>{-2, 0, -1, 1};
    QTest::newRow("origin outside") << QList<double>{1, 2, 1, 2};
    QTest::newRow("corner at the origin") << QList<double>{0, 1, 0, 1};
    QTest::newRow("origin inside") << QList<double>{-1.5, 0.5, -0.5, 1.5};
}

void DruckenTest::axesOnlyWhereWindowCrossesThem() {
    QFETCH(QList<double>, window);
    modKomplex m = polynomial({0.5, 1}, {0, 0.5});
    RecordingPage page;

    QCOMPARE(print(m, page, {window[0], window[1], window[2], window[3]}), std::nullopt);

    // Curves and the end of the document in every case.
    comparePage(page.ops, m, {window[0], window[1], window[2], window[3]});
}

void DruckenTest::windowWithoutAreaPrintsNothing_data() {
    QTest::addColumn<QList<double>>("window");
    QTest::newRow("zero width") << QList<double>{0.75, 0.75, -1, 1};
    QTest::newRow("zero height") << QList<double>{-1, 1, 0.5, 0.5};
    QTest::newRow("negative width") << QList<double>{1, -1, -1, 1};
    QTest::newRow("negative height") << QList<double>{-1, 1, 1, -1};
    QTest::newRow("nothing at all") << QList<double>{0, 0, 0, 0};
}

void DruckenTest::windowWithoutAreaPrintsNothing() {
    QFETCH(QList<double>, window);
    modKomplex m = polynomial({0, 1}, {0, 0});
    RecordingPage page;
    // The horizontal step is worked out first, so a window without width reports that error even
    // if its height is missing too, as in the row of zeros. Only with a positive width does the
    // vertical step decide: for "zero height", 1 > -1 leads to the error for 0.5 .. 0.5.
    const std::optional<ArithmeticError::Code> expected = window[1] > window[0]
                                                              ? rasterError(window[2], window[3])
                                                              : rasterError(window[0], window[1]);
    // Without this, a Raster that accepted such a range would make the expected value nullopt, and
    // a successful print would pass.
    QVERIFY(expected);

    QCOMPARE(print(m, page, {window[0], window[1], window[2], window[3]}), expected);

    // The grid step fails before anything reaches the printer.
    QVERIFY(page.ops.empty());
}

// Printing with nothing but the start values is no error: it returns normally, and the page sees
// neither a state nor an end or a drop of a document.
void DruckenTest::noPolynomialBeginsNoDocument() {
    modKomplex m;
    m.setStartValues();
    const std::vector<std::uint64_t> before = keptOf(m);
    RecordingPage page;

    QCOMPARE(print(m, page, {-1, 1, -1, 1}), std::nullopt);

    QVERIFY(page.ops.empty());
    QCOMPARE(keptOf(m), before);
}

void DruckenTest::errorDropsDocument_data() {
    QTest::addColumn<QList<double>>("re");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QList<double>>("window");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("linesDrawn");
    QTest::addColumn<bool>("pageTouched");
    // 1e39 is beyond the largest float, about 3.4e38. Circle and image segments take turns, so one
    // circle segment is drawn before the first image segment fails.
    QTest::newRow("image beyond single range")
        << QList<double>{0, 1e39} << 1.0 << QList<double>{-1, 1, -1, 1}
        << int(ArithmeticError::Overflow) << 1 << true;
    // The width, 2e39, does not fit a float, so setting the scale fails: the page has been
    // touched, but no line is drawn.
    QTest::newRow("window wider than single range")
        << QList<double>{0, 1} << 1.0 << QList<double>{-1e39, 1e39, -1e39, 1e39}
        << int(ArithmeticError::Overflow) << 0 << true;
    // The fourth power of 1e100 is 1e400, beyond the range of a double. The samples are computed
    // before the page is used, so nothing reaches it.
    QTest::newRow("overflow while sampling")
        << QList<double>{0, 0, 0, 0, 1} << 1e100 << QList<double>{-1, 1, -1, 1}
        << int(ArithmeticError::Overflow) << 0 << false;
}

void DruckenTest::errorDropsDocument() {
    QFETCH(QList<double>, re);
    QFETCH(double, radius);
    QFETCH(QList<double>, window);
    QFETCH(int, error);
    QFETCH(int, linesDrawn);
    QFETCH(bool, pageTouched);
    modKomplex m = polynomial(re, QList<double>(re.size(), 0.0));
    m.Radius = radius;
    RecordingPage page;

    QCOMPARE(print(m, page, {window[0], window[1], window[2], window[3]}),
             std::optional(ArithmeticError::Code(error)));

    QCOMPARE(count(page.ops, Kind::Line), std::size_t(linesDrawn));
    QCOMPARE(count(page.ops, Kind::EndDoc), std::size_t(0));
    // A page that was used must be dropped exactly once, as the last operation. One that was never
    // used has no document to drop, so not even a KillDoc may appear.
    if (pageTouched) {
        QCOMPARE(page.ops.back().kind, Kind::KillDoc);
        QCOMPARE(count(page.ops, Kind::KillDoc), std::size_t(1));
    } else {
        QVERIFY(page.ops.empty());
    }
}

void DruckenTest::pdfPage_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en_US") << english;
    QTest::newRow("de_DE") << german;
}

void DruckenTest::pdfPage() {
    if (!Poppler::available()) {
        QSKIP("poppler-utils is missing (scripts/install-packages test installs it)");
    }
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file lives in the temporary directory, which removes itself with its contents when the
    // test returns.
    const QString pdf = dir.filePath("page.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // f(z) = 2z on the start circle, in a square window on a portrait page.
    modKomplex m = polynomial({0, 2}, {0, 0});
    const Printed w{-2.5, 2.5, -2.5, 2.5};
    PageCanvas page(printer, QApplication::font());

    QCOMPARE(print(m, page, w), std::nullopt);

    QCOMPARE(Poppler::pages(pdf), 1);

    const int dpi = 50;
    const QImage picture = Poppler::render(pdf, dpi, dir.filePath("page"));
    QVERIFY(!picture.isNull());
    const QRectF paper = printer.paperRect(QPrinter::Point);
    // Points become pixels by dpi / 72, and a part of a pixel counts as a whole one: a sheet 595
    // points wide gives 413.2, so 414 pixels.
    QCOMPARE(picture.size(), QSize(int(std::ceil(paper.width() * dpi / 72)),
                                   int(std::ceil(paper.height() * dpi / 72))));
    // The printable area inside the margins, to which the window is stretched; paperRect above is
    // the whole sheet.
    const QRectF pageRect = printer.pageRect(QPrinter::Point);
    const QRectF printable(pageRect.topLeft() * dpi / 72, pageRect.size() * dpi / 72);
    QString why;
    // The image curve, a circle of radius 2, spans 4 of the window's 5 units
    // both ways; the circle itself 2 of them: both stand upright on the page.
    QVERIFY2(covers(boundingBox(picture, isRed), printable, QRectF(0.1, 0.1, 0.8, 0.8), why),
             qPrintable("image curve: " + why));
    // Radius 1 in a window from -2.5 to 2.5 starts at (-1 + 2.5) / 5 = 0.3 and covers 2 / 5 = 0.4
    // of the width.
    QVERIFY2(covers(boundingBox(picture, isBlue), printable, QRectF(0.3, 0.3, 0.4, 0.4), why),
             qPrintable("circle: " + why));
    const QRectF blue = boundingBox(picture, isBlue);
    // Both directions fill the page independently, so on a portrait page a square window turns the
    // circle into an upright ellipse.
    QVERIFY(blue.height() > 1.3 * blue.width());
    // The axes cross the whole printable area through its middle.
    const auto blackRun = [&](QPoint from, QPoint step, int length) {
        // Counts the black pixels on the way rather than the longest run, so the result equals the
        // length only if the line has no gap.
        int found = 0;
        for (QPoint p = from; length-- > 0; p += step) {
            found += isBlack(picture.pixel(p)) ? 1 : 0;
        }
        return found;
    };
    const int middleX = int(printable.center().x());
    const int middleY = int(printable.center().y());
    int bestRow = 0;
    int bestColumn = 0;
    // A thin line may land one pixel beside the computed middle, so the neighbouring rows and
    // columns are tried and the best one counts. The walk starts a pixel inside the area and is
    // two pixels shorter, which leaves out the ends.
    for (int d = -1; d <= 1; ++d) {
        bestRow = std::max(bestRow, blackRun(QPoint(int(printable.left()) + 1, middleY + d),
                                             QPoint(1, 0), int(printable.width()) - 2));
        bestColumn = std::max(bestColumn, blackRun(QPoint(middleX + d, int(printable.top()) + 1),
                                                   QPoint(0, 1), int(printable.height()) - 2));
    }
    QCOMPARE(bestRow, int(printable.width()) - 2);
    QCOMPARE(bestColumn, int(printable.height()) - 2);

    // Every label is text, at the lower end of its tick (real axis) or the
    // right end (imaginary axis), in the locale's print form.
    std::vector<Poppler::Word> words = Poppler::words(pdf);
    // Ten ticks on either axis, from -2 to 2.5 in steps of 0.5, the 0 appearing on both.
    QCOMPARE(words.size(), std::size_t(20));
    const double step = 0.5;
    for (const bool real : {true, false}) {
        for (const double u : tickCounters(-2.5, 2.5, step)) {
            // Words read from the PDF carry no blanks, so the label's own are cut off before
            // comparing.
            const QString label = numbers::printForm(labelValue(u, step)).trimmed();
            // The label's top-left corner as a share of the printable area.
            const QPointF share =
                real ? QPointF((u + 2.5) / 5, 0.5 + 0.01) : QPointF(0.5 + 0.01, (2.5 - u) / 5);
            // In points, like the word boxes. For 0 on the real axis the share is (0.5, 0.51), the
            // lower end of the tick; on the imaginary axis it is (0.51, 0.5).
            const QPointF corner(pageRect.left() + share.x() * pageRect.width(),
                                 pageRect.top() + share.y() * pageRect.height());
            const auto it = std::find_if(words.begin(), words.end(), [&](const auto& word) {
                // The label on the right edge runs off the paper.
                const bool cut =
                    word.box.right() > paper.right() - 1 && label.startsWith(word.text);
                // The blank in front of a positive label comes first.
                return (word.text == label || cut) && word.box.left() >= corner.x() - 0.5 &&
                       word.box.left() <= corner.x() + 6 &&
                       std::abs(word.box.top() - corner.y()) <= 3;
            });
            QVERIFY2(it != words.end(),
                     qPrintable(
                         QString("label %1 at %2, %3").arg(label).arg(corner.x()).arg(corner.y())));
            // Each word may serve one label only, which keeps the two zeros apart. As there are as
            // many words as labels, none is left over at the end.
            words.erase(it);
        }
    }
}

void DruckenTest::errorOnPageKeepsOlderFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath("page.pdf");
    // Printing must replace this file only once a document is complete, so its contents show
    // whether a dropped one got through.
    QVERIFY(writeFile(pdf, "an older page"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The first image segment leaves the single range, after a circle segment.
    modKomplex m = polynomial({0, 1e39}, {0, 0});
    PageCanvas page(printer, QApplication::font());

    QCOMPARE(print(m, page, {-1, 1, -1, 1}), std::optional(ArithmeticError::Overflow));

    QCOMPARE(contents(pdf), QByteArray("an older page"));
    // No half-written file may stay beside the old one either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.pdf"});
    // The next document starts afresh and is one whole page.
    m = polynomial({0, 1}, {0, 0});
    // The same canvas and printer are used again, so this also shows that a dropped document
    // leaves both ready for another.
    QCOMPARE(print(m, page, {-1, 1, -1, 1}), std::nullopt);
    // The closing mark of a PDF: the file has been written to its end by the time Drucken returns.
    QVERIFY(contents(pdf).endsWith("%%EOF\n"));
    if (Poppler::available()) {
        QCOMPARE(Poppler::pages(pdf), 1);
    }
}

void DruckenTest::curveWidthOnlyForTheCurves() {
    modKomplex m = polynomial({0, 2}, {0, 0});
    // The operations are told apart by colour, so the axes need one that neither curve has.
    m.FarbeKoordinaten = 0x00AA00;
    RecordingPage page;
    DruckenExtras extras;
    extras.curveWidth = 4;

    Drucken(m, page, -2.5, 2.5, -2.5, 2.5, extras);

    QCOMPARE(page.lines(m.FarbeUrbild).size(), std::size_t(plot::segments));
    QCOMPARE(page.lines(m.FarbeBild).size(), std::size_t(plot::segments));
    // Makes sure that the loop below really meets lines of the axes, whose width must stay 1.
    QVERIFY(!page.lines(m.FarbeKoordinaten).empty());
    for (const Op& op : page.ops) {
        if (op.kind == Kind::Line) {
            QCOMPARE(op.width, op.color == m.FarbeKoordinaten ? 1 : 4);
        }
    }
    // Over the portrait the curves' halos are as wide as the curves.
    RecordingPage onPortrait;
    // Called with the window and the size in pixels; a plain grey picture of that size will do,
    // since only the lines over it are examined.
    extras.portrait = [](const plot::Window&, QSize pixels) {
        QImage picture(pixels, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        return picture;
    };
    Drucken(m, onPortrait, -2.5, 2.5, -2.5, 2.5, extras);
    int halos = 0;
    for (const Op& op : onPortrait.ops) {
        if (op.kind == Kind::LineHalo) {
            QCOMPARE(op.width, op.color == m.FarbeKoordinaten ? 1 : 4);
            // The recorded colour of a halo line is that of the line it surrounds, so this counts
            // the circle's segments.
            halos += op.color == m.FarbeUrbild;
        }
    }
    // Without this count the loop would also pass if no halo had been drawn at all.
    QCOMPARE(halos, plot::segments);
}

void DruckenTest::curveWidthKeepsItsShareOfThePage_data() {
    QTest::addColumn<int>("width");
    // The printer's own line, 0.25 mm.
    QTest::newRow("1") << 1;
    QTest::newRow("3") << 3;
    QTest::newRow("10") << 10;
}

void DruckenTest::curveWidthKeepsItsShareOfThePage() {
    if (!Poppler::available()) {
        QSKIP("poppler-utils is missing (scripts/install-packages test installs it)");
    }
    QFETCH(int, width);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath("page.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The start circle of radius 1 in a square window: its top runs level.
    modKomplex m = polynomial({0, 2}, {0, 0});
    PageCanvas page(printer, QApplication::font());
    DruckenExtras extras;
    extras.curveWidth = width;
    Drucken(m, page, -2.5, 2.5, -2.5, 2.5, extras);

    // A column through the circle's top, beside the imaginary axis, at 600 dpi.
    const int dpi = 600;
    const QRectF pageRect = printer.pageRect(QPrinter::Point);
    // Column 0.53 is x = 0.53 * 5 - 2.5 = 0.15 in the window, clear of the black axis at 0. Row
    // 0.3 is y = 2.5 - 0.3 * 5 = 1, the top of the circle.
    const QPointF top(pageRect.left() + 0.53 * pageRect.width(),
                      pageRect.top() + 0.3 * pageRect.height());
    const QPoint at = (top * dpi / 72).toPoint();
    // Renders only a strip one pixel wide and 400 high, with the circle's top in the middle.
    // Smoothing of vector graphics is off, so a pixel is either in the curve's colour or not, and
    // counting gives a thickness.
    Poppler::run("pdftoppm", {"-r", QString::number(dpi), "-png", "-aaVector", "no", "-singlefile",
                              "-x", QString::number(at.x()), "-y", QString::number(at.y() - 200),
                              "-W", "1", "-H", "400", pdf, dir.filePath("column")});
    const QImage column = QImage(dir.filePath("column.png")).convertToFormat(QImage::Format_RGB32);
    // Also catches a rendering that failed: a missing file loads as a null image, whose size is 0
    // by 0.
    QCOMPARE(column.size(), QSize(1, 400));
    int thickness = 0;
    for (int y = 0; y < column.height(); ++y) {
        // Only the circle is blue; the image curve is red and does not add to the count.
        thickness += isBlue(column.pixel(0, y)) ? 1 : 0;
    }
    // The share of the page's printable width that the curve has of the 569
    // pixels of the designed plot, and never below the printer's line.
    const double hairline = 0.25 / 25.4 * dpi;
    // In pixels. With a printable width of 569 points, width 3 would be 3 points, which is 25
    // pixels at 600 dpi; the printer's line is about 5.9.
    const double pen = std::max(hairline, width * pageRect.width() / 569 * dpi / 72);
    // Measured a little off the top, where the circle, stretched to the
    // page's shape, already slopes; and a pixel either side for rounding.
    const double slope = 0.15 / std::sqrt(1 - 0.15 * 0.15) * pageRect.height() / pageRect.width();
    // A vertical cut through a sloping line is longer than the line is thick, by sqrt(1 + slope *
    // slope): about 1.023 for a slope of 0.217.
    const double expected = pen * std::sqrt(1 + slope * slope);
    QVERIFY2(std::abs(thickness - expected) <= 3,
             qPrintable(QString("%1 pixels, %2 expected").arg(thickness).arg(expected)));
}

// Supplies main with the application object, which has to exist before a test asks for
// QApplication::font(). The moc include that follows is needed because the Q_OBJECT class is
// defined in a source file, not a header.
QTEST_MAIN(DruckenTest)
#include "tst_drucken.moc"
