// The yardstick of the start-up rows: what Qt itself takes for a main window
// of the program's size with a menu bar and a line of text, and nothing of the
// program in it.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Qt");
    window.menuBar()->addMenu("&Datei")->addAction("Be&enden", qApp, &QApplication::quit);
    window.setCentralWidget(new QLabel("w = f(z) ="));
    window.resize(584, 449);
    window.show();
    return QApplication::exec();
}
