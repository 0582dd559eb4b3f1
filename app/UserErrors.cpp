/*
 * Words a failed computation for the user: the error's code picks the cause that ends a fixed
 * German sentence.
 */
#include "UserErrors.h"

QString arithmeticMessage(const ArithmeticError& error) {
    QString cause;
    switch (error.code()) {
    case ArithmeticError::Overflow:
        cause = "Überlauf";
        break;
    case ArithmeticError::DivisionByZero:
        cause = "Division durch Null";
        break;
    case ArithmeticError::InvalidOperation:
        cause = "Ungültige Rechenoperation";
        break;
    }
    return "Die Abbildung konnte nicht vollständig berechnet werden: " + cause + ".";
}
