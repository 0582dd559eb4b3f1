/*
 * Settles the degree by prompting first, since the dialog builds its rows from it, then runs the
 * coefficient dialog modally.
 */
#include "PolynomCommand.h"

#include "Numbers.h"

#include <QCoreApplication>

#include <cmath>

std::int16_t askDegree(Prompts& prompts) {
    const QString title = QCoreApplication::translate("PolynomCommand", "Polynom");
    for (;;) {
        const auto x = numbers::parse(prompts.input(
            QCoreApplication::translate("PolynomCommand", "Grad des Polynoms:"), title, QString()));
        // Text that gives no number is caught first, because the later tests read the value; 2.5
        // differs from its floor, and 0 or -3 fails the sign test.
        if (!x || *x != std::floor(*x) || !(*x > 0)) {
            prompts.warning(
                QCoreApplication::translate(
                    "PolynomCommand", "Der Grad des Polynoms muß eine positive Ganzzahl sein."),
                title);
        } else if (*x > maxDegree) {
            prompts.warning(QCoreApplication::translate(
                                "PolynomCommand", "Der Grad des Polynoms darf höchstens %1 sein.")
                                .arg(maxDegree),
                            title);
        } else {
            return static_cast<std::int16_t>(*x);
        }
    }
}

void runPolynomCommand(QWidget* owner, modKomplex& model, Prompts& prompts, PolynomHooks hooks) {
    frmPolynom dialog(owner, askDegree(prompts), model, prompts, std::move(hooks));
    // The same dialog object runs again after a failed redraw, so its boxes still hold what was
    // typed.
    while (dialog.exec() == frmPolynom::RedrawFailed) {
    }
}
