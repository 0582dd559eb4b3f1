#include "PresentationSize.h"

#include "ApplicationLook.h"
#include "ClientArea.h"
#include "CommandGuard.h"
#include "DesignedWidgets.h"
#include "PlotArea.h"
#include "Presentation.h"
#include "PresentationItems.h"
#include "RememberedSettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>

PresentationSize::PresentationSize(const WindowParts& parts)
    : QObject(&parts.window), m_parts(parts) {}

void PresentationSize::addItems(const Menus& menus) {
    const auto item = [&](const char* name, const QString& caption, auto command) {
        auto* action = new QAction(caption, menus.ansicht);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this,
                [this, command] { m_parts.guard.run({}, command); });
        addPresentationItem(menus.ansicht, action);
        return action;
    };
    QAction* larger = item("menVergroessern", tr("Darstellung &vergrößern"),
                           [this] { choose(presentation::stepUp(presentation::percent())); });
    // The plus sits on the equals key of many keyboards, and on the keypad.
    larger->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
         QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))});
    QAction* smaller = item("menVerkleinern", tr("Darstellung ver&kleinern"),
                            [this] { choose(presentation::stepDown(presentation::percent())); });
    smaller->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Minus),
         QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))});
    item("menOriginalgroesse", tr("&Originalgröße"), [this] {
        choose(presentation::steps[0]);
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
}

void PresentationSize::restore() {
    // A step's window sized before its frame was known may reach beyond the
    // screen once it is shown.
    m_parts.window.installEventFilter(this);
    const int remembered = RememberedSettings().presentationPercent();
    // The controls were placed at the step in force; at the same step they
    // stand where they should.
    if (remembered != presentation::percent()) {
        apply(remembered);
    }
}

bool PresentationSize::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_parts.window && event->type() == QEvent::Show) {
        keepWithinScreen(m_parts.window);
    }
    return QObject::eventFilter(watched, event);
}

void PresentationSize::choose(int percent) {
    if (percent == presentation::percent()) {
        return;
    }
    RememberedSettings().setPresentationPercent(percent);
    apply(percent);
}

void PresentationSize::apply(int percent) {
    presentation::setPercent(percent);
    applyApplicationFont();
    // The widgets hear of the new font through posted events, and the bars'
    // layouts take their new sizes from them the same way; the window's size
    // below depends on the bars'.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    placeAgain(&m_parts.client);
    m_parts.picGraph.fitFrame();
    QMainWindow& window = m_parts.window;
    const QSize before = m_parts.client.size();
    // Full screen or maximised, the window keeps its size and the controls in
    // it grow all the same.
    fitAroundClient(window, m_parts.designedClient());
    // A window that took its new size has laid itself out and redrawn on it.
    if (m_parts.client.size() == before) {
        m_parts.layOut();
    }
}
