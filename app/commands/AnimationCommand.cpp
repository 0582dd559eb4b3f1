/*
 * Exports the picture in motion as a GIF or a video. The menu command asks for settings and a file
 * name, and writeAnimation picks the writer for the format and turns the failures it knows into a
 * message. Frames prepares one job after another on the calling thread, FilmFrames has them drawn
 * in batches on its own pool, and the writer adds the results in film order. A film is committed
 * only after its last frame, so ending early or failing skips that step.
 */
#include "AnimationCommand.h"

#include "AnimationDialog.h"
#include "ArithmeticError.h"
#include "Captions.h"
#include "ChosenFile.h"
#include "CirclePanelView.h"
#include "CommandGuard.h"
#include "DeviceError.h"
#include "Document.h"
#include "ExportCommand.h"
#include "GifFile.h"
#include "PlotArea.h"
#include "UserErrors.h"
#include "VideoFile.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QProgressDialog>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <exception>
#include <memory>
#include <new>
#include <numeric>

namespace {

QString title() {
    return QCoreApplication::translate("AnimationCommand", "Animation exportieren");
}

QString filterOf(FilmFormat format) {
    switch (format) {
    case FilmFormat::Gif:
        return QCoreApplication::translate("AnimationCommand", "GIF-Animation") + " (*.gif)|*.gif";
    case FilmFormat::Mp4:
        return QCoreApplication::translate("AnimationCommand", "MP4-Film") + " (*.mp4)|*.mp4";
    case FilmFormat::WebM:
        return QCoreApplication::translate("AnimationCommand", "WebM-Film") + " (*.webm)|*.webm";
    }
    return {};
}

// A frame to draw, made ready on the window's thread.
struct FrameJob {
    ExportedPicture picture;
    QStringList notes;
};

// The frames of the animation, one at a time, on a document of their own.
class Frames {
public:
    // The initialisers depend on each other: m_model is copied from m_start, and m_document is
    // built on m_model, so the members must stay declared in this order. Views and curve width are
    // copied over because the new document starts from the model alone.
    Frames(const FilmSource& source, const AnimationSettings& settings)
        : m_source(source), m_settings(settings), m_start(source.document.model()),
          m_model(m_start), m_document(m_model) {
        for (const auto& [key, shown] : source.document.views()) {
            m_document.addView(key, shown);
        }
        m_document.setCurveWidth(source.document.curveWidth());
        m_notes.formula = settings.formula;
        m_notes.counts = settings.counts;
        if (source.fit) {
            fitView();
        }
    }

    // Moves the one shared model, so jobs must be made one at a time on one thread. They need not
    // come in film order: the samples for a shared palette jump through the film before frame 0 is
    // asked for again.
    FrameJob job(int i) {
        moveCircle(m_model, m_start, m_settings.motion, i, m_settings.frames);
        FrameJob job{exportedPicture(m_document),
                     pictureNotes(m_document, m_source.formula, m_notes)};
        // The features add to the finished picture, before the walk's progress is set below.
        m_source.features(job.picture);
        if (m_settings.motion.kind == Motion::Walk) {
            const double t = progressOf(i, m_settings.frames);
            job.picture.extras.walked = t;
            // The running count is appended to the last note, and back() needs a list that is not
            // empty.
            if (m_settings.counts && !job.notes.isEmpty()) {
                plot::Samples samples;
                plot::sample(m_model, samples);
                job.notes.back() +=
                    "; " + runningCountText(m_model, samples, m_document.zeros(), t);
            }
        }
        return job;
    }

private:
    // The widest of the frames' fitted views holds every frame's curves as
    // far as one view can.
    void fitView() {
        // Empty until the first frame has been looked at, so the film needs at least one frame for
        // the dereference after the loop. Of equally large views the earliest stays.
        std::optional<plane::View> widest;
        const auto area = [](const plane::View& v) {
            return (v.window.right - v.window.left) * (v.window.top - v.window.bottom);
        };
        for (int i = 0; i < m_settings.frames; ++i) {
            moveCircle(m_model, m_start, m_settings.motion, i, m_settings.frames);
            const plane::View view = fittedView(m_model);
            if (!widest || area(view) > area(*widest)) {
                widest = view;
            }
        }
        const plot::Window& w = widest->window;
        // The view goes into the starting model, and copying that back also drops the circle the
        // loop's last frame left in m_model.
        m_start.setView(w.left, w.right, w.bottom, w.top, widest->stepRe, widest->stepIm);
        m_model = m_start;
    }

    // Both references are kept for the whole film, so source and settings must outlive it.
    const FilmSource& m_source;
    const AnimationSettings& m_settings;
    modKomplex m_start;
    modKomplex m_model;
    Document m_document;
    PictureSettings m_notes;
};

// Frames drawn and reduced to their palettes on all cores, begun at once
// and taken when needed, so that the film's encoding, which has one core,
// runs while the next frames are drawn. Whatever a frame throws is thrown
// again when they are taken, by the first frame that failed. The frames
// have threads of their own, in `pool`: a frame's portrait waits for its
// bands on Qt's shared threads, which frames taking them all would never
// let run.
template <typename Result> class OnAllCores {
public:
    // Jobs, results and failures have one slot per frame, sized before the first task starts. Each
    // task touches only the slots of its own index, so they need no lock.
    template <typename Make>
    OnAllCores(QThreadPool& pool, std::vector<FrameJob> jobs, Make make)
        : m_jobs(std::move(jobs)), m_results(m_jobs.size()), m_failures(m_jobs.size()),
          m_indexes(m_jobs.size()) {
        std::iota(m_indexes.begin(), m_indexes.end(), 0);
        // The map runs over m_indexes itself, not over a copy, which is why the indexes are a
        // member and live as long as the tasks.
        m_future = QtConcurrent::map(&pool, m_indexes, [this, make](std::size_t i) {
            try {
                m_results[i] = make(m_jobs[i]);
            } catch (...) {
                // Kept under the frame's index instead of leaving the task, so that take() can
                // throw the original exception of the lowest failed frame, whichever failed first
                // in time.
                m_failures[i] = std::current_exception();
            }
        });
    }
    // The tasks write into this object. When a film ends early its next batch is still being
    // drawn, and the members must not go before that is done.
    ~OnAllCores() { m_future.waitForFinished(); }
    OnAllCores(const OnAllCores&) = delete;
    OnAllCores& operator=(const OnAllCores&) = delete;

    // To be called once: it moves the results out. Every task has finished before a failure is
    // thrown.
    std::vector<Result> take() {
        m_future.waitForFinished();
        for (const std::exception_ptr& failure : m_failures) {
            if (failure) {
                std::rethrow_exception(failure);
            }
        }
        return std::move(m_results);
    }

private:
    std::vector<FrameJob> m_jobs;
    std::vector<Result> m_results;
    std::vector<std::exception_ptr> m_failures;
    std::vector<std::size_t> m_indexes;
    QFuture<void> m_future;
};

// What every film shares: the frames' pictures and how many are drawn at
// once.
class FilmFrames {
public:
    FilmFrames(const FilmSource& source, const AnimationSettings& settings)
        : m_source(source), m_settings(settings), m_frames(source, settings) {
        m_picture.pixels = settings.pixels;
        // Labels as large as on a screen, which is where films are shown.
        m_picture.dpi = 96;
        // Enough frames at once to keep every core busy, not so many that
        // their pixels, twice over, fill the memory.
        const std::size_t pixels = std::size_t(settings.pixels.width()) * settings.pixels.height();
        // For 1920 x 1080 the pixels times 5 are 10368000, which goes 12 times into 2^27. With 8
        // threads the limit is 16, so 12 frames make a batch; with 4 threads it is 8. A huge
        // picture still gets a batch of one. The size must not be zero, and it is multiplied as
        // size_t so that it does not overflow an int.
        m_batch = int(std::clamp<std::size_t>((std::size_t(1) << 27) / (pixels * 5), 1,
                                              std::size_t(2 * QThread::idealThreadCount())));
    }

    // Runs on several pool threads at once, so it may only read the members it shares with them.
    QImage draw(const FrameJob& job) const {
        return exportPixels(job.picture.model, job.picture.extras, m_picture, m_source.labelFont,
                            job.notes);
    }
    FrameJob job(int i) { return m_frames.job(i); }

    // Each frame made by `make` on all cores and handed, in order, to `add`
    // on this thread, while the next ones are made; true unless `goOn` ended
    // it.
    template <typename Result, typename Make, typename Add>
    bool run(Make make, Add add, const std::function<bool(int)>& goOn) {
        const int n = m_settings.frames;
        // The jobs are made here, on the calling thread, before the pool sees them, since they all
        // come from the one moving model. The last batch may be shorter: 20 frames in batches of
        // 12 are 0 to 11 and 12 to 19.
        const auto batchFrom = [&](int first) {
            std::vector<FrameJob> jobs;
            for (int i = first; i < std::min(n, first + m_batch); ++i) {
                jobs.push_back(job(i));
            }
            return std::make_unique<OnAllCores<Result>>(m_pool, std::move(jobs), make);
        };
        std::unique_ptr<OnAllCores<Result>> next = batchFrom(0);
        for (int first = 0; first < n; first += m_batch) {
            const std::vector<Result> made = next->take();
            // Started before the batch just taken is added, so drawing overlaps with encoding. At
            // most two batches exist at a time, the one being added and the one being drawn.
            next = first + m_batch < n ? batchFrom(first + m_batch) : nullptr;
            for (std::size_t k = 0; k < made.size(); ++k) {
                const int i = first + int(k);
                add(made[k], i);
                // Hears the number of frames written, hence i + 1. Returning destroys `next`,
                // which first waits for the frames already begun.
                if (!goOn(i + 1)) {
                    return false;
                }
            }
        }
        return true;
    }

    template <typename Result, typename Make>
    std::vector<Result> some(std::vector<FrameJob> jobs, Make make) {
        return OnAllCores<Result>(m_pool, std::move(jobs), make).take();
    }

private:
    const FilmSource& m_source;
    const AnimationSettings& m_settings;
    Frames m_frames;
    PictureSettings m_picture;
    int m_batch = 1;
    // Its threads end with the film, and with them what each of them keeps
    // of the fonts.
    QThreadPool m_pool;
};

void writeGif(const FilmSource& source, const AnimationSettings& settings, const QString& fileName,
              const std::function<bool(int)>& goOn) {
    FilmFrames frames(source, settings);
    const int n = settings.frames;
    const auto draw = [&frames](const FrameJob& job) { return frames.draw(job); };
    // Left empty, it means that each frame brings its own palette; the code below asks empty()
    // rather than the setting.
    Palette shared;
    if (settings.sharedPalette) {
        // The palette of a few frames spread over the film.
        std::vector<FrameJob> samples;
        const int count = std::min(n, 8);
        for (int k = 0; k < count; ++k) {
            // Spreads the samples from the first frame to the last: 8 out of 100 are 0, 14, 28,
            // 42, 56, 70, 84 and 99. The lower bound of 1 keeps a film of one frame from dividing
            // by zero.
            samples.push_back(frames.job(k * (n - 1) / std::max(1, count - 1)));
        }
        shared = paletteOf(frames.some<QImage>(std::move(samples), draw));
    }
    // Reducing the colours is part of the task, so it runs on the pool as well, and only the
    // writing is left to this thread.
    const auto reduced = [&frames, &shared](const FrameJob& job) {
        IndexedFrame frame = indexedFrame(frames.draw(job), shared.empty() ? nullptr : &shared);
        if (!shared.empty()) {
            // The file gets the shared palette once, in its constructor, so the frame need not
            // carry it again.
            frame.palette.clear();
        }
        return frame;
    };
    GifFile gif(fileName, settings.pixels, shared);
    const auto add = [&](const IndexedFrame& frame, int i) {
        gif.add(frame, frameDelay(i, settings.fps));
    };
    // When the user ends the export, run returns false and the file goes out of scope without a
    // commit.
    if (frames.run<IndexedFrame>(reduced, add, goOn)) {
        gif.commit();
    }
}

void writeVideo(const FilmSource& source, const AnimationSettings& settings,
                const QString& fileName, const std::function<bool(int)>& goOn) {
    FilmFrames frames(source, settings);
    VideoFile video(fileName, settings.pixels, settings.fps, settings.format);
    const auto draw = [&frames](const FrameJob& job) { return frames.draw(job); };
    // Called in film order on the calling thread, so the encoder is never entered by two threads.
    const auto add = [&video](const QImage& frame, int) { video.add(frame); };
    if (frames.run<QImage>(draw, add, goOn)) {
        video.commit();
    }
}

} // namespace

QString writeAnimation(const FilmSource& source, const AnimationSettings& settings,
                       const QString& fileName, const std::function<bool(int)>& goOn) {
    // Checked before a writer is made, so settings with a problem never reach the file.
    QString problem = animationProblem(settings);
    if (problem.isEmpty()) {
        try {
            if (settings.format == FilmFormat::Gif) {
                writeGif(source, settings, fileName, goOn);
            } else {
                writeVideo(source, settings, fileName, goOn);
            }
            // An export the user ended comes through here too: it is no failure and gets no
            // message.
            return {};
        } catch (const DeviceError& error) {
            problem = error.reason();
        } catch (const PictureRefused& refused) {
            // What a frame throws on a pool thread also arrives in these handlers, since take()
            // throws it again on this thread. An exception of another type passes on to the
            // caller.
            problem = refused.reason();
        } catch (const ArithmeticError& error) {
            problem = AnimationCommand::tr("Ein Bild der Animation lässt sich nicht zeichnen (%1).")
                          .arg(causeOf(error));
        } catch (const std::bad_alloc&) {
            problem = outOfMemoryMessage();
        }
    }
    return AnimationCommand::tr("Die Animation konnte nicht als „%1“ exportiert werden.\n%2")
        .arg(QDir::toNativeSeparators(fileName), problem);
}

AnimationCommand::AnimationCommand(const WindowParts& parts,
                                   std::function<void(ExportedPicture&)> features)
    : m_parts(parts), m_features(std::move(features)) {}

void AnimationCommand::addItems(const Menus& menus) {
    addGuardedCommand(
        menus.datei, "menAnimation", tr("&Animation exportieren..."), m_parts.guard,
        [this] { exportieren(); }, QKeySequence("Ctrl+Shift+E"));
}

void AnimationCommand::exportieren() {
    const modKomplex& model = m_parts.document.model();
    if (!model.hasFunction()) {
        m_parts.prompts.warning(tr("Es gibt noch keine Animation zum Exportieren. Geben Sie "
                                   "zuerst ein Polynom ein."),
                                title());
        return;
    }
    AnimationSettings start;
    if (m_settings) {
        start = *m_settings;
    }
    // A range of radii is kept only if the last export used one. Otherwise it is suggested anew
    // from the present circle: radius 3 gives 1.5 to 6.
    if (!m_settings || start.motion.kind != Motion::Radius) {
        // From half to twice the radius the circle has now.
        start.motion.from = model.Radius / 2;
        start.motion.to = model.Radius * 2;
    }
    const std::optional<AnimationSettings> settings =
        AnimationDialog::ask(&m_parts.window, start, &m_parts.prompts);
    if (!settings) {
        return;
    }
    // Kept before the file is chosen, so cancelling the next dialog does not lose the settings.
    m_settings = *settings;
    const QString suffix = suffixOf(settings->format);
    // Suggests the last file's folder and name with the suffix of the format chosen now, so a film
    // saved as GIF is offered under the same name as a video. Only the last suffix is replaced:
    // "a.b.gif" keeps "a.b".
    const auto file = chooseFileToSave(
        m_parts.cdgKomplex,
        {title(), filterOf(settings->format), suffix,
         m_lastFile.isEmpty()
             ? QString()
             : QFileInfo(m_lastFile)
                   .dir()
                   .filePath(QFileInfo(m_lastFile).completeBaseName() + "." + suffix)});
    if (!file) {
        return;
    }
    m_lastFile = *file;

    QProgressDialog progress(tr("Die Bilder der Animation werden gezeichnet..."), tr("Abbrechen"),
                             0, settings->frames, &m_parts.window);
    progress.setWindowTitle(title());
    // For a modal progress dialog setValue also processes events, which is how a click on
    // "Abbrechen" is noticed while this thread is busy with the export.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    // The document goes in by reference, while the caption, the tick and the font are read once,
    // so the whole film uses their state at the start.
    const FilmSource source{m_parts.document, m_parts.captions.polynom->text(),
                            m_parts.captions.ausschnitt->isChecked(), m_parts.picGraph.font(),
                            m_features};
    const QString failure = writeAnimation(source, *settings, *file, [&](int frames) {
        progress.setValue(frames);
        return !progress.wasCanceled();
    });
    // Closes the progress dialog before a warning can open.
    progress.reset();
    if (!failure.isEmpty()) {
        m_parts.prompts.warning(failure, title());
    }
}
