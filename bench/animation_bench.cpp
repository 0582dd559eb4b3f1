#include "AnimationCommand.h"
#include "BenchModels.h"
#include "Document.h"
#include "ExportPicture.h"
#include "GifFile.h"
#include "PhaseImage.h"
#include "PhaseView.h"
#include "VideoFile.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A film for a slide: 120 frames of 800 x 600 pixels, the radius of the
// degree-66 picture growing from half to twice, over its phase portrait, in
// the view of the first frame (a view fitted to twice the radius would show
// little but the image curve's far loops).
AnimationSettings slideFilm(const modKomplex& model) {
    AnimationSettings settings;
    settings.motion = {Motion::Radius, model.Radius / 2, model.Radius * 2, true, 0, 0};
    return settings;
}

// The frames of the film, as each is drawn.
std::vector<QImage> filmFrames(const modKomplex& start, const AnimationSettings& settings) {
    PictureSettings picture;
    picture.pixels = settings.pixels;
    picture.dpi = 96;
    std::vector<QImage> frames;
    modKomplex model = start;
    for (int i = 0; i < settings.frames; ++i) {
        moveCircle(model, start, settings.motion, i, settings.frames);
        ZeichnenExtras extras;
        extras.portrait = portraitOf(model);
        frames.push_back(exportPixels(model, extras, picture, QApplication::font(), {}));
    }
    return frames;
}

// The whole export as the command does it: every frame drawn on all cores
// (and for a GIF reduced to its palette there), then encoded and written.
void filmOnAllCores(benchmark::State& state, FilmFormat format) {
    modKomplex model = fittedPolynomial();
    Document document(model);
    document.addView(PhaseView::key, true);
    const FilmSource source{document, {}, false, QApplication::font(), [](ExportedPicture&) {}};
    AnimationSettings settings = slideFilm(model);
    settings.format = format;
    QTemporaryDir dir;
    const QString file = dir.filePath("film." + suffixOf(format));
    for (auto _ : state) {
        const QString failure = writeAnimation(source, settings, file, [](int) { return true; });
        if (!failure.isEmpty()) {
            state.SkipWithError(qPrintable(failure));
        }
    }
    state.counters["bytes"] = double(QFileInfo(file).size());
}

// giflib alone: the same frames, already reduced to their palettes,
// encoded and written.
void gifEncodingAlone(benchmark::State& state) {
    const modKomplex start = fittedPolynomial();
    const AnimationSettings settings = slideFilm(start);
    std::vector<IndexedFrame> frames;
    for (const QImage& frame : filmFrames(start, settings)) {
        frames.push_back(indexedFrame(frame));
    }
    QTemporaryDir dir;
    const QString file = dir.filePath("film.gif");
    for (auto _ : state) {
        GifFile gif(file, settings.pixels, {});
        for (int i = 0; i < settings.frames; ++i) {
            gif.add(frames[std::size_t(i)], frameDelay(i, settings.fps));
        }
        gif.commit();
    }
    state.counters["bytes"] = double(QFileInfo(file).size());
}

// libx264 alone: the same frames, drawn already, encoded and written.
void mp4EncodingAlone(benchmark::State& state) {
    const modKomplex start = fittedPolynomial();
    const AnimationSettings settings = slideFilm(start);
    const std::vector<QImage> frames = filmFrames(start, settings);
    QTemporaryDir dir;
    const QString file = dir.filePath("film.mp4");
    for (auto _ : state) {
        VideoFile video(file, settings.pixels, settings.fps, FilmFormat::Mp4);
        for (const QImage& frame : frames) {
            video.add(frame);
        }
        video.commit();
    }
    state.counters["bytes"] = double(QFileInfo(file).size());
}

} // namespace

BENCHMARK_CAPTURE(filmOnAllCores, gif, FilmFormat::Gif)->Unit(benchmark::kMillisecond);
BENCHMARK(gifEncodingAlone)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(filmOnAllCores, mp4, FilmFormat::Mp4)->Unit(benchmark::kMillisecond);
BENCHMARK(mp4EncodingAlone)->Unit(benchmark::kMillisecond);
