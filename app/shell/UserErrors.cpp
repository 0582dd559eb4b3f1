/*
 * Turns faults that end a command into German text for the user. failureMessage joins a fixed
 * opening, a sentence that whatHappened picks by the command's input and the kind of fault, and
 * the fault's name from causeOf in parentheses. Overflow selects the sentences about values that
 * are too large; the other codes select those about a picture too small to resolve. The functions
 * keep no state, and each text is looked up under the context "UserErrors", so an installed
 * translator can replace it.
 */
#include "UserErrors.h"

#include <QCoreApplication>

#include <cmath>

// A code without a case here gets the null string after the switch, which failureMessage would
// show as empty parentheses.
QString causeOf(const ArithmeticError& error) {
    switch (error.code()) {
    case ArithmeticError::Overflow:
        return QCoreApplication::translate("UserErrors", "Überlauf");
    case ArithmeticError::DivisionByZero:
        return QCoreApplication::translate("UserErrors", "Division durch Null");
    case ArithmeticError::InvalidOperation:
        return QCoreApplication::translate("UserErrors", "Ungültige Rechenoperation");
    }
    return {};
}

namespace {

// Below this ratio the circle's extent vanishes in the digits of its centre.
bool smallAgainstCentre(const modKomplex& m) {
    // The larger coordinate counts, without its sign: a centre of -1000 + 2i gives 1000, so the
    // limit is 0.001 and a radius of 0.0001 is below it. At centre 0 the limit is 0, which no
    // positive radius falls below.
    const double centre = std::max(std::fabs(m.ZentrumRe), std::fabs(m.ZentrumIm));
    return m.Radius < centre * 1e-6;
}

// Only the radius case reads `m`; the sentences for the other inputs depend on the input and on
// `tooLarge` alone.
QString whatHappened(Input input, bool tooLarge, const modKomplex& m) {
    switch (input) {
    case Input::Radius:
        if (tooLarge) {
            return QCoreApplication::translate(
                "UserErrors",
                "Mit diesem Radius werden die Werte des Bildes zu groß. Wählen Sie einen "
                "kleineren Radius.");
        }
        // Moving the centre towards 0 is suggested only where the centre is large against the
        // radius. Otherwise a larger radius is the one remedy named.
        return smallAgainstCentre(m)
                   ? QCoreApplication::translate(
                         "UserErrors",
                         "Der Radius ist zu klein gegenüber dem Zentrum: Das Bild lässt sich nicht "
                         "mehr auflösen. Wählen Sie einen größeren Radius oder ein Zentrum näher "
                         "bei 0.")
                   : QCoreApplication::translate(
                         "UserErrors",
                         "Der Radius ist zu klein: Das Bild lässt sich nicht mehr auflösen. Wählen "
                         "Sie einen größeren Radius.");
    case Input::Zentrum:
        if (tooLarge) {
            return QCoreApplication::translate(
                "UserErrors",
                "Das Zentrum liegt zu weit von 0 entfernt: Die Werte des Bildes werden zu "
                "groß. Wählen Sie ein Zentrum näher bei 0.");
        }
        // No test of the ratio here: the centre is what the user just entered, so the sentence
        // names both remedies, centre and radius.
        return QCoreApplication::translate(
            "UserErrors",
            "Der Radius ist zu klein gegenüber diesem Zentrum: Das Bild lässt sich nicht "
            "mehr auflösen. Wählen Sie ein Zentrum näher bei 0 oder einen größeren Radius.");
    case Input::Polynom:
        if (tooLarge) {
            return QCoreApplication::translate(
                "UserErrors",
                "Mit diesen Koeffizienten werden die Werte des Bildes zu groß. Wählen Sie "
                "kleinere Koeffizienten, oder verkleinern Sie vorher den Radius oder den "
                "Abstand des Zentrums von 0.");
        }
        return QCoreApplication::translate(
            "UserErrors",
            "Das Bild des Kreises ist zu klein gegenüber seiner Lage in der Ebene und lässt "
            "sich nicht mehr auflösen. Wählen Sie andere Koeffizienten oder vorher einen "
            "größeren Radius.");
    case Input::Ausschnitt:
        if (tooLarge) {
            return QCoreApplication::translate(
                "UserErrors", "Der Ausschnitt ist zu groß. Wählen Sie Ränder näher bei 0.");
        }
        return QCoreApplication::translate(
            "UserErrors",
            "Der Ausschnitt ist zu klein gegenüber seiner Lage in der Ebene. Wählen Sie "
            "einen breiteren und höheren Ausschnitt oder Ränder näher bei 0.");
    case Input::Markierung:
        if (tooLarge) {
            return QCoreApplication::translate(
                "UserErrors",
                "Der markierte Bereich ist zu groß. Markieren Sie einen kleineren Bereich.");
        }
        // Shares its text with the refusal of a zoom, so that the same situation reads the same
        // whichever way it is found.
        return zoomTooSmallMessage();
    }
    // Each of the five inputs returns above; this serves a value outside the enumerators.
    return {};
}

} // namespace

QString failureMessage(Input input, const ArithmeticError& error, const modKomplex& attempted) {
    const bool tooLarge = error.code() == ArithmeticError::Overflow;
    // The opening carries its own trailing space, which a translation has to keep. A marking that
    // overflows ends in "Markieren Sie einen kleineren Bereich. (Überlauf)".
    return QCoreApplication::translate("UserErrors", "Das Bild konnte nicht gezeichnet werden. ") +
           whatHappened(input, tooLarge, attempted) + " (" + causeOf(error) + ")";
}

QString zoomTooSmallMessage() {
    return QCoreApplication::translate(
        "UserErrors",
        "Der markierte Bereich ist zu klein, um ihn zu vergrößern: Seine Teilstriche ließen "
        "sich nicht mehr unterscheiden. Markieren Sie einen größeren Bereich.");
}

QString outOfMemoryMessage() {
    return QCoreApplication::translate(
        "UserErrors",
        "Für diesen Befehl ist nicht genug Arbeitsspeicher frei; es wurde nichts geändert. "
        "Schließen Sie andere Programme und versuchen Sie es noch einmal.");
}

QString unexpectedFailureMessage(const std::exception& error) {
    // The lookup uses the text with its %1, and arg fills in the cause afterwards; a translation
    // must keep the %1. what() gives plain bytes, read here in the local encoding.
    return QCoreApplication::translate(
               "UserErrors",
               "Der Befehl wurde wegen eines unerwarteten Fehlers abgebrochen (%1). Es wurde "
               "nichts geändert.")
        .arg(QString::fromLocal8Bit(error.what()));
}
