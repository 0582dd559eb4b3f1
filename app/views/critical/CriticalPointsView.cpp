/*
 * Supplies the critical points of f to screen and printed pictures while the remembered menu item
 * is ticked. Both addTo overloads and outside callers go through shownCriticalPoints, so every
 * place applies the same test. Ticking the item only asks the document for a later redraw.
 */
#include "CriticalPointsView.h"

#include "CommandGuard.h"
#include "Document.h"
#include "RememberedView.h"

#include <QAction>
#include <QMainWindow>

CriticalPointsView::CriticalPointsView(const WindowParts& parts)
    : QObject(&parts.window), m_parts(parts) {}

void CriticalPointsView::addItems(const Menus& menus) {
    QAction* item =
        addRememberedView(menus.ansicht, m_parts.document, key, tr("Kritische P&unkte"));
    connect(item, &QAction::toggled, this,
            [this] { m_parts.guard.run({}, [&] { m_parts.document.redrawLater(); }); });
}

void CriticalPointsView::addTo(ZeichnenExtras& extras, bool) {
    extras.criticalPoints = shownCriticalPoints(m_parts.document);
}

void CriticalPointsView::addTo(DruckenExtras& extras) {
    extras.criticalPoints = shownCriticalPoints(m_parts.document);
}

const std::vector<Zero>* shownCriticalPoints(Document& document) {
    // Without a function the document is not asked for critical points at all. The pointer leads
    // into data the document hands out by reference, so callers must not delete it.
    return document.isShown(CriticalPointsView::key) && document.model().hasFunction()
               ? &document.criticalPoints().zeros
               : nullptr;
}
