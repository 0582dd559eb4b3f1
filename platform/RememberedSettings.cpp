/*
 * Keeps the user's view choices in QSettings under fixed keys and reads them back. Setters store
 * what they are given; the checks happen on reading, where a missing or unreadable value falls
 * back to a default, so a settings file edited by hand cannot bring in a malformed one. Colours go
 * straight into the model, while the other values are returned to the caller.
 */
#include "RememberedSettings.h"

#include "Colors.h"
#include "CurveWidth.h"
#include "modKomplex.h"

#include <QColor>

namespace {

struct Colour {
    const char* key;
    Farbe modKomplex::*variable;
};
// Ties each key to a model member; restoring and storing both walk this table, so a further colour
// needs only a row here. Changing a key loses the value stored under the old one.
const Colour colours[] = {{"Farben/Hintergrund", &modKomplex::FarbeHintergrund},
                          {"Farben/Koordinatensystem", &modKomplex::FarbeKoordinaten},
                          {"Farben/Urbildkreis", &modKomplex::FarbeUrbild},
                          {"Farben/Bildkreis", &modKomplex::FarbeBild}};

constexpr const char* presentationKey = "Ansicht/Darstellungsgroesse";
constexpr const char* curveWidthKey = "Ansicht/Kurvenbreite";
constexpr const char* familyCirclesKey = "Ansicht/KurvenscharKreise";
constexpr const char* familyRaysKey = "Ansicht/KurvenscharStrahlen";

QString viewKey(const QString& view) {
    return "Ansicht/" + view;
}

} // namespace

RememberedSettings::RememberedSettings() : m_settings("Orbiskop", "Orbiskop") {}

void RememberedSettings::restoreColours(modKomplex& model) const {
    for (const Colour& colour : colours) {
        // Never chosen, or edited by hand into no colour: the model's stays.
        const QColor value(m_settings.value(colour.key).toString());
        if (value.isValid()) {
            model.*colour.variable = fromQColor(value);
        }
    }
}

// The member pointer picks the row; one that is not in the table stores nothing. The name has the
// form #rrggbb, which restoreColours parses again.
void RememberedSettings::setColour(Farbe modKomplex::*colour, Farbe value) {
    for (const Colour& remembered : colours) {
        if (remembered.variable == colour) {
            m_settings.setValue(remembered.key, toQColor(value).name());
        }
    }
}

bool RememberedSettings::isShown(const QString& view) const {
    return m_settings.value(viewKey(view), false).toBool();
}

void RememberedSettings::setShown(const QString& view, bool shown) {
    m_settings.setValue(viewKey(view), shown);
}

// Any number passes, even one between the steps: a stored 170 comes back as 170.
int RememberedSettings::presentationPercent() const {
    // Edited by hand into no number, it is the designed size.
    bool isNumber = false;
    const int percent = m_settings.value(presentationKey, 100).toInt(&isNumber);
    return isNumber ? percent : 100;
}

void RememberedSettings::setPresentationPercent(int percent) {
    m_settings.setValue(presentationKey, percent);
}

// A missing key fails the conversion just as text does, so both give the designed width, as does a
// number outside least to most.
int RememberedSettings::curveWidth() const {
    bool read = false;
    const int pixels = m_settings.value(curveWidthKey).toInt(&read);
    return read && pixels >= curveWidth::least && pixels <= curveWidth::most ? pixels
                                                                             : curveWidth::designed;
}

void RememberedSettings::setCurveWidth(int pixels) {
    m_settings.setValue(curveWidthKey, pixels);
}

family::Size RememberedSettings::familySize() const {
    // Each count is judged on its own: a bad number of rays leaves a good number of circles in
    // force.
    const auto count = [this](const char* key, int designed) {
        bool read = false;
        const int value = m_settings.value(key).toInt(&read);
        return read && family::accepted(value) ? value : designed;
    };
    const family::Size designed;
    return {count(familyCirclesKey, designed.circles), count(familyRaysKey, designed.rays)};
}

void RememberedSettings::setFamilySize(family::Size size) {
    m_settings.setValue(familyCirclesKey, size.circles);
    m_settings.setValue(familyRaysKey, size.rays);
}
