#pragma once

class QAction;
class QMenu;

// The last group of "&Ansicht", how the window is presented: behind a
// separator of its own after the views, made by the first item that joins
// it. Its items go in at its end, in the order of their features.
void addPresentationItem(QMenu* menu, QAction* item);

// The group's separator in `menu`; null before any item has joined it.
QAction* presentationItems(const QMenu* menu);
