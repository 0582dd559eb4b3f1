#pragma once

#include <QList>
#include <QString>

class Document;
class QAction;
class QMenu;

// A checkable view at the end of a menu, off at the first start: the user's
// choice is kept across runs under the item's name, which is also its key in
// the document and in session files. The item and the document follow each
// other, so a session or a put-back that switches the view ticks the item,
// but leaves what the next start shows as the user chose it.
QAction* addRememberedView(QMenu* menu, Document& document, const char* name,
                           const QString& caption);

// The menu's remembered views, in their order.
QList<QAction*> rememberedViews(const QMenu* menu);
