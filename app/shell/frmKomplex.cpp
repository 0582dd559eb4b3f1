#include "frmKomplex.h"

#include "ArgumentView.h"
#include "CircleCommands.h"
#include "CirclePanelView.h"
#include "DesignedWidgets.h"
#include "EqualScale.h"
#include "EqualScaleView.h"
#include "ExportCommand.h"
#include "HelpFile.h"
#include "MarkingCommand.h"
#include "PhaseView.h"
#include "PictureCommands.h"
#include "PlotArea.h"
#include "PlotMouse.h"
#include "QtCommonDialog.h"
#include "QtPrompts.h"
#include "SessionCommands.h"
#include "TraversalView.h"
#include "Twips.h"
#include "Zeichnen.h"
#include "frmAbout.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

namespace {

constexpr int designWidth = 8760;
constexpr int designHeight = 6465;
// What the plot area leaves of the client area, right and below it.
constexpr int plotWidthMargin = 225;
constexpr int plotHeightMargin = 1290;

QSize designedClient() {
    return {twips::toPixels(designWidth), twips::toPixels(designHeight)};
}

} // namespace

frmKomplex::frmKomplex(modKomplex& model, Prompts* prompts, CommonDialog* commonDialog)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_model(model), m_ownPrompts(prompts ? nullptr : std::make_unique<QtPrompts>(this)),
      m_prompts(prompts ? *prompts : *m_ownPrompts),
      m_ownCommonDialog(commonDialog ? nullptr : std::make_unique<QtCommonDialog>(this)),
      m_cdgKomplex(commonDialog ? *commonDialog : *m_ownCommonDialog),
      m_guard(m_model, m_captions, m_prompts) {
    setObjectName("frmKomplex");
    setWindowTitle("Abbildung eines Kreises in der komplexen Zahlenebene");
    setWindowIcon(frmAbout::programIcon());
    m_cdgKomplex.HelpFile = helpFilePath(QCoreApplication::applicationDirPath());
    buildControls();
    buildMenus();
    // The Load event: defaults only, nothing drawn.
    m_model.setStartValues();
    resize(designedClient() + QSize(0, menuBar()->sizeHint().height()));
    m_argument->restore();
    m_panel->restore();
}

frmKomplex::~frmKomplex() = default;

void frmKomplex::buildControls() {
    m_client = new QWidget(this);
    m_client->setObjectName("client");
    setCentralWidget(m_client);
    // Small enough to drag, large enough that the plot area keeps a pixel.
    m_client->setMinimumSize(twips::toPixels(plotWidthMargin) + 1,
                             twips::toPixels(plotHeightMargin) + 1);
    m_client->installEventFilter(this);

    m_captions.polynom =
        designedLabel(m_client, "lblPolynom", "w = f(z) =", twips::rect(120, 120, 5895, 255));
    m_captions.zentrum = designedLabel(m_client, "lblZentrum", "Zentrum des Urbidkreises: 0 + 0i",
                                       twips::rect(120, 480, 3255, 255));
    m_captions.radius = designedLabel(m_client, "lblRadius", "Radius des Urbildkreises: 1",
                                      twips::rect(120, 840, 2655, 255));

    m_picGraph = new PlotArea(m_client);
    m_picGraph->setObjectName("picGraph");
    m_picGraph->setGeometry(twips::rect(120, 1200, 8535, 5175));

    m_chkAusschnitt = new QCheckBox("Ausschnitt anpassen", m_client);
    m_chkAusschnitt->setObjectName("chkAusschnitt");
    m_chkAusschnitt->setGeometry(twips::rect(3480, 720, 1815, 375));
    m_chkAusschnitt->setChecked(true);
    m_picGraph->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(m_picGraph, m_chkAusschnitt);
}

QAction* frmKomplex::addCommand(QMenu* menu, const char* name, const QString& caption,
                                std::function<void()> command, const QKeySequence& shortcut) {
    return addGuardedCommand(menu, name, caption, m_guard, std::move(command), shortcut);
}

void frmKomplex::buildMenus() {
    const auto menu = [&](QMenu* parent, const char* name, const QString& caption) {
        QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };
    QMenu* datei = menu(nullptr, "menDatei", "&Datei");
    QMenu* bearbeiten = menu(nullptr, "menBearbeiten", "&Bearbeiten");
    QMenu* ansicht = menu(nullptr, "menAnsicht", "&Ansicht");
    QMenu* hilfe = menu(nullptr, "menHilfe", "&?");
    const auto redrawShown = [this] { redraw(false); };

    m_argument = new ArgumentView(*this, *m_client, designedClient(), *m_picGraph, m_model, m_guard,
                                  redrawShown);
    m_equalScale = new EqualScaleView(this, *m_picGraph, m_model, m_guard, redrawShown);
    m_traversal = new TraversalView(this, *m_picGraph, m_model, m_guard, redrawShown);
    m_phase = new PhaseView(this, m_model, m_guard, redrawShown);
    m_panel = new CirclePanelView(*this, *m_client, designedClient(), *m_picGraph, m_model, m_guard,
                                  m_prompts, m_captions, m_chkAusschnitt, *m_argument,
                                  [this](bool fit) { redraw(fit); });
    const auto printed = [this] {
        return DruckenExtras{m_argument->markedZeros(), m_traversal->isOn(), m_equalScale->isOn(),
                             m_phase->printedPortrait()};
    };
    m_picture = std::make_unique<PictureCommands>(m_model, *m_picGraph, m_cdgKomplex, m_prompts,
                                                  redrawShown, printed);
    m_circle = std::make_unique<CircleCommands>(
        this, m_model, m_prompts, m_guard, m_captions, m_chkAusschnitt,
        [this](bool fit) { redraw(fit); }, [this] { polynomChanged(); });
    m_session = std::make_unique<SessionCommands>(
        m_model, m_captions, *m_chkAusschnitt, *ansicht, m_cdgKomplex, m_prompts, m_guard,
        [this](bool fit) { redraw(fit); }, [this] { polynomChanged(); });
    m_export = std::make_unique<ExportCommand>(
        this, m_model, *m_picGraph, m_cdgKomplex, m_prompts, m_guard,
        ExportCommand::Sources{[this] { return exportExtras(); },
                               [this] { return m_captions.polynom->text(); },
                               [this] { return m_argument->countTexts(); }});

    addCommand(
        datei, "menBild", "Bild &speichern", [this] { m_picture->bildSpeichern(); },
        QKeySequence("Ctrl+S"));
    addCommand(
        datei, "menDrucken", "Bild &drucken", [this] { m_picture->bildDrucken(); },
        QKeySequence("Ctrl+P"));
    addCommand(datei, "menEnde", "Be&enden", [] { QApplication::quit(); });
    datei->addSeparator();
    m_session->addItems(datei);
    m_export->addItem(datei);

    addCommand(
        bearbeiten, "menKopieren", "&Kopieren", [this] { m_picture->kopieren(); },
        QKeySequence("Ctrl+C"));
    addCommand(
        bearbeiten, "menPolynom", "&Polynom...", [this] { m_circle->polynom(); },
        QKeySequence("Ctrl+Y"));
    addCommand(
        bearbeiten, "menRadius", "&Radius...", [this] { m_circle->radius(); },
        QKeySequence("Ctrl+R"));
    addCommand(
        bearbeiten, "menZentrum", "&Zentrum...", [this] { m_circle->zentrum(); },
        QKeySequence("Ctrl+Z"));

    addCommand(
        ansicht, "menAusschnitt", "Aus&schnitt...", [this] { m_circle->ausschnitt(); },
        QKeySequence("Ctrl+A"));
    m_menMarkierung = addCommand(
        ansicht, "menMarkierung", "&Markierung vergrößern",
        [this] { m_marking->markierungVergroessern(); }, QKeySequence("Ctrl+M"));
    m_menMarkierung->setEnabled(false);
    QMenu* farben = menu(ansicht, "menFarben", "&Farben");
    const auto farbe = [&](const char* name, const QString& caption, Farbe modKomplex::*variable) {
        addCommand(farben, name, caption, [this, variable] { m_picture->farbeWaehlen(variable); });
    };
    farbe("menHgf", "&Hintergrund", &modKomplex::FarbeHintergrund);
    farbe("menKof", "&Koordinatensystem", &modKomplex::FarbeKoordinaten);
    farbe("menUkf", "&Urbildkreis", &modKomplex::FarbeUrbild);
    farbe("menBkf", "&Bildkreis", &modKomplex::FarbeBild);
    ansicht->addSeparator();
    m_argument->addItems(ansicht);
    m_equalScale->addItem(ansicht);
    m_traversal->addItem(ansicht);
    m_panel->addItem(ansicht);
    m_phase->addItem(ansicht);

    addCommand(
        hilfe, "menIndex", "&Hilfe", [this] { m_picture->hilfe(); }, QKeySequence(Qt::Key_F1));
    addCommand(hilfe, "menInfo", "&Info...", [this] {
        frmAbout about(this);
        about.exec();
    });

    m_marking = std::make_unique<MarkingCommand>(
        *m_picGraph, *m_menMarkierung, m_model, m_prompts, m_guard,
        [this] {
            m_equalScale->marked();
            redraw(false);
        },
        [this](float x, float y) {
            m_argument->pointerMoved(x, y);
            m_traversal->pointerMoved(x, y);
        });
    m_mouse = std::make_unique<PlotMouse>(*m_picGraph, m_guard, *m_panel, *m_marking);
}

bool frmKomplex::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::Resize) {
        layOut();
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmKomplex::layOut() {
    const int w = twips::fromPixels(m_client->width());
    const int h = twips::fromPixels(m_client->height());
    m_picGraph->resize(twips::toPixels(w - plotWidthMargin), twips::toPixels(h - plotHeightMargin));
    m_captions.polynom->resize(twips::toPixels(w - plotWidthMargin), m_captions.polynom->height());
    Captions::updateTip(m_captions.polynom);
    try {
        redraw(false);
    } catch (const std::exception&) {
        // Dragging the frame must not open a box on every step; the picture
        // stays as it was.
    }
}

void frmKomplex::redraw(bool fit) {
    ZeichnenExtras extras = pictureExtras();
    m_equalScale->addTo(extras, fit);
    m_panel->addTo(extras);
    Zeichnen(m_model, *m_picGraph, fit, extras);
    m_equalScale->drawn();
    m_panel->drawn();
}

ZeichnenExtras frmKomplex::exportExtras() {
    ZeichnenExtras extras = pictureExtras();
    // The counts belong to the window's own picture.
    extras.drawn = nullptr;
    if (m_equalScale->isOn()) {
        extras.shape = equalScale::toTarget;
    }
    return extras;
}

ZeichnenExtras frmKomplex::pictureExtras() {
    ZeichnenExtras extras;
    m_argument->addTo(extras);
    m_traversal->addTo(extras);
    m_phase->addTo(extras);
    return extras;
}

void frmKomplex::polynomChanged() {
    m_argument->forgetZeros();
}

void frmKomplex::closeEvent(QCloseEvent* event) {
    event->accept();
    QApplication::quit();
}
