/*
 * Holds what the window shows and reports changes to it by transactions. The outermost begin()
 * takes a snapshot, and the matching end() draws a pending picture, compares the model and views
 * with that snapshot and emits the signals. Nesting depth, snapshot and pending flag are shared by
 * these methods, so each begin() needs its end(). Zeros and critical points are cached beside the
 * coefficients they were solved for, so a change of the model needs no call to invalidate them.
 */
#include "Document.h"

#include <algorithm>
#include <cmath>

namespace {

// Copies just the first termCount() entries, so longer vectors with the same leading terms compare
// equal. Both vectors must hold at least that many.
std::pair<std::vector<double>, std::vector<double>> polynomialOf(const modKomplex& m) {
    const auto terms = static_cast<std::ptrdiff_t>(m.termCount());
    return {{m.KoeffRe.begin(), m.KoeffRe.begin() + terms},
            {m.KoeffIm.begin(), m.KoeffIm.begin() + terms}};
}

// Bit for bit: -0 and 0 draw alike but are other inputs, and NaN never
// reaches the model.
bool same(double a, double b) {
    return std::signbit(a) == std::signbit(b) && a == b;
}

// The denominator counts too: the same numerator over another q is another function.
bool sameFunction(const modKomplex& a, const modKomplex& b) {
    if (a.Grad != b.Grad) {
        return false;
    }
    const auto pa = polynomialOf(a);
    const auto pb = polynomialOf(b);
    const auto equal = [](const std::vector<double>& x, const std::vector<double>& y) {
        return std::equal(x.begin(), x.end(), y.begin(), y.end(), same);
    };
    return equal(pa.first, pb.first) && equal(pa.second, pb.second) &&
           equal(a.NennerRe, b.NennerRe) && equal(a.NennerIm, b.NennerIm);
}

bool sameCircle(const modKomplex& a, const modKomplex& b) {
    return same(a.Radius, b.Radius) && same(a.ZentrumRe, b.ZentrumRe) &&
           same(a.ZentrumIm, b.ZentrumIm);
}

bool sameView(const modKomplex& a, const modKomplex& b) {
    return same(a.RandLinks, b.RandLinks) && same(a.RandRechts, b.RandRechts) &&
           same(a.RandUnten, b.RandUnten) && same(a.RandOben, b.RandOben) &&
           same(a.RasterRe, b.RasterRe) && same(a.RasterIm, b.RasterIm);
}

bool sameColours(const modKomplex& a, const modKomplex& b) {
    return a.FarbeHintergrund == b.FarbeHintergrund && a.FarbeKoordinaten == b.FarbeKoordinaten &&
           a.FarbeUrbild == b.FarbeUrbild && a.FarbeBild == b.FarbeBild;
}

} // namespace

Document::Document(modKomplex& model, QObject* parent) : QObject(parent), m_model(model) {}

// The key is stored after the solving, so if findZeros throws, the old key stays and the next call
// tries again. The returned reference is to a member that a later solve overwrites.
const ZeroSet& Document::zeros() {
    auto polynomial = polynomialOf(m_model);
    if (!m_zerosOf || *m_zerosOf != polynomial) {
        m_zeros = findZeros(m_model);
        m_zerosOf = std::move(polynomial);
    }
    return m_zeros;
}

const ZeroSet& Document::criticalPoints() {
    auto polynomial = polynomialOf(m_model);
    // The denominator belongs to the key, because the zeros of the derivative of p/q depend on q
    // as well as p.
    if (!m_criticalPointsOf || *m_criticalPointsOf != polynomial ||
        m_criticalPointsOfDenominator != std::pair(m_model.NennerRe, m_model.NennerIm)) {
        m_criticalPoints = m_model.isQuotient()
                               ? findCriticalPoints(polynomial.first, polynomial.second,
                                                    m_model.NennerRe, m_model.NennerIm)
                               : findCriticalPoints(polynomial.first, polynomial.second);
        m_criticalPointsOf = std::move(polynomial);
        m_criticalPointsOfDenominator = {m_model.NennerRe, m_model.NennerIm};
    }
    return m_criticalPoints;
}

// Compares functions rather than noting edits, so the text comes back if the model returns to the
// very same coefficients.
QString Document::formula() const {
    return sameFunction(m_formulaOf, m_model) ? m_formula : QString();
}

// Call it once the model holds the function the text describes, as the model of this moment is
// what formula() compares with.
void Document::setFormula(const QString& text) {
    m_formula = text;
    m_formulaOf = m_model;
}

void Document::addView(const QString& key, bool shown) {
    m_views.append({key, shown});
}

bool Document::isShown(const QString& key) const {
    for (const auto& [name, shown] : m_views) {
        if (name == key) {
            return shown;
        }
    }
    return false;
}

// A key that was not added is ignored, and an unchanged state emits nothing. The signal goes out
// at once, not at the end of the transaction.
void Document::setShown(const QString& key, bool shown) {
    for (auto& [name, on] : m_views) {
        if (name == key && on != shown) {
            on = shown;
            emit viewShown(key, shown);
        }
    }
}

// The comparison keeps a control that both sets and follows the width from going round in circles.
void Document::setCurveWidth(int pixels) {
    if (pixels != m_curveWidth) {
        m_curveWidth = pixels;
        emit curveWidthChanged(pixels);
    }
}

void Document::setFamilySize(family::Size size) {
    if (size != m_familySize) {
        m_familySize = size;
        emit familySizeChanged(size);
    }
}

// The frame count and the cleared flag come after the painter, so a painter that throws leaves
// both as they were.
void Document::redraw(bool fit) {
    if (!m_painter) {
        return;
    }
    m_painter(fit);
    ++m_frames;
    m_redrawPending = false;
}

void Document::redrawLater() {
    // Outside a transaction this opens one of its own, whose end draws at once. Inside one it sets
    // just the flag, so three requests lead to one picture.
    if (m_depth == 0) {
        m_redrawPending = true;
        begin();
        end();
        return;
    }
    m_redrawPending = true;
}

Document::Snapshot Document::snapshot() const {
    return {m_model, m_views, m_curveWidth, m_familySize, m_redrawPending};
}

void Document::restore(Snapshot snapshot) {
    // Moved, not copied: putting things back must not need memory itself.
    m_model = std::move(snapshot.model);
    // Goes through the setters, so whatever follows a view, the width or the family size hears of
    // each value that really changes back.
    for (const auto& [key, shown] : snapshot.views) {
        setShown(key, shown);
    }
    setCurveWidth(snapshot.curveWidth);
    setFamilySize(snapshot.familySize);
    m_redrawPending = snapshot.redrawPending;
}

void Document::begin() {
    // Inner calls just raise the depth; the snapshot stays that of the outermost one.
    if (m_depth++ == 0) {
        m_before = snapshot();
    }
}

void Document::end() {
    if (--m_depth > 0) {
        return;
    }
    if (m_redrawPending) {
        // Copied before drawing, since the painter may already have altered the model when it
        // throws.
        modKomplex before = m_model;
        try {
            redraw(false);
        } catch (const std::exception&) {
            // The picture stays as it was, as after a resize, and so does
            // what it would have shown.
            m_model = std::move(before);
        }
        // Also drops a request that failed or found no painter, so it does not carry over into the
        // next transaction.
        m_redrawPending = false;
    }
    // Compared after the drawing, so what the painter changed in the model is reported too. The
    // snapshot is released before the signals, because a receiver may begin a transaction that
    // stores its own.
    const Changes changes = changesSince(*m_before);
    m_before.reset();
    tell(changes);
}

// Compares start and end alone: a radius going from 1 to 2 and back reports nothing, while a new
// radius and a new left edge give 0x2 | 0x4 = 0x6. Curve width and family size are left out,
// having signals of their own.
Document::Changes Document::changesSince(const Snapshot& before) const {
    Changes changes;
    if (!sameFunction(before.model, m_model)) {
        changes |= Change::Function;
    }
    if (!sameCircle(before.model, m_model)) {
        changes |= Change::Circle;
    }
    if (!sameView(before.model, m_model)) {
        changes |= Change::View;
    }
    if (!sameColours(before.model, m_model)) {
        changes |= Change::Colours;
    }
    if (before.views != m_views) {
        changes |= Change::Views;
    }
    return changes;
}

// The specific signals precede the general one; a change of views alone emits just the general one
// here.
void Document::tell(Changes changes) {
    if (!changes) {
        return;
    }
    if (changes & Change::Function) {
        emit functionChanged();
    }
    if (changes & Change::Circle) {
        emit circleChanged();
    }
    if (changes & Change::View) {
        emit viewChanged();
    }
    if (changes & Change::Colours) {
        emit coloursChanged();
    }
    emit changed(changes);
}
