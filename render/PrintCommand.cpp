/*
 * Carries a print request from the dialog to the page in steps guarded by one SkipOnError. The
 * flags are set from whether a rectangle is marked, the dialog then fills in the printer, and
 * unless it was cancelled the selection or the model's whole window goes to Drucken. The outcome
 * of the last step decides whether the user gets a warning.
 */
#include "PrintCommand.h"

#include "DeviceError.h"
#include "Drucken.h"
#include "PageCanvas.h"
#include "PlotDrawing.h"
#include "SkipOnError.h"

#include <QCoreApplication>
#include <QPrinter>

#include <cstdint>
#include <optional>

namespace {

// The marked rectangle, widened to double, as the window the zoom would give.
void printMarked(const modKomplex& model, const Rahmen& marked, PrinterPage& page,
                 const DruckenExtras& extras) {
    const plot::Window w = plot::markedWindow(model, marked);
    // All four edges are plain doubles, so a swapped pair would still compile; Drucken takes left,
    // right, bottom, top.
    Drucken(model, page, w.left, w.right, w.bottom, w.top, extras);
}

} // namespace

void runPrintCommand(const modKomplex& model, const std::optional<Rahmen>& marked,
                     const QFont& font, CommonDialog& cdgKomplex, QPrinter& printer,
                     Prompts& prompts, PrinterPage* page, const DruckenExtras& extras) {
    SkipOnError mode;
    mode.run([&] {
        cdgKomplex.Flags = marked ? CommonDialog::Selection | CommonDialog::NoPageNums
                                  : CommonDialog::NoSelection | CommonDialog::NoPageNums;
    });
    // The job's name in the printer queue, and the name a PDF file starts with.
    printer.setDocName("Orbiskop");
    mode.run([&] { cdgKomplex.ShowPrinter(printer); });
    if (!mode.cancelled()) {
        const bool printed = mode.run([&] {
            // Made once the dialog has set the printer up.
            std::optional<PageCanvas> printerPage;
            // The printer's own page is built only when no page was passed in, and it ends with
            // this lambda, before a warning can appear.
            PrinterPage& target = page ? *page : printerPage.emplace(printer, font);
            const std::int32_t flags = cdgKomplex.Flags;
            // The flag alone is not enough: `marked` is dereferenced below, so without a rectangle
            // the whole view is printed whatever the dialog returned.
            if ((flags & CommonDialog::Selection) > 0 && marked) {
                printMarked(model, *marked, target, extras);
            } else {
                Drucken(model, target, model.RandLinks, model.RandRechts, model.RandUnten,
                        model.RandOben, extras);
            }
        });
        if (!printed && mode.pendingCode() == DeviceError::Printer) {
            prompts.warning(QCoreApplication::translate(
                                "PrintCommand", "Das Bild konnte nicht gedruckt werden.\n") +
                                mode.pendingReason(),
                            QCoreApplication::translate("PrintCommand", "Bild drucken"));
        }
    }
    mode.clear();
}
