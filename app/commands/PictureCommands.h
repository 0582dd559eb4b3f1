#pragma once

#include "CommonDialog.h"
#include "Drucken.h"
#include "Prompts.h"
#include "modKomplex.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

class PlotArea;
class QPrinter;

// What the user does with the picture as it is: save it, copy it, print it,
// choose its colours; and the help text.
class PictureCommands {
    Q_DECLARE_TR_FUNCTIONS(PictureCommands)

public:
    // `printed` gives what the views add to a printed page.
    PictureCommands(modKomplex& model, PlotArea& picGraph, CommonDialog& cdgKomplex,
                    Prompts& prompts, std::function<void()> redraw,
                    std::function<DruckenExtras()> printed);
    ~PictureCommands();

    void bildSpeichern();
    void bildDrucken();
    void kopieren();
    // One command for each of the four colour variables.
    void farbeWaehlen(Farbe modKomplex::*farbe);
    void hilfe();

private:
    modKomplex& m_model;
    PlotArea& m_picGraph;
    CommonDialog& m_cdgKomplex;
    Prompts& m_prompts;
    std::function<void()> m_redraw;
    std::function<DruckenExtras()> m_printed;
    // Kept for the whole run, so that the next print starts with the printer
    // and the settings chosen last. Made at the first print: a printer asks
    // the print system for its printers, which would hold up the start.
    std::unique_ptr<QPrinter> m_printer;
};
