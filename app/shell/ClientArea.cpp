#include "ClientArea.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

QSize clientSize(const QMainWindow& window, const QWidget& client, QSize designed) {
    return window.isVisible() ? client.size() : designed;
}

void fitAroundClient(QMainWindow& window, QSize client) {
    // A full-screen or maximised window keeps its size: a bar shown then
    // takes its room from the client area, which would otherwise push the
    // bars below it off the screen.
    if (window.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) {
        return;
    }
    int height = client.height() + window.menuBar()->sizeHint().height();
    // Shown or to be shown with the window: it may not be on screen yet.
    const auto adds = [&](const QWidget* bar) {
        if (bar->isVisibleTo(&window)) {
            height += bar->sizeHint().height();
        }
    };
    for (const QToolBar* panel : window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        adds(panel);
    }
    if (const auto* bar = window.findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        adds(bar);
    }
    window.resize(client.width(), height);
}
