#pragma once

#include "PrinterPage.h"
#include "RecordingCanvas.h"

// A printer page that records like RecordingCanvas and notes where its
// document was ended or dropped.
class RecordingPage : public recording::Recorder<PrinterPage> {
public:
    // By default the printable area of a portrait A4 page at 1200 dpi.
    explicit RecordingPage(QSizeF inner = QSizeF(9583, 13699)) : Recorder(inner) {}

    void endDoc() override { ops.push_back({Kind::EndDoc, {}, {}, 0, {}}); }
    void killDoc() override { ops.push_back({Kind::KillDoc, {}, {}, 0, {}}); }
};
