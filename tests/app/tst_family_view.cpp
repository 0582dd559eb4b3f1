/*
 * Tests the family of circles and rays that a checkable menu item adds to the plot, driving a main
 * window by object names. The tests trigger menu items, set the two count boxes or move the
 * pointer, then read the document, the captions and the pixels. Stored settings outlive a window,
 * so init() empties them first. Two images are kept apart: the picture, which holds the family,
 * and the plot as grabbed from the screen, which also holds the highlight under the pointer.
 */
#include "Document.h"
#include "ExportCommand.h"
#include "MainWindowFixture.h"
#include "RememberedSettings.h"

#include <QLocale>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <complex>

namespace {

const QLocale german(QLocale::German, QLocale::Germany);

constexpr const char* key = "menKurvenschar";

QSpinBox* spin(const MainWindowFixture& w, const char* name) {
    return w.control<QSpinBox>(name);
}

// False when a box is missing as well as when it is hidden; the pointers are checked before use.
bool countsShown(const MainWindowFixture& w) {
    QSpinBox* circles = spin(w, "spnKreise");
    QSpinBox* rays = spin(w, "spnStrahlen");
    return circles && rays && circles->isVisible() && rays->isVisible();
}

// The plot as the screen shows it: the picture and whatever is over it.
QImage onScreen(const MainWindowFixture& w) {
    return pixelsOf(w.plot->grab(w.plot->contentsRect()).toImage());
}

} // namespace

class FamilyViewTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Runs before each test function and data row, so what one window remembered cannot reach
        // the next test.
        QSettings("Orbiskop", "Orbiskop").clear();
        // Number texts here, such as "0,5" typed and "r = 0,75" expected, use the decimal comma.
        QLocale::setDefault(german);
    }

    void offAtFirstStartAndRemembered();
    void countsInThePanelWhileShown();
    void partOfThePictureAndExported();
    void keptInSessions();
    void pointerMarksAndNamesACurve_data();
    void pointerMarksAndNamesACurve();
    void highlightGoesOnPastAPole();
};

void FamilyViewTest::offAtFirstStartAndRemembered() {
    {
        // The inner block ends this window before the second is built, so the second has to get
        // its state from what was stored.
        MainWindowFixture w;
        QVERIFY(w.show());
        QVERIFY(!w.item(key)->isChecked());
        QCOMPARE(w.window.document().familySize(), family::Size{});
        w.trigger(key);
        w.trigger("menRegler");
        spin(w, "spnKreise")->setValue(6);
        spin(w, "spnStrahlen")->setValue(8);
        QCOMPARE(w.window.document().familySize(), (family::Size{6, 8}));
    }
    MainWindowFixture again;
    QVERIFY(again.show());
    QVERIFY(again.item(key)->isChecked());
    QCOMPARE(again.window.document().familySize(), (family::Size{6, 8}));
    QCOMPARE(spin(again, "spnKreise")->value(), 6);
    QCOMPARE(spin(again, "spnStrahlen")->value(), 8);
}

void FamilyViewTest::countsInThePanelWhileShown() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.trigger("menRegler");
    QVERIFY(!countsShown(w));
    w.trigger(key);
    QVERIFY(countsShown(w));
    // Other tests build on these defaults: 4 circles at quarters of the radius and 12 rays 30°
    // apart.
    QCOMPARE(spin(w, "spnKreise")->value(), 4);
    QCOMPARE(spin(w, "spnStrahlen")->value(), 12);
    QCOMPARE(spin(w, "spnKreise")->minimum(), 1);
    QCOMPARE(spin(w, "spnStrahlen")->maximum(), 24);
    w.trigger(key);
    QVERIFY(!countsShown(w));
}

void FamilyViewTest::partOfThePictureAndExported() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 0, 1}, {}, "0,5");
    const QImage plain = w.picture();
    w.trigger(key);
    const QImage grid = w.picture();
    QVERIFY(grid != plain);
    w.trigger("menRegler");
    spin(w, "spnStrahlen")->setValue(3);
    const QImage fewer = w.picture();
    QVERIFY(fewer != grid);
    // The circles are still at the default 4, the rays were just set to 3.
    QCOMPARE(exportedPicture(w.window.document()).extras.family, (family::Size{4, 3}));
    // Off, the designed picture bit for bit, and nothing of it exported.
    w.trigger(key);
    QCOMPARE(w.picture(), plain);
    QVERIFY(!exportedPicture(w.window.document()).extras.family);
}

void FamilyViewTest::keptInSessions() {
    QTemporaryDir dir;
    const QString file = dir.filePath("schar.orbiskop");
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 0, 1});
    w.trigger(key);
    w.trigger("menRegler");
    spin(w, "spnKreise")->setValue(2);
    spin(w, "spnStrahlen")->setValue(20);
    const QImage saved = w.picture();
    w.cdg.saveAnswers = {file};
    w.trigger("menSitzungSichern");
    // Count and view both change after saving, so opening the session has to bring back 2 circles
    // and switch the view on again.
    spin(w, "spnKreise")->setValue(5);
    w.trigger(key);
    w.openSession(file);
    QVERIFY(w.item(key)->isChecked());
    QCOMPARE(w.window.document().familySize(), (family::Size{2, 20}));
    QCOMPARE(spin(w, "spnKreise")->value(), 2);
    QCOMPARE(w.picture(), saved);
    // What the next start shows stays the user's choice.
    QCOMPARE(RememberedSettings().familySize(), (family::Size{5, 20}));
}

void FamilyViewTest::pointerMarksAndNamesACurve_data() {
    QTest::addColumn<double>("re");
    QTest::addColumn<double>("im");
    QTest::addColumn<QString>("name");
    // f(z) = z + 3 on the unit circle: the family and its image side by side.
    // Halfway between two rays, and between two circles.
    const double c = std::cos(std::acos(-1.0) / 6);
    // h is both cos 45° and sin 45°, halfway between the rays at 30° and 60°, so 0.5 * h in both
    // parts has radius 0.5.
    const double h = std::sqrt(0.5);
    QTest::newRow("circle") << 0.5 * h << 0.5 * h << "Kreis r = 0,5";
    QTest::newRow("its image") << 3 - 0.75 * h << -0.75 * h << "Kreis r = 0,75";
    // 0.6 * c and 0.3 = 0.6 * sin 30° lie on the ray at 30°, with radius 0.6 between the circles
    // 0.5 and 0.75.
    QTest::newRow("ray") << 0.6 * c << 0.3 << "Strahl 30°";
    QTest::newRow("its image") << 3 + 0.6 * c << 0.3 << "Strahl 30°";
    QTest::newRow("first ray") << 0.6 << 0.0 << "Strahl 0°";
    // About 2.05 from both centres, 0 and 3, so well outside the two unit circles.
    QTest::newRow("nothing near") << 1.5 << 1.4 << "";
}

void FamilyViewTest::pointerMarksAndNamesACurve() {
    QFETCH(double, re);
    QFETCH(double, im);
    QFETCH(QString, name);
    MainWindowFixture w;
    QVERIFY(w.show());
    w.trigger("menStatusleiste");
    w.draw({3, 1});
    w.trigger(key);
    const QImage picture = w.picture();
    const QImage shown = onScreen(w);
    w.hover(w.pixelOf(re, im).toPoint());
    const QString row = w.caption("zeiger");
    QVERIFY2(row.startsWith("z = "), qPrintable(row));
    if (name.isEmpty()) {
        QVERIFY(!w.plot->highlight());
        QVERIFY2(!row.contains("Kreis") && !row.contains("Strahl"), qPrintable(row));
        return;
    }
    QVERIFY2(row.endsWith("    " + name), qPrintable(row));
    QVERIFY(w.plot->highlight());
    // Over the picture, never in it.
    QTRY_VERIFY(onScreen(w) != shown);
    QCOMPARE(w.picture(), picture);
    // Gone with the pointer.
    QEvent leave(QEvent::Leave);
    // sendEvent delivers before it returns, so the checks below need no waiting.
    QCoreApplication::sendEvent(w.plot, &leave);
    QVERIFY(!w.plot->highlight());
    QVERIFY(!w.caption("zeiger").contains(name));
}

// A quotient's family curve highlighted whole: its image goes on past the
// pole, as the drawing does.
void FamilyViewTest::highlightGoesOnPastAPole() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.trigger("menStatusleiste");
    // z^2 / ((z - 1)(z + 2i)) on |z| = 3: the ray along the real axis runs
    // through the pole 1.
    w.setPolynomial({0, 0, 1});
    // Lowest power first: (z - 1)(z + 2i) = z^2 + (-1 + 2i)z - 2i. The model has it before the
    // radius command below, so that the plot is of the quotient.
    w.model.NennerRe = {0, -1, 1};
    w.model.NennerIm = {-2, 2, 0};
    w.prompts.answers = {"3"};
    w.trigger("menRadius");
    w.trigger(key);
    const QImage shown = onScreen(w);
    // With radius 3 the four circles are 0.75 apart, so 2.5 is 0.25 from the nearest, 2.25, but
    // right on the ray.
    w.hover(w.pixelOf(2.5, 0).toPoint());
    QVERIFY(w.caption("zeiger").endsWith("Strahl 0°"));
    // Never a line across the plane from one side of the pole to the other.
    const std::vector<QPointF>& image = w.plot->highlight()->image;
    QVERIFY(std::any_of(image.begin(), image.end(), [](QPointF p) { return std::isnan(p.x()); }));
    // f(2.5) is about 1.02 - 0.81i. Seen from 0, 2.5 lies beyond the pole, so this pixel changes
    // if the highlight resumes after the gap.
    const std::complex<double> beyond = 6.25 / (1.5 * std::complex<double>(2.5, 2));
    // The grabbed image begins at the corner of the contents rectangle, so that corner is taken
    // off the plot position.
    const QPoint at =
        (w.pixelOf(beyond.real(), beyond.imag()) - QPointF(w.plot->contentsRect().topLeft()))
            .toPoint();
    QTRY_VERIFY(onScreen(w).pixel(at) != shown.pixel(at));
}

QTEST_MAIN(FamilyViewTest)
#include "tst_family_view.moc"
