#pragma once

#include <QSize>

class QMainWindow;
class QWidget;

// The client area keeps its size when a bar beside it comes or goes: the
// window grows or shrinks by the bar instead.

// The client area's size now: as laid out once the window is shown, as
// designed until then.
QSize clientSize(const QMainWindow& window, const QWidget& client, QSize designed);

// Resizes the window so that it holds a client area of `client` with every
// bar it shows: the menu bar, the panels below the client area and the
// status bar. Where the screen's free part is too small for that, the
// window takes all it has and the client area what is left. A full-screen or maximised window stays as it is.
void fitAroundClient(QMainWindow& window, QSize client);

// The window as it is, or as much of it as the screen's free part holds with
// its frame, and moved into that part: for a window just shown, whose frame
// was not known before.
void keepWithinScreen(QMainWindow& window);
