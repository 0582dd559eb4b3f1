/*
 * Checks the phase portrait of a polynomial f, a picture whose hue shows the argument of f and
 * whose brightness follows log2 |f|. The first tests call phaseImage directly and compare its
 * pixels with f evaluated separately at each pixel's centre, or with known colours. Later ones
 * pass a portrait callback to Zeichnen or Drucken, which calls it with a window and a pixel size,
 * and then inspect what was recorded, shown or printed. The tests share only the small helpers at
 * the top; each builds its own model, so they can run in any order.
 */
#include "Drucken.h"
#include "PageCanvas.h"
#include "PhaseImage.h"
#include "PlotArea.h"
#include "PlotDrawing.h"
#include "PolynomialOracle.h"
#include "Poppler.h"
#include "RecordingCanvas.h"
#include "RecordingPage.h"
#include "Winding.h"
#include "Zeichnen.h"
#include "modKomplex.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

// Lets QTest::addColumn and QFETCH carry a window through QVariant. It has to stand at global
// scope, before the first use as a column.
Q_DECLARE_METATYPE(plot::Window)

namespace {

using namespace polynomialOracle;

// What a pixel says back: its hue in turns and its brightness, read the way
// HSV is defined; nothing for a grey one.
struct Seen {
    // In the range 0 to 1, with red at 0, green at 1/3 and blue at 2/3.
    double hue;
    double value;
};
// The largest channel picks the third of the wheel, and the difference of the other two places the
// hue inside it. Yellow (255, 255, 0) gives (255 - 0) / 255 = 1 sixth, which is 60 degrees.
std::optional<Seen> seen(QRgb pixel) {
    const int r = qRed(pixel);
    const int g = qGreen(pixel);
    const int b = qBlue(pixel);
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    // Equal channels have no hue, and the span below would be a zero divisor.
    if (high == low) {
        return std::nullopt;
    }
    const double span = high - low;
    double sixths = high == r   ? (g - b) / span
                    : high == g ? 2 + (b - r) / span
                                : 4 + (r - g) / span;
    // Only hues between magenta and red come out negative. Magenta (255, 0, 255) gives -1, which
    // becomes 5 sixths or 300 degrees.
    if (sixths < 0) {
        sixths += 6;
    }
    return Seen{sixths / 6, high / 255.0};
}

// The complex number at the centre of pixel (i, j).
Complex centreOf(const plot::Window& w, QSize size, int i, int j) {
    // Row 0 is the top, so the imaginary part falls as j grows. For the window -2..2 by -1..1 at
    // 190 x 100 pixels, pixel (0, 0) has its centre at about -1.989 + 0.99i.
    return {w.left + (i + 0.5) * ((w.right - w.left) / size.width()),
            w.top - (j + 0.5) * ((w.top - w.bottom) / size.height())};
}

// Expected where f is zero or too large for a double. Its channels are equal, so seen() returns
// nothing for it.
constexpr QRgb grey = qRgb(128, 128, 128);

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row.
class PhaseImageTest : public QObject {
    Q_OBJECT

private slots:
    void pixelsHaveTheColourOfF_data();
    void pixelsHaveTheColourOfF();
    void colourWheel_data();
    void colourWheel();
    void greyWithoutArgument();
    void hueWrapsAlongTheDrawnCircle_data();
    void hueWrapsAlongTheDrawnCircle();
    void cacheMakesAnewOnlyForAnotherFViewOrSize();
    void portraitComesFirstAndChangesNothingElse();
    void printedPortraitComesFirst();
    void plotAreaShowsThePortraitUnderTheCurves();
    void printedPageHasThePortraitUnderTheCurves();
};

void PhaseImageTest::pixelsHaveTheColourOfF_data() {
    // Coefficients start with the constant term: {0, 1} is z and {-1, 0, 0, 1} is z^3 - 1. A
    // window is given as left, right, bottom, top.
    QTest::addColumn<Coefficients>("coefficients");
    QTest::addColumn<plot::Window>("window");
    QTest::addColumn<QSize>("size");
    QTest::newRow("z") << Coefficients{0, 1} << plot::Window{-2, 2, -1, 1} << QSize(190, 100);
    QTest::newRow("z^3 - 1") << Coefficients{-1, 0, 0, 1} << plot::Window{-1.7, 1.3, -1.2, 1.4}
                             << QSize(211, 133);
    QTest::newRow("degree 10") << randomCoefficients(10, 5) << plot::Window{-1.5, 1.5, -1, 1}
                               << QSize(150, 100);
    QTest::newRow("degree 66") << randomCoefficients(66, 6) << plot::Window{-1.6, 1.6, -1.3, 1.3}
                               << QSize(190, 100);
    // Each coefficient has magnitude 1.41e5, so the leading term passes the largest double,
    // 1.8e308, near |z| = 39000. That circle runs through the window below, so the row yields both
    // coloured and grey pixels.
    Coefficients big;
    for (int k = 0; k <= 66; ++k) {
        big.emplace_back(1e5, k % 2 ? -1e5 : 1e5);
    }
    // Across the edge of the number range: |f| from about 1e305 to 1e311.
    QTest::newRow("degree 66, 1e5, at overflow")
        << big << plot::Window{-45000, 45000, -30000, 30000} << QSize(190, 127);
    // The smallest picture: its only centre is 1.5 + 3.5i, where f = z + i is 1.5 + 4.5i.
    QTest::newRow("one pixel") << Coefficients{Complex(0, 1), 1} << plot::Window{1, 2, 3, 4}
                               << QSize(1, 1);
}

void PhaseImageTest::pixelsHaveTheColourOfF() {
    QFETCH(Coefficients, coefficients);
    QFETCH(plot::Window, window);
    QFETCH(QSize, size);
    const QImage image = phaseImage(phase::polynomialOf(mapping(coefficients)), window, size);
    QCOMPARE(image.size(), size);
    // Held as long double so that 2 * largest stays finite where that type has a wider range than
    // double.
    const long double largest = std::numeric_limits<double>::max();
    int coloured = 0;
    int neutral = 0;
    for (int j = 0; j < size.height(); ++j) {
        for (int i = 0; i < size.width(); ++i) {
            const Complex z = centreOf(window, size, i, j);
            const Direct d = direct(coefficients, z);
            const long double magnitude = std::abs(d.value);
            const QRgb pixel = image.pixel(i, j);
            const QString where = QString("pixel %1, %2").arg(i).arg(j);
            // The factor of 2 here and the half below leave a margin around the limit, because
            // rounding decides there whether the value still fits.
            if (magnitude > 2 * largest) {
                QVERIFY2(pixel == grey, qPrintable(where));
                ++neutral;
                continue;
            }
            // Pixels skipped here count neither as coloured nor as neutral.
            if (magnitude > largest / 2 || d.terms / magnitude > 1e6) {
                // At the edge of the range or beside a zero, either is right.
                continue;
            }
            const std::optional<Seen> s = seen(pixel);
            QVERIFY2(s, qPrintable(where + ": grey"));
            // std::arg lies between -pi and pi, so adding a whole turn before fmod brings the
            // result into 0 to 1. An argument of -pi/2 gives -0.25, then 0.75.
            const double hue =
                std::fmod(static_cast<double>(std::arg(d.value)) / (2 * std::numbers::pi) + 1, 1.0);
            // A channel of 8 bits tells a hue to about a 1500th of a turn.
            QVERIFY2(hueDistance(s->hue, hue) < 2e-3,
                     qPrintable(where + QString(": hue %1, f has %2").arg(s->hue).arg(hue)));
            const long double size2 = std::log2(magnitude);
            const double value = brightness(size2);
            // Right beside a power of two the band's edge may fall either way.
            if (std::fabs(size2 - std::round(size2)) > 1e-6) {
                // Rounding to 8 bits costs at most half a step of 1/255; the limit leaves one step
                // more.
                QVERIFY2(std::fabs(s->value - value) < 1.5 / 255, qPrintable(where));
            }
            ++coloured;
        }
    }
    // Without this a row in which every pixel was skipped or grey would pass unnoticed.
    QVERIFY(coloured > 0);
    // The text must match the row's name in the data function. If only one of them is changed, the
    // check for grey pixels no longer runs.
    if (QTest::currentDataTag() == QString("degree 66, 1e5, at overflow")) {
        QVERIFY(neutral > 0);
    }
}

void PhaseImageTest::colourWheel_data() {
    // The test uses f(z) = z, so the direction of z is itself the argument that the colour shows.
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QRgb>("colour");
    // Just beyond |z| = 1 the brightness is full.
    QTest::newRow("0: red") << 0.0 << qRgb(255, 0, 0);
    QTest::newRow("60: yellow") << 60.0 << qRgb(255, 255, 0);
    QTest::newRow("120: green") << 120.0 << qRgb(0, 255, 0);
    QTest::newRow("180: cyan") << 180.0 << qRgb(0, 255, 255);
    QTest::newRow("240: blue") << 240.0 << qRgb(0, 0, 255);
    QTest::newRow("300: magenta") << 300.0 << qRgb(255, 0, 255);
}

void PhaseImageTest::colourWheel() {
    QFETCH(double, degrees);
    QFETCH(QRgb, colour);
    // One pixel whose centre lies on the unit circle in that direction.
    const Complex z = std::polar(1.001, degrees * std::numbers::pi / 180);
    // The window is a tiny square around z, so that the centre of the single pixel falls on z. It
    // needs some width and height because the pixel step is derived from them.
    const plot::Window w{z.real() - 1e-9, z.real() + 1e-9, z.imag() - 1e-9, z.imag() + 1e-9};
    const QImage image = phaseImage(phase::polynomialOf(mapping({0, 1})), w, QSize(1, 1));
    const QRgb pixel = image.pixel(0, 0);
    // One step of tolerance for each channel, since 1.001 lies slightly past the band's edge and
    // the channels are rounded to 8 bits.
    QVERIFY2(std::abs(qRed(pixel) - qRed(colour)) <= 1 &&
                 std::abs(qGreen(pixel) - qGreen(colour)) <= 1 &&
                 std::abs(qBlue(pixel) - qBlue(colour)) <= 1,
             qPrintable(QString::number(pixel, 16)));
}

void PhaseImageTest::greyWithoutArgument() {
    // The zero polynomial has no argument anywhere.
    const QImage zero =
        phaseImage(phase::polynomialOf(mapping({0, 0, 0})), {-1, 1, -1, 1}, QSize(20, 10));
    // The format is converted first here, while the loop below reads the picture as it was
    // delivered; both must give the same grey.
    QCOMPARE(zero.convertToFormat(QImage::Format_RGB32).pixel(3, 4), grey);
    for (int j = 0; j < 10; ++j) {
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(zero.pixel(i, j), grey);
        }
    }
    // z^66 overflows for |z| beyond about 46000: the corners of this window.
    Coefficients power(67, 0);
    // All other coefficients are zero, so f is exactly z^66.
    power[66] = 1;
    const QImage far =
        phaseImage(phase::polynomialOf(mapping(power)), {-6e4, 6e4, -6e4, 6e4}, QSize(30, 30));
    // A pixel is 4000 wide, so this centre is -58000 + 58000i with |z| about 82000, well past the
    // limit. Pixel (15, 15) is centred on 2000 - 2000i, where z^66 is about 1e228 and still has a
    // colour.
    QCOMPARE(far.pixel(0, 0), grey);
    QCOMPARE(far.pixel(29, 29), grey);
    QVERIFY(far.pixel(15, 15) != grey);
    // A pixel centre right on the zero of z - 1/2.
    const QImage onZero =
        phaseImage(phase::polynomialOf(mapping({-0.5, 1})), {0, 1, -0.5, 0.5}, QSize(1, 1));
    // The centre is 0.5 exactly, a number binary floating point holds without error, so f is
    // exactly zero and not merely small.
    QCOMPARE(onZero.pixel(0, 0), QRgb(grey));
}

// Along a circle that meets no zero, the argument of a polynomial turns once for each zero inside.
// For z^3 - 1 that makes 3 turns at radius 2 around 0, none at radius 0.5, and 1 around the point
// 1, since the other two zeros lie 1.73 away from it.
void PhaseImageTest::hueWrapsAlongTheDrawnCircle_data() {
    QTest::addColumn<Coefficients>("coefficients");
    QTest::addColumn<Complex>("centre");
    QTest::addColumn<double>("radius");
    QTest::newRow("z^3 - 1, radius 2") << Coefficients{-1, 0, 0, 1} << Complex(0) << 2.0;
    QTest::newRow("z^3 - 1, radius 0.5") << Coefficients{-1, 0, 0, 1} << Complex(0) << 0.5;
    QTest::newRow("z^3 - 1, around 1") << Coefficients{-1, 0, 0, 1} << Complex(1) << 0.5;
    QTest::newRow("z^2 - 1, around -1") << Coefficients{-1, 0, 1} << Complex(-1, 0.2) << 0.7;
    QTest::newRow("degree 10") << randomCoefficients(10, 21) << Complex(0) << 2.5;
    QTest::newRow("degree 66 inside") << randomCoefficients(66, 22) << Complex(0.1) << 0.5;
}

void PhaseImageTest::hueWrapsAlongTheDrawnCircle() {
    QFETCH(Coefficients, coefficients);
    QFETCH(Complex, centre);
    QFETCH(double, radius);
    modKomplex model = mapping(coefficients, centre, radius);
    // The picture at full size, the circle filling most of it.
    model.setView(centre.real() - 1.3 * radius, centre.real() + 1.3 * radius,
                  centre.imag() - 1.2 * radius, centre.imag() + 1.2 * radius, radius, radius);
    PlotArea area;
    // Four pixels more each way than the drawn picture, whose size is checked below as 1900 x 1000
    // times the pixel ratio.
    area.setGeometry(0, 0, 1904, 1004);
    area.show();
    // Empty until the drawn callback runs, so a drawing that never calls it fails the check after
    // Zeichnen.
    std::optional<int> certified;
    QImage portrait;
    ZeichnenExtras extras;
    // Captures by reference: the model is read at the moment Zeichnen asks, and a copy of the
    // picture stays behind in portrait for reading the pixels.
    extras.portrait = [&](const plot::Window& window, QSize pixels) {
        portrait = phaseImage(phase::polynomialOf(model), window, pixels);
        return portrait;
    };
    // Counts the turns from the very samples the curve was drawn with, independently of the
    // picture's colours.
    extras.drawn = [&](const plot::Samples& s) {
        certified = windingNumber(model, s.cosT, s.sinT, s.re, s.im);
    };
    Zeichnen(model, area, false, extras);
    QVERIFY(certified);
    const int width = portrait.width();
    const int height = portrait.height();
    QCOMPARE(portrait.size(), QSize(1900, 1000) * area.devicePixelRatioF());

    // Once round the circle through the pixels it covers.
    const plot::Window w{model.RandLinks, model.RandRechts, model.RandUnten, model.RandOben};
    // The inverse of centreOf: finds the pixel that covers the point at angle t. A grey pixel
    // gives -1, which no real hue can be.
    const auto hueAt = [&](double t) {
        const Complex z = centre + std::polar(radius, t);
        const int i = int((z.real() - w.left) / (w.right - w.left) * width);
        const int j = int((w.top - z.imag()) / (w.top - w.bottom) * height);
        const std::optional<Seen> s = seen(portrait.pixel(i, j));
        return s ? s->hue : -1;
    };
    // At a pixel ratio of 1, a circle that fits into 1000 pixels of height is at most about 3142
    // pixels long, so neighbouring steps fall into the same pixel or an adjacent one.
    constexpr int steps = 20000;
    double turns = 0;
    double previous = hueAt(0);
    for (int k = 1; k <= steps; ++k) {
        // The last step goes back to angle 0 itself instead of 2 pi, whose rounding might hit
        // another pixel. The walk then ends on the hue it started with, and the steps add up to a
        // whole number of turns.
        const double hue = hueAt(k == steps ? 0 : 2 * std::numbers::pi * k / steps);
        QVERIFY(hue >= 0);
        double step = hue - previous;
        // Takes the short way round the wheel: from 0.98 to 0.02 the difference is -0.96, and
        // subtracting its rounded value -1 leaves 0.04.
        step -= std::round(step);
        // A change near half a turn could belong to either direction, so the sum is only
        // trustworthy while steps stay well below that.
        QVERIFY2(std::fabs(step) < 0.25, "the hue jumps too far between two pixels");
        turns += step;
        previous = hue;
    }
    QCOMPARE(static_cast<int>(std::round(turns)), *certified);
}

void PhaseImageTest::cacheMakesAnewOnlyForAnotherFViewOrSize() {
    modKomplex model = mapping({-1, 0, 0, 1});
    PhaseImageCache cache;
    const plot::Window w{-2, 2, -1, 1};
    // Copies of a QImage that share their pixels have the same cacheKey, while a newly made
    // picture gets another one. Equal keys therefore show that nothing was computed again.
    const qint64 first = cache.image(phase::polynomialOf(model), w, QSize(40, 20)).cacheKey();
    // The circle and the colours are no part of it.
    model.Radius = 3;
    model.ZentrumRe = 1;
    model.FarbeHintergrund = 0x123456;
    QCOMPARE(cache.image(phase::polynomialOf(model), w, QSize(40, 20)).cacheKey(), first);

    // From here each request differs from the one before in a single thing: the width, then the
    // right edge, then one coefficient.
    const qint64 resized = cache.image(phase::polynomialOf(model), w, QSize(41, 20)).cacheKey();
    QVERIFY(resized != first);
    const qint64 moved =
        cache.image(phase::polynomialOf(model), {-2, 2.5, -1, 1}, QSize(41, 20)).cacheKey();
    QVERIFY(moved != resized);
    // A change far too small to see still has to count as another f.
    model.KoeffIm[0] = 1e-9;
    const QImage changed = cache.image(phase::polynomialOf(model), {-2, 2.5, -1, 1}, QSize(41, 20));
    QVERIFY(changed.cacheKey() != moved);
    // A new key alone would not show that the pixels belong to the new f, so the contents are
    // compared with a picture made without the cache.
    QCOMPARE(changed, phaseImage(phase::polynomialOf(model), {-2, 2.5, -1, 1}, QSize(41, 20)));
}

void PhaseImageTest::portraitComesFirstAndChangesNothingElse() {
    modKomplex model = mapping({-1, 0, 0, 1});
    RecordingCanvas plain;
    Zeichnen(model, plain, true);
    RecordingCanvas withPortrait;
    ZeichnenExtras extras;
    // Collects each window the callback is given, which shows both how often the portrait was
    // requested and for what.
    std::vector<plot::Window> asked;
    extras.portrait = [&](const plot::Window& window, QSize pixels) {
        asked.push_back(window);
        return phaseImage(phase::polynomialOf(model), window, pixels);
    };
    Zeichnen(model, withPortrait, true, extras);

    // The picture right after the scale is set, over the whole view, for the
    // window as fitted.
    QCOMPARE(asked.size(), std::size_t(1));
    // Compared after the drawing, because the model's edges then hold the window as fitted.
    QCOMPARE(asked[0].left, model.RandLinks);
    QCOMPARE(asked[0].top, model.RandOben);
    // The portrait, then its colour wheel.
    QCOMPARE(withPortrait.pictures.size(), std::size_t(2));
    QCOMPARE(withPortrait.pictures[0].size(), QSize(569, 345));
    // A copy, since the pictures and halos are removed from it further down while the canvas keeps
    // its full record.
    std::vector<recording::Op> ops = withPortrait.ops;
    const auto picture = std::find_if(ops.begin(), ops.end(), [](const recording::Op& op) {
        return op.kind == recording::Kind::Picture;
    });
    QVERIFY(picture != ops.end());
    QCOMPARE(std::next(picture)->kind, recording::Kind::Picture);
    QCOMPARE(std::next(picture, 2)->kind, recording::Kind::LineHalo);
    // The portrait spans the view from 0 to its width and height in the units of the window. The
    // expected corner goes through float so that it is rounded like the recorded one.
    QCOMPARE(picture->from, QPointF(0, 0));
    QCOMPARE(picture->to, QPointF(float(model.RandRechts - model.RandLinks),
                                  float(model.RandOben - model.RandUnten)));
    // Without the pictures and the halos, every step is the same as without
    // the view.
    std::erase_if(ops, [](const recording::Op& op) {
        return op.kind == recording::Kind::Picture || op.kind == recording::Kind::LineHalo ||
               op.kind == recording::Kind::TextHalo;
    });
    // A failed QCOMPARE leaves the test, so the loop below does not index past the end of the
    // shorter list.
    QCOMPARE(ops.size(), plain.ops.size());
    for (std::size_t i = 0; i < ops.size(); ++i) {
        QCOMPARE(ops[i].kind, plain.ops[i].kind);
        QCOMPARE(ops[i].from, plain.ops[i].from);
        QCOMPARE(ops[i].to, plain.ops[i].to);
        QCOMPARE(ops[i].color, plain.ops[i].color);
        QCOMPARE(ops[i].text, plain.ops[i].text);
    }
}

void PhaseImageTest::printedPortraitComesFirst() {
    const modKomplex model = mapping({-1, 0, 0, 1});
    RecordingPage page;
    DruckenExtras extras;
    // An empty picture for any other window makes the isNull check below fail. The four edges are
    // exact in binary, so comparing them with != is reliable.
    extras.portrait = [&](const plot::Window& window, QSize pixels) {
        // The printed window, whatever the view is.
        if (window.left != -1.5 || window.right != 2.5 || window.bottom != -1 ||
            window.top != 1.25) {
            return QImage();
        }
        return phaseImage(phase::polynomialOf(model), window, pixels);
    };
    Drucken(model, page, -1.5, 2.5, -1, 1.25, extras);
    QVERIFY(page.ops.size() > 2);
    // State operations may come before the portrait; the first operation of another kind has to be
    // the picture itself.
    const auto first = std::find_if(page.ops.begin(), page.ops.end(), [](const recording::Op& op) {
        return op.kind != recording::Kind::State;
    });
    QCOMPARE(first->kind, recording::Kind::Picture);
    // The portrait and its colour wheel.
    QCOMPARE(page.pictures.size(), std::size_t(2));
    QVERIFY(!page.pictures[0].isNull());
    QCOMPARE(page.ops.back().kind, recording::Kind::EndDoc);
}

void PhaseImageTest::plotAreaShowsThePortraitUnderTheCurves() {
    // A view away from both axes, so no label's soft edge is in the way.
    modKomplex model = mapping({-1, 0, 0, 1}, Complex(3, 3), 0.5);
    model.setView(2.2, 4, 2.3, 3.9, 0.1, 0.1);
    // A background no line has, to tell where the lines are.
    model.FarbeHintergrund = 0x123456;
    PlotArea area;
    area.setGeometry(0, 0, 404, 304);
    area.show();
    // Drawn once without the portrait, so that this picture can tell later which pixels are
    // background and which belong to a line.
    Zeichnen(model, area, false);
    const QImage lines = area.image();
    ZeichnenExtras extras;
    QImage portrait;
    extras.portrait = [&](const plot::Window& window, QSize pixels) {
        portrait = phaseImage(phase::polynomialOf(model), window, pixels);
        return portrait;
    };
    // Same model, view and area as before, so pixels of the two pictures can be compared one to
    // one.
    Zeichnen(model, area, false, extras);
    const QImage shown = area.image();
    // One portrait pixel for each device pixel, at any pixel ratio.
    QCOMPARE(portrait.size(), shown.size());
    QCOMPARE(shown.size(), QSize(400, 300) * area.devicePixelRatioF());
    int under = 0;
    // The corner of the wheel is measured in logical pixels and must be scaled to device pixels.
    const int ratio = qRound(area.devicePixelRatioF());
    for (int j = 0; j < shown.height(); ++j) {
        for (int i = 0; i < shown.width(); ++i) {
            // The colour wheel stands in the top right corner.
            const bool wheel = i >= shown.width() - 46 * ratio && j < 46 * ratio;
            // The model keeps red in the lowest byte, so 0x123456 appears as red 0x56, green 0x34,
            // blue 0x12.
            if (lines.pixel(i, j) == qRgb(0x56, 0x34, 0x12) && !wheel) {
                // Beside the lines, their white halos.
                if (shown.pixel(i, j) != qRgb(255, 255, 255)) {
                    QCOMPARE(shown.pixel(i, j), portrait.pixel(i, j));
                    ++under;
                }
            } else if (qRed(lines.pixel(i, j)) == 255 || qBlue(lines.pixel(i, j)) == 255) {
                // Circle and image curve on top.
                QCOMPARE(shown.pixel(i, j), lines.pixel(i, j));
            }
        }
    }
    // White pixels are passed over above, so a portrait hidden under white would go unnoticed
    // without this minimum of half the picture.
    QVERIFY(under > shown.width() * shown.height() / 2);
}

void PhaseImageTest::printedPageHasThePortraitUnderTheCurves() {
    // pdfimages is looked up separately because this test calls it directly, besides rendering the
    // page.
    if (!Poppler::available() || QStandardPaths::findExecutable("pdfimages").isEmpty()) {
        QSKIP("poppler-utils is not installed (scripts/install-packages test)");
    }
    const modKomplex model = mapping({-1, 0, 0, 1}, 0, 1);
    // Deletes the PDF and the rendered page when the test ends, even after a failed check.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("page.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    PageCanvas page(printer, QFont("Liberation Sans", 8));
    const plot::Window w{-2, 2, -1.5, 1.5};
    DruckenExtras extras;
    extras.portrait = [&](const plot::Window& window, QSize pixels) {
        return phaseImage(phase::polynomialOf(model), window, pixels);
    };
    Drucken(model, page, w.left, w.right, w.bottom, w.top, extras);
    // The file can be read only once the document is finished, so this has to follow Drucken.
    QCOMPARE(Poppler::pages(pdf), 1);

    // The portrait on the page, at 300 pixels an inch of the 1200 of the
    // printer; its colour wheel and the wheel's mask after it.
    const QStringList images =
        Poppler::run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    // Two header lines, then one line for each of the three images: portrait, wheel and mask.
    // Hence images[2] is the portrait.
    QCOMPARE(images.size(), 5);
    // The list is padded with runs of spaces; simplified() reduces them to one so that the split
    // gives real columns. Columns 3 and 4 are width and height.
    const QStringList columns = images[2].simplified().split(' ');
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    QCOMPARE(printer.resolution(), 1200);
    // 1200 / 300 = 4 printer dots for each portrait pixel, so 9600 dots of width would need 2400
    // pixels.
    QCOMPARE(columns[3].toInt(), qRound(area.width() / 4));
    QCOMPARE(columns[4].toInt(), qRound(area.height() / 4));

    // Read back: the portrait fills the printable area, the curves lie on it.
    constexpr int dpi = 50;
    const QImage picture = Poppler::render(pdf, dpi, dir.filePath("page"));
    // In points, 72 to the inch, with the page margins as its offset. The rendered picture has 50
    // pixels to the inch, so 36 points correspond to 25 pixels.
    const QRectF inner = printer.pageRect(QPrinter::Point);
    const auto pixelAt = [&](Complex z) {
        const double x = inner.left() + (z.real() - w.left) / (w.right - w.left) * inner.width();
        const double y = inner.top() + (w.top - z.imag()) / (w.top - w.bottom) * inner.height();
        return picture.pixel(int(x * dpi / 72), int(y * dpi / 72));
    };
    int compared = 0;
    // The grid has 20 x 15 = 300 points before those near lines, axes, the zero and the wheel are
    // left out.
    for (double re = -1.9; re < 2; re += 0.2) {
        for (double im = -1.4; im < 1.5; im += 0.2) {
            const Complex z(re, im);
            const Complex f = z * z * z - 1.0;
            // The drawn circle is |z| = 1. With z^3 - 1 its image is again a circle of radius 1,
            // around -1, which is why |z + 1| near 1 is left out too.
            if (std::abs(f) < 0.3 || std::abs(std::abs(z) - 1) < 0.1 ||
                std::abs(std::abs(z + 1.0) - 1) < 0.1 || std::fabs(im) < 0.1 ||
                std::fabs(re) < 0.1 || (re > 1.5 && im > 1.1)) {
                continue; // beside a zero, on either curve, on an axis or the colour wheel
            }
            const std::optional<Seen> s = seen(pixelAt(z));
            QVERIFY(s);
            const double hue = std::fmod(std::arg(f) / (2 * std::numbers::pi) + 1, 1.0);
            // Wider than for the raw picture, because one pixel at 50 dpi blends about six
            // portrait pixels each way.
            QVERIFY2(hueDistance(s->hue, hue) < 0.02,
                     qPrintable(QString("%1 %2: %3 %4").arg(re).arg(im).arg(s->hue).arg(hue)));
            ++compared;
        }
    }
    QVERIFY(compared > 100);
    // Outside the printable area the paper stays white.
    QCOMPARE(picture.pixel(1, 1), qRgb(255, 255, 255));
    // The blue circle is drawn over the portrait: a pixel of it beside the
    // point of angle 50 degrees.
    const Complex onCircle = std::polar(1.0, 50 * std::numbers::pi / 180);
    // The same conversion as in pixelAt, kept in points here because the pixels around the spot
    // are needed as well.
    const double x = inner.left() + (onCircle.real() - w.left) / (w.right - w.left) * inner.width();
    const double y = inner.top() + (w.top - onCircle.imag()) / (w.top - w.bottom) * inner.height();
    // Counts pure blue in a square of 5 x 5 pixels, since rounding may shift the line by a pixel.
    // The portrait cannot supply that blue: f has an argument of 165 degrees here, close to cyan.
    int blue = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            blue +=
                picture.pixel(int(x * dpi / 72) + dx, int(y * dpi / 72) + dy) == qRgb(0, 0, 255);
        }
    }
    QVERIFY(blue > 0);
}

// Supplies main(), which creates the application object and runs the slots. The moc include after
// it is needed because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(PhaseImageTest)
#include "tst_phase_image.moc"
