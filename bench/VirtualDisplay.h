#pragma once

#include <QProcess>
#include <QString>

// An X server of its own, without a window manager, for as long as the object
// lives: a start-up measured there meets no other client's windows.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when Xvfb would not start.
    const QString& name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};
