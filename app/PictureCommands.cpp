/*
 * Carries out the menu commands that save, print and copy the picture, choose a colour and open
 * the help. They share the window's one dialog component, whose properties carry the answers from
 * the dialog to the command. Failures in saving and choosing a colour are collected by a
 * SkipOnError that lives for one command.
 */
#include "PictureCommands.h"

#include "BitmapFile.h"
#include "PlotArea.h"
#include "PrintCommand.h"
#include "RememberedColours.h"
#include "SkipOnError.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>

PictureCommands::PictureCommands(modKomplex& model, PlotArea& picGraph, CommonDialog& cdgKomplex,
                                 Prompts& prompts, std::function<void()> redraw,
                                 std::function<const std::vector<Zero>*()> markedZeros)
    : m_model(model), m_picGraph(picGraph), m_cdgKomplex(cdgKomplex), m_prompts(prompts),
      m_redraw(std::move(redraw)), m_markedZeros(std::move(markedZeros)) {}

void PictureCommands::bildSpeichern() {
    SkipOnError mode;
    mode.run([&] { m_cdgKomplex.ShowSave(); });
    // A cancelled dialog ends here without writing, and without a message. Otherwise the file is
    // written, and a failure is reported with its reason while that is still pending, before the
    // clear below.
    if (!mode.cancelled() &&
        !mode.run([&] { writeBitmap(m_picGraph.image(), m_cdgKomplex.FileName); })) {
        // The user confirmed a name and must not believe the picture is there.
        m_prompts.warning(
            QString("Das Bild konnte nicht als „%1“ gespeichert werden.\n%2")
                .arg(QDir::toNativeSeparators(m_cdgKomplex.FileName), mode.pendingReason()),
            "Bild speichern");
    }
    mode.clear();
}

void PictureCommands::bildDrucken() {
    // The zeros are asked for at the moment of printing, so the printout gets the ones marked now.
    runPrintCommand(m_model, m_picGraph.marking(), m_picGraph.font(), m_cdgKomplex, m_printer,
                    m_prompts, nullptr, m_markedZeros());
}

void PictureCommands::kopieren() {
    // Without a clipboard there is nowhere to put it; nothing else to do.
    if (QClipboard* clipboard = QApplication::clipboard()) {
        clipboard->setImage(m_picGraph.image());
    }
}

// The pointer to member says which of the model's colours is meant, so one method serves them all.
void PictureCommands::farbeWaehlen(Farbe modKomplex::*farbe) {
    SkipOnError mode;
    // Set first, so that the dialog opens on the colour in use.
    mode.run([&] { m_cdgKomplex.Color = m_model.*farbe; });
    mode.run([&] { m_cdgKomplex.ShowColor(); });
    if (!mode.cancelled()) {
        mode.run([&] {
            m_model.*farbe = m_cdgKomplex.Color;
            // Remembered before the redraw: if drawing throws, the choice is already kept.
            rememberColours(m_model);
            m_redraw();
        });
    }
    mode.clear();
}

void PictureCommands::hilfe() {
    if (!m_cdgKomplex.ShowHelp()) {
        m_prompts.warning(QString("Die Hilfe konnte nicht geöffnet werden: Die Datei „%1“ "
                                  "fehlt oder ist nicht lesbar.")
                              .arg(QDir::toNativeSeparators(m_cdgKomplex.HelpFile)),
                          "Hilfe");
    }
}
