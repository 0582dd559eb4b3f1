#pragma once

#include "ArithmeticError.h"
#include "Feature.h"
#include "SessionFile.h"

#include <QCoreApplication>
#include <QString>

// What a warning says of a session file that cannot be opened, for the
// `problem` that readSession gives.
QString unopenedSessionText(const QString& fileName, const QString& problem);
// And of one whose values make no picture.
QString undrawableSessionText(const QString& fileName, const ArithmeticError& error);

// "Sitzung ö&ffnen..." and "Sitzung s&ichern...": everything that makes the
// picture in a file and back, so that an opened session shows bit for bit
// the picture that was saved. The views are the document's, whichever there
// are, each by its key.
class SessionCommands : public Feature {
    Q_DECLARE_TR_FUNCTIONS(SessionCommands)

public:
    explicit SessionCommands(const WindowParts& parts);

    // "Sitzung ö&ffnen..." and "Sitzung s&ichern...", in that order.
    void addItems(const Menus& menus) override;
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

    WindowParts m_parts;
    modKomplex& m_model;
    // The next session dialog starts with the session used last.
    QString m_lastFile;
};
