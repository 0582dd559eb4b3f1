#include "MainWindowFixture.h"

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

    MainWindowFixture w;
    QVERIFY(w.show());
    w.item("menStatusleiste")->setChecked(extraViews);
    w.item("menNullstellen")->setChecked(extraViews);
    if (draw) {
        w.draw({0, 0, 0, 1}, {0.25, 0, 0, 0});
        QVERIFY(w.prompts.warned.empty());
    }
    if (zoom) {
        w.drag(w.inner(100, 50), w.inner(300, 200));
        w.trigger("menMarkierung");
        QVERIFY(w.prompts.warned.empty());
    }
    // What the commands scheduled (repaints, deferred deletes) runs first.
    QTest::qWait(100);

    const TimerEvents events;
    QTest::qWait(1000);
    QVERIFY2(events.receivers.isEmpty(), qPrintable(events.receivers.join(", ")));
    QVERIFY2(objectsWithTimers().isEmpty(), qPrintable(objectsWithTimers().join(", ")));

    // The views beyond the designed window are remembered; leave them off.
    w.item("menStatusleiste")->setChecked(false);
    w.item("menNullstellen")->setChecked(false);
}

QTEST_MAIN(IdleTest)
#include "tst_idle.moc"
