#pragma once

#include "CurveFamily.h"
#include "CurveWidth.h"
#include "modKomplex.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// Everything that makes the picture: the model's values, whether
// "Ausschnitt anpassen" is ticked, the views that can be ticked, each by
// its item's name, and the width of the curves.
struct Session {
    modKomplex model;
    bool fitsView = true;
    std::vector<std::pair<QString, bool>> views;
    int curveWidth = curveWidth::designed;
    // f as the user typed it on the formula line; empty for none.
    QString formula = {};
    // The polar grid's circles and rays, shown or not.
    family::Size familySize = {};
};

// A session file is a JSON object in UTF-8, version 1:
//
//   "format": "orbiskop-sitzung", "version": 1,
//   "Grad": the degree, a whole number 1 .. 66,
//   "KoeffRe", "KoeffIm": lists of Grad + 1 numbers, entry k for z^k,
//   "Radius", "ZentrumRe", "ZentrumIm", "RandLinks", "RandRechts",
//   "RandUnten", "RandOben", "RasterRe", "RasterIm": numbers,
//   "chkAusschnitt": true or false,
//   "FarbeHintergrund", "FarbeKoordinaten", "FarbeUrbild", "FarbeBild":
//       "#rrggbb", each optional,
//   "Ansicht": an object of true or false by item name, optional,
//   "Kurvenbreite": the curves' width in pixels, a whole number 1 .. 10,
//       optional: a file written before there was one has the designed 1.
//   "Kurvenschar": an object of "Kreise" and "Strahlen", each a whole number
//       1 .. 24, optional: a file written before there was one has 4 and 12.
//   "Formel": f as typed on the formula line, optional. The coefficients
//       are what counts: a text that does not give them exactly is dropped.
//
// Version 2 is a quotient f = p/q: the above for p, and
//   "NennerGrad": the degree of q, a whole number 1 .. 66,
//   "NennerRe", "NennerIm": lists of NennerGrad + 1 numbers, entry k for
//       z^k, the last one not 0 + 0i.
// A polynomial is written as version 1, as before, so that an older
// Orbiskop opens it; one of version 2 it refuses as newer.
//
// Numbers are written as texts in the shortest form that reads back as the
// same double, with a point and an exponent where needed ("-0", "0.1",
// "1e+300"), so that neither the locale nor the JSON number type can change
// them; plain JSON numbers are read too. The values must be ones the
// prompts accept. A later version of the program writes a higher version
// number when it changes the meaning of a field; this one refuses those.
constexpr int sessionVersion = 2;

QByteArray sessionText(const Session& session);

// Written whole through saveWholeFile: a failure keeps an older file.
void writeSession(const QString& fileName, const Session& session);

// The session in the file, on top of `current`: what the file leaves out
// (a colour, a view) stays as it is there. Otherwise the reason in German,
// a sentence that names what is wrong but not the file.
struct SessionReading {
    std::optional<Session> session;
    QString problem;
};
SessionReading readSession(const QString& fileName, const modKomplex& current);
