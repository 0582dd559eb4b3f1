/*
 * Counts the colours of pictures, reduces them to at most 256 and encodes indexed frames as an
 * animated GIF. The counted colours stand in increasing order and the reduction answers in that
 * order, so a colour's position finds its index. giflib writes into a byte array: the constructor
 * puts the header and loop block there, added frames follow in call order, and committing closes
 * the encoder before the bytes go to the disk. Committing comes last and once, since it gives up
 * the encoder.
 */
#include "GifFile.h"

#include "FileSaving.h"

#include <QCoreApplication>

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A colour and how many pixels have it.
struct Count {
    QRgb colour;
    std::uint64_t pixels;
};

// The distinct colours of the pictures, in increasing order of their value.
std::vector<Count> coloursOf(const std::vector<QImage>& pictures) {
    std::vector<QRgb> all;
    for (const QImage& picture : pictures) {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            all.insert(all.end(), line, line + rgb.width());
        }
    }
    // The top byte of an RGB32 pixel says nothing about its colour; set to opaque everywhere, it
    // cannot make two equal colours differ, and no colour is 0.
    for (QRgb& colour : all) {
        colour |= 0xff000000u;
    }
    std::sort(all.begin(), all.end());
    std::vector<Count> counts;
    for (const QRgb colour : all) {
        if (counts.empty() || counts.back().colour != colour) {
            counts.push_back({colour, 0});
        }
        ++counts.back().pixels;
    }
    return counts;
}

int channel(QRgb colour, int c) {
    return c == 0 ? qRed(colour) : c == 1 ? qGreen(colour) : qBlue(colour);
}

// A stretch of the counted colours, from `begin` up to but without `end`.
struct Box {
    std::size_t begin;
    std::size_t end;
    // The channel of the widest range and that range.
    int widest;
    int range;
};

Box boxOf(const std::vector<Count>& counts, std::size_t begin, std::size_t end) {
    // A box with a colour in it ends with a range of at least 0, and 0 means a single colour,
    // since the colours are distinct. Of equal ranges the earlier channel wins, red before green
    // before blue.
    Box box{begin, end, 0, -1};
    for (int c = 0; c < 3; ++c) {
        int low = 255;
        int high = 0;
        for (std::size_t i = begin; i < end; ++i) {
            low = std::min(low, channel(counts[i].colour, c));
            high = std::max(high, channel(counts[i].colour, c));
        }
        if (high - low > box.range) {
            box.widest = c;
            box.range = high - low;
        }
    }
    return box;
}

// The colour most pixels of the box have: a flat area keeps its own colour
// exactly, which an average of the box would shift.
QRgb modeOf(const std::vector<Count>& counts, const Box& box) {
    std::size_t best = box.begin;
    for (std::size_t i = box.begin + 1; i < box.end; ++i) {
        if (counts[i].pixels > counts[best].pixels) {
            best = i;
        }
    }
    return counts[best].colour;
}

// The square of the distance, at most 3 * 255 * 255 = 195075; the root is left out because only
// comparisons need it.
int distance(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

std::uint8_t nearest(const Palette& palette, QRgb colour) {
    std::size_t best = 0;
    // Only a strictly smaller distance replaces the choice, so a tie goes to the lower index; an
    // empty palette gives 0 without an entry being read.
    for (std::size_t i = 1; i < palette.size(); ++i) {
        if (distance(palette[i], colour) < distance(palette[best], colour)) {
            best = i;
        }
    }
    return std::uint8_t(best);
}

QString failure() {
    return QCoreApplication::translate("GifFile", "Die Datei konnte nicht geschrieben werden.");
}

// giflib hands its output over in pieces of a few hundred bytes.
int collect(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// A GIF's colour table has a power of two entries, at least two.
ColorMapObject* colourMap(const Palette& palette) {
    // Five colours get a table of 8, one colour a table of 2. The entries beyond the palette stay
    // black.
    int size = 2;
    while (size < int(palette.size())) {
        size *= 2;
    }
    std::vector<GifColorType> colours(std::size_t(size), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette.size(); ++i) {
        colours[i] = {GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
                      GifByteType(qBlue(palette[i]))};
    }
    return GifMakeMapObject(size, colours.data());
}

} // namespace

namespace {

// The palette of the colours, given in increasing order, and where each of
// them went: its own entry, or its box's.
struct Reduction {
    Palette palette;
    std::vector<std::uint8_t> indexes;
};

// Takes a copy, because the median cut reorders the colours while indexedFrame goes on reading its
// own list.
Reduction reduce(std::vector<Count> counts) {
    Reduction reduction;
    Palette& palette = reduction.palette;
    if (counts.size() <= 256) {
        for (const Count& count : counts) {
            reduction.indexes.push_back(std::uint8_t(palette.size()));
            palette.push_back(count.colour);
        }
        return reduction;
    }
    std::vector<Box> boxes{boxOf(counts, 0, counts.size())};
    while (boxes.size() < 256) {
        // The box of the widest range is cut where half its pixels lie on
        // either side.
        const auto widest =
            std::max_element(boxes.begin(), boxes.end(),
                             [](const Box& a, const Box& b) { return a.range < b.range; });
        if (widest->range <= 0) {
            break;
        }
        // A copy, since the box is overwritten by its lower half before its end is read for the
        // upper one.
        const Box box = *widest;
        const int c = box.widest;
        std::stable_sort(counts.begin() + std::ptrdiff_t(box.begin),
                         counts.begin() + std::ptrdiff_t(box.end),
                         [c](const Count& a, const Count& b) {
                             return channel(a.colour, c) < channel(b.colour, c);
                         });
        std::uint64_t total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            total += counts[i].pixels;
        }
        std::uint64_t below = 0;
        // The cut lies after the first colour at the earliest and before the last at the latest,
        // so that neither half is empty. Pixel counts of 2, 2, 2, 2 are cut in the middle, at 4 of
        // 8; with 5, 1, 1, 1 the first colour alone exceeds half and gets a box to itself.
        std::size_t cut = box.begin + 1;
        for (std::size_t i = box.begin; i + 1 < box.end && below + counts[i].pixels <= total / 2;
             ++i) {
            below += counts[i].pixels;
            cut = i + 1;
        }
        *widest = boxOf(counts, box.begin, cut);
        boxes.push_back(boxOf(counts, cut, box.end));
    }
    // The cut reordered the colours; their own order comes back through a
    // table sorted by colour.
    std::vector<std::pair<QRgb, std::uint8_t>> boxOfColour;
    for (const Box& box : boxes) {
        for (std::size_t i = box.begin; i < box.end; ++i) {
            boxOfColour.emplace_back(counts[i].colour, std::uint8_t(palette.size()));
        }
        palette.push_back(modeOf(counts, box));
    }
    // Each colour occurs once, so this is again the order of the list that was given, and the
    // indexes line up with it.
    std::sort(boxOfColour.begin(), boxOfColour.end());
    for (const auto& [colour, index] : boxOfColour) {
        reduction.indexes.push_back(index);
    }
    return reduction;
}

} // namespace

Palette paletteOf(const std::vector<QImage>& pictures) {
    return reduce(coloursOf(pictures)).palette;
}

IndexedFrame indexedFrame(const QImage& picture, const Palette* shared) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    IndexedFrame frame;
    const std::vector<Count> colours = coloursOf({rgb});
    std::vector<std::uint8_t> indexOf;
    if (shared) {
        frame.palette = *shared;
        for (const Count& colour : colours) {
            indexOf.push_back(nearest(frame.palette, colour.colour));
        }
    } else {
        Reduction reduction = reduce(colours);
        frame.palette = std::move(reduction.palette);
        indexOf = std::move(reduction.indexes);
    }
    // Each pixel's index through a table of the colours, at most half full.
    int bits = 1;
    // 300 colours need 600 slots and get 1024, with 10 bits. The free slots end each search for
    // one, and at least 1 bit keeps the shift below from reaching 64, which C++ leaves undefined.
    while ((std::size_t(1) << bits) < 2 * colours.size()) {
        ++bits;
    }
    const std::size_t mask = (std::size_t(1) << bits) - 1;
    const auto slotOf = [bits](QRgb colour) {
        return std::size_t((std::uint64_t(colour) * 0x9E3779B97F4A7C15u) >> (64 - bits));
    };
    std::vector<std::pair<QRgb, std::uint8_t>> table(mask + 1, {0, 0});
    for (std::size_t i = 0; i < colours.size(); ++i) {
        std::size_t slot = slotOf(colours[i].colour);
        // A slot taken by another colour sends this one to the next, round the end to the start;
        // the lookup below walks the same way.
        while (table[slot].first != 0) {
            slot = (slot + 1) & mask;
        }
        // Every colour is opaque, so 0 marks an empty slot.
        table[slot] = {colours[i].colour, indexOf[i]};
    }
    frame.pixels.resize(std::size_t(rgb.width()) * std::size_t(rgb.height()));
    std::uint8_t* out = frame.pixels.data();
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // The same opaque form as in the table, or the search would not find its colour; every
            // colour of the picture was entered, so it ends.
            const QRgb colour = line[x] | 0xff000000u;
            std::size_t slot = slotOf(colour);
            while (table[slot].first != colour) {
                slot = (slot + 1) & mask;
            }
            *out++ = table[slot].second;
        }
    }
    return frame;
}

// The difference of two rounded end times, so that rounding errors do not add up. At 30 frames a
// second the ends are 3, 7 and 10, the delays 3, 4 and 3; a fixed 3 would make 30 frames last 90
// hundredths instead of 100.
int frameDelay(int i, int fps) {
    const auto end = [fps](int frame) { return std::lround(100.0 * frame / fps); };
    return int(end(i + 1) - end(i));
}

GifFile::GifFile(const QString& fileName, QSize size, const Palette& shared)
    : m_file(fileName), m_size(size) {
    openForSaving(m_file, DeviceError::FileAccess);
    int error = 0;
    m_gif = EGifOpen(&m_film, collect, &error);
    if (!m_gif) {
        throw DeviceError(DeviceError::FileAccess, failure());
    }
    // Set before the screen descriptor, with which giflib writes the header: the extensions need
    // GIF89a.
    EGifSetGifVersion(m_gif, true);
    ColorMapObject* map = shared.empty() ? nullptr : colourMap(shared);
    const int result = EGifPutScreenDesc(m_gif, size.width(), size.height(), 8, 0, map);
    // Freed before the check, which may throw; giflib keeps a copy of its own.
    GifFreeMapObject(map);
    check(result);
    // Loops for ever: the NETSCAPE2.0 block with a count of 0.
    static const GifByteType loop[] = {1, 0, 0};
    check(EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE));
    check(EGifPutExtensionBlock(m_gif, 11, "NETSCAPE2.0"));
    check(EGifPutExtensionBlock(m_gif, 3, loop));
    check(EGifPutExtensionTrailer(m_gif));
}

GifFile::~GifFile() {
    // Still set only if no commit began. The encoder's last bytes go into the film, which outlives
    // this body; the save file then goes uncommitted and is discarded.
    if (m_gif) {
        EGifCloseFile(m_gif, nullptr);
    }
}

// Cancels the save as well, so that no later commit can put a partial film in place.
void GifFile::check(int result) {
    if (result == GIF_ERROR) {
        m_file.cancelWriting();
        throw DeviceError(DeviceError::FileAccess, failure());
    }
}

void GifFile::add(const IndexedFrame& frame, int centiseconds) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = centiseconds;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    check(EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, 4, extension));
    ColorMapObject* map = frame.palette.empty() ? nullptr : colourMap(frame.palette);
    const int result = EGifPutImageDesc(m_gif, 0, 0, m_size.width(), m_size.height(), false, map);
    GifFreeMapObject(map);
    check(result);
    // giflib wants a row it may change, and the frame is const. The frame must hold width times
    // height indexes of the film's size.
    std::vector<GifPixelType> row(std::size_t(m_size.width()));
    for (int y = 0; y < m_size.height(); ++y) {
        std::memcpy(row.data(), frame.pixels.data() + std::size_t(y) * row.size(), row.size());
        check(EGifPutLine(m_gif, row.data(), m_size.width()));
    }
}

void GifFile::commit() {
    GifFileType* gif = m_gif;
    // Let go first, so that the destructor does not close the encoder a second time if a step
    // below throws.
    m_gif = nullptr;
    int error = 0;
    if (EGifCloseFile(gif, &error) == GIF_ERROR) {
        check(GIF_ERROR);
    }
    // In one piece: a full disk then tells why it refuses it, where the
    // file's buffer, failing, would not.
    writeWhole(m_file, m_film, DeviceError::FileAccess);
    commitSaving(m_file, DeviceError::FileAccess);
}
