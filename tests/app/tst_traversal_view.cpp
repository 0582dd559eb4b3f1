/*
 * Drives a whole window through the menu item menDurchlaufsinn and checks what changes: the marks
 * drawn into the picture, the text of the pointer row and the rings laid over the plot. The tests
 * tell two images apart: w.picture() holds what is saved, copied and printed, while onScreen()
 * also holds what lies over it. linkedPointText() is the exception, as it needs no window and
 * calls the free function of that name on a bare model. The tests share stored settings and the
 * default locale, so init() resets both before a test function or data row runs.
 */
#include "ImageChecks.h"
#include "MainWindowFixture.h"
#include "PanelWindow.h"
#include "PointerRow.h"
#include "PointerText.h"
#include "Poppler.h"
#include "modKomplex.h"

#include <QClipboard>
#include <QEvent>
#include <QLocale>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// The number texts follow the default locale: a decimal comma under german, a point under english.
const QLocale german(QLocale::German, QLocale::Germany);
const QLocale english(QLocale::English, QLocale::UnitedStates);

// f(z) = z^2 on the unit circle: the image runs round it twice.
const std::vector<double> square{0, 0, 1};

QString pointerRow(const MainWindowFixture& w) {
    return w.caption("zeiger");
}

// Only exact matches count, so pixels blended at the edge of a line are left out.
int countMatching(const QImage& image, QRgb color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == color;
        }
    }
    return count;
}

// The plot as the screen shows it: the picture and whatever is over it.
QImage onScreen(const MainWindowFixture& w) {
    // The grab is cut to contentsRect(), without the widget's frame, so that it can be compared
    // pixel by pixel with w.picture().
    return pixelsOf(w.plot->grab(w.plot->contentsRect()).toImage());
}

} // namespace

class TraversalViewTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The tick of a menu item outlives its window. Left over from an earlier test, it would
        // make the next trigger() switch the view off instead of on.
        QSettings("Orbiskop", "Orbiskop").clear();
        // linkedPointText() sets the default locale row by row; this undoes it for the tests after
        // it.
        QLocale::setDefault(german);
    }

    void offAtFirstStartAndRemembered();
    void marksArePartOfThePicture();
    void linkedPointText_data();
    void linkedPointText();
    void pointerRowGivesBothNumbers_data();
    void pointerRowGivesBothNumbers();
    void ringsFollowThePointerNearTheCircle();
    void ringsNeverReachThePicture();
    void onePairOfRingsAtATime();
};

void TraversalViewTest::offAtFirstStartAndRemembered() {
    {
        MainWindowFixture w;
        QVERIFY(w.show());
        QVERIFY(!w.item("menDurchlaufsinn")->isChecked());
        w.trigger("menDurchlaufsinn");
    }
    // The first window is destroyed at the end of the block above, so the tick can reach this one
    // only by way of what was stored.
    MainWindowFixture again;
    QVERIFY(again.show());
    QVERIFY(again.item("menDurchlaufsinn")->isChecked());
}

void TraversalViewTest::marksArePartOfThePicture() {
    if (!Poppler::available()) {
        QSKIP("poppler-utils is missing (scripts/install-packages test installs it)");
    }
    MainWindowFixture w;
    QVERIFY(w.show());
    // About 0.5 the circle and its image run apart, and so do their marks.
    w.model.ZentrumRe = 0.5;
    w.draw(square);
    // The reference for the whole test: the marked picture must differ from it, and the unticked
    // one must equal it again. The circle point 1.5 now has the image 2.25, and -0.5 has 0.25.
    const QImage plain = w.picture();
    QTemporaryDir dir;
    // Printed before the view is ticked, as the page to compare with at the end.
    w.cdg.printerOutput = dir.filePath("ohne.pdf");
    w.cdg.printAnswers = {false};
    w.trigger("menDrucken");

    // Ticking redraws at once, with the dots and arrowheads.
    w.trigger("menDurchlaufsinn");
    const QImage marked = w.picture();
    QVERIFY(marked != plain);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    // Measured against the plain picture, so blue or red that was there without the marks does not
    // count in their favour.
    QVERIFY(countMatching(marked, blue) > countMatching(plain, blue) + 50);
    QVERIFY(countMatching(marked, red) > countMatching(plain, red));

    // Saved and copied as drawn.
    const QString saved = dir.filePath("bild.bmp");
    w.cdg.saveAnswers = {saved};
    w.trigger("menBild");
    QCOMPARE(pixelsOf(QImage(saved, "BMP")), marked);
    w.trigger("menKopieren");
    // QSKIP leaves the function, so the printing and unticking below run only where the clipboard
    // gave an image back.
    if (QApplication::clipboard()->image().isNull()) {
        QSKIP("no clipboard on this platform");
    }
    QCOMPARE(pixelsOf(QApplication::clipboard()->image()), marked);

    // And printed.
    w.cdg.printerOutput = dir.filePath("mit.pdf");
    w.cdg.printAnswers = {false};
    w.trigger("menDrucken");
    const QImage pageWithout = Poppler::render(dir.filePath("ohne.pdf"), 100, dir.filePath("ohne"));
    const QImage pageWith = Poppler::render(dir.filePath("mit.pdf"), 100, dir.filePath("mit"));
    // Counts both colours together; a pixel adds at most one.
    const auto curves = [](const QImage& page) {
        int count = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                count += isRed(page.pixel(x, y)) || isBlue(page.pixel(x, y));
            }
        }
        return count;
    };
    QVERIFY2(curves(pageWith) > curves(pageWithout) + 50,
             qPrintable(QString("%1 against %2").arg(curves(pageWith)).arg(curves(pageWithout))));

    // Unticked, the picture is the designed one again.
    w.trigger("menDurchlaufsinn");
    QCOMPARE(w.picture(), plain);
}

void TraversalViewTest::linkedPointText_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QList<double>>("coefficients");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<QString>("text");

    // In a view whose top-left corner is -2 + 2i, the plot point (3.5, 2.25)
    // is 1.5 - 0.25i.
    QTest::newRow("before the first polynomial, on the design scale")
        << german << QList<double>() << 0.0 << 0.0 << 1500.0f << 750.0f << "z = 1500 - 750i";
    QTest::newRow("identity") << german << QList<double>{0, 1} << -2.0 << 2.0 << 3.5f << 2.25f
                              << "z = 1,5 - 0,25i    f(z) = 1,5 - 0,25i";
    // Coefficients stand with the lowest power first. (1.5 - 0.25i)^2 has the real part 2.25 -
    // 0.0625 = 2.1875 and the imaginary part 2 * 1.5 * -0.25 = -0.75.
    QTest::newRow("square") << german << QList<double>{0, 0, 1} << -2.0 << 2.0 << 3.5f << 2.25f
                            << "z = 1,5 - 0,25i    f(z) = 2,1875 - 0,75i";
    QTest::newRow("square, English") << english << QList<double>{0, 0, 1} << -2.0 << 2.0 << 3.5f
                                     << 2.25f << "z = 1.5 - 0.25i    f(z) = 2.1875 - 0.75i";
    // z = (-2 + 1) + (2 - 1)i = -1 + 1i, and its square is 1 - 1 - 2i.
    QTest::newRow("square above the axis, image on it")
        << german << QList<double>{0, 0, 1} << -2.0 << 2.0 << 1.0f << 1.0f
        << "z = -1 + 1i    f(z) = 0 - 2i";
    // An imaginary part of zero is written with a minus sign, here from 2 - 2.
    QTest::newRow("on the real axis") << german << QList<double>{0, 0, 1} << -2.0 << 2.0 << 3.5f
                                      << 2.0f << "z = 1,5 - 0i    f(z) = 2,25 - 0i";
    // Two coefficients make the degree 1 with a leading zero, so the image is -3 whatever z is.
    QTest::newRow("constant") << german << QList<double>{-3, 0} << -2.0 << 2.0 << 2.0f << 2.0f
                              << "z = 0 - 0i    f(z) = -3 - 0i";
    // Ten coefficients give z^9, and (1E+38)^9 = 1E+342 lies beyond the largest double, about
    // 1.8E+308. Only the image is replaced by the word; z keeps its number.
    QTest::newRow("image beyond the number range")
        << german << QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1} << 1e38 << 0.0 << 0.0f << 0.0f
        << "z = 1E+38 - 0i    f(z) = Überlauf";
    // At the top-left corner, x = y = 0, the number is left + top i.
    const double third = 1.0 / 3;
    QTest::newRow("rounded to six digits")
        << german << QList<double>{0, 1} << -2 * third << third << 0.0f << 0.0f
        << "z = -0,666667 + 0,333333i    f(z) = -0,666667 + 0,333333i";
    QTest::newRow("rounded to six digits, English")
        << english << QList<double>{0, 1} << -2 * third << third << 0.0f << 0.0f
        << "z = -0.666667 + 0.333333i    f(z) = -0.666667 + 0.333333i";
    QTest::newRow("image rounded") << german << QList<double>{0, 0, 1} << third << 0.0 << 0.0f
                                   << 0.0f << "z = 0,333333 - 0i    f(z) = 0,111111 - 0i";
    // 1e-320 is a subnormal double with few significant bits. The nearest one that can be stored
    // is 9.99989E-321 to six digits, hence the odd expected text.
    QTest::newRow("largest and smallest magnitudes")
        << german << QList<double>{0, 1} << -1e308 << -1e-320 << 0.0f << 0.0f
        << "z = -1E+308 - 9,99989E-321i    f(z) = -1E+308 - 9,99989E-321i";
    QTest::newRow("largest and smallest magnitudes, English")
        << english << QList<double>{0, 1} << 1e308 << 1e-320 << 0.0f << 0.0f
        << "z = 1E+308 + 9.99989E-321i    f(z) = 1E+308 + 9.99989E-321i";
    // A negative zero as the left edge must not show up as "-0".
    QTest::newRow("zero") << german << QList<double>{0, 1} << -0.0 << 0.0 << 0.0f << 0.0f
                          << "z = 0 - 0i    f(z) = 0 - 0i";
}

void TraversalViewTest::linkedPointText() {
    QFETCH(QLocale, locale);
    QFETCH(QList<double>, coefficients);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(QString, text);
    QLocale::setDefault(locale);
    modKomplex m;
    m.setStartValues();
    // An empty list leaves the start values alone; that is the row whose text has z but no f(z).
    if (!coefficients.isEmpty()) {
        // The degree is one less than the number of coefficients: {0, 0, 1} gives 2.
        m.setDegree(static_cast<std::int16_t>(coefficients.size() - 1));
        m.KoeffRe.assign(coefficients.begin(), coefficients.end());
    }
    m.RandLinks = left;
    m.RandOben = top;
    // Without the leading :: the name would mean this test method, not the function under test.
    QCOMPARE(::linkedPointText(m, x, y), text);
    // The number of z is the tooltip's, rounded.
    const QString rounded = roundedFrom(text.mid(4), pointerText(m, x, y));
    // roundedFrom() gives an empty string when the numbers agree, and otherwise the text shown as
    // the failure message.
    QVERIFY2(rounded.isEmpty(), qPrintable(rounded));
}

void TraversalViewTest::pointerRowGivesBothNumbers_data() {
    QTest::addColumn<bool>("traversal");
    QTest::newRow("without the view") << false;
    QTest::newRow("with it") << true;
}

void TraversalViewTest::pointerRowGivesBothNumbers() {
    QFETCH(bool, traversal);
    MainWindowFixture w;
    QVERIFY(w.show());
    w.trigger("menStatusleiste");
    if (traversal) {
        w.trigger("menDurchlaufsinn");
    }
    w.draw(square);
    w.hover(w.inner(40, 30));
    const QString row = pointerRow(w);
    QVERIFY2(row.startsWith("z = ") && row.contains("    f(z) = "), qPrintable(row));
    const QString rounded = roundedFrom(row.mid(4), w.plot->toolTip());
    QVERIFY2(rounded.isEmpty(), qPrintable(rounded));
    QEvent leave(QEvent::Leave);
    // sendEvent() delivers at once, so the row is already empty when the next line reads it.
    QApplication::sendEvent(w.plot, &leave);
    QCOMPARE(pointerRow(w), QString());
}

void TraversalViewTest::ringsFollowThePointerNearTheCircle() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw(square);
    // Off, there are none.
    w.hover(w.pixelOf(0, 1).toPoint());
    // The pointer is on the circle here, so it is the view being off, not the distance, that keeps
    // the rings away.
    QVERIFY(!w.plot->rings());

    w.trigger("menDurchlaufsinn");
    // Three pixels below i: the circle point i, and its image -1.
    w.hover(w.pixelOf(0, 1).toPoint() + QPoint(0, 3));
    const std::optional<PointRings> rings = w.plot->rings();
    // Must come before the uses of rings-> below: QVERIFY returns on failure, so an empty optional
    // is not dereferenced.
    QVERIFY(rings);
    QCOMPARE(rings->pointColor, w.model.FarbeUrbild);
    QCOMPARE(rings->imageColor, w.model.FarbeBild);
    // Within a pixel or two: the pointer stands on a whole pixel.
    const auto near = [&](QPointF plot, double re, double im) {
        // Plot points count from the top-left corner with y downwards, so the number is RandLinks
        // + x and RandOben - y. Comparing in pixels keeps the tolerance independent of the scale.
        const QPointF pixel = w.pixelOf(plot.x() + w.model.RandLinks, w.model.RandOben - plot.y());
        const QPointF expected = w.pixelOf(re, im);
        return std::hypot(pixel.x() - expected.x(), pixel.y() - expected.y()) < 2;
    };
    // The limit of 2 pixels is tighter than the 3 between pointer and circle, so a ring drawn at
    // the pointer itself would fail: the point has to be moved onto the circle.
    QVERIFY(near(rings->point, 0, 1));
    QVERIFY(near(rings->image, -1, 0));

    // Far from the circle, at its centre: none.
    w.hover(w.pixelOf(0.05, 0.05).toPoint());
    QVERIFY(!w.plot->rings());
    // Near it again, then gone when the pointer leaves or the picture is
    // redrawn in another scale.
    w.hover(w.pixelOf(1, 0).toPoint() - QPoint(2, 0));
    QVERIFY(w.plot->rings());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.plot, &leave);
    QVERIFY(!w.plot->rings());
    w.hover(w.pixelOf(1, 0).toPoint() - QPoint(2, 0));
    QVERIFY(w.plot->rings());
    w.resizeTo(QSize(900, 500));
    QVERIFY(!w.plot->rings());
    // And unticked, none.
    w.hover(w.pixelOf(1, 0).toPoint() - QPoint(2, 0));
    QVERIFY(w.plot->rings());
    w.trigger("menDurchlaufsinn");
    QVERIFY(!w.plot->rings());
}

void TraversalViewTest::ringsNeverReachThePicture() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.trigger("menDurchlaufsinn");
    w.draw(square);
    const QImage picture = w.picture();
    const QImage before = onScreen(w);
    // Before the pointer comes near, nothing lies over the picture. Only with this known does a
    // difference further down prove the rings.
    QCOMPARE(before, picture);

    w.hover(w.pixelOf(0, 1).toPoint() + QPoint(0, 2));
    QVERIFY(w.plot->rings());
    // On screen the rings are there...
    const QImage shown = onScreen(w);
    QVERIFY(shown != picture);
    // ...but not in the picture, nor in what is saved or copied of it.
    QCOMPARE(w.picture(), picture);
    QTemporaryDir dir;
    const QString saved = dir.filePath("bild.bmp");
    w.cdg.saveAnswers = {saved};
    w.trigger("menBild");
    QCOMPARE(pixelsOf(QImage(saved, "BMP")), picture);
    w.trigger("menKopieren");
    // Without a clipboard image only this comparison is left out; the test still passes.
    if (!QApplication::clipboard()->image().isNull()) {
        QCOMPARE(pixelsOf(QApplication::clipboard()->image()), picture);
    }
}

// The panel's walked point and the pointer near the circle: the rings are
// the pointer's alone, and the walk's come back when the pointer goes.
void TraversalViewTest::onePairOfRingsAtATime() {
    PanelWindow w;
    QVERIFY(w.show());
    w.trigger("menDurchlaufsinn");
    w.trigger("menRegler");
    // The images named below fit z^2 - 1 on radius 2: 4 - 1 = 3 at the point 2, and -4 - 1 = -5 at
    // 2i.
    w.circle("2");
    // Near 2, whose image is 3.
    w.hover(w.pixelOf(2, 0).toPoint() - QPoint(2, 0));
    QVERIFY(w.plot->rings());
    // The pointer's rings and the walk's are held separately, so both can exist while one pair is
    // shown.
    QVERIFY(!w.plot->traversalRings());
    const QImage pointers = onScreen(w);
    QVERIFY(pointers != w.picture());
    // The walk a quarter round, at 2i, whose image is -5.
    w.control<QSlider>("sldDurchlauf")->setValue(250);
    QVERIFY(w.plot->traversalRings());
    // The walk now has its rings, yet the screen is unchanged to the pixel, because the pointer's
    // pair goes first.
    QCOMPARE(onScreen(w), pointers);
    w.hover(w.pixelOf(0.05, 0.05).toPoint());
    QVERIFY(!w.plot->rings());
    const QImage walks = onScreen(w);
    QVERIFY(walks != w.picture());
    // Rules out that the pointer's rings were simply left standing after the pointer moved away.
    QVERIFY(walks != pointers);
    w.hover(w.pixelOf(2, 0).toPoint() - QPoint(2, 0));
    // The pointer is back on the same pixel and the slider still at 250, so the earlier image must
    // return exactly.
    QCOMPARE(onScreen(w), pointers);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(TraversalViewTest)
#include "tst_traversal_view.moc"
