#include "ApplicationLook.h"
#include "Version.h"
#include "frmKomplex.h"
#include "modKomplex.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // MPSolve starts a worker for every core on each solve; for one
    // polynomial at a time a single one is several times faster.
    if (qEnvironmentVariableIsEmpty("MPS_JOBS")) {
        qputenv("MPS_JOBS", "1");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orbiskop");
    QApplication::setApplicationVersion(orbiskop::version);
    // Lets the desktop match the window with its entry and icon.
    QGuiApplication::setDesktopFileName(orbiskop::applicationId);
    applyApplicationLook(app);

    modKomplex model;
    frmKomplex window(model);
    window.show();
    return QApplication::exec();
}
