#pragma once

#include "CommonDialog.h"

#include <QString>

#include <optional>

// What a file dialog of a command beyond the designed ones shows.
struct FileChoice {
    QString title;
    // Pairs of description and pattern, separated by '|'.
    QString filter;
    QString defaultExt;
    // The name the dialog starts with.
    QString start;
};

// The file the user confirmed in cdgKomplex's Save As or Open dialog, or
// nothing on a cancel. The component's own title, filter, extension and
// file name are put back afterwards, so that "Bild speichern" finds them as
// it left them.
std::optional<QString> chooseFileToSave(CommonDialog& cdgKomplex, const FileChoice& choice);
std::optional<QString> chooseFileToOpen(CommonDialog& cdgKomplex, const FileChoice& choice);
