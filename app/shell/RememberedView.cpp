#include "RememberedView.h"

#include "Document.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

namespace {

QString settingKey(const QAction* view) {
    return "Ansicht/" + view->objectName();
}

QSettings settings() {
    return QSettings("Orbiskop", "Orbiskop");
}

// Marks the items that are remembered views among a menu's actions.
constexpr const char* rememberedProperty = "orbiskopRememberedView";

} // namespace

QAction* addRememberedView(QMenu* menu, Document& document, const char* name,
                           const QString& caption) {
    QAction* view = menu->addAction(caption);
    view->setObjectName(name);
    view->setCheckable(true);
    view->setProperty(rememberedProperty, true);
    view->setChecked(settings().value(settingKey(view), false).toBool());
    document.addView(name, view->isChecked());
    // Connected before any caller's handler, so that what a handler reads of
    // the settings and the document is already the new state.
    QObject::connect(view, &QAction::toggled, view, [view, &document](bool on) {
        settings().setValue(settingKey(view), on);
        document.setShown(view->objectName(), on);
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
