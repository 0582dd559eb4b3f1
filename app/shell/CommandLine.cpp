#include "CommandLine.h"

#include "ExportCommand.h"
#include "PictureSettings.h"
#include "Prompts.h"
#include "RememberedColours.h"
#include "SessionCommands.h"
#include "frmKomplex.h"
#include "modKomplex.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

// Every warning of a run without a window goes to standard error; a prompt
// would wait for an answer nobody gives, so none is ever asked.
class ErrorOutput : public Prompts {
public:
    QString input(const QString&, const QString&, const QString&) override { return {}; }
    void warning(const QString& text, const QString&) override { say(text); }

    static void say(const QString& text) {
        std::fprintf(stderr, "orbiskop: %s\n", qPrintable(QString(text).replace('\n', ' ')));
    }
};

// "BREITExHOEHE": whole pixels for a PNG, centimetres (point or comma) for
// the others.
bool readSize(const QString& text, PictureSettings& settings) {
    static const QRegularExpression pattern(
        "^\\s*([0-9]+(?:[.,][0-9]+)?)\\s*[xX×]\\s*([0-9]+(?:[.,][0-9]+)?)\\s*$");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return false;
    }
    const auto number = [&](int i) { return match.captured(i).replace(',', '.').toDouble(); };
    if (settings.format == PictureFormat::Png) {
        if (match.captured(1).contains(QRegularExpression("[.,]")) ||
            match.captured(2).contains(QRegularExpression("[.,]"))) {
            return false;
        }
        settings.pixels = QSize(int(std::min(number(1), 1e9)), int(std::min(number(2), 1e9)));
    } else {
        settings.centimetres = QSizeF(number(1), number(2));
    }
    return true;
}

// A batch reads the remembered choices of the user's runs but leaves them as
// they were: it works on a copy.
void useCopyOfSettings(const QTemporaryDir& scratch) {
    const QString own = QSettings("Orbiskop", "Orbiskop").fileName();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
    const QString copy = QSettings("Orbiskop", "Orbiskop").fileName();
    QDir().mkpath(QFileInfo(copy).absolutePath());
    QFile::copy(own, copy);
}

int exportSession(const QString& session, const QString& picture, PictureSettings settings) {
    QTemporaryDir scratch;
    useCopyOfSettings(scratch);
    ErrorOutput errors;
    modKomplex model;
    frmKomplex window(model, &errors);
    restoreRememberedColours(model);
    if (!window.sessions().open(session) || !window.pictureExport().write(settings, picture)) {
        return 1;
    }
    return 0;
}

} // namespace

bool runsWithoutWindow(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // The options of an export too: used without one they only get a message.
        for (const char* option : {"--export", "--size", "--dpi", "--formula", "--counts", "-h",
                                   "--help", "--help-all", "-v", "--version"}) {
            const std::size_t length = std::strlen(option);
            if (std::strncmp(argv[i], option, length) == 0 &&
                (argv[i][length] == '\0' || argv[i][length] == '=')) {
                return true;
            }
        }
    }
    return false;
}

int runProgram(QApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Orbiskop zeigt, wie ein komplexes Polynom einen Kreis der komplexen Zahlenebene "
        "abbildet."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "DATEI"),
        QCoreApplication::translate(
            "CommandLine", "Eine Orbiskop-Sitzung (.orbiskop), die beim Start geöffnet oder "
                           "mit --export als Bild geschrieben wird."));
    const QCommandLineOption exportOption(
        "export",
        QCoreApplication::translate(
            "CommandLine", "Schreibt das Bild der Sitzung DATEI in die Datei BILD, ohne ein "
                           "Fenster zu zeigen, und endet. Das Format folgt der "
                           "Endung: .png, .svg oder .pdf."),
        QCoreApplication::translate("CommandLine", "BILD"));
    const QCommandLineOption sizeOption(
        "size",
        QCoreApplication::translate(
            "CommandLine", "Die Größe des Bildes: bei PNG in Pixeln (Vorgabe 1800x1200), bei "
                           "SVG und PDF in Zentimetern (Vorgabe 15x10)."),
        QCoreApplication::translate("CommandLine", "BREITExHOEHE"));
    const QCommandLineOption dpiOption(
        "dpi",
        QCoreApplication::translate("CommandLine", "Die Auflösung eines PNG-Bildes (Vorgabe 300)."),
        QCoreApplication::translate("CommandLine", "DPI"));
    const QCommandLineOption formulaOption(
        "formula",
        QCoreApplication::translate("CommandLine", "Schreibt die Formel unter das Bild."));
    const QCommandLineOption countsOption(
        "counts",
        QCoreApplication::translate(
            "CommandLine", "Schreibt Umlaufzahl und Nullstellen im Kreis unter das Bild."));
    parser.addOptions({exportOption, sizeOption, dpiOption, formulaOption, countsOption});
    parser.process(app);

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        ErrorOutput::say(QCoreApplication::translate(
            "CommandLine", "Es lässt sich nur eine Sitzung auf einmal öffnen."));
        return 1;
    }
    const QString session = files.value(0);

    if (!parser.isSet(exportOption)) {
        for (const QCommandLineOption* option :
             {&sizeOption, &dpiOption, &formulaOption, &countsOption}) {
            if (parser.isSet(*option)) {
                ErrorOutput::say(
                    QCoreApplication::translate("CommandLine",
                                                "Die Option --%1 gilt nur zusammen mit --export.")
                        .arg(option->names().constFirst()));
                return 1;
            }
        }
        modKomplex model;
        frmKomplex window(model);
        restoreRememberedColours(model);
        window.show();
        if (!session.isEmpty()) {
            window.sessions().open(session);
        }
        return QApplication::exec();
    }

    const QString picture = parser.value(exportOption);
    if (session.isEmpty()) {
        ErrorOutput::say(QCoreApplication::translate(
            "CommandLine", "Zu --export gehört die Sitzung, deren Bild geschrieben wird."));
        return 1;
    }
    PictureSettings settings;
    const std::optional<PictureFormat> format = formatOfFile(picture);
    if (!format) {
        ErrorOutput::say(QCoreApplication::translate(
                             "CommandLine", "Das Bildformat von „%1“ ist unbekannt: Die Datei muss "
                                            "auf .png, .svg oder .pdf enden.")
                             .arg(QDir::toNativeSeparators(picture)));
        return 1;
    }
    settings.format = *format;
    if (parser.isSet(sizeOption) && !readSize(parser.value(sizeOption), settings)) {
        ErrorOutput::say(QCoreApplication::translate(
                             "CommandLine", "„%1“ ist keine Größe der Form BREITExHOEHE, etwa %2.")
                             .arg(parser.value(sizeOption),
                                  settings.format == PictureFormat::Png ? "3000x2000" : "15x10"));
        return 1;
    }
    if (parser.isSet(dpiOption)) {
        bool ok = false;
        settings.dpi = parser.value(dpiOption).toInt(&ok);
        if (!ok) {
            ErrorOutput::say(
                QCoreApplication::translate("CommandLine", "„%1“ ist keine Auflösung in dpi.")
                    .arg(parser.value(dpiOption)));
            return 1;
        }
    }
    settings.formula = parser.isSet(formulaOption);
    settings.counts = parser.isSet(countsOption);
    if (const QString problem = settingsProblem(settings); !problem.isEmpty()) {
        ErrorOutput::say(problem);
        return 1;
    }
    return exportSession(session, picture, settings);
}
