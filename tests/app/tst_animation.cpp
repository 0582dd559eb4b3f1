/*
 * Exports short films of z^2 - 1 and reads them back to check their frames, the handling of
 * cancelling and overflow, and the way from the menu to the finished file. Most tests build a
 * Lesson, hand its FilmSource with AnimationSettings to writeAnimation, and decode the result with
 * readFilm; the last one drives a whole window through its dialogs instead. writeAnimation answers
 * with a message, empty when nothing went wrong, and reports its progress to a callback whose
 * false answer stops the export. Output goes to a temporary directory of each run, so what is left
 * there can be checked as well.
 */
#include "AnimationCommand.h"
#include "AnimationDialog.h"
#include "ArgumentView.h"
#include "Colors.h"
#include "Document.h"
#include "ExportPicture.h"
#include "FileContents.h"
#include "GifReading.h"
#include "MainWindowFixture.h"
#include "PhaseView.h"
#include "SessionExample.h"
#include "SessionFile.h"
#include "Zeichnen.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cmath>

namespace {

// Numbers in the dialog are expected with a decimal comma, as in "0,75".
const QLocale german(QLocale::German, QLocale::Germany);

// z^2 - 1 on a circle around 0 with its zeros marked, as a teacher shows it.
struct Lesson {
    // Has to stay declared before document, which is initialised from it.
    modKomplex model = squareMinusOne();
    Document document{model};

    Lesson() { document.addView(ArgumentView::zerosKey, true); }

    // With fit, the film gets one view wide enough for its largest circle; without it, the view
    // stored in the model is kept. The callback at the end leaves the exported pictures as they
    // are.
    FilmSource source(bool fit = true) {
        return {document, "w = z^2 - 1", fit, QApplication::font(), [](ExportedPicture&) {}};
    }
};

// The radius runs from 0.5 in the first frame to 2 in the last. Tests that need another motion or
// size change single fields of the result, and walkedPointGoesRound relies on the 320 x 240 pixels
// set here.
AnimationSettings growingRadius(int frames) {
    AnimationSettings settings;
    settings.motion = {Motion::Radius, 0.5, 2, true, 0, 0};
    settings.frames = frames;
    settings.pixels = QSize(320, 240);
    settings.counts = true;
    return settings;
}

// A progress callback that lets the export run to its end.
const auto always = [](int) { return true; };

// The largest difference of a pixel between two pictures of one size, in
// the sum of its three channels.
int largestDifference(const QImage& a, const QImage& b) {
    // Ranges from 0 for equal pictures to 765 for black against white. Only the size of a is
    // looked at, so b must not be smaller.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest =
                std::max(largest, std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                                      std::abs(qBlue(p) - qBlue(q)));
        }
    }
    return largest;
}

} // namespace

class AnimationTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test, so no setting remembered by an earlier window reaches the next one.
    void init() {
        QLocale::setDefault(german);
        QSettings("Orbiskop", "Orbiskop").clear();
    }

    void framesAreTheirMomentsPictures();
    void walkedPointGoesRound();
    void portraitOnEveryCore();
    void cancelLeavesNothing_data();
    void cancelLeavesNothing();
    void undrawableFrameEndsIt();
    void menuWritesTheFilm_data();
    void menuWritesTheFilm();
};

void AnimationTest::framesAreTheirMomentsPictures() {
    Lesson lesson;
    // A copy to compare with afterwards: the export must not leave its own radius or view in the
    // model.
    const modKomplex unchanged = lesson.model;
    // Being even, 12 puts r = 1 between two frames: frame 5 has 0.5 * 4^(5/11), about 0.94, and
    // frame 6 about 1.07. An odd number would have a middle frame with r = 1 exactly, where the
    // zeros lie on the circle and have no count.
    const int n = 12;
    const AnimationSettings settings = growingRadius(n);
    QTemporaryDir dir;
    const QString file = dir.filePath("film.gif");
    QCOMPARE(writeAnimation(lesson.source(), settings, file, always), QString());
    const std::optional<ReadFilm> film = readFilm(file);
    QVERIFY(film);
    QCOMPARE(int(film->frames.size()), n);
    QCOMPARE(lesson.model.Radius, unchanged.Radius);
    QCOMPARE(lesson.model.RandRechts, unchanged.RandRechts);

    // Each frame as "Bild exportieren" draws that radius, in the view that
    // the largest circle needs; the count of zeros changes between the
    // frames on either side of r = 1.
    modKomplex widest = squareMinusOne();
    widest.Radius = 2;
    const plane::View view = fittedView(widest);
    PictureSettings picture;
    picture.pixels = settings.pixels;
    picture.dpi = 96;
    const QStringList expectedCounts{"Nullstellen im Kreis: 0", "Nullstellen im Kreis: 2"};
    std::vector<QImage> expected;
    for (const int i : {5, 6}) {
        const double r = 0.5 * std::pow(4.0, i / double(n - 1));
        QVERIFY((r < 1) == (i == 5));
        modKomplex m = squareMinusOne();
        m.Radius = r;
        // The view of the widest circle, not one fitted to this radius: the frames share it, so
        // the picture does not jump while the circle grows.
        m.setView(view.window.left, view.window.right, view.window.bottom, view.window.top,
                  view.stepRe, view.stepIm);
        Document document(m);
        const QStringList counts = countTexts(document);
        QVERIFY2(counts.join("; ").contains(expectedCounts[i - 5]), qPrintable(counts.join("; ")));
        ZeichnenExtras extras;
        // Points into document, which therefore has to live until exportPixels has drawn.
        extras.zeros = &document.zeros().zeros;
        expected.push_back(
            exportPixels(m, extras, picture, QApplication::font(), {counts.join("; ")})
                .convertToFormat(QImage::Format_RGB32));
    }
    // A GIF holds 256 colours; the few more of the labels' edges come out
    // as the nearest grey of the palette, and the frames apart.
    const QImage& before = film->frames[5];
    const QImage& after = film->frames[6];
    QVERIFY2(largestDifference(before, expected[0]) <= 48,
             qPrintable(QString::number(largestDifference(before, expected[0]))));
    QVERIFY2(largestDifference(after, expected[1]) <= 48,
             qPrintable(QString::number(largestDifference(after, expected[1]))));
    // Shows that the tolerance of 48 means something: the same frame is far from the picture of
    // the neighbouring moment.
    QVERIFY(largestDifference(before, expected[1]) > 300);
    // The background exactly white, as flat as it was.
    QCOMPARE(before.pixel(2, 2), QRgb(0xFFFFFFFF));
}

void AnimationTest::walkedPointGoesRound() {
    Lesson lesson;
    // With the radius of 1.5 this puts the circle's rightmost point at 1 and its leftmost at -2.
    lesson.model.ZentrumRe = -0.5;
    // Three frames, so that frame 1 is exactly halfway round.
    AnimationSettings settings = growingRadius(3);
    settings.motion.kind = Motion::Walk;
    settings.counts = false;
    QTemporaryDir dir;
    const QString file = dir.filePath("lauf.gif");
    // Not fitted, so the edges in the model are those of the film, and pixelOf can work with them.
    QCOMPARE(writeAnimation(lesson.source(false), settings, file, always), QString());
    const std::optional<ReadFilm> film = readFilm(file);
    QVERIFY(film);
    // The point starts at 1 + 0i and is at -2 + 0i halfway: a dot in the
    // circle's colour a few pixels beside where it stands, off the ticks.
    const modKomplex& m = lesson.model;
    // Rows count downwards, so the height is measured from RandOben.
    const auto pixelOf = [&](double re, double im) {
        return QPoint(int((re - m.RandLinks) / (m.RandRechts - m.RandLinks) * 320) + 3,
                      int((m.RandOben - im) / (m.RandOben - m.RandUnten) * 240) - 2);
    };
    const QRgb circle = toQColor(m.FarbeUrbild).rgb();
    const QPoint start = pixelOf(1, 0);
    const QPoint half = pixelOf(-2, 0);
    QCOMPARE(film->frames[0].pixel(start), circle);
    // Each place is checked in both frames, as a mark that stood still would pass the other two
    // checks.
    QVERIFY(film->frames[0].pixel(half) != circle);
    QCOMPARE(film->frames[1].pixel(half), circle);
    QVERIFY(film->frames[1].pixel(start) != circle);
}

void AnimationTest::portraitOnEveryCore() {
    // More frames than cores, each with a portrait drawn on all cores too.
    Lesson lesson;
    lesson.document.addView(PhaseView::key, true);
    // On 8 threads this makes 17 frames, hence the small pictures.
    AnimationSettings settings = growingRadius(2 * QThread::idealThreadCount() + 1);
    settings.pixels = QSize(60, 50);
    settings.counts = false;
    QTemporaryDir dir;
    const QString file = dir.filePath("farbig.gif");
    QCOMPARE(writeAnimation(lesson.source(), settings, file, always), QString());
    const std::optional<ReadFilm> film = readFilm(file);
    QVERIFY(film);
    QCOMPARE(int(film->frames.size()), settings.frames);
    QVERIFY(film->frames[0].pixel(30, 25) != QRgb(0xFFFFFFFF));
}

// The format travels as an int and is cast back in the test.
void AnimationTest::cancelLeavesNothing_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    QTest::newRow("GIF") << int(FilmFormat::Gif) << "alt.gif";
    QTest::newRow("MP4") << int(FilmFormat::Mp4) << "alt.mp4";
    QTest::newRow("WebM") << int(FilmFormat::WebM) << "alt.webm";
}

void AnimationTest::cancelLeavesNothing() {
    QFETCH(int, format);
    QFETCH(QString, name);
    Lesson lesson;
    AnimationSettings settings = growingRadius(40);
    settings.format = FilmFormat(format);
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    // An export that is cancelled must not touch a film already standing under the chosen name.
    QVERIFY(writeFile(file, "older film"));
    int told = 0;
    QCOMPARE(writeAnimation(lesson.source(), settings, file,
                            [&](int frames) {
                                // Stops at the third frame of 40. Any later call would raise told
                                // above 3.
                                told = frames;
                                return frames < 3;
                            }),
             QString());
    // Cancelling gives an empty message just as success does, so only the callback and the
    // directory tell them apart.
    QCOMPARE(told, 3);
    QCOMPARE(contents(file), QByteArray("older film"));
    // No partly written file may remain beside the old film either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
}

void AnimationTest::undrawableFrameEndsIt() {
    // The overflow has to be reported whether a fitted view is asked for or the model's own is
    // used.
    for (const bool fit : {true, false}) {
        Lesson lesson;
        AnimationSettings settings = growingRadius(5);
        // The square of this radius, 1e400, is past the largest double of about 1.8e308.
        settings.motion.to = 1e200;
        QTemporaryDir dir;
        const QString file = dir.filePath("film.gif");
        const QString message = writeAnimation(lesson.source(fit), settings, file, always);
        QVERIFY2(message.startsWith(QString("Die Animation konnte nicht als „%1“ exportiert "
                                            "werden.\nEin Bild der Animation lässt sich nicht "
                                            "zeichnen (Überlauf).")
                                        .arg(QDir::toNativeSeparators(file))),
                 qPrintable(message));
        QVERIFY(QDir(dir.path()).isEmpty());
    }
}

void AnimationTest::menuWritesTheFilm_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("written") << false;
    QTest::newRow("cancelled") << true;
}

void AnimationTest::menuWritesTheFilm() {
    QFETCH(bool, cancel);
    MainWindowFixture w;
    QVERIFY(w.show());
    QTemporaryDir dir;
    const QString session = dir.filePath("sitzung.orbiskop");
    writeSession(session, {squareMinusOne(), true, {}});
    w.openSession(session);
    const QString file = dir.filePath("film.gif");
    w.cdg.saveAnswers = {file};
    // The progress dialog, as often as it shows: left to run, or cancelled.
    bool progressShown = false;
    // Takes the windows no queued answer is meant for. The QVERIFY in here leaves only the lambda,
    // though the test still counts as failed.
    w.modal.otherwise = [&](QWidget& window) {
        auto* progress = qobject_cast<QProgressDialog*>(&window);
        QVERIFY(progress);
        progressShown = true;
        if (cancel) {
            // Found by type alone: the dialog's button is the one that cancels.
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        }
    };
    // Carried out of the dialog and compared afterwards, where a failed check ends the test
    // itself.
    QString from;
    QString to;
    QVERIFY(
        w.triggerAnswering("menAnimation", answers::as<AnimationDialog>([&](AnimationDialog& d) {
                               from = d.findChild<QLineEdit*>("txtVonRadius")->text();
                               to = d.findChild<QLineEdit*>("txtBisRadius")->text();
                               // 200 frames leave work to interrupt when cancelling; 4 are enough
                               // for a film that is finished.
                               d.findChild<QSpinBox*>("spnBilder")->setValue(cancel ? 200 : 4);
                               d.findChild<QSpinBox*>("spnBreite")->setValue(200);
                               d.findChild<QSpinBox*>("spnHoehe")->setValue(150);
                               answers::clicked("cmdOK")(d);
                           })));
    // From half to twice the radius of 1.5.
    QCOMPARE(from, QString("0,75"));
    QCOMPARE(to, QString("3"));
    QVERIFY(progressShown);
    // Cancelling is no failure, so it must not bring up a warning.
    QVERIFY(w.prompts.warned.empty());
    if (cancel) {
        QVERIFY(QDir(dir.path()).entryList(QDir::Files) == QStringList{"sitzung.orbiskop"});
        return;
    }
    const std::optional<ReadFilm> film = readFilm(file);
    QVERIFY(film);
    QCOMPARE(int(film->frames.size()), 4);
    QCOMPARE(film->screen, QSize(200, 150));
}

QTEST_MAIN(AnimationTest)
#include "tst_animation.moc"
