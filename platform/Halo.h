#pragma once

#include <QPointF>
#include <QRgb>

class QImage;

// The thin outline that keeps a stroke readable over a coloured background.
namespace halo {

// The contrast ratio of two colours, (lighter + 0.05) / (darker + 0.05) of
// their relative luminances: 1 for equal colours, 21 for black on white.
double contrast(QRgb a, QRgb b);

// White unless the stroke has less than 3:1 against white; then black, which
// any such light colour has more than 7:1 against. Not simply the stronger
// of the two: red has a little more against black, but blue too little, and
// where two strokes meet each stands beside the other's halo. So every
// designed colour gets the same white halo.
QRgb colourFor(QRgb stroke);

// The halo of drawPixelLine's line of that width, straight into a 32-bit
// image: it covers every pixel bordering the line, one device pixel deep.
void drawPixelLineHalo(QImage& image, QPointF from, QPointF to, QRgb stroke, int width);

} // namespace halo
