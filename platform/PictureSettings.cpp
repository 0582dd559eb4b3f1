/*
 * Ties picture formats to file suffixes and checks export settings before use. The suffix table
 * serves both directions, since the lookup by file name compares against it. The check looks only
 * at the fields the chosen format uses and returns a German message for the first one out of
 * range, or an empty string when all fit.
 */
#include "PictureSettings.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Both limits are allowed. NaN fails both comparisons and so counts as outside.
bool within(double value, double low, double high) {
    return value >= low && value <= high;
}

} // namespace

// Suffixes are lower case and without the dot, as formatOfFile compares them. A new format needs a
// case here and an entry in that function's list.
QString suffixOf(PictureFormat format) {
    switch (format) {
    case PictureFormat::Png:
        return "png";
    case PictureFormat::Svg:
        return "svg";
    case PictureFormat::Pdf:
        return "pdf";
    case PictureFormat::Tikz:
        return "tex";
    }
    return {};
}

std::optional<PictureFormat> formatOfFile(const QString& fileName) {
    // Only the part after the last dot counts, in either case: "plot.v2.PDF" gives Pdf.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const PictureFormat format :
         {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf, PictureFormat::Tikz}) {
        if (suffix == suffixOf(format)) {
            return format;
        }
    }
    return std::nullopt;
}

QString settingsProblem(const PictureSettings& s) {
    using namespace pictureLimits;
    // Pixels and dpi matter to PNG alone; the other formats are measured in centimetres and
    // millimetres.
    if (s.format == PictureFormat::Png) {
        if (!within(s.pixels.width(), minPixels, maxPixels) ||
            !within(s.pixels.height(), minPixels, maxPixels)) {
            return QCoreApplication::translate(
                       "PictureSettings",
                       "Breite und Höhe eines PNG-Bildes müssen zwischen %1 und %2 Pixeln "
                       "liegen.")
                .arg(minPixels)
                .arg(maxPixels);
        }
        if (!within(s.dpi, minDpi, maxDpi)) {
            return QCoreApplication::translate("PictureSettings",
                                               "Die Auflösung muss zwischen %1 und %2 dpi liegen.")
                .arg(minDpi)
                .arg(maxDpi);
        }
        if (!within(s.linePixels, minLinePixels, maxLinePixels)) {
            return QCoreApplication::translate(
                       "PictureSettings", "Die Linienbreite muss zwischen %1 und %2 Pixeln liegen.")
                .arg(minLinePixels)
                .arg(maxLinePixels);
        }
        // Returning here keeps centimetre values that a PNG doesn't use from blocking it.
        return {};
    }
    if (!within(s.centimetres.width(), minCentimetres, maxCentimetres) ||
        !within(s.centimetres.height(), minCentimetres, maxCentimetres)) {
        return QCoreApplication::translate(
                   "PictureSettings",
                   "Breite und Höhe eines SVG-, PDF- oder TikZ-Bildes müssen zwischen %1 und %2 "
                   "cm liegen.")
            .arg(minCentimetres)
            .arg(maxCentimetres);
    }
    if (!within(s.lineMillimetres, minLineMillimetres, maxLineMillimetres)) {
        // QString::number writes a point, which is swapped for the comma that the German sentence
        // needs.
        return QCoreApplication::translate("PictureSettings",
                                           "Die Linienbreite muss zwischen %1 und %2 mm liegen.")
            .arg(QString::number(minLineMillimetres).replace('.', ','))
            .arg(maxLineMillimetres);
    }
    return {};
}
