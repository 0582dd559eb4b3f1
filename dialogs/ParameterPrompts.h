#pragma once

#include "Prompts.h"
#include "modKomplex.h"

#include <QString>

#include <optional>

// The prompt commands for the view window, the radius and the centre. Each
// prompt offers the parameter's current value, repeats until its answer is
// valid and stores the value at once, so a later prompt of the same command
// compares with what an earlier one stored.

// Left, right, bottom and top edge, then both grid steps.
void askViewWindow(modKomplex& model, Prompts& prompts);
void askRadius(modKomplex& model, Prompts& prompts);
void askCentre(modKomplex& model, Prompts& prompts);

// The width of both curves in pixels of the screen, a whole number from
// curveWidth::least to curveWidth::most.
void askCurveWidth(int& pixels, Prompts& prompts);

// The titles of the radius and centre prompts and of their warnings.
QString radiusTitle();
QString centreTitle();

// An answer as the prompt for that parameter judges it: the value it stores,
// or the warning, titled as the prompt, that refuses the text.
struct Judged {
    std::optional<double> value;
    QString warning;
};
Judged judgeRadius(const QString& text);
Judged judgeCentreRe(const QString& text);
Judged judgeCentreIm(const QString& text);

QString radiusCaption(const modKomplex& model);
QString centreCaption(const modKomplex& model);
