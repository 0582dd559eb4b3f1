#pragma once

#include "CommonDialog.h"
#include "Drucken.h"
#include "PrinterPage.h"
#include "Prompts.h"
#include "Rahmen.h"
#include "modKomplex.h"

#include <optional>

class QFont;
class QPrinter;

// "Bild &drucken": asks for the printer through cdgKomplex, offering and
// preselecting the marked rectangle as the selection while one is shown, and
// prints the selection or the whole view on one page. A cancel, a window
// without area and arithmetic faults end it silently; a printer or file that
// fails after the user confirmed the dialog gets one warning. Flags stays as
// the command set it or the dialog returned it. The page is the printer's
// own unless a test puts a recording one in its place; its labels are in
// `font`, the plot's. The page shows what `extras` add as the screen does.
void runPrintCommand(const modKomplex& model, const std::optional<Rahmen>& marked,
                     const QFont& font, CommonDialog& cdgKomplex, QPrinter& printer,
                     Prompts& prompts, PrinterPage* page = nullptr,
                     const DruckenExtras& extras = {});
