/*
 * Keeps the drawing state and passes checked single-precision coordinates on to the device's
 * virtual drawing functions. A coordinate is converted before anything is drawn or stored, so a
 * value out of range throws with the state unchanged. The layer in the state decides whether a
 * stroke or text goes to the halo function or to the ordinary one. Points reach the device in the
 * current scale, and the mapping functions here translate between that scale and the device's
 * units.
 */
#include "Canvas.h"

#include "ArithmeticError.h"
#include "CurveWidth.h"

#include <cmath>

float Canvas::single(double value) {
    // Tested first, because a NaN would also fail the range comparison below and be reported as an
    // overflow.
    if (std::isnan(value)) {
        throw ArithmeticError(ArithmeticError::InvalidOperation);
    }
    // The largest float plus half a unit in its last place: from here on
    // rounding to single precision would give an infinity.
    if (!(std::fabs(value) < 0x1.ffffffp+127)) {
        throw ArithmeticError(ArithmeticError::Overflow);
    }
    return static_cast<float>(value);
}

void Canvas::setBackColor(Farbe color) {
    m_state.backColor = color;
    stateChanged();
}

void Canvas::clear() {
    fillBackground(m_state.backColor);
    // The position is (0, 0) of the current scale, which is the left edge only while the scale
    // begins at 0.
    m_state.position = QPointF(0, 0);
}

void Canvas::beginFrame() {
    // There is one snapshot, so frames do not nest: a second beginFrame would replace the state
    // that discardFrame returns to.
    m_frameStart = m_state;
    openFrame();
}

void Canvas::commitFrame() {
    closeFrame(true);
}

void Canvas::discardFrame() {
    closeFrame(false);
    m_state = m_frameStart;
}

void Canvas::resetScale() {
    m_state.userScale = false;
    // userScale() does not set the left edge, so it is zeroed here; width and height may stay, as
    // they are read only under a user scale and seeded anew when one starts.
    m_state.scaleLeft = 0;
    stateChanged();
}

void Canvas::userScale() {
    // Seeds the sizes only on the change from default units. On an inner area of 6000 x 4000,
    // setScaleWidth(10) alone gives a scale of 10 x 4000, and a later setScaleHeight keeps the 10.
    if (!m_state.userScale) {
        const QSizeF inner = innerSize();
        m_state.scaleWidth = static_cast<float>(inner.width());
        m_state.scaleHeight = static_cast<float>(inner.height());
        m_state.userScale = true;
    }
    stateChanged();
}

float Canvas::scaleSizeValue(double size) {
    const float value = single(size);
    // Tested after the conversion, since a tiny double such as 1e-60 becomes zero only in single
    // precision. A negative size passes and reverses its axis.
    if (value == 0) {
        throw ArithmeticError(ArithmeticError::DivisionByZero);
    }
    return value;
}

void Canvas::setScaleHeight(double height) {
    // Converted before userScale(), so that a refused value does not leave the canvas switched to
    // a user scale.
    const float value = scaleSizeValue(height);
    userScale();
    m_state.scaleHeight = value;
    stateChanged();
}

void Canvas::setScaleWidth(double width) {
    const float value = scaleSizeValue(width);
    userScale();
    m_state.scaleWidth = value;
    stateChanged();
}

void Canvas::setScaleLeft(double left) {
    const float value = single(left);
    userScale();
    m_state.scaleLeft = value;
    stateChanged();
}

float Canvas::scaleWidth() const {
    return static_cast<float>(scaleSize().width());
}

float Canvas::scaleHeight() const {
    return static_cast<float>(scaleSize().height());
}

QSizeF Canvas::scaleSize() const {
    return m_state.userScale ? QSizeF(m_state.scaleWidth, m_state.scaleHeight) : innerSize();
}

QPointF Canvas::toDefaultUnits(QPointF point) const {
    if (!m_state.userScale) {
        return point;
    }
    // With a scale from -2, 4 wide, on an inner width of 6000, x = 0 maps to (0 + 2) * 6000 / 4 =
    // 3000, the middle.
    const QSizeF inner = innerSize();
    return QPointF((point.x() - m_state.scaleLeft) * inner.width() / m_state.scaleWidth,
                   point.y() * inner.height() / m_state.scaleHeight);
}

QPointF Canvas::fromDefaultUnits(QPointF point) const {
    const QPointF length = lengthFromDefaultUnits(point);
    // Added only where set, so that a scale beginning at 0 keeps the sign of
    // a zero as it always did.
    if (!m_state.userScale || m_state.scaleLeft == 0) {
        return length;
    }
    return QPointF(length.x() + m_state.scaleLeft, length.y());
}

QPointF Canvas::lengthFromDefaultUnits(QPointF extent) const {
    if (!m_state.userScale) {
        return extent;
    }
    const QSizeF inner = innerSize();
    // An area without extent would mean a division by zero, so every length in it counts as zero.
    if (inner.width() <= 0 || inner.height() <= 0) {
        return QPointF(0, 0);
    }
    return QPointF(extent.x() * m_state.scaleWidth / inner.width(),
                   extent.y() * m_state.scaleHeight / inner.height());
}

void Canvas::line(double x1, double y1, double x2, double y2, Farbe color) {
    const QPointF from(single(x1), single(y1));
    const QPointF to(single(x2), single(y2));
    drawStroke(from, to, color);
    // Moved only once the stroke is drawn, so a device that throws leaves the old position.
    m_state.position = to;
}

void Canvas::wideLine(double x1, double y1, double x2, double y2, Farbe color, int pixels) {
    if (pixels <= curveWidth::designed) {
        line(x1, y1, x2, y2, color);
        return;
    }
    const QPointF from(single(x1), single(y1));
    const QPointF to(single(x2), single(y2));
    if (m_state.layer == Layer::Halo) {
        drawWideLineHalo(from, to, color, pixels);
    } else {
        drawWideLine(from, to, color, pixels);
    }
    m_state.position = to;
}

// The sum passes through single() again because two values in range can add up beyond it: 3e38 +
// 3e38 raises the overflow. An offset too small for the start point's precision is lost.
void Canvas::lineBy(double x1, double y1, double dx, double dy, Farbe color) {
    const float fromX = single(x1);
    const float fromY = single(y1);
    // The end point is formed in single precision, as the device would.
    const QPointF to(single(double(fromX + single(dx))), single(double(fromY + single(dy))));
    const QPointF from(fromX, fromY);
    drawStroke(from, to, color);
    m_state.position = to;
}

void Canvas::drawStroke(QPointF from, QPointF to, Farbe color) {
    // Plain and Outlined take the same path here; a device that treats them differently has to ask
    // layer().
    if (m_state.layer == Layer::Halo) {
        drawLineHalo(from, to, color);
    } else {
        drawLine(from, to, color);
    }
}

void Canvas::print(const QString& text) {
    if (m_state.layer == Layer::Halo) {
        drawTextHalo(m_state.position, text);
    } else {
        drawText(m_state.position, text);
    }
}

void Canvas::moveTo(double x, double y) {
    m_state.position = QPointF(single(x), single(y));
}

void Canvas::picture(double x, double y, double width, double height, const PictureMaker& make) {
    drawPicture(QRectF(QPointF(single(x), single(y)), QSizeF(single(width), single(height))), make);
}
