#include "MarkedSlider.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr int thinnest = 2;
// How far beside a mark the pointer may be for its tooltip.
constexpr int tipReach = 3;
// How far a mark stands out above and below the groove.
constexpr int overhang = 3;

} // namespace

MarkedSlider::MarkedSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void MarkedSlider::setMarks(std::vector<Mark> marks) {
    if (marks != m_marks) {
        m_marks = std::move(marks);
        update();
    }
}

double MarkedSlider::centreAt(double value) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const double span = groove.width() - handle.width();
    const double range = maximum() - minimum();
    const double along = range > 0 ? std::clamp((value - minimum()) / range, 0.0, 1.0) : 0;
    return groove.left() + handle.width() / 2.0 + along * span;
}

QRect MarkedSlider::markRect(const Mark& mark) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const double from = centreAt(std::min(mark.from, mark.to));
    const double to = centreAt(std::max(mark.from, mark.to));
    // At least `thinnest` pixels, about the middle of the range.
    const double middle = (from + to) / 2;
    const double half = std::max((to - from) / 2, thinnest / 2.0);
    const int left = static_cast<int>(std::lround(middle - half));
    const int right = std::max(left + thinnest, static_cast<int>(std::lround(middle + half)));
    return QRect(left, groove.top() - overhang, right - left, groove.height() + 2 * overhang)
        .intersected(rect());
}

bool MarkedSlider::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        for (const Mark& mark : m_marks) {
            const QRect near = markRect(mark).adjusted(-tipReach, 0, tipReach, 0);
            if (near.left() <= help->pos().x() && help->pos().x() <= near.right()) {
                QToolTip::showText(help->globalPos(), mark.tip, this, near);
                return true;
            }
        }
    }
    return QSlider::event(event);
}

void MarkedSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    const QColor color = palette().color(QPalette::WindowText);
    for (const Mark& mark : m_marks) {
        painter.fillRect(markRect(mark), color);
    }
    option.subControls = QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}
