#include "Canvas.h"

#include "ArithmeticError.h"

#include <cmath>

float Canvas::single(double value) {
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
    m_backColor = color;
    stateChanged();
}

void Canvas::clear() {
    fillBackground(m_backColor);
    m_position = QPointF(0, 0);
}

void Canvas::resetScale() {
    m_userScale = false;
    stateChanged();
}

void Canvas::userScale() {
    if (!m_userScale) {
        const QSizeF inner = innerSize();
        m_scaleWidth = static_cast<float>(inner.width());
        m_scaleHeight = static_cast<float>(inner.height());
        m_userScale = true;
    }
    stateChanged();
}

float Canvas::scaleSizeValue(double size) {
    const float value = single(size);
    if (value == 0) {
        throw ArithmeticError(ArithmeticError::DivisionByZero);
    }
    return value;
}

void Canvas::setScaleHeight(double height) {
    const float value = scaleSizeValue(height);
    userScale();
    m_scaleHeight = value;
    stateChanged();
}

void Canvas::setScaleWidth(double width) {
    const float value = scaleSizeValue(width);
    userScale();
    m_scaleWidth = value;
    stateChanged();
}

float Canvas::scaleWidth() const {
    return static_cast<float>(scaleSize().width());
}

float Canvas::scaleHeight() const {
    return static_cast<float>(scaleSize().height());
}

QSizeF Canvas::scaleSize() const {
    return m_userScale ? QSizeF(m_scaleWidth, m_scaleHeight) : innerSize();
}

QPointF Canvas::toDefaultUnits(QPointF point) const {
    if (!m_userScale) {
        return point;
    }
    const QSizeF inner = innerSize();
    return QPointF(point.x() * inner.width() / m_scaleWidth,
                   point.y() * inner.height() / m_scaleHeight);
}

QPointF Canvas::fromDefaultUnits(QPointF point) const {
    if (!m_userScale) {
        return point;
    }
    const QSizeF inner = innerSize();
    if (inner.width() <= 0 || inner.height() <= 0) {
        return QPointF(0, 0);
    }
    return QPointF(point.x() * m_scaleWidth / inner.width(),
                   point.y() * m_scaleHeight / inner.height());
}

void Canvas::line(double x1, double y1, double x2, double y2, Farbe color) {
    const QPointF from(single(x1), single(y1));
    const QPointF to(single(x2), single(y2));
    drawLine(from, to, color);
    m_position = to;
}

void Canvas::lineBy(double x1, double y1, double dx, double dy, Farbe color) {
    const float fromX = single(x1);
    const float fromY = single(y1);
    // The end point is formed in single precision, as the device would.
    const QPointF to(single(double(fromX + single(dx))), single(double(fromY + single(dy))));
    const QPointF from(fromX, fromY);
    drawLine(from, to, color);
    m_position = to;
}

void Canvas::print(const QString& text) {
    drawText(m_position, text);
}
