#include "SessionCommands.h"

#include "ArithmeticError.h"
#include "ChosenFile.h"
#include "DeviceError.h"
#include "FormulaCaption.h"
#include "RememberedColours.h"
#include "RememberedView.h"
#include "UserErrors.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

namespace {

const QString openTitle = "Sitzung öffnen";
const QString saveTitle = "Sitzung sichern";

FileChoice sessionChoice(const QString& title, const QString& start) {
    return {title, "Orbiskop-Sitzung (*.orbiskop)|*.orbiskop", "orbiskop", start};
}

QString shownName(const QString& fileName) {
    return QDir::toNativeSeparators(fileName);
}

} // namespace

SessionCommands::SessionCommands(modKomplex& model, const Captions& captions,
                                 QCheckBox& chkAusschnitt, const QMenu& viewMenu,
                                 CommonDialog& cdgKomplex, Prompts& prompts, CommandGuard& guard,
                                 std::function<void(bool fit)> redraw,
                                 std::function<void()> polynomChanged)
    : m_model(model), m_captions(captions), m_chkAusschnitt(chkAusschnitt), m_viewMenu(viewMenu),
      m_cdgKomplex(cdgKomplex), m_prompts(prompts), m_guard(guard), m_redraw(std::move(redraw)),
      m_polynomChanged(std::move(polynomChanged)) {}

void SessionCommands::addItems(QMenu* menu) {
    addGuardedCommand(
        menu, "menSitzungOeffnen", "Sitzung ö&ffnen...", m_guard, [this] { oeffnen(); },
        QKeySequence("Ctrl+O"));
    addGuardedCommand(
        menu, "menSitzungSichern", "Sitzung s&ichern...", m_guard, [this] { sichern(); },
        QKeySequence("Ctrl+Shift+S"));
}

bool SessionCommands::open(const QString& fileName) {
    bool opened = false;
    m_guard.run({}, [&] { opened = openFile(fileName); });
    return opened;
}

void SessionCommands::oeffnen() {
    if (const auto file = chooseFileToOpen(m_cdgKomplex, sessionChoice(openTitle, m_lastFile))) {
        openFile(*file);
    }
}

void SessionCommands::sichern() {
    if (m_model.Grad == 0) {
        m_prompts.warning("Es ist noch kein Polynom eingegeben. Eine Sitzung lässt sich sichern, "
                          "sobald ein Bild gezeichnet ist.",
                          saveTitle);
        return;
    }
    const auto file = chooseFileToSave(m_cdgKomplex, sessionChoice(saveTitle, m_lastFile));
    if (!file) {
        return;
    }
    try {
        writeSession(*file, current());
        m_lastFile = *file;
    } catch (const DeviceError& error) {
        m_prompts.warning(QString("Die Sitzung konnte nicht als „%1“ gesichert werden.\n%2\nEine "
                                  "ältere Datei dieses Namens ist unverändert geblieben.")
                              .arg(shownName(*file), error.reason()),
                          saveTitle);
    }
}

bool SessionCommands::openFile(const QString& fileName) {
    const SessionReading reading = readSession(fileName, m_model);
    if (!reading.session) {
        m_prompts.warning(QString("Die Sitzung „%1“ lässt sich nicht öffnen.\n%2\nEs wurde nichts "
                                  "geändert.")
                              .arg(shownName(fileName), reading.problem),
                          openTitle);
        return false;
    }
    const Session before = current();
    const QString formula = m_captions.polynom->text();
    const QString zentrum = m_captions.zentrum->text();
    const QString radius = m_captions.radius->text();
    const auto putBack = [&] {
        m_model = before.model;
        m_polynomChanged();
        m_chkAusschnitt.setChecked(before.fitsView);
        Captions::set(m_captions.polynom, formula);
        Captions::set(m_captions.zentrum, zentrum);
        Captions::set(m_captions.radius, radius);
        // Now that the model is back, what the views redraw is the picture
        // that was shown.
        showViews(before);
    };
    try {
        show(*reading.session);
        m_redraw(false);
    } catch (const ArithmeticError& error) {
        putBack();
        m_prompts.warning(QString("Die Sitzung „%1“ lässt sich nicht zeichnen: Ihre Werte ergeben "
                                  "kein darstellbares Bild (%2). Es wurde nichts geändert.")
                              .arg(shownName(fileName), causeOf(error)),
                          openTitle);
        return false;
    } catch (...) {
        putBack();
        throw;
    }
    rememberColours(m_model);
    // A name given relative to where the program started: the dialog would
    // read it relative to the folder it shows.
    m_lastFile = QFileInfo(fileName).absoluteFilePath();
    return true;
}

Session SessionCommands::current() const {
    Session session{m_model, m_chkAusschnitt.isChecked(), {}};
    for (const QAction* shown : rememberedViews(&m_viewMenu)) {
        session.views.emplace_back(shown->objectName(), shown->isChecked());
    }
    return session;
}

void SessionCommands::show(const Session& session) {
    // The views first, while the model still holds the picture shown: a
    // view that redraws as it is switched shows that one.
    showViews(session);
    m_model = session.model;
    m_polynomChanged();
    m_chkAusschnitt.setChecked(session.fitsView);
    m_captions.showFormula(formulaCaption(m_model));
    m_captions.showCircle(m_model);
}

void SessionCommands::showViews(const Session& session) {
    // In the menu's order, whatever the file's. A view the file does not
    // name stays as it is; one this version does not have is passed over.
    for (QAction* item : rememberedViews(&m_viewMenu)) {
        for (const auto& [name, shown] : session.views) {
            if (name == item->objectName()) {
                item->setChecked(shown);
            }
        }
    }
}
