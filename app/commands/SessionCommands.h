#pragma once

#include "Captions.h"
#include "CommandGuard.h"
#include "CommonDialog.h"
#include "Prompts.h"
#include "SessionFile.h"
#include "modKomplex.h"

#include <QString>

#include <functional>

class QCheckBox;
class QMenu;

// "Sitzung ö&ffnen..." and "Sitzung s&ichern...": everything that makes the
// picture in a file and back, so that an opened session shows bit for bit
// the picture that was saved. The views are the remembered ones of the
// "&Ansicht" menu, whichever there are, each by its item's name.
class SessionCommands {
public:
    // `redraw` redraws with everything the views add; `polynomChanged` runs
    // whenever the polynomial drawn is another one.
    SessionCommands(modKomplex& model, const Captions& captions, QCheckBox& chkAusschnitt,
                    const QMenu& viewMenu, CommonDialog& cdgKomplex, Prompts& prompts,
                    CommandGuard& guard, std::function<void(bool fit)> redraw,
                    std::function<void()> polynomChanged);

    // "Sitzung ö&ffnen..." and "Sitzung s&ichern...", in that order.
    void addItems(QMenu* menu);
    // Opens the file and redraws without fitting, as one transaction. A file
    // that cannot be opened, or whose picture cannot be drawn, gets one
    // warning and changes nothing; the result is then false.
    bool open(const QString& fileName);

private:
    void oeffnen();
    void sichern();
    bool openFile(const QString& fileName);
    Session current() const;
    void show(const Session& session);
    void showViews(const Session& session);

    modKomplex& m_model;
    const Captions& m_captions;
    QCheckBox& m_chkAusschnitt;
    const QMenu& m_viewMenu;
    CommonDialog& m_cdgKomplex;
    Prompts& m_prompts;
    CommandGuard& m_guard;
    std::function<void(bool fit)> m_redraw;
    std::function<void()> m_polynomChanged;
    // The next session dialog starts with the session used last.
    QString m_lastFile;
};
