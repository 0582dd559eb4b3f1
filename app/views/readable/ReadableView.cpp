/*
 * Replaces the designed formula caption with a readable one: the constructor hooks shownFormula
 * into the captions, and toggling the view hands them the designed formula afresh.
 */
#include "ReadableView.h"

#include "Captions.h"
#include "Document.h"
#include "FormulaCaption.h"
#include "RememberedView.h"

#include <QAction>
#include <QMainWindow>

ReadableView::ReadableView(const WindowParts& parts) : QObject(&parts.window), m_parts(parts) {
    m_parts.captions.written = [this](const QString& designed) {
        return shownFormula(m_parts.document, designed);
    };
}

void ReadableView::addItems(const Menus& menus) {
    QAction* view =
        addRememberedView(menus.ansicht, m_parts.document, key, tr("&Einfache Schreibweise"));
    // Starts from the designed formula, not from the text on display, so that switching the view
    // off can bring the typed form back.
    connect(view, &QAction::toggled, this,
            [this] { m_parts.captions.showFormula(m_parts.captions.designedFormula()); });
}

QString shownFormula(const Document& document, const QString& designed) {
    if (!document.isShown(ReadableView::key) || !document.model().hasFunction()) {
        return designed;
    }
    return "w = f(z) = " + readableFormula(document.model());
}
