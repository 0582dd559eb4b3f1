#include "CompareBits.h"
#include "EqualScale.h"
#include "ImageChecks.h"
#include "MainWindowFixture.h"
#include "Numbers.h"
#include "PlotDrawing.h"
#include "Poppler.h"
#include "modKomplex.h"

#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(plane::View)

namespace {

const QLocale german(QLocale::German, QLocale::Germany);

// f(z) = z: the image covers the unit circle point for point.
const std::vector<double> identity{0, 1};

plane::View viewOf(const modKomplex& m) {
    return {{m.RandLinks, m.RandRechts, m.RandUnten, m.RandOben}, m.RasterRe, m.RasterIm};
}

// One unit as long across as up: the drawn circle as wide as it is high.
bool isRound(const QRect& box) {
    return box.isValid() && std::abs(box.width() - box.height()) <= 1;
}

QString describeBox(const QRect& box) {
    return describe(QRectF(box));
}

// Where the circle and its image are drawn in their default colours, blue
// and red: the box of the unit circle when f(z) = z.
QRect curvesBox(const QImage& image) {
    return boundingBox(image, [](QRgb c) { return isRed(c) || isBlue(c); });
}

// A box of device pixels in the inner area's own.
QRect inInnerArea(const MainWindowFixture& w, const QRect& pixels) {
    const qreal ratio = w.plot->devicePixelRatioF();
    return QRectF(pixels.topLeft() / ratio, pixels.size() / ratio).toRect();
}

// Left, right, bottom, top and both steps into "Aus&schnitt...".
void typeView(MainWindowFixture& w, const QStringList& answers) {
    w.prompts.answers = answers;
    w.trigger("menAusschnitt");
}

// The window widened to the plot area's shape, as the view stores it.
plane::Window widenedForPlot(const MainWindowFixture& w, const plane::Window& asked) {
    const QSizeF area = w.plot->area();
    return equalScale::widened(asked, area.width(), area.height());
}

} // namespace

class EqualScaleViewTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QSettings("Orbiskop", "Orbiskop").clear();
        QLocale::setDefault(german);
    }

    void offAtFirstStartAndRemembered();
    void fittedCircleIsRound_data();
    void fittedCircleIsRound();
    void tickingRedrawsAtOnce();
    void resizingNeverDrifts();
    void markedZoomIsRound();
    void typedViewIsRound();
    void untickingGoesBackToAskedView_data();
    void untickingGoesBackToAskedView();
    void failedTypedViewKeepsAskedView();
    void printedPageIsRound_data();
    void printedPageIsRound();
};

void EqualScaleViewTest::offAtFirstStartAndRemembered() {
    {
        MainWindowFixture w;
        QVERIFY(w.show());
        QVERIFY(!w.item("menGleicherMassstab")->isChecked());
        w.trigger("menGleicherMassstab");
        QVERIFY(w.item("menGleicherMassstab")->isChecked());
    }
    MainWindowFixture again;
    QVERIFY(again.show());
    QVERIFY(again.item("menGleicherMassstab")->isChecked());
    // Remembered on, the first fit is widened.
    again.draw(identity);
    QVERIFY2(isRound(curvesBox(again.picture())),
             qPrintable(describeBox(curvesBox(again.picture()))));
}

void EqualScaleViewTest::fittedCircleIsRound_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("designed") << QSize();
    QTest::newRow("900 x 500") << QSize(900, 500);
    QTest::newRow("500 x 900") << QSize(500, 900);
}

void EqualScaleViewTest::fittedCircleIsRound() {
    QFETCH(QSize, size);
    MainWindowFixture w;
    QVERIFY(w.show());
    if (size.isValid()) {
        w.resizeTo(size);
    }
    w.trigger("menGleicherMassstab");
    w.draw(identity);

    const QRect box = curvesBox(w.picture());
    QVERIFY2(isRound(box), qPrintable(describeBox(box)));
    // The fitted unit square, widened on its short side about 0, is what
    // the model holds, with the grid steps of the widened edges.
    const plane::View view = viewOf(w.model);
    QVERIFY(view.window == widenedForPlot(w, {-1, 1, -1, 1}));
    COMPARE_BITS(view.stepRe, modKomplex::Raster(view.window.left, view.window.right));
    COMPARE_BITS(view.stepIm, modKomplex::Raster(view.window.bottom, view.window.top));
    QVERIFY(view.window.left < -1 || view.window.bottom < -1);

    // The prompts offer what is shown, and the pointer reads it.
    const QStringList shown{numbers::text(view.window.left),   numbers::text(view.window.right),
                            numbers::text(view.window.bottom), numbers::text(view.window.top),
                            numbers::text(view.stepRe),        numbers::text(view.stepIm)};
    typeView(w, shown);
    QCOMPARE(w.prompts.asked.size(), std::size_t(7));
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(w.prompts.asked[1 + i].defaultText, shown[i]);
    }
    w.hover(w.inner(w.pixelOf(1, 0).toPoint()));
    const std::optional<double> re = numbers::parse(w.plot->toolTip().section(' ', 0, 0));
    QVERIFY2(re && std::abs(*re - 1) < (view.window.right - view.window.left) / 569,
             qPrintable(w.plot->toolTip()));
}

void EqualScaleViewTest::tickingRedrawsAtOnce() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw(identity);
    const QImage stretched = w.picture();
    QVERIFY(!isRound(curvesBox(stretched)));
    QVERIFY(viewOf(w.model).window == (plane::Window{-1, 1, -1, 1}));

    w.trigger("menGleicherMassstab");
    QVERIFY2(isRound(curvesBox(w.picture())), qPrintable(describeBox(curvesBox(w.picture()))));
    QVERIFY(viewOf(w.model).window == widenedForPlot(w, {-1, 1, -1, 1}));
    QVERIFY(w.prompts.warned.empty());
    QVERIFY(w.prompts.answers.isEmpty());
}

void EqualScaleViewTest::resizingNeverDrifts() {
    MainWindowFixture w;
    QVERIFY(w.show());
    const QSize designed = w.window.size();
    w.trigger("menGleicherMassstab");
    w.draw(identity);
    const plane::View first = viewOf(w.model);
    const QImage picture = w.picture();

    for (int pass = 0; pass < 3; ++pass) {
        for (const QSize size : {QSize(900, 500), QSize(500, 900), QSize(731, 333)}) {
            w.resizeTo(size);
            const QRect box = curvesBox(w.picture());
            QVERIFY2(isRound(box), qPrintable(describeBox(box)));
            // Always the fitted square, widened for this size.
            QVERIFY(viewOf(w.model).window == widenedForPlot(w, {-1, 1, -1, 1}));
        }
    }
    w.resizeTo(designed);
    QVERIFY(viewOf(w.model) == first);
    QCOMPARE(w.picture(), picture);
}

void EqualScaleViewTest::markedZoomIsRound() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.trigger("menGleicherMassstab");
    w.draw(identity);
    // Steps whose ticks and labels stay clear of the circle's outermost pixels.
    typeView(w, {"-4", "4", "-2", "2", "1,5", "1,5"});
    QVERIFY2(isRound(curvesBox(w.picture())), qPrintable(describeBox(curvesBox(w.picture()))));

    // A tall rectangle round the circle.
    const QRect circle = inInnerArea(w, curvesBox(w.picture()));
    const QPoint from = circle.topLeft() - QPoint(5, 40);
    const QPoint to = circle.bottomRight() + QPoint(5, 40);
    w.drag(w.inner(from), w.inner(to));
    QVERIFY(w.item("menMarkierung")->isEnabled());
    const plane::Window marked = plot::markedWindow(w.model, w.plot->rahmen());
    w.trigger("menMarkierung");

    const QRect box = curvesBox(w.picture());
    QVERIFY2(isRound(box), qPrintable(describeBox(box)));
    const plane::View view = viewOf(w.model);
    QVERIFY(view.window == widenedForPlot(w, marked));
    QVERIFY(view.window.right - view.window.left > marked.right - marked.left);
    COMPARE_BITS(view.stepRe, modKomplex::Raster(view.window.left, view.window.right));
    COMPARE_BITS(view.stepIm, modKomplex::Raster(view.window.bottom, view.window.top));
}

void EqualScaleViewTest::typedViewIsRound() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.trigger("menGleicherMassstab");
    w.draw(identity);
    typeView(w, {"-1,5", "1,5", "-3", "3", "0,4", "0,3"});

    const QRect box = curvesBox(w.picture());
    QVERIFY2(isRound(box), qPrintable(describeBox(box)));
    const plane::View view = viewOf(w.model);
    QVERIFY(view.window == widenedForPlot(w, {-1.5, 1.5, -3, 3}));
    // The typed steps still keep both axes under the tick cap.
    COMPARE_BITS(view.stepRe, 0.4);
    COMPARE_BITS(view.stepIm, 0.3);

    // And a resize widens the typed window anew, steps and all.
    w.resizeTo(QSize(500, 900));
    QVERIFY(isRound(curvesBox(w.picture())));
    QVERIFY(viewOf(w.model).window == widenedForPlot(w, {-1.5, 1.5, -3, 3}));
    COMPARE_BITS(w.model.RasterRe, 0.4);
    COMPARE_BITS(w.model.RasterIm, 0.3);
}

void EqualScaleViewTest::untickingGoesBackToAskedView_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<plane::View>("asked");
    QTest::newRow("fitted") << QStringList() << plane::View{{-1, 1, -1, 1}, 0.2, 0.2};
    QTest::newRow("typed") << QStringList{"-1,5", "1,5", "-3", "3", "0,5", "0,25"}
                           << plane::View{{-1.5, 1.5, -3, 3}, 0.5, 0.25};
}

void EqualScaleViewTest::untickingGoesBackToAskedView() {
    QFETCH(QStringList, typed);
    QFETCH(plane::View, asked);
    // The picture as it is without the view, for comparison.
    MainWindowFixture plain;
    QVERIFY(plain.show());
    plain.draw(identity);
    if (!typed.isEmpty()) {
        typeView(plain, typed);
    }

    MainWindowFixture w;
    QVERIFY(w.show());
    w.trigger("menGleicherMassstab");
    w.draw(identity);
    if (!typed.isEmpty()) {
        typeView(w, typed);
    }
    w.resizeTo(QSize(900, 500));
    w.resizeTo(plain.window.size());
    QVERIFY(!(viewOf(w.model) == asked));

    w.trigger("menGleicherMassstab");
    QVERIFY(viewOf(w.model) == asked);
    QVERIFY(viewOf(plain.model) == asked);
    QCOMPARE(w.picture(), plain.picture());
}

void EqualScaleViewTest::failedTypedViewKeepsAskedView() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.trigger("menGleicherMassstab");
    w.draw(identity);
    const plane::View shown = viewOf(w.model);
    const QImage picture = w.picture();
    // Too tall to draw: the scale would leave the single-precision range.
    typeView(w, {"-1", "1", "-1e300", "1e300", "1", "1e299"});
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QVERIFY(viewOf(w.model) == shown);
    QCOMPARE(w.picture(), picture);
    // What is widened on the next resize is still the fitted square.
    w.resizeTo(QSize(500, 900));
    QVERIFY(viewOf(w.model).window == widenedForPlot(w, {-1, 1, -1, 1}));
}

void EqualScaleViewTest::printedPageIsRound_data() {
    QTest::addColumn<bool>("selection");
    QTest::newRow("whole view") << false;
    QTest::newRow("marked selection") << true;
}

void EqualScaleViewTest::printedPageIsRound() {
    if (!Poppler::available()) {
        QSKIP("poppler-utils is missing (scripts/install-packages test installs it)");
    }
    QFETCH(bool, selection);
    MainWindowFixture w;
    QVERIFY(w.show());
    w.trigger("menGleicherMassstab");
    w.draw(identity);
    if (selection) {
        typeView(w, {"-4", "4", "-2", "2", "1,5", "1,5"});
        // A wide rectangle round the circle, for a portrait page.
        const QRect circle = inInnerArea(w, curvesBox(w.picture()));
        w.drag(w.inner(circle.topLeft() - QPoint(60, 5)),
               w.inner(circle.bottomRight() + QPoint(60, 5)));
    }
    const plane::View before = viewOf(w.model);
    QTemporaryDir dir;
    w.cdg.printerOutput = dir.filePath("Orbiskop.pdf");
    w.cdg.printAnswers = {selection};
    w.trigger("menDrucken");

    QCOMPARE(Poppler::pages(w.cdg.printerOutput), 1);
    const QImage page = Poppler::render(w.cdg.printerOutput, 100, dir.filePath("seite"));
    const QRect box = curvesBox(page);
    QVERIFY2(isRound(box), qPrintable(describeBox(box)));
    QVERIFY(box.width() > 100);
    // The screen's view stays as it was.
    QVERIFY(viewOf(w.model) == before);
}

QTEST_MAIN(EqualScaleViewTest)
#include "tst_equal_scale_view.moc"
