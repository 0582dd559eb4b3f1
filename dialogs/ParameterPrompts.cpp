#include "ParameterPrompts.h"

#include "Numbers.h"
#include "ParameterRules.h"
#include "Ticks.h"

#include <functional>
#include <vector>

namespace {

struct Rule {
    std::function<bool(double)> holds;
    QString warning;
};

// The first rule's warning also answers a text that is not a number.
void ask(Prompts& prompts, const QString& prompt, const QString& title, double& parameter,
         const std::vector<Rule>& rules) {
    for (;;) {
        const auto x = numbers::parse(prompts.input(prompt, title, numbers::text(parameter)));
        const Rule* broken = nullptr;
        if (!x) {
            broken = &rules.front();
        } else {
            for (const Rule& rule : rules) {
                if (rule.holds && !rule.holds(*x)) {
                    broken = &rule;
                    break;
                }
            }
        }
        if (!broken) {
            parameter = *x;
            return;
        }
        prompts.warning(broken->warning, title);
    }
}

QString tickCapWarning(const char* axis) {
    return QString("Mit diesem Raster hätte die %1 Achse mehr als %2 Teilstriche. Wählen Sie ein "
                   "größeres Raster.")
        .arg(axis)
        .arg(ticks::maxTicks);
}

} // namespace

void askViewWindow(modKomplex& m, Prompts& prompts) {
    const QString title = "Ausschnitt";
    ask(prompts, "Linker Rand:", title, m.RandLinks,
        {{nullptr, "Der linke Rand muß numerisch sein."},
         {leavesRoomAbove, "Der linke Rand muß kleiner als die größte darstellbare Zahl sein, "
                           "damit rechts von ihm noch ein rechter Rand Platz hat."}});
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
    ask(prompts, "Neuer Radius:", "Radius", m.Radius,
        {{[](double x) { return x > 0; }, "Der Radius muß eine positive Zahl sein."}});
}

void askCentre(modKomplex& m, Prompts& prompts) {
    const QString title = "Zentrum";
    ask(prompts, "Realteil des Zentrums:", title, m.ZentrumRe,
        {{nullptr, "Der Realteil des Zentrums muß numerisch sein."}});
    ask(prompts, "Imäginärteil des Zentrums:", title, m.ZentrumIm,
        {{nullptr, "Der Imaginärteil des Zentrums muß numerisch sein."}});
}

QString radiusCaption(const modKomplex& m) {
    return "Radius des Urbildkreises: " + numbers::text(m.Radius);
}

QString centreCaption(const modKomplex& m) {
    return "Zentrum des Urbidkreises: " + numbers::text(m.ZentrumRe) + " + " +
           numbers::text(m.ZentrumIm) + "i";
}
