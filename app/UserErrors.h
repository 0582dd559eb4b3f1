#pragma once

#include "ArithmeticError.h"

#include <QString>

// The German message for a computation the user started and a fault ended.
QString arithmeticMessage(const ArithmeticError& error);
