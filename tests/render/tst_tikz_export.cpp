/*
 * Checks the TikZ export of one small plot from several sides. Regular expressions look for the
 * required lines in the exported text and for coordinates that no locale may alter, and a table of
 * strings covers the LaTeX escaping. The curves are then read back out of the text as segments and
 * compared with those the plot routine draws on a recorder of the same page size. The last test
 * has pdflatex compile a note full of special characters and reads the words back from the PDF.
 * The German default locale set before each test row would reveal a number formatted with a
 * decimal comma in the wrong place.
 */
#include "ExportPicture.h"
#include "PictureTarget.h"
#include "Poppler.h"
#include "RecordingCanvas.h"
#include "TikzCanvas.h"
#include "modKomplex.h"

#include <QFile>
#include <QFont>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

const QLocale german(QLocale::German, QLocale::Germany);

// f(z) = z^2 - 1 on the unit circle in -2 .. 2, -1.5 .. 1.5, the image
// curve in orange so that its colour is none of the others.
modKomplex squareMinusOne() {
    modKomplex m;
    m.setStartValues();
    m.setDegree(2);
    // The index is the power: -1 + 0·z + 1·z^2.
    m.KoeffRe = {-1, 0, 1};
    m.setView(-2, 2, -1.5, 1.5, 0.5, 0.5);
    // Red sits in the low byte, so 0x0080FF must come out as the HTML colour FF8000.
    m.FarbeBild = 0x0080FF;
    return m;
}

// The 15 x 10 cm recur as literals in the expected text and as the 10 in onPaper, so a change here
// has to be made there too.
PictureSettings tikz() {
    PictureSettings s;
    s.format = PictureFormat::Tikz;
    s.centimetres = QSizeF(15, 10);
    return s;
}

QFont labelFont() {
    QFont font("Liberation Sans Narrow");
    font.setPointSizeF(8.25);
    return font;
}

// The defaults give the plain plot without extras or notes. The export returns bytes, which are
// decoded as UTF-8 before anything is searched in them.
QString document(const modKomplex& m = squareMinusOne(), const ZeichnenExtras& extras = {},
                 const QStringList& notes = {}) {
    return QString::fromUtf8(
        exportTikz(m, extras, tikz(), labelFont(), notes, "bild-phase.png").document);
}

// 0.1 pt in centimetres.
constexpr double tolerance = 0.1 / 72.27 * 2.54;

// Both ends are in the picture's own coordinates, centimetres with y running upwards.
struct Segment {
    QPointF from;
    QPointF to;
};

// The segments of every \draw path of the colour, in the order written: a
// coordinate after "--" ends a segment, any other begins a subpath.
std::vector<Segment> drawnSegments(const QString& document, const QString& colour) {
    std::vector<Segment> segments;
    // The colour must follow the opening bracket directly and end at a comma or bracket, so "bild"
    // does not also match "urbild". Further options may land in the captured body, which is
    // harmless as long as they hold no pair of numbers in parentheses.
    const QRegularExpression path("\\\\draw\\[" + colour + "[,\\]]([^;]*);");
    const QRegularExpression step("(--)?\\s*\\((-?[0-9.]+),(-?[0-9.]+)\\)");
    for (auto paths = path.globalMatch(document); paths.hasNext();) {
        const QString body = paths.next().captured(1);
        QPointF last;
        for (auto steps = step.globalMatch(body); steps.hasNext();) {
            const QRegularExpressionMatch m = steps.next();
            const QPointF point(m.captured(2).toDouble(), m.captured(3).toDouble());
            // For (0,0) -- (1,0) -- (1,1) (2,2) -- (3,3) this yields three segments. (2,2) has no
            // "--" before it, so it only moves the starting point and no segment joins it to
            // (1,1).
            if (!m.captured(1).isEmpty()) {
                segments.push_back({last, point});
            }
            last = point;
        }
    }
    return segments;
}

// Each axis is compared by itself, with about 0.0035 cm allowed.
bool near(QPointF a, QPointF b) {
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// The recorder of a plot measured as the PDF's page, its marks as large.
class PageRecorder : public recording::Recorder<Canvas> {
public:
    explicit PageRecorder(PictureTarget& page)
        : Recorder(page.size()), m_unitsPerPixel(page.unitsPerPixel()) {}
    double unitsPerPixel() const override { return m_unitsPerPixel; }

private:
    double m_unitsPerPixel;
};

// True only if the program ended by itself within two minutes with exit code 0. A program that
// cannot be started also gives false, because the wait fails.
bool run(const QString& program, const QStringList& arguments, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

class TikzExportTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each data row, so a test may change the default locale
    // without affecting the next row.
    void init() { QLocale::setDefault(german); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void documentText_data();
    void documentText();
    void coordinatesArePlainUnderEveryLocale_data();
    void coordinatesArePlainUnderEveryLocale();
    void latexText_data();
    void latexText();
    void pathsAreTheDrawnPolylines_data();
    void pathsAreTheDrawnPolylines();
    void escapedNotesCompile();
};

// The patterns are matched in multiline mode: ^ and $ stand for the ends of a line, while \A and
// \z still mean the ends of the whole document.
void TikzExportTest::documentText_data() {
    QTest::addColumn<QString>("pattern");
    QTest::newRow("a comment first, naming the options")
        << "\\A% [^\\n]*15\\.0 x 10\\.0 cm[^\\n]*0\\.25 mm[^\\n]*\\n";
    QTest::newRow("the class") << "^\\\\documentclass\\[tikz\\]\\{standalone\\}$";
    QTest::newRow("no border beyond the size") << "^\\\\standaloneconfig\\{border=0pt\\}$";
    QTest::newRow("the picture's start")
        << "^\\\\begin\\{document\\}\\n\\\\begin\\{tikzpicture\\}\\[x=1cm,y=1cm,";
    QTest::newRow("its end, the document's")
        << "^\\\\end\\{tikzpicture\\}\\n\\\\end\\{document\\}\\n\\z";
    QTest::newRow("the export size") << "^\\\\useasboundingbox \\(0\\.0,0\\.0\\) rectangle "
                                        "\\(15\\.0,10\\.0\\);$";
    // 0.25 mm in TeX points: 0.25 / 25.4 * 72.27 = 0.7113.
    QTest::newRow("lines as wide as the PDF's") << "line width=0\\.7113pt,";
    QTest::newRow("the image curve's colour")
        << "^\\\\definecolor\\{bild\\}\\{HTML\\}\\{FF8000\\}$";
    QTest::newRow("the circle's colour") << "^\\\\definecolor\\{urbild\\}\\{HTML\\}\\{0000FF\\}$";
    QTest::newRow("the image curve drawn in its colour") << "^\\\\draw\\[bild\\] \\(";
    QTest::newRow("the axes drawn in theirs") << "^\\\\draw\\[koordinaten\\] \\(";
    // The label keeps its decimal comma while the coordinates of the same node need points.
    QTest::newRow("a label under the German locale, its minus in maths")
        << "^\\\\node\\[text=beschriftung\\] at \\([0-9.]+,[0-9.]+\\) \\{\\$-\\$1,5 \\};$";
    QTest::newRow("a label's leading blank kept") << "\\{\\\\ 0,5 \\};$";
    QTest::newRow("the note's power") << "z\\$\\^\\{2\\}\\$";
}

void TikzExportTest::documentText() {
    QFETCH(QString, pattern);
    const QString text = document(squareMinusOne(), {}, {"w = f(z) = z^2 - 1"});
    QVERIFY2(
        QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text).hasMatch(),
        qPrintable(pattern + " not in:\n" + text.left(3000)));
    QCOMPARE(text.count("\\begin{tikzpicture}"), 1);
}

void TikzExportTest::coordinatesArePlainUnderEveryLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("German") << german;
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
}

void TikzExportTest::coordinatesArePlainUnderEveryLocale() {
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    // A centre of many digits, so that no coordinate is short by chance.
    modKomplex m = squareMinusOne();
    // A third has no finite decimal form, so the digit limit below is really put to the test.
    m.ZentrumRe = 1.0 / 3;
    const QString text = document(m);
    const QRegularExpression coordinate("\\(([^()]*)\\)");
    // Both numbers need a decimal point, even whole ones such as 0.0. A decimal comma would leave
    // more than one comma in the pair and fail here.
    const QRegularExpression plain("^-?[0-9]+\\.[0-9]+,-?[0-9]+\\.[0-9]+$");
    int checked = 0;
    for (const QString& line : text.split('\n')) {
        // Continuation lines of a path start with two blanks and a parenthesis. The plot is
        // exported without notes, since a text such as f(z) on one of these lines would be taken
        // for a coordinate.
        if (!line.contains(QRegularExpression("^(\\\\draw|\\\\fill|\\\\clip|\\\\node|  \\()"))) {
            continue;
        }
        for (auto it = coordinate.globalMatch(line); it.hasNext();) {
            const QString pair = it.next().captured(1);
            QVERIFY2(plain.match(pair).hasMatch(), qPrintable(pair));
            for (const QString& number : pair.split(',')) {
                // Counts significant digits: -0.0123 loses its sign, point and leading zeros and
                // leaves 123, three digits. Trailing zeros do count.
                QString digits = number;
                digits.remove(QRegularExpression("[-.]"));
                digits.remove(QRegularExpression("^0+"));
                QVERIFY2(digits.size() <= 6, qPrintable(number));
            }
            ++checked;
        }
    }
    // Without this the test would pass if the line filter matched nothing.
    QVERIFY(checked > 2000);
}

void TikzExportTest::latexText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("latex");
    QTest::newRow("backslash") << "a\\b"
                               << "a\\textbackslash{}b";
    QTest::newRow("braces") << "{x}"
                            << "\\{x\\}";
    QTest::newRow("dollar, ampersand, hash, percent, underscore") << "$&#%_"
                                                                  << "\\$\\&\\#\\%\\_";
    QTest::newRow("tilde") << "~"
                           << "\\textasciitilde{}";
    // The whole run of digits after the caret goes into one exponent, not just the first digit.
    QTest::newRow("a power's digits") << "z^12+z"
                                      << "z$^{12}$+z";
    QTest::newRow("a caret without digits") << "a^b"
                                            << "a\\textasciicircum{}b";
    // Neighbouring superscript characters are likewise gathered into a single exponent.
    QTest::newRow("superscript digits") << "z³ z²⁰"
                                        << "z$^{3}$ z$^{20}$";
    QTest::newRow("minus") << "-1"
                           << "$-$1";
    QTest::newRow("minus sign") << "z³ − 1"
                                << "z$^{3}$ $-$ 1";
    QTest::newRow("umlauts and sharp s") << "Größe Ä"
                                         << "Gr{\\\"o}{\\ss}e {\\\"A}";
    // The closing German quote is the character that opens an English one, hence the two
    // backticks.
    QTest::newRow("German quotes") << "„z“"
                                   << ",,z``";
    // Only the leading blank is escaped; the trailing one stays as it is.
    QTest::newRow("leading blank kept") << " 0,5 "
                                        << "\\ 0,5 ";
    QTest::newRow("line break") << "a\nb"
                                << "a b";
    QTest::newRow("a character without a form") << "∑"
                                                << "?";
}

void TikzExportTest::latexText() {
    QFETCH(QString, text);
    QFETCH(QString, latex);
    QCOMPARE(TikzCanvas::latexText(text), latex);
}

void TikzExportTest::pathsAreTheDrawnPolylines_data() {
    QTest::addColumn<int>("curveWidth");
    QTest::addColumn<bool>("direction");
    QTest::newRow("designed curves") << 1 << false;
    QTest::newRow("wide curves") << 3 << false;
    QTest::newRow("with the direction marks") << 1 << true;
}

void TikzExportTest::pathsAreTheDrawnPolylines() {
    QFETCH(int, curveWidth);
    QFETCH(bool, direction);
    const modKomplex m = squareMinusOne();
    ZeichnenExtras extras;
    extras.curveWidth = curveWidth;
    extras.direction = direction;
    const QString text = document(m, extras);

    // What the plot routine draws, on a plot measured as the PDF's page.
    PictureTarget page(tikz(), PictureTarget::Use::Measuring);
    PageRecorder drawn(page);
    // The plot routine takes a model it may change, so it gets a copy and m keeps the colours
    // looked up below.
    modKomplex model = m;
    Zeichnen(model, drawn, false, extras);
    const double perUnit = page.centimetresPerUnit();
    // Default units run down from the top edge and TikZ runs up from the bottom, so a point 2.5 cm
    // below the top lies at y = 7.5.
    const auto onPaper = [&](QPointF p) {
        const QPointF units = drawn.toDefaultUnits(p);
        return QPointF(units.x() * perUnit, 10 - units.y() * perUnit);
    };
    for (const auto& [colour, value] :
         {std::pair{"urbild", m.FarbeUrbild}, {"bild", m.FarbeBild}}) {
        const std::vector<Segment> written = drawnSegments(text, colour);
        const std::vector<recording::Op> lines = drawn.lines(value);
        // A mismatch ends the test here, which keeps the index into written within range below.
        QCOMPARE(written.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const QPointF from = onPaper(lines[i].from);
            const QPointF to = onPaper(lines[i].to);
            // Segments are compared by position, start with start and end with end, so the order
            // and direction of drawing must agree as well.
            QVERIFY2(near(written[i].from, from) && near(written[i].to, to),
                     qPrintable(QString("%1 segment %2: (%3,%4)--(%5,%6) instead of "
                                        "(%7,%8)--(%9,%10)")
                                    .arg(colour)
                                    .arg(i)
                                    .arg(written[i].from.x())
                                    .arg(written[i].from.y())
                                    .arg(written[i].to.x())
                                    .arg(written[i].to.y())
                                    .arg(from.x())
                                    .arg(from.y())
                                    .arg(to.x())
                                    .arg(to.y())));
        }
    }
}

void TikzExportTest::escapedNotesCompile() {
    if (QStandardPaths::findExecutable("pdflatex").isEmpty() || !Poppler::available()) {
        QSKIP("pdflatex or poppler-utils are missing (scripts/install-packages test installs "
              "them)");
    }
    QTemporaryDir dir;
    // The closing \end{document} would cut the page short if its backslash or braces reached TeX
    // unescaped.
    const QString note = "\\ { } $ & # ^ _ % ~ z^2 z³ − 1 Größe „z“ \\end{document}";
    QFile file(dir.filePath("bild.tex"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        exportTikz(squareMinusOne(), {}, tikz(), labelFont(), {note}, "bild-phase.png").document);
    // Closing writes out the buffered text before pdflatex opens the file.
    file.close();
    // nonstopmode keeps TeX from waiting for input, and halt-on-error turns the first error into a
    // failing exit code.
    QVERIFY(
        run("pdflatex", {"-interaction=nonstopmode", "-halt-on-error", "bild.tex"}, dir.path()));
    QString text = Poppler::run("pdftotext", {dir.filePath("bild.pdf"), "-"});
    // An umlaut may be extracted as a letter plus a combining accent, and lines may break
    // anywhere; composing the characters and folding the white space makes the search independent
    // of both.
    text = text.normalized(QString::NormalizationForm_C).replace(QRegularExpression("\\s+"), " ");
    // The exponent comes back as an ordinary 3, and the minus as the mathematical sign, not a
    // hyphen.
    for (const char* piece : {"\\{}$&#", "% ", "z3 − 1", "end{document}", "Größe"}) {
        QVERIFY2(text.contains(QString::fromUtf8(piece)), qPrintable(piece + (" not in " + text)));
    }
}

QTEST_MAIN(TikzExportTest)
#include "tst_tikz_export.moc"
