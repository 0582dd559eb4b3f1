/*
 * Checks the modal box frmAbout against a fixed design and tries out its behaviour: focus, ways of
 * closing, place on the screen. The tests of its look show the box without blocking and measure
 * it, with the design given in twips. The behaviour tests go through execWith(), since exec()
 * returns only when the box closes and the body has to act from inside it. Such a body records
 * what it sees, and the test compares afterwards. init() gives each test and data row a fresh
 * visible owner, which cleanup() destroys.
 */
#include "ModalDriver.h"
#include "TwipsOracle.h"
#include "frmAbout.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>

namespace {

// Where the box belongs: its client area 2340 x 1935 twips from the screen's
// corner, 5730 x 3555 twips large.
QRect designedPlace(const QWidget& owner) {
    // At 15 twips to a pixel, 2340 / 15 = 156 and 1935 / 15 = 129, and the size is 5730 / 15 = 382
    // by 3555 / 15 = 237. The offset starts at the corner of the owner's screen, not of the owner,
    // so moving the owner about on that screen changes nothing.
    return QRect(owner.screen()->geometry().topLeft() + QPoint(156, 129), QSize(382, 237));
}

QImage rgb(const QImage& image) {
    // QImage counts images of different formats as unequal, so both sides of a comparison are
    // brought to one format without alpha.
    return image.convertToFormat(QImage::Format_RGB32);
}

// Runs `body` on the box while exec() shows it; empty when the body ran and
// closed the box, else what went wrong.
QString execWith(frmAbout& about, const std::function<void(frmAbout&)>& body) {
    ModalDriver modal;
    // The answer has to be registered before exec(), which blocks. A body that gives up returns
    // early with the box still open, and the text from unfinished() then makes the test fail.
    modal.expect({answers::as<frmAbout>(body)});
    about.exec();
    return modal.unfinished();
}

} // namespace

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void designedWindow();
    void designedControls_data();
    void designedControls();
    void engravedSeparator_data();
    void engravedSeparator();
    void iconAtItsOwnSize();

    void focusOnOkAndOnlyTwoStops();
    void closes_data();
    void closes();
    void samePlaceWhereverTheOwner_data();
    void samePlaceWhereverTheOwner();
    void nothingCarriesOverToTheNextBox();

private:
    // Parent of the boxes, which the tests keep on the stack. They must be gone before cleanup()
    // resets this, or the owner would try to delete a stack object; leaving the test function sees
    // to that.
    std::unique_ptr<QWidget> m_owner;
};

void AboutTest::init() {
    m_owner = std::make_unique<QWidget>();
    m_owner->resize(400, 300);
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
}

void AboutTest::cleanup() {
    m_owner.reset();
}

void AboutTest::designedWindow() {
    frmAbout about(m_owner.get());
    QCOMPARE(about.objectName(), "frmAbout");
    QCOMPARE(about.windowTitle(), "Info zu Orbiskop");
    QCOMPARE(about.parentWidget(), m_owner.get());
    // A widget with a parent is by default a part inside it; this one has to be a window of its
    // own all the same.
    QVERIFY(about.isWindow());
    // A dialog window, owned by its owner, has no task-bar entry of its own.
    QCOMPARE(about.windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));

    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(inTwips(about.rect()).size(), QSize(5730, 3555));
    // Least and greatest size both equal the current one, so the user cannot resize the box.
    QCOMPARE(about.minimumSize(), about.size());
    QCOMPARE(about.maximumSize(), about.size());
    // No layout or size grip that could move the designed controls.
    QVERIFY(!about.layout());
    QVERIFY(!about.isSizeGripEnabled());
}

// Geometry is in twips relative to the box. An empty caption means that no fixed text is compared:
// picIcon is not asked for one, and lblDisclaimer just has to have some.
void AboutTest::designedControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("wrapped");

    // 540 twips are 36 pixels: the icon of 32 and a border of 2 on either side.
    QTest::newRow("picIcon") << "picIcon" << QRect(240, 240, 540, 540) << QString() << false;
    QTest::newRow("lblTitle") << "lblTitle" << QRect(1050, 240, 3885, 480) << "Orbiskop" << false;
    QTest::newRow("lblVersion") << "lblVersion" << QRect(1050, 780, 3885, 225) << "Version 1.0.0"
                                << false;
    QTest::newRow("lblDescription")
        << "lblDescription" << QRect(1050, 1125, 3885, 1170)
        << "Abbildung von Kreisen in der komplexen Zahlenebene durch Polynomfunktionen n-ten "
           "Grades"
        << true;
    // Its wording is the program's own; that it fits is measured with the
    // other captions.
    QTest::newRow("lblDisclaimer")
        << "lblDisclaimer" << QRect(255, 2625, 3870, 825) << QString() << true;
    QTest::newRow("cmdOK") << "cmdOK" << QRect(4245, 2625, 1260, 345) << "OK" << false;
}

void AboutTest::designedControls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(bool, wrapped);
    frmAbout about(m_owner.get());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    auto* widget = about.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), &about);
    QVERIFY(widget->isVisible());
    QCOMPARE(inTwips(widget->geometry()), geometry);
    // The button is no QLabel, so it has to leave here, before the cast below that would fail for
    // it.
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), caption);
        return;
    }
    auto* label = qobject_cast<QLabel*>(widget);
    QVERIFY(label);
    // picIcon is a label too, but it shows a picture, which iconAtItsOwnSize() looks at.
    if (name == "picIcon") {
        return;
    }
    if (!caption.isEmpty()) {
        QCOMPARE(label->text(), caption);
    } else {
        QVERIFY(!label->text().trimmed().isEmpty());
    }
    QCOMPARE(label->wordWrap(), wrapped);
    if (name != "lblVersion") {
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
}

void AboutTest::engravedSeparator_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<QRgb>("color");

    // Grey starts at column 90 / 15 = 6 and lies on pixel row 2445 / 15 = 163. White starts at
    // column 7 and fills rows 164 and 165 right below it.
    QTest::newRow("Line1(1), grey") << "Line1(1)" << 90 << 5654 << 2445 << 1 << QRgb(0xFF808080);
    QTest::newRow("Line1(0), white") << "Line1(0)" << 105 << 5654 << 2460 << 2 << QRgb(0xFFFFFFFF);
}

void AboutTest::engravedSeparator() {
    QFETCH(QString, name);
    QFETCH(int, x1);
    QFETCH(int, x2);
    QFETCH(int, y);
    QFETCH(int, thickness);
    QFETCH(QRgb, color);
    frmAbout about(m_owner.get());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    auto* line = about.findChild<QWidget*>(name);
    QVERIFY(line);
    QCOMPARE(line->focusPolicy(), Qt::NoFocus);
    // From the first point up to, not including, the last, as a line is drawn.
    const QRect pixels(x1 / twipsPerPixel, y / twipsPerPixel,
                       x2 / twipsPerPixel - x1 / twipsPerPixel, thickness);
    QCOMPARE(line->geometry(), pixels);

    const QImage shown = rgb(about.grab().toImage());
    const qreal ratio = shown.devicePixelRatio();
    // Positions are logical pixels, but a grab on a scaled screen holds more of them: at a ratio
    // of 2, x = 6 is read at image column 12.
    const auto at = [&](int x, int row) { return shown.pixel(int(x * ratio), int(row * ratio)); };
    // bottom() and right() of a QRect name the last row and column inside it, hence <= in both
    // loops.
    for (int row = pixels.top(); row <= pixels.bottom(); ++row) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (at(x, row) != color) {
                QFAIL(qPrintable(QString("pixel (%1, %2) is %3, not %4")
                                     .arg(x)
                                     .arg(row)
                                     .arg(at(x, row), 0, 16)
                                     .arg(color, 0, 16)));
            }
        }
    }
}

void AboutTest::iconAtItsOwnSize() {
    frmAbout about(m_owner.get());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* icon = about.findChild<QLabel*>("picIcon");
    QVERIFY(icon);

    const QImage program(":/orbiskop.xpm");
    QCOMPARE(program.size(), QSize(32, 32));
    QCOMPARE(rgb(icon->pixmap().toImage()), rgb(program));
    // Shown unscaled, and the border of the picture box around it.
    QCOMPARE(icon->contentsRect().size(), QSize(32, 32));
    // Equal centres mean that the border is as wide on one side as on the other.
    QCOMPARE(icon->contentsRect().center(), icon->rect().center());
    const QImage shown = rgb(icon->grab(icon->contentsRect()).toImage());
    QCOMPARE(shown.size(), program.size() * shown.devicePixelRatio());
    // scaled() repeats pixels without smoothing by default, so on a scaled screen the icon has to
    // be enlarged without blending. At a ratio of 1 nothing changes.
    QCOMPARE(shown, rgb(program).scaled(shown.size()));
}

void AboutTest::focusOnOkAndOnlyTwoStops() {
    frmAbout about(m_owner.get());
    auto* ok = about.findChild<QPushButton*>("cmdOK");
    auto* icon = about.findChild<QWidget*>("picIcon");
    QVERIFY(ok && icon);
    QVERIFY(ok->isDefault());

    QStringList takesFocus;
    for (QWidget* child : about.findChildren<QWidget*>()) {
        // Tests the TabFocus bit, which Qt::StrongFocus contains as well.
        if (child->focusPolicy() & Qt::TabFocus) {
            takesFocus << child->objectName();
        }
    }
    // The order in which findChildren() lists the widgets says nothing about the tab order, so
    // sorting takes it out of the comparison. The real order is checked with key presses below.
    takesFocus.sort();
    QCOMPARE(takesFocus, QStringList({"cmdOK", "picIcon"}));

    QStringList visited;
    const QString unfinished = execWith(about, [&](frmAbout& box) {
        if (!activate(box)) {
            return;
        }
        // There are two stops and three rounds: the third name shows that Tab comes back to cmdOK.
        for (int i = 0; i < 3; ++i) {
            visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                    : QString("nothing"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        box.done(QDialog::Accepted);
    });
    QCOMPARE(unfinished, QString());
    QCOMPARE(visited, QStringList({"cmdOK", "picIcon", "cmdOK"}));
}

void AboutTest::closes_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("how");

    // Two places for the focus times four ways give eight rows, and closing the window makes the
    // ninth. The keys have to close the box from picIcon too, not just from the button.
    for (const char* focus : {"cmdOK", "picIcon"}) {
        for (const char* how : {"Enter", "Return", "Esc", "click"}) {
            QTest::addRow("%s, focus on %s", how, focus) << focus << how;
        }
    }
    QTest::newRow("closing its window") << "cmdOK"
                                        << "close";
}

void AboutTest::closes() {
    QFETCH(QString, focus);
    QFETCH(QString, how);
    frmAbout about(m_owner.get());
    const QString unfinished = execWith(about, [&](frmAbout& box) {
        if (!activate(box)) {
            return;
        }
        box.findChild<QWidget*>(focus)->setFocus();
        QWidget* focused = QApplication::focusWidget();
        // If the focus did not land where the row wants it, the key would prove nothing. Returning
        // with the box open lets the test fail.
        if (!focused || focused->objectName() != focus) {
            return;
        }
        if (how == "Enter") {
            QTest::keyClick(focused, Qt::Key_Enter);
        } else if (how == "Return") {
            QTest::keyClick(focused, Qt::Key_Return);
        } else if (how == "Esc") {
            QTest::keyClick(focused, Qt::Key_Escape);
        } else if (how == "click") {
            QTest::mouseClick(box.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        } else {
            box.close();
        }
    });
    QCOMPARE(unfinished, QString());
    QVERIFY(!about.isVisible());
}

void AboutTest::samePlaceWhereverTheOwner_data() {
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("second");
    QTest::newRow("corner, then far off") << QPoint(0, 0) << QPoint(600, 450);
    QTest::newRow("over the designed place") << QPoint(150, 120) << QPoint(20, 700);
}

void AboutTest::samePlaceWhereverTheOwner() {
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);
    for (const QPoint& ownerAt : {first, second}) {
        m_owner->move(ownerAt);
        // A window system may carry out move() later, so the position is polled until it has
        // arrived, before the box is opened.
        QTRY_COMPARE(m_owner->pos(), ownerAt);
        frmAbout about(m_owner.get());
        QRect shown;
        QCOMPARE(execWith(about,
                          [&](frmAbout& box) {
                              // geometry() leaves out the window frame, as designedPlace() does:
                              // both describe the client area.
                              shown = box.geometry();
                              box.done(QDialog::Accepted);
                          }),
                 QString());
        QCOMPARE(shown, designedPlace(*m_owner));
    }
}

void AboutTest::nothingCarriesOverToTheNextBox() {
    // A QPointer turns null when its object is destroyed, which proves below that the second box
    // is not the first one shown again.
    QPointer<frmAbout> earlier;
    {
        frmAbout about(m_owner.get());
        earlier = &about;
        QCOMPARE(execWith(about,
                          [&](frmAbout& box) {
                              // What a user can change while the box is open:
                              // its place and the focus.
                              box.move(box.pos() + QPoint(70, 40));
                              box.findChild<QWidget*>("picIcon")->setFocus();
                              box.done(QDialog::Accepted);
                          }),
                 QString());
    }
    QVERIFY(!earlier);

    frmAbout about(m_owner.get());
    QString focused;
    QRect shown;
    const QString unfinished = execWith(about, [&](frmAbout& box) {
        // Focus needs an active window. If activation fails, focused stays empty and the
        // comparison with cmdOK fails, but the box is still closed in order.
        if (activate(box) && QApplication::focusWidget()) {
            focused = QApplication::focusWidget()->objectName();
        }
        shown = box.geometry();
        box.done(QDialog::Accepted);
    });
    QCOMPARE(unfinished, QString());
    QCOMPARE(focused, "cmdOK");
    QCOMPARE(shown, designedPlace(*m_owner));
}

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
