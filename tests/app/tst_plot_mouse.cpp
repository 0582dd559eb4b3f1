/*
 * Sends hand-made mouse events to a plot widget and checks which of two recording tools hears
 * what. An event goes from the fixture into the plot, on to the mouse object and, under the
 * command guard, to the tools, which write it down; the tests then compare the two logs. The press
 * decides: the first tool to accept it has the gesture until no button is held, while the other
 * tool hears the moves as hovers. Delivery is synchronous, so the logs are complete as soon as a
 * sending call returns.
 */
#include "CommandGuard.h"
#include "Document.h"
#include "PlotArea.h"
#include "PlotMouse.h"
#include "PlotTool.h"
#include "ScriptedPrompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace {

// A tool that notes what it hears, "press 1" for a press of the left button,
// and takes the presses `takes` accepts; it can be told to fail.
class RecordingTool : public PlotTool {
public:
    using Takes = std::function<bool(Qt::MouseButton, Qt::KeyboardModifiers)>;
    RecordingTool(modKomplex& model, Takes takes) : m_model(model), m_takes(std::move(takes)) {}

    QStringList heard;
    QList<QPointF> points;
    QList<Qt::KeyboardModifiers> modifiers;
    // "press", "move" or "release": that call changes the model and fails.
    QString failIn;

    // The press is noted before it is judged, so a declined one shows in `heard` too. With
    // `failIn` set to "press" the note throws and `m_takes` is not asked, so the caller gets no
    // answer at all.
    bool press(Qt::MouseButton button, QPointF at, Qt::KeyboardModifiers keys) override {
        note("press", button, at, keys);
        return m_takes(button, keys);
    }
    void move(Qt::MouseButtons buttons, QPointF at, Qt::KeyboardModifiers keys) override {
        note("move", buttons, at, keys);
    }
    void release(Qt::MouseButton button, QPointF at, Qt::KeyboardModifiers keys) override {
        note("release", button, at, keys);
    }
    void hover(Qt::MouseButtons buttons, QPointF at, Qt::KeyboardModifiers keys) override {
        note("hover", buttons, at, keys);
    }

private:
    // A single button converts to a set, so presses and moves can share this. The number is the
    // sum of the button bits: left is 1, right 2, middle 4, and a move with nothing held gives 0,
    // as in "hover 0".
    void note(const QString& what, Qt::MouseButtons buttons, QPointF at,
              Qt::KeyboardModifiers keys) {
        heard << QString("%1 %2").arg(what).arg(buttons.toInt());
        points << at;
        modifiers << keys;
        // The call is already in the lists when it fails, and the model is changed before the
        // throw, so a test can see whether that change was taken back.
        if (what == failIn) {
            m_model.Radius = 5;
            throw std::runtime_error("tool failed");
        }
    }

    modKomplex& m_model;
    Takes m_takes;
};

bool everything(Qt::MouseButton, Qt::KeyboardModifiers) {
    return true;
}

// The modifiers must equal Shift, not merely contain it: Shift with Ctrl is declined.
bool shiftLeft(Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    return button == Qt::LeftButton && keys == Qt::ShiftModifier;
}

bool left(Qt::MouseButton button, Qt::KeyboardModifiers) {
    return button == Qt::LeftButton;
}

// A plot with two tools behind the mouse, `first` asked first. Events go to
// the plot as the window system sends them, each with the buttons held after
// it, so a test can also leave out what a modal window would have taken.
struct TwoTools {
    explicit TwoTools(RecordingTool::Takes firstTakes,
                      RecordingTool::Takes secondTakes = everything)
        : first(model, std::move(firstTakes)), second(model, std::move(secondTakes)) {
        plot.resize(200, 100);
    }

    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at,
              Qt::KeyboardModifiers keys = {}) {
        // `button` is the one that caused the event and `held` the state after it. A left release
        // with the right button still down has left in the first and right in the second; a move
        // has no causing button.
        QMouseEvent event(type, QPointF(at), QPointF(plot.mapToGlobal(at)), button, held, keys);
        QApplication::sendEvent(&plot, &event);
    }
    void press(Qt::MouseButton button, Qt::MouseButtons held, QPoint at,
               Qt::KeyboardModifiers keys = {}) {
        send(QEvent::MouseButtonPress, button, held, at, keys);
    }
    void move(Qt::MouseButtons held, QPoint at, Qt::KeyboardModifiers keys = {}) {
        send(QEvent::MouseMove, Qt::NoButton, held, at, keys);
    }
    void release(Qt::MouseButton button, Qt::MouseButtons held, QPoint at,
                 Qt::KeyboardModifiers keys = {}) {
        send(QEvent::MouseButtonRelease, button, held, at, keys);
    }
    // Clears only the logs of calls. `points` and `modifiers` keep their entries, so after this
    // their indexes no longer match those of `heard`.
    void forget() {
        first.heard.clear();
        second.heard.clear();
    }

    // The order of these members matters: they are built from top to bottom, and the document, the
    // guard, the tools and the mouse each take objects declared above them. They are destroyed in
    // reverse, so the mouse goes before the plot and the tools.
    modKomplex model;
    Document document{model};
    QLabel polynom, zentrum, radius;
    QCheckBox ausschnitt;
    Captions captions{&polynom, &zentrum, &radius, &ausschnitt, {}};
    ScriptedPrompts prompts;
    CommandGuard guard{document, captions, prompts};
    PlotArea plot;
    RecordingTool first;
    RecordingTool second;
    PlotMouse mouse{plot, guard, {&first, &second}};
};

} // namespace

class PlotMouseTest : public QObject {
    Q_OBJECT

private slots:
    void firstToolThatTakesThePressHasTheGesture_data();
    void firstToolThatTakesThePressHasTheGesture();
    void gestureStaysWithItsTool();
    void toolsHearQtButtonsAndModifiers_data();
    void toolsHearQtButtonsAndModifiers();
    void failingToolLeavesTheNextGestureWorking_data();
    void failingToolLeavesTheNextGestureWorking();
    void releaseNeverHeardEndsTheGesture_data();
    void releaseNeverHeardEndsTheGesture();
};

void PlotMouseTest::firstToolThatTakesThePressHasTheGesture_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");

    // The tool without the gesture hears the move as a hover but no release. Here the second has
    // no "press 1" either, because the first took the press.
    QTest::newRow("first takes it")
        << Qt::KeyboardModifiers(Qt::ShiftModifier) << QStringList{"press 1", "move 1", "release 1"}
        << QStringList{"hover 1"};
    QTest::newRow("first declines") << Qt::KeyboardModifiers() << QStringList{"press 1", "hover 1"}
                                    << QStringList{"press 1", "move 1", "release 1"};
}

void PlotMouseTest::firstToolThatTakesThePressHasTheGesture() {
    QFETCH(Qt::KeyboardModifiers, keys);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    // The second would take every press: it hears one only when the first
    // declined.
    TwoTools t(shiftLeft);
    t.press(Qt::LeftButton, Qt::LeftButton, {10, 10}, keys);
    t.move(Qt::LeftButton, {20, 15}, keys);
    t.release(Qt::LeftButton, Qt::NoButton, {20, 15}, keys);
    QCOMPARE(t.first.heard, first);
    QCOMPARE(t.second.heard, second);
}

void PlotMouseTest::gestureStaysWithItsTool() {
    TwoTools t(shiftLeft);
    // A plain press goes to the second; Shift pressed later, and a second
    // button, still belong to its gesture.
    t.press(Qt::LeftButton, Qt::LeftButton, {10, 10});
    t.move(Qt::LeftButton, {20, 15}, Qt::ShiftModifier);
    // `shiftLeft` would decline a right press anyway, but the first tool is not even asked: its
    // log below has no "press 2".
    t.press(Qt::RightButton, Qt::LeftButton | Qt::RightButton, {20, 15}, Qt::ShiftModifier);
    // Letting go of the button that began the gesture does not end it while the right one is held.
    // The next move is therefore still "move 2" for the second tool.
    t.release(Qt::LeftButton, Qt::RightButton, {20, 15}, Qt::ShiftModifier);
    t.move(Qt::RightButton, {30, 20}, Qt::ShiftModifier);
    t.release(Qt::RightButton, Qt::NoButton, {30, 20}, Qt::ShiftModifier);
    QCOMPARE(t.first.heard, (QStringList{"press 1", "hover 1", "hover 2"}));
    QCOMPARE(t.second.heard,
             (QStringList{"press 1", "move 1", "press 2", "release 1", "move 2", "release 2"}));

    // Over, the next press is offered to the first again.
    t.forget();
    t.press(Qt::LeftButton, Qt::LeftButton, {30, 20}, Qt::ShiftModifier);
    t.release(Qt::LeftButton, Qt::NoButton, {30, 20}, Qt::ShiftModifier);
    QCOMPARE(t.first.heard, (QStringList{"press 1", "release 1"}));
    QCOMPARE(t.second.heard, QStringList());
}

void PlotMouseTest::toolsHearQtButtonsAndModifiers_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("keys");

    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers();
    QTest::newRow("right, Shift") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("middle, Ctrl") << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("left, Alt") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("left, all three")
        << Qt::LeftButton
        << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

void PlotMouseTest::toolsHearQtButtonsAndModifiers() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, keys);
    TwoTools t(everything);
    // The spy must exist before the move, since it records only signals sent after its creation.
    // The tool's points are press, move and release in that order, so index 1 is the one to
    // compare with the single report.
    QSignalSpy reported(&t.plot, &PlotArea::mouseMove);
    t.press(button, button, {10, 10}, keys);
    t.move(button, {25, 40}, keys);
    t.release(button, Qt::NoButton, {25, 40}, keys);

    const QString code = QString::number(int(button));
    QCOMPARE(t.first.heard, (QStringList{"press " + code, "move " + code, "release " + code}));
    QCOMPARE(t.first.modifiers, (QList<Qt::KeyboardModifiers>{keys, keys, keys}));
    // At the plot point the designed event reports.
    QCOMPARE(reported.size(), 1);
    QCOMPARE(t.first.points[1], QPointF(reported[0][2].toFloat(), reported[0][3].toFloat()));
}

void PlotMouseTest::failingToolLeavesTheNextGestureWorking_data() {
    QTest::addColumn<QString>("failIn");
    QTest::newRow("press") << "press";
    QTest::newRow("move") << "move";
    QTest::newRow("release") << "release";
}

void PlotMouseTest::failingToolLeavesTheNextGestureWorking() {
    QFETCH(QString, failIn);
    TwoTools t(left);
    t.first.failIn = failIn;
    // Any value but the 5 that the failing tool writes would do; finding 1 again shows that the
    // change was undone.
    t.model.Radius = 1;
    t.press(Qt::LeftButton, Qt::LeftButton, {10, 10});
    t.move(Qt::LeftButton, {20, 15});
    t.release(Qt::LeftButton, Qt::NoButton, {20, 15});
    // The failed event was one transaction, put back and told once.
    QCOMPARE(t.model.Radius, 1.0);
    QCOMPARE(t.prompts.warned.size(), size_t(1));

    t.forget();
    t.first.failIn.clear();
    // The right button tells the tools apart, as `left` declines it. A first tool still holding
    // the old gesture would hear "move 2" instead of "hover 2", and the second would miss its
    // press.
    t.press(Qt::RightButton, Qt::RightButton, {20, 15});
    t.move(Qt::RightButton, {30, 20});
    t.release(Qt::RightButton, Qt::NoButton, {30, 20});
    QCOMPARE(t.first.heard, (QStringList{"press 2", "hover 2"}));
    QCOMPARE(t.second.heard, (QStringList{"press 2", "move 2", "release 2"}));
}

void PlotMouseTest::releaseNeverHeardEndsTheGesture_data() {
    QTest::addColumn<bool>("pressAgain");
    QTest::newRow("pointer moved without a button") << false;
    QTest::newRow("same button pressed again") << true;
}

void PlotMouseTest::releaseNeverHeardEndsTheGesture() {
    QFETCH(bool, pressAgain);
    TwoTools t(shiftLeft);
    t.press(Qt::LeftButton, Qt::LeftButton, {10, 10}, Qt::ShiftModifier);
    t.move(Qt::LeftButton, {20, 15}, Qt::ShiftModifier);
    // A modal window took the release here.
    if (pressAgain) {
        // The first tool gets its missing "release 1" before the new press is offered. Without
        // Shift it then declines, and the second takes the press. The second's "hover 1" comes
        // from the earlier move.
        t.press(Qt::LeftButton, Qt::LeftButton, {30, 20});
        QCOMPARE(t.first.heard, (QStringList{"press 1", "move 1", "release 1", "press 1"}));
        QCOMPARE(t.second.heard, (QStringList{"hover 1", "press 1"}));
    } else {
        // Here the empty set of held buttons shows that the release was lost. The first tool hears
        // "release 1", for the left button it had, and only then does the move reach both tools as
        // a hover.
        t.move(Qt::NoButton, {30, 20});
        QCOMPARE(t.first.heard, (QStringList{"press 1", "move 1", "release 1", "hover 0"}));
        QCOMPARE(t.second.heard, (QStringList{"hover 1", "hover 0"}));
    }
}

QTEST_MAIN(PlotMouseTest)
#include "tst_plot_mouse.moc"
