/*
 * Writes the current picture to a file of its own, drawn anew from the model rather than copied
 * from the screen. exportieren() asks for settings, then for a file, collects the picture from the
 * document and hands it to writePicture(). What a shown view contributes stands in one table,
 * which exportedViews() and exportedPicture() both walk. Writing reports expected failures as
 * exceptions, and writePicture() turns these into one message, so its callers only test for an
 * empty string.
 */
#include "ExportCommand.h"

#include "ArgumentView.h"
#include "ArithmeticError.h"
#include "Captions.h"
#include "ChosenFile.h"
#include "CommandGuard.h"
#include "CriticalPointsView.h"
#include "DeviceError.h"
#include "Document.h"
#include "EqualScale.h"
#include "EqualScaleView.h"
#include "ExportDialog.h"
#include "FamilyView.h"
#include "FileSaving.h"
#include "PhaseImage.h"
#include "PhaseView.h"
#include "PlotArea.h"
#include "TraversalView.h"
#include "TwoPlanesView.h"
#include "UserErrors.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QRegularExpression>

namespace {

QString title() {
    return QCoreApplication::translate("ExportCommand", "Bild exportieren");
}

QString filterOf(PictureFormat format) {
    switch (format) {
    case PictureFormat::Png:
        return QCoreApplication::translate("ExportCommand", "PNG-Bild") + " (*.png)|*.png";
    case PictureFormat::Svg:
        return QCoreApplication::translate("ExportCommand", "SVG-Bild") + " (*.svg)|*.svg";
    case PictureFormat::Pdf:
        return QCoreApplication::translate("ExportCommand", "PDF-Dokument") + " (*.pdf)|*.pdf";
    case PictureFormat::Tikz:
        return QCoreApplication::translate("ExportCommand", "LaTeX-Dokument mit TikZ") +
               " (*.tex)|*.tex";
    }
    return {};
}

// The name chosen last, with the ending of the format chosen now.
QString startName(const QString& last, PictureFormat format) {
    if (last.isEmpty()) {
        return {};
    }
    const QFileInfo file(last);
    // completeBaseName() drops only the last ending and dir() keeps the folder: "kurve.v2.png"
    // with the suffix svg becomes "kurve.v2.svg" in the same place.
    return file.dir().filePath(file.completeBaseName() + "." + suffixOf(format));
}

// What a shown view adds to an exported picture, by the view's key.
struct PicturePart {
    const char* key;
    void (*add)(Document& document, ExportedPicture& picture);
};

// One row for each view that adds something. The lambdas capture nothing, which lets them be
// stored as plain function pointers, so whatever a row needs must come from the document passed
// in.
const PicturePart pictureParts[] = {
    {ArgumentView::zerosKey,
     [](Document& document, ExportedPicture& picture) {
         if (document.model().hasFunction()) {
             // Only the address is kept, not a copy: the picture must be written while the
             // document's zeros still stand unchanged.
             picture.extras.zeros = &document.zeros().zeros;
         }
     }},
    {EqualScaleView::key,
     [](Document&, ExportedPicture& picture) { picture.extras.shape = equalScale::toTarget; }},
    {TraversalView::key,
     [](Document&, ExportedPicture& picture) { picture.extras.direction = true; }},
    {PhaseView::key,
     [](Document& document, ExportedPicture& picture) {
         picture.extras.portrait = portraitOf(document.model());
     }},
    {FamilyView::key,
     [](Document& document, ExportedPicture& picture) {
         picture.extras.family = document.familySize();
     }},
    {CriticalPointsView::key,
     [](Document& document, ExportedPicture& picture) {
         picture.extras.criticalPoints = shownCriticalPoints(document);
     }},
    {TwoPlanesView::key,
     [](Document& document, ExportedPicture& picture) {
         picture.extras.circlePlane = circlePlaneOf(document);
     }},
};

// The portrait's file beside a TikZ document: its name, with what LaTeX
// would read as a command or a second ending made a dash.
QString portraitFileOf(const QString& document) {
    const QFileInfo file(document);
    // Each character other than a plain letter, digit or dash becomes one dash. "Blatt 1.a.tex"
    // has the base name "Blatt 1.a", so its portrait is called "Blatt-1-a-phase.png".
    const QString stem = file.completeBaseName().replace(QRegularExpression("[^A-Za-z0-9-]"), "-");
    return file.dir().filePath(stem + "-phase.png");
}

// The document and its portrait, the portrait first; a failure of either
// leaves neither behind.
void saveTikz(const ExportedPicture& picture, const QStringList& notes,
              const PictureSettings& settings, const QFont& labelFont, const QString& fileName) {
    const QString portrait = portraitFileOf(fileName);
    // The document is given the portrait's bare name without a folder, as both files lie side by
    // side and can then be moved together.
    const TikzExport tikz = exportTikz(picture.model, picture.extras, settings, labelFont, notes,
                                       QFileInfo(portrait).fileName());
    // Without a portrait to store, the document stands alone and no second file is made.
    if (tikz.pictures.isEmpty()) {
        saveWholeFile(fileName, tikz.document);
        return;
    }
    // If this throws, the document has not been touched yet, so there is nothing to undo.
    saveWholeFile(portrait, tikz.pictures);
    try {
        saveWholeFile(fileName, tikz.document);
    } catch (...) {
        QFile::remove(portrait);
        // Passed on after the clean-up, because writePicture() makes the user's message from it.
        throw;
    }
}

} // namespace

QStringList exportedViews() {
    QStringList keys;
    for (const PicturePart& part : pictureParts) {
        keys << part.key;
    }
    return keys;
}

ExportedPicture exportedPicture(Document& document) {
    ExportedPicture picture{document.model(), {}};
    // The width applies to every exported picture, whichever views are shown, so it is set outside
    // the table.
    picture.extras.curveWidth = document.curveWidth();
    for (const PicturePart& part : pictureParts) {
        if (document.isShown(part.key)) {
            part.add(document, picture);
        }
    }
    return picture;
}

QStringList pictureNotes(Document& document, const QString& formula,
                         const PictureSettings& settings) {
    QStringList notes;
    if (settings.formula) {
        notes << formula;
    }
    // The counts are worked out only when asked for. They share one line, "a; b; c" for three
    // texts, and an empty list adds no line at all.
    const QStringList counts = settings.counts ? countTexts(document) : QStringList();
    if (!counts.isEmpty()) {
        notes << counts.join("; ");
    }
    return notes;
}

QString writePicture(const ExportedPicture& picture, const QStringList& notes,
                     const PictureSettings& settings, const QFont& labelFont,
                     const QString& fileName) {
    // Checked here too, because not every caller comes through the dialog. A problem found now
    // skips the writing and goes straight to the message at the end.
    QString problem = settingsProblem(settings);
    if (problem.isEmpty()) {
        try {
            if (settings.format == PictureFormat::Tikz) {
                saveTikz(picture, notes, settings, labelFont, fileName);
            } else {
                saveWholeFile(fileName, exportPicture(picture.model, picture.extras, settings,
                                                      labelFont, notes));
            }
            // Success leaves here. The three kinds of exception caught below only fill in the
            // reason and fall through to the common message; any other exception passes to the
            // caller.
            return {};
        } catch (const DeviceError& error) {
            problem = error.reason();
        } catch (const PictureRefused& refused) {
            problem = refused.reason();
        } catch (const ArithmeticError& error) {
            problem = ExportCommand::tr("In dieser Größe lässt sich das Bild nicht zeichnen (%1).")
                          .arg(causeOf(error));
        }
    }
    // Both texts go into a single arg() call, which replaces the markers in one pass. A file name
    // that itself contains "%2" is therefore shown as it is.
    return ExportCommand::tr("Das Bild konnte nicht als „%1“ exportiert werden.\n%2")
        .arg(QDir::toNativeSeparators(fileName), problem);
}

// `features` is called without a test at each export, so it must hold a function, even if that one
// does nothing.
ExportCommand::ExportCommand(const WindowParts& parts,
                             std::function<void(ExportedPicture&)> features)
    : m_parts(parts), m_model(parts.document.model()), m_features(std::move(features)) {}

void ExportCommand::addItems(const Menus& menus) {
    addGuardedCommand(
        menus.datei, "menExportieren", tr("Bild e&xportieren..."), m_parts.guard,
        [this] { exportieren(); }, QKeySequence("Ctrl+E"));
}

void ExportCommand::exportieren() {
    if (!m_model.hasFunction()) {
        m_parts.prompts.warning(
            tr("Es gibt noch kein Bild zum Exportieren. Geben Sie zuerst ein Polynom "
               "ein."),
            title());
        return;
    }
    // Settings that cannot make the picture are refused in the dialog itself,
    // before a file is chosen.
    const auto problem = [this](const PictureSettings& s) {
        // The notes are built afresh from the settings being judged, since turning the formula or
        // the counts on or off changes what has to fit under the picture.
        return exportProblem(s, m_parts.picGraph.font(), notesOf(s));
    };
    const std::optional<PictureSettings> settings =
        ExportDialog::ask(&m_parts.window, m_settings, {problem, &m_parts.prompts});
    if (!settings) {
        return;
    }
    // Kept before the file is chosen, so that leaving the file dialog does not lose the settings
    // just made.
    m_settings = *settings;
    const QString suffix = suffixOf(settings->format);
    const auto file =
        chooseFileToSave(m_parts.cdgKomplex, {title(), filterOf(settings->format), suffix,
                                              startName(m_lastFile, settings->format)});
    if (!file) {
        return;
    }
    // Remembered before writing: after a failed export the next dialog still offers this name,
    // with the ending of the format chosen then.
    m_lastFile = *file;
    ExportedPicture picture = exportedPicture(m_parts.document);
    // Runs after the views have added their parts, so the features see the filled picture and have
    // the last word on it.
    m_features(picture);
    if (const QString failure =
            writePicture(picture, notesOf(*settings), *settings, m_parts.picGraph.font(), *file);
        !failure.isEmpty()) {
        m_parts.prompts.warning(failure, title());
    }
}

QStringList ExportCommand::notesOf(const PictureSettings& settings) const {
    return pictureNotes(m_parts.document, m_parts.captions.polynom->text(), settings);
}
