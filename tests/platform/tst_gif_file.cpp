/*
 * Draws small pictures, turns them into palette-indexed frames, and writes these as GIF films that
 * are read back and compared with what went in. The colour tests need no file: decoded() rebuilds
 * an image from a frame's pixels and palette, to be held against the picture it came from. The
 * film tests construct a GifFile, add the frames in order and commit. Two more tests leave out the
 * commit or run out of disk space, and expect the older file at the target to be unchanged.
 */
#include "DeviceError.h"
#include "FileContents.h"
#include "FullDisk.h"
#include "GifFile.h"
#include "GifReading.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <set>

namespace {

// A white picture with a flat red square, a black line and, when asked, a
// band of more colours than a GIF holds.
QImage picture(bool manyColours) {
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(20, 20, 60, 60, QColor(200, 30, 40));
    painter.setPen(Qt::black);
    painter.drawLine(0, 100, 299, 100);
    if (manyColours) {
        for (int x = 0; x < 300; ++x) {
            for (int y = 120; y < 200; ++y) {
                // The first 256 columns alone give 256 * 80 = 20480 different colours, since 3y
                // modulo 256 differs for each of the 80 rows. Columns 256 to 299 repeat columns 0
                // to 43.
                image.setPixel(x, y, qRgb(x % 256, (y * 3) % 256, (x + y) % 256));
            }
        }
    }
    return image;
}

// Pixels lie row by row without padding: at width 300, pixel (5, 2) is entry 605. The frame must
// still hold its palette. The format is that of picture(), as images of different formats do not
// compare equal.
QImage decoded(const IndexedFrame& frame, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, frame.palette[frame.pixels[std::size_t(y * size.width() + x)]]);
        }
    }
    return image;
}

} // namespace

class GifFileTest : public QObject {
    Q_OBJECT

private slots:
    void fewColoursStayExact();
    void flatAreasStayFlat_data();
    void flatAreasStayFlat();
    void delaysAddUpToTheFilmsTime_data();
    void delaysAddUpToTheFilmsTime();
    void filmReadsBack_data();
    void filmReadsBack();
    void uncommittedLeavesNothing();
    void fullDiskSaysSo();
};

void GifFileTest::fewColoursStayExact() {
    // Without antialiasing the picture holds just white, red and black, so nothing has to be
    // approximated.
    const QImage image = picture(false);
    const IndexedFrame frame = indexedFrame(image);
    QVERIFY(frame.palette.size() <= 256);
    QCOMPARE(decoded(frame, image.size()), image);
}

void GifFileTest::flatAreasStayFlat_data() {
    QTest::addColumn<bool>("shared");
    QTest::newRow("a palette of its own") << false;
    QTest::newRow("a shared palette") << true;
}

void GifFileTest::flatAreasStayFlat() {
    QFETCH(bool, shared);
    const QImage image = picture(true);
    const Palette palette = paletteOf({image, picture(false)});
    QCOMPARE(palette.size(), std::size_t(256));
    // decoded() looks colours up in frame.palette, so the frame must carry its palette even when a
    // shared one is passed in.
    const IndexedFrame frame = indexedFrame(image, shared ? &palette : nullptr);
    const QImage back = decoded(frame, image.size());
    // No dither pattern: every flat area is one colour, as near its own as
    // the palette has, and the colours beyond 256 come out near theirs.
    for (const QRect& area : {QRect(20, 20, 60, 60), QRect(100, 0, 200, 90)}) {
        std::set<QRgb> colours;
        // QRect's bottom() and right() are the last pixels inside, 79 for the red square, hence
        // the <=.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                colours.insert(back.pixel(x, y));
            }
        }
        QCOMPARE(colours.size(), std::size_t(1));
    }
    // One sample lies in the red square and one in the white: the band's many colours must not
    // push either out of the palette.
    QCOMPARE(back.pixel(30, 30), image.pixel(30, 30));
    QCOMPARE(back.pixel(150, 50), image.pixel(150, 50));
    // Row 150 runs through the band. The bound is on the sum over the three channels, so they may
    // be off by just under 40 each on average.
    for (int x = 0; x < 300; x += 7) {
        const QRgb a = image.pixel(x, 150);
        const QRgb b = back.pixel(x, 150);
        QVERIFY2(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                         std::abs(qBlue(a) - qBlue(b)) <
                     120,
                 qPrintable(QString::number(x)));
    }
}

void GifFileTest::delaysAddUpToTheFilmsTime_data() {
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("fps");
    QTest::newRow("120 at 30") << 120 << 30;
    QTest::newRow("1000 at 7") << 1000 << 7;
    QTest::newRow("2 at 60") << 2 << 60;
    QTest::newRow("31 at 3") << 31 << 3;
}

void GifFileTest::delaysAddUpToTheFilmsTime() {
    QFETCH(int, frames);
    QFETCH(int, fps);
    int sum = 0;
    for (int i = 0; i < frames; ++i) {
        // Delays are whole hundredths of a second and have to vary: at 30 fps the clock stands at
        // 3.33, 6.67 and 10 after three frames, so the sums must be 3, 7 and 10 and the delays 3,
        // 4 and 3.
        const int delay = frameDelay(i, fps);
        QVERIFY(delay > 0);
        sum += delay;
        // Never drifting from the clock, not only at the end.
        QVERIFY(std::abs(sum - 100.0 * (i + 1) / fps) <= 0.5);
    }
}

void GifFileTest::filmReadsBack_data() {
    QTest::addColumn<bool>("shared");
    QTest::newRow("a palette for each frame") << false;
    QTest::newRow("one palette") << true;
}

void GifFileTest::filmReadsBack() {
    QFETCH(bool, shared);
    QTemporaryDir dir;
    const QString file = dir.filePath("film.gif");
    const std::vector<QImage> images{picture(false), picture(false).mirrored(true, false),
                                     picture(false).mirrored(false, true)};
    const Palette palette = shared ? paletteOf(images) : Palette();
    {
        // The inner scope ends the GifFile's life before the film is read back.
        GifFile gif(file, images[0].size(), palette);
        for (std::size_t i = 0; i < images.size(); ++i) {
            IndexedFrame frame = indexedFrame(images[i], shared ? &palette : nullptr);
            if (shared) {
                // The frame then relies on the film's palette.
                frame.palette.clear();
            }
            // Each frame gets a delay of its own, 3, 4 and 5, so frames or delays out of order
            // would show.
            gif.add(frame, int(i) + 3);
        }
        gif.commit();
    }
    const std::optional<ReadFilm> film = readFilm(file);
    QVERIFY(film);
    QCOMPARE(film->screen, images[0].size());
    // A count of 0 in the GIF looping extension means repeating for ever.
    QCOMPARE(film->loops, std::optional<int>(0));
    QCOMPARE(film->delays, (std::vector<int>{3, 4, 5}));
    QCOMPARE(film->frames, images);
}

void GifFileTest::uncommittedLeavesNothing() {
    QTemporaryDir dir;
    const QString file = dir.filePath("alt.gif");
    QVERIFY(writeFile(file, "older film"));
    {
        GifFile gif(file, QSize(300, 200), {});
        gif.add(indexedFrame(picture(true)), 10);
    }
    QCOMPARE(contents(file), QByteArray("older film"));
    // The listing would also show a partial film left behind under another name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"alt.gif"});
}

void GifFileTest::fullDiskSaysSo() {
    const FullDisk disk(FullDisk::Partly);
    if (!disk.mounted()) {
        QSKIP("a disk of the test's own can only be mounted by root");
    }
    try {
        GifFile gif(disk.olderFile(), QSize(300, 200), {});
        // Far more than the 64 KiB disk holds.
        for (int i = 0; i < 50; ++i) {
            gif.add(indexedFrame(picture(true).mirrored(i % 2, false)), 10);
        }
        gif.commit();
        // Reached only if neither add() nor commit() threw; the test leaves open which of them
        // reports the full disk.
        QFAIL("the film was written");
    } catch (const DeviceError& error) {
        QCOMPARE(error.reason(), QString("Der Datenträger ist voll."));
    }
    QCOMPARE(contents(disk.olderFile()), FullDisk::olderContents());
    QCOMPARE(disk.entries(), QStringList{"alt"});
}

QTEST_MAIN(GifFileTest)
#include "tst_gif_file.moc"
