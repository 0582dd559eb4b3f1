#include "PhaseView.h"

#include "ArithmeticError.h"
#include "RememberedView.h"

#include <QAction>
#include <QMenu>

PhaseView::PhaseView(QObject* parent, modKomplex& model, CommandGuard& guard,
                     std::function<void()> redraw)
    : QObject(parent), m_model(model), m_guard(guard), m_redraw(std::move(redraw)) {}

void PhaseView::addItem(QMenu* menu) {
    m_menPhasenportrait = addRememberedView(menu, "menPhasenportrait", "&Phasenportrait");
    connect(m_menPhasenportrait, &QAction::toggled, this, [this] {
        m_guard.run({}, [&] {
            try {
                m_redraw();
            } catch (const ArithmeticError&) {
                // The picture as it was stays, as after a resize.
            }
        });
    });
}

void PhaseView::addTo(ZeichnenExtras& extras) {
    if (m_menPhasenportrait->isChecked()) {
        extras.portrait = [this](const plot::Window& window, QSize pixels) {
            return m_shown.image(phase::polynomialOf(m_model), window, pixels);
        };
    }
}

plot::Portrait PhaseView::printedPortrait() const {
    if (!m_menPhasenportrait->isChecked()) {
        return {};
    }
    return [f = phase::polynomialOf(m_model)](const plot::Window& window, QSize pixels) {
        return phaseImage(f, window, pixels);
    };
}
