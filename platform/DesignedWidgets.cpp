/*
 * Places widgets by rectangles in twips and keeps each rectangle in a dynamic property of its
 * widget, so that a later pass can place them again without a separate list.
 */
#include "DesignedWidgets.h"

#include "Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVariant>

// The geometry is applied as given, with no conversion from twips and no record of it, so
// placeAgain passes over the label unless placeDesigned is called for it too.
QLabel* designedLabel(QWidget* parent, const QString& name, const QString& caption,
                      const QRect& geometry) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

namespace {

constexpr const char* designedPlace = "designedPlaceInTwips";

void place(QWidget* widget, const QRect& inTwips) {
    widget->setGeometry(
        twips::rect(inTwips.left(), inTwips.top(), inTwips.width(), inTwips.height()));
}

} // namespace

void placeDesigned(QWidget* widget, const QRect& inTwips) {
    // Keeps the twips rather than the pixels, so repeated size changes gather no rounding errors.
    widget->setProperty(designedPlace, inTwips);
    place(widget, inTwips);
}

void placeAgain(QWidget* root) {
    // The search goes through all levels below root but leaves out root itself.
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const QVariant inTwips = widget->property(designedPlace);
        if (inTwips.isValid()) {
            place(widget, inTwips.toRect());
        }
    }
}

const QScreen* screenOf(const QWidget* owner) {
    return owner ? owner->screen() : QGuiApplication::primaryScreen();
}
