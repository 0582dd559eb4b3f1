/*
 * Checks animation settings against the fixed limits and maps film formats to file name endings
 * and back. The check stops at the first broken rule and returns its message, so one call reports
 * one problem. Both directions of the format mapping rest on the same switch, so they cannot
 * disagree.
 */
#include "AnimationSettings.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>

// The texts of this file, under one context for the translators.
class AnimationLimits {
    Q_DECLARE_TR_FUNCTIONS(AnimationLimits)
};

namespace {

// An infinity passes value > 0, so it needs the finiteness test; a NaN fails both.
bool positive(double value) {
    return std::isfinite(value) && value > 0;
}

} // namespace

QString suffixOf(FilmFormat format) {
    switch (format) {
    case FilmFormat::Gif:
        return "gif";
    case FilmFormat::Mp4:
        return "mp4";
    case FilmFormat::WebM:
        return "webm";
    }
    return {};
}

// Only what follows the last dot counts: "a.b.GIF" gives "gif". A name without a dot has an empty
// suffix, which matches no format.
std::optional<FilmFormat> filmFormatOfFile(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const FilmFormat format : {FilmFormat::Gif, FilmFormat::Mp4, FilmFormat::WebM}) {
        if (suffix == suffixOf(format)) {
            return format;
        }
    }
    return std::nullopt;
}

QString animationProblem(const AnimationSettings& s) {
    using namespace animationLimits;
    if (s.frames < minFrames || s.frames > maxFrames) {
        return AnimationLimits::tr("Eine Animation hat zwischen %1 und %2 Bilder.")
            .arg(minFrames)
            .arg(maxFrames);
    }
    if (s.fps < minFps || s.fps > maxFps) {
        return AnimationLimits::tr("Es sind zwischen %1 und %2 Bilder pro Sekunde möglich.")
            .arg(minFps)
            .arg(maxFps);
    }
    if (s.pixels.width() < minPixels || s.pixels.width() > maxPixels ||
        s.pixels.height() < minPixels || s.pixels.height() > maxPixels) {
        return AnimationLimits::tr(
                   "Breite und Höhe einer Animation müssen zwischen %1 und %2 Pixeln liegen.")
            .arg(minPixels)
            .arg(maxPixels);
    }
    // H.264 in yuv420p halves the colours' resolution both ways.
    if (s.format == FilmFormat::Mp4 && (s.pixels.width() % 2 != 0 || s.pixels.height() % 2 != 0)) {
        // 801 x 600 is refused here for MP4 but passes as GIF or WebM.
        return AnimationLimits::tr("Breite und Höhe eines MP4-Films müssen gerade Zahlen sein.");
    }
    // The radii are looked at only for a radius motion, so values left in them do not block
    // another kind.
    if (s.motion.kind == Motion::Radius && !(positive(s.motion.from) && positive(s.motion.to))) {
        return AnimationLimits::tr("Anfangs- und Endradius müssen größer als 0 sein.");
    }
    if (s.motion.kind == Motion::Centre &&
        !(std::isfinite(s.motion.re) && std::isfinite(s.motion.im))) {
        return AnimationLimits::tr("Das Ziel des Zentrums muss eine endliche Zahl sein.");
    }
    return {};
}
