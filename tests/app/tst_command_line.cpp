/*
 * Starts the built program as a separate process without a display and judges it by what a caller
 * sees: exit code, printed messages and the files left behind. Before each test init() makes a
 * fresh folder with one session file and an empty home. The tests then hand arguments to run(),
 * which returns a Run, and read the written picture, film or PDF back. The _data functions supply
 * rows of arguments and expected results to the test of the same name. The tests that check
 * remembered settings write a settings file into the home before the program starts, since it is
 * read from there.
 */
#include "FileContents.h"
#include "FullDisk.h"
#include "GifReading.h"
#include "Poppler.h"
#include "SessionExample.h"
#include "SessionFile.h"
#include "VideoReading.h"
#include "modKomplex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdio>

namespace {

// The value -1 stands for a program that did not start, did not end in time or crashed. No test
// expects it, so a comparison with 0 or 1 fails in these cases as well.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The program as a script or a terminal starts it: without a display, in a
// home of its own, under a German locale.
Run run(const QStringList& arguments, const QString& home) {
    // The environment is the test's own with a few changes, so that PATH and library paths still
    // hold. QT_QPA_PLATFORM has to go too: an "offscreen" set for the test run would otherwise be
    // inherited and hide that the program needs a display.
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    // The program's settings then lie under `home`, as Orbiskop/Orbiskop.conf. Tests that prepare
    // or compare remembered choices depend on this path, and the user's own settings stay out of
    // the results.
    env.insert("XDG_CONFIG_HOME", home);
    // LC_ALL outranks LANG and the other LC_ variables, so the German texts and decimal commas the
    // tests look for don't depend on the machine's settings.
    env.insert("LC_ALL", "de_DE.UTF-8");
    program.setProcessEnvironment(env);
    program.start(ORBISKOP_PROGRAM, arguments);
    Run result;
    // False means a timeout after 60 s or a program that could not be started. The second wait
    // lets the killed process end before its QProcess is destroyed; the result keeps -1 and empty
    // texts.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return result;
    }
    // An exit code means something only after a normal exit; a crash is turned into -1 here.
    result.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    result.out = QString::fromUtf8(program.readAllStandardOutput());
    // Qt's own notes about the environment are not the program's messages.
    for (const QString& line : QString::fromUtf8(program.readAllStandardError()).split('\n')) {
        // Splitting at '\n' leaves an empty piece after the last line break, which is dropped. So
        // `err` stays empty when the program said nothing itself, and tests can ask for
        // err.isEmpty().
        if (!line.startsWith("QStandardPaths:") && !line.isEmpty()) {
            result.err += line + '\n';
        }
    }
    return result;
}

// A session without colours, as one typed by hand might be.
QByteArray withoutColours(const QByteArray& session) {
    // Removing a key that isn't there does nothing. Everything else in the session keeps its
    // value, though the text is laid out anew by toJson().
    QJsonObject json = QJsonDocument::fromJson(session).object();
    for (const char* key : {"FarbeHintergrund", "FarbeKoordinaten", "FarbeUrbild", "FarbeBild"}) {
        json.remove(key);
    }
    return QJsonDocument(json).toJson();
}

// The pixels of exactly that colour.
std::vector<QPoint> pixelsOf(const QImage& image, QRgb colour) {
    // The comparison takes in the alpha byte. A colour from qRgb() has alpha 255, so the image
    // must be opaque, as one in Format_RGB32 is; with antialiasing the blended edge pixels would
    // not be found.
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour) {
                found.push_back({x, y});
            }
        }
    }
    return found;
}

// How many pixels of that colour in `image` have none of it within a pixel
// in `other`, where no label covers them: LaTeX writes its labels in a font of
// its own, black in their white halo.
int unmatched(const QImage& image, const QImage& other, QRgb colour) {
    // This looks one way only: pixels of `image` that `other` lacks. Strokes that only `other` has
    // show up when the caller swaps the two. Both images must have the same size, because
    // other.pixel(p) is read without a bounds check.
    int missing = 0;
    for (const QPoint& p : pixelsOf(image, colour)) {
        bool near = false;
        // Testing `near` in both loop conditions ends the search at the first hit. The one pixel
        // of tolerance allows for two renderers rounding the same line to neighbouring pixels.
        for (int dy = -1; dy <= 1 && !near; ++dy) {
            for (int dx = -1; dx <= 1 && !near; ++dx) {
                // At the picture's border a neighbour may lie outside, for example (-1, 0) for p =
                // (0, 0); valid() keeps pixel() from being asked there.
                const QPoint q = p + QPoint(dx, dy);
                near = other.valid(q) && other.pixel(q) == colour;
            }
        }
        const QRgb there = other.pixel(p);
        // Equal red, green and blue count as a label: black (0, 0, 0) and white (255, 255, 255)
        // do, blue (0, 0, 255) does not. A white background would count as well, so the comparison
        // tells something only over a coloured one, as the phase portrait gives.
        const bool label = qRed(there) == qGreen(there) && qGreen(there) == qBlue(there);
        // The bool adds 1 for a pixel that has neither a match nor a label over it, otherwise 0.
        missing += !near && !label;
    }
    return missing;
}

} // namespace

// Qt Test calls the private slots in the order of their declaration and pairs each test with the
// slot of the same name ending in _data. init() runs again before every data row, so a row may
// overwrite or rename the session without touching the next one.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void helpAndVersionInGerman_data();
    void helpAndVersionInGerman();
    void exportWithoutWindow_data();
    void exportWithoutWindow();
    void pdfExport();
    void animateWithoutWindow_data();
    void animateWithoutWindow();
    void videoWithoutWindow_data();
    void videoWithoutWindow();
    void sameFilmInTwoRuns();
    void filmTargetsRefused_data();
    void filmTargetsRefused();
    void tikzCompilesToThePdfsPicture();
    void refused_data();
    void refused();
    void sessionNamedInAnyBytes();
    void batchLeavesTheRememberedChoices();
    void rememberedColoursFillWhatTheSessionLeavesOut();
    void rememberedViewsFillWhatTheSessionLeavesOut();
    void familyAsTheSessionCountsIt();
    void twoPlanesExported();
    void quotientExported();

private:
    // Owns the folder on disk: replacing or destroying the object deletes the folder with all that
    // the last test wrote into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_session;
    QString m_home;
};

// The session names the zeros' view and no other; rememberedViewsFillWhatTheSessionLeavesOut()
// depends on that. The home lies inside the test's folder as a subfolder, so it vanishes with it
// and doesn't appear where tests list the files.
void CommandLineTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_session = m_dir->filePath("sitzung.orbiskop");
    writeSession(m_session, {squareMinusOne(), true, {{"menNullstellen", true}}});
    m_home = m_dir->filePath("home");
    QDir().mkpath(m_home);
}

void CommandLineTest::helpAndVersionInGerman_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    // Pieces of the help rather than whole lines, so that the column widths and line breaks may
    // change without failing the test.
    const QStringList help{"Aufruf:",
                           "[Optionen] DATEI",
                           "--export <BILD>",
                           "--size <BREITExHOEHE>",
                           "--dpi <DPI>",
                           "--formula",
                           "--counts",
                           "Schreibt das Bild der Sitzung DATEI",
                           "Argumente:",
                           "--animate <BEWEGUNG>",
                           "radius:R0:R1[:lin|:log]",
                           "--frames <N>",
                           "--fps <F>"};
    QTest::newRow("--help") << QStringList{"--help"} << help;
    QTest::newRow("-h") << QStringList{"-h"} << help;
    QTest::newRow("--version") << QStringList{"--version"} << QStringList{"Orbiskop 1.0.0"};
}

void CommandLineTest::helpAndVersionInGerman() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    const Run r = run(arguments, m_home);
    QCOMPARE(r.exitCode, 0);
    for (const QString& text : expected) {
        QVERIFY2(r.out.contains(text), qPrintable(text + " not in:\n" + r.out));
    }
}

// An invalid QSize() marks a vector picture, for which exportWithoutWindow() looks at the SVG's
// width instead of pixels and dpi. The first row fixes the defaults: 1800 x 1200 pixels at 300
// dpi, which is 6 x 4 inches.
void CommandLineTest::exportWithoutWindow_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dpi");
    QTest::newRow("PNG as it comes") << "bild.png" << QStringList{} << QSize(1800, 1200) << 300;
    QTest::newRow("PNG of a size")
        << "bild.png" << QStringList{"--size", "3000x2000"} << QSize(3000, 2000) << 300;
    // Also covers an ending in capitals and both ways to give a value, "--size=640x480" and "--dpi
    // 150".
    QTest::newRow("PNG at 150 dpi, with notes")
        << "BILD.PNG" << QStringList{"--size=640x480", "--dpi", "150", "--formula", "--counts"}
        << QSize(640, 480) << 150;
    // A vector picture's size is in centimetres and may have parts, here with a decimal comma.
    // Pixels may not: see "pixels in parts" in refused_data().
    QTest::newRow("SVG") << "bild.svg" << QStringList{"--size", "12,5x8"} << QSize() << 0;
}

void CommandLineTest::exportWithoutWindow() {
    QFETCH(QString, picture);
    QFETCH(QStringList, options);
    QFETCH(QSize, size);
    QFETCH(int, dpi);
    const QString file = m_dir->filePath(picture);
    const Run r = run(QStringList{"--export", file} + options + QStringList{m_session}, m_home);
    QVERIFY2(r.exitCode == 0 && r.err.isEmpty(), qPrintable(r.err));
    if (size.isValid()) {
        const QImage image(file, "PNG");
        QCOMPARE(image.size(), size);
        // PNG stores the resolution as whole dots per metre, and an inch is 0.0254 m: 150 dpi
        // gives 150 / 0.0254 = 5905.5, rounded to 5906, and 300 dpi gives 11811.
        QCOMPARE(image.dotsPerMeterX(), qRound(dpi / 0.0254));
    } else {
        // 12,5 cm are 125 mm. The text is matched up to the second decimal; further digits and the
        // unit are left open.
        QVERIFY(contents(file).contains("width=\"125.01"));
    }
}

void CommandLineTest::pdfExport() {
    if (!Poppler::available()) {
        QSKIP("poppler-utils are missing (scripts/install-packages test installs them)");
    }
    const QString file = m_dir->filePath("bild.pdf");
    const Run r = run({"--export", file, "--formula", m_session}, m_home);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(Poppler::pages(file), 1);
    // The "-" sends the text to standard output, which Poppler::run() hands back. Finding "0,5"
    // shows that numbers in the picture are written with the German comma.
    const QString text = Poppler::run("pdftotext", {file, "-"});
    QVERIFY2(text.contains("0,5") && text.contains("w = f(z) = (1 + 0i) * z^2"), qPrintable(text));
}

// The first row gives no --frames, --fps or --size and so fixes the defaults. The radius is
// written once as "0,5" and once as "0.5": both signs must be understood. The size 201x99 shows
// that a GIF may have odd sides, which an MP4 may not.
void CommandLineTest::animateWithoutWindow_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("fps");
    QTest::addColumn<QSize>("size");
    QTest::newRow("growing radius, as it comes")
        << QStringList{"--animate", "radius:0,5:2"} << 120 << 30 << QSize(800, 600);
    QTest::newRow("growing radius, evenly, with the counts")
        << QStringList{"--animate", "radius:0.5:2:lin", "--frames", "12",      "--fps",
                       "7",         "--size",           "320x240",  "--counts"}
        << 12 << 7 << QSize(320, 240);
    // The negative imaginary part stands inside the motion's value, where its minus sign must not
    // be taken for the start of an option.
    QTest::newRow("wandering centre")
        << QStringList{"--animate=zentrum:1:-0,5", "--frames=3", "--fps=1", "--size=201x99"} << 3
        << 1 << QSize(201, 99);
    QTest::newRow("walked point, with the notes")
        << QStringList{"--animate", "durchlauf", "--frames", "5",      "--fps",
                       "60",        "--formula", "--counts", "--size", "400x300"}
        << 5 << 60 << QSize(400, 300);
}

void CommandLineTest::animateWithoutWindow() {
    QFETCH(QStringList, options);
    QFETCH(int, frames);
    QFETCH(int, fps);
    QFETCH(QSize, size);
    const QString file = m_dir->filePath("film.gif");
    const Run r = run(options + QStringList{file, m_session}, m_home);
    QVERIFY2(r.exitCode == 0 && r.err.isEmpty(), qPrintable(r.err));
    const std::optional<ReadFilm> film = readFilm(file);
    QVERIFY(film);
    QCOMPARE(film->screen, size);
    QCOMPARE(int(film->frames.size()), frames);
    // A loop count of 0 in a GIF means that it repeats without end. An empty optional, for a film
    // without a loop count, would fail here.
    QCOMPARE(film->loops, std::optional<int>(0));
    int time = 0;
    for (const int delay : film->delays) {
        time += delay;
    }
    // GIF delays are whole hundredths of a second, so one frame can't be exact and the sum is
    // checked instead. 120 frames at 30 fps must take 100 * 120 / 30 = 400 hundredths. A fixed
    // delay of 3 would give 360 and fail: the rounding has to be spread over the frames.
    QVERIFY2(std::abs(time - 100.0 * frames / fps) <= 1, qPrintable(QString::number(time)));
}

// The capital ending of the WebM row shows that the format is chosen without regard to case.
void CommandLineTest::videoWithoutWindow_data() {
    QTest::addColumn<QString>("film");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("fps");
    QTest::newRow("MP4") << "film.mp4"
                         << "h264" << 25;
    QTest::newRow("WebM") << "FILM.WEBM"
                          << "vp9" << 30;
}

void CommandLineTest::videoWithoutWindow() {
    QFETCH(QString, film);
    QFETCH(QString, codec);
    QFETCH(int, fps);
    const QString file = m_dir->filePath(film);
    const Run r = run({"--animate", "radius:0,5:2", "--frames", "12", "--fps", QString::number(fps),
                       "--size", "320x240", "--counts", file, m_session},
                      m_home);
    QVERIFY2(r.exitCode == 0 && r.err.isEmpty(), qPrintable(r.err));
    const std::optional<ReadVideo> video = readVideo(file);
    QVERIFY(video);
    QCOMPARE(video->codec, codec);
    QCOMPARE(video->pixelFormat, QString("yuv420p"));
    QCOMPARE(video->size, QSize(320, 240));
    QCOMPARE(video->frames, 12);
    // Both rates in the rows are whole numbers, so the rate read back can be compared directly
    // with the one asked for.
    QCOMPARE(video->rate, double(fps));
    if (codec == "h264") {
        QVERIFY(video->indexFirst);
    }
}

void CommandLineTest::sameFilmInTwoRuns() {
    // The portrait gives more colours than a GIF holds.
    const QString coloured = m_dir->filePath("farbig.orbiskop");
    // With more colours than the 256 a GIF palette can hold, the program has to choose a palette,
    // and that choice must come out the same in both runs. A picture with few colours would not
    // put this to the test.
    writeSession(coloured, {squareMinusOne(), true, {{"menPhasenportrait", true}}});
    QByteArray first;
    // Two processes rather than two exports in one: state that differs from process to process,
    // such as Qt's hash seed, could change the order of colours and with it the bytes.
    for (const char* name : {"eins.gif", "zwei.gif"}) {
        const QString file = m_dir->filePath(name);
        const Run r = run({"--animate", "radius:0,5:2", "--frames", "6", "--size", "300x200",
                           "--counts", file, coloured},
                          m_home);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        if (first.isEmpty()) {
            first = contents(file);
        } else {
            QVERIFY(contents(file) == first);
        }
    }
    // Guards the comparison above: if the program wrote an empty first file, `first` would stay
    // empty and the second round would compare nothing.
    QVERIFY(readFilm(m_dir->filePath("eins.gif")));
}

// An empty target stands for the full disk, whose path is known only once the test has mounted it.
// "%1" in a message is replaced by the path of the film.
void CommandLineTest::filmTargetsRefused_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    QTest::newRow("a folder") << "ordner.gif"
                              << "„%1“ ist ein Ordner.";
    QTest::newRow("a link to a device") << "voll.gif"
                                        << "ein Gerät.";
    QTest::newRow("a full disk") << ""
                                 << "Der Datenträger ist voll.";
}

void CommandLineTest::filmTargetsRefused() {
    QFETCH(QString, target);
    QFETCH(QString, message);
    // Lives to the end of the test, because the full-disk row still reads the old film and the
    // directory from it after the run.
    const FullDisk disk(FullDisk::Partly);
    QString file = m_dir->filePath(target);
    if (target.isEmpty()) {
        // Only this row needs the mounted disk, so only it is skipped without root's rights; the
        // other two rows run for any user.
        if (!disk.mounted()) {
            QSKIP("a disk of the test's own can only be mounted by root");
        }
        file = disk.filePath("alt.gif");
        // An older film already lies at the target. The refused export must leave it as it was,
        // which is compared at the end.
        QVERIFY(writeFile(file, FullDisk::olderContents()));
    }
    // The folder and the link are made for every row, whichever is the target, so that the checks
    // after the run can be the same for all three.
    QDir(m_dir->path()).mkdir("ordner.gif");
    QFile::link("/dev/full", m_dir->filePath("voll.gif"));
    const Run r = run({"--animate", "radius:0,5:2", "--frames", "20", file, m_session}, m_home);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(message.arg(QDir::toNativeSeparators(file))), qPrintable(r.err));
    // A program that replaces its target by renaming a finished file over it could put a film in
    // place of the link. Both must still be what they were.
    QVERIFY(QFileInfo(m_dir->filePath("ordner.gif")).isDir());
    QCOMPARE(QFileInfo(m_dir->filePath("voll.gif")).symLinkTarget(), QString("/dev/full"));
    // QDir::System is needed to list voll.gif, since a link to a device is not a regular file. The
    // home and ordner.gif are folders and stay out of the list, while a half-written film left
    // behind would appear.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{"sitzung.orbiskop", "voll.gif"}));
    if (target.isEmpty()) {
        QCOMPARE(contents(file), FullDisk::olderContents());
        QCOMPARE(disk.entries(), (QStringList{"alt", "alt.gif"}));
    }
}

void CommandLineTest::tikzCompilesToThePdfsPicture() {
    if (!Poppler::available() || QStandardPaths::findExecutable("pdflatex").isEmpty()) {
        QSKIP("poppler-utils or pdflatex are missing (scripts/install-packages test installs "
              "them)");
    }
    // z^3 - 1 with every view on.
    modKomplex m;
    m.setStartValues();
    m.Radius = 1.5;
    m.setDegree(3);
    // The index is the power of z: {-1, 0, 0, 1} is -1 + 0z + 0z^2 + 1z^3. Degree 3 therefore
    // takes four entries.
    m.KoeffRe = {-1, 0, 0, 1};
    m.setView(-3, 3, -2, 2, 0.5, 0.5);
    const QString session = m_dir->filePath("kubik.orbiskop");
    writeSession(session, {m,
                           false,
                           {{"menNullstellen", true},
                            {"menGleicherMassstab", true},
                            {"menDurchlaufsinn", true},
                            {"menPhasenportrait", true}}});
    // A folder of their own for the .tex file, its portrait and what LaTeX writes beside them.
    const QString folder = m_dir->filePath("blatt");
    QVERIFY(QDir().mkpath(folder));
    // The same session and the same options for both formats, so that any difference between the
    // two pictures comes from the way they are written.
    for (const char* picture : {"kubik.tex", "kubik.pdf"}) {
        const Run r = run(
            {"--export", QDir(folder).filePath(picture), "--formula", "--counts", session}, m_home);
        QVERIFY2(r.exitCode == 0 && r.err.isEmpty(), qPrintable(r.err));
    }
    // The portrait goes beside the .tex file as a picture named after it. LaTeX runs with this
    // folder as its working directory, so it can be found there by its bare name.
    QVERIFY(QFile::exists(QDir(folder).filePath("kubik-phase.png")));

    QProcess latex;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LANG", "de_DE.UTF-8");
    env.insert("LC_ALL", "de_DE.UTF-8");
    latex.setProcessEnvironment(env);
    latex.setWorkingDirectory(folder);
    // The job name makes LaTeX write tikz.pdf; without it the output would be kubik.pdf, over the
    // program's own PDF it is to be compared with. The other two options keep LaTeX from waiting
    // for input and turn the first error into a failing exit code.
    latex.start("pdflatex",
                {"-interaction=nonstopmode", "-halt-on-error", "-jobname=tikz", "kubik.tex"});
    QVERIFY(latex.waitForFinished(120000));
    // An error that halts LaTeX stands near the end of its output, hence the last 2000 bytes.
    QVERIFY2(latex.exitCode() == 0, latex.readAllStandardOutput().right(2000).constData());

    // Text unsmoothed as well, so that a label's pixels are black or white.
    const auto render = [&](const QString& pdf, const QString& stem) {
        // With smoothing off, a stroke's pixels have exactly the stroke's colour, which pixelsOf()
        // and unmatched() depend on. -singlefile leaves the page number out of the name, so the
        // picture is found as stem.png. The conversion to RGB32 makes each pixel opaque, as qRgb()
        // colours are.
        Poppler::run("pdftoppm", {"-r", "100", "-png", "-aa", "no", "-aaVector", "no",
                                  "-singlefile", pdf, m_dir->filePath(stem)});
        return QImage(m_dir->filePath(stem + ".png")).convertToFormat(QImage::Format_RGB32);
    };
    const QImage tikz = render(QDir(folder).filePath("tikz.pdf"), "t");
    const QImage pdf = render(QDir(folder).filePath("kubik.pdf"), "p");
    // Two failed renderings would both be null images of equal size and pass the next comparison,
    // so one of them is checked first.
    QVERIFY(!pdf.isNull());
    QCOMPARE(tikz.size(), pdf.size());
    for (const QRgb colour : {qRgb(0, 0, 255), qRgb(255, 0, 0)}) {
        // Without a good number of curve pixels, the two zeros below would hold for an empty
        // picture too.
        QVERIFY(pixelsOf(pdf, colour).size() > 500);
        // The first direction finds strokes that the TikZ picture lacks, the second those it has
        // in excess.
        QCOMPARE(unmatched(pdf, tikz, colour), 0);
        QCOMPARE(unmatched(tikz, pdf, colour), 0);
    }
}

// "@session" stands for the path of the test's session file. An empty third column leaves the
// valid session from init() in place, so that the arguments alone are at fault; otherwise its
// bytes replace that file.
void CommandLineTest::refused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("session");
    const QString picture = "ausgabe.png";
    QTest::newRow("session not JSON") << QStringList{"--export", picture, "@session"}
                                      << "lässt sich nicht öffnen" << QByteArray("kein JSON");
    QTest::newRow("session of a newer version")
        << QStringList{"--export", picture, "@session"} << "neueren Orbiskop-Version"
        << QByteArray("{\"format\": \"orbiskop-sitzung\", \"version\": 9}");
    // A well-formed session whose numbers are each within a double's range, but not their product:
    // on the circle of radius 10 the term 1e308 * z reaches 1e309, above the largest double of
    // about 1.8e308.
    QTest::newRow("session that cannot be drawn")
        << QStringList{"--export", picture, "@session"}
        << "lässt sich nicht zeichnen: Ihre Werte ergeben kein darstellbares Bild (Überlauf)"
        << QByteArray("{\"format\": \"orbiskop-sitzung\", \"version\": 1, \"Grad\": 1, "
                      "\"KoeffRe\": [\"0\", \"1e308\"], \"KoeffIm\": [\"0\", \"0\"], "
                      "\"Radius\": \"10\", \"ZentrumRe\": \"0\", \"ZentrumIm\": \"0\", "
                      "\"RandLinks\": \"-1\", \"RandRechts\": \"1\", \"RandUnten\": \"-1\", "
                      "\"RandOben\": \"1\", \"RasterRe\": \"0.5\", \"RasterIm\": \"0.5\", "
                      "\"chkAusschnitt\": false}");
    // refused() puts no folder before a name ending in .orbiskop, so this one is looked up in the
    // test's working directory.
    QTest::newRow("no session file") << QStringList{"--export", picture, "fehlt.orbiskop"}
                                     << "Die Datei gibt es nicht." << QByteArray();
    QTest::newRow("unknown format")
        << QStringList{"--export", "bild.jpg", "@session"}
        << "ist unbekannt: Die Datei muss auf .png, .svg, .pdf oder .tex enden." << QByteArray();
    // The folder "fehlt" is not made, so the arguments are in order and the failure comes from
    // writing the file.
    QTest::newRow("unwritable target") << QStringList{"--export", "fehlt/bild.png", "@session"}
                                       << "konnte nicht als" << QByteArray();
    QTest::newRow("size not a size")
        << QStringList{"--export", picture, "--size", "3000*2000", "@session"}
        << "„3000*2000“ ist keine Größe" << QByteArray();
    QTest::newRow("pixels in parts")
        << QStringList{"--export", picture, "--size", "30.5x20", "@session"} << "keine Größe"
        << QByteArray();
    QTest::newRow("size too small")
        << QStringList{"--export", picture, "--size", "10x10", "@session"}
        << "zwischen 50 und 10000 Pixeln" << QByteArray();
    // 99999999999 doesn't fit into a 32-bit int. The answer must still be the one about the range,
    // not one about a wrapped or unreadable number.
    QTest::newRow("size too large")
        << QStringList{"--export", picture, "--size", "99999999999x10", "@session"}
        << "zwischen 50 und 10000 Pixeln" << QByteArray();
    QTest::newRow("dpi not a number")
        << QStringList{"--export", picture, "--dpi", "hoch", "@session"} << "keine Auflösung"
        << QByteArray();
    QTest::newRow("size without export") << QStringList{"--size", "10x10", "@session"}
                                         << "nur zusammen mit --export" << QByteArray();
    QTest::newRow("export without session")
        << QStringList{"--export", picture} << "Zu --export gehört die Sitzung" << QByteArray();
    QTest::newRow("two sessions") << QStringList{"--export", picture, "@session", "@session"}
                                  << "nur eine Sitzung" << QByteArray();
    QTest::newRow("unknown option")
        << QStringList{"--export", picture, "--farbe", "rot", "@session"} << "farbe"
        << QByteArray();
    // Refused before a window would need a display.
    QTest::newRow("unknown option alone")
        << QStringList{"--unknown-option"} << "Unbekannte Option 'unknown-option'." << QByteArray();
    QTest::newRow("unknown short option with a session")
        << QStringList{"-x", "@session"} << "Unbekannte Option 'x'." << QByteArray();
    // "fusion" belongs to Qt's -style. It must not be taken for a session, nor keep the option
    // after it from being noticed.
    QTest::newRow("unknown option after one of Qt's")
        << QStringList{"-style", "fusion", "--farbe"} << "Unbekannte Option 'farbe'."
        << QByteArray();
    const QString film = "film.gif";
    // Puts the options between the motion and the film, with the valid GIF name and the session
    // last, so that a row differs from a working call only in what it tests.
    const auto animate = [&](const QString& motion, const QStringList& options = {}) {
        return QStringList{"--animate", motion} + options + QStringList{film, "@session"};
    };
    QTest::newRow("MP4 of an odd width")
        << QStringList{"--animate", "durchlauf", "--size", "321x240", "film.mp4", "@session"}
        << "Breite und Höhe eines MP4-Films müssen gerade Zahlen sein." << QByteArray();
    QTest::newRow("film of no motion")
        << animate("kreis") << "„kreis“ ist keine Bewegung: radius:R0:R1[:lin|:log]"
        << QByteArray();
    QTest::newRow("radius without its end")
        << animate("radius:0,5") << "keine Bewegung" << QByteArray();
    QTest::newRow("radius not a number")
        << animate("radius:klein:2") << "keine Bewegung" << QByteArray();
    QTest::newRow("radius of no scale")
        << animate("radius:0,5:2:quadratisch") << "keine Bewegung" << QByteArray();
    QTest::newRow("centre without its imaginary part")
        << animate("zentrum:1") << "keine Bewegung" << QByteArray();
    QTest::newRow("radius 0") << animate("radius:0:2") << "größer als 0" << QByteArray();
    // 1 and, two rows on, 1001 lie just outside the allowed 2 to 1000 and pin both ends of the
    // range.
    QTest::newRow("one frame") << animate("durchlauf", {"--frames", "1"})
                               << "zwischen 2 und 1000 Bilder" << QByteArray();
    QTest::newRow("too many frames")
        << animate("durchlauf", {"--frames=1001"}) << "zwischen 2 und 1000 Bilder" << QByteArray();
    QTest::newRow("frames not a number")
        << animate("durchlauf", {"--frames", "viele"})
        << "„viele“ ist keine ganze Zahl für --frames." << QByteArray();
    QTest::newRow("no frames a second")
        << animate("durchlauf", {"--fps", "0"}) << "Bilder pro Sekunde" << QByteArray();
    QTest::newRow("film too small") << animate("durchlauf", {"--size", "10x10"})
                                    << "zwischen 50 und 4000 Pixeln" << QByteArray();
    QTest::newRow("film size in parts")
        << animate("durchlauf", {"--size", "320,5x240"})
        << "keine Größe der Form BREITExHOEHE in Pixeln" << QByteArray();
    QTest::newRow("film of an unknown format")
        << QStringList{"--animate", "durchlauf", "film.avi", "@session"}
        << "muss auf .gif, .mp4 oder .webm enden" << QByteArray();
    QTest::newRow("film without session")
        << QStringList{"--animate", "durchlauf", film}
        << "Zu --animate gehören der Film und die Sitzung" << QByteArray();
    QTest::newRow("frames without a film")
        << QStringList{"--frames", "10", "@session"}
        << "Die Option --frames gilt nur zusammen mit --animate." << QByteArray();
    QTest::newRow("film and picture at once")
        << QStringList{"--export", picture, "--animate", "durchlauf", film, "@session"}
        << "--export und --animate schließen einander aus." << QByteArray();
    QTest::newRow("film of a session that is not one")
        << animate("durchlauf") << "lässt sich nicht öffnen" << QByteArray("kein JSON");
    QTest::newRow("film into a folder that is not there")
        << QStringList{"--animate", "durchlauf", "fehlt/film.gif", "@session"}
        << "Die Animation konnte nicht als" << QByteArray();
    // The session can be drawn as it stands; only the motion leaves the number range. At the final
    // radius 1e200 the square reaches 1e400, beyond a double's 1.8e308, so the refusal has to come
    // while the frames are made.
    QTest::newRow("frame beyond the number range")
        << animate("radius:1:1e200", {"--frames", "3"})
        << "Ein Bild der Animation lässt sich nicht zeichnen (Überlauf)." << QByteArray();
    // The size of a vector picture is given in centimetres, so --dpi would have no effect. It is
    // refused rather than silently ignored, and the message names the format in question.
    QTest::newRow("dpi of an SVG")
        << QStringList{"--export", "bild.svg", "--dpi", "150", "@session"}
        << "Die Option --dpi gilt nur für ein PNG-Bild; die Größe eines SVG-Bildes steht in "
           "Zentimetern."
        << QByteArray();
    QTest::newRow("dpi of a PDF")
        << QStringList{"--export", "bild.pdf", "--dpi=600", "--size", "12x8", "@session"}
        << "Die Option --dpi gilt nur für ein PNG-Bild; die Größe eines PDF-Bildes steht in "
           "Zentimetern."
        << QByteArray();
}

void CommandLineTest::refused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(QByteArray, session);
    // Done before the run, so the path stays the same and only the contents change.
    if (!session.isEmpty()) {
        QVERIFY(writeFile(m_session, session));
    }
    // Names of pictures and films are moved into the test's folder, where the listing below sees
    // whatever gets written: "fehlt/bild.png" becomes a path under m_dir. The session's path,
    // already complete, ends in .orbiskop and is left alone.
    for (QString& argument : arguments) {
        argument.replace("@session", m_session);
        for (const char* ending : {".png", ".jpg", ".svg", ".pdf", ".gif", ".avi", ".mp4"}) {
            if (argument.endsWith(ending)) {
                argument = m_dir->filePath(argument);
            }
        }
    }
    const Run r = run(arguments, m_home);
    // Exactly 1, the program's own refusal; a crash or a timeout would give -1.
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // Where the session itself is at fault, the message must also name the file.
    if (!session.isEmpty()) {
        QVERIFY2(r.err.contains(QDir::toNativeSeparators(m_session)), qPrintable(r.err));
    }
    // A refused call leaves nothing behind, not even an empty or half-written picture. The home is
    // a folder and isn't listed here.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"sitzung.orbiskop"});
}

void CommandLineTest::sessionNamedInAnyBytes() {
    // A byte that is not UTF-8 (an "ü" from an old Latin-1 disk), which
    // Qt's arguments and file names hold only as U+FFFD.
    const QByteArray name = QFile::encodeName(m_dir->path()) + "/\xfc"
                                                               "bung.orbiskop";
    // std::rename takes the bytes as they are, which QFile::rename could not be given. The literal
    // above is split after \xfc because "b" is a hexadecimal digit and would otherwise be read as
    // part of the escape. From here on m_session names no file.
    QCOMPARE(std::rename(QFile::encodeName(m_session).constData(), name.constData()), 0);
    // run() is of no use here: it passes its arguments as QString, which can't hold the stray
    // byte.
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.insert("XDG_CONFIG_HOME", m_home);
    program.setProcessEnvironment(env);
    // The shell hands the name on as the bytes it is.
    program.setWorkingDirectory(m_dir->path());
    // The word after the command string becomes $0, here the program's path. The shell expands
    // *.orbiskop to the one session in the folder, bytes unchanged, and exec puts the program in
    // the shell's place, so its exit status arrives directly.
    program.start("/bin/sh", {"-c", "exec \"$0\" --export bild.png *.orbiskop", ORBISKOP_PROGRAM});
    QVERIFY(program.waitForFinished(60000));
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
             program.readAllStandardError().constData());
    QCOMPARE(QImage(m_dir->filePath("bild.png")).size(), QSize(1800, 1200));
}

void CommandLineTest::batchLeavesTheRememberedChoices() {
    const QString settings = m_home + "/Orbiskop/Orbiskop.conf";
    QDir().mkpath(m_home + "/Orbiskop");
    // Each remembered value that the session also sets differs from it: the zeros are off here and
    // on there, the background white here and green there. If the program stored the session's
    // choices, the file would change.
    const QByteArray remembered = "[Ansicht]\nmenNullstellen=false\nmenStatusleiste=true\n\n"
                                  "[Farben]\nHintergrund=#ffffff\n";
    QVERIFY(writeFile(settings, remembered));
    QTemporaryDir dir;
    modKomplex m = squareMinusOne();
    m.FarbeHintergrund = 0x00FF00;
    writeSession(dir.filePath("s.orbiskop"), {m, true, {{"menNullstellen", true}}});
    const Run r = run({"--export", dir.filePath("b.png"), dir.filePath("s.orbiskop")}, m_home);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Compared byte for byte, so that even rewriting the same values in another order or layout
    // would be noticed.
    QCOMPARE(contents(settings), remembered);
}

void CommandLineTest::rememberedColoursFillWhatTheSessionLeavesOut() {
    QDir().mkpath(m_home + "/Orbiskop");
    // Green differs from the white background the test's session names, so the corner pixel tells
    // which of the two was used.
    QVERIFY(writeFile(m_home + "/Orbiskop/Orbiskop.conf", "[Farben]\nHintergrund=#00ff00\n"));
    const QString plain = m_dir->filePath("ohne-farben.orbiskop");
    QVERIFY(writeFile(plain, withoutColours(contents(m_session))));
    const QString picture = m_dir->filePath("gruen.png");
    const Run r = run({"--export", picture, plain}, m_home);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Pixel (1, 1) lies in the corner, away from the curves, and shows the plain background. The
    // leading FF is the opaque alpha byte that pixel() returns.
    QCOMPARE(QImage(picture).pixel(1, 1), QRgb(0xFF00FF00));

    // The session's own colours come first.
    const QString white = m_dir->filePath("weiss.png");
    QCOMPARE(run({"--export", white, m_session}, m_home).exitCode, 0);
    QCOMPARE(QImage(white).pixel(1, 1), QRgb(0xFFFFFFFF));
}

void CommandLineTest::rememberedViewsFillWhatTheSessionLeavesOut() {
    QDir().mkpath(m_home + "/Orbiskop");
    QVERIFY(writeFile(m_home + "/Orbiskop/Orbiskop.conf", "[Ansicht]\nmenPhasenportrait=true\n"));
    // The session names the zeros only: the portrait comes from the home.
    const QString coloured = m_dir->filePath("farbig.png");
    const Run r = run({"--export", coloured, m_session}, m_home);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // The portrait's colour at this point isn't fixed; that the corner is no longer white is
    // enough.
    QVERIFY(QImage(coloured).pixel(1, 1) != QRgb(0xFFFFFFFF));

    // The session's own choice comes first.
    const QString plain = m_dir->filePath("ohne.orbiskop");
    // Here the view is named and set to false, which is not the same as leaving it out: the
    // remembered `true` must not win.
    writeSession(plain, {squareMinusOne(), true, {{"menPhasenportrait", false}}});
    const QString white = m_dir->filePath("weiss.png");
    QCOMPARE(run({"--export", white, plain}, m_home).exitCode, 0);
    QCOMPARE(QImage(white).pixel(1, 1), QRgb(0xFFFFFFFF));
}

void CommandLineTest::familyAsTheSessionCountsIt() {
    // The same session with the family of its own counts and with the first
    // ones: two pictures.
    QTemporaryDir dir;
    QStringList pictures;
    // Size{1, 1} against the default-made Size{}. If the export took no notice of the session's
    // counts, both pictures would be alike.
    for (const family::Size size : {family::Size{1, 1}, family::Size{}}) {
        Session session{squareMinusOne(), true, {{"menKurvenschar", true}}};
        session.familySize = size;
        const QString name = QString("schar-%1-%2").arg(size.circles).arg(size.rays);
        writeSession(dir.filePath(name + ".orbiskop"), session);
        pictures << dir.filePath(name + ".png");
        const Run r = run({"--export", pictures.back(), dir.filePath(name + ".orbiskop")}, m_home);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    }
    // Two pictures that could not be read would be equal null images and fail here as well.
    QVERIFY(QImage(pictures[0]) != QImage(pictures[1]));
}

// A session with two planes exports both: the circle in the left half, its
// image in the right one.
void CommandLineTest::twoPlanesExported() {
    const modKomplex m = squareMinusOne();
    const QString session = m_dir->filePath("zwei-ebenen.orbiskop");
    writeSession(session, {m, true, {{"menZweiEbenen", true}}});
    const QString file = m_dir->filePath("zwei-ebenen.png");
    const Run r = run({"--export", file, "--size", "800x400", session}, m_home);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QImage picture(file);
    // The designed colours, as the session keeps them: blue and red.
    const QRgb circle = qRgb(0, 0, 255);
    const QRgb image = qRgb(255, 0, 0);
    // A Farbe keeps blue in its highest byte and red in its lowest, the reverse of QRgb: 0xFF0000
    // is qRgb(0, 0, 255). The two checks tie the colours counted below to the model's.
    QCOMPARE(m.FarbeUrbild, Farbe(0xFF0000));
    QCOMPARE(m.FarbeBild, Farbe(0x0000FF));
    int circleLeft = 0, circleRight = 0, imageLeft = 0, imageRight = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Sets the alpha byte, so that a picture saved with or without an alpha channel
            // compares equal to the qRgb() colours.
            const QRgb pixel = picture.pixel(x, y) | 0xFF000000;
            // At a width of 800 the columns 0 to 399 are the left half. Only pixels of the pure
            // colour count; blended edge pixels go to neither sum.
            const bool left = x < picture.width() / 2;
            (left ? circleLeft : circleRight) += pixel == circle;
            (left ? imageLeft : imageRight) += pixel == image;
        }
    }
    // These two come first for a reason: the zeros demanded below would also hold for a picture
    // without any curves.
    QVERIFY(circleLeft > 100);
    QVERIFY(imageRight > 100);
    QCOMPARE(circleRight, 0);
    QCOMPARE(imageLeft, 0);
}

// A quotient's session exports with its caption and its three counts.
void CommandLineTest::quotientExported() {
    if (!Poppler::available()) {
        QSKIP("poppler-utils are missing (scripts/install-packages test installs them)");
    }
    modKomplex m = squareMinusOne();
    // f = z^2 / (z^2 + (-1 + 2i)z - 2i), and the denominator is (z - 1)(z + 2i). Within radius 1.5
    // lie the double zero at 0 and the pole at 1; the pole at -2i, at distance 2, lies outside. So
    // there are 2 zeros and 1 pole, and the winding number is 2 - 1 = 1.
    m.KoeffRe = {0, 0, 1};
    m.NennerRe = {0, -1, 1};
    m.NennerIm = {-2, 2, 0};
    m.Radius = 1.5;
    const QString session = m_dir->filePath("quotient.orbiskop");
    writeSession(session, {m, true, {}});
    const QString file = m_dir->filePath("bild.pdf");
    const Run r = run({"--export", file, "--formula", "--counts", session}, m_home);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // pdftotext breaks lines as the page does; simplified() turns every run of blanks and breaks
    // into one space, so a caption is found even when it wraps.
    const QString text = Poppler::run("pdftotext", {file, "-"}).simplified();
    for (const char* shown : {"/ ((1 + 0i) * z^2 + (-1 + 2i) * z^1", "Umlaufzahl um 0: 1",
                              "Nullstellen im Kreis: 2", "Polstellen im Kreis: 1"}) {
        QVERIFY2(text.contains(shown), qPrintable(text));
    }
}

// Without a GUI application the test itself needs no display either; reading pictures with QImage
// works without one.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
