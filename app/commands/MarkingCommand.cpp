/*
 * Turns a rectangle dragged on the plot into the new view. press() sets the fixed corner, move()
 * spans the rectangle from it, and release() drops an empty one and sets the menu item to match.
 * markierungVergroessern() then passes the rectangle to showAsView(), which tries it on a copy of
 * the model first.
 */
#include "MarkingCommand.h"

#include "Marking.h"
#include "PlotArea.h"
#include "PlotEvents.h"
#include "PointerText.h"

#include <QAction>

#include <cmath>

bool showAsView(const Rahmen& rahmen, Document& document, CommandGuard& guard, PlotEvents& events,
                Prompts* prompts) {
    modKomplex& model = document.model();
    modKomplex enlarged = model;
    bool resolvable = false;
    try {
        // Worked out on the copy, so a refusal or an exception here leaves the shown model
        // untouched.
        enlargeToMarking(enlarged, rahmen);
        resolvable = ticksResolvable(enlarged);
    } catch (const ArithmeticError&) {
        // No grid step for the marked window: it cannot be resolved either.
    }
    if (!resolvable) {
        if (prompts) {
            prompts->warning(zoomTooSmallMessage(), "Orbiskop");
        }
        return false;
    }
    return guard.run(Input::Markierung, [&] {
        // The model changes before marked() is emitted, so directly connected listeners already
        // find the new window, and the redraw comes last.
        model = enlarged;
        emit events.marked();
        document.redraw(false);
    });
}

MarkingCommand::MarkingCommand(PlotArea& picGraph, QAction& menMarkierung, Document& document,
                               Prompts& prompts, CommandGuard& guard, PlotEvents& events)
    : m_picGraph(picGraph), m_menMarkierung(menMarkierung), m_document(document),
      m_model(document.model()), m_prompts(prompts), m_guard(guard), m_events(events) {}

bool MarkingCommand::press(Qt::MouseButton button, QPointF at, Qt::KeyboardModifiers) {
    if (button != Qt::LeftButton) {
        return true;
    }
    const float x = float(at.x());
    const float y = float(at.y());
    m_picGraph.setRahmenVisible(false);
    // Starts with no size, so that a click without a drag is judged by release() as empty and not
    // by the previous rectangle.
    m_picGraph.setRahmen({x, y, 0, 0});
    StartX = x;
    StartY = y;
    return true;
}

void MarkingCommand::move(Qt::MouseButtons buttons, QPointF at, Qt::KeyboardModifiers) {
    const float x = float(at.x());
    const float y = float(at.y());
    showPointer(x, y);
    // An exact comparison: with a second button held as well, the rectangle stays as it is.
    if (buttons != Qt::LeftButton) {
        return;
    }
    m_picGraph.setRahmenVisible(true);
    // Rahmen takes the smaller corner and positive sizes, whichever way the drag goes. From (5, 1)
    // to (2, 4) gives left 2, top 1, width 3 and height 3.
    m_picGraph.setRahmen({x < StartX ? x : StartX, y < StartY ? y : StartY, std::abs(x - StartX),
                          std::abs(y - StartY)});
}

void MarkingCommand::hover(Qt::MouseButtons, QPointF at, Qt::KeyboardModifiers) {
    showPointer(float(at.x()), float(at.y()));
}

void MarkingCommand::showPointer(float x, float y) {
    m_picGraph.setPointerText(pointerText(m_model, x, y));
    emit m_events.pointerMoved(x, y);
}

void MarkingCommand::release(Qt::MouseButton, QPointF, Qt::KeyboardModifiers) {
    // A drag that ended where it began marks nothing.
    if (!marksArea(m_picGraph.rahmen())) {
        m_picGraph.setRahmenVisible(false);
    }
    // Tied to the rectangle's visibility, so the item is enabled just when there is a marking to
    // enlarge.
    m_menMarkierung.setEnabled(m_picGraph.isRahmenVisible());
}

void MarkingCommand::markierungVergroessern() {
    const std::optional<Rahmen> marked = m_picGraph.marking();
    if (!marked || !marksArea(*marked)) {
        return;
    }
    showAsView(*marked, m_document, m_guard, m_events, &m_prompts);
    // Either way the rectangle no longer fits what is shown.
    m_picGraph.setRahmenVisible(false);
    m_menMarkierung.setEnabled(false);
}
