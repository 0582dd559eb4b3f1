#pragma once

#include "PictureSettings.h"
#include "Zeichnen.h"
#include "modKomplex.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QStringList>

#include <stdexcept>

// Settings under which the picture cannot be made; the reason is German.
class PictureRefused : public std::runtime_error {
public:
    explicit PictureRefused(const QString& reason)
        : std::runtime_error(reason.toStdString()), m_reason(reason) {}
    QString reason() const { return m_reason; }

private:
    QString m_reason;
};

// What an exported picture shows, whoever asks for it: the mapping with the
// view the user asked for, which no screen has widened, and what the shown
// views add, made for a picture of its own proportions.
struct ExportedPicture {
    modKomplex model;
    ZeichnenExtras extras;
};

// Why the picture cannot be made in these settings with these notes, in
// German; empty when it can. Nothing is drawn: the export dialog asks before
// a file is chosen.
QString exportProblem(const PictureSettings& settings, const QFont& labelFont,
                      const QStringList& notes);

// The picture drawn anew for a file in the chosen format and size, not a
// copy of the screen: the model's view window, by the screen's rules and
// with what `extras` add, over the whole width and what the notes leave of
// the height. Each note (the formula, the counts) is written below the plot
// in black on white, wrapped to the width. Labels are written in
// `labelFont`, the screen's. An arithmetic fault ends it as it ends a
// redraw; notes that would take more than half the height refuse the
// picture.
QByteArray exportPicture(const modKomplex& model, const ZeichnenExtras& extras,
                         const PictureSettings& settings, const QFont& labelFont,
                         const QStringList& notes);

// A TikZ picture: the LaTeX document and the PNG file it includes.
struct TikzExport {
    QByteArray document;
    // Empty when the picture shows no portrait.
    QByteArray pictures;
};

// The same picture as the PDF that exportPicture makes, as a LaTeX document
// of one TikZ picture; what only pixels show comes as a PNG, which the
// document includes as `picturesFile` from its own folder.
TikzExport exportTikz(const modKomplex& model, const ZeichnenExtras& extras,
                      const PictureSettings& settings, const QFont& labelFont,
                      const QStringList& notes, const QString& picturesFile);

// The same picture in the pixels of `settings`, whatever its format, as the
// frames of an animation take it.
QImage exportPixels(const modKomplex& model, const ZeichnenExtras& extras,
                    const PictureSettings& settings, const QFont& labelFont,
                    const QStringList& notes);
