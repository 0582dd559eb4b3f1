#include "PlotArea.h"

#include "Colors.h"
#include "Twips.h"

#include <QPaintEvent>
#include <QResizeEvent>

PlotArea::PlotArea(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setCursor(Qt::CrossCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PlotArea::~PlotArea() {
    finishPainting();
}

QImage PlotArea::image() {
    finishPainting();
    return m_image;
}

QSizeF PlotArea::innerSize() const {
    const QSize inner = contentsRect().size();
    return QSizeF(twips::fromPixels(inner.width()), twips::fromPixels(inner.height()));
}

QPointF PlotArea::toPixels(QPointF point) const {
    const QPointF inTwips = toDefaultUnits(point);
    return inTwips / twips::perPixel;
}

QPainter& PlotArea::painter() {
    if (!m_painter.isActive()) {
        m_painter.begin(&m_image);
        m_painter.setFont(font());
        m_painter.setRenderHint(QPainter::Antialiasing, false);
    }
    update();
    return m_painter;
}

void PlotArea::finishPainting() {
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

void PlotArea::fillBackground(Farbe color) {
    if (m_image.isNull()) {
        return;
    }
    painter().fillRect(QRectF(QPointF(0, 0), m_image.deviceIndependentSize()), toQColor(color));
}

void PlotArea::drawLine(QPointF from, QPointF to, Farbe color) {
    if (m_image.isNull()) {
        return;
    }
    QPainter& p = painter();
    // A zero-width pen is one device pixel wide, whatever the pixel ratio.
    p.setPen(QPen(toQColor(color), 0));
    p.drawLine(toPixels(from), toPixels(to));
}

void PlotArea::drawText(QPointF topLeft, const QString& text) {
    if (m_image.isNull()) {
        return;
    }
    QPainter& p = painter();
    p.setPen(palette().color(QPalette::WindowText));
    const QPointF at = toPixels(topLeft);
    p.drawText(QPointF(at.x(), at.y() + p.fontMetrics().ascent()), text);
}

void PlotArea::paintEvent(QPaintEvent* event) {
    finishPainting();
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setClipRect(contentsRect());
    p.drawImage(contentsRect().topLeft(), m_image);
}

void PlotArea::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    finishPainting();
    const qreal ratio = devicePixelRatioF();
    const QSize inner = contentsRect().size();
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
