/*
 * Measures how wide the curves are drawn after a width is chosen through the menu, by counting
 * coloured pixels in the plot's image. drawConcentric() sets up a picture in which one column
 * crosses both curves where they run level, chooseWidth() answers the width prompt, and column()
 * reads the strokes back. The width is also followed beyond the screen: into the stored settings,
 * a second window, the picture to export and session files. Because it is remembered in settings
 * shared by the whole process, these are cleared before and after each test.
 */
#include "ApplicationLook.h"
#include "Document.h"
#include "ExportCommand.h"
#include "ExportPicture.h"
#include "ImageChecks.h"
#include "MainWindowFixture.h"
#include "Presentation.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Alpha is left at zero, so a pixel has to be masked with 0xFFFFFF before it is compared with one
// of these.
constexpr QRgb blue = 0x0000FF;
constexpr QRgb red = 0xFF0000;
constexpr QRgb black = 0x000000;

// f(z) = 2z - 2 on the unit circle around 2: the image curve is the circle
// of radius 2 around 2. A column through both centres meets each curve
// twice where it runs level, away from the imaginary axis.
void drawConcentric(MainWindowFixture& w) {
    // The centre has to be set before drawing. With the coefficients given constant first, f(2) =
    // 2 * 2 - 2 = 2, so both circles share the centre 2.
    w.model.ZentrumRe = 2;
    w.draw({-2, 2});
    // The column at 2 then meets the unit circle at 1 and -1 and the image at 2 and -2, all inside
    // -3 to 3. The decimal commas need the German locale from init().
    w.typeView({"-0,5", "4,5", "-3", "3", "1", "1"});
}

// The pixels of `color` in the plot's column through u, and the longest
// run of them.
struct Stroke {
    int pixels = 0;
    int longest = 0;
};

// Two numbers tell two strokes from one thick one: at width 3 the column must hold 6 pixels of a
// colour, but no more than 3 in a row.
Stroke column(const MainWindowFixture& w, double u, QRgb color) {
    const QImage image = pixelsOf(w.plot->image());
    // pixelOf() counts from the widget's corner, the image from the corner of its contents, hence
    // the subtraction.
    const int x = int(w.pixelOf(u, 0).x()) - w.plot->contentsRect().left();
    Stroke stroke;
    int run = 0;
    for (int y = 0; y < image.height(); ++y) {
        const bool in = (image.pixel(x, y) & 0xFFFFFF) == color;
        stroke.pixels += in;
        run = in ? run + 1 : 0;
        stroke.longest = std::max(stroke.longest, run);
    }
    return stroke;
}

// Counts matching pixels in the row through v from u0 to u1, both ends included. It is a total,
// not a run, so the stretch must cross nothing else of that colour.
int rowPixels(const MainWindowFixture& w, double v, double u0, double u1, QRgb color) {
    const QImage image = pixelsOf(w.plot->image());
    const QPoint origin = w.plot->contentsRect().topLeft();
    const int y = int(w.pixelOf(u0, v).y()) - origin.y();
    int n = 0;
    for (int x = int(w.pixelOf(u0, v).x()) - origin.x();
         x <= int(w.pixelOf(u1, v).x()) - origin.x(); ++x) {
        n += (image.pixel(x, y) & 0xFFFFFF) == color;
    }
    return n;
}

// The answer is queued first, because the prompt comes up while the menu item is being triggered.
void chooseWidth(MainWindowFixture& w, const QString& answer) {
    w.prompts.answers = {answer};
    w.trigger("menKurvenbreite");
}

} // namespace

// Each test builds its own window; what could pass from one to the next is the settings, the
// locale and the presentation size, which init() resets.
class CurveWidthTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QSettings("Orbiskop", "Orbiskop").clear();
        presentation::setPercent(100);
        applyApplicationFont();
    }
    // The same reset afterwards keeps the last test's width out of the stored settings.
    void cleanup() { init(); }

    void screenCurvesAreThatWide_data();
    void screenCurvesAreThatWide();
    void growsWithThePresentationSize();
    void haloBordersTheWideStroke();
    void refusedAnswerChangesNothing();
    void rememberedAcrossAFreshStart();
    void keptInSessions();
};

void CurveWidthTest::screenCurvesAreThatWide_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("width");
    QTest::newRow("1, the designed picture") << "1" << 1;
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("10") << "10" << 10;
}

void CurveWidthTest::screenCurvesAreThatWide() {
    QFETCH(QString, answer);
    QFETCH(int, width);
    MainWindowFixture w;
    QVERIFY(w.show());
    drawConcentric(w);
    // Taken before any width is chosen, to prove below that choosing 1 leaves the picture the same
    // pixel for pixel.
    const QImage thin = w.plot->image();
    chooseWidth(w, answer);
    QVERIFY(w.prompts.warned.empty());

    // Top and bottom of each curve, each stroke `width` pixels across.
    const Stroke circle = column(w, 2, blue);
    QCOMPARE(circle.pixels, 2 * width);
    QCOMPARE(circle.longest, width);
    const Stroke image = column(w, 2, red);
    QCOMPARE(image.pixels, 2 * width);
    QCOMPARE(image.longest, width);
    // The axes keep their single pixel, whatever the curves.
    QCOMPARE(rowPixels(w, 2.5, -0.2, 0.2, black), 1);
    if (width == 1) {
        QCOMPARE(w.plot->image(), thin);
    }
}

void CurveWidthTest::growsWithThePresentationSize() {
    MainWindowFixture w;
    QVERIFY(w.show());
    drawConcentric(w);
    chooseWidth(w, "3");
    // 125, 150, then 200 %.
    for (int step = 0; step < 3; ++step) {
        w.trigger("menVergroessern");
    }
    QCOMPARE(presentation::percent(), 200);
    // The chosen 3 is a width at 100 %, so at 200 % the stroke must be 3 * 2 = 6 pixels.
    QCOMPARE(column(w, 2, blue).longest, 6);
    QCOMPARE(column(w, 2, red).longest, 6);
}

void CurveWidthTest::haloBordersTheWideStroke() {
    MainWindowFixture w;
    QVERIFY(w.show());
    drawConcentric(w);
    chooseWidth(w, "3");
    w.trigger("menPhasenportrait");
    const QImage image = pixelsOf(w.plot->image());
    const int x = int(w.pixelOf(2, 0).x()) - w.plot->contentsRect().left();
    // The circle's top, level: its three pixels with white above and below.
    const int top = int(w.pixelOf(2, 1).y()) - w.plot->contentsRect().top();
    // The stroke may begin a little above the computed row, so its first blue pixel is searched
    // for from five rows above. If none is found, `first` stops at top + 5 and the comparisons
    // below decide.
    int first = top - 5;
    while (first < top + 5 && (image.pixel(x, first) & 0xFFFFFF) != blue) {
        ++first;
    }
    for (int y = first; y < first + 3; ++y) {
        QCOMPARE(image.pixel(x, y) & 0xFFFFFF, blue);
    }
    // One row beyond either end of the three blue ones: a wider stroke would put blue here, and a
    // halo hidden under the stroke would leave the portrait's colour.
    QCOMPARE(image.pixel(x, first - 1) & 0xFFFFFF, QRgb(0xFFFFFF));
    QCOMPARE(image.pixel(x, first + 3) & 0xFFFFFF, QRgb(0xFFFFFF));
}

void CurveWidthTest::refusedAnswerChangesNothing() {
    MainWindowFixture w;
    QVERIFY(w.show());
    drawConcentric(w);
    chooseWidth(w, "4");
    const QImage before = w.plot->image();
    // Refused, then the width offered taken back unchanged.
    w.prompts.answers = {"0", "11", "2,5", "breit", "4"};
    w.trigger("menKurvenbreite");
    QCOMPARE(w.prompts.warned.size(), std::size_t(4));
    // The last prompt still offers the width in force, not the text just refused.
    QCOMPARE(w.prompts.asked.back().defaultText, QString("4"));
    QCOMPARE(w.window.document().curveWidth(), 4);
    QCOMPARE(w.plot->image(), before);
}

void CurveWidthTest::rememberedAcrossAFreshStart() {
    {
        MainWindowFixture w;
        QVERIFY(w.show());
        QCOMPARE(w.window.document().curveWidth(), 1);
        chooseWidth(w, "3");
    }
    MainWindowFixture again;
    QVERIFY(again.show());
    QCOMPARE(again.window.document().curveWidth(), 3);
    drawConcentric(again);
    QCOMPARE(column(again, 2, blue).longest, 3);
    // The printed page and the exported picture take the width too.
    QCOMPARE(exportedPicture(again.window.document()).extras.curveWidth, 3);
}

void CurveWidthTest::keptInSessions() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString wide = dir.filePath("breit.orbiskop");
    const QString old = dir.filePath("alt.orbiskop");
    {
        MainWindowFixture w;
        QVERIFY(w.show());
        drawConcentric(w);
        chooseWidth(w, "3");
        w.cdg.saveAnswers = {wide};
        w.trigger("menSitzungSichern");
        QVERIFY(w.prompts.warned.empty());
    }
    // The same session as a file from before there was a width.
    QFile file(wide);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(json["Kurvenbreite"].toInt(), 3);
    // Removing the key from a real session leaves everything else equal, so a difference in width
    // can come only from its absence.
    json.remove("Kurvenbreite");
    QFile oldFile(old);
    QVERIFY(oldFile.open(QIODevice::WriteOnly));
    oldFile.write(QJsonDocument(json).toJson());
    // Closing writes out what is still buffered, so that openSession() finds the whole file.
    oldFile.close();

    MainWindowFixture w;
    QVERIFY(w.show());
    // The 5 differs from both the session's 3 and the default 1, so each check below shows which
    // source won.
    chooseWidth(w, "5");
    w.openSession(wide);
    QCOMPARE(w.window.document().curveWidth(), 3);
    QCOMPARE(column(w, 2, blue).longest, 3);
    w.openSession(old);
    // A session without a width means 1, neither the 3 of the session open before it nor the
    // user's 5.
    QCOMPARE(w.window.document().curveWidth(), 1);
    QCOMPARE(column(w, 2, blue).longest, 1);
    QVERIFY(w.prompts.warned.empty());
    // What the next start shows stays the user's own choice.
    QCOMPARE(QSettings("Orbiskop", "Orbiskop").value("Ansicht/Kurvenbreite").toInt(), 5);
}

QTEST_MAIN(CurveWidthTest)
#include "tst_curve_width.moc"
