/*
 * Carries one number, the curve width, between the remembered settings, the document and whatever
 * is drawn. restore() loads the remembered width into the document, both addTo() overloads pass
 * the document's width on, and kurvenbreite() lets the user change it.
 */
#include "CurveWidthCommand.h"

#include "CommandGuard.h"
#include "Document.h"
#include "ParameterPrompts.h"
#include "PresentationItems.h"
#include "RememberedSettings.h"

#include <QAction>
#include <QMenu>

CurveWidthCommand::CurveWidthCommand(const WindowParts& parts) : m_parts(parts) {}

void CurveWidthCommand::addItems(const Menus& menus) {
    QAction* item = addGuardedCommand(menus.ansicht, "menKurvenbreite", tr("Kurven&breite..."),
                                      m_parts.guard, [this] { kurvenbreite(); });
    // Added again, it moves behind the group's separator.
    addPresentationItem(menus.ansicht, item);
}

void CurveWidthCommand::restore() {
    m_parts.document.setCurveWidth(RememberedSettings().curveWidth());
}

void CurveWidthCommand::addTo(ZeichnenExtras& extras, bool) {
    extras.curveWidth = m_parts.document.curveWidth();
}

void CurveWidthCommand::addTo(DruckenExtras& extras) {
    extras.curveWidth = m_parts.document.curveWidth();
}

void CurveWidthCommand::kurvenbreite() {
    Document& document = m_parts.document;
    // Starts from the document's width, not the remembered one, so a width that came with a
    // session is the one offered.
    int pixels = document.curveWidth();
    askCurveWidth(pixels, m_parts.prompts);
    document.setCurveWidth(pixels);
    document.redraw(false);
    // Only a width that draws is kept for the next start.
    RememberedSettings().setCurveWidth(pixels);
}
