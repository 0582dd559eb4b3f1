/*
 * Decides from the raw arguments whether a window is needed, then parses them and either opens the
 * window or writes a picture or a film from a session file. runsWithoutWindow works on argv alone,
 * runProgram on the parsed options. Both batch paths check their settings first, load the session
 * through openSession and leave the drawing to other modules. A problem travels back as text,
 * empty for success, or as a false result, and the run then ends with exit code 1.
 */
#include "CommandLine.h"

#include "AnimationCommand.h"
#include "Document.h"
#include "ExportCommand.h"
#include "FormulaCaption.h"
#include "Numbers.h"
#include "PictureSettings.h"
#include "PlotDrawing.h"
#include "ReadableView.h"
#include "RememberedSettings.h"
#include "SessionCommands.h"
#include "SessionFile.h"
#include "UserErrors.h"
#include "frmKomplex.h"
#include "modKomplex.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

// The texts of this file, under one context for the translators.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

namespace {

// Every message of a run without a window goes to standard error.
void say(const QString& text) {
    // Line breaks become spaces so that each message stays on one line behind its prefix.
    std::fprintf(stderr, "orbiskop: %s\n", qPrintable(QString(text).replace('\n', ' ')));
}

// "BREITExHOEHE": whole pixels for a PNG, centimetres (point or comma) for
// the others.
bool readSize(const QString& text, PictureSettings& settings) {
    // Compiled once and kept. The captures are the width and the height; a sign or an exponent
    // does not match, so neither can be negative.
    static const QRegularExpression pattern(
        "^\\s*([0-9]+(?:[.,][0-9]+)?)\\s*[xX×]\\s*([0-9]+(?:[.,][0-9]+)?)\\s*$");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return false;
    }
    // Digits beyond the range of a double make a size beyond every limit.
    const auto number = [&](int i) {
        return numbers::parseEitherSeparator(match.captured(i))
            .value_or(std::numeric_limits<double>::max());
    };
    // The format must be set before the call, because it decides how the text is read: "15,5x10"
    // is 15.5 by 10 centimetres for an SVG and refused for a PNG.
    if (settings.format == PictureFormat::Png) {
        if (match.captured(1).contains(QRegularExpression("[.,]")) ||
            match.captured(2).contains(QRegularExpression("[.,]"))) {
            return false;
        }
        // Capped before the cast, since converting a double beyond the range of int is undefined.
        // 1e9 still fits a 32-bit int, so "99999999999x10" becomes 1000000000 by 10 and goes on to
        // the settings check.
        settings.pixels = QSize(int(std::min(number(1), 1e9)), int(std::min(number(2), 1e9)));
    } else {
        settings.centimetres = QSizeF(number(1), number(2));
    }
    return true;
}

// A session as the window shows it just opened: the file's values on the
// window's start values and the colours the user chose last, and a view the
// file does not name as the user's runs left it. Reads the remembered
// choices, changes none.
struct OpenedSession {
    // Declared first because members are built in this order and document is constructed from it.
    modKomplex model;
    Document document{model};
    // "Ausschnitt anpassen" as the session left it.
    bool fitsView = true;
};

// The session in the file, or nothing with `problem` saying why it makes no
// picture.
std::unique_ptr<OpenedSession> openSession(const QString& fileName, QString& problem) {
    const RememberedSettings remembered;
    auto opened = std::make_unique<OpenedSession>();
    modKomplex& model = opened->model;
    // Each step overrides the one before: start values, then remembered colours, then what the
    // file says. readSession gets the model so prepared, and its result replaces it below.
    model.setStartValues();
    remembered.restoreColours(model);
    const SessionReading reading = readSession(fileName, model);
    if (!reading.session) {
        problem = unopenedSessionText(fileName, reading.problem);
        return nullptr;
    }
    model = reading.session->model;
    // An image curve beyond the number range makes no picture at any size,
    // as the window says when it opens such a session.
    plot::Samples samples;
    plot::sample(model, samples);
    // Only a curve with more than plot::segments finite samples passes. The check sits here so
    // that picture and film share it.
    if (samples.finiteCount <= plot::segments) {
        problem = undrawableSessionText(fileName, ArithmeticError(ArithmeticError::Overflow));
        return nullptr;
    }
    opened->fitsView = reading.session->fitsView;
    Document& document = opened->document;
    document.setCurveWidth(reading.session->curveWidth);
    document.setFamilySize(reading.session->familySize);
    QStringList views = exportedViews();
    views << ReadableView::key;
    for (const QString& key : views) {
        // The remembered choice is the default and the session's entry overrides it. If a key is
        // named twice the last entry wins, and session entries for keys outside this list have no
        // effect here.
        bool shown = remembered.isShown(key);
        for (const auto& [named, on] : reading.session->views) {
            if (named == key) {
                shown = on;
            }
        }
        document.addView(key, shown);
    }
    return opened;
}

// The session's picture drawn from the file alone. Empty when written,
// otherwise the message that says why not.
QString exportSession(const QString& fileName, const QString& picture,
                      const PictureSettings& settings) {
    QString problem;
    const std::unique_ptr<OpenedSession> session = openSession(fileName, problem);
    if (!session) {
        return problem;
    }
    // bad_alloc is caught ahead of its base class std::exception, so that running out of memory
    // gets its own text.
    try {
        return writePicture(
            exportedPicture(session->document),
            pictureNotes(session->document,
                         shownFormula(session->document, formulaCaption(session->model)), settings),
            settings, QApplication::font(), picture);
    } catch (const std::bad_alloc&) {
        return outOfMemoryMessage();
    } catch (const std::exception& error) {
        return unexpectedFailureMessage(error);
    }
}

// "radius:R0:R1[:lin|:log]", "zentrum:RE:IM" or "durchlauf", numbers with
// the point or the comma.
bool readMotion(const QString& text, Motion& motion) {
    // "radius:0,5:2" splits into three parts and yields a radius from 0.5 to 2 on the default
    // logarithmic scale. The number of parts is checked for each kind, so a surplus part is
    // refused, and motion changes only when the text is accepted.
    const QStringList parts = text.trimmed().split(':');
    const QString kind = parts.value(0).toLower();
    const auto number = [&](int i) { return numbers::parseEitherSeparator(parts.value(i)); };
    if (kind == "durchlauf" && parts.size() == 1) {
        motion.kind = Motion::Walk;
        return true;
    }
    if (kind == "zentrum" && parts.size() == 3 && number(1) && number(2)) {
        // Only the kind and the target change; the radius fields keep what they held.
        motion = {Motion::Centre,     motion.from, motion.to,
                  motion.logarithmic, *number(1),  *number(2)};
        return true;
    }
    if (kind == "radius" && (parts.size() == 3 || parts.size() == 4) && number(1) && number(2)) {
        // A missing scale means log, while a trailing colon as in "radius:1:2:" makes an empty
        // fourth part and is refused.
        const QString scale = parts.value(3, "log").toLower();
        if (scale != "log" && scale != "lin") {
            return false;
        }
        motion = {Motion::Radius, *number(1), *number(2), scale == "log", motion.re, motion.im};
        return true;
    }
    return false;
}

// The options an animation takes beyond those of the picture export.
struct AnimationOptions {
    // References to options owned by runProgram, so the struct is good only while that call lasts.
    const QCommandLineOption& animate;
    const QCommandLineOption& frames;
    const QCommandLineOption& fps;
    const QCommandLineOption& size;
    const QCommandLineOption& formula;
    const QCommandLineOption& counts;
};

// `--animate`: the film of the session, as the menu writes it. The exit code.
int animateSession(const QCommandLineParser& parser, const AnimationOptions& options) {
    const QStringList files = parser.positionalArguments();
    // Both names are needed, the film first: --animate itself takes only the motion as its value,
    // so the film arrives as a positional argument.
    if (files.size() != 2) {
        say(CommandLine::tr("Zu --animate gehören der Film und die Sitzung, in dieser Reihenfolge: "
                            "orbiskop --animate radius:0,5:2 FILM.gif DATEI.orbiskop"));
        return 1;
    }
    AnimationSettings settings;
    if (!readMotion(parser.value(options.animate), settings.motion)) {
        say(CommandLine::tr("„%1“ ist keine Bewegung: radius:R0:R1[:lin|:log], zentrum:RE:IM "
                            "oder durchlauf, etwa radius:0,5:2.")
                .arg(parser.value(options.animate)));
        return 1;
    }
    const QString film = files[0];
    const std::optional<FilmFormat> format = filmFormatOfFile(film);
    if (!format) {
        say(CommandLine::tr("Das Filmformat von „%1“ ist unbekannt: Die Datei muss auf .gif, "
                            ".mp4 oder .webm enden.")
                .arg(QDir::toNativeSeparators(film)));
        return 1;
    }
    settings.format = *format;
    // Keeps the preset value and reports success when the option is absent. A set option must be a
    // whole number, so "30.5" is refused with a message; no range is checked here.
    const auto whole = [&](const QCommandLineOption& option, int& value) {
        if (!parser.isSet(option)) {
            return true;
        }
        bool ok = false;
        value = parser.value(option).trimmed().toInt(&ok);
        if (!ok) {
            say(CommandLine::tr("„%1“ ist keine ganze Zahl für --%2.")
                    .arg(parser.value(option), option.names().constFirst()));
        }
        return ok;
    };
    if (!whole(options.frames, settings.frames) || !whole(options.fps, settings.fps)) {
        return 1;
    }
    if (parser.isSet(options.size)) {
        // A scratch object, since readSize fills picture settings; only its pixels are taken over.
        // readSize goes by the format a new PictureSettings starts with, so that preset has to be
        // PNG for the pixels to be filled.
        PictureSettings size;
        if (!readSize(parser.value(options.size), size)) {
            say(CommandLine::tr("„%1“ ist keine Größe der Form BREITExHOEHE in Pixeln, etwa "
                                "800x600.")
                    .arg(parser.value(options.size)));
            return 1;
        }
        settings.pixels = size.pixels;
    }
    settings.formula = parser.isSet(options.formula);
    settings.counts = parser.isSet(options.counts);
    // Checked before the session is opened, so that bad settings cost no file reading.
    if (const QString problem = animationProblem(settings); !problem.isEmpty()) {
        say(problem);
        return 1;
    }
    QString problem;
    const std::unique_ptr<OpenedSession> session = openSession(files[1], problem);
    // When the session did not open, problem already holds the reason and falls through to the
    // common report below.
    if (session) {
        // The source is built from the session's document, so the session has to live until
        // writeAnimation returns. The picture hook does nothing, and the int callback answers true
        // each time.
        const FilmSource source{session->document,
                                shownFormula(session->document, formulaCaption(session->model)),
                                session->fitsView, QApplication::font(), [](ExportedPicture&) {}};
        problem = writeAnimation(source, settings, film, [](int) { return true; });
    }
    if (!problem.isEmpty()) {
        say(problem);
        return 1;
    }
    return 0;
}

// How many arguments from `argument` on are one of the options QGuiApplication,
// QApplication and the X11 platform take out before the program sees them
// (with one dash or two, a value after it or joined by '='); 0 for any other.
int qtOptionLength(const char* argument) {
    struct QtOption {
        const char* name;
        bool takesValue;
    };
    static const QtOption options[] = {{"platform", true},       {"platformpluginpath", true},
                                       {"platformtheme", true},  {"plugin", true},
                                       {"qmljsdebugger", false}, {"qwindowgeometry", true},
                                       {"qwindowicon", true},    {"qwindowtitle", true},
                                       {"reverse", false},       {"session", true},
                                       {"display", true},        {"geometry", true},
                                       {"title", true},          {"icon", true},
                                       {"name", true},           {"visual", true},
                                       {"ncols", true},          {"cmap", false},
                                       {"nograb", false},        {"dograb", false},
                                       {"sync", false},          {"style", true},
                                       {"stylesheet", true},     {"widgetcount", false}};
    // The caller has made sure of a leading dash. One or two are skipped, so "-style" and
    // "--style" compare alike.
    const char* name = argument + (std::strncmp(argument, "--", 2) == 0 ? 2 : 1);
    for (const QtOption& option : options) {
        const std::size_t length = std::strlen(option.name);
        // A matching prefix is not enough: for "platformtheme" the entry "platform" matches eight
        // characters, but the next one is 't', so the loop goes on to the longer entry.
        if (std::strncmp(name, option.name, length) == 0) {
            if (name[length] == '=') {
                return 1;
            }
            if (name[length] == '\0') {
                return option.takesValue ? 2 : 1;
            }
        }
    }
    return 0;
}

} // namespace

// Scans up to the first "--" and stops at the first option that is not Qt's: "orbiskop --export
// b.png a.orbiskop" gives true at once, "orbiskop -style fusion a.orbiskop" gives false.
bool runsWithoutWindow(int argc, char** argv) {
    // Every option of the program's own, and every option it does not know,
    // ends without a window: the first in a batch, the help or the version,
    // the second with a message. Only Qt's own options leave it to the rest.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        // A plain word is a positional argument and a lone dash counts as one too; neither decides
        // anything.
        if (argv[i][0] != '-' || argv[i][1] == '\0') {
            continue;
        }
        const int qt = qtOptionLength(argv[i]);
        if (qt == 0) {
            return true;
        }
        // Steps over a value in the next argument, so that one beginning with a dash is not taken
        // for an option. With qt 2 at index 1, i becomes 2 and the loop goes on at 3; a missing
        // value just ends the loop.
        i += qt - 1;
    }
    return false;
}

// Settles the animation first, then the window, and what is left is the export. Each case returns
// its own exit code, so the later checks can rely on the earlier case being ruled out.
int runProgram(QApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLine::tr(
        "Orbiskop zeigt, wie ein komplexes Polynom einen Kreis der komplexen Zahlenebene "
        "abbildet."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        CommandLine::tr("DATEI"),
        CommandLine::tr("Eine Orbiskop-Sitzung (.orbiskop), die beim Start geöffnet oder "
                        "mit --export als Bild geschrieben wird."));
    const QCommandLineOption exportOption(
        "export",
        CommandLine::tr("Schreibt das Bild der Sitzung DATEI in die Datei BILD, ohne ein "
                        "Fenster zu zeigen, und endet. Das Format folgt der "
                        "Endung: .png, .svg, .pdf oder .tex (TikZ)."),
        CommandLine::tr("BILD"));
    const QCommandLineOption sizeOption(
        "size",
        CommandLine::tr("Die Größe des Bildes: bei PNG in Pixeln (Vorgabe 1800x1200), bei "
                        "SVG, PDF und TikZ in Zentimetern (Vorgabe 15x10)."),
        CommandLine::tr("BREITExHOEHE"));
    const QCommandLineOption dpiOption(
        "dpi", CommandLine::tr("Die Auflösung eines PNG-Bildes (Vorgabe 300)."),
        CommandLine::tr("DPI"));
    const QCommandLineOption formulaOption("formula",
                                           CommandLine::tr("Schreibt die Formel unter das Bild."));
    const QCommandLineOption countsOption(
        "counts", CommandLine::tr("Schreibt Umlaufzahl und Nullstellen im Kreis unter das Bild."));
    parser.addOptions({exportOption, sizeOption, dpiOption, formulaOption, countsOption});
    const QCommandLineOption animateOption(
        "animate",
        CommandLine::tr(
            "Schreibt den Film FILM der Sitzung DATEI (orbiskop --animate BEWEGUNG "
            "FILM.gif|mp4|webm DATEI), ohne ein Fenster zu zeigen, und endet. BEWEGUNG ist "
            "radius:R0:R1[:lin|:log] (der Radius wächst von R0 auf R1, Vorgabe "
            "log), zentrum:RE:IM (das Zentrum wandert nach RE + i·IM) oder "
            "durchlauf (ein Punkt läuft einmal um den Kreis). Ist in der Sitzung "
            "„Ausschnitt anpassen“ angekreuzt, passt sich die Ansicht allen Bildern "
            "an; --size gilt in Pixeln (Vorgabe 800x600)."),
        CommandLine::tr("BEWEGUNG"));
    const QCommandLineOption framesOption(
        "frames", CommandLine::tr("Die Zahl der Bilder eines Films, 2 bis 1000 (Vorgabe 120)."),
        CommandLine::tr("N"));
    const QCommandLineOption fpsOption(
        "fps", CommandLine::tr("Bilder pro Sekunde eines Films (Vorgabe 30)."),
        CommandLine::tr("F"));
    parser.addOptions({animateOption, framesOption, fpsOption});
    // Ends the process itself for the help, the version and an unknown option, so what follows
    // sees known options only.
    parser.process(app);

    if (parser.isSet(animateOption) && parser.isSet(exportOption)) {
        say(CommandLine::tr("--export und --animate schließen einander aus."));
        return 1;
    }
    // Comes before the count of files below, because an animation takes two positional arguments
    // and the other cases at most one.
    if (parser.isSet(animateOption)) {
        return animateSession(parser, {animateOption, framesOption, fpsOption, sizeOption,
                                       formulaOption, countsOption});
    }
    // --animate is not set at this point, so a frame count or rate would go unused; refusing it
    // tells the user.
    for (const QCommandLineOption* option : {&framesOption, &fpsOption}) {
        if (parser.isSet(*option)) {
            say(CommandLine::tr("Die Option --%1 gilt nur zusammen mit --animate.")
                    .arg(option->names().constFirst()));
            return 1;
        }
    }

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        say(CommandLine::tr("Es lässt sich nur eine Sitzung auf einmal öffnen."));
        return 1;
    }
    // Empty when no file was given, which the window accepts and the export refuses.
    const QString session = files.value(0);

    if (!parser.isSet(exportOption)) {
        for (const QCommandLineOption* option :
             {&sizeOption, &dpiOption, &formulaOption, &countsOption}) {
            if (parser.isSet(*option)) {
                say(CommandLine::tr("Die Option --%1 gilt nur zusammen mit --export.")
                        .arg(option->names().constFirst()));
                return 1;
            }
        }
        // The model is declared before the window built on it and so is destroyed after it. The
        // colours are restored before the window shows, and the session is opened last.
        modKomplex model;
        frmKomplex window(model);
        RememberedSettings().restoreColours(model);
        window.show();
        if (!session.isEmpty()) {
            window.sessions().open(session);
        }
        return QApplication::exec();
    }

    const QString picture = parser.value(exportOption);
    if (session.isEmpty()) {
        say(CommandLine::tr("Zu --export gehört die Sitzung, deren Bild geschrieben wird."));
        return 1;
    }
    PictureSettings settings;
    const std::optional<PictureFormat> format = formatOfFile(picture);
    if (!format) {
        say(CommandLine::tr("Das Bildformat von „%1“ ist unbekannt: Die Datei muss "
                            "auf .png, .svg, .pdf oder .tex enden.")
                .arg(QDir::toNativeSeparators(picture)));
        return 1;
    }
    // Has to precede readSize, which reads whole pixels or centimetres by this format.
    settings.format = *format;
    if (parser.isSet(sizeOption) && !readSize(parser.value(sizeOption), settings)) {
        say(CommandLine::tr("„%1“ ist keine Größe der Form BREITExHOEHE, etwa %2.")
                .arg(parser.value(sizeOption),
                     settings.format == PictureFormat::Png ? "3000x2000" : "15x10"));
        return 1;
    }
    if (parser.isSet(dpiOption) && settings.format != PictureFormat::Png) {
        say(CommandLine::tr("Die Option --dpi gilt nur für ein PNG-Bild; die Größe eines "
                            "%1-Bildes steht in Zentimetern.")
                .arg(suffixOf(settings.format).toUpper()));
        return 1;
    }
    if (parser.isSet(dpiOption)) {
        bool ok = false;
        // toInt needs the whole text to be a number, so "300dpi" is refused; no range is checked
        // at this point.
        settings.dpi = parser.value(dpiOption).toInt(&ok);
        if (!ok) {
            say(CommandLine::tr("„%1“ ist keine Auflösung in dpi.").arg(parser.value(dpiOption)));
            return 1;
        }
    }
    settings.formula = parser.isSet(formulaOption);
    settings.counts = parser.isSet(countsOption);
    // Runs once the options are all in, so that it sees format, size and dpi together, and before
    // the session file is read.
    if (const QString problem = settingsProblem(settings); !problem.isEmpty()) {
        say(problem);
        return 1;
    }
    if (const QString problem = exportSession(session, picture, settings); !problem.isEmpty()) {
        say(problem);
        return 1;
    }
    return 0;
}
