#pragma once

#include "Feature.h"
#include "PictureSettings.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

// "Bild e&xportieren...": the picture drawn anew in a file of the chosen
// format and size, for worksheets; from the menu through the export dialog
// and a Save As dialog, or straight from the command line.
class ExportCommand : public Feature {
    Q_DECLARE_TR_FUNCTIONS(ExportCommand)

public:
    // `extras` gives what the views add to an exported picture.
    ExportCommand(const WindowParts& parts, std::function<ZeichnenExtras()> extras);

    // "Bild e&xportieren...".
    void addItems(const Menus& menus) override;
    // Writes the picture as one transaction; false after the warning saying
    // why the file was not written.
    bool write(const PictureSettings& settings, const QString& fileName);

private:
    void exportieren();
    bool writeFile(const PictureSettings& settings, const QString& fileName);
    // What is written under the picture.
    QStringList notesOf(const PictureSettings& settings) const;

    WindowParts m_parts;
    const modKomplex& m_model;
    std::function<ZeichnenExtras()> m_extras;
    // The dialogs start as the last export left them.
    PictureSettings m_settings;
    QString m_lastFile;
};
