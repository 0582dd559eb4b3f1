/*
 * Saves what the document shows as a session file and brings it back. current() gathers the model,
 * the views, the typed formula and the drawing settings into a Session, and show() puts the same
 * parts back, so a new part has to be added to both. The menu and open() meet in openFile(), which
 * reads first, then shows and redraws within one guarded run. The last file name is updated only
 * after success.
 */
#include "SessionCommands.h"

#include "ArithmeticError.h"
#include "Captions.h"
#include "ChosenFile.h"
#include "CommandGuard.h"
#include "DeviceError.h"
#include "FormulaCaption.h"
#include "UserErrors.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

namespace {

QString openTitle() {
    return QCoreApplication::translate("SessionCommands", "Sitzung öffnen");
}

QString saveTitle() {
    return QCoreApplication::translate("SessionCommands", "Sitzung sichern");
}

// Used for opening and saving alike, so that both dialogs offer the same filter and ending and
// differ only in title and start name.
FileChoice sessionChoice(const QString& title, const QString& start) {
    return {title,
            QCoreApplication::translate("SessionCommands", "Orbiskop-Sitzung") +
                " (*.orbiskop)|*.orbiskop",
            "orbiskop", start};
}

QString shownName(const QString& fileName) {
    return QDir::toNativeSeparators(fileName);
}

} // namespace

QString unopenedSessionText(const QString& fileName, const QString& problem) {
    return SessionCommands::tr(
               "Die Sitzung „%1“ lässt sich nicht öffnen.\n%2\nEs wurde nichts geändert.")
        .arg(shownName(fileName), problem);
}

QString undrawableSessionText(const QString& fileName, const ArithmeticError& error) {
    return SessionCommands::tr("Die Sitzung „%1“ lässt sich nicht zeichnen: Ihre Werte ergeben "
                               "kein darstellbares Bild (%2). Es wurde nichts geändert.")
        .arg(shownName(fileName), causeOf(error));
}

SessionCommands::SessionCommands(const WindowParts& parts)
    : m_parts(parts), m_model(parts.document.model()) {}

void SessionCommands::addItems(const Menus& menus) {
    addGuardedCommand(
        menus.datei, "menSitzungOeffnen", tr("Sitzung ö&ffnen..."), m_parts.guard,
        [this] { oeffnen(); }, QKeySequence("Ctrl+O"));
    addGuardedCommand(
        menus.datei, "menSitzungSichern", tr("Sitzung s&ichern..."), m_parts.guard,
        [this] { sichern(); }, QKeySequence("Ctrl+Shift+S"));
}

// For callers that are not inside a guarded command yet; oeffnen() is run by one and calls
// openFile() directly. `opened` starts as false and stays so if the guard ends the action early.
bool SessionCommands::open(const QString& fileName) {
    bool opened = false;
    m_parts.guard.run({}, [&] { opened = openFile(fileName); });
    return opened;
}

void SessionCommands::oeffnen() {
    if (const auto file =
            chooseFileToOpen(m_parts.cdgKomplex, sessionChoice(openTitle(), m_lastFile))) {
        // The result is of use only to open(), which returns it to its caller.
        openFile(*file);
    }
}

void SessionCommands::sichern() {
    // A session without a function could not be drawn when opened again, so none is written.
    if (!m_model.hasFunction()) {
        m_parts.prompts.warning(
            tr("Es ist noch kein Polynom eingegeben. Eine Sitzung lässt sich sichern, "
               "sobald ein Bild gezeichnet ist."),
            saveTitle());
        return;
    }
    const auto file = chooseFileToSave(m_parts.cdgKomplex, sessionChoice(saveTitle(), m_lastFile));
    if (!file) {
        return;
    }
    try {
        writeSession(*file, current());
        // Comes after the writing, so a name that failed is not offered by the next dialog.
        m_lastFile = *file;
    } catch (const DeviceError& error) {
        m_parts.prompts.warning(tr("Die Sitzung konnte nicht als „%1“ gesichert werden.\n%2\nEine "
                                   "ältere Datei dieses Namens ist unverändert geblieben.")
                                    .arg(shownName(*file), error.reason()),
                                saveTitle());
    }
}

bool SessionCommands::openFile(const QString& fileName) {
    const SessionReading reading = readSession(fileName, m_model);
    // A file that cannot be read ends here, before show() has changed anything in the document.
    if (!reading.session) {
        m_parts.prompts.warning(unopenedSessionText(fileName, reading.problem), openTitle());
        return false;
    }
    const CommandGuard::Failure undrawable{openTitle(), [&](const ArithmeticError& error) {
                                               return undrawableSessionText(fileName, error);
                                           }};
    // Whether the values can be drawn turns out only in the drawing, so the redraw belongs in the
    // same run as show(). An ArithmeticError from either is then reported with the text above, and
    // the last file name stays as it was.
    if (!m_parts.guard.runWith(undrawable, [&] {
            show(*reading.session);
            m_parts.document.redraw(false);
        })) {
        return false;
    }
    // A name given relative to where the program started: the dialog would
    // read it relative to the folder it shows.
    m_lastFile = QFileInfo(fileName).absoluteFilePath();
    return true;
}

Session SessionCommands::current() const {
    // The braces follow the order of Session's members. The views start empty and are filled in
    // below.
    Session session{
        m_model, m_parts.captions.ausschnitt->isChecked(), {}, m_parts.document.curveWidth()};
    for (const auto& [key, shown] : m_parts.document.views()) {
        session.views.emplace_back(key, shown);
    }
    session.formula = m_parts.document.formula();
    session.familySize = m_parts.document.familySize();
    return session;
}

void SessionCommands::show(const Session& session) {
    // In the menu's order, whatever the file's. A view the file does not
    // name stays as it is; one this version does not have is passed over.
    const auto views = m_parts.document.views();
    // Walks a copy taken beforehand, so that setShown() cannot disturb the loop.
    for (const auto& [key, wasShown] : views) {
        for (const auto& [name, shown] : session.views) {
            // The inner loop does not stop at a match. If a file names a view twice, first shown
            // and then hidden, the later entry is applied last and the view ends up hidden.
            if (name == key) {
                m_parts.document.setShown(key, shown);
            }
        }
    }
    // Must come before the captions, as both the formula and the circle caption are worked out
    // from m_model.
    m_model = session.model;
    m_parts.document.setFormula(session.formula);
    m_parts.document.setCurveWidth(session.curveWidth);
    m_parts.document.setFamilySize(session.familySize);
    m_parts.captions.ausschnitt->setChecked(session.fitsView);
    m_parts.captions.showFormula(formulaCaption(m_model));
    m_parts.captions.showCircle(m_model);
}
