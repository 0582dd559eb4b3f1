/*
 * Saves, prints and copies the plot's picture, changes its colours and opens the help. Saving and
 * choosing a colour run their steps through a SkipOnError, which tells a cancelled dialog from a
 * failed step and is cleared at the end.
 */
#include "PictureCommands.h"

#include "BitmapFile.h"
#include "PlotArea.h"
#include "PrintCommand.h"
#include "RememberedSettings.h"
#include "SkipOnError.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPrinter>

PictureCommands::PictureCommands(modKomplex& model, PlotArea& picGraph, CommonDialog& cdgKomplex,
                                 Prompts& prompts, std::function<void()> redraw,
                                 std::function<DruckenExtras()> printed)
    : m_model(model), m_picGraph(picGraph), m_cdgKomplex(cdgKomplex), m_prompts(prompts),
      m_redraw(std::move(redraw)), m_printed(std::move(printed)) {}

void PictureCommands::bildSpeichern() {
    // Read before the dialog runs, since the chosen name replaces it in FileName.
    const QString lastSaved = m_cdgKomplex.FileName;
    SkipOnError mode;
    mode.run([&] { m_cdgKomplex.ShowSave(); });
    // A cancelled dialog skips the writing. After a failed one the reason stays in `mode`, so the
    // warning must be built before clear().
    if (!mode.cancelled() &&
        !mode.run([&] { writeBitmap(m_picGraph.image(), m_cdgKomplex.FileName); })) {
        // The user confirmed a name and must not believe the picture is there.
        m_prompts.warning(
            tr("Das Bild konnte nicht als „%1“ gespeichert werden.\n%2")
                .arg(QDir::toNativeSeparators(m_cdgKomplex.FileName), mode.pendingReason()),
            tr("Bild speichern"));
        // The next dialog starts from the last name that worked, not from one that failed.
        m_cdgKomplex.FileName = lastSaved;
    }
    mode.clear();
}

// Defined here because the header only declares QPrinter, and unique_ptr needs the complete type
// to delete it.
PictureCommands::~PictureCommands() = default;

void PictureCommands::bildDrucken() {
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    // m_printed() is called at each print, so the page gets what the views add at that moment.
    runPrintCommand(m_model, m_picGraph.marking(), m_picGraph.font(), m_cdgKomplex, *m_printer,
                    m_prompts, nullptr, m_printed());
}

void PictureCommands::kopieren() {
    // Without a clipboard there is nowhere to put it; nothing else to do.
    if (QClipboard* clipboard = QApplication::clipboard()) {
        clipboard->setImage(m_picGraph.image());
    }
}

void PictureCommands::farbeWaehlen(Farbe modKomplex::*farbe) {
    SkipOnError mode;
    // `farbe` points to one of the model's colour members, and the dialog is given that member's
    // present value to start from.
    mode.run([&] { m_cdgKomplex.Color = m_model.*farbe; });
    mode.run([&] { m_cdgKomplex.ShowColor(); });
    if (!mode.cancelled()) {
        // One run for all three steps: if reading the chosen colour fails, nothing is remembered
        // and nothing is redrawn.
        mode.run([&] {
            m_model.*farbe = m_cdgKomplex.Color;
            RememberedSettings().setColour(farbe, m_model.*farbe);
            m_redraw();
        });
    }
    mode.clear();
}

void PictureCommands::hilfe() {
    if (!m_cdgKomplex.ShowHelp()) {
        m_prompts.warning(tr("Die Hilfe konnte nicht geöffnet werden: Die Datei „%1“ "
                             "fehlt oder ist nicht lesbar.")
                              .arg(QDir::toNativeSeparators(m_cdgKomplex.HelpFile)),
                          tr("Hilfe"));
    }
}
