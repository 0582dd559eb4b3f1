#pragma once

#include "PictureSettings.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSizeF>

#include <memory>

class QPagedPaintDevice;
class QSvgGenerator;

// A fresh picture in the chosen format and size, with one painter open on
// it from the start, and at the end the contents of its file. A PNG is
// painted in its pixels; an SVG or a PDF in units of 1/1200 inch, as vector
// paths and real text. In every format a point of the font is a point of the
// picture's physical size, so labels keep the size they have on paper.
class PictureTarget {
public:
    // Measuring gives the size and the font metrics without the picture: a
    // bitmap's pixels are not made.
    enum class Use { Painting, Measuring };
    // Throws std::bad_alloc when a bitmap of that size does not fit in memory.
    explicit PictureTarget(const PictureSettings& settings, Use use = Use::Painting);
    ~PictureTarget();
    PictureTarget(const PictureTarget&) = delete;
    PictureTarget& operator=(const PictureTarget&) = delete;

    QPainter& painter() { return m_painter; }
    // The whole picture in device units.
    QSizeF size() const { return m_size; }
    // Device units in a pixel of a 96 dpi screen, for marks sized in pixels.
    double unitsPerPixel() const;
    double lineWidth() const;
    double centimetresPerUnit() const;
    // The screen's label font as the picture writes it: at its point size,
    // unhinted and in grey levels only, so that the same picture comes out
    // whichever display the program runs on.
    QFont labelFont(const QFont& screenFont) const;

    // Ends the painting and encodes the picture.
    QByteArray finish();
    // Ends the painting of a bitmap and hands over its pixels.
    QImage finishImage();

private:
    double resolution() const;

    PictureSettings m_settings;
    QImage m_image;
    QBuffer m_buffer;
    std::unique_ptr<QSvgGenerator> m_svg;
    std::unique_ptr<QPagedPaintDevice> m_pdf;
    QSizeF m_size;
    QPainter m_painter;
};
