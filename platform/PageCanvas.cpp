#include "PageCanvas.h"

#include "DeviceError.h"
#include "FileSaving.h"
#include "MarkPainter.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>

namespace {

// Thin enough for the ticks to stay apart, thick enough to show on any printer.
constexpr double lineMillimetres = 0.25;
// picGraph in the designed window, 8535 twips wide, on a 96 dpi screen.
constexpr double screenPlotPixels = 569;
constexpr double screenDpi = 96;

QFont pageFont(const QFont& screenFont, double pageWidth, int resolution) {
    const double screenPixels = screenFont.pixelSize() > 0
                                    ? screenFont.pixelSize()
                                    : screenFont.pointSizeF() * screenDpi / 72;
    QFont font = screenFont;
    font.setPointSizeF(screenPixels * pageWidth / screenPlotPixels * 72 / resolution);
    return font;
}

} // namespace

PageCanvas::PageCanvas(QPrinter& printer, const QFont& labelFont)
    : m_printer(printer), m_inner(printer.pageRect(QPrinter::DevicePixel).size()),
      m_font(pageFont(labelFont, m_inner.width(), printer.resolution())) {}

double PageCanvas::unitsPerPixel() const {
    // A mark keeps the share of the page that it has of the designed plot.
    return m_inner.width() / screenPlotPixels;
}

void PageCanvas::fillBackground(Farbe) {
    // The paper is the background; nothing that prints fills it.
}

void PageCanvas::drawLine(QPointF from, QPointF to, Farbe color) {
    m_open = true;
    m_marks.push_back({Mark::Line, toDefaultUnits(from), toDefaultUnits(to), color, {}, {}});
}

void PageCanvas::drawText(QPointF topLeft, const QString& text) {
    m_open = true;
    m_marks.push_back({Mark::Label, toDefaultUnits(topLeft), {}, 0, text, {}});
}

void PageCanvas::drawLineHalo(QPointF from, QPointF to, Farbe color) {
    m_open = true;
    m_marks.push_back({Mark::LineHalo, toDefaultUnits(from), toDefaultUnits(to), color, {}, {}});
}

void PageCanvas::drawTextHalo(QPointF topLeft, const QString& text) {
    m_open = true;
    m_marks.push_back({Mark::LabelHalo, toDefaultUnits(topLeft), {}, 0, text, {}});
}

void PageCanvas::drawPicture(QRectF area, const PictureMaker& make) {
    m_open = true;
    const QRectF pixels(toDefaultUnits(area.topLeft()), toDefaultUnits(area.bottomRight()));
    const double scale = std::min(1.0, pictureDpi / m_printer.resolution());
    const QSize size = (pixels.size() * scale).toSize();
    if (size.isEmpty()) {
        return;
    }
    m_marks.push_back({Mark::Picture, pixels.topLeft(), pixels.bottomRight(), 0, {}, make(size)});
}

void PageCanvas::endDoc() {
    if (!m_open) {
        return;
    }
    const std::vector<Mark> marks = std::move(m_marks);
    killDoc();
    paint(marks);
}

void PageCanvas::killDoc() {
    m_marks.clear();
    m_open = false;
}

void PageCanvas::paint(const std::vector<Mark>& marks) {
    const QString fileName = m_printer.outputFileName();
    if (fileName.isEmpty()) {
        paintOnPrinter(marks);
        return;
    }
    // Qt writes a PDF file in place and tells nobody when the disk fills up.
    // The page goes to a spool file first and replaces the file named only
    // when it is complete, so a failure leaves an older file as it was.
    QSaveFile file(fileName);
    openForSaving(file, DeviceError::Printer);
    QTemporaryFile spool(QDir::temp().filePath("orbiskop-XXXXXX.pdf"));
    if (!spool.open()) {
        throw DeviceError(DeviceError::Printer,
                          tr("Im Ordner für temporäre Dateien ist kein Platz für die Seite."));
    }
    m_printer.setOutputFileName(spool.fileName());
    try {
        paintOnPrinter(marks);
    } catch (...) {
        m_printer.setOutputFileName(fileName);
        throw;
    }
    m_printer.setOutputFileName(fileName);
    const QByteArray page = spool.readAll();
    if (!page.endsWith("%%EOF\n")) {
        // Qt's PDF writer keeps the reason to itself.
        throw DeviceError(DeviceError::Printer,
                          tr("Die Datei „%1“ konnte nicht vollständig geschrieben werden. "
                             "Ist der Datenträger voll?")
                              .arg(QDir::toNativeSeparators(fileName)));
    }
    file.write(page);
    commitSaving(file, DeviceError::Printer);
}

void PageCanvas::paintOnPrinter(const std::vector<Mark>& marks) {
    QPainter painter;
    if (!painter.begin(&m_printer)) {
        throw DeviceError(DeviceError::Printer, printerRefusal());
    }
    // A printer puts nothing beyond its printable area; in a PDF file the
    // curves outside the printed window would run on into the margins.
    painter.setClipRect(QRectF(QPointF(0, 0), m_inner));
    MarkPainter plot(painter, m_printer.resolution() * lineMillimetres / 25.4, m_font, Qt::black);
    for (const Mark& mark : marks) {
        switch (mark.kind) {
        case Mark::Label:
            plot.label(mark.from, mark.text);
            break;
        case Mark::Line:
            plot.line(mark.from, mark.to, mark.color);
            break;
        case Mark::Picture:
            plot.picture(QRectF(mark.from, mark.to), mark.picture);
            break;
        case Mark::LineHalo:
            plot.lineHalo(mark.from, mark.to, mark.color, unitsPerPixel());
            break;
        case Mark::LabelHalo:
            plot.labelHalo(mark.from, mark.text, unitsPerPixel());
            break;
        }
    }
    if (!painter.end()) {
        throw DeviceError(DeviceError::Printer, printerRefusal());
    }
}

QString PageCanvas::printerRefusal() const {
    if (!m_printer.outputFileName().isEmpty()) {
        return tr("Im Ordner für temporäre Dateien kann die Seite nicht angelegt werden.");
    }
    if (m_printer.printerName().isEmpty()) {
        return tr("Es ist kein Drucker eingerichtet.");
    }
    return tr("Der Drucker „%1“ nimmt keinen Auftrag an.").arg(m_printer.printerName());
}
