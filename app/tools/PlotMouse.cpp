/*
 * Distributes the plot's mouse events among the tools. The first tool to accept a press becomes
 * m_owner and receives the whole gesture until the last button is up; meanwhile the other tools
 * only hear hover. Each handler runs its work through m_guard, and m_held records the buttons the
 * tools believe are down.
 */
#include "PlotMouse.h"

#include "CommandGuard.h"
#include "PlotArea.h"
#include "PlotTool.h"

namespace {

// The plot reports the designed codes; the tools speak the toolkit's terms.
Qt::MouseButtons buttonsOf(int code) {
    // The codes are bits, so several buttons can be down at once; bits of other buttons are
    // dropped.
    return (code & PlotArea::LeftButton ? Qt::LeftButton : Qt::NoButton) |
           (code & PlotArea::RightButton ? Qt::RightButton : Qt::NoButton) |
           (code & PlotArea::MiddleButton ? Qt::MiddleButton : Qt::NoButton);
}

// Meant for a code with one button; a code without a designed button gives NoButton.
Qt::MouseButton buttonOf(int code) {
    return Qt::MouseButton(buttonsOf(code).toInt());
}

Qt::KeyboardModifiers modifiersOf(int shift) {
    return (shift & PlotArea::ShiftMask ? Qt::ShiftModifier : Qt::NoModifier) |
           (shift & PlotArea::CtrlMask ? Qt::ControlModifier : Qt::NoModifier) |
           (shift & PlotArea::AltMask ? Qt::AltModifier : Qt::NoModifier);
}

} // namespace

PlotMouse::PlotMouse(PlotArea& picGraph, CommandGuard& guard, std::vector<PlotTool*> tools)
    : m_guard(guard), m_tools(std::move(tools)) {
    connect(&picGraph, &PlotArea::mouseDown, this, [this](int button, int shift, float x, float y) {
        press(buttonOf(button), QPointF(x, y), modifiersOf(shift));
    });
    connect(&picGraph, &PlotArea::mouseMove, this,
            [this](int buttons, int shift, float x, float y) {
                move(buttonsOf(buttons), QPointF(x, y), modifiersOf(shift));
            });
    connect(&picGraph, &PlotArea::mouseUp, this, [this](int button, int shift, float x, float y) {
        release(buttonOf(button), QPointF(x, y), modifiersOf(shift));
    });
}

void PlotMouse::press(Qt::MouseButton button, QPointF at, Qt::KeyboardModifiers modifiers) {
    // A button without a designed code begins nothing, and no tool would
    // hear the end of its gesture.
    if (button == Qt::NoButton) {
        return;
    }
    m_guard.run({}, [&] {
        // If this button still counts as held, its release never arrived. It is delivered now, so
        // the old gesture ends before the new one begins.
        releasedTo(m_held & ~button, at, modifiers);
        m_held |= button;
        // A further button during a gesture goes to the owner alone, and its answer is not needed.
        if (m_owner) {
            m_owner->press(button, at, modifiers);
            return;
        }
        for (PlotTool* tool : m_tools) {
            if (tool->press(button, at, modifiers)) {
                m_owner = tool;
                return;
            }
        }
    });
}

void PlotMouse::move(Qt::MouseButtons buttons, QPointF at, Qt::KeyboardModifiers modifiers) {
    m_guard.run({}, [&] {
        // A button missing from `buttons` was let go unnoticed, so its release is made up for
        // before the tools hear the move.
        releasedTo(buttons, at, modifiers);
        m_held = buttons;
        for (PlotTool* tool : m_tools) {
            if (tool == m_owner) {
                tool->move(buttons, at, modifiers);
            } else {
                tool->hover(buttons, at, modifiers);
            }
        }
    });
}

void PlotMouse::release(Qt::MouseButton button, QPointF at, Qt::KeyboardModifiers modifiers) {
    m_guard.run({}, [&] { releasedTo(m_held & ~button, at, modifiers); });
}

// Sends the owner a release for each button that is in m_held but not in `held`. With left and
// right down and `held` only right, the left release is sent and the owner stays; once right goes
// too, the gesture is over.
void PlotMouse::releasedTo(Qt::MouseButtons held, QPointF at, Qt::KeyboardModifiers modifiers) {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (!(m_held & button) || (held & button)) {
            continue;
        }
        m_held &= ~button;
        // Kept aside, because m_owner may be cleared before the release is passed on.
        PlotTool* owner = m_owner;
        // Over before the tool hears it, so that a fault there cannot keep
        // the next gesture from the other tools.
        if (m_held == Qt::NoButton) {
            m_owner = nullptr;
        }
        if (owner) {
            owner->release(button, at, modifiers);
        }
    }
}
