#pragma once

class QApplication;

// The font every caption was measured to fit its designed control in, at
// the presentation size in force.
void applyApplicationFont();

// That font, the toolkit's sizes at the presentation size, and German texts
// in Qt's own dialogs.
void applyApplicationLook(QApplication& app);
