#include "ClientArea.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace {

// The window at `wanted`, or as much of it as the free part of its screen
// holds with the frame around it, and moved where it would reach beyond.
void resizeWithinScreen(QMainWindow& window, QSize wanted) {
    const QScreen* screen = window.screen();
    if (!screen) {
        window.resize(wanted);
        return;
    }
    const QRect available = screen->availableGeometry();
    // Known once the window is shown; before that the frame is the window
    // system's to add.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    window.resize(wanted.boundedTo(available.size() - frame));
    // A window not shown yet is placed by the window system.
    if (!window.isVisible()) {
        return;
    }
    const QRect placed = window.frameGeometry();
    const int x = std::clamp(placed.left(), available.left(),
                             std::max(available.left(), available.right() + 1 - placed.width()));
    const int y = std::clamp(placed.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - placed.height()));
    if (QPoint(x, y) != placed.topLeft()) {
        window.move(x, y);
    }
}

} // namespace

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
    resizeWithinScreen(window, QSize(client.width(), height));
}

void keepWithinScreen(QMainWindow& window) {
    resizeWithinScreen(window, window.size());
}
