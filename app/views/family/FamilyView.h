#pragma once

#include "FamilyCurves.h"
#include "Feature.h"

#include <QObject>
#include <QString>

#include <optional>

class QAction;

// "Kurvensch&ar": a polar grid inside the circle, circles around its centre
// and rays from it, each with its image, so that the picture shows f keeping
// angles. Its counts are set in the panel. The curve nearest the pointer and
// its image are marked over the picture, and the pointer row names it.
class FamilyView : public QObject, public Feature {
    Q_OBJECT
public:
    explicit FamilyView(const WindowParts& parts);

    static constexpr const char* key = "menKurvenschar";

    void addItems(const Menus& menus) override;
    // The counts chosen last.
    void restore() override;
    void addTo(ZeichnenExtras& extras, bool fit) override;
    void drawn() override;
    void addTo(DruckenExtras& extras) override;

    // How the pointer row names a member of the family: "Kreis r = 0,75",
    // "Strahl 30°".
    static QString nameOf(const family::Member& member, double radius, family::Size size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOn() const;
    void pointerMoved(float x, float y);
    // The curve within reach of plot point (x, y), if any.
    const plot::FamilyCurve* curveAt(float x, float y);
    void mark(const plot::FamilyCurve* curve);

    WindowParts m_parts;
    QAction* m_item = nullptr;
    // The family of the picture shown, sampled when the pointer first asks.
    std::optional<plot::Family> m_family;
    // While a drag of the circle holds the z-plane of two planes.
    bool m_held = false;
};
