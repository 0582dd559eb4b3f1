#include "BenchModels.h"
#include "PlotArea.h"
#include "Prompts.h"
#include "frmKomplex.h"
#include "modKomplex.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// The plot area of a maximised main window on a full-HD screen.
constexpr QSize inner(1900, 1000);

// Every prompt gets the start radius.
class StartRadius : public Prompts {
public:
    QString input(const QString&, const QString&, const QString&) override { return "1"; }
    void warning(const QString&, const QString&) override {}
};

// The views a teacher has on in class: the status bar, the zero crosses,
// the arrows and the panel.
const std::vector<const char*> classViews = {"menStatusleiste", "menNullstellen",
                                             "menDurchlaufsinn", "menRegler"};

// Those and the polar grid of four circles and twelve rays, as it starts.
const std::vector<const char*> familyViews = {"menStatusleiste", "menNullstellen",
                                              "menDurchlaufsinn", "menRegler", "menKurvenschar"};

// The main window at degree 66 with the given views on, its plot area at
// full size.
class Classroom {
public:
    explicit Classroom(const std::vector<const char*>& views = classViews)
        : m_views(views), m_model(), m_window(m_model, &m_prompts) {
        for (const char* view : views) {
            m_window.findChild<QAction*>(view)->trigger();
        }
        m_window.show();
        QCoreApplication::processEvents();
        PlotArea* plot = m_window.picGraph();
        for (int attempt = 0; attempt < 3 && plot->contentsRect().size() != inner; ++attempt) {
            m_window.resize(m_window.size() + inner - plot->contentsRect().size());
            QCoreApplication::processEvents();
        }
        // After the window's start values, as if typed in.
        m_model = randomPolynomial(66);
        m_window.findChild<QAction*>("menRadius")->trigger();
        QCoreApplication::processEvents();
    }

    bool ready() const {
        for (const char* view : classViews) {
            if (m_window.findChild<QAction*>(view)->isChecked() !=
                (std::find(m_views.begin(), m_views.end(), view) != m_views.end())) {
                return false;
            }
        }
        for (const char* view : m_views) {
            if (!m_window.findChild<QAction*>(view)->isChecked()) {
                return false;
            }
        }
        return m_window.picGraph()->contentsRect().size() == inner &&
               m_window.picGraph()->isUserScale();
    }
    PlotArea* plot() { return m_window.picGraph(); }
    const modKomplex& model() const { return m_model; }
    template <typename T> T* control(const char* name) { return m_window.findChild<T*>(name); }
    // The logical pixel of the inner area where u + i*v lies.
    QPoint pixelOf(double u, double v) {
        const QPointF inPlot(u - m_model.RandLinks, m_model.RandOben - v);
        const double pixel = plot()->unitsPerPixel();
        const QPointF perPixel = plot()->fromDefaultUnits(QPointF(pixel, pixel));
        return QPoint(int(inPlot.x() / perPixel.x()), int(inPlot.y() / perPixel.y()));
    }

    // A mouse event on the plot area as the window system sends it, with the
    // left button and the given keys held.
    void mouse(QEvent::Type type, QPoint at, Qt::KeyboardModifiers keys) {
        const QPointF local = QPointF(plot()->contentsRect().topLeft() + at);
        QMouseEvent event(type, local, plot()->mapToGlobal(local), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, keys);
        QApplication::sendEvent(plot(), &event);
    }

private:
    // Settings of a home of their own, in place before the window reads
    // them: no view is on but those asked for, whatever the user chose.
    struct OwnSettings {
        OwnSettings() {
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        }
        QTemporaryDir folder;
    };
    OwnSettings m_settings;
    std::vector<const char*> m_views;
    modKomplex m_model;
    StartRadius m_prompts;
    frmKomplex m_window;
};

// The full redraw as a command shows it: the radius prompt's fitted redraw
// and the repaint of what changed, with the given views on.
void promptedRedraw(benchmark::State& state, const std::vector<const char*>& views) {
    Classroom room(views);
    if (!room.ready()) {
        state.SkipWithError("the window did not get its size, its views or its picture");
        return;
    }
    for (auto _ : state) {
        room.control<QAction>("menRadius")->trigger();
        QCoreApplication::processEvents();
    }
}

// The plain redraw, without any view.
void promptedRedrawFullSize(benchmark::State& state) {
    promptedRedraw(state, {});
}

// The yardstick of the drags: the same redraw with the views a drag has on.
void promptedRedrawClassViewsFullSize(benchmark::State& state) {
    promptedRedraw(state, classViews);
}

// One step of a drag of the circle three pixels to and fro, from where the
// circle passes the real axis on the right: the model changes, the picture
// is drawn anew without fitting, the counts and the panel follow, and what
// changed is repainted.
void drag(benchmark::State& state, Qt::KeyboardModifiers keys,
          const std::vector<const char*>& views = classViews) {
    Classroom room(views);
    if (!room.ready()) {
        state.SkipWithError("the window did not get its size, its views or its picture");
        return;
    }
    const modKomplex& m = room.model();
    const QPoint start = room.pixelOf(m.ZentrumRe + m.Radius, m.ZentrumIm);
    room.mouse(QEvent::MouseButtonPress, start, keys);
    int step = 0;
    for (auto _ : state) {
        room.mouse(QEvent::MouseMove, start + QPoint(++step % 2 ? 3 : 0, 0), keys);
        QCoreApplication::processEvents();
    }
    room.mouse(QEvent::MouseButtonRelease, start, keys);
}

void circleDragStepFullSize(benchmark::State& state) {
    drag(state, Qt::ShiftModifier);
}

void radiusDragStepFullSize(benchmark::State& state) {
    drag(state, Qt::ControlModifier);
}

void circleDragStepFamilyFullSize(benchmark::State& state) {
    drag(state, Qt::ShiftModifier, familyViews);
}

// One position of the radius slider under the hand.
void radiusSlideStepFullSize(benchmark::State& state) {
    Classroom room;
    auto* slider = room.control<QSlider>("sldRadius");
    if (!room.ready() || !slider) {
        state.SkipWithError("the window did not get its size, its views, its picture or its panel");
        return;
    }
    slider->setSliderDown(true);
    const int start = slider->value();
    int step = 0;
    for (auto _ : state) {
        slider->setValue(start + (++step % 2 ? 1 : 0));
        QCoreApplication::processEvents();
    }
    slider->setSliderDown(false);
}

} // namespace

BENCHMARK(promptedRedrawFullSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(promptedRedrawClassViewsFullSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(circleDragStepFullSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(radiusDragStepFullSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(circleDragStepFamilyFullSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(radiusSlideStepFullSize)->Unit(benchmark::kMicrosecond);
