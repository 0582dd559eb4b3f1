#pragma once

#include "Feature.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class ArgumentBar;
namespace plot {
struct Samples;
}
class ExactDecision;
class QAction;

// The argument principle at a glance, two views at the end of "&Ansicht":
// the status bar with the winding number around 0, the zeros inside the
// circle and the pointer's number with its image; and small crosses at the
// zeros of f.
class ArgumentView : public QObject, public Feature {
    Q_OBJECT
public:
    explicit ArgumentView(const WindowParts& parts);

    // The key of "&Nullstellen zeigen".
    static constexpr const char* zerosKey = "menNullstellen";

    // "S&tatusleiste" and "&Nullstellen zeigen", in that order.
    void addItems(const Menus& menus) override;
    // The status bar as it was left at the last run.
    void restore() override;
    void addTo(ZeichnenExtras& extras, bool fit) override;
    void addTo(DruckenExtras& extras) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The zeros to mark, when they are shown.
    const std::vector<Zero>* markedZeros();
    // The pointer's numbers, and what it is over when a view names that.
    void showPointer();
    void showStatusBar(bool shown);
    // Zeros and poles of a quotient, and their difference as the winding;
    // from the drawing's circle points when given.
    void showQuotientCounts(const plot::Samples* drawn = nullptr);
    void showCounts(std::optional<int> winding);
    // A change of the bar's texts; a row that comes or goes with it (a
    // quotient's poles) grows or shrinks the window, never the picture.
    void keepingClient(const std::function<void()>& change);

    WindowParts m_parts;
    QAction* m_menStatusleiste = nullptr;
    QAction* m_menNullstellen = nullptr;
    ArgumentBar* m_statusBar = nullptr;
    QString m_pointerNumbers;
    QString m_pointerName;
    ExactDecision* m_exact;
    // The poles of a quotient, counted beside its zeros.
    ExactDecision* m_exactPoles;
};

// Both counts as the status bar writes them, for a picture's notes, the
// exact count decided at once; none before the first polynomial.
QStringList countTexts(Document& document);
