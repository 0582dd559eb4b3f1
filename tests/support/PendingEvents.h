#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QTest>

// Whether every event posted so far has been handled: a marker posted
// behind them has come through the queue, which hands events on in the
// order they were posted. A check that something did not happen is then
// not merely early, as it could be after a wait of some milliseconds.
inline bool pendingEventsHandled() {
    bool through = false;
    // Gone with this call, so that a marker that never came through is
    // dropped rather than left to write into the frame it had.
    QObject marker;
    QMetaObject::invokeMethod(
        &marker, [&through] { through = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&through] { return through; }, 5000);
}
