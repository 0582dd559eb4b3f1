#pragma once

#include "CommandGuard.h"
#include "Zeichnen.h"
#include "Zeros.h"
#include "modKomplex.h"

#include <QObject>
#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class ArgumentBar;
class PlotArea;
class QAction;
class QMainWindow;
class QMenu;

// The argument principle at a glance, two views at the end of "&Ansicht":
// the status bar with the winding number around 0, the zeros inside the
// circle and the pointer's number with its image; and small crosses at the
// zeros of f. The zeros are solved once per polynomial, whichever view asks
// first.
class ArgumentView : public QObject {
    Q_OBJECT
public:
    // `window`'s client area keeps `designedClient` until the window is
    // shown; `redraw` redraws in the view window as it is.
    ArgumentView(QMainWindow& window, QWidget& client, QSize designedClient, PlotArea& picGraph,
                 modKomplex& model, CommandGuard& guard, std::function<void()> redraw);

    // "S&tatusleiste" and "&Nullstellen zeigen", in that order.
    void addItems(QMenu* menu);
    // The status bar as it was left at the last run.
    void restore();
    // What these views add to a redraw.
    void addTo(ZeichnenExtras& extras);
    // The zeros to mark on a printed page, when they are shown.
    const std::vector<Zero>* markedZeros();
    // The zeros known are those of another polynomial.
    void forgetZeros() { m_zerosKnown = false; }
    // The zeros of the polynomial the model holds, solved once for it.
    const ZeroSet& zeros();
    // The pointer is at plot point (x, y).
    void pointerMoved(float x, float y);
    // Both counts as the status bar writes them, for a picture's notes;
    // none before the first polynomial.
    QStringList countTexts();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showStatusBar(bool shown);
    void showZeros();
    void showCounts(std::optional<int> winding);

    QMainWindow& m_window;
    QWidget& m_client;
    QSize m_designedClient;
    PlotArea& m_picGraph;
    modKomplex& m_model;
    CommandGuard& m_guard;
    std::function<void()> m_redraw;
    QAction* m_menStatusleiste = nullptr;
    QAction* m_menNullstellen = nullptr;
    ArgumentBar* m_statusBar = nullptr;
    ZeroSet m_zeros;
    bool m_zerosKnown = false;
};
