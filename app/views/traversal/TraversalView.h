#pragma once

#include "CommandGuard.h"
#include "PointRings.h"
#include "Zeichnen.h"
#include "modKomplex.h"

#include <QObject>

#include <functional>
#include <optional>

class PlotArea;
class QAction;
class QMenu;

// "&Durchlaufsinn zeigen": where both curves start and which way they run,
// as part of the picture; and which point goes where: near the circle, rings
// over the picture mark the circle point under the pointer and its image.
class TraversalView : public QObject {
    Q_OBJECT
public:
    // `redraw` redraws in the view window as it is.
    TraversalView(QObject* parent, PlotArea& picGraph, const modKomplex& model, CommandGuard& guard,
                  std::function<void()> redraw);

    void addItem(QMenu* menu);
    bool isOn() const;
    // What this view adds to a redraw.
    void addTo(ZeichnenExtras& extras);
    // The pointer is at plot point (x, y).
    void pointerMoved(float x, float y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<PointRings> ringsAt(float x, float y) const;

    PlotArea& m_picGraph;
    const modKomplex& m_model;
    CommandGuard& m_guard;
    std::function<void()> m_redraw;
    QAction* m_item = nullptr;
};
