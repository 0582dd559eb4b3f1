#include "PrintCommand.h"

#include "DeviceError.h"
#include "Drucken.h"
#include "PageCanvas.h"
#include "SkipOnError.h"

#include <QPrinter>

#include <cstdint>
#include <optional>

namespace {

// The marked rectangle through the inverse of the plot convention, with the
// edges formed as the zoom forms them, so the page shows the window that
// enlarging the marking would give.
void printMarked(const modKomplex& model, const PlotArea& picGraph, PrinterPage& page,
                 const std::vector<Zero>* zeros) {
    const Rahmen shp = picGraph.rahmen();
    const double L = shp.left;
    const double W = shp.width;
    const double T = shp.top;
    const double H = shp.height;
    const double top = model.RandOben - T;
    const double bottom = (model.RandOben - T) - H;
    const double right = (L + model.RandLinks) + W;
    const double left = L + model.RandLinks;
    Drucken(model, page, left, right, bottom, top, zeros);
}

} // namespace

void runPrintCommand(const modKomplex& model, const PlotArea& picGraph, CommonDialog& cdgKomplex,
                     QPrinter& printer, Prompts& prompts, PrinterPage* page,
                     const std::vector<Zero>* zeros) {
    SkipOnError mode;
    mode.run([&] {
        cdgKomplex.Flags = picGraph.isRahmenVisible()
                               ? CommonDialog::Selection | CommonDialog::NoPageNums
                               : CommonDialog::NoSelection | CommonDialog::NoPageNums;
    });
    // The job's name in the printer queue, and the name a PDF file starts with.
    printer.setDocName("Orbiskop");
    mode.run([&] { cdgKomplex.ShowPrinter(printer); });
    if (!mode.cancelled()) {
        const bool printed = mode.run([&] {
            // Made once the dialog has set the printer up.
            std::optional<PageCanvas> printerPage;
            PrinterPage& target = page ? *page : printerPage.emplace(printer, picGraph.font());
            const std::int32_t flags = cdgKomplex.Flags;
            if ((flags & CommonDialog::Selection) > 0) {
                printMarked(model, picGraph, target, zeros);
            } else {
                Drucken(model, target, model.RandLinks, model.RandRechts, model.RandUnten,
                        model.RandOben, zeros);
            }
        });
        if (!printed && mode.pendingCode() == DeviceError::Printer) {
            prompts.warning("Das Bild konnte nicht gedruckt werden.\n" + mode.pendingReason(),
                            "Bild drucken");
        }
    }
    mode.clear();
}
