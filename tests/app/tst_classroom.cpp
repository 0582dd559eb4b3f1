#include "Colors.h"
#include "Contrast.h"
#include "MainWindowFixture.h"
#include "PhaseImage.h"
#include "Presentation.h"

#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

// The window as a class at the back of the room sees it: 300 % in full screen
// on a 1920 x 1080 projector (the test's offscreen screen), z^3 - 1 on the
// circle of radius 1,5 with the status bar, the panel, the arrows and the
// phase portrait. Everything is measured on the screenshot.

namespace {

constexpr int readable = 24;

// The window's pixels as the screen shows them.
QImage screenshot(MainWindowFixture& w) {
    return pixelsOf(w.window.grab().toImage());
}

// Where `widget`'s rectangle lies in the window.
QRect inWindow(const MainWindowFixture& w, const QWidget& widget, const QRect& rect) {
    return rect.translated(widget.mapTo(&w.window, QPoint(0, 0)));
}

QRgb mostCommon(const QImage& image, const QRect& rect) {
    QMap<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    return std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                            [](auto a, auto b) { return a.second < b.second; })
        ->first;
}

// The height of the ink in the columns of `rect`: whatever stands out of the
// label's background, its edges' blending included.
int inkHeight(const QImage& shot, const QRect& rect, QRgb background) {
    int top = rect.bottom() + 1;
    int bottom = rect.top() - 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (contrastRatio(shot.pixel(x, y), background) >= 1.5) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return std::max(0, bottom - top + 1);
}

// Pixel runs of one colour along the rows and the columns inside `rect`.
std::vector<int> runsOf(const QImage& shot, const QRect& rect, QRgb color) {
    std::vector<int> runs;
    const auto along = [&](int count, int length, auto pixel) {
        for (int i = 0; i < count; ++i) {
            int run = 0;
            for (int k = 0; k <= length; ++k) {
                if (k < length && pixel(i, k) == color) {
                    ++run;
                } else if (run > 0) {
                    runs.push_back(run);
                    run = 0;
                }
            }
        }
    };
    along(rect.height(), rect.width(),
          [&](int y, int x) { return shot.pixel(rect.left() + x, rect.top() + y); });
    along(rect.width(), rect.height(),
          [&](int x, int y) { return shot.pixel(rect.left() + x, rect.top() + y); });
    return runs;
}

// The 8-connected parts of the pixels that `member` takes, as boxes.
template <typename Member> std::vector<QRect> parts(QSize size, Member member) {
    std::vector<QRect> boxes;
    std::vector<bool> seen(std::size_t(size.width()) * size.height());
    for (int y0 = 0; y0 < size.height(); ++y0) {
        for (int x0 = 0; x0 < size.width(); ++x0) {
            if (seen[std::size_t(y0) * size.width() + x0] || !member(x0, y0)) {
                continue;
            }
            QRect box;
            std::vector<QPoint> open{{x0, y0}};
            seen[std::size_t(y0) * size.width() + x0] = true;
            while (!open.empty()) {
                const QPoint p = open.back();
                open.pop_back();
                box |= QRect(p, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx;
                        const int y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= size.width() || y >= size.height() ||
                            seen[std::size_t(y) * size.width() + x] || !member(x, y)) {
                            continue;
                        }
                        seen[std::size_t(y) * size.width() + x] = true;
                        open.push_back({x, y});
                    }
                }
            }
            boxes.push_back(box);
        }
    }
    return boxes;
}

// `image` a `times` smaller, each pixel the mean of those it covers, as a
// photo of the whole screen would take them.
QImage shrunkBy(const QImage& image, int times) {
    // Whole blocks only: QSize rounds a quotient to the nearest.
    QImage small(image.width() / times, image.height() / times, QImage::Format_RGB32);
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            int sum[3] = {};
            for (int k = 0; k < times * times; ++k) {
                const QRgb p = image.pixel(x * times + k % times, y * times + k / times);
                sum[0] += qRed(p);
                sum[1] += qGreen(p);
                sum[2] += qBlue(p);
            }
            const int n = times * times;
            small.setPixel(x, y,
                           qRgb((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n));
        }
    }
    return small;
}

// What tesseract reads in `image`, German, as scattered pieces of text; empty
// when it fails. A shrunk picture is enlarged three times first (Lanczos, by
// ImageMagick), as a reader's eye does no worse: tesseract reads capitals from
// about 20 px, and the enlarging adds nothing the shrunk picture lacks.
QString readByTesseract(const QString& tesseract, const QImage& image, bool enlarge) {
    QTemporaryDir dir;
    const QString file = dir.filePath("text.png");
    if (!image.save(file)) {
        return {};
    }
    const auto run = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            qWarning("%s: %s", qPrintable(program), process.readAllStandardError().constData());
            return std::optional<QByteArray>();
        }
        return std::optional(process.readAllStandardOutput());
    };
    if (enlarge && !run("convert", {file, "-filter", "Lanczos", "-resize", "300%", file})) {
        return {};
    }
    const std::optional<QByteArray> read =
        run(tesseract, {file, "stdout", "-l", "deu", "--psm", "11"});
    return read ? QString::fromUtf8(*read) : QString();
}

// The characters alone: where the pieces break and how wide a blank is, is
// the layout's, not the reading's.
QString withoutBlanks(QString text) {
    text.remove(QRegularExpression("\\s"));
    return text;
}

} // namespace

class ClassroomTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void lettersReadFromTheBack_data();
    void lettersReadFromTheBack();
    void axisNumbersReadFromTheBack();
    void curvesAtLeastThreePixelsWide();
    void arrowheadsReadFromTheBack();
    void strokesStandOutOfThePortrait();
    void statusBarReadByMachine_data();
    void statusBarReadByMachine();

private:
    QRect plotRect() const { return inWindow(*m_w, *m_w->plot, m_w->plot->contentsRect()); }
    QImage plotShot() const { return m_shot.copy(plotRect()); }

    std::unique_ptr<MainWindowFixture> m_w;
    QImage m_shot;
    // The same without "Durchlaufsinn zeigen".
    QImage m_withoutArrows;
};

void ClassroomTest::initTestCase() {
    QSettings("Orbiskop", "Orbiskop").clear();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_w = std::make_unique<MainWindowFixture>();
    MainWindowFixture& w = *m_w;
    QVERIFY(w.show());
    QCOMPARE(w.window.screen()->geometry().size(), QSize(1920, 1080));
    while (presentation::percent() < 300) {
        w.trigger("menVergroessern");
    }
    for (const char* view :
         {"menStatusleiste", "menRegler", "menDurchlaufsinn", "menPhasenportrait"}) {
        w.trigger(view);
    }
    QVERIFY(w.enterPolynomial("3", answers::coefficients({{"txtRe(3)", "1"},
                                                          {"txtIm(3)", "0"},
                                                          {"txtRe(2)", "0"},
                                                          {"txtIm(2)", "0"},
                                                          {"txtRe(1)", "0"},
                                                          {"txtIm(1)", "0"},
                                                          {"txtRe(0)", "-1"},
                                                          {"txtIm(0)", "0"}})));
    w.prompts.answers = {"1,5"};
    w.trigger("menRadius");
    // Room round both curves, so that their tops and sides are not cut.
    w.typeView({"-5,5", "3,5", "-4", "4", "1", "1"});
    w.trigger("menVollbild");
    QTRY_COMPARE(w.window.size(), QSize(1920, 1080));
    QTRY_COMPARE(w.picture().size(), w.plot->contentsRect().size());
    // The pointer away from both curves, for the pointer row.
    w.hover(w.pixelOf(-4.5, 3).toPoint());
    QVERIFY(!w.control<QLabel>("zeiger")->text().isEmpty());
    w.trigger("menDurchlaufsinn");
    m_withoutArrows = screenshot(w);
    w.trigger("menDurchlaufsinn");
    m_shot = screenshot(w);
    QCOMPARE(m_shot.size(), QSize(1920, 1080));
}

void ClassroomTest::cleanupTestCase() {
    m_w.reset();
    QSettings("Orbiskop", "Orbiskop").clear();
    QLocale::setDefault(QLocale::c());
}

void ClassroomTest::lettersReadFromTheBack_data() {
    // A label by its name, or by its text where it has none.
    QTest::addColumn<QString>("label");
    QTest::newRow("formula") << "lblPolynom";
    QTest::newRow("centre caption") << "lblZentrum";
    QTest::newRow("radius caption") << "lblRadius";
    QTest::newRow("winding number") << "umlaufzahl";
    QTest::newRow("zeros inside") << "nullstellen";
    QTest::newRow("pointer row") << "zeiger";
    QTest::newRow("panel radius") << "Radius:";
    QTest::newRow("panel centre") << "Zentrum:";
    QTest::newRow("panel walk") << "Durchlauf:";
    QTest::newRow("panel turns") << "lblDurchlauf";
    QTest::newRow("panel point") << "lblPunkt";
}

void ClassroomTest::lettersReadFromTheBack() {
    QFETCH(QString, label);
    QLabel* shown = nullptr;
    for (QLabel* each : m_w->window.findChildren<QLabel*>()) {
        if (each->isVisible() && (each->objectName() == label || each->text() == label)) {
            shown = each;
        }
    }
    QVERIFY(shown);
    const QString text = shown->text();
    // The first capital letter or digit, in its advance as the label lays it out.
    const auto at =
        std::find_if(text.begin(), text.end(), [](QChar c) { return c.isUpper() || c.isDigit(); });
    QVERIFY2(at != text.end(), qPrintable(text));
    const auto index = at - text.begin();
    const QFontMetrics metrics = shown->fontMetrics();
    const QRect line = QStyle::alignedRect(shown->layoutDirection(), shown->alignment(),
                                           QSize(metrics.horizontalAdvance(text), metrics.height()),
                                           shown->contentsRect());
    const int left = line.left() + metrics.horizontalAdvance(text.left(index));
    const int right = line.left() + metrics.horizontalAdvance(text.left(index + 1));
    // A pixel in from either side, where the neighbours' blending may reach.
    const QRect cell =
        inWindow(*m_w, *shown, QRect(left + 1, 0, right - left - 2, shown->height()));
    const int height =
        inkHeight(m_shot, cell, mostCommon(m_shot, inWindow(*m_w, *shown, shown->rect())));
    qInfo("'%s' of \"%s\": %d px", qPrintable(QString(*at)), qPrintable(text), height);
    QVERIFY2(height >= readable, qPrintable(QString::number(height)));
}

void ClassroomTest::axisNumbersReadFromTheBack() {
    const QImage plot = plotShot();
    const QRgb ink = m_w->plot->palette().color(QPalette::WindowText).rgb();
    const QRgb halo = qRgb(255, 255, 255);
    // A glyph of a number: a part of the label colour wrapped in the halo all
    // round, which the axes (crossed by the curves) and the portrait are not.
    const auto isInk = [&](int x, int y) { return plot.pixel(x, y) == ink; };
    std::vector<int> heights;
    for (const QRect& box : parts(plot.size(), isInk)) {
        bool wrapped = true;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (!isInk(x, y)) {
                    continue;
                }
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint n(x + dx, y + dy);
                        wrapped = wrapped && (!plot.rect().contains(n) || isInk(n.x(), n.y()) ||
                                              plot.pixel(n) == halo);
                    }
                }
            }
        }
        if (wrapped && box.height() > 2) {
            heights.push_back(box.height());
        }
    }
    QVERIFY(!heights.empty());
    // Digits, not the commas and minus signs beside them.
    const int tallest = *std::max_element(heights.begin(), heights.end());
    std::erase_if(heights, [&](int h) { return 2 * h < tallest; });
    const int digit = *std::min_element(heights.begin(), heights.end());
    qInfo("%zu digits, the smallest %d px high", heights.size(), digit);
    QVERIFY(heights.size() >= 10);
    QVERIFY2(digit >= readable, qPrintable(QString::number(digit)));
}

void ClassroomTest::curvesAtLeastThreePixelsWide() {
    const modKomplex& m = m_w->model;
    for (const QRgb curve : {toQColor(m.FarbeUrbild).rgb(), toQColor(m.FarbeBild).rgb()}) {
        // Across a curve, where it runs along a row or a column, the run is its
        // width; most runs are such, the rest are longer or cut by a crossing.
        QMap<int, int> lengths;
        for (const int run : runsOf(m_shot, plotRect(), curve)) {
            ++lengths[run];
        }
        const int width =
            std::max_element(lengths.keyValueBegin(), lengths.keyValueEnd(), [](auto a, auto b) {
                return a.second < b.second;
            })->first;
        qInfo("curve %06x: %d px wide", curve & 0xFFFFFF, width);
        QVERIFY2(width >= 3, qPrintable(QString::number(width)));
    }
}

void ClassroomTest::arrowheadsReadFromTheBack() {
    const modKomplex& m = m_w->model;
    const QImage with = plotShot();
    const QImage without = m_withoutArrows.copy(plotRect());
    const QPoint origin = m_w->plot->contentsRect().topLeft();
    // The start dots, at f's angle 0 on both curves.
    const QPointF dots[] = {m_w->pixelOf(1.5, 0) - origin, m_w->pixelOf(2.375, 0) - origin};
    for (const QRgb curve : {toQColor(m.FarbeUrbild).rgb(), toQColor(m.FarbeBild).rgb()}) {
        const auto added = [&](int x, int y) {
            return with.pixel(x, y) == curve && without.pixel(x, y) != curve;
        };
        // The curve itself parts an arrowhead in two: the halves join again.
        std::vector<QRect> heads;
        for (const QRect& part : parts(with.size(), added)) {
            const bool dot = std::any_of(std::begin(dots), std::end(dots), [&](QPointF d) {
                return part.adjusted(-30, -30, 30, 30).contains(d.toPoint());
            });
            if (dot || part.width() * part.height() < 4) {
                continue;
            }
            const auto near = std::find_if(heads.begin(), heads.end(), [&](const QRect& head) {
                return head.adjusted(-6, -6, 6, 6).intersects(part);
            });
            if (near == heads.end()) {
                heads.push_back(part);
            } else {
                *near |= part;
            }
        }
        QCOMPARE(heads.size(), std::size_t(4));
        for (const QRect& head : heads) {
            qInfo("arrowhead %06x: %s", curve & 0xFFFFFF, qPrintable(describe(head)));
            QVERIFY2(std::max(head.width(), head.height()) >= readable, qPrintable(describe(head)));
        }
    }
}

void ClassroomTest::strokesStandOutOfThePortrait() {
    const QImage shown = plotShot();
    const modKomplex& m = m_w->model;
    const QImage behind = pixelsOf(phaseImage(phase::polynomialOf(m),
                                              {m.RandLinks, m.RandRechts, m.RandUnten, m.RandOben},
                                              m_w->plot->image().size()));
    QCOMPARE(behind.size(), shown.size());
    const QRgb strokes[] = {toQColor(m.FarbeUrbild).rgb(), toQColor(m.FarbeBild).rgb(),
                            toQColor(m.FarbeKoordinaten).rgb(),
                            m_w->plot->palette().color(QPalette::WindowText).rgb()};
    const auto stroke = [&](int x, int y) {
        const QRgb p = shown.pixel(x, y);
        return p != behind.pixel(x, y) &&
               std::find(std::begin(strokes), std::end(strokes), p) != std::end(strokes);
    };
    const double least = leastStrokeContrast(shown, stroke);
    qInfo("least contrast of a stroke pixel against its border: %.2f", least);
    QVERIFY(least >= 3);
}

void ClassroomTest::statusBarReadByMachine_data() {
    QTest::addColumn<int>("shrunk");
    QTest::addColumn<QByteArray>("field");
    for (const int shrunk : {1, 3}) {
        const char* size = shrunk == 1 ? "full size" : "a third";
        for (const char* field : {"umlaufzahl", "nullstellen", "zeiger"}) {
            QTest::addRow("%s: %s", size, field) << shrunk << QByteArray(field);
        }
    }
}

void ClassroomTest::statusBarReadByMachine() {
    QFETCH(int, shrunk);
    QFETCH(QByteArray, field);
    const QString tesseract = QStandardPaths::findExecutable("tesseract");
    if (tesseract.isEmpty()) {
        QSKIP("tesseract is missing (scripts/install-packages test installs it)");
    }
    const QWidget* bar = m_w->control<QWidget>("statusBar");
    const QString read = readByTesseract(
        tesseract, shrunkBy(m_shot.copy(inWindow(*m_w, *bar, bar->rect())), shrunk), shrunk > 1);
    const QString shown = m_w->control<QLabel>(field.constData())->text();
    qInfo("shown: %s; read: %s", qPrintable(shown), qPrintable(read.simplified()));
    QVERIFY2(withoutBlanks(read).contains(withoutBlanks(shown)), qPrintable(shown));
}

QTEST_MAIN(ClassroomTest)
#include "tst_classroom.moc"
