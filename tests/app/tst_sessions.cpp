/*
 * Drives the main window through its menus, prompts and dialogs with prepared answers and checks
 * what a session file saves, restores or refuses. A `Typed` holds the input, `type` enters it and
 * `save` writes it; the file is then opened in a window of the same process or, for the round
 * trip, by a separate opener process. Tests in which opening must fail or is cancelled take a
 * `Shown` first and compare the window with it afterwards. The default locale and the stored
 * settings outlive a window, so `init` resets both, and a test that needs a second untouched
 * window forgets the settings in between.
 */
#include "CompareModels.h"
#include "FileContents.h"
#include "FileSizeLimit.h"
#include "MainWindowFixture.h"
#include "Numbers.h"
#include "OpenedElsewhere.h"
#include "RememberedSettings.h"
#include "RememberedView.h"
#include "SessionCommands.h"
#include "SessionFile.h"
#include "frmPolynom.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The two locales write the decimal separator differently, a point here and a comma in German, so
// a file that depended on the locale would fail in the mixed rows of `roundTrip`.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// What a teacher types in: the coefficients (entry k for z^k), the circle,
// whether "Ausschnitt anpassen" stays ticked, a view window or the fitted
// one, colours and whether every view is switched on.
struct Typed {
    // `re` sets the degree as its size minus one, and `im` is read with the same indices, so both
    // need the same length and at least one entry.
    std::vector<double> re;
    std::vector<double> im;
    double radius = 1;
    double centreRe = 0;
    double centreIm = 0;
    bool fits = true;
    // Empty means the fitted window. Otherwise the entries answer the prompts of "menAusschnitt"
    // in this order: two pairs of edges, then the two grid steps.
    std::vector<double> edges;
    // In the order of `colourItems` in `type`; an entry without a value leaves that colour as the
    // window has it.
    std::array<std::optional<Farbe>, 4> colours{};
    bool allViews = false;
};

// Typed as the program writes numbers, so that what the captions show of it
// is the same either way; a negative zero is typed with its sign.
QString typed(double value) {
    // -0.0 == 0 is true, so only the sign bit tells the two zeros apart: -0.0 gives "-0", while
    // 0.0 goes through the number text, which would drop the sign.
    return value == 0 && std::signbit(value) ? QString("-0") : numbers::text(value);
}

// A fresh run: no remembered view, no remembered colour.
void forgetSettings() {
    // Has to run before the window that is to start afresh is built; `roundTrip` and
    // `everyViewSwitchedOnDrawsOnce` call it between their two windows.
    QSettings("Orbiskop", "Orbiskop").clear();
}

QCheckBox* chkAusschnitt(const MainWindowFixture& w) {
    return w.control<QCheckBox>("chkAusschnitt");
}

QMenu* ansicht(const MainWindowFixture& w) {
    return w.control<QMenu>("menAnsicht");
}

// Typed into the window through its prompts, dialogs and menus.
void type(MainWindowFixture& w, const Typed& t) {
    // The circle first: nothing is drawn before the polynomial, whose
    // fitted picture then takes the circle in.
    w.setFit(true);
    // Answers are laid out before the command is triggered, because the prompts ask for them while
    // it runs.
    w.prompts.answers = {typed(t.radius)};
    w.trigger("menRadius");
    w.prompts.answers = {typed(t.centreRe), typed(t.centreIm)};
    w.trigger("menZentrum");
    // The coefficients {-1, 0, 1} give degree 2, so the dialog is filled for k = 0, 1 and 2.
    const int degree = int(t.re.size()) - 1;
    // Every session typed here can be drawn: the dialog closes at the first "OK".
    QVERIFY(w.enterPolynomial(QString::number(degree),
                              answers::as<frmPolynom>([t, degree](frmPolynom& dialog) {
                                  for (int k = 0; k <= degree; ++k) {
                                      dialog.txtRe(k)->setText(typed(t.re[k]));
                                      dialog.txtIm(k)->setText(typed(t.im[k]));
                                  }
                                  answers::clicked("cmdOK")(dialog);
                              })));
    // The fit was on while the polynomial was first drawn; only now does the box take the state
    // wanted, so that edges typed next are not typed under the temporary setting.
    w.setFit(t.fits);
    if (!t.edges.empty()) {
        // The edges are appended, so an answer left over from an earlier prompt would be taken for
        // the first edge and shift the rest.
        w.prompts.answers.clear();
        for (const double edge : t.edges) {
            w.prompts.answers << typed(edge);
        }
        w.trigger("menAusschnitt");
    }
    const char* colourItems[] = {"menHgf", "menKof", "menUkf", "menBkf"};
    for (int i = 0; i < 4; ++i) {
        if (t.colours[i]) {
            w.cdg.colorAnswers = {*t.colours[i]};
            w.trigger(colourItems[i]);
        }
    }
    if (t.allViews) {
        for (QAction* view : rememberedViews(ansicht(w))) {
            // Set rather than triggered: a trigger would switch off a view that is already on.
            view->setChecked(true);
        }
    }
}

// "Sitzung s&ichern..." as `file`; true when it was written without a warning.
bool save(MainWindowFixture& w, const QString& file) {
    w.cdg.saveAnswers = {file};
    w.trigger("menSitzungSichern");
    // Looks at the whole list of warnings, so one left from an earlier command makes the result
    // false as well.
    return w.prompts.warned.empty() && QFile::exists(file);
}

// f(z) = z^2 - 1 in a view window of its own, the zeros shown, its own
// colours and "Ausschnitt anpassen" off: a window with something to lose.
Typed squareMinusOne() {
    Typed t;
    t.re = {-1, 0, 1};
    t.im = {0, 0, 0};
    t.fits = false;
    // The pairs span 4 and 3 and the steps differ, so edges or steps swapped on the way through a
    // file do not go unnoticed.
    t.edges = {-2.5, 1.5, -1.25, 1.75, 0.5, 0.25};
    t.colours = {Farbe(0xF0FFFF), std::nullopt, std::nullopt, Farbe(0x008000)};
    return t;
}

// Everything a failed command must leave as it was.
struct Shown {
    // A copy, not a reference, so that what the command does to the window's model does not reach
    // the state it is compared with.
    modKomplex model;
    QStringList captions;
    QImage picture;
    bool fits;
    QList<bool> views;

    // Taken after the last input and right before the command under test; whatever is typed later
    // counts as a change.
    explicit Shown(const MainWindowFixture& w)
        : model(w.model), captions(captionsOf(w)), picture(w.picture()),
          fits(chkAusschnitt(w)->isChecked()), views(viewStates(w)) {}
};

// A failed check leaves only this function. The test is marked as failed, but its remaining lines
// still run.
void compareShown(const MainWindowFixture& w, const Shown& before) {
    compareModels(w.model, before.model);
    QCOMPARE(captionsOf(w), before.captions);
    QVERIFY(w.picture() == before.picture);
    QCOMPARE(chkAusschnitt(w)->isChecked(), before.fits);
    QCOMPARE(viewStates(w), before.views);
}

// `file` opened by the session opener, in a process of its own with a new,
// empty home: nothing this process remembers, keeps in a cache or has
// switched on can reach that window.
std::optional<OpenedElsewhere> openedInAFreshHome(const QString& file, const QLocale& locale) {
    // Removed with its contents when the function returns, so the picture has to be loaded before
    // that.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME alone is not enough: an XDG variable already set in the environment would take
    // precedence and lead back to the user's own folders.
    for (const char* folder :
         {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        environment.insert(folder, home.path());
    }
    // Draws without a display, so the opener needs no screen of its own.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess opener;
    opener.setProcessEnvironment(environment);
    const QString picture = home.filePath("bild.png");
    opener.start(SESSION_OPENER, {locale.name(), file, picture});
    // The first condition also covers an opener that never started or takes longer than 60
    // seconds. The exit code is asked for last, as it means nothing after a crash.
    if (!opener.waitForFinished(60000) || opener.exitStatus() != QProcess::NormalExit ||
        opener.exitCode() != 0) {
        qWarning() << "the session opener failed:" << opener.readAllStandardError();
        return std::nullopt;
    }
    OpenedElsewhere opened = openedElsewhere::read(opener.readAllStandardOutput());
    // The picture comes as a file rather than through the output. PNG loses nothing, which is what
    // allows a comparison bit for bit.
    opened.picture = pixelsOf(QImage(picture));
    return opened;
}

// Every remembered value as the next start reads it from the settings file.
QMap<QString, QString> rememberedOnDisk() {
    // Only supplies the path; the values are read through a second object that opens this file by
    // name.
    const QString file = QSettings("Orbiskop", "Orbiskop").fileName();
    const QSettings disk(file, QSettings::IniFormat);
    QMap<QString, QString> values;
    for (const QString& key : disk.allKeys()) {
        // Stored as text, so that switches and colours compare alike, for example "true" and
        // "#ffc000".
        values[key] = disk.value(key).toString();
    }
    return values;
}

// Replaces a single top-level entry and keeps the rest, so a refusal can be put down to that
// entry.
QByteArray sessionWith(const QByteArray& session, const char* key, const QJsonValue& value) {
    QJsonObject json = QJsonDocument::fromJson(session).object();
    json[key] = value;
    return QJsonDocument(json).toJson();
}

} // namespace

// Lets a `Typed` be a column of the test table. The macro has to stand at global scope, after the
// complete type.
Q_DECLARE_METATYPE(Typed)

class SessionsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls it before each test function and again before each row of a table, so a row
    // does not inherit the locale or the settings of the row before.
    void init() {
        QLocale::setDefault(german);
        forgetSettings();
    }

    // A slot ending in _data fills the table for the slot of the same name and is not run as a
    // test itself.
    void roundTrip_data();
    void roundTrip();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void undrawableSessionChangesNothing();
    void cancelledOpenChangesNothing();
    void saveBeforeThePolynomialWarns();
    void sessionDialogsKeepThePictureSaveSettings();
    void failedSaveKeepsTheOlderFile();
    void saveProposesTheFileOpenedByARelativeName();
    void viewsAreTheMenusWhicheverThereAre();
    void everyViewSwitchedOnDrawsOnce();
    void coloursAreRemembered();
    void aSessionLeavesTheUsersOwnChoices();
};

// Five sessions under four pairs of locales make 20 rows. In the mixed pairs the file is written
// under one locale and read under the other.
void SessionsTest::roundTrip_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QLocale>("savedUnder");
    QTest::addColumn<QLocale>("openedUnder");

    std::vector<std::pair<const char*, Typed>> sessions;
    Typed line;
    line.re = {0.5, 2};
    line.im = {0, -1.25};
    sessions.emplace_back("degree 1", line);

    Typed high;
    // Gives 67 coefficients, hence degree 66, the highest a session may have. The parts follow
    // different rhythms: k = 3 gets 0.0123456789012345 and 0.0111111111111111, k = 4 gets
    // -0.0987654321098765 and 0.0543210987654321.
    for (int k = 0; k <= 66; ++k) {
        high.re.push_back(k % 2 ? 0.0123456789012345 : -0.0987654321098765);
        high.im.push_back(k % 3 ? 0.0543210987654321 : 0.0111111111111111);
    }
    high.radius = 0.987654321098765;
    high.centreRe = 0.00123456789012345;
    sessions.emplace_back("degree 66, 15 digits", high);

    Typed zero;
    // Written -0.0 because -0 is the integer 0 and would arrive without its sign.
    zero.re = {-0.0, 1, -0.0};
    zero.im = {-0.0, -0.0, 0.25};
    zero.centreRe = -0.0;
    zero.centreIm = -0.0;
    sessions.emplace_back("negative zero", zero);

    Typed extremes;
    // Close to the ends of the range of a double, yet drawable: on a circle of radius 1e-300 the
    // factor 1e300 - 1e300i gives values of size about 1.41.
    extremes.re = {1e-300, 1e300};
    extremes.im = {0, -1e300};
    extremes.radius = 1e-300;
    sessions.emplace_back("1e-300 and 1e300", extremes);

    Typed everything = squareMinusOne();
    everything.colours = {Farbe(0x80FFFF), Farbe(0x404040), Farbe(0x008000), Farbe(0x800080)};
    everything.allViews = true;
    sessions.emplace_back("every view on, own colours and window", everything);

    for (const auto& [name, t] : sessions) {
        QTest::addRow("%s, de to de", name) << t << german << german;
        QTest::addRow("%s, en to en", name) << t << english << english;
        QTest::addRow("%s, de to en", name) << t << german << english;
        QTest::addRow("%s, en to de", name) << t << english << german;
    }
}

void SessionsTest::roundTrip() {
    QFETCH(Typed, typed);
    QFETCH(QLocale, savedUnder);
    QFETCH(QLocale, openedUnder);
    QTemporaryDir dir;
    const QString file = dir.filePath("arbeitsblatt.orbiskop");

    QLocale::setDefault(savedUnder);
    // Kept to the end of the test, since its model, views, captions and picture are compared with
    // the opened session.
    MainWindowFixture saving;
    QVERIFY(saving.show());
    type(saving, typed);
    QVERIFY(saving.prompts.warned.empty());
    QVERIFY(save(saving, file));

    // A fresh run, as the teacher's next year.
    const std::optional<OpenedElsewhere> opened = openedInAFreshHome(file, openedUnder);
    // Stops here when the opener failed; the lines below read the value without asking again.
    QVERIFY(opened);
    // Printed before the check, so that the log shows the warnings that make it fail.
    for (const QString& warned : opened->warned) {
        qWarning() << warned;
    }
    QVERIFY(opened->warned.empty());
    compareModels(opened->model, saving.model);
    QCOMPARE(opened->fits, typed.fits);
    QCOMPARE(opened->views, viewStates(saving));

    // The same as typed in under the locale it is opened under: bit for bit
    // the picture, word for word the captions.
    QLocale::setDefault(openedUnder);
    // The first window has left its colours and views in the settings; without this the reference
    // would start with them.
    forgetSettings();
    MainWindowFixture reference;
    QVERIFY(reference.show());
    type(reference, typed);
    QVERIFY(opened->picture == reference.picture());
    // The replacements below catch a whole "-0" only: "(-0 + -0i)" becomes "(0 + 0i)", while
    // "(-0.5 " stays because a space must follow the 0.
    QStringList expected = captionsOf(reference);
    // The formula shows each coefficient in its number text, which writes a
    // negative zero as 0.
    expected[0].replace(QRegularExpression("\\(-0 "), "(0 ").replace(" + -0i", " + 0i");
    QCOMPARE(opened->captions, expected);
    // With one locale throughout, the window that saved can serve as reference too. Its formula,
    // caption 0, is left out because it may still show a negative zero as typed.
    if (savedUnder == openedUnder) {
        QVERIFY(opened->picture == saving.picture());
        QCOMPARE(opened->captions[1], captionsOf(saving)[1]);
        QCOMPARE(opened->captions[2], captionsOf(saving)[2]);
    }
}

// Spoils one good session in one way per row. `problem` is a piece of the text the warning has to
// contain.
void SessionsTest::refusedFileChangesNothing_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("problem");

    modKomplex m;
    m.setStartValues();
    m.setDegree(1);
    m.KoeffRe = {0, 1};
    m.setView(-2, 2, -2, 2, 0.5, 0.5);
    const QByteArray good = sessionText({m, true, {{"menNullstellen", false}}});
    // The last 40 bytes are missing, so the JSON breaks off before its closing brace.
    QTest::newRow("truncated") << good.left(good.size() - 40) << "beschädigt";
    QTest::newRow("not JSON") << QByteArray("<svg/>") << "keine Orbiskop-Sitzung";
    QTest::newRow("wrong type") << sessionWith(good, "Radius", true) << "„Radius“ ist keine Zahl";
    QTest::newRow("newer version") << sessionWith(good, "version", 7) << "neueren Orbiskop-Version";
    QTest::newRow("degree 67") << sessionWith(good, "Grad", 67) << "ganze Zahl von 1 bis 66";
    QTest::newRow("radius 0") << sessionWith(good, "Radius", "0") << "Radius muss größer als 0";
    // The good session runs from -2 to 2 in both directions, so an upper edge of -3 lies below the
    // lower one.
    QTest::newRow("edges not increasing") << sessionWith(good, "RandOben", "-3") << "Ränder";
    // A width of 4 at a step of 0.00001 would need about 400000 ticks, far over the cap of 1000.
    QTest::newRow("step beyond the tick cap")
        << sessionWith(good, "RasterRe", "1e-5") << "höchstens 1000 Teilstriche";
    // JSON has no infinite number, but the session's values may be text, and text can say "inf".
    QTest::newRow("not finite") << sessionWith(good, "ZentrumRe", "inf") << "keine endliche Zahl";
}

void SessionsTest::refusedFileChangesNothing() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString file = dir.filePath("kaputt.orbiskop");
    QVERIFY(writeFile(file, contents));

    MainWindowFixture w;
    QVERIFY(w.show());
    type(w, squareMinusOne());
    // The file has this view off and the fit on, the window the reverse, so a session applied in
    // part would show in the comparison.
    w.item("menNullstellen")->setChecked(true);
    const Shown before(w);
    w.openSession(file);
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    const QString text = w.prompts.warned[0].text;
    QCOMPARE(w.prompts.warned[0].title, QString("Sitzung öffnen"));
    // The warning has to name the file in the platform's spelling, give the reason and say that
    // nothing was changed.
    QVERIFY2(text.contains(QDir::toNativeSeparators(file)) && text.contains(problem) &&
                 text.contains("Es wurde nichts geändert."),
             qPrintable(text));
    compareShown(w, before);
}

void SessionsTest::undrawableSessionChangesNothing() {
    // Values each prompt takes, whose picture leaves the number range: the
    // session is shown, fails to draw, and everything is put back, the views
    // the session had switched included.
    modKomplex huge;
    huge.setStartValues();
    huge.setDegree(2);
    // On a circle of radius 1e10 the square term reaches 1e300 * 1e20 = 1e320, beyond the largest
    // double of about 1.8e308, although each value taken alone is finite.
    huge.KoeffRe = {0, 0, 1e300};
    huge.Radius = 1e10;
    huge.setView(-2, 2, -2, 2, 0.5, 0.5);
    QTemporaryDir dir;
    const QString file = dir.filePath("zu-gross.orbiskop");
    writeSession(file, {huge, true, {{"menStatusleiste", true}, {"menNullstellen", true}}});

    MainWindowFixture w;
    QVERIFY(w.show());
    type(w, squareMinusOne());
    const Shown before(w);
    // `Shown` does not hold the height, which the status bar switched on by the session could
    // change, so it is compared separately.
    const int height = w.window.height();
    w.openSession(file);
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QVERIFY2(w.prompts.warned[0].text.contains("lässt sich nicht zeichnen") &&
                 w.prompts.warned[0].text.contains("(Überlauf)"),
             qPrintable(w.prompts.warned[0].text));
    compareShown(w, before);
    QCOMPARE(w.window.height(), height);
}

void SessionsTest::cancelledOpenChangesNothing() {
    MainWindowFixture w;
    QVERIFY(w.show());
    type(w, squareMinusOne());
    const Shown before(w);
    // No value stands for a dialog that was cancelled.
    w.cdg.openAnswers = {std::nullopt};
    w.trigger("menSitzungOeffnen");
    QVERIFY(w.prompts.warned.empty());
    compareShown(w, before);
}

void SessionsTest::saveBeforeThePolynomialWarns() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.trigger("menSitzungSichern");
    // The warning has to come instead of the file dialog, not after it.
    QVERIFY(w.cdg.shown.empty());
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w.prompts.warned[0].title, QString("Sitzung sichern"));
    QVERIFY(w.prompts.warned[0].text.contains("noch kein Polynom"));
}

void SessionsTest::sessionDialogsKeepThePictureSaveSettings() {
    QTemporaryDir dir;
    MainWindowFixture w;
    QVERIFY(w.show());
    type(w, squareMinusOne());
    // The session dialogs use the same dialog object as "Bild speichern", so this name must be
    // back in place once they are done.
    w.cdg.FileName = dir.filePath("bild.bmp");
    const QString file = dir.filePath("eins.orbiskop");
    QVERIFY(save(w, file));
    w.openSession(file);
    QVERIFY(w.prompts.warned.empty());

    // The last two dialogs are read by position, which needs at least two entries.
    QVERIFY(w.cdg.shown.size() >= 2);
    const auto& save = w.cdg.shown[w.cdg.shown.size() - 2];
    QCOMPARE(save.dialog, QString("save"));
    QCOMPARE(save.title, QString("Sitzung sichern"));
    QCOMPARE(save.filter, QString("Orbiskop-Sitzung (*.orbiskop)|*.orbiskop"));
    QCOMPARE(save.defaultExt, QString("orbiskop"));
    // Records what the dialog proposed, not what was chosen: nothing before the first save, and
    // the saved file when the open dialog follows.
    QCOMPARE(save.fileName, QString());
    const auto& open = w.cdg.shown.back();
    QCOMPARE(open.dialog, QString("open"));
    QCOMPARE(open.title, QString("Sitzung öffnen"));
    QCOMPARE(open.fileName, file);
    // "Bild speichern" finds its own settings and the picture's name.
    QCOMPARE(w.cdg.DialogTitle, QString("Bild speichern"));
    QCOMPARE(w.cdg.Filter, QString("Bitmap (*.bmp)|*.bmp"));
    QCOMPARE(w.cdg.DefaultExt, QString("bmp"));
    QCOMPARE(w.cdg.FileName, dir.filePath("bild.bmp"));
}

void SessionsTest::failedSaveKeepsTheOlderFile() {
    QTemporaryDir dir;
    const QString file = dir.filePath("alt.orbiskop");
    QVERIFY(writeFile(file, "older session"));
    MainWindowFixture w;
    QVERIFY(w.show());
    type(w, squareMinusOne());
    w.cdg.saveAnswers = {file};
    {
        // The limit lasts only for this block, so the save is the one step that runs under it.
        FileSizeLimit full(64);
        w.trigger("menSitzungSichern");
    }
    QCOMPARE(contents(file), QByteArray("older session"));
    // Also rules out that a half-written file stays behind beside the old one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"alt.orbiskop"});
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w.prompts.warned[0].title, QString("Sitzung sichern"));
    QVERIFY2(w.prompts.warned[0].text.contains(QDir::toNativeSeparators(file)) &&
                 w.prompts.warned[0].text.contains("unverändert"),
             qPrintable(w.prompts.warned[0].text));
}

void SessionsTest::saveProposesTheFileOpenedByARelativeName() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("blatt"));
    // The canonical path, because the current directory is reported with symbolic links resolved;
    // a linked temporary folder would otherwise make the final comparison fail.
    const QString file = QDir(dir.path()).canonicalPath() + "/blatt/aufgabe.orbiskop";
    MainWindowFixture w;
    QVERIFY(w.show());
    type(w, squareMinusOne());
    QVERIFY(save(w, file));
    // As `cd kurs; orbiskop blatt/aufgabe.orbiskop` opens it.
    const QString started = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const bool opened = w.window.sessions().open("blatt/aufgabe.orbiskop");
    // Put back before `opened` is checked, as a failed check returns at once and would leave later
    // tests in the temporary folder.
    QVERIFY(QDir::setCurrent(started));
    QVERIFY(opened);

    w.cdg.saveAnswers = {std::nullopt};
    w.trigger("menSitzungSichern");
    QCOMPARE(w.cdg.shown.back().dialog, QString("save"));
    // The full path is expected although a relative one was opened: the current directory has
    // changed since, and the short name would now point elsewhere.
    QCOMPARE(w.cdg.shown.back().fileName, file);
}

void SessionsTest::viewsAreTheMenusWhicheverThereAre() {
    QTemporaryDir dir;
    MainWindowFixture w;
    QVERIFY(w.show());
    // A view added later, as the next version's will be.
    QAction* later = addRememberedView(ansicht(w), w.window.document(), "menSpaeter", "&Später");
    type(w, squareMinusOne());
    later->setChecked(true);
    w.item("menNullstellen")->setChecked(true);
    const QString file = dir.filePath("mit-ansichten.orbiskop");
    QVERIFY(save(w, file));
    const QJsonObject views =
        QJsonDocument::fromJson(contents(file)).object()["Ansicht"].toObject();
    // QJsonObject returns its keys sorted, so the list is alphabetical rather than in menu order.
    // A view added to the menu has to be added here too.
    QCOMPARE(
        views.keys(),
        (QStringList{"menDurchlaufsinn", "menEinfacheSchreibweise", "menGleicherMassstab",
                     "menKritischePunkte", "menKurvenschar", "menNullstellen", "menPhasenportrait",
                     "menRegler", "menSpaeter", "menStatusleiste", "menZweiEbenen"}));
    QCOMPARE(views["menSpaeter"].toBool(), true);

    // One view left out, one unknown: the first stays, the second is passed over.
    QJsonObject other = QJsonDocument::fromJson(contents(file)).object();
    // Replaces the whole "Ansicht" object, so "menNullstellen" is absent from this file and has to
    // stay on as it was.
    other["Ansicht"] = QJsonObject{{"menSpaeter", false}, {"menUnbekannt", true}};
    const QString otherFile = dir.filePath("andere.orbiskop");
    QVERIFY(writeFile(otherFile, QJsonDocument(other).toJson()));
    w.openSession(otherFile);
    QVERIFY(w.prompts.warned.empty());
    QVERIFY(!later->isChecked());
    QVERIFY(w.item("menNullstellen")->isChecked());
    w.openSession(file);
    QVERIFY(later->isChecked());
}

void SessionsTest::everyViewSwitchedOnDrawsOnce() {
    QTemporaryDir dir;
    const QString file = dir.filePath("alles.orbiskop");
    Typed everything = squareMinusOne();
    everything.allViews = true;
    {
        MainWindowFixture saving;
        QVERIFY(saving.show());
        type(saving, everything);
        QVERIFY(save(saving, file));
    }
    // The first window is gone by now and its views are forgotten; otherwise the second would
    // start with them on and the check before opening would fail.
    forgetSettings();
    MainWindowFixture opened;
    QVERIFY(opened.show());
    Typed line;
    line.re = {1, 1};
    line.im = {0, 0};
    type(opened, line);
    QVERIFY(!viewStates(opened).contains(true));
    // Counted after the first polynomial was drawn, so the difference covers the opening alone:
    // polynomial, colours and views together may cost one frame.
    const int before = opened.window.document().frames();
    opened.openSession(file);
    QVERIFY(opened.prompts.warned.empty());
    QVERIFY(!viewStates(opened).contains(false));
    QCOMPARE(opened.window.document().frames() - before, 1);
}

void SessionsTest::coloursAreRemembered() {
    {
        MainWindowFixture w;
        QVERIFY(w.show());
        // Answered in the order of the triggers: the first command gets a colour, the second is
        // cancelled and must leave nothing in the settings.
        w.cdg.colorAnswers = {Farbe(0x00C0FF), std::nullopt};
        w.trigger("menBkf");
        w.trigger("menHgf");
    }
    modKomplex next;
    next.setStartValues();
    // Comes after the start values, which stay wherever no colour was remembered, as the two
    // checks on background and original circle show.
    RememberedSettings().restoreColours(next);
    QCOMPARE(next.FarbeBild, Farbe(0x00C0FF));
    QCOMPARE(next.FarbeHintergrund, Farbe(0xFFFFFF));
    QCOMPARE(next.FarbeUrbild, Farbe(0xFF0000));
}

// A classmate's session shows its colours and views for as long as it is
// open; the next plain start shows what the user chose in the menus.
void SessionsTest::aSessionLeavesTheUsersOwnChoices() {
    {
        MainWindowFixture w;
        QVERIFY(w.show());
        w.cdg.colorAnswers = {Farbe(0x00C0FF)};
        w.trigger("menBkf");
        w.trigger("menNullstellen");
    }
    const QMap<QString, QString> own = rememberedOnDisk();
    // A `Farbe` holds red in its lowest byte, the text names red first: 0x00C0FF has red FF, green
    // C0 and blue 00, hence "#ffc000".
    QCOMPARE(own.value("Farben/Bildkreis"), QString("#ffc000"));
    QCOMPARE(own.value("Ansicht/menNullstellen"), QString("true"));

    QTemporaryDir dir;
    const QString file = dir.filePath("von-nebenan.orbiskop");
    modKomplex m;
    m.setStartValues();
    m.setDegree(1);
    m.KoeffRe = {0, 1};
    m.setView(-2, 2, -2, 2, 0.5, 0.5);
    m.FarbeHintergrund = 0x202020;
    m.FarbeKoordinaten = 0xC0C0C0;
    m.FarbeUrbild = 0x123456;
    m.FarbeBild = 0x00FF00;
    MainWindowFixture w;
    QVERIFY(w.show());
    Session classmates{m, true, {}};
    // Taken from the menu, so the session reverses the user's choice for "menNullstellen" and sets
    // the other views on, however many there are.
    for (const QAction* view : rememberedViews(ansicht(w))) {
        // Every view on but the one the user has on.
        classmates.views.emplace_back(view->objectName(), view->objectName() != "menNullstellen");
    }
    writeSession(file, classmates);
    w.openSession(file);
    QVERIFY(w.prompts.warned.empty());
    QCOMPARE(w.model.FarbeUrbild, Farbe(0x123456));
    QVERIFY(w.item("menRegler")->isChecked());
    QVERIFY(!w.item("menNullstellen")->isChecked());
    // The session is on show, yet the settings on disk are exactly those from before it was
    // opened.
    QCOMPARE(rememberedOnDisk(), own);

    // Chosen after the session, a view and a colour are remembered, and
    // nothing else of the session comes along.
    w.trigger("menRegler");
    w.cdg.colorAnswers = {Farbe(0x404040)};
    w.trigger("menHgf");
    QMap<QString, QString> expected = own;
    // "false", because the session had switched this view on and the trigger turns it off.
    expected["Ansicht/menRegler"] = "false";
    expected["Farben/Hintergrund"] = "#404040";
    QCOMPARE(rememberedOnDisk(), expected);
}

// Supplies main with the application object the windows need. The moc file is included here
// because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(SessionsTest)
#include "tst_sessions.moc"
