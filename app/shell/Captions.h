#pragma once

#include "modKomplex.h"

#include <QString>

class QCheckBox;
class QLabel;

// The formula, centre and radius captions above the plot, and the check box
// beside them, which a session sets too. A caption cut off at its width shows
// whole as its tooltip.
struct Captions {
    QLabel* polynom = nullptr;
    QLabel* zentrum = nullptr;
    QLabel* radius = nullptr;
    QCheckBox* ausschnitt = nullptr;

    void showFormula(const QString& formula) const;
    // Centre and radius as the model holds them.
    void showCircle(const modKomplex& model) const;

    static void set(QLabel* label, const QString& text);
    // After the label's width changed.
    static void updateTip(QLabel* label);
};
