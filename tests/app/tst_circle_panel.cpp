/*
 * These tests operate the circle's tool bar in a real window: keys, mouse and typed text go to its
 * controls, and the model, captions, status texts and picture are read back through PanelWindow.
 * Several compare the outcome with a second window that is given the same circle through the
 * prompts, so the prompts serve as the reference for the panel. Other tests follow the walk along
 * the circle, its running count, its rings over the plot and its player. Settings are cleared
 * before each test function and each data row, because the window remembers whether the panel is
 * on. Numbers are typed and expected in German notation.
 */
#include "ApplicationLook.h"
#include "CirclePanel.h"
#include "MarkedSlider.h"
#include "PanelWindow.h"
#include "PendingEvents.h"
#include "RadiusScale.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolBar>
#include <QToolButton>

#include <array>
#include <cmath>
#include <optional>

namespace {

// Expected result of clientTwips(). It is compared again after bars have been switched on and off:
// the window has to grow for a bar, and the client area must not give up room.
constexpr QSize designedClient(8760, 6465);

// What a refused text must leave as it was.
struct Shown {
    double radius;
    double centreRe;
    double centreIm;
    double left;
    double top;
    QString zentrum;
    QString radiusCaption;
    QString winding;
    QString zeros;
    QImage picture;

    // Copies model values, captions and picture at one moment. The copy doesn't follow the window,
    // so a snapshot taken before an action can be compared with one taken after it.
    static Shown of(const PanelWindow& w) {
        const modKomplex& m = w.model;
        return {m.Radius,
                m.ZentrumRe,
                m.ZentrumIm,
                m.RandLinks,
                m.RandOben,
                w.text("lblZentrum"),
                w.text("lblRadius"),
                w.text("umlaufzahl"),
                w.text("nullstellen"),
                w.picture()};
    }
    // Member by member, with the doubles compared exactly and the images by their pixels. A change
    // of view too small to alter a caption still makes two snapshots differ.
    bool operator==(const Shown&) const = default;
};

// The window with f(z) = z^2 - 1, the status bar and the panel on, and the
// circle set.
std::unique_ptr<PanelWindow> panelShown(const QString& radius, const QString& re = "0",
                                        std::vector<double> coefficients = {-1, 0, 1}) {
    // Returns null when the window can't be shown, so callers check the pointer before using it.
    // The coefficients start with the constant term: {-1, 0, 1} is z^2 - 1.
    auto w = std::make_unique<PanelWindow>(std::move(coefficients));
    if (!w->show()) {
        return nullptr;
    }
    // Triggering toggles, so one trigger switches the panel on only because init() has cleared the
    // remembered state. The circle is set last, when both bars are there to show it.
    w->item("menStatusleiste")->trigger();
    w->item("menRegler")->trigger();
    w->circle(radius, re);
    return w;
}

// The same circle through the prompts alone, for the picture they give.
std::unique_ptr<PanelWindow> prompted(const modKomplex& model) {
    // Takes over only the real coefficients and the circle. A model with a denominator or with
    // imaginary coefficients would not be reproduced here, so use it for real polynomials only.
    auto w = std::make_unique<PanelWindow>(model.KoeffRe);
    if (!w->show()) {
        return nullptr;
    }
    // Written with the default locale, since the prompts are answered in its notation: 1.51 goes
    // in as "1,51". Fifteen digits reproduce the short decimal radii and centres that the tests
    // compare.
    w->circle(QLocale().toString(model.Radius, 'g', 15),
              QLocale().toString(model.ZentrumRe, 'g', 15),
              QLocale().toString(model.ZentrumIm, 'g', 15));
    return w;
}

MarkedSlider* radiusSlider(const PanelWindow& w) {
    return w.control<MarkedSlider>("sldRadius");
}

// Where the slider's handle stands, in its coordinates.
QPoint handleOf(QSlider* slider) {
    // The style option is filled by hand because QSlider::initStyleOption() is protected. The
    // style needs range and position to place the handle; the value stands for both position and
    // value, so the result holds for a slider whose position and value agree.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->value();
    option.sliderValue = slider->value();
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .center();
}

// Chooses the item of a field's context menu that Qt calls `caption`, in
// the menu opened as the menu key opens it; false when there is none.
bool chooseFromContextMenu(QWidget* field, const char* caption) {
    // The event carries the keyboard as its reason and a point inside the field, given both in the
    // field's coordinates and on the screen.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &event);
    // The menu may appear only after further events have run, so the wait handles events until a
    // popup is there. Without one the function gives up and returns false.
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) {
        return false;
    }
    // The popup need not be a QMenu. The cast then yields null, the loop below runs over an empty
    // list, and the result is false.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* chosen = nullptr;
    // Looked up in Qt's own translation context, so the comparison also holds when Qt's texts are
    // translated. The caption includes the ampersand of its mnemonic.
    const QString text = QCoreApplication::translate("QLineEdit", caption);
    for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
        // A menu text may carry its key after a tab: of "&Copy\tCtrl+C" only "&Copy" is compared.
        // A disabled item counts as missing, because triggering it would do nothing.
        if (action->text().section('\t', 0, 0) == text && action->isEnabled()) {
            chosen = action;
        }
    }
    if (menu) {
        // The popup is closed before the action runs, so that it doesn't stay open over the test.
        // A menu that deletes itself on close does so through deleteLater(), which leaves the
        // action valid for the trigger below.
        menu->close();
    }
    if (chosen) {
        chosen->trigger();
    }
    return chosen;
}

// Replaces the field's content by key events, as a user would, and takes it with Return. The
// separate Delete matters for an empty text: typing nothing over a selection would leave the old
// content in place.
void typeInto(PanelWindow& w, const char* field, const QString& text) {
    QLineEdit* edit = w.control<QLineEdit>(field);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// Qt Test calls each function's _data partner first and then the function once per row, with
// init() before every row. A test therefore can't rely on a window or setting left by another.
class CirclePanelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The clipped glyph is the program's own font's.
        applyApplicationLook(*qApp);
        // Makes the comma the decimal separator, both in the strings typed here and in the
        // captions expected. It has to be set before the first window is made.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    // A panel remembered as on would be switched off by the tests' single trigger of "menRegler",
    // and the test of the first start would find it already there.
    void init() { QSettings("Orbiskop", "Orbiskop").clear(); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void offAtFirstStartGrowsTheWindowAndIsRemembered();
    void belowThePlotAboveTheStatusBar();
    void noContextMenuOfTheBars();
    void panelFollowsThePrompts();
    void addsNothingToThePicture();
    void sliderStepIsAPromptedRadius_data();
    void sliderStepIsAPromptedRadius();
    void slidingOnlyGrowsTheViewUntilReleased_data();
    void slidingOnlyGrowsTheViewUntilReleased();
    void draggingAcrossAMarkChangesTheCount();
    void snappedRadiusGoesThroughTheZero_data();
    void snappedRadiusGoesThroughTheZero();
    void marksAtTheRadiiOfTheZeros();
    void ringMarksAtTheRadiiOfThePoles_data();
    void ringMarksAtTheRadiiOfThePoles();
    void typedValuesAreTheModels_data();
    void typedValuesAreTheModels();
    void refusedTextChangesNothing_data();
    void refusedTextChangesNothing();
    void impossiblePictureWarnsAsThePrompt();
    void runningCount_data();
    void runningCount();
    void quotientRunningCount_data();
    void quotientRunningCount();
    void walkStandsOnAPole();
    void ringsMarkTheWalkOverThePicture();
    void walkedPointRounded_data();
    void walkedPointRounded();
    void playWalksToTheEnd();
    void spacePausesThePlay();
    void speedChoice_data();
    void speedChoice();
    void loopStartsAgainAtTheEnd();
    void menuKeysWhereverThePanelHasTheFocus_data();
    void menuKeysWhereverThePanelHasTheFocus();
    void fieldsKeepCopyAndPasteInTheirMenu();
    void handleStaysWhereTheRefitLeavesIt();
    void imaginaryUnitShownWhole();
    void closingLeavesAFieldUnanswered();
};

// Two windows live one after the other: the first switches the panel on, the second must find it
// on without being told. Both are measured against the height without the panel.
void CirclePanelTest::offAtFirstStartGrowsTheWindowAndIsRemembered() {
    int height = 0;
    {
        // The block destroys the first window before the second is made, so the second can learn
        // of the panel only from what was stored.
        PanelWindow w;
        QVERIFY(w.show());
        QVERIFY(!w.item("menRegler")->isChecked());
        QVERIFY(!w.window.findChild<QToolBar*>());
        height = w.window.height();
        w.item("menRegler")->trigger();
        auto* bar = w.window.findChild<QToolBar*>();
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(w.clientTwips(), designedClient);
        // The whole height of the bar is added to the window. Together with the unchanged client
        // size this shows that the plot gave up nothing.
        QCOMPARE(w.window.height(), height + bar->height());
        // Before the first polynomial the walk counts nothing.
        QCOMPARE(w.text("lblDurchlauf"), QString());
    }
    PanelWindow again;
    QVERIFY(again.show());
    QVERIFY(again.item("menRegler")->isChecked());
    auto* bar = again.window.findChild<QToolBar*>();
    QVERIFY(bar && bar->isVisible());
    QCOMPARE(again.clientTwips(), designedClient);
    again.item("menRegler")->trigger();
    QVERIFY(!bar->isVisible());
    // The second window started with the panel, yet switching it off leads back to the height the
    // first had without it. The growth is undone exactly and not added up from start to start.
    QCOMPARE(again.window.height(), height);
    QCOMPARE(again.clientTwips(), designedClient);
}

void CirclePanelTest::belowThePlotAboveTheStatusBar() {
    PanelWindow w;
    QVERIFY(w.show());
    // Measured before either bar is on; the sum below needs it as its base.
    const int height = w.window.height();
    w.item("menRegler")->trigger();
    w.item("menStatusleiste")->trigger();
    auto* panel = w.window.findChild<QToolBar*>();
    auto* status = w.window.findChild<QStatusBar*>();
    // Waits for the size, since the layout may settle only after further events. The geometries
    // below are read after that.
    QTRY_COMPARE(w.clientTwips(), designedClient);
    QCOMPARE(w.window.height(), height + panel->height() + status->height());
    // Strict comparisons from top to bottom: the central widget ends above the panel, and the
    // panel ends above the status bar, so none of the three overlap.
    QVERIFY(w.window.centralWidget()->geometry().bottom() < panel->geometry().top());
    QVERIFY(panel->geometry().bottom() < status->geometry().top());
    QCOMPARE(panel->width(), w.window.width());
    // The panel stays where it is; there is no handle to drag it away.
    QVERIFY(!panel->isMovable() && !panel->isFloatable());
}

void CirclePanelTest::noContextMenuOfTheBars() {
    PanelWindow w;
    QVERIFY(w.show());
    w.item("menRegler")->trigger();
    // QMainWindow by itself answers a context menu request over its bars with a list for switching
    // tool bars on and off. Both the panel and the menu bar are asked, as either could bring that
    // list up.
    for (QWidget* bar : {static_cast<QWidget*>(w.window.findChild<QToolBar*>()),
                         static_cast<QWidget*>(w.window.menuBar())}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                bar->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(bar, &event);
        // Checked inside the loop, so a popup from the first bar can't be mistaken for one from
        // the second.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }
}

void CirclePanelTest::panelFollowsThePrompts() {
    const auto w = panelShown("2", "1");
    QVERIFY(w);
    // The two prompts for the centre take these in turn, real part first. The radius isn't asked
    // for and must stay at 2.
    w->prompts.answers = {"1", "-0,5"};
    w->item("menZentrum")->trigger();
    QCOMPARE(w->fieldText("txtRadius"), QString("2"));
    QCOMPARE(w->fieldText("txtZentrumRe"), QString("1"));
    QCOMPARE(w->fieldText("txtZentrumIm"), QString("-0,5"));
    const modKomplex& m = w->model;
    // The slider's scale depends on the larger side of the fitted view and on the radius. It is
    // rebuilt from the model here, so the slider is checked against the view it ought to belong
    // to.
    const RadiusScale scale =
        RadiusScale::around(std::max(m.RandRechts - m.RandLinks, m.RandOben - m.RandUnten), 2);
    QCOMPARE(radiusSlider(*w)->value(), int(std::lround(scale.positionOf(2))));
}

void CirclePanelTest::addsNothingToThePicture() {
    PanelWindow plain;
    QVERIFY(plain.show());
    plain.circle("1,5", "0,5");
    const auto w = panelShown("1,5", "0,5");
    QVERIFY(w);
    // The same plot rectangle comes first: only then does the comparison of the pictures speak
    // about what is drawn and not about a different size.
    QCOMPARE(w->plot->contentsRect(), plain.plot->contentsRect());
    QCOMPARE(w->picture(), plain.picture());
    // No rings before the walk has been moved, although the panel is on.
    QCOMPARE(w->plot->traversalRings(), std::nullopt);
}

void CirclePanelTest::sliderStepIsAPromptedRadius_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("radius");
    // From 1,5, between the hundredths of the decade 10^0,17 and 10^0,18:
    // an arrow to the next hundredth, a page ten hundredths on from there.
    QTest::newRow("an arrow right") << int(Qt::Key_Right) << 1.51;
    // The decimal logarithm of 1.5 is 0.176, so the next hundredth upwards is 0.18, and 10^0.18 =
    // 1.514 becomes 1.51 with three digits.
    QTest::newRow("an arrow up") << int(Qt::Key_Up) << 1.51;
    // Downwards the next hundredth is 0.17: 10^0.17 = 1.479, which gives 1.48.
    QTest::newRow("an arrow left") << int(Qt::Key_Left) << 1.48;
    QTest::newRow("an arrow down") << int(Qt::Key_Down) << 1.48;
    // The first of the ten steps only reaches the next hundredth. Upwards they run from 0.18 to
    // 0.27, and 10^0.27 = 1.862; downwards from 0.17 to 0.08, and 10^0.08 = 1.202.
    QTest::newRow("a page up") << int(Qt::Key_PageUp) << 1.86;
    QTest::newRow("a page down") << int(Qt::Key_PageDown) << 1.2;
}

void CirclePanelTest::sliderStepIsAPromptedRadius() {
    QFETCH(int, key);
    QFETCH(double, radius);
    const auto w = panelShown("1,5");
    QVERIFY(w);
    MarkedSlider* slider = radiusSlider(*w);
    QTest::keyClick(slider, Qt::Key(key));
    // QCOMPARE compares doubles with a relative tolerance, so the last bits of the computed radius
    // don't matter here.
    QCOMPARE(w->model.Radius, radius);
    QCOMPARE(w->text("lblRadius"), "Radius des Urbildkreises: " + QLocale().toString(radius));
    QCOMPARE(w->fieldText("txtRadius"), QLocale().toString(radius));
    // The handle stands at the radius.
    QCOMPARE(slider->value(),
             int(std::lround(w->window.findChild<CirclePanel*>()->scale().positionOf(radius))));
    // One step at rest is one prompted radius: fitted, with the same bar.
    const auto same = prompted(w->model);
    QVERIFY(same);
    QCOMPARE(w->model.RandLinks, same->model.RandLinks);
    QCOMPARE(w->model.RandOben, same->model.RandOben);
    QCOMPARE(w->picture(), same->picture());
    // The reference window was opened without a status bar; it gets one before its texts are read.
    same->item("menStatusleiste")->trigger();
    QCOMPARE(w->text("umlaufzahl"), same->text("umlaufzahl"));
    QCOMPARE(w->text("nullstellen"), same->text("nullstellen"));
    QVERIFY(w->prompts.warned.empty());
}

void CirclePanelTest::slidingOnlyGrowsTheViewUntilReleased_data() {
    QTest::addColumn<bool>("fits");
    QTest::newRow("Ausschnitt anpassen") << true;
    QTest::newRow("view kept") << false;
}

// Ticked, the view grows with the slide as far as the curves need, never
// shrinks under the hand, and fits exactly on release; unticked, it stays.
void CirclePanelTest::slidingOnlyGrowsTheViewUntilReleased() {
    // The slide goes out by 200 positions, back by 100 and out again, all with the slider held,
    // and is then released. The view is compared at each stage.
    QFETCH(bool, fits);
    const auto w = panelShown("0,5");
    QVERIFY(w);
    w->control<QCheckBox>("chkAusschnitt")->setChecked(fits);
    MarkedSlider* slider = radiusSlider(*w);
    const modKomplex before = w->model;
    const auto viewOf = [](const modKomplex& m) {
        return std::array{m.RandLinks, m.RandRechts, m.RandUnten, m.RandOben};
    };
    // Whether one view contains another. Equal edges count as contained, so a view holds itself.
    const auto holds = [](const modKomplex& outer, const modKomplex& inner) {
        return outer.RandLinks <= inner.RandLinks && outer.RandRechts >= inner.RandRechts &&
               outer.RandUnten <= inner.RandUnten && outer.RandOben >= inner.RandOben;
    };
    // Stands in for a held mouse button: values set while the slider is down count as sliding, and
    // setSliderDown(false) below is the release. No pixel positions are involved, so the same
    // position can be reached twice exactly.
    slider->setSliderDown(true);
    const int far = slider->value() + 200;
    slider->setValue(far);
    const double radius = w->model.Radius;
    QVERIFY(radius > before.Radius);
    // The counts follow every step.
    QCOMPARE(w->text("nullstellen"), QString("Nullstellen im Kreis: 2"));
    const modKomplex grown = w->model;
    if (fits) {
        QVERIFY(holds(grown, before));
        // Containing the old view isn't enough, as an unchanged view would pass too. The larger
        // circle must really have made it grow.
        QVERIFY(viewOf(grown) != viewOf(before));
    } else {
        QCOMPARE(viewOf(grown), viewOf(before));
    }
    // Back to a smaller circle and out again, the view keeps its size.
    slider->setValue(far - 100);
    // The radius follows the hand back while the view doesn't. The next step outwards must find
    // the same radius at the same position, with no further growth.
    QVERIFY(w->model.Radius < radius);
    QCOMPARE(viewOf(w->model), viewOf(grown));
    slider->setValue(far);
    QCOMPARE(w->model.Radius, radius);
    QCOMPARE(viewOf(w->model), viewOf(grown));
    // The release fits the view anew when the box is ticked. The radius reached by sliding must
    // survive that.
    slider->setSliderDown(false);
    QCOMPARE(w->model.Radius, radius);
    if (!fits) {
        QCOMPARE(viewOf(w->model), viewOf(before));
        return;
    }
    // The grown view held the curves the exact fit holds.
    QVERIFY(holds(grown, w->model));
    const auto same = prompted(w->model);
    QVERIFY(same);
    QCOMPARE(viewOf(w->model), viewOf(same->model));
    QCOMPARE(w->picture(), same->picture());
}

// The zeros 1 and -1 lie at the same distance from the centre 0, so they share one mark at radius
// 1. Crossing it takes the count from 0 straight to 2.
void CirclePanelTest::draggingAcrossAMarkChangesTheCount() {
    const auto w = panelShown("0,5");
    QVERIFY(w);
    QCOMPARE(w->text("nullstellen"), QString("Nullstellen im Kreis: 0"));
    MarkedSlider* slider = radiusSlider(*w);
    QCOMPARE(slider->marks().size(), std::size_t(1));
    const QRect mark = slider->markRect(slider->marks().front());
    const QPoint handle = handleOf(slider);
    // Makes sure that the drag starts left of the mark. Otherwise the loop would make no crossing,
    // or none at all.
    QVERIFY(handle.x() < mark.left());
    QTest::mousePress(slider, Qt::LeftButton, {}, handle);
    // Moves in steps of 5 pixels to as much as 20 beyond the mark. Ending close to the mark would
    // let the radius snap to the zeros, where the winding number is undefined.
    for (int x = handle.x(); x <= mark.right() + 20; x += 5) {
        QTest::mouseMove(slider, QPoint(x, handle.y()));
    }
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(mark.right() + 20, handle.y()));
    QVERIFY(w->model.Radius > 1);
    QCOMPARE(w->text("nullstellen"), QString("Nullstellen im Kreis: 2"));
    QCOMPARE(w->text("umlaufzahl"), QString("Umlaufzahl um 0: 2"));
    QCOMPARE(w->fieldText("txtRadius"), QLocale().toString(w->model.Radius));
}

void CirclePanelTest::snappedRadiusGoesThroughTheZero_data() {
    QTest::addColumn<std::vector<double>>("coefficients");
    QTest::addColumn<double>("zeros");
    QTest::addColumn<bool>("alt");
    // The slider's own radii have three digits: 1 is one of them, 1,2345
    // is none.
    const std::vector<double> squareMinusOne{-1, 0, 1};
    const std::vector<double> linear{-1.2345, 1};
    QTest::newRow("z^2 - 1") << squareMinusOne << 1.0 << false;
    QTest::newRow("z - 1,2345") << linear << 1.2345 << false;
    QTest::newRow("z^2 - 1 with Alt") << squareMinusOne << 1.0 << true;
    QTest::newRow("z - 1,2345 with Alt") << linear << 1.2345 << true;
}

void CirclePanelTest::snappedRadiusGoesThroughTheZero() {
    // Drags close to a mark and stops short of it. Without Alt the radius must jump to that of the
    // zeros; with Alt the same movement must leave it smaller.
    QFETCH(std::vector<double>, coefficients);
    QFETCH(double, zeros);
    QFETCH(bool, alt);
    const auto w = panelShown("0,5", "0", coefficients);
    QVERIFY(w);
    MarkedSlider* slider = radiusSlider(*w);
    QCOMPARE(slider->marks().size(), std::size_t(1));
    const QRect mark = slider->markRect(slider->marks().front());
    const QPoint handle = handleOf(slider);
    const Qt::KeyboardModifiers keys = alt ? Qt::AltModifier : Qt::NoModifier;
    QTest::mousePress(slider, Qt::LeftButton, keys, handle);
    // Three pixels short of the mark.
    const QPoint near(mark.left() - 3, handle.y());
    // QTest::mouseMove() takes no keyboard modifiers, so the move is sent through mouseEvent(),
    // which does. The rows with Alt depend on it.
    QTest::mouseEvent(QTest::MouseMove, slider, Qt::NoButton, keys, near);
    if (alt) {
        QVERIFY(w->model.Radius < zeros);
        QCOMPARE(w->text("nullstellen"), QString("Nullstellen im Kreis: 0"));
    } else {
        // Exactly the zeros' radius, not that of the nearest position.
        QVERIFY2(w->model.Radius == zeros, qPrintable(QString::number(w->model.Radius, 'g', 17)));
        QCOMPARE(w->text("umlaufzahl"),
                 QString("Umlaufzahl um 0: nicht definiert (Nullstelle auf dem Kreis)"));
        QCOMPARE(w->fieldText("txtRadius"), QLocale().toString(zeros));
    }
    const double dragged = w->model.Radius;
    QTest::mouseRelease(slider, Qt::LeftButton, keys, near);
    // Letting go may fit the view anew but must not turn the radius back into that of the slider's
    // position.
    QCOMPARE(w->model.Radius, dragged);
}

void CirclePanelTest::marksAtTheRadiiOfTheZeros() {
    // (z - 1)^2 (z + 2): a double zero at 1 and a simple one at -2.
    const auto w = panelShown("1,5", "0", {2, -3, 0, 1});
    QVERIFY(w);
    // A reference to the slider's own list, not a copy: after the centre has moved, the same name
    // shows the new marks further down.
    const std::vector<MarkedSlider::Mark>& marks = radiusSlider(*w)->marks();
    QCOMPARE(marks.size(), std::size_t(2));
    QCOMPARE(marks[0].tip, QString("Bei Radius 1 liegen 2 Nullstellen auf dem Kreis."));
    QCOMPARE(marks[1].tip, QString("Bei Radius 2 liegt eine Nullstelle auf dem Kreis."));
    // The marks' ends are given in slider positions. They are checked on the scale rebuilt from
    // the current view and the radius 1.5, with a hundredth of a position for rounding.
    const RadiusScale scale = RadiusScale::around(
        std::max(w->model.RandRechts - w->model.RandLinks, w->model.RandOben - w->model.RandUnten),
        1.5);
    QVERIFY(std::abs(marks[0].from - scale.positionOf(1)) < 0.01);
    QVERIFY(std::abs(marks[1].to - scale.positionOf(2)) < 0.01);
    // Moved to the double zero, the circle has it at its centre: one mark
    // at the distance of the other zero.
    typeInto(*w, "txtZentrumRe", "1");
    // From the new centre 1 the zero -2 is 3 away. The double zero is at distance 0, where no
    // circle of positive radius can reach it.
    QCOMPARE(marks.size(), std::size_t(1));
    QCOMPARE(marks[0].tip, QString("Bei Radius 3 liegt eine Nullstelle auf dem Kreis."));
}

void CirclePanelTest::ringMarksAtTheRadiiOfThePoles_data() {
    QTest::addColumn<std::vector<double>>("pRe");
    QTest::addColumn<std::vector<double>>("qRe");
    QTest::addColumn<std::vector<double>>("qIm");
    QTest::addColumn<QStringList>("tips");
    // The denominator multiplied out is z^2 + (-1 + 2i)z - 2i, split into real and imaginary parts
    // from the constant term up. Its zeros 1 and -2i are at the distances 1 and 2 from the centre.
    QTest::newRow("z^2/((z - 1)(z + 2i))")
        << std::vector<double>{0, 0, 1} << std::vector<double>{0, -1, 1}
        << std::vector<double>{-2, 2, 0}
        << QStringList{"Bei Radius 1 liegt eine Polstelle auf dem Kreis.",
                       "Bei Radius 2 liegt eine Polstelle auf dem Kreis."};
    // Both poles, 1 and -1, lie at distance 1: one ring that counts two. The zero of the numerator
    // is the centre itself.
    QTest::newRow("z/(z^2 - 1)") << std::vector<double>{0, 1} << std::vector<double>{-1, 0, 1}
                                 << std::vector<double>{0, 0, 0}
                                 << QStringList{"Bei Radius 1 liegen 2 Polstellen auf dem Kreis."};
    // Empty lists stand for no denominator. The zeros still give bars, but no ring may appear.
    QTest::newRow("polynomial") << std::vector<double>{2, -3, 0, 1} << std::vector<double>{}
                                << std::vector<double>{} << QStringList{};
}

// Rings, apart from the zeros' bars, where the count of the poles changes.
void CirclePanelTest::ringMarksAtTheRadiiOfThePoles() {
    QFETCH(std::vector<double>, pRe);
    QFETCH(std::vector<double>, qRe);
    QFETCH(std::vector<double>, qIm);
    QFETCH(QStringList, tips);
    PanelWindow w(pRe);
    // The denominator goes into the model before the window is shown and the circle set, so the
    // marks are made for the quotient from the start.
    w.model.NennerRe = qRe;
    w.model.NennerIm = qIm;
    QVERIFY(w.show());
    w.item("menRegler")->trigger();
    w.circle("1,5");
    QStringList rings;
    QStringList bars;
    // Sorts the tips by the marks' style. The rings have to match the poles in order of radius,
    // and no bar may speak of a pole.
    for (const MarkedSlider::Mark& mark : radiusSlider(w)->marks()) {
        (mark.style == MarkedSlider::Style::Ring ? rings : bars) << mark.tip;
    }
    QCOMPARE(rings, tips);
    for (const QString& tip : bars) {
        QVERIFY2(!tip.contains("Polstelle"), qPrintable(tip));
    }
}

void CirclePanelTest::typedValuesAreTheModels_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("centreRe");
    QTest::addColumn<double>("centreIm");
    QTest::addColumn<QString>("shown");
    // The window starts with radius 1 about 0. Each row changes one of the three numbers, so the
    // other two columns carry those starting values.
    QTest::newRow("radius") << "txtRadius"
                            << "2,5" << 2.5 << 0.0 << 0.0 << "2,5";
    // A point is taken as a decimal separator too, and blanks around the number are ignored. The
    // field then shows the number in the locale's own form, "2,5", and not as typed.
    QTest::newRow("radius with a point") << "txtRadius"
                                         << " 2.50 " << 2.5 << 0.0 << 0.0 << "2,5";
    QTest::newRow("real part") << "txtZentrumRe"
                               << "-1" << 1.0 << -1.0 << 0.0 << "-1";
    QTest::newRow("imaginary part") << "txtZentrumIm"
                                    << "0,25" << 1.0 << 0.0 << 0.25 << "0,25";
    QTest::newRow("with an exponent") << "txtZentrumIm"
                                      << "1e-3" << 1.0 << 0.0 << 0.001 << "0,001";
}

void CirclePanelTest::typedValuesAreTheModels() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(double, radius);
    QFETCH(double, centreRe);
    QFETCH(double, centreIm);
    QFETCH(QString, shown);
    const auto w = panelShown("1");
    QVERIFY(w);
    // The pointer from qPrintable() belongs to a temporary that lives until the end of this
    // statement, so it may be passed on but not kept.
    typeInto(*w, qPrintable(field), text);
    QVERIFY(w->prompts.warned.empty());
    QCOMPARE(w->model.Radius, radius);
    QCOMPARE(w->model.ZentrumRe, centreRe);
    QCOMPARE(w->model.ZentrumIm, centreIm);
    QCOMPARE(w->fieldText(qPrintable(field)), shown);
    // The typed circle must lead to the same captions, view, picture and status texts as the same
    // circle given through the prompts.
    const auto same = prompted(w->model);
    QVERIFY(same);
    QCOMPARE(w->text("lblRadius"), same->text("lblRadius"));
    QCOMPARE(w->text("lblZentrum"), same->text("lblZentrum"));
    QCOMPARE(w->model.RandLinks, same->model.RandLinks);
    QCOMPARE(w->model.RandOben, same->model.RandOben);
    QCOMPARE(w->picture(), same->picture());
    same->item("menStatusleiste")->trigger();
    QCOMPARE(w->text("umlaufzahl"), same->text("umlaufzahl"));
    QCOMPARE(w->text("nullstellen"), same->text("nullstellen"));
}

void CirclePanelTest::refusedTextChangesNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("title");
    const QString radius = "Der Radius muß eine positive Zahl sein.";
    QTest::newRow("radius 0") << "txtRadius"
                              << "0" << radius << "Radius";
    QTest::newRow("negative radius") << "txtRadius"
                                     << "-2" << radius << "Radius";
    QTest::newRow("radius not a number") << "txtRadius"
                                         << "zwei" << radius << "Radius";
    QTest::newRow("empty radius") << "txtRadius"
                                  << "" << radius << "Radius";
    // A point alone passes as a decimal separator, but point and comma together are refused rather
    // than read as 1000.5.
    QTest::newRow("grouped digits") << "txtRadius"
                                    << "1.000,5" << radius << "Radius";
    QTest::newRow("real part") << "txtZentrumRe"
                               << "x"
                               << "Der Realteil des Zentrums muß numerisch sein."
                               << "Zentrum";
    QTest::newRow("imaginary part") << "txtZentrumIm"
                                    << "1,2,3"
                                    << "Der Imaginärteil des Zentrums muß numerisch sein."
                                    << "Zentrum";
    // 1e400 has the form of a number but exceeds the range of a double. It is refused with the
    // same warning as a text that is no number.
    QTest::newRow("infinite") << "txtZentrumIm"
                              << "1e400"
                              << "Der Imaginärteil des Zentrums muß numerisch sein."
                              << "Zentrum";
}

void CirclePanelTest::refusedTextChangesNothing() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, warning);
    QFETCH(QString, title);
    const auto w = panelShown("1,5", "0,5");
    QVERIFY(w);
    // Taken before typing, together with the field's own text, which the snapshot doesn't hold.
    // Both must come back after the refusal.
    const Shown before = Shown::of(*w);
    const QString shownText = w->fieldText(qPrintable(field));
    typeInto(*w, qPrintable(field), text);
    QCOMPARE(w->prompts.warned.size(), std::size_t(1));
    QCOMPARE(w->prompts.warned[0].text, warning);
    QCOMPARE(w->prompts.warned[0].title, title);
    QVERIFY(Shown::of(*w) == before);
    QCOMPARE(w->fieldText(qPrintable(field)), shownText);
    // Leaving the field afterwards is no second answer.
    w->control<QLineEdit>(qPrintable(field))->clearFocus();
    // Return and the loss of focus can both end an edit in a line edit. A field answered on each
    // of them without a check would warn twice.
    QCOMPARE(w->prompts.warned.size(), std::size_t(1));
}

void CirclePanelTest::impossiblePictureWarnsAsThePrompt() {
    const auto w = panelShown("1,5");
    QVERIFY(w);
    const Shown before = Shown::of(*w);
    // A positive number that fits a double, so the field itself has no reason to refuse it. Its
    // square, about 1e400, doesn't fit, and so z^2 - 1 has no finite image to draw.
    typeInto(*w, "txtRadius", "1e200");
    // The expected warning is taken from a second window that is given the same radius through the
    // prompt.
    PanelWindow prompt;
    QVERIFY(prompt.show());
    prompt.circle("1e200");
    QCOMPARE(prompt.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w->prompts.warned.size(), std::size_t(1));
    QCOMPARE(w->prompts.warned[0].text, prompt.prompts.warned[0].text);
    QCOMPARE(w->prompts.warned[0].title, QString("Orbiskop"));
    QVERIFY(Shown::of(*w) == before);
    QCOMPARE(w->fieldText("txtRadius"), QString("1,5"));
}

void CirclePanelTest::runningCount_data() {
    QTest::addColumn<std::vector<double>>("coefficients");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("centre");
    QTest::addColumn<int>("t");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("winding");
    // The count is asked for along the walk up to t, in thousandths of a turn, while the winding
    // number speaks of the whole circle. Both may differ in a row: at t = 0 the count is 0,00 and
    // the winding number is 2.
    const std::vector<double> squareMinusOne{-1, 0, 1};
    const std::vector<double> squarePlusOne{1, 0, 1};
    const QString undefined = "Umlaufzahl um 0: nicht definiert (Nullstelle auf dem Kreis)";
    // On the unit circle z^2 + 1 = 2 cos(2 pi t) e^(2 pi i t): its argument
    // turns with t until the zero i at t = 1/4.
    QTest::newRow("around both zeros") << squareMinusOne << "2"
                                       << "0" << 1000 << "bisher 2,00 Umläufe"
                                       << "Umlaufzahl um 0: 2";
    // On the radius 2 the image z^2 - 1 turns twice as fast as z, so half a walk already gives one
    // whole turn.
    QTest::newRow("half way round both") << squareMinusOne << "2"
                                         << "0" << 500 << "bisher 1,00 Umläufe"
                                         << "Umlaufzahl um 0: 2";
    // The circle of radius 0.5 about 1 encloses the zero 1 but not -1.
    QTest::newRow("around one") << squareMinusOne << "0,5"
                                << "1" << 1000 << "bisher 1,00 Umläufe"
                                << "Umlaufzahl um 0: 1";
    QTest::newRow("around none") << squareMinusOne << "0,5"
                                 << "0" << 1000 << "bisher 0,00 Umläufe"
                                 << "Umlaufzahl um 0: 0";
    QTest::newRow("at the start") << squareMinusOne << "2"
                                  << "0" << 0 << "bisher 0,00 Umläufe"
                                  << "Umlaufzahl um 0: 2";
    QTest::newRow("before the zero at i") << squarePlusOne << "1"
                                          << "0" << 200 << "bisher 0,20 Umläufe" << undefined;
    // The walk passes i at t = 250. From there on the count stays undefined, although the point at
    // t = 300 is itself no zero.
    QTest::newRow("past the zero at i") << squarePlusOne << "1"
                                        << "0" << 300 << "bisher nicht definiert" << undefined;
    // The walk starts at z = 1, itself a zero, so no argument exists from which to count.
    QTest::newRow("a zero at the start") << squareMinusOne << "1"
                                         << "0" << 100 << "bisher nicht definiert" << undefined;
}

void CirclePanelTest::runningCount() {
    QFETCH(std::vector<double>, coefficients);
    QFETCH(QString, radius);
    QFETCH(QString, centre);
    QFETCH(int, t);
    QFETCH(QString, count);
    QFETCH(QString, winding);
    const auto w = panelShown(radius, centre, coefficients);
    QVERIFY(w);
    // Setting the value moves the walk directly, without the player and its timing.
    w->control<QSlider>("sldDurchlauf")->setValue(t);
    QCOMPARE(w->text("lblDurchlauf"), count);
    QCOMPARE(w->text("umlaufzahl"), winding);
}

// z^2 / ((z - 1)(z + 2i)), its poles 1 and -2i: the walk counts W = N - P,
// and past a pole on the circle it has nothing to count.
void CirclePanelTest::quotientRunningCount_data() {
    QTest::addColumn<QString>("radius");
    QTest::addColumn<int>("t");
    QTest::addColumn<QString>("count");
    // The numerator's double zero at 0 lies inside each of these circles, so N = 2. Radius 0.5
    // encloses no pole, 1.5 encloses the pole 1 and 3 encloses both, which gives 2, 1 and 0.
    QTest::newRow("r = 0,5") << "0,5" << 1000 << "bisher 2,00 Umläufe";
    QTest::newRow("r = 1,5") << "1,5" << 1000 << "bisher 1,00 Umläufe";
    QTest::newRow("r = 3") << "3" << 1000 << "bisher 0,00 Umläufe";
    // The walk meets -2i at three quarters of the turn, t = 750, so at 800 the pole is already
    // behind it.
    QTest::newRow("r = 2, past the pole -2i") << "2" << 800 << "bisher nicht definiert";
    QTest::newRow("r = 1, from the pole 1 on") << "1" << 100 << "bisher nicht definiert";
}

void CirclePanelTest::quotientRunningCount() {
    QFETCH(QString, radius);
    QFETCH(int, t);
    QFETCH(QString, count);
    PanelWindow w({0, 0, 1});
    w.model.NennerRe = {0, -1, 1};
    w.model.NennerIm = {-2, 2, 0};
    QVERIFY(w.show());
    w.item("menRegler")->trigger();
    w.circle(radius);
    w.control<QSlider>("sldDurchlauf")->setValue(t);
    QCOMPARE(w.text("lblDurchlauf"), count);
}

// Where the walk stands on a pole, its image is infinite, not too large.
void CirclePanelTest::walkStandsOnAPole() {
    PanelWindow w({0, 0, 1});
    w.model.NennerRe = {0, -1, 1};
    w.model.NennerIm = {-2, 2, 0};
    QVERIFY(w.show());
    w.item("menRegler")->trigger();
    w.circle("1");
    // Here z = 1, the pole itself. A slider that already stands at 0 reports no change for this
    // call, so the text must be right from setting the circle alone.
    w.control<QSlider>("sldDurchlauf")->setValue(0);
    QVERIFY2(w.text("lblPunkt").endsWith("    f(z(t)) = ∞ (Polstelle)"),
             qPrintable(w.text("lblPunkt")));
}

void CirclePanelTest::ringsMarkTheWalkOverThePicture() {
    const auto w = panelShown("2");
    QVERIFY(w);
    // Kept from before the walk is moved, to be compared with the picture once the rings are
    // there.
    const QImage picture = w->picture();
    QCOMPARE(w->plot->traversalRings(), std::nullopt);
    w->control<QSlider>("sldDurchlauf")->setValue(250);
    const std::optional<PointRings> rings = w->plot->traversalRings();
    QVERIFY(rings);
    const modKomplex& m = w->model;
    // z(1/4) = 2i and f(2i) = -5, in the plot's coordinates.
    QVERIFY(std::abs(rings->point.x() - (0 - m.RandLinks)) < 1e-12);
    // The plot's coordinates start at the top left corner of the view and y runs downwards: x is
    // the real part minus the left edge, y the top edge minus the imaginary part. The tolerance
    // covers the cosine of a quarter turn, which isn't exactly 0.
    QVERIFY(std::abs(rings->point.y() - (m.RandOben - 2)) < 1e-12);
    QVERIFY(std::abs(rings->image.x() - (-5 - m.RandLinks)) < 1e-12);
    QVERIFY(std::abs(rings->image.y() - m.RandOben) < 1e-12);
    QCOMPARE(rings->pointColor, m.FarbeUrbild);
    QCOMPARE(rings->imageColor, m.FarbeBild);
    // Over the picture, never in it.
    QCOMPARE(w->picture(), picture);
    // The circle moved: the rings go with it.
    typeInto(*w, "txtZentrumRe", "1");
    // The walk stays at t = 1/4, now at 1 + 2i. The left edge is read from the model again,
    // because the view has been fitted to the moved circle.
    QVERIFY(std::abs(w->plot->traversalRings()->point.x() - (1 - w->model.RandLinks)) < 1e-12);
    // Switching the panel off must take the rings away, even though the walk still stands at 250.
    w->item("menRegler")->trigger();
    QCOMPARE(w->plot->traversalRings(), std::nullopt);
}

void CirclePanelTest::walkedPointRounded_data() {
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("centre");
    QTest::addColumn<int>("t");
    QTest::addColumn<QString>("shown");
    // z(0,1) = 2 e^(0,2 pi i) = 1,618034 + 1,175571i, its image under
    // z^2 - 1 is 0,236068 + 3,804226i.
    QTest::newRow("a tenth of the way")
        << "2"
        << "0" << 100 << "t = 0,1    z(t) = 1,618 + 1,176i    f(z(t)) = 0,2361 + 3,804i";
    // z(0,375) = 0,25 + 1,5 e^(0,75 pi i) = -0,8106602 + 1,0606602i.
    QTest::newRow("below the real axis in the image")
        << "1,5"
        << "0,25" << 375 << "t = 0,375    z(t) = -0,8107 + 1,061i    f(z(t)) = -1,468 - 1,72i";
    // The cosine of a quarter turn is 6E-17: z(0,25) = 1E-16 + 1,5i.
    QTest::newRow("a quarter of the way")
        << "1,5"
        << "0" << 250 << "t = 0,25    z(t) = 0 + 1,5i    f(z(t)) = -3,25 - 0i";
    // z(0) = 1 + 0.5 = 1.5 and 1.5^2 - 1 = 1.25. An imaginary part of 0 is expected with a minus
    // sign, "- 0i", here as in the image of the row above.
    QTest::newRow("at the start") << "0,5"
                                  << "1" << 0 << "t = 0    z(t) = 1,5 - 0i    f(z(t)) = 1,25 - 0i";
}

void CirclePanelTest::walkedPointRounded() {
    QFETCH(QString, radius);
    QFETCH(QString, centre);
    QFETCH(int, t);
    QFETCH(QString, shown);
    const auto w = panelShown(radius, centre);
    QVERIFY(w);
    w->control<QSlider>("sldDurchlauf")->setValue(t);
    QCOMPARE(w->text("lblPunkt"), shown);
    // The exact circle stays in the fields.
    QCOMPARE(w->fieldText("txtRadius"), radius);
}

void CirclePanelTest::playWalksToTheEnd() {
    const auto w = panelShown("2");
    QVERIFY(w);
    auto* t = w->control<QSlider>("sldDurchlauf");
    // Starts near the end so that the test is short: the last tenth of a turn takes 0.6 s at the
    // initial 6 s per turn.
    t->setValue(900);
    QTest::keyClick(t, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(t->value() > 900, 3000);
    QVERIFY(w->plot->traversalRings());
    QTRY_COMPARE_WITH_TIMEOUT(t->value(), 1000, 5000);
    QCOMPARE(w->text("lblDurchlauf"), QString("bisher 2,00 Umläufe"));
    // At its end the walk rests: the player has stopped, and nothing that
    // was still on its way moves the walk.
    QVERIFY(!w->window.findChild<CirclePanel*>()->isPlaying());
    QVERIFY(pendingEventsHandled());
    QCOMPARE(t->value(), 1000);
    // Played again it starts anew.
    w->control<QToolButton>("cmdDurchlauf")->click();
    // The walk stood at its end, so a value below 1000 shows that the player went back and didn't
    // go on from there.
    QTRY_VERIFY_WITH_TIMEOUT(t->value() < 1000, 3000);
}

void CirclePanelTest::spacePausesThePlay() {
    const auto w = panelShown("2");
    QVERIFY(w);
    auto* t = w->control<QSlider>("sldDurchlauf");
    QTest::keyClick(t, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(t->value() > 0, 3000);
    QTest::keyClick(t, Qt::Key_Space);
    // Read right after the pause. Events still queued are then handled, and a late tick among them
    // must not change the value.
    const int paused = t->value();
    QVERIFY(!w->window.findChild<CirclePanel*>()->isPlaying());
    QVERIFY(pendingEventsHandled());
    QCOMPARE(t->value(), paused);
    // Rules out that the walk had simply reached its end, where the player stops by itself.
    QVERIFY(paused < 1000);
}

void CirclePanelTest::speedChoice_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<double>("turnMs");
    QTest::newRow("3 s") << 0 << 3000.0;
    // The choice -1 leaves the box untouched, so this row checks the speed the panel starts with.
    QTest::newRow("6 s, as at the start") << -1 << 6000.0;
    QTest::newRow("12 s") << 2 << 12000.0;
}

// The walk goes no faster than the turn chosen, and faster than the next
// slower choice would take it, however late the ticks come.
void CirclePanelTest::speedChoice() {
    QFETCH(int, choice);
    QFETCH(double, turnMs);
    const auto w = panelShown("2");
    QVERIFY(w);
    auto* speed = w->control<QComboBox>("cboTempo");
    QCOMPARE(speed->count(), 3);
    QCOMPARE(speed->currentText(), QString("6 s je Runde"));
    if (choice >= 0) {
        speed->setCurrentIndex(choice);
    }
    QCOMPARE(speed->currentText(), QString("%1 s je Runde").arg(turnMs / 1000));
    auto* t = w->control<QSlider>("sldDurchlauf");
    bool tooFast = false;
    QElapsedTimer clock;
    // Started before the click, so the measured time is at least as long as the walk has been
    // running. A walk at the proper speed therefore can't appear too fast.
    clock.start();
    w->control<QToolButton>("cmdDurchlauf")->click();
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 const int value = t->value();
                                 // Read after the value. A delay between the two lines only makes
                                 // the limit below more generous.
                                 const double ms = clock.elapsed();
                                 // At 6 s per turn the walk may have reached 100 after 600 ms,
                                 // plus 1 for rounding. One excess is remembered over all polls
                                 // and fails the test at the end.
                                 tooFast = tooFast || value > ms / turnMs * 1000 + 1;
                                 // Each choice takes twice as long as the one before it, so going
                                 // faster than half the chosen speed tells it from the next slower
                                 // one. At 6 s per turn, 600 ms must give more than 50. The
                                 // polling goes on until this holds, which allows for a slow
                                 // start.
                                 return value >= 50 && value > ms / (2 * turnMs) * 1000;
                             }()),
                             10000);
    QVERIFY(!tooFast);
}

void CirclePanelTest::loopStartsAgainAtTheEnd() {
    const auto w = panelShown("2");
    QVERIFY(w);
    auto* loop = w->control<QToolButton>("cmdWiederholen");
    QVERIFY(loop->isCheckable() && !loop->isChecked());
    loop->click();
    auto* t = w->control<QSlider>("sldDurchlauf");
    t->setValue(900);
    bool ended = false;
    bool again = false;
    // Watches each change of value instead of polling, since a looping walk may stand at 1000 too
    // briefly for a poll to see it. Only a value below 900 that comes after the end counts as a
    // new start.
    QObject::connect(t, &QSlider::valueChanged, t, [&](int value) {
        ended = ended || value == 1000;
        again = again || (ended && value < 900);
    });
    QTest::keyClick(t, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(again, 10000);
    auto* panel = w->window.findChild<CirclePanel*>();
    QVERIFY(panel->isPlaying());
    // Unticked, the walk stops at its next end.
    loop->click();
    // The walk may have just begun a new turn, which takes 6 s. The time limit leaves room for all
    // of it.
    QTRY_VERIFY_WITH_TIMEOUT(!panel->isPlaying(), 10000);
    QCOMPARE(t->value(), 1000);
}

void CirclePanelTest::menuKeysWhereverThePanelHasTheFocus_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("key");
    const std::pair<const char*, const char*> items[] = {
        {"menBild", "Ctrl+S"},           {"menDrucken", "Ctrl+P"},
        {"menSitzungOeffnen", "Ctrl+O"}, {"menSitzungSichern", "Ctrl+Shift+S"},
        {"menExportieren", "Ctrl+E"},    {"menKopieren", "Ctrl+C"},
        {"menPolynom", "Ctrl+Y"},        {"menRadius", "Ctrl+R"},
        {"menZentrum", "Ctrl+Z"},        {"menAusschnitt", "Ctrl+A"},
        {"menMarkierung", "Ctrl+M"},     {"menIndex", "F1"},
        {"menAnimation", "Ctrl+Shift+E"}};
    // Every key is tried in every control, 13 times 8 rows. The text fields matter most: a
    // QLineEdit claims Ctrl+C, Ctrl+Z or Ctrl+A for its own editing unless it is kept from doing
    // so.
    for (const char* control : {"txtRadius", "txtZentrumRe", "txtZentrumIm", "sldRadius",
                                "sldDurchlauf", "cmdDurchlauf", "cmdWiederholen", "cboTempo"}) {
        for (const auto& [item, key] : items) {
            QTest::addRow("%s in %s", key, control) << control << item << QKeySequence(key);
        }
    }
}

void CirclePanelTest::menuKeysWhereverThePanelHasTheFocus() {
    QFETCH(QString, control);
    QFETCH(QString, item);
    QFETCH(QKeySequence, key);
    const auto w = panelShown("1,5");
    QVERIFY(w);
    // Focus and shortcuts both need an active window.
    QVERIFY(w->activate());
    // Only whether the key reaches the item counts here, not its command.
    QAction* action = w->item(qPrintable(item));
    QVERIFY(action);
    QCOMPARE(action->shortcut(), key);
    // Cuts the action from its command, so that no dialog or printing starts. This has to come
    // before the spy is made, because it removes all receivers of the signal, and the spy would be
    // one of them.
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    // The shortcut of a disabled action does nothing, and an item such as "menMarkierung" is
    // enabled only once something is marked.
    action->setEnabled(true);
    QSignalSpy triggered(action, &QAction::triggered);
    auto* focused = w->control<QWidget>(qPrintable(control));
    QVERIFY(focused);
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    if (auto* field = qobject_cast<QLineEdit*>(focused)) {
        // With the text selected, an editing key handled by the field has something to work on.
        field->selectAll();
    }
    const QString text = w->fieldText("txtRadius");
    QTest::keyClick(focused, key[0].key(), key[0].keyboardModifiers());
    QCOMPARE(triggered.count(), 1);
    // The field did nothing with the key itself.
    QCOMPARE(w->fieldText("txtRadius"), text);
}

void CirclePanelTest::fieldsKeepCopyAndPasteInTheirMenu() {
    const auto w = panelShown("1,5");
    QVERIFY(w);
    QVERIFY(w->activate());
    QLineEdit* field = w->control<QLineEdit>("txtZentrumIm");
    field->setFocus();
    field->selectAll();
    // Emptied first, so that a text found afterwards can only come from the menu's copy.
    QApplication::clipboard()->clear();
    QVERIFY(chooseFromContextMenu(field, "&Copy"));
    if (QApplication::clipboard()->text().isEmpty()) {
        // On a platform without a clipboard the copy can't be observed, so the test is skipped and
        // not failed.
        QSKIP("no clipboard on this platform");
    }
    QCOMPARE(QApplication::clipboard()->text(), QString("0"));
    QApplication::clipboard()->setText("0,25");
    // Selects the old "0" again, so that pasting replaces it and doesn't insert beside it.
    field->selectAll();
    QVERIFY(chooseFromContextMenu(field, "&Paste"));
    QCOMPARE(field->text(), QString("0,25"));
}

void CirclePanelTest::handleStaysWhereTheRefitLeavesIt() {
    const auto w = panelShown("0,5");
    QVERIFY(w);
    MarkedSlider* slider = radiusSlider(*w);
    // A copy of the scale from before the drag. The radius reached has to be the one this scale
    // gives for the handle's position.
    const RadiusScale before = w->window.findChild<CirclePanel*>()->scale();
    QTest::mousePress(slider, Qt::LeftButton, {}, handleOf(slider));
    const QPoint to = handleOf(slider) + QPoint(slider->width() / 4, 0);
    QTest::mouseMove(slider, to);
    // Read while the button is still down, so it is the position before the release fits the view.
    const int released = slider->value();
    QTest::mouseRelease(slider, Qt::LeftButton, {}, to);
    const double radius = w->model.Radius;
    QCOMPARE(radius, before.radiusAt(released));
    // The refit took another view, whose own scale would put the handle
    // elsewhere.
    const modKomplex& m = w->model;
    const double extent = std::max(m.RandRechts - m.RandLinks, m.RandOben - m.RandUnten);
    // Makes sure that the case is a real one: had the scale for the new view been the same, the
    // handle would have stayed in place anyway.
    QVERIFY(!(RadiusScale::around(extent, radius) == before));
    QCOMPARE(slider->value(), released);
    QCOMPARE(handleOf(slider), to);
    // Nor does a redraw that changes no view move it later.
    w->trigger("menNullstellen");
    w->resizeTo(w->window.size() + QSize(40, 0));
    QCOMPARE(slider->value(), released);
    QCOMPARE(w->model.Radius, radius);
    // A view set anew brings the slider's scale with it.
    w->typeView({"-100", "100", "-100", "100", "10", "10"});
    QCOMPARE(slider->value(),
             int(std::lround(RadiusScale::around(200, radius).positionOf(radius))));
}

void CirclePanelTest::imaginaryUnitShownWhole() {
    const auto w = panelShown("1,5", "-12,5");
    QVERIFY(w);
    QCOMPARE(w->clientTwips(), designedClient);
    QLabel* unit = nullptr;
    for (QLabel* label : w->window.findChildren<QLabel*>()) {
        if (label->text().trimmed() == "i") {
            unit = label;
        }
    }
    QVERIFY(unit && unit->isVisible());
    // The ink is computed from the label's left edge, which is right only while the text is
    // aligned there.
    QCOMPARE(unit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // Where the label draws the glyph's ink, with a pixel to spare on each
    // side for the smoothing of its edges, and so apart from the field.
    const QFontMetricsF metrics(unit->font());
    // The label's text may have blanks before the letter. The glyph's box is moved right by the
    // width of whatever stands in front of it.
    const QString text = unit->text();
    const QRectF ink = metrics.boundingRect(QChar('i'))
                           .translated(metrics.horizontalAdvance(text.left(text.indexOf('i'))), 0);
    const QRectF room = unit->contentsRect();
    QVERIFY2(ink.left() >= room.left() + 1 && ink.right() <= room.right() - 1,
             qPrintable(QString("ink from %1 to %2 in %3 to %4")
                            .arg(ink.left())
                            .arg(ink.right())
                            .arg(room.left())
                            .arg(room.right())));
    auto* panel = w->window.findChild<QToolBar*>();
    // The label must also lie within the panel; a glyph whole within its label could still be cut
    // off at the panel's edge.
    QVERIFY(panel->rect().contains(unit->mapTo(panel, unit->rect().bottomRight())));
}

// The window closes while a field holds a text not yet taken: the program
// ends at once, and nothing more runs.
void CirclePanelTest::closingLeavesAFieldUnanswered() {
    const auto w = panelShown("1,5");
    QVERIFY(w);
    QVERIFY(w->activate());
    QLineEdit* field = w->control<QLineEdit>("txtRadius");
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);
    field->selectAll();
    // A text that would be refused as a radius, typed without Return. Were it taken while the
    // window closes, a warning would be recorded.
    QTest::keyClicks(field, "zwei");
    // Taken after the typing: the snapshot holds the model and what is shown of it, not the
    // field's pending text.
    const Shown before = Shown::of(*w);
    w->window.close();
    QVERIFY(w->prompts.warned.empty());
    QVERIFY(Shown::of(*w) == before);
}

QTEST_MAIN(CirclePanelTest)
#include "tst_circle_panel.moc"
