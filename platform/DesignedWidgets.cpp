/*
 * Builds labels at a fixed place, owned by their parent widget, and picks a dialog's screen, which
 * without an owner is the primary one.
 */
#include "DesignedWidgets.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

QLabel* designedLabel(QWidget* parent, const QString& name, const QString& caption,
                      const QRect& geometry) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

const QScreen* screenOf(const QWidget* owner) {
    return owner ? owner->screen() : QGuiApplication::primaryScreen();
}
