#pragma once

#include "Drucken.h"
#include "Zeichnen.h"

#include <QSize>

#include <functional>
#include <vector>

class CommandGuard;
class CommonDialog;
class Document;
class PlotArea;
class PlotEvents;
class PlotTool;
class Prompts;
class QMainWindow;
class QMenu;
class QWidget;
struct Captions;
struct ExportedPicture;

// The window's menus, which the features add their items to.
struct Menus {
    QMenu* datei = nullptr;
    QMenu* bearbeiten = nullptr;
    QMenu* ansicht = nullptr;
    QMenu* hilfe = nullptr;
};

// What the window lends each feature.
struct WindowParts {
    QMainWindow& window;
    // The client area keeps `designedClient()` until the window is shown;
    // it is the designed size at the presentation size in force.
    QWidget& client;
    QSize (*designedClient)();
    // Fits the plot and the formula to the client area and redraws.
    std::function<void()> layOut;
    PlotArea& picGraph;
    Document& document;
    CommandGuard& guard;
    Prompts& prompts;
    CommonDialog& cdgKomplex;
    Captions& captions;
    PlotEvents& events;
};

// A view or a family of commands beyond the designed ones. The window keeps
// a list of them and asks each in turn; a feature reaches the others only
// through the document and the plot's events.
class Feature {
public:
    virtual ~Feature() = default;

    // Its items, at the end of their menus.
    virtual void addItems(const Menus& menus) = 0;
    // Once the window is built: what the last run left shown.
    virtual void restore() {}
    // What it adds to a redraw of the window's picture, and what it takes
    // of one that succeeded.
    virtual void addTo(ZeichnenExtras& extras, bool fit) {
        (void)extras;
        (void)fit;
    }
    virtual void drawn() {}
    // What it adds to a printed page.
    virtual void addTo(DruckenExtras& extras) { (void)extras; }
    // What it knows of an exported picture that the document does not say.
    virtual void addTo(ExportedPicture& picture) { (void)picture; }
    // What it does with the mouse on the plot, asked before the marking.
    virtual void addTools(std::vector<PlotTool*>& tools) { (void)tools; }
};
