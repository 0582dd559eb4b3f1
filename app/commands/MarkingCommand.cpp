#include "MarkingCommand.h"

#include "Marking.h"
#include "PlotArea.h"
#include "PointerText.h"

#include <QAction>

#include <cmath>

MarkingCommand::MarkingCommand(PlotArea& picGraph, QAction& menMarkierung, modKomplex& model,
                               Prompts& prompts, CommandGuard& guard, std::function<void()> redraw,
                               PointerShown pointerShown)
    : m_picGraph(picGraph), m_menMarkierung(menMarkierung), m_model(model), m_prompts(prompts),
      m_guard(guard), m_redraw(std::move(redraw)), m_pointerShown(std::move(pointerShown)) {}

void MarkingCommand::mouseDown(int button, float x, float y) {
    if (button != PlotArea::LeftButton) {
        return;
    }
    m_picGraph.setRahmenVisible(false);
    m_picGraph.setRahmen({x, y, 0, 0});
    StartX = x;
    StartY = y;
}

void MarkingCommand::mouseMove(int buttons, float x, float y) {
    m_picGraph.setPointerText(pointerText(m_model, x, y));
    m_pointerShown(x, y);
    if (buttons != PlotArea::LeftButton) {
        return;
    }
    m_picGraph.setRahmenVisible(true);
    m_picGraph.setRahmen({x < StartX ? x : StartX, y < StartY ? y : StartY, std::abs(x - StartX),
                          std::abs(y - StartY)});
}

void MarkingCommand::mouseUp() {
    // A drag that ended where it began marks nothing.
    if (!marksArea(m_picGraph.rahmen())) {
        m_picGraph.setRahmenVisible(false);
    }
    m_menMarkierung.setEnabled(m_picGraph.isRahmenVisible());
}

void MarkingCommand::markierungVergroessern() {
    const std::optional<Rahmen> marked = m_picGraph.marking();
    if (!marked || !marksArea(*marked)) {
        return;
    }
    modKomplex enlarged = m_model;
    bool resolvable = false;
    try {
        enlargeToMarking(enlarged, *marked);
        resolvable = ticksResolvable(enlarged);
    } catch (const ArithmeticError&) {
        // No grid step for the marked window: it cannot be resolved either.
    }
    if (resolvable) {
        m_guard.run(Input::Markierung, [&] {
            m_model = enlarged;
            m_redraw();
        });
    } else {
        m_prompts.warning(zoomTooSmallMessage(), "Orbiskop");
    }
    // Either way the rectangle no longer fits what is shown.
    m_picGraph.setRahmenVisible(false);
    m_menMarkierung.setEnabled(false);
}
