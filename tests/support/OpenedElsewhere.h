#pragma once

#include "MainWindowFixture.h"
#include "RememberedView.h"
#include "modKomplex.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMenu>
#include <QString>
#include <QStringList>

#include <bit>
#include <cstdint>
#include <vector>

// The three captions above the plot.
inline QStringList captionsOf(const MainWindowFixture& w) {
    return {w.caption("lblPolynom"), w.caption("lblZentrum"), w.caption("lblRadius")};
}

// Which of the views a session keeps are on, in the menu's order.
inline QList<bool> viewStates(const MainWindowFixture& w) {
    QList<bool> states;
    for (const QAction* view : rememberedViews(w.control<QMenu>("menAnsicht"))) {
        states << view->isChecked();
    }
    return states;
}

// What a window shows after opening a session, as the session opener (a
// program of the tests) hands it from its own process to the test that ran
// it: the doubles as their bits, so that nothing is lost on the way.
struct OpenedElsewhere {
    QStringList warned;
    modKomplex model;
    bool fits = false;
    QList<bool> views;
    QStringList captions;
    // Not in the record: the opener writes it to a file of its own.
    QImage picture;
};

namespace openedElsewhere {

// What the window shows, the scripted prompts' warnings included.
inline OpenedElsewhere shownBy(const MainWindowFixture& w) {
    OpenedElsewhere shown;
    for (const auto& warned : w.prompts.warned) {
        shown.warned << warned.text;
    }
    shown.model = w.model;
    shown.fits = w.control<QCheckBox>("chkAusschnitt")->isChecked();
    shown.views = viewStates(w);
    shown.captions = captionsOf(w);
    return shown;
}

inline QString bits(double value) {
    return QString::number(std::bit_cast<std::uint64_t>(value), 16);
}
inline double fromBits(const QJsonValue& value) {
    return std::bit_cast<double>(value.toString().toULongLong(nullptr, 16));
}

// The doubles of a session besides the coefficients, in one order for
// both ends.
inline std::vector<double modKomplex::*> doubles() {
    return {&modKomplex::Radius,    &modKomplex::ZentrumRe,  &modKomplex::ZentrumIm,
            &modKomplex::RandLinks, &modKomplex::RandRechts, &modKomplex::RandUnten,
            &modKomplex::RandOben,  &modKomplex::RasterRe,   &modKomplex::RasterIm};
}
inline std::vector<Farbe modKomplex::*> colours() {
    return {&modKomplex::FarbeHintergrund, &modKomplex::FarbeKoordinaten, &modKomplex::FarbeUrbild,
            &modKomplex::FarbeBild};
}

inline QByteArray text(const OpenedElsewhere& opened) {
    const modKomplex& m = opened.model;
    QJsonArray re;
    QJsonArray im;
    for (std::size_t k = 0; k < m.KoeffRe.size() && k < m.KoeffIm.size(); ++k) {
        re.append(bits(m.KoeffRe[k]));
        im.append(bits(m.KoeffIm[k]));
    }
    QJsonArray doubles;
    for (double modKomplex::*field : openedElsewhere::doubles()) {
        doubles.append(bits(m.*field));
    }
    QJsonArray colours;
    for (Farbe modKomplex::*field : openedElsewhere::colours()) {
        colours.append(qint64(m.*field));
    }
    QJsonArray views;
    for (const bool on : opened.views) {
        views.append(on);
    }
    return QJsonDocument(QJsonObject{{"warned", QJsonArray::fromStringList(opened.warned)},
                                     {"Grad", m.Grad},
                                     {"re", re},
                                     {"im", im},
                                     {"doubles", doubles},
                                     {"colours", colours},
                                     {"fits", opened.fits},
                                     {"views", views},
                                     {"captions", QJsonArray::fromStringList(opened.captions)}})
        .toJson();
}

inline OpenedElsewhere read(const QByteArray& text) {
    const QJsonObject json = QJsonDocument::fromJson(text).object();
    OpenedElsewhere opened;
    for (const QJsonValue& warned : json["warned"].toArray()) {
        opened.warned << warned.toString();
    }
    modKomplex& m = opened.model;
    m.Grad = static_cast<std::int16_t>(json["Grad"].toInt());
    for (const QJsonValue& value : json["re"].toArray()) {
        m.KoeffRe.push_back(fromBits(value));
    }
    for (const QJsonValue& value : json["im"].toArray()) {
        m.KoeffIm.push_back(fromBits(value));
    }
    const QJsonArray doubles = json["doubles"].toArray();
    const auto fields = openedElsewhere::doubles();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        m.*fields[i] = fromBits(doubles[qsizetype(i)]);
    }
    const QJsonArray colours = json["colours"].toArray();
    const auto colourFields = openedElsewhere::colours();
    for (std::size_t i = 0; i < colourFields.size(); ++i) {
        m.*colourFields[i] = static_cast<Farbe>(colours[qsizetype(i)].toInteger());
    }
    opened.fits = json["fits"].toBool();
    for (const QJsonValue& on : json["views"].toArray()) {
        opened.views << on.toBool();
    }
    for (const QJsonValue& caption : json["captions"].toArray()) {
        opened.captions << caption.toString();
    }
    return opened;
}

} // namespace openedElsewhere
