/*
 * Builds the main window and turns menu commands and mouse drags into changes of one shared model,
 * which redraw() then hands to Zeichnen together with the plot area. Commands that ask for input,
 * and the enlargement of a marking, run inside allOrNothing(), which restores the model when the
 * arithmetic fails. The zeros of the polynomial are solved on demand and cached, so polynom() has
 * to drop them whenever f changes. Controls and menus must both exist before the first resize
 * event of the client area, because layOut() reaches labels, plot area and checkable items.
 */
#include "frmKomplex.h"

#include "ArgumentBar.h"
#include "ArithmeticError.h"
#include "BitmapFile.h"
#include "HelpFile.h"
#include "Marking.h"
#include "ParameterPrompts.h"
#include "PlotArea.h"
#include "PolynomCommand.h"
#include "PrintCommand.h"
#include "QtCommonDialog.h"
#include "QtPrompts.h"
#include "SkipOnError.h"
#include "Twips.h"
#include "Winding.h"
#include "Zeichnen.h"
#include "frmAbout.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QSettings>

#include <cmath>

namespace {

// Size of the client area in twips. The menu bar is not part of it, so its height is added
// wherever the window is resized.
constexpr int designWidth = 8760;
constexpr int designHeight = 6465;
// What the plot area leaves of the client area, right and below it.
constexpr int plotWidthMargin = 225;
// Taken from the designed size these give the plot area set in buildControls(): 8760 - 225 = 8535
// wide and 6465 - 1290 = 5175 high. Changing one of the numbers means changing the other place
// too.
constexpr int plotHeightMargin = 1290;

// A caption cut off at its designed width shows in full as the label's tooltip.
void updateTip(QLabel* label) {
    const bool cut =
        label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width();
    // Setting an empty tooltip matters as well: it removes the one left by an earlier, longer text
    // or a narrower label.
    label->setToolTip(cut ? label->text() : QString());
}

void setCaption(QLabel* label, const QString& text) {
    label->setText(text);
    updateTip(label);
}

// An image curve with a sample beyond the number range has no winding number.
std::optional<int> windingOf(const modKomplex& model, const plot::Samples& samples) {
    // A result needs more finite samples than there are segments; with exactly plot::segments of
    // them the curve already counts as broken.
    if (samples.finite <= plot::segments) {
        return std::nullopt;
    }
    return windingNumber(model, samples.cosT, samples.sinT, samples.re, samples.im);
}

// The views beyond the designed window are remembered by their item's name.
QString settingKey(const QAction* view) {
    // For example "Ansicht/menNullstellen". Renaming an item's object name therefore loses the
    // choice the user stored under the old one.
    return "Ansicht/" + view->objectName();
}

void remember(const QAction* view) {
    QSettings("Orbiskop", "Orbiskop").setValue(settingKey(view), view->isChecked());
}

} // namespace

// The members are initialised in the order the header declares them, so m_ownPrompts and
// m_ownCommonDialog exist before the references beside them are bound. The own objects are made
// only when the caller passes none, and a passed object stays the caller's and must outlive the
// window.
frmKomplex::frmKomplex(modKomplex& model, Prompts* prompts, CommonDialog* commonDialog)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_model(model), m_ownPrompts(prompts ? nullptr : std::make_unique<QtPrompts>(this)),
      m_prompts(prompts ? *prompts : *m_ownPrompts),
      m_ownCommonDialog(commonDialog ? nullptr : std::make_unique<QtCommonDialog>(this)),
      m_cdgKomplex(commonDialog ? *commonDialog : *m_ownCommonDialog) {
    setObjectName("frmKomplex");
    setWindowTitle("Abbildung eines Kreises in der komplexen Zahlenebene");
    // The icon is a resource of this static library, which no linker keeps
    // unless something refers to it.
    Q_INIT_RESOURCE(resources);
    setWindowIcon(QIcon(":/orbiskop.xpm"));
    m_cdgKomplex.HelpFile = helpFilePath(QCoreApplication::applicationDirPath());
    buildControls();
    buildMenus();
    // The Load event: defaults only, nothing drawn.
    m_model.setStartValues();
    resize(twips::toPixels(designWidth),
           twips::toPixels(designHeight) + menuBar()->sizeHint().height());
    // The stored check state was restored before the toggled signal was connected, so the bar has
    // to be shown by hand here. This comes after setStartValues(), because the counts are computed
    // from the model.
    if (m_menStatusleiste->isChecked()) {
        showStatusBar(true);
    }
}

// Defined here and not in the header, because deleting m_printer needs the complete QPrinter,
// which the header only declares.
frmKomplex::~frmKomplex() = default;

void frmKomplex::buildControls() {
    m_client = new QWidget(this);
    m_client->setObjectName("client");
    setCentralWidget(m_client);
    // Small enough to drag, large enough that the plot area keeps a pixel.
    m_client->setMinimumSize(twips::toPixels(plotWidthMargin) + 1,
                             twips::toPixels(plotHeightMargin) + 1);
    m_client->installEventFilter(this);

    const auto label = [&](const char* name, const QString& caption, QRect geometry) {
        auto* l = new QLabel(caption, m_client);
        l->setObjectName(name);
        l->setGeometry(geometry);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    m_lblPolynom = label("lblPolynom", "w = f(z) =", twips::rect(120, 120, 5895, 255));
    m_lblZentrum =
        label("lblZentrum", "Zentrum des Urbidkreises: 0 + 0i", twips::rect(120, 480, 3255, 255));
    m_lblRadius =
        label("lblRadius", "Radius des Urbildkreises: 1", twips::rect(120, 840, 2655, 255));

    m_picGraph = new PlotArea(m_client);
    m_picGraph->setObjectName("picGraph");
    m_picGraph->installEventFilter(this);
    m_picGraph->setGeometry(twips::rect(120, 1200, 8535, 5175));

    m_chkAusschnitt = new QCheckBox("Ausschnitt anpassen", m_client);
    m_chkAusschnitt->setObjectName("chkAusschnitt");
    m_chkAusschnitt->setGeometry(twips::rect(3480, 720, 1815, 375));
    // Set from the start, so radius() and zentrum() refit the view until the user clears the box.
    m_chkAusschnitt->setChecked(true);
    m_picGraph->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(m_picGraph, m_chkAusschnitt);

    // A press reports the one button that went down, a move the buttons held; both handlers
    // compare with LeftButton and drop the second int.
    connect(m_picGraph, &PlotArea::mouseDown, this,
            [this](int button, int, float x, float y) { plotMouseDown(button, x, y); });
    connect(m_picGraph, &PlotArea::mouseMove, this,
            [this](int buttons, int, float x, float y) { plotMouseMove(buttons, x, y); });
    connect(m_picGraph, &PlotArea::mouseUp, this, [this] { plotMouseUp(); });
}

// The caller connects the returned action. The object name is more than a label for the two
// remembered views, since settingKey() builds their key from it.
QAction* frmKomplex::addItem(QMenu* menu, const char* name, const QString& caption,
                             const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

void frmKomplex::buildMenus() {
    // A null parent puts the menu on the menu bar, otherwise it becomes a submenu. The menu and
    // the action that opens it get the same object name.
    const auto menu = [&](QMenu* parent, const char* name, const QString& caption) {
        QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };
    QMenu* datei = menu(nullptr, "menDatei", "&Datei");
    connect(addItem(datei, "menBild", "Bild &speichern", QKeySequence("Ctrl+S")),
            &QAction::triggered, this, &frmKomplex::bildSpeichern);
    connect(addItem(datei, "menDrucken", "Bild &drucken", QKeySequence("Ctrl+P")),
            &QAction::triggered, this, &frmKomplex::bildDrucken);
    connect(addItem(datei, "menEnde", "Be&enden"), &QAction::triggered, qApp, &QApplication::quit);

    QMenu* bearbeiten = menu(nullptr, "menBearbeiten", "&Bearbeiten");
    connect(addItem(bearbeiten, "menKopieren", "&Kopieren", QKeySequence("Ctrl+C")),
            &QAction::triggered, this, &frmKomplex::kopieren);
    connect(addItem(bearbeiten, "menPolynom", "&Polynom...", QKeySequence("Ctrl+Y")),
            &QAction::triggered, this, &frmKomplex::polynom);
    connect(addItem(bearbeiten, "menRadius", "&Radius...", QKeySequence("Ctrl+R")),
            &QAction::triggered, this, &frmKomplex::radius);
    connect(addItem(bearbeiten, "menZentrum", "&Zentrum...", QKeySequence("Ctrl+Z")),
            &QAction::triggered, this, &frmKomplex::zentrum);

    QMenu* ansicht = menu(nullptr, "menAnsicht", "&Ansicht");
    connect(addItem(ansicht, "menAusschnitt", "Aus&schnitt...", QKeySequence("Ctrl+A")),
            &QAction::triggered, this, &frmKomplex::ausschnitt);
    m_menMarkierung =
        addItem(ansicht, "menMarkierung", "&Markierung vergrößern", QKeySequence("Ctrl+M"));
    // Stays off, and Ctrl+M with it, until plotMouseUp() finds a rectangle worth enlarging.
    m_menMarkierung->setEnabled(false);
    connect(m_menMarkierung, &QAction::triggered, this, &frmKomplex::markierungVergroessern);
    QMenu* farben = menu(ansicht, "menFarben", "&Farben");
    // The pointer to member is captured by value, because the inner lambda runs long after this
    // call has returned.
    const auto farbe = [&](const char* name, const QString& caption, Farbe modKomplex::*variable) {
        connect(addItem(farben, name, caption), &QAction::triggered, this,
                [this, variable] { farbeWaehlen(variable); });
    };
    farbe("menHgf", "&Hintergrund", &modKomplex::FarbeHintergrund);
    farbe("menKof", "&Koordinatensystem", &modKomplex::FarbeKoordinaten);
    farbe("menUkf", "&Urbildkreis", &modKomplex::FarbeUrbild);
    farbe("menBkf", "&Bildkreis", &modKomplex::FarbeBild);
    buildExtraViews(ansicht);

    QMenu* hilfe = menu(nullptr, "menHilfe", "&?");
    connect(addItem(hilfe, "menIndex", "&Hilfe", QKeySequence(Qt::Key_F1)), &QAction::triggered,
            this, &frmKomplex::hilfe);
    connect(addItem(hilfe, "menInfo", "&Info..."), &QAction::triggered, this, [this] {
        frmAbout about(this);
        about.exec();
    });
}

bool frmKomplex::eventFilter(QObject* watched, QEvent* event) {
    // The client area already has its new size when the resize event arrives, so layOut() can read
    // it directly. Both cases only watch: the event is passed on and still reaches its widget.
    if (watched == m_client && event->type() == QEvent::Resize) {
        layOut();
    }
    if (watched == m_picGraph && event->type() == QEvent::Leave && m_statusBar) {
        m_statusBar->showPointer(QString());
    }
    return QMainWindow::eventFilter(watched, event);
}

// Only sizes change, the top left corners stay. The formula label grows to the width of the plot
// area, so its tooltip has to be judged again, while the two circle captions keep their width. The
// redraw does not fit, so resizing the window leaves the chosen view as it is.
void frmKomplex::layOut() {
    const int w = twips::fromPixels(m_client->width());
    const int h = twips::fromPixels(m_client->height());
    m_picGraph->resize(twips::toPixels(w - plotWidthMargin), twips::toPixels(h - plotHeightMargin));
    m_lblPolynom->resize(twips::toPixels(w - plotWidthMargin), m_lblPolynom->height());
    updateTip(m_lblPolynom);
    try {
        redraw(false);
    } catch (const ArithmeticError&) {
        // Dragging the frame must not open a box on every step; the picture
        // stays as it was.
    }
}

bool frmKomplex::allOrNothing(Input input, const std::function<void()>& command) {
    // A copy of the whole model, so a command may change several values before the drawing fails.
    const modKomplex before = m_model;
    try {
        command();
        return true;
    } catch (const ArithmeticError& error) {
        // The message has to be made before the model is put back, since it is written from the
        // values that failed. The restore in turn comes before the warning, so whatever redraws
        // while the warning is open uses the old values. The formula caption is not restored here;
        // polynom() does that itself.
        const QString message = failureMessage(input, error, m_model);
        m_model = before;
        setCaption(m_lblRadius, radiusCaption(m_model));
        setCaption(m_lblZentrum, centreCaption(m_model));
        m_prompts.warning(message, "Orbiskop");
        return false;
    }
}

void frmKomplex::redraw(bool fit) {
    ZeichnenExtras extras;
    // A constant, Grad 0, gets no crosses. The pointer leads into m_zeros, which outlives the
    // drawing.
    if (m_menNullstellen->isChecked() && m_model.Grad > 0) {
        extras.zeros = &zeros().zeros;
    }
    if (m_menStatusleiste->isChecked()) {
        // The counts reuse the samples handed over by the drawing, so the curve need not be
        // sampled a second time.
        extras.drawn = [this](const plot::Samples& samples) {
            showCounts(windingOf(m_model, samples));
        };
    }
    Zeichnen(m_model, *m_picGraph, fit, extras);
}

void frmKomplex::polynom() {
    // Read before the command runs, because the first callback below already overwrites the label
    // with the new formula.
    const QString shown = m_lblPolynom->text();
    runPolynomCommand(this, m_model, m_prompts,
                      {[this](const QString& formula) { setCaption(m_lblPolynom, formula); },
                       [this, shown] {
                           // Must come before the redraw, which would otherwise mark and count the
                           // zeros of the previous polynomial. The result tells runPolynomCommand
                           // whether the new one was drawn.
                           m_zerosKnown = false;
                           if (allOrNothing(Input::Polynom, [this] { redraw(true); })) {
                               return true;
                           }
                           // The zeros found are those of the refused polynomial.
                           m_zerosKnown = false;
                           // The formula shown belongs to the picture, which stayed.
                           setCaption(m_lblPolynom, shown);
                           return false;
                       }});
}

void frmKomplex::ausschnitt() {
    allOrNothing(Input::Ausschnitt, [this] {
        askViewWindow(m_model, m_prompts);
        // No fitting here: it would replace the window the user has just entered.
        redraw(false);
    });
}

void frmKomplex::radius() {
    allOrNothing(Input::Radius, [this] {
        askRadius(m_model, m_prompts);
        // The caption changes before the redraw is known to succeed; if that fails, allOrNothing()
        // writes it again from the restored model.
        setCaption(m_lblRadius, radiusCaption(m_model));
        redraw(m_chkAusschnitt->isChecked());
    });
}

void frmKomplex::zentrum() {
    allOrNothing(Input::Zentrum, [this] {
        askCentre(m_model, m_prompts);
        setCaption(m_lblZentrum, centreCaption(m_model));
        redraw(m_chkAusschnitt->isChecked());
    });
}

void frmKomplex::plotMouseDown(int button, float x, float y) {
    if (button != PlotArea::LeftButton) {
        return;
    }
    // A new press drops the previous marking. The rectangle stays hidden until the mouse moves
    // with the left button held, so a plain click shows none.
    m_picGraph->setRahmenVisible(false);
    m_picGraph->setRahmen({x, y, 0, 0});
    StartX = x;
    StartY = y;
}

void frmKomplex::plotMouseMove(int buttons, float x, float y) {
    const QString pointer = pointerText(m_model, x, y);
    m_picGraph->setPointerText(pointer);
    if (m_statusBar) {
        m_statusBar->showPointer(pointer);
    }
    // The pointer text above follows every move, but the rectangle only one with exactly the left
    // button; any other value leaves it as it was.
    if (buttons != PlotArea::LeftButton) {
        return;
    }
    m_picGraph->setRahmenVisible(true);
    // The corner is the smaller value on each axis and the extents are absolute, so a drag may go
    // in any direction. From (2, 1) to (-1, 3) this gives {-1, 1, 3, 2}.
    m_picGraph->setRahmen({x < StartX ? x : StartX, y < StartY ? y : StartY, std::abs(x - StartX),
                           std::abs(y - StartY)});
}

void frmKomplex::plotMouseUp() {
    // A drag that ended where it began marks nothing.
    if (!marksArea(m_picGraph->rahmen())) {
        m_picGraph->setRahmenVisible(false);
    }
    m_menMarkierung->setEnabled(m_picGraph->isRahmenVisible());
}

void frmKomplex::markierungVergroessern() {
    const Rahmen marked = m_picGraph->rahmen();
    // The menu item is updated only on release, so during a new press it can still be enabled from
    // an earlier marking although the rectangle is hidden.
    if (!m_picGraph->isRahmenVisible() || !marksArea(marked)) {
        return;
    }
    // The enlargement is tried on a copy, so a marking too small to resolve leaves the model
    // untouched.
    modKomplex enlarged = m_model;
    bool resolvable = false;
    try {
        enlargeToMarking(enlarged, marked);
        resolvable = ticksResolvable(enlarged);
    } catch (const ArithmeticError&) {
        // No grid step for the marked window: it cannot be resolved either.
    }
    if (resolvable) {
        allOrNothing(Input::Markierung, [&] {
            // Assigned inside the command, after allOrNothing() has taken its copy; assigned
            // earlier, a failed redraw would restore the enlarged window and not the former one.
            m_model = enlarged;
            redraw(false);
        });
    } else {
        m_prompts.warning(zoomTooSmallMessage(), "Orbiskop");
    }
    // Either way the rectangle no longer fits what is shown.
    m_picGraph->setRahmenVisible(false);
    m_menMarkierung->setEnabled(false);
}

void frmKomplex::bildSpeichern() {
    SkipOnError mode;
    mode.run([&] { m_cdgKomplex.ShowSave(); });
    // The write is reached only if the dialog was not cancelled, and the warning only if that
    // write failed.
    if (!mode.cancelled() &&
        !mode.run([&] { writeBitmap(m_picGraph->image(), m_cdgKomplex.FileName); })) {
        // The user confirmed a name and must not believe the picture is there.
        m_prompts.warning(
            QString("Das Bild konnte nicht als „%1“ gespeichert werden.\n%2")
                .arg(QDir::toNativeSeparators(m_cdgKomplex.FileName), mode.pendingReason()),
            "Bild speichern");
    }
    // Comes last, because the warning still needs the pending reason.
    mode.clear();
}

void frmKomplex::bildDrucken() {
    // The same condition as in redraw(), so the print carries the crosses exactly when the picture
    // is asked to.
    const bool marked = m_menNullstellen->isChecked() && m_model.Grad > 0;
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    runPrintCommand(m_model, *m_picGraph, m_cdgKomplex, *m_printer, m_prompts, nullptr,
                    marked ? &zeros().zeros : nullptr);
}

void frmKomplex::kopieren() {
    // Without a clipboard there is nowhere to put it; nothing else to do.
    if (QClipboard* clipboard = QApplication::clipboard()) {
        clipboard->setImage(m_picGraph->image());
    }
}

void frmKomplex::farbeWaehlen(Farbe modKomplex::*farbe) {
    SkipOnError mode;
    // The dialog component is shared by saving, printing, colours and help, so it is given the
    // current colour each time. The model takes the choice only if the dialog was not cancelled,
    // and the view is not refitted, since a colour does not move anything.
    mode.run([&] { m_cdgKomplex.Color = m_model.*farbe; });
    mode.run([&] { m_cdgKomplex.ShowColor(); });
    if (!mode.cancelled()) {
        mode.run([&] {
            m_model.*farbe = m_cdgKomplex.Color;
            redraw(false);
        });
    }
    mode.clear();
}

void frmKomplex::hilfe() {
    if (!m_cdgKomplex.ShowHelp()) {
        m_prompts.warning(QString("Die Hilfe konnte nicht geöffnet werden: Die Datei „%1“ "
                                  "fehlt oder ist nicht lesbar.")
                              .arg(QDir::toNativeSeparators(m_cdgKomplex.HelpFile)),
                          "Hilfe");
    }
}

void frmKomplex::buildExtraViews(QMenu* ansicht) {
    ansicht->addSeparator();
    m_menStatusleiste = addItem(ansicht, "menStatusleiste", "S&tatusleiste");
    m_menNullstellen = addItem(ansicht, "menNullstellen", "&Nullstellen zeigen");
    const QSettings settings("Orbiskop", "Orbiskop");
    for (QAction* item : {m_menStatusleiste, m_menNullstellen}) {
        item->setCheckable(true);
        // Restored before the signals are connected, so loading neither writes the setting back
        // nor draws with a model that has no start values yet. Both views are off when nothing is
        // stored.
        item->setChecked(settings.value(settingKey(item), false).toBool());
    }
    connect(m_menStatusleiste, &QAction::toggled, this, &frmKomplex::showStatusBar);
    connect(m_menNullstellen, &QAction::toggled, this, &frmKomplex::showZeros);
}

void frmKomplex::showStatusBar(bool shown) {
    remember(m_menStatusleiste);
    // Until the window is first shown its client area is not laid out.
    const QSize client = isVisible()
                             ? m_client->size()
                             : QSize(twips::toPixels(designWidth), twips::toPixels(designHeight));
    // Made on first use; until then m_statusBar is null, which is why the other methods test it.
    if (!m_statusBar) {
        m_statusBar = new ArgumentBar(this);
        setStatusBar(m_statusBar);
    }
    m_statusBar->setVisible(shown);
    // The client area keeps its designed size; the window grows by the bar.
    resize(client.width(), client.height() + menuBar()->sizeHint().height() +
                               (shown ? m_statusBar->sizeHint().height() : 0));
    if (!shown) {
        return;
    }
    if (m_model.Grad == 0) {
        m_statusBar->clearCounts();
        return;
    }
    // Showing the bar keeps the client size, so no redraw need follow that would deliver samples;
    // the curve is sampled here instead. Counts are not updated while the bar is off, so they have
    // to be computed afresh.
    plot::Samples samples;
    plot::sample(m_model, samples);
    showCounts(windingOf(m_model, samples));
}

void frmKomplex::showZeros() {
    remember(m_menNullstellen);
    try {
        // Serves switching on and off alike, because redraw() reads the item's check state.
        redraw(false);
    } catch (const ArithmeticError&) {
        // The picture without the crosses stays, as after a resize.
    }
}

const ZeroSet& frmKomplex::zeros() {
    if (!m_zerosKnown) {
        m_zeros = findZeros(m_model);
        // Set only after the solve has returned, so a solve that throws is tried again on the next
        // call. Circle, view and colours do not affect the zeros and leave the cache valid.
        m_zerosKnown = true;
    }
    return m_zeros;
}

void frmKomplex::showCounts(std::optional<int> winding) {
    if (!m_statusBar || !m_menStatusleiste->isChecked()) {
        return;
    }
    if (m_model.Grad == 0) {
        m_statusBar->clearCounts();
        return;
    }
    // By the argument principle the two numbers belong together: for a polynomial without a zero
    // on the circle, the image curve winds round 0 as often as there are zeros inside, counted
    // with multiplicity. For z^2 on the unit circle that is 2. An empty winding is passed on as it
    // is.
    m_statusBar->showCounts(
        winding, countZeros(zeros(), m_model.ZentrumRe, m_model.ZentrumIm, m_model.Radius));
}

void frmKomplex::closeEvent(QCloseEvent* event) {
    event->accept();
    // Asks the application to quit, as the menu item does, without relying on this being the last
    // window open.
    QApplication::quit();
}
