#include "ExportPicture.h"

#include "PictureCanvas.h"
#include "PictureTarget.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr int noteFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

QByteArray exportPicture(const modKomplex& model, const ZeichnenExtras& extras,
                         const PictureSettings& settings, const QFont& labelFont,
                         const QStringList& notes) {
    PictureTarget target(settings);
    QPainter& painter = target.painter();
    const QFont font = target.labelFont(labelFont);
    const QSizeF size = target.size();

    // The notes stand a line's height apart from the plot and each other,
    // and as far from the edges.
    const QFontMetricsF metrics(font, painter.device());
    const double gap = metrics.height();
    const QRectF column(gap, 0, size.width() - 2 * gap, size.height());
    std::vector<QRectF> boxes;
    double notesHeight = notes.isEmpty() ? 0 : gap;
    for (const QString& note : notes) {
        const QRectF box = metrics.boundingRect(column, noteFlags, note);
        boxes.push_back(box);
        notesHeight += box.height() + gap;
    }
    if (notesHeight > size.height() / 2) {
        throw PictureRefused(QCoreApplication::translate(
            "ExportPicture", "Formel und Zählungen nehmen mehr als die halbe Höhe des Bildes "
                             "ein. Wählen Sie ein größeres Bild oder lassen Sie sie weg."));
    }
    const QSizeF plotSize(size.width(), size.height() - notesHeight);

    modKomplex drawn = model;
    ZeichnenExtras plotExtras = extras;
    // What the screen's views report of a redraw is theirs alone.
    plotExtras.drawn = nullptr;
    {
        PictureCanvas canvas(painter, plotSize, target.unitsPerPixel(), target.lineWidth(), font);
        // Before the first drawing the screen is white as well.
        painter.fillRect(QRectF(QPointF(0, 0), plotSize), Qt::white);
        Zeichnen(drawn, canvas, false, plotExtras);
    }
    painter.setClipping(false);

    if (!notes.isEmpty()) {
        // Covers whatever a label near the lower edge put below the plot on
        // a device that does not clip.
        painter.fillRect(QRectF(0, plotSize.height(), size.width(), notesHeight), Qt::white);
        painter.setFont(font);
        painter.setPen(Qt::black);
        double top = plotSize.height() + gap;
        for (qsizetype i = 0; i < notes.size(); ++i) {
            const QRectF box(gap, top, column.width(), boxes[i].height());
            painter.drawText(box, noteFlags, notes[i]);
            top += box.height() + gap;
        }
    }
    return target.finish();
}
