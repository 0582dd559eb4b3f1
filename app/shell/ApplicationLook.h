#pragma once

class QApplication;

// The font every caption was measured to fit its designed control in, and
// German texts in Qt's own dialogs.
void applyApplicationLook(QApplication& app);
