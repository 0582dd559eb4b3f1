/*
 * Decodes a whole GIF with giflib and copies the result into Qt and standard types, so it outlives
 * the decoder's memory. A frame's delay and its pixels share one index, in file order.
 */
#pragma once

#include <QImage>
#include <QString>

#include <gif_lib.h>

#include <cstring>
#include <optional>
#include <vector>

// A GIF animation as its decoder reads it back.
struct ReadFilm {
    QSize screen;
    // The NETSCAPE2.0 loop count; none when the film plays once.
    std::optional<int> loops;
    // In hundredths of a second.
    std::vector<int> delays;
    // Each has its own image's size; the offset on the screen, transparency and disposal are not
    // applied.
    std::vector<QImage> frames;
    bool localPalettes = false;
};

// Nothing when giflib cannot read the file.
inline std::optional<ReadFilm> readFilm(const QString& fileName) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(fileName.toLocal8Bit().constData(), &error);
    if (!gif) {
        return std::nullopt;
    }
    // Stays empty when decoding fails; the file is closed below either way.
    std::optional<ReadFilm> film;
    if (DGifSlurp(gif) == GIF_OK) {
        film = ReadFilm{};
        film->screen = QSize(gif->SWidth, gif->SHeight);
        for (int i = 0; i < gif->ImageCount; ++i) {
            const SavedImage& image = gif->SavedImages[i];
            for (int e = 0; e < image.ExtensionBlockCount; ++e) {
                const ExtensionBlock& block = image.ExtensionBlocks[e];
                if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                    std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 &&
                    e + 1 < image.ExtensionBlockCount) {
                    // The count sits in the block after the name, behind one id byte and with its
                    // low byte first: 44 and 1 give 44 + 256 = 300.
                    const ExtensionBlock& loop = image.ExtensionBlocks[e + 1];
                    film->loops = loop.Bytes[1] | (loop.Bytes[2] << 8);
                }
            }
            // A frame without a graphics control block keeps delay 0, so delays still gets an
            // entry for it.
            GraphicsControlBlock control{};
            DGifSavedExtensionToGCB(gif, i, &control);
            film->delays.push_back(control.DelayTime);
            const ColorMapObject* map = image.ImageDesc.ColorMap;
            film->localPalettes = film->localPalettes || map;
            if (!map) {
                // The screen's palette serves only frames that bring none of their own.
                map = gif->SColorMap;
            }
            QImage frame(image.ImageDesc.Width, image.ImageDesc.Height, QImage::Format_RGB32);
            for (int y = 0; y < frame.height(); ++y) {
                for (int x = 0; x < frame.width(); ++x) {
                    const GifColorType& c = map->Colors[image.RasterBits[y * frame.width() + x]];
                    frame.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
                }
            }
            film->frames.push_back(frame);
        }
    }
    DGifCloseFile(gif, &error);
    return film;
}
