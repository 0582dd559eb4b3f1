/*
 * Scales a curve's pen with the plot: 3 pixels on 1138 units give 3 * 1138 / 569 = 6.
 */
#include "CurveWidth.h"

#include <algorithm>

namespace curveWidth {

double pen(int pixels, double plotWidth, double lineWidth) {
    if (pixels <= designed) {
        return lineWidth;
    }
    return std::max(lineWidth, pixels * plotWidth / designedPlotPixels);
}

} // namespace curveWidth
