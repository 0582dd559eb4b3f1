#include "PlotArea.h"

#include "Colors.h"
#include "Halo.h"
#include "PixelLine.h"
#include "Presentation.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QToolTip>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int buttonCode(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? PlotArea::LeftButton : 0) |
           (buttons & Qt::RightButton ? PlotArea::RightButton : 0) |
           (buttons & Qt::MiddleButton ? PlotArea::MiddleButton : 0);
}

int shiftCode(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? PlotArea::ShiftMask : 0) |
           (modifiers & Qt::ControlModifier ? PlotArea::CtrlMask : 0) |
           (modifiers & Qt::AltModifier ? PlotArea::AltMask : 0);
}

// The picture box's 3D border, two pixels at 100 %.
constexpr int designedFrame = 2;

// Beyond the plot, or on a plot shrunk since, a scale near the
// single-precision limit would carry a position to an infinity; it stops at
// the largest number instead.
float withinSingle(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    return float(std::clamp(value, -largest, largest));
}

} // namespace

PlotArea::PlotArea(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(designedFrame);
    fitFrame();
    setCursor(Qt::CrossCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The pointer's complex number follows it without a button held.
    setMouseTracking(true);
    // Fingers come as touches, not as the toolkit's stand-in mouse, so that
    // two of them can zoom and pan.
    setAttribute(Qt::WA_AcceptTouchEvents);
}

PlotArea::~PlotArea() {
    finishPainting();
    delete m_outerFrame;
}

QImage PlotArea::image() {
    finishPainting();
    return m_image;
}

void PlotArea::fitFrame() {
    const int beyond = twips::toPixels(designedFrame * twips::perPixel) - designedFrame;
    if (beyond > 0 && !m_outerFrame && parentWidget()) {
        m_outerFrame = new QFrame(parentWidget());
        m_outerFrame->setFrameStyle(frameStyle());
    }
    if (m_outerFrame) {
        m_outerFrame->setLineWidth(beyond);
        m_outerFrame->setVisible(beyond > 0);
        placeOuterFrame();
    }
}

void PlotArea::placeOuterFrame() {
    if (m_outerFrame) {
        const int beyond = m_outerFrame->lineWidth();
        m_outerFrame->setGeometry(geometry().adjusted(-beyond, -beyond, beyond, beyond));
        m_outerFrame->stackUnder(this);
    }
}

QSizeF PlotArea::innerSize() const {
    return m_innerSize;
}

QPointF PlotArea::toPixels(QPointF point) const {
    return toPixels(point, presentation::factor());
}

QPointF PlotArea::toPixels(QPointF point, double factor) const {
    const QPointF inTwips = toDefaultUnits(point);
    return {twips::toPixelsF(inTwips.x(), factor), twips::toPixelsF(inTwips.y(), factor)};
}

PlotArea::StrokeState& PlotArea::strokeState() {
    StrokeState& state = m_strokeState;
    if (!state.valid || state.percent != presentation::percent()) {
        state = StrokeState();
        state.valid = true;
        state.percent = presentation::percent();
        state.factor = presentation::factor();
        state.ratio = target().devicePixelRatio();
        state.lineWidth = presentation::lineWidth(state.ratio);
    }
    return state;
}

void PlotArea::stateChanged() {
    m_strokeState.valid = false;
}

QPointF PlotArea::devicePoint(QPointF point) {
    const StrokeState& state = strokeState();
    return toPixels(point, state.factor) * state.ratio;
}

std::pair<QPointF, QPointF> PlotArea::deviceSegment(QPointF from, QPointF to) {
    StrokeState& state = strokeState();
    // Exact equality: the shared end of two segments of a curve. QPointF's
    // own comparison is fuzzy.
    const auto kept = [&](const StrokeState::End& end) {
        return end.kept && from.x() == end.point.x() && from.y() == end.point.y();
    };
    const int found = kept(state.ends[0]) ? 0 : kept(state.ends[1]) ? 1 : -1;
    const QPointF start = found >= 0 ? state.ends[found].pixels : devicePoint(from);
    // A curve's segment replaces its own last end, so that the other curve's stays.
    const std::size_t slot = found >= 0 ? std::size_t(found) : state.older;
    state.ends[slot] = {true, to, devicePoint(to)};
    state.older = 1 - slot;
    return {start, state.ends[slot].pixels};
}

QPointF PlotArea::fromPixels(QPointF pixels) const {
    return fromDefaultUnits({twips::fromPixelsF(pixels.x()), twips::fromPixelsF(pixels.y())});
}

PlotArea::ScaleState PlotArea::scaleState() const {
    return {isUserScale(), scaleWidth(), scaleHeight(), innerSize()};
}

void PlotArea::setRahmen(const Rahmen& rahmen) {
    m_rahmen = rahmen;
    m_rahmenScale = scaleState();
    const QPointF topLeft = toPixels(QPointF(rahmen.left, rahmen.top));
    const QPointF bottomRight =
        toPixels(QPointF(double(rahmen.left) + rahmen.width, double(rahmen.top) + rahmen.height));
    m_rahmenPixels = QRectF(topLeft, bottomRight);
    update();
}

Rahmen PlotArea::rahmen() const {
    if (scaleState() == m_rahmenScale) {
        return m_rahmen;
    }
    const QPointF topLeft = fromPixels(m_rahmenPixels.topLeft());
    const QPointF bottomRight = fromPixels(m_rahmenPixels.bottomRight());
    return {withinSingle(topLeft.x()), withinSingle(topLeft.y()),
            withinSingle(bottomRight.x() - topLeft.x()),
            withinSingle(bottomRight.y() - topLeft.y())};
}

std::optional<Rahmen> PlotArea::marking() const {
    return m_rahmenVisible ? std::optional(rahmen()) : std::nullopt;
}

void PlotArea::setRahmenVisible(bool visible) {
    m_rahmenVisible = visible;
    update();
}

void PlotArea::setPointerText(const QString& text) {
    setToolTip(text);
    if (QToolTip::isVisible() && underMouse()) {
        QToolTip::showText(QCursor::pos(), text, this);
    }
}

void PlotArea::setRings(const std::optional<PointRings>& rings) {
    if (rings.has_value() != m_rings.rings.has_value()) {
        update(ringsArea(m_traversal));
    }
    place(m_rings, rings);
}

void PlotArea::setTraversalRings(const std::optional<PointRings>& rings) {
    place(m_traversal, rings);
}

void PlotArea::setHighlight(const std::optional<CurveHighlight>& highlight) {
    const QRect before = highlightArea();
    m_highlight = highlight;
    m_highlightCurve.clear();
    m_highlightImage.clear();
    if (highlight) {
        // A point far outside any screen is left out as a gap, so that no
        // painter meets a coordinate it cannot handle; a quotient's image
        // comes back from there, and from its own gaps, on the other side of
        // a pole.
        const auto placed = [this](const std::vector<QPointF>& points, QPolygonF& pixels) {
            constexpr double farthest = 100000;
            const double gap = std::numeric_limits<double>::quiet_NaN();
            for (const QPointF& point : points) {
                const QPointF at = toPixels(point);
                pixels << (std::fabs(at.x()) <= farthest && std::fabs(at.y()) <= farthest
                               ? at
                               : QPointF(gap, gap));
            }
        };
        placed(highlight->curve, m_highlightCurve);
        placed(highlight->image, m_highlightImage);
    }
    update(before | highlightArea());
}

QRect PlotArea::highlightArea() const {
    if (!m_highlight) {
        return {};
    }
    const QRectF span =
        highlightBounds(m_highlightCurve, m_highlightImage).translated(contentsRect().topLeft());
    return (span & QRectF(rect())).toAlignedRect();
}

void PlotArea::place(PlacedRings& placed, const std::optional<PointRings>& rings) {
    const QRect before = ringsArea(placed);
    placed.rings = rings;
    if (rings) {
        placed.point = toPixels(rings->point);
        placed.image = toPixels(rings->image);
    }
    // They follow the pointer: repainting all of the picture on every move
    // would cost more than the rest of it.
    update(before | ringsArea(placed));
}

QRect PlotArea::ringsArea(const PlacedRings& placed) const {
    if (!placed.rings) {
        return {};
    }
    // A far image is cut at the widget before the numbers become whole.
    const QRectF span =
        ringsBounds(placed.point, placed.image).translated(contentsRect().topLeft());
    return (span & QRectF(rect())).toAlignedRect();
}

void PlotArea::paintPlaced(QPainter& painter, const PlacedRings& placed) const {
    if (placed.rings) {
        const QPointF inner = contentsRect().topLeft();
        paintRings(painter, placed.point + inner, placed.image + inner, *placed.rings);
    }
}

QPointF PlotArea::pointAt(QPointF position) const {
    const QPointF inner = position - QPointF(contentsRect().topLeft());
    const QPointF scaled = fromPixels(inner);
    return QPointF(withinSingle(scaled.x()), withinSingle(scaled.y()));
}

void PlotArea::mousePressEvent(QMouseEvent* event) {
    const QPointF at = pointAt(event->position());
    emit mouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), at.x(), at.y());
}

void PlotArea::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = pointAt(event->position());
    emit mouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()), at.x(), at.y());
}

void PlotArea::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = pointAt(event->position());
    emit mouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), at.x(), at.y());
}

void PlotArea::beginDrawing() {
    if (!m_painter.isActive()) {
        m_painter.begin(&target());
        m_painter.setFont(font());
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        if (!m_inFrame) {
            // One repaint covers everything drawn until the painter is closed.
            update(contentsRect());
        }
    }
}

void PlotArea::openFrame() {
    finishPainting();
    m_strokeState.valid = false;
    if (m_frame.size() != m_image.size() ||
        m_frame.devicePixelRatio() != m_image.devicePixelRatio()) {
        m_frame = QImage(m_image.size(), QImage::Format_RGB32);
        m_frame.setDevicePixelRatio(m_image.devicePixelRatio());
    }
    m_inFrame = true;
}

void PlotArea::closeFrame(bool keep) {
    finishPainting();
    // A discarded frame puts the scale back without telling.
    m_strokeState.valid = false;
    m_inFrame = false;
    if (keep) {
        std::swap(m_image, m_frame);
        update(contentsRect());
    }
}

QPainter& PlotArea::painter() {
    beginDrawing();
    return m_painter;
}

void PlotArea::finishPainting() {
    if (m_painter.isActive()) {
        m_painter.end();
    }
    if (m_maskPainter.isActive()) {
        m_maskPainter.end();
    }
}

void PlotArea::fillBackground(Farbe color) {
    if (target().isNull()) {
        return;
    }
    painter().fillRect(QRectF(QPointF(0, 0), target().deviceIndependentSize()), toQColor(color));
}

void PlotArea::drawLine(QPointF from, QPointF to, Farbe color) {
    stroke(from, to, color, lineWidth());
}

int PlotArea::lineWidth() {
    return strokeState().lineWidth;
}

void PlotArea::drawWideLine(QPointF from, QPointF to, Farbe color, int pixels) {
    stroke(from, to, color, wideLineWidth(pixels));
}

int PlotArea::wideLineWidth(int pixels) {
    StrokeState& state = strokeState();
    if (state.widePixels != pixels) {
        // Pixels of the screen at 100 %, grown with the presentation size.
        const double devicePixels = pixels * state.factor * state.ratio;
        state.widePixels = pixels;
        state.wideWidth = std::max(1, int(std::lround(devicePixels)));
    }
    return state.wideWidth;
}

void PlotArea::stroke(QPointF from, QPointF to, Farbe color, int devicePixels) {
    QImage& image = target();
    if (image.isNull()) {
        return;
    }
    // Thousands of short segments alternate their colours; drawn by hand
    // they cost a fraction of a pen change each.
    beginDrawing();
    const auto [start, end] = deviceSegment(from, to);
    drawPixelLine(image, start, end, toQColor(color).rgb(), devicePixels);
}

void PlotArea::drawText(QPointF topLeft, const QString& text) {
    drawTextIn(palette().color(QPalette::WindowText), toPixels(topLeft), text);
}

void PlotArea::drawTextIn(const QColor& color, QPointF at, const QString& text) {
    if (target().isNull()) {
        return;
    }
    QPainter& p = painter();
    useLayerFont(p);
    p.setPen(color);
    p.drawText(QPointF(at.x(), at.y() + p.fontMetrics().ascent()), text);
}

void PlotArea::useLayerFont(QPainter& p) const {
    // Smoothed edges would blend the text into its halo; whole pixels stand
    // out against it.
    const QFont::StyleStrategy strategy =
        layer() == Layer::Plain ? font().styleStrategy() : QFont::NoAntialias;
    if (p.font().styleStrategy() != strategy) {
        QFont font = this->font();
        font.setStyleStrategy(strategy);
        p.setFont(font);
    }
}

void PlotArea::drawLineHalo(QPointF from, QPointF to, Farbe color) {
    strokeHalo(from, to, color, lineWidth());
}

void PlotArea::drawWideLineHalo(QPointF from, QPointF to, Farbe color, int pixels) {
    strokeHalo(from, to, color, wideLineWidth(pixels));
}

void PlotArea::strokeHalo(QPointF from, QPointF to, Farbe color, int devicePixels) {
    QImage& image = target();
    if (image.isNull()) {
        return;
    }
    beginDrawing();
    const auto [start, end] = deviceSegment(from, to);
    halo::drawPixelLineHalo(image, start, end, toQColor(color).rgb(), devicePixels);
}

void PlotArea::drawTextHalo(QPointF topLeft, const QString& text) {
    QImage& image = target();
    if (image.isNull()) {
        return;
    }
    const QRgb colour = halo::colourFor(palette().color(QPalette::WindowText).rgb());
    // The glyphs are drawn once, into a mask: the halo is every pixel near
    // one of them, at the cost of one text however deep it is.
    const qreal ratio = image.devicePixelRatio();
    const QPointF at = toPixels(topLeft);
    QPainter& p = painter();
    useLayerFont(p);
    const QFontMetrics metrics = p.fontMetrics();
    // Hinted glyphs may reach a pixel past their metrics.
    const int reach = 2 + int(std::ceil(ratio));
    const QRect bounds = metrics.boundingRect(text).translated(0, metrics.ascent());
    const QRectF shown(QPointF(at + bounds.topLeft()) * ratio, QSizeF(bounds.size()) * ratio);
    // As deep as a line is wide, all round each glyph pixel however thin the
    // stroke there.
    const int depth = presentation::lineWidth(ratio);
    // Whatever halo a label far outside would have, none of it shows.
    const int far = reach + depth;
    if (!shown.adjusted(-far, -far, far, far).intersects(QRectF(image.rect()))) {
        return;
    }
    const QPoint origin(int(std::floor(shown.left())) - reach,
                        int(std::floor(shown.top())) - reach);
    const QSize size(int(std::ceil(shown.width())) + 2 * reach + 1,
                     int(std::ceil(shown.height())) + 2 * reach + 1);
    QPainter& mask = labelMask(size);
    if (!mask.isActive()) {
        return;
    }
    // Only this label's part is cleared; the rest holds the last ones.
    const qsizetype maskStride = m_labelMask.bytesPerLine();
    uchar* const maskBits = m_labelMask.bits();
    for (int row = 0; row < size.height(); ++row) {
        std::fill_n(reinterpret_cast<QRgb*>(maskBits + row * maskStride), size.width(), 0);
    }
    mask.setTransform(QTransform(ratio, 0, 0, ratio, -origin.x(), -origin.y()));
    useLayerFont(mask);
    mask.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);

    const int width = image.width();
    const int height = image.height();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int row = 0; row < size.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(maskBits + row * maskStride);
        for (int column = 0; column < size.width(); ++column) {
            if (line[column] == 0) {
                continue;
            }
            const int x = origin.x() + column;
            const int y = origin.y() + row;
            for (int haloY = std::max(0, y - depth); haloY <= std::min(height - 1, y + depth);
                 ++haloY) {
                auto* pixels = reinterpret_cast<QRgb*>(bits + haloY * stride);
                for (int haloX = std::max(0, x - depth); haloX <= std::min(width - 1, x + depth);
                     ++haloX) {
                    if (haloX != x || haloY != y) {
                        pixels[haloX] = colour;
                    }
                }
            }
        }
    }
}

QPainter& PlotArea::labelMask(QSize size) {
    if (m_labelMask.width() < size.width() || m_labelMask.height() < size.height()) {
        if (m_maskPainter.isActive()) {
            m_maskPainter.end();
        }
        m_labelMask =
            QImage(m_labelMask.size().expandedTo(size), QImage::Format_ARGB32_Premultiplied);
    }
    if (!m_maskPainter.isActive()) {
        m_maskPainter.begin(&m_labelMask);
        m_maskPainter.setFont(font());
        m_maskPainter.setRenderHint(QPainter::Antialiasing, false);
        m_maskPainter.setPen(Qt::black);
    }
    return m_maskPainter;
}

void PlotArea::drawPicture(QRectF area, const PictureMaker& make) {
    QImage& image = target();
    if (image.isNull()) {
        return;
    }
    // Whole device pixels, so that each picture pixel covers one of them
    // exactly instead of being blended into its neighbours.
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels =
        QRectF(toPixels(area.topLeft()) * ratio, toPixels(area.bottomRight()) * ratio).toRect();
    if (pixels.isEmpty()) {
        return;
    }
    QImage picture = make(pixels.size());
    if (!picture.isNull()) {
        picture.setDevicePixelRatio(ratio);
        painter().drawImage(QPointF(pixels.topLeft()) / ratio, picture);
    }
}

void PlotArea::paintEvent(QPaintEvent* event) {
    finishPainting();
    // A new picture leaves the frame around it as it was.
    if (!contentsRect().contains(event->rect())) {
        QFrame::paintEvent(event);
    }
    QPainter p(this);
    p.setClipRect(contentsRect());
    p.drawImage(contentsRect().topLeft(), m_image);
    if (m_rahmenVisible) {
        p.setPen(QPen(palette().color(QPalette::WindowText), 0));
        p.setBrush(Qt::NoBrush);
        p.translate(contentsRect().topLeft());
        // The corners come back from the plot scale a hair off whole pixels;
        // an aliased outline would then stand a pixel beside the pointer.
        const qreal ratio = devicePixelRatioF();
        const auto snapped = [ratio](QPointF point) {
            return QPointF(std::round(point.x() * ratio) / ratio,
                           std::round(point.y() * ratio) / ratio);
        };
        const QRectF normal = m_rahmenPixels.normalized();
        const QRectF r(snapped(normal.topLeft()), snapped(normal.bottomRight()));
        // The outline lies inside the rectangle, as a shape's border does:
        // its far sides one device pixel in, not one logical pixel.
        p.drawRect(QRectF(r.topLeft(), r.size() - QSizeF(1, 1) / ratio));
    }
    p.resetTransform();
    if (m_highlight) {
        const QPointF inner = contentsRect().topLeft();
        paintHighlight(p, m_highlightCurve.translated(inner), m_highlightImage.translated(inner),
                       *m_highlight);
    }
    paintPlaced(p, m_rings.rings ? m_rings : m_traversal);
}

void PlotArea::moveEvent(QMoveEvent* event) {
    QFrame::moveEvent(event);
    placeOuterFrame();
}

void PlotArea::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    placeOuterFrame();
    finishPainting();
    m_strokeState.valid = false;
    const qreal ratio = devicePixelRatioF();
    const QSize inner = contentsRect().size().expandedTo(QSize(0, 0));
    // Larger for the presentation size in pixels, the same in twips: the
    // picture is the designed one, enlarged.
    m_innerSize = QSizeF(twips::fromPixelsF(inner.width()), twips::fromPixelsF(inner.height()));
    m_frame = QImage();
    QImage resized(inner.isEmpty() ? QSize(0, 0) : inner * ratio, QImage::Format_RGB32);
    if (resized.isNull()) {
        m_image = QImage();
        return;
    }
    resized.setDevicePixelRatio(ratio);
    // What was drawn stays where it was; new parts show the background.
    resized.fill(toQColor(backColor()));
    if (!m_image.isNull()) {
        QPainter p(&resized);
        p.drawImage(QPointF(0, 0), m_image);
    }
    m_image = resized;
}
