#include "ArgumentView.h"

#include "ArgumentBar.h"
#include "ArgumentPrinciple.h"
#include "ArithmeticError.h"
#include "ClientArea.h"
#include "PlotArea.h"
#include "PointerText.h"
#include "RememberedView.h"
#include "Winding.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>

namespace {

// An image curve with a sample beyond the number range has no winding number.
std::optional<int> windingOf(const modKomplex& model, const plot::Samples& samples) {
    if (samples.finiteCount <= plot::segments) {
        return std::nullopt;
    }
    return windingNumber(model, samples.cosT, samples.sinT, samples.re, samples.im);
}

} // namespace

ArgumentView::ArgumentView(QMainWindow& window, QWidget& client, QSize designedClient,
                           PlotArea& picGraph, modKomplex& model, CommandGuard& guard,
                           std::function<void()> redraw)
    : QObject(&window), m_window(window), m_client(client), m_designedClient(designedClient),
      m_picGraph(picGraph), m_model(model), m_guard(guard), m_redraw(std::move(redraw)) {
    m_picGraph.installEventFilter(this);
}

void ArgumentView::addItems(QMenu* menu) {
    m_menStatusleiste = addRememberedView(menu, "menStatusleiste", "S&tatusleiste");
    m_menNullstellen = addRememberedView(menu, "menNullstellen", "&Nullstellen zeigen");
    connect(m_menStatusleiste, &QAction::toggled, this,
            [this](bool shown) { m_guard.run({}, [&] { showStatusBar(shown); }); });
    connect(m_menNullstellen, &QAction::toggled, this,
            [this] { m_guard.run({}, [&] { showZeros(); }); });
}

void ArgumentView::restore() {
    if (m_menStatusleiste->isChecked()) {
        showStatusBar(true);
    }
}

void ArgumentView::addTo(ZeichnenExtras& extras) {
    extras.zeros = markedZeros();
    if (m_menStatusleiste->isChecked()) {
        extras.drawn = [this](const plot::Samples& samples) {
            showCounts(windingOf(m_model, samples));
        };
    }
}

const std::vector<Zero>* ArgumentView::markedZeros() {
    return m_menNullstellen->isChecked() && m_model.Grad > 0 ? &zeros().zeros : nullptr;
}

void ArgumentView::pointerMoved(float x, float y) {
    if (m_statusBar) {
        m_statusBar->showPointer(linkedPointText(m_model, x, y));
    }
}

QStringList ArgumentView::countTexts() {
    if (m_model.Grad == 0) {
        return {};
    }
    plot::Samples samples;
    plot::sample(m_model, samples);
    const ZeroCount inside =
        countZeros(zeros(), m_model.ZentrumRe, m_model.ZentrumIm, m_model.Radius);
    const ArgumentCounts counts = argumentCounts(windingOf(m_model, samples), inside);
    return {ArgumentBar::windingText(counts), ArgumentBar::zerosText(counts)};
}

bool ArgumentView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_picGraph && event->type() == QEvent::Leave && m_statusBar) {
        m_statusBar->showPointer(QString());
    }
    return QObject::eventFilter(watched, event);
}

void ArgumentView::showStatusBar(bool shown) {
    const QSize client = clientSize(m_window, m_client, m_designedClient);
    if (!m_statusBar) {
        m_statusBar = new ArgumentBar(&m_window);
        m_window.setStatusBar(m_statusBar);
    }
    m_statusBar->setVisible(shown);
    fitAroundClient(m_window, client);
    if (!shown) {
        return;
    }
    if (m_model.Grad == 0) {
        m_statusBar->clearCounts();
        return;
    }
    plot::Samples samples;
    plot::sample(m_model, samples);
    showCounts(windingOf(m_model, samples));
}

void ArgumentView::showZeros() {
    try {
        m_redraw();
    } catch (const ArithmeticError&) {
        // The picture without the crosses stays, as after a resize.
    }
}

const ZeroSet& ArgumentView::zeros() {
    if (!m_zerosKnown) {
        m_zeros = findZeros(m_model);
        m_zerosKnown = true;
    }
    return m_zeros;
}

void ArgumentView::showCounts(std::optional<int> winding) {
    if (!m_statusBar || !m_menStatusleiste->isChecked()) {
        return;
    }
    if (m_model.Grad == 0) {
        m_statusBar->clearCounts();
        return;
    }
    m_statusBar->showCounts(
        winding, countZeros(zeros(), m_model.ZentrumRe, m_model.ZentrumIm, m_model.Radius));
}
