#pragma once

#include "modKomplex.h"

#include <QString>

#include <functional>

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
    // How the formula caption writes f, given its designed caption: a view
    // that writes f otherwise puts itself here. Unset, the designed caption
    // stands.
    std::function<QString(const QString& designed)> written;

    // `designed`, the designed caption of the model's f, as `written` writes
    // it; the designed caption is kept for when that view is switched off.
    void showFormula(const QString& designed) const;
    QString designedFormula() const;
    // The formula caption as it is now, in both forms: a failed command puts
    // back what was shown, whether or not the model is back yet.
    struct Formula {
        QString designed;
        QString shown;
    };
    Formula formula() const;
    void putBack(const Formula& formula) const;
    // Centre and radius as the model holds them.
    void showCircle(const modKomplex& model) const;

    static void set(QLabel* label, const QString& text);
    // After the label's width changed.
    static void updateTip(QLabel* label);
};
