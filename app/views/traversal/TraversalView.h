#pragma once

#include "Feature.h"
#include "PointRings.h"

#include <QObject>

#include <optional>

class QAction;

// "&Durchlaufsinn zeigen": where both curves start and which way they run,
// as part of the picture; and which point goes where. Near the circle, rings
// over the picture mark the circle point under the pointer and its image.
class TraversalView : public QObject, public Feature {
    Q_OBJECT
public:
    explicit TraversalView(const WindowParts& parts);

    static constexpr const char* key = "menDurchlaufsinn";

    void addItems(const Menus& menus) override;
    void addTo(ZeichnenExtras& extras, bool fit) override;
    void addTo(DruckenExtras& extras) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOn() const;
    // The pointer is at plot point (x, y).
    void pointerMoved(float x, float y);
    std::optional<PointRings> ringsAt(float x, float y) const;

    WindowParts m_parts;
    QAction* m_item = nullptr;
};
