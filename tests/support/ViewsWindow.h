#pragma once

#include "ImageChecks.h"
#include "PlotArea.h"
#include "ScriptedCommonDialog.h"
#include "ScriptedPrompts.h"
#include "frmKomplex.h"
#include "modKomplex.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <memory>
#include <vector>

// The main window on scripted prompts and dialogs, for the views at the end
// of "&Ansicht". Polynomials are entered into the model and drawn by the
// radius prompt with "Ausschnitt anpassen" ticked: a fitted redraw.
struct ViewsWindow {
    modKomplex model;
    ScriptedPrompts prompts;
    ScriptedCommonDialog cdg;
    std::unique_ptr<frmKomplex> window = std::make_unique<frmKomplex>(model, &prompts, &cdg);

    bool show() {
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    PlotArea* plot() const { return window->picGraph(); }
    QAction* item(const char* name) const { return window->findChild<QAction*>(name); }
    void trigger(const char* name) { item(name)->trigger(); }

    // f with the coefficients `re`, the constant first, on the circle of
    // that radius about 0, fitted.
    void draw(const std::vector<double>& re, const QString& radius = "1") {
        model.setDegree(static_cast<std::int16_t>(re.size() - 1));
        model.KoeffRe = re;
        window->findChild<QCheckBox*>("chkAusschnitt")->setChecked(true);
        prompts.answers = {radius};
        trigger("menRadius");
    }
    // Left, right, bottom, top and both steps into "Aus&schnitt...".
    void typeView(const QStringList& answers) {
        prompts.answers = answers;
        trigger("menAusschnitt");
    }
    void resizeTo(QSize size) {
        window->resize(size);
        QCoreApplication::processEvents();
    }

    // Points of the plot's inner area, in pixels.
    QPoint inWidget(QPoint inner) const { return plot()->contentsRect().topLeft() + inner; }
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(plot(), Qt::LeftButton, {}, inWidget(from));
        QTest::mouseMove(plot(), inWidget(to));
        QTest::mouseRelease(plot(), Qt::LeftButton, {}, inWidget(to));
    }
    void moveTo(QPoint inner) {
        const QPoint at = inWidget(inner);
        QMouseEvent move(QEvent::MouseMove, at, plot()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(plot(), &move);
    }
    // The inner-area pixel where u + i*v is drawn.
    QPointF pixelOf(double u, double v) const {
        const QSize inner = plot()->contentsRect().size();
        return {(u - model.RandLinks) / (model.RandRechts - model.RandLinks) * inner.width(),
                (model.RandOben - v) / (model.RandOben - model.RandUnten) * inner.height()};
    }

    // The picture's device pixels.
    QImage picture() const { return pixelsOf(plot()->image()); }
    // A box of device pixels in the inner area's own.
    QRect inInnerArea(const QRect& pixels) const {
        const qreal ratio = plot()->devicePixelRatioF();
        return QRectF(pixels.topLeft() / ratio, pixels.size() / ratio).toRect();
    }

    // The pixels alone, whatever the screen's pixel ratio.
    static QImage pixelsOf(const QImage& image) {
        QImage pixels = image.convertToFormat(QImage::Format_RGB32);
        pixels.setDevicePixelRatio(1);
        return pixels;
    }
};

// Where the circle and its image are drawn in their default colours, blue
// and red: the box of the unit circle when f(z) = z.
inline QRect curvesBox(const QImage& image) {
    return boundingBox(image, [](QRgb c) { return isRed(c) || isBlue(c); });
}
