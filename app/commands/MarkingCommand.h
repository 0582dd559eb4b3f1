#pragma once

#include "CommandGuard.h"
#include "Prompts.h"
#include "modKomplex.h"

#include <functional>

class PlotArea;
class QAction;

// The rectangle dragged with the left button on the plot, the pointer's
// number in the tooltip, and "&Markierung vergrößern", which makes the
// rectangle the view.
class MarkingCommand {
public:
    // `pointerShown` hears where the pointer is, also where no tooltip shows.
    using PointerShown = std::function<void(float x, float y)>;
    MarkingCommand(PlotArea& picGraph, QAction& menMarkierung, modKomplex& model, Prompts& prompts,
                   CommandGuard& guard, std::function<void()> redraw, PointerShown pointerShown);

    void mouseDown(int button, float x, float y);
    void mouseMove(int buttons, float x, float y);
    void mouseUp();
    void markierungVergroessern();

private:
    PlotArea& m_picGraph;
    QAction& m_menMarkierung;
    modKomplex& m_model;
    Prompts& m_prompts;
    CommandGuard& m_guard;
    std::function<void()> m_redraw;
    PointerShown m_pointerShown;
    // Where the current drag began, in plot coordinates.
    float StartX = 0;
    float StartY = 0;
};
