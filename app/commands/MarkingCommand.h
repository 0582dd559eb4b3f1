#pragma once

#include "CommandGuard.h"
#include "Prompts.h"
#include "modKomplex.h"

class PlotArea;
class PlotEvents;
class QAction;

// The rectangle dragged with the left button on the plot, the pointer's
// number in the tooltip, and "&Markierung vergrößern", which makes the
// rectangle the view.
class MarkingCommand {
public:
    // `events` hear where the pointer is and its number, also where no
    // tooltip shows, and when a marking became the view.
    MarkingCommand(PlotArea& picGraph, QAction& menMarkierung, Document& document, Prompts& prompts,
                   CommandGuard& guard, PlotEvents& events);

    void mouseDown(int button, float x, float y);
    void mouseMove(int buttons, float x, float y);
    void mouseUp();
    void markierungVergroessern();

private:
    PlotArea& m_picGraph;
    QAction& m_menMarkierung;
    Document& m_document;
    modKomplex& m_model;
    Prompts& m_prompts;
    CommandGuard& m_guard;
    PlotEvents& m_events;
    // Where the current drag began, in plot coordinates.
    float StartX = 0;
    float StartY = 0;
};
