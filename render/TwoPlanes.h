#pragma once

#include "Canvas.h"
#include "PlotDrawing.h"
#include "View.h"
#include "modKomplex.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>

// The z-plane and the w-plane side by side, as the textbooks draw them: the
// circle in the left half, its image in the right one, each half a plane of
// its own drawn by the one plot routine.
namespace planes {

// The left half of an inner area, for the z-plane, and the right half, for
// the w-plane.
QRectF zHalf(QSizeF area);
QRectF wHalf(QSizeF area);

// The z-plane's view: the fit of the circle alone, its bounding square
// (which holds the family too), with the steps of the grid-step rule; with
// equal scale widened to a half `width` wide and `height` high.
plane::View circleView(const modKomplex& model, bool equalScale, double width, double height);

// The portrait of f(w) = w, the colour wheel of arg w, as the w-plane's
// background: a point and its image have the same colour.
plot::Portrait wheelPortrait();

// Draws one plane onto a canvas that stands for its half alone, in `view`,
// with the curves of that plane.
using PlaneDrawing =
    std::function<void(Canvas& half, const plane::View& view, plot::Curves curves)>;

// Both planes onto `canvas`, in its default units and already cleared: `z`
// in the left half, `w` in the right, a line of `separator` between them.
// Afterwards the canvas keeps the w-plane's scale in its right half, so that
// everything reading the plot by the view window reads the w-plane; the
// z-plane lies left of 0.
void drawTwoPlanes(Canvas& canvas, const plane::View& z, const plane::View& w, Farbe separator,
                   const PlaneDrawing& drawPlane);

// Where a point of the z-plane lies in the scale drawTwoPlanes leaves, with
// `z` and `w` the windows it drew, and the z-plane's point at plot point
// `at` of the left half.
QPointF plotPointOfZ(const plane::Window& z, const plane::Window& w, double re, double im);
QPointF zPointAt(const plane::Window& z, const plane::Window& w, QPointF at);

// A canvas for a rectangle of another one, in that one's default units: what
// is drawn is cut to the rectangle, and a label is written only where it
// begins inside.
class HalfCanvas : public Canvas {
public:
    // `target` stays in its default units while this one draws.
    HalfCanvas(Canvas& target, QRectF half);

    double unitsPerPixel() const override { return m_target.unitsPerPixel(); }

protected:
    QSizeF innerSize() const override { return m_half.size(); }
    // The target is cleared as a whole before either half draws.
    void fillBackground(Farbe) override {}
    void drawLine(QPointF from, QPointF to, Farbe color) override;
    void drawWideLine(QPointF from, QPointF to, Farbe color, int pixels) override;
    void drawText(QPointF topLeft, const QString& text) override;
    void drawLineHalo(QPointF from, QPointF to, Farbe color) override;
    void drawWideLineHalo(QPointF from, QPointF to, Farbe color, int pixels) override;
    void drawTextHalo(QPointF topLeft, const QString& text) override;
    void drawPicture(QRectF area, const PictureMaker& make) override;

private:
    // The line in the target's units cut to the half; false when none of it
    // is left.
    bool placed(QPointF from, QPointF to, QPointF& a, QPointF& b);
    void stroke(QPointF from, QPointF to, Farbe color, int pixels);
    void text(QPointF topLeft, const QString& text);

    Canvas& m_target;
    QRectF m_half;
};

} // namespace planes
