#include "CircleDrag.h"
#include "PanelWindow.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLocale>
#include <QSettings>

#include <algorithm>
#include <cmath>

// Runs once plainly and once with QT_SCALE_FACTOR=2: a drag over the same
// logical pixels moves the circle by the same complex amount.
class CircleDragTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shiftDragMovesTheCircle_data();
    void shiftDragMovesTheCircle();
    void ctrlDragSetsTheRadius_data();
    void ctrlDragSetsTheRadius();
    void viewRefittedOnRelease_data();
    void viewRefittedOnRelease();
    void pointerShowsTheDrag_data();
    void pointerShowsTheDrag();
    void plainDragStillMarks();
    void withoutThePanelEveryDragMarks_data();
    void withoutThePanelEveryDragMarks();
    void noCircleFromThePointerAtTheCentre();
    void dragInTheZPlane();

private:
    // One logical pixel in the plane's units, on each axis.
    double pixelRe() const { return 4.0 / innerWidth; }
    // The axes are scaled separately: a pixel is about 0.00708 wide but 0.01173 high in the plane.
    double pixelIm() const { return 4.0 / innerHeight; }
    // The number at a logical pixel of the inner area.
    double reAt(QPoint p) const { return p.x() * pixelRe() - 2; }
    // Pixel rows count downwards while the imaginary axis points up: row 0 gives 2, row 341 gives
    // -2.
    double imAt(QPoint p) const { return 2 - p.y() * pixelIm(); }

    static constexpr int innerWidth = 565;
    static constexpr int innerHeight = 341;
    std::unique_ptr<PanelWindow> m_w;
};

void CircleDragTest::init() {
    // The panel's state is remembered in the settings and its menu item toggles it. With an old
    // state left over, the trigger below could switch the panel off.
    QSettings("Orbiskop", "Orbiskop").clear();
    // Fields and labels then use a decimal point, as QString::number() and arg() do in the
    // expected texts.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // f(z) = 2z on the unit circle, fitted: the view is [-2, 2] both ways.
    m_w = std::make_unique<PanelWindow>(std::vector<double>{0, 2});
    QVERIFY(m_w->show());
    QCOMPARE(m_w->plot->contentsRect().size(), QSize(innerWidth, innerHeight));
    m_w->item("menRegler")->trigger();
    m_w->circle("1");
    // The size is compared again because the panel must not take room from the plot; a change
    // would spoil the pixel helpers.
    QCOMPARE(m_w->plot->contentsRect().size(), QSize(innerWidth, innerHeight));
    QCOMPARE(m_w->model.RandLinks, -2.0);
    QCOMPARE(m_w->model.RandOben, 2.0);
    QCOMPARE(m_w->model.RandRechts, 2.0);
    QCOMPARE(m_w->model.RandUnten, -2.0);
}

void CircleDragTest::cleanup() {
    m_w.reset();
    QLocale::setDefault(QLocale::c());
}

void CircleDragTest::shiftDragMovesTheCircle_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("right and down") << QPoint(300, 120) << QPoint(350, 200);
    QTest::newRow("left and up") << QPoint(400, 300) << QPoint(150, 20);
    // The smallest drag, 0.00708 to the right and 0.01173 down. The tolerance is half a pixel, so
    // a centre left at 0 would fail.
    QTest::newRow("one pixel") << QPoint(282, 170) << QPoint(283, 171);
    // Both coordinates lie outside the 565 x 341 area, and the shift still has to grow in
    // proportion: 140 pixels make about 0.991.
    QTest::newRow("beyond the plot") << QPoint(500, 300) << QPoint(640, 390);
}

void CircleDragTest::shiftDragMovesTheCircle() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    // A copy, since the model in the window changes with the drag.
    const modKomplex before = m_w->model;
    m_w->press(from, Qt::ShiftModifier);
    m_w->move(to);
    // While the hand is on it, the view stays and the radius too.
    QCOMPARE(m_w->model.RandLinks, before.RandLinks);
    QCOMPARE(m_w->model.RandOben, before.RandOben);
    QCOMPARE(m_w->model.Radius, before.Radius);
    // The dragged complex amount, on the decimal place of a pixel.
    const double re = reAt(to) - reAt(from);
    const double im = imAt(to) - imAt(from);
    // The circle starts about 0, so the shift is itself the new centre. Rounding to a decimal
    // place no coarser than a pixel moves it by at most half a pixel.
    QVERIFY2(std::abs(m_w->model.ZentrumRe - re) <= pixelRe() / 2,
             qPrintable(QString("%1 against %2").arg(m_w->model.ZentrumRe).arg(re)));
    QVERIFY2(std::abs(m_w->model.ZentrumIm - im) <= pixelIm() / 2,
             qPrintable(QString("%1 against %2").arg(m_w->model.ZentrumIm).arg(im)));
    // The imaginary part keeps its sign behind the plus, so a drag downwards reads like "0.354 +
    // -0.94i".
    QCOMPARE(m_w->text("lblZentrum"), QString("Zentrum des Urbidkreises: %1 + %2i")
                                          .arg(m_w->model.ZentrumRe, 0, 'g', 15)
                                          .arg(m_w->model.ZentrumIm, 0, 'g', 15));
    QCOMPARE(m_w->fieldText("txtZentrumRe"), QString::number(m_w->model.ZentrumRe, 'g', 15));
    QCOMPARE(m_w->fieldText("txtZentrumIm"), QString::number(m_w->model.ZentrumIm, 'g', 15));
    m_w->release(to, Qt::ShiftModifier);
    // No marking came of it.
    QVERIFY(!m_w->plot->isRahmenVisible());
    QVERIFY(!m_w->item("menMarkierung")->isEnabled());
    QVERIFY(m_w->prompts.warned.empty());
}

void CircleDragTest::ctrlDragSetsTheRadius_data() {
    QTest::addColumn<QPoint>("to");
    QTest::newRow("lower right") << QPoint(400, 250);
    // About 0.0177 from the centre on each axis, which makes a radius near 0.025; the tolerance is
    // about 0.0035.
    QTest::newRow("near the centre") << QPoint(285, 172);
    QTest::newRow("top left corner") << QPoint(0, 0);
}

void CircleDragTest::ctrlDragSetsTheRadius() {
    QFETCH(QPoint, to);
    const modKomplex before = m_w->model;
    // Where the drag begins does not matter to the radius: the expected value below comes from the
    // end point alone.
    m_w->press(QPoint(100, 100), Qt::ControlModifier);
    m_w->move(to);
    QCOMPARE(m_w->model.ZentrumRe, before.ZentrumRe);
    QCOMPARE(m_w->model.ZentrumIm, before.ZentrumIm);
    QCOMPARE(m_w->model.RandLinks, before.RandLinks);
    const double radius = std::hypot(reAt(to), imAt(to));
    // The finer axis sets the tolerance, here half of 0.00708.
    QVERIFY2(std::abs(m_w->model.Radius - radius) <= std::min(pixelRe(), pixelIm()) / 2,
             qPrintable(QString("%1 against %2").arg(m_w->model.Radius).arg(radius)));
    QCOMPARE(m_w->text("lblRadius"),
             QString("Radius des Urbildkreises: %1").arg(m_w->model.Radius, 0, 'g', 15));
    QCOMPARE(m_w->fieldText("txtRadius"), QString::number(m_w->model.Radius, 'g', 15));
    m_w->release(to, Qt::ControlModifier);
    QVERIFY(!m_w->plot->isRahmenVisible());
}

void CircleDragTest::viewRefittedOnRelease_data() {
    QTest::addColumn<bool>("fits");
    QTest::newRow("Ausschnitt anpassen") << true;
    QTest::newRow("view kept") << false;
}

void CircleDragTest::viewRefittedOnRelease() {
    QFETCH(bool, fits);
    m_w->control<QCheckBox>("chkAusschnitt")->setChecked(fits);
    m_w->press(QPoint(282, 170), Qt::ShiftModifier);
    m_w->move(QPoint(382, 170));
    // A second move shows that the view stays put throughout the drag and not just at its first
    // step.
    m_w->move(QPoint(482, 170));
    QCOMPARE(m_w->model.RandLinks, -2.0);
    QCOMPARE(m_w->model.RandRechts, 2.0);
    // Taken before the release, to show that refitting changes the view but not the circle.
    const modKomplex dragged = m_w->model;
    m_w->release(QPoint(482, 170), Qt::ShiftModifier);
    if (!fits) {
        QCOMPARE(m_w->model.RandLinks, -2.0);
        QCOMPARE(m_w->model.RandRechts, 2.0);
        return;
    }
    // The view a radius prompt would fit for the circle dragged to.
    PanelWindow prompted(std::vector<double>{0, 2});
    QVERIFY(prompted.show());
    prompted.circle("1", QString::number(dragged.ZentrumRe, 'g', 15),
                    QString::number(dragged.ZentrumIm, 'g', 15));
    // QCOMPARE allows doubles a tiny relative difference, so the way through a text of 15 digits
    // does no harm.
    QCOMPARE(m_w->model.ZentrumRe, dragged.ZentrumRe);
    QCOMPARE(m_w->model.RandLinks, prompted.model.RandLinks);
    QCOMPARE(m_w->model.RandRechts, prompted.model.RandRechts);
    QCOMPARE(m_w->model.RandUnten, prompted.model.RandUnten);
    QCOMPARE(m_w->model.RandOben, prompted.model.RandOben);
    QCOMPARE(m_w->picture(), prompted.picture());
}

void CircleDragTest::pointerShowsTheDrag_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::addColumn<Qt::CursorShape>("shape");
    // The column holds the flags type, and QTest checks the type of each value streamed in, so the
    // single enumerator has to be wrapped.
    QTest::newRow("move") << Qt::KeyboardModifiers(Qt::ShiftModifier) << Qt::SizeAllCursor;
    QTest::newRow("radius") << Qt::KeyboardModifiers(Qt::ControlModifier) << Qt::SizeFDiagCursor;
}

void CircleDragTest::pointerShowsTheDrag() {
    QFETCH(Qt::KeyboardModifiers, keys);
    QFETCH(Qt::CursorShape, shape);
    QCOMPARE(m_w->plot->cursor().shape(), Qt::CrossCursor);
    m_w->press(QPoint(300, 100), keys);
    // The shape changes with the press, before the pointer has moved.
    QCOMPARE(m_w->plot->cursor().shape(), shape);
    m_w->move(QPoint(320, 110));
    QCOMPARE(m_w->plot->cursor().shape(), shape);
    m_w->release(QPoint(320, 110), keys);
    QCOMPARE(m_w->plot->cursor().shape(), Qt::CrossCursor);
}

void CircleDragTest::plainDragStillMarks() {
    const modKomplex before = m_w->model;
    m_w->dragWith(QPoint(100, 50), QPoint(300, 200), {});
    QVERIFY(m_w->plot->isRahmenVisible());
    QVERIFY(m_w->item("menMarkierung")->isEnabled());
    QCOMPARE(m_w->model.ZentrumRe, before.ZentrumRe);
    QCOMPARE(m_w->model.Radius, before.Radius);
}

void CircleDragTest::withoutThePanelEveryDragMarks_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::newRow("plain") << Qt::KeyboardModifiers();
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void CircleDragTest::withoutThePanelEveryDragMarks() {
    QFETCH(Qt::KeyboardModifiers, keys);
    // init() switched the panel on, so this trigger switches it off.
    m_w->item("menRegler")->trigger();
    const modKomplex before = m_w->model;
    const QImage picture = m_w->picture();
    m_w->dragWith(QPoint(100, 50), QPoint(300, 200), keys);
    QVERIFY(m_w->plot->isRahmenVisible());
    QVERIFY(m_w->item("menMarkierung")->isEnabled());
    const Rahmen marked = m_w->plot->rahmen();
    // The frame is measured from the top left corner of the view, not in plane numbers: 100 pixels
    // give 0.708 and 50 rows give 0.587.
    QCOMPARE(marked.left, float(100 * pixelRe()));
    QCOMPARE(marked.top, float(50 * pixelIm()));
    QCOMPARE(m_w->model.ZentrumRe, before.ZentrumRe);
    QCOMPARE(m_w->model.ZentrumIm, before.ZentrumIm);
    QCOMPARE(m_w->model.Radius, before.Radius);
    // The frame is visible by now, yet it must not show up in the picture.
    QCOMPARE(m_w->picture(), picture);
    QCOMPARE(m_w->plot->cursor().shape(), Qt::CrossCursor);
}

void CircleDragTest::noCircleFromThePointerAtTheCentre() {
    modKomplex model = m_w->model;
    // The centre 0 lies at plot point (2, 2).
    const CircleDrag drag(CircleDrag::Radius, model, 1, 1, pixelRe(), pixelIm());
    // At distance 0 there is no circle, so follow() returns false and leaves the radius alone.
    QVERIFY(!drag.follow(model, 2, 2));
    QCOMPARE(model.Radius, 1.0);
    // The point is 1 from the centre, so the radius stays 1 and the answer is still true: it tells
    // that a radius came out, not that it changed.
    QVERIFY(drag.follow(model, 2, 3));
    QCOMPARE(model.Radius, 1.0);
    QVERIFY(drag.follow(model, 2.5f, 2));
    QCOMPARE(model.Radius, 0.5);
    // A distance beyond the number range is no radius either.
    modKomplex far = m_w->model;
    far.ZentrumRe = -1.5e308;
    far.ZentrumIm = 1.5e308;
    far.RandLinks = 0;
    far.RandOben = 0;
    // The view's corner is at 0, so the point is 1.5e308 from the centre on each axis. The
    // distance of about 2.1e308 exceeds the largest double, near 1.8e308.
    const CircleDrag reach(CircleDrag::Radius, far, 0, 0, pixelRe(), pixelIm());
    QVERIFY(!reach.follow(far, 0, 0));
    QCOMPARE(far.Radius, 1.0);
}

namespace {

// Whether a pixel of the circle's blue lies in the top rows of the left
// half of the picture, where the z-plane of two planes draws the top of a
// circle fitted to it.
bool blueAtTheTopOfTheZPlane(const QImage& picture) {
    const int rows = std::max(2, picture.height() / 60);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < picture.width() / 2 - 2; ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 60 && c.green() < 60) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// With two planes the circle is dragged where it is drawn, in the z-plane,
// whose pixels then stand for its own units; the z-plane stays as it is
// while the hand is on the circle and fits the circle again at the end.
void CircleDragTest::dragInTheZPlane() {
    m_w->item("menZweiEbenen")->trigger();
    m_w->item("menKurvenschar")->trigger();
    // The z-plane shows [-1, 1] both ways in the left half.
    const QSize inner = m_w->plot->contentsRect().size();
    const double pixelRe = 2.0 / (inner.width() / 2.0);
    const double pixelIm = 2.0 / inner.height();
    QVERIFY(blueAtTheTopOfTheZPlane(m_w->picture()));

    const QPoint from(141, inner.height() / 2);
    const QPoint to = from + QPoint(-30, 40);
    m_w->press(from, Qt::ShiftModifier);
    m_w->move(to);
    QVERIFY(std::abs(m_w->model.ZentrumRe - -30 * pixelRe) <= pixelRe / 2);
    QVERIFY(std::abs(m_w->model.ZentrumIm - -40 * pixelIm) <= pixelIm / 2);
    // The circle went down with the pointer instead of the plane coming
    // after it.
    QVERIFY(!blueAtTheTopOfTheZPlane(m_w->picture()));
    // The family's curves are not looked for in a plane that is held.
    QVERIFY(!m_w->plot->highlight());
    m_w->release(to, Qt::ShiftModifier);
    QVERIFY(!m_w->plot->isRahmenVisible());
    QVERIFY(blueAtTheTopOfTheZPlane(m_w->picture()));

    // Ctrl: the radius is the pointer's distance from the centre in the
    // z-plane's units, the new z-plane being [-1, 1] about the centre.
    m_w->circle("1");
    m_w->dragWith(QPoint(200, from.y()), QPoint(241, from.y()), Qt::ControlModifier);
    QVERIFY2(std::abs(m_w->model.Radius - 100 * pixelRe) <= pixelRe,
             qPrintable(QString::number(m_w->model.Radius)));

    // Beside it, in the w-plane, a Shift drag moves nothing and marks
    // nothing.
    const modKomplex before = m_w->model;
    m_w->dragWith(QPoint(400, 100), QPoint(450, 150), Qt::ShiftModifier);
    QCOMPARE(m_w->model.ZentrumRe, before.ZentrumRe);
    QCOMPARE(m_w->model.ZentrumIm, before.ZentrumIm);
    QCOMPARE(m_w->model.RandLinks, before.RandLinks);
    QVERIFY(!m_w->plot->isRahmenVisible());
}

QTEST_MAIN(CircleDragTest)
#include "tst_circle_drag.moc"
