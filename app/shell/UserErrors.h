#pragma once

#include "ArithmeticError.h"
#include "modKomplex.h"

#include <QString>

#include <exception>

// The input of a command that ended in an impossible picture.
enum class Input { Polynom, Radius, Zentrum, Ausschnitt, Markierung };

// The German message for it: which input made the picture impossible, what
// the user can change, and the fault in parentheses. `attempted` is the model
// as the command left it when the fault ended it.
QString failureMessage(Input input, const ArithmeticError& error, const modKomplex& attempted);

// The fault's name, as the messages give it in parentheses.
QString causeOf(const ArithmeticError& error);

// What a command that ran out of memory, or met a fault nobody foresaw,
// tells the user; either way nothing has changed.
QString outOfMemoryMessage();
QString unexpectedFailureMessage(const std::exception& error);

// The refusal of a zoom into a region the plot can no longer resolve.
QString zoomTooSmallMessage();
