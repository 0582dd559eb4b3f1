#include "MarkedSlider.h"

#include "Presentation.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// The marks' sizes, in pixels at 100 %; they grow with the presentation
// size like the groove they stand on.
constexpr int thinnest = 2;
// How far beside a mark the pointer may be for its tooltip.
constexpr int tipReach = 3;
// How far a mark stands out above and below the groove.
constexpr int overhang = 3;
// How near a mark the dragged handle's centre snaps to it.
constexpr double snapReach = 4;

int scaled(int pixels) {
    return static_cast<int>(std::lround(pixels * presentation::factor()));
}

} // namespace

MarkedSlider::MarkedSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    // Emitted after the position moved and before the value follows it, so
    // that a snapped move changes the value once.
    connect(this, &QAbstractSlider::actionTriggered, this, &MarkedSlider::snap);
}

void MarkedSlider::setMarks(std::vector<Mark> marks) {
    // Marks that move by less than a pixel, as a circle dragged slowly moves
    // them, need no repaint.
    const std::vector<QRect> before = markRects();
    if (marks != m_marks) {
        m_snapped.reset();
    }
    m_marks = std::move(marks);
    if (markRects() != before) {
        update();
    }
}

MarkedSlider::Geometry MarkedSlider::geometry() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this),
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).width()};
}

double MarkedSlider::centreAt(const Geometry& geometry, double value) const {
    // The handle stays inside the groove, so its centre travels one handle width less than the
    // groove. With a groove 200 wide from 0, a handle of 20 and values 0 to 100, the value 25 lies
    // at 10 + 0.25 * 180 = 55.
    const double span = geometry.groove.width() - geometry.handleWidth;
    const double range = maximum() - minimum();
    // Values outside the range land on its nearer end; an empty range would divide by zero and
    // uses the start.
    const double along = range > 0 ? std::clamp((value - minimum()) / range, 0.0, 1.0) : 0;
    return geometry.groove.left() + geometry.handleWidth / 2.0 + along * span;
}

QRect MarkedSlider::markRect(const Mark& mark) const {
    return markRect(geometry(), mark);
}

QRect MarkedSlider::markRect(const Geometry& geometry, const Mark& mark) const {
    const double from = centreAt(geometry, std::min(mark.from, mark.to));
    const double to = centreAt(geometry, std::max(mark.from, mark.to));
    const QRect& groove = geometry.groove;
    const int over = scaled(overhang);
    // At least `thinnest` pixels, about the middle of the range; a diamond
    // or a ring as wide as it is high at least.
    const int narrowest = mark.style == Style::Bar ? scaled(thinnest) : groove.height() + 2 * over;
    const double middle = (from + to) / 2;
    const double half = std::max((to - from) / 2, narrowest / 2.0);
    const int left = static_cast<int>(std::lround(middle - half));
    const int right = std::max(left + narrowest, static_cast<int>(std::lround(middle + half)));
    return QRect(left, groove.top() - over, right - left, groove.height() + 2 * over)
        .intersected(rect());
}

std::vector<QRect> MarkedSlider::markRects() const {
    const Geometry shape = geometry();
    std::vector<QRect> rects;
    rects.reserve(m_marks.size());
    for (const Mark& mark : m_marks) {
        rects.push_back(markRect(shape, mark));
    }
    return rects;
}

bool MarkedSlider::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::vector<QRect> rects = markRects();
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const QRect near = rects[i].adjusted(-scaled(tipReach), 0, scaled(tipReach), 0);
            if (near.left() <= help->pos().x() && help->pos().x() <= near.right()) {
                QToolTip::showText(help->globalPos(), m_marks[i].tip, this, near);
                return true;
            }
        }
    }
    return QSlider::event(event);
}

void MarkedSlider::mousePressEvent(QMouseEvent* event) {
    m_snapped.reset();
    m_free = event->modifiers() & Qt::AltModifier;
    QSlider::mousePressEvent(event);
}

void MarkedSlider::mouseMoveEvent(QMouseEvent* event) {
    m_free = event->modifiers() & Qt::AltModifier;
    QSlider::mouseMoveEvent(event);
}

void MarkedSlider::snap(int action) {
    m_snapped.reset();
    if (action != SliderMove || !isSliderDown() || m_free) {
        return;
    }
    // In the widget's own coordinates, which are device-independent pixels.
    const Geometry shape = geometry();
    const double centre = centreAt(shape, sliderPosition());
    double nearest = snapReach * presentation::factor();
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        const QRect bar = markRect(shape, m_marks[i]);
        const double away = std::max({bar.left() - centre, centre - (bar.right() + 1), 0.0});
        if (away <= nearest) {
            nearest = away;
            m_snapped = i;
        }
    }
    if (m_snapped) {
        const Mark& mark = m_marks[*m_snapped];
        setSliderPosition(static_cast<int>(std::lround(
            std::clamp((mark.from + mark.to) / 2, double(minimum()), double(maximum())))));
    }
}

void MarkedSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    const QColor color = palette().color(QPalette::WindowText);
    const std::vector<QRect> rects = markRects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const QRectF mark = rects[i];
        if (m_marks[i].style == Style::Bar) {
            painter.fillRect(mark, color);
            continue;
        }
        if (m_marks[i].style == Style::Ring) {
            // Hollow, so that it reads apart from the filled bar and diamond.
            const double pen = scaled(thinnest);
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(color, pen));
            painter.setBrush(Qt::NoBrush);
            const double side = std::min(mark.width(), mark.height()) - pen;
            QRectF ring(0, 0, side, side);
            ring.moveCenter(mark.center());
            painter.drawEllipse(ring);
            painter.restore();
            continue;
        }
        const QPointF centre = mark.center();
        const QPointF corners[] = {{mark.left(), centre.y()},
                                   {centre.x(), mark.top()},
                                   {mark.right(), centre.y()},
                                   {centre.x(), mark.bottom()}};
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPolygon(corners, 4);
        painter.restore();
    }
    option.subControls = QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}
