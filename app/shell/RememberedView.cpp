#include "RememberedView.h"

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

QAction* addRememberedView(QMenu* menu, const char* name, const QString& caption) {
    QAction* view = menu->addAction(caption);
    view->setObjectName(name);
    view->setCheckable(true);
    view->setProperty(rememberedProperty, true);
    view->setChecked(settings().value(settingKey(view), false).toBool());
    // Connected before any caller's handler, so that what a handler reads of
    // the settings is already the new state.
    QObject::connect(view, &QAction::toggled, view,
                     [view](bool on) { settings().setValue(settingKey(view), on); });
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
