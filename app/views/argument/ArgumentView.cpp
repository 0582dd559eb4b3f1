/*
 * Fills the status bar and hands the zeros to the drawing and the print. A redraw passes its
 * samples to the callback set in addTo, the counts are tried in floating point first, and what
 * stays Undecided goes to two workers whose decided signal leads back here to show the result. The
 * bar is created when it is first shown, so the methods reached from signals check m_statusBar
 * before they write. The menu items must exist before restore and both addTo run, and new count
 * texts go through keepingClient, which holds the client area at its size.
 */
#include "ArgumentView.h"

#include "ArgumentBar.h"
#include "ArgumentPrinciple.h"
#include "ClientArea.h"
#include "CommandGuard.h"
#include "Document.h"
#include "ExactDecision.h"
#include "PlotArea.h"
#include "PlotEvents.h"
#include "PointerText.h"
#include "Poles.h"
#include "RememberedView.h"
#include "Winding.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>

namespace {

// An image curve with a sample beyond the number range has no winding number.
std::optional<int> windingOf(const modKomplex& model, const plot::Samples& samples) {
    // A finiteCount equal to plot::segments is already one too few, and a gap leaves the curve
    // open even when the count suffices.
    if (samples.finiteCount <= plot::segments || samples.gaps) {
        return std::nullopt;
    }
    return windingNumber(model, samples.cosT, samples.sinT, samples.re, samples.im);
}

// Samples the curve anew, for callers that have no drawing's samples at hand.
std::optional<int> windingOf(const modKomplex& model) {
    plot::Samples samples;
    plot::sample(model, samples);
    return windingOf(model, samples);
}

ZeroCount zerosInside(Document& document) {
    return countZeros(document.zeros(), document.model());
}

// The zeros of p and of q by their curves and their discs, at the circle
// points of the drawing or else of a new sampling, or Undecided where those
// decide nothing and nothing proves a zero on the circle.
QuotientCounts curveAndDiscCounts(Document& document, const plot::Samples* drawn) {
    // Declared outside the branch because `drawn` may point to it until the return.
    plot::Samples samples;
    if (!drawn) {
        plot::sample(document.model(), samples);
        drawn = &samples;
    }
    // Only the circle points are passed on, not the image values: the curves of p and q have to be
    // evaluated separately.
    return quotientCounts(document.model(), document.zeros(), drawn->cosT, drawn->sinT);
}

} // namespace

ArgumentView::ArgumentView(const WindowParts& parts)
    : QObject(&parts.window), m_parts(parts), m_exact(new ExactDecision(this)),
      m_exactPoles(new ExactDecision(this)) {
    m_parts.picGraph.installEventFilter(this);
    // A count for another function or circle is no longer worth waiting for;
    // the redraw inside the change may have asked for the new one already.
    connect(&m_parts.document, &Document::changed, this, [this](Document::Changes changes) {
        // Other changes leave the question as it was, so a running count goes on. keepOnly also
        // spares a count already started for the new function and circle, which a plain cancel
        // would throw away.
        if (changes & (Document::Change::Function | Document::Change::Circle)) {
            m_exact->keepOnly(m_parts.document.model());
            m_exactPoles->keepOnly(denominatorOf(m_parts.document.model()));
        }
    });
    connect(m_exact, &ExactDecision::decided, this, [this] {
        // The bar is tested first: it comes into being through the menu item, so the item exists
        // whenever it is read here.
        if (!m_statusBar || !m_menStatusleiste->isChecked()) {
            return;
        }
        // The quotient's counts are put together again, and the verdict just stored is picked up
        // on the way. A polynomial needs no second look at its curve, since the worker was only
        // asked after that had decided nothing.
        if (m_parts.document.model().isQuotient()) {
            showQuotientCounts();
        } else if (const std::optional<ArgumentCounts> counts =
                       m_exact->verdict(m_parts.document.model())) {
            keepingClient([&] { m_statusBar->showCounts(*counts); });
        }
    });
    connect(m_exactPoles, &ExactDecision::decided, this, [this] {
        if (m_statusBar && m_menStatusleiste->isChecked() &&
            m_parts.document.model().isQuotient()) {
            showQuotientCounts();
        }
    });
    // Numbers reach the row by two ways, computed here from a plot point or sent as finished text;
    // the latest one replaces the other.
    connect(&m_parts.events, &PlotEvents::pointerMoved, this, [this](float x, float y) {
        m_pointerNumbers = linkedPointText(m_parts.document.model(), x, y);
        showPointer();
    });
    connect(&m_parts.events, &PlotEvents::pointerNumbers, this, [this](const QString& numbers) {
        m_pointerNumbers = numbers;
        showPointer();
    });
    connect(&m_parts.events, &PlotEvents::pointerNamed, this, [this](const QString& name) {
        m_pointerName = name;
        showPointer();
    });
}

void ArgumentView::addItems(const Menus& menus) {
    Document& document = m_parts.document;
    m_menStatusleiste =
        addRememberedView(menus.ansicht, document, "menStatusleiste", tr("S&tatusleiste"));
    m_menNullstellen =
        addRememberedView(menus.ansicht, document, zerosKey, tr("&Nullstellen zeigen"));
    connect(m_menStatusleiste, &QAction::toggled, this,
            [this](bool shown) { m_parts.guard.run({}, [&] { showStatusBar(shown); }); });
    connect(m_menNullstellen, &QAction::toggled, this,
            [this] { m_parts.guard.run({}, [&] { m_parts.document.redrawLater(); }); });
}

void ArgumentView::restore() {
    // Nothing needs doing for a hidden bar, since none exists until showStatusBar makes it.
    if (m_menStatusleiste->isChecked()) {
        showStatusBar(true);
    }
}

void ArgumentView::addTo(ZeichnenExtras& extras, bool) {
    extras.zeros = markedZeros();
    if (m_menStatusleiste->isChecked()) {
        // The drawing's own samples serve the count, so the curve need not be sampled again. While
        // the bar is hidden no callback is set and a redraw counts nothing.
        extras.drawn = [this](const plot::Samples& samples) {
            if (m_parts.document.model().isQuotient()) {
                showQuotientCounts(&samples);
            } else {
                showCounts(windingOf(m_parts.document.model(), samples));
            }
        };
    }
}

void ArgumentView::addTo(DruckenExtras& extras) {
    extras.zeros = markedZeros();
}

const std::vector<Zero>* ArgumentView::markedZeros() {
    // The result points into the document's own list, so it holds only as long as the document
    // keeps that list; null means that no zeros are to be marked.
    return m_menNullstellen->isChecked() && m_parts.document.model().hasFunction()
               ? &m_parts.document.zeros().zeros
               : nullptr;
}

// A name is shown only behind numbers. Once the pointer has left, the numbers are empty and the
// row is blank, although the name is still stored.
void ArgumentView::showPointer() {
    if (m_statusBar) {
        m_statusBar->showPointer(m_pointerName.isEmpty() || m_pointerNumbers.isEmpty()
                                     ? m_pointerNumbers
                                     : m_pointerNumbers + "    " + m_pointerName);
    }
}

// The list is empty without a function, has two texts for a polynomial and three for a quotient.
// Undecided counts are settled by exactVerdict in the calling thread, so the caller waits for
// them.
QStringList countTexts(Document& document) {
    if (!document.model().hasFunction()) {
        return {};
    }
    const modKomplex& model = document.model();
    if (model.isQuotient()) {
        QuotientCounts counts = curveAndDiscCounts(document, nullptr);
        if (counts.zeros.state == ArgumentCounts::Undecided) {
            counts.zeros = exactVerdict(model);
        }
        if (counts.poles.state == ArgumentCounts::Undecided) {
            counts.poles = exactVerdict(denominatorOf(model));
        }
        return {ArgumentBar::quotientWindingText(counts), ArgumentBar::quotientZerosText(counts),
                ArgumentBar::polesText(counts.poles)};
    }
    ArgumentCounts counts = argumentCounts(windingOf(model), zerosInside(document));
    if (counts.state == ArgumentCounts::Undecided) {
        counts = exactVerdict(model);
    }
    return {ArgumentBar::windingText(counts), ArgumentBar::zerosText(counts)};
}

// Leaving the plot clears the numbers; the event is still passed on, so the plot handles it as
// usual.
bool ArgumentView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_parts.picGraph && event->type() == QEvent::Leave) {
        m_pointerNumbers.clear();
        showPointer();
    }
    return QObject::eventFilter(watched, event);
}

void ArgumentView::showStatusBar(bool shown) {
    QMainWindow& window = m_parts.window;
    // Measured before the bar is created or shown, because either can change the room left for the
    // client area, and fitAroundClient needs the size from before.
    const QSize client = clientSize(window, m_parts.client, m_parts.designedClient());
    if (!m_statusBar) {
        m_statusBar = new ArgumentBar(&window);
        window.setStatusBar(m_statusBar);
    }
    m_statusBar->setVisible(shown);
    fitAroundClient(window, client);
    if (!shown) {
        // With no bar to show them, running counts are given up. Stored verdicts go too, so
        // showing the bar again asks anew.
        m_exact->cancel();
        m_exactPoles->cancel();
        return;
    }
    if (!m_parts.document.model().hasFunction()) {
        keepingClient([&] { m_statusBar->clearCounts(); });
        return;
    }
    showCounts(windingOf(m_parts.document.model()));
}

void ArgumentView::showCounts(std::optional<int> winding) {
    if (!m_statusBar || !m_menStatusleiste->isChecked()) {
        return;
    }
    if (!m_parts.document.model().hasFunction()) {
        keepingClient([&] { m_statusBar->clearCounts(); });
        return;
    }
    // A quotient's winding is the difference of its two counts, 3 zeros and 1 pole giving 2, so
    // `winding` is not used for it.
    if (m_parts.document.model().isQuotient()) {
        showQuotientCounts();
        return;
    }
    ArgumentCounts counts = argumentCounts(winding, zerosInside(m_parts.document));
    if (counts.state == ArgumentCounts::Undecided) {
        // Until the exact count is there, the bar says it is being computed.
        counts = m_exact->verdict(m_parts.document.model()).value_or(counts);
    }
    keepingClient([&] { m_statusBar->showCounts(counts); });
}

void ArgumentView::showQuotientCounts(const plot::Samples* drawn) {
    if (!m_statusBar || !m_menStatusleiste->isChecked()) {
        return;
    }
    const modKomplex& model = m_parts.document.model();
    QuotientCounts counts = curveAndDiscCounts(m_parts.document, drawn);
    // Each count the discs leave open has a worker of its own; the bar says
    // "wird berechnet …" for it meanwhile.
    if (counts.zeros.state == ArgumentCounts::Undecided) {
        // The first call starts the worker and yields nothing, so Undecided stays. When decided
        // comes, this method runs again and the same call returns the stored verdict. The poles
        // below work alike with their own worker, since one ExactDecision holds a single question
        // and two would cancel each other.
        counts.zeros = m_exact->verdict(model).value_or(counts.zeros);
    }
    if (counts.poles.state == ArgumentCounts::Undecided) {
        counts.poles = m_exactPoles->verdict(denominatorOf(model)).value_or(counts.poles);
    }
    keepingClient([&] { m_statusBar->showQuotientCounts(counts); });
}

// Needs an existing bar. The change runs before this returns, so callers may capture their locals
// by reference.
void ArgumentView::keepingClient(const std::function<void()>& change) {
    QMainWindow& window = m_parts.window;
    const QSize client = clientSize(window, m_parts.client, m_parts.designedClient());
    // Client size and height are taken before the change, as the poles' row may alter both at
    // once. A change of text alone leaves the height equal, and then the window is not touched.
    const int height = m_statusBar->sizeHint().height();
    change();
    if (m_statusBar->sizeHint().height() != height) {
        fitAroundClient(window, client);
    }
}
