/*
 * Checks that the main window, its controls, its drawing and the application style grow with the
 * display size, from 100 to 400 percent, and come back unchanged. A test either steps a window
 * through its menu command or sets the percentage directly, then compares grabbed pixels and
 * widget sizes with those at 100 percent. The step, the application font and the stored setting
 * are shared by all tests, so they are reset before and after each one. The helpers measure at the
 * step in force when they are called, so original sizes have to be read before the step changes.
 */
#include "ApplicationLook.h"
#include "CirclePanel.h"
#include "Colors.h"
#include "MainWindowFixture.h"
#include "Presentation.h"
#include "Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// The designed client area, in pixels at 100 %.
constexpr QSize designedClient(584, 431);

// The window at `percent`, stepped there through "Darstellung &vergrößern".
void stepTo(MainWindowFixture& w, int percent) {
    // Goes upwards only: if the step is already at or above `percent`, nothing is triggered. From
    // 100 to 200 it takes three triggers, by way of 125 and 150. The target must not exceed the
    // largest step, where the command no longer raises the value and the loop would not end.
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
        // Only the exact colour counts, so a blended shade at an edge ends the run. For the pixels
        // blue, blue, white, blue the run goes 1, 2, 0, 1 and the result is 2.
        run = image.pixel(x, y) == color ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// The larger side of the box around the pixels of `color` that the second
// picture lacks in the top-right quarter, above the start dots (`dotReach`
// pixels from the real axis): one arrowhead of the circle.
int arrowheadSize(const QImage& with, const QImage& without, QRgb color, int dotReach) {
    // Uniting a null rectangle with a pixel gives just that pixel, so the box covers hits and
    // nothing else. Without a hit it stays empty and the result is 0. Both pictures must have the
    // same size, since each position is read in both.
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

// What the style gives the toolkit's controls, measured on them.
struct StyleSizes {
    QSize checkBox;
    QSize radioButton;
    QSize sliderHandle;
    int sliderGroove = 0;
    int scrollBar = 0;
};

StyleSizes styleSizes() {
    StyleSizes sizes;
    QCheckBox box;
    QStyleOptionButton button;
    button.initFrom(&box);
    sizes.checkBox =
        box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &button, &box).size();
    QRadioButton radio;
    // Refilled from the radio button, so that the rectangle and state of the check box do not
    // carry over.
    button.initFrom(&radio);
    sizes.radioButton =
        radio.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &button, &radio).size();
    QSlider slider(Qt::Horizontal);
    slider.resize(400, slider.sizeHint().height());
    QStyleOptionSlider option;
    option.initFrom(&slider);
    // initFrom copies only what widgets have in common, such as rectangle, palette and state.
    // Orientation, range and position belong to the slider and are set by hand; 50 of 100 puts the
    // handle in the middle.
    option.orientation = Qt::Horizontal;
    option.maximum = 100;
    option.sliderPosition = 50;
    const auto part = [&](QStyle::SubControl sub) {
        return slider.style()->subControlRect(QStyle::CC_Slider, &option, sub, &slider);
    };
    sizes.sliderHandle = part(QStyle::SC_SliderHandle).size();
    sizes.sliderGroove = part(QStyle::SC_SliderGroove).height();
    sizes.scrollBar = QScrollBar(Qt::Vertical).sizeHint().width();
    return sizes;
}

int grown(int length) {
    // Uses the step in force at the call, so a length measured at 100 percent is passed in after
    // the step has changed. At a factor of 1.25 a length of 15 gives 18.75, rounded to 19.
    return int(std::lround(length * presentation::factor()));
}

// How many pixels high the style's right arrow (a submenu's) is, drawn into a
// square as large as the step's menu arrows are.
int arrowHeight() {
    const int side = grown(16);
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOption option;
    option.rect = image.rect();
    // A style may draw the arrow in either of these roles, so both are black against the white
    // ground.
    option.palette.setColor(QPalette::ButtonText, Qt::black);
    option.palette.setColor(QPalette::WindowText, Qt::black);
    option.state = QStyle::State_Enabled;
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorArrowRight, &option, &painter);
    painter.end();
    int top = side;
    int bottom = -1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Both end rows count: dark rows 4 to 10 give 7. If nothing dark was drawn, `top` is still
    // `side` and `bottom` still -1, which gives -side, not 0.
    return bottom - top + 1;
}

// How many pixels deep the plot's frame is on its left and on its right,
// measured on the shown client area from the picture out to the background.
std::pair<int, int> frameDepth(const MainWindowFixture& w) {
    // Taken from the client area and not from the plot, because above 100 percent part of the
    // frame lies outside the plot widget. Of the 6 pixels at 300 percent, 2 are inside it and 4
    // around it.
    auto* client = w.control<QWidget>("client");
    const QImage shown = client->grab().toImage();
    const QRect inner = w.plot->contentsRect().translated(w.plot->pos());
    const int y = inner.center().y();
    // Column 1 lies to the left of the plot and its frame, so it gives the background in the very
    // row that is measured.
    const QRgb background = shown.pixel(1, y);
    int left = 0;
    // Starts at the first pixel outside the contents and walks outwards. The background colour
    // ends the count, so a frame line of that same colour would cut it short.
    while (shown.pixel(inner.left() - 1 - left, y) != background) {
        ++left;
    }
    int right = 0;
    while (shown.pixel(inner.right() + 1 + right, y) != background) {
        ++right;
    }
    return {left, right};
}

// The designed client area at the step in force.
QSize designedAtTheStep() {
    // At 100 percent a pixel is 15 twips: 8760 / 15 is 584 and 6465 / 15 is 431, the designed
    // client area. At 250 percent the height comes to 1077.5, and the fraction is dropped, giving
    // 1077.
    return {twips::toPixels(8760), twips::toPixels(6465)};
}

} // namespace

class PresentationTest : public QObject {
    Q_OBJECT
private slots:
    // The toolkit's sizes as the program sets them.
    void initTestCase() { applyApplicationLook(*qApp); }
    void init() {
        // A window takes its step from the stored setting when it starts, so a value left by one
        // test would change the next. The font comes last, after the step it has to match.
        QSettings("Orbiskop", "Orbiskop").clear();
        presentation::setPercent(100);
        applyApplicationFont();
    }
    // Qt Test calls this after a failed test as well, so no stored size outlives the run.
    void cleanup() { init(); }

    void steps_data();
    void steps();
    void originalSizeIsTheDesignedPictureAgain();
    void sizesAtThreeHundred();
    void rememberedAcrossAFreshStart();
    void savedPictureIsTheScreens();
    void styleAtOriginalSizeIsTheBase();
    void styleSizesGrow_data();
    void styleSizesGrow();
    void controlsFollowTheStep_data();
    void controlsFollowTheStep();
    void windowStaysOnTheScreen_data();
    void windowStaysOnTheScreen();
    void startStaysOnTheScreen_data();
    void startStaysOnTheScreen();
};

void PresentationTest::steps_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("down");
    QTest::addColumn<int>("nearest");
    QTest::newRow("smallest") << 100 << 125 << 100 << 100;
    QTest::newRow("inside") << 200 << 250 << 150 << 200;
    QTest::newRow("largest") << 400 << 400 << 300 << 400;
    // 130 lies between the steps 125 and 150. It is 5 from the lower and 20 from the upper, so the
    // nearest is 125. The rows after it lie outside the range, where all three answers are the end
    // step on that side.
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
    // Coefficients start with the constant term, so this is z + z².
    w.draw({0, 1, 1});
    const QImage designed = w.picture();
    QCOMPARE(w.control<QWidget>("client")->size(), designedClient);

    stepTo(w, 400);
    // One step beyond the largest has to leave the size at 400, just as stepping down from 100 at
    // the end has to leave it at 100.
    w.trigger("menVergroessern");
    QCOMPARE(presentation::percent(), 400);
    // Shows that the picture really changed; otherwise finding the designed one again below would
    // prove nothing.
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
    // A function rather than a value, because the label's font changes with the step and new
    // metrics are needed for each reading.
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
    // The command is a switch: on for the picture with arrowheads, then off again so that later
    // pictures are plain. Comparing with the plain picture takes out the circle's own line, which
    // has the same colour.
    w.trigger("menDurchlaufsinn");
    const int arrowhead = arrowheadSize(w.picture(), plain, blue, 4);
    w.trigger("menDurchlaufsinn");
    const int caps = capHeight();

    stepTo(w, 300);
    QCOMPARE(presentation::percent(), 300);
    QCOMPARE(w.control<QWidget>("client")->size(), designedClient * 3);
    QVERIFY2(std::abs(capHeight() - 3 * caps) <= 1, qPrintable(QString::number(capHeight())));
    const QImage large = w.picture();
    // The distance from the axis is tripled with the step, from 6 to 18, and the reach of the dots
    // below from 4 to 12, so the same part of the drawing is measured.
    QCOMPARE(longestRun(large, large.height() / 2 - 18, blue), 3);
    w.trigger("menDurchlaufsinn");
    const int largeArrowhead = arrowheadSize(w.picture(), large, blue, 12);
    // Rules out an empty box, for which the comparison below would pass as 0 against 0.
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
    // Only the state in memory is back at 100; the stored 250 stays. The second window must
    // therefore fetch its size from the settings, and would start at 100 if setPercent had written
    // its value there.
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
    // QImage treats pictures of different pixel formats as unequal even when they look the same,
    // so the loaded and the grabbed one are both converted first.
    const QImage saved = QImage(path, "BMP").convertToFormat(QImage::Format_RGB32);
    const QImage screen =
        w.plot->grab(w.plot->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.size(), w.plot->contentsRect().size());
    QCOMPARE(saved, screen);
}

void PresentationTest::styleAtOriginalSizeIsTheBase() {
    const QStyle* style = QApplication::style();
    const auto* proxy = qobject_cast<const QProxyStyle*>(style);
    QVERIFY(proxy);
    // A separate copy of the base style is needed as the measure. The instance inside a proxy
    // style sends its own size queries back through the proxy, so it would partly be compared with
    // itself. The factory hands over ownership, hence the unique_ptr.
    const std::unique_ptr<QStyle> base(QStyleFactory::create(proxy->baseStyle()->name()));
    QVERIFY(base);
    for (int metric = 0; metric <= int(QStyle::PM_TitleBarButtonSize); ++metric) {
        const auto m = QStyle::PixelMetric(metric);
        QVERIFY2(style->pixelMetric(m) == base->pixelMetric(m),
                 qPrintable(QString::number(metric)));
    }
    QSlider slider(Qt::Horizontal);
    slider.resize(slider.sizeHint());
    QStyleOptionSlider option;
    option.initFrom(&slider);
    QCOMPARE(style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider),
             base->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider));
}

void PresentationTest::styleSizesGrow_data() {
    QTest::addColumn<int>("percent");
    for (const int percent : presentation::steps) {
        if (percent != presentation::steps[0]) {
            QTest::addRow("%d %%", percent) << percent;
        }
    }
}

void PresentationTest::styleSizesGrow() {
    QFETCH(int, percent);
    // These three readings need the 100 percent set by init() and must come before setPercent.
    // `grown` is called only after it, to scale them by the new factor. An arrow of 7 pixels at
    // 250 percent gives 17.5, rounded to 18, so 16 to 20 would pass.
    const StyleSizes designed = styleSizes();
    const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int arrow = arrowHeight();
    presentation::setPercent(percent);
    // Drawn at a size of the style's own: as much larger as the step, give
    // or take a pixel of rounding each way.
    QVERIFY2(std::abs(arrowHeight() - grown(arrow)) <= 2,
             qPrintable(QString("%1 against %2").arg(arrowHeight()).arg(grown(arrow))));
    const StyleSizes sizes = styleSizes();
    // The window manager draws the title bar, at its own size: dialogs that
    // fit themselves to the screen count on that.
    QCOMPARE(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight), titleBar);
    QCOMPARE(sizes.checkBox,
             QSize(grown(designed.checkBox.width()), grown(designed.checkBox.height())));
    QCOMPARE(sizes.radioButton,
             QSize(grown(designed.radioButton.width()), grown(designed.radioButton.height())));
    QCOMPARE(sizes.sliderHandle,
             QSize(grown(designed.sliderHandle.width()), grown(designed.sliderHandle.height())));
    QCOMPARE(sizes.sliderGroove, grown(designed.sliderGroove));
    QCOMPARE(sizes.scrollBar, grown(designed.scrollBar));
}

void PresentationTest::controlsFollowTheStep_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("frame");
    // The designed two pixels in whole twips: 2.5 is 2.
    QTest::newRow("125 %") << 125 << 2;
    QTest::newRow("150 %") << 150 << 3;
    QTest::newRow("200 %") << 200 << 4;
    QTest::newRow("300 %") << 300 << 6;
    QTest::newRow("400 %") << 400 << 8;
}

void PresentationTest::controlsFollowTheStep() {
    QFETCH(int, percent);
    QFETCH(int, frame);
    MainWindowFixture w;
    QVERIFY(w.show());
    w.trigger("menRegler");
    const auto fieldWidth = [&] { return w.control<QLineEdit>("txtRadius")->width(); };
    const int designedField = fieldWidth();
    QCOMPARE(frameDepth(w), std::pair(2, 2));

    stepTo(w, percent);
    QCOMPARE(frameDepth(w), std::pair(frame, frame));
    // The frame grows outwards: the picture keeps the size of the step.
    QCOMPARE(w.plot->contentsRect(), w.plot->rect().adjusted(2, 2, -2, -2));
    // As wide as in a panel made at this step.
    const CirclePanel made;
    QCOMPARE(fieldWidth(), made.findChild<QLineEdit*>("txtRadius")->width());
    // Equal widths alone would also pass if neither panel had grown, so the field is compared with
    // its width at 100 percent too. The check on the margin below serves the same end.
    QVERIFY(fieldWidth() > designedField);
    QCOMPARE(w.control<QLineEdit>("txtZentrumIm")->width(), fieldWidth());
    QCOMPARE(w.control<QLabel>("lblDurchlauf")->minimumWidth(),
             made.findChild<QLabel*>("lblDurchlauf")->minimumWidth());
    QCOMPARE(w.control<QWidget>("regler")->layout()->contentsMargins(),
             made.layout()->contentsMargins());
    QVERIFY(made.layout()->contentsMargins().left() > 4);

    w.trigger("menOriginalgroesse");
    QCoreApplication::processEvents();
    QCOMPARE(frameDepth(w), std::pair(2, 2));
    QCOMPARE(fieldWidth(), designedField);
    QCOMPARE(w.control<QWidget>("client")->size(), designedClient);
}

void PresentationTest::windowStaysOnTheScreen_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("panel");
    for (const int percent : presentation::steps) {
        QTest::addRow("%d %%", percent) << percent << false;
        QTest::addRow("%d %% with the panel", percent) << percent << true;
    }
}

void PresentationTest::windowStaysOnTheScreen() {
    QFETCH(int, percent);
    QFETCH(bool, panel);
    MainWindowFixture w;
    QVERIFY(w.show());
    w.drawPower(2);
    if (panel) {
        w.trigger("menRegler");
    }
    stepTo(w, percent);
    QCOMPARE(presentation::percent(), percent);
    QWidget& window = w.window;
    const QRect available = window.screen()->availableGeometry();
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(QString("%1 x %2 at %3, %4")
                            .arg(window.frameGeometry().width())
                            .arg(window.frameGeometry().height())
                            .arg(window.frameGeometry().x())
                            .arg(window.frameGeometry().y())));
    // Per side: the designed client area where it fits, all the room there is
    // where it does not.
    const QSize room = available.size() - (window.frameGeometry().size() - window.size());
    const QSize client = w.control<QWidget>("client")->size();
    // Everything in the window besides the client area, such as the menu bar and, when shown, the
    // panel. It is measured, so the same rule serves both kinds of row.
    const QSize bars = window.size() - client;
    const QSize designed = designedAtTheStep();
    // Width and height are judged apart. With room for 1920 x 1080 and bars of 0 x 30, the 1460 of
    // 250 percent fit, but 1077 + 30 is 1107, so the client keeps its designed width while the
    // window takes the full height of 1080.
    if (designed.width() + bars.width() <= room.width()) {
        QCOMPARE(client.width(), designed.width());
    } else {
        QCOMPARE(window.width(), room.width());
    }
    if (designed.height() + bars.height() <= room.height()) {
        QCOMPARE(client.height(), designed.height());
    } else {
        QCOMPARE(window.height(), room.height());
    }
    // The plot takes what is left, drawn at its size.
    QVERIFY(QRect(QPoint(), client).contains(w.plot->geometry()));
    // The picture counts device pixels and contentsRect logical ones, hence the ratio.
    QCOMPARE(w.picture().size(), w.plot->contentsRect().size() * w.plot->devicePixelRatio());
}

void PresentationTest::startStaysOnTheScreen_data() {
    QTest::addColumn<int>("percent");
    QTest::newRow("100 %") << 100;
    QTest::newRow("250 %") << 250;
    QTest::newRow("300 %") << 300;
    QTest::newRow("400 %") << 400;
}

void PresentationTest::startStaysOnTheScreen() {
    QFETCH(int, percent);
    // Has to be stored before the window is built, which reads it at the start.
    QSettings("Orbiskop", "Orbiskop").setValue("Ansicht/Darstellungsgroesse", percent);
    MainWindowFixture w;
    QVERIFY(w.show());
    QCOMPARE(presentation::percent(), percent);
    const QRect available = w.window.screen()->availableGeometry();
    QVERIFY2(available.contains(w.window.frameGeometry()),
             qPrintable(QString("%1 x %2")
                            .arg(w.window.frameGeometry().width())
                            .arg(w.window.frameGeometry().height())));
    const QSize designed = designedAtTheStep();
    const QSize client = w.control<QWidget>("client")->size();
    // Only an upper limit, unlike the test that steps there: where the screen lacks room the
    // client area is smaller, and the plot must still lie within it.
    QVERIFY(client.width() <= designed.width() && client.height() <= designed.height());
    QVERIFY(QRect(QPoint(), client).contains(w.plot->geometry()));
}

QTEST_MAIN(PresentationTest)
#include "tst_presentation.moc"
