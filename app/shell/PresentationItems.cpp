/*
 * Recognises the group by its separator's object name, so no pointer is kept: the first item
 * creates that separator, and later items are appended at the menu's end.
 */
#include "PresentationItems.h"

#include <QAction>
#include <QMenu>

namespace {

constexpr const char* separatorName = "presentationItems";

} // namespace

void addPresentationItem(QMenu* menu, QAction* item) {
    if (!presentationItems(menu)) {
        menu->addSeparator()->setObjectName(separatorName);
    }
    menu->addAction(item);
}

QAction* presentationItems(const QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() && action->objectName() == separatorName) {
            return action;
        }
    }
    return nullptr;
}
