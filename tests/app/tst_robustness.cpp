#include "MainWindowFixture.h"
#include "Marking.h"
#include "Numbers.h"
#include "ParameterPrompts.h"
#include "PolynomCommand.h"
#include "StepLog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

// Random sequences of every command of the main window, with the answers a
// user could give, and the checks that must hold after each of them. Without
// ORBISKOP_SEED a few fixed seeds run, bounded by steps and by time. To replay
// a failure: ORBISKOP_SEED=<seed> (then without a time bound), optionally
// ORBISKOP_STEPS=<last step> and ORBISKOP_ONLY=<step>,<step>,... to run only
// some of the steps, each of which draws from its own generator.

namespace {

const std::vector<quint64> defaultSeeds = {1, 2, 3, 4};
constexpr int defaultSteps = 1500;
constexpr double defaultSeconds = 60;
constexpr std::chrono::seconds stepLimit{60};

using Rng = std::mt19937_64;

std::size_t pick(Rng& rng, std::size_t count) {
    return std::size_t(rng() % count);
}
int between(Rng& rng, int low, int high) {
    return low + int(pick(rng, std::size_t(high - low + 1)));
}
bool chance(Rng& rng, int percent) {
    return int(pick(rng, 100)) < percent;
}
const QString& oneOf(Rng& rng, const QStringList& texts) {
    return texts[qsizetype(pick(rng, std::size_t(texts.size())))];
}

// What the number test accepts in either locale.
const QStringList ordinary = {"0",     "1",     "-1",   "2",   "0.5", "-2.5", "3",  "10",
                              "0.001", "-0.75", "1e-3", "100", "7",   "+4",   " 2 "};
// At and beyond the ends of the double and single-precision ranges; powers
// of 46800 leave the double range at degree 66; against a centre of 1e16 or
// more a radius of 1 or less vanishes.
const QStringList extreme = {"1e308",
                             "-1e308",
                             "1e-308",
                             "4.9e-324",
                             "-4.9e-324",
                             "-0",
                             "1e38",
                             "1e39",
                             "-1e39",
                             "3.4028235e38",
                             "1.7976931348623157e308",
                             "-1.7976931348623157e308",
                             "2.2250738585072014e-308",
                             "46800",
                             "-5e4",
                             "1e20",
                             "1e16",
                             "1e-17",
                             "1e-30"};
// What it refuses, beside texts only one of the locales accepts.
const QStringList refused = {"",
                             " ",
                             "abc",
                             "inf",
                             "-inf",
                             "nan",
                             "1e309",
                             "-1e309",
                             "1,2,3",
                             "--1",
                             "+-1",
                             "0x10",
                             "1 000",
                             "1e",
                             ".",
                             "+",
                             "e5",
                             "1.5.2",
                             "12abc",
                             "½",
                             "١",
                             "2,5",
                             "-0,5",
                             QString(400, '9'),
                             "0." + QString(400, '0') + "1",
                             "1e99999"};
const QStringList degreeTexts = {"0",
                                 "-1",
                                 "2.5",
                                 "67",
                                 "100",
                                 "1e308",
                                 "-0",
                                 "66.5",
                                 "1e1",
                                 "6.6e1",
                                 "4.9e-324",
                                 "2,0",
                                 "65.99999999999999"};

QString anyText(Rng& rng) {
    const std::size_t pool = pick(rng, 10);
    return oneOf(rng, pool < 4 ? refused : pool < 8 ? extreme : ordinary);
}
QStringList anyTexts(Rng& rng, int most) {
    QStringList texts;
    for (std::size_t i = pick(rng, std::size_t(most) + 1); i > 0; --i) {
        texts << anyText(rng);
    }
    return texts;
}

// A text as the step list shows it: quoted, and short.
QString quoted(const QString& text) {
    return "'" +
           (text.size() > 30 ? text.left(8) + QString("…(%1 chars)").arg(text.size()) : text) + "'";
}
QString point(QPoint p) {
    return QString("(%1,%2)").arg(p.x()).arg(p.y());
}

// A prompt the user could never leave: no value the test can find passes it.
class StuckPrompt : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Answers each prompt first with texts planned for it, then with values its
// rules should accept given what the command's earlier prompts took, so that
// every command returns. It answers through the scripted prompts as each
// prompt opens, and writes the answers into the step list as they are given.
class AnswerPlan {
public:
    explicit AnswerPlan(ScriptedPrompts& prompts) : m_prompts(prompts) {
        prompts.onAsk = [this](const QString& prompt) { answer(prompt); };
    }

    StepLog* log = nullptr;
    QStringList breaches;
    // What the user does while a prompt is open, before answering it.
    std::function<void()> meanwhile;

    // `last` closes a prompt whose rules do not depend on the values taken
    // before it.
    void plan(const QString& prompt, QStringList first, double last = 0) {
        m_plans[prompt] = {std::move(first), last, false};
    }
    void reset() {
        m_plans.clear();
        m_taken.clear();
        m_lastPrompt.clear();
        m_lastAnswer.clear();
        m_prompts.answers.clear();
        m_prompts.asked.clear();
        m_prompts.warned.clear();
        breaches.clear();
        meanwhile = nullptr;
    }

private:
    struct Plan {
        QStringList first;
        double last;
        bool closing;
    };

    void answer(const QString& prompt) {
        const QString defaultText = m_prompts.asked.back().defaultText;
        if (prompt != "Grad des Polynoms:" && !numbers::parse(defaultText)) {
            breaches
                << QString("«%1» offers %2, which is no number").arg(prompt, quoted(defaultText));
        }
        // A prompt that gives way to the next one took its last answer.
        if (!m_lastPrompt.isEmpty() && prompt != m_lastPrompt) {
            m_taken[m_lastPrompt] = numbers::parse(m_lastAnswer).value_or(NAN);
        }
        if (meanwhile) {
            meanwhile();
        }
        const auto planned = m_plans.find(prompt);
        if (planned == m_plans.end()) {
            stuck("an unexpected prompt " + prompt);
        }
        Plan& plan = planned->second;
        if (plan.first.isEmpty() && !plan.closing) {
            // The rest of the plan depends on what the earlier prompts took.
            plan.closing = true;
            for (double value : closingValues(prompt, plan.last)) {
                plan.first << QString::number(value, 'g', 17);
            }
        }
        if (plan.first.isEmpty()) {
            stuck(QString("«%1» can no longer be left: it refuses every value the test finds "
                          "for it, and offers %2")
                      .arg(prompt, quoted(defaultText)));
        }
        const QString answer = plan.first.takeFirst();
        if (log) {
            log->note((prompt == m_lastPrompt ? " " : " / ") + quoted(answer));
        }
        m_lastPrompt = prompt;
        m_lastAnswer = answer;
        m_prompts.answers = {answer};
    }

    // The command catches whatever its prompts throw and says so; the
    // breach is what tells the test.
    [[noreturn]] void stuck(const QString& why) {
        breaches << why;
        throw StuckPrompt(why.toStdString());
    }

    double taken(const QString& prompt) const {
        const auto found = m_taken.find(prompt);
        return found == m_taken.end() ? NAN : found->second;
    }

    std::vector<double> closingValues(const QString& prompt, double last) const {
        if (prompt == "Rechter Rand:") {
            return above(taken("Linker Rand:"));
        }
        if (prompt == "Oberer Rand:") {
            return above(taken("Unterer Rand:"));
        }
        if (prompt == "Raster reale Achse:") {
            return within(taken("Rechter Rand:") - taken("Linker Rand:"));
        }
        if (prompt == "Raster imaginäre Achse:") {
            return within(taken("Oberer Rand:") - taken("Unterer Rand:"));
        }
        return {last};
    }
    // Upper edges for this lower one, each with a width inside the number range.
    static std::vector<double> above(double low) {
        std::vector<double> edges;
        for (double edge : {low + 1, low + std::abs(low), std::nextafter(low, HUGE_VAL)}) {
            if (std::isfinite(edge) && edge > low) {
                edges.push_back(edge);
            }
        }
        return edges;
    }
    // Steps smaller than the width, the last still within the tick cap.
    static std::vector<double> within(double width) {
        std::vector<double> steps;
        for (double parts : {2, 10, 100, 500}) {
            if (const double step = width / parts; step > 0 && step < width) {
                steps.push_back(step);
            }
        }
        return steps;
    }

    ScriptedPrompts& m_prompts;
    std::map<QString, Plan> m_plans;
    // What the prompts of the running command took, by prompt.
    std::map<QString, double> m_taken;
    QString m_lastPrompt;
    QString m_lastAnswer;
};

// Answers each modal window as a user could, for the modal driver: types
// coefficients and presses a button of the coefficient dialog, closes the
// about box.
class DialogAnswers {
public:
    // How the coefficient dialog ended: its "OK" was taken, it was left
    // without one, or it came back after an "OK" whose picture failed.
    enum class Outcome { NotShown, Accepted, Cancelled, Refused };

    void prepare(Rng& rng, StepLog& log) {
        m_rng = &rng;
        m_log = &log;
        m_showings = 0;
        m_attempts = 0;
        m_retry = false;
        outcome = Outcome::NotShown;
        breaches.clear();
        meanwhile = nullptr;
    }

    Outcome outcome = Outcome::NotShown;
    QStringList breaches;
    // What the user does while the coefficient dialog is open, before each
    // answer to it.
    std::function<void()> meanwhile;

    void answer(QWidget& dialog) {
        if (dialog.objectName() == "frmPolynom") {
            if (meanwhile) {
                meanwhile();
            }
            if (m_retry || m_showings++ == 0) {
                m_retry = false;
                attempt(dialog);
            } else {
                m_log->note(" / back: Abbrechen");
                outcome = Outcome::Refused;
                click(dialog, "cmdAbbrechen");
            }
        } else if (dialog.objectName() == "frmAbout") {
            closeAbout(dialog);
        } else {
            breaches << "an unexpected modal window: " + dialog.objectName() + " " +
                            dialog.windowTitle();
            dialog.close();
        }
    }

private:
    void attempt(QWidget& dialog) {
        const std::size_t choice = pick(*m_rng, 100);
        if (++m_attempts > 3 || choice < 12) {
            m_log->note(" / Abbrechen");
            outcome = Outcome::Cancelled;
            click(dialog, "cmdAbbrechen");
            return;
        }
        if (choice < 16) {
            m_log->note(" / closed");
            outcome = Outcome::Cancelled;
            dialog.close();
            return;
        }
        if (choice < 20) {
            m_log->note(" / Esc");
            outcome = Outcome::Cancelled;
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return;
        }
        QLineEdit* last = type(dialog);
        outcome = Outcome::Accepted;
        if (chance(*m_rng, 20)) {
            m_log->note(" Enter");
            QTest::keyClick(last, Qt::Key_Return);
        } else {
            m_log->note(" OK");
            click(dialog, "cmdOK");
        }
        if (dialog.isVisible()) {
            // A box that is no number keeps the dialog open for the next try.
            outcome = Outcome::Cancelled;
            m_retry = true;
        }
    }

    // Fills every box, row by row from the top; returns the last one.
    QLineEdit* type(QWidget& dialog) {
        const int n = int(dialog.findChildren<QLineEdit*>().size()) / 2 - 1;
        const std::size_t flavour = pick(*m_rng, 100);
        const int spoilt = flavour < 15 ? between(*m_rng, 0, 2 * n + 1) : -1;
        QStringList texts;
        QLineEdit* box = nullptr;
        for (int i = 0; i <= 2 * n + 1; ++i) {
            QString text = oneOf(*m_rng, ordinary);
            if (i == spoilt) {
                text = oneOf(*m_rng, refused);
            } else if (flavour >= 90 || (flavour >= 65 && chance(*m_rng, 15))) {
                text = oneOf(*m_rng, extreme);
            }
            box = dialog.findChild<QLineEdit*>(
                QString("%1(%2)").arg(i % 2 == 0 ? "txtRe" : "txtIm").arg(n - i / 2));
            if (!box) {
                throw std::logic_error("coefficient box missing");
            }
            box->setText(text);
            texts << quoted(text);
        }
        m_log->note(" / [" + texts.join(' ') + "]");
        return box;
    }

    void closeAbout(QWidget& dialog) {
        switch (pick(*m_rng, 4)) {
        case 0:
            m_log->note(" OK");
            click(dialog, "cmdOK");
            break;
        case 1:
            m_log->note(" Esc");
            QTest::keyClick(&dialog, Qt::Key_Escape);
            break;
        case 2:
            m_log->note(" Enter");
            QTest::keyClick(&dialog, Qt::Key_Return);
            break;
        default:
            m_log->note(" closed");
            dialog.close();
        }
    }

    void click(QWidget& dialog, const char* button) {
        auto* pushButton = dialog.findChild<QPushButton*>(button);
        if (!pushButton) {
            breaches << QString("%1 has no %2").arg(dialog.objectName(), button);
            dialog.close();
            return;
        }
        QTest::mouseClick(pushButton, Qt::LeftButton);
    }

    Rng* m_rng = nullptr;
    StepLog* m_log = nullptr;
    int m_showings = 0;
    int m_attempts = 0;
    // Still open after an "OK" that met a box with no number in it.
    bool m_retry = false;
};

// The window, and the answers a user could give to its prompts and dialogs.
struct Session : MainWindowFixture {
    Session() {
        modal.otherwise = [this](QWidget& dialog) { dialogs.answer(dialog); };
    }

    AnswerPlan plan{prompts};
    DialogAnswers dialogs;
    StepLog* log = nullptr;
    // Whether the window was resized while a prompt or dialog of the step was open.
    bool resizedMeanwhile = false;
};

// The model's numbers with their names, coefficients included.
std::vector<std::pair<QString, double>> numbersOf(const modKomplex& m) {
    std::vector<std::pair<QString, double>> all = {
        {"Radius", m.Radius},       {"ZentrumRe", m.ZentrumRe},   {"ZentrumIm", m.ZentrumIm},
        {"RandLinks", m.RandLinks}, {"RandRechts", m.RandRechts}, {"RandUnten", m.RandUnten},
        {"RandOben", m.RandOben},   {"RasterRe", m.RasterRe},     {"RasterIm", m.RasterIm}};
    for (std::size_t k = 0; k < m.KoeffRe.size(); ++k) {
        all.emplace_back(QString("KoeffRe(%1)").arg(k), m.KoeffRe[k]);
    }
    for (std::size_t k = 0; k < m.KoeffIm.size(); ++k) {
        all.emplace_back(QString("KoeffIm(%1)").arg(k), m.KoeffIm[k]);
    }
    return all;
}

QString exact(double value) {
    return QString::number(value, 'g', 17);
}

// Everything a step may be required to leave as it was.
struct Snapshot {
    std::int16_t grad;
    std::vector<std::pair<QString, double>> numbers;
    std::vector<Farbe> colours;
    QImage picture;
    QStringList captions;
    bool marked;
    Rahmen rahmen;

    static Snapshot of(Session& s) {
        const modKomplex& m = s.model;
        return {m.Grad,
                numbersOf(m),
                {m.FarbeHintergrund, m.FarbeKoordinaten, m.FarbeUrbild, m.FarbeBild},
                s.plot->image(),
                {s.caption("lblPolynom"), s.caption("lblZentrum"), s.caption("lblRadius")},
                s.plot->isRahmenVisible(),
                s.plot->rahmen()};
    }

    // What differs in the model, bit for bit; empty when nothing does.
    QString modelChange(const Snapshot& after) const {
        if (after.grad != grad || after.numbers.size() != numbers.size()) {
            return QString("Grad %1 with %2 numbers became %3 with %4")
                .arg(grad)
                .arg(numbers.size())
                .arg(after.grad)
                .arg(after.numbers.size());
        }
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (std::bit_cast<std::uint64_t>(numbers[i].second) !=
                std::bit_cast<std::uint64_t>(after.numbers[i].second)) {
                return QString("%1 %2 became %3")
                    .arg(numbers[i].first, exact(numbers[i].second),
                         exact(after.numbers[i].second));
            }
        }
        return after.colours == colours ? QString() : QString("a colour changed");
    }
};

// What a step leaves as it was when it has run.
struct Keeps {
    bool model = false;
    bool picture = false;
    bool captions = false;
    bool marking = false;
};

struct Step {
    QString name;
    std::function<void()> run;
    // The titles of the warnings it may show.
    QStringList titles;
    std::function<Keeps()> keeps = [] { return Keeps{}; };
    // Its own checks, given the state before it; empty when they hold.
    std::function<QString(const Snapshot&)> check = [](const Snapshot&) { return QString(); };
};

const Keeps everything{.model = true, .picture = true, .captions = true, .marking = true};

// Lets the window system's resizes and the layout requests they post arrive.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QString countedWarnings(const ScriptedPrompts& prompts, const QString& title, std::size_t count) {
    std::size_t found = 0;
    for (const auto& warned : prompts.warned) {
        found += warned.title == title;
    }
    return found == count
               ? QString()
               : QString("%1 warnings titled «%2», not %3").arg(found).arg(title).arg(count);
}

// The steps. Each draws what it does from the generator, and the step list
// shows it.
class Steps {
public:
    Steps(Session& s, const QString& dir) : m_s(s), m_dir(dir) {}

    Step next(Rng& rng) {
        using Make = Step (Steps::*)(Rng&);
        static const std::vector<std::pair<int, Make>> kinds = {
            {10, &Steps::polynom},    {7, &Steps::radius},     {7, &Steps::zentrum},
            {7, &Steps::ausschnitt},  {9, &Steps::markierung}, {6, &Steps::farbe},
            {4, &Steps::speichern},   {3, &Steps::drucken},    {2, &Steps::kopieren},
            {2, &Steps::hilfe},       {2, &Steps::info},       {2, &Steps::statusleiste},
            {2, &Steps::nullstellen}, {3, &Steps::anpassen},   {12, &Steps::dragLeft},
            {4, &Steps::click},       {4, &Steps::dragRight},  {3, &Steps::dragBoth},
            {4, &Steps::pointer},     {5, &Steps::resize}};
        int total = 0;
        for (const auto& kind : kinds) {
            total += kind.first;
        }
        int chosen = int(pick(rng, std::size_t(total)));
        for (const auto& [weight, make] : kinds) {
            if (chosen < weight) {
                return (this->*make)(rng);
            }
            chosen -= weight;
        }
        Q_UNREACHABLE();
    }

private:
    void trigger(const char* name) { m_s.item(name)->trigger(); }

    // Now and then the user drags the window's frame while a prompt or the
    // coefficient dialog is open, and the picture is drawn anew meanwhile.
    std::function<void()> resizing(Rng& rng) {
        return [this, &rng] {
            if (!chance(rng, 25)) {
                return;
            }
            const QSize size = anySize(rng);
            m_s.log->note(QString(" / resize %1x%2").arg(size.width()).arg(size.height()));
            m_s.window.resize(size);
            settle();
            m_s.resizedMeanwhile = true;
        };
    }

    // A command of prompts titled `title`; a redraw leaves the marking shown
    // or hidden.
    Step prompted(Rng& rng, const QString& title, const char* item) {
        m_s.plan.meanwhile = resizing(rng);
        Step step{title, [this, item] { trigger(item); }, {title, "Orbiskop"}};
        step.keeps = [] { return Keeps{.marking = true}; };
        return step;
    }

    Step polynom(Rng& rng) {
        QStringList first;
        for (std::size_t i = pick(rng, 4); i > 0; --i) {
            first << (chance(rng, 50) ? oneOf(rng, degreeTexts) : anyText(rng));
        }
        const int sizes = int(pick(rng, 10));
        const int degree = sizes < 6   ? between(rng, 1, 6)
                           : sizes < 9 ? between(rng, 7, 30)
                                       : between(rng, 60, maxDegree);
        m_s.plan.plan("Grad des Polynoms:", first, degree);
        m_s.plan.meanwhile = resizing(rng);
        m_s.dialogs.meanwhile = resizing(rng);
        Step step{"Polynom", [this] { trigger("menPolynom"); }, {"Polynom", "Orbiskop"}};
        step.keeps = [this] {
            const bool accepted = m_s.dialogs.outcome == DialogAnswers::Outcome::Accepted;
            return Keeps{
                .model = !accepted, .picture = !accepted, .captions = !accepted, .marking = true};
        };
        step.check = [this](const Snapshot&) {
            return m_s.dialogs.outcome == DialogAnswers::Outcome::NotShown
                       ? QString("the coefficient dialog never opened")
                       : QString();
        };
        return step;
    }

    Step radius(Rng& rng) {
        m_s.plan.plan("Neuer Radius:", anyTexts(rng, 3), oneOfValues(rng, {1, 0.5, 2, 0.1}));
        return prompted(rng, "Radius", "menRadius");
    }

    Step zentrum(Rng& rng) {
        for (const char* prompt : {"Realteil des Zentrums:", "Imäginärteil des Zentrums:"}) {
            m_s.plan.plan(prompt, anyTexts(rng, 2), oneOfValues(rng, {0, 1, -0.5}));
        }
        return prompted(rng, "Zentrum", "menZentrum");
    }

    Step ausschnitt(Rng& rng) {
        for (const char* prompt : {"Linker Rand:", "Unterer Rand:"}) {
            m_s.plan.plan(prompt, anyTexts(rng, 2), oneOfValues(rng, {-2, -1, 0, 0.5}));
        }
        for (const char* prompt :
             {"Rechter Rand:", "Oberer Rand:", "Raster reale Achse:", "Raster imaginäre Achse:"}) {
            m_s.plan.plan(prompt, anyTexts(rng, 2));
        }
        return prompted(rng, "Ausschnitt", "menAusschnitt");
    }

    Step markierung(Rng&) {
        const bool enabled = m_s.item("menMarkierung")->isEnabled();
        Step step{enabled ? "Markierung" : "Markierung (disabled)",
                  [this] { trigger("menMarkierung"); },
                  {"Orbiskop"}};
        if (!enabled) {
            step.keeps = [] { return everything; };
        } else {
            // A rectangle without area marks nothing, and its zoom does nothing.
            step.check = [this](const Snapshot& before) {
                return m_s.plot->isRahmenVisible() && marksArea(before.rahmen)
                           ? QString("the marking outlived the zoom")
                           : QString();
            };
        }
        return step;
    }

    Step farbe(Rng& rng) {
        static const std::vector<std::pair<const char*, Farbe modKomplex::*>> items = {
            {"menHgf", &modKomplex::FarbeHintergrund},
            {"menKof", &modKomplex::FarbeKoordinaten},
            {"menUkf", &modKomplex::FarbeUrbild},
            {"menBkf", &modKomplex::FarbeBild}};
        const std::size_t chosen = pick(rng, items.size());
        const char* name = items[chosen].first;
        Farbe modKomplex::*variable = items[chosen].second;
        std::optional<Farbe> answer;
        const std::size_t choice = pick(rng, 100);
        if (choice < 45) {
            answer = Farbe(rng() & 0xFFFFFF);
        } else if (choice < 60) {
            answer = 0;
        } else if (choice < 75) {
            answer = 0xFFFFFF;
        } else if (choice < 85) {
            // The colour of another part: the two become one.
            answer = m_s.model.*(items[pick(rng, items.size())].second);
        }
        m_s.cdg.colorAnswers = {answer};
        Step step{QString("%1 %2").arg(name, answer ? QString::number(*answer, 16) : "cancelled"),
                  [this, name] { trigger(name); },
                  {}};
        if (!answer) {
            step.keeps = [] { return everything; };
        } else {
            step.check = [this, variable, answer](const Snapshot&) {
                return m_s.model.*variable == *answer ? QString() : QString("colour not stored");
            };
        }
        return step;
    }

    Step speichern(Rng& rng) {
        const std::size_t choice = pick(rng, 100);
        std::optional<QString> path;
        bool writable = false;
        if (choice < 50) {
            path = QString("%1/bild%2.bmp").arg(m_dir).arg(pick(rng, 3));
            writable = true;
        } else if (choice < 65) {
            path = m_dir + "/fehlt/bild.bmp";
        } else if (choice < 75) {
            path = m_dir;
        } else if (choice < 85) {
            path = "/proc/orbiskop.bmp";
        } else if (choice < 90) {
            path = QString();
        }
        m_s.cdg.saveAnswers = {path};
        Step step{"Speichern " + (path ? quoted(shown(*path)) : "cancelled"),
                  [this] { trigger("menBild"); },
                  {"Bild speichern"}};
        step.keeps = [] { return everything; };
        step.check = [this, path, writable](const Snapshot&) {
            if (!path) {
                return countedWarnings(m_s.prompts, "Bild speichern", 0);
            }
            // A picture without a pixel, at the smallest window, makes no file either.
            if (!writable || m_s.plot->image().isNull()) {
                return countedWarnings(m_s.prompts, "Bild speichern", 1);
            }
            const QImage saved(*path, "BMP");
            if (pixelsOf(saved) != pixelsOf(m_s.plot->image())) {
                return QString("the saved file is not the picture");
            }
            return countedWarnings(m_s.prompts, "Bild speichern", 0);
        };
        return step;
    }

    Step drucken(Rng& rng) {
        const bool marked = m_s.plot->isRahmenVisible();
        const std::size_t choice = pick(rng, 100);
        std::optional<bool> selection;
        if (choice >= 20) {
            selection = marked && choice < 60;
        }
        const std::size_t target = pick(rng, 100);
        const bool writable = target < 60;
        m_s.cdg.printerOutput = writable      ? m_dir + "/druck.pdf"
                                : target < 80 ? m_dir + "/fehlt/druck.pdf"
                                : target < 90 ? QString("/proc/druck.pdf")
                                              : m_dir;
        m_s.cdg.printAnswers = {selection};
        const QString range = !selection ? "cancelled" : *selection ? "selection" : "all";
        Step step{QString("Drucken %1 %2").arg(range, quoted(shown(m_s.cdg.printerOutput))),
                  [this] { trigger("menDrucken"); },
                  {"Bild drucken"}};
        step.keeps = [] { return everything; };
        step.check = [this, selection, writable](const Snapshot&) {
            if (!selection || writable) {
                return countedWarnings(m_s.prompts, "Bild drucken", 0);
            }
            return m_s.prompts.warned.size() <= 1 ? QString() : QString("more than one warning");
        };
        return step;
    }

    Step kopieren(Rng&) {
        Step step{"Kopieren", [this] { trigger("menKopieren"); }, {}};
        step.keeps = [] { return everything; };
        step.check = [this](const Snapshot&) {
            return pixelsOf(QApplication::clipboard()->image()) == pixelsOf(m_s.plot->image())
                       ? QString()
                       : QString("the clipboard does not hold the picture");
        };
        return step;
    }

    Step hilfe(Rng& rng) {
        m_s.cdg.helpOpens = chance(rng, 70);
        Step step{m_s.cdg.helpOpens ? "Hilfe" : "Hilfe (missing)",
                  [this] { trigger("menIndex"); },
                  {"Hilfe"}};
        step.keeps = [] { return everything; };
        step.check = [this](const Snapshot&) {
            return countedWarnings(m_s.prompts, "Hilfe", m_s.cdg.helpOpens ? 0 : 1);
        };
        return step;
    }

    Step info(Rng&) {
        Step step{"Info", [this] { trigger("menInfo"); }, {}};
        step.keeps = [] { return everything; };
        return step;
    }

    Step statusleiste(Rng&) {
        Step step{"Statusleiste", [this] { trigger("menStatusleiste"); }, {}};
        step.keeps = [] { return Keeps{.model = true, .captions = true, .marking = true}; };
        return step;
    }

    Step nullstellen(Rng&) {
        Step step{"Nullstellen", [this] { trigger("menNullstellen"); }, {}};
        step.keeps = [] { return Keeps{.model = true, .captions = true, .marking = true}; };
        return step;
    }

    Step anpassen(Rng&) {
        auto* box = m_s.window.findChild<QCheckBox*>("chkAusschnitt");
        Step step{"Ausschnitt anpassen", [box] { QTest::mouseClick(box, Qt::LeftButton); }, {}};
        step.keeps = [] { return everything; };
        step.check = [box, was = box->isChecked()](const Snapshot&) {
            return box->isChecked() != was ? QString() : QString("the check box did not toggle");
        };
        return step;
    }

    // Where the pointer can be without a button held: over the plot.
    QPoint inside(Rng& rng) const {
        const QRect area =
            m_s.plot->contentsRect().isEmpty() ? m_s.plot->rect() : m_s.plot->contentsRect();
        return {between(rng, area.left(), area.right()), between(rng, area.top(), area.bottom())};
    }
    // A dragging pointer also reaches beyond the plot's edges.
    QPoint somewhere(Rng& rng) const {
        if (chance(rng, 80)) {
            return inside(rng);
        }
        return {between(rng, -40, m_s.plot->width() + 40),
                between(rng, -40, m_s.plot->height() + 40)};
    }

    // From a press point over a few moves to the release point, which may
    // end the drag where it began or straight above or beside it.
    std::vector<QPoint> path(Rng& rng) const {
        std::vector<QPoint> points{somewhere(rng)};
        for (std::size_t i = pick(rng, 3) + 1; i > 0; --i) {
            points.push_back(somewhere(rng));
        }
        const std::size_t end = pick(rng, 10);
        if (end == 0) {
            points.back() = points.front();
        } else if (end == 1) {
            points.back().setX(points.front().x());
        } else if (end == 2) {
            points.back().setY(points.front().y());
        }
        return points;
    }

    static QString describe(const std::vector<QPoint>& points) {
        QStringList texts;
        for (QPoint p : points) {
            texts << point(p);
        }
        return texts.join(' ');
    }

    Step drag(const QString& name, std::vector<Qt::MouseButton> buttons,
              const std::vector<QPoint>& points) {
        Step step{name + " " + describe(points),
                  [this, buttons, points] {
                      for (Qt::MouseButton button : buttons) {
                          QTest::mousePress(m_s.plot, button, {}, points.front());
                      }
                      for (std::size_t i = 1; i < points.size(); ++i) {
                          QTest::mouseMove(m_s.plot, points[i]);
                      }
                      for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
                          QTest::mouseRelease(m_s.plot, *button, {}, points.back());
                      }
                  },
                  {}};
        step.keeps = [] { return Keeps{.model = true, .picture = true, .captions = true}; };
        return step;
    }

    Step dragLeft(Rng& rng) { return drag("drag left", {Qt::LeftButton}, path(rng)); }

    Step dragRight(Rng& rng) {
        Step step = drag("drag right", {Qt::RightButton}, path(rng));
        step.keeps = [] { return everything; };
        return step;
    }

    Step dragBoth(Rng& rng) {
        const bool leftFirst = chance(rng, 50);
        return drag(leftFirst ? "drag left+right" : "drag right+left",
                    leftFirst ? std::vector{Qt::LeftButton, Qt::RightButton}
                              : std::vector{Qt::RightButton, Qt::LeftButton},
                    path(rng));
    }

    Step click(Rng& rng) {
        static const std::vector<std::pair<const char*, Qt::MouseButton>> buttons = {
            {"left", Qt::LeftButton}, {"right", Qt::RightButton}, {"middle", Qt::MiddleButton}};
        const auto& [name, chosen] = buttons[pick(rng, buttons.size())];
        const Qt::MouseButton button = chosen;
        const QPoint at = somewhere(rng);
        Step step{QString("click %1 %2").arg(name, point(at)),
                  [this, button, at] { QTest::mouseClick(m_s.plot, button, {}, at); },
                  {}};
        if (button == Qt::LeftButton) {
            step.keeps = [] { return Keeps{.model = true, .picture = true, .captions = true}; };
            step.check = [this](const Snapshot&) {
                return m_s.plot->isRahmenVisible() ? QString("a click left a marking") : QString();
            };
        } else {
            step.keeps = [] { return everything; };
        }
        return step;
    }

    Step pointer(Rng& rng) {
        const QPoint at = inside(rng);
        Step step{"pointer " + point(at),
                  [this, at] {
                      QMouseEvent move(QEvent::MouseMove, at, m_s.plot->mapToGlobal(at),
                                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                      QApplication::sendEvent(m_s.plot, &move);
                  },
                  {}};
        step.keeps = [] { return everything; };
        return step;
    }

    // A size to drag the window to: the smallest, small ones, and large ones.
    static QSize anySize(Rng& rng) {
        const std::size_t choice = pick(rng, 100);
        return choice < 15   ? QSize(1, 1)
               : choice < 50 ? QSize(between(rng, 1, 400), between(rng, 1, 300))
                             : QSize(between(rng, 300, 1300), between(rng, 200, 1000));
    }

    Step resize(Rng& rng) {
        const QSize size = anySize(rng);
        Step step{QString("resize %1x%2").arg(size.width()).arg(size.height()),
                  [this, size] { m_s.window.resize(size); },
                  {}};
        step.keeps = [] { return Keeps{.model = true, .captions = true, .marking = true}; };
        step.check = [this, size](const Snapshot&) {
            const QSize expected = size.expandedTo(m_s.window.minimumSize());
            if (m_s.window.size() != expected) {
                return QString("the window is %1x%2, not %3x%4")
                    .arg(m_s.window.width())
                    .arg(m_s.window.height())
                    .arg(expected.width())
                    .arg(expected.height());
            }
            const QWidget* client = m_s.window.centralWidget();
            return client->width() >= client->minimumWidth() &&
                           client->height() >= client->minimumHeight()
                       ? QString()
                       : QString("the client area is below its minimum");
        };
        return step;
    }

    // A path as the step list shows it, the same in every run.
    QString shown(QString path) const { return path.replace(m_dir, "<tmp>"); }

    static double oneOfValues(Rng& rng, std::vector<double> values) {
        return values[pick(rng, values.size())];
    }

    Session& m_s;
    QString m_dir;
};

// Where the formula caption disagrees with the polynomial of the model, each
// of its texts read as the coefficient dialog reads them; empty where it agrees.
QString formulaDisagrees(const QString& formula, const modKomplex& m) {
    if (m.Grad == 0) {
        return formula == "w = f(z) =" ? QString() : "a formula before any polynomial: " + formula;
    }
    const QString start = "w = f(z) = ";
    QString rest = formula.startsWith(start) ? formula.mid(start.size()) : QString();
    for (int k = m.Grad; k >= 0; --k) {
        const QString end = k == 0 ? QString("i)") : QString("i) * z^%1 + ").arg(k);
        const qsizetype plus = rest.indexOf(" + ");
        const qsizetype close = plus < 0 ? -1 : rest.indexOf("i)", plus + 3);
        if (!rest.startsWith('(') || close < 0 || rest.mid(close, end.size()) != end) {
            return "the formula reads " + quoted(formula);
        }
        const auto re = numbers::parse(rest.mid(1, plus - 1));
        const auto im = numbers::parse(rest.mid(plus + 3, close - plus - 3));
        const auto same = [](std::optional<double> shown, double held) {
            return shown &&
                   std::bit_cast<std::uint64_t>(*shown) == std::bit_cast<std::uint64_t>(held);
        };
        if (!same(re, m.KoeffRe[std::size_t(k)]) || !same(im, m.KoeffIm[std::size_t(k)])) {
            return QString("the formula shows %1 for z^%2, f has %3 + %4i")
                .arg(quoted(rest.left(close + 2)))
                .arg(k)
                .arg(exact(m.KoeffRe[std::size_t(k)]), exact(m.KoeffIm[std::size_t(k)]));
        }
        rest = rest.mid(close + end.size());
    }
    return rest.isEmpty() ? QString() : "the formula reads " + quoted(formula);
}

// What must hold after every step, whatever it was.
class Invariants {
public:
    explicit Invariants(Session& s) : m_s(s) {}

    QString broken() {
        const modKomplex& m = m_s.model;
        if (m.Grad < 0 || m.Grad > maxDegree) {
            return QString("Grad is %1").arg(m.Grad);
        }
        const std::size_t span = m.Grad == 0 ? 0 : std::size_t(m.Grad) + 1;
        if (m.KoeffRe.size() != span || m.KoeffIm.size() != span) {
            return QString("Grad %1 with %2 and %3 coefficients")
                .arg(m.Grad)
                .arg(m.KoeffRe.size())
                .arg(m.KoeffIm.size());
        }
        for (const auto& [name, value] : numbersOf(m)) {
            if (!std::isfinite(value)) {
                return QString("%1 is %2").arg(name, exact(value));
            }
        }
        if (!(m.Radius > 0)) {
            return "Radius is " + exact(m.Radius);
        }
        // Edges and steps stay 0 until a view is first set.
        const bool unset = m.RandLinks == 0 && m.RandRechts == 0 && m.RandUnten == 0 &&
                           m.RandOben == 0 && m.RasterRe == 0 && m.RasterIm == 0;
        m_viewSet = m_viewSet || !unset;
        if (m_viewSet && !(m.RandLinks < m.RandRechts && m.RandUnten < m.RandOben &&
                           m.RasterRe > 0 && m.RasterIm > 0)) {
            return QString("the view %1 .. %2, %3 .. %4 with steps %5 and %6")
                .arg(exact(m.RandLinks), exact(m.RandRechts), exact(m.RandUnten), exact(m.RandOben),
                     exact(m.RasterRe), exact(m.RasterIm));
        }
        if (m_s.item("menMarkierung")->isEnabled() != m_s.plot->isRahmenVisible()) {
            return QString("menMarkierung is %1 while the marking is %2")
                .arg(m_s.item("menMarkierung")->isEnabled() ? "enabled" : "disabled",
                     m_s.plot->isRahmenVisible() ? "shown" : "hidden");
        }
        if (m_s.caption("lblRadius") != radiusCaption(m) ||
            m_s.caption("lblZentrum") != centreCaption(m)) {
            return "the captions do not show the circle: " + m_s.caption("lblZentrum") + ", " +
                   m_s.caption("lblRadius");
        }
        if (const QString wrong = formulaDisagrees(m_s.caption("lblPolynom"), m);
            !wrong.isEmpty()) {
            return wrong;
        }
        if (m.Grad == 0 && !blank(m_s.picture())) {
            return "a picture before any polynomial";
        }
        const auto* bar = m_s.window.findChild<QStatusBar*>();
        if (m_s.item("menStatusleiste")->isChecked() != (bar && bar->isVisible())) {
            return "the status bar does not follow its menu item";
        }
        // The number under the pointer, and the marking as the zoom and the
        // print command read it.
        const QString tip = m_s.plot->toolTip();
        if (!tip.isEmpty() && (!tip.endsWith('i') || tip.contains("inf") || tip.contains("nan"))) {
            return QString("the pointer shows %1").arg(quoted(tip));
        }
        const Rahmen r = m_s.plot->rahmen();
        if (m_s.plot->isRahmenVisible() && !(std::isfinite(r.left) && std::isfinite(r.top) &&
                                             std::isfinite(r.width) && std::isfinite(r.height))) {
            return QString("the marking is %1, %2, %3 x %4")
                .arg(r.left)
                .arg(r.top)
                .arg(r.width)
                .arg(r.height);
        }
        if (m_s.plot->width() < 1 || m_s.plot->height() < 1) {
            return QString("the plot area is %1x%2").arg(m_s.plot->width()).arg(m_s.plot->height());
        }
        return {};
    }

private:
    // Nothing but the white the plot area starts with.
    static bool blank(const QImage& picture) {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) != 0xFFFFFFFF) {
                    return false;
                }
            }
        }
        return true;
    }

    Session& m_s;
    bool m_viewSet = false;
};

// What the step left against what it must leave.
QString verify(Session& s, const Step& step, const Snapshot& before) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return "a modal window stayed open: " + modal->objectName();
    }
    const QStringList breaches = s.plan.breaches + s.dialogs.breaches + s.modal.closed;
    if (!breaches.isEmpty()) {
        return breaches.join("; ");
    }
    bool failed = false;
    for (const auto& warned : s.prompts.warned) {
        if (!step.titles.contains(warned.title)) {
            return QString("a warning «%1»: %2").arg(warned.title, warned.text);
        }
        if (warned.text.startsWith("Der Befehl wurde wegen eines unerwarteten Fehlers")) {
            return "an unexpected fault: " + warned.text;
        }
        failed = failed || warned.title == "Orbiskop";
    }
    Keeps keeps = step.keeps();
    if (failed) {
        // The picture that could not be drawn leaves everything as it was.
        keeps.model = keeps.picture = keeps.captions = true;
    }
    if (s.resizedMeanwhile) {
        // Drawn anew at another size; whether it is the right picture is
        // checked after every step.
        keeps.picture = false;
    }
    const Snapshot after = Snapshot::of(s);
    const QString why = failed ? " although the command failed" : QString();
    if (keeps.model) {
        if (const QString change = before.modelChange(after); !change.isEmpty()) {
            return change + why;
        }
    }
    if (keeps.picture && pixelsOf(after.picture) != pixelsOf(before.picture)) {
        return "the picture changed" + why;
    }
    if (keeps.captions && after.captions != before.captions) {
        return "the captions changed" + why + ": " + after.captions.join(" | ");
    }
    // Any release hides a rectangle that has no area, such as one whose
    // numbers a new scale has collapsed.
    const bool hiddenEmpty = before.marked && !after.marked && !marksArea(before.rahmen);
    if (keeps.marking && after.marked != before.marked && !hiddenEmpty) {
        return "the marking was shown or hidden";
    }
    // Read through a scale that a redraw may have changed, the rectangle's
    // numbers only stay where the picture did.
    if (keeps.marking && keeps.picture && before.marked && after.marked &&
        std::bit_cast<std::array<float, 4>>(after.rahmen) !=
            std::bit_cast<std::array<float, 4>>(before.rahmen)) {
        return "the marking moved";
    }
    return step.check(before);
}

// Whatever was drawn while the step ran, the picture is the one the values
// it left give: drawn anew at the same size, after a resize away and back,
// it is the same bit for bit. A model that cannot be drawn keeps its picture
// through both resizes, as the larger one keeps every pixel.
QString drawnAnew(Session& s) {
    const QImage shown = pixelsOf(s.plot->image());
    const QSize size = s.window.size();
    s.window.resize(size + QSize(37, 23));
    settle();
    s.window.resize(size);
    settle();
    if (s.window.size() != size) {
        return QString("the window did not go back to %1x%2").arg(size.width()).arg(size.height());
    }
    return pixelsOf(s.plot->image()) == shown
               ? QString()
               : QString("the picture is not the one its values give: drawn anew, it differs");
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// Only MPSolve keeps GMP numbers in this program. The few it loses when it
// goes over to multiple precision are allocated below frames that the fast
// unwinder cannot walk, so its suppression by library name misses them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:__gmp_default_allocate\n";
}
#endif

class RobustnessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void randomSequences_data();
    void randomSequences();

private:
    QTemporaryDir m_dir;
};

void RobustnessTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    // As the program itself runs the solver.
    if (qEnvironmentVariableIsEmpty("MPS_JOBS")) {
        qputenv("MPS_JOBS", "1");
    }
}

void RobustnessTest::randomSequences_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("steps");
    // 0: no bound.
    QTest::addColumn<double>("seconds");
    const int steps = qEnvironmentVariableIsSet("ORBISKOP_STEPS")
                          ? qEnvironmentVariableIntValue("ORBISKOP_STEPS")
                          : defaultSteps;
    if (qEnvironmentVariableIsSet("ORBISKOP_SEED")) {
        const quint64 seed = qgetenv("ORBISKOP_SEED").toULongLong();
        QTest::addRow("seed %llu", seed) << seed << steps << 0.0;
        return;
    }
    for (quint64 seed : defaultSeeds) {
        QTest::addRow("seed %llu", seed) << seed << steps << defaultSeconds / defaultSeeds.size();
    }
}

void RobustnessTest::randomSequences() {
    QFETCH(quint64, seed);
    QFETCH(int, steps);
    QFETCH(double, seconds);
    QList<int> only;
    for (const QByteArray& number : qgetenv("ORBISKOP_ONLY").split(',')) {
        if (!number.trimmed().isEmpty()) {
            only << number.trimmed().toInt();
        }
    }
    // Odd seeds type under German rules, even ones under English.
    const QLocale locale = seed % 2 ? QLocale(QLocale::German, QLocale::Germany)
                                    : QLocale(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(locale);
    QSettings("Orbiskop", "Orbiskop").clear();

    Session s;
    QVERIFY(s.show());
    StepLog log(QString("seed %1 (%2); replay with ORBISKOP_SEED=%1").arg(seed).arg(locale.name()),
                stepLimit);
    s.log = &log;
    s.plan.log = &log;
    Steps choices(s, m_dir.path());
    Invariants invariants(s);

    QElapsedTimer clock;
    clock.start();
    int done = 0;
    int failedCommands = 0;
    for (int number = 1; number <= steps; ++number) {
        if (seconds > 0 && clock.elapsed() > seconds * 1000) {
            break;
        }
        if (!only.isEmpty() && !only.contains(number)) {
            continue;
        }
        std::seed_seq sequence{std::uint32_t(seed), std::uint32_t(seed >> 32),
                               std::uint32_t(number)};
        Rng rng(sequence);
        s.plan.reset();
        s.modal.closed.clear();
        s.resizedMeanwhile = false;
        s.cdg.shown.clear();
        s.cdg.saveAnswers.clear();
        s.cdg.colorAnswers.clear();
        s.cdg.printAnswers.clear();
        s.dialogs.prepare(rng, log);
        const Snapshot before = Snapshot::of(s);
        const Step step = choices.next(rng);
        log.begin(number, step.name);
        QString failure;
        try {
            step.run();
        } catch (const std::exception& error) {
            failure = QString("the command did not end: ") + error.what();
        }
        settle();
        log.end();
        ++done;
        if (failure.isEmpty()) {
            failure = invariants.broken();
        }
        if (failure.isEmpty()) {
            failure = verify(s, step, before);
        }
        // A step that left the picture and the model as they were leaves
        // them as the step before checked them.
        const Keeps kept = step.keeps();
        if (failure.isEmpty() && (s.resizedMeanwhile || !kept.picture || !kept.model)) {
            failure = drawnAnew(s);
        }
        for (const auto& warned : s.prompts.warned) {
            failedCommands += warned.title == "Orbiskop";
        }
        if (!failure.isEmpty()) {
            for (const auto& warned : s.prompts.warned) {
                log.note(QString(" / warned «%1»: %2").arg(warned.title, warned.text));
            }
            std::fputs(qPrintable(log.text() + "\n"), stderr);
            QFAIL(qPrintable(QString("seed %1, step %2: %3; replay with ORBISKOP_SEED=%1 "
                                     "ORBISKOP_STEPS=%2")
                                 .arg(seed)
                                 .arg(number)
                                 .arg(failure)));
        }
    }
    const double elapsed = clock.elapsed() / 1000.0;
    qInfo().noquote() << QString("seed %1 (%2): %3 steps in %4 s, %5 a second; %6 pictures refused")
                             .arg(seed)
                             .arg(locale.name())
                             .arg(done)
                             .arg(elapsed, 0, 'f', 1)
                             .arg(done / std::max(elapsed, 0.001), 0, 'f', 0)
                             .arg(failedCommands);
}

QTEST_MAIN(RobustnessTest)
#include "tst_robustness.moc"
