/*
 * Adds the curves' direction to redraws and prints, and links the pointer to the circle by rings.
 * Each pointer move goes through ringsAt, which looks for the nearest circle point and has
 * circlePointRings place it and its image; a redraw or the pointer leaving the plot clears the
 * rings. addItems must come first, because isOn reads the item it creates.
 */
#include "TraversalView.h"

#include "CircleRings.h"
#include "CommandGuard.h"
#include "Document.h"
#include "NearestCirclePoint.h"
#include "PlotArea.h"
#include "PlotEvents.h"
#include "RememberedView.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>

namespace {

// How near, in pixels, the pointer must come to the circle for its rings.
constexpr double reach = 5;

} // namespace

TraversalView::TraversalView(const WindowParts& parts) : QObject(&parts.window), m_parts(parts) {
    m_parts.picGraph.installEventFilter(this);
    connect(&m_parts.events, &PlotEvents::pointerMoved, this,
            [this](float x, float y) { pointerMoved(x, y); });
}

void TraversalView::addItems(const Menus& menus) {
    m_item = addRememberedView(menus.ansicht, m_parts.document, key, tr("&Durchlaufsinn zeigen"));
    connect(m_item, &QAction::toggled, this,
            [this] { m_parts.guard.run({}, [&] { m_parts.document.redrawLater(); }); });
}

bool TraversalView::isOn() const {
    return m_item->isChecked();
}

void TraversalView::addTo(ZeichnenExtras& extras, bool) {
    extras.direction = isOn();
    // They would mark other points in the new scale.
    m_parts.picGraph.setRings(std::nullopt);
}

void TraversalView::addTo(DruckenExtras& extras) {
    extras.direction = isOn();
}

void TraversalView::pointerMoved(float x, float y) {
    // While off, the rings stay untouched: TwoPlanesView sets rings on the same plot area.
    if (isOn()) {
        m_parts.picGraph.setRings(ringsAt(x, y));
    }
}

bool TraversalView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_parts.picGraph && event->type() == QEvent::Leave) {
        m_parts.picGraph.setRings(std::nullopt);
    }
    return QObject::eventFilter(watched, event);
}

std::optional<PointRings> TraversalView::ringsAt(float x, float y) const {
    const modKomplex& m = m_parts.document.model();
    const PlotArea& picGraph = m_parts.picGraph;
    if (!m.hasFunction() || !picGraph.isUserScale()) {
        return std::nullopt;
    }
    // One pixel in the plot's units, and so the pixels of a unit on each axis.
    const double pixel = picGraph.unitsPerPixel();
    const QPointF perPixel = picGraph.lengthFromDefaultUnits(QPointF(pixel, pixel));
    // Plot coordinates become plane coordinates, and the last two arguments are pixels per unit.
    // If a pixel covers 0.02 units, they are 50, so the distance comes back in pixels and a reach
    // of 5 means 0.1 units.
    const std::optional<NearestCirclePoint> nearest =
        nearestCirclePoint(m, x + m.RandLinks, m.RandOben - y, 1 / perPixel.x(), 1 / perPixel.y());
    if (!nearest || nearest->distance > reach) {
        return std::nullopt;
    }
    return circlePointRings(m, nearest->t);
}
