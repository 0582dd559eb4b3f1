#include "PresentationStyle.h"

#include "Presentation.h"

#include <QPainter>
#include <QStyleOptionSlider>

#include <cmath>

namespace {

int scaled(int length) {
    return int(std::lround(length * presentation::factor()));
}

} // namespace

PresentationStyle::PresentationStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

int PresentationStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                   const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    // The room a slider's handle has is measured on the widget, which has
    // grown already; the title bar is the window manager's, which keeps its
    // size; a negative length means "none" or "ask elsewhere".
    if (presentation::percent() == presentation::steps[0] || metric == PM_SliderSpaceAvailable ||
        metric == PM_TitleBarHeight || base <= 0) {
        return base;
    }
    return scaled(base);
}

QRect PresentationStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                        SubControl subControl, const QWidget* widget) const {
    const QRect base = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (presentation::percent() == presentation::steps[0] || control != CC_Slider ||
        subControl != SC_SliderGroove) {
        return base;
    }
    // The groove's thickness is drawn, not asked of pixelMetric: it grows
    // about its middle, within the slider.
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!slider) {
        return base;
    }
    QRect groove = base;
    if (slider->orientation == Qt::Horizontal) {
        const int thickness = scaled(base.height());
        groove.setTop(base.center().y() - thickness / 2);
        groove.setHeight(thickness);
    } else {
        const int thickness = scaled(base.width());
        groove.setLeft(base.center().x() - thickness / 2);
        groove.setWidth(thickness);
    }
    return groove & option->rect;
}

void PresentationStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
    const bool arrow = element == PE_IndicatorArrowUp || element == PE_IndicatorArrowDown ||
                       element == PE_IndicatorArrowLeft || element == PE_IndicatorArrowRight;
    const double factor = presentation::factor();
    if (!arrow || presentation::percent() == presentation::steps[0] || !option || !painter) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Drawn as at 100 % into a rectangle as much smaller about the origin,
    // under a painter as much larger about the arrow's middle.
    QStyleOption shrunk(*option);
    const QSizeF size = QSizeF(option->rect.size()) / factor;
    shrunk.rect = QRectF(QPointF(-size.width() / 2, -size.height() / 2), size).toRect();
    const QPointF middle = QRectF(option->rect).center();
    painter->save();
    painter->translate(middle);
    painter->scale(factor, factor);
    QProxyStyle::drawPrimitive(element, &shrunk, painter, widget);
    painter->restore();
}
