#include "EqualScaleView.h"

#include "ArithmeticError.h"
#include "EqualScale.h"
#include "PlotArea.h"
#include "RememberedView.h"

#include <QAction>

#include <utility>

namespace {

plane::View viewOf(const modKomplex& m) {
    return {{m.RandLinks, m.RandRechts, m.RandUnten, m.RandOben}, m.RasterRe, m.RasterIm};
}

void store(modKomplex& m, const plane::View& view) {
    const plane::Window& w = view.window;
    m.setView(w.left, w.right, w.bottom, w.top, view.stepRe, view.stepIm);
}

} // namespace

EqualScaleView::EqualScaleView(QObject* parent, PlotArea& picGraph, modKomplex& model,
                               CommandGuard& guard, std::function<void()> redraw)
    : QObject(parent), m_picGraph(picGraph), m_model(model), m_guard(guard),
      m_redraw(std::move(redraw)) {}

void EqualScaleView::addItem(QMenu* menu) {
    m_item = addRememberedView(menu, "menGleicherMassstab", "&Gleicher Maßstab");
    connect(m_item, &QAction::toggled, this,
            [this](bool on) { m_guard.run({}, [&] { toggled(on); }); });
}

bool EqualScaleView::isOn() const {
    return m_item->isChecked();
}

void EqualScaleView::marked() {
    m_next = Source::Marked;
}

void EqualScaleView::addTo(ZeichnenExtras& extras, bool fit) {
    m_source = fit ? Source::Fitted : std::exchange(m_next, Source::Kept);
    m_pending.reset();
    if (!isOn()) {
        return;
    }
    extras.shape = [this](const plane::View& view, double width, double height) {
        m_pending = askedFor(m_source, view);
        return equalScale::shown(m_pending->view, m_pending->typedSteps, width, height);
    };
}

void EqualScaleView::drawn() {
    // Unshaped, the view stored is the one asked for.
    const plane::View stored = viewOf(m_model);
    m_asked = m_pending ? *m_pending : askedFor(m_source, stored);
    m_shown = stored;
}

EqualScaleView::Asked EqualScaleView::askedFor(Source source, const plane::View& view) const {
    if (source == Source::Kept && m_asked && view == m_shown) {
        return *m_asked;
    }
    // A view from elsewhere was typed with its steps; a fitted or marked one
    // has the steps of the grid-step rule.
    return {view, source == Source::Kept};
}

void EqualScaleView::toggled(bool on) {
    const plane::View before = viewOf(m_model);
    const std::optional<plane::View> shownBefore = m_shown;
    if (!on && m_asked && before == m_shown) {
        store(m_model, m_asked->view);
        m_shown = m_asked->view;
    }
    const auto putBack = [&] {
        store(m_model, before);
        m_shown = shownBefore;
    };
    try {
        m_redraw();
    } catch (const ArithmeticError&) {
        // The picture stays as it was, as after a resize, and so does its view.
        putBack();
    } catch (...) {
        putBack();
        throw;
    }
}
