#pragma once

// The value rounded to a whole multiple of 10^place, as the nearest double
// to that decimal: it is divided or multiplied by an exact power of ten where
// one exists. The value itself where the result or the power would leave
// the number range.
double toDecimalPlace(double value, int place);
