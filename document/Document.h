#pragma once

#include "CurveFamily.h"
#include "Zeros.h"
#include "modKomplex.h"

#include <QFlags>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// What the window shows, in one place: the mapping the user set, what is
// derived from it, and which views are shown. Changes come in transactions;
// when the outermost one ends, the document says once what changed, and a
// picture that only a view asked for is drawn once, however many views
// asked. It knows no widget: the window hands it the routine that draws.
class Document : public QObject {
    Q_OBJECT
public:
    enum class Change {
        Function = 0x1,
        Circle = 0x2,
        View = 0x4,
        Colours = 0x8,
        Views = 0x10,
    };
    Q_DECLARE_FLAGS(Changes, Change)

    // Draws the picture of the document; throws what the drawing meets.
    using Painter = std::function<void(bool fit)>;

    explicit Document(modKomplex& model, QObject* parent = nullptr);

    modKomplex& model() { return m_model; }
    const modKomplex& model() const { return m_model; }

    // The zeros of the polynomial held now, solved once for each polynomial.
    const ZeroSet& zeros();
    // The zeros of f', the same way.
    const ZeroSet& criticalPoints();

    // A view is known by its key, the name a session file gives it; the
    // order of adding is the order of the menu.
    void addView(const QString& key, bool shown);
    bool isShown(const QString& key) const;
    void setShown(const QString& key, bool shown);
    const QList<std::pair<QString, bool>>& views() const { return m_views; }

    // f as the user typed it, while it still describes f: empty once the
    // polynomial changed in another way (through the coefficient dialog, a
    // session without it, a put-back).
    QString formula() const;
    void setFormula(const QString& text);

    // Of circle and image curve, in pixels of the screen at 100 %.
    int curveWidth() const { return m_curveWidth; }
    void setCurveWidth(int pixels);

    // How many circles and rays the polar grid has, whether it is shown or not.
    family::Size familySize() const { return m_familySize; }
    void setFamilySize(family::Size size);

    void setPainter(Painter painter) { m_painter = std::move(painter); }
    // Draws now; a fault reaches the caller, whose transaction then puts the
    // document back.
    void redraw(bool fit);
    // Draws when the outermost transaction ends, unless a redraw came in
    // between. A fault there leaves the picture as it was, as a resize does.
    void redrawLater();
    // Pictures drawn so far.
    int frames() const { return m_frames; }

    // What a transaction can put back.
    struct Snapshot {
        modKomplex model;
        QList<std::pair<QString, bool>> views;
        int curveWidth;
        family::Size familySize;
        bool redrawPending;
    };
    Snapshot snapshot() const;
    void restore(Snapshot snapshot);

    // Transactions nest; only the outermost one's end tells what changed.
    void begin();
    void end();
    // Inside a transaction of its own, not one that a larger change began.
    bool isOutermost() const { return m_depth == 1; }

signals:
    void functionChanged();
    void circleChanged();
    void viewChanged();
    void coloursChanged();
    // One view was switched, by the user, a session or a put-back.
    void viewShown(const QString& key, bool shown);
    // By the user, a session or a put-back.
    void curveWidthChanged(int pixels);
    // By the user, a session or a put-back.
    void familySizeChanged(family::Size size);
    // Once at the end of each outermost transaction that changed something.
    void changed(Document::Changes changes);

private:
    Changes changesSince(const Snapshot& before) const;
    void tell(Changes changes);

    modKomplex& m_model;
    QList<std::pair<QString, bool>> m_views;
    int m_curveWidth = 1;
    family::Size m_familySize;
    Painter m_painter;
    int m_depth = 0;
    bool m_redrawPending = false;
    int m_frames = 0;
    std::optional<Snapshot> m_before;
    QString m_formula;
    // The polynomial the formula gave.
    modKomplex m_formulaOf;
    // The polynomial whose zeros are known.
    std::optional<std::pair<std::vector<double>, std::vector<double>>> m_zerosOf;
    ZeroSet m_zeros;
    std::optional<std::pair<std::vector<double>, std::vector<double>>> m_criticalPointsOf;
    // q of the quotient they belong to; empty for a polynomial.
    std::pair<std::vector<double>, std::vector<double>> m_criticalPointsOfDenominator;
    ZeroSet m_criticalPoints;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Document::Changes)
