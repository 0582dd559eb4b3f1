#pragma once

#include "Feature.h"
#include "PlotTool.h"
#include "PointRings.h"
#include "View.h"

#include <QObject>

#include <memory>
#include <optional>

class QAction;

// "&Zwei Ebenen": the plot split into the z-plane of the circle on the left
// and the w-plane of its image on the right, as the textbooks draw a
// mapping. The view window the user sets is the w-plane's; the z-plane's
// follows the circle. The pointer in either plane is linked to its partner
// in the other by rings over the picture.
class TwoPlanesView : public QObject, public Feature, public PlotTool {
    Q_OBJECT
public:
    explicit TwoPlanesView(const WindowParts& parts);

    static constexpr const char* key = "menZweiEbenen";

    void addItems(const Menus& menus) override;
    void addTo(ZeichnenExtras& extras, bool fit) override;
    void drawn() override;
    void addTo(DruckenExtras& extras) override;
    void addTools(std::vector<PlotTool*>& tools) override;

    // A gesture that begins in the z-plane is taken and does nothing, unless
    // it drags the circle: the marking and the zoom are the w-plane's.
    bool press(Qt::MouseButton button, QPointF at, Qt::KeyboardModifiers modifiers) override;
    void move(Qt::MouseButtons, QPointF, Qt::KeyboardModifiers) override {}
    void release(Qt::MouseButton, QPointF, Qt::KeyboardModifiers) override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOn() const;
    // As shown, or as held while the circle is dragged.
    std::optional<plane::Window> circlePlane() const;
    void pointerMoved(float x, float y);
    // The image curve's point nearest to plot point (x, y) of the w-plane,
    // if it is within reach, and its circle point in the z-plane of window z.
    std::optional<PointRings> imageCurveRings(const plane::Window& z, float x, float y);

    WindowParts m_parts;
    QAction* m_item = nullptr;
    // The samples of the picture shown, taken when the pointer first asks.
    std::unique_ptr<plot::Samples> m_samples;
    // The z-plane while a drag of the circle holds it.
    std::optional<plane::View> m_held;
};

// The z-plane of two planes as `document` shows it, for the circlePlane of
// a redraw's extras: with equal scale when that view is shown now.
decltype(ZeichnenExtras::circlePlane) circlePlaneOf(const Document& document);

// The window of the z-plane that `picGraph` shows beside the w-plane, while
// it shows two planes of `document`: plot points left of 0 lie in it.
std::optional<plane::Window> shownCirclePlane(const Document& document, const PlotArea& picGraph);
