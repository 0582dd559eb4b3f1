#pragma once

#include "Canvas.h"

// The printer's page. There is no begin: the first drawing opens the
// document. What is drawn reaches the printer or the file only when the
// document is ended, so a document abandoned half way leaves nothing behind.
class PrinterPage : public Canvas {
public:
    // Sends the page; a printer or file that refuses it raises a DeviceError.
    // Without a drawing since the last end there is no document to send.
    virtual void endDoc() = 0;
    // Drops the open document, if any.
    virtual void killDoc() = 0;
};
