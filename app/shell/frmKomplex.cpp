/*
 * Builds the main window and connects its parts. The constructor creates the controls, then the
 * menus, commands, features and mouse handling, sets the model's start values, lets the features
 * restore themselves and finally gives the document its painter. From then on redraws asked of the
 * document arrive in redraw, which collects the features' additions, draws, and tells the features
 * that it is done. Resizing the client area goes through eventFilter to layOut, which redraws
 * directly. The order of m_features is shared by menus, drawing, printing, export and mouse tools,
 * so moving one feature affects them all.
 */
#include "frmKomplex.h"

#include "AnimationCommand.h"
#include "ArgumentView.h"
#include "CircleCommands.h"
#include "CirclePanelView.h"
#include "CriticalPointsView.h"
#include "CurveWidthCommand.h"
#include "DesignedWidgets.h"
#include "EqualScaleView.h"
#include "ExportCommand.h"
#include "FamilyView.h"
#include "FormulaCommand.h"
#include "FullScreenView.h"
#include "HelpFile.h"
#include "LatexCommand.h"
#include "MarkingCommand.h"
#include "Navigation.h"
#include "PhaseView.h"
#include "PictureCommands.h"
#include "PlotArea.h"
#include "PlotMouse.h"
#include "PresentationSize.h"
#include "QtCommonDialog.h"
#include "QtPrompts.h"
#include "ReadableView.h"
#include "SessionCommands.h"
#include "TraversalView.h"
#include "Twips.h"
#include "TwoPlanesView.h"
#include "Zeichnen.h"
#include "frmAbout.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

namespace {

// Sizes in twips, converted to pixels where they are used. They agree with the plot area placed in
// buildControls: 8760 - 225 = 8535 wide and 6465 - 1290 = 5175 high. Change one of them and the
// first layOut gives the plot another size than the designed one.
constexpr int designWidth = 8760;
constexpr int designHeight = 6465;
// What the plot area leaves of the client area, right and below it.
constexpr int plotWidthMargin = 225;
constexpr int plotHeightMargin = 1290;

QSize designedClient() {
    return {twips::toPixels(designWidth), twips::toPixels(designHeight)};
}

} // namespace

// The window creates prompts or a dialog component only where the caller passes none; a passed one
// stays the caller's and must outlive the window. The references bind to the owned objects, so
// m_ownPrompts and m_ownCommonDialog have to stay declared before m_prompts and m_cdgKomplex:
// members are initialised in the order of their declaration, not of this list.
frmKomplex::frmKomplex(modKomplex& model, Prompts* prompts, CommonDialog* commonDialog)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_model(model), m_document(model),
      m_ownPrompts(prompts ? nullptr : std::make_unique<QtPrompts>(this)),
      m_prompts(prompts ? *prompts : *m_ownPrompts),
      m_ownCommonDialog(commonDialog ? nullptr : std::make_unique<QtCommonDialog>(this)),
      m_cdgKomplex(commonDialog ? *commonDialog : *m_ownCommonDialog),
      m_guard(m_document, m_captions, m_prompts) {
    setObjectName("frmKomplex");
    setWindowTitle(tr("Abbildung eines Kreises in der komplexen Zahlenebene"));
    setWindowIcon(frmAbout::programIcon());
    m_cdgKomplex.HelpFile = helpFilePath(QCoreApplication::applicationDirPath());
    // The controls come first, because buildMenus hands the client widget and the plot area to the
    // commands and features by reference.
    buildControls();
    buildMenus();
    // The Load event: defaults only, nothing drawn.
    m_model.setStartValues();
    // The menu bar takes its height from the window, so it is added on top for the client area to
    // keep its designed size. The hint is asked after buildMenus, when the bar has its menus.
    resize(designedClient() + QSize(0, menuBar()->sizeHint().height()));
    // After setStartValues, so that the defaults cannot overwrite what a feature restores.
    for (const auto& feature : m_features) {
        feature->restore();
    }
    // Handed over last, when the controls, the menus and the restored features that redraw works
    // with are all in place.
    m_document.setPainter([this](bool fit) { redraw(fit); });
}

// Defined here and not in the header, which only declares several of the classes held by
// unique_ptr: deleting them needs their full definitions.
frmKomplex::~frmKomplex() = default;

void frmKomplex::buildControls() {
    m_client = new QWidget(this);
    m_client->setObjectName("client");
    setCentralWidget(m_client);
    // Small enough to drag, large enough that the plot area keeps a pixel.
    m_client->setMinimumSize(twips::toPixels(plotWidthMargin) + 1,
                             twips::toPixels(plotHeightMargin) + 1);
    // The client area is a plain QWidget, so its resizes are caught from outside, in eventFilter.
    m_client->installEventFilter(this);

    m_captions.polynom = designedLabel(m_client, "lblPolynom", "w = f(z) =", {});
    placeDesigned(m_captions.polynom, {120, 120, 5895, 255});
    m_captions.zentrum =
        designedLabel(m_client, "lblZentrum", tr("Zentrum des Urbidkreises: 0 + 0i"), {});
    placeDesigned(m_captions.zentrum, {120, 480, 3255, 255});
    m_captions.radius = designedLabel(m_client, "lblRadius", tr("Radius des Urbildkreises: 1"), {});
    placeDesigned(m_captions.radius, {120, 840, 2655, 255});

    m_picGraph = new PlotArea(m_client);
    m_picGraph->setObjectName("picGraph");
    placeDesigned(m_picGraph, {120, 1200, 8535, 5175});

    m_captions.ausschnitt = new QCheckBox(tr("Ausschnitt anpassen"), m_client);
    m_captions.ausschnitt->setObjectName("chkAusschnitt");
    placeDesigned(m_captions.ausschnitt, {3480, 720, 1815, 375});
    m_captions.ausschnitt->setChecked(true);
    // Lets the plot take the keyboard focus by Tab as well as by click; the line below makes the
    // check box the next stop after it.
    m_picGraph->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(m_picGraph, m_captions.ausschnitt);
}

QAction* frmKomplex::addCommand(QMenu* menu, const char* name, const QString& caption,
                                std::function<void()> command, const QKeySequence& shortcut) {
    return addGuardedCommand(menu, name, caption, m_guard, std::move(command), shortcut);
}

// The order matters. The marking needs its menu item, the features need `parts`, and the mouse
// needs the finished list of tools. The commands reach m_picture, m_circle and m_marking through
// `this` when they are triggered, so an item may be created before the object it calls.
void frmKomplex::buildMenus() {
    // Creates a menu in the bar, or a submenu where a parent is given. The menu and its action get
    // the same object name, so either can be found by it.
    const auto menu = [&](QMenu* parent, const char* name, const QString& caption) {
        QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };
    QMenu* datei = menu(nullptr, "menDatei", tr("&Datei"));
    QMenu* bearbeiten = menu(nullptr, "menBearbeiten", tr("&Bearbeiten"));
    QMenu* ansicht = menu(nullptr, "menAnsicht", tr("&Ansicht"));
    QMenu* hilfe = menu(nullptr, "menHilfe", tr("&?"));
    const WindowParts parts{*this,        *m_client,  designedClient, [this] { layOut(); },
                            *m_picGraph,  m_document, m_guard,        m_prompts,
                            m_cdgKomplex, m_captions, m_events};
    // m_features is still empty at this point. The lambda walks it when it is called, and so
    // includes the features added further down.
    const auto printed = [this] {
        DruckenExtras extras;
        for (const auto& feature : m_features) {
            feature->addTo(extras);
        }
        return extras;
    };
    m_picture = std::make_unique<PictureCommands>(
        m_model, *m_picGraph, m_cdgKomplex, m_prompts, [this] { m_document.redraw(false); },
        printed);
    m_circle = std::make_unique<CircleCommands>(this, m_document, m_prompts, m_guard, m_captions);

    addCommand(
        datei, "menBild", tr("Bild &speichern"), [this] { m_picture->bildSpeichern(); },
        QKeySequence("Ctrl+S"));
    addCommand(
        datei, "menDrucken", tr("Bild &drucken"), [this] { m_picture->bildDrucken(); },
        QKeySequence("Ctrl+P"));
    addCommand(datei, "menEnde", tr("Be&enden"), [] { QApplication::quit(); });
    datei->addSeparator();

    addCommand(
        bearbeiten, "menKopieren", tr("&Kopieren"), [this] { m_picture->kopieren(); },
        QKeySequence("Ctrl+C"));
    addCommand(
        bearbeiten, "menPolynom", tr("&Polynom..."), [this] { m_circle->polynom(); },
        QKeySequence("Ctrl+Y"));
    addCommand(
        bearbeiten, "menRadius", tr("&Radius..."), [this] { m_circle->radius(); },
        QKeySequence("Ctrl+R"));
    addCommand(
        bearbeiten, "menZentrum", tr("&Zentrum..."), [this] { m_circle->zentrum(); },
        QKeySequence("Ctrl+Z"));

    addCommand(
        ansicht, "menAusschnitt", tr("Aus&schnitt..."), [this] { m_circle->ausschnitt(); },
        QKeySequence("Ctrl+A"));
    // Created before m_marking, which takes this item by reference below.
    m_menMarkierung = addCommand(
        ansicht, "menMarkierung", tr("&Markierung vergrößern"),
        [this] { m_marking->markierungVergroessern(); }, QKeySequence("Ctrl+M"));
    // Nothing is marked at the start, so there is nothing to enlarge.
    m_menMarkierung->setEnabled(false);
    QMenu* farben = menu(ansicht, "menFarben", tr("&Farben"));
    // One command serves four colours: the pointer to member says which field of the model to
    // change. The inner lambda copies it, because it outlives this call.
    const auto farbe = [&](const char* name, const QString& caption, Farbe modKomplex::*variable) {
        addCommand(farben, name, caption, [this, variable] { m_picture->farbeWaehlen(variable); });
    };
    farbe("menHgf", tr("&Hintergrund"), &modKomplex::FarbeHintergrund);
    farbe("menKof", tr("&Koordinatensystem"), &modKomplex::FarbeKoordinaten);
    farbe("menUkf", tr("&Urbildkreis"), &modKomplex::FarbeUrbild);
    farbe("menBkf", tr("&Bildkreis"), &modKomplex::FarbeBild);
    ansicht->addSeparator();

    addCommand(
        hilfe, "menIndex", tr("&Hilfe"), [this] { m_picture->hilfe(); }, QKeySequence(Qt::Key_F1));
    addCommand(hilfe, "menInfo", tr("&Info..."), [this] {
        frmAbout about(this);
        about.exec();
    });

    m_marking = std::make_unique<MarkingCommand>(*m_picGraph, *m_menMarkierung, m_document,
                                                 m_prompts, m_guard, m_events);

    // All features exist before the first one adds its items or tools.
    addFeatures(parts);
    const Menus menus{datei, bearbeiten, ansicht, hilfe};
    for (const auto& feature : m_features) {
        feature->addItems(menus);
    }
    // First asked, first served; the marking takes whatever is left.
    std::vector<PlotTool*> tools;
    for (const auto& feature : m_features) {
        feature->addTools(tools);
    }
    tools.push_back(m_marking.get());
    m_mouse = std::make_unique<PlotMouse>(*m_picGraph, m_guard, std::move(tools));
}

// The order here is also the order in which features add to a picture, hear that it is drawn, and
// have their tools asked about a mouse press.
void frmKomplex::addFeatures(const WindowParts& parts) {
    // Moves the feature into m_features, which owns it from then on, and returns a plain pointer
    // of its own type. The pointer is taken before the move, which leaves `feature` empty.
    const auto add = [this](auto feature) {
        auto* added = feature.get();
        m_features.push_back(std::move(feature));
        return added;
    };
    add(std::make_unique<ArgumentView>(parts));
    add(std::make_unique<EqualScaleView>(parts));
    add(std::make_unique<TraversalView>(parts));
    add(std::make_unique<CirclePanelView>(parts));
    add(std::make_unique<PhaseView>(parts));
    add(std::make_unique<ReadableView>(parts));
    add(std::make_unique<FamilyView>(parts));
    add(std::make_unique<CriticalPointsView>(parts));
    add(std::make_unique<TwoPlanesView>(parts));
    add(std::make_unique<Navigation>(parts));
    add(std::make_unique<PresentationSize>(parts));
    add(std::make_unique<FullScreenView>(parts));
    add(std::make_unique<CurveWidthCommand>(parts));
    add(std::make_unique<FormulaCommand>(parts));
    add(std::make_unique<LatexCommand>(parts));
    m_session = add(std::make_unique<SessionCommands>(parts));
    // Walks the list at the time of the call, so the two features added after it, which receive
    // it, are included too.
    const auto exported = [this](ExportedPicture& picture) {
        for (const auto& feature : m_features) {
            feature->addTo(picture);
        }
    };
    add(std::make_unique<ExportCommand>(parts, exported));
    add(std::make_unique<AnimationCommand>(parts, exported));
}

// Only reacts to the resize and does not consume it: the event goes on to the base class, whose
// answer decides whether the client area still receives it.
bool frmKomplex::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::Resize) {
        layOut();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Reckons in twips, because the margins are in twips: a client area 8760 wide leaves 8535 for the
// plot and for the formula caption. The minimum size set in buildControls keeps the differences
// from falling to zero or below.
void frmKomplex::layOut() {
    const int w = twips::fromPixels(m_client->width());
    const int h = twips::fromPixels(m_client->height());
    m_picGraph->resize(twips::toPixels(w - plotWidthMargin), twips::toPixels(h - plotHeightMargin));
    m_captions.polynom->resize(twips::toPixels(w - plotWidthMargin), m_captions.polynom->height());
    // After the resize, when the label has its new width.
    Captions::updateTip(m_captions.polynom);
    try {
        redraw(false);
    } catch (const std::exception&) {
        // Dragging the frame must not open a box on every step; the picture
        // stays as it was.
    }
}

// Three steps in a fixed order: the features fill `extras`, Zeichnen draws with them, and the
// features hear that the picture is there. If Zeichnen throws, drawn is skipped and the exception
// goes to the caller; layOut catches it, while a redraw through the document passes it on to
// there.
void frmKomplex::redraw(bool fit) {
    ZeichnenExtras extras;
    for (const auto& feature : m_features) {
        feature->addTo(extras, fit);
    }
    Zeichnen(m_model, *m_picGraph, fit, extras);
    for (const auto& feature : m_features) {
        feature->drawn();
    }
}

// Closing the window ends the program by the same call as the menu item "menEnde", without waiting
// for other windows to close.
void frmKomplex::closeEvent(QCloseEvent* event) {
    event->accept();
    QApplication::quit();
}
