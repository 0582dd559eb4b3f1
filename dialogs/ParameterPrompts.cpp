/*
 * Asks for numeric parameters one at a time and refuses unusable answers with a warning. judge()
 * parses a text and runs it through a list of rules; ask() repeats prompt and judgement until a
 * value passes, then writes it straight into the model. The radius and centre lists also serve the
 * public judge functions, so a text judged without a prompt meets the same rules. The view
 * window's rules are built on each call, because they compare with edges stored a moment before.
 */
#include "ParameterPrompts.h"

#include "Numbers.h"
#include "ParameterRules.h"
#include "Ticks.h"

#include <functional>
#include <vector>

namespace {

// An empty `holds` demands nothing beyond being a number. The rules of a list apply in order, so a
// later one may rely on the earlier ones having passed.
struct Rule {
    std::function<bool(double)> holds;
    QString warning;
};

// The first rule's warning also answers a text that is not a number.
Judged judge(const QString& text, const std::vector<Rule>& rules) {
    // `rules` must not be empty, since front() supplies the warning for a text that does not
    // parse.
    const auto x = numbers::parse(text);
    if (!x) {
        return {std::nullopt, rules.front().warning};
    }
    for (const Rule& rule : rules) {
        if (rule.holds && !rule.holds(*x)) {
            return {std::nullopt, rule.warning};
        }
    }
    return {x, {}};
}

void ask(Prompts& prompts, const QString& prompt, const QString& title, double& parameter,
         const std::vector<Rule>& rules) {
    for (;;) {
        // The parameter keeps its old value through refused answers, so each repeat offers that
        // value again, not the refused text.
        const Judged answer = judge(prompts.input(prompt, title, numbers::text(parameter)), rules);
        if (answer.value) {
            parameter = *answer.value;
            return;
        }
        prompts.warning(answer.warning, title);
    }
}

const std::vector<Rule> radiusRules{
    {[](double x) { return x > 0; }, "Der Radius muß eine positive Zahl sein."}};
const std::vector<Rule> centreReRules{{nullptr, "Der Realteil des Zentrums muß numerisch sein."}};
const std::vector<Rule> centreImRules{
    {nullptr, "Der Imaginärteil des Zentrums muß numerisch sein."}};

QString tickCapWarning(const char* axis) {
    return QString("Mit diesem Raster hätte die %1 Achse mehr als %2 Teilstriche. Wählen Sie ein "
                   "größeres Raster.")
        .arg(axis)
        .arg(ticks::maxTicks);
}

} // namespace

// The edges come before the steps because a step is checked against the finished width or height.
// With edges -2 and 2, a step of 4 is refused as not smaller than the width, while -1 passes that
// rule and fails the next, so fitsCap sees only positive steps.
void askViewWindow(modKomplex& m, Prompts& prompts) {
    const QString title = "Ausschnitt";
    // If the largest double were accepted here, no finite right edge could be greater and the next
    // prompt could not be satisfied.
    ask(prompts, "Linker Rand:", title, m.RandLinks,
        {{nullptr, "Der linke Rand muß numerisch sein."},
         {leavesRoomAbove, "Der linke Rand muß kleiner als die größte darstellbare Zahl sein, "
                           "damit rechts von ihm noch ein rechter Rand Platz hat."}});
    // The lambdas read m.RandLinks when they run, thus the value just stored. With -1e308 on the
    // left, 1e308 passes the first rule, but the width of 2e308 is beyond a double and the second
    // rule refuses it.
    ask(prompts, "Rechter Rand:", title, m.RandRechts,
        {{[&](double x) { return x > m.RandLinks; },
          "Der rechte Rand muß numerisch und größer als der linke Rand sein."},
         {[&](double x) { return finiteSpan(m.RandLinks, x); },
          "Der rechte Rand liegt zu weit vom linken Rand entfernt: Die Breite des Ausschnitts "
          "übersteigt den Zahlenbereich."},
         {[&](double x) { return leavesRoomForStep(m.RandLinks, x); },
          "Der Ausschnitt ist zu schmal: Zwischen 0 und seiner Breite gibt es kein Raster."}});
    ask(prompts, "Unterer Rand:", title, m.RandUnten,
        {{nullptr, "Der untere Rand muß numerisch sein."},
         {leavesRoomAbove, "Der untere Rand muß kleiner als die größte darstellbare Zahl sein, "
                           "damit über ihm noch ein oberer Rand Platz hat."}});
    ask(prompts, "Oberer Rand:", title, m.RandOben,
        {{[&](double x) { return x > m.RandUnten; },
          "Der obere Rand muß numerisch und größer als der untere Rand sein."},
         {[&](double x) { return finiteSpan(m.RandUnten, x); },
          "Der obere Rand liegt zu weit vom unteren Rand entfernt: Die Höhe des Ausschnitts "
          "übersteigt den Zahlenbereich."},
         {[&](double x) { return leavesRoomForStep(m.RandUnten, x); },
          "Der Ausschnitt ist zu niedrig: Zwischen 0 und seiner Höhe gibt es kein Raster."}});
    // A step of 0 or less would leave the tick loops without a direction.
    ask(prompts, "Raster reale Achse:", title, m.RasterRe,
        {{[&](double x) { return m.RandRechts - m.RandLinks > x; },
          "Das Raster der realen Achse muß numerisch und kleiner als die Breite sein."},
         {[](double x) { return x > 0; }, "Das Raster der realen Achse muß größer als 0 sein."},
         {[&](double x) { return ticks::fitsCap(m.RandLinks, m.RandRechts, x); },
          tickCapWarning("reale")}});
    ask(prompts, "Raster imaginäre Achse:", title, m.RasterIm,
        {{[&](double x) { return m.RandOben - m.RandUnten > x; },
          "Das Raster der imaginären Achse muß numerisch und kleiner als die Breite sein."},
         {[](double x) { return x > 0; }, "Das Raster der imaginären Achse muß größer als 0 sein."},
         {[&](double x) { return ticks::fitsCap(m.RandUnten, m.RandOben, x); },
          tickCapWarning("imaginäre")}});
}

void askRadius(modKomplex& m, Prompts& prompts) {
    ask(prompts, "Neuer Radius:", radiusTitle, m.Radius, radiusRules);
}

void askCentre(modKomplex& m, Prompts& prompts) {
    ask(prompts, "Realteil des Zentrums:", centreTitle, m.ZentrumRe, centreReRules);
    ask(prompts, "Imäginärteil des Zentrums:", centreTitle, m.ZentrumIm, centreImRules);
}

// Applies the list askRadius uses but stores nothing; the caller decides what becomes of the
// value.
Judged judgeRadius(const QString& text) {
    return judge(text, radiusRules);
}

Judged judgeCentreRe(const QString& text) {
    return judge(text, centreReRules);
}

Judged judgeCentreIm(const QString& text) {
    return judge(text, centreImRules);
}

QString radiusCaption(const modKomplex& m) {
    return "Radius des Urbildkreises: " + numbers::text(m.Radius);
}

QString centreCaption(const modKomplex& m) {
    return "Zentrum des Urbidkreises: " + numbers::text(m.ZentrumRe) + " + " +
           numbers::text(m.ZentrumIm) + "i";
}
