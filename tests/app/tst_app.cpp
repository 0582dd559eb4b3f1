/*
 * Drives a real frmKomplex window through Qt Test: menu actions, key presses and resizes go in,
 * and the model, the recorded prompts, the labels and the pixels of the plot are checked. Each
 * test gets a fresh model, prompt script and window, built in that order because the window works
 * on the other two. Answers to simple questions are queued in the prompts before a command is
 * triggered, while the modal coefficient dialog is filled by a driver whose timer fires inside the
 * dialog's own event loop. Sizes are written in twips and converted, and pictures are judged by
 * the bounding boxes of exact colours. A repeating timer closes unexpected modal boxes so that no
 * test can block.
 */
#include "PlotArea.h"
#include "ScriptedPrompts.h"
#include "TwipsOracle.h"
#include "frmKomplex.h"
#include "modKomplex.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Opaque values, because QImage::pixel reports alpha 0xFF for an RGB32 image; the comparisons are
// exact, alpha included.
constexpr QRgb red = 0xFFFF0000;
constexpr QRgb blue = 0xFF0000FF;
constexpr QRgb white = 0xFFFFFFFF;

// Returns a null rectangle when no pixel has exactly this colour, which is how spans() notices a
// curve that was not drawn.
QRect boundingBox(const QImage& image, QRgb color) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == color) {
                // Uniting with a null QRect yields the other operand, so the first hit sets the
                // box and later ones extend it.
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// Whether the pixels of `color` span the given part of the image, as
// fractions of its width and height; aliased lines land within a pixel of
// their ideal place.
bool spans(const QImage& image, QRgb color, const QRectF& fraction, QString& why) {
    const QRect box = boundingBox(image, color);
    // A fraction (0.25, 0.25, 0.5, 0.5) of a 400 x 200 image gives x from 100 to 300 and y from 50
    // to 150.
    const QRectF ideal(fraction.x() * image.width(), fraction.y() * image.height(),
                       fraction.width() * image.width(), fraction.height() * image.height());
    // Converted to QRectF because QRect::right() is x + width - 1, while QRectF::right() is x +
    // width. With the integer type the right and bottom edges would be compared one pixel off.
    const QRectF found(box.x(), box.y(), box.width(), box.height());
    const bool ok = !box.isEmpty() && std::abs(found.left() - ideal.left()) <= 1.5 &&
                    std::abs(found.right() - ideal.right()) <= 1.5 &&
                    std::abs(found.top() - ideal.top()) <= 1.5 &&
                    std::abs(found.bottom() - ideal.bottom()) <= 1.5;
    // Each arg() call fills the lowest-numbered placeholder left, so the calls must stay in the
    // order of the numbers. The colour is printed in base 16.
    why = QString("colour %1 covers (%2, %3) %4 x %5 in a %6 x %7 image, expected about "
                  "(%8, %9) %10 x %11")
              .arg(color, 0, 16)
              .arg(box.x())
              .arg(box.y())
              .arg(box.width())
              .arg(box.height())
              .arg(image.width())
              .arg(image.height())
              .arg(ideal.x())
              .arg(ideal.y())
              .arg(ideal.width())
              .arg(ideal.height());
    return ok;
}

// Everything a command could change, compared bit for bit.
bool sameModel(const modKomplex& a, const modKomplex& b) {
    // The coefficient lists must agree in length as well as in value. A field added to the model
    // has to be added here by hand, or changes to it go unnoticed.
    return a.Grad == b.Grad && a.KoeffRe == b.KoeffRe && a.KoeffIm == b.KoeffIm &&
           a.Radius == b.Radius && a.ZentrumRe == b.ZentrumRe && a.ZentrumIm == b.ZentrumIm &&
           a.RandLinks == b.RandLinks && a.RandRechts == b.RandRechts &&
           a.RandUnten == b.RandUnten && a.RandOben == b.RandOben && a.RasterRe == b.RasterRe &&
           a.RasterIm == b.RasterIm && a.FarbeHintergrund == b.FarbeHintergrund &&
           a.FarbeKoordinaten == b.FarbeKoordinaten && a.FarbeUrbild == b.FarbeUrbild &&
           a.FarbeBild == b.FarbeBild;
}

// Fills the coefficient dialog as soon as it runs modally and presses "OK".
// A dialog still open after that is closed, so a refused "OK" cannot hang
// the test.
class CoefficientDialogDriver {
public:
    // Create it before triggering the command and keep it alive until the command returns: the
    // command blocks in the modal dialog, and only the timer set here can act during that time.
    explicit CoefficientDialogDriver(QList<std::pair<QString, QString>> texts)
        : m_texts(std::move(texts)) {
        // The timer cannot fire before an event loop runs, which is the dialog's own loop once it
        // is open. With m_context as receiver, a pending call is dropped when the driver is
        // destroyed.
        QTimer::singleShot(0, &m_context, [this] { fill(); });
    }

    // Both flags are meant to be read after the command has returned. pressedOk tells that every
    // field was found and the button clicked, leftOpen that the dialog was still visible
    // afterwards.
    bool pressedOk = false;
    bool leftOpen = false;

private:
    void fill() {
        // A QPointer turns null when the dialog is deleted, and the check after the click may run
        // later than that.
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        // Without a modal dialog nothing is filled and pressedOk stays false, which
        // enterPolynomial() reports as a failure.
        if (!dialog) {
            return;
        }
        for (const auto& [name, text] : m_texts) {
            auto* box = dialog->findChild<QLineEdit*>(name);
            if (!box) {
                // Closing ends the modal loop, so a missing field shows up as a failed check and
                // not as a command that never returns.
                dialog->close();
                return;
            }
            box->setText(text);
        }
        if (auto* ok = dialog->findChild<QPushButton*>("cmdOK")) {
            // The click is handled synchronously: whatever "OK" sets off has run by the time the
            // next line is reached.
            QTest::mouseClick(ok, Qt::LeftButton);
            pressedOk = true;
        }
        // A dialog that comes back after "OK" is left open; the test
        // closes it once it is shown again.
        QTimer::singleShot(0, &m_context, [this, dialog] {
            if (dialog && dialog->isVisible()) {
                leftOpen = true;
                dialog->close();
            }
        });
    }

    QList<std::pair<QString, QString>> m_texts;
    QObject m_context;
};

// Entries for f(z) = a1 * z, for use with degree 1. The number in a field name is the power of z,
// and a1 stays text so that a test can choose the decimal separator.
QList<std::pair<QString, QString>> linearCoefficients(const QString& a1) {
    return {{"txtRe(1)", a1}, {"txtIm(1)", "0"}, {"txtRe(0)", "0"}, {"txtIm(0)", "0"}};
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with init() and cleanup()
// around every data row. A slot ending in _data supplies the rows for the slot of the same name
// without the suffix.
class TestFrmKomplex : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void designedWindow();
    void designedControls_data();
    void designedControls();
    void focusMovesFromPlotToCheckBox();
    void menuBar();
    void loadSetsStartValuesOnly();
    void startShowsWhitePlotArea();

    void resizeLaysOut_data();
    void resizeLaysOut();
    void minimumSizeKeepsPlotArea();
    void resizeRedrawsSameViewStretched_data();
    void resizeRedrawsSameViewStretched();
    void resizeWithOverflowShowsNoWarning();

    void polynomialEndToEnd_data();
    void polynomialEndToEnd();
    void overflowAfterOkWarnsOnce();

    void shortcutsReachTheirItems_data();
    void shortcutsReachTheirItems();
    void ctrlMDoesNothingWhileDisabled();

    // Runs the application's event loop; kept last.
    void endingLeavesTheEventLoop_data();
    void endingLeavesTheEventLoop();

private:
    bool open();
    QWidget* client() const { return m_window->centralWidget(); }
    // Gives null when no descendant has both the name and the type, so a renamed or retyped
    // control fails at its first use.
    template <typename T> T* control(const char* name) const {
        return m_window->findChild<T*>(name);
    }
    QAction* item(const char* name) const { return control<QAction>(name); }
    // Resizes the window until its central widget has the given size; false if that size is not
    // reached.
    bool resizeClient(QSize twips);
    bool enterPolynomial(const QString& degree, QList<std::pair<QString, QString>> texts);

    // The window is declared after the model and the prompts it was given, so it is also destroyed
    // before them.
    std::unique_ptr<modKomplex> m_model;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<frmKomplex> m_window;
    // A box that bypasses the prompts would wait for a click forever; this
    // closes it and remembers it.
    QTimer m_strayModalGuard;
    // Titles collected by the guard during one test; cleanup() fails the test if there are any.
    QStringList m_strayModals;
};

void TestFrmKomplex::init() {
    // The default locale is global to the process and polynomialEndToEnd() changes it, so each
    // test starts by setting it again.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_model = std::make_unique<modKomplex>();
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_strayModals.clear();
    m_strayModalGuard.setInterval(100);
    // Runs inside nested modal loops as well, which is what lets it end a box that is blocking the
    // test.
    m_strayModalGuard.callOnTimeout([this] {
        QWidget* modal = QApplication::activeModalWidget();
        // The coefficient dialog is expected to be modal and is left to CoefficientDialogDriver.
        if (modal && modal->objectName() != "frmPolynom") {
            m_strayModals << modal->windowTitle();
            modal->close();
        }
    });
    m_strayModalGuard.start();
}

void TestFrmKomplex::cleanup() {
    m_strayModalGuard.stop();
    // The timer outlives the single test. Without this, every init() would add one more connection
    // and a stray box would be handled several times.
    m_strayModalGuard.disconnect();
    // Window first: it still refers to the prompts and the model.
    m_window.reset();
    m_prompts.reset();
    m_model.reset();
    // Checked last, because a failing QVERIFY2 returns at once and would skip any teardown after
    // it.
    QVERIFY2(m_strayModals.isEmpty(),
             qPrintable("modal boxes besides the prompts: " + m_strayModals.join(", ")));
}

// Building the window resets the start values in the model, so tests that need other values set
// them after this call.
bool TestFrmKomplex::open() {
    m_window = std::make_unique<frmKomplex>(*m_model, m_prompts.get());
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get());
}

bool TestFrmKomplex::resizeClient(QSize twips) {
    const QSize wanted = twips / twipsPerPixel;
    // The window is larger than its client area, by the menu bar for one, so the missing
    // difference is added to the present window size. The result is right without knowing how
    // large those extras are.
    m_window->resize(m_window->size() + wanted - client()->size());
    // The layout may follow later than resize(). A size below the window's minimum is never
    // reached and ends in false after 2 s.
    return QTest::qWaitFor([&] { return client()->size() == wanted; }, 2000);
}

bool TestFrmKomplex::enterPolynomial(const QString& degree,
                                     QList<std::pair<QString, QString>> texts) {
    // The degree is asked for through the prompts before the dialog opens, so its answer has to be
    // queued before the trigger.
    m_prompts->answers << degree;
    CoefficientDialogDriver driver(std::move(texts));
    // Returns only after the dialog has closed; the driver above does its work during this call.
    item("menPolynom")->trigger();
    // A dialog that refused "OK" counts as a failure too, even though the driver has closed it by
    // now.
    if (!driver.pressedOk || driver.leftOpen || QApplication::activeModalWidget()) {
        qWarning("the coefficient dialog did not appear, or did not close on OK");
        return false;
    }
    return true;
}

void TestFrmKomplex::designedWindow() {
    QVERIFY(open());
    QCOMPARE(m_window->windowTitle(),
             QString("Abbildung eines Kreises in der komplexen Zahlenebene"));
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(m_window->isWindow());
    // Sizable by its frame.
    QVERIFY(m_window->minimumSize() != m_window->maximumSize());
    QVERIFY(m_window->windowIcon().availableSizes().contains(QSize(32, 32)));
    // The client area alone has the designed size; the menu bar comes on top of it.
    QCOMPARE(inTwips(client()->size()), QSize(8760, 6465));
}

// Geometries are in twips, relative to the client area.
void TestFrmKomplex::designedControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    QTest::newRow("lblPolynom") << "lblPolynom" << QRect(120, 120, 5895, 255) << "w = f(z) =";
    QTest::newRow("lblZentrum") << "lblZentrum" << QRect(120, 480, 3255, 255)
                                << "Zentrum des Urbidkreises: 0 + 0i";
    QTest::newRow("lblRadius") << "lblRadius" << QRect(120, 840, 2655, 255)
                               << "Radius des Urbildkreises: 1";
    QTest::newRow("chkAusschnitt")
        << "chkAusschnitt" << QRect(3480, 720, 1815, 375) << "Ausschnitt anpassen";
    // The plot is neither a label nor a check box, so its empty caption is not compared.
    QTest::newRow("picGraph") << "picGraph" << QRect(120, 1200, 8535, 5175) << QString();
}

void TestFrmKomplex::designedControls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    // As designed, before the first showing lays the window out.
    m_window = std::make_unique<frmKomplex>(*m_model, m_prompts.get());
    // Looked up as a plain QWidget because the rows name different classes; the casts below pick
    // the checks that fit.
    auto* widget = control<QWidget>(qPrintable(name));
    QVERIFY(widget);
    // Geometry is relative to the parent, so the numbers mean what the table says only for direct
    // children of the client area.
    QCOMPARE(widget->parentWidget(), client());
    QCOMPARE(inTwips(widget->geometry()), geometry);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(widget->isVisible());
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QCOMPARE(box->text(), caption);
        QVERIFY(box->isChecked());
    }
    if (name == "picGraph") {
        QVERIFY(qobject_cast<PlotArea*>(widget));
        QCOMPARE(widget, m_window->picGraph());
        QCOMPARE(widget->cursor().shape(), Qt::CrossCursor);
    }
}

void TestFrmKomplex::focusMovesFromPlotToCheckBox() {
    QVERIFY(open());
    m_window->activateWindow();
    // QApplication::focusWidget() reports nothing while no window of the program is active, so
    // activation has to be awaited before focus is tested.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->picGraph()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), m_window->picGraph());
    QTest::keyClick(m_window->picGraph(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QCheckBox>("chkAusschnitt"));
}

void TestFrmKomplex::menuBar() {
    QVERIFY(open());
    QStringList found;
    // A std::function held by name lets the lambda call itself for submenus.
    const std::function<void(const QList<QAction*>&, const QString&)> walk =
        [&](const QList<QAction*>& actions, const QString& indent) {
            for (QAction* action : actions) {
                QStringList line;
                if (action->isSeparator()) {
                    found << indent + "separator";
                    continue;
                }
                // For a submenu the name sits on the QMenu, not on the action that opens it.
                const QString name =
                    action->menu() ? action->menu()->objectName() : action->objectName();
                // An item without a shortcut contributes an empty string, which is why such
                // expected lines end in " | ". toString() gives the portable form, so "Ctrl" does
                // not depend on the language of the system.
                line << name << action->text() << action->shortcut().toString();
                if (!action->isEnabled()) {
                    line << "disabled";
                }
                // Only deviations are spelled out; a plain enabled item ends after its shortcut.
                if (action->isCheckable() || !action->isVisible()) {
                    line << "checkable or hidden";
                }
                found << indent + line.join(" | ");
                if (action->menu()) {
                    walk(action->menu()->actions(), indent + "  ");
                }
            }
        };
    walk(m_window->menuBar()->actions(), QString());

    const QStringList expected = {
        "menDatei | &Datei | ",
        "  menBild | Bild &speichern | Ctrl+S",
        "  menDrucken | Bild &drucken | Ctrl+P",
        "  menEnde | Be&enden | ",
        // Beyond the designed menu, after a separator.
        "  separator",
        "  menSitzungOeffnen | Sitzung ö&ffnen... | Ctrl+O",
        "  menSitzungSichern | Sitzung s&ichern... | Ctrl+Shift+S",
        "  menExportieren | Bild e&xportieren... | Ctrl+E",
        "menBearbeiten | &Bearbeiten | ",
        "  menKopieren | &Kopieren | Ctrl+C",
        "  menPolynom | &Polynom... | Ctrl+Y",
        "  menRadius | &Radius... | Ctrl+R",
        "  menZentrum | &Zentrum... | Ctrl+Z",
        "menAnsicht | &Ansicht | ",
        "  menAusschnitt | Aus&schnitt... | Ctrl+A",
        "  menMarkierung | &Markierung vergrößern | Ctrl+M | disabled",
        "  menFarben | &Farben | ",
        "    menHgf | &Hintergrund | ",
        "    menKof | &Koordinatensystem | ",
        "    menUkf | &Urbildkreis | ",
        "    menBkf | &Bildkreis | ",
        // Beyond the designed menu, after a separator, both off at the first start.
        "  separator",
        "  menStatusleiste | S&tatusleiste |  | checkable or hidden",
        "  menNullstellen | &Nullstellen zeigen |  | checkable or hidden",
        "menHilfe | &? | ",
        "  menIndex | &Hilfe | F1",
        "  menInfo | &Info... | ",
    };
    // Compares the whole list, so an added, missing or reordered item fails as surely as a changed
    // text.
    QCOMPARE(found, expected);
}

void TestFrmKomplex::loadSetsStartValuesOnly() {
    // Whatever the model held before, the window sets its defaults and
    // leaves the view window and the grid steps alone.
    m_model->Grad = 2;
    m_model->KoeffRe = {1, 2, 3};
    m_model->KoeffIm = {4, 5, 6};
    m_model->Radius = 7;
    m_model->ZentrumRe = 8;
    m_model->ZentrumIm = -9;
    m_model->RandLinks = -1.25;
    m_model->RandRechts = 3.5;
    m_model->RandUnten = -0.75;
    m_model->RandOben = 2.125;
    m_model->RasterRe = 0.25;
    m_model->RasterIm = 0.5;
    m_model->FarbeHintergrund = 0x123456;
    m_model->FarbeKoordinaten = 0x654321;
    m_model->FarbeUrbild = 0x00FF00;
    m_model->FarbeBild = 0x00FF00;
    // Built but not shown: the start values must be in place after the constructor alone.
    m_window = std::make_unique<frmKomplex>(*m_model, m_prompts.get());

    // QCOMPARE wants both sides of the same type, hence the explicit std::int16_t.
    QCOMPARE(m_model->Grad, std::int16_t(0));
    QCOMPARE(m_model->Radius, 1.0);
    QCOMPARE(m_model->ZentrumRe, 0.0);
    QCOMPARE(m_model->ZentrumIm, 0.0);
    QCOMPARE(m_model->FarbeHintergrund, Farbe(0xFFFFFF));
    QCOMPARE(m_model->FarbeKoordinaten, Farbe(0x000000));
    // Farbe holds blue in the high byte and red in the low one, the reverse of QRgb: 0xFF0000 is
    // the circle that the picture tests look for in blue, and 0x0000FF the image curve they look
    // for in red.
    QCOMPARE(m_model->FarbeUrbild, Farbe(0xFF0000));
    QCOMPARE(m_model->FarbeBild, Farbe(0x0000FF));
    QCOMPARE(m_model->RandLinks, -1.25);
    QCOMPARE(m_model->RandRechts, 3.5);
    QCOMPARE(m_model->RandUnten, -0.75);
    QCOMPARE(m_model->RandOben, 2.125);
    QCOMPARE(m_model->RasterRe, 0.25);
    QCOMPARE(m_model->RasterIm, 0.5);
    QVERIFY(m_prompts->asked.empty());
    QVERIFY(m_prompts->warned.empty());
}

void TestFrmKomplex::startShowsWhitePlotArea() {
    QVERIFY(open());
    PlotArea* plot = m_window->picGraph();
    const QImage image = plot->image();
    // The image covers the widget without its frame.
    QCOMPARE(image.size(), plot->contentsRect().size());
    // A white box as large as the image means that white reaches all four edges.
    QCOMPARE(boundingBox(image, white), QRect(QPoint(0, 0), image.size()));
    // And the widget shows it.
    const QImage shown =
        plot->grab(plot->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    // The grab was converted to RGB32 so that its pixels carry the same alpha as the constants.
    QCOMPARE(boundingBox(shown, white), QRect(QPoint(0, 0), shown.size()));
    // Left and right edge are both still 0: no view is fitted before a polynomial is entered.
    QCOMPARE(m_model->RandLinks, 0.0);
    QCOMPARE(m_model->RandRechts, 0.0);
}

void TestFrmKomplex::resizeLaysOut_data() {
    QTest::addColumn<QSize>("client");
    QTest::newRow("design") << QSize(8760, 6465);
    QTest::newRow("larger") << QSize(12000, 9000);
    QTest::newRow("smaller") << QSize(4500, 3000);
    QTest::newRow("narrow and tall") << QSize(3600, 7500);
    // The layout takes 225 twips across and 1290 down, so 15 x 15 twips are left for the plot.
    QTest::newRow("one-pixel plot") << QSize(225 + 15, 1290 + 15);
}

void TestFrmKomplex::resizeLaysOut() {
    QFETCH(QSize, client);
    QVERIFY(open());
    QVERIFY(resizeClient(client));
    const int w = client.width();
    const int h = client.height();
    // Plot and formula label follow the client area. At the design size this gives 8760 - 225 =
    // 8535 and 6465 - 1290 = 5175, the designed size of the plot.
    QCOMPARE(inTwips(m_window->picGraph()->geometry()), QRect(120, 1200, w - 225, h - 1290));
    QCOMPARE(inTwips(control<QLabel>("lblPolynom")->geometry()), QRect(120, 120, w - 225, 255));
    // The remaining controls keep place and size, even at 3600 twips, where the check box reaches
    // to 3480 + 1815 = 5295, beyond the client area.
    QCOMPARE(inTwips(control<QLabel>("lblZentrum")->geometry()), QRect(120, 480, 3255, 255));
    QCOMPARE(inTwips(control<QLabel>("lblRadius")->geometry()), QRect(120, 840, 2655, 255));
    QCOMPARE(inTwips(control<QCheckBox>("chkAusschnitt")->geometry()), QRect(3480, 720, 1815, 375));
}

void TestFrmKomplex::minimumSizeKeepsPlotArea() {
    QVERIFY(open());
    // With a polynomial entered, the shrunken window has curves to draw.
    QVERIFY(enterPolynomial("1", linearCoefficients("2")));
    // An impossible request; the window's minimum size decides where the shrinking ends.
    m_window->resize(1, 1);
    // The window stops where the client area still holds the layout.
    QTRY_VERIFY(m_window->rect().contains(client()->geometry()));
    const QSize shrunk = client()->size();
    QVERIFY(m_window->picGraph()->width() >= 1);
    QVERIFY(m_window->picGraph()->height() >= 1);
    // The layout rule still holds at the smallest size.
    QCOMPARE(inTwips(m_window->picGraph()->size()), inTwips(shrunk) - QSize(225, 1290));
    QVERIFY(m_prompts->warned.empty());
    // Growing again draws the picture anew.
    QVERIFY(resizeClient(QSize(8760, 6465)));
    QString why;
    // The fitted view is exactly as large as the image curve, so red must again touch all four
    // edges.
    QVERIFY2(spans(m_window->picGraph()->image(), red, QRectF(0, 0, 1, 1), why), qPrintable(why));
}

void TestFrmKomplex::resizeRedrawsSameViewStretched_data() {
    QTest::addColumn<QSize>("client");
    QTest::newRow("larger") << QSize(12000, 9000);
    // Wider and lower than the design, so the two axes are scaled by different factors and circles
    // become ellipses.
    QTest::newRow("smaller and wider") << QSize(9900, 4500);
}

void TestFrmKomplex::resizeRedrawsSameViewStretched() {
    QFETCH(QSize, client);
    QVERIFY(open());
    QVERIFY(enterPolynomial("1", linearCoefficients("2")));
    // A view other than the fitted one, as "Aus&schnitt..." leaves it: a
    // refit on resize would show.
    m_model->RandLinks = -4;
    m_model->RandRechts = 4;
    m_model->RandUnten = -3;
    m_model->RandOben = 3;
    m_model->RasterRe = 1;
    m_model->RasterIm = 1;
    // A full copy, because the window goes on working with *m_model.
    const modKomplex before = *m_model;

    QVERIFY(resizeClient(client));
    // Resizing only redraws; neither the view nor the grid steps may be recomputed.
    QVERIFY(sameModel(*m_model, before));
    PlotArea* plot = m_window->picGraph();
    const QImage image = plot->image();
    QCOMPARE(image.size(), plot->contentsRect().size());
    QString why;
    // f(z) = 2z: the image curve is the circle of radius 2, the circle itself
    // has radius 1, both around the origin in the middle of the view.
    QVERIFY2(spans(image, red, QRectF(2.0 / 8, 1.0 / 6, 4.0 / 8, 4.0 / 6), why), qPrintable(why));
    // The view is 8 wide from -4 and 6 high from 3 downwards. The circle from -1 to 1 therefore
    // starts at (-1 + 4) / 8 = 3/8 across and (3 - 1) / 6 = 2/6 down.
    QVERIFY2(spans(image, blue, QRectF(3.0 / 8, 2.0 / 6, 2.0 / 8, 2.0 / 6), why), qPrintable(why));
    QVERIFY(m_prompts->warned.empty());
}

void TestFrmKomplex::resizeWithOverflowShowsNoWarning() {
    QVERIFY(open());
    // z^4 of a circle point of radius 1e100 is beyond the double range.
    m_model->setDegree(4);
    m_model->KoeffRe[4] = 1;
    // (1e100)^4 is 1e400, while a double ends near 1.8e308. It is set on the model directly, so no
    // command runs that could warn.
    m_model->Radius = 1e100;
    m_model->RandLinks = -1;
    m_model->RandRechts = 1;
    m_model->RandUnten = -1;
    m_model->RandOben = 1;
    m_model->RasterRe = 0.5;
    m_model->RasterIm = 0.5;
    const modKomplex before = *m_model;
    // Once larger and once smaller than the design, so the overflowing curve is met on two
    // redraws.
    QVERIFY(resizeClient(QSize(9000, 7000)));
    QVERIFY(resizeClient(QSize(6000, 5000)));
    QVERIFY(m_prompts->warned.empty());
    QVERIFY(sameModel(*m_model, before));
    QVERIFY(m_window->isVisible());
}

void TestFrmKomplex::polynomialEndToEnd_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("a1");
    QTest::newRow("decimal point") << QLocale(QLocale::English, QLocale::UnitedStates) << "2.0";
    // The text uses the separator of its locale; both rows must lead to the same number 2.
    QTest::newRow("decimal comma") << QLocale(QLocale::German, QLocale::Germany) << "2,0";
}

void TestFrmKomplex::polynomialEndToEnd() {
    QFETCH(QLocale, locale);
    QFETCH(QString, a1);
    // Set before the window is built; the next init() goes back to the English locale.
    QLocale::setDefault(locale);
    QVERIFY(open());
    QVERIFY(enterPolynomial("1", linearCoefficients(a1)));

    // The one question is the degree; the coefficients go through the dialog and leave no trace in
    // the prompts.
    QCOMPARE(m_prompts->asked.size(), std::size_t(1));
    QVERIFY(m_prompts->warned.empty());
    // The label is expected to repeat the coefficient as typed, so "2.0" keeps its zero and "2,0"
    // its comma.
    QCOMPARE(control<QLabel>("lblPolynom")->text(),
             "w = f(z) = (" + a1 + " + 0i) * z^1 + (0 + 0i)");
    QCOMPARE(m_model->Grad, std::int16_t(1));
    // Index is the power of z: constant term 0, then 2. The extra parentheses keep the macro from
    // splitting the list at its comma.
    QCOMPARE(m_model->KoeffRe, (std::vector<double>{0, 2}));
    // Fitted to the image curve 2z, which reaches 2 and -2 exactly at the
    // samples of angle 0, pi/2, pi and 3pi/2.
    QCOMPARE(m_model->RandLinks, -2.0);
    QCOMPARE(m_model->RandRechts, 2.0);
    QCOMPARE(m_model->RandUnten, -2.0);
    QCOMPARE(m_model->RandOben, 2.0);
    QCOMPARE(m_model->RasterRe, modKomplex::Raster(-2, 2));
    QCOMPARE(m_model->RasterIm, modKomplex::Raster(-2, 2));

    const QImage image = m_window->picGraph()->image();
    QString why;
    QVERIFY2(spans(image, red, QRectF(0, 0, 1, 1), why), qPrintable(why));
    // In a view from -2 to 2 the unit circle begins at (-1 + 2) / 4 = 0.25 and covers 2 / 4 = 0.5
    // in each direction.
    QVERIFY2(spans(image, blue, QRectF(0.25, 0.25, 0.5, 0.5), why), qPrintable(why));
}

void TestFrmKomplex::overflowAfterOkWarnsOnce() {
    QVERIFY(open());
    // After open(), since building the window sets the radius to 1.
    m_model->Radius = 1e100;
    QList<std::pair<QString, QString>> texts;
    // Degree 4 has ten entries; only the real part for z^4 is 1, which gives f(z) = z^4.
    for (int k = 0; k <= 4; ++k) {
        texts.append({QString("txtRe(%1)").arg(k), k == 4 ? "1" : "0"});
        texts.append({QString("txtIm(%1)").arg(k), "0"});
    }
    m_prompts->answers << "4";
    // enterPolynomial() is no use here: it reports failure for a dialog left open, which is just
    // what this test expects.
    CoefficientDialogDriver driver(texts);
    item("menPolynom")->trigger();
    QCOMPARE(m_prompts->warned.size(), std::size_t(1));
    QCOMPARE(m_prompts->warned[0].title, QString("Orbiskop"));
    QVERIFY2(m_prompts->warned[0].text.endsWith("(Überlauf)"),
             qPrintable(m_prompts->warned[0].text));
    // The dialog stays open with the entries to mend; closing it leaves the
    // program as it was before the command.
    QVERIFY(driver.pressedOk);
    QVERIFY(driver.leftOpen);
    QCOMPARE(control<QLabel>("lblPolynom")->text(), QString("w = f(z) ="));
    QCOMPARE(m_model->Grad, std::int16_t(0));

    // The window goes on working: the next polynomial is drawn as usual.
    m_model->Radius = 1;
    QVERIFY(enterPolynomial("1", linearCoefficients("2")));
    // Still the single warning from the refused attempt.
    QCOMPARE(m_prompts->warned.size(), std::size_t(1));
    QCOMPARE(m_model->RandRechts, 2.0);
    QString why;
    QVERIFY2(spans(m_window->picGraph()->image(), blue, QRectF(0.25, 0.25, 0.5, 0.5), why),
             qPrintable(why));
}

void TestFrmKomplex::shortcutsReachTheirItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    // The key travels as a plain int and is cast back to Qt::Key for the key press.
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+S") << "menBild" << int(Qt::Key_S) << ctrl;
    QTest::newRow("Ctrl+P") << "menDrucken" << int(Qt::Key_P) << ctrl;
    QTest::newRow("Ctrl+C") << "menKopieren" << int(Qt::Key_C) << ctrl;
    QTest::newRow("Ctrl+Y") << "menPolynom" << int(Qt::Key_Y) << ctrl;
    QTest::newRow("Ctrl+R") << "menRadius" << int(Qt::Key_R) << ctrl;
    QTest::newRow("Ctrl+Z") << "menZentrum" << int(Qt::Key_Z) << ctrl;
    QTest::newRow("Ctrl+A") << "menAusschnitt" << int(Qt::Key_A) << ctrl;
    QTest::newRow("F1") << "menIndex" << int(Qt::Key_F1) << Qt::KeyboardModifiers();
}

void TestFrmKomplex::shortcutsReachTheirItems() {
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QVERIFY(open());
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Only whether the key reaches the item counts here, not its command.
    QAction* action = item(qPrintable(name));
    QVERIFY(action);
    // Cuts every receiver of the signal so that no command opens a box or dialog. It must come
    // before the spy is made, or the spy would be cut off as well.
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    QSignalSpy triggered(action, &QAction::triggered);
    QTest::keyClick(m_window.get(), Qt::Key(key), modifiers);
    // Exactly one: if two enabled items shared the key, Qt would treat it as ambiguous and trigger
    // neither.
    QCOMPARE(triggered.count(), 1);
}

void TestFrmKomplex::ctrlMDoesNothingWhileDisabled() {
    QVERIFY(open());
    QVERIFY(enterPolynomial("1", linearCoefficients("2")));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QAction* markierung = item("menMarkierung");
    QVERIFY(!markierung->isEnabled());
    QSignalSpy triggered(markierung, &QAction::triggered);
    const modKomplex before = *m_model;
    const QImage picture = m_window->picGraph()->image();
    // Entering the polynomial has already asked for the degree, so the count is compared with this
    // value and not with zero.
    const std::size_t asked = m_prompts->asked.size();

    QTest::keyClick(m_window.get(), Qt::Key_M, Qt::ControlModifier);
    // Gives anything queued by the key press time to run before the absence of effects is checked.
    QTest::qWait(50);
    QCOMPARE(triggered.count(), 0);
    QVERIFY(sameModel(*m_model, before));
    QCOMPARE(m_window->picGraph()->image(), picture);
    QCOMPARE(m_prompts->asked.size(), asked);
    QVERIFY(m_prompts->warned.empty());
    QVERIFY(!markierung->isEnabled());
}

void TestFrmKomplex::endingLeavesTheEventLoop_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Be&enden") << true;
    QTest::newRow("closing the window") << false;
}

void TestFrmKomplex::endingLeavesTheEventLoop() {
    QFETCH(bool, byMenu);
    QVERIFY(open());
    QVERIFY(enterPolynomial("1", linearCoefficients("2")));
    m_window->picGraph()->setRahmen({1, 1, 1, 0.5});
    m_window->picGraph()->setRahmenVisible(true);
    // Another top-level window must not keep the program alive.
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));

    // Queued, so that it runs inside exec(): a request to quit made before the loop starts would
    // have no effect. The captured locals stay valid because exec() returns within this function.
    QTimer::singleShot(0, m_window.get(), [&] {
        if (byMenu) {
            item("menEnde")->trigger();
        } else {
            m_window->close();
        }
    });
    bool timedOut = false;
    QTimer safety;
    safety.setSingleShot(true);
    // Ends the loop if the program does not, so that a failure is reported and the test run does
    // not hang.
    safety.callOnTimeout([&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    safety.start(5000);
    QElapsedTimer clock;
    clock.start();
    const int code = QCoreApplication::exec();
    safety.stop();

    QVERIFY2(!timedOut, "the event loop was still running after 5 s");
    // An ordinary end gives 0; the safety timer would give 1.
    QCOMPARE(code, 0);
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(!m_window->isVisible());
    // Ending has to close the unrelated window too, not just the main one.
    QVERIFY(!other.isVisible());
    // Only the degree was ever asked for: ending puts no question to the user.
    QCOMPARE(m_prompts->asked.size(), std::size_t(1));
    QVERIFY(m_prompts->warned.empty());
}

// Supplies main() with a QApplication. The include after it brings in the meta-object code, needed
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestFrmKomplex)
#include "tst_app.moc"
