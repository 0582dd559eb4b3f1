/*
 * Passes the chosen counts of circles and rays to pictures and prints, and marks the family curve
 * under the pointer. A pointer move goes through curveAt, which finds the nearest curve, to mark,
 * which highlights it with its image and sends its name out. The samples behind this are taken at
 * the first search after a redraw and dropped by drawn(). While the circle is held or the item is
 * unticked, moves are ignored.
 */
#include "FamilyView.h"

#include "CommandGuard.h"
#include "Document.h"
#include "Numbers.h"
#include "PlotArea.h"
#include "PlotEvents.h"
#include "RememberedSettings.h"
#include "RememberedView.h"
#include "TwoPlanes.h"
#include "TwoPlanesView.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>

#include <limits>

namespace {

// How near, in pixels, the pointer must come to a curve or its image.
constexpr double reach = 4;
// The digits the pointer row gives its numbers.
constexpr int rowDigits = 6;

} // namespace

FamilyView::FamilyView(const WindowParts& parts) : QObject(&parts.window), m_parts(parts) {
    m_parts.picGraph.installEventFilter(this);
    connect(&m_parts.events, &PlotEvents::pointerMoved, this,
            [this](float x, float y) { pointerMoved(x, y); });
    // The hand is on the circle; the z-plane it is drawn in is held, not
    // the one its curves would be found in.
    connect(&m_parts.events, &PlotEvents::circleHeld, this, [this](bool held) {
        m_held = held;
        mark(nullptr);
    });
    // The redraw also drops the old samples through drawn(), so the next search samples with the
    // new counts.
    connect(&m_parts.document, &Document::familySizeChanged, this, [this] {
        if (isOn()) {
            m_parts.document.redrawLater();
        }
    });
}

void FamilyView::addItems(const Menus& menus) {
    m_item = addRememberedView(menus.ansicht, m_parts.document, key, tr("Kurvensch&ar"));
    connect(m_item, &QAction::toggled, this, [this](bool on) {
        if (!on) {
            // Once unticked, pointerMoved does nothing, so the mark is removed here without
            // waiting for the redraw.
            mark(nullptr);
        }
        m_parts.guard.run({}, [&] { m_parts.document.redrawLater(); });
    });
}

void FamilyView::restore() {
    m_parts.document.setFamilySize(RememberedSettings().familySize());
}

bool FamilyView::isOn() const {
    return m_item->isChecked();
}

void FamilyView::addTo(ZeichnenExtras& extras, bool) {
    if (isOn()) {
        extras.family = m_parts.document.familySize();
    }
}

void FamilyView::drawn() {
    // The marked curve would stand elsewhere in the new picture.
    m_family.reset();
    mark(nullptr);
}

void FamilyView::addTo(DruckenExtras& extras) {
    if (isOn()) {
        extras.family = m_parts.document.familySize();
    }
}

// The index fixes a radius or an angle only together with the count it was divided by, hence the
// size parameter.
QString FamilyView::nameOf(const family::Member& member, double radius, family::Size size) {
    if (member.kind == family::Member::Kind::Circle) {
        return tr("Kreis r = %1")
            .arg(numbers::rounded(family::circleRadius(radius, member.index, size.circles),
                                  rowDigits));
    }
    return tr("Strahl %1°")
        .arg(numbers::rounded(family::rayDegrees(member.index, size.rays), rowDigits));
}

void FamilyView::pointerMoved(float x, float y) {
    if (isOn() && !m_held) {
        mark(curveAt(x, y));
    }
}

// No further move clears the mark once the pointer is outside the plot, so leaving does. The event
// itself is passed on.
bool FamilyView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_parts.picGraph && event->type() == QEvent::Leave) {
        mark(nullptr);
    }
    return QObject::eventFilter(watched, event);
}

// The result points into m_family and holds only until drawn() resets it; use it at once and don't
// store it.
const plot::FamilyCurve* FamilyView::curveAt(float x, float y) {
    const modKomplex& m = m_parts.document.model();
    const PlotArea& picGraph = m_parts.picGraph;
    if (!m.hasFunction() || !picGraph.isUserScale()) {
        return nullptr;
    }
    if (!m_family) {
        plot::Samples samples;
        plot::sample(m, samples);
        m_family = plot::sampleFamily(m, samples, m_parts.document.familySize());
    }
    const double pixel = picGraph.unitsPerPixel();
    const QPointF perPixel = picGraph.lengthFromDefaultUnits(QPointF(pixel, pixel));
    // Plot points count from the window's upper left corner with y downwards. With RandLinks -2
    // and RandOben 3, the point (1, 0.5) is -1 + 2.5i.
    double px = x + m.RandLinks;
    double py = m.RandOben - y;
    QPointF pixels(1 / perPixel.x(), 1 / perPixel.y());
    // Of two planes only the one under the pointer has its curves there.
    const std::optional<plane::Window> z = shownCirclePlane(m_parts.document, picGraph);
    const bool inZ = z && x < 0;
    if (inZ) {
        const plane::Window w = m.window();
        const QPointF at = planes::zPointAt(*z, w, QPointF(x, y));
        px = at.x();
        py = at.y();
        // Both planes fill equally large areas, so the pixels per unit grow as the z-window gets
        // narrower: 50 pixels per unit in a w-window 8 wide become 200 in a z-window 2 wide.
        pixels = QPointF(pixels.x() * (w.right - w.left) / (z->right - z->left),
                         pixels.y() * (w.top - w.bottom) / (z->top - z->bottom));
    }
    const plot::FamilyCurve* nearest = nullptr;
    // Starting at the reach rules out anything farther away without a separate test. Distances of
    // 3, 5 and 2.5 pixels pick the first curve, skip the second and end with the third; on a tie
    // the later one wins.
    double nearestDistance = reach;
    const auto nearer = [&](const plot::FamilyCurve& curve, const family::Polyline& line,
                            const std::vector<bool>* broken) {
        // Measured in pixels rather than units, as the two axes may have different scales.
        const std::optional<double> distance =
            family::pixelDistance(line, px, py, pixels.x(), pixels.y(), broken);
        if (distance && *distance <= nearestDistance) {
            nearest = &curve;
            nearestDistance = *distance;
        }
    };
    for (const plot::FamilyCurve& curve : *m_family) {
        // In a single plane both the curve and its image are tried, and either one selects the
        // same member.
        if (!z || inZ) {
            nearer(curve, {curve.x.data(), curve.y.data(), curve.finiteCount}, nullptr);
        }
        if (!z || !inZ) {
            // A quotient's image is not drawn across a pole.
            nearer(curve, {curve.re.data(), curve.im.data(), curve.finiteCount}, &curve.broken);
        }
    }
    return nearest;
}

void FamilyView::mark(const plot::FamilyCurve* curve) {
    if (!curve) {
        // The empty name is sent only if something was marked, so moves over empty ground don't
        // keep clearing the pointer row.
        if (m_parts.picGraph.highlight()) {
            m_parts.picGraph.setHighlight(std::nullopt);
            emit m_parts.events.pointerNamed(QString());
        }
        return;
    }
    const modKomplex& m = m_parts.document.model();
    CurveHighlight highlight{{}, m.FarbeUrbild, {}, m.FarbeBild};
    const std::optional<plane::Window> z = shownCirclePlane(m_parts.document, m_parts.picGraph);
    const plane::Window w = m.window();
    const double gap = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t i = 0; i < curve->finiteCount; ++i) {
        highlight.curve.push_back(z ? planes::plotPointOfZ(*z, w, curve->x[i], curve->y[i])
                                    : QPointF(curve->x[i] - m.RandLinks, m.RandOben - curve->y[i]));
        // A quotient's image runs through infinity where the drawing breaks it.
        if (!curve->broken.empty() && curve->broken[i]) {
            // The gap goes in before sample i: with broken[2] set, samples 0 to 3 become 0, 1,
            // gap, 2, 3. The image can therefore hold more points than the curve, and their
            // indices need not match.
            highlight.image.emplace_back(gap, gap);
        }
        highlight.image.emplace_back(curve->re[i] - m.RandLinks, m.RandOben - curve->im[i]);
    }
    m_parts.picGraph.setHighlight(highlight);
    emit m_parts.events.pointerNamed(
        nameOf(curve->member, m.Radius, m_parts.document.familySize()));
}
