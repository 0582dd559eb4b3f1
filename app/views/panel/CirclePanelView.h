#pragma once

#include "CircleDrag.h"
#include "CommandGuard.h"
#include "ParameterPrompts.h"
#include "PlotDrawing.h"
#include "Prompts.h"
#include "RadiusScale.h"
#include "Zeichnen.h"
#include "modKomplex.h"

#include <QObject>
#include <QSize>

#include <functional>
#include <optional>

class ArgumentView;
class CirclePanel;
class PlotArea;
class QAction;
class QCheckBox;
class QMainWindow;
class QMenu;
class QToolBar;

// "&Regler": the circle under the teacher's hand. A panel below the plot
// sets radius and centre by slider and field and walks a point round the
// circle; while it is shown, Shift and Ctrl drags on the plot move the
// circle and set its radius. Every change redraws at once without fitting,
// as a prompt would redraw otherwise; the view is refitted, when
// "Ausschnitt anpassen" is ticked, once a slide or drag comes to rest.
class CirclePanelView : public QObject {
    Q_OBJECT
public:
    using Redraw = std::function<void(bool fit)>;
    // `window`'s client area keeps `designedClient` until the window is
    // shown.
    CirclePanelView(QMainWindow& window, QWidget& client, QSize designedClient, PlotArea& picGraph,
                    modKomplex& model, CommandGuard& guard, Prompts& prompts,
                    const Captions& captions, const QCheckBox* chkAusschnitt,
                    ArgumentView& argument, Redraw redraw);

    void addItem(QMenu* menu);
    // The panel as it was left at the last run.
    void restore();
    bool isOn() const;
    // What this view takes from a redraw, and what it shows after one.
    void addTo(ZeichnenExtras& extras);
    void drawn();

    // The plot's mouse events; true when they belong to a drag of the
    // circle, which no marking then sees.
    bool mouseDown(int button, int shift, float x, float y);
    bool mouseMove(int buttons, int shift, float x, float y);
    bool mouseUp(int button);

private:
    void show(bool on);
    // One step of a slide or a drag. A step the picture cannot follow is
    // left out without a word, as a resize leaves the picture: a box on
    // every step would stop the hand.
    void step(const std::function<bool(modKomplex&)>& change, bool fit);
    // A slide or drag came to rest.
    void settle();
    void typed(const Judged& answer, const QString& title, Input input,
               double modKomplex::*parameter);
    // The panel, its marks and the walk as the model is now.
    void follow();
    void showWalk();
    QString turnsText();
    void showCursor(std::optional<CircleDrag::Kind> kind);

    QMainWindow& m_window;
    QWidget& m_client;
    QSize m_designedClient;
    PlotArea& m_picGraph;
    modKomplex& m_model;
    CommandGuard& m_guard;
    Prompts& m_prompts;
    const Captions& m_captions;
    const QCheckBox* m_chkAusschnitt;
    ArgumentView& m_argument;
    Redraw m_redraw;
    QAction* m_item = nullptr;
    QToolBar* m_bar = nullptr;
    CirclePanel* m_panel = nullptr;
    // The circle's samples from the last redraw, while it shows the model's.
    plot::Samples m_samples;
    bool m_samplesKnown = false;
    std::optional<CircleDrag> m_drag;
    bool m_typing = false;
    // The refit that ends a slide or drag keeps the slider's scale, so that
    // the handle stays at the radius the hand chose; the scale follows the
    // view again once the view changes otherwise.
    struct KeptScale {
        RadiusScale scale;
        double extent;
    };
    std::optional<KeptScale> m_keptScale;
    bool m_settling = false;
};
