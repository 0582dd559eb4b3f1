#pragma once

#include <QObject>

class CirclePanelView;
class CommandGuard;
class MarkingCommand;
class PlotArea;

// Hands the plot's mouse events on, each as one transaction: to a drag of
// the circle when one takes them, else to the marking. During a drag of the
// circle the pointer's number still follows the pointer.
class PlotMouse : public QObject {
    Q_OBJECT
public:
    PlotMouse(PlotArea& picGraph, CommandGuard& guard, CirclePanelView& circle,
              MarkingCommand& marking);
};
