#include "CirclePanelView.h"

#include "ArgumentView.h"
#include "ArithmeticError.h"
#include "CirclePanel.h"
#include "CircleRings.h"
#include "ClientArea.h"
#include "PlotArea.h"
#include "RadiusMarks.h"
#include "RememberedView.h"
#include "RunningCount.h"

#include <QAction>
#include <QCheckBox>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QScopedValueRollback>
#include <QToolBar>

#include <algorithm>
#include <cmath>

CirclePanelView::CirclePanelView(QMainWindow& window, QWidget& client, QSize designedClient,
                                 PlotArea& picGraph, modKomplex& model, CommandGuard& guard,
                                 Prompts& prompts, const Captions& captions,
                                 const QCheckBox* chkAusschnitt, ArgumentView& argument,
                                 Redraw redraw)
    : QObject(&window), m_window(window), m_client(client), m_designedClient(designedClient),
      m_picGraph(picGraph), m_model(model), m_guard(guard), m_prompts(prompts),
      m_captions(captions), m_chkAusschnitt(chkAusschnitt), m_argument(argument),
      m_redraw(std::move(redraw)) {}

void CirclePanelView::addItem(QMenu* menu) {
    m_item = addRememberedView(menu, "menRegler", "&Regler");
    connect(m_item, &QAction::toggled, this,
            [this](bool on) { m_guard.run({}, [&] { show(on); }); });
}

void CirclePanelView::restore() {
    if (isOn()) {
        show(true);
    }
}

bool CirclePanelView::isOn() const {
    return m_item->isChecked();
}

void CirclePanelView::addTo(ZeichnenExtras& extras) {
    m_samplesKnown = false;
    if (!isOn()) {
        return;
    }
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

bool CirclePanelView::mouseDown(int button, int shift, float x, float y) {
    const std::optional<CircleDrag::Kind> kind = CircleDrag::kindFor(button, shift);
    if (!isOn() || !kind || m_model.Grad == 0 || !m_picGraph.isUserScale()) {
        return false;
    }
    const double pixel = m_picGraph.unitsPerPixel();
    const QPointF perPixel = m_picGraph.fromDefaultUnits(QPointF(pixel, pixel));
    m_drag.emplace(*kind, m_model, x, y, perPixel.x(), perPixel.y());
    showCursor(kind);
    return true;
}

bool CirclePanelView::mouseMove(int buttons, int shift, float x, float y) {
    if (!m_drag) {
        if (isOn()) {
            // Shift or Ctrl held over the plot already shows what a press
            // would drag.
            showCursor(buttons == 0 ? CircleDrag::kindFor(PlotArea::LeftButton, shift)
                                    : std::nullopt);
        }
        return false;
    }
    if (buttons & PlotArea::LeftButton) {
        step([&](modKomplex& model) { return m_drag->follow(model, x, y); }, false);
    }
    return true;
}

bool CirclePanelView::mouseUp(int button) {
    if (!m_drag) {
        return false;
    }
    if (button == PlotArea::LeftButton) {
        m_drag.reset();
        showCursor(std::nullopt);
        settle();
    }
    return true;
}

void CirclePanelView::show(bool on) {
    const QSize client = clientSize(m_window, m_client, m_designedClient);
    if (!m_bar) {
        m_panel = new CirclePanel;
        m_panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_bar = new QToolBar(&m_window);
        m_bar->setObjectName("tlbRegler");
        m_bar->setMovable(false);
        m_bar->setFloatable(false);
        // "&Regler" is the one switch: the window's context menu offers none.
        m_bar->toggleViewAction()->setVisible(false);
        m_bar->addWidget(m_panel);
        // Narrower, a tool bar would fold the panel away behind a button.
        m_bar->setMinimumWidth(m_bar->minimumSizeHint().width());
        m_window.addToolBar(Qt::BottomToolBarArea, m_bar);
        connect(m_panel, &CirclePanel::radiusSlid, this, [this](double radius) {
            step(
                [radius](modKomplex& model) {
                    model.Radius = radius;
                    return true;
                },
                false);
        });
        connect(m_panel, &CirclePanel::radiusSettled, this, &CirclePanelView::settle);
        connect(m_panel, &CirclePanel::radiusTyped, this, [this](const QString& text) {
            typed(judgeRadius(text), radiusTitle, Input::Radius, &modKomplex::Radius);
        });
        connect(m_panel, &CirclePanel::centreReTyped, this, [this](const QString& text) {
            typed(judgeCentreRe(text), centreTitle, Input::Zentrum, &modKomplex::ZentrumRe);
        });
        connect(m_panel, &CirclePanel::centreImTyped, this, [this](const QString& text) {
            typed(judgeCentreIm(text), centreTitle, Input::Zentrum, &modKomplex::ZentrumIm);
        });
        connect(m_panel, &CirclePanel::tMoved, this,
                [this] { m_guard.run({}, [this] { showWalk(); }); });
    }
    m_bar->setVisible(on);
    fitAroundClient(m_window, client);
    if (on) {
        follow();
        return;
    }
    m_panel->setPlaying(false);
    m_drag.reset();
    m_picGraph.setTraversalRings(std::nullopt);
    m_picGraph.setCursor(Qt::CrossCursor);
}

void CirclePanelView::step(const std::function<bool(modKomplex&)>& change, bool fit) {
    m_guard.run({}, [&] {
        modKomplex before = m_model;
        try {
            if (change(m_model)) {
                m_captions.showCircle(m_model);
                m_redraw(fit);
                return;
            }
        } catch (const ArithmeticError&) {
            m_model = std::move(before);
            m_captions.showCircle(m_model);
        }
        // The panel goes back to the circle that is drawn.
        follow();
    });
}

void CirclePanelView::settle() {
    if (m_chkAusschnitt->isChecked()) {
        const QScopedValueRollback settling(m_settling, true);
        step([](modKomplex&) { return true; }, true);
    }
}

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
        m_prompts.warning(answer.warning, title);
    } else {
        m_guard.run(input, [&] {
            m_model.*parameter = *answer.value;
            m_captions.showCircle(m_model);
            m_redraw(m_chkAusschnitt->isChecked());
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
    if (m_settling) {
        m_keptScale = KeptScale{m_panel->scale(), extent};
    } else if (m_keptScale && m_keptScale->extent != extent) {
        m_keptScale.reset();
    }
    m_panel->showCircle(m.Radius, m.ZentrumRe, m.ZentrumIm,
                        m_keptScale ? m_keptScale->scale : RadiusScale::around(extent, m.Radius));
    m_panel->showMarks(m.Grad > 0 ? radiusMarks(m_argument.zeros(), m.ZentrumRe, m.ZentrumIm)
                                  : std::vector<RadiusMark>{});
    showWalk();
}

void CirclePanelView::showWalk() {
    const modKomplex& m = m_model;
    if (m.Grad == 0 || !m_picGraph.isUserScale()) {
        m_panel->showTurns(QString());
        m_picGraph.setTraversalRings(std::nullopt);
        return;
    }
    const double t = m_panel->t();
    // At rest at its start the walk marks nothing, and the picture is the
    // plain one.
    m_picGraph.setTraversalRings(
        t > 0 || m_panel->isPlaying()
            ? circlePointRings(m, (modKomplex::Pi() + modKomplex::Pi()) * t)
            : std::nullopt);
    m_panel->showTurns(turnsText());
}

QString CirclePanelView::turnsText() {
    const modKomplex& m = m_model;
    if (!m_samplesKnown) {
        plot::sample(m, m_samples);
        m_samplesKnown = true;
    }
    // A picture beyond the number range is not drawn, and has no count.
    const RunningCount count = m_samples.finiteCount > plot::segments
                                   ? runningCount(m, m_samples.cosT, m_samples.sinT, m_samples.re,
                                                  m_samples.im, m_argument.zeros(), m_panel->t())
                                   : RunningCount{RunningCount::Undecided, 0};
    switch (count.state) {
    case RunningCount::OnCircle:
        return "bisher nicht definiert";
    case RunningCount::Undecided:
        return "bisher nicht bestimmbar";
    case RunningCount::Turns:
        break;
    }
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Two decimals, and never a minus sign in front of 0,00.
    const double shown = std::round(count.turns * 100) / 100;
    return QString("bisher %1 Umläufe").arg(locale.toString(shown == 0 ? 0.0 : shown, 'f', 2));
}

void CirclePanelView::showCursor(std::optional<CircleDrag::Kind> kind) {
    if (!kind) {
        m_picGraph.setCursor(Qt::CrossCursor);
    } else {
        m_picGraph.setCursor(*kind == CircleDrag::Move ? Qt::SizeAllCursor : Qt::SizeFDiagCursor);
    }
}
