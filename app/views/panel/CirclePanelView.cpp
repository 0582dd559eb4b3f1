/*
 * Joins the circle panel and the drags on the plot to the document's model and keeps the panel in
 * step with it. A slide or drag goes through step(), which changes the model and redraws; typed()
 * does the same for a field's text once it has been judged. The redraw hands its samples back
 * through addTo(), and drawn() then lets follow() set the slider, the marks and the walk from the
 * model. The panel is built when it is first shown, so what uses m_panel runs only after
 * show(true).
 */
#include "CirclePanelView.h"

#include "ArithmeticError.h"
#include "Captions.h"
#include "CirclePanel.h"
#include "CircleRings.h"
#include "ClientArea.h"
#include "CommandGuard.h"
#include "CriticalPointsView.h"
#include "Document.h"
#include "FamilyView.h"
#include "Numbers.h"
#include "PlotArea.h"
#include "PlotEvents.h"
#include "PointerText.h"
#include "Poles.h"
#include "RadiusMarks.h"
#include "RememberedSettings.h"
#include "RememberedView.h"
#include "RunningCount.h"
#include "TwoPlanesView.h"
#include "View.h"

#include <QAction>
#include <QCheckBox>
#include <QMainWindow>
#include <QMenu>
#include <QScopedValueRollback>
#include <QToolBar>

#include <algorithm>
#include <cmath>

namespace {

// Enough to follow the walk from the back row; the fields hold the exact
// circle.
constexpr int walkDigits = 4;

// The view shown, widened as far as needed to hold the fitted one; the one
// shown itself, with its steps, when it holds it already.
plane::View grownOver(const plane::View& shown, const plane::View& fitted) {
    // The smallest window round both: with -2 to 2 shown and -1 to 3 fitted, the left edge stays
    // at -2 and the right one moves to 3, so no edge ever moves inwards.
    const plane::Window& a = shown.window;
    const plane::Window& b = fitted.window;
    const plane::Window both{std::min(a.left, b.left), std::max(a.right, b.right),
                             std::min(a.bottom, b.bottom), std::max(a.top, b.top)};
    if (both == a) {
        return shown;
    }
    // A new window needs new steps on both axes, as those of the shown view were made for its old
    // edges.
    return {both, modKomplex::Raster(both.left, both.right),
            modKomplex::Raster(both.bottom, both.top)};
}

} // namespace

// m_model refers to the document's own model, so a step writes straight into it. The drag tool's
// two callbacks call step() and settle() without a guard, as they run inside the transaction of
// the mouse event.
CirclePanelView::CirclePanelView(const WindowParts& parts)
    : QObject(&parts.window), m_parts(parts), m_picGraph(parts.picGraph),
      m_model(parts.document.model()),
      m_dragTool(
          parts.picGraph, m_model,
          [this](const CircleDragTool::Change& change) { step(change, View::Kept); },
          [this] { settle(); }) {
    m_dragTool.setCirclePlane([this] { return shownCirclePlane(m_parts.document, m_picGraph); },
                              [this](bool held) { emit m_parts.events.circleHeld(held); });
}

void CirclePanelView::addItems(const Menus& menus) {
    m_item = addRememberedView(menus.ansicht, m_parts.document, "menRegler", tr("&Regler"));
    connect(m_item, &QAction::toggled, this,
            [this](bool on) { m_parts.guard.run({}, [&] { show(on); }); });
}

// Only the switched-on state needs work: while the item is off, neither the bar nor the panel has
// to exist.
void CirclePanelView::restore() {
    if (isOn()) {
        show(true);
    }
}

bool CirclePanelView::isOn() const {
    return m_item->isChecked();
}

bool CirclePanelView::fits() const {
    return m_parts.captions.ausschnitt->isChecked();
}

// Runs before the drawing: the samples held belong to the circle before the change and are given
// up even while the panel is off, so that turnsText() never counts with old ones.
void CirclePanelView::addTo(ZeichnenExtras& extras, bool fit) {
    m_samplesKnown = false;
    if (!isOn()) {
        return;
    }
    // m_growing is set by step() for the length of its redraw. A shape that another view has
    // already put in extras is kept and is given the grown view instead of the fitted one.
    if (m_growing && fit) {
        // Grown before any other view shapes it, as a fitted view would be.
        extras.shape = [this, then = std::move(extras.shape)](const plane::View& fitted,
                                                              double width, double height) {
            const plane::View grown = grownOver(m_model.view(), fitted);
            return then ? then(grown, width, height) : grown;
        };
    }
    // Chained as the shape is: the earlier receiver gets the samples first, then a copy is kept
    // here, which saves showWalk() from sampling the circle again for every move of t.
    extras.drawn = [this, shown = std::move(extras.drawn)](const plot::Samples& samples) {
        if (shown) {
            shown(samples);
        }
        m_samples = samples;
        m_samplesKnown = true;
    };
}

void CirclePanelView::drawn() {
    if (isOn()) {
        follow();
    }
}

void CirclePanelView::show(bool on) {
    QMainWindow& window = m_parts.window;
    // Measured before the bar is added, shown or hidden, since each of these changes the room
    // left; fitAroundClient() needs the size from before.
    const QSize client = clientSize(window, m_parts.client, m_parts.designedClient());
    if (!m_bar) {
        m_panel = new CirclePanel;
        m_panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_bar = new QToolBar(&window);
        m_bar->setObjectName("tlbRegler");
        m_bar->setMovable(false);
        m_bar->setFloatable(false);
        // "&Regler" is the one switch: the window's context menu offers none.
        m_bar->toggleViewAction()->setVisible(false);
        m_bar->addWidget(m_panel);
        // Narrower, a tool bar would fold the panel away behind a button.
        m_bar->setMinimumWidth(m_bar->minimumSizeHint().width());
        window.addToolBar(Qt::BottomToolBarArea, m_bar);
        // The slider reports from its own event, so the guard is opened here, as step() expects to
        // run inside one.
        connect(m_panel, &CirclePanel::radiusSlid, this, [this](double radius) {
            m_parts.guard.run({}, [&] {
                step(
                    [radius](modKomplex& model) {
                        model.Radius = radius;
                        return true;
                    },
                    fits() ? View::Grown : View::Kept);
            });
        });
        connect(m_panel, &CirclePanel::radiusSettled, this,
                [this] { m_parts.guard.run({}, [this] { settle(); }); });
        connect(m_panel, &CirclePanel::radiusTyped, this, [this](const QString& text) {
            typed(judgeRadius(text), radiusTitle(), Input::Radius, &modKomplex::Radius);
        });
        connect(m_panel, &CirclePanel::centreReTyped, this, [this](const QString& text) {
            typed(judgeCentreRe(text), centreTitle(), Input::Zentrum, &modKomplex::ZentrumRe);
        });
        connect(m_panel, &CirclePanel::centreImTyped, this, [this](const QString& text) {
            typed(judgeCentreIm(text), centreTitle(), Input::Zentrum, &modKomplex::ZentrumIm);
        });
        connect(m_panel, &CirclePanel::tMoved, this,
                [this] { m_parts.guard.run({}, [this] { showWalk(); }); });
        connect(m_panel, &CirclePanel::familySizeChosen, this, [this](family::Size size) {
            // Remembered only once the picture follows.
            if (m_parts.guard.run({}, [&] { m_parts.document.setFamilySize(size); })) {
                RememberedSettings().setFamilySize(size);
            }
        });
        const auto showFamily = [this] {
            m_panel->showFamily(m_parts.document.isShown(FamilyView::key),
                                m_parts.document.familySize());
        };
        // Both signals lead to the same slot, and the call after them sets the first state, since
        // neither signal need come while the panel is new.
        connect(&m_parts.document, &Document::viewShown, m_panel, showFamily);
        connect(&m_parts.document, &Document::familySizeChanged, m_panel, showFamily);
        showFamily();
    }
    m_bar->setVisible(on);
    fitAroundClient(window, client);
    m_dragTool.setOn(on);
    if (on) {
        follow();
        return;
    }
    // The walk is stopped before the rings are cleared: showWalk() does not ask whether the panel
    // is shown, and a further move of t would bring them back.
    m_panel->setPlaying(false);
    m_picGraph.setTraversalRings(std::nullopt);
}

void CirclePanelView::step(const CircleDragTool::Change& change, View view) {
    // A copy of the whole model, as a change may touch any of it before the redraw throws. Only
    // ArithmeticError is handled here; others go on to the guard of the event. A change that
    // returns false must have left the model alone, as nothing is put back for it.
    modKomplex before = m_model;
    const QScopedValueRollback growing(m_growing, view == View::Grown);
    try {
        if (change(m_model)) {
            m_parts.captions.showCircle(m_model);
            // Grown and Fitted both ask for a fit; m_growing tells them apart in addTo(). The
            // panel is not updated here, as drawn() does that after the redraw.
            m_parts.document.redraw(view != View::Kept);
            return;
        }
    } catch (const ArithmeticError&) {
        m_model = std::move(before);
        m_parts.captions.showCircle(m_model);
    }
    // The panel goes back to the circle that is drawn.
    follow();
}

void CirclePanelView::settle() {
    if (fits()) {
        const QScopedValueRollback settling(m_settling, true);
        // Changes nothing in the model and returns true only to get the fitting redraw. m_settling
        // must be set around it, so that follow() keeps the slider's scale during that redraw.
        step([](modKomplex&) { return true; }, View::Fitted);
    }
}

// The pointer to member lets the three fields share this code. Text without a value never reaches
// the model: the field goes back to the circle shown, and the warning follows.
void CirclePanelView::typed(const Judged& answer, const QString& title, Input input,
                            double modKomplex::*parameter) {
    // A box takes the focus from the field, which then reports its text
    // once more.
    if (m_typing) {
        return;
    }
    m_typing = true;
    if (!answer.value) {
        m_panel->restoreFields();
        m_parts.prompts.warning(answer.warning, title);
    } else {
        m_parts.guard.run(input, [&] {
            m_model.*parameter = *answer.value;
            m_parts.captions.showCircle(m_model);
            m_parts.document.redraw(fits());
        });
        // Also a value written another way, such as 2.50 for 2,5, reads as
        // the model holds it.
        m_panel->restoreFields();
    }
    m_typing = false;
}

void CirclePanelView::follow() {
    const modKomplex& m = m_model;
    const double extent = std::max(m.RandRechts - m.RandLinks, m.RandOben - m.RandUnten);
    // While settling, the scale in use is stored with the extent of the refitted window. If that
    // is 6, later redraws at 6 keep the scale; one at 5 drops it, and the slider gets a scale
    // around 5 and the radius.
    if (m_settling) {
        m_keptScale = KeptScale{m_panel->scale(), extent};
    } else if (m_keptScale && m_keptScale->extent != extent) {
        m_keptScale.reset();
    }
    m_panel->showCircle(m.Radius, m.ZentrumRe, m.ZentrumIm,
                        m_keptScale ? m_keptScale->scale : RadiusScale::around(extent, m.Radius));
    const std::vector<Zero>* critical = shownCriticalPoints(m_parts.document);
    m_panel->showMarks(m.hasFunction()
                           ? radiusMarks(m_parts.document.zeros(), m.ZentrumRe, m.ZentrumIm)
                           : std::vector<RadiusMark>{},
                       critical ? radiusMarks({ZeroSet::Found, *critical}, m.ZentrumRe, m.ZentrumIm)
                                : std::vector<RadiusMark>{},
                       radiusMarks(polesOf(m), m.ZentrumRe, m.ZentrumIm));
    showWalk();
}

void CirclePanelView::showWalk() {
    const modKomplex& m = m_model;
    // Without a function or a user scale there is no walk to show, so both texts and the rings are
    // emptied rather than left from the last picture.
    if (!m.hasFunction() || !m_picGraph.isUserScale()) {
        m_panel->showTurns(QString());
        m_panel->showPoint(QString());
        m_picGraph.setTraversalRings(std::nullopt);
        return;
    }
    const double t = m_panel->t();
    // At rest at its start the walk marks nothing, and the picture is the
    // plain one.
    m_picGraph.setTraversalRings(
        t > 0 || m_panel->isPlaying()
            ? circlePointRings(m, (modKomplex::Pi() + modKomplex::Pi()) * t,
                               shownCirclePlane(m_parts.document, m_picGraph))
            : std::nullopt);
    m_panel->showTurns(turnsText());
    m_panel->showPoint(pointText(t));
}

QString CirclePanelView::pointText(double t) const {
    const modKomplex& m = m_model;
    const double angle = (modKomplex::Pi() + modKomplex::Pi()) * t;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    double re, im;
    // Bilder() takes the cosine and sine, not the point itself, and returns how many images are
    // finite. With one point asked for, anything but 1 means that re and im must not be read.
    const bool finite = m.Bilder(&c, &s, 1, &re, &im) == 1;
    // The point on the circle itself: radius 2 round 1 + 0i gives 1 + 2i at t = 0.25, a quarter
    // turn.
    const double zRe = m.Radius * c + m.ZentrumRe;
    const double zIm = m.Radius * s + m.ZentrumIm;
    return tr("t = %1    z(t) = %2    f(z(t)) = %3")
        .arg(numbers::rounded(t, walkDigits), computedComplexText(zRe, zIm, walkDigits),
             finite ? computedComplexText(re, im, walkDigits) : unboundedText(m, zRe, zIm));
}

QString CirclePanelView::turnsText() {
    // True when no redraw has delivered samples since they were last given up, such as when the
    // panel has just been switched on. The circle is then sampled once and kept until the next
    // redraw.
    if (!m_samplesKnown) {
        plot::sample(m_model, m_samples);
        m_samplesKnown = true;
    }
    return runningCountText(m_model, m_samples, m_parts.document.zeros(), m_panel->t());
}

QString runningCountText(const modKomplex& m, const plot::Samples& samples, const ZeroSet& zeros,
                         double t) {
    // A picture beyond the number range is not drawn, and has no count; a
    // quotient's gaps are where it is undefined, which the count finds.
    const RunningCount count =
        samples.finiteCount > plot::segments
            ? runningCount(m, samples.cosT, samples.sinT, samples.re, samples.im, zeros, t)
            : RunningCount{RunningCount::Undecided, 0};
    // The first two states return their own text, so count.turns is read only for Turns.
    switch (count.state) {
    case RunningCount::OnCircle:
        return CirclePanelView::tr("bisher nicht definiert");
    case RunningCount::Undecided:
        return CirclePanelView::tr("bisher nicht bestimmbar");
    case RunningCount::Turns:
        break;
    }
    // In hundredths, a half rounded away from zero: a walk that has gone
    // 0.185 of the way round reads 0,19, not the 0,18 of the double below it.
    const double shown = std::round(count.turns * 100) / 100;
    return CirclePanelView::tr("bisher %1 Umläufe").arg(numbers::fixed(shown, 2));
}
