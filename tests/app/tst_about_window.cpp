#include "MainWindowFixture.h"
#include "frmAbout.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Input as the window system delivers it, so modality can stop it.
void pressOnWindow(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

void clickOnWindow(QWidget& window, QPoint at) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
}

} // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainWindowTakesNoInputMeanwhile();
    void builtAnewForEveryShowing();
    void showsTheWindowIcon();

private:
    // Chooses "&Info..." and runs `body` on the box while it is open. A box
    // the body leaves open is closed; returns whether the body ran and
    // closed it.
    bool withAboutBox(const std::function<void(frmAbout&)>& body);
    QAction* item(const char* name) const { return m_w->item(name); }
    // Where the title of a menu lies, in the main window's coordinates.
    QPoint menuTitle(const char* name) const;

    std::unique_ptr<MainWindowFixture> m_w;
};

void AboutWindowTest::init() {
    m_w = std::make_unique<MainWindowFixture>();
    QVERIFY(m_w->show());
    QVERIFY(activate(m_w->window));
}

void AboutWindowTest::cleanup() {
    m_w.reset();
}

bool AboutWindowTest::withAboutBox(const std::function<void(frmAbout&)>& body) {
    const int answered = m_w->modal.answered;
    m_w->modal.expect({answers::as<frmAbout>(body)});
    item("menInfo")->trigger();
    return m_w->modal.answered == answered + 1 && m_w->modal.closed.isEmpty();
}

QPoint AboutWindowTest::menuTitle(const char* name) const {
    QMenuBar* bar = m_w->window.menuBar();
    const QRect title = bar->actionGeometry(m_w->window.findChild<QMenu*>(name)->menuAction());
    return bar->mapTo(&m_w->window, title.center());
}

void AboutWindowTest::mainWindowTakesNoInputMeanwhile() {
    // Only whether the input reaches the items counts here, not their commands.
    QAction* polynom = item("menPolynom");
    QAction* hilfe = item("menIndex");
    QObject::disconnect(polynom, &QAction::triggered, nullptr, nullptr);
    QObject::disconnect(hilfe, &QAction::triggered, nullptr, nullptr);
    QSignalSpy polynomTriggered(polynom, &QAction::triggered);
    QSignalSpy hilfeTriggered(hilfe, &QAction::triggered);

    QWidget* openMenu = nullptr;
    QWidget* owner = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    QVERIFY(withAboutBox([&](frmAbout& about) {
        owner = about.parentWidget();
        modality = about.windowModality();
        if (!activate(about)) {
            return;
        }
        pressOnWindow(m_w->window, Qt::Key_Y, Qt::ControlModifier);
        pressOnWindow(m_w->window, Qt::Key_F1, Qt::NoModifier);
        clickOnWindow(m_w->window, menuTitle("menHilfe"));
        openMenu = QApplication::activePopupWidget();
        if (openMenu) {
            openMenu->close();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }));
    QCOMPARE(owner, &m_w->window);
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(polynomTriggered.count(), 0);
    QCOMPARE(hilfeTriggered.count(), 0);
    QVERIFY(!openMenu);

    // The same input reaches the window once the box has closed.
    QVERIFY(activate(m_w->window));
    pressOnWindow(m_w->window, Qt::Key_Y, Qt::ControlModifier);
    pressOnWindow(m_w->window, Qt::Key_F1, Qt::NoModifier);
    QCOMPARE(polynomTriggered.count(), 1);
    QCOMPARE(hilfeTriggered.count(), 1);
    clickOnWindow(m_w->window, menuTitle("menHilfe"));
    QTRY_VERIFY(QApplication::activePopupWidget());
    QApplication::activePopupWidget()->close();
}

void AboutWindowTest::builtAnewForEveryShowing() {
    const QRect designed(m_w->window.screen()->geometry().topLeft() + QPoint(156, 129),
                         QSize(382, 237));
    for (const QPoint& windowAt : {QPoint(30, 20), QPoint(400, 250)}) {
        m_w->window.move(windowAt);
        QPointer<frmAbout> shown;
        QRect place;
        QString focused;
        QVERIFY(withAboutBox([&](frmAbout& about) {
            shown = &about;
            place = about.geometry();
            if (activate(about) && QApplication::focusWidget()) {
                focused = QApplication::focusWidget()->objectName();
            }
            // Leave it changed, as a user could: elsewhere, the focus moved.
            about.move(about.pos() + QPoint(50, 50));
            about.findChild<QWidget*>("picIcon")->setFocus();
            about.done(QDialog::Accepted);
        }));
        QCOMPARE(place, designed);
        QCOMPARE(focused, "cmdOK");
        // Gone with its closing; the next one comes from the design again.
        QVERIFY(!shown);
    }
}

void AboutWindowTest::showsTheWindowIcon() {
    QImage shown;
    QVERIFY(withAboutBox([&](frmAbout& about) {
        shown = about.findChild<QLabel*>("picIcon")->pixmap().toImage();
        about.done(QDialog::Accepted);
    }));
    const QImage icon = m_w->window.windowIcon().pixmap(QSize(32, 32), 1.0).toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
             icon.convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(AboutWindowTest)
#include "tst_about_window.moc"
