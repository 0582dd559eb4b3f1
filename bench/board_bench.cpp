#include "ApplicationLook.h"
#include "BareDrawing.h"
#include "BenchModels.h"
#include "PhaseImage.h"
#include "PlotArea.h"
#include "PlotDrawing.h"
#include "Presentation.h"
#include "Zeichnen.h"
#include "frmKomplex.h"
#include "modKomplex.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QSettings>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

// The projector's screen, the window filling it.
constexpr QSize screen(1920, 1080);
constexpr int boardPercent = 300;

// The main window as a teacher has it at the board: the presentation size and
// the phase portrait remembered from the last lesson, everything else as at
// the first start. The settings live in a folder of their own, and the
// presentation size goes back to 100 % afterwards, so the other rows draw
// their designed pictures.
class Board {
public:
    explicit Board(int percent) : m_font(QApplication::font()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QSettings settings("Orbiskop", "Orbiskop");
        settings.setValue("Ansicht/Darstellungsgroesse", percent);
        settings.setValue("Ansicht/menPhasenportrait", true);
        settings.sync();
        m_window = std::make_unique<frmKomplex>(m_model, &m_prompts);
    }
    ~Board() {
        m_window.reset();
        presentation::setPercent(presentation::steps[0]);
        QApplication::setFont(m_font);
    }
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    frmKomplex& window() { return *m_window; }
    modKomplex& model() { return m_model; }
    PlotArea* plot() { return m_window->picGraph(); }
    QSize inner() { return plot()->contentsRect().size(); }
    // After the window's start values, as if typed in, and fitted as
    // "&Radius..." fits it.
    void draw(const modKomplex& model) {
        m_model = model;
        m_window->findChild<QAction*>("menRadius")->trigger();
        QCoreApplication::processEvents();
    }

    // The window grown or shrunk until its plot area has that inner size.
    bool showWithInner(QSize wanted) {
        m_window->show();
        QCoreApplication::processEvents();
        for (int attempt = 0; attempt < 3 && inner() != wanted; ++attempt) {
            m_window->resize(m_window->size() + wanted - inner());
            QCoreApplication::processEvents();
        }
        return inner() == wanted;
    }

private:
    QFont m_font;
    QTemporaryDir m_settings;
    modKomplex m_model;
    StartRadius m_prompts;
    std::unique_ptr<frmKomplex> m_window;
};

// A full redraw at the board: the window fills the projector's screen at
// 300 %, the view and so the portrait stay (a colour, the circle without
// refit), and every stroke and label gets its halo.
void redrawBoardPortraitKept(benchmark::State& state) {
    Board board(boardPercent);
    board.window().resize(screen);
    board.window().show();
    QCoreApplication::processEvents();
    board.draw(randomPolynomial(66));
    if (board.window().size() != screen || !board.plot()->isUserScale() ||
        presentation::percent() != boardPercent) {
        state.SkipWithError("the window did not get its size, its step or its picture");
        return;
    }
    for (auto _ : state) {
        board.window().document().redraw(false);
    }
    state.counters["width"] = board.inner().width();
    state.counters["height"] = board.inner().height();
}

// The bare drawing of the same lines on the same plot size, with the lines
// and the font of 300 %.
void bareQPainterBoard(benchmark::State& state) {
    QSize inner;
    QFont font;
    {
        Board board(boardPercent);
        board.window().resize(screen);
        board.window().show();
        QCoreApplication::processEvents();
        inner = board.inner();
        font = board.plot()->font();
    }
    const modKomplex model = randomPolynomial(66);
    plot::Samples samples;
    plot::sample(model, samples);
    const plot::Window window = extentOf(samples);
    // A designed one-pixel line, curve or axis, is three pixels at 300 %.
    const int pixels = boardPercent / 100;
    const double grown = boardPercent / 100.0;
    const BareTicks ticks{10 * grown, 20 * grown, 19 * grown, QPointF(19, 10) * grown};
    QImage image(inner, QImage::Format_RGB32);
    for (auto _ : state) {
        bareDrawing(image, window, samples, ticks, font, pixels, pixels);
    }
    benchmark::DoNotOptimize(image.constBits());
    state.counters["width"] = inner.width();
    state.counters["height"] = inner.height();
}

// z^3 - 1 for degree 3, the benchmarks' polynomial for any other.
modKomplex wheelPolynomial(int degree) {
    if (degree != 3) {
        return randomPolynomial(degree);
    }
    modKomplex model = randomPolynomial(0);
    model.setDegree(3);
    std::fill(model.KoeffRe.begin(), model.KoeffRe.end(), 0.0);
    std::fill(model.KoeffIm.begin(), model.KoeffIm.end(), 0.0);
    model.KoeffRe[0] = -1;
    model.KoeffRe[3] = 1;
    return model;
}

// One notch of the wheel over the middle of a full-size plot with the
// portrait shown, in and out by turns, until the new picture is shown: every
// step is a new view, so the portrait is made anew each time.
void wheelStepWithPortrait(benchmark::State& state) {
    Board board(presentation::steps[0]);
    if (!board.showWithInner(QSize(1900, 1000))) {
        state.SkipWithError("the plot area did not get its size");
        return;
    }
    board.draw(wheelPolynomial(int(state.range(0))));
    PlotArea* plot = board.plot();
    const QPointF middle = QRectF(plot->contentsRect()).center();
    int notches = 0;
    for (auto _ : state) {
        const double before = board.model().RandLinks;
        const QPoint delta(0, ++notches % 2 ? 120 : -120);
        QWheelEvent wheel(middle, plot->mapToGlobal(middle), QPoint(), delta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(plot, &wheel);
        QCoreApplication::processEvents();
        if (board.model().RandLinks == before) {
            state.SkipWithError("the wheel did not change the view");
            return;
        }
    }
}

} // namespace

BENCHMARK(redrawBoardPortraitKept)->Unit(benchmark::kMicrosecond);
BENCHMARK(bareQPainterBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(wheelStepWithPortrait)
    ->Arg(3)
    ->Arg(10)
    ->Arg(66)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
