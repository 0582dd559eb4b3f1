#pragma once

#include "CommandGuard.h"
#include "Prompts.h"
#include "modKomplex.h"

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
    void radius();
    void zentrum();
    void ausschnitt();

private:
    // A circle command refits the view while "Ausschnitt anpassen" is ticked.
    bool fits() const;

    QWidget* m_owner;
    Document& m_document;
    modKomplex& m_model;
    Prompts& m_prompts;
    CommandGuard& m_guard;
    const Captions& m_captions;
};
