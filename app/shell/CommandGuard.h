#pragma once

#include "Captions.h"
#include "Document.h"
#include "Prompts.h"
#include "UserErrors.h"

#include <QKeySequence>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QMenu;

// Runs what the user started as one transaction of the document: when a
// fault ends it, the document, the captions and the check box are put back
// as they were, the picture has stayed (a redraw that fails leaves it), and
// the user learns what happened. An arithmetic fault names the input to
// change; anything unexpected, running out of memory first of all, is said
// plainly and never escapes into the event loop.
class CommandGuard {
public:
    // What a command says of an arithmetic fault that ends it, under which title.
    struct Failure {
        QString title;
        std::function<QString(const ArithmeticError&)> message;
    };

    CommandGuard(Document& document, const Captions& captions, Prompts& prompts);

    // False when the command failed. `input` names what the user typed for
    // it; a command without one handles its arithmetic faults itself.
    bool run(std::optional<Input> input, const std::function<void()>& command);
    // The same for a command that says itself what an arithmetic fault means.
    bool runWith(const Failure& failure, const std::function<void()>& command);

    Document& document() const { return m_document; }

private:
    Document& m_document;
    const Captions& m_captions;
    Prompts& m_prompts;
};

// The additions to a menu whose designed items end without a separator share
// one, whichever of them comes first.
void separateAdditions(QMenu* menu);

// A menu item whose command runs as one transaction of the guard.
QAction* addGuardedCommand(QMenu* menu, const char* name, const QString& caption,
                           CommandGuard& guard, std::function<void()> command,
                           const QKeySequence& shortcut = {});
