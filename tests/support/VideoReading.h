/*
 * Opens a film with FFmpeg's demuxer, notes the format of its best video stream and counts that
 * stream's packets without decoding them, then searches the file's raw bytes for the order of
 * index and data.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QString>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

#include <optional>

// A film as FFmpeg's demuxer reads it back.
struct ReadVideo {
    QString codec;
    QString pixelFormat;
    QSize size;
    // Frames a second, as the container says.
    double rate = 0;
    int frames = 0;
    // An MP4's index ("moov") before its data ("mdat").
    bool indexFirst = false;
};

inline std::optional<ReadVideo> readVideo(const QString& fileName) {
    const QByteArray path = QFile::encodeName(fileName);
    AVFormatContext* format = nullptr;
    // A failed open frees the context itself, so returning here leaks nothing.
    if (avformat_open_input(&format, path.constData(), nullptr, nullptr) < 0) {
        return std::nullopt;
    }
    std::optional<ReadVideo> video;
    // Unreadable stream information and a file without video both end as a negative index; the
    // result then stays empty, but the context is still closed below.
    const int stream = avformat_find_stream_info(format, nullptr) < 0
                           ? -1
                           : av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (stream >= 0) {
        const AVCodecParameters* codec = format->streams[stream]->codecpar;
        video = ReadVideo{};
        video->codec = avcodec_get_name(codec->codec_id);
        video->pixelFormat = av_get_pix_fmt_name(static_cast<AVPixelFormat>(codec->format));
        video->size = QSize(codec->width, codec->height);
        video->rate = av_q2d(format->streams[stream]->avg_frame_rate);
        AVPacket* packet = av_packet_alloc();
        while (av_read_frame(format, packet) >= 0) {
            // The comparison adds 1 for a packet of the chosen stream and 0 for others, such as
            // sound.
            video->frames += packet->stream_index == stream;
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
    }
    avformat_close_input(&format);
    QFile file(fileName);
    if (video && file.open(QIODevice::ReadOnly)) {
        const QByteArray head = file.read(1 << 20);
        const qsizetype moov = head.indexOf("moov");
        const qsizetype mdat = head.indexOf("mdat");
        // Only the first MiB is searched: "moov" at 36 and "mdat" at 5000 give true, as does
        // "moov" with no "mdat" in that range.
        video->indexFirst = moov >= 0 && (mdat < 0 || moov < mdat);
    }
    return video;
}
