#pragma once

#include "CommonDialog.h"
#include "PlotDrawing.h"
#include "PrinterPage.h"
#include "Prompts.h"
#include "Rahmen.h"
#include "Zeros.h"
#include "modKomplex.h"

#include <optional>
#include <vector>

class QFont;
class QPrinter;

// "Bild &drucken": asks for the printer through cdgKomplex, offering and
// preselecting the marked rectangle as the selection while one is shown, and
// prints the selection or the whole view on one page. A cancel, a window
// without area and arithmetic faults end it silently; a printer or file that
// fails after the user confirmed the dialog gets one warning. Flags stays as
// the command set it or the dialog returned it. The page is the printer's
// own unless a test puts a recording one in its place; its labels are in
// `font`, the plot's. Zeros and the portrait, when given, are on the page as
// on the screen.
void runPrintCommand(const modKomplex& model, const std::optional<Rahmen>& marked,
                     const QFont& font, CommonDialog& cdgKomplex, QPrinter& printer,
                     Prompts& prompts, PrinterPage* page = nullptr,
                     const std::vector<Zero>* zeros = nullptr, const plot::Portrait& portrait = {});
