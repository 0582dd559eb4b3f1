#pragma once

#include "CommandGuard.h"
#include "Prompts.h"
#include "frmPolynom.h"
#include "modKomplex.h"

#include <vector>

class QWidget;

// The commands that change what is mapped: the polynomial, the radius, the
// centre and the view window. Each asks on a copy of the model and takes the
// answers over only when the command ends, so that whatever redraws while a
// prompt or the coefficient dialog is open (a resize) shows the picture the
// captions describe.
class CircleCommands {
public:
    CircleCommands(QWidget* owner, Document& document, Prompts& prompts, CommandGuard& guard,
                   const Captions& captions);

    void polynom();
    // The polynomial with these coefficients, z^0 first, taken as "OK" of
    // the coefficient dialog takes it, with the designed caption of their
    // number texts. False when it cannot be drawn: the user has been told
    // why, and the polynomial, the picture and the caption stay.
    bool setPolynomial(std::vector<double> re, std::vector<double> im);
    void radius();
    void zentrum();
    void ausschnitt();

private:
    // What "OK" of the coefficient dialog does outside it.
    PolynomHooks polynomHooks();
    // A circle command refits the view while "Ausschnitt anpassen" is ticked.
    bool fits() const;

    QWidget* m_owner;
    Document& m_document;
    modKomplex& m_model;
    Prompts& m_prompts;
    CommandGuard& m_guard;
    const Captions& m_captions;
};
