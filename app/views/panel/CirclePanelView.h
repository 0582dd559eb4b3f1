#pragma once

#include "CircleDragTool.h"
#include "Feature.h"
#include "ParameterPrompts.h"
#include "PlotDrawing.h"
#include "RadiusScale.h"
#include "UserErrors.h"
#include "Zeros.h"
#include "modKomplex.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class CirclePanel;
class QAction;
class QToolBar;

// "&Regler": the circle under the teacher's hand. A panel below the plot
// sets radius and centre by slider and field and walks a point round the
// circle; while it is shown, Shift and Ctrl drags on the plot move the
// circle and set its radius. Every change redraws at once without fitting,
// as a prompt would redraw otherwise; the view is refitted, when
// "Ausschnitt anpassen" is ticked, once a slide or drag comes to rest. While
// the radius slides it only grows, as far as the curves need: the picture
// does not jitter, and the curves stay in it. A drag on the plot keeps the
// view, as the pointer's numbers would otherwise move under the hand.
class CirclePanelView : public QObject, public Feature {
    Q_OBJECT
public:
    explicit CirclePanelView(const WindowParts& parts);

    void addItems(const Menus& menus) override;
    // The panel as it was left at the last run.
    void restore() override;
    // What this view takes from a redraw, and what it shows after one.
    void addTo(ZeichnenExtras& extras, bool fit) override;
    void drawn() override;

    // Drags the circle on the plot while the panel is shown.
    void addTools(std::vector<PlotTool*>& tools) override { tools.push_back(&m_dragTool); }

private:
    void show(bool on);
    // What a step does with the view.
    enum class View { Kept, Grown, Fitted };
    // One step of a slide or a drag, inside the transaction of the event
    // that made it. A step the picture cannot follow is left out without a
    // word, as a resize leaves the picture: a box on every step would stop
    // the hand.
    void step(const CircleDragTool::Change& change, View view);
    // A slide or drag came to rest, also inside its event's transaction.
    void settle();
    void typed(const Judged& answer, const QString& title, Input input,
               double modKomplex::*parameter);
    // The panel, its marks and the walk as the model is now.
    void follow();
    void showWalk();
    QString turnsText();
    // t, the point z(t) and its image, rounded for reading at a glance.
    QString pointText(double t) const;
    bool isOn() const;
    // A circle command refits the view while "Ausschnitt anpassen" is ticked.
    bool fits() const;

    WindowParts m_parts;
    PlotArea& m_picGraph;
    modKomplex& m_model;
    QAction* m_item = nullptr;
    QToolBar* m_bar = nullptr;
    CirclePanel* m_panel = nullptr;
    // The circle's samples from the last redraw, while it shows the model's.
    plot::Samples m_samples;
    bool m_samplesKnown = false;
    CircleDragTool m_dragTool;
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
    // The redraw under way fits a view that only grows.
    bool m_growing = false;
};

// How often the image of the walked point has turned round 0 up to t, as the
// panel writes it under the walk: `samples` are the circle's of `model`.
QString runningCountText(const modKomplex& model, const plot::Samples& samples,
                         const ZeroSet& zeros, double t);
