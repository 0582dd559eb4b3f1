#pragma once

#include "modKomplex.h"

#include <QString>

class QLabel;

// The formula, centre and radius captions above the plot. A caption cut off
// at its width shows whole as its tooltip.
struct Captions {
    QLabel* polynom = nullptr;
    QLabel* zentrum = nullptr;
    QLabel* radius = nullptr;

    void showFormula(const QString& formula) const;
    // Centre and radius as the model holds them.
    void showCircle(const modKomplex& model) const;

    static void set(QLabel* label, const QString& text);
    // After the label's width changed.
    static void updateTip(QLabel* label);
};
