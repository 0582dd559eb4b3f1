#include "Drucken.h"
#include "FamilyCurves.h"
#include "PlotReference.h"
#include "RecordingCanvas.h"
#include "RecordingPage.h"
#include "Zeichnen.h"
#include "modKomplex.h"

#include <QTest>

#include <algorithm>

#include <cfloat>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <vector>

using namespace reference;

namespace {

using Complex = std::complex<double>;

// A drawn polyline back in the plane.
using Polyline = std::vector<Complex>;

// One member of the family as drawn: its curve and its image, the image
// also as the segments drawn, since a quotient's has gaps.
struct Drawn {
    Polyline curve;
    Polyline image;
    std::vector<std::pair<Complex, Complex>> imageSegments;
};

// The family's polylines in the order drawn: each member's curve in the
// circle's tint, then its image in the image curve's.
template <typename Recorder>
std::vector<Drawn> drawnFamily(const Recorder& canvas, const modKomplex& m) {
    const auto at = [&](QPointF p) { return Complex(p.x() + m.RandLinks, m.RandOben - p.y()); };
    const auto extend = [&](Polyline& line, const Op& op) {
        if (line.empty()) {
            line.push_back(at(op.from));
        }
        line.push_back(at(op.to));
    };
    std::vector<Drawn> members;
    bool inImage = true;
    for (const Op& op : canvas.ops) {
        if (op.kind != Kind::Line) {
            continue;
        }
        if (op.color == plot::tint(m.FarbeUrbild)) {
            if (inImage) {
                members.emplace_back();
            }
            inImage = false;
            extend(members.back().curve, op);
        } else if (op.color == plot::tint(m.FarbeBild)) {
            inImage = true;
            extend(members.back().image, op);
            members.back().imageSegments.emplace_back(at(op.from), at(op.to));
        }
    }
    return members;
}

modKomplex drawnWith(modKomplex m, RecordingCanvas& canvas, family::Size size, bool fit = false) {
    ZeichnenExtras extras;
    extras.family = size;
    Zeichnen(m, canvas, fit, extras);
    return m;
}

// f in its view of -2 .. 2 both ways, on the circle of `radius` around `centre`.
modKomplex mapping(const QList<double>& re, Complex centre, double radius) {
    modKomplex m = polynomial(re, QList<double>(re.size(), 0.0));
    m.Radius = radius;
    m.ZentrumRe = centre.real();
    m.ZentrumIm = centre.imag();
    m.setView(centre.real() - 2, centre.real() + 2, centre.imag() - 2, centre.imag() + 2, 0.5, 0.5);
    return m;
}

// The point i of the family member, from its definition.
Complex memberPoint(const modKomplex& m, family::Size size, const family::Member& member, int i) {
    const Complex centre(m.ZentrumRe, m.ZentrumIm);
    if (member.kind == family::Member::Kind::Circle) {
        return centre + std::polar(m.Radius * member.index / size.circles, angle(i));
    }
    const double phi = 2 * std::numbers::pi * member.index / size.rays;
    return centre + std::polar(m.Radius * i / 1000, phi);
}

// Single precision: a point drawn within a few of its units of the plot's size.
bool near(Complex drawn, Complex wanted, double scale) {
    return std::abs(drawn - wanted) <= 1e-5 * scale;
}

// The pixels of the recording canvas a unit is long, across and up, in a
// view of `width` by `height`.
QPointF pixelsPerUnit(double width, double height) {
    return {8535.0 / 15 / width, 5175.0 / 15 / height};
}

// How far, in pixels, `point` lies from the polyline.
double pixelsFrom(const Polyline& line, Complex point, QPointF perUnit) {
    std::vector<double> x;
    std::vector<double> y;
    for (const Complex& p : line) {
        x.push_back(p.real());
        y.push_back(p.imag());
    }
    return family::pixelDistance({x.data(), y.data(), x.size()}, point.real(), point.imag(),
                                 perUnit.x(), perUnit.y())
        .value_or(INFINITY);
}

// The vertex of the polyline nearest to `point`.
std::size_t nearestVertex(const Polyline& line, Complex point) {
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (std::abs(line[i] - point) < std::abs(line[nearest] - point)) {
            nearest = i;
        }
    }
    return nearest;
}

// The direction of a polyline at point i, from its neighbours; a closed
// curve wraps round.
Complex tangent(const Polyline& line, std::size_t i, bool closed) {
    const std::size_t last = line.size() - 1;
    const Complex before = i > 0 ? line[i - 1] : (closed ? line[last - 1] : line[i]);
    const Complex after = i < last ? line[i + 1] : (closed ? line[1] : line[i]);
    return after - before;
}

double degreesBetween(Complex a, Complex b) {
    return std::abs(std::arg(b / a)) * 180 / std::numbers::pi;
}

// f = p/q, p and q given by their coefficients from the constant term up.
struct Quotient {
    QList<Complex> p;
    QList<Complex> q;

    static Complex at(const QList<Complex>& coefficients, Complex z) {
        Complex sum = 0;
        for (qsizetype k = coefficients.size() - 1; k >= 0; --k) {
            sum = sum * z + coefficients[k];
        }
        return sum;
    }
    Complex operator()(Complex z) const { return at(p, z) / at(q, z); }

    modKomplex model(double radius) const {
        QList<double> re;
        QList<double> im;
        for (const Complex& c : p) {
            re << c.real();
            im << c.imag();
        }
        modKomplex m = polynomial(re, im);
        for (const Complex& c : q) {
            m.NennerRe.push_back(c.real());
            m.NennerIm.push_back(c.imag());
        }
        m.Radius = radius;
        m.setView(-5, 5, -5, 5, 1, 1);
        return m;
    }
};

// z^2 / ((z - 1)(z + 2i)), the lecture's example: poles 1 and -2i.
const Quotient lecture{{0, 0, 1}, {Complex(0, -2), Complex(-1, 2), 1}};
// (z - i)/(z + i), a Moebius map: pole -i.
const Quotient moebius{{Complex(0, -1), 1}, {Complex(0, 1), 1}};

// Where on the member `point` lies, in samples from 0 to 1000; none when it
// lies off it. A point at a circle's start lies at its end too.
QList<double> samplesAt(const modKomplex& m, family::Size size, const family::Member& member,
                        Complex point) {
    const double twoPi = 2 * std::numbers::pi;
    const Complex d = point - Complex(m.ZentrumRe, m.ZentrumIm);
    if (member.kind == family::Member::Kind::Circle) {
        if (std::abs(std::abs(d) - m.Radius * member.index / size.circles) > 1e-9) {
            return {};
        }
        const double t = std::fmod(std::arg(d) + twoPi, twoPi) / twoPi * 1000;
        return t < 1e-6 || t > 1000 - 1e-6 ? QList<double>{0, 1000} : QList<double>{t};
    }
    const Complex along = d * std::polar(1.0, -twoPi * member.index / size.rays);
    if (std::abs(along.imag()) > 1e-9 || along.real() < -1e-9 || along.real() > m.Radius + 1e-9) {
        return {};
    }
    return {along.real() / m.Radius * 1000};
}

// The sample of the member whose finite image is nearest to `w`.
int sampleOf(const std::vector<Complex>& images, Complex w) {
    int nearest = 0;
    double distance = INFINITY;
    for (int i = 0; i < int(images.size()); ++i) {
        if (std::abs(images[i] - w) < distance) {
            nearest = i;
            distance = std::abs(images[i] - w);
        }
    }
    return nearest;
}

} // namespace

class FamilyTest : public QObject {
    Q_OBJECT

private slots:
    void identityDrawsTheFamilyTwice_data();
    void identityDrawsTheFamilyTwice();
    void squareAgainstDirectPoints_data();
    void squareAgainstDirectPoints();
    void rightAnglesStayRight_data();
    void rightAnglesStayRight();
    void fitTakesTheFamilysImages();
    void imageBeyondTheTargetIsCut();
    void pageShowsTheFamily();
    void quotientImageGoesOnAfterItsPoles_data();
    void quotientImageGoesOnAfterItsPoles();
    void quotientFitTakesTheFamilysImagesBelowTheLimit();
    void familyFollowsTheDenominator();
    void quotientFamilyNeverFailsTheFit();
    void distanceLeavesOutBrokenPieces_data();
    void distanceLeavesOutBrokenPieces();
};

void FamilyTest::identityDrawsTheFamilyTwice_data() {
    QTest::addColumn<int>("circles");
    QTest::addColumn<int>("rays");
    QTest::newRow("4 and 12") << 4 << 12;
    QTest::newRow("rays alone") << 1 << 5;
    QTest::newRow("24 and 24") << 24 << 24;
    QTest::newRow("one ray") << 2 << 1;
}

void FamilyTest::identityDrawsTheFamilyTwice() {
    QFETCH(int, circles);
    QFETCH(int, rays);
    const family::Size size{circles, rays};
    const modKomplex m = mapping({0, 1}, {0.25, -0.5}, 1.5);
    RecordingCanvas canvas;
    drawnWith(m, canvas, size);
    const std::vector<Op> curves = canvas.lines(plot::tint(m.FarbeUrbild));
    const std::vector<Op> images = canvas.lines(plot::tint(m.FarbeBild));
    QVERIFY(!curves.empty());
    QCOMPARE(images.size(), curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        QCOMPARE(images[i].from, curves[i].from);
        QCOMPARE(images[i].to, curves[i].to);
    }
    // Each member from its first point to its last.
    const std::vector<family::Member> members = family::members(size);
    const std::vector<Drawn> drawn = drawnFamily(canvas, m);
    QCOMPARE(drawn.size(), members.size());
    for (std::size_t c = 0; c < members.size(); ++c) {
        QVERIFY(near(drawn[c].curve.front(), memberPoint(m, size, members[c], 0), 4));
        QVERIFY(near(drawn[c].curve.back(), memberPoint(m, size, members[c], 1000), 4));
    }
    // Under the designed curves: every family line comes before the circle's.
    std::size_t lastFamily = 0;
    std::size_t firstCircle = canvas.ops.size();
    for (std::size_t i = 0; i < canvas.ops.size(); ++i) {
        const Op& op = canvas.ops[i];
        if (op.kind == Kind::Line && op.color == plot::tint(m.FarbeBild)) {
            lastFamily = i;
        }
        if (op.kind == Kind::Line && op.color == m.FarbeUrbild) {
            firstCircle = std::min(firstCircle, i);
        }
    }
    QVERIFY(lastFamily < firstCircle);
}

void FamilyTest::squareAgainstDirectPoints_data() {
    QTest::addColumn<int>("circles");
    QTest::addColumn<int>("rays");
    QTest::addColumn<double>("centreRe");
    QTest::addColumn<double>("centreIm");
    QTest::newRow("around 0") << 4 << 12 << 0.0 << 0.0;
    QTest::newRow("around 1") << 4 << 12 << 1.0 << 0.0;
    QTest::newRow("around 1 - i, 3 and 7") << 3 << 7 << 1.0 << -1.0;
}

void FamilyTest::squareAgainstDirectPoints() {
    QFETCH(int, circles);
    QFETCH(int, rays);
    QFETCH(double, centreRe);
    QFETCH(double, centreIm);
    const family::Size size{circles, rays};
    const modKomplex m = mapping({0, 0, 1}, {centreRe, centreIm}, 0.5);
    RecordingCanvas canvas;
    drawnWith(m, canvas, size);
    const std::vector<Drawn> drawn = drawnFamily(canvas, m);
    const std::vector<family::Member> members = family::members(size);
    QCOMPARE(drawn.size(), members.size());
    const QPointF perUnit = pixelsPerUnit(4, 4);
    for (std::size_t c = 0; c < members.size(); ++c) {
        const Drawn& d = drawn[c];
        QCOMPARE(d.image.size(), d.curve.size());
        // Every point drawn is a point of the member and its square.
        for (std::size_t i = 0; i < d.curve.size(); ++i) {
            QVERIFY2(near(d.image[i], d.curve[i] * d.curve[i], 4),
                     qPrintable(QString("member %1, point %2").arg(c).arg(i)));
        }
        // And the lines pass within a pixel across and up of every sample
        // and its square.
        for (int i = 0; i <= 1000; ++i) {
            const Complex z = memberPoint(m, size, members[c], i);
            QVERIFY2(pixelsFrom(d.curve, z, perUnit) <= std::sqrt(2.0),
                     qPrintable(QString("member %1, sample %2").arg(c).arg(i)));
            QVERIFY2(pixelsFrom(d.image, z * z, perUnit) <= std::sqrt(2.0),
                     qPrintable(QString("image %1, sample %2").arg(c).arg(i)));
        }
    }
}

void FamilyTest::rightAnglesStayRight_data() {
    QTest::addColumn<QList<double>>("re");
    QTest::addColumn<double>("centreRe");
    QTest::addColumn<double>("radius");
    QTest::newRow("z^2 around 1") << QList<double>{0, 0, 1} << 1.0 << 0.5;
    QTest::newRow("z^3 - 1 around 1") << QList<double>{-1, 0, 0, 1} << 1.0 << 0.6;
    QTest::newRow("z^2 + z around 1, wide") << QList<double>{0, 1, 1} << 1.0 << 1.2;
}

void FamilyTest::rightAnglesStayRight() {
    QFETCH(QList<double>, re);
    QFETCH(double, centreRe);
    QFETCH(double, radius);
    // Four circles and twelve rays, the crossings of every third ray, on a
    // target as large as a poster's picture: on the screen's plot the
    // polylines' vertices a pixel apart tell a direction to a degree.
    const family::Size size{4, 12};
    const modKomplex m = mapping(re, {centreRe, 0}, radius);
    RecordingCanvas canvas(QSizeF(8535, 5175) * 20);
    drawnWith(m, canvas, size);
    const std::vector<Drawn> drawn = drawnFamily(canvas, m);
    QCOMPARE(drawn.size(), std::size_t(3 + 12));
    const Complex centre(m.ZentrumRe, m.ZentrumIm);
    for (int k = 1; k < 4; ++k) {
        for (int j = 0; j < 12; j += 3) {
            const Complex crossing =
                centre + std::polar(m.Radius * k / 4, j * std::numbers::pi / 6);
            const Drawn& circle = drawn[k - 1];
            const Drawn& ray = drawn[3 + j];
            const std::size_t onCircle = nearestVertex(circle.curve, crossing);
            const std::size_t onRay = nearestVertex(ray.curve, crossing);
            QVERIFY(std::abs(circle.curve[onCircle] - ray.curve[onRay]) < 0.01);
            const double between = degreesBetween(tangent(circle.image, onCircle, true),
                                                  tangent(ray.image, onRay, false));
            QVERIFY2(std::abs(between - 90) <= 0.5,
                     qPrintable(QString("circle %1, ray %2: %3°").arg(k).arg(j).arg(between)));
        }
    }
}

void FamilyTest::fitTakesTheFamilysImages() {
    // c z^50 is largest in its real part at 0.6° + k 7.2°, where the circle
    // has no sample (its samples are 0.36° apart), but the ray at 15° ends
    // at one with c = e^(-30° i): only the family reaches the real part R^50.
    QList<double> re(51, 0.0);
    QList<double> im(51, 0.0);
    re[50] = std::cos(std::numbers::pi / 6);
    im[50] = -std::sin(std::numbers::pi / 6);
    modKomplex m = polynomial(re, im);
    m.Radius = 1.02;
    const double largest = std::pow(m.Radius, 50);
    RecordingCanvas with;
    const modKomplex fitted = drawnWith(m, with, {4, 24}, true);
    QVERIFY(std::abs(fitted.RandRechts - largest) < 1e-12 * largest);
    RecordingCanvas without;
    Zeichnen(m, without, true);
    QVERIFY(m.RandRechts < 0.999 * largest);
    QCOMPARE(fitted.RasterRe, modKomplex::Raster(fitted.RandLinks, fitted.RandRechts));
}

void FamilyTest::imageBeyondTheTargetIsCut() {
    // The same polynomial scaled and shifted so that the circle's samples
    // stay within the single range of the canvas and the rays at 15° and 195°
    // end beyond it.
    QList<double> re(51, 0.0);
    QList<double> im(51, 0.0);
    const double scale = 0.6 * FLT_MAX;
    re[50] = std::cos(std::numbers::pi / 6) * scale;
    im[50] = -std::sin(std::numbers::pi / 6) * scale;
    re[0] = 0.403 * FLT_MAX;
    modKomplex m = polynomial(re, im);
    m.Radius = 1;
    m.setView(0, 1, -1, 1, 0.5, 0.5);
    RecordingCanvas without;
    Zeichnen(m, without, false);
    RecordingCanvas with;
    drawnWith(m, with, {4, 24});
    const std::vector<Drawn> drawn = drawnFamily(with, m);
    QCOMPARE(drawn.size(), std::size_t(3 + 24));
    for (int j = 0; j < 24; ++j) {
        // Only those rays end short of the circle, where their image leaves the range.
        const double reached = std::abs(drawn[3 + j].curve.back());
        QVERIFY2((reached < 1 - 1e-6) == (j % 12 == 1), qPrintable(QString("ray %1").arg(j)));
    }
    // The designed picture drawn as it is without the family.
    QCOMPARE(with.lines(m.FarbeBild).size(), without.lines(m.FarbeBild).size());
}

void FamilyTest::pageShowsTheFamily() {
    const modKomplex m = mapping({0, 0, 1}, {1, 0}, 0.5);
    RecordingPage page;
    DruckenExtras extras;
    extras.family = family::Size{3, 8};
    Drucken(m, page, m.RandLinks, m.RandRechts, m.RandUnten, m.RandOben, extras);
    const std::vector<Drawn> drawn = drawnFamily(page, m);
    QCOMPARE(drawn.size(), std::size_t(2 + 8));
    for (const Drawn& d : drawn) {
        QVERIFY(d.curve.size() > 1);
        QCOMPARE(d.image.size(), d.curve.size());
    }
}

void FamilyTest::quotientImageGoesOnAfterItsPoles_data() {
    QTest::addColumn<bool>("isLecture");
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("circles");
    QTest::addColumn<int>("rays");
    QTest::addColumn<QList<QPointF>>("poles");

    const QList<QPointF> lecturePoles{{1, 0}, {0, -2}};
    // Circles of radius 1 and 2, 1 at the first sample of one and -2i a
    // rounding beside a sample of the other; the rays at 0° and 270° pass
    // both between two samples.
    QTest::newRow("lecture, |z| = 3") << true << 3.0 << 3 << 12 << lecturePoles;
    // The ray at 0° has 1 at a sample, the one at 270° ends beside -2i.
    QTest::newRow("lecture, |z| = 2") << true << 2.0 << 2 << 4 << lecturePoles;
    QTest::newRow("Moebius, |z| = 2") << false << 2.0 << 2 << 4 << QList<QPointF>{{0, -1}};
}

// Where a pole lies on a member, its image stops there and starts again
// after it, and no segment joins two images across it; the curve itself is
// drawn whole. The command never fails for it.
void FamilyTest::quotientImageGoesOnAfterItsPoles() {
    QFETCH(bool, isLecture);
    QFETCH(double, radius);
    QFETCH(int, circles);
    QFETCH(int, rays);
    QFETCH(QList<QPointF>, poles);
    const Quotient& f = isLecture ? lecture : moebius;
    const family::Size size{circles, rays};
    modKomplex m = f.model(radius);
    const std::vector<family::Member> members = family::members(size);

    for (const bool fit : {false, true}) {
        m.setView(-5, 5, -5, 5, 1, 1);
        RecordingCanvas canvas;
        const modKomplex drawnModel = drawnWith(m, canvas, size, fit);
        if (fit) {
            // Poles on the family leave the view useful, not 10^16 wide.
            QVERIFY(drawnModel.RandRechts - drawnModel.RandLinks < 1000);
            QVERIFY(drawnModel.RandOben - drawnModel.RandUnten < 1000);
        }
        const double scale = drawnModel.RandRechts - drawnModel.RandLinks;
        const std::vector<Drawn> drawn = drawnFamily(canvas, drawnModel);
        QCOMPARE(drawn.size(), members.size());
        int polesMet = 0;
        for (std::size_t c = 0; c < members.size(); ++c) {
            const QString member = QString("member %1").arg(c);
            QVERIFY2(near(drawn[c].curve.front(), memberPoint(m, size, members[c], 0), scale),
                     qPrintable(member));
            QVERIFY2(near(drawn[c].curve.back(), memberPoint(m, size, members[c], 1000), scale),
                     qPrintable(member));
            QList<double> on;
            for (const QPointF& pole : poles) {
                on << samplesAt(m, size, members[c], Complex(pole.x(), pole.y()));
            }
            polesMet += on.size();
            std::vector<Complex> images;
            for (int i = 0; i <= 1000; ++i) {
                images.push_back(f(memberPoint(m, size, members[c], i)));
            }
            std::vector<bool> covered(1001, false);
            const bool circle = members[c].kind == family::Member::Kind::Circle;
            for (const auto& [from, to] : drawn[c].imageSegments) {
                int a = sampleOf(images, from);
                int b = sampleOf(images, to);
                // A circle's first point is its last as well.
                if (circle && a == 0 && b > 500) {
                    a = 1000;
                }
                if (circle && b == 0 && a > 500) {
                    b = 1000;
                }
                QVERIFY2(near(from, images[a], std::max(scale, std::abs(from))) &&
                             near(to, images[b], std::max(scale, std::abs(to))),
                         qPrintable(member));
                for (const double t : on) {
                    QVERIFY2(!(std::min(a, b) <= t && t <= std::max(a, b)),
                             qPrintable(QString("%1: %2 .. %3 across the pole at %4")
                                            .arg(member)
                                            .arg(a)
                                            .arg(b)
                                            .arg(t)));
                }
                std::fill(covered.begin() + std::min(a, b), covered.begin() + std::max(a, b) + 1,
                          true);
            }
            // Drawn on either side of each pole, up to it. Where the image is
            // flatter than the single precision of the drawing, at the ends
            // of a ray, a vertex may be taken for its neighbour's.
            for (int i = 3; i <= 997; ++i) {
                const bool nearPole = std::any_of(on.begin(), on.end(),
                                                  [i](double t) { return std::abs(i - t) <= 2; });
                QVERIFY2(nearPole || covered[i],
                         qPrintable(QString("%1: sample %2 not drawn").arg(member).arg(i)));
            }
        }
        QVERIFY(polesMet >= 2);
    }
}

void FamilyTest::quotientFitTakesTheFamilysImagesBelowTheLimit() {
    // The rays at 0° and 270° pass close beside the poles 1 and -2i, where
    // their images reach some 1800 against a median |f| near 1 on the circle.
    const family::Size size{4, 12};
    modKomplex m = lecture.model(3);
    RecordingCanvas canvas;
    const modKomplex fitted = drawnWith(m, canvas, size, true);

    std::vector<double> moduli;
    for (int i = 0; i <= 1000; ++i) {
        moduli.push_back(std::abs(lecture(std::polar(m.Radius, angle(i)))));
    }
    std::nth_element(moduli.begin(), moduli.begin() + 500, moduli.end());
    const double limit = 100 * moduli[500];
    double left = -m.Radius, right = m.Radius, bottom = -m.Radius, top = m.Radius;
    const auto widen = [&](Complex w) {
        if (std::abs(w) <= limit) {
            left = std::min(left, w.real());
            right = std::max(right, w.real());
            bottom = std::min(bottom, w.imag());
            top = std::max(top, w.imag());
        }
    };
    for (int i = 0; i <= 1000; ++i) {
        widen(lecture(std::polar(m.Radius, angle(i))));
        for (const family::Member& member : family::members(size)) {
            widen(lecture(memberPoint(m, size, member, i)));
        }
    }
    // The family reaches beyond the image curve within the limit.
    QVERIFY(right > 10 && top > 10);
    const double tolerance = 1e-9 * (right - left + top - bottom);
    QVERIFY(std::abs(fitted.RandLinks - left) <= tolerance);
    QVERIFY(std::abs(fitted.RandRechts - right) <= tolerance);
    QVERIFY(std::abs(fitted.RandUnten - bottom) <= tolerance);
    QVERIFY(std::abs(fitted.RandOben - top) <= tolerance);
}

void FamilyTest::familyFollowsTheDenominator() {
    // The same p over another q: the family is f's, not the last one's.
    const Quotient before{{0, 1}, {-2, 1}};
    const Quotient after{{0, 1}, {2, 1}};
    const family::Size size{2, 4};
    RecordingCanvas first;
    drawnWith(before.model(1), first, size);
    RecordingCanvas second;
    const modKomplex m = drawnWith(after.model(1), second, size);
    const std::vector<Drawn> drawn = drawnFamily(second, m);
    const std::vector<family::Member> members = family::members(size);
    QCOMPARE(drawn.size(), members.size());
    for (std::size_t c = 0; c < members.size(); ++c) {
        QVERIFY(near(drawn[c].image.back(), after(memberPoint(m, size, members[c], 1000)), 4));
    }
}

void FamilyTest::quotientFamilyNeverFailsTheFit() {
    // 1e300 (1 + z + ... + z^66)/(z - 0,5) on |z| = 30 overflows all round the
    // circle and on most of the family; near the centre the rays' images are
    // finite, up to the largest doubles.
    QList<Complex> p(67, 1e300);
    modKomplex m = Quotient{p, {-0.5, 1}}.model(30);
    RecordingCanvas without;
    modKomplex alone = m;
    Zeichnen(alone, without, true);
    RecordingCanvas with;
    const modKomplex fitted = drawnWith(m, with, {4, 12}, true);
    QCOMPARE(fitted.RandLinks, alone.RandLinks);
    QCOMPARE(fitted.RandRechts, alone.RandRechts);
    QCOMPARE(fitted.RandUnten, alone.RandUnten);
    QCOMPARE(fitted.RandOben, alone.RandOben);
}

// The pointer near the chord across a pole is near nothing drawn: the
// nearest drawn piece counts, or none.
void FamilyTest::distanceLeavesOutBrokenPieces_data() {
    QTest::addColumn<std::vector<bool>>("broken");
    QTest::addColumn<double>("distance");
    QTest::newRow("whole") << std::vector<bool>(4, false) << 1.0;
    QTest::newRow("the piece beside the pointer broken")
        << std::vector<bool>{false, false, true, false} << std::hypot(5.0, 1.0);
    QTest::newRow("all broken") << std::vector<bool>(4, true) << double(INFINITY);
}

void FamilyTest::distanceLeavesOutBrokenPieces() {
    QFETCH(std::vector<bool>, broken);
    QFETCH(double, distance);
    const std::vector<double> x{0, 10, 20, 30};
    const std::vector<double> y{0, 0, 0, 0};
    const std::optional<double> found =
        family::pixelDistance({x.data(), y.data(), x.size()}, 15, 1, 1, 1, &broken);
    QVERIFY(found);
    QCOMPARE(*found, distance);
}

QTEST_GUILESS_MAIN(FamilyTest)
#include "tst_family.moc"
