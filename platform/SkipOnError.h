#pragma once

#include <QString>

#include <functional>

// Runs the steps of a command so that a step which fails is abandoned and
// the command goes on with its next one. The failure's code stays pending
// (a later one replaces it) until the command clears it, so nothing escapes.
class SkipOnError {
public:
    // Entering the mode clears the pending code.
    SkipOnError() = default;

    // False when the step failed.
    bool run(const std::function<void()>& step);

    int pendingCode() const { return m_code; }
    // The German reason of a device failure, empty for the others.
    QString pendingReason() const { return m_reason; }
    bool cancelled() const;
    void clear();

private:
    int m_code = 0;
    QString m_reason;
};
