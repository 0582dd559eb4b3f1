#pragma once

#include "ExportPicture.h"
#include "Feature.h"
#include "PictureSettings.h"

#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

class Document;

// The views that add to an exported picture, by their keys in the document.
QStringList exportedViews();

// What `document` shows in an exported picture, as its shown views say.
ExportedPicture exportedPicture(Document& document);

// What is written under the picture of `document` as the settings ask:
// `formula`, the formula caption as the user sees it, and the counts.
QStringList pictureNotes(Document& document, const QString& formula,
                         const PictureSettings& settings);

// The picture in the file `fileName` with `notes` below it, labels in
// `labelFont`; a failure keeps an older file. The menu and the command line
// write through it alike. Empty when written, otherwise the German message
// that says why not.
QString writePicture(const ExportedPicture& picture, const QStringList& notes,
                     const PictureSettings& settings, const QFont& labelFont,
                     const QString& fileName);

// "Bild e&xportieren...": the picture drawn anew in a file of the chosen
// format and size, for worksheets, through the export dialog and a Save As
// dialog.
class ExportCommand : public Feature {
    Q_DECLARE_TR_FUNCTIONS(ExportCommand)

public:
    // `features` adds what the window's features know of the picture.
    ExportCommand(const WindowParts& parts, std::function<void(ExportedPicture&)> features);

    // "Bild e&xportieren...".
    void addItems(const Menus& menus) override;

private:
    void exportieren();
    QStringList notesOf(const PictureSettings& settings) const;

    WindowParts m_parts;
    const modKomplex& m_model;
    std::function<void(ExportedPicture&)> m_features;
    // The dialogs start as the last export left them.
    PictureSettings m_settings;
    QString m_lastFile;
};
