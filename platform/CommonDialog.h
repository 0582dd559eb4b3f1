#pragma once

#include "Farbe.h"

#include <QCoreApplication>
#include <QString>

#include <stdexcept>

class QPrinter;

// A common dialog the user closed without confirming it.
class DialogCancelled : public std::runtime_error {
public:
    static constexpr int code = 32755;
    DialogCancelled() : std::runtime_error("dialog cancelled") {}
};

// The main window's one component for the Save As, Color, Print and help
// dialogs. Its settings stay between uses, like the name chosen last, so a
// dialog starts where the previous one ended. Every show operation returns
// when its dialog has closed and throws DialogCancelled on a cancel. The
// tests put a scripted component in its place.
class CommonDialog {
    Q_DECLARE_TR_FUNCTIONS(CommonDialog)

public:
    // The options word of the print dialog.
    enum PrintFlags : int {
        Selection = 1,   // the selection is the print range (in: preselected)
        NoSelection = 4, // the selection cannot be chosen
        NoPageNums = 8,  // the page range cannot be chosen
    };

    virtual ~CommonDialog() = default;

    QString DefaultExt = "bmp";
    QString DialogTitle = tr("Bild speichern");
    // Pairs of description and pattern, separated by '|'.
    QString Filter = tr("Bitmap") + " (*.bmp)|*.bmp";
    QString FileName;
    QString HelpFile;
    Farbe Color = 0;
    int Flags = 0;

    // Sets FileName to the confirmed choice, with DefaultExt added to a name
    // typed without one.
    virtual void ShowSave() = 0;
    // Sets FileName to the existing file the user confirmed. A component
    // made before there were files to open offers none: a cancel.
    virtual void ShowOpen() { throw DialogCancelled(); }
    // Starts from Color and sets it to the confirmed choice.
    virtual void ShowColor() = 0;
    // Sets up the printer as the user confirmed it, and Flags from the print
    // range chosen.
    virtual void ShowPrinter(QPrinter& printer) = 0;
    // Opens HelpFile in the help viewer; false when it cannot be read.
    virtual bool ShowHelp() = 0;
};
