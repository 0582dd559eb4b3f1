#pragma once

#include "Captions.h"
#include "Prompts.h"
#include "UserErrors.h"
#include "modKomplex.h"

#include <QKeySequence>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QMenu;

// Runs what the user started as one transaction: when a fault ends it, the
// model and the captions are put back as they were, the picture has stayed
// (a redraw that fails leaves it), and the user learns what happened. An
// arithmetic fault names the input to change; anything unexpected, running
// out of memory first of all, is said plainly and never escapes into the
// event loop.
class CommandGuard {
public:
    CommandGuard(modKomplex& model, const Captions& captions, Prompts& prompts);

    // False when the command failed. `input` names what the user typed for
    // it; a command without one handles its arithmetic faults itself.
    bool run(std::optional<Input> input, const std::function<void()>& command);

private:
    modKomplex& m_model;
    const Captions& m_captions;
    Prompts& m_prompts;
};

// A menu item whose command runs as one transaction of the guard.
QAction* addGuardedCommand(QMenu* menu, const char* name, const QString& caption,
                           CommandGuard& guard, std::function<void()> command,
                           const QKeySequence& shortcut = {});
