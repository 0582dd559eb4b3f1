/*
 * One table pairs each settings key with a pointer to a model field, and saving and restoring both
 * loop over it, so a colour added there is covered by both. Colours are stored as text.
 */
#include "RememberedColours.h"

#include "Colors.h"
#include "modKomplex.h"

#include <QColor>
#include <QSettings>

namespace {

struct Remembered {
    const char* key;
    Farbe modKomplex::*variable;
};
const Remembered colours[] = {{"Farben/Hintergrund", &modKomplex::FarbeHintergrund},
                              {"Farben/Koordinatensystem", &modKomplex::FarbeKoordinaten},
                              {"Farben/Urbildkreis", &modKomplex::FarbeUrbild},
                              {"Farben/Bildkreis", &modKomplex::FarbeBild}};

QSettings settings() {
    return QSettings("Orbiskop", "Orbiskop");
}

} // namespace

void rememberColours(const modKomplex& model) {
    QSettings s = settings();
    for (const Remembered& colour : colours) {
        s.setValue(colour.key, toQColor(model.*colour.variable).name());
    }
}

void restoreRememberedColours(modKomplex& model) {
    const QSettings s = settings();
    for (const Remembered& colour : colours) {
        // A key never written, or text that names no colour, gives an invalid QColor, and the
        // model keeps what it has.
        const QColor value(s.value(colour.key).toString());
        if (value.isValid()) {
            model.*colour.variable = fromQColor(value);
        }
    }
}
