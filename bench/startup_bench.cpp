#include "FirstFrame.h"
#include "VirtualDisplay.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// One server for every start, as a desktop session has one.
const VirtualDisplay& display() {
    static const VirtualDisplay server;
    return server;
}

// A whole process, from its start to its first frame in a mapped window, as
// on the first day: no remembered views.
void startUp(benchmark::State& state, const QString& program) {
    if (display().name().isEmpty()) {
        state.SkipWithError("Xvfb would not start (Debian package xvfb)");
        return;
    }
    QTemporaryDir settings;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", display().name());
    environment.insert("XDG_CONFIG_HOME", settings.path());
    environment.remove("WAYLAND_DISPLAY");
    double mapped = 0;
    for (auto _ : state) {
        QString error;
        const auto times = timeToFirstFrame(display().name(), program, environment, error);
        if (!times) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        state.SetIterationTime(times->drawnMs / 1000);
        mapped += times->mappedMs;
    }
    state.counters["mapped_ms"] = benchmark::Counter(mapped, benchmark::Counter::kAvgIterations);
}

void startUpOrbiskop(benchmark::State& state) {
    startUp(state, ORBISKOP_PROGRAM);
}

void startUpBareQt(benchmark::State& state) {
    startUp(state, BARE_WINDOW_PROGRAM);
}

} // namespace

BENCHMARK(startUpOrbiskop)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(startUpBareQt)->UseManualTime()->Unit(benchmark::kMillisecond);
