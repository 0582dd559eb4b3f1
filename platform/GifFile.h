#pragma once

#include <QByteArray>
#include <QImage>
#include <QSaveFile>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

struct GifFileType;

// At most 256 colours, as a GIF holds them.
using Palette = std::vector<QRgb>;

// A picture as the indexes of its pixels into a palette, row by row.
struct IndexedFrame {
    Palette palette;
    std::vector<std::uint8_t> pixels;
};

// The colours of the pictures, all of them when there are 256 or fewer,
// else 256 by a median cut weighted by how many pixels have each colour.
// The same pictures give the same palette.
Palette paletteOf(const std::vector<QImage>& pictures);

// The picture in the colours of its own palette, each pixel in its own
// colour or that of its box of the median cut; or in those of `shared` when
// given, each pixel in the colour nearest to its own. No dithering: a flat
// area stays one colour.
IndexedFrame indexedFrame(const QImage& picture, const Palette* shared = nullptr);

// Of a film at `fps` frames a second, how long frame i stands, in the
// hundredths of a second a GIF counts in: the frames up to i always end
// within half a hundredth of where their time says.
int frameDelay(int i, int fps);

// A GIF animation of frames of one size that loops for ever, kept in memory
// as it is made. Opening and committing go by the rules of FileSaving: a
// target that cannot take a file is refused at once, and the file appears,
// complete, only on commit; a failure throws a DeviceError with the
// reason in German; destroyed uncommitted, it leaves nothing behind.
class GifFile {
public:
    // Frames without a palette of their own take `shared`.
    GifFile(const QString& fileName, QSize size, const Palette& shared);
    ~GifFile();
    GifFile(const GifFile&) = delete;
    GifFile& operator=(const GifFile&) = delete;

    // A frame standing `centiseconds`; with its own palette unless it is
    // empty.
    void add(const IndexedFrame& frame, int centiseconds);
    void commit();

private:
    void check(int result);

    QSaveFile m_file;
    // The whole film, until it is complete.
    QByteArray m_film;
    QSize m_size;
    GifFileType* m_gif = nullptr;
};
