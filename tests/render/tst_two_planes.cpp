#include "Drucken.h"
#include "EqualScale.h"
#include "FamilyCurves.h"
#include "PhaseImage.h"
#include "PlotReference.h"
#include "RecordingCanvas.h"
#include "RecordingPage.h"
#include "TwoPlanes.h"
#include "Zeichnen.h"
#include "modKomplex.h"

#include <QTest>

#include <cmath>
#include <vector>

using namespace reference;

namespace {

const QSizeF designed(8535, 5175);

bool isDrawing(const Op& op) {
    return op.kind == Kind::Line || op.kind == Kind::LineHalo || op.kind == Kind::Text ||
           op.kind == Kind::TextHalo || op.kind == Kind::Picture;
}

// What one plane alone draws of the view `view` on a canvas of a half's
// size, moved into the half beginning at `left`, in default units: the
// drawing each half of two planes must make. Labels that begin on the
// half's right or lower edge are left out, as the half leaves them out, and
// so are the curves of the other plane.
std::vector<Op> alone(modKomplex m, const plane::View& view, QSizeF half, double left,
                      const ZeichnenExtras& extras, std::vector<Farbe> otherPlane) {
    m.setView(view.window.left, view.window.right, view.window.bottom, view.window.top, view.stepRe,
              view.stepIm);
    RecordingCanvas canvas(half);
    Zeichnen(m, canvas, false, extras);
    std::vector<Op> moved;
    float scaleWidth = 0;
    float scaleHeight = 0;
    const auto place = [&](QPointF p) {
        return QPointF(p.x() * half.width() / scaleWidth + left,
                       p.y() * half.height() / scaleHeight);
    };
    for (Op op : canvas.ops) {
        if (op.kind == Kind::State) {
            scaleWidth = op.scaleWidth;
            scaleHeight = op.scaleHeight;
        }
        if (!isDrawing(op) || std::count(otherPlane.begin(), otherPlane.end(), op.color) > 0) {
            continue;
        }
        op.from = place(op.from);
        op.to = place(op.to);
        const bool text = op.kind == Kind::Text || op.kind == Kind::TextHalo;
        if (text && (op.from.x() >= left + half.width() || op.from.y() >= half.height())) {
            continue;
        }
        moved.push_back(op);
    }
    return moved;
}

void compareOps(const std::vector<Op>& drawn, std::size_t start, const std::vector<Op>& expected,
                const char* half) {
    QVERIFY2(drawn.size() >= start + expected.size(), half);
    // A tenth of a pixel: the half rounds once more than the one plane.
    const double near = 1.5;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Op& d = drawn[start + i];
        const Op& e = expected[i];
        const QByteArray where = QByteArray(half) + " op " + QByteArray::number(int(i));
        QVERIFY2(d.kind == e.kind, where);
        QVERIFY2(d.color == e.color, where);
        QVERIFY2(d.text == e.text, where + " " + d.text.toUtf8() + " / " + e.text.toUtf8());
        QVERIFY2(d.width == e.width, where);
        QVERIFY2(std::hypot(d.from.x() - e.from.x(), d.from.y() - e.from.y()) < near, where);
        if (d.kind != Kind::Text && d.kind != Kind::TextHalo) {
            QVERIFY2(std::hypot(d.to.x() - e.to.x(), d.to.y() - e.to.y()) < near, where);
        }
    }
}

std::vector<Op> drawingOps(const std::vector<Op>& ops) {
    std::vector<Op> kept;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(kept), isDrawing);
    return kept;
}

modKomplex example(const QList<double>& re, double radius, double centreRe) {
    modKomplex m = polynomial(re, QList<double>(re.size(), 0.0));
    m.Radius = radius;
    m.ZentrumRe = centreRe;
    return m;
}

} // namespace

class TwoPlanesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(english); }

    void eachHalfIsOnePlane_data();
    void eachHalfIsOnePlane();
    void circlePlaneIsTheCircleFit_data();
    void circlePlaneIsTheCircleFit();
    void pageHasBothHalves();
    void plotPointsOfBothPlanes();
};

void TwoPlanesTest::eachHalfIsOnePlane_data() {
    QTest::addColumn<modKomplex>("model");
    QTest::addColumn<bool>("family");
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<bool>("equal");
    QTest::newRow("z + 1, r = 2") << example({1, 1}, 2, 0) << false << false << false;
    QTest::newRow("z^2, r = 1") << example({0, 0, 1}, 1, 0) << false << false << false;
    QTest::newRow("z^2 around 1, family") << example({0, 0, 1}, 0.5, 1) << true << false << false;
    QTest::newRow("z^3 - 1, portrait, equal scale")
        << example({-1, 0, 0, 1}, 1.5, 0) << true << true << true;
}

// Each half draws what the one plane would draw of its view with its own
// curves: the z-plane the circle, its family and the zeros in the circle's
// fit, the w-plane the images, and a cross at 0, in the fit of the image,
// the view the model keeps.
void TwoPlanesTest::eachHalfIsOnePlane() {
    QFETCH(modKomplex, model);
    QFETCH(bool, family);
    QFETCH(bool, portrait);
    QFETCH(bool, equal);
    const std::vector<Zero> zeros = {{0, 0, 0}, {-0.5, 0.25, 0}};
    const QSizeF half(designed.width() / 2, designed.height());

    ZeichnenExtras extras;
    extras.zeros = &zeros;
    if (family) {
        extras.family = family::Size{4, 12};
    }
    if (portrait) {
        extras.portrait = portraitOf(model);
    }
    if (equal) {
        extras.shape = equalScale::toTarget;
    }
    ZeichnenExtras both = extras;
    both.circlePlane = [equal](const modKomplex& m, double width, double height) {
        return planes::circleView(m, equal, width, height);
    };
    modKomplex drawn = model;
    RecordingCanvas canvas(designed);
    Zeichnen(drawn, canvas, true, both);

    // The w-plane's view is the fit of the one plane on a half.
    plane::View w = fittedView(model);
    if (equal) {
        w = equalScale::toTarget(w, half.width(), half.height());
    }
    QCOMPARE(viewOf(drawn).left, w.window.left);
    QCOMPARE(viewOf(drawn).right, w.window.right);
    QCOMPARE(viewOf(drawn).bottom, w.window.bottom);
    QCOMPARE(viewOf(drawn).top, w.window.top);
    QCOMPARE(viewOf(drawn).stepRe, w.stepRe);
    QCOMPARE(viewOf(drawn).stepIm, w.stepIm);

    const plane::View z = planes::circleView(model, equal, half.width(), half.height());
    const Farbe circle = model.FarbeUrbild;
    const Farbe image = model.FarbeBild;
    const std::vector<Op> zOps = alone(model, z, half, 0, extras, {image, plot::tint(image)});
    // The w-plane marks 0 as the one plane marks a zero there.
    const std::vector<Zero> origin = {{0, 0, 0}};
    ZeichnenExtras wExtras = extras;
    wExtras.zeros = &origin;
    if (portrait) {
        wExtras.portrait = planes::wheelPortrait();
    }
    const std::vector<Op> wOps =
        alone(model, w, half, half.width(), wExtras, {circle, plot::tint(circle)});
    QVERIFY(
        std::any_of(zOps.begin(), zOps.end(), [&](const Op& op) { return op.color == circle; }));
    QVERIFY(std::any_of(wOps.begin(), wOps.end(), [&](const Op& op) { return op.color == image; }));

    const std::vector<Op> ops = drawingOps(canvas.ops);
    compareOps(ops, 0, zOps, "z-plane");
    compareOps(ops, zOps.size(), wOps, "w-plane");
    // Then the line between the halves.
    QCOMPARE(ops.size(), zOps.size() + wOps.size() + 1);
    const Op& separator = ops.back();
    QCOMPARE(separator.kind, Kind::Line);
    QCOMPARE(separator.from, QPointF(half.width(), 0));
    QCOMPARE(separator.to, QPointF(half.width(), half.height()));

    // The plot keeps the w-plane's scale in its right half.
    QCOMPARE(canvas.scaleLeft(), float(w.window.left - w.window.right));
    QCOMPARE(canvas.toDefaultUnits(QPointF(0, 0)), QPointF(half.width(), 0));
}

void TwoPlanesTest::circlePlaneIsTheCircleFit_data() {
    QTest::addColumn<modKomplex>("model");
    QTest::addColumn<bool>("equal");
    QTest::newRow("unit circle") << example({0, 1}, 1, 0) << false;
    QTest::newRow("off centre") << example({0, 0, 1}, 0.25, -3) << false;
    QTest::newRow("equal scale") << example({0, 0, 1}, 2, 1) << true;
}

// The circle's bounding square, which holds its family, with the steps of
// the grid-step rule, widened on its short side for equal scale.
void TwoPlanesTest::circlePlaneIsTheCircleFit() {
    QFETCH(modKomplex, model);
    QFETCH(bool, equal);
    const double r = model.Radius;
    const double x = model.ZentrumRe;
    const plane::View v = planes::circleView(model, equal, 4000, 5000);
    if (equal) {
        QCOMPARE(v.window.left, x - r);
        QCOMPARE(v.window.right, x + r);
        QVERIFY(v.window.top - v.window.bottom > 2 * r);
        QCOMPARE((v.window.top - v.window.bottom) / (v.window.right - v.window.left),
                 5000.0 / 4000);
        return;
    }
    QCOMPARE(v.window, (plane::Window{x - r, r + x, -r, r}));
    QCOMPARE(v.stepRe, modKomplex::Raster(x - r, r + x));
    QCOMPARE(v.stepIm, modKomplex::Raster(-r, r));
}

// A printed page shows both planes, each on its half: the circle on the
// left, the image on the right.
void TwoPlanesTest::pageHasBothHalves() {
    const modKomplex m = example({1, 1}, 2, 0);
    RecordingPage page;
    DruckenExtras extras;
    extras.twoPlanes = true;
    Drucken(m, page, -1, 3, -2, 2, extras);
    const double middle = page.area().width() / 2;
    const std::vector<Op> circle = page.lines(m.FarbeUrbild);
    const std::vector<Op> image = page.lines(m.FarbeBild);
    QCOMPARE(circle.size(), std::size_t(1000));
    QCOMPARE(image.size(), std::size_t(1000));
    for (const Op& op : circle) {
        QVERIFY(op.from.x() <= middle && op.to.x() <= middle);
    }
    for (const Op& op : image) {
        QVERIFY(op.from.x() >= middle && op.to.x() >= middle);
    }
    // The circle fills the left half as its square, the image of a unit
    // shift the right one as the window asked for.
    QVERIFY(std::fabs(circle.front().from.x() - middle) < 1);
    QVERIFY(std::fabs(image.front().from.x() - page.area().width()) < 1);
    QCOMPARE(page.ops.back().kind, Kind::EndDoc);
}

// Back and forth between a z-point and the plot point where the z-plane
// shows it, left of the w-plane's 0.
void TwoPlanesTest::plotPointsOfBothPlanes() {
    const plane::Window z{-2, 2, -1, 1};
    const plane::Window w{0, 8, -2, 2};
    QCOMPARE(planes::plotPointOfZ(z, w, -2, 1), QPointF(-8, 0));
    QCOMPARE(planes::plotPointOfZ(z, w, 2, -1), QPointF(0, 4));
    QCOMPARE(planes::plotPointOfZ(z, w, 0, 0), QPointF(-4, 2));
    const QPointF back = planes::zPointAt(z, w, QPointF(-3, 1));
    QCOMPARE(back, QPointF(0.5, 0.5));
}

QTEST_MAIN(TwoPlanesTest)
#include "tst_two_planes.moc"
