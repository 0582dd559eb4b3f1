#include "ApplicationLook.h"
#include "frmKomplex.h"
#include "modKomplex.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orbiskop");
    QApplication::setApplicationVersion("1.0.0");
    applyApplicationLook(app);

    modKomplex model;
    frmKomplex window(model);
    window.show();
    return QApplication::exec();
}
