#pragma once

#include "CurveFamily.h"
#include "Farbe.h"

#include <QSettings>
#include <QString>

class modKomplex;

// What the user chose in the menus, kept across runs in the user's settings
// of organisation and application "Orbiskop". The keys and their forms are
// those the program has always written, so a user's settings keep working.
class RememberedSettings {
public:
    RememberedSettings();

    // The colours the user chose; one never chosen keeps the model's.
    void restoreColours(modKomplex& model) const;
    // `colour` is one of the model's four.
    void setColour(Farbe modKomplex::*colour, Farbe value);

    // A view by its key, the name of its menu item; off until the user
    // first switches it.
    bool isShown(const QString& view) const;
    void setShown(const QString& view, bool shown);

    // The presentation size in percent; 100 until the user first changes it.
    int presentationPercent() const;
    void setPresentationPercent(int percent);

    // The curves' width as last chosen; the designed one until then, or
    // when the settings hold no width the prompt would take.
    int curveWidth() const;
    void setCurveWidth(int pixels);

    // The polar grid's circles and rays as last chosen; a count never
    // chosen, or one out of range, is the default one.
    family::Size familySize() const;
    void setFamilySize(family::Size size);

private:
    QSettings m_settings;
};
