#include "Colors.h"
#include "CommonDialog.h"
#include "PlotArea.h"
#include "frmKomplex.h"
#include "modKomplex.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <random>
#include <utility>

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

// Every colour dialog confirms the other of two background colours.
class AlternatingColours : public CommonDialog {
public:
    void ShowSave() override { throw DialogCancelled(); }
    void ShowColor() override { Color = Color == 0xFFFFFF ? 0xE0E0E0 : 0xFFFFFF; }
    void ShowPrinter(QPrinter&) override { throw DialogCancelled(); }
    bool ShowHelp() override { return false; }
};

// Answers the real modal dialogs in the order they open. A dialog nobody
// expected is rejected and noted, so no command waits for ever.
class ModalAnswers {
public:
    using Answer = std::function<void(QWidget&)>;
    ModalAnswers() {
        m_timer.callOnTimeout([this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || m_answering) {
                return;
            }
            if (m_answers.empty()) {
                unexpected << modal->metaObject()->className();
                modal->close();
                return;
            }
            // Run from the event loop, not from this timer: an answer that
            // opens another dialog waits in its loop, and a timer never
            // fires while its own handler runs.
            m_answering = true;
            QMetaObject::invokeMethod(
                modal,
                [this, modal, answer = std::move(m_answers.front())] {
                    m_answering = false;
                    answer(*modal);
                },
                Qt::QueuedConnection);
            m_answers.pop_front();
        });
        m_timer.start(0);
    }
    void expect(std::initializer_list<Answer> answers) {
        m_answers.insert(m_answers.end(), answers);
    }
    bool allUsed() const { return m_answers.empty(); }
    QStringList unexpected;

private:
    QTimer m_timer;
    std::deque<Answer> m_answers;
    bool m_answering = false;
};

ModalAnswers::Answer typed(const QString& text) {
    return [text](QWidget& modal) {
        auto* prompt = qobject_cast<QInputDialog*>(&modal);
        QVERIFY(prompt);
        prompt->setTextValue(text);
        prompt->accept();
    };
}

ModalAnswers::Answer clicked(const char* button) {
    return [button](QWidget& modal) {
        auto* ok = modal.findChild<QPushButton*>(button);
        QVERIFY2(ok, button);
        ok->click();
    };
}

ModalAnswers::Answer warningConfirmed() {
    return [](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        QVERIFY(box);
        box->button(QMessageBox::Ok)->click();
    };
}

// f(z) = z^2 + 1 + i typed into the coefficient dialog of degree 2.
ModalAnswers::Answer coefficientsEntered() {
    return [](QWidget& modal) {
        const std::pair<const char*, const char*> boxes[] = {{"txtRe(2)", "1"}, {"txtIm(2)", "0"},
                                                             {"txtRe(1)", "0"}, {"txtIm(1)", "0"},
                                                             {"txtRe(0)", "1"}, {"txtIm(0)", "1"}};
        for (const auto& [name, text] : boxes) {
            auto* box = modal.findChild<QLineEdit*>(name);
            QVERIFY2(box, name);
            box->setText(text);
        }
        modal.findChild<QPushButton*>("cmdOK")->click();
    };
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
    QAction* item(const char* name) const { return m_window->findChild<QAction*>(name); }
    // The degree prompt and the coefficient dialog, whose first "OK" meets
    // empty boxes and a warning; the about box; the radius prompt, whose
    // first answer is refused with a warning.
    void dialogRoundTrips(int rounds);
    // Background colour changes on a picture of degree 66.
    void redraws(int count);

    std::unique_ptr<modKomplex> m_model;
    std::unique_ptr<AlternatingColours> m_colours;
    std::unique_ptr<frmKomplex> m_window;
    std::unique_ptr<ModalAnswers> m_answers;
};

void MemoryTest::init() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_model = std::make_unique<modKomplex>();
    m_colours = std::make_unique<AlternatingColours>();
    m_window = std::make_unique<frmKomplex>(*m_model, nullptr, m_colours.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_answers = std::make_unique<ModalAnswers>();
}

void MemoryTest::cleanup() {
    m_answers.reset();
    m_window.reset();
    m_colours.reset();
    m_model.reset();
    QLocale::setDefault(QLocale::c());
}

void MemoryTest::dialogRoundTrips(int rounds) {
    for (int i = 0; i < rounds && !QTest::currentTestFailed(); ++i) {
        // "OK" with empty boxes is refused with a warning first.
        m_answers->expect(
            {typed("2"), clicked("cmdOK"), warningConfirmed(), coefficientsEntered()});
        item("menPolynom")->trigger();
        m_answers->expect({clicked("cmdOK")});
        item("menInfo")->trigger();
        m_answers->expect({typed("-1"), warningConfirmed(), typed(i % 2 ? "1" : "2")});
        item("menRadius")->trigger();
        QVERIFY(m_answers->allUsed());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY2(m_answers->unexpected.isEmpty(), qPrintable(m_answers->unexpected.join(", ")));
}

void MemoryTest::redraws(int count) {
    setDegree66(*m_model);
    m_answers->expect({typed("1")});
    item("menRadius")->trigger();
    QVERIFY(m_answers->allUsed());
    for (int i = 0; i < count; ++i) {
        item("menHgf")->trigger();
        // Shown as well as drawn.
        QCoreApplication::processEvents();
    }
    QCOMPARE(QColor(m_window->picGraph()->image().pixel(0, 0)),
             toQColor(m_model->FarbeHintergrund));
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
