#pragma once

#include "PhasePortrait.h"
#include "PlotDrawing.h"

#include <QImage>
#include <QSize>

// The phase portrait of f over `window` as a picture of `pixels`: each pixel
// gets the colour of f at its centre. Made on all cores; a pixel where f has
// no argument is neutral grey, every other one the HSV colour of its shade
// at full saturation.
QImage phaseImage(const phase::Polynomial& f, const plot::Window& window, QSize pixels);

// The key to the portrait's colours: the portrait of f(z) = z on the unit
// disc, so the direction from its centre is the argument each colour stands
// for, 0 to the right, counter-clockwise; transparent around it, with a
// dark rim that sets it off the portrait behind.
QImage colourWheel(QSize pixels);

// The portrait of the model's f as it is now, made anew for each target: a
// printed page or an exported file, whose sizes no screen shares.
plot::Portrait portraitOf(const modKomplex& model);

// The last portrait made, made again only when f, the window or the size is
// another: moving the circle or choosing a colour reuses it.
class PhaseImageCache {
public:
    const QImage& image(const phase::Polynomial& f, const plot::Window& window, QSize pixels);

private:
    phase::Polynomial m_f;
    plot::Window m_window{};
    QImage m_image;
};
