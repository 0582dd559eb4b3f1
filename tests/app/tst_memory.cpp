#include "Colors.h"
#include "MainWindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <memory>
#include <random>

namespace {

// The resident set, in kB, as the kernel counts it.
long residentKb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

// f(z) = z^2 + 1 + i typed into the coefficient dialog of degree 2.
ModalDriver::Answer coefficientsEntered() {
    return answers::coefficients({{"txtRe(2)", "1"},
                                  {"txtIm(2)", "0"},
                                  {"txtRe(1)", "0"},
                                  {"txtIm(1)", "0"},
                                  {"txtRe(0)", "1"},
                                  {"txtIm(0)", "1"}});
}

// The offscreen platform notes every dialog it cannot size; 1,500 notes
// would crowd the measurement out of the log.
QtMessageHandler testLog = nullptr;
void withoutSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains("propagateSizeHints")) {
        testLog(type, context, text);
    }
}

void setDegree66(modKomplex& model) {
    model.setDegree(66);
    std::mt19937_64 random(66);
    std::uniform_real_distribution<double> coefficient(-1.0, 1.0);
    for (int k = 0; k <= 66; ++k) {
        model.KoeffRe[k] = coefficient(random);
        model.KoeffIm[k] = coefficient(random);
    }
}

} // namespace

// Repeated redraws and dialogs in one run must not make the program grow.
class MemoryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testLog = qInstallMessageHandler(withoutSizeHintNotes); }
    void init();
    void cleanup();
    void redrawsAndDialogsKeepTheMemory();

private:
    // The degree prompt and the coefficient dialog, whose first "OK" meets
    // empty boxes and a warning; the about box; the radius prompt, whose
    // first answer is refused with a warning.
    void dialogRoundTrips(int rounds);
    // Background colour changes on a picture of degree 66.
    void redraws(int count);

    // On Qt's own prompts and message boxes.
    std::unique_ptr<MainWindowFixture> m_w;
};

void MemoryTest::init() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_w = std::make_unique<MainWindowFixture>(QtDialogs{.prompts = true});
    QVERIFY(m_w->show());
}

void MemoryTest::cleanup() {
    m_w.reset();
    QLocale::setDefault(QLocale::c());
}

void MemoryTest::dialogRoundTrips(int rounds) {
    using namespace answers;
    for (int i = 0; i < rounds && !QTest::currentTestFailed(); ++i) {
        // "OK" with empty boxes is refused with a warning first.
        m_w->modal.expect({typed("2"), clicked("cmdOK"), confirmed(), coefficientsEntered()});
        m_w->trigger("menPolynom");
        m_w->modal.expect({clicked("cmdOK")});
        m_w->trigger("menInfo");
        m_w->modal.expect({typed("-1"), confirmed(), typed(i % 2 ? "1" : "2")});
        m_w->trigger("menRadius");
        QCOMPARE(m_w->modal.unfinished(), QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void MemoryTest::redraws(int count) {
    modKomplex& model = m_w->model;
    setDegree66(model);
    m_w->modal.expect({answers::typed("1")});
    m_w->trigger("menRadius");
    QCOMPARE(m_w->modal.unfinished(), QString());
    for (int i = 0; i < count; ++i) {
        // The colour dialog confirms the other of two background colours.
        m_w->cdg.colorAnswers = {model.FarbeHintergrund == 0xFFFFFF ? 0xE0E0E0 : 0xFFFFFF};
        m_w->cdg.shown.clear();
        m_w->trigger("menHgf");
        // Shown as well as drawn.
        QCoreApplication::processEvents();
    }
    QCOMPARE(QColor(m_w->plot->image().pixel(0, 0)), toQColor(model.FarbeHintergrund));
}

void MemoryTest::redrawsAndDialogsKeepTheMemory() {
    // Caches of fonts, styles and dialogs fill during the first rounds.
    dialogRoundTrips(50);
    redraws(1000);
    if (QTest::currentTestFailed()) {
        return;
    }
    const long before = residentKb();
    QVERIFY(before > 0);

    // Six dialogs a round: 1,500 in all.
    dialogRoundTrips(250);
    redraws(10000);
    if (QTest::currentTestFailed()) {
        return;
    }
    const long after = residentKb();
    qInfo("resident set before %ld kB, after %ld kB: grew %ld kB", before, after, after - before);
    QVERIFY2(after - before < 1024, qPrintable(QString("grew %1 kB").arg(after - before)));
}

QTEST_MAIN(MemoryTest)
#include "tst_memory.moc"
