#pragma once

#include "Feature.h"
#include "PhaseImage.h"

#include <QObject>

class QAction;

// The phase portrait of f behind the picture, a view at the end of
// "&Ansicht": the plane coloured by the argument of f, under the circle, the
// image curve and the axes, wherever the picture goes.
class PhaseView : public QObject, public Feature {
    Q_OBJECT
public:
    explicit PhaseView(const WindowParts& parts);

    static constexpr const char* key = "menPhasenportrait";

    // "&Phasenportrait".
    void addItems(const Menus& menus) override;
    // The portrait of the screen, kept while f, the view and the plot's size
    // stay as they are.
    void addTo(ZeichnenExtras& extras, bool fit) override;
    // A printed page gets a portrait made for it alone.
    void addTo(DruckenExtras& extras) override;

private:
    WindowParts m_parts;
    QAction* m_menPhasenportrait = nullptr;
    PhaseImageCache m_shown;
};
