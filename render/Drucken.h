#pragma once

#include "CurveFamily.h"
#include "PlotDrawing.h"
#include "PrinterPage.h"
#include "Zeros.h"
#include "modKomplex.h"

#include <optional>
#include <vector>

// What a printed page shows beyond the designed picture.
struct DruckenExtras {
    // Marked as on the screen.
    const std::vector<Zero>* zeros = nullptr;
    // Each one in the view window gets a diamond, drawn after the crosses.
    const std::vector<Zero>* criticalPoints = nullptr;
    // Dots and arrowheads on both curves, as on the screen.
    bool direction = false;
    // One unit as long on both axes: the window is widened to the shape of
    // the printable area first.
    bool equalScale = false;
    // When given, the background of the window, under everything else.
    plot::Portrait portrait;
    // Of circle and image curve, in pixels of the screen (see CurveWidth.h).
    int curveWidth = 1;
    // The polar grid and its image, as on the screen.
    std::optional<family::Size> family;
    // The z-plane of the circle beside the w-plane of the window, each on a
    // half of the page, as on the screen.
    bool twoPlanes = false;
};

// Prints circle, image curve, axes, ticks and labels for the window left ..
// right, bottom .. top onto one page, by the screen plot's rules, stretched
// over the printable area. The grid steps come from the window itself; the
// model is only read. An error ends the printing where it arises and drops
// the document begun, so nothing half drawn reaches the printer.
void Drucken(const modKomplex& model, PrinterPage& page, const double& left, const double& right,
             const double& bottom, const double& top, const DruckenExtras& extras = {});
