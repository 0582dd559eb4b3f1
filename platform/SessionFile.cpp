/*
 * Turns a session into JSON text and back, refusing input that does not make up a complete and
 * acceptable session. Reading runs through fileContents, sessionObject and sessionFrom, each
 * relying on the checks of the one before: bytes of bounded length, then an object of a known
 * version, then its values. Their helpers throw a Refusal, which readSession turns into the
 * problem text it returns, so a half-read session never reaches the caller. Writing goes through
 * sessionText, and both directions walk the same two key tables, which keeps the written and the
 * read fields in step.
 */
#include "SessionFile.h"

#include "FileSaving.h"
#include "Formula.h"
#include "Numbers.h"
#include "ParameterRules.h"
#include "Ticks.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

// The texts of this file, under one context for the translators.
class SessionFile {
    Q_DECLARE_TR_FUNCTIONS(SessionFile)
};

namespace {

const QString formatName = "orbiskop-sitzung";
// A session of degree 66 takes a few kilobytes; anything this large is not one.
constexpr qint64 largestFile = 1 << 20;

// Ties a key of the file to the model's member it fills. Reading skips a key the file lacks, so a
// row can be added here without shutting out files already written.
struct Colour {
    const char* key;
    Farbe modKomplex::*variable;
};
const Colour colours[] = {{"FarbeHintergrund", &modKomplex::FarbeHintergrund},
                          {"FarbeKoordinaten", &modKomplex::FarbeKoordinaten},
                          {"FarbeUrbild", &modKomplex::FarbeUrbild},
                          {"FarbeBild", &modKomplex::FarbeBild}};

// As Colour, but for the plain numbers. Reading demands each of these keys, so a row added here
// makes files without that key unreadable.
struct Number {
    const char* key;
    double modKomplex::*variable;
};
const Number numbersOfModel[] = {
    {"Radius", &modKomplex::Radius},         {"ZentrumRe", &modKomplex::ZentrumRe},
    {"ZentrumIm", &modKomplex::ZentrumIm},   {"RandLinks", &modKomplex::RandLinks},
    {"RandRechts", &modKomplex::RandRechts}, {"RandUnten", &modKomplex::RandUnten},
    {"RandOben", &modKomplex::RandOben},     {"RasterRe", &modKomplex::RasterRe},
    {"RasterIm", &modKomplex::RasterIm}};

// The shortest digits that read back as the same double, independent of the locale: 0.1 gives
// "0.1", not a long tail of digits. The longest such text, as for -1.7976931348623157e+308, has 24
// characters, so the buffer suffices and the error code need not be looked at.
QString exactText(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return QString::fromLatin1(text, end - text);
}

// A Farbe holds red in its lowest byte, while the text begins with red, so the bytes are taken
// from the bottom up: 0x302010 becomes "#102030". The width of 2 with the zero fill keeps a small
// byte from shortening the text, which colourOf would then refuse.
QString colourText(Farbe colour) {
    return QString("#%1%2%3")
        .arg(colour & 0xFF, 2, 16, QChar('0'))
        .arg((colour >> 8) & 0xFF, 2, 16, QChar('0'))
        .arg((colour >> 16) & 0xFF, 2, 16, QChar('0'));
}

QJsonArray exactList(const std::vector<double>& values) {
    QJsonArray list;
    for (const double value : values) {
        list.append(exactText(value));
    }
    return list;
}

// Ends the reading with the reason the user gets.
struct Refusal {
    QString problem;
};

// Never returns, so the code after a failed check may rely on the check, for instance dereference
// an optional it has just tested.
[[noreturn]] void refuse(const QString& problem) {
    throw Refusal{problem};
}

QString quoted(const QString& key) {
    return "„" + key + "“";
}

// Tells a missing entry from one of the wrong kind: a JSON null counts as present here and is
// refused by the type check that follows in the caller.
QJsonValue required(const QJsonObject& session, const QString& key) {
    const QJsonValue value = session.value(key);
    if (value.isUndefined()) {
        refuse(SessionFile::tr("Der Eintrag %1 fehlt.").arg(quoted(key)));
    }
    return value;
}

// Takes a number written as text, the form sessionText writes, or as a plain JSON number. The
// `what` begins the message, so it must be able to stand as the subject of a German sentence.
double numberOf(const QJsonValue& value, const QString& what) {
    if (value.isDouble()) {
        // The JSON reader has taken the digits to the nearest double already;
        // a number beyond the range never gets here.
        return value.toDouble();
    }
    if (!value.isString()) {
        refuse(SessionFile::tr("%1 ist keine Zahl.").arg(what));
    }
    // Blanks around the number are forgiven. from_chars knows no locale and takes neither a comma
    // nor a leading plus sign.
    const std::string text = value.toString().trimmed().toStdString();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::result_out_of_range) {
        refuse(SessionFile::tr("%1 liegt außerhalb des Zahlenbereichs.").arg(what));
    }
    // The whole text has to be used up: "1,5" reads as 1 and stops at the comma, so it is refused
    // rather than taken for 1.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        refuse(SessionFile::tr("%1 ist keine Zahl.").arg(what));
    }
    // from_chars reads "inf" and "nan" without an error, so they have to be caught here.
    if (!std::isfinite(number)) {
        refuse(SessionFile::tr("%1 ist keine endliche Zahl.").arg(what));
    }
    return number;
}

// The caller passes the degree plus one as `count`, which is why the message takes one off again:
// a degree of 3 needs 4 numbers, from the constant term up to z^3.
std::vector<double> numberList(const QJsonValue& value, const QString& key, qsizetype count) {
    if (!value.isArray()) {
        refuse(SessionFile::tr("%1 ist keine Liste von Zahlen.").arg(quoted(key)));
    }
    const QJsonArray list = value.toArray();
    if (list.size() != count) {
        refuse(SessionFile::tr("Zum Grad %1 gehören in %2 %3 Zahlen; die Datei hat %4.")
                   .arg(count - 1)
                   .arg(quoted(key))
                   .arg(count)
                   .arg(list.size()));
    }
    std::vector<double> numbers;
    for (qsizetype k = 0; k < list.size(); ++k) {
        numbers.push_back(
            numberOf(list[k], SessionFile::tr("Der Eintrag %1 von %2").arg(k).arg(quoted(key))));
    }
    return numbers;
}

bool flagOf(const QJsonValue& value, const QString& what) {
    if (!value.isBool()) {
        refuse(SessionFile::tr("%1 muss true oder false sein.").arg(what));
    }
    return value.toBool();
}

// The inverse of colourText. The digits are checked one by one because toUInt in base 16 also
// takes a prefix: "#0x1234" has the right length and would otherwise pass as a colour.
Farbe colourOf(const QJsonValue& value, const QString& key) {
    const QString text = value.toString();
    bool ok = value.isString() && text.size() == 7 && text.startsWith('#');
    for (qsizetype i = 1; ok && i < text.size(); ++i) {
        // The bound of 128 comes first because isxdigit is undefined for a value that does not fit
        // an unsigned char.
        ok = text[i].unicode() < 128 && std::isxdigit(text[i].unicode()) != 0;
    }
    const uint rgb = ok ? text.mid(1).toUInt(&ok, 16) : 0;
    if (!ok) {
        refuse(SessionFile::tr("%1 ist keine Farbe der Form #rrggbb.").arg(quoted(key)));
    }
    // Swaps the outer bytes and leaves green in place: "#102030" is read as 0x102030 and becomes
    // the Farbe 0x302010.
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// A whole number in the JSON, for the degree and the version.
std::optional<int> wholeNumber(const QJsonValue& value) {
    // A fraction as the fallback cannot pass for a whole number. The bound of 1e9 keeps the
    // conversion to int in range; 3.0 gives 3, while 3.5 and the text "3" give nothing.
    const double x = value.toDouble(0.5);
    if (!value.isDouble() || x != std::floor(x) || std::fabs(x) > 1e9) {
        return std::nullopt;
    }
    return int(x);
}

// The name the system knows the file by. Qt reads a byte of a name that is
// not UTF-8 as U+FFFD and so can no longer reach the file; for a name holding
// one, each such part of the path is taken to be the one entry of its folder
// that reads so.
QByteArray systemName(const QString& fileName) {
    const QByteArray plain = QFile::encodeName(fileName);
    struct stat status {};
    // The plain name wins when it exists, since a file name may really hold the character U+FFFD.
    // lstat accepts a symbolic link even if its target is gone.
    if (!fileName.contains(QChar::ReplacementCharacter) || lstat(plain.constData(), &status) == 0) {
        return plain;
    }
    QByteArray found;
    // Works down from the root, so that each folder is opened by the name already found for it.
    // The path begins with a slash, which makes the first part empty and leaves `found` empty for
    // the root.
    for (const QString& part : QFileInfo(fileName).absoluteFilePath().split('/')) {
        QByteArray name = QFile::encodeName(part);
        if (part.contains(QChar::ReplacementCharacter)) {
            DIR* folder = opendir(found.isEmpty() ? "/" : found.constData());
            int matches = 0;
            while (const dirent* entry = folder ? readdir(folder) : nullptr) {
                // The search goes on after the first match in order to notice a second one. The
                // name is copied at once, as the next readdir may overwrite the entry.
                if (QFile::decodeName(entry->d_name) == part && ++matches == 1) {
                    name = entry->d_name;
                }
            }
            if (folder) {
                closedir(folder);
            }
            // With no match or several the right file cannot be told, so the plain name is
            // returned and the caller reports what the system says about it.
            if (matches != 1) {
                return plain;
            }
        }
        found += (found.isEmpty() && part.isEmpty() ? "" : "/") + name;
    }
    return found;
}

QByteArray fileContents(const QString& fileName) {
    const QByteArray name = systemName(fileName);
    struct stat status {};
    // Follows symbolic links, so a link to a regular file can be read. The kind is checked before
    // the file is opened because merely opening a pipe can block.
    if (stat(name.constData(), &status) != 0) {
        refuse(SessionFile::tr("Die Datei gibt es nicht."));
    }
    if (S_ISDIR(status.st_mode)) {
        refuse(SessionFile::tr("Das ist ein Ordner, keine Datei."));
    }
    // Reading a pipe or a device could wait for ever or never end.
    if (!S_ISREG(status.st_mode)) {
        refuse(SessionFile::tr("Das ist keine gewöhnliche Datei."));
    }
    if (status.st_size > largestFile) {
        refuse(SessionFile::tr("Die Datei ist viel zu groß für eine Sitzung."));
    }
    QFile file;
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    // Opened by the system's name, which Qt's own would not reach.
    if (descriptor < 0 ||
        !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        refuse(SessionFile::tr("Keine Berechtigung, die Datei zu lesen."));
    }
    // One byte more than allowed is asked for, so a file that has grown since its size was taken
    // is still noticed, without reading all of it.
    const QByteArray contents = file.read(largestFile + 1);
    if (file.error() != QFileDevice::NoError) {
        refuse(SessionFile::tr("Die Datei konnte nicht gelesen werden."));
    }
    if (contents.size() > largestFile) {
        refuse(SessionFile::tr("Die Datei ist viel zu groß für eine Sitzung."));
    }
    return contents;
}

QJsonObject sessionObject(const QByteArray& contents) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(contents, &error);
    if (error.error != QJsonParseError::NoError) {
        // A JSON object that breaks off or breaks down: a session, damaged.
        const bool session = contents.trimmed().startsWith('{');
        refuse(session
                   ? SessionFile::tr("Die Datei ist beschädigt: Ihr Text bricht bei Zeichen %1 ab "
                                     "oder ist dort fehlerhaft.")
                         .arg(error.offset)
                   : SessionFile::tr("Die Datei ist keine Orbiskop-Sitzung."));
    }
    // For a document that is an array this gives an empty object, which the next check refuses.
    const QJsonObject session = document.object();
    if (!document.isObject() || session.value("format") != formatName) {
        refuse(SessionFile::tr("Die Datei ist keine Orbiskop-Sitzung."));
    }
    // A missing version gives nothing here, just as a fraction or a text does, and so gets the
    // same refusal.
    const std::optional<int> version = wholeNumber(session.value("version"));
    if (!version || *version < 1) {
        refuse(SessionFile::tr("Die Formatversion der Sitzung fehlt oder ist ungültig."));
    }
    if (*version > sessionVersion) {
        refuse(SessionFile::tr(
                   "Die Sitzung stammt aus einer neueren Orbiskop-Version (Format %1); diese "
                   "Version liest Sitzungen bis Format %2.")
                   .arg(*version)
                   .arg(sessionVersion));
    }
    return session;
}

// `where` names the edges as the file's readers see them, `which` as the
// prompts do: "links", "rechts" and "linke", "rechte".
QString edgesProblem(const QString& axis, const QString& lowWhere, const QString& highWhere,
                     const QString& lowWhich, const QString& highWhich, double low, double high) {
    return SessionFile::tr(
               "Die Ränder der %1 Achse (%2 %3, %4 %5) ergeben keinen Ausschnitt: Der %6 "
               "Rand muss größer als der %7 sein, und der Abstand beider muss im "
               "Zahlenbereich bleiben.")
        .arg(axis, lowWhere, numbers::text(low), highWhere, numbers::text(high), highWhich,
             lowWhich);
}

QString stepProblem(const QString& axis, double step) {
    return SessionFile::tr(
               "Das Raster der %1 Achse (%2) muss größer als 0 und kleiner als die Breite "
               "des Ausschnitts sein und darf höchstens %3 Teilstriche ergeben.")
        .arg(axis, numbers::text(step))
        .arg(ticks::maxTicks);
}

// The reason the prompts would give, in the words of the file.
void requireAccepted(const modKomplex& m) {
    const std::optional<RefusedValue> refused = refusedValue(m);
    if (!refused) {
        return;
    }
    // refuse does not return, so none of the cases that call it runs on into the next. Those that
    // break out reach the general refusal at the end, so no refused value is passed over.
    switch (*refused) {
    case RefusedValue::Degree:
    case RefusedValue::Coefficients:
    case RefusedValue::NotFinite:
        // Read and checked one by one before; these cannot come back here.
        break;
    case RefusedValue::Radius:
        refuse(SessionFile::tr("Der Radius muss größer als 0 sein; die Datei hat %1.")
                   .arg(numbers::text(m.Radius)));
    case RefusedValue::EdgesRe:
        refuse(edgesProblem(SessionFile::tr("realen"), SessionFile::tr("links"),
                            SessionFile::tr("rechts"), SessionFile::tr("linke"),
                            SessionFile::tr("rechte"), m.RandLinks, m.RandRechts));
    case RefusedValue::EdgesIm:
        refuse(edgesProblem(SessionFile::tr("imaginären"), SessionFile::tr("unten"),
                            SessionFile::tr("oben"), SessionFile::tr("untere"),
                            SessionFile::tr("obere"), m.RandUnten, m.RandOben));
    case RefusedValue::StepRe:
        refuse(stepProblem(SessionFile::tr("realen"), m.RasterRe));
    case RefusedValue::StepIm:
        refuse(stepProblem(SessionFile::tr("imaginären"), m.RasterIm));
    }
    refuse(SessionFile::tr("Die Werte der Sitzung passen nicht zusammen."));
}

// Whether the formula reads as exactly these coefficients, under any
// locale: the comma was a decimal separator where it was typed at all.
bool gives(const QString& text, const modKomplex& m) {
    const auto read = formula::parse(text.toStdU32String(), true);
    const auto* f = std::get_if<formula::Polynomial>(&read);
    const auto same = [](const std::vector<double>& a, const std::vector<double>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](double x, double y) {
            return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
        });
    };
    return f && same(f->re, m.KoeffRe) && same(f->im, m.KoeffIm) &&
           same(f->denominatorRe, m.NennerRe) && same(f->denominatorIm, m.NennerIm);
}

// From version 2 on, a quotient has q beside p.
bool hasDenominator(const QJsonObject& json) {
    return json.value("version").toInt() >= 2 &&
           (json.contains("NennerGrad") || json.contains("NennerRe") || json.contains("NennerIm"));
}

// q of a quotient; q = 1 where the file has none.
void readDenominator(const QJsonObject& json, modKomplex& m) {
    if (!hasDenominator(json)) {
        return;
    }
    const std::optional<int> degree = wholeNumber(required(json, "NennerGrad"));
    if (!degree || *degree < 1 || *degree > maxDegree) {
        refuse(SessionFile::tr("Der Grad des Nenners muss eine ganze Zahl von 1 bis %1 sein.")
                   .arg(maxDegree));
    }
    m.NennerRe = numberList(required(json, "NennerRe"), "NennerRe", *degree + 1);
    m.NennerIm = numberList(required(json, "NennerIm"), "NennerIm", *degree + 1);
    // Otherwise the true degree would be lower than NennerGrad says. For q = z the lists are 0, 1
    // and 0, 0, and their last entries pass.
    if (m.NennerRe.back() == 0 && m.NennerIm.back() == 0) {
        refuse(SessionFile::tr("Der höchste Koeffizient des Nenners darf nicht 0 sein."));
    }
}

// A value that is no object becomes an empty one, whose missing counts are refused below. Once the
// entry is there, both counts must be in it; the defaults apply when the whole entry is missing.
auto familySizeOf(const QJsonValue& value) {
    const QJsonObject counts = value.toObject();
    const auto count = [&](const char* key) {
        const std::optional<int> number = wholeNumber(counts.value(key));
        if (!number || !family::accepted(*number)) {
            refuse(SessionFile::tr("%1 in %2 muss eine ganze Zahl von %3 bis %4 sein.")
                       .arg(quoted(key))
                       .arg(quoted("Kurvenschar"))
                       .arg(family::least)
                       .arg(family::most));
        }
        return *number;
    };
    return family::Size{count("Kreise"), count("Strahlen")};
}

// Starts from a copy of `current`, so colours the file leaves out stay. Views, curve width, grid
// counts and formula start from a new Session instead, with its defaults.
Session sessionFrom(const QJsonObject& json, const modKomplex& current) {
    Session session;
    modKomplex& m = session.model;
    m = current;
    const std::optional<int> degree = wholeNumber(required(json, "Grad"));
    // Degree 0 is a quotient's constant numerator, as in 1/z.
    const int least = hasDenominator(json) ? 0 : 1;
    // Must come before the cast to 16 bits, which would cut a large number down to one that looks
    // valid: 65537 would become 1.
    if (!degree || *degree < least || *degree > maxDegree) {
        refuse(SessionFile::tr("Der Grad muss eine ganze Zahl von 1 bis %1 sein.").arg(maxDegree));
    }
    m.setDegree(static_cast<std::int16_t>(*degree));
    m.KoeffRe = numberList(required(json, "KoeffRe"), "KoeffRe", *degree + 1);
    m.KoeffIm = numberList(required(json, "KoeffIm"), "KoeffIm", *degree + 1);
    readDenominator(json, m);
    // A constant 0 over q would be no quotient at all. For 1/z the file has Grad 0 with the
    // numerator 1, and NennerGrad 1.
    if (*degree == 0 && m.KoeffRe[0] == 0 && m.KoeffIm[0] == 0) {
        refuse(SessionFile::tr("Der Zähler eines Bruchs darf nicht 0 sein."));
    }
    for (const Number& number : numbersOfModel) {
        m.*number.variable = numberOf(required(json, number.key), quoted(number.key));
    }
    session.fitsView = flagOf(required(json, "chkAusschnitt"), quoted("chkAusschnitt"));
    for (const Colour& colour : colours) {
        if (json.contains(colour.key)) {
            m.*colour.variable = colourOf(json.value(colour.key), colour.key);
        }
    }
    const QJsonValue views = json.value("Ansicht");
    // The entry may be missing, but one of another kind is refused, even null. Without this check
    // toObject would turn it into an empty list.
    if (!views.isUndefined() && !views.isObject()) {
        refuse(SessionFile::tr("%1 ist keine Liste von Ansichten.").arg(quoted("Ansicht")));
    }
    const QJsonObject shown = views.toObject();
    for (auto view = shown.begin(); view != shown.end(); ++view) {
        session.views.emplace_back(
            view.key(),
            flagOf(view.value(), SessionFile::tr("Die Ansicht %1").arg(quoted(view.key()))));
    }
    if (json.contains("Kurvenbreite")) {
        const std::optional<int> width = wholeNumber(json.value("Kurvenbreite"));
        if (!width || *width < curveWidth::least || *width > curveWidth::most) {
            refuse(SessionFile::tr("%1 muss eine ganze Zahl von %2 bis %3 sein.")
                       .arg(quoted("Kurvenbreite"))
                       .arg(curveWidth::least)
                       .arg(curveWidth::most));
        }
        session.curveWidth = *width;
    }
    if (json.contains("Kurvenschar")) {
        session.familySize = familySizeOf(json.value("Kurvenschar"));
    }
    requireAccepted(m);
    // Comes last because it compares with the final coefficients. A text that does not match is
    // dropped without a refusal, and the formula stays empty.
    if (const QJsonValue typed = json.value("Formel");
        typed.isString() && gives(typed.toString(), m)) {
        session.formula = typed.toString();
    }
    return session;
}

} // namespace

// Gives the text without touching the disk. Whatever sessionFrom demands has to be written here,
// or the program could not open its own files.
QByteArray sessionText(const Session& session) {
    const modKomplex& m = session.model;
    QJsonObject json;
    json["format"] = formatName;
    json["version"] = m.isQuotient() ? sessionVersion : 1;
    json["Grad"] = m.Grad;
    json["KoeffRe"] = exactList(m.KoeffRe);
    json["KoeffIm"] = exactList(m.KoeffIm);
    if (m.isQuotient()) {
        // The degree is not stored for q but follows from its list: three coefficients mean degree
        // 2, which numberList then turns back into a count of 3.
        json["NennerGrad"] = int(m.NennerRe.size()) - 1;
        json["NennerRe"] = exactList(m.NennerRe);
        json["NennerIm"] = exactList(m.NennerIm);
    }
    for (const Number& number : numbersOfModel) {
        json[number.key] = exactText(m.*number.variable);
    }
    json["chkAusschnitt"] = session.fitsView;
    for (const Colour& colour : colours) {
        json[colour.key] = colourText(m.*colour.variable);
    }
    QJsonObject views;
    for (const auto& [name, shown] : session.views) {
        views[name] = shown;
    }
    json["Ansicht"] = views;
    json["Kurvenbreite"] = session.curveWidth;
    json["Kurvenschar"] =
        QJsonObject{{"Kreise", session.familySize.circles}, {"Strahlen", session.familySize.rays}};
    if (!session.formula.isEmpty()) {
        json["Formel"] = session.formula;
    }
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

// A failure here leaves as the DeviceError of saveWholeFile, unlike in readSession, which returns
// its reason.
void writeSession(const QString& fileName, const Session& session) {
    saveWholeFile(fileName, sessionText(session));
}

// Just one of the two parts of the result is filled: the session with an empty problem, or no
// session and the reason. Exceptions other than a Refusal pass through.
SessionReading readSession(const QString& fileName, const modKomplex& current) {
    try {
        return {sessionFrom(sessionObject(fileContents(fileName)), current), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.problem};
    }
}
