#include "Drucken.h"
#include "PlotReference.h"
#include "PolynomialOracle.h"
#include "RadiusMarks.h"
#include "RecordingCanvas.h"
#include "RecordingPage.h"
#include "Zeichnen.h"
#include "Zeros.h"

#include <QTest>

#include <cmath>
#include <numbers>
#include <vector>

using reference::Kind;
using reference::Op;

namespace {

ZeroSet criticalPointsOf(const modKomplex& m) {
    const auto terms = static_cast<std::ptrdiff_t>(m.termCount());
    return findCriticalPoints({m.KoeffRe.begin(), m.KoeffRe.begin() + terms},
                              {m.KoeffIm.begin(), m.KoeffIm.begin() + terms});
}

std::vector<Op> drawn(modKomplex& m, const ZeichnenExtras& extras) {
    RecordingCanvas canvas;
    Zeichnen(m, canvas, true, extras);
    return canvas.ops;
}

// How often the tangent of the drawn image curve turns, from its segments
// in the order drawn, the way round the plane runs (the canvas's y points
// down).
int tangentTurns(const std::vector<Op>& segments) {
    std::vector<double> directions;
    for (const Op& s : segments) {
        const double dx = s.to.x() - s.from.x();
        const double dy = s.from.y() - s.to.y();
        if (dx != 0 || dy != 0) {
            directions.push_back(std::atan2(dy, dx));
        }
    }
    double turned = 0;
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const double step = directions[(i + 1) % directions.size()] - directions[i];
        turned += std::remainder(step, 2 * std::numbers::pi);
    }
    return static_cast<int>(std::lround(turned / (2 * std::numbers::pi)));
}

int turnsAt(modKomplex m, double radius) {
    m.Radius = radius;
    RecordingCanvas canvas;
    Zeichnen(m, canvas, true);
    return tangentTurns(canvas.lines(m.FarbeBild));
}

} // namespace

class CriticalDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("MPS_JOBS")) {
            qputenv("MPS_JOBS", "1");
        }
    }

    // Where the circle passes a critical point, the image curve gains a loop
    // (a critical point of multiplicity m gives m): the tangent turns 1 + the
    // critical points inside times, just inside and just outside each mark.
    void loopAtEachMark_data() {
        QTest::addColumn<Coefficients>("coefficients");
        QTest::addColumn<Complex>("centre");
        const Coefficients cubic{0, -3, 0, 1};
        QTest::newRow("z^3 - 3z around 0") << cubic << Complex(0);
        QTest::newRow("z^3 - 3z around 0.2") << cubic << Complex(0.2);
        QTest::newRow("z^3 - 3z around 0.4i") << cubic << Complex(0, 0.4);
        QTest::newRow("z^4 - 2z^2 around 0.3") << Coefficients{0, 0, -2, 0, 1} << Complex(0.3);
        QTest::newRow("z^3 around 0.5") << Coefficients{0, 0, 0, 1} << Complex(0.5);
        QTest::newRow("z^2 + (2 - 4i) z around -1 + 2.5i")
            << Coefficients{0, {2, -4}, 1} << Complex(-1, 2.5);
        QTest::newRow("(z - 1)^4 around 0.1") << Coefficients{1, -4, 6, -4, 1} << Complex(0.1);
    }

    void loopAtEachMark() {
        QFETCH(Coefficients, coefficients);
        QFETCH(Complex, centre);
        const modKomplex m = polynomialOracle::mapping(coefficients, centre);
        const std::vector<RadiusMark> marks =
            radiusMarks(criticalPointsOf(m), centre.real(), centre.imag());
        QVERIFY(!marks.empty());
        int inside = 0;
        for (const RadiusMark& mark : marks) {
            // A tenth of the way out and in: the loop just born spans a few
            // dozen of the samples.
            const int before = turnsAt(m, mark.low * 0.9);
            const int after = turnsAt(m, mark.high * 1.1);
            QCOMPARE(before, 1 + inside);
            QCOMPARE(after - before, mark.multiplicity);
            inside += mark.multiplicity;
        }
    }

    // A diamond around each critical point in the window, a pixel wider than
    // the cross at the same place, in the axes' colour after the crosses.
    void diamondsBesideCrosses() {
        modKomplex m = polynomialOracle::mapping({0, -3, 0, 1});
        const std::vector<Zero> points{{1, 0, 1e-16}, {-1, 0, 1e-16}, {50, 0, 1e-16}};
        ZeichnenExtras extras;
        extras.zeros = &points;
        const std::vector<Op> crosses = drawn(m, extras);
        extras.criticalPoints = &points;
        const std::vector<Op> both = drawn(m, extras);
        // The 50 lies outside the fitted window: 2 crosses and 2 diamonds.
        QCOMPARE(both.size(), crosses.size() + 8);
        for (std::size_t i = 0; i < crosses.size(); ++i) {
            QCOMPARE(both[i].from, crosses[i].from);
            QCOMPARE(both[i].to, crosses[i].to);
        }
        for (int p = 0; p < 2; ++p) {
            // Each cross: two diagonals, from (x - a, y - a) and (x - a, y + a).
            const Op& diagonal = crosses[crosses.size() - 4 + 2 * p];
            const QPointF centre = (diagonal.from + diagonal.to) / 2;
            const QPointF arm = (diagonal.to - diagonal.from) / 2 * (4.0 / 3.0);
            const QPointF corners[] = {centre - QPointF(arm.x(), 0), centre - QPointF(0, arm.y()),
                                       centre + QPointF(arm.x(), 0), centre + QPointF(0, arm.y())};
            for (int side = 0; side < 4; ++side) {
                const Op& line = both[crosses.size() + 4 * p + side];
                QCOMPARE(line.kind, Kind::Line);
                QCOMPARE(line.color, m.FarbeKoordinaten);
                QVERIFY(std::hypot(line.from.x() - corners[side].x(),
                                   line.from.y() - corners[side].y()) < 1e-4);
                QVERIFY(std::hypot(line.to.x() - corners[(side + 1) % 4].x(),
                                   line.to.y() - corners[(side + 1) % 4].y()) < 1e-4);
            }
        }
    }

    // The page shows them as the screen does, at the page's own pixel.
    void printedToo() {
        const modKomplex m = polynomialOracle::mapping({0, -3, 0, 1});
        const std::vector<Zero> points{{1, 0, 1e-16}};
        RecordingPage plain;
        Drucken(m, plain, -2, 2, -2, 2);
        RecordingPage marked;
        DruckenExtras extras;
        extras.criticalPoints = &points;
        Drucken(m, marked, -2, 2, -2, 2, extras);
        const std::vector<Op> before = plain.lines(m.FarbeKoordinaten);
        const std::vector<Op> after = marked.lines(m.FarbeKoordinaten);
        QCOMPARE(after.size(), before.size() + 4);
        const double arm = 4 * marked.unitsPerPixel() / (marked.area().width() / 4);
        const Op& left = after[before.size()];
        // From the corner left of 1 + 0i, at (3, 2) in the page's scale.
        QVERIFY(std::abs(left.from.x() - (3 - arm)) < 1e-4);
        QVERIFY(std::abs(left.from.y() - 2) < 1e-4);
    }
};

QTEST_MAIN(CriticalDrawingTest)
#include "tst_critical_drawing.moc"
