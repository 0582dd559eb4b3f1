#include "AnimationCommand.h"
#include "BenchModels.h"
#include "Document.h"
#include "ExportPicture.h"
#include "GifFile.h"
#include "PhaseImage.h"
#include "PhaseView.h"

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

// The whole export as the command does it: every frame drawn and reduced
// to its palette on all cores, then encoded and written.
void filmOnAllCores(benchmark::State& state) {
    modKomplex model = fittedPolynomial();
    Document document(model);
    document.addView(PhaseView::key, true);
    const FilmSource source{document, {}, false, QApplication::font(), [](ExportedPicture&) {}};
    QTemporaryDir dir;
    const QString file = dir.filePath("film.gif");
    for (auto _ : state) {
        const QString failure =
            writeAnimation(source, slideFilm(model), file, [](int) { return true; });
        if (!failure.isEmpty()) {
            state.SkipWithError(qPrintable(failure));
        }
    }
    state.counters["bytes"] = double(QFileInfo(file).size());
}

// giflib alone: the same frames, already reduced to their palettes,
// encoded and written.
void filmGifEncodingAlone(benchmark::State& state) {
    const modKomplex start = fittedPolynomial();
    const AnimationSettings settings = slideFilm(start);
    PictureSettings picture;
    picture.pixels = settings.pixels;
    picture.dpi = 96;
    std::vector<IndexedFrame> frames;
    modKomplex model = start;
    for (int i = 0; i < settings.frames; ++i) {
        moveCircle(model, start, settings.motion, i, settings.frames);
        ZeichnenExtras extras;
        extras.portrait = portraitOf(model);
        frames.push_back(
            indexedFrame(exportPixels(model, extras, picture, QApplication::font(), {})));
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

} // namespace

BENCHMARK(filmOnAllCores)->Unit(benchmark::kMillisecond);
BENCHMARK(filmGifEncodingAlone)->Unit(benchmark::kMillisecond);
