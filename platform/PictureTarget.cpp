/*
 * Opens one painter on a bitmap, an SVG generator or a PDF writer, depending on the format, and
 * turns what was painted into bytes or an image. The constructor configures the device and its
 * size before the painter begins on it, and the scale methods convert pixels, millimetres and
 * points into that device's units. The vector devices write into m_buffer themselves, whereas a
 * bitmap is encoded into it only in finish().
 */
#include "PictureTarget.h"

#include <QImageWriter>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>
#include <new>
#include <utility>

namespace {

// Fine enough that no coordinate a viewer shows is rounded visibly.
constexpr int vectorDpi = 1200;
constexpr double screenDpi = 96;
constexpr double centimetresPerInch = 2.54;

int vectorUnits(double centimetres) {
    // 15 cm become 15 / 2.54 * 1200 = 7086.6, rounded to 7087 units.
    return int(std::lround(centimetres / centimetresPerInch * vectorDpi));
}

} // namespace

PictureTarget::PictureTarget(const PictureSettings& settings, Use use) : m_settings(settings) {
    m_buffer.open(QIODevice::WriteOnly);
    switch (settings.format) {
    case PictureFormat::Png: {
        // When measuring, one pixel is enough to carry the resolution that font metrics depend on;
        // m_size still reports the full picture.
        m_image =
            QImage(use == Use::Measuring ? QSize(1, 1) : settings.pixels, QImage::Format_RGB32);
        if (m_image.isNull()) {
            throw std::bad_alloc();
        }
        // An inch is 0.0254 m, so 300 dpi become 11811 dots per metre.
        const int dotsPerMeter = int(std::lround(settings.dpi / 0.0254));
        m_image.setDotsPerMeterX(dotsPerMeter);
        m_image.setDotsPerMeterY(dotsPerMeter);
        m_size = QSizeF(settings.pixels);
        m_painter.begin(&m_image);
        // One device pixel wide means aliased; wider lines are smoothed.
        m_painter.setRenderHint(QPainter::Antialiasing, settings.linePixels > 1);
        break;
    }
    case PictureFormat::Svg: {
        const QSize units(vectorUnits(settings.centimetres.width()),
                          vectorUnits(settings.centimetres.height()));
        m_svg = std::make_unique<QSvgGenerator>();
        m_svg->setOutputDevice(&m_buffer);
        m_svg->setResolution(vectorDpi);
        m_svg->setSize(units);
        // The same extent as the size, so painter units enter the file unscaled.
        m_svg->setViewBox(QRect(QPoint(0, 0), units));
        m_svg->setTitle("Orbiskop");
        m_size = QSizeF(units);
        m_painter.begin(m_svg.get());
        break;
    }
    // A TikZ picture is measured as the PDF it compiles to.
    case PictureFormat::Pdf:
    case PictureFormat::Tikz: {
        auto pdf = std::make_unique<QPdfWriter>(&m_buffer);
        pdf->setResolution(vectorDpi);
        pdf->setCreator("Orbiskop");
        pdf->setTitle("Orbiskop");
        pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
        // Centimetres times ten are millimetres; ExactMatch keeps the page from snapping to a
        // similar standard size.
        pdf->setPageSize(QPageSize(QSizeF(settings.centimetres * 10), QPageSize::Millimeter,
                                   QString(), QPageSize::ExactMatch));
        // Read back only now, because the writer derives it from the resolution, margins and page
        // size set above.
        m_size = QSizeF(pdf->width(), pdf->height());
        m_pdf = std::move(pdf);
        m_painter.begin(m_pdf.get());
        break;
    }
    }
}

PictureTarget::~PictureTarget() {
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

double PictureTarget::resolution() const {
    return m_settings.format == PictureFormat::Png ? m_settings.dpi : vectorDpi;
}

double PictureTarget::unitsPerPixel() const {
    return resolution() / screenDpi;
}

double PictureTarget::centimetresPerUnit() const {
    return centimetresPerInch / resolution();
}

double PictureTarget::lineWidth() const {
    // In a vector picture 0.25 mm come to about 11.8 units.
    return m_settings.format == PictureFormat::Png
               ? m_settings.linePixels
               : m_settings.lineMillimetres / 10 / centimetresPerInch * vectorDpi;
}

QFont PictureTarget::labelFont(const QFont& screenFont) const {
    QFont font = screenFont;
    // A font set in points reports a pixel size of -1 and keeps its point size; 16 pixels become
    // 12 points.
    if (screenFont.pixelSize() > 0) {
        font.setPointSizeF(screenFont.pixelSize() * 72 / screenDpi);
    }
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QByteArray PictureTarget::finish() {
    // The painter must let go of its device before the image is encoded or a vector device
    // destroyed.
    m_painter.end();
    if (m_settings.format == PictureFormat::Png) {
        QImageWriter writer(&m_buffer, "png");
        if (!writer.write(m_image)) {
            throw std::bad_alloc();
        }
    }
    m_pdf.reset();
    m_svg.reset();
    return m_buffer.data();
}

QImage PictureTarget::finishImage() {
    m_painter.end();
    // Null for the vector formats, which never create a bitmap.
    return std::move(m_image);
}
