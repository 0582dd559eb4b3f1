#pragma once

#include "Feature.h"

#include <QObject>
#include <QRect>

class QAction;

// "Vo&llbild" (F11): the window fills the screen, for the projector, and the
// plot takes the room as after a resize. F11 again or Escape brings the
// window back where and as large as it was. Never remembered: a lesson
// starts windowed.
class FullScreenView : public QObject, public Feature {
    Q_OBJECT
public:
    explicit FullScreenView(const WindowParts& parts);

    void addItems(const Menus& menus) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void toggled(bool on);
    // The item follows the window, also when the window manager ends full screen.
    void follow();

    QMainWindow& m_window;
    QAction* m_item = nullptr;
    // How the window was before full screen.
    Qt::WindowStates m_state;
    QRect m_geometry;
};
