#pragma once

#include "Feature.h"

#include <QCoreApplication>

// "Kurven&breite...": how wide the circle and the image curve are drawn on
// the screen, on the page and in an exported picture. The user's choice is
// remembered across runs; a session brings its own without changing it.
class CurveWidthCommand : public Feature {
    Q_DECLARE_TR_FUNCTIONS(CurveWidthCommand)

public:
    explicit CurveWidthCommand(const WindowParts& parts);

    // The last item of "&Ansicht", among the presentation's.
    void addItems(const Menus& menus) override;
    void restore() override;
    void addTo(ZeichnenExtras& extras, bool fit) override;
    void addTo(DruckenExtras& extras) override;

    void kurvenbreite();

private:
    WindowParts m_parts;
};
