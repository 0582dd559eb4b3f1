#include "CommandGuard.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <new>

namespace {

struct Shown {
    QString polynom;
    QString zentrum;
    QString radius;
};

} // namespace

CommandGuard::CommandGuard(modKomplex& model, const Captions& captions, Prompts& prompts)
    : m_model(model), m_captions(captions), m_prompts(prompts) {}

bool CommandGuard::run(std::optional<Input> input, const std::function<void()>& command) {
    modKomplex before = m_model;
    const Shown shown{m_captions.polynom->text(), m_captions.zentrum->text(),
                      m_captions.radius->text()};
    QString message;
    try {
        command();
        return true;
    } catch (const ArithmeticError& error) {
        message = input ? failureMessage(*input, error, m_model) : unexpectedFailureMessage(error);
    } catch (const std::bad_alloc&) {
        message = outOfMemoryMessage();
    } catch (const std::exception& error) {
        message = unexpectedFailureMessage(error);
    }
    // Moved, not copied: putting things back must not need memory itself.
    m_model = std::move(before);
    Captions::set(m_captions.polynom, shown.polynom);
    Captions::set(m_captions.zentrum, shown.zentrum);
    Captions::set(m_captions.radius, shown.radius);
    m_prompts.warning(message, "Orbiskop");
    return false;
}

QAction* addGuardedCommand(QMenu* menu, const char* name, const QString& caption,
                           CommandGuard& guard, std::function<void()> command,
                           const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, action,
                     [&guard, command = std::move(command)] { guard.run({}, command); });
    return action;
}
