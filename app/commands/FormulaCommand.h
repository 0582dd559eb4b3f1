#pragma once

#include "CircleCommands.h"
#include "Feature.h"
#include "Formula.h"

#include <QCoreApplication>
#include <QString>

// "&Formel...": f typed in one line as a teacher writes it, "z³ − 1" or
// "(z − 1)²(z + i)", and taken as "OK" of the coefficient dialog takes its
// coefficients.
class FormulaCommand : public Feature {
    Q_DECLARE_TR_FUNCTIONS(FormulaCommand)

public:
    explicit FormulaCommand(const WindowParts& parts);

    // At the end of "&Bearbeiten", after a separator.
    void addItems(const Menus& menus) override;

    // Asks until the line reads as a polynomial that can be drawn, or the
    // user leaves with "Abbrechen".
    void formel();

    // What the warning says of a formula that cannot be read.
    static QString faultText(const formula::Error& error);

private:
    WindowParts m_parts;
    CircleCommands m_circle;
};
