#include "ExportCommand.h"

#include "ArgumentView.h"
#include "ArithmeticError.h"
#include "Captions.h"
#include "ChosenFile.h"
#include "CommandGuard.h"
#include "DeviceError.h"
#include "ExportDialog.h"
#include "ExportPicture.h"
#include "FileSaving.h"
#include "PlotArea.h"
#include "UserErrors.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>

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
    }
    return {};
}

// The name chosen last, with the ending of the format chosen now.
QString startName(const QString& last, PictureFormat format) {
    if (last.isEmpty()) {
        return {};
    }
    const QFileInfo file(last);
    return file.dir().filePath(file.completeBaseName() + "." + suffixOf(format));
}

} // namespace

ExportCommand::ExportCommand(const WindowParts& parts, std::function<ZeichnenExtras()> extras)
    : m_parts(parts), m_model(parts.document.model()), m_extras(std::move(extras)) {}

void ExportCommand::addItems(const Menus& menus) {
    addGuardedCommand(
        menus.datei, "menExportieren", tr("Bild e&xportieren..."), m_parts.guard,
        [this] { exportieren(); }, QKeySequence("Ctrl+E"));
}

bool ExportCommand::write(const PictureSettings& settings, const QString& fileName) {
    bool written = false;
    m_parts.guard.run({}, [&] { written = writeFile(settings, fileName); });
    return written;
}

void ExportCommand::exportieren() {
    if (m_model.Grad == 0) {
        m_parts.prompts.warning(
            tr("Es gibt noch kein Bild zum Exportieren. Geben Sie zuerst ein Polynom "
               "ein."),
            title());
        return;
    }
    // Settings that cannot make the picture are refused in the dialog itself,
    // before a file is chosen.
    const auto problem = [this](const PictureSettings& s) {
        return exportProblem(s, m_parts.picGraph.font(), notesOf(s));
    };
    const std::optional<PictureSettings> settings =
        ExportDialog::ask(&m_parts.window, m_settings, {problem, &m_parts.prompts});
    if (!settings) {
        return;
    }
    m_settings = *settings;
    const QString suffix = suffixOf(settings->format);
    const auto file =
        chooseFileToSave(m_parts.cdgKomplex, {title(), filterOf(settings->format), suffix,
                                              startName(m_lastFile, settings->format)});
    if (!file) {
        return;
    }
    m_lastFile = *file;
    writeFile(*settings, *file);
}

QStringList ExportCommand::notesOf(const PictureSettings& settings) const {
    QStringList notes;
    if (settings.formula) {
        notes << m_parts.captions.polynom->text();
    }
    const QStringList counts = settings.counts ? countTexts(m_parts.document) : QStringList();
    if (!counts.isEmpty()) {
        notes << counts.join("; ");
    }
    return notes;
}

bool ExportCommand::writeFile(const PictureSettings& settings, const QString& fileName) {
    QString problem = settingsProblem(settings);
    if (problem.isEmpty()) {
        try {
            saveWholeFile(fileName, exportPicture(m_model, m_extras(), settings,
                                                  m_parts.picGraph.font(), notesOf(settings)));
            return true;
        } catch (const DeviceError& error) {
            problem = error.reason();
        } catch (const PictureRefused& refused) {
            problem = refused.reason();
        } catch (const ArithmeticError& error) {
            problem =
                tr("In dieser Größe lässt sich das Bild nicht zeichnen (%1).").arg(causeOf(error));
        }
    }
    m_parts.prompts.warning(tr("Das Bild konnte nicht als „%1“ exportiert werden.\n%2")
                                .arg(QDir::toNativeSeparators(fileName), problem),
                            title());
    return false;
}
