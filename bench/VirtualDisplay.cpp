#include "VirtualDisplay.h"

#include <QDeadlineTimer>

VirtualDisplay::VirtualDisplay() {
    // Xvfb picks a free display itself and writes its number once it accepts
    // clients. Without -noreset it would reset whenever its last client left,
    // and turn the next start away for a moment.
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                            "-noreset"});
    if (!m_server.waitForStarted(5000)) {
        return;
    }
    QByteArray number;
    const QDeadlineTimer deadline(10000);
    while (!number.contains('\n') && !deadline.hasExpired() &&
           m_server.state() == QProcess::Running) {
        m_server.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        number += m_server.readAllStandardOutput();
    }
    if (number.contains('\n')) {
        m_name = ":" + QString::fromLatin1(number.trimmed());
    }
}

VirtualDisplay::~VirtualDisplay() {
    m_server.terminate();
    m_server.waitForFinished(5000);
}
