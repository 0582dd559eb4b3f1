#pragma once

class QApplication;

// Whether the arguments ask for something that shows no window (an export
// or one of its options, the help, the version, or an option the program
// does not know, which gets a message), decided before the application
// exists, so that it can start on the offscreen platform and needs no
// display.
bool runsWithoutWindow(int argc, char** argv);

// Everything after the application exists: `orbiskop` alone is the designed
// program; `orbiskop DATEI` opens a session at the start; `--export BILD`
// writes the session's picture without a window and ends. Messages go to
// standard error in German; the result is the exit code, 0 on success.
int runProgram(QApplication& app);
