/*
 * Runs a file dialog for a command on the shared dialog component and returns the confirmed name.
 * Both entry points go through choose, which lends the component the command's texts and puts its
 * own back on every way out.
 */
#include "ChosenFile.h"

namespace {

std::optional<QString> choose(CommonDialog& cdg, const FileChoice& choice,
                              void (CommonDialog::*show)()) {
    struct Kept {
        CommonDialog& cdg;
        QString title = cdg.DialogTitle;
        QString filter = cdg.Filter;
        QString defaultExt = cdg.DefaultExt;
        QString fileName = cdg.FileName;
        // A destructor, so that the properties are also restored when show throws something other
        // than a cancel.
        ~Kept() {
            cdg.DialogTitle = title;
            cdg.Filter = filter;
            cdg.DefaultExt = defaultExt;
            cdg.FileName = fileName;
        }
    } kept{cdg};
    cdg.DialogTitle = choice.title;
    cdg.Filter = choice.filter;
    cdg.DefaultExt = choice.defaultExt;
    cdg.FileName = choice.start;
    try {
        (cdg.*show)();
    } catch (const DialogCancelled&) {
        return std::nullopt;
    }
    // The name is copied into the result before `kept` is destroyed and puts the old one back.
    return cdg.FileName;
}

} // namespace

std::optional<QString> chooseFileToSave(CommonDialog& cdgKomplex, const FileChoice& choice) {
    return choose(cdgKomplex, choice, &CommonDialog::ShowSave);
}

std::optional<QString> chooseFileToOpen(CommonDialog& cdgKomplex, const FileChoice& choice) {
    return choose(cdgKomplex, choice, &CommonDialog::ShowOpen);
}
