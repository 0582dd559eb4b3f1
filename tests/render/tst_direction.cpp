#include "Drucken.h"
#include "PlotDrawing.h"
#include "PlotReference.h"
#include "RecordingCanvas.h"
#include "RecordingPage.h"
#include "Zeichnen.h"
#include "modKomplex.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace reference;

namespace {

constexpr double pi = std::numbers::pi;

// The marks are made of lines; in pixels of the designed plot, 569 x 345.
struct Line {
    QPointF from;
    QPointF to;
    double length() const { return std::hypot(to.x() - from.x(), to.y() - from.y()); }
    QPointF middle() const { return (from + to) / 2; }
};

struct Mark {
    Farbe color;
    std::vector<Line> lines;
};

double distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// f(z) = z^n on the unit circle.
modKomplex power(int n) {
    QList<double> re(n + 1, 0.0);
    re[n] = 1;
    return polynomial(re, QList<double>(n + 1, 0.0));
}

// The curves are drawn first, `curveLines` lines: both curves' 1000
// segments, less those of the image left out at poles.
std::size_t afterCurves(const std::vector<Op>& ops, int curveLines) {
    int lines = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == Kind::Line && ++lines == curveLines) {
            return i + 1;
        }
    }
    return ops.size();
}

bool sameOp(const Op& x, const Op& y) {
    return x.kind == y.kind && x.from == y.from && x.to == y.to && x.color == y.color &&
           x.text == y.text && x.user == y.user && x.scaleWidth == y.scaleWidth &&
           x.scaleHeight == y.scaleHeight;
}

// What a drawing with the marks has that the same drawing without them has
// not, checked to stand between the curves and the axes, all else alike.
std::vector<Op> marksOf(const std::vector<Op>& with, const std::vector<Op>& without,
                        int curveLines = 2000) {
    const std::size_t start = afterCurves(without, curveLines);
    const std::size_t added = with.size() - without.size();
    for (std::size_t i = 0; i < without.size(); ++i) {
        const Op& drawn = with[i < start ? i : i + added];
        if (!sameOp(drawn, without[i])) {
            QTest::qFail("the marks changed what else is drawn", __FILE__, __LINE__);
            return {};
        }
    }
    return {with.begin() + std::ptrdiff_t(start), with.begin() + std::ptrdiff_t(start + added)};
}

// The marks one after the other: a new one starts where the colour changes
// or the lines jump.
std::vector<Mark> group(const std::vector<Op>& ops, double pixelsX, double pixelsY) {
    std::vector<Mark> marks;
    for (const Op& op : ops) {
        const Line line{QPointF(op.from.x() * pixelsX, op.from.y() * pixelsY),
                        QPointF(op.to.x() * pixelsX, op.to.y() * pixelsY)};
        if (marks.empty() || marks.back().color != op.color ||
            distance(marks.back().lines.back().middle(), line.middle()) > 3) {
            marks.push_back({op.color, {}});
        }
        marks.back().lines.push_back(line);
    }
    return marks;
}

// How far p lies from the segment a .. b.
double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double squared = ab.x() * ab.x() + ab.y() * ab.y();
    const double s =
        squared > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / squared, 0.0, 1.0) : 0.0;
    return distance(p, a + ab * s);
}

// Whether the lines of a mark fill a shape: every point of the shape's
// inside, on a fine grid, lies within a quarter pixel of one of them.
template <typename Inside> bool fills(const Mark& mark, QPointF centre, Inside inside) {
    for (double dy = -5; dy <= 5; dy += 0.1) {
        for (double dx = -5; dx <= 5; dx += 0.1) {
            const QPointF p = centre + QPointF(dx, dy);
            if (!inside(p)) {
                continue;
            }
            bool covered = false;
            for (const Line& line : mark.lines) {
                covered = covered || distanceToSegment(p, line.from, line.to) <= 0.26;
            }
            if (!covered) {
                return false;
            }
        }
    }
    return true;
}

// A centre for telling marks apart: the middle of all their lines' ends.
QPointF centreOf(const Mark& mark) {
    QPointF sum;
    for (const Line& line : mark.lines) {
        sum += line.from + line.to;
    }
    return sum / (2.0 * double(mark.lines.size()));
}

void checkDot(const Mark& mark, Farbe color, QPointF centre) {
    QCOMPARE(mark.color, color);
    for (const Line& line : mark.lines) {
        QVERIFY(distance(line.from, centre) <= 2.5 + 1e-3);
        QVERIFY(distance(line.to, centre) <= 2.5 + 1e-3);
    }
    // About five pixels wide, filled.
    QVERIFY(fills(mark, centre, [&](QPointF p) { return distance(p, centre) < 2.4; }));
}

// The side of the line a .. b that p is on.
double side(QPointF p, QPointF a, QPointF b) {
    return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
}

// A filled arrowhead eight pixels long and six wide centred at `at`, its
// tip along `direction` (pixels, y down), and nothing of it elsewhere.
void checkArrowhead(const Mark& mark, Farbe color, QPointF at, QPointF direction) {
    QCOMPARE(mark.color, color);
    const QPointF d = direction / std::hypot(direction.x(), direction.y());
    const QPointF across(-d.y(), d.x());
    const QPointF tip = at + d * 4;
    const QPointF left = at - d * 4 + across * 3;
    const QPointF right = at - d * 4 - across * 3;
    // Inside all three edges, by `margin` pixels at least.
    const auto within = [&](QPointF p, double margin) {
        const auto inner = [&](QPointF a, QPointF b, QPointF opposite) {
            const double length = distance(a, b);
            return side(p, a, b) * (side(opposite, a, b) > 0 ? 1 : -1) / length >= margin;
        };
        return inner(tip, left, right) && inner(left, right, tip) && inner(right, tip, left);
    };
    for (const Line& line : mark.lines) {
        QVERIFY2(within(line.from, -1e-3) && within(line.to, -1e-3),
                 qPrintable(QString("(%1, %2) .. (%3, %4) outside the arrowhead at (%5, %6)")
                                .arg(line.from.x())
                                .arg(line.from.y())
                                .arg(line.to.x())
                                .arg(line.to.y())
                                .arg(at.x())
                                .arg(at.y())));
    }
    QVERIFY(fills(mark, at, [&](QPointF p) { return within(p, 0.05); }));
}

} // namespace

class DirectionTest : public QObject {
    Q_OBJECT

private slots:
    void marksOfPowers_data();
    void marksOfPowers();
    void runTwiceGivesPairs();
    void curveStandingStillHasOnlyItsDot();
    void pageHasTheMarksInItsPixels();
    void quotientMarksKeepOffItsPoles_data();
    void quotientMarksKeepOffItsPoles();
    void walkedPointAtAPole();
};

void DirectionTest::marksOfPowers_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("z") << 1;
    QTest::newRow("z^2") << 2;
    QTest::newRow("z^3") << 3;
}

void DirectionTest::marksOfPowers() {
    QFETCH(int, n);
    modKomplex m = power(n);
    RecordingCanvas plain;
    Zeichnen(m, plain, true);
    RecordingCanvas marked;
    ZeichnenExtras extras;
    extras.direction = true;
    Zeichnen(m, marked, true, extras);
    const std::vector<Op> ops = marksOf(marked.ops, plain.ops);

    // Fitted to the unit square: a unit is 284.5 pixels wide, 172.5 high.
    const double sx = 569 / (m.RandRechts - m.RandLinks);
    const double sy = 345 / (m.RandOben - m.RandUnten);
    const std::vector<Mark> marks =
        group(ops, 569 / marked.scaleWidth(), 345 / marked.scaleHeight());
    QCOMPARE(marks.size(), std::size_t(10));
    const auto pixel = [&](double re, double im) {
        return QPointF((re - m.RandLinks) * sx, (m.RandOben - im) * sy);
    };
    // The circle first, in its colour, then the image; each starts at 1.
    checkDot(marks[0], m.FarbeUrbild, pixel(1, 0));
    checkDot(marks[5], m.FarbeBild, pixel(1, 0));
    for (int k = 0; k < 4; ++k) {
        const double t = angle((2 * k + 1) * 125);
        // Counterclockwise: the way the angle grows, y down on the screen.
        checkArrowhead(marks[1 + k], m.FarbeUrbild, pixel(std::cos(t), std::sin(t)),
                       QPointF(-std::sin(t) * sx, -std::cos(t) * sy));
        checkArrowhead(marks[6 + k], m.FarbeBild, pixel(std::cos(n * t), std::sin(n * t)),
                       QPointF(-std::sin(n * t) * sx, -std::cos(n * t) * sy));
    }
}

void DirectionTest::runTwiceGivesPairs() {
    const auto imageArrows = [](int n) {
        modKomplex m = power(n);
        RecordingCanvas plain;
        Zeichnen(m, plain, true);
        RecordingCanvas marked;
        ZeichnenExtras extras;
        extras.direction = true;
        Zeichnen(m, marked, true, extras);
        std::vector<Mark> marks = group(marksOf(marked.ops, plain.ops), 569 / marked.scaleWidth(),
                                        345 / marked.scaleHeight());
        return std::vector<Mark>(marks.begin() + 6, marks.end());
    };
    const auto centre = centreOf;
    const auto sameLines = [](const Mark& a, const Mark& b) {
        if (a.lines.size() != b.lines.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.lines.size(); ++i) {
            if (distance(a.lines[i].from, b.lines[i].from) > 1e-3 ||
                distance(a.lines[i].to, b.lines[i].to) > 1e-3) {
                return false;
            }
        }
        return true;
    };

    // z^2 runs round twice: the arrowheads of the second round lie on those
    // of the first, at i and at -i.
    const std::vector<Mark> twice = imageArrows(2);
    QVERIFY(sameLines(twice[0], twice[2]));
    QVERIFY(sameLines(twice[1], twice[3]));
    QVERIFY(distance(centre(twice[0]), centre(twice[1])) > 100);

    // z^3 runs round three times: its four arrowheads are four different
    // places, a quarter of the circle apart.
    const std::vector<Mark> thrice = imageArrows(3);
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            QVERIFY(distance(centre(thrice[a]), centre(thrice[b])) > 100);
        }
    }
}

void DirectionTest::curveStandingStillHasOnlyItsDot() {
    // f(z) = 1 + i maps the whole circle onto one point: it has no
    // direction, only a start.
    modKomplex m = polynomial({1, 0}, {1, 0});
    RecordingCanvas plain;
    Zeichnen(m, plain, true);
    RecordingCanvas marked;
    ZeichnenExtras extras;
    extras.direction = true;
    Zeichnen(m, marked, true, extras);
    const std::vector<Mark> marks = group(marksOf(marked.ops, plain.ops), 569 / marked.scaleWidth(),
                                          345 / marked.scaleHeight());
    QCOMPARE(marks.size(), std::size_t(6));
    QCOMPARE(marks.back().color, m.FarbeBild);
    const double sx = 569 / (m.RandRechts - m.RandLinks);
    const double sy = 345 / (m.RandOben - m.RandUnten);
    checkDot(marks.back(), m.FarbeBild, QPointF((1 - m.RandLinks) * sx, (m.RandOben - 1) * sy));
}

void DirectionTest::pageHasTheMarksInItsPixels() {
    // The page measures its marks in its own pixels: here 15 of its units,
    // on a page of 9583 x 13699 units.
    const modKomplex m = power(2);
    RecordingPage plain;
    Drucken(m, plain, -1, 1, -1, 1);
    RecordingPage marked;
    DruckenExtras extras;
    extras.direction = true;
    Drucken(m, marked, -1, 1, -1, 1, extras);
    const std::vector<Op> ops = marksOf(marked.ops, plain.ops);
    const std::vector<Mark> marks = group(ops, 9583 / 15.0 / 2, 13699 / 15.0 / 2);
    QCOMPARE(marks.size(), std::size_t(10));
    const auto pixel = [](double re, double im) {
        return QPointF((re + 1) * 9583 / 15.0 / 2, (1 - im) * 13699 / 15.0 / 2);
    };
    checkDot(marks[0], m.FarbeUrbild, pixel(1, 0));
    checkDot(marks[5], m.FarbeBild, pixel(1, 0));
    const double t = angle(125);
    checkArrowhead(marks[6], m.FarbeBild, pixel(std::cos(2 * t), std::sin(2 * t)),
                   QPointF(-std::sin(2 * t), -std::cos(2 * t) * 13699 / 9583));
    // Still before the end of the document.
    QCOMPARE(marked.ops.back().kind, Kind::EndDoc);
}

int curveLines(const modKomplex& m) {
    plot::Samples samples;
    plot::sample(m, samples);
    return 1000 + int(std::count(samples.broken.begin() + 1, samples.broken.end(), false));
}

// A quotient's marks: the circle has all of its own; the image has no dot
// where it starts at a pole and no arrowhead where its curve breaks.
void DirectionTest::quotientMarksKeepOffItsPoles_data() {
    QTest::addColumn<QList<double>>("pRe");
    QTest::addColumn<QList<double>>("pIm");
    QTest::addColumn<QList<double>>("qRe");
    QTest::addColumn<QList<double>>("qIm");
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("dot");
    // The samples that carry the image's arrowheads.
    QTest::addColumn<QList<int>>("arrows");
    const double r = std::sqrt(0.5);
    // z / (z - e^(i pi/4)): the pole at the first arrowhead's sample.
    QTest::newRow("pole at an arrowhead")
        << QList<double>{0, 1} << QList<double>{0, 0} << QList<double>{-r, 1}
        << QList<double>{-r, 0} << 1.0 << true << QList<int>{375, 625, 875};
    // z^2 / ((z - 1)(z + 2i)) on |z| = 1: the pole 1 at the start.
    QTest::newRow("pole at the start")
        << QList<double>{0, 0, 1} << QList<double>{0, 0, 0} << QList<double>{0, -1, 1}
        << QList<double>{-2, 2, 0} << 1.0 << false << QList<int>{125, 375, 625, 875};
    // (z - i)/(z + i) on |z| = 2: no pole near, every mark.
    QTest::newRow("no pole on the circle")
        << QList<double>{0, 1} << QList<double>{-1, 0} << QList<double>{0, 1} << QList<double>{1, 0}
        << 2.0 << true << QList<int>{125, 375, 625, 875};
}

void DirectionTest::quotientMarksKeepOffItsPoles() {
    QFETCH(QList<double>, pRe);
    QFETCH(QList<double>, pIm);
    QFETCH(QList<double>, qRe);
    QFETCH(QList<double>, qIm);
    QFETCH(double, radius);
    QFETCH(bool, dot);
    QFETCH(QList<int>, arrows);
    modKomplex m = polynomial(pRe, pIm);
    m.NennerRe.assign(qRe.begin(), qRe.end());
    m.NennerIm.assign(qIm.begin(), qIm.end());
    m.Radius = radius;
    m.ZentrumRe = 0;
    m.ZentrumIm = 0;
    // The marks far enough apart to be told from each other, the view not
    // fitted to a curve that runs through infinity.
    m.setView(-3, 3, -2, 2, 1, 1);
    RecordingCanvas plain;
    Zeichnen(m, plain, false);
    RecordingCanvas marked;
    ZeichnenExtras extras;
    extras.direction = true;
    Zeichnen(m, marked, false, extras);
    const std::vector<Mark> marks = group(marksOf(marked.ops, plain.ops, curveLines(m)),
                                          569 / marked.scaleWidth(), 345 / marked.scaleHeight());
    const double sx = 569 / (m.RandRechts - m.RandLinks);
    const double sy = 345 / (m.RandOben - m.RandUnten);
    const auto pixel = [&](double re, double im) {
        return QPointF((re - m.RandLinks) * sx, (m.RandOben - im) * sy);
    };
    const std::size_t image = 5;
    QCOMPARE(marks.size(), image + (dot ? 1 : 0) + std::size_t(arrows.size()));
    checkDot(marks[0], m.FarbeUrbild, pixel(radius, 0));
    for (std::size_t k = 1; k < image; ++k) {
        QCOMPARE(marks[k].color, m.FarbeUrbild);
    }
    const auto value = [&](int i) {
        const double c = std::cos(angle(i));
        const double s = std::sin(angle(i));
        double re, im;
        m.Bilder(&c, &s, 1, &re, &im);
        return pixel(re, im);
    };
    std::size_t next = image;
    if (dot) {
        checkDot(marks[next++], m.FarbeBild, value(0));
    }
    for (int i : arrows) {
        QCOMPARE(marks[next].color, m.FarbeBild);
        QVERIFY2(distance(centreOf(marks[next]), value(i)) < 4, qPrintable(QString::number(i)));
        ++next;
    }
}

// A walk that stands at a pole marks the circle point; its image is a gap.
void DirectionTest::walkedPointAtAPole() {
    modKomplex m = polynomial({0, 0, 1}, {0, 0, 0});
    m.NennerRe = {0, -1, 1};
    m.NennerIm = {-2, 2, 0};
    m.Radius = 1;
    RecordingCanvas plain;
    Zeichnen(m, plain, true);
    RecordingCanvas walked;
    ZeichnenExtras extras;
    extras.walked = 0.0;
    try {
        Zeichnen(m, walked, true, extras);
    } catch (const std::exception&) {
        QFAIL("the walk to a pole stopped the drawing");
    }
    const std::vector<Mark> marks = group(marksOf(walked.ops, plain.ops, curveLines(m)),
                                          569 / walked.scaleWidth(), 345 / walked.scaleHeight());
    QCOMPARE(marks.size(), std::size_t(1));
    QCOMPARE(marks[0].color, m.FarbeUrbild);
}

QTEST_MAIN(DirectionTest)
#include "tst_direction.moc"
