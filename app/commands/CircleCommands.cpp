#include "CircleCommands.h"

#include "ParameterPrompts.h"
#include "PolynomCommand.h"

#include <QCheckBox>
#include <QLabel>

CircleCommands::CircleCommands(QWidget* owner, modKomplex& model, Prompts& prompts,
                               CommandGuard& guard, const Captions& captions,
                               const QCheckBox* chkAusschnitt, Redraw redraw,
                               std::function<void()> polynomChanged)
    : m_owner(owner), m_model(model), m_prompts(prompts), m_guard(guard), m_captions(captions),
      m_chkAusschnitt(chkAusschnitt), m_redraw(std::move(redraw)),
      m_polynomChanged(std::move(polynomChanged)) {}

bool CircleCommands::fits() const {
    return m_chkAusschnitt->isChecked();
}

void CircleCommands::polynom() {
    const QString shown = m_captions.polynom->text();
    runPolynomCommand(m_owner, m_model, m_prompts,
                      {[this](const QString& formula) { m_captions.showFormula(formula); },
                       [this, shown] {
                           m_polynomChanged();
                           if (m_guard.run(Input::Polynom, [this] { m_redraw(true); })) {
                               return true;
                           }
                           // The model is back at the polynomial that is drawn.
                           m_polynomChanged();
                           // The formula shown belongs to the picture, which stayed.
                           m_captions.showFormula(shown);
                           return false;
                       }});
}

void CircleCommands::radius() {
    m_guard.run(Input::Radius, [this] {
        modKomplex asked = m_model;
        askRadius(asked, m_prompts);
        m_model = std::move(asked);
        m_captions.showCircle(m_model);
        m_redraw(fits());
    });
}

void CircleCommands::zentrum() {
    m_guard.run(Input::Zentrum, [this] {
        modKomplex asked = m_model;
        askCentre(asked, m_prompts);
        m_model = std::move(asked);
        m_captions.showCircle(m_model);
        m_redraw(fits());
    });
}

void CircleCommands::ausschnitt() {
    m_guard.run(Input::Ausschnitt, [this] {
        modKomplex asked = m_model;
        askViewWindow(asked, m_prompts);
        m_model = std::move(asked);
        m_redraw(false);
    });
}
