#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <optional>

// How long a program took from its start to its first window on the screen.
struct StartUpTimes {
    // Until its first top-level window was mapped.
    double mappedMs = 0;
    // Until the first drawing into that window: the first frame a user sees.
    double drawnMs = 0;
};

// Starts `program` on the X display `display`, where no window manager may
// run, and ends it once it has drawn into its first mapped window. Empty, with
// the reason in `error`, when the display cannot watch windows or the program
// ends or draws nothing within ten seconds.
std::optional<StartUpTimes> timeToFirstFrame(const QString& display, const QString& program,
                                             const QProcessEnvironment& environment,
                                             QString& error);
