#include "BenchModels.h"
#include "PlotArea.h"
#include "frmKomplex.h"
#include "modKomplex.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The main window of the designed size with the polynomial of degree 66
// drawn, and the views at the end of "&Ansicht" as given: equal scale and the
// direction of traversal, and the status bar, where the linked point shows.
class Window {
public:
    Window(bool views, bool statusBar) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QSettings settings("Orbiskop", "Orbiskop");
        settings.setValue("Ansicht/menGleicherMassstab", views);
        settings.setValue("Ansicht/menDurchlaufsinn", views);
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

void redrawWithViews(benchmark::State& state, bool views) {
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
    redrawWithViews(state, false);
}

void redrawViewsOn(benchmark::State& state) {
    redrawWithViews(state, true);
}

// The pointer moving to and fro across the circle's right edge, with the
// status bar shown: the number under it and, with the views, its image in
// the status bar and the rings, repainted.
void pointerWithViews(benchmark::State& state, bool views) {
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
    pointerWithViews(state, false);
}

void pointerViewsOn(benchmark::State& state) {
    pointerWithViews(state, true);
}

} // namespace

BENCHMARK(redrawViewsOff)->Unit(benchmark::kMicrosecond);
BENCHMARK(redrawViewsOn)->Unit(benchmark::kMicrosecond);
BENCHMARK(pointerViewsOff)->Unit(benchmark::kMicrosecond);
BENCHMARK(pointerViewsOn)->Unit(benchmark::kMicrosecond);
