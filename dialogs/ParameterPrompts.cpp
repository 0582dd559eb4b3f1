/*
 * Asks for the parameters of the model one at a time and judges each answer by a list of rules.
 * ask() repeats a question until judge() accepts the text, and only then writes the parameter. The
 * order of the questions matters, because later rules read values that earlier answers have just
 * stored. The judge functions apply the same radius and centre rules to a text once, without a
 * prompt.
 */
#include "ParameterPrompts.h"

#include "CurveWidth.h"
#include "Numbers.h"
#include "ParameterRules.h"
#include "Ticks.h"

#include <QCoreApplication>

#include <cmath>
#include <functional>
#include <vector>

// The texts of this file, under one context for the translators.
class ParameterPrompts {
    Q_DECLARE_TR_FUNCTIONS(ParameterPrompts)
};

namespace {

// An empty holds accepts any number that parses; such a rule is there for its warning.
struct Rule {
    std::function<bool(double)> holds;
    QString warning;
};

// The first rule's warning also answers a text that is not a number.
Judged judge(const QString& text, const std::vector<Rule>& rules) {
    // The rules must not be empty, since front() is read here. Exactly one half of the result is
    // filled: a value with an empty warning, or a warning without a value.
    const auto x = numbers::parse(text);
    if (!x) {
        return {std::nullopt, rules.front().warning};
    }
    // The first rule broken ends the search, so a later rule can rely on the earlier ones.
    for (const Rule& rule : rules) {
        if (rule.holds && !rule.holds(*x)) {
            return {std::nullopt, rule.warning};
        }
    }
    return {x, {}};
}

// There is no way out but an accepted answer, so a set of rules that no number can meet would ask
// forever. The parameter stays untouched until then, and after a refusal the prompt offers its old
// value again, not the refused text.
void ask(Prompts& prompts, const QString& prompt, const QString& title, double& parameter,
         const std::vector<Rule>& rules) {
    for (;;) {
        const Judged answer = judge(prompts.input(prompt, title, numbers::text(parameter)), rules);
        if (answer.value) {
            parameter = *answer.value;
            return;
        }
        prompts.warning(answer.warning, title);
    }
}

// Made when asked, so that their warnings are in the texts of the moment.
std::vector<Rule> radiusRules() {
    // Zero is refused along with negative numbers, and "abc" gets this same warning from judge().
    return {{[](double x) { return x > 0; },
             ParameterPrompts::tr("Der Radius muß eine positive Zahl sein.")}};
}

std::vector<Rule> centreReRules() {
    return {{nullptr, ParameterPrompts::tr("Der Realteil des Zentrums muß numerisch sein.")}};
}

std::vector<Rule> centreImRules() {
    return {{nullptr, ParameterPrompts::tr("Der Imaginärteil des Zentrums muß numerisch sein.")}};
}

QString tickCapWarning(const QString& axis) {
    return ParameterPrompts::tr(
               "Mit diesem Raster hätte die %1 Achse mehr als %2 Teilstriche. Wählen Sie ein "
               "größeres Raster.")
        .arg(axis)
        .arg(ticks::maxTicks);
}

} // namespace

QString radiusTitle() {
    return ParameterPrompts::tr("Radius");
}

QString centreTitle() {
    return ParameterPrompts::tr("Zentrum");
}

// Each edge is stored before the next question, and the rules capture the model by reference, so
// they see the new edges. The lower edge of a pair must therefore come before the upper one, and
// the grid steps after both.
void askViewWindow(modKomplex& m, Prompts& prompts) {
    const QString title = ParameterPrompts::tr("Ausschnitt");
    // If the left edge were the largest double, no right edge could exceed it and the next
    // question would never end; leavesRoomAbove prevents that.
    ask(prompts, ParameterPrompts::tr("Linker Rand:"), title, m.RandLinks,
        {{nullptr, ParameterPrompts::tr("Der linke Rand muß numerisch sein.")},
         {leavesRoomAbove,
          ParameterPrompts::tr("Der linke Rand muß kleiner als die größte darstellbare Zahl sein, "
                               "damit rechts von ihm noch ein rechter Rand Platz hat.")}});
    // Edges of -1e308 and 1e308 are both valid doubles, but their distance of 2e308 is beyond the
    // range of a double, hence the rule on the span. The last rule keeps the window wide enough
    // for a step between 0 and its width; without one the grid question could not be answered.
    ask(prompts, ParameterPrompts::tr("Rechter Rand:"), title, m.RandRechts,
        {{[&](double x) { return x > m.RandLinks; },
          ParameterPrompts::tr(
              "Der rechte Rand muß numerisch und größer als der linke Rand sein.")},
         {[&](double x) { return finiteSpan(m.RandLinks, x); },
          ParameterPrompts::tr(
              "Der rechte Rand liegt zu weit vom linken Rand entfernt: Die Breite des Ausschnitts "
              "übersteigt den Zahlenbereich.")},
         {[&](double x) { return leavesRoomForStep(m.RandLinks, x); },
          ParameterPrompts::tr(
              "Der Ausschnitt ist zu schmal: Zwischen 0 und seiner Breite gibt es kein Raster.")}});
    ask(prompts, ParameterPrompts::tr("Unterer Rand:"), title, m.RandUnten,
        {{nullptr, ParameterPrompts::tr("Der untere Rand muß numerisch sein.")},
         {leavesRoomAbove,
          ParameterPrompts::tr("Der untere Rand muß kleiner als die größte darstellbare Zahl sein, "
                               "damit über ihm noch ein oberer Rand Platz hat.")}});
    // The same three rules as for the right edge, now measured from the lower edge just stored.
    ask(prompts, ParameterPrompts::tr("Oberer Rand:"), title, m.RandOben,
        {{[&](double x) { return x > m.RandUnten; },
          ParameterPrompts::tr(
              "Der obere Rand muß numerisch und größer als der untere Rand sein.")},
         {[&](double x) { return finiteSpan(m.RandUnten, x); },
          ParameterPrompts::tr(
              "Der obere Rand liegt zu weit vom unteren Rand entfernt: Die Höhe des Ausschnitts "
              "übersteigt den Zahlenbereich.")},
         {[&](double x) { return leavesRoomForStep(m.RandUnten, x); },
          ParameterPrompts::tr(
              "Der Ausschnitt ist zu niedrig: Zwischen 0 und seiner Höhe gibt es kein Raster.")}});
    // A step of 0 or less would leave the tick loops without a direction.
    ask(prompts, ParameterPrompts::tr("Raster reale Achse:"), title, m.RasterRe,
        {{[&](double x) { return m.RandRechts - m.RandLinks > x; },
          ParameterPrompts::tr(
              "Das Raster der realen Achse muß numerisch und kleiner als die Breite sein.")},
         {[](double x) { return x > 0; },
          ParameterPrompts::tr("Das Raster der realen Achse muß größer als 0 sein.")},
         {[&](double x) { return ticks::fitsCap(m.RandLinks, m.RandRechts, x); },
          tickCapWarning(ParameterPrompts::tr("reale"))}});
    // With edges -2 and 2 the height is 4: a step of 4 is refused because 4 > 4 is false, 0 passes
    // that rule but fails the next, and 1 goes on to the cap. Thus ticks::fitsCap() sees only
    // positive steps. The old step is offered first and may itself be refused if the window has
    // shrunk.
    ask(prompts, ParameterPrompts::tr("Raster imaginäre Achse:"), title, m.RasterIm,
        {{[&](double x) { return m.RandOben - m.RandUnten > x; },
          ParameterPrompts::tr(
              "Das Raster der imaginären Achse muß numerisch und kleiner als die Breite sein.")},
         {[](double x) { return x > 0; },
          ParameterPrompts::tr("Das Raster der imaginären Achse muß größer als 0 sein.")},
         {[&](double x) { return ticks::fitsCap(m.RandUnten, m.RandOben, x); },
          tickCapWarning(ParameterPrompts::tr("imaginäre"))}});
}

void askCurveWidth(int& pixels, Prompts& prompts) {
    // ask() works on a double, so the answer goes through a local variable and reaches pixels at
    // the end.
    double width = pixels;
    ask(prompts,
        ParameterPrompts::tr("Breite der Kurven in Pixeln (%1 bis %2):")
            .arg(curveWidth::least)
            .arg(curveWidth::most),
        ParameterPrompts::tr("Kurvenbreite"), width,
        {{[](double x) {
              // floor() tells whole numbers apart: 2.5 gives 2 and is refused. One warning covers
              // fractions, values out of range and texts that are not numbers.
              return x == std::floor(x) && x >= curveWidth::least && x <= curveWidth::most;
          },
          ParameterPrompts::tr("Die Kurvenbreite muß eine ganze Zahl von %1 bis %2 sein.")
              .arg(curveWidth::least)
              .arg(curveWidth::most)}});
    // The cast loses nothing, as the rule has let through only whole numbers within the limits.
    pixels = static_cast<int>(width);
}

void askRadius(modKomplex& m, Prompts& prompts) {
    ask(prompts, ParameterPrompts::tr("Neuer Radius:"), radiusTitle(), m.Radius, radiusRules());
}

void askCentre(modKomplex& m, Prompts& prompts) {
    ask(prompts, ParameterPrompts::tr("Realteil des Zentrums:"), centreTitle(), m.ZentrumRe,
        centreReRules());
    ask(prompts, ParameterPrompts::tr("Imäginärteil des Zentrums:"), centreTitle(), m.ZentrumIm,
        centreImRules());
}

// Shares radiusRules() with askRadius(), so a change to the rule takes effect in both.
Judged judgeRadius(const QString& text) {
    return judge(text, radiusRules());
}

Judged judgeCentreRe(const QString& text) {
    return judge(text, centreReRules());
}

Judged judgeCentreIm(const QString& text) {
    return judge(text, centreImRules());
}

QString radiusCaption(const modKomplex& m) {
    return ParameterPrompts::tr("Radius des Urbildkreises: ") + numbers::text(m.Radius);
}

QString centreCaption(const modKomplex& m) {
    // The plus sign is fixed and a negative imaginary part keeps its own sign, so 1 and -2 read as
    // "1 + -2i".
    return ParameterPrompts::tr("Zentrum des Urbidkreises: ") + numbers::text(m.ZentrumRe) + " + " +
           numbers::text(m.ZentrumIm) + "i";
}
