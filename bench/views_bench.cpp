#include "BenchModels.h"
#include "PlotArea.h"
#include "frmKomplex.h"
#include "modKomplex.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Views at the end of "&Ansicht": none; equal scale and the direction of
// traversal; those with the two planes and the family of curves.
const QStringList noViews;
const QStringList someViews{"menGleicherMassstab", "menDurchlaufsinn"};
const QStringList twoPlanes{"menGleicherMassstab", "menDurchlaufsinn", "menZweiEbenen",
                            "menKurvenschar"};

// The main window of the designed size with the polynomial of degree 66
// drawn, the views given, and the status bar, where the linked point shows.
class Window {
public:
    Window(const QStringList& views, bool statusBar) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QSettings settings("Orbiskop", "Orbiskop");
        for (const QString& view : views) {
            settings.setValue("Ansicht/" + view, true);
        }
        settings.setValue("Ansicht/menStatusleiste", statusBar);
        settings.sync();
        m_window = std::make_unique<frmKomplex>(m_model, &m_prompts);
        m_window->show();
        QCoreApplication::processEvents();
        // After the window's start values, as if typed in.
        m_model = randomPolynomial(66);
        redraw();
    }
    bool ready() const { return plot()->isUserScale(); }
    PlotArea* plot() const { return m_window->picGraph(); }
    // A fitted redraw, as "&Radius..." makes it, shown.
    void redraw() {
        m_window->findChild<QAction*>("menRadius")->trigger();
        QCoreApplication::processEvents();
    }

private:
    QTemporaryDir m_settings;
    modKomplex m_model;
    StartRadius m_prompts;
    std::unique_ptr<frmKomplex> m_window;
};

void redrawWithViews(benchmark::State& state, const QStringList& views) {
    Window window(views, false);
    if (!window.ready()) {
        state.SkipWithError("the window did not draw");
        return;
    }
    for (auto _ : state) {
        window.redraw();
    }
}

void redrawViewsOff(benchmark::State& state) {
    redrawWithViews(state, noViews);
}

void redrawViewsOn(benchmark::State& state) {
    redrawWithViews(state, someViews);
}

void redrawTwoPlanes(benchmark::State& state) {
    redrawWithViews(state, twoPlanes);
}

// The pointer moving to and fro across the circle's right edge, with the
// status bar shown: the number under it and, with the views, its image in
// the status bar and the rings, repainted.
void pointerWithViews(benchmark::State& state, const QStringList& views) {
    Window window(views, true);
    PlotArea* plot = window.plot();
    const QPoint edge =
        plot->contentsRect().topLeft() +
        QPoint(plot->contentsRect().width() * 3 / 4, plot->contentsRect().height() / 2);
    int step = 0;
    for (auto _ : state) {
        const QPoint at = edge + QPoint(++step % 7 - 3, 0);
        QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(plot, &move);
        QCoreApplication::processEvents();
    }
}

void pointerViewsOff(benchmark::State& state) {
    pointerWithViews(state, noViews);
}

void pointerViewsOn(benchmark::State& state) {
    pointerWithViews(state, someViews);
}

// In the w-plane: the rings of the image point and its circle point.
void pointerTwoPlanes(benchmark::State& state) {
    pointerWithViews(state, twoPlanes);
}

} // namespace

BENCHMARK(redrawViewsOff)->Unit(benchmark::kMicrosecond);
BENCHMARK(redrawViewsOn)->Unit(benchmark::kMicrosecond);
BENCHMARK(pointerViewsOff)->Unit(benchmark::kMicrosecond);
BENCHMARK(pointerViewsOn)->Unit(benchmark::kMicrosecond);
BENCHMARK(redrawTwoPlanes)->Unit(benchmark::kMicrosecond);
BENCHMARK(pointerTwoPlanes)->Unit(benchmark::kMicrosecond);
