/*
 * Encodes equally sized images into a film through FFmpeg. The constructor opens the target, a
 * temporary file, the encoder and the container, in that order, and writes the container's header.
 * Each added image is converted to YUV and sent to the encoder, and the packets that come out go
 * to the container. Committing drains the encoder, writes the trailer and copies the temporary
 * file to the target; it releases the FFmpeg objects, so nothing can be added afterwards.
 */
#include "VideoFile.h"

#include "FileSaving.h"

#include <QCoreApplication>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

QString failure(const char* what) {
    return QCoreApplication::translate("VideoFile", "Der Film konnte nicht kodiert werden (%1).")
        .arg(what);
}

} // namespace

VideoFile::VideoFile(const QString& fileName, QSize size, int fps, FilmFormat format)
    : m_file(fileName), m_size(size) {
    // FFmpeg's notes on standard error are not the program's messages.
    av_log_set_level(AV_LOG_QUIET);
    openForSaving(m_file, DeviceError::FileAccess);
    if (!m_encoded.open()) {
        throw DeviceError(DeviceError::FileAccess, failure("tmp"));
    }
    // FFmpeg opens the temporary file itself by this name; m_encoded keeps the name reserved and
    // its own handle for reading the film back in commit().
    const QByteArray path = QFile::encodeName(m_encoded.fileName());
    const bool mp4 = format == FilmFormat::Mp4;
    check(
        avformat_alloc_output_context2(&m_format, nullptr, mp4 ? "mp4" : "webm", path.constData()));
    const AVCodec* codec = avcodec_find_encoder_by_name(mp4 ? "libx264" : "libvpx-vp9");
    if (!codec) {
        throw DeviceError(DeviceError::FileAccess, failure(mp4 ? "libx264" : "libvpx-vp9"));
    }
    m_stream = avformat_new_stream(m_format, nullptr);
    m_codec = avcodec_alloc_context3(codec);
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_stream || !m_codec || !m_frame || !m_packet) {
        throw std::bad_alloc();
    }
    m_codec->width = size.width();
    m_codec->height = size.height();
    // One tick is one frame: at 25 frames a second, frame 50 has time stamp 50 and is shown after
    // 2 seconds.
    m_codec->time_base = {1, fps};
    m_codec->framerate = {fps, 1};
    m_codec->pix_fmt = AV_PIX_FMT_YUV420P;
    m_codec->gop_size = fps;
    // One thread: the frames are drawn on the other cores meanwhile, and the
    // same frames give the same film.
    m_codec->thread_count = 1;
    // Such containers keep the codec's parameters in their header, so the flag has to be set
    // before the encoder is opened.
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER) {
        m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    if (mp4) {
        av_opt_set(m_codec->priv_data, "preset", "fast", 0);
        av_opt_set(m_codec->priv_data, "crf", "20", 0);
    } else {
        av_opt_set(m_codec->priv_data, "crf", "32", 0);
        av_opt_set(m_codec->priv_data, "deadline", "good", 0);
        av_opt_set(m_codec->priv_data, "cpu-used", "5", 0);
        // For VP9, crf means constant quality only while the bit rate is zero.
        m_codec->bit_rate = 0;
    }
    check(avcodec_open2(m_codec, codec, nullptr));
    check(avcodec_parameters_from_context(m_stream->codecpar, m_codec));
    // Only a proposal: writing the header may choose another time base, which is why send()
    // rescales.
    m_stream->time_base = m_codec->time_base;
    m_stream->avg_frame_rate = {fps, 1};
    check(avio_open(&m_format->pb, path.constData(), AVIO_FLAG_WRITE));
    AVDictionary* options = nullptr;
    if (mp4) {
        // The index at the front: a browser plays the film while it loads.
        av_dict_set(&options, "movflags", "+faststart", 0);
    }
    const int header = avformat_write_header(m_format, &options);
    // Freed before the check, which may throw.
    av_dict_free(&options);
    check(header);
    m_frame->format = AV_PIX_FMT_YUV420P;
    m_frame->width = size.width();
    m_frame->height = size.height();
    check(av_frame_get_buffer(m_frame, 0));
    m_scaler =
        sws_getContext(size.width(), size.height(), AV_PIX_FMT_BGRA, size.width(), size.height(),
                       AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!m_scaler) {
        throw std::bad_alloc();
    }
}

VideoFile::~VideoFile() {
    close();
}

// Runs again from the destructor after a commit, so pointers are reset and null is accepted. The
// stream belongs to m_format and goes with it.
void VideoFile::close() {
    if (m_format && m_format->pb) {
        avio_closep(&m_format->pb);
    }
    sws_freeContext(m_scaler);
    m_scaler = nullptr;
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
    avcodec_free_context(&m_codec);
    avformat_free_context(m_format);
    m_format = nullptr;
}

// Only negative results are errors; writing the header may return a positive success.
void VideoFile::check(int result) const {
    if (result < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, text, sizeof text);
        throw DeviceError(DeviceError::FileAccess, failure(text));
    }
}

// The encoder may hold frames back, so one frame can yield no packet or several. The loop ends
// when it wants more input or, after a null frame, when it is drained.
void VideoFile::send(const AVFrame* frame) {
    check(avcodec_send_frame(m_codec, frame));
    for (;;) {
        const int result = avcodec_receive_packet(m_codec, m_packet);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) {
            return;
        }
        check(result);
        // With a stream base of 1/1000, time stamp 50 at 25 frames a second becomes 2000.
        av_packet_rescale_ts(m_packet, m_codec->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        // Takes over the packet's data and leaves m_packet blank for the next round.
        check(av_interleaved_write_frame(m_format, m_packet));
    }
}

void VideoFile::add(const QImage& frame) {
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
    // The encoder may still refer to the last frame's buffer; this gives m_frame a new one in that
    // case.
    check(av_frame_make_writable(m_frame));
    const uint8_t* source[] = {rgb.constBits()};
    const int stride[] = {int(rgb.bytesPerLine())};
    sws_scale(m_scaler, source, stride, 0, rgb.height(), m_frame->data, m_frame->linesize);
    m_frame->pts = m_next++;
    send(m_frame);
}

void VideoFile::commit() {
    send(nullptr);
    check(av_write_trailer(m_format));
    // Closing flushes FFmpeg's buffered output, so it must precede reading the file back.
    close();
    m_encoded.seek(0);
    writeWhole(m_file, m_encoded.readAll(), DeviceError::FileAccess);
    commitSaving(m_file, DeviceError::FileAccess);
}
