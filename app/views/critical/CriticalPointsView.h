#pragma once

#include "Feature.h"

#include <QObject>

#include <vector>

class QAction;
struct Zero;

// "Kritische P&unkte": the zeros of f', where the image curve of a circle
// passing them gains or loses a loop, as small diamonds in the picture and,
// with the panel shown, as marks on its radius slider.
class CriticalPointsView : public QObject, public Feature {
    Q_OBJECT
public:
    explicit CriticalPointsView(const WindowParts& parts);

    static constexpr const char* key = "menKritischePunkte";

    void addItems(const Menus& menus) override;
    void addTo(ZeichnenExtras& extras, bool fit) override;
    void addTo(DruckenExtras& extras) override;

private:
    WindowParts m_parts;
};

// The critical points `document` shows: none while the view is off or
// there is no polynomial yet.
const std::vector<Zero>* shownCriticalPoints(Document& document);
