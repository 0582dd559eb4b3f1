#include "ApplicationLook.h"
#include "Colors.h"
#include "MainWindowFixture.h"
#include "Presentation.h"

#include <QApplication>
#include <QFontMetrics>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The designed client area, in pixels at 100 %.
constexpr QSize designedClient(584, 431);

// The window at `percent`, stepped there through "Darstellung &vergrößern".
void stepTo(MainWindowFixture& w, int percent) {
    while (presentation::percent() < percent) {
        w.trigger("menVergroessern");
    }
    QCoreApplication::processEvents();
}

// The longest run of `color` along row y of `image`.
int longestRun(const QImage& image, int y, QRgb color) {
    int longest = 0;
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
        run = image.pixel(x, y) == color ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// The larger side of the box around the pixels of `color` that the second
// picture lacks in the top-right quarter, above the start dots (`dotReach`
// pixels from the real axis): one arrowhead of the circle.
int arrowheadSize(const QImage& with, const QImage& without, QRgb color, int dotReach) {
    QRect box;
    for (int y = 0; y < with.height() / 2 - dotReach; ++y) {
        for (int x = with.width() / 2; x < with.width(); ++x) {
            if (with.pixel(x, y) == color && without.pixel(x, y) != color) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return std::max(box.width(), box.height());
}

} // namespace

class PresentationTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QSettings("Orbiskop", "Orbiskop").clear();
        presentation::setPercent(100);
        applyApplicationFont();
    }
    void cleanup() { init(); }

    void steps_data();
    void steps();
    void originalSizeIsTheDesignedPictureAgain();
    void sizesAtThreeHundred();
    void rememberedAcrossAFreshStart();
    void savedPictureIsTheScreens();
};

void PresentationTest::steps_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("down");
    QTest::addColumn<int>("nearest");
    QTest::newRow("smallest") << 100 << 125 << 100 << 100;
    QTest::newRow("inside") << 200 << 250 << 150 << 200;
    QTest::newRow("largest") << 400 << 400 << 300 << 400;
    QTest::newRow("between") << 130 << 150 << 125 << 125;
    QTest::newRow("below") << 10 << 100 << 100 << 100;
    QTest::newRow("beyond") << 5000 << 400 << 400 << 400;
    QTest::newRow("negative") << -300 << 100 << 100 << 100;
}

void PresentationTest::steps() {
    QFETCH(int, from);
    QFETCH(int, up);
    QFETCH(int, down);
    QFETCH(int, nearest);
    QCOMPARE(presentation::stepUp(from), up);
    QCOMPARE(presentation::stepDown(from), down);
    presentation::setPercent(from);
    QCOMPARE(presentation::percent(), nearest);
}

void PresentationTest::originalSizeIsTheDesignedPictureAgain() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 1, 1});
    const QImage designed = w.picture();
    QCOMPARE(w.control<QWidget>("client")->size(), designedClient);

    stepTo(w, 400);
    w.trigger("menVergroessern");
    QCOMPARE(presentation::percent(), 400);
    QVERIFY(w.picture() != designed);

    w.trigger("menOriginalgroesse");
    QCoreApplication::processEvents();
    QCOMPARE(presentation::percent(), 100);
    QCOMPARE(w.control<QWidget>("client")->size(), designedClient);
    QCOMPARE(w.picture(), designed);
    w.trigger("menVerkleinern");
    QCOMPARE(presentation::percent(), 100);
}

void PresentationTest::sizesAtThreeHundred() {
    MainWindowFixture w;
    QVERIFY(w.show());
    const auto capHeight = [&] {
        return QFontMetrics(w.control<QLabel>("lblRadius")->font()).capHeight();
    };
    // f(z) = 2z: the image round the circle, which stays inside the fitted
    // view and meets no tick of the axis.
    w.draw({0, 2}, {}, "0.7");
    const QRgb blue = toQColor(w.model.FarbeUrbild).rgb();
    const QImage plain = w.picture();
    // Above the real axis, its ticks and numbers, where the circle runs up and down.
    QCOMPARE(longestRun(plain, plain.height() / 2 - 6, blue), 1);
    w.trigger("menDurchlaufsinn");
    const int arrowhead = arrowheadSize(w.picture(), plain, blue, 4);
    w.trigger("menDurchlaufsinn");
    const int caps = capHeight();

    stepTo(w, 300);
    QCOMPARE(presentation::percent(), 300);
    QCOMPARE(w.control<QWidget>("client")->size(), designedClient * 3);
    QVERIFY2(std::abs(capHeight() - 3 * caps) <= 1, qPrintable(QString::number(capHeight())));
    const QImage large = w.picture();
    QCOMPARE(longestRun(large, large.height() / 2 - 18, blue), 3);
    w.trigger("menDurchlaufsinn");
    const int largeArrowhead = arrowheadSize(w.picture(), large, blue, 12);
    QVERIFY(arrowhead >= 6 && arrowhead <= 10);
    // Within a tenth: the pixels at its edges do not grow.
    QVERIFY2(std::abs(largeArrowhead - 3 * arrowhead) <= 3,
             qPrintable(QString("%1 against %2").arg(largeArrowhead).arg(arrowhead)));
}

void PresentationTest::rememberedAcrossAFreshStart() {
    {
        MainWindowFixture w;
        QVERIFY(w.show());
        stepTo(w, 250);
    }
    QCOMPARE(QSettings("Orbiskop", "Orbiskop").value("Ansicht/Darstellungsgroesse").toInt(), 250);
    // As a new run finds it.
    presentation::setPercent(100);
    applyApplicationFont();
    MainWindowFixture again;
    QVERIFY(again.show());
    QCOMPARE(presentation::percent(), 250);
    QCOMPARE(again.control<QWidget>("client")->size(), QSize(1460, 1077));
    QCOMPARE(again.plot->geometry(), QRect(20, 200, 1422, 862));
}

void PresentationTest::savedPictureIsTheScreens() {
    MainWindowFixture w;
    QVERIFY(w.show());
    stepTo(w, 200);
    w.draw({-1, 0, 0, 1});
    QTemporaryDir dir;
    const QString path = dir.filePath("bild.bmp");
    w.cdg.Flags = 9;
    w.cdg.saveAnswers = {path};
    w.trigger("menBild");
    const QImage saved = QImage(path, "BMP").convertToFormat(QImage::Format_RGB32);
    const QImage screen =
        w.plot->grab(w.plot->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.size(), w.plot->contentsRect().size());
    QCOMPARE(saved, screen);
}

QTEST_MAIN(PresentationTest)
#include "tst_presentation.moc"
