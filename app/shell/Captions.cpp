/*
 * Writes the captions and keeps the formula in two forms: the label's text is what is shown, and a
 * dynamic property on the same label holds the designed caption. showFormula() and putBack() write
 * both, formula() reads both.
 */
#include "Captions.h"

#include "ParameterPrompts.h"

#include <QLabel>
#include <QVariant>

namespace {

constexpr const char* designedProperty = "orbiskopDesignedFormula";

} // namespace

void Captions::showFormula(const QString& designed) const {
    polynom->setProperty(designedProperty, designed);
    set(polynom, written ? written(designed) : designed);
}

QString Captions::designedFormula() const {
    const QVariant designed = polynom->property(designedProperty);
    // Before either form has been stored the property is invalid, and the label's own text counts
    // as the designed caption.
    return designed.isValid() ? designed.toString() : polynom->text();
}

Captions::Formula Captions::formula() const {
    return {designedFormula(), polynom->text()};
}

void Captions::putBack(const Formula& formula) const {
    polynom->setProperty(designedProperty, formula.designed);
    set(polynom, formula.shown);
}

void Captions::showCircle(const modKomplex& model) const {
    set(radius, radiusCaption(model));
    set(zentrum, centreCaption(model));
}

void Captions::set(QLabel* label, const QString& text) {
    // A circle dragged changes one caption at a time; the other keeps its
    // text, and its tooltip need not be measured again.
    if (label->text() == text) {
        return;
    }
    label->setText(text);
    updateTip(label);
}

void Captions::updateTip(QLabel* label) {
    const bool cut =
        label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width();
    // The empty text clears a tooltip that is no longer needed.
    label->setToolTip(cut ? label->text() : QString());
}
