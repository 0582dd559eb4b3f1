/*
 * Puts f on the clipboard as LaTeX text from a guarded menu item. Without a function kopieren()
 * warns and returns, which leaves the clipboard's content alone.
 */
#include "LatexCommand.h"

#include "CommandGuard.h"
#include "Document.h"
#include "FormulaCaption.h"
#include "Prompts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

LatexCommand::LatexCommand(const WindowParts& parts) : m_parts(parts) {}

void LatexCommand::addItems(const Menus& menus) {
    separateAdditions(menus.bearbeiten);
    addGuardedCommand(menus.bearbeiten, "menLatexKopieren", tr("Formel als &LaTeX kopieren"),
                      m_parts.guard, [this] { kopieren(); });
}

void LatexCommand::kopieren() {
    if (!m_parts.document.model().hasFunction()) {
        m_parts.prompts.warning(
            tr("Es gibt noch keine Formel zum Kopieren. Geben Sie zuerst ein Polynom ein."),
            tr("Formel"));
        return;
    }
    // Made from the model, not from the text kept by setFormula(), so it needs no typed formula.
    QGuiApplication::clipboard()->setText(latexFormula(m_parts.document.model()));
}
