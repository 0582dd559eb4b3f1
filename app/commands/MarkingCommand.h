#pragma once

#include "CommandGuard.h"
#include "PlotTool.h"
#include "Prompts.h"
#include "modKomplex.h"

class PlotArea;
class PlotEvents;
class QAction;
struct Rahmen;

// Makes a rectangle of the plot's current scale the view, as one transaction,
// with both grid steps derived from it. Past what the plot can resolve it is
// refused and nothing changes; `prompts` say so where given. False when the
// view stayed.
bool showAsView(const Rahmen& rahmen, Document& document, CommandGuard& guard, PlotEvents& events,
                Prompts* prompts);

// The rectangle dragged with the left button on the plot, the pointer's
// number in the tooltip, and "&Markierung vergrößern", which makes the
// rectangle the view. As a plot tool it takes every press, as the design's
// mouse handling hears every event, and answers the buttons as it does.
class MarkingCommand : public PlotTool {
public:
    // `events` hear where the pointer is and its number, also where no
    // tooltip shows, and when a marking became the view.
    MarkingCommand(PlotArea& picGraph, QAction& menMarkierung, Document& document, Prompts& prompts,
                   CommandGuard& guard, PlotEvents& events);

    bool press(Qt::MouseButton button, QPointF at, Qt::KeyboardModifiers) override;
    void move(Qt::MouseButtons buttons, QPointF at, Qt::KeyboardModifiers) override;
    void release(Qt::MouseButton, QPointF, Qt::KeyboardModifiers) override;
    // The pointer's number follows the pointer also through another tool's
    // gesture.
    void hover(Qt::MouseButtons, QPointF at, Qt::KeyboardModifiers) override;
    void markierungVergroessern();

private:
    void showPointer(float x, float y);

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
