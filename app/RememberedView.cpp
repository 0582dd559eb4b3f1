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

} // namespace

QAction* addRememberedView(QMenu* menu, const char* name, const QString& caption) {
    QAction* view = menu->addAction(caption);
    view->setObjectName(name);
    view->setCheckable(true);
    view->setChecked(settings().value(settingKey(view), false).toBool());
    // Connected before any caller's handler, so that what a handler reads of
    // the settings is already the new state.
    QObject::connect(view, &QAction::toggled, view,
                     [view](bool on) { settings().setValue(settingKey(view), on); });
    return view;
}
