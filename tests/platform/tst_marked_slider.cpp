#include "MarkedSlider.h"
#include "Presentation.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolTip>

namespace {

// The slider shown at a width of its own.
struct Shown {
    MarkedSlider slider;
    Shown() {
        slider.setRange(0, 1000);
        slider.resize(400, 30);
        slider.show();
    }
    // Where the style puts the handle's centre at a value.
    int handleCentre(int value) {
        slider.setValue(value);
        QStyleOptionSlider option;
        // initFrom copies only the state common to widgets; orientation, range and position must
        // be filled in by hand, or the style would place the handle for default values.
        option.initFrom(&slider);
        option.orientation = Qt::Horizontal;
        option.minimum = slider.minimum();
        option.maximum = slider.maximum();
        option.sliderPosition = value;
        option.sliderValue = value;
        return slider.style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider)
            .center()
            .x();
    }
    QString tipAt(int x) {
        QToolTip::hideText();
        const QPoint at(x, slider.height() / 2);
        QHelpEvent help(QEvent::ToolTip, at, slider.mapToGlobal(at));
        // sendEvent delivers at once, so the tip can be read on the next line without running the
        // event loop.
        QApplication::sendEvent(&slider, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

} // namespace

class MarkedSliderTest : public QObject {
    Q_OBJECT

private slots:
    void markStandsWhereTheHandleWouldBe_data();
    void markStandsWhereTheHandleWouldBe();
    void widerForAWiderRange();
    void keptInsideTheSlider();
    void tipOverAMark();
    void drawnUnderTheHandle();
    void diamondApartFromBar();
    void ringHollowBesideDiamond();
    void dragSnapsNearAMark_data();
    void dragSnapsNearAMark();
};

void MarkedSliderTest::markStandsWhereTheHandleWouldBe_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("percent");
    for (int value : {0, 1, 250, 500, 999, 1000}) {
        QTest::addRow("%d", value) << value << 100;
    }
    // The bar grows with the presentation size, as the groove does.
    QTest::addRow("500 at 300 %%") << 500 << 300;
}

void MarkedSliderTest::markStandsWhereTheHandleWouldBe() {
    QFETCH(int, value);
    QFETCH(int, percent);
    presentation::setPercent(percent);
    const auto designed = qScopeGuard([] { presentation::setPercent(100); });
    Shown s;
    const QRect mark = s.slider.markRect({double(value), double(value), "tip"});
    // A point value is a thin bar, two pixels wide at 100 %, about the
    // handle's centre.
    QCOMPARE(mark.width(), 2 * percent / 100);
    QVERIFY2(
        std::abs(mark.center().x() - s.handleCentre(value)) <= 1,
        qPrintable(QString("%1 against %2").arg(mark.center().x()).arg(s.handleCentre(value))));
}

void MarkedSliderTest::widerForAWiderRange() {
    Shown s;
    // One step of 1000 covers about 0.4 pixels here, so this range shows the least width of two
    // pixels rather than its own.
    const QRect narrow = s.slider.markRect({500, 501, {}});
    const QRect wide = s.slider.markRect({400, 600, {}});
    QCOMPARE(narrow.width(), 2);
    const int span = s.handleCentre(600) - s.handleCentre(400);
    QVERIFY(std::abs(wide.width() - span) <= 2);
    QVERIFY(std::abs(wide.center().x() - s.handleCentre(500)) <= 1);
    // From high to low is the same range.
    QCOMPARE(s.slider.markRect({600, 400, {}}), wide);
}

void MarkedSliderTest::keptInsideTheSlider() {
    Shown s;
    const QRect beyond = s.slider.markRect({-1e9, 2e9, {}});
    QVERIFY(s.slider.rect().contains(beyond));
    // The handle's centre stays clear of the slider's outer edges, so even a mark over the full
    // range may fall somewhat short of 400 pixels.
    QVERIFY(beyond.width() > 300);
}

void MarkedSliderTest::tipOverAMark() {
    Shown s;
    s.slider.setToolTip("own tip");
    s.slider.setMarks({{250, 250, "bei 250"}, {750, 760, "bei 750"}});
    QCOMPARE(s.tipAt(s.slider.markRect(s.slider.marks()[0]).center().x()), QString("bei 250"));
    // A little beside it still counts: a thin bar is hard to hit.
    QCOMPARE(s.tipAt(s.slider.markRect(s.slider.marks()[0]).right() + 2), QString("bei 250"));
    QCOMPARE(s.tipAt(s.slider.markRect(s.slider.marks()[1]).center().x()), QString("bei 750"));
    // Elsewhere the slider's own tip.
    QCOMPARE(s.tipAt(s.handleCentre(500)), QString("own tip"));
    QToolTip::hideText();
}

void MarkedSliderTest::drawnUnderTheHandle() {
    Shown s;
    s.slider.setMarks({{250, 250, {}}, {500, 500, {}}});
    // Moves the handle onto the second mark; the returned position is not needed.
    s.handleCentre(500);
    const QImage image = s.slider.grab().toImage();
    const QRgb ink = s.slider.palette().color(QPalette::WindowText).rgb();
    const qreal ratio = image.devicePixelRatio();
    const auto inked = [&](QPoint at) {
        // Marks are in logical pixels but the grabbed image is in device pixels: at a ratio of 2,
        // point 10 is read at 20.
        return image.pixel((QPointF(at) * ratio).toPoint()) == ink;
    };
    const QRect free = s.slider.markRect(s.slider.marks()[0]);
    const QRect covered = s.slider.markRect(s.slider.marks()[1]);
    QVERIFY(inked(free.center()));
    QVERIFY(inked(QPoint(free.center().x(), free.top())));
    // The handle stands over the mark at its own value.
    QVERIFY(!inked(covered.center()));
}

// A diamond stands out from a bar at a glance: as wide as it is high, inked
// in its middle and blank in its corners, where a bar is inked.
void MarkedSliderTest::diamondApartFromBar() {
    Shown s;
    const MarkedSlider::Mark bar{250, 250, "Balken"};
    const MarkedSlider::Mark diamond{750, 750, "Raute", MarkedSlider::Style::Diamond};
    s.slider.setMarks({bar, diamond});
    s.handleCentre(0);
    const QRect barRect = s.slider.markRect(bar);
    const QRect diamondRect = s.slider.markRect(diamond);
    QCOMPARE(diamondRect.height(), barRect.height());
    QVERIFY(diamondRect.width() >= diamondRect.height());
    QVERIFY(std::abs(diamondRect.center().x() - s.handleCentre(750)) <= 1);
    s.handleCentre(0);
    const QImage image = s.slider.grab().toImage();
    const QRgb ink = s.slider.palette().color(QPalette::WindowText).rgb();
    const qreal ratio = image.devicePixelRatio();
    const auto inked = [&](QPoint at) {
        return image.pixel((QPointF(at) * ratio).toPoint()) == ink;
    };
    QVERIFY(inked(diamondRect.center()));
    QVERIFY(!inked(diamondRect.topLeft()));
    QVERIFY(!inked(diamondRect.bottomRight()));
    QVERIFY(inked(barRect.topLeft()));
    QCOMPARE(s.tipAt(diamondRect.center().x()), QString("Raute"));
    QToolTip::hideText();
}

// A ring reads apart from the filled diamond: blank in its middle, inked
// on its rim, as wide as the diamond.
void MarkedSliderTest::ringHollowBesideDiamond() {
    Shown s;
    const MarkedSlider::Mark diamond{250, 250, "Raute", MarkedSlider::Style::Diamond};
    const MarkedSlider::Mark ring{750, 750, "Ring", MarkedSlider::Style::Ring};
    s.slider.setMarks({diamond, ring});
    const QRect diamondRect = s.slider.markRect(diamond);
    const QRect ringRect = s.slider.markRect(ring);
    QCOMPARE(ringRect.size(), diamondRect.size());
    s.handleCentre(0);
    const QImage image = s.slider.grab().toImage();
    const QRgb ink = s.slider.palette().color(QPalette::WindowText).rgb();
    const qreal ratio = image.devicePixelRatio();
    const auto inked = [&](QPointF at) { return image.pixel((at * ratio).toPoint()) == ink; };
    QVERIFY(inked(QRectF(diamondRect).center()));
    QVERIFY(!inked(QRectF(ringRect).center()));
    // The rim is smoothed: nearly the ink, somewhere across its top.
    const auto nearInk = [&](QPointF at) {
        return std::abs(qGray(image.pixel((at * ratio).toPoint())) - qGray(ink)) < 64;
    };
    const QPointF rim(QRectF(ringRect).center().x(), ringRect.top() + 1);
    QVERIFY(nearInk(rim) || nearInk(rim + QPointF(0, 1)));
    QCOMPARE(s.tipAt(ringRect.center().x()), QString("Ring"));
    QToolTip::hideText();
}

void MarkedSliderTest::dragSnapsNearAMark_data() {
    QTest::addColumn<int>("beside");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<bool>("snaps");
    QTest::addColumn<int>("percent");
    // How far the handle's centre is dragged to beside the mark's bar, in
    // the widget's pixels, whatever the pixel ratio.
    QTest::newRow("on the mark") << 0 << false << true << 100;
    QTest::newRow("3 px short of it") << -3 << false << true << 100;
    QTest::newRow("3 px beyond it") << 3 << false << true << 100;
    QTest::newRow("6 px short of it") << -6 << false << false << 100;
    QTest::newRow("6 px beyond it") << 6 << false << false << 100;
    QTest::newRow("3 px short with Alt") << -3 << true << false << 100;
    QTest::newRow("on the mark with Alt") << 0 << true << false << 100;
    // The reach grows with the presentation size.
    QTest::newRow("6 px short at 200 %") << -6 << false << true << 200;
    QTest::newRow("10 px short at 200 %") << -10 << false << false << 200;
}

void MarkedSliderTest::dragSnapsNearAMark() {
    QFETCH(int, beside);
    QFETCH(bool, alt);
    QFETCH(bool, snaps);
    QFETCH(int, percent);
    presentation::setPercent(percent);
    const auto designed = qScopeGuard([] { presentation::setPercent(100); });
    Shown s;
    s.slider.setMarks({{100, 100, {}}, {500.4, 500.4, {}}});
    const QRect bar = s.slider.markRect(s.slider.marks()[1]);
    const int target = beside < 0 ? bar.left() + beside : bar.right() + 1 + beside;
    const int start = s.handleCentre(300);
    const int y = s.slider.height() / 2;
    const Qt::KeyboardModifiers keys = alt ? Qt::AltModifier : Qt::NoModifier;
    QTest::mousePress(&s.slider, Qt::LeftButton, keys, QPoint(start, y));
    QVERIFY(s.slider.isSliderDown());
    // Up to beyond its reach, then in one move to the place asked for.
    for (int x = start; x < bar.left() - 12; x += 7) {
        QTest::mouseEvent(QTest::MouseMove, &s.slider, Qt::NoButton, keys, QPoint(x, y));
    }
    QSignalSpy changed(&s.slider, &QSlider::valueChanged);
    QTest::mouseEvent(QTest::MouseMove, &s.slider, Qt::NoButton, keys,
                      QPoint(beside == 0 ? bar.center().x() : target, y));
    if (snaps) {
        // At the mark's own place, reached in one change of the value.
        QCOMPARE(s.slider.value(), 500);
        QCOMPARE(s.slider.snappedMark(), std::optional<std::size_t>(1));
        QCOMPARE(changed.count(), 1);
    } else {
        QVERIFY(s.slider.value() != 500);
        QCOMPARE(s.slider.snappedMark(), std::nullopt);
    }
    QTest::mouseRelease(&s.slider, Qt::LeftButton, keys, QPoint(target, y));
    // A value set from outside is no snap.
    s.slider.setValue(200);
    QCOMPARE(s.slider.snappedMark(), std::nullopt);
}

QTEST_MAIN(MarkedSliderTest)
#include "tst_marked_slider.moc"
