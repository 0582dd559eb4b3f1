/*
 * Feeds scripted answers to the prompts for the view window, the radius, the centre and the curve
 * width, then checks what was asked, what was refused and what was stored. A test fills the
 * answers of a ScriptedPrompts, calls the asking function, often through run(), and reads the
 * asked and warned lists. A command goes through the data rows as an int, and targets(),
 * validAnswers() and validValues() list its parameters in the same order, so one position fits all
 * three. The default locale decides how numbers are written and read; cleanup() sets it back to
 * English.
 */
#include "ParameterPrompts.h"
#include "ScriptedPrompts.h"
#include "modKomplex.h"

#include <QLocale>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

QString localeTag(const QLocale& locale) {
    return locale == german ? "de" : "en";
}

// Answers are written with a point and typed as the locale under test writes them.
QString localised(QString text) {
    // Uses the default locale, so the locale of the row has to be set before this is called. The
    // parameter is a copy and the caller's text stays as it is. Each point becomes the decimal
    // sign, so under German 4.25 gives 4,25; a text with group separators would not survive this.
    return text.replace('.', QLocale().decimalPoint());
}

QStringList localisedAll(const QStringList& texts) {
    QStringList result;
    for (const QString& text : texts) {
        result << localised(text);
    }
    return result;
}

// Unscoped, so a value turns into the int that run(), titleOf() and the data rows work with.
enum Command { ViewWindow, Radius, Centre };

void run(int command, modKomplex& model, Prompts& prompts) {
    // A number outside the enumeration asks nothing here, while titleOf() and the helpers below
    // treat it as the centre. A new command therefore needs a case in each of these functions.
    switch (command) {
    case ViewWindow:
        askViewWindow(model, prompts);
        break;
    case Radius:
        askRadius(model, prompts);
        break;
    case Centre:
        askCentre(model, prompts);
        break;
    }
}

QString titleOf(int command) {
    switch (command) {
    case ViewWindow:
        return "Ausschnitt";
    case Radius:
        return "Radius";
    default:
        return "Zentrum";
    }
}

// The parameters a command's prompts write, in the order they are asked.
std::vector<double*> targets(int command, modKomplex& m) {
    switch (command) {
    // The pointers lead into m and are good only as long as it lives.
    case ViewWindow:
        // Positions 0 to 3 are the edges, 4 and 5 the grid steps; the tests below use these
        // numbers directly.
        return {&m.RandLinks, &m.RandRechts, &m.RandUnten, &m.RandOben, &m.RasterRe, &m.RasterIm};
    case Radius:
        return {&m.Radius};
    default:
        return {&m.ZentrumRe, &m.ZentrumIm};
    }
}

// Copies the current numbers, so a snapshot taken during a prompt does not change when later
// answers are stored.
std::vector<double> valuesOf(int command, modKomplex& m) {
    std::vector<double> values;
    for (const double* target : targets(command, m)) {
        values.push_back(*target);
    }
    return values;
}

// Every field different, so a default offered for the wrong parameter shows.
modKomplex distinctModel() {
    modKomplex m;
    // Comes first, so that the numbers assigned below are the ones that stand.
    m.setStartValues();
    m.RandLinks = -1.5;
    m.RandRechts = 2.5;
    m.RandUnten = -3;
    m.RandOben = 4.25;
    m.RasterRe = 0.5;
    m.RasterIm = 1;
    m.Radius = 0.75;
    m.ZentrumRe = -0.5;
    m.ZentrumIm = 2;
    return m;
}

// One valid script per command; the view window is 5 wide and 5 high.
QStringList validAnswers(int command) {
    switch (command) {
    case ViewWindow:
        return {"-2", "3", "-1", "4", "1", "0.5"};
    case Radius:
        return {"0.5"};
    default:
        return {"-1.5", "-2"};
    }
}

// The numbers of validAnswers(), to be changed together with it. Each differs from what
// distinctModel() holds for the same parameter, radius 0.5 against 0.75 for instance, so an answer
// that was not stored shows up.
std::vector<double> validValues(int command) {
    switch (command) {
    case ViewWindow:
        return {-2, 3, -1, 4, 1, 0.5};
    case Radius:
        return {0.5};
    default:
        return {-1.5, -2};
    }
}

// Compares exactly, where QCOMPARE on doubles allows a small relative difference. By their bits
// 0.0 and -0.0 count as different.
bool sameBits(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i])) {
            return false;
        }
    }
    return true;
}

QString listed(const std::vector<double>& values) {
    QStringList texts;
    for (double value : values) {
        // Seventeen significant digits tell neighbouring doubles apart, so a failure message shows
        // even a difference in the last bit.
        texts << QString::number(value, 'g', 17);
    }
    return texts.join(", ");
}

// The tests compare these warnings as whole strings, so a new wording in the prompts has to be
// copied here.
const QString leftWarning = "Der linke Rand muß numerisch sein.";
const QString rightWarning = "Der rechte Rand muß numerisch und größer als der linke Rand sein.";
const QString bottomWarning = "Der untere Rand muß numerisch sein.";
const QString topWarning = "Der obere Rand muß numerisch und größer als der untere Rand sein.";
const QString stepReWarning =
    "Das Raster der realen Achse muß numerisch und kleiner als die Breite sein.";
const QString stepImWarning =
    "Das Raster der imaginären Achse muß numerisch und kleiner als die Breite sein.";
// A step can be refused for two reasons with different texts: 0 and -1 get this one, while a step
// that is no number or reaches the width of 5 gets the one above.
const QString stepRePositive = "Das Raster der realen Achse muß größer als 0 sein.";
const QString stepImPositive = "Das Raster der imaginären Achse muß größer als 0 sein.";
const QString radiusWarning = "Der Radius muß eine positive Zahl sein.";
const QString centreReWarning = "Der Realteil des Zentrums muß numerisch sein.";
const QString centreImWarning = "Der Imaginärteil des Zentrums muß numerisch sein.";

} // namespace

class PromptsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(english); }

    void asksInOrderAndStoresAtOnce_data();
    void asksInOrderAndStoresAtOnce();
    void rejectsInvalidAnswer_data();
    void rejectsInvalidAnswer();
    void acceptsBoundaryValues_data();
    void acceptsBoundaryValues();
    void gridStepsKeepTickLimit_data();
    void gridStepsKeepTickLimit();
    void stepUpToTheLargestNumber();
    void noAnswerLeftRefused_data();
    void noAnswerLeftRefused();
    void spansBeyondNumberRangeRefused_data();
    void spansBeyondNumberRangeRefused();
    void replacesDefaultThatNoLongerHolds_data();
    void replacesDefaultThatNoLongerHolds();
    void confirmedDefaultStoresItsText_data();
    void confirmedDefaultStoresItsText();
    void captions_data();
    void captions();
    void curveWidthRefused_data();
    void curveWidthRefused();
};

void PromptsTest::asksInOrderAndStoresAtOnce_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QStringList>("defaults");

    const QStringList viewWindow{"Linker Rand:", "Rechter Rand:",       "Unterer Rand:",
                                 "Oberer Rand:", "Raster reale Achse:", "Raster imaginäre Achse:"};
    const QStringList centre{"Realteil des Zentrums:", "Imäginärteil des Zentrums:"};
    for (const QLocale& locale : {english, german}) {
        const QString tag = localeTag(locale) + ": ";
        // localisedAll() reads the default locale, so it is switched while the rows are built: the
        // default 4.25 is expected as 4,25 under German.
        QLocale::setDefault(locale);
        QTest::newRow(qPrintable(tag + "view window"))
            << locale << int(ViewWindow) << viewWindow
            << localisedAll({"-1.5", "2.5", "-3", "4.25", "0.5", "1"});
        QTest::newRow(qPrintable(tag + "radius"))
            << locale << int(Radius) << QStringList{"Neuer Radius:"} << localisedAll({"0.75"});
        QTest::newRow(qPrintable(tag + "centre"))
            << locale << int(Centre) << centre << localisedAll({"-0.5", "2"});
    }
    QLocale::setDefault(english);
}

void PromptsTest::asksInOrderAndStoresAtOnce() {
    QFETCH(QLocale, locale);
    QFETCH(int, command);
    QFETCH(QStringList, prompts);
    QFETCH(QStringList, defaults);
    QLocale::setDefault(locale);

    modKomplex model = distinctModel();
    const std::vector<double> before = valuesOf(command, model);
    const std::vector<double> after = validValues(command);
    ScriptedPrompts scripted;
    scripted.answers = localisedAll(validAnswers(command));
    // Filled by the callback below with one snapshot for each prompt, taken before its answer is
    // stored.
    std::vector<std::vector<double>> seen;
    // The model at the moment each prompt is shown.
    scripted.onAsk = [&](const QString&) { seen.push_back(valuesOf(command, model)); };

    QVERIFY_THROWS_NO_EXCEPTION(run(command, model, scripted));

    QCOMPARE(scripted.warned.size(), std::size_t(0));
    // The number of prompts is settled before the loop, which uses it to index asked and seen.
    QCOMPARE(scripted.asked.size(), std::size_t(prompts.size()));
    for (qsizetype i = 0; i < prompts.size(); ++i) {
        const auto& asked = scripted.asked[std::size_t(i)];
        QCOMPARE(asked.prompt, prompts[i]);
        QCOMPARE(asked.title, titleOf(command));
        QCOMPARE(asked.defaultText, defaults[i]);
        // Every earlier answer is in the model already, no later one yet.
        std::vector<double> expected = before;
        // At the third prompt of the view window, i = 2, the first two values are the new -2 and
        // 3, the other four still -3, 4.25, 0.5 and 1.
        std::copy(after.begin(), after.begin() + i, expected.begin());
        QVERIFY2(sameBits(seen[std::size_t(i)], expected),
                 qPrintable(listed(seen[std::size_t(i)])));
    }
    QVERIFY2(sameBits(valuesOf(command, model), after),
             qPrintable(listed(valuesOf(command, model))));
}

void PromptsTest::rejectsInvalidAnswer_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("warning");

    // position counts the prompts of the command from 0 and tells where the bad answer goes into
    // the valid script.
    struct Row {
        const char* name;
        int command;
        int position;
        QString answer;
        QString warning;
    };
    // The valid script around each bad answer: left -2, right 3, bottom -1,
    // top 4, so the window is 5 wide and 5 high.
    const std::vector<Row> rows{
        {"left cancelled", ViewWindow, 0, "", leftWarning},
        {"left not a number", ViewWindow, 0, "abc", leftWarning},
        {"right cancelled", ViewWindow, 1, "", rightWarning},
        {"right not a number", ViewWindow, 1, "abc", rightWarning},
        {"right equal to left", ViewWindow, 1, "-2", rightWarning},
        {"right left of left", ViewWindow, 1, "-3", rightWarning},
        {"bottom cancelled", ViewWindow, 2, "", bottomWarning},
        {"bottom not a number", ViewWindow, 2, "abc", bottomWarning},
        {"top cancelled", ViewWindow, 3, "", topWarning},
        {"top not a number", ViewWindow, 3, "1x", topWarning},
        {"top equal to bottom", ViewWindow, 3, "-1", topWarning},
        {"real step cancelled", ViewWindow, 4, "", stepReWarning},
        {"real step not a number", ViewWindow, 4, "abc", stepReWarning},
        {"real step equal to width", ViewWindow, 4, "5", stepReWarning},
        {"real step above width", ViewWindow, 4, "7.5", stepReWarning},
        {"real step 0", ViewWindow, 4, "0", stepRePositive},
        {"real step -1", ViewWindow, 4, "-1", stepRePositive},
        {"imaginary step cancelled", ViewWindow, 5, "", stepImWarning},
        {"imaginary step not a number", ViewWindow, 5, "abc", stepImWarning},
        {"imaginary step equal to height", ViewWindow, 5, "5", stepImWarning},
        {"imaginary step 0", ViewWindow, 5, "0", stepImPositive},
        {"imaginary step -1", ViewWindow, 5, "-1", stepImPositive},
        {"radius cancelled", Radius, 0, "", radiusWarning},
        {"radius not a number", Radius, 0, "abc", radiusWarning},
        {"radius 0", Radius, 0, "0", radiusWarning},
        {"radius -0", Radius, 0, "-0", radiusWarning},
        {"radius -1", Radius, 0, "-1", radiusWarning},
        {"radius out of range", Radius, 0, "1e400", radiusWarning},
        {"centre real part cancelled", Centre, 0, "", centreReWarning},
        {"centre real part not a number", Centre, 0, "abc", centreReWarning},
        {"centre imaginary part cancelled", Centre, 1, "", centreImWarning},
        {"centre imaginary part not a number", Centre, 1, "i", centreImWarning},
    };
    for (const QLocale& locale : {english, german}) {
        for (const Row& row : rows) {
            QTest::newRow(qPrintable(localeTag(locale) + ": " + row.name))
                << locale << row.command << row.position << row.answer << row.warning;
        }
    }
    // A decimal comma is no number where the point is the separator.
    QTest::newRow("en: radius with a decimal comma")
        << english << int(Radius) << 0 << "2,5" << radiusWarning;
}

void PromptsTest::rejectsInvalidAnswer() {
    QFETCH(QLocale, locale);
    QFETCH(int, command);
    QFETCH(int, position);
    QFETCH(QString, answer);
    QFETCH(QString, warning);
    QLocale::setDefault(locale);

    modKomplex model = distinctModel();
    ScriptedPrompts scripted;
    scripted.answers = localisedAll(validAnswers(command));
    // The bad answer goes in front of the valid one for the same prompt. For position 1 and abc
    // the script is -2, abc, 3, -1, 4, 1, 0.5: the right edge is asked twice and the rest goes on
    // as usual.
    scripted.answers.insert(position, answer);

    QVERIFY_THROWS_NO_EXCEPTION(run(command, model, scripted));

    QCOMPARE(scripted.warned.size(), std::size_t(1));
    QCOMPARE(scripted.warned[0].text, warning);
    QCOMPARE(scripted.warned[0].title, titleOf(command));
    // The same prompt comes back with the same default: nothing was stored.
    QCOMPARE(scripted.asked.size(), std::size_t(validAnswers(command).size() + 1));
    // One refused answer makes one extra prompt, so the entry at position and the one after it
    // belong to the same parameter.
    const auto& rejected = scripted.asked[std::size_t(position)];
    const auto& again = scripted.asked[std::size_t(position) + 1];
    QCOMPARE(again.prompt, rejected.prompt);
    QCOMPARE(again.title, rejected.title);
    QCOMPARE(again.defaultText, rejected.defaultText);
    // The refusal must leave no trace: after the valid answers the model holds the same numbers as
    // without the bad one.
    QVERIFY2(sameBits(valuesOf(command, model), validValues(command)),
             qPrintable(listed(valuesOf(command, model))));
}

void PromptsTest::acceptsBoundaryValues_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("value");

    QTest::addColumn<QString>("steps");

    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* name;
        int command;
        int position;
        double value;
        // A window one unit in the last place wide needs steps to match.
        QString steps = {};
    };
    // From -2 the next double is about 2.2e-16 higher, so the step 1e-16 still fits inside the
    // window; from -1 it is about 1.1e-16 higher and the step 1e-17 fits. The step 0.005 divides
    // the width 5 into 1000 ticks, as many as are allowed.
    const std::vector<Row> rows{
        {"right just right of left", ViewWindow, 1, std::nextafter(-2.0, inf), "1e-16"},
        {"top just above bottom", ViewWindow, 3, std::nextafter(-1.0, inf), "1e-17"},
        {"real step just below width", ViewWindow, 4, std::nextafter(5.0, 0.0)},
        {"imaginary step just below height", ViewWindow, 5, std::nextafter(5.0, 0.0)},
        {"real step at the tick limit", ViewWindow, 4, 0.005},
        {"tiny radius", Radius, 0, std::numeric_limits<double>::denorm_min()},
        {"decimal radius", Radius, 0, 2.5},
        {"negative centre real part", Centre, 0, -1e300},
        {"negative centre imaginary part", Centre, 1, -0.125},
    };
    for (const QLocale& locale : {english, german}) {
        for (const Row& row : rows) {
            QTest::newRow(qPrintable(localeTag(locale) + ": " + row.name))
                << locale << row.command << row.position << row.value << row.steps;
        }
    }
}

void PromptsTest::acceptsBoundaryValues() {
    QFETCH(QLocale, locale);
    QFETCH(int, command);
    QFETCH(int, position);
    QFETCH(double, value);
    QFETCH(QString, steps);
    QLocale::setDefault(locale);

    modKomplex model = distinctModel();
    ScriptedPrompts scripted;
    QStringList answers = validAnswers(command);
    // The step of the axis whose window is tiny; the other one keeps its
    // tick count within the limit.
    if (!steps.isEmpty()) {
        // An edge and the step of its axis belong together: position 1, the right edge, changes
        // answer 4, and the top edge at position 3 changes answer 5. The usual steps 1 and 0.5
        // would be far wider than such a window.
        answers[position == 1 ? 4 : 5] = steps;
    }
    // Seventeen digits name every double exactly.
    answers[position] = QString::number(value, 'g', 17);
    scripted.answers = localisedAll(answers);

    QVERIFY_THROWS_NO_EXCEPTION(run(command, model, scripted));

    QCOMPARE(scripted.warned.size(), std::size_t(0));
    QCOMPARE(scripted.asked.size(), std::size_t(answers.size()));
    // Compared by bits, as a fuzzy comparison would not tell -2 from its neighbour.
    QCOMPARE(std::bit_cast<std::uint64_t>(*targets(command, model)[std::size_t(position)]),
             std::bit_cast<std::uint64_t>(value));
}

void PromptsTest::gridStepsKeepTickLimit_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("far");
    QTest::addColumn<bool>("refused");
    // From -500 in steps of 1, a far edge of 500 gives 1000 ticks and 501 gives the one too many.
    QTest::newRow("real, 1000 ticks") << 4 << "500" << false;
    QTest::newRow("real, 1001 ticks") << 4 << "501" << true;
    QTest::newRow("imaginary, 1000 ticks") << 5 << "500" << false;
    QTest::newRow("imaginary, 1001 ticks") << 5 << "501" << true;
}

void PromptsTest::gridStepsKeepTickLimit() {
    QFETCH(int, position);
    QFETCH(QString, far);
    QFETCH(bool, refused);
    modKomplex model = distinctModel();
    ScriptedPrompts scripted;
    // Steps of 1 on -500 .. 500: the ticks -499 .. 500.
    scripted.answers = {"-500", position == 4 ? far : "1", "-500", position == 5 ? far : "1"};
    // Writes the answers for both steps. A refused 1 gets a 2 right behind it; for the real axis
    // the script then ends in 1, 2, 1. The axis not under test runs from -500 to 1 and stays well
    // within the limit.
    for (int step = 4; step <= 5; ++step) {
        scripted.answers << "1";
        if (refused && step == position) {
            scripted.answers << "2";
        }
    }
    askViewWindow(model, scripted);
    QCOMPARE(scripted.warned.size(), std::size_t(refused ? 1 : 0));
    if (refused) {
        const QString axis = position == 4 ? "reale" : "imaginäre";
        QCOMPARE(scripted.warned[0].text,
                 QString("Mit diesem Raster hätte die %1 Achse mehr als 1000 Teilstriche. "
                         "Wählen Sie ein größeres Raster.")
                     .arg(axis));
        QCOMPARE(scripted.warned[0].title, QString("Ausschnitt"));
    }
    // The stored step tells which answer counted: 2 after a refusal, else the first 1.
    QCOMPARE(position == 4 ? model.RasterRe : model.RasterIm, refused ? 2.0 : 1.0);
}

void PromptsTest::stepUpToTheLargestNumber() {
    modKomplex model = distinctModel();
    ScriptedPrompts scripted;
    // The ticks end at the largest double; the counter after them would
    // leave the number range, which ends the loop rather than the prompt.
    scripted.answers = {"-1", "1.7976931348623157e308", "-1", "1", "8.98846567431158e307", "0.5"};
    // Two steps of 8.98846567431158e307 come to about 1.8e308, where the doubles end. The prompt
    // has to accept such a step without a warning and return.
    askViewWindow(model, scripted);
    QVERIFY(scripted.warned.empty());
    QCOMPARE(model.RasterRe, 8.98846567431158e307);
}

void PromptsTest::noAnswerLeftRefused_data() {
    // Each script has seven answers for six prompts, one of them to be refused. In the second row
    // the width 4.9e-324 is the smallest double above 0, so no step can lie between 0 and it; the
    // next answer, 1, replaces it.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("warning");
    // Each refused answer would leave a later prompt that no answer passes.
    QTest::newRow("left at the largest number")
        << QStringList{"1.7976931348623157e308", "-1", "1", "-1", "1", "0.5", "0.5"}
        << "Der linke Rand muß kleiner als die größte darstellbare Zahl sein, damit rechts von "
           "ihm noch ein rechter Rand Platz hat.";
    QTest::newRow("width of the smallest number")
        << QStringList{"0", "4.9e-324", "1", "-1", "1", "0.5", "0.5"}
        << "Der Ausschnitt ist zu schmal: Zwischen 0 und seiner Breite gibt es kein Raster.";
    QTest::newRow("bottom at the largest number")
        << QStringList{"-1", "1", "1.7976931348623157e308", "-1", "1", "0.5", "0.5"}
        << "Der untere Rand muß kleiner als die größte darstellbare Zahl sein, damit über ihm "
           "noch ein oberer Rand Platz hat.";
    QTest::newRow("height of the smallest number")
        << QStringList{"-1", "1", "0", "4.9e-324", "1", "0.5", "0.5"}
        << "Der Ausschnitt ist zu niedrig: Zwischen 0 und seiner Höhe gibt es kein Raster.";
}

void PromptsTest::noAnswerLeftRefused() {
    QFETCH(QStringList, answers);
    QFETCH(QString, warning);
    modKomplex model = distinctModel();
    ScriptedPrompts scripted;
    scripted.answers = answers;
    askViewWindow(model, scripted);
    QCOMPARE(scripted.warned.size(), std::size_t(1));
    QCOMPARE(scripted.warned[0].text, warning);
    // An empty list shows that the prompts used up the whole script: the one refused answer and
    // the six that were kept.
    QVERIFY(scripted.answers.isEmpty());
}

void PromptsTest::spansBeyondNumberRangeRefused_data() {
    QTest::addColumn<int>("position");
    QTest::newRow("width") << 1;
    QTest::newRow("height") << 3;
}

void PromptsTest::spansBeyondNumberRangeRefused() {
    QFETCH(int, position);
    modKomplex model = distinctModel();
    ScriptedPrompts scripted;
    // -1e308 .. 1e308 is wider than any double; the corrected edge leaves
    // a span of about 1e306.
    const QStringList huge = {"-1e308", "1e308", "-9.9e307"};
    const QStringList small = {"-1", "1"};
    // The refused far edge is the second value of huge. For the width the answers start with
    // -1e308, 1e308, -9.9e307, -1, 1; for the height the small pair comes first, which puts 1e308
    // at position 3.
    scripted.answers = position == 1 ? huge + small : small + huge;
    // The step must suit its axis: 1e305 on a span of 1e306 gives about 10 ticks, while 0.5 there
    // would go far past the limit of 1000.
    scripted.answers << (position == 1 ? "1e305" : "0.5") << (position == 1 ? "0.5" : "1e305");
    askViewWindow(model, scripted);
    QCOMPARE(scripted.warned.size(), std::size_t(1));
    QVERIFY2(scripted.warned[0].text.contains("übersteigt den Zahlenbereich"),
             qPrintable(scripted.warned[0].text));
    // The same default twice means that the refused 1e308 was not stored.
    QCOMPARE(scripted.asked[position].defaultText, scripted.asked[position + 1].defaultText);
    // An infinite difference would mean that two edges too far apart had been stored.
    QVERIFY(std::isfinite(model.RandRechts - model.RandLinks));
    QVERIFY(std::isfinite(model.RandOben - model.RandUnten));
}

void PromptsTest::replacesDefaultThatNoLongerHolds_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en") << english;
    QTest::newRow("de") << german;
}

void PromptsTest::replacesDefaultThatNoLongerHolds() {
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);

    // The start leaves old values that later answers overtake: a window from 0 to 1 on both axes,
    // with steps 2 and 1.
    modKomplex model;
    model.RandLinks = 0;
    model.RandRechts = 1;
    model.RandUnten = 0;
    model.RandOben = 1;
    model.RasterRe = 2;
    model.RasterIm = 1;
    ScriptedPrompts scripted;
    // The left edge moves past the old right edge, the bottom past the old
    // top, and the new window is too small for the old steps: each old value
    // is offered, confirmed and refused.
    scripted.answers = localisedAll({"2", "", "1", "3", "5", "1", "6", "2", "0.5", "1", "0.25"});

    QVERIFY_THROWS_NO_EXCEPTION(askViewWindow(model, scripted));

    QStringList defaults;
    for (const auto& asked : scripted.asked) {
        defaults << asked.defaultText;
    }
    // Eleven prompts for six parameters. The right edge takes three: its old value 1 is offered
    // each time while the left edge is already 2, until 3 is taken. The new window is 1 wide and 1
    // high, so the old steps 2 and 1 are refused and 0.5 and 0.25 are stored.
    QCOMPARE(defaults, localisedAll({"0", "1", "1", "1", "0", "1", "1", "2", "2", "1", "1"}));
    QStringList warnings;
    for (const auto& warned : scripted.warned) {
        warnings << warned.text;
        QCOMPARE(warned.title, QString("Ausschnitt"));
    }
    QCOMPARE(warnings,
             QStringList({rightWarning, rightWarning, topWarning, stepReWarning, stepImWarning}));
    const std::vector<double> expected{2, 3, 5, 6, 0.5, 0.25};
    QVERIFY2(sameBits(valuesOf(ViewWindow, model), expected),
             qPrintable(listed(valuesOf(ViewWindow, model))));
}

void PromptsTest::confirmedDefaultStoresItsText_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<double>("stored");

    // Defaults are offered with fifteen significant digits, so confirming one can change the
    // model: 1/3 is offered as 0.333333333333333 and that number is stored. 123456789.123456789
    // has nine digits before the decimal sign and keeps six behind it.
    for (const QLocale& locale : {english, german}) {
        QLocale::setDefault(locale);
        const QString tag = localeTag(locale) + ": ";
        QTest::newRow(qPrintable(tag + "1/3"))
            << locale << 1.0 / 3 << localised("0.333333333333333") << 0.333333333333333;
        QTest::newRow(qPrintable(tag + "2/3"))
            << locale << 2.0 / 3 << localised("0.666666666666667") << 0.666666666666667;
        QTest::newRow(qPrintable(tag + "many integer digits"))
            << locale << 123456789.123456789 << localised("123456789.123457") << 123456789.123457;
        // No group separators may appear, so the text is the same in both locales.
        QTest::newRow(qPrintable(tag + "a million, no grouping"))
            << locale << 1234567.0 << "1234567" << 1234567.0;
        QTest::newRow(qPrintable(tag + "tiny")) << locale << 1e-20 << "1E-20" << 1e-20;
        QTest::newRow(qPrintable(tag + "huge"))
            << locale << 1.0 / 3 * 1e300 << localised("3.33333333333333E+299")
            << 3.33333333333333e+299;
    }
    QLocale::setDefault(english);
}

void PromptsTest::confirmedDefaultStoresItsText() {
    QFETCH(QLocale, locale);
    QFETCH(double, radius);
    QFETCH(QString, offered);
    QFETCH(double, stored);
    QLocale::setDefault(locale);

    modKomplex model = distinctModel();
    model.Radius = radius;
    ScriptedPrompts scripted;
    // The offered text itself is typed back, as a user does who just confirms the prompt.
    scripted.answers = {offered};

    QVERIFY_THROWS_NO_EXCEPTION(askRadius(model, scripted));

    QCOMPARE(scripted.asked.size(), std::size_t(1));
    QCOMPARE(scripted.asked[0].defaultText, offered);
    QCOMPARE(scripted.warned.size(), std::size_t(0));
    // Compared by bits, since QCOMPARE takes 1/3 and 0.333333333333333 for equal.
    QCOMPARE(std::bit_cast<std::uint64_t>(model.Radius), std::bit_cast<std::uint64_t>(stored));
}

void PromptsTest::captions_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("re");
    QTest::addColumn<double>("im");
    QTest::addColumn<QString>("radiusText");
    QTest::addColumn<QString>("centreText");

    QTest::newRow("en: start values")
        << english << 1.0 << 0.0 << 0.0 << "Radius des Urbildkreises: 1"
        << "Zentrum des Urbidkreises: 0 + 0i";
    // The plus sign is fixed text and the minus belongs to the number, which gives 1 + -2i.
    QTest::newRow("en: negative imaginary part")
        << english << 2.5 << 1.0 << -2.0 << "Radius des Urbildkreises: 2.5"
        << "Zentrum des Urbidkreises: 1 + -2i";
    QTest::newRow("de: negative imaginary part")
        << german << 2.5 << 1.0 << -2.0 << "Radius des Urbildkreises: 2,5"
        << "Zentrum des Urbidkreises: 1 + -2i";
    QTest::newRow("de: decimal comma")
        << german << 1.0 / 3 << -0.5 << 0.25 << "Radius des Urbildkreises: 0,333333333333333"
        << "Zentrum des Urbidkreises: -0,5 + 0,25i";
    QTest::newRow("de: no grouping")
        << german << 1234567.5 << 1234567.0 << -7654321.0 << "Radius des Urbildkreises: 1234567,5"
        << "Zentrum des Urbidkreises: 1234567 + -7654321i";
    // A real or imaginary part of -0 must read 0, with no minus sign.
    QTest::newRow("en: negative zero")
        << english << 1.0 << -0.0 << -0.0 << "Radius des Urbildkreises: 1"
        << "Zentrum des Urbidkreises: 0 + 0i";
}

void PromptsTest::captions() {
    QFETCH(QLocale, locale);
    QFETCH(double, radius);
    QFETCH(double, re);
    QFETCH(double, im);
    QFETCH(QString, radiusText);
    QFETCH(QString, centreText);
    QLocale::setDefault(locale);

    modKomplex model;
    model.Radius = radius;
    model.ZentrumRe = re;
    model.ZentrumIm = im;
    QCOMPARE(radiusCaption(model), radiusText);
    QCOMPARE(centreCaption(model), centreText);
}

void PromptsTest::curveWidthRefused_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("answer");
    for (const QLocale& locale : {english, german}) {
        const QString tag = localeTag(locale) + ": ";
        // 0 and 11 lie next to the range 1 to 10; 2.5 is inside it but not whole; 1e300 is whole
        // but far beyond what an int can hold.
        for (const char* answer : {"0", "11", "-3", "2.5", "drei", "", "1e300", "nan"}) {
            QTest::newRow(qPrintable(tag + answer)) << locale << localised(answer);
        }
    }
}

void PromptsTest::curveWidthRefused() {
    QFETCH(QLocale, locale);
    QFETCH(QString, answer);
    QLocale::setDefault(locale);
    ScriptedPrompts prompts;
    // Refused, then the upper boundary taken.
    prompts.answers = {answer, "10"};
    // 4 is neither of the answers, so it shows as the first default, and the 10 found afterwards
    // must come from the prompt.
    int width = 4;

    askCurveWidth(width, prompts);

    QCOMPARE(width, 10);
    QCOMPARE(prompts.asked.size(), std::size_t(2));
    for (const auto& asked : prompts.asked) {
        QCOMPARE(asked.title, QString("Kurvenbreite"));
        QCOMPARE(asked.prompt, QString("Breite der Kurven in Pixeln (1 bis 10):"));
    }
    QCOMPARE(prompts.asked[0].defaultText, QString("4"));
    QCOMPARE(prompts.warned.size(), std::size_t(1));
    QCOMPARE(prompts.warned[0].title, QString("Kurvenbreite"));
    QCOMPARE(prompts.warned[0].text,
             QString("Die Kurvenbreite muß eine ganze Zahl von 1 bis 10 sein."));

    // The lower boundary, written as a decimal.
    prompts.answers = {localised("1.0")};
    // The same variable is used again, so the default is now 10. asked has grown across both
    // calls, which is why its last entry is read. The text 1.0 counts as whole because its value
    // is.
    askCurveWidth(width, prompts);
    QCOMPARE(width, 1);
    QCOMPARE(prompts.asked.back().defaultText, QString("10"));
}

// ScriptedPrompts takes the place of dialogs, so no GUI application is needed.
QTEST_GUILESS_MAIN(PromptsTest)
#include "tst_prompts.moc"
