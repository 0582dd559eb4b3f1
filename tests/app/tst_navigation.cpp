/*
 * Sends wheel, key and touch events to the plot and compares the view's edges in the model before
 * and after. init() builds a new window for each test and each data row, with the view at [-2, 2]
 * both ways, and the expected numbers follow from that span of 4 and the fixed pixel size of the
 * plot. reAt() and imAt() read the view as it is at the call, so calling them before and after a
 * gesture measures how far a number has drifted from its pixel. Wheel events go straight to the
 * plot, touches through the window's handle.
 */
#include "PanelWindow.h"

#include <QLocale>
#include <QPointingDevice>
#include <QSettings>

#include <cmath>

// The wheel, the keys and the fingers on the plot. Runs once plainly and
// once with QT_SCALE_FACTOR=2: the same logical pixels give the same views.
class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wheelZoomsAroundThePointer_data();
    void wheelZoomsAroundThePointer();
    void refusedZoomChangesNothing();
    void wheelKeepsTheMarkingOnScreen();
    void keysPanAndHomeFits_data();
    void keysPanAndHomeFits();
    void pinchZoomsAroundTheFingers();
    void twoFingersPan();
    void oneFingerMovesTheCircle();
    void oneFingerWithoutThePanelMarks();

private:
    // The number at a logical pixel of the inner area, in the view now, as
    // the pointer reads it.
    double reAt(QPoint p) const {
        // In the view of init(), pixel 100 gives -2 + 100 * 4 / 565, about -1.292.
        return m_w->model.RandLinks +
               p.x() * (m_w->model.RandRechts - m_w->model.RandLinks) / innerWidth;
    }
    double imAt(QPoint p) const {
        // Pixel rows count downwards and the imaginary part upwards, hence the subtraction from
        // the top edge: row 80 gives 2 - 80 * 4 / 341, about 1.062.
        return m_w->model.RandOben -
               p.y() * (m_w->model.RandOben - m_w->model.RandUnten) / innerHeight;
    }
    double width() const { return m_w->model.RandRechts - m_w->model.RandLinks; }
    void wheel(QPoint at, int delta) const {
        // The angle delta carries the turn, 120 to a notch; the pixel delta stays null.
        QWheelEvent event(QPointF(m_w->inner(at.x(), at.y())), QPointF(), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent() returns only after the event is handled, so callers can read the model
        // straight away.
        QApplication::sendEvent(m_w->plot, &event);
    }
    // Fingers come through the window system, in the window's logical pixels.
    QPoint onPlot(QPoint at) const { return m_w->inWindow(at); }

    static constexpr int innerWidth = 565;
    static constexpr int innerHeight = 341;
    // Created once in initTestCase() and shared by the touch tests, while the window is new for
    // each.
    QPointingDevice* m_touch = nullptr;
    std::unique_ptr<PanelWindow> m_w;
};

void NavigationTest::initTestCase() {
    m_touch = QTest::createTouchDevice();
}

void NavigationTest::init() {
    // Must come before the window is built, which takes up remembered settings; an earlier run
    // could otherwise change the starting state.
    QSettings("Orbiskop", "Orbiskop").clear();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // f(z) = 2z on the unit circle, fitted: the view is [-2, 2] both ways.
    m_w = std::make_unique<PanelWindow>(std::vector<double>{0, 2});
    QVERIFY(m_w->show());
    m_w->circle("1");
    // The tests' pixel arithmetic rests on this size and on the edges below, so a different layout
    // fails here and not in a puzzling number later.
    QCOMPARE(m_w->plot->contentsRect().size(), QSize(innerWidth, innerHeight));
    QCOMPARE(m_w->model.RandLinks, -2.0);
    QCOMPARE(m_w->model.RandRechts, 2.0);
}

void NavigationTest::cleanup() {
    // The window goes first, while the locale it was built under is still the default.
    m_w.reset();
    QLocale::setDefault(QLocale::c());
}

void NavigationTest::wheelZoomsAroundThePointer_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("factor");
    QTest::newRow("in, one notch") << QPoint(100, 80) << 120 << 1.25;
    // Factors multiply per notch: 1.25 * 1.25 = 1.5625 for two, and 1 / 1.25 = 0.8 for one notch
    // outwards.
    QTest::newRow("in, two notches at once") << QPoint(400, 300) << 240 << 1.5625;
    QTest::newRow("out, one notch") << QPoint(500, 30) << -120 << 0.8;
    QTest::newRow("less than a notch") << QPoint(200, 200) << 60 << 1.0;
}

void NavigationTest::wheelZoomsAroundThePointer() {
    QFETCH(QPoint, at);
    QFETCH(int, delta);
    QFETCH(double, factor);
    const double re = reAt(at);
    const double im = imAt(at);
    const double before = width();
    const int frames = m_w->window.document().frames();
    wheel(at, delta);
    // Zooming in by a factor divides the width: one notch takes 4 to 3.2.
    QVERIFY(std::abs(width() - before / factor) <= 1e-6 * before);
    // Integer division: a delta of 240 must add two frames although it is one event, and 60 must
    // add none.
    QCOMPARE(m_w->window.document().frames(), frames + std::abs(delta) / 120);
    // The number under the pointer stays there, to a pixel's part.
    QVERIFY2(std::abs(reAt(at) - re) <= 0.01 * width() / innerWidth,
             qPrintable(QString("%1 against %2").arg(reAt(at)).arg(re)));
    // The view spans 4 both ways at the start and both spans scale alike, so width() serves for
    // the height as well.
    QVERIFY(std::abs(imAt(at) - im) <= 0.01 * width() / innerHeight);
    // Grid steps as the marking derives them.
    QCOMPARE(m_w->model.RasterRe, modKomplex::Raster(m_w->model.RandLinks, m_w->model.RandRechts));
    QCOMPARE(m_w->model.RasterIm, modKomplex::Raster(m_w->model.RandUnten, m_w->model.RandOben));
    QVERIFY(m_w->prompts.warned.empty());
}

void NavigationTest::refusedZoomChangesNothing() {
    // Far from 0 a narrow view soon has no tick labels left to tell apart.
    m_w->model.setView(1e12, 1e12 + 8, -4, 4, 1, 1);
    m_w->window.document().redraw(false);
    int refusedAt = -1;
    // Sixty notches would shrink the width of 8 to about 0.000012, less than the spacing of
    // doubles near 1e12 (about 0.00012), so a refusal has to come within the loop.
    for (int i = 0; i < 60 && refusedAt < 0; ++i) {
        const modKomplex before = m_w->model;
        const int frames = m_w->window.document().frames();
        wheel(QPoint(280, 170), 120);
        if (!m_w->prompts.warned.empty()) {
            refusedAt = i;
            // Compared exactly with the copy taken before the event: a refusal leaves the very
            // same edges, not merely close ones.
            QCOMPARE(m_w->model.RandLinks, before.RandLinks);
            QCOMPARE(m_w->model.RandRechts, before.RandRechts);
            QCOMPARE(m_w->model.RandUnten, before.RandUnten);
            QCOMPARE(m_w->model.RandOben, before.RandOben);
            QCOMPARE(m_w->model.RasterRe, before.RasterRe);
            QCOMPARE(m_w->window.document().frames(), frames);
        }
    }
    // Fails at -1, when nothing was refused, and at 0, when not even the first zoom went through.
    QVERIFY(refusedAt > 0);
    QCOMPARE(m_w->prompts.warned.size(), std::size_t(1));
}

void NavigationTest::wheelKeepsTheMarkingOnScreen() {
    m_w->dragWith(QPoint(100, 100), QPoint(200, 150), {});
    QVERIFY(m_w->plot->isRahmenVisible());
    const Rahmen before = m_w->plot->rahmen();
    const double widthBefore = width();
    wheel(QPoint(300, 200), 120);
    QVERIFY(std::abs(width() - widthBefore / 1.25) <= 1e-6);
    QVERIFY(m_w->plot->isRahmenVisible());
    QVERIFY(m_w->item("menMarkierung")->isEnabled());
    // The same pixels, read in the finer scale.
    const Rahmen after = m_w->plot->rahmen();
    // Divided by the view's width, left and width become shares of the plot, which stay equal when
    // the marking keeps its pixels. This takes left as counted from the view's left edge.
    QVERIFY(std::abs(after.left / width() - before.left / widthBefore) <= 1e-4);
    QVERIFY(std::abs(after.width / width() - before.width / widthBefore) <= 1e-4);
    QVERIFY(std::abs(after.height - before.height / 1.25) <= 1e-4);
}

void NavigationTest::keysPanAndHomeFits_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("bottom");
    // A key moves the view by a tenth of its span, 0.4 of 4, and names the way the view goes, not
    // the picture: Left takes the left edge to -2.4.
    QTest::newRow("left") << int(Qt::Key_Left) << -2.4 << -2.0;
    QTest::newRow("right") << int(Qt::Key_Right) << -1.6 << -2.0;
    QTest::newRow("up") << int(Qt::Key_Up) << -2.0 << -1.6;
    QTest::newRow("down") << int(Qt::Key_Down) << -2.0 << -2.4;
}

void NavigationTest::keysPanAndHomeFits() {
    QFETCH(int, key);
    QFETCH(double, left);
    QFETCH(double, bottom);
    m_w->plot->setFocus();
    QTest::keyClick(m_w->plot, Qt::Key(key));
    QVERIFY(std::abs(m_w->model.RandLinks - left) < 1e-6);
    QVERIFY(std::abs(m_w->model.RandUnten - bottom) < 1e-6);
    QVERIFY(std::abs(width() - 4) < 1e-6);
    QVERIFY(std::abs(m_w->model.RandOben - m_w->model.RandUnten - 4) < 1e-6);
    // Home has to bring back the fitted edges of init() from the panned view, so they are compared
    // without a tolerance.
    QTest::keyClick(m_w->plot, Qt::Key_Home);
    QCOMPARE(m_w->model.RandLinks, -2.0);
    QCOMPARE(m_w->model.RandRechts, 2.0);
    QCOMPARE(m_w->model.RandUnten, -2.0);
    QCOMPARE(m_w->model.RandOben, 2.0);
    QVERIFY(m_w->prompts.warned.empty());
}

void NavigationTest::pinchZoomsAroundTheFingers() {
    const QPoint centre(300, 150);
    const double re = reAt(centre);
    const double im = imAt(centre);
    // Each statement sends its touch points together when the temporary sequence is destroyed, so
    // both fingers arrive in one event. The release repeats the last positions and adds no
    // movement.
    QTest::touchEvent(m_w->handle(), m_touch)
        .press(0, onPlot(centre - QPoint(50, 0)))
        .press(1, onPlot(centre + QPoint(50, 0)));
    QTest::touchEvent(m_w->handle(), m_touch)
        .move(0, onPlot(centre - QPoint(100, 0)))
        .move(1, onPlot(centre + QPoint(100, 0)));
    QTest::touchEvent(m_w->handle(), m_touch)
        .release(0, onPlot(centre - QPoint(100, 0)))
        .release(1, onPlot(centre + QPoint(100, 0)));
    // The fingers go from 100 to 200 pixels apart, which doubles the scale and halves the width
    // from 4 to 2.
    QVERIFY(std::abs(width() - 2) < 1e-4);
    QVERIFY(std::abs(reAt(centre) - re) <= 0.01 * width() / innerWidth);
    QVERIFY(std::abs(imAt(centre) - im) <= 0.01 * width() / innerHeight);
    QVERIFY(!m_w->plot->isRahmenVisible());
}

void NavigationTest::twoFingersPan() {
    QTest::touchEvent(m_w->handle(), m_touch)
        .press(0, onPlot({100, 100}))
        .press(1, onPlot({200, 100}));
    // Both fingers move by the same (50, 50) and stay 100 pixels apart, so there is a pan and no
    // zoom.
    QTest::touchEvent(m_w->handle(), m_touch)
        .move(0, onPlot({150, 150}))
        .move(1, onPlot({250, 150}));
    QTest::touchEvent(m_w->handle(), m_touch)
        .release(0, onPlot({150, 150}))
        .release(1, onPlot({250, 150}));
    // The picture went 50 pixels right and down: the view left and up.
    QVERIFY(std::abs(width() - 4) < 1e-4);
    // 50 pixels are about 0.354 across and 0.587 down, which puts the left edge near -2.354 and
    // the top near 2.587.
    QVERIFY(std::abs(m_w->model.RandLinks - (-2 - 50 * 4.0 / innerWidth)) < 1e-4);
    QVERIFY(std::abs(m_w->model.RandOben - (2 + 50 * 4.0 / innerHeight)) < 1e-4);
}

void NavigationTest::oneFingerMovesTheCircle() {
    m_w->trigger("menRegler");
    // With fitting on, the view could follow the moved circle, and the 40 pixels would no longer
    // convert at 4 / 565 each.
    m_w->setFit(false);
    QCOMPARE(m_w->plot->contentsRect().size(), QSize(innerWidth, innerHeight));
    // On the circle's line at 1 + 0i, then 40 pixels right.
    const QPoint on(int(3 * innerWidth / 4), innerHeight / 2);
    // Integer division makes this pixel (423, 170), about 0.995 + 0.006i: within a pixel of the
    // line, not exactly on it.
    QTest::touchEvent(m_w->handle(), m_touch).press(0, onPlot(on));
    QTest::touchEvent(m_w->handle(), m_touch).move(0, onPlot(on + QPoint(40, 0)));
    QTest::touchEvent(m_w->handle(), m_touch).release(0, onPlot(on + QPoint(40, 0)));
    const double moved = 40 * 4.0 / innerWidth;
    // 40 pixels are about 0.283; one pixel of tolerance covers the rounding of touch positions.
    QVERIFY2(std::abs(m_w->model.ZentrumRe - moved) <= 4.0 / innerWidth,
             qPrintable(QString::number(m_w->model.ZentrumRe)));
    QCOMPARE(m_w->model.Radius, 1.0);
    QVERIFY(!m_w->plot->isRahmenVisible());
    // Away from the line the finger marks, as the left button does.
    QTest::touchEvent(m_w->handle(), m_touch).press(0, onPlot({20, 20}));
    QTest::touchEvent(m_w->handle(), m_touch).move(0, onPlot({60, 60}));
    QTest::touchEvent(m_w->handle(), m_touch).release(0, onPlot({60, 60}));
    QVERIFY(m_w->plot->isRahmenVisible());
    // The second drag only marks, so the centre is still where the first one left it.
    QVERIFY(std::abs(m_w->model.ZentrumRe - moved) <= 4.0 / innerWidth);
}

void NavigationTest::oneFingerWithoutThePanelMarks() {
    // The same starting pixel as in oneFingerMovesTheCircle(), but menRegler is not triggered, so
    // the drag must leave the centre at 0 and draw a marking.
    const QPoint on(int(3 * innerWidth / 4), innerHeight / 2);
    QTest::touchEvent(m_w->handle(), m_touch).press(0, onPlot(on));
    QTest::touchEvent(m_w->handle(), m_touch).move(0, onPlot(on + QPoint(40, 30)));
    QTest::touchEvent(m_w->handle(), m_touch).release(0, onPlot(on + QPoint(40, 30)));
    QCOMPARE(m_w->model.ZentrumRe, 0.0);
    QVERIFY(m_w->plot->isRahmenVisible());
    QVERIFY(m_w->item("menMarkierung")->isEnabled());
}

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
