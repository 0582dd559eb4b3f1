/*
 * Runs a command between begin and end of the document and turns a thrown exception into a
 * rollback and a warning. Menu items enter through run, which wraps the input into a message
 * builder and hands over to runWith. The snapshot and the shown texts are taken before the command
 * starts, since they are all the rollback has to go by.
 */
#include "CommandGuard.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <new>

namespace {

struct Shown {
    Captions::Formula polynom;
    QString zentrum;
    QString radius;
    bool ausschnitt;
};

} // namespace

CommandGuard::CommandGuard(Document& document, const Captions& captions, Prompts& prompts)
    : m_document(document), m_captions(captions), m_prompts(prompts) {}

bool CommandGuard::run(std::optional<Input> input, const std::function<void()>& command) {
    return runWith(Failure{"Orbiskop",
                           [&](const ArithmeticError& error) {
                               return input ? failureMessage(*input, error, m_document.model())
                                            : unexpectedFailureMessage(error);
                           }},
                   command);
}

bool CommandGuard::runWith(const Failure& failure, const std::function<void()>& command) {
    Document::Snapshot before = m_document.snapshot();
    const Shown shown{m_captions.formula(), m_captions.zentrum->text(), m_captions.radius->text(),
                      m_captions.ausschnitt->isChecked()};
    QString message;
    QString title = "Orbiskop";
    m_document.begin();
    try {
        command();
    } catch (const ArithmeticError& error) {
        message = failure.message(error);
        title = failure.title;
    } catch (const std::bad_alloc&) {
        // Stands before std::exception, its base class, which would otherwise catch it first; the
        // title stays the general one.
        message = outOfMemoryMessage();
    } catch (const std::exception& error) {
        message = unexpectedFailureMessage(error);
    }
    // The message doubles as the fault flag, so a failure's text must not be empty.
    if (message.isEmpty()) {
        m_document.end();
        return true;
    }
    // Restored before end, so that the transaction closes on the old state; the warning waits
    // until it is closed.
    m_document.restore(std::move(before));
    m_captions.putBack(shown.polynom);
    Captions::set(m_captions.zentrum, shown.zentrum);
    Captions::set(m_captions.radius, shown.radius);
    m_captions.ausschnitt->setChecked(shown.ausschnitt);
    m_document.end();
    m_prompts.warning(message, title);
    return false;
}

void separateAdditions(QMenu* menu) {
    const QList<QAction*> items = menu->actions();
    if (std::none_of(items.begin(), items.end(),
                     [](const QAction* item) { return item->isSeparator(); })) {
        menu->addSeparator();
    }
}

QAction* addGuardedCommand(QMenu* menu, const char* name, const QString& caption,
                           CommandGuard& guard, std::function<void()> command,
                           const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // The guard is captured by reference and must outlive the action. With no input given, an
    // arithmetic fault gets the unexpected-failure text.
    QObject::connect(action, &QAction::triggered, action,
                     [&guard, command = std::move(command)] { guard.run({}, command); });
    return action;
}
