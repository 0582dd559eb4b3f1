#pragma once

#include "Canvas.h"
#include "CurveHighlight.h"
#include "PointRings.h"
#include "Rahmen.h"

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPointer>

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

// The drawing area behind picGraph: everything drawn goes into a persistent
// image at the screen's pixel ratio, and the widget repaints from it. Its
// default units are twips. Mouse positions are reported in the current scale,
// and the marking rectangle is an outline over the image, never part of it.
class PlotArea : public QFrame, public Canvas {
    Q_OBJECT
public:
    // The toolkit's button and shift-key codes of the mouse events.
    enum Button { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
    enum Shift { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

    explicit PlotArea(QWidget* parent = nullptr);
    ~PlotArea() override;

    // The picture as drawn, for saving and copying.
    QImage image();

    // The designed sunken frame, as wide as the presentation size in force
    // makes it. What it gains beyond the designed two pixels lies outside
    // the area, in the margin around it, so that the picture keeps the size
    // the step gives it.
    void fitFrame();

    // The marking rectangle stays where it is on screen when the scale
    // changes; read back in an unchanged scale it gives exactly what was set.
    void setRahmen(const Rahmen& rahmen);
    Rahmen rahmen() const;
    void setRahmenVisible(bool visible);
    bool isRahmenVisible() const { return m_rahmenVisible; }
    // The rectangle while it is shown.
    std::optional<Rahmen> marking() const;

    // The point of the current scale at a position on the widget, as the
    // mouse signals report it.
    QPointF pointAt(QPointF position) const;

    // Changes the tooltip, also while it is being shown.
    void setPointerText(const QString& text);

    // Rings over the picture at two points of the current scale, never part
    // of the image; they stay where they are on screen until set again.
    void setRings(const std::optional<PointRings>& rings);
    const std::optional<PointRings>& rings() const { return m_rings.rings; }
    // A second pair, kept apart from the pointer's: a point that moves along
    // the circle on its own, and its image. Only one pair is shown, the
    // pointer's while it has one: two would not say which ring is whose.
    void setTraversalRings(const std::optional<PointRings>& rings);
    const std::optional<PointRings>& traversalRings() const { return m_traversal.rings; }
    // A curve and its image marked over the picture, under the rings, never
    // part of the image; it stays where it is on screen until set again.
    void setHighlight(const std::optional<CurveHighlight>& highlight);
    const std::optional<CurveHighlight>& highlight() const { return m_highlight; }

signals:
    // button: the one that changed; buttons: all held; shift: the keys held.
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int buttons, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);

protected:
    QSizeF innerSize() const override;
    void fillBackground(Farbe color) override;
    void drawLine(QPointF from, QPointF to, Farbe color) override;
    void drawWideLine(QPointF from, QPointF to, Farbe color, int pixels) override;
    void drawText(QPointF topLeft, const QString& text) override;
    void drawLineHalo(QPointF from, QPointF to, Farbe color) override;
    void drawWideLineHalo(QPointF from, QPointF to, Farbe color, int pixels) override;
    void drawTextHalo(QPointF topLeft, const QString& text) override;
    void drawPicture(QRectF area, const PictureMaker& make) override;
    void openFrame() override;
    void closeFrame(bool keep) override;
    void stateChanged() override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeOuterFrame();
    void drawTextIn(const QColor& color, QPointF at, const QString& text);
    // The plot's font, in whole pixels over a background that needs halos.
    void useLayerFont(QPainter& p) const;
    // The scale in force, to tell whether the rectangle's values still read
    // back as they were set.
    struct ScaleState {
        bool user;
        float width;
        float height;
        QSizeF inner;
        bool operator==(const ScaleState&) const = default;
    };
    ScaleState scaleState() const;
    QPointF toPixels(QPointF point) const;
    QPointF toPixels(QPointF point, double factor) const;
    // Lines and their halos `devicePixels` wide; a wide line is as many
    // pixels of the screen at 100 % as asked for.
    void stroke(QPointF from, QPointF to, Farbe color, int devicePixels);
    void strokeHalo(QPointF from, QPointF to, Farbe color, int devicePixels);
    int lineWidth();
    int wideLineWidth(int pixels);

    // What every stroke needs besides its end points, worked out once for the
    // thousands of segments of a redraw rather than for each of them: the
    // presentation size, the pixel ratio, the widths, and the device points of
    // the last two ends drawn, where the next segment of a curve starts (two
    // curves drawn segment by segment in turn each find theirs). Made anew
    // after any change of the scale, the size, the frame or the presentation
    // size.
    struct StrokeState {
        bool valid = false;
        int percent = 0;
        double factor = 1;
        qreal ratio = 1;
        int lineWidth = 1;
        // The last width asked for a wide line, and what it gave.
        int widePixels = 0;
        int wideWidth = 1;
        struct End {
            bool kept = false;
            QPointF point;
            QPointF pixels;
        };
        std::array<End, 2> ends;
        // The one the next end replaces.
        std::size_t older = 0;
    };
    StrokeState& strokeState();
    // A point of the current scale in device pixels of the target.
    QPointF devicePoint(QPointF point);
    // The two ends of a segment in device pixels; its end is kept for the
    // next one.
    std::pair<QPointF, QPointF> deviceSegment(QPointF from, QPointF to);
    StrokeState m_strokeState;
    QPointF fromPixels(QPointF pixels) const;
    // The shown image, or the one a frame is being drawn into.
    QImage& target() { return m_inFrame ? m_frame : m_image; }
    // Opens the target for the drawing of one redraw; the shown image also
    // gets its repaint scheduled.
    void beginDrawing();
    QPainter& painter();
    void finishPainting();
    // The painter of the label mask, at least `size` device pixels large.
    QPainter& labelMask(QSize size);

    QImage m_image;
    // Kept between frames, so a redraw allocates nothing; every redraw
    // clears it before it draws.
    QImage m_frame;
    bool m_inFrame = false;
    // In twips; kept from the last resize, as every point drawn needs it.
    QSizeF m_innerSize;
    // Kept open across the lines of one redraw; closed before the image is
    // shown, resized or handed out.
    QPainter m_painter;
    // Where a label's glyphs are drawn for its halo, kept like the painter.
    QImage m_labelMask;
    QPainter m_maskPainter;

    // The frame's part beyond the designed one, behind the area.
    QPointer<QFrame> m_outerFrame;

    bool m_rahmenVisible = false;
    Rahmen m_rahmen;
    ScaleState m_rahmenScale{};
    // Relative to the inner area, in device-independent pixels.
    QRectF m_rahmenPixels;

    struct PlacedRings {
        std::optional<PointRings> rings;
        // Both centres relative to the inner area, in device-independent
        // pixels.
        QPointF point;
        QPointF image;
    };
    void place(PlacedRings& placed, const std::optional<PointRings>& rings);
    // What the rings cover on the widget.
    QRect ringsArea(const PlacedRings& placed) const;
    void paintPlaced(QPainter& painter, const PlacedRings& placed) const;

    PlacedRings m_rings;
    PlacedRings m_traversal;

    std::optional<CurveHighlight> m_highlight;
    // Both polylines relative to the inner area, in device-independent pixels.
    QPolygonF m_highlightCurve;
    QPolygonF m_highlightImage;
    QRect highlightArea() const;
};
