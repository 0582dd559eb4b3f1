/*
 * Checks the JSON text of a session in both directions: sessionText and writeSession produce it,
 * and readSession gives back either a session or a German message that tells the problem. Most
 * tests start from one small valid session, change or remove single entries of its JSON object,
 * write that to a temporary folder and read it again. readSession also takes a model, which
 * supplies colours that the file leaves out. Some tests switch the default locale on purpose,
 * because the file's numbers must not depend on it while the numbers in messages do.
 */
#include "CompareModels.h"
#include "FileContents.h"
#include "SessionFile.h"
#include "modKomplex.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The two locales differ in decimal mark and digit grouping, so a number that went through the
// default locale by mistake would show.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// Drawn once, as a fitted redraw leaves it: f(z) = z^2 - 1 on the unit circle.
modKomplex squareMinusOne() {
    // Coefficients stand in order of rising power: {-1, 0, 1} is -1 + 0z + 1z^2. Many rows of
    // refused_data rest on this model, with its degree 2, its radius 1 and its view 4 wide and 3
    // high; changing it here changes what those rows test.
    modKomplex m;
    m.setStartValues();
    m.setDegree(2);
    m.KoeffRe = {-1, 0, 1};
    m.setView(-2, 2, -1.5, 1.5, 0.2, 0.2);
    return m;
}

// The curve width, the family size and the formula are not given here and keep the defaults of
// Session.
Session sessionOf(const modKomplex& model) {
    return {model, true, {}};
}

// A session as a JSON object, for the broken ones to start from.
QJsonObject goodJson() {
    return QJsonDocument::fromJson(sessionText(sessionOf(squareMinusOne()))).object();
}

// Sets the given entries in a fresh copy, replacing those that exist and adding the others, so one
// row's damage does not reach the next. Two entries at once are needed where the fault lies in
// their combination, such as both edges of an axis.
QByteArray with(std::initializer_list<std::pair<const char*, QJsonValue>> entries) {
    QJsonObject json = goodJson();
    for (const auto& [key, value] : entries) {
        json[key] = value;
    }
    return QJsonDocument(json).toJson();
}

QByteArray with(const char* key, const QJsonValue& value) {
    return with({{key, value}});
}

// For entries that must be present, and for the version.
QByteArray without(const char* key) {
    QJsonObject json = goodJson();
    json.remove(key);
    return QJsonDocument(json).toJson();
}

} // namespace

// Lets a model be stored in a QVariant, which the test table's columns need. The macro has to
// stand outside every namespace.
Q_DECLARE_METATYPE(modKomplex)

class SessionFileTest : public QObject {
    Q_OBJECT

private slots:
    // The default locale belongs to the whole process. This runs after each test row, also after a
    // failed one, so a switched locale does not leak into the next.
    void cleanup() { QLocale::setDefault(german); }

    void roundTrip_data();
    void roundTrip();
    void textIsTheSameUnderEveryLocale();
    void textNamesEveryField();
    void plainJsonNumbersAreRead();
    void whatTheFileLeavesOutStays();
    void unknownEntriesArePassedOver();
    void curveWidth_data();
    void curveWidth();
    void familySize_data();
    void familySize();
    void formula_data();
    void formula();
    void refused_data();
    void refused();
    void refusedFiles();
    void writtenWholeOrNotAtAll();
    void helpExampleIsASession();
};

// Each row is a model that reading must accept, so the edges, steps and leading coefficients stay
// valid even where the numbers are extreme.
void SessionFileTest::roundTrip_data() {
    QTest::addColumn<modKomplex>("model");
    QTest::addColumn<bool>("fitsView");

    modKomplex line = squareMinusOne();
    line.setDegree(1);
    line.KoeffRe = {0.5, 2};
    QTest::newRow("degree 1") << line << true;

    modKomplex high = squareMinusOne();
    // setDegree comes before the loop, which fills the entries 0 to 66, that is 67 of them.
    high.setDegree(66);
    for (int k = 0; k <= 66; ++k) {
        // Real and imaginary parts follow different formulas and change with k, so swapped lists
        // or shifted entries would be noticed.
        high.KoeffRe[k] = 0.123456789012345 * (k + 1) - 4;
        high.KoeffIm[k] = -9.87654321098765e-3 * k;
    }
    QTest::newRow("degree 66, 15 digits") << high << false;

    modKomplex zeros = squareMinusOne();
    // The sign of a zero is part of the value that must come back, among the coefficients as well
    // as in the centre.
    zeros.KoeffIm = {-0.0, -0.0, 0.0};
    zeros.ZentrumRe = -0.0;
    zeros.ZentrumIm = -0.0;
    QTest::newRow("negative zero") << zeros << true;

    modKomplex extremes = squareMinusOne();
    // Values close to the ends of the range of double; the centre takes the smallest positive
    // number and the most negative one.
    extremes.KoeffRe = {1e-300, 1e300, -1e300};
    extremes.Radius = 1e-300;
    extremes.ZentrumRe = std::numeric_limits<double>::denorm_min();
    extremes.ZentrumIm = -std::numeric_limits<double>::max();
    QTest::newRow("1e-300, 1e300, the smallest and the largest") << extremes << true;

    modKomplex unround = squareMinusOne();
    // 0.1 + 0.2 is 0.30000000000000004 and needs all 17 digits to come back exactly. The view
    // stays valid: it runs from about 0.3 to 0.667, and a step of 1/30 goes into that 11 times.
    unround.RandLinks = 0.1 + 0.2;
    unround.RandRechts = 2.0 / 3;
    unround.RasterRe = 1.0 / 30;
    // Four different colours, so that two swapped fields would show.
    unround.FarbeHintergrund = 0x123456;
    unround.FarbeKoordinaten = 0xABCDEF;
    unround.FarbeUrbild = 0x00FF00;
    unround.FarbeBild = 0x010203;
    QTest::newRow("17 digits, colours") << unround << false;

    modKomplex lecture = squareMinusOne();
    lecture.KoeffRe = {0, 0, 1};
    // The denominator is z^2 + (-1 + 2i)z - 2i, which is (z - 1)(z + 2i); real and imaginary parts
    // both matter here.
    lecture.NennerRe = {0, -1, 1};
    lecture.NennerIm = {-2, 2, 0};
    QTest::newRow("quotient") << lecture << true;

    modKomplex high66 = high;
    // The parts are swapped on purpose: numerator and denominator are both of degree 66 but hold
    // different numbers.
    high66.NennerRe = high.KoeffIm;
    high66.NennerIm = high.KoeffRe;
    QTest::newRow("quotient of degree 66 over 66") << high66 << false;

    modKomplex reciprocal = squareMinusOne();
    // Degree 0 is accepted here because a denominator is present; refused_data has the same degree
    // without one, and there it is an error.
    reciprocal.setDegree(0);
    reciprocal.KoeffRe = {1};
    reciprocal.NennerRe = {0, 1};
    // Both denominator lists need the same length, degree + 1, even if the imaginary parts are
    // zero.
    reciprocal.NennerIm = {0, 0};
    QTest::newRow("1/z, a constant numerator") << reciprocal << true;
}

void SessionFileTest::roundTrip() {
    QFETCH(modKomplex, model);
    QFETCH(bool, fitsView);
    QTemporaryDir dir;
    const QString file = dir.filePath("sitzung.orbiskop");
    const Session session{model, fitsView, {{"menStatusleiste", true}, {"menNullstellen", false}}};
    // Written under the locale with the decimal comma and read under the one with the point: a
    // number formatted or parsed by the default locale would not survive this.
    QLocale::setDefault(german);
    writeSession(file, session);

    // Read under the other locale on top of a model that differs everywhere.
    QLocale::setDefault(english);
    modKomplex other;
    other.setStartValues();
    const SessionReading read = readSession(file, other);
    // Reading reports failure through an empty session and a text in problem, which is printed
    // here to show the reason.
    QVERIFY2(read.session, qPrintable(read.problem));
    compareModels(read.session->model, model);
    QCOMPARE(read.session->fitsView, fitsView);
    // Written in the JSON object's order; the window shows them in its own.
    auto views = read.session->views;
    auto expected = session.views;
    std::sort(views.begin(), views.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(views, expected);
}

void SessionFileTest::textIsTheSameUnderEveryLocale() {
    modKomplex m = squareMinusOne();
    // Large enough for digit grouping and with a fraction. German formatting would give
    // -1.234.567,25, while the file needs the plain form checked below.
    m.KoeffRe[0] = -1234567.25;
    QLocale::setDefault(german);
    const QByteArray inGerman = sessionText(sessionOf(m));
    QLocale::setDefault(english);
    QCOMPARE(sessionText(sessionOf(m)), inGerman);
    QVERIFY(inGerman.contains("\"-1234567.25\""));
}

// Entry names, number texts and colour texts are the file format itself. A failure here means that
// files written earlier may no longer be read, so the expected values should not simply be adapted
// to the code.
void SessionFileTest::textNamesEveryField() {
    modKomplex m = squareMinusOne();
    m.ZentrumRe = -0.0;
    m.FarbeBild = 0x0000FF;
    const QJsonObject json =
        QJsonDocument::fromJson(sessionText({m, false, {{"menNullstellen", true}}})).object();
    QCOMPARE(json["format"].toString(), QString("orbiskop-sitzung"));
    QCOMPARE(json["version"].toInt(), 1);
    QCOMPARE(json["Grad"].toInt(), 2);
    QCOMPARE(json["KoeffRe"].toArray().size(), 3);
    QCOMPARE(json["KoeffRe"].toArray()[0].toString(), QString("-1"));
    QCOMPARE(json["ZentrumRe"].toString(), QString("-0"));
    QCOMPARE(json["RasterRe"].toString(), QString("0.2"));
    // The default passed to toBool is true, so a missing entry fails as well as a wrong one.
    QCOMPARE(json["chkAusschnitt"].toBool(true), false);
    // Red in the low byte of the model, written the usual way round.
    QCOMPARE(json["FarbeBild"].toString(), QString("#ff0000"));
    // The model's value here is 0xFF0000, with blue in the high byte, which turns into #0000ff in
    // the file.
    QCOMPARE(json["FarbeUrbild"].toString(), QString("#0000ff"));
    QCOMPARE(json["Ansicht"].toObject()["menNullstellen"].toBool(), true);
    // A polynomial carries no denominator entries and stays at version 1.
    QVERIFY(!json.contains("NennerGrad"));

    // A quotient is the next version, with q beside p.
    m.NennerRe = {0.5, 1};
    m.NennerIm = {-0.0, 0};
    const QJsonObject quotient = QJsonDocument::fromJson(sessionText({m, false, {}})).object();
    QCOMPARE(quotient["version"].toInt(), 2);
    QCOMPARE(quotient["NennerGrad"].toInt(), 1);
    QCOMPARE(quotient["NennerRe"].toArray()[0].toString(), QString("0.5"));
    QCOMPARE(quotient["NennerIm"].toArray()[0].toString(), QString("-0"));
}

// sessionText writes numbers as strings, but a file written by hand may use JSON numbers, for a
// single value as well as in a list.
void SessionFileTest::plainJsonNumbersAreRead() {
    QTemporaryDir dir;
    const QString file = dir.filePath("von-hand.orbiskop");
    QJsonObject json = goodJson();
    json["Radius"] = 2.5;
    json["KoeffRe"] = QJsonArray{-1, 0, 1.5};
    QVERIFY(writeFile(file, QJsonDocument(json).toJson()));
    const SessionReading read = readSession(file, modKomplex());
    QVERIFY2(read.session, qPrintable(read.problem));
    QCOMPARE(read.session->model.Radius, 2.5);
    QCOMPARE(read.session->model.KoeffRe, (std::vector<double>{-1, 0, 1.5}));
}

void SessionFileTest::whatTheFileLeavesOutStays() {
    QTemporaryDir dir;
    const QString file = dir.filePath("ohne.orbiskop");
    QJsonObject json = goodJson();
    json.remove("FarbeHintergrund");
    json.remove("FarbeBild");
    json.remove("Ansicht");
    QVERIFY(writeFile(file, QJsonDocument(json).toJson()));
    // The colours differ from those in the file, so the checks can tell which side a value came
    // from.
    modKomplex current;
    current.FarbeHintergrund = 0x112233;
    current.FarbeBild = 0x445566;
    current.FarbeUrbild = 0x778899;
    const SessionReading read = readSession(file, current);
    QVERIFY2(read.session, qPrintable(read.problem));
    QCOMPARE(read.session->model.FarbeHintergrund, Farbe(0x112233));
    QCOMPARE(read.session->model.FarbeBild, Farbe(0x445566));
    // Named in the file: the file's.
    QCOMPARE(read.session->model.FarbeUrbild, Farbe(0xFF0000));
    // The views are not taken from anywhere else when the file has none.
    QVERIFY(read.session->views.empty());
}

// inFile tells whether the entry stays in the file, and read is the width expected afterwards. 1
// and 10 are the ends of the allowed range; refused_data has 0 and 11.
void SessionFileTest::curveWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("inFile");
    QTest::addColumn<int>("read");
    QTest::newRow("1") << 1 << true << 1;
    QTest::newRow("3") << 3 << true << 3;
    QTest::newRow("10") << 10 << true << 10;
    // A file from before there was a width: the designed picture.
    QTest::newRow("left out") << 7 << false << 1;
}

void SessionFileTest::curveWidth() {
    QFETCH(int, width);
    QFETCH(bool, inFile);
    QFETCH(int, read);
    QTemporaryDir dir;
    const QString file = dir.filePath("breit.orbiskop");
    Session session = sessionOf(squareMinusOne());
    session.curveWidth = width;
    QJsonObject json = QJsonDocument::fromJson(sessionText(session)).object();
    // Checked before the entry may be removed, so the last row too proves that 7 was written and
    // that the 1 it reads is the default.
    QCOMPARE(json["Kurvenbreite"].toInt(), width);
    if (!inFile) {
        json.remove("Kurvenbreite");
    }
    QVERIFY(writeFile(file, QJsonDocument(json).toJson()));
    const SessionReading reading = readSession(file, modKomplex());
    QVERIFY2(reading.session, qPrintable(reading.problem));
    QCOMPARE(reading.session->curveWidth, read);
}

// Circles and rays differ in every row, so an exchange of the two would be noticed. 1 and 24 are
// the ends of the allowed range.
void SessionFileTest::familySize_data() {
    QTest::addColumn<int>("circles");
    QTest::addColumn<int>("rays");
    QTest::addColumn<bool>("inFile");
    QTest::addColumn<int>("readCircles");
    QTest::addColumn<int>("readRays");
    QTest::newRow("1 and 24") << 1 << 24 << true << 1 << 24;
    QTest::newRow("24 and 1") << 24 << 1 << true << 24 << 1;
    QTest::newRow("7 and 5") << 7 << 5 << true << 7 << 5;
    // A file from before there was a family: its first counts.
    QTest::newRow("left out") << 7 << 5 << false << 4 << 12;
}

void SessionFileTest::familySize() {
    QFETCH(int, circles);
    QFETCH(int, rays);
    QFETCH(bool, inFile);
    QFETCH(int, readCircles);
    QFETCH(int, readRays);
    QTemporaryDir dir;
    const QString file = dir.filePath("schar.orbiskop");
    Session session = sessionOf(squareMinusOne());
    // The two counts share one nested object, Kurvenschar, so removing that entry takes both back
    // to their defaults.
    session.familySize = {circles, rays};
    QJsonObject json = QJsonDocument::fromJson(sessionText(session)).object();
    QCOMPARE(json["Kurvenschar"].toObject()["Kreise"].toInt(), circles);
    QCOMPARE(json["Kurvenschar"].toObject()["Strahlen"].toInt(), rays);
    if (!inFile) {
        json.remove("Kurvenschar");
    }
    QVERIFY(writeFile(file, QJsonDocument(json).toJson()));
    const SessionReading reading = readSession(file, modKomplex());
    QVERIFY2(reading.session, qPrintable(reading.problem));
    QCOMPARE(reading.session->familySize.circles, readCircles);
    QCOMPARE(reading.session->familySize.rays, readRays);
}

// A formula is kept as typed if it yields the coefficients in the file: (z − 1)(z + 1) is z² − 1.
// Otherwise it is dropped and the session is still read, so a bad formula is not an error.
void SessionFileTest::formula_data() {
    QTest::addColumn<QJsonValue>("entry");
    QTest::addColumn<QString>("read");
    QTest::newRow("as typed") << QJsonValue("(z − 1)(z + 1)") << "(z − 1)(z + 1)";
    // The term 0,0z changes no coefficient; the row is there for the comma, which must be
    // understood under the English locale as well.
    QTest::newRow("with a decimal comma") << QJsonValue("z² + 0,0z − 1") << "z² + 0,0z − 1";
    // The coefficients are what counts.
    QTest::newRow("another polynomial") << QJsonValue("z² + 1") << "";
    QTest::newRow("not a formula") << QJsonValue("z² −") << "";
    QTest::newRow("not a text") << QJsonValue(2) << "";
    QTest::newRow("left out") << QJsonValue(QJsonValue::Undefined) << "";
}

void SessionFileTest::formula() {
    QFETCH(QJsonValue, entry);
    QFETCH(QString, read);
    QTemporaryDir dir;
    const QString file = dir.filePath("formel.orbiskop");
    QJsonObject json = goodJson();
    // A session without a formula does not write the entry.
    QVERIFY(!json.contains("Formel"));
    // An undefined value stands for a file without the entry, so the object is left as it is.
    if (!entry.isUndefined()) {
        json["Formel"] = entry;
    }
    QVERIFY(writeFile(file, QJsonDocument(json).toJson()));
    // Whatever the locale of the one who opens it.
    QLocale::setDefault(english);
    const SessionReading reading = readSession(file, modKomplex());
    QVERIFY2(reading.session, qPrintable(reading.problem));
    // Whatever the formula says, the model keeps the file's coefficients; for "z² + 1" that is
    // still z² - 1.
    compareModels(reading.session->model, squareMinusOne());
    QCOMPARE(reading.session->formula, read);
    // A kept formula must also be written out again unchanged, character for character.
    if (!read.isEmpty()) {
        const QJsonObject written = QJsonDocument::fromJson(sessionText(*reading.session)).object();
        QCOMPARE(written["Formel"].toString(), read);
    }
}

void SessionFileTest::unknownEntriesArePassedOver() {
    QTemporaryDir dir;
    const QString file = dir.filePath("mehr.orbiskop");
    QJsonObject json = goodJson();
    // An extra entry at the top level and an unfamiliar view name both have to be tolerated,
    // unlike a known entry with a wrong value.
    json["Kommentar"] = "Arbeitsblatt 3, Aufgabe 2";
    json["Ansicht"] = QJsonObject{{"menSpaeter", true}, {"menNullstellen", true}};
    QVERIFY(writeFile(file, QJsonDocument(json).toJson()));
    const SessionReading read = readSession(file, modKomplex());
    QVERIFY2(read.session, qPrintable(read.problem));
    // The reader keeps every view named; which ones exist is the window's matter.
    QCOMPARE(read.session->views.size(), std::size_t(2));
}

// problem is a part of the expected message, long enough to tell the cause from the other ones.
// Apart from a few raw texts, each row breaks one thing in a valid session, so that no other check
// can answer first.
void SessionFileTest::refused_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("problem");

    const QByteArray good = sessionText(sessionOf(squareMinusOne()));
    // A session cut in half is reported as damaged, whereas contents that were no session to begin
    // with get the other message.
    QTest::newRow("truncated") << good.left(good.size() / 2) << "beschädigt";
    QTest::newRow("empty") << QByteArray() << "keine Orbiskop-Sitzung";
    QTest::newRow("not JSON") << QByteArray("Grad = 2\nRadius = 1\n") << "keine Orbiskop-Sitzung";
    QTest::newRow("JSON list") << QByteArray("[1, 2, 3]") << "keine Orbiskop-Sitzung";
    QTest::newRow("other format") << with("format", "geogebra") << "keine Orbiskop-Sitzung";
    // The length is given because the zero bytes at the end would otherwise cut the text short.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << "keine Orbiskop";
    QTest::newRow("no version") << without("version") << "Formatversion";
    // The version must be a JSON number, although coefficients and lengths may be written as text.
    QTest::newRow("version text") << with("version", "1") << "Formatversion";
    // Versions 1 and 2 are in use, so 3 is the first one that has to be refused as newer.
    QTest::newRow("newer version") << with("version", 3) << "neueren Orbiskop-Version (Format 3)";
    // Starts from a valid quotient with the denominator z - 1 and version 2; the entries passed in
    // then replace single parts of it.
    const auto quotient = [](std::initializer_list<std::pair<const char*, QJsonValue>> entries) {
        QJsonObject json = goodJson();
        json["version"] = 2;
        json["NennerGrad"] = 1;
        json["NennerRe"] = QJsonArray{"-1", "1"};
        json["NennerIm"] = QJsonArray{"0", "0"};
        for (const auto& [key, value] : entries) {
            json[key] = value;
        }
        return QJsonDocument(json).toJson();
    };
    QTest::newRow("denominator without degree")
        << quotient({{"NennerGrad", QJsonValue()}}) << "Grad des Nenners muss eine ganze Zahl";
    // The lists are shortened to one entry to fit degree 0, which leaves the degree itself as the
    // fault.
    QTest::newRow("denominator of degree 0")
        << quotient(
               {{"NennerGrad", 0}, {"NennerRe", QJsonArray{"1"}}, {"NennerIm", QJsonArray{"0"}}})
        << "Grad des Nenners muss eine ganze Zahl von 1 bis 66";
    QTest::newRow("denominator too short")
        << quotient({{"NennerIm", QJsonArray{"0"}}}) << "in „NennerIm“ 2 Zahlen; die Datei hat 1";
    // A numerator of -0 in its imaginary part still counts as zero.
    QTest::newRow("numerator 0 over a denominator")
        << quotient({{"Grad", 0}, {"KoeffRe", QJsonArray{"0"}}, {"KoeffIm", QJsonArray{"-0"}}})
        << "Zähler eines Bruchs darf nicht 0 sein";
    // Here both parts of the coefficient of z are 0, so the denominator would not really have
    // degree 1.
    QTest::newRow("denominator leading zero")
        << quotient({{"NennerRe", QJsonArray{"-1", "0"}}})
        << "höchste Koeffizient des Nenners darf nicht 0 sein";

    QTest::newRow("no degree") << without("Grad") << "„Grad“ fehlt";
    QTest::newRow("degree as text")
        << with("Grad", "2") << "Grad muss eine ganze Zahl von 1 bis 66";
    QTest::newRow("degree 0") << with("Grad", 0) << "Grad muss eine ganze Zahl von 1 bis 66";
    QTest::newRow("degree 67") << with("Grad", 67) << "Grad muss eine ganze Zahl von 1 bis 66";
    QTest::newRow("degree 1.5") << with("Grad", 1.5) << "Grad muss eine ganze Zahl von 1 bis 66";
    QTest::newRow("coefficients not a list")
        << with("KoeffRe", "1, 0, -1") << "„KoeffRe“ ist keine Liste von Zahlen";
    // Degree 2 needs 3 numbers in each list, one more than the degree.
    QTest::newRow("too few coefficients")
        << with("KoeffIm", QJsonArray{"0", "0"}) << "in „KoeffIm“ 3 Zahlen; die Datei hat 2";
    // Entries are counted from 0 in the message, so entry 1 is the second one.
    QTest::newRow("coefficient true")
        << with("KoeffRe", QJsonArray{"1", true, "0"}) << "Eintrag 1 von „KoeffRe“ ist keine Zahl";
    QTest::newRow("coefficient not a number") << with("KoeffRe", QJsonArray{"1", "zwei", "0"})
                                              << "Eintrag 1 von „KoeffRe“ ist keine Zahl";
    // The test runs under the German locale, and the comma is refused even so: in the file the
    // decimal mark is a point.
    QTest::newRow("coefficient with comma")
        << with("KoeffRe", QJsonArray{"1,5", "0", "0"}) << "Eintrag 0 von „KoeffRe“ ist keine Zahl";
    QTest::newRow("radius missing") << without("Radius") << "„Radius“ fehlt";
    QTest::newRow("radius list") << with("Radius", QJsonArray{1}) << "„Radius“ ist keine Zahl";
    QTest::newRow("centre null") << with("ZentrumIm", QJsonValue::Null)
                                 << "„ZentrumIm“ ist keine Zahl";
    QTest::newRow("check box as text")
        << with("chkAusschnitt", "ja") << "„chkAusschnitt“ muss true oder false sein";
    QTest::newRow("colour name") << with("FarbeBild", "rot") << "„FarbeBild“ ist keine Farbe";
    QTest::newRow("colour short") << with("FarbeBild", "#f00") << "„FarbeBild“ ist keine Farbe";
    QTest::newRow("colour number") << with("FarbeBild", 255) << "„FarbeBild“ ist keine Farbe";
    QTest::newRow("curve width 0")
        << with("Kurvenbreite", 0) << "„Kurvenbreite“ muss eine ganze Zahl von 1 bis 10";
    QTest::newRow("curve width 11")
        << with("Kurvenbreite", 11) << "„Kurvenbreite“ muss eine ganze Zahl von 1 bis 10";
    QTest::newRow("curve width 2.5")
        << with("Kurvenbreite", 2.5) << "„Kurvenbreite“ muss eine ganze Zahl von 1 bis 10";
    QTest::newRow("curve width as text")
        << with("Kurvenbreite", "3") << "„Kurvenbreite“ muss eine ganze Zahl von 1 bis 10";
    // The valid counts beside the broken ones are 4 and 12, so the message has to name the right
    // one.
    const auto family = [](const QJsonValue& circles, const QJsonValue& rays) {
        return with("Kurvenschar", QJsonObject{{"Kreise", circles}, {"Strahlen", rays}});
    };
    const char* familyProblem = "in „Kurvenschar“ muss eine ganze Zahl von 1 bis 24";
    QTest::newRow("no circles") << family(0, 12) << QString("„Kreise“ ") + familyProblem;
    QTest::newRow("25 rays") << family(4, 25) << QString("„Strahlen“ ") + familyProblem;
    QTest::newRow("rays 2.5") << family(4, 2.5) << QString("„Strahlen“ ") + familyProblem;
    QTest::newRow("circles as text") << family("4", 12) << QString("„Kreise“ ") + familyProblem;
    // A number has no entries of its own, so the first count looked for is the one reported.
    QTest::newRow("family a number")
        << with("Kurvenschar", 4) << QString("„Kreise“ ") + familyProblem;
    QTest::newRow("views a list") << with("Ansicht", QJsonArray{"menNullstellen"})
                                  << "„Ansicht“ ist keine Liste von Ansichten";
    QTest::newRow("view as number") << with("Ansicht", QJsonObject{{"menNullstellen", 1}})
                                    << "Die Ansicht „menNullstellen“ muss true oder false sein";

    QTest::newRow("infinite") << with("RandOben", "inf") << "„RandOben“ ist keine endliche Zahl";
    QTest::newRow("not a number") << with("ZentrumRe", "nan") << "„ZentrumRe“ ist keine endliche";
    // As a string, 1e400 is a well-formed number but lies above the largest double, about 1.8e308;
    // it gets its own message, apart from "inf".
    QTest::newRow("beyond the range")
        << with("Radius", "1e400") << "„Radius“ liegt außerhalb des Zahlenbereichs";
    // Written as a bare JSON number it fails in the JSON parser, before the session's own checks.
    // The replacement matches the exact text that sessionText writes; if spacing or radius
    // changed, nothing would be replaced and the row would feed in a valid session.
    QTest::newRow("JSON number beyond the range")
        << QByteArray(good).replace("\"Radius\": \"1\"", "\"Radius\": 1e400") << "beschädigt";
    QTest::newRow("radius 0") << with("Radius", "0")
                              << "Radius muss größer als 0 sein; die Datei hat 0";
    // The file has a decimal point, the message a comma: numbers shown to the user follow the
    // default locale, which refused() sets to German.
    QTest::newRow("radius negative")
        << with("Radius", "-2.5") << "Radius muss größer als 0 sein; die Datei hat -2,5";
    // The left edge is -2, so this gives a view of width 0.
    QTest::newRow("edges equal") << with("RandRechts", "-2")
                                 << "Ränder der realen Achse (links -2, rechts -2)";
    QTest::newRow("edges reversed") << with("RandOben", "-2") << "Ränder der imaginären Achse";
    // Both edges are finite, but their distance of 3.4e308 is beyond the largest double.
    QTest::newRow("width beyond the range")
        << with({{"RandLinks", "-1.7e308"}, {"RandRechts", "1.7e308"}})
        << QString("Ränder der realen Achse (links -1,7E+308, rechts 1,7E+308)");
    // 5e-324 is the smallest positive double, so no positive step smaller than the height exists.
    QTest::newRow("height too small for a step")
        << with({{"RandUnten", "0"}, {"RandOben", "5e-324"}}) << "Ränder der imaginären Achse";
    QTest::newRow("step 0") << with("RasterRe", "0")
                            << "Raster der realen Achse (0) muss größer als 0";
    QTest::newRow("step negative") << with("RasterIm", "-0.5") << "Raster der imaginären Achse";
    // The view runs from -2 to 2, so a step of 4 equals its width; it has to be smaller.
    QTest::newRow("step the whole width") << with("RasterRe", "4") << "Raster der realen Achse (4)";
    // The height is 3, and 3 / 0.001 gives 3000 steps, above the limit of 1000.
    QTest::newRow("step beyond the tick cap")
        << with("RasterIm", "0.001") << "höchstens 1000 Teilstriche";
}

void SessionFileTest::refused() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, problem);
    QLocale::setDefault(german);
    QTemporaryDir dir;
    const QString file = dir.filePath("kaputt.orbiskop");
    QVERIFY(writeFile(file, contents));
    // The model passed in is valid, so the refusal must come from the contents of the file.
    const SessionReading read = readSession(file, squareMinusOne());
    QVERIFY(!read.session);
    QVERIFY2(read.problem.contains(problem), qPrintable(read.problem));
}

// Cases in which the path, not the JSON text, is at fault. The whole message is compared here, not
// just a part of it.
void SessionFileTest::refusedFiles() {
    QTemporaryDir dir;
    QCOMPARE(readSession(dir.filePath("fehlt.orbiskop"), modKomplex()).problem,
             QString("Die Datei gibt es nicht."));
    QCOMPARE(readSession(dir.path(), modKomplex()).problem,
             QString("Das ist ein Ordner, keine Datei."));

    // Opening a pipe for reading would wait for a writer for ever.
    const QString pipe = dir.filePath("rohr.orbiskop");
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QCOMPARE(readSession(pipe, modKomplex()).problem, QString("Das ist keine gewöhnliche Datei."));
    // A device without an end: reading it to the last byte would not finish.
    QCOMPARE(readSession("/dev/zero", modKomplex()).problem,
             QString("Das ist keine gewöhnliche Datei."));

    const QString huge = dir.filePath("riesig.orbiskop");
    QByteArray padded = sessionText(sessionOf(squareMinusOne()));
    // Adds 2 MiB of spaces. JSON allows white space after the object, so the size alone is the
    // reason to refuse the file.
    padded.append(QByteArray(2 << 20, ' '));
    QVERIFY(writeFile(huge, padded));
    QCOMPARE(readSession(huge, modKomplex()).problem,
             QString("Die Datei ist viel zu groß für eine Sitzung."));

    // Root may read a file whatever its permissions say, so this case cannot be produced for root.
    if (getuid() != 0) {
        const QString locked = dir.filePath("gesperrt.orbiskop");
        QVERIFY(writeFile(locked, sessionText(sessionOf(squareMinusOne()))));
        QFile::setPermissions(locked, QFileDevice::WriteOwner);
        QCOMPARE(readSession(locked, modKomplex()).problem,
                 QString("Keine Berechtigung, die Datei zu lesen."));
    }
}

void SessionFileTest::writtenWholeOrNotAtAll() {
    QTemporaryDir dir;
    const QString file = dir.filePath("alt.orbiskop");
    QVERIFY(writeFile(file, "older session"));
    // A failed write is reported by an exception; here the target folder does not exist.
    QVERIFY_THROWS_EXCEPTION(std::exception, writeSession(dir.filePath("fehlt/neu.orbiskop"),
                                                          sessionOf(squareMinusOne())));
    QCOMPARE(contents(file), QByteArray("older session"));
    // An existing file is replaced, whatever it held before.
    writeSession(file, sessionOf(squareMinusOne()));
    QVERIFY(readSession(file, modKomplex()).session);
    // The replaced file is the one entry listed afterwards, so no second file with a visible name
    // stays beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"alt.orbiskop"});
}

void SessionFileTest::helpExampleIsASession() {
    // The example the help gives of the format, as a teacher would copy it.
    const QString help = QString::fromUtf8(contents(ORBISKOP_HELP));
    // Takes the first pre block that starts with a brace and ends with one; the dot has to match
    // line breaks because the example spans several lines. The text is used as it stands in the
    // page, so the example must not contain HTML entities.
    const QRegularExpressionMatch example =
        QRegularExpression("<pre>(\\{.*?\\})</pre>", QRegularExpression::DotMatchesEverythingOption)
            .match(help);
    QVERIFY(example.hasMatch());
    QTemporaryDir dir;
    const QString file = dir.filePath("hilfe.orbiskop");
    QVERIFY(writeFile(file, example.captured(1).toUtf8()));
    const SessionReading read = readSession(file, modKomplex());
    QVERIFY2(read.session, qPrintable(read.problem));
    // These values repeat the example in the help page and have to be changed together with it.
    QCOMPARE(read.session->model.Grad, std::int16_t(2));
    QCOMPARE(read.session->model.Radius, 1.5);
    QCOMPARE(read.session->views.size(), std::size_t(2));
}

QTEST_MAIN(SessionFileTest)
#include "tst_session_file.moc"
