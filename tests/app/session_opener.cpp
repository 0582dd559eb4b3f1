// Opens a session in a window of its own process, as a fresh start of the
// program would, and hands back what the window shows: the record on
// standard output, the picture as a PNG file.
//
//   session_opener LOCALE SESSION PICTURE
#include "MainWindowFixture.h"
#include "OpenedElsewhere.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("session_opener LOCALE SESSION PICTURE\n", stderr);
        return 2;
    }
    QLocale::setDefault(QLocale(QString::fromLocal8Bit(argv[1])));
    MainWindowFixture w;
    if (!w.show()) {
        std::fputs("the window was not shown\n", stderr);
        return 1;
    }
    w.openSession(QString::fromLocal8Bit(argv[2]));
    if (!w.picture().save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fputs("the picture could not be written\n", stderr);
        return 1;
    }
    const QByteArray record = openedElsewhere::text(openedElsewhere::shownBy(w));
    return std::fwrite(record.constData(), 1, record.size(), stdout) == std::size_t(record.size())
               ? 0
               : 1;
}
