#include "ApplicationLook.h"
#include "CommandLine.h"
#include "Version.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // MPSolve starts a worker for every core on each solve; for one
    // polynomial at a time a single one is several times faster.
    if (qEnvironmentVariableIsEmpty("MPS_JOBS")) {
        qputenv("MPS_JOBS", "1");
    }
    // A run that shows no window needs no display.
    if (runsWithoutWindow(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orbiskop");
    QApplication::setApplicationVersion(orbiskop::version);
    // Lets the desktop match the window with its entry and icon.
    QGuiApplication::setDesktopFileName(orbiskop::applicationId);
    applyApplicationLook(app);
    return runProgram(app);
}
