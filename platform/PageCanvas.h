#pragma once

#include "PrinterPage.h"

#include <QCoreApplication>
#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <vector>

class QPrinter;

// One page on a QPrinter, a system printer or a PDF file, as vector output:
// its inner area is the printable area in device pixels, origin at its
// top-left corner. Lines are 0.25 mm wide. Labels are text in black, their
// font grown so that a label takes the share of the printable width that it
// takes of the screen's plot area in its designed size. A picture is the one
// thing in pixels: at the printer's resolution, at most 300 of them an inch.
//
// Qt cannot take back a page once a painter has been opened on a printer:
// closing the painter always hands the page on. So the drawings of the open
// document are kept here and painted onto the printer only when it ends.
class PageCanvas : public PrinterPage {
    Q_DECLARE_TR_FUNCTIONS(PageCanvas)

public:
    // The printer as the print dialog left it; labelFont is the font the
    // screen writes its labels in.
    PageCanvas(QPrinter& printer, const QFont& labelFont);

    double unitsPerPixel() const override;
    void endDoc() override;
    void killDoc() override;

protected:
    QSizeF innerSize() const override { return m_inner; }
    void fillBackground(Farbe color) override;
    void drawLine(QPointF from, QPointF to, Farbe color) override;
    void drawText(QPointF topLeft, const QString& text) override;
    void drawLineHalo(QPointF from, QPointF to, Farbe color) override;
    void drawTextHalo(QPointF topLeft, const QString& text) override;
    void drawPicture(QRectF area, const PictureMaker& make) override;

private:
    // A line from `from` to `to`, a label with its top-left corner at `from`,
    // or a picture from corner to corner; positions in device pixels.
    struct Mark {
        enum Kind { Line, Label, Picture, LineHalo, LabelHalo } kind;
        QPointF from;
        QPointF to;
        Farbe color;
        QString text;
        QImage picture;
    };
    void paint(const std::vector<Mark>& marks);
    void paintOnPrinter(const std::vector<Mark>& marks);
    QString printerRefusal() const;

    QPrinter& m_printer;
    QSizeF m_inner;
    QFont m_font;
    bool m_open = false;
    std::vector<Mark> m_marks;
};
