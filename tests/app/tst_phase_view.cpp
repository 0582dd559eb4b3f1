#include "Colors.h"
#include "Contrast.h"
#include "ImageChecks.h"
#include "MainWindowFixture.h"
#include "PhaseImage.h"
#include "Poppler.h"
#include "RememberedView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb black = 0xFF000000;

// f(z) = z^3 - 1 on the unit circle, with the view fitted.
void drawCubic(MainWindowFixture& w) {
    // The fit is switched on before drawing so that the view is chosen for this polynomial.
    // Coefficients run from the constant term upwards: -1, 0, 0, 1.
    w.setFit(true);
    w.draw({-1, 0, 0, 1});
}

// The portrait of the view as the plot shows it, pixel for pixel.
QImage portrait(const MainWindowFixture& w) {
    const modKomplex& m = w.model;
    return pixelsOf(phaseImage(phase::polynomialOf(m),
                               {m.RandLinks, m.RandRechts, m.RandUnten, m.RandOben},
                               w.plot->image().size()));
}

// How many pixels of `picture` have the colour of `reference` where the
// picture without the view shows its white background.
int portraitPixels(const QImage& picture, const QImage& reference, const QImage& plain) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            count += plain.pixel(x, y) == white && picture.pixel(x, y) == reference.pixel(x, y);
        }
    }
    return count;
}

int whitePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == white;
        }
    }
    return count;
}

int matchingPixels(const QImage& picture, const QImage& reference) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            count += picture.pixel(x, y) == reference.pixel(x, y);
        }
    }
    return count;
}

// The colour wheel's corner, forty pixels and a margin of six, at the
// picture's pixel ratio.
bool inWheel(const QImage& picture, double ratio, int x, int y) {
    const double corner = 46 * ratio;
    return x >= picture.width() - corner && y < corner;
}

// Background pixels of `plain` that show a white halo, the colour wheel, or
// a label, which over the portrait keeps to whole pixels.
int haloOrWheelPixels(const QImage& shown, const QImage& reference, const QImage& plain,
                      double ratio) {
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            count += plain.pixel(x, y) == white && shown.pixel(x, y) != reference.pixel(x, y) &&
                     (shown.pixel(x, y) == white || shown.pixel(x, y) == black ||
                      inWheel(shown, ratio, x, y));
        }
    }
    return count;
}

// The pictures on a PDF page, as pdfimages lists them.
int picturesIn(const QString& pdf) {
    return int(Poppler::run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).size()) -
           2;
}

} // namespace

class PhaseViewTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QSettings("Orbiskop", "Orbiskop").clear(); }

    void lastViewOffAtFirstStartAndRemembered();
    void onShowsPortraitOffIsAsBefore();
    void portraitFollowsTheView();
    void beforeAnyPolynomialStaysWhite();
    void savedAndCopiedWithThePortrait();
    void printedWithThePortraitOnlyWhenShown();
    void strokesStandOutOfThePortrait_data();
    void strokesStandOutOfThePortrait();
};

void PhaseViewTest::lastViewOffAtFirstStartAndRemembered() {
    {
        MainWindowFixture w;
        QVERIFY(w.show());
        const QList<QAction*> items = rememberedViews(w.window.findChild<QMenu*>("menAnsicht"));
        QAction* last = w.item("menPhasenportrait");
        QVERIFY(items.contains(last));
        QCOMPARE(last->text(), QString("&Phasenportrait"));
        QVERIFY(last->isCheckable());
        QVERIFY(!last->isChecked());
        last->trigger();
        QVERIFY(last->isChecked());
    }
    QCOMPARE(QSettings("Orbiskop", "Orbiskop").value("Ansicht/menPhasenportrait").toBool(), true);
    MainWindowFixture again;
    QVERIFY(again.show());
    QVERIFY(again.item("menPhasenportrait")->isChecked());
    // Remembered on, it shows from the first picture on.
    drawCubic(again);
    QVERIFY(matchingPixels(again.picture(), portrait(again)) >
            again.picture().width() * again.picture().height() / 2);
}

void PhaseViewTest::onShowsPortraitOffIsAsBefore() {
    MainWindowFixture w;
    QVERIFY(w.show());
    drawCubic(w);
    const QImage plain = w.picture();
    QVERIFY(whitePixels(plain) > plain.width() * plain.height() / 2);

    w.item("menPhasenportrait")->trigger();
    const QImage shown = w.picture();
    // Every pixel of the white background is now the portrait's, but for the
    // white halos beside the strokes and the colour wheel in the top right
    // corner; the curves and axes stay on top.
    QCOMPARE(portraitPixels(shown, portrait(w), plain) +
                 haloOrWheelPixels(shown, portrait(w), plain, w.plot->devicePixelRatioF()),
             whitePixels(plain));
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb p = plain.pixel(x, y);
            if (p == qRgb(255, 0, 0) || p == qRgb(0, 0, 255)) {
                QCOMPARE(shown.pixel(x, y), p);
            }
        }
    }

    w.item("menPhasenportrait")->trigger();
    QCOMPARE(w.picture(), plain);
}

void PhaseViewTest::portraitFollowsTheView() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.item("menPhasenportrait")->trigger();
    drawCubic(w);
    // A new view, a resize, a new circle without refit, a new colour: the
    // background is always the portrait of f over the view shown.
    w.prompts.answers = {"-1", "0,5", "-0,5", "1", "0,1", "0,1"};
    w.item("menAusschnitt")->trigger();
    // A pixel close to the corner stands for the background, as curves and axes cover parts of the
    // picture.
    QCOMPARE(w.picture().pixel(3, 3), portrait(w).pixel(3, 3));
    w.window.resize(w.window.size() + QSize(40, 30));
    // The resize has to reach the plot before its picture is read.
    QCoreApplication::processEvents();
    QCOMPARE(w.picture().size(), portrait(w).size());
    QCOMPARE(w.picture().pixel(3, 3), portrait(w).pixel(3, 3));
    w.window.findChild<QCheckBox*>("chkAusschnitt")->setChecked(false);
    w.prompts.answers = {"0,3", "0,2"};
    w.item("menZentrum")->trigger();
    // Read as 0x00BBGGRR this is yellow. The portrait must still cover the new background colour.
    w.cdg.colorAnswers = {0x00FFFF};
    w.item("menHgf")->trigger();
    const QImage picture = w.picture();
    const QImage expected = portrait(w);
    QCOMPARE(picture.pixel(3, 3), expected.pixel(3, 3));
    QCOMPARE(picture.pixel(picture.width() - 3, picture.height() - 3),
             expected.pixel(picture.width() - 3, picture.height() - 3));
}

void PhaseViewTest::beforeAnyPolynomialStaysWhite() {
    MainWindowFixture w;
    QVERIFY(w.show());
    const QImage before = w.picture();
    w.item("menPhasenportrait")->trigger();
    QCOMPARE(w.picture(), before);
    // Without a polynomial there is nothing to colour, so switching the item on changes no pixel
    // and warns of nothing.
    QCOMPARE(whitePixels(before), before.width() * before.height());
    QVERIFY(w.prompts.warned.empty());
}

void PhaseViewTest::savedAndCopiedWithThePortrait() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.item("menPhasenportrait")->trigger();
    drawCubic(w);
    QTemporaryDir dir;
    const QString file = dir.filePath("portrait.bmp");
    w.cdg.saveAnswers = {file};
    w.item("menBild")->trigger();
    QCOMPARE(pixelsOf(QImage(file)), w.picture());
    w.item("menKopieren")->trigger();
    QCOMPARE(pixelsOf(QApplication::clipboard()->image()), w.picture());
    QVERIFY(matchingPixels(w.picture(), portrait(w)) >
            w.picture().width() * w.picture().height() / 2);
}

void PhaseViewTest::printedWithThePortraitOnlyWhenShown() {
    if (!Poppler::available() || QStandardPaths::findExecutable("pdfimages").isEmpty()) {
        QSKIP("poppler-utils is not installed (scripts/install-packages test)");
    }
    MainWindowFixture w;
    QVERIFY(w.show());
    drawCubic(w);
    QTemporaryDir dir;
    w.cdg.printerOutput = dir.filePath("off.pdf");
    w.cdg.printAnswers = {false};
    w.item("menDrucken")->trigger();
    QCOMPARE(Poppler::pages(w.cdg.printerOutput), 1);
    QCOMPARE(picturesIn(w.cdg.printerOutput), 0);

    w.item("menPhasenportrait")->trigger();
    w.cdg.printerOutput = dir.filePath("on.pdf");
    w.cdg.printAnswers = {false};
    w.item("menDrucken")->trigger();
    QCOMPARE(Poppler::pages(w.cdg.printerOutput), 1);
    // The portrait, its colour wheel and the wheel's mask.
    QCOMPARE(picturesIn(w.cdg.printerOutput), 3);
    QVERIFY(w.prompts.warned.empty());
}

void PhaseViewTest::strokesStandOutOfThePortrait_data() {
    QTest::addColumn<std::vector<double>>("re");
    QTest::newRow("z^3 - 1") << std::vector<double>{-1, 0, 0, 1};
    std::vector<double> ten(11);
    for (int k = 0; k <= 10; ++k) {
        ten[k] = k % 3 - 1 + (k == 10 ? 2 : 0);
    }
    QTest::newRow("degree 10") << ten;
    std::vector<double> many(67);
    for (int k = 0; k <= 66; ++k) {
        many[k] = (k % 5) * 0.5 - 1 + (k == 66 ? 2 : 0);
    }
    QTest::newRow("degree 66") << many;
}

void PhaseViewTest::strokesStandOutOfThePortrait() {
    QFETCH(std::vector<double>, re);
    MainWindowFixture w;
    QVERIFY(w.show());
    w.item("menNullstellen")->trigger();
    w.item("menDurchlaufsinn")->trigger();
    w.item("menPhasenportrait")->trigger();
    w.setFit(true);
    w.draw(re);
    const QImage shown = w.picture();
    const QImage behind = portrait(w);
    const modKomplex& m = w.model;
    const QRgb strokes[] = {toQColor(m.FarbeUrbild).rgb(), toQColor(m.FarbeBild).rgb(),
                            toQColor(m.FarbeKoordinaten).rgb(),
                            w.plot->palette().color(QPalette::WindowText).rgb()};
    // A pixel in a stroke's colour where the portrait has another one.
    const auto stroke = [&](int x, int y) {
        const QRgb p = shown.pixel(x, y);
        return p != behind.pixel(x, y) &&
               std::find(std::begin(strokes), std::end(strokes), p) != std::end(strokes);
    };
    const double least = leastStrokeContrast(shown, stroke);
    qInfo("least contrast of a stroke pixel against its border: %.2f", least);
    QVERIFY(least >= 3);
}

QTEST_MAIN(PhaseViewTest)
#include "tst_phase_view.moc"
