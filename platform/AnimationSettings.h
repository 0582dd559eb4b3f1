#pragma once

#include "Animation.h"

#include <QSize>
#include <QString>

#include <optional>

enum class FilmFormat { Gif, Mp4, WebM };

// How an animation is made: what moves, how many frames at what rate, in
// which size and format, and what is written under each frame.
struct AnimationSettings {
    Motion motion;
    int frames = 120;
    int fps = 30;
    QSize pixels{800, 600};
    FilmFormat format = FilmFormat::Gif;
    // One palette for all frames instead of one each: a smaller file, and
    // colours that never flicker between frames.
    bool sharedPalette = false;
    bool formula = false;
    bool counts = false;
};

// What the animation dialog and the command line allow: a frame holds a
// label, and a film of the most frames at the largest size stays within
// what a classroom computer writes in reasonable time.
namespace animationLimits {
constexpr int minFrames = 2;
constexpr int maxFrames = 1000;
constexpr int minFps = 1;
constexpr int maxFps = 60;
constexpr int minPixels = 50;
constexpr int maxPixels = 4000;
} // namespace animationLimits

// "gif", "mp4", "webm": the file name ending of each format.
QString suffixOf(FilmFormat format);
// The format a file name ends in, whatever its case.
std::optional<FilmFormat> filmFormatOfFile(const QString& fileName);

// Why the settings cannot be used, in German; empty when they can.
QString animationProblem(const AnimationSettings& settings);
