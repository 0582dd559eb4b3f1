/*
 * Exports the curve of z^2 - 1 as PNG, SVG and PDF and checks what the resulting bytes show. The
 * helpers build a model and settings and pass both to exportPicture() through exported(). PNG
 * bytes are decoded and their pixels counted at places worked out from the view, SVG is parsed
 * back into coordinates and texts, and PDF goes through the poppler tools. Pixel positions in the
 * tests follow from the view -2 .. 2 by -1.5 .. 1.5, so changing the view in squareMinusOne()
 * shifts them.
 */
#include "ArithmeticError.h"
#include "ExportPicture.h"
#include "FileContents.h"
#include "ImageChecks.h"
#include "Poppler.h"
#include "modKomplex.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <optional>

namespace {

// f(z) = z^2 - 1 on the unit circle in -2 .. 2, -1.5 .. 1.5: the image curve
// is the circle of radius 1 around -1, through -2 and 0.
modKomplex squareMinusOne() {
    modKomplex m;
    m.setStartValues();
    m.setDegree(2);
    // Coefficients run from the constant term up, index k belonging to z^k, so degree 2 needs
    // three entries.
    m.KoeffRe = {-1, 0, 1};
    m.setView(-2, 2, -1.5, 1.5, 0.5, 0.5);
    return m;
}

// Leaves format and linePixels at their defaults. The tests rely on these being PNG and lines one
// pixel wide.
PictureSettings png(int width, int height, int dpi = 300) {
    PictureSettings s;
    s.pixels = QSize(width, height);
    s.dpi = dpi;
    return s;
}

// Vector formats are sized in centimetres instead of pixels. 15 x 10 cm comes back in the tests as
// 150.008mm in the SVG and about 425 x 283 points in the PDF.
PictureSettings vector(PictureFormat format) {
    PictureSettings s;
    s.format = format;
    s.centimetres = QSizeF(15, 10);
    return s;
}

QFont labelFont() {
    QFont font("Liberation Sans Narrow");
    font.setPointSizeF(8.25);
    return font;
}

// The default model is built anew at each call, so a test that changes its own copy doesn't affect
// the others.
QByteArray exported(const PictureSettings& settings, const QStringList& notes = {},
                    const ZeichnenExtras& extras = {}, const modKomplex& m = squareMinusOne()) {
    return exportPicture(m, extras, settings, labelFont(), notes);
}

// One fixed pixel format, whatever the PNG was stored as, so that the colour checks see plain RGB
// values. Bytes that can't be decoded give a null image.
QImage pngOf(const QByteArray& bytes) {
    return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32);
}

// The curves' colours can count as dark too: pure blue has the grey value 39 and pure red 87.
// Counts meant for axes or text must therefore keep clear of the curves.
bool dark(QRgb c) {
    return qGray(c) < 128;
}

// The dark pixels of a row from x0 to x1, or of a column from y0 to y1.
int darkInRow(const QImage& image, int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) {
        n += dark(image.pixel(x, y));
    }
    return n;
}

int darkInColumn(const QImage& image, int x, int y0, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y) {
        n += dark(image.pixel(x, y));
    }
    return n;
}

// The first point of the first polyline drawn in the colour, and the SVG's
// view box, as a viewer reads them.
struct SvgReading {
    // Stays empty when the SVG couldn't be parsed, so a test checks it before it relies on the
    // rest.
    QRectF viewBox;
    QString width;
    std::optional<QPointF> firstPoint;
    QStringList texts;
    QStringList strokeWidths;
    // This flag and the next start out true and are only ever cleared, so they also hold for an
    // SVG without groups or polylines. The check of firstPoint rules that case out.
    bool onlyIdentityTransforms = true;
    bool everyPointInside = true;
};

// Keeps a stack with one stroke entry per open group, so that a polyline can be matched to the
// colour of the group directly around it. A group without a stroke attribute pushes an empty
// string and doesn't take over the outer group's colour.
SvgReading readSvg(const QByteArray& svg, const QString& stroke) {
    SvgReading reading;
    QXmlStreamReader xml(svg);
    QStringList strokes;
    while (!xml.atEnd()) {
        xml.readNext();
        // Has to come before the test for start elements, which skips end tags. Without this pop,
        // later polylines would be matched to a group already closed.
        if (xml.isEndElement() && xml.name() == QString("g")) {
            strokes.removeLast();
        }
        if (!xml.isStartElement()) {
            continue;
        }
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QString("svg")) {
            const QStringList box = a.value("viewBox").toString().split(' ');
            reading.viewBox =
                QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
            reading.width = a.value("width").toString();
        } else if (xml.name() == QString("g")) {
            strokes << a.value("stroke").toString();
            // Points are compared with the view box as they are written, which is right only if no
            // group moves or scales them.
            if (a.hasAttribute("transform") &&
                a.value("transform") != QString("matrix(1,0,0,1,0,0)")) {
                reading.onlyIdentityTransforms = false;
            }
            // A width on a group with stroke "none" belongs to no visible line.
            if (a.hasAttribute("stroke-width") && strokes.last() != "none") {
                reading.strokeWidths << a.value("stroke-width").toString();
            }
        } else if (xml.name() == QString("polyline")) {
            // A blank at the end of the list would otherwise give an empty part, which has no y to
            // read.
            const QStringList points = a.value("points").toString().split(' ', Qt::SkipEmptyParts);
            for (const QString& point : points) {
                const QStringList xy = point.split(',');
                const QPointF p(xy[0].toDouble(), xy[1].toDouble());
                // Allows 20 units beyond the edge, about 0.4 mm at 1200 units an inch.
                if (!reading.viewBox.adjusted(-20, -20, 20, 20).contains(p)) {
                    reading.everyPointInside = false;
                }
                if (!reading.firstPoint && strokes.last() == stroke) {
                    reading.firstPoint = p;
                }
            }
        } else if (xml.name() == QString("text")) {
            // Blanks around a label are kept, so it has to be looked up as " 0,5 ". A child
            // element inside the text counts as a parse error and empties the whole reading.
            reading.texts << xml.readElementText();
        }
    }
    // atEnd() is true after an error as well, so the loop also ends on broken XML, and only this
    // check tells the two apart.
    if (xml.hasError()) {
        qWarning() << xml.errorString();
        return {};
    }
    return reading;
}

} // namespace

// Each test builds its own model and settings; all they have in common is the locale set in
// init().
class ExportPictureTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The expected labels have decimal commas, such as
    // "-1,5", whatever the machine's own locale is.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void pngHasTheRequestedSize_data();
    void pngHasTheRequestedSize();
    void linesStayOneDevicePixelWide();
    void chosenLineWidth();
    void curveWidthKeepsItsShareOfThePicture_data();
    void curveWidthKeepsItsShareOfThePicture();
    void labelsAreDrawnAtTheirSize();
    void sameSettingsSamePicture();
    void zerosComeAlong();
    void beforeThePolynomialWhite();
    void notesStandUnderThePlot();
    void notesTooTallAreRefused();
    void arithmeticFaultEndsIt();
    void svgPutsTheCircleWhereTheViewDoes_data();
    void svgPutsTheCircleWhereTheViewDoes();
    void pdfHoldsTheLabels();
};

void ExportPictureTest::pngHasTheRequestedSize_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("notes");
    QTest::newRow("3000 x 2000 at 300 dpi") << 3000 << 2000 << 300 << false;
    QTest::newRow("the screen's at 96 dpi") << 569 << 345 << 96 << false;
    QTest::newRow("the smallest") << 50 << 50 << 30 << false;
    QTest::newRow("tall, with notes") << 800 << 2400 << 150 << true;
}

// Notes must not add to the height: they share the requested size with the plot.
void ExportPictureTest::pngHasTheRequestedSize() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, dpi);
    QFETCH(bool, notes);
    const QByteArray bytes = exported(
        png(width, height, dpi), notes ? QStringList{"w = f(z) = (1 + 0i) * z^2"} : QStringList{});
    QVERIFY(bytes.startsWith("\x89PNG"));
    const QImage image = QImage::fromData(bytes, "PNG");
    QCOMPARE(image.size(), QSize(width, height));
    // PNG stores the resolution as whole pixels per metre, so 300 dpi become 11811 and 96 dpi
    // become 3780.
    QCOMPARE(image.dotsPerMeterX(), qRound(dpi / 0.0254));
    QCOMPARE(image.dotsPerMeterY(), qRound(dpi / 0.0254));
}

void ExportPictureTest::linesStayOneDevicePixelWide() {
    const QImage image = pngOf(exported(png(3000, 2000)));
    // The real axis at half the height, away from ticks, labels and curves.
    const int axisRow = 1000;
    // Column 2812 is about 1.75 on the real axis, halfway between the ticks at 1.5 (2625) and 2
    // (3000), and beyond both curves.
    QCOMPARE(darkInColumn(image, 2812, axisRow - 10, axisRow + 10), 1);
    QVERIFY(dark(image.pixel(2812, axisRow)));
    // The imaginary axis at half the width, between two ticks.
    QCOMPARE(darkInRow(image, 500, 1480, 1520), 1);
    QVERIFY(dark(image.pixel(1500, 500)));
    // Near its rightmost point the circle runs steeply: one pixel a row.
    int blue = 0;
    // Row 900 is at 0.15i, where the circle's real part is 0.989, which puts it near column 2241.
    for (int x = 2200; x <= 2300; ++x) {
        blue += isBlue(image.pixel(x, 900));
    }
    QCOMPARE(blue, 1);
}

void ExportPictureTest::chosenLineWidth() {
    PictureSettings settings = png(3000, 2000);
    settings.linePixels = 4;
    const QImage image = pngOf(exported(settings));
    QCOMPARE(darkInColumn(image, 2812, 990, 1010), 4);
    QCOMPARE(darkInRow(image, 500, 1480, 1520), 4);
}

// The expected width is width * pixels / 569, rounded: 3 * 3000 / 569 = 15.8 gives 16 and 10 *
// 3000 / 569 = 52.7 gives 53. For 2 in 600 it is only 2.1, so the line width of 4 takes over.
void ExportPictureTest::curveWidthKeepsItsShareOfThePicture_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("linePixels");
    QTest::addColumn<int>("expected");
    // 3 of the designed plot's 569 pixels, in a plot of 3000.
    QTest::newRow("3 in 3000") << 3000 << 3 << 1.0 << 16;
    QTest::newRow("10 in 3000") << 3000 << 10 << 1.0 << 53;
    // Never thinner than the picture's own lines.
    QTest::newRow("2 in 600, lines of 4") << 600 << 2 << 4.0 << 4;
}

void ExportPictureTest::curveWidthKeepsItsShareOfThePicture() {
    QFETCH(int, pixels);
    QFETCH(int, width);
    QFETCH(double, linePixels);
    QFETCH(int, expected);
    PictureSettings settings = png(pixels, pixels * 2 / 3);
    settings.linePixels = linePixels;
    ZeichnenExtras extras;
    extras.curveWidth = width;
    const QImage image = pngOf(exported(settings, {}, extras));
    // The circle's top, level there, beside the imaginary axis; the axis
    // keeps the picture's line width.
    const int x = pixels * 53 / 100;
    int blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        blue += isBlue(image.pixel(x, y));
    }
    // The column crosses the circle twice, at the top and at the bottom, so half the blue pixels
    // make one line width. One pixel of tolerance covers rounding and the slight slope there.
    QVERIFY2(std::abs(blue / 2 - expected) <= 1, qPrintable(QString::number(blue)));
    QCOMPARE(darkInRow(image, image.height() / 4, pixels / 2 - 20, pixels / 2 + 20),
             int(linePixels));
}

// The real tick at 1 is at column (1 + 2) / 4 * 3000 = 2250, and its lower end at row 1000 + 2000
// / 100 = 1020.
void ExportPictureTest::labelsAreDrawnAtTheirSize() {
    const QImage image = pngOf(exported(png(3000, 2000)));
    // The label " 1 " of the real tick at 1: its top-left corner at the lower
    // end of the tick, 1/100 of the height below the axis. 8.25 points at
    // 300 dpi are 34 pixels; the digit stands about 24 of them high.
    const QRect digit = boundingBox(image.copy(2250, 1020, 80, 60), [](QRgb c) { return dark(c); });
    QVERIFY2(digit.height() >= 22 && digit.height() <= 27, qPrintable(describe(digit)));
    // Drawn at that size, not enlarged: its stem is solid black.
    int black = 0;
    for (int y = 1020; y < 1080; ++y) {
        for (int x = 2250; x < 2330; ++x) {
            // Far stricter than dark(), so the grey pixels of smoothed or enlarged edges don't
            // count.
            black += qGray(image.pixel(x, y)) < 40;
        }
    }
    QVERIFY2(black > 40, qPrintable(QString::number(black)));
}

void ExportPictureTest::sameSettingsSamePicture() {
    const PictureSettings settings = png(1200, 800);
    // Compares the bytes of the files, not only the pixels, so varying metadata would fail here
    // too.
    QCOMPARE(exported(settings), exported(settings));
}

void ExportPictureTest::zerosComeAlong() {
    // Not a zero of z^2 - 1: the marks are expected where the caller's list puts them. extras
    // holds only a pointer to the list, which must outlive the export. The point maps to column
    // 2.5 / 4 * 3000 = 1875 and row 0.75 / 3 * 2000 = 500.
    const std::vector<Zero> zeros{{0.5, 0.75, 1e-15}};
    ZeichnenExtras extras;
    extras.zeros = &zeros;
    const QImage marked = pngOf(exported(png(3000, 2000), {}, extras));
    const QImage plain = pngOf(exported(png(3000, 2000)));
    // A diagonal cross three screen pixels each way, 9.4 pixels at 300 dpi.
    const QPoint zero(1875, 500);
    // Looks at a block of 3 x 3 pixels, so that rounding by one pixel doesn't decide the result.
    const auto darkNear = [](const QImage& image, QPoint at) {
        return !boundingBox(image.copy(at.x() - 1, at.y() - 1, 3, 3), dark).isEmpty();
    };
    for (const QPoint arm : {QPoint(6, 6), QPoint(-6, 6), QPoint(6, -6), QPoint(-6, -6)}) {
        QVERIFY(darkNear(marked, zero + arm));
        QVERIFY(!darkNear(plain, zero + arm));
    }
    // The block around an offset of 13 starts at 12, beyond the arm's end at 9.4.
    QVERIFY(!darkNear(marked, zero + QPoint(13, 13)));
}

void ExportPictureTest::beforeThePolynomialWhite() {
    modKomplex none;
    // Start values alone, without degree, coefficients or view: not even the axes may be drawn.
    none.setStartValues();
    const QImage image = pngOf(exported(png(300, 200), {}, {}, none));
    QCOMPARE(boundingBox(image, [](QRgb c) { return (c & 0xFFFFFF) != 0xFFFFFF; }), QRect());
}

void ExportPictureTest::notesStandUnderThePlot() {
    const QString formula = "w = f(z) = (1 + 0i) * z^2 + (0 + 0i) * z^1 + (-1 + 0i)";
    const QImage image =
        pngOf(exported(png(1800, 1200), {formula, "Umlaufzahl um 0: 2; Nullstellen im Kreis: 2"}));
    // The plot is lower by the notes, so its axis stands above the middle.
    int axisRow = -1;
    // Columns 1700 to 1790 are 91 pixels between the last two real ticks, so only the axis fills
    // them all. The search stops at the first such row.
    for (int y = 0; y < 1200 && axisRow < 0; ++y) {
        if (darkInRow(image, y, 1700, 1790) == 91) {
            axisRow = y;
        }
    }
    QVERIFY(axisRow > 400 && axisRow < 590);
    // The view is symmetric about the real axis, so the axis halves the plot. The row after the
    // plot is left out below to allow for rounding.
    const int plotHeight = 2 * axisRow;
    // Below it, white with black text in a margin.
    const QRect text = boundingBox(image.copy(0, plotHeight + 1, 1800, 1200 - plotHeight - 1),
                                   [](QRgb c) { return dark(c); });
    QVERIFY2(!text.isEmpty() && text.left() > 10 && text.right() < 1790,
             qPrintable(describe(text)));
    // dark() would take a red curve for text, so red is ruled out separately.
    QCOMPARE(boundingBox(image.copy(0, plotHeight + 1, 1800, 1200 - plotHeight - 1), isRed),
             QRect());
}

// The 67 terms make a note of about 3300 characters, far too much for a picture of 300 x 200
// pixels. The same note must pass at 3000 x 3000, so it's the room that decides, not the length.
void ExportPictureTest::notesTooTallAreRefused() {
    modKomplex high = squareMinusOne();
    high.setDegree(66);
    QString formula = "w = f(z) =";
    for (int k = 66; k >= 0; --k) {
        formula += QString(" (0,123456789012345 + 0,987654321098765i) * z^%1 +").arg(k);
    }
    QVERIFY_THROWS_EXCEPTION(PictureRefused, exported(png(300, 200), {formula}));
    // The macro above checks only the exception's type, so the export is repeated to read its
    // reason.
    try {
        exported(png(300, 200), {formula});
    } catch (const PictureRefused& refused) {
        QVERIFY(refused.reason().contains("halbe Höhe"));
    }
    QVERIFY(!exported(png(3000, 3000), {formula}).isEmpty());
}

// The largest float is about 3.4e38. The fault has to reach the caller as an exception instead of
// ending in a picture.
void ExportPictureTest::arithmeticFaultEndsIt() {
    modKomplex wide = squareMinusOne();
    // A window wider than any single-precision scale.
    wide.setView(-1e300, 1e300, -1.5, 1.5, 1e299, 0.5);
    QVERIFY_THROWS_EXCEPTION(ArithmeticError, exported(png(300, 200), {}, {}, wide));
}

// The first row's start point is on the real axis and would hide a picture turned upside down. In
// the second it is -0.35 + 0.5i, expected at 0.4125 of the width and a third of the height.
void ExportPictureTest::svgPutsTheCircleWhereTheViewDoes_data() {
    QTest::addColumn<double>("centreRe");
    QTest::addColumn<double>("centreIm");
    QTest::addColumn<double>("radius");
    QTest::newRow("unit circle") << 0.0 << 0.0 << 1.0;
    QTest::newRow("moved and smaller") << -0.75 << 0.5 << 0.4;
}

void ExportPictureTest::svgPutsTheCircleWhereTheViewDoes() {
    QFETCH(double, centreRe);
    QFETCH(double, centreIm);
    QFETCH(double, radius);
    modKomplex m = squareMinusOne();
    m.ZentrumRe = centreRe;
    m.ZentrumIm = centreIm;
    m.Radius = radius;
    const QByteArray svg = exported(vector(PictureFormat::Svg), {}, {}, m);
    const SvgReading read = readSvg(svg, "#0000ff");
    QVERIFY(!read.viewBox.isEmpty());
    // 15 cm are 7086.6 units of 1/1200 inch; rounded up to 7087 they measure 150.008 mm.
    QCOMPARE(read.width, QString("150.008mm"));
    QVERIFY(read.onlyIdentityTransforms);
    QVERIFY(read.everyPointInside);
    QVERIFY(read.firstPoint);
    // The circle's first point, at the angle 0, where u + iv lies at
    // (u - left, top - v) of the view window.
    const double width = read.viewBox.width();
    const double height = read.viewBox.height();
    const QPointF expected((centreRe + radius + 2) / 4 * width, (1.5 - centreIm) / 3 * height);
    // Half a percent of the width, about 0.75 mm on paper, is allowed in both directions.
    QVERIFY2(std::abs(read.firstPoint->x() - expected.x()) <= 0.005 * width &&
                 std::abs(read.firstPoint->y() - expected.y()) <= 0.005 * width,
             qPrintable(QString("(%1, %2) instead of (%3, %4)")
                            .arg(read.firstPoint->x())
                            .arg(read.firstPoint->y())
                            .arg(expected.x())
                            .arg(expected.y())));
    // Real text, and lines 0.25 mm wide: 11.8 units of 1/1200 inch.
    QVERIFY2(read.texts.contains(" 0,5 ") && read.texts.contains("-1 "),
             qPrintable(read.texts.join('|')));
    QVERIFY(read.strokeWidths.contains("11.811"));
}

void ExportPictureTest::pdfHoldsTheLabels() {
    if (!Poppler::available()) {
        QSKIP("poppler-utils are missing (scripts/install-packages test installs them)");
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath("bild.pdf");
    QVERIFY(writeFile(pdf, exported(vector(PictureFormat::Pdf),
                                    {"w = f(z) = (1 + 0i) * z^2 + (0 + 0i) * z^1 + (-1 + 0i)"})));
    QCOMPARE(Poppler::pages(pdf), 1);
    const QString info = Poppler::run("pdfinfo", {pdf});
    // 15 x 10 cm are 425.2 x 283.5 points; the pattern leaves the decimals open.
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+425(\\.\\d+)? x 283(\\.\\d+)? pts")),
             qPrintable(info));
    QStringList words;
    // Words come without the blanks around them, so the label " 0,5 " of the SVG is looked up here
    // as "0,5".
    for (const Poppler::Word& word : Poppler::words(pdf)) {
        words << word.text;
    }
    for (const char* label : {"-1,5", "-0,5", "0,5", "1,5", "-1", "1", "f(z)", "z^2"}) {
        QVERIFY2(words.contains(label), qPrintable(QString(label) + " not in " + words.join(' ')));
    }
}

// Creates the application object before the tests run, which Qt needs for fonts and text drawing.
QTEST_MAIN(ExportPictureTest)
#include "tst_export_picture.moc"
