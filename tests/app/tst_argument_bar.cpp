#include "ApplicationLook.h"
#include "PlotArea.h"
#include "ScriptedPrompts.h"
#include "frmKomplex.h"
#include "modKomplex.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QStatusBar>
#include <QTest>

#include <memory>

namespace {

constexpr int twipsPerPixel = 15;

// The main window on scripted prompts, with f(z) = z^2 - 1 entered and
// nothing drawn yet.
struct MainWindow {
    modKomplex model;
    ScriptedPrompts prompts;
    std::unique_ptr<frmKomplex> window;

    explicit MainWindow(std::vector<double> re = {-1, 0, 1}) {
        window = std::make_unique<frmKomplex>(model, &prompts);
        if (!re.empty()) {
            model.setDegree(static_cast<std::int16_t>(re.size() - 1));
            model.KoeffRe = std::move(re);
        }
    }
    bool show() {
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    QAction* item(const char* name) const { return window->findChild<QAction*>(name); }
    PlotArea* plot() const { return window->picGraph(); }
    QString field(const char* name) const {
        const auto* label = window->findChild<QLabel*>(name);
        return label && label->isVisible() ? label->text() : QString("(hidden)");
    }
    // The client area, once the layout has taken in the newest texts.
    QSize clientTwips() const {
        QCoreApplication::sendPostedEvents();
        return window->centralWidget()->size() * twipsPerPixel;
    }
    // Whether the field, at its laid-out width, shows the text without cutting it.
    bool showsWhole(const char* name, const QString& text) const {
        const auto* label = window->findChild<QLabel*>(name);
        return label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(text);
    }
    void circle(const QString& radius, const QString& re = "0") {
        prompts.answers = {re, "0"};
        item("menZentrum")->trigger();
        prompts.answers = {radius};
        item("menRadius")->trigger();
    }
    QImage picture() const { return plot()->image().convertToFormat(QImage::Format_RGB32); }
};

} // namespace

class ArgumentBarTest : public QObject {
    Q_OBJECT

private slots:
    // Whether a text fits its field depends on the program's own font.
    void initTestCase() { applyApplicationLook(*qApp); }
    void init() { QSettings("Orbiskop", "Orbiskop").clear(); }

    void offAtFirstStartAndDesignedWindow();
    void barKeepsClientAreaAndIsRemembered();
    void counts_data();
    void counts();
    void zeroPolynomial();
    void pointerField();
    void crossesMarkZerosInView();
};

void ArgumentBarTest::offAtFirstStartAndDesignedWindow() {
    MainWindow w;
    QVERIFY(w.show());
    QVERIFY(!w.item("menStatusleiste")->isChecked());
    QVERIFY(!w.item("menNullstellen")->isChecked());
    QVERIFY(!w.window->findChild<QStatusBar*>());
    QCOMPARE(w.window->centralWidget()->size() * twipsPerPixel, QSize(8760, 6465));
}

void ArgumentBarTest::barKeepsClientAreaAndIsRemembered() {
    int height = 0;
    {
        // No polynomial yet.
        MainWindow w(std::vector<double>{});
        QVERIFY(w.show());
        height = w.window->height();
        w.item("menStatusleiste")->trigger();
        w.item("menNullstellen")->trigger();
        auto* bar = w.window->findChild<QStatusBar*>();
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(w.window->centralWidget()->size() * twipsPerPixel, QSize(8760, 6465));
        QCOMPARE(w.window->height(), height + bar->height());
        // Before the first polynomial is drawn, the counts are empty.
        QCOMPARE(w.field("umlaufzahl"), QString());
        QCOMPARE(w.field("nullstellen"), QString());
    }
    // The next start remembers both.
    MainWindow again(std::vector<double>{});
    QVERIFY(again.show());
    QVERIFY(again.item("menStatusleiste")->isChecked());
    QVERIFY(again.item("menNullstellen")->isChecked());
    auto* bar = again.window->findChild<QStatusBar*>();
    QVERIFY(bar && bar->isVisible());
    QCOMPARE(again.window->centralWidget()->size() * twipsPerPixel, QSize(8760, 6465));

    // Switched off, the window is the designed one again.
    again.item("menStatusleiste")->trigger();
    QVERIFY(!bar->isVisible());
    QCOMPARE(again.window->height(), height);
    QCOMPARE(again.window->centralWidget()->size() * twipsPerPixel, QSize(8760, 6465));
}

void ArgumentBarTest::counts_data() {
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("winding");
    QTest::addColumn<QString>("zeros");
    const QString undefined = "nicht definiert (Nullstelle auf dem Kreis)";
    QTest::newRow("around the zero 1") << "0.5"
                                       << "1"
                                       << "Umlaufzahl um 0: 1"
                                       << "Nullstellen im Kreis: 1";
    QTest::newRow("no zero inside") << "0.5"
                                    << "0"
                                    << "Umlaufzahl um 0: 0"
                                    << "Nullstellen im Kreis: 0";
    QTest::newRow("both zeros inside") << "2"
                                       << "0"
                                       << "Umlaufzahl um 0: 2"
                                       << "Nullstellen im Kreis: 2";
    QTest::newRow("zeros on the circle")
        << "1"
        << "0"
        << "Umlaufzahl um 0: " + undefined << "Nullstellen im Kreis: " + undefined;
}

void ArgumentBarTest::counts() {
    QFETCH(QString, radius);
    QFETCH(QString, centre);
    QFETCH(QString, winding);
    QFETCH(QString, zeros);
    MainWindow w;
    QVERIFY(w.show());
    w.item("menStatusleiste")->trigger();
    w.circle(radius, centre);
    QCOMPARE(w.field("umlaufzahl"), winding);
    QCOMPARE(w.field("nullstellen"), zeros);
    QVERIFY(w.showsWhole("umlaufzahl", winding));
    QVERIFY(w.showsWhole("nullstellen", zeros));
    QCOMPARE(w.clientTwips(), QSize(8760, 6465));
    QVERIFY(w.prompts.warned.empty());
}

void ArgumentBarTest::zeroPolynomial() {
    MainWindow w({0, 0});
    QVERIFY(w.show());
    w.circle("1");
    // Switched on after the drawing, the bar counts at once.
    w.item("menStatusleiste")->trigger();
    QCOMPARE(w.field("nullstellen"), QString("f ist das Nullpolynom"));
    QCOMPARE(w.field("umlaufzahl"),
             QString("Umlaufzahl um 0: nicht definiert (Nullstelle auf dem Kreis)"));
}

void ArgumentBarTest::pointerField() {
    MainWindow w;
    QVERIFY(w.show());
    w.item("menStatusleiste")->trigger();
    w.circle("2");
    PlotArea* plot = w.plot();
    const QPoint at = plot->contentsRect().topLeft() + QPoint(40, 30);
    QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(plot, &move);
    QVERIFY(!w.field("zeiger").isEmpty());
    // A text arriving in an empty field never takes room from the picture.
    QCOMPARE(w.clientTwips(), QSize(8760, 6465));
    QCOMPARE(w.field("zeiger"), plot->toolTip());
    // The longest number text there is, in both parts.
    QVERIFY(w.showsWhole("zeiger", "-1,23456789012345E-300 + -1,23456789012345E-300i"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(plot, &leave);
    QCOMPARE(w.field("zeiger"), QString());
}

void ArgumentBarTest::crossesMarkZerosInView() {
    MainWindow w;
    QVERIFY(w.show());
    w.circle("2");
    const QImage designed = w.picture();
    w.item("menNullstellen")->trigger();
    const QImage marked = w.picture();
    QVERIFY(marked != designed);

    // The zeros 1 and -1 lie on the real axis of the fitted view: the
    // diagonal crosses add pixels beside the axis and the ticks there.
    const double left = w.model.RandLinks;
    const double width = w.model.RandRechts - left;
    const double height = w.model.RandOben - w.model.RandUnten;
    for (double zero : {-1.0, 1.0}) {
        const QPoint centre(int(std::lround((zero - left) / width * marked.width())),
                            int(std::lround(w.model.RandOben / height * marked.height())));
        int added = 0;
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                const QPoint p = centre + QPoint(dx, dy);
                added += marked.pixel(p) == 0xFF000000 && designed.pixel(p) != 0xFF000000;
            }
        }
        QVERIFY2(added >= 8, qPrintable(QString("%1 new black pixels at %2").arg(added).arg(zero)));
    }
    // Everything else is the designed picture.
    int differing = 0;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            differing += marked.pixel(x, y) != designed.pixel(x, y);
        }
    }
    QVERIFY2(differing <= 2 * 2 * 7, qPrintable(QString::number(differing)));

    w.item("menNullstellen")->trigger();
    QCOMPARE(w.picture(), designed);
}

QTEST_MAIN(ArgumentBarTest)
#include "tst_argument_bar.moc"
