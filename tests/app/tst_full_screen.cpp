/*
 * Puts the main window into full screen and back, and checks that the window state, the ticked
 * menu item, the plot's size and its picture follow together. Each test function builds and shows
 * its own MainWindowFixture, and the data functions supply what varies: a key, a bar, or a whole
 * function to run while the window is full screen. Changes of state and size are awaited with the
 * QTRY macros, because the window system answers a request later. The settings are cleared before
 * each row, so the views start switched off.
 */
#include "MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <functional>

namespace {

// A key as the window system delivers it, so that modality and open menus
// have their say.
void press(QWidget& window, Qt::Key key) {
    // windowHandle() is null until the widget has a native window, so the widget must have been
    // shown before a key is sent to it.
    QTest::keyClick(window.windowHandle(), key);
}

// Window state and menu tick are read together, so waiting on this also waits for the menu item to
// catch up with the window.
bool fullScreen(const MainWindowFixture& w) {
    return w.window.isFullScreen() && w.item("menVollbild")->isChecked();
}

} // namespace

class FullScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row. The check for an empty key list at the end of entersAndLeaves()
    // depends on it, and so does the first trigger of a bar's menu item switching that bar on.
    void init() { QSettings("Orbiskop", "Orbiskop").clear(); }

    void entersAndLeaves_data();
    void entersAndLeaves();
    void escapeLeavesOnlyFullScreen();
    void escapeInAnotherWindowKeepsFullScreen_data();
    void escapeInAnotherWindowKeepsFullScreen();
    void barsShownInFullScreenTakeTheirRoomFromThePlot_data();
    void barsShownInFullScreenTakeTheirRoomFromThePlot();
};

void FullScreenTest::entersAndLeaves_data() {
    QTest::addColumn<int>("leave");
    QTest::newRow("F11 again") << int(Qt::Key_F11);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void FullScreenTest::entersAndLeaves() {
    QFETCH(int, leave);
    MainWindowFixture w;
    QVERIFY(w.show());
    w.drawPower(2);
    // Moved and sized by the user before: that is what comes back.
    w.window.setGeometry(QRect(QPoint(37, 41), w.window.size() - QSize(40, 30)));
    // The new geometry has to reach the layout first, or the plot size and picture kept below
    // would still be those of the old window size.
    QCoreApplication::processEvents();
    QVERIFY(w.activate());
    const QRect windowed = w.window.geometry();
    const QSize plot = w.plot->size();
    const QImage picture = w.picture();

    press(w.window, Qt::Key_F11);
    QTRY_VERIFY(fullScreen(w));
    const QSize screen = w.window.screen()->geometry().size();
    // The full-screen state can be reported before the new size has arrived, so the size gets a
    // wait of its own before the plot is measured.
    QTRY_COMPARE(w.window.size(), screen);
    // The plot takes the room, drawn anew for its size.
    QVERIFY2(w.plot->width() > plot.width() && w.plot->height() > plot.height(),
             qPrintable(QString("%1 x %2").arg(w.plot->width()).arg(w.plot->height())));
    QCOMPARE(w.picture().size(), w.plot->contentsRect().size());
    QVERIFY(w.item("menVollbild")->isChecked());

    // A second window started now, as the next run would, is windowed.
    {
        // The inner block destroys this window before the key is sent, while the first one stays
        // full screen throughout.
        MainWindowFixture next;
        QVERIFY(next.show());
        QVERIFY(!next.window.isFullScreen());
        QVERIFY(!next.item("menVollbild")->isChecked());
    }

    // Showing the second window may have taken the activation away, and the key is meant for the
    // first one.
    QVERIFY(w.activate());
    press(w.window, Qt::Key(leave));
    QTRY_VERIFY(!w.window.isFullScreen());
    QVERIFY(!w.item("menVollbild")->isChecked());
    QTRY_COMPARE(w.window.geometry(), windowed);
    QTRY_COMPARE(w.plot->size(), plot);
    // The plot is back at its former size, so the redrawn picture must equal the earlier one pixel
    // for pixel.
    QCOMPARE(w.picture(), picture);
    // Nothing of it is remembered.
    QCOMPARE(QSettings("Orbiskop", "Orbiskop").allKeys(), QStringList());
}

void FullScreenTest::escapeLeavesOnlyFullScreen() {
    MainWindowFixture w;
    QVERIFY(w.show());
    QVERIFY(w.activate());
    const QRect windowed = w.window.geometry();
    press(w.window, Qt::Key_Escape);
    // Nothing is expected to change, so there is no condition to wait for; handling the pending
    // events gives a wrong reaction the chance to show.
    QCoreApplication::processEvents();
    QVERIFY(!w.window.isFullScreen());
    QVERIFY(!w.item("menVollbild")->isChecked());
    QCOMPARE(w.window.geometry(), windowed);
    // The item works as the key does.
    w.trigger("menVollbild");
    QTRY_VERIFY(fullScreen(w));
    w.trigger("menVollbild");
    QTRY_VERIFY(!w.window.isFullScreen());
    QTRY_COMPARE(w.window.geometry(), windowed);
}

void FullScreenTest::escapeInAnotherWindowKeepsFullScreen_data() {
    // Escape goes to the window in front and leaves it, and nothing else.
    using Escape = std::function<void(MainWindowFixture&)>;
    // A row carries code here: it receives the running test's fixture while the window is full
    // screen and must leave no prompt or menu open.
    QTest::addColumn<Escape>("escape");
    QTest::newRow("prompt") << Escape([](MainWindowFixture& w) {
        // Left with Escape, the radius prompt warns and asks again.
        w.modal.expect({[](QWidget& prompt) { press(prompt, Qt::Key_Escape); },
                        [](QWidget& warning) { press(warning, Qt::Key_Escape); },
                        [](QWidget& prompt) {
                            prompt.findChild<QLineEdit*>()->setText("5");
                            press(prompt, Qt::Key_Return);
                        }});
        w.trigger("menRadius");
        // The value can come only from the second prompt, which shows that both Escapes ended
        // their own box and the command still went on to its end.
        QCOMPARE(w.model.Radius, 5.0);
    });
    QTest::newRow("open menu") << Escape([](MainWindowFixture& w) {
        QMenu* menu = w.control<QMenu>("menAnsicht");
        // Opens the menu without the mouse. The key is sent once the menu is the active popup,
        // since an earlier press would test the window instead.
        w.window.menuBar()->setActiveAction(menu->menuAction());
        QTRY_VERIFY(menu->isVisible());
        QTRY_COMPARE(QApplication::activePopupWidget(), menu);
        press(*menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        // Closed by the key, the menu leaves the bar's item lit; the next
        // Escape is the bar's too.
    });
}

void FullScreenTest::escapeInAnotherWindowKeepsFullScreen() {
    using Escape = std::function<void(MainWindowFixture&)>;
    QFETCH(Escape, escape);
    MainWindowFixture w(QtDialogs{true, false});
    w.setPolynomial({0, 0, 1});
    QVERIFY(w.show());
    QVERIFY(w.activate());
    press(w.window, Qt::Key_F11);
    QTRY_VERIFY(fullScreen(w));
    escape(w);
    QCOMPARE(w.modal.unfinished(), QString());
    QCoreApplication::processEvents();
    QVERIFY(fullScreen(w));
    // And Escape in the window itself still leaves.
    w.window.activateWindow();
    // The prompt or menu had the input before, so the last Escape waits until the main window is
    // the active one again.
    QTRY_COMPARE(QApplication::activeWindow(), &w.window);
    press(w.window, Qt::Key_Escape);
    QTRY_VERIFY(!w.window.isFullScreen());
}

void FullScreenTest::barsShownInFullScreenTakeTheirRoomFromThePlot_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("bar");
    QTest::newRow("status bar") << "menStatusleiste"
                                << "statusBar";
    QTest::newRow("panel") << "menRegler"
                           << "tlbRegler";
}

void FullScreenTest::barsShownInFullScreenTakeTheirRoomFromThePlot() {
    QFETCH(QString, view);
    QFETCH(QString, bar);
    MainWindowFixture w;
    QVERIFY(w.show());
    w.drawPower(2);
    w.trigger("menVollbild");
    QTRY_VERIFY(fullScreen(w));
    const QSize screen = w.window.screen()->geometry().size();
    QTRY_COMPARE(w.window.size(), screen);
    // Taken in full screen with the bar still hidden: the plot must get smaller than this when the
    // bar appears and return to it at the end.
    const QSize plot = w.plot->size();

    w.trigger(qPrintable(view));
    QCoreApplication::processEvents();
    QCOMPARE(w.window.size(), screen);
    const auto* shown = w.control<QWidget>(qPrintable(bar));
    QVERIFY(shown->isVisible());
    // geometry() is in the coordinates of the bar's parent, so the comparison with the window's
    // rect() relies on the bar being a direct child of the window.
    QVERIFY2(w.window.rect().contains(shown->geometry()), qPrintable(describe(shown->geometry())));
    QVERIFY(w.plot->height() < plot.height());
    QCOMPARE(w.picture().size(), w.plot->contentsRect().size());

    w.trigger(qPrintable(view));
    QCoreApplication::processEvents();
    QCOMPARE(w.window.size(), screen);
    QTRY_COMPARE(w.plot->size(), plot);
}

QTEST_MAIN(FullScreenTest)
#include "tst_full_screen.moc"
