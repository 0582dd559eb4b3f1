#include "FullScreenView.h"

#include "PresentationItems.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QSignalBlocker>

FullScreenView::FullScreenView(const WindowParts& parts)
    : QObject(&parts.window), m_window(parts.window) {
    m_window.installEventFilter(this);
}

void FullScreenView::addItems(const Menus& menus) {
    m_item = new QAction(tr("Vo&llbild"), menus.ansicht);
    m_item->setObjectName("menVollbild");
    m_item->setCheckable(true);
    m_item->setShortcut(QKeySequence(Qt::Key_F11));
    addPresentationItem(menus.ansicht, m_item);
    connect(m_item, &QAction::toggled, this, &FullScreenView::toggled);
}

void FullScreenView::toggled(bool on) {
    if (on == m_window.isFullScreen()) {
        return;
    }
    if (on) {
        m_state = m_window.windowState();
        m_geometry = m_window.geometry();
        m_window.showFullScreen();
        return;
    }
    m_window.setWindowState(m_state);
    // The window system may place a window that comes back on its own
    // idea; the user's place and size are these.
    if (!(m_state & Qt::WindowMaximized)) {
        m_window.setGeometry(m_geometry);
    }
}

bool FullScreenView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::WindowStateChange) {
        follow();
    }
    return QObject::eventFilter(watched, event);
}

void FullScreenView::follow() {
    const bool full = m_window.isFullScreen();
    {
        const QSignalBlocker quiet(m_item);
        m_item->setChecked(full);
    }
    // Escape is the item's second key only while it has a full screen to
    // leave; a dialog, a prompt or an open menu is another window, whose
    // Escape the window's shortcuts never see.
    if (full) {
        m_item->setShortcuts({QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_Escape)});
    } else {
        m_item->setShortcut(QKeySequence(Qt::Key_F11));
    }
}
