#pragma once

#include "AnimationSettings.h"

#include <QImage>
#include <QSaveFile>
#include <QSize>
#include <QString>
#include <QTemporaryFile>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

// An MP4 film (H.264, yuv420p, its index at the front, as browsers and
// presentation programs want it) or a WebM film (VP9), written by FFmpeg's
// libraries into a temporary file and put in place by the rules of
// FileSaving: a target that cannot take a file is refused at once, and the
// file appears, complete, only on commit; a failure throws a DeviceError
// with the reason in German; destroyed uncommitted, it leaves nothing.
class VideoFile {
public:
    VideoFile(const QString& fileName, QSize size, int fps, FilmFormat format);
    ~VideoFile();
    VideoFile(const VideoFile&) = delete;
    VideoFile& operator=(const VideoFile&) = delete;

    // The next frame, of the film's size.
    void add(const QImage& frame);
    void commit();

private:
    void check(int result) const;
    void send(const AVFrame* frame);
    void close();

    QSaveFile m_file;
    QTemporaryFile m_encoded;
    QSize m_size;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVStream* m_stream = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    SwsContext* m_scaler = nullptr;
    long long m_next = 0;
};
