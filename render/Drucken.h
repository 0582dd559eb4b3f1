#pragma once

#include "PlotDrawing.h"
#include "PrinterPage.h"
#include "Zeros.h"
#include "modKomplex.h"

#include <vector>

// Prints circle, image curve, axes, ticks and labels for the window left ..
// right, bottom .. top onto one page, by the screen plot's rules, stretched
// over the printable area. The grid steps come from the window itself; the
// model is only read. An error ends the printing where it arises and drops
// the document begun, so nothing half drawn reaches the printer. Zeros, when
// given, are marked as on the screen; a portrait, when given, lies under
// everything else.
void Drucken(const modKomplex& model, PrinterPage& page, const double& left, const double& right,
             const double& bottom, const double& top, const std::vector<Zero>* zeros = nullptr,
             const plot::Portrait& portrait = {});
