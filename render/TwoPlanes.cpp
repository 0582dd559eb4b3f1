/*
 * Draws the z-plane and the w-plane into the two halves of one canvas. Each half is drawn through
 * a HalfCanvas, which converts its own scale to default units, shifts by the half's corner and
 * passes the result to the shared target. drawTwoPlanes then leaves a scale over both halves in
 * which the w-plane keeps its units and the z-plane lies at negative x. plotPointOfZ and zPointAt
 * convert between that scale and z coordinates, each the inverse of the other.
 */
#include "TwoPlanes.h"

#include "CheckedArithmetic.h"
#include "EqualScale.h"
#include "PhaseImage.h"
#include "PixelLine.h"

namespace planes {

QRectF zHalf(QSizeF area) {
    return {0, 0, area.width() / 2, area.height()};
}

// An area 800 wide gives 0 to 400 for z and 400 to 800 for w, so both halves contain the edge at
// 400.
QRectF wHalf(QSizeF area) {
    return {area.width() / 2, 0, area.width() / 2, area.height()};
}

plane::View circleView(const modKomplex& model, bool equalScale, double width, double height) {
    const plane::Window square{checked::finite(model.ZentrumRe - model.Radius),
                               checked::finite(model.Radius + model.ZentrumRe),
                               checked::finite(model.ZentrumIm - model.Radius),
                               checked::finite(model.ZentrumIm + model.Radius)};
    // The steps come from the square itself, before any widening: centre 1 and radius 2 give the
    // edges -1 and 3.
    const plane::View fitted{square, modKomplex::Raster(square.left, square.right),
                             modKomplex::Raster(square.bottom, square.top)};
    return equalScale ? equalScale::toTarget(fitted, width, height) : fitted;
}

plot::Portrait wheelPortrait() {
    return [](const plot::Window& window, QSize pixels) {
        // Made again only for another window or size: a colour chosen, or
        // the circle moved under a view of the user's own, keeps it.
        thread_local PhaseImageCache cache;
        // The cache belongs to the thread, not to the returned function, so portraits from
        // separate calls share it.
        return cache.image(phase::Polynomial{{0, 1}, {0, 0}, {}, {}}, window, pixels);
    };
}

void drawTwoPlanes(Canvas& canvas, const plane::View& z, const plane::View& w, Farbe separator,
                   const PlaneDrawing& drawPlane) {
    // The halves send coordinates in default units, which a scale left from an earlier drawing
    // would distort.
    canvas.resetScale();
    const QSizeF area = canvas.area();
    {
        HalfCanvas half(canvas, zHalf(area));
        drawPlane(half, z, plot::Curves::Circle);
    }
    {
        HalfCanvas half(canvas, wHalf(area));
        drawPlane(half, w, plot::Curves::Image);
    }
    // The halves pass their own layer on to the canvas, so it may still be set to halo here.
    canvas.setLayer(Canvas::Layer::Plain);
    const double middle = wHalf(area).left();
    canvas.line(middle, 0, middle, area.height(), separator);
    // The scale is two w-windows wide and starts one width left of 0. For w from -2 to 2 it runs
    // from -4 to 4: the separator is at 0, and u = -2 lies at 0, u = 2 at 4.
    const double width = checked::finite(w.window.right - w.window.left);
    canvas.userScale();
    canvas.setScaleHeight(checked::finite(w.window.top - w.window.bottom));
    canvas.setScaleWidth(checked::finite(width + width));
    canvas.setScaleLeft(-width);
}

// With z from -1 to 1 and w from -2 to 2, re = 0 gives 1 * 4 / 2 - 4 = -2, the middle of the left
// half. The z window must have width and height, since both are divisors.
QPointF plotPointOfZ(const plane::Window& z, const plane::Window& w, double re, double im) {
    const double wWidth = w.right - w.left;
    return {(re - z.left) * wWidth / (z.right - z.left) - wWidth,
            (z.top - im) * (w.top - w.bottom) / (z.top - z.bottom)};
}

// Here the extents of w are the divisors. With the same windows, x = -2 gives -1 + 2 * 2 / 4 = 0
// again.
QPointF zPointAt(const plane::Window& z, const plane::Window& w, QPointF at) {
    const double wWidth = w.right - w.left;
    return {z.left + (at.x() + wWidth) * (z.right - z.left) / wWidth,
            z.top - at.y() * (z.top - z.bottom) / (w.top - w.bottom)};
}

// Only a reference to the target is kept, so it must outlive this canvas.
HalfCanvas::HalfCanvas(Canvas& target, QRectF half) : m_target(target), m_half(half) {}

bool HalfCanvas::placed(QPointF from, QPointF to, QPointF& a, QPointF& b) {
    const QPointF offset = m_half.topLeft();
    a = toDefaultUnits(from) + offset;
    b = toDefaultUnits(to) + offset;
    const QPointF low = m_half.topLeft();
    const QPointF high = m_half.bottomRight();
    const auto inside = [&](QPointF p) {
        return p.x() >= low.x() && p.x() <= high.x() && p.y() >= low.y() && p.y() <= high.y();
    };
    // A line with both ends inside lies wholly inside, so its ends go on unchanged. The edges
    // count as inside, unlike for labels.
    if (!(inside(a) && inside(b)) && !clipLine(a, b, low, high)) {
        return false;
    }
    // The target draws as this one was asked to: halo or stroke.
    m_target.setLayer(layer());
    return true;
}

// Thin, wide and halo lines all end here; the halo ones need no separate path because placed hands
// the layer to the target.
void HalfCanvas::stroke(QPointF from, QPointF to, Farbe color, int pixels) {
    QPointF a;
    QPointF b;
    if (placed(from, to, a, b)) {
        m_target.wideLine(a.x(), a.y(), b.x(), b.y(), color, pixels);
    }
}

void HalfCanvas::drawLine(QPointF from, QPointF to, Farbe color) {
    stroke(from, to, color, 1);
}

void HalfCanvas::drawWideLine(QPointF from, QPointF to, Farbe color, int pixels) {
    stroke(from, to, color, pixels);
}

void HalfCanvas::drawLineHalo(QPointF from, QPointF to, Farbe color) {
    stroke(from, to, color, 1);
}

void HalfCanvas::drawWideLineHalo(QPointF from, QPointF to, Farbe color, int pixels) {
    stroke(from, to, color, pixels);
}

void HalfCanvas::text(QPointF topLeft, const QString& text) {
    const QPointF at = toDefaultUnits(topLeft) + m_half.topLeft();
    // A label that begins on the edge would stand wholly in the other half,
    // where one plane alone would have cut it off.
    if (at.x() < m_half.left() || at.x() >= m_half.right() || at.y() < m_half.top() ||
        at.y() >= m_half.bottom()) {
        return;
    }
    m_target.setLayer(layer());
    // Only the starting point was tested, so a long label can still run past the edge of its half.
    m_target.moveTo(at.x(), at.y());
    m_target.print(text);
}

void HalfCanvas::drawText(QPointF topLeft, const QString& text) {
    // The parameter hides the method of the same name, hence the explicit this.
    this->text(topLeft, text);
}

void HalfCanvas::drawTextHalo(QPointF topLeft, const QString& text) {
    this->text(topLeft, text);
}

// Both corners are converted and the size taken from their difference, which puts it in the
// target's units. Nothing is cut here, so an area larger than the window would reach beyond the
// half.
void HalfCanvas::drawPicture(QRectF area, const PictureMaker& make) {
    const QPointF topLeft = toDefaultUnits(area.topLeft()) + m_half.topLeft();
    const QPointF bottomRight = toDefaultUnits(area.bottomRight()) + m_half.topLeft();
    m_target.setLayer(layer());
    m_target.picture(topLeft.x(), topLeft.y(), bottomRight.x() - topLeft.x(),
                     bottomRight.y() - topLeft.y(), make);
}

} // namespace planes
