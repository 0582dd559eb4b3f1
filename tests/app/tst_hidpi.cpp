#include "CompareBits.h"
#include "MainWindowFixture.h"
#include "frmAbout.h"
#include "frmPolynom.h"

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <memory>

// Runs once plainly and once with QT_SCALE_FACTOR=2. Every logical position
// must read the same complex number at either pixel ratio, and what is drawn
// must be drawn at the device's resolution.
class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pictureIsAtDeviceResolution();
    void pointerReadsTheSameNumber_data();
    void pointerReadsTheSameNumber();
    void dragZoomsToTheSameRectangle_data();
    void dragZoomsToTheSameRectangle();
    void outlineLiesOnTheDraggedPixels();
    void dialogsKeepTheirDesignedSize_data();
    void dialogsKeepTheirDesignedSize();

private:
    qreal ratio() const { return m_plot->devicePixelRatioF(); }
    // A point of the plot area's inner part in the main window's coordinates.
    QPoint inWindow(QPoint inner) const {
        return m_plot->mapTo(&m_w->window, m_plot->contentsRect().topLeft() + inner);
    }
    // Pointer input as the window system delivers it, through the pixel ratio.
    void press(QPoint inner) { QTest::mousePress(handle(), Qt::LeftButton, {}, inWindow(inner)); }
    void move(QPoint inner) { QTest::mouseMove(handle(), inWindow(inner)); }
    void release(QPoint inner) {
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, inWindow(inner));
    }
    QWindow* handle() const { return m_w->window.windowHandle(); }

    std::unique_ptr<MainWindowFixture> m_w;
    PlotArea* m_plot = nullptr;
};

namespace {

// f(z) = 2z on the unit circle, fitted: the view window is [-2, 2] both ways
// on an inner area of 565 x 341 logical pixels.
constexpr int innerWidth = 565;
constexpr int innerHeight = 341;

int count(const QImage& image, int row, QRgb color) {
    int result = 0;
    for (int x = 0; x < image.width(); ++x) {
        result += image.pixel(x, row) == color;
    }
    return result;
}

int countInColumn(const QImage& image, int column, QRgb color) {
    int result = 0;
    for (int y = 0; y < image.height(); ++y) {
        result += image.pixel(column, y) == color;
    }
    return result;
}

} // namespace

void HiDpiTest::init() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_w = std::make_unique<MainWindowFixture>();
    m_plot = m_w->plot;
    QVERIFY(m_w->show());
    const qreal expected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                               : 1.0;
    QCOMPARE(ratio(), expected);
    QCOMPARE(m_plot->contentsRect().size(), QSize(innerWidth, innerHeight));

    m_w->draw({0, 2});
    QVERIFY(m_w->prompts.warned.empty());
    QCOMPARE(m_w->model.RandLinks, -2.0);
    QCOMPARE(m_w->model.RandRechts, 2.0);
    QCOMPARE(m_w->model.RandUnten, -2.0);
    QCOMPARE(m_w->model.RandOben, 2.0);
}

void HiDpiTest::cleanup() {
    m_plot = nullptr;
    m_w.reset();
    QLocale::setDefault(QLocale::c());
}

void HiDpiTest::pictureIsAtDeviceResolution() {
    const QImage image = m_plot->image();
    QCOMPARE(image.size(), QSize(innerWidth, innerHeight) * ratio());
    QCOMPARE(image.devicePixelRatio(), ratio());

    // The real axis at 170.5 logical pixels, the imaginary one at 282.5: one
    // device pixel each, with only ticks and the circle reaching the
    // neighbouring rows and columns.
    const QRgb axis = qRgb(0, 0, 0);
    const int row = int(std::floor(170.5 * ratio()));
    const int column = int(std::floor(282.5 * ratio()));
    QVERIFY(count(image, row, axis) > image.width() * 9 / 10);
    QVERIFY(countInColumn(image, column, axis) > image.height() * 9 / 10);
    for (const int beside : {-1, 1}) {
        QVERIFY2(count(image, row + beside, axis) < image.width() / 20,
                 qPrintable(QString("row %1").arg(row + beside)));
        QVERIFY2(countInColumn(image, column + beside, axis) < image.height() / 10,
                 qPrintable(QString("column %1").arg(column + beside)));
    }
}

void HiDpiTest::pointerReadsTheSameNumber_data() {
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("expected");

    // x = float(p * 4 / 565), y = float(q * 4 / 341), then Re = x - 2 and
    // Im = 2 - y.
    QTest::newRow("top-left corner") << QPointF(0, 0) << "-2 + 2i";
    QTest::newRow("one pixel in") << QPointF(1, 1) << "-1.99292035400867 + 1.98826979473233i";
    QTest::newRow("upper left") << QPointF(100, 50) << "-1.29203540086746 + 1.41348975896835i";
    QTest::newRow("left of and above the origin")
        << QPointF(282, 170) << "-0.0035398006439209 + 0.00586509704589844i";
    QTest::newRow("right of and below the origin")
        << QPointF(283, 171) << "0.0035398006439209 - 0.00586509704589844i";
    QTest::newRow("bottom-right corner")
        << QPointF(564, 340) << "1.99292039871216 - 1.9882698059082i";
    QTest::newRow("over the frame") << QPointF(-2, -2) << "-2.01415929198265 + 2.02346041053534i";
    // A pointer between two logical pixels, as at an odd device pixel.
    QTest::newRow("half pixel") << QPointF(300.5, 120.5) << "0.12743353843689 + 0.586510300636292i";
    QTest::newRow("half pixel, lower left")
        << QPointF(141.5, 255.5) << "-0.99823009967804 - 0.997067451477051i";
}

void HiDpiTest::pointerReadsTheSameNumber() {
    QFETCH(QPointF, at);
    QFETCH(QString, expected);

    if (at == at.toPoint()) {
        move(at.toPoint());
    } else {
        // The window system's test input takes whole logical pixels only.
        const QPointF local = QPointF(m_plot->contentsRect().topLeft()) + at;
        QMouseEvent event(QEvent::MouseMove, local, m_plot->mapToGlobal(local), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_plot, &event);
    }
    QCOMPARE(m_plot->toolTip(), expected);
}

void HiDpiTest::dragZoomsToTheSameRectangle_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");

    // The edges from the logical pixels as in the tooltip table: Left and
    // Top the smaller plot coordinates, Width and Height single differences.
    QTest::newRow("down right") << QPoint(100, 50) << QPoint(300, 200) << -1.2920354008674622
                                << 0.12389367818832397 << -0.3460410237312317 << 1.4134897589683533;
    QTest::newRow("up left") << QPoint(400, 300) << QPoint(150, 20) << -0.9380531311035156
                             << 0.8318583965301514 << -1.5190615504980087 << 1.7653958946466446;
    QTest::newRow("small") << QPoint(20, 10) << QPoint(60, 40) << -1.8584070801734924
                           << -1.5752212405204773 << 1.5307917967438698 << 1.8826979473233223;
}

void HiDpiTest::dragZoomsToTheSameRectangle() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(double, bottom);
    QFETCH(double, top);

    press(from);
    move(to);
    release(to);
    QVERIFY(m_plot->isRahmenVisible());
    m_w->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_w->window));
    QTest::keyClick(handle(), Qt::Key_M, Qt::ControlModifier);

    QVERIFY(m_w->prompts.warned.empty());
    QVERIFY(!m_plot->isRahmenVisible());
    COMPARE_BITS(m_w->model.RandLinks, left);
    COMPARE_BITS(m_w->model.RandRechts, right);
    COMPARE_BITS(m_w->model.RandUnten, bottom);
    COMPARE_BITS(m_w->model.RandOben, top);
}

void HiDpiTest::outlineLiesOnTheDraggedPixels() {
    const QImage drawn = m_plot->image().convertToFormat(QImage::Format_RGB32);
    press(QPoint(20, 10));
    move(QPoint(60, 40));
    release(QPoint(60, 40));

    const QRect inner(m_plot->contentsRect().topLeft() * ratio(),
                      m_plot->contentsRect().size() * ratio());
    const QImage screen =
        m_plot->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(inner);
    QCOMPARE(screen.size(), drawn.size());
    QList<QPoint> outline;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) != drawn.pixel(x, y)) {
                outline << QPoint(x, y);
            }
        }
    }
    // The pixels from the press point to the pointer, in device pixels: the
    // outline is their border, one device pixel wide, on all four sides.
    const QRect dragged(QPoint(20, 10) * ratio(), QPoint(60, 40) * ratio() - QPoint(1, 1));
    const QRect inside = dragged.adjusted(1, 1, -1, -1);
    for (const QPoint& p : outline) {
        QVERIFY2(dragged.contains(p) && !inside.contains(p),
                 qPrintable(QString("%1, %2 off the border").arg(p.x()).arg(p.y())));
    }
    const QPoint middle = dragged.center();
    for (const QPoint& side :
         {QPoint(middle.x(), dragged.top()), QPoint(middle.x(), dragged.bottom()),
          QPoint(dragged.left(), middle.y()), QPoint(dragged.right(), middle.y())}) {
        QVERIFY2(outline.contains(side),
                 qPrintable(QString("no outline at %1, %2").arg(side.x()).arg(side.y())));
    }
}

void HiDpiTest::dialogsKeepTheirDesignedSize_data() {
    QTest::addColumn<int>("degree");
    QTest::addColumn<QSize>("size");

    // In twips: the about box 5730 x 3555, the coefficient dialog 3720 wide
    // and 480 a row plus 1080.
    QTest::newRow("about box") << 0 << QSize(382, 237);
    QTest::newRow("coefficients, degree 1") << 1 << QSize(248, 104);
    QTest::newRow("coefficients, degree 3") << 3 << QSize(248, 168);
}

void HiDpiTest::dialogsKeepTheirDesignedSize() {
    QFETCH(int, degree);
    QFETCH(QSize, size);

    std::unique_ptr<QDialog> dialog;
    if (degree == 0) {
        dialog = std::make_unique<frmAbout>(&m_w->window);
    } else {
        m_w->model.setDegree(std::int16_t(degree));
        dialog = std::make_unique<frmPolynom>(&m_w->window, m_w->model.Grad, m_w->model,
                                              m_w->prompts, PolynomHooks{});
    }
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(dialog->size(), size);
    QCOMPARE(dialog->grab().size(), size * ratio());
}

QTEST_MAIN(HiDpiTest)
#include "tst_hidpi.moc"
