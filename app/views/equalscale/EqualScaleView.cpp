#include "EqualScaleView.h"

#include "ArithmeticError.h"
#include "CommandGuard.h"
#include "Document.h"
#include "EqualScale.h"
#include "ExportPicture.h"
#include "PlotEvents.h"
#include "RememberedView.h"

#include <QAction>
#include <QMainWindow>

#include <utility>

namespace {

void store(modKomplex& m, const plane::View& view) {
    const plane::Window& w = view.window;
    m.setView(w.left, w.right, w.bottom, w.top, view.stepRe, view.stepIm);
}

} // namespace

EqualScaleView::EqualScaleView(const WindowParts& parts)
    : QObject(&parts.window), m_parts(parts), m_model(parts.document.model()) {
    // The next redraw shows the marked rectangle just made the view.
    connect(&m_parts.events, &PlotEvents::marked, this, [this] { m_next = Source::Marked; });
}

void EqualScaleView::addItems(const Menus& menus) {
    m_item = addRememberedView(menus.ansicht, m_parts.document, key, tr("&Gleicher Maßstab"));
    connect(m_item, &QAction::toggled, this,
            [this](bool on) { m_parts.guard.run({}, [&] { toggled(on); }); });
}

bool EqualScaleView::isOn() const {
    return m_item->isChecked();
}

void EqualScaleView::addTo(DruckenExtras& extras) {
    extras.equalScale = isOn();
}

void EqualScaleView::addTo(ExportedPicture& picture) {
    if (isOn()) {
        store(picture.model, askedFor(Source::Kept, m_model.view()).view);
    }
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
    const plane::View stored = m_model.view();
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
    Document& document = m_parts.document;
    // Switched along with others, by a session or a put-back, the view is
    // whatever they set; only the user's own switch goes back to the view
    // asked for.
    if (!document.isOutermost()) {
        document.redrawLater();
        return;
    }
    const plane::View before = m_model.view();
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
        document.redraw(false);
    } catch (const ArithmeticError&) {
        // The picture stays as it was, as after a resize, and so does its view.
        putBack();
    } catch (...) {
        putBack();
        throw;
    }
}
