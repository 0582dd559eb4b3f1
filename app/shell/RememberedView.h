#pragma once

#include <QList>
#include <QString>

class QAction;
class QMenu;

// A checkable view at the end of a menu, off at the first start: its state
// is kept across runs under the item's name.
QAction* addRememberedView(QMenu* menu, const char* name, const QString& caption);

// The menu's remembered views, in their order.
QList<QAction*> rememberedViews(const QMenu* menu);
