/*
 * Runs command-line tools on a PDF and turns their output into page counts, pixels and placed
 * words. Each query goes through run, which waits for the tool and yields an empty string on
 * failure. The queries therefore report failure by value: -1 pages or an empty word list. Tests
 * can ask available first to tell a missing tool from a bad PDF.
 */
#pragma once

#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <vector>

// The poppler tools (Debian's poppler-utils) that read a PDF back, as a
// user's viewer would.
class Poppler {
public:
    static bool available() {
        for (const char* tool : {"pdfinfo", "pdftoppm", "pdftotext"}) {
            if (QStandardPaths::findExecutable(tool).isEmpty()) {
                return false;
            }
        }
        return true;
    }

    static QString run(const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        // Also false when the tool could not start or is still running after 30 seconds.
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            return {};
        }
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    static int pages(const QString& pdf) {
        const QRegularExpressionMatch match =
            QRegularExpression("^Pages:\\s+(\\d+)$", QRegularExpression::MultilineOption)
                .match(run("pdfinfo", {pdf}));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    // The page as pixels, without smoothing, so each line keeps its colour.
    static QImage render(const QString& pdf, int dpi, const QString& stem) {
        // With -singlefile the tool writes one page to the stem plus ".png", without a page
        // number, which is the name loaded below.
        run("pdftoppm",
            {"-r", QString::number(dpi), "-png", "-aaVector", "no", "-singlefile", pdf, stem});
        return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
    }

    struct Word {
        // A point is 1/72 inch, so x = 36 here is pixel column 72 in a page rendered at 144 dpi.
        QRectF box; // in points
        QString text;
    };
    static std::vector<Word> words(const QString& pdf) {
        std::vector<Word> result;
        const QRegularExpression word("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                      "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
        // The final "-" sends the result to standard output, where run collects it.
        auto it = word.globalMatch(run("pdftotext", {"-bbox", pdf, "-"}));
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
            const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
            result.push_back({QRectF(topLeft, bottomRight), m.captured(5)});
        }
        return result;
    }
};
