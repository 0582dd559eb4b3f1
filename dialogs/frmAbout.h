#pragma once

#include <QDialog>
#include <QPixmap>

// The about box: program name, version, purpose, icon and a usage notice,
// closed by its one button. It keeps no state: build one for every showing.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);

    // The program's icon, which the about box shows and the main window
    // wears.
    static QPixmap programIcon();
};
