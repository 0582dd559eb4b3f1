#pragma once

#include "Farbe.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

// A drawing target with a user-defined coordinate scale: the plot area, the
// printer page and, in the tests, a recorder. Coordinates arrive as doubles
// and are handed on in single precision; a value outside the single range
// raises the overflow error instead of turning into an infinity.
class Canvas {
public:
    virtual ~Canvas() = default;

    void setBackColor(Farbe color);
    // Fills the area with the background and puts the drawing position at (0, 0).
    void clear();
    // Back to the device's default units, origin at the top-left inner corner.
    void resetScale();
    // A user scale keeping the origin; until its sizes are set it spans the
    // inner area in the units that were in force.
    void userScale();
    void setScaleHeight(double height);
    void setScaleWidth(double width);
    // Where the user scale begins on the left edge of the inner area: 0
    // until set, and again after every reset. A plot of two planes side by
    // side keeps the right one's scale, the left one lying before 0.
    void setScaleLeft(double left);

    void line(double x1, double y1, double x2, double y2, Farbe color);
    // A line to the point offset by (dx, dy) from its first point.
    void lineBy(double x1, double y1, double dx, double dy, Farbe color);
    // A line `pixels` pixels of the screen wide, by the rule of CurveWidth.h;
    // at 1 it is line() itself.
    void wideLine(double x1, double y1, double x2, double y2, Farbe color, int pixels);
    // The text's top-left corner at the current drawing position.
    void print(const QString& text);
    // Puts the drawing position there without drawing.
    void moveTo(double x, double y);

    // Makes a picture of the given size in pixels, each pixel coloured for
    // the point at its centre.
    using PictureMaker = std::function<QImage(QSize pixels)>;
    // A picture over the rectangle x, y, width, height of the current scale,
    // made by `make` at the size the device chooses: one picture pixel for
    // each of its own pixels, on a page at most 300 of them an inch.
    void picture(double x, double y, double width, double height, const PictureMaker& make);

    // Over a busy background each stroke gets a halo: everything drawn over
    // it is drawn twice, first with Layer::Halo, where lines and texts put
    // down their halo only, then with Layer::Outlined, the strokes
    // themselves, so that no halo covers a stroke.
    enum class Layer { Plain, Halo, Outlined };
    void setLayer(Layer layer) { m_state.layer = layer; }
    Layer layer() const { return m_state.layer; }

    // What is drawn between beginFrame and commitFrame appears all at once at
    // the commit. discardFrame drops it and puts the scale, the background
    // colour and the drawing position back as beginFrame found them, so a
    // redraw that fails leaves the target as it was.
    void beginFrame();
    void commitFrame();
    void discardFrame();

    QPointF currentPosition() const { return m_state.position; }
    bool isUserScale() const { return m_state.userScale; }
    float scaleWidth() const;
    float scaleHeight() const;
    float scaleLeft() const { return m_state.userScale ? m_state.scaleLeft : 0; }
    Farbe backColor() const { return m_state.backColor; }

    // The inner area in the device's default units.
    QSizeF area() const { return innerSize(); }

    // How many of the device's default units make one pixel of the screen,
    // for marks that keep their size whatever the scale: 15 twips.
    virtual double unitsPerPixel() const { return 15; }

    // Maps between the current scale and the device's default units.
    QPointF toDefaultUnits(QPointF point) const;
    QPointF fromDefaultUnits(QPointF point) const;
    // A distance each way, which unlike a point does not depend on where the
    // scale begins.
    QPointF lengthFromDefaultUnits(QPointF extent) const;

protected:
    // The inner area measured in the device's default units.
    virtual QSizeF innerSize() const = 0;

    virtual void fillBackground(Farbe color) = 0;
    // Points in the current scale, single-precision values; toDefaultUnits
    // maps them onto the device.
    virtual void drawLine(QPointF from, QPointF to, Farbe color) = 0;
    // Only for more than one pixel.
    virtual void drawWideLine(QPointF from, QPointF to, Farbe color, int pixels) = 0;
    virtual void drawText(QPointF topLeft, const QString& text) = 0;
    // The halo of the line or the text drawn so: a pixel wide on the
    // screen, for the stroke of that colour (the text's colour is the
    // target's own).
    virtual void drawLineHalo(QPointF from, QPointF to, Farbe color) = 0;
    virtual void drawWideLineHalo(QPointF from, QPointF to, Farbe color, int pixels) = 0;
    virtual void drawTextHalo(QPointF topLeft, const QString& text) = 0;
    // The rectangle in the current scale, single-precision values.
    virtual void drawPicture(QRectF area, const PictureMaker& make) = 0;

    // Called after every change of the background colour or of the scale by
    // a drawing step; a discarded frame puts them back without it.
    virtual void stateChanged() {}
    // A target that shows what it draws at once keeps these empty.
    virtual void openFrame() {}
    virtual void closeFrame(bool keep) { (void)keep; }

private:
    static float single(double value);
    void drawStroke(QPointF from, QPointF to, Farbe color);
    // A scale size of zero would map every point to infinity.
    static float scaleSizeValue(double size);
    QSizeF scaleSize() const;

    struct State {
        Farbe backColor = 0xFFFFFF;
        bool userScale = false;
        float scaleWidth = 0;
        float scaleHeight = 0;
        float scaleLeft = 0;
        QPointF position;
        Layer layer = Layer::Plain;
    };
    State m_state;
    State m_frameStart;
};
