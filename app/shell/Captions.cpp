#include "Captions.h"

#include "ParameterPrompts.h"

#include <QLabel>

void Captions::showFormula(const QString& formula) const {
    set(polynom, formula);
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
    label->setToolTip(cut ? label->text() : QString());
}
