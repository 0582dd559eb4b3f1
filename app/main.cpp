#include "frmKomplex.h"
#include "modKomplex.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orbiskop");
    QApplication::setApplicationVersion("1.0.0");
    // The designed sizes were made for a compact 8-point dialog font; a
    // metric-compatible sans serif keeps every caption inside its control.
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    QApplication::setFont(font);

    // The program speaks German, so Qt's own dialogs do too.
    QTranslator qtTexts;
    if (qtTexts.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }

    modKomplex model;
    frmKomplex window(model);
    window.show();
    return QApplication::exec();
}
