/*
 * Draws the model's view with a strip of notes beneath it and hands the result back as encoded
 * file bytes, as an image or as a LaTeX document. Every export first has layOutNotes measure the
 * strip, gives drawPlot the height that is left, and then lets placeNotes walk down the strip.
 * File and image go through paintPicture on the painter of a PictureTarget; the TikZ export takes
 * only sizes and font metrics from a target and draws on its own canvas. exportProblem makes the
 * same measurement beforehand and returns the reason where the exports would throw.
 */
#include "ExportPicture.h"

#include "Numbers.h"
#include "PictureCanvas.h"
#include "PictureTarget.h"
#include "TikzCanvas.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QPainter>

namespace {

// Measuring and painting share these flags; with different ones a note could wrap into more lines
// than its box was measured for.
constexpr int noteFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// Where the notes go below the plot: they stand a line's height apart from
// the plot and each other, and as far from the edges.
struct NotesLayout {
    double gap;
    double width;
    // One entry per note in the order of the list, since placeNotes pairs the two by index.
    std::vector<double> heights;
    // The whole strip including the gaps above, between and below the notes; 0 without notes, so
    // the plot then gets the full height.
    double height;
};

// With a gap of 10 and notes 10 and 20 high the strip is 10 + (10 + 10) + (20 + 10) = 60. A
// picture 120 high still takes it, as exactly half is allowed; a lower one throws PictureRefused.
NotesLayout layOutNotes(PictureTarget& target, const QFont& font, const QStringList& notes) {
    const QSizeF size = target.size();
    // Measured for the device that is painted on, because the extent of a font depends on the
    // device's resolution.
    const QFontMetricsF metrics(font, target.painter().device());
    NotesLayout layout{metrics.height(), 0, {}, 0};
    layout.width = size.width() - 2 * layout.gap;
    const QRectF column(layout.gap, 0, layout.width, size.height());
    layout.height = notes.isEmpty() ? 0 : layout.gap;
    for (const QString& note : notes) {
        const double height = metrics.boundingRect(column, noteFlags, note).height();
        layout.heights.push_back(height);
        layout.height += height + layout.gap;
    }
    if (layout.height > size.height() / 2) {
        throw PictureRefused(QCoreApplication::translate(
            "ExportPicture", "Formel und Zählungen nehmen mehr als die halbe Höhe des Bildes "
                             "ein. Wählen Sie ein größeres Bild oder lassen Sie sie weg."));
    }
    return layout;
}

// Each note's box below a plot `plotHeight` high.
template <typename Write>
void placeNotes(const NotesLayout& layout, double plotHeight, const QStringList& notes,
                Write write) {
    // Continuing the example of 60 in a picture 300 high: the plot ends at 240, the boxes start at
    // 250 and 270, and the last gap ends at 300.
    double top = plotHeight + layout.gap;
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const QRectF box(layout.gap, top, layout.width, layout.heights[i]);
        write(box, notes[i]);
        top += box.height() + layout.gap;
    }
}

// The plot of the model's own view, for a picture of the canvas's size.
void drawPlot(const modKomplex& model, const ZeichnenExtras& extras, Canvas& canvas) {
    // Zeichnen works on a copy, so the caller's model stays as it is.
    modKomplex drawn = model;
    ZeichnenExtras plotExtras = extras;
    // What the screen's views report of a redraw is theirs alone.
    plotExtras.drawn = nullptr;
    Zeichnen(drawn, canvas, false, plotExtras);
}

QString yesOrNo(bool yes) {
    return yes ? QCoreApplication::translate("ExportPicture", "ja")
               : QCoreApplication::translate("ExportPicture", "nein");
}

} // namespace

QString exportProblem(const PictureSettings& settings, const QFont& labelFont,
                      const QStringList& notes) {
    // Checked first, because the target below is built from these settings.
    if (QString problem = settingsProblem(settings); !problem.isEmpty()) {
        return problem;
    }
    PictureTarget target(settings, PictureTarget::Use::Measuring);
    try {
        // The layout itself is dropped; only whether it throws matters here. Exceptions other than
        // PictureRefused pass on to the caller.
        layOutNotes(target, target.labelFont(labelFont), notes);
    } catch (const PictureRefused& refused) {
        return refused.reason();
    }
    return {};
}

namespace {

void paintPicture(PictureTarget& target, const modKomplex& model, const ZeichnenExtras& extras,
                  const QFont& labelFont, const QStringList& notes) {
    QPainter& painter = target.painter();
    const QFont font = target.labelFont(labelFont);
    const QSizeF size = target.size();
    const NotesLayout layout = layOutNotes(target, font, notes);
    const QSizeF plotSize(size.width(), size.height() - layout.height);

    {
        // The canvas lives only in this block, so it is gone before the painter is used for the
        // notes.
        PictureCanvas canvas(painter, plotSize, target.unitsPerPixel(), target.lineWidth(), font);
        // Before the first drawing the screen is white as well.
        painter.fillRect(QRectF(QPointF(0, 0), plotSize), Qt::white);
        drawPlot(model, extras, canvas);
    }
    // A clip left over from the plot would cut off the notes, which lie outside the plot's area.
    painter.setClipping(false);

    if (!notes.isEmpty()) {
        // Covers whatever a label near the lower edge put below the plot on
        // a device that does not clip.
        painter.fillRect(QRectF(0, plotSize.height(), size.width(), layout.height), Qt::white);
        painter.setFont(font);
        painter.setPen(Qt::black);
        placeNotes(layout, plotSize.height(), notes, [&](const QRectF& box, const QString& note) {
            painter.drawText(box, noteFlags, note);
        });
    }
}

} // namespace

QByteArray exportPicture(const modKomplex& model, const ZeichnenExtras& extras,
                         const PictureSettings& settings, const QFont& labelFont,
                         const QStringList& notes) {
    PictureTarget target(settings);
    paintPicture(target, model, extras, labelFont, notes);
    return target.finish();
}

QImage exportPixels(const modKomplex& model, const ZeichnenExtras& extras,
                    const PictureSettings& settings, const QFont& labelFont,
                    const QStringList& notes) {
    PictureSettings pixels = settings;
    // Forces a target made of pixels even when the settings name another format; size and line
    // width stay as chosen.
    pixels.format = PictureFormat::Png;
    PictureTarget target(pixels);
    paintPicture(target, model, extras, labelFont, notes);
    return target.finishImage();
}

TikzExport exportTikz(const modKomplex& model, const ZeichnenExtras& extras,
                      const PictureSettings& settings, const QFont& labelFont,
                      const QStringList& notes, const QString& picturesFile) {
    // Serves for measuring only: the strokes go to the TikZ canvas, and this target is never
    // finished.
    PictureTarget target(settings, PictureTarget::Use::Measuring);
    const QFont font = target.labelFont(labelFont);
    const NotesLayout layout = layOutNotes(target, font, notes);
    const QSizeF plotSize(target.size().width(), target.size().height() - layout.height);
    TikzCanvas canvas({settings.centimetres, plotSize, target.centimetresPerUnit(),
                       target.unitsPerPixel(), target.lineWidth(), font.pointSizeF(),
                       QFontMetricsF(font, target.painter().device()).ascent()});
    // The names are given before drawPlot, whose strokes use these colours.
    canvas.nameColour(model.FarbeUrbild, "urbild");
    canvas.nameColour(model.FarbeBild, "bild");
    canvas.nameColour(model.FarbeKoordinaten, "koordinaten");
    canvas.nameColour(model.FarbeHintergrund, "hintergrund");
    drawPlot(model, extras, canvas);
    placeNotes(layout, plotSize.height(), notes, [&](const QRectF& box, const QString& note) {
        // The measured height is not passed on; it only decides where the next note starts.
        canvas.note(box.topLeft(), box.width(), note);
    });

    TikzExport exported;
    const QImage pictures = canvas.pictures();
    // Without pictures the byte array stays empty, which tells the caller that there is no second
    // file to store.
    if (!pictures.isNull()) {
        QBuffer buffer(&exported.pictures);
        buffer.open(QIODevice::WriteOnly);
        // The buffer lies in memory, so a failed write is reported as a lack of memory.
        if (!QImageWriter(&buffer, "png").write(pictures)) {
            throw std::bad_alloc();
        }
    }
    QString comment = QCoreApplication::translate(
                          "ExportPicture", "Orbiskop, TikZ-Bild %1 x %2 cm, Linienbreite %3 mm, "
                                           "Formel darunter: %4, Zählungen darunter: %5")
                          .arg(numbers::pointFixed(settings.centimetres.width(), 2),
                               numbers::pointFixed(settings.centimetres.height(), 2),
                               numbers::pointFixed(settings.lineMillimetres, 2),
                               yesOrNo(settings.formula), yesOrNo(settings.counts));
    if (!pictures.isNull()) {
        comment += QCoreApplication::translate("ExportPicture", ", Phasenportrait in %1")
                       .arg(picturesFile);
    }
    // Nothing is written to disk here: the caller has to store the PNG bytes under the name the
    // document includes.
    exported.document = canvas.document(comment, picturesFile);
    return exported;
}
