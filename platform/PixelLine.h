#pragma once

#include <QImage>
#include <QPointF>

// Draws an aliased line `width` device pixels wide straight into a 32-bit
// image, both end pixels included; a wider line puts a square of that many
// pixels on each pixel of the narrow one. The same end points always give the same pixels,
// so an identical later segment covers an earlier one exactly. Points far
// outside the image are clipped first, so a huge coordinate costs nothing.
void drawPixelLine(QImage& image, QPointF from, QPointF to, QRgb color, int width);

// Shortens a..b to its part inside [low, high] on both axes; false when no
// part of it lies inside.
bool clipLine(QPointF& a, QPointF& b, QPointF low, QPointF high);
