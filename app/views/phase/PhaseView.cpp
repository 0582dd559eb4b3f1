/*
 * Supplies the phase portrait to redraws and prints while its menu item is checked; toggling the
 * item asks for a redraw. addItems must run before either addTo, since both read the item it
 * creates.
 */
#include "PhaseView.h"

#include "CommandGuard.h"
#include "Document.h"
#include "RememberedView.h"

#include <QAction>
#include <QMainWindow>

PhaseView::PhaseView(const WindowParts& parts) : QObject(&parts.window), m_parts(parts) {}

void PhaseView::addItems(const Menus& menus) {
    m_menPhasenportrait =
        addRememberedView(menus.ansicht, m_parts.document, key, tr("&Phasenportrait"));
    connect(m_menPhasenportrait, &QAction::toggled, this,
            [this] { m_parts.guard.run({}, [&] { m_parts.document.redrawLater(); }); });
}

void PhaseView::addTo(ZeichnenExtras& extras, bool) {
    if (m_menPhasenportrait->isChecked()) {
        // Runs when the drawing calls it, so this view must still exist then, and the polynomial
        // comes from the model as it stands at that moment.
        extras.portrait = [this](const plot::Window& window, QSize pixels) {
            return m_shown.image(phase::polynomialOf(m_parts.document.model()), window, pixels);
        };
    }
}

void PhaseView::addTo(DruckenExtras& extras) {
    if (m_menPhasenportrait->isChecked()) {
        extras.portrait = portraitOf(m_parts.document.model());
    }
}
