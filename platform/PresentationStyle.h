#pragma once

#include <QProxyStyle>

// The toolkit's own sizes, grown with the presentation size like everything
// else the window shows: check boxes and radio buttons, the slider's handle
// and groove, scroll bars, icons, frames, margins and spacings. At 100 % it
// answers exactly what the style underneath does, so nothing moves there.
class PresentationStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over the style of that name, as QStyleFactory makes it.
    explicit PresentationStyle(const QString& baseKey);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;
    // The arrows of submenus, combo boxes and spin boxes, which the style
    // draws at a size of its own.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
