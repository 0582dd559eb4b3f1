#pragma once

#include "modKomplex.h"

#include <optional>

// What the degree, radius and view-window prompts accept, as rules of the
// values themselves, so that a value from elsewhere (a session file) meets
// the very same ones.

// The largest degree whose coefficient dialog still fits its 16-bit layout.
constexpr int maxDegree = 66;

// A low edge at the largest number leaves no room for the opposite one.
bool leavesRoomAbove(double low);
// An edge so far from the other that the window's width or height leaves
// the number range.
bool finiteSpan(double low, double high);
// A span of the smallest number leaves no room for a grid step below it.
bool leavesRoomForStep(double low, double high);

// The first value of the model that one of the prompts would refuse, or
// that no prompt can produce at all.
enum class RefusedValue {
    Degree,
    Coefficients,
    NotFinite,
    Radius,
    EdgesRe,
    EdgesIm,
    StepRe,
    StepIm,
};
std::optional<RefusedValue> refusedValue(const modKomplex& model);
