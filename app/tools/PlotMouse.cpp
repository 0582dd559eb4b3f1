#include "PlotMouse.h"

#include "CirclePanelView.h"
#include "CommandGuard.h"
#include "MarkingCommand.h"
#include "PlotArea.h"

PlotMouse::PlotMouse(PlotArea& picGraph, CommandGuard& guard, CirclePanelView& circle,
                     MarkingCommand& marking) {
    connect(&picGraph, &PlotArea::mouseDown, this,
            [&guard, &circle, &marking](int button, int shift, float x, float y) {
                guard.run({}, [&] {
                    if (!circle.mouseDown(button, shift, x, y)) {
                        marking.mouseDown(button, x, y);
                    }
                });
            });
    connect(&picGraph, &PlotArea::mouseMove, this,
            [&guard, &circle, &marking](int buttons, int shift, float x, float y) {
                guard.run({}, [&] {
                    const bool dragsCircle = circle.mouseMove(buttons, shift, x, y);
                    marking.mouseMove(dragsCircle ? 0 : buttons, x, y);
                });
            });
    connect(&picGraph, &PlotArea::mouseUp, this,
            [&guard, &circle, &marking](int button, int, float, float) {
                guard.run({}, [&] {
                    if (!circle.mouseUp(button)) {
                        marking.mouseUp();
                    }
                });
            });
}
