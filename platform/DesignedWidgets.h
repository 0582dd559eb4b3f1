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

// The screen a dialog of `owner` opens on.
const QScreen* screenOf(const QWidget* owner);
