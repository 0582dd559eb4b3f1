/*
 * Changes the polynomial, the circle or the view window and redraws. Each command runs under the
 * guard; the prompts fill a copy of the model, which replaces the model only once they return. A
 * polynomial goes through hooks that show its formula and redraw, and that restore the caption if
 * drawing fails.
 */
#include "CircleCommands.h"

#include "FormulaCaption.h"
#include "ParameterPrompts.h"
#include "PolynomCommand.h"

#include <QCheckBox>
#include <QLabel>

CircleCommands::CircleCommands(QWidget* owner, Document& document, Prompts& prompts,
                               CommandGuard& guard, const Captions& captions)
    : m_owner(owner), m_document(document), m_model(document.model()), m_prompts(prompts),
      m_guard(guard), m_captions(captions) {}

bool CircleCommands::fits() const {
    return m_captions.ausschnitt->isChecked();
}

PolynomHooks CircleCommands::polynomHooks() {
    // Read when the hooks are made, so they must be made before a new formula is shown; otherwise
    // putBack would restore the new one.
    const Captions::Formula shown = m_captions.formula();
    return {[this](const QString& formula) { m_captions.showFormula(formula); },
            [this, shown] {
                if (m_guard.run(Input::Polynom, [this] { m_document.redraw(true); })) {
                    return true;
                }
                // The formula shown belongs to the picture, which stayed.
                m_captions.putBack(shown);
                return false;
            }};
}

void CircleCommands::polynom() {
    runPolynomCommand(m_owner, m_model, m_prompts, polynomHooks());
}

bool CircleCommands::setPolynomial(std::vector<double> re, std::vector<double> im) {
    const PolynomHooks hooks = polynomHooks();
    const std::int16_t drawn = m_model.Grad;
    // The coefficients start with z^0, so three of them mean degree 2. The list must not be empty.
    m_model.Grad = static_cast<std::int16_t>(re.size() - 1);
    // After the swaps re and im hold the old coefficients, and swapping again below brings them
    // back.
    std::swap(m_model.KoeffRe, re);
    std::swap(m_model.KoeffIm, im);
    hooks.showFormula(formulaCaption(m_model));
    if (hooks.redrawFitted()) {
        return true;
    }
    m_model.Grad = drawn;
    std::swap(m_model.KoeffRe, re);
    std::swap(m_model.KoeffIm, im);
    return false;
}

void CircleCommands::radius() {
    m_guard.run(Input::Radius, [this] {
        modKomplex asked = m_model;
        askRadius(asked, m_prompts);
        // Not reached if the prompt throws, so the model then keeps its old circle.
        m_model = std::move(asked);
        m_captions.showCircle(m_model);
        m_document.redraw(fits());
    });
}

void CircleCommands::zentrum() {
    m_guard.run(Input::Zentrum, [this] {
        modKomplex asked = m_model;
        askCentre(asked, m_prompts);
        m_model = std::move(asked);
        m_captions.showCircle(m_model);
        m_document.redraw(fits());
    });
}

void CircleCommands::ausschnitt() {
    m_guard.run(Input::Ausschnitt, [this] {
        modKomplex asked = m_model;
        askViewWindow(asked, m_prompts);
        m_model = std::move(asked);
        // The user has just chosen this window, so it is not refitted, whatever the tick says.
        m_document.redraw(false);
    });
}
