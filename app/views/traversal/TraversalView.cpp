#include "TraversalView.h"

#include "ArithmeticError.h"
#include "CircleRings.h"
#include "NearestCirclePoint.h"
#include "PlotArea.h"
#include "RememberedView.h"

#include <QAction>
#include <QEvent>

namespace {

// How near, in pixels, the pointer must come to the circle for its rings.
constexpr double reach = 5;

} // namespace

TraversalView::TraversalView(QObject* parent, PlotArea& picGraph, const modKomplex& model,
                             CommandGuard& guard, std::function<void()> redraw)
    : QObject(parent), m_picGraph(picGraph), m_model(model), m_guard(guard),
      m_redraw(std::move(redraw)) {
    m_picGraph.installEventFilter(this);
}

void TraversalView::addItem(QMenu* menu) {
    m_item = addRememberedView(menu, "menDurchlaufsinn", "&Durchlaufsinn zeigen");
    connect(m_item, &QAction::toggled, this, [this] {
        m_guard.run({}, [&] {
            try {
                m_redraw();
            } catch (const ArithmeticError&) {
                // The picture stays as it was, as after a resize.
            }
        });
    });
}

bool TraversalView::isOn() const {
    return m_item->isChecked();
}

void TraversalView::addTo(ZeichnenExtras& extras) {
    extras.direction = isOn();
    // They would mark other points in the new scale.
    m_picGraph.setRings(std::nullopt);
}

void TraversalView::pointerMoved(float x, float y) {
    if (isOn()) {
        m_picGraph.setRings(ringsAt(x, y));
    }
}

bool TraversalView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_picGraph && event->type() == QEvent::Leave) {
        m_picGraph.setRings(std::nullopt);
    }
    return QObject::eventFilter(watched, event);
}

std::optional<PointRings> TraversalView::ringsAt(float x, float y) const {
    const modKomplex& m = m_model;
    if (m.Grad == 0 || !m_picGraph.isUserScale()) {
        return std::nullopt;
    }
    // One pixel in the plot's units, and so the pixels of a unit on each axis.
    const double pixel = m_picGraph.unitsPerPixel();
    const QPointF perPixel = m_picGraph.fromDefaultUnits(QPointF(pixel, pixel));
    const std::optional<NearestCirclePoint> nearest =
        nearestCirclePoint(m, x + m.RandLinks, m.RandOben - y, 1 / perPixel.x(), 1 / perPixel.y());
    if (!nearest || nearest->distance > reach) {
        return std::nullopt;
    }
    return circlePointRings(m, nearest->t);
}
