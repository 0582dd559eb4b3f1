#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QScreen;
class QWidget;

// A caption at its designed place, its text from the top-left corner as the
// designed labels show it.
QLabel* designedLabel(QWidget* parent, const QString& name, const QString& caption,
                      const QRect& geometry);

// Puts `widget` at its designed place, given in twips, and keeps the place
// so that placeAgain can follow a change of the presentation size.
void placeDesigned(QWidget* widget, const QRect& inTwips);
// Every widget under `root` that placeDesigned put, at its place for the
// presentation size now in force.
void placeAgain(QWidget* root);

// The screen a dialog of `owner` opens on.
const QScreen* screenOf(const QWidget* owner);
