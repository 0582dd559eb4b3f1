/*
 * Checks the main window as a user meets it: designed geometry and menus, start values, layout and
 * redrawing on resize, entering a polynomial, shortcuts, and leaving the program. Most tests call
 * built() for a fresh fixture, show it, drive it through menu items, keys or scripted dialog
 * answers, and then read the model, the labels and the pixels of the plot. Geometry is compared in
 * twips, 15 to a pixel, and curves are found by the bounding box of their colour. After each row
 * cleanup() destroys the fixture and fails the row if a modal box had to be closed outside the
 * script.
 */
#include "ImageChecks.h"
#include "MainWindowFixture.h"
#include "PendingEvents.h"
#include "TwipsOracle.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// QRgb is laid out as alpha, red, green, blue. The alpha of FF matters, because pixels are
// compared as whole values.
constexpr QRgb red = 0xFFFF0000;
constexpr QRgb blue = 0xFF0000FF;
constexpr QRgb white = 0xFFFFFFFF;

// Exact match: a pixel blended with its neighbours would not count, so this suits lines drawn
// without antialiasing.
QRect boundingBox(const QImage& image, QRgb color) {
    return boundingBox(image, [color](QRgb pixel) { return pixel == color; });
}

// Whether the pixels of `color` span the given part of the image, as
// fractions of its width and height; aliased lines land within a pixel of
// their ideal place.
bool spans(const QImage& image, QRgb color, const QRectF& fraction, QString& why) {
    const QRect box = boundingBox(image, color);
    // Example: in a 565 x 341 image the fraction (0.25, 0.25, 0.5, 0.5) gives an ideal box at
    // (141.25, 85.25) of 282.5 x 170.5, so a left edge at 140, 141 or 142 passes.
    const QRectF ideal(fraction.x() * image.width(), fraction.y() * image.height(),
                       fraction.width() * image.width(), fraction.height() * image.height());
    // Converted to QRectF for its edges: QRect::right() is x + width - 1, while QRectF::right() is
    // x + width, as in the ideal box.
    const QRectF found(box.x(), box.y(), box.width(), box.height());
    // A colour that does not occur gives an empty box, which must fail even where the ideal box is
    // tiny and near the corner.
    const bool ok = !box.isEmpty() && std::abs(found.left() - ideal.left()) <= 1.5 &&
                    std::abs(found.right() - ideal.right()) <= 1.5 &&
                    std::abs(found.top() - ideal.top()) <= 1.5 &&
                    std::abs(found.bottom() - ideal.bottom()) <= 1.5;
    // Each arg() call replaces the lowest place number still left, so the order of the calls must
    // follow the numbering. The text is filled on success too.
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

// Counts the presses of one key that reach a widget as a plain key: the
// shortcuts have all passed the key over.
struct PlainKey : QObject {
    // Installed on the application, the filter sees events before their receivers do. QObject
    // takes the filter out again when this object is destroyed.
    PlainKey(int key, Qt::KeyboardModifiers modifiers) : key(key), modifiers(modifiers) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A key that a shortcut takes does not arrive as a KeyPress at the widget. A press that a
        // widget ignores is passed to its parent and would be counted there again, so a count of 1
        // fits a key sent to the window itself.
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            const auto* press = static_cast<QKeyEvent*>(event);
            // Adds 0 or 1. The modifiers must match exactly: Ctrl+Shift+M does not count as
            // Ctrl+M.
            pressed += press->key() == key && press->modifiers() == modifiers;
        }
        // False lets the event go on to its receiver, so that watching does not change what the
        // key does.
        return false;
    }
    const int key;
    const Qt::KeyboardModifiers modifiers;
    int pressed = 0;
};

// Everything a command could change, compared bit for bit.
bool sameModel(const modKomplex& a, const modKomplex& b) {
    // The coefficient vectors compare by length as well as by value. A field added to modKomplex
    // has to be added here too, or a command that changes it would go unnoticed.
    return a.Grad == b.Grad && a.KoeffRe == b.KoeffRe && a.KoeffIm == b.KoeffIm &&
           a.Radius == b.Radius && a.ZentrumRe == b.ZentrumRe && a.ZentrumIm == b.ZentrumIm &&
           a.RandLinks == b.RandLinks && a.RandRechts == b.RandRechts &&
           a.RandUnten == b.RandUnten && a.RandOben == b.RandOben && a.RasterRe == b.RasterRe &&
           a.RasterIm == b.RasterIm && a.FarbeHintergrund == b.FarbeHintergrund &&
           a.FarbeKoordinaten == b.FarbeKoordinaten && a.FarbeUrbild == b.FarbeUrbild &&
           a.FarbeBild == b.FarbeBild;
}

// f(z) = a1 z typed into the coefficient dialog of degree 1.
ModalDriver::Answer linearCoefficients(const QString& a1) {
    // The number in a field's name is the power of z it belongs to. a1 stays text so that a test
    // can type it with the decimal sign of its locale; "0" reads the same in both locales used
    // here.
    return answers::coefficients(
        {{"txtRe(1)", a1}, {"txtIm(1)", "0"}, {"txtRe(0)", "0"}, {"txtIm(0)", "0"}});
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls init() and cleanup()
// around each data row, so one row's window does not outlive it.
class MainWindowTest : public QObject {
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
    // A window of the test's own. Its modal driver closes any box that
    // bypasses the prompts, which would wait for a click forever, and the
    // test fails with it.
    MainWindowFixture& built();
    QWidget* client() const { return m_w->window.centralWidget(); }
    // Resizes the window so that its client area gets the given size in twips; false if it has not
    // got there within two seconds.
    bool resizeClient(QSize twips);

    // Owns the fixture between built() and cleanup(). It is null in a test that builds its window
    // by itself, as loadSetsStartValuesOnly() does.
    std::unique_ptr<MainWindowFixture> m_w;
};

void MainWindowTest::init() {
    // Repeated before each row because polynomialEndToEnd() changes the default locale and does
    // not put it back.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void MainWindowTest::cleanup() {
    // Copied first, because the list lives in the fixture that the next line destroys. The check
    // comes last, since a failing QVERIFY2 returns at once and would leave the window standing.
    const QStringList strays = m_w ? m_w->modal.closed : QStringList();
    m_w.reset();
    QVERIFY2(strays.isEmpty(), qPrintable("modal boxes besides the prompts: " + strays.join(", ")));
}

MainWindowFixture& MainWindowTest::built() {
    // The returned reference holds until cleanup() or the next call, which replaces the fixture.
    m_w = std::make_unique<MainWindowFixture>();
    return *m_w;
}

bool MainWindowTest::resizeClient(QSize twips) {
    // The division by a QSize operator rounds to whole pixels: 7000 twips are 466.67 pixels and
    // become 467.
    const QSize wanted = twips / twipsPerPixel;
    // The window is larger than its client area by the menu bar and whatever else surrounds it.
    // Adding the wanted change to the window's size keeps that surplus, provided the window has
    // been shown and laid out.
    m_w->window.resize(m_w->window.size() + wanted - client()->size());
    return QTest::qWaitFor([&] { return client()->size() == wanted; }, 2000);
}

void MainWindowTest::designedWindow() {
    MainWindowFixture& w = built();
    QVERIFY(w.show());
    QCOMPARE(w.window.windowTitle(),
             QString("Abbildung eines Kreises in der komplexen Zahlenebene"));
    const Qt::WindowFlags flags = w.window.windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(w.window.isWindow());
    // Sizable by its frame.
    QVERIFY(w.window.minimumSize() != w.window.maximumSize());
    QVERIFY(w.window.windowIcon().availableSizes().contains(QSize(32, 32)));
    // That is 584 x 431 pixels.
    QCOMPARE(inTwips(client()->size()), QSize(8760, 6465));
}

void MainWindowTest::designedControls_data() {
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
    // The plot leaves 225 twips of the client width and 1290 of its height: 8760 - 225 = 8535 and
    // 6465 - 1290 = 5175. resizeLaysOut() checks the same rule at other sizes.
    QTest::newRow("picGraph") << "picGraph" << QRect(120, 1200, 8535, 5175) << QString();
}

void MainWindowTest::designedControls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    // As designed, before the first showing lays the window out.
    MainWindowFixture& w = built();
    auto* widget = w.control<QWidget>(qPrintable(name));
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), client());
    // Must come before show(), or the layout made on showing would hide a wrong design geometry.
    QCOMPARE(inTwips(widget->geometry()), geometry);
    QVERIFY(w.show());
    QVERIFY(widget->isVisible());
    // The widget's type chooses the further checks. The plot is neither a label nor a check box,
    // so its empty caption is not compared.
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
        QCOMPARE(widget, w.window.picGraph());
        QCOMPARE(widget->cursor().shape(), Qt::CrossCursor);
    }
}

void MainWindowTest::focusMovesFromPlotToCheckBox() {
    MainWindowFixture& w = built();
    QVERIFY(w.show());
    QVERIFY(w.activate());
    w.window.picGraph()->setFocus();
    // A widget gets the focus only in an active window, so the Tab key has to wait until the focus
    // has really arrived.
    QTRY_COMPARE(QApplication::focusWidget(), w.window.picGraph());
    QTest::keyClick(w.window.picGraph(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.control<QCheckBox>("chkAusschnitt"));
}

void MainWindowTest::menuBar() {
    MainWindowFixture& w = built();
    QVERIFY(w.show());
    QStringList found;
    // A std::function, because the lambda calls itself for submenus and needs a name to do so. It
    // turns the menu tree into lines, two more spaces of indent for each level.
    const std::function<void(const QList<QAction*>&, const QString&)> walk =
        [&](const QList<QAction*>& actions, const QString& indent) {
            for (QAction* action : actions) {
                QStringList line;
                if (action->isSeparator()) {
                    found << indent + "separator";
                    continue;
                }
                // For a submenu the name is on the QMenu, not on the action that opens it.
                const QString name =
                    action->menu() ? action->menu()->objectName() : action->objectName();
                // toString() gives the portable form, so "Ctrl+S" does not depend on the system's
                // language. Without a shortcut the field is empty, but its separator stays:
                // "menEnde | Be&enden | ".
                line << name << action->text() << action->shortcut().toString();
                if (!action->isEnabled()) {
                    line << "disabled";
                }
                if (action->isCheckable() || !action->isVisible()) {
                    line << "checkable or hidden";
                }
                found << indent + line.join(" | ");
                if (action->menu()) {
                    walk(action->menu()->actions(), indent + "  ");
                }
            }
        };
    walk(w.window.menuBar()->actions(), QString());

    // Order, separators, mnemonics and states all count, so a change to the menu needs the same
    // change here.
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
        "  menAnimation | &Animation exportieren... | Ctrl+Shift+E",
        "menBearbeiten | &Bearbeiten | ",
        "  menKopieren | &Kopieren | Ctrl+C",
        "  menPolynom | &Polynom... | Ctrl+Y",
        "  menRadius | &Radius... | Ctrl+R",
        "  menZentrum | &Zentrum... | Ctrl+Z",
        // Beyond the designed menu, after a separator.
        "  separator",
        "  menFormel | &Formel... | Ctrl+F",
        "  menLatexKopieren | Formel als &LaTeX kopieren | ",
        "menAnsicht | &Ansicht | ",
        "  menAusschnitt | Aus&schnitt... | Ctrl+A",
        "  menMarkierung | &Markierung vergrößern | Ctrl+M | disabled",
        "  menFarben | &Farben | ",
        "    menHgf | &Hintergrund | ",
        "    menKof | &Koordinatensystem | ",
        "    menUkf | &Urbildkreis | ",
        "    menBkf | &Bildkreis | ",
        // Beyond the designed menu, after a separator, all off at the first start.
        "  separator",
        "  menStatusleiste | S&tatusleiste |  | checkable or hidden",
        "  menNullstellen | &Nullstellen zeigen |  | checkable or hidden",
        "  menGleicherMassstab | &Gleicher Maßstab |  | checkable or hidden",
        "  menDurchlaufsinn | &Durchlaufsinn zeigen |  | checkable or hidden",
        "  menRegler | &Regler |  | checkable or hidden",
        "  menPhasenportrait | &Phasenportrait |  | checkable or hidden",
        "  menEinfacheSchreibweise | &Einfache Schreibweise |  | checkable or hidden",
        "  menKurvenschar | Kurvensch&ar |  | checkable or hidden",
        "  menKritischePunkte | Kritische P&unkte |  | checkable or hidden",
        "  menZweiEbenen | &Zwei Ebenen |  | checkable or hidden",
        // Then how the window is presented, after a second separator: its
        // size, and the full screen.
        "  separator",
        "  menVergroessern | Darstellung &vergrößern | Ctrl++",
        "  menVerkleinern | Darstellung ver&kleinern | Ctrl+-",
        "  menOriginalgroesse | &Originalgröße | Ctrl+0",
        "  menVollbild | Vo&llbild | F11 | checkable or hidden",
        "  menKurvenbreite | Kurven&breite... | ",
        "menHilfe | &? | ",
        "  menIndex | &Hilfe | F1",
        "  menInfo | &Info... | ",
    };
    QCOMPARE(found, expected);
}

void MainWindowTest::loadSetsStartValuesOnly() {
    // Whatever the model held before, the window sets its defaults and
    // leaves the view window and the grid steps alone.
    modKomplex model;
    // The values differ from the defaults checked below, so a field the window failed to set would
    // show.
    model.Grad = 2;
    model.KoeffRe = {1, 2, 3};
    model.KoeffIm = {4, 5, 6};
    model.Radius = 7;
    model.ZentrumRe = 8;
    model.ZentrumIm = -9;
    model.RandLinks = -1.25;
    model.RandRechts = 3.5;
    model.RandUnten = -0.75;
    model.RandOben = 2.125;
    model.RasterRe = 0.25;
    model.RasterIm = 0.5;
    model.FarbeHintergrund = 0x123456;
    model.FarbeKoordinaten = 0x654321;
    model.FarbeUrbild = 0x00FF00;
    model.FarbeBild = 0x00FF00;
    ScriptedPrompts prompts;
    // Built directly on this model and not shown, so what is checked is the work of the
    // constructor alone. Model and prompts are declared first and therefore outlive the window.
    const frmKomplex window(model, &prompts);

    QCOMPARE(model.Grad, std::int16_t(0));
    QCOMPARE(model.Radius, 1.0);
    QCOMPARE(model.ZentrumRe, 0.0);
    QCOMPARE(model.ZentrumIm, 0.0);
    QCOMPARE(model.FarbeHintergrund, Farbe(0xFFFFFF));
    QCOMPARE(model.FarbeKoordinaten, Farbe(0x000000));
    // Farbe keeps red in the lowest byte, unlike QRgb: 0xFF0000 is the blue circle of the drawing
    // tests and 0x0000FF their red image curve.
    QCOMPARE(model.FarbeUrbild, Farbe(0xFF0000));
    QCOMPARE(model.FarbeBild, Farbe(0x0000FF));
    QCOMPARE(model.RandLinks, -1.25);
    QCOMPARE(model.RandRechts, 3.5);
    QCOMPARE(model.RandUnten, -0.75);
    QCOMPARE(model.RandOben, 2.125);
    QCOMPARE(model.RasterRe, 0.25);
    QCOMPARE(model.RasterIm, 0.5);
    QVERIFY(prompts.asked.empty());
    QVERIFY(prompts.warned.empty());
}

void MainWindowTest::startShowsWhitePlotArea() {
    MainWindowFixture& w = built();
    QVERIFY(w.show());
    PlotArea* plot = w.window.picGraph();
    const QImage image = plot->image();
    QCOMPARE(image.size(), plot->contentsRect().size());
    // The white pixels must reach all four edges of the image.
    QCOMPARE(boundingBox(image, white), QRect(QPoint(0, 0), image.size()));
    // And the widget shows it.
    const QImage shown =
        plot->grab(plot->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    // The conversion to RGB32 above makes pixel() report an alpha of FF, which the comparison with
    // white needs.
    QCOMPARE(boundingBox(shown, white), QRect(QPoint(0, 0), shown.size()));
    // Both edges are still 0: no view window has been fitted before the first polynomial is
    // entered.
    QCOMPARE(w.model.RandLinks, 0.0);
    QCOMPARE(w.model.RandRechts, 0.0);
}

void MainWindowTest::resizeLaysOut_data() {
    QTest::addColumn<QSize>("client");
    QTest::newRow("design") << QSize(8760, 6465);
    QTest::newRow("larger") << QSize(12000, 9000);
    QTest::newRow("smaller") << QSize(4500, 3000);
    QTest::newRow("narrow and tall") << QSize(3600, 7500);
    // 240 x 1305 twips leave a plot of 15 x 15 twips, which is one pixel.
    QTest::newRow("one-pixel plot") << QSize(225 + 15, 1290 + 15);
}

void MainWindowTest::resizeLaysOut() {
    QFETCH(QSize, client);
    QVERIFY(built().show());
    QVERIFY(resizeClient(client));
    const int w = client.width();
    const int h = client.height();
    // The plot takes up the change in both directions: a client area of 12000 x 9000 gives it
    // 11775 x 7710. The polynomial label grows in width alone, and the other controls keep their
    // place and size.
    QCOMPARE(inTwips(m_w->window.picGraph()->geometry()), QRect(120, 1200, w - 225, h - 1290));
    QCOMPARE(inTwips(m_w->control<QLabel>("lblPolynom")->geometry()),
             QRect(120, 120, w - 225, 255));
    QCOMPARE(inTwips(m_w->control<QLabel>("lblZentrum")->geometry()), QRect(120, 480, 3255, 255));
    QCOMPARE(inTwips(m_w->control<QLabel>("lblRadius")->geometry()), QRect(120, 840, 2655, 255));
    QCOMPARE(inTwips(m_w->control<QCheckBox>("chkAusschnitt")->geometry()),
             QRect(3480, 720, 1815, 375));
}

void MainWindowTest::minimumSizeKeepsPlotArea() {
    MainWindowFixture& w = built();
    QVERIFY(w.show());
    QVERIFY(w.enterPolynomial("1", linearCoefficients("2")));
    // Qt raises a requested size to the minimum size, so this ends at the smallest size the window
    // allows.
    w.window.resize(1, 1);
    // The window stops where the client area still holds the layout.
    QTRY_VERIFY(w.window.rect().contains(client()->geometry()));
    const QSize shrunk = client()->size();
    QVERIFY(w.window.picGraph()->width() >= 1);
    QVERIFY(w.window.picGraph()->height() >= 1);
    // The layout rule still holds at the smallest size.
    QCOMPARE(inTwips(w.window.picGraph()->size()), inTwips(shrunk) - QSize(225, 1290));
    QVERIFY(w.prompts.warned.empty());
    // Growing again draws the picture anew.
    QVERIFY(resizeClient(QSize(8760, 6465)));
    QString why;
    // The view was fitted to the image curve, so the red circle touches all four edges again at
    // the designed size.
    QVERIFY2(spans(w.window.picGraph()->image(), red, QRectF(0, 0, 1, 1), why), qPrintable(why));
}

void MainWindowTest::resizeRedrawsSameViewStretched_data() {
    QTest::addColumn<QSize>("client");
    QTest::newRow("larger") << QSize(12000, 9000);
    QTest::newRow("smaller and wider") << QSize(9900, 4500);
}

void MainWindowTest::resizeRedrawsSameViewStretched() {
    QFETCH(QSize, client);
    MainWindowFixture& w = built();
    QVERIFY(w.show());
    QVERIFY(w.enterPolynomial("1", linearCoefficients("2")));
    // A view other than the fitted one, as "Aus&schnitt..." leaves it: a
    // refit on resize would show.
    w.model.RandLinks = -4;
    w.model.RandRechts = 4;
    w.model.RandUnten = -3;
    w.model.RandOben = 3;
    w.model.RasterRe = 1;
    w.model.RasterIm = 1;
    // Copied after the changes by hand: from here on the resize may redraw the picture but must
    // leave the model as it is.
    const modKomplex before = w.model;

    QVERIFY(resizeClient(client));
    QVERIFY(sameModel(w.model, before));
    PlotArea* plot = w.window.picGraph();
    const QImage image = plot->image();
    QCOMPARE(image.size(), plot->contentsRect().size());
    QString why;
    // f(z) = 2z: the image curve is the circle of radius 2, the circle itself
    // has radius 1, both around the origin in the middle of the view.
    QVERIFY2(spans(image, red, QRectF(2.0 / 8, 1.0 / 6, 4.0 / 8, 4.0 / 6), why), qPrintable(why));
    // The view is 8 wide and 6 high, and the circle runs from -1 to 1, so it starts 3/8 from the
    // left and 2/6 from the top. In the larger window the image is 781 x 510, which makes it about
    // 195 wide and 170 high: the picture is stretched, not kept round.
    QVERIFY2(spans(image, blue, QRectF(3.0 / 8, 2.0 / 6, 2.0 / 8, 2.0 / 6), why), qPrintable(why));
    QVERIFY(w.prompts.warned.empty());
}

void MainWindowTest::resizeWithOverflowShowsNoWarning() {
    MainWindowFixture& w = built();
    QVERIFY(w.show());
    // z^4 of a circle point of radius 1e100 is beyond the double range.
    w.model.setDegree(4);
    // setDegree() has to come first, because the coefficient vectors need an entry for the power 4
    // before it can be written.
    w.model.KoeffRe[4] = 1;
    w.model.Radius = 1e100;
    // View window and grid are set by hand, so that a redraw has a usable view without the fitting
    // that entering a polynomial would do.
    w.model.RandLinks = -1;
    w.model.RandRechts = 1;
    w.model.RandUnten = -1;
    w.model.RandOben = 1;
    w.model.RasterRe = 0.5;
    w.model.RasterIm = 0.5;
    const modKomplex before = w.model;
    // Two resizes, so that the second also starts from a picture whose curve has overflowed.
    QVERIFY(resizeClient(QSize(9000, 7000)));
    QVERIFY(resizeClient(QSize(6000, 5000)));
    QVERIFY(w.prompts.warned.empty());
    QVERIFY(sameModel(w.model, before));
    QVERIFY(w.window.isVisible());
}

void MainWindowTest::polynomialEndToEnd_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("a1");
    QTest::newRow("decimal point") << QLocale(QLocale::English, QLocale::UnitedStates) << "2.0";
    QTest::newRow("decimal comma") << QLocale(QLocale::German, QLocale::Germany) << "2,0";
}

void MainWindowTest::polynomialEndToEnd() {
    QFETCH(QLocale, locale);
    QFETCH(QString, a1);
    // Set before the window is built, so that window, prompts and dialog all work in the row's
    // locale.
    QLocale::setDefault(locale);
    MainWindowFixture& w = built();
    QVERIFY(w.show());
    QVERIFY(w.enterPolynomial("1", linearCoefficients(a1)));

    // The one prompt is for the degree; the coefficients come from the dialog, which the modal
    // driver answers.
    QCOMPARE(w.prompts.asked.size(), std::size_t(1));
    QVERIFY(w.prompts.warned.empty());
    // The label repeats the coefficient as it was typed, with its decimal sign: "2,0" gives (2,0 +
    // 0i).
    QCOMPARE(w.control<QLabel>("lblPolynom")->text(),
             "w = f(z) = (" + a1 + " + 0i) * z^1 + (0 + 0i)");
    QCOMPARE(w.model.Grad, std::int16_t(1));
    // The index is the power of z: {0, 2} is 0 + 2z.
    QCOMPARE(w.model.KoeffRe, (std::vector<double>{0, 2}));
    // Fitted to the image curve 2z, which reaches 2 and -2 exactly at the
    // samples of angle 0, pi/2, pi and 3pi/2.
    QCOMPARE(w.model.RandLinks, -2.0);
    QCOMPARE(w.model.RandRechts, 2.0);
    QCOMPARE(w.model.RandUnten, -2.0);
    QCOMPARE(w.model.RandOben, 2.0);
    // The expected step comes from the model's own function, so this checks that the grid was
    // worked out from the fitted edges, not which step that gives.
    QCOMPARE(w.model.RasterRe, modKomplex::Raster(-2, 2));
    QCOMPARE(w.model.RasterIm, modKomplex::Raster(-2, 2));

    const QImage image = w.window.picGraph()->image();
    QString why;
    QVERIFY2(spans(image, red, QRectF(0, 0, 1, 1), why), qPrintable(why));
    // The circle of radius 1 fills the middle half of a view that reaches from -2 to 2.
    QVERIFY2(spans(image, blue, QRectF(0.25, 0.25, 0.5, 0.5), why), qPrintable(why));
}

void MainWindowTest::overflowAfterOkWarnsOnce() {
    MainWindowFixture& w = built();
    QVERIFY(w.show());
    // Written straight into the model, so the overflow appears only when the entered polynomial is
    // worked out.
    w.model.Radius = 1e100;
    QList<std::pair<QString, QString>> texts;
    for (int k = 0; k <= 4; ++k) {
        // All coefficients are 0 but the one of z^4, and the fourth power of 1e100 is 1e400,
        // beyond the largest double of about 1.8e308.
        texts.append({QString("txtRe(%1)").arg(k), k == 4 ? "1" : "0"});
        texts.append({QString("txtIm(%1)").arg(k), "0"});
    }
    w.prompts.answers << "4";
    w.modal.expect({answers::coefficients(texts)});
    w.trigger("menPolynom");
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w.prompts.warned[0].title, QString("Orbiskop"));
    QVERIFY2(w.prompts.warned[0].text.endsWith("(Überlauf)"), qPrintable(w.prompts.warned[0].text));
    // The dialog stays open with the entries to mend; closing it leaves the
    // program as it was before the command.
    QCOMPARE(w.modal.answered, 1);
    // One answer was scripted, so the dialog that stayed open found none left and the driver
    // closed it. This entry is therefore the proof that the dialog did not close by itself.
    QCOMPARE(w.modal.closed, QStringList{"frmPolynom: no answer left"});
    // This closing was expected. Left in the list, it would make cleanup() fail the test.
    w.modal.closed.clear();
    QCOMPARE(w.control<QLabel>("lblPolynom")->text(), QString("w = f(z) ="));
    QCOMPARE(w.model.Grad, std::int16_t(0));

    // The window goes on working: the next polynomial is drawn as usual.
    w.model.Radius = 1;
    QVERIFY(w.enterPolynomial("1", linearCoefficients("2")));
    // Still the one warning from before: the second polynomial adds none.
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w.model.RandRechts, 2.0);
    QString why;
    QVERIFY2(spans(w.window.picGraph()->image(), blue, QRectF(0.25, 0.25, 0.5, 0.5), why),
             qPrintable(why));
}

void MainWindowTest::shortcutsReachTheirItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Typed as KeyboardModifiers, because a data row accepts only values of exactly the column's
    // type and Qt::ControlModifier alone is of the type KeyboardModifier.
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+S") << "menBild" << int(Qt::Key_S) << ctrl;
    QTest::newRow("Ctrl+P") << "menDrucken" << int(Qt::Key_P) << ctrl;
    QTest::newRow("Ctrl+C") << "menKopieren" << int(Qt::Key_C) << ctrl;
    QTest::newRow("Ctrl+Y") << "menPolynom" << int(Qt::Key_Y) << ctrl;
    QTest::newRow("Ctrl+R") << "menRadius" << int(Qt::Key_R) << ctrl;
    QTest::newRow("Ctrl+Z") << "menZentrum" << int(Qt::Key_Z) << ctrl;
    QTest::newRow("Ctrl+A") << "menAusschnitt" << int(Qt::Key_A) << ctrl;
    QTest::newRow("Ctrl+F") << "menFormel" << int(Qt::Key_F) << ctrl;
    QTest::newRow("F1") << "menIndex" << int(Qt::Key_F1) << Qt::KeyboardModifiers();
}

void MainWindowTest::shortcutsReachTheirItems() {
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    MainWindowFixture& w = built();
    QVERIFY(w.show());
    QVERIFY(w.activate());
    // Only whether the key reaches the item counts here, not its command.
    QAction* action = w.item(qPrintable(name));
    QVERIFY(action);
    // Takes the command off the item, which would otherwise open a dialog or prompt. It must come
    // before the spy is made, since it cuts every connection of the signal.
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    QSignalSpy triggered(action, &QAction::triggered);
    // Qt offers the key to the shortcuts first, and a window's shortcuts work only while it is
    // active, hence the activation above.
    QTest::keyClick(&w.window, Qt::Key(key), modifiers);
    QCOMPARE(triggered.count(), 1);
}

void MainWindowTest::ctrlMDoesNothingWhileDisabled() {
    MainWindowFixture& w = built();
    QVERIFY(w.show());
    QVERIFY(w.enterPolynomial("1", linearCoefficients("2")));
    QVERIFY(w.activate());
    QAction* markierung = w.item("menMarkierung");
    QVERIFY(!markierung->isEnabled());
    QSignalSpy triggered(markierung, &QAction::triggered);
    // Model, picture and number of prompts are taken after the polynomial was drawn, so that a
    // zoom or redraw set off by the key would show against them.
    const modKomplex before = w.model;
    const QImage picture = w.window.picGraph()->image();
    const std::size_t asked = w.prompts.asked.size();

    // Created just before the click, so that no earlier key press is counted.
    PlainKey plain(Qt::Key_M, Qt::ControlModifier);
    QTest::keyClick(&w.window, Qt::Key_M, Qt::ControlModifier);
    // No shortcut took the key, and what it set going has run.
    QCOMPARE(plain.pressed, 1);
    // An action triggered through the event queue would come only now, so the checks for "nothing
    // happened" have to wait for it.
    QVERIFY(pendingEventsHandled());
    QCOMPARE(triggered.count(), 0);
    QVERIFY(sameModel(w.model, before));
    QCOMPARE(w.window.picGraph()->image(), picture);
    QCOMPARE(w.prompts.asked.size(), asked);
    QVERIFY(w.prompts.warned.empty());
    QVERIFY(!markierung->isEnabled());
}

void MainWindowTest::endingLeavesTheEventLoop_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Be&enden") << true;
    QTest::newRow("closing the window") << false;
}

void MainWindowTest::endingLeavesTheEventLoop() {
    QFETCH(bool, byMenu);
    MainWindowFixture& w = built();
    QVERIFY(w.show());
    QVERIFY(w.enterPolynomial("1", linearCoefficients("2")));
    // Leaves a marking on the plot, so that the program is ended with one showing.
    w.window.picGraph()->setRahmen({1, 1, 1, 0.5});
    w.window.picGraph()->setRahmenVisible(true);
    // Another top-level window must not keep the program alive.
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));

    // A timer of 0 ms fires once the event loop runs. Ended before exec() started, the loop would
    // have nothing to leave.
    QTimer::singleShot(0, &w.window, [&] {
        if (byMenu) {
            w.item("menEnde")->trigger();
        } else {
            w.window.close();
        }
    });
    bool timedOut = false;
    QTimer safety;
    safety.setSingleShot(true);
    // Without this a loop that does not end would hang the whole test run. The flag tells this way
    // out from an ordinary end.
    safety.callOnTimeout([&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    safety.start(5000);
    QElapsedTimer clock;
    clock.start();
    const int code = QCoreApplication::exec();
    safety.stop();

    // Checked first, because after a timeout the exit code is 1 as well and the message here says
    // why.
    QVERIFY2(!timedOut, "the event loop was still running after 5 s");
    QCOMPARE(code, 0);
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(!w.window.isVisible());
    // Ending the program closes the other top-level window too, whichever way it was ended.
    QVERIFY(!other.isVisible());
    // The one prompt is the degree asked for above; ending asks nothing further.
    QCOMPARE(w.prompts.asked.size(), std::size_t(1));
    QVERIFY(w.prompts.warned.empty());
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
