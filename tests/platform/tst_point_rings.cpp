#include "PlotArea.h"

#include <QElapsedTimer>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr Farbe redFarbe = 0x0000FF;
constexpr Farbe blueFarbe = 0xFF0000;

bool bluish(QColor c) {
    return c.blue() > 150 && c.red() < 150 && c.green() < 150;
}
bool reddish(QColor c) {
    return c.red() > 150 && c.blue() < 150 && c.green() < 150;
}

} // namespace

// The area sits in a shown window with an inner size of 200 x 100 pixels; a
// user unit spans 50 pixels each way.
class PointRingsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_window = std::make_unique<QWidget>();
        m_window->resize(420, 320);
        m_area = new PlotArea(m_window.get());
        m_area->setGeometry(10, 10, 204, 104);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_area->setBackColor(0xFFFFFF);
        m_area->clear();
        m_area->resetScale();
        m_area->userScale();
        m_area->setScaleHeight(2);
        m_area->setScaleWidth(4);
    }
    void cleanup() { m_window.reset(); }

    void ringsStandAtTheirPointsOverThePicture();
    void farImageCutsTheLine();
    void ringsStayWhereTheyAreOnScreen();

private:
    // What the screen shows of the inner area.
    QImage shown() const {
        QImage image = m_area->grab(m_area->contentsRect()).toImage();
        image.setDevicePixelRatio(1);
        return image.scaled(m_area->contentsRect().size());
    }

    std::unique_ptr<QWidget> m_window;
    PlotArea* m_area = nullptr;
};

void PointRingsTest::ringsStandAtTheirPointsOverThePicture() {
    const QImage picture = m_area->image();
    m_area->setRings(PointRings{{1, 1}, blueFarbe, {3, 0.5}, redFarbe, 0});
    const QImage screen = shown();
    // A ring of 4.5 pixels about (50, 50) and one about (150, 25); their
    // centres stay clear.
    QVERIFY(bluish(screen.pixelColor(50 + 4, 50)) || bluish(screen.pixelColor(50 + 5, 50)));
    QVERIFY(bluish(screen.pixelColor(50, 50 - 4)) || bluish(screen.pixelColor(50, 50 - 5)));
    QVERIFY(reddish(screen.pixelColor(150 - 4, 25)) || reddish(screen.pixelColor(150 - 5, 25)));
    QCOMPARE(screen.pixelColor(50, 50), QColor(Qt::white));
    QCOMPARE(screen.pixelColor(150, 25), QColor(Qt::white));
    // The dotted line between them: dark here and there, never throughout.
    int dark = 0;
    for (int x = 70; x <= 130; ++x) {
        const int y = int(std::lround(50 - (x - 50) / 4.0));
        dark += screen.pixelColor(x, y).lightness() < 200 ||
                screen.pixelColor(x, y - 1).lightness() < 200;
    }
    QVERIFY2(dark > 10 && dark < 55, qPrintable(QString::number(dark)));
    QCOMPARE(m_area->image(), picture);

    m_area->setRings(std::nullopt);
    QVERIFY(!m_area->rings());
    QImage plain = picture.convertToFormat(QImage::Format_RGB32);
    plain.setDevicePixelRatio(1);
    QCOMPARE(shown().convertToFormat(QImage::Format_RGB32), plain.scaled(shown().size()));
}

void PointRingsTest::farImageCutsTheLine() {
    // An image far beyond any screen, and one at the end of the number
    // range: the line runs off the area, painted at once.
    for (double far : {1e30, std::numeric_limits<double>::max()}) {
        m_area->setRings(PointRings{{1, 1}, blueFarbe, {far, far}, redFarbe, 0});
        QElapsedTimer timer;
        timer.start();
        const QImage screen = shown();
        QVERIFY(timer.elapsed() < 2000);
        QVERIFY(bluish(screen.pixelColor(50 + 4, 50)) || bluish(screen.pixelColor(50 + 5, 50)));
    }
}

void PointRingsTest::ringsStayWhereTheyAreOnScreen() {
    m_area->setRings(PointRings{{1, 1}, blueFarbe, {3, 0.5}, redFarbe, 0});
    const QImage before = shown();
    // A new scale does not move them: whoever set them takes them away.
    m_area->setScaleWidth(8);
    QCOMPARE(shown(), before);
}

QTEST_MAIN(PointRingsTest)
#include "tst_point_rings.moc"
