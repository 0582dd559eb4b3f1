#include "Colors.h"
#include "Document.h"
#include "ExportCommand.h"
#include "MainWindowFixture.h"
#include "Numbers.h"
#include "RememberedView.h"

#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr const char* key = "menZweiEbenen";

// f(z) = z^2 on the unit circle, fitted: the z-plane shows [-1, 1] both
// ways, and so does the w-plane.
const std::vector<double> square{0, 0, 1};

// Where the z-plane (left) or the w-plane (right) shows re + i*im, on the
// widget; both planes show [-1, 1] x [-1, 1].
QPointF pixelIn(const MainWindowFixture& w, bool zPlane, double re, double im) {
    const QRectF inner = w.plot->contentsRect();
    const double half = inner.width() / 2;
    return inner.topLeft() +
           QPointF((zPlane ? 0 : half) + (re + 1) / 2 * half, (1 - im) / 2 * inner.height());
}

// The widget position of plot point `at`.
QPointF pixelOfPlot(const MainWindowFixture& w, QPointF at) {
    const QPointF twips = w.plot->toDefaultUnits(at);
    return QPointF(w.plot->contentsRect().topLeft()) + twips / 15;
}

bool near(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y()) < 2;
}

// The number of the tooltip, "re + im i" or "re - im i".
QPointF tooltipNumber(const MainWindowFixture& w) {
    const QStringList parts = w.plot->toolTip().chopped(1).split(' ');
    if (parts.size() != 3) {
        return {qQNaN(), qQNaN()};
    }
    const double sign = parts[1] == "-" ? -1 : 1;
    return {numbers::parse(parts[0]).value_or(qQNaN()),
            sign * numbers::parse(parts[2]).value_or(qQNaN())};
}

} // namespace

class TwoPlanesViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void init() { QSettings("Orbiskop", "Orbiskop").clear(); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void offAtFirstStartAndRemembered() {
        {
            MainWindowFixture w;
            QVERIFY(w.show());
            QAction* item = w.item(key);
            const QList<QAction*> views = rememberedViews(w.window.findChild<QMenu*>("menAnsicht"));
            QCOMPARE(views.back(), item);
            QCOMPARE(item->text(), QString("&Zwei Ebenen"));
            QVERIFY(!item->isChecked());
            item->trigger();
        }
        QVERIFY(QSettings("Orbiskop", "Orbiskop").value(QString("Ansicht/") + key).toBool());
        MainWindowFixture again;
        QVERIFY(again.show());
        QVERIFY(again.item(key)->isChecked());
    }

    void dragMarksOnlyInTheWPlane_data() {
        QTest::addColumn<bool>("zPlane");
        QTest::addColumn<bool>("marks");
        QTest::newRow("z-plane") << true << false;
        QTest::newRow("w-plane") << false << true;
    }

    // The marking and the zoom belong to the w-plane: a drag that starts
    // in the z-plane marks nothing, and the view stays as it was.
    void dragMarksOnlyInTheWPlane() {
        QFETCH(bool, zPlane);
        QFETCH(bool, marks);
        MainWindowFixture w;
        QVERIFY(w.show());
        w.setFit(true);
        w.trigger(key);
        w.draw(square);
        const double left = w.model.RandLinks;
        w.drag(pixelIn(w, zPlane, -0.5, 0.5).toPoint(), pixelIn(w, zPlane, 0.5, -0.5).toPoint());
        QCOMPARE(w.plot->isRahmenVisible(), marks);
        QCOMPARE(w.item("menMarkierung")->isEnabled(), marks);
        QCOMPARE(w.model.RandLinks, left);
    }

    void wheelZoomsTheWPlane_data() {
        QTest::addColumn<bool>("zPlane");
        QTest::addColumn<double>("factor");
        QTest::newRow("z-plane") << true << 1.0;
        QTest::newRow("w-plane") << false << 1.25;
    }

    // A notch of the wheel over the w-plane makes its view a notch smaller
    // around the pointer; over the z-plane it changes nothing.
    void wheelZoomsTheWPlane() {
        QFETCH(bool, zPlane);
        QFETCH(double, factor);
        MainWindowFixture w;
        QVERIFY(w.show());
        w.trigger(key);
        w.draw(square);
        const double width = w.model.RandRechts - w.model.RandLinks;
        const double height = w.model.RandOben - w.model.RandUnten;
        QWheelEvent notch(pixelIn(w, zPlane, 0, 0), QPointF(), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.plot, &notch);
        QVERIFY(std::fabs((w.model.RandRechts - w.model.RandLinks) * factor - width) < 1e-5);
        QVERIFY(std::fabs((w.model.RandOben - w.model.RandUnten) * factor - height) < 1e-5);
    }

    // The pointer in either plane: the tooltip gives its number in that
    // plane, the pointer row its numbers, and rings link it with its
    // partner in the other plane: f(z) for z, the circle point for a point
    // of the image curve.
    void pointerLinksBothPlanes() {
        MainWindowFixture w;
        QVERIFY(w.show());
        w.setFit(true);
        w.trigger("menStatusleiste");
        w.trigger(key);
        w.draw(square);
        QCOMPARE(w.model.RandLinks, -1.0);
        QCOMPARE(w.model.RandOben, 1.0);

        // z = 0,5 + 0,5i goes to 0,5i.
        const QPointF z = pixelIn(w, true, 0.5, 0.5);
        w.hover(z.toPoint());
        const QPointF number = tooltipNumber(w);
        QVERIFY2(std::fabs(number.x() - 0.5) < 0.02 && std::fabs(number.y() - 0.5) < 0.02,
                 qPrintable(w.plot->toolTip()));
        const QString zRow = w.caption("zeiger");
        QVERIFY2(zRow.startsWith("z = 0,5") && zRow.contains("f(z) = "), qPrintable(zRow));
        std::optional<PointRings> rings = w.plot->rings();
        QVERIFY(rings);
        QVERIFY(near(pixelOfPlot(w, rings->point), z));
        QVERIFY(near(pixelOfPlot(w, rings->image), pixelIn(w, false, 0, 0.5)));

        // Near the image curve at w = i, whose circle point is the eighth
        // of a turn e^(i pi/4) (or its opposite, which maps there too).
        const QPointF onImage = pixelIn(w, false, 0, 1) + QPointF(0, 3);
        w.hover(onImage.toPoint());
        const QPointF wNumber = tooltipNumber(w);
        QVERIFY2(std::fabs(wNumber.x()) < 0.02 && std::fabs(wNumber.y() - 1) < 0.03,
                 qPrintable(w.plot->toolTip()));
        QVERIFY2(w.caption("zeiger").startsWith("w = "), qPrintable(w.caption("zeiger")));
        rings = w.plot->rings();
        QVERIFY(rings);
        QVERIFY(near(pixelOfPlot(w, rings->image), pixelIn(w, false, 0, 1)));
        const double c = std::sqrt(0.5);
        const QPointF circlePoint = pixelOfPlot(w, rings->point);
        QVERIFY(near(circlePoint, pixelIn(w, true, c, c)) ||
                near(circlePoint, pixelIn(w, true, -c, -c)));

        // Far from the image curve in the w-plane: no partner.
        w.hover(pixelIn(w, false, 0.1, 0.1).toPoint());
        QVERIFY(!w.plot->rings());
    }

    // The family's curve under the pointer is found and marked in the plane
    // that shows it: a ray in the z-plane, with its image in the w-plane.
    void familyCurveInItsPlane() {
        MainWindowFixture w;
        QVERIFY(w.show());
        w.setFit(true);
        w.trigger("menStatusleiste");
        w.trigger("menKurvenschar");
        w.trigger(key);
        w.draw(square);
        // On the ray along the positive real axis, between two circles.
        w.hover(pixelIn(w, true, 0.625, 0).toPoint());
        const std::optional<CurveHighlight> marked = w.plot->highlight();
        QVERIFY(marked);
        QVERIFY2(w.caption("zeiger").endsWith("Strahl 0°"), qPrintable(w.caption("zeiger")));
        QVERIFY(near(pixelOfPlot(w, marked->curve.front()), pixelIn(w, true, 0, 0)));
        QVERIFY(near(pixelOfPlot(w, marked->curve.back()), pixelIn(w, true, 1, 0)));
        QVERIFY(near(pixelOfPlot(w, marked->image.back()), pixelIn(w, false, 1, 0)));
    }

    // The walk of the panel marks its circle point in the z-plane and its
    // image in the w-plane.
    void walkRingsInTheirPlanes() {
        MainWindowFixture w;
        QVERIFY(w.show());
        w.setFit(true);
        w.trigger("menRegler");
        w.trigger(key);
        w.draw(square);
        // t = 1/4: z = i, f(z) = -1.
        w.control<QSlider>("sldDurchlauf")->setValue(250);
        const std::optional<PointRings> rings = w.plot->traversalRings();
        QVERIFY(rings);
        QVERIFY(near(pixelOfPlot(w, rings->point), pixelIn(w, true, 0, 1)));
        QVERIFY(near(pixelOfPlot(w, rings->image), pixelIn(w, false, -1, 0)));
    }

    // Kept in sessions by its key, and exported as shown: the circle in the
    // left half of the picture, its image in the right one.
    void keptInSessionsAndExported() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MainWindowFixture w;
        QVERIFY(w.show());
        w.setFit(true);
        w.draw({1, 1}, {}, "2");
        QVERIFY(!exportedPicture(w.window.document()).extras.circlePlane);
        w.trigger(key);
        QVERIFY(exportedViews().contains(key));
        const ExportedPicture exported = exportedPicture(w.window.document());
        PictureSettings settings;
        settings.pixels = QSize(800, 400);
        const QImage picture =
            exportPixels(exported.model, exported.extras, settings, w.plot->font(), {});
        const QRgb circle = toQColor(w.model.FarbeUrbild).rgb();
        const QRgb image = toQColor(w.model.FarbeBild).rgb();
        int left[2] = {0, 0};
        int right[2] = {0, 0};
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                int* side = x < picture.width() / 2 ? left : right;
                side[0] += pixel == circle;
                side[1] += pixel == image;
            }
        }
        QVERIFY(left[0] > 100 && right[1] > 100);
        QCOMPARE(left[1], 0);
        QCOMPARE(right[0], 0);

        const QString file = dir.filePath("zwei-ebenen.orbiskop");
        w.cdg.saveAnswers = {file};
        w.trigger("menSitzungSichern");
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(
            QJsonDocument::fromJson(saved.readAll()).object()["Ansicht"].toObject()[key].toBool());
        const QImage shown = w.picture();
        w.trigger(key);
        QVERIFY(w.picture() != shown);
        w.openSession(file);
        QVERIFY(w.item(key)->isChecked());
        QCOMPARE(w.picture(), shown);
    }
};

QTEST_MAIN(TwoPlanesViewTest)
#include "tst_two_planes_view.moc"
