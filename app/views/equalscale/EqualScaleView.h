#pragma once

#include "CommandGuard.h"
#include "View.h"
#include "Zeichnen.h"
#include "modKomplex.h"

#include <QObject>

#include <functional>
#include <optional>

class PlotArea;
class QAction;
class QMenu;

// "&Gleicher Maßstab": one unit as long on the real axis as on the imaginary
// one in every picture, so that angles and small circles keep their shape.
// The view the user last asked for (fitted, marked or typed) is kept here;
// every redraw widens it anew for the plot's size, so that resizing never
// drifts, and unticked the picture goes back to it.
class EqualScaleView : public QObject {
    Q_OBJECT
public:
    // `redraw` redraws in the view window as it is.
    EqualScaleView(QObject* parent, PlotArea& picGraph, modKomplex& model, CommandGuard& guard,
                   std::function<void()> redraw);

    void addItem(QMenu* menu);
    bool isOn() const;
    // The next redraw shows the marked rectangle just made the view.
    void marked();
    // What this view adds to a redraw, and what it keeps of one that succeeded.
    void addTo(ZeichnenExtras& extras, bool fit);
    void drawn();

private:
    enum class Source { Kept, Fitted, Marked };
    // A view as the user asked for it, and whether its steps were typed.
    struct Asked {
        plane::View view;
        bool typedSteps;
    };
    Asked askedFor(Source source, const plane::View& view) const;
    void toggled(bool on);

    PlotArea& m_picGraph;
    modKomplex& m_model;
    CommandGuard& m_guard;
    std::function<void()> m_redraw;
    QAction* m_item = nullptr;
    Source m_next = Source::Kept;
    Source m_source = Source::Kept;
    // Learnt by the redraw under way, kept once it has succeeded.
    std::optional<Asked> m_pending;
    std::optional<Asked> m_asked;
    // The view the last redraw stored: when the model holds another one, it
    // came from elsewhere (typed into the prompts) and is a new request.
    std::optional<plane::View> m_shown;
};
