#pragma once

#include "modKomplex.h"

#include <Qt>

#include <optional>

// A drag on the plot that takes the circle along: with Shift the circle
// moves with the pointer, with Ctrl its radius becomes the pointer's
// distance from the centre. The view stays while the drag lasts, so plot
// coordinates stand for the same numbers throughout. Centre and radius are
// rounded to the decimal place a pixel of the picture stands for: finer
// digits would only be the pointer's noise, and the captions stay readable.
class CircleDrag {
public:
    enum Kind { Move, Radius };

    // The drag a press with these keys starts: Shift or Ctrl alone with the
    // left button; none for other buttons and combinations.
    static std::optional<Kind> kindFor(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

    // Begun at plot point (x, y) on the circle the model holds, on a plot
    // whose pixel is `pixelRe` wide and `pixelIm` high in the plane's units.
    CircleDrag(Kind kind, const modKomplex& model, float x, float y, double pixelRe,
               double pixelIm);

    Kind kind() const { return m_kind; }
    // Gives the model the circle for the pointer at plot point (x, y);
    // false, and the model unchanged, where no radius follows from it (the
    // pointer at the centre, or a distance beyond the number range).
    bool follow(modKomplex& model, float x, float y) const;

private:
    Kind m_kind;
    float m_startX;
    float m_startY;
    double m_centreRe;
    double m_centreIm;
    double m_pixelRe;
    double m_pixelIm;
};
