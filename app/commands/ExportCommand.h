#pragma once

#include "CommandGuard.h"
#include "CommonDialog.h"
#include "PictureSettings.h"
#include "Prompts.h"
#include "Zeichnen.h"
#include "modKomplex.h"

#include <QString>
#include <QStringList>

#include <functional>

class PlotArea;
class QMenu;
class QWidget;

// "Bild e&xportieren...": the picture drawn anew in a file of the chosen
// format and size, for worksheets; from the menu through the export dialog
// and a Save As dialog, or straight from the command line.
class ExportCommand {
public:
    struct Sources {
        // What the views add to the picture, as for a redraw.
        std::function<ZeichnenExtras()> extras;
        // The formula caption as shown.
        std::function<QString()> formula;
        // The status bar's counts.
        std::function<QStringList()> counts;
    };
    ExportCommand(QWidget* owner, const modKomplex& model, const PlotArea& picGraph,
                  CommonDialog& cdgKomplex, Prompts& prompts, CommandGuard& guard, Sources sources);

    // "Bild e&xportieren...".
    void addItem(QMenu* menu);
    // Writes the picture as one transaction; false after the warning saying
    // why the file was not written.
    bool write(const PictureSettings& settings, const QString& fileName);

private:
    void exportieren();
    bool writeFile(const PictureSettings& settings, const QString& fileName);
    // What is written under the picture.
    QStringList notesOf(const PictureSettings& settings) const;

    QWidget* m_owner;
    const modKomplex& m_model;
    const PlotArea& m_picGraph;
    CommonDialog& m_cdgKomplex;
    Prompts& m_prompts;
    CommandGuard& m_guard;
    Sources m_sources;
    // The dialogs start as the last export left them.
    PictureSettings m_settings;
    QString m_lastFile;
};
