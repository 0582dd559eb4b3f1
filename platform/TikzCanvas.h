#pragma once

#include "Canvas.h"

#include <QImage>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

// The plot of an exported picture as a LaTeX document of one TikZ picture,
// measured as the PDF export measures its page, so that it compiles to the
// same picture: lines become \draw paths, a line joining the one before it
// continues its path; labels become nodes whose baseline lies where the
// PDF's does; the colours are named with \definecolor. Pictures, which TikZ
// cannot hold, are laid over one another into one image of the plot that
// the document includes from a file beside it. Nothing drawn leaves the plot
// rectangle. TikZ measures y upward: the picture's bottom-left corner is its
// origin, in centimetres.
class TikzCanvas : public Canvas {
public:
    struct Geometry {
        // The whole picture, in centimetres.
        QSizeF centimetres;
        // The plot at the picture's top-left corner, in device units.
        QSizeF plot;
        double centimetresPerUnit;
        double unitsPerPixel;
        double lineWidth;
        // The label font's size in points and its ascent in device units.
        double fontPoints;
        double ascent;
    };
    explicit TikzCanvas(const Geometry& geometry);

    double unitsPerPixel() const override { return m_geometry.unitsPerPixel; }

    // The name a colour has in the document; the first name given wins. A
    // colour without one is named by its value.
    void nameColour(Farbe color, const QString& name);

    // A paragraph below the plot wrapped to `width`, its first line's top at
    // `topLeft`, both in device units.
    void note(QPointF topLeft, double width, const QString& text);

    // The pictures drawn, each where it was drawn, at 300 pixels an inch;
    // null when none was.
    QImage pictures() const;

    // The whole document, `comment` on its first line, the pictures included
    // from the file `picturesFile` beside it.
    QByteArray document(const QString& comment, const QString& picturesFile) const;

    // A text as LaTeX in ASCII that typesets it, whatever it holds: the
    // characters LaTeX reserves escaped, a minus as $-$, a power's digits
    // after ^ or as superscripts as $^{2}$, accented letters as accents.
    static QString latexText(const QString& text);

protected:
    QSizeF innerSize() const override { return m_geometry.plot; }
    void fillBackground(Farbe color) override;
    void drawLine(QPointF from, QPointF to, Farbe color) override;
    void drawWideLine(QPointF from, QPointF to, Farbe color, int pixels) override;
    void drawText(QPointF topLeft, const QString& text) override;
    void drawLineHalo(QPointF from, QPointF to, Farbe color) override;
    void drawWideLineHalo(QPointF from, QPointF to, Farbe color, int pixels) override;
    void drawTextHalo(QPointF topLeft, const QString& text) override;
    void drawPicture(QRectF area, const PictureMaker& make) override;
    void openFrame() override;
    void closeFrame(bool keep) override;

private:
    // A point in device units as a TikZ coordinate.
    QString point(QPointF device) const;
    // Registers the colour under the name for the document's definitions.
    QString use(const QString& name, Farbe color);
    QString colourName(Farbe color);
    QString labelColour();
    QString haloName(const QString& stroke, Farbe color);
    static constexpr Farbe labelValue = 0;
    // The part of the line in device units within `reach` of the plot.
    bool clipped(QPointF from, QPointF to, double reach, QPointF& a, QPointF& b) const;
    // Adds the line to an open path or starts one; a width in device units.
    void stroke(QPointF a, QPointF b, const QString& colour, double width);
    // Ends the open paths, before anything else is drawn.
    void endPath();
    void label(QPointF topLeft, const QString& text, const QString& colour);
    void add(const QString& command);

    struct Picture {
        QRectF place;
        QImage image;
    };
    Geometry m_geometry;
    QMap<Farbe, QString> m_names;
    // The colours the commands use, in the order of their first use.
    QStringList m_used;
    QMap<QString, Farbe> m_values;
    QStringList m_plot;
    QStringList m_notes;
    std::vector<Picture> m_pictures;
    // Where the pictures are drawn among the plot's commands.
    qsizetype m_picturesAt = -1;
    // The paths still open, in the order they began.
    struct Path {
        QString style;
        QString text;
        QPointF end;
    };
    std::vector<Path> m_paths;
    struct FrameStart {
        qsizetype commands = 0;
        std::size_t pictures = 0;
        qsizetype picturesAt = -1;
    };
    FrameStart m_frameStart;
};
