/*
 * Checks that one checkable menu action shows the zeros of f' in the plot, on the radius slider,
 * in exports and in saved sessions, and that switching it off takes them away again. Polynomials
 * are passed as real coefficients in ascending powers, so {0, -3, 0, 1} is z^3 - 3z. Each test
 * builds its own window, toggles the action by its key and compares the state before and after.
 * The helpers reduce pictures, slider marks and session files to values the tests can compare.
 * Persistent settings are shared between the windows, so they are cleared before every test.
 */
#include "CirclePanel.h"
#include "Document.h"
#include "ExportCommand.h"
#include "MarkedSlider.h"
#include "PanelWindow.h"
#include "RememberedView.h"

#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

// One string serves as the action's key, as the settings entry below "Ansicht/", as the entry in
// the session file and as the name in the list of exported views. Changing it makes previously
// saved states unreadable under the new name.
constexpr const char* key = "menKritischePunkte";

// Pixels of `shown` that differ from `plain`, each no farther than `reach`
// from one of `points` (in the plot's pixels); false when one lies farther,
// or when a point has none near it.
bool changedOnlyNear(const MainWindowFixture& w, const QImage& shown, const QImage& plain,
                     const std::vector<QPointF>& points, double reach) {
    // Counts the changed pixels per point. A pixel within reach of two points counts for both, so
    // close neighbours don't starve each other.
    std::vector<int> near(points.size(), 0);
    // The points are in the plot widget's coordinates while the pictures start at the corner of
    // its contents, so this offset is subtracted before measuring. Both pictures must have the
    // same size, since one pair of indices reads both.
    const QPointF origin = w.plot->contentsRect().topLeft();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == plain.pixel(x, y)) {
                continue;
            }
            bool placed = false;
            for (std::size_t i = 0; i < points.size(); ++i) {
                // The half pixel measures from the pixel's centre rather than its upper left
                // corner.
                const QPointF d = QPointF(x + 0.5, y + 0.5) - (points[i] - origin);
                if (std::hypot(d.x(), d.y()) <= reach) {
                    ++near[i];
                    placed = true;
                }
            }
            if (!placed) {
                return false;
            }
        }
    }
    // With no points this is true, but it is reached only if no pixel changed, as the first change
    // would already have returned false.
    return std::all_of(near.begin(), near.end(), [](int n) { return n > 0; });
}

// Keeps the slider's own order, on which the tests rely when they index the result.
std::vector<MarkedSlider::Mark> marksOf(const PanelWindow& w, MarkedSlider::Style style) {
    std::vector<MarkedSlider::Mark> found;
    for (const MarkedSlider::Mark& mark : w.control<MarkedSlider>("sldRadius")->marks()) {
        if (mark.style == style) {
            found.push_back(mark);
        }
    }
    return found;
}

// A file that can't be opened or parsed, or that lacks the "Ansicht" object, gives an empty
// object. A lookup in it then reads as false, so the comparison in the test fails instead of
// crashing.
QJsonObject viewsIn(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(f.readAll()).object()["Ansicht"].toObject();
}

} // namespace

class CriticalViewTest : public QObject {
    Q_OBJECT

private slots:
    // The tips write the radius as a German class reads it.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // Runs before each test function and each data row, so a view switched on earlier can't leak
    // into a test that expects it off.
    void init() { QSettings("Orbiskop", "Orbiskop").clear(); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    // The inner block destroys the first window before the setting is read and a second window is
    // built, which therefore can take the state only from the settings.
    void offAtFirstStartAndRemembered() {
        {
            MainWindowFixture w;
            QVERIFY(w.show());
            QAction* item = w.item(key);
            QVERIFY(rememberedViews(w.window.findChild<QMenu*>("menAnsicht")).contains(item));
            QCOMPARE(item->text(), QString("Kritische P&unkte"));
            QVERIFY(item->isCheckable());
            QVERIFY(!item->isChecked());
            item->trigger();
        }
        QVERIFY(QSettings("Orbiskop", "Orbiskop").value(QString("Ansicht/") + key).toBool());
        MainWindowFixture again;
        QVERIFY(again.show());
        QVERIFY(again.item(key)->isChecked());
    }

    // Diamonds at the critical points and nowhere else; off, the picture as
    // before; a degree-1 f has none.
    void diamondsAtTheCriticalPoints_data() {
        QTest::addColumn<std::vector<double>>("re");
        QTest::addColumn<std::vector<double>>("points");
        // f' = 3z^2 - 3 vanishes at 1 and -1; in the next row f' = 2z - 0.5 vanishes at 0.25.
        QTest::newRow("z^3 - 3z") << std::vector<double>{0, -3, 0, 1} << std::vector<double>{1, -1};
        QTest::newRow("z^2 - 0.5z") << std::vector<double>{0, -0.5, 1} << std::vector<double>{0.25};
        QTest::newRow("z + 1") << std::vector<double>{1, 1} << std::vector<double>{};
    }

    void diamondsAtTheCriticalPoints() {
        QFETCH(std::vector<double>, re);
        QFETCH(std::vector<double>, points);
        MainWindowFixture w;
        QVERIFY(w.show());
        w.setFit(true);
        w.draw(re, {}, "1,5");
        const QImage plain = w.picture();
        w.trigger(key);
        const QImage shown = w.picture();
        std::vector<QPointF> where;
        for (double x : points) {
            where.push_back(w.pixelOf(x, 0));
        }
        if (points.empty()) {
            QCOMPARE(shown, plain);
        } else {
            // Six pixels leave room for the drawn symbol around its point. Both conditions matter:
            // nothing may change elsewhere, and each point must show a change.
            QVERIFY(changedOnlyNear(w, shown, plain, where, 6));
        }
        w.trigger(key);
        QCOMPARE(w.picture(), plain);
    }

    // Loop marks on the radius slider beside the zeros' bars, at the
    // critical points' distances from the centre, only while the view is on.
    void loopMarksOnTheRadiusSlider() {
        // z^3 - 3z around 0.2: critical points at 0.8 and 1.2 from it.
        PanelWindow w({0, -3, 0, 1});
        QVERIFY(w.show());
        w.item("menRegler")->trigger();
        w.circle("1", "0,2");
        // Taken while the view is off, to show later that the loop marks are added to the bars and
        // don't replace any.
        const std::size_t bars = marksOf(w, MarkedSlider::Style::Bar).size();
        QVERIFY(bars > 0);
        QVERIFY(marksOf(w, MarkedSlider::Style::Diamond).empty());

        w.trigger(key);
        const std::vector<MarkedSlider::Mark> loops = marksOf(w, MarkedSlider::Style::Diamond);
        // The distances are |1 - 0.2| = 0.8 and |-1 - 0.2| = 1.2, expected in ascending order and
        // written with a decimal comma.
        QCOMPARE(loops.size(), std::size_t(2));
        QCOMPARE(loops[0].tip,
                 QString("Bei Radius 0,8 entsteht oder verschwindet eine Schleife der Bildkurve."));
        QCOMPARE(loops[1].tip,
                 QString("Bei Radius 1,2 entsteht oder verschwindet eine Schleife der Bildkurve."));
        QCOMPARE(marksOf(w, MarkedSlider::Style::Bar).size(), bars);

        w.trigger(key);
        QVERIFY(marksOf(w, MarkedSlider::Style::Diamond).empty());
    }

    void multipleCriticalPointOneMark() {
        // z^3 around 0.5: f' = 3z^2 has a double zero at 0.
        PanelWindow w({0, 0, 0, 1});
        QVERIFY(w.show());
        w.item("menRegler")->trigger();
        // Here the view is switched on before the circle is set, the reverse of the previous test,
        // so the marks must follow a change of centre.
        w.trigger(key);
        w.circle("1", "0,5");
        const std::vector<MarkedSlider::Mark> loops = marksOf(w, MarkedSlider::Style::Diamond);
        // Both zeros lie at distance 0.5 from the centre, so they share one mark whose tip carries
        // the multiplicity 2 and the plural wording.
        QCOMPARE(loops.size(), std::size_t(1));
        QCOMPARE(loops[0].tip,
                 QString("Bei Radius 0,5 entstehen oder verschwinden 2 Schleifen der Bildkurve."));
    }

    void degreeOneMarksNothing() {
        PanelWindow w({1, 1});
        QVERIFY(w.show());
        w.item("menRegler")->trigger();
        w.trigger(key);
        w.circle("2");
        QVERIFY(marksOf(w, MarkedSlider::Style::Diamond).empty());
    }

    // Kept in sessions by its key, and exported as shown.
    void keptInSessionsAndExported() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MainWindowFixture w;
        QVERIFY(w.show());
        w.draw({0, -3, 0, 1});
        QVERIFY(!exportedPicture(w.window.document()).extras.criticalPoints);
        w.trigger(key);
        // The pointer is null while the view is off, so it is checked before the size is read.
        const std::vector<Zero>* exported =
            exportedPicture(w.window.document()).extras.criticalPoints;
        QVERIFY(exported);
        QCOMPARE(exported->size(), std::size_t(2));
        QVERIFY(exportedViews().contains(key));

        const QString file = dir.filePath("kritisch.orbiskop");
        // The answer for the save dialog has to be in place before the save action is triggered.
        w.cdg.saveAnswers = {file};
        w.trigger("menSitzungSichern");
        QCOMPARE(viewsIn(file)[key].toBool(), true);
        // Switched off after saving, so that the last check can pass only if opening the session
        // turns the view on again.
        w.trigger(key);
        QVERIFY(!w.item(key)->isChecked());
        w.openSession(file);
        QVERIFY(w.item(key)->isChecked());
    }
};

QTEST_MAIN(CriticalViewTest)
#include "tst_critical_view.moc"
