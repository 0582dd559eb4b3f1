#include "PlotArea.h"
#include "ScriptedPrompts.h"
#include "frmKomplex.h"
#include "modKomplex.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QTest>

#include <memory>

namespace {

// Notes every timer event any object of the program receives.
class TimerEvents : public QObject {
public:
    TimerEvents() { qApp->installEventFilter(this); }
    ~TimerEvents() override { qApp->removeEventFilter(this); }
    QStringList receivers;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            receivers << QString("%1 \"%2\"")
                             .arg(watched->metaObject()->className(), watched->objectName());
        }
        return false;
    }
};

// The objects that hold a timer: the application and every widget with all
// its children.
QStringList objectsWithTimers() {
    QList<QObject*> objects{qApp};
    for (QWidget* window : QApplication::topLevelWidgets()) {
        objects << window << window->findChildren<QObject*>();
    }
    QStringList holders;
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (QObject* object : objects) {
        if (!dispatcher->registeredTimers(object).isEmpty()) {
            holders << QString("%1 \"%2\"")
                           .arg(object->metaObject()->className(), object->objectName());
        }
    }
    return holders;
}

} // namespace

// A program at rest runs no timer: nothing wakes it while nobody uses it.
class IdleTest : public QObject {
    Q_OBJECT

private slots:
    void noTimerRunsAtRest_data();
    void noTimerRunsAtRest();
};

void IdleTest::noTimerRunsAtRest_data() {
    QTest::addColumn<bool>("draw");
    QTest::addColumn<bool>("zoom");
    QTest::addColumn<bool>("extraViews");

    QTest::newRow("as started") << false << false << false;
    QTest::newRow("after a redraw") << true << false << false;
    QTest::newRow("after a marking and a zoom") << true << true << false;
    QTest::newRow("with status bar and zeros") << true << true << true;
}

void IdleTest::noTimerRunsAtRest() {
    QFETCH(bool, draw);
    QFETCH(bool, zoom);
    QFETCH(bool, extraViews);

    modKomplex model;
    ScriptedPrompts prompts;
    frmKomplex window(model, &prompts);
    const auto item = [&](const char* name) { return window.findChild<QAction*>(name); };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    item("menStatusleiste")->setChecked(extraViews);
    item("menNullstellen")->setChecked(extraViews);
    if (draw) {
        model.setDegree(3);
        model.KoeffRe[3] = 1;
        model.KoeffIm[0] = 0.25;
        prompts.answers = {"1"};
        item("menRadius")->trigger();
        QVERIFY(prompts.warned.empty());
    }
    if (zoom) {
        PlotArea* plot = window.picGraph();
        const QPoint corner = plot->contentsRect().topLeft();
        QTest::mousePress(plot, Qt::LeftButton, {}, corner + QPoint(100, 50));
        QTest::mouseMove(plot, corner + QPoint(300, 200));
        QTest::mouseRelease(plot, Qt::LeftButton, {}, corner + QPoint(300, 200));
        item("menMarkierung")->trigger();
        QVERIFY(prompts.warned.empty());
    }
    // What the commands scheduled (repaints, deferred deletes) runs first.
    QTest::qWait(100);

    const TimerEvents events;
    QTest::qWait(1000);
    QVERIFY2(events.receivers.isEmpty(), qPrintable(events.receivers.join(", ")));
    QVERIFY2(objectsWithTimers().isEmpty(), qPrintable(objectsWithTimers().join(", ")));

    // The views beyond the designed window are remembered; leave them off.
    item("menStatusleiste")->setChecked(false);
    item("menNullstellen")->setChecked(false);
}

QTEST_MAIN(IdleTest)
#include "tst_idle.moc"
