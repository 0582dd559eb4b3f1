#include "RememberedView.h"

#include "Document.h"
#include "PresentationItems.h"
#include "RememberedSettings.h"

#include <QAction>
#include <QMenu>

namespace {

// Marks the items that are remembered views among a menu's actions.
constexpr const char* rememberedProperty = "orbiskopRememberedView";

} // namespace

QAction* addRememberedView(QMenu* menu, Document& document, const char* name,
                           const QString& caption) {
    QAction* view = new QAction(caption, menu);
    // The views come before the presentation, whichever feature is added first.
    menu->insertAction(presentationItems(menu), view);
    view->setObjectName(name);
    view->setCheckable(true);
    view->setProperty(rememberedProperty, true);
    view->setChecked(RememberedSettings().isShown(name));
    document.addView(name, view->isChecked());
    // Connected before any caller's handler, so that what a handler reads of
    // the settings and the document is already the new state.
    QObject::connect(view, &QAction::toggled, view, [view, &document](bool on) {
        // The document is ahead of the item only when it switched the view
        // itself, for a session or a put-back; what the next plain start
        // shows is the user's own choice.
        if (document.isShown(view->objectName()) != on) {
            RememberedSettings().setShown(view->objectName(), on);
            document.setShown(view->objectName(), on);
        }
    });
    QObject::connect(&document, &Document::viewShown, view, [view](const QString& key, bool shown) {
        if (key == view->objectName()) {
            view->setChecked(shown);
        }
    });
    return view;
}

QList<QAction*> rememberedViews(const QMenu* menu) {
    QList<QAction*> views;
    for (QAction* action : menu->actions()) {
        if (action->property(rememberedProperty).toBool()) {
            views << action;
        }
    }
    return views;
}
