#pragma once

#include "Feature.h"

#include <QObject>

// "Darstellung &vergrößern", "Darstellung ver&kleinern", "&Originalgröße":
// everything the window shows in one of the presentation steps, for a class
// that reads it from the back of the room. The step is remembered; the
// window takes the designed size of the step, as far as the screen holds it,
// and draws the picture anew.
class PresentationSize : public QObject, public Feature {
    Q_OBJECT
public:
    explicit PresentationSize(const WindowParts& parts);

    void addItems(const Menus& menus) override;
    void restore() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int percent);
    void apply(int percent);

    WindowParts m_parts;
};
