#pragma once

#include "CommandGuard.h"
#include "PhaseImage.h"
#include "PlotDrawing.h"
#include "Zeichnen.h"
#include "modKomplex.h"

#include <QObject>

#include <functional>

class QAction;
class QMenu;

// The phase portrait of f behind the picture, a view at the end of
// "&Ansicht": the plane coloured by the argument of f, under the circle, the
// image curve and the axes, wherever the picture goes.
class PhaseView : public QObject {
    Q_OBJECT
public:
    // `redraw` redraws in the view window as it is.
    PhaseView(QObject* parent, modKomplex& model, CommandGuard& guard,
              std::function<void()> redraw);

    // "&Phasenportrait".
    void addItem(QMenu* menu);
    // The portrait of the screen, kept while f, the view and the plot's size
    // stay as they are.
    void addTo(ZeichnenExtras& extras);
    // The portrait a printed page gets, made for it alone; none while the
    // view is off.
    plot::Portrait printedPortrait() const;

private:
    modKomplex& m_model;
    CommandGuard& m_guard;
    std::function<void()> m_redraw;
    QAction* m_menPhasenportrait = nullptr;
    PhaseImageCache m_shown;
};
