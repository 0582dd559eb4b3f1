#include "Document.h"
#include "SessionExample.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <stdexcept>

class DocumentTest : public QObject {
    Q_OBJECT

private slots:
    void changesAreToldOnceAtTheOutermostEnd_data();
    void changesAreToldOnceAtTheOutermostEnd();
    void viewsAskingForAPictureGetOne();
    void aRedrawInBetweenAnswersTheViews();
    void aFailingLaterPictureLeavesTheDocument();
    void restoreSwitchesTheViewsBack();
    void restorePutsTheCurveWidthBack();
    void restorePutsTheFamilySizeBack();
    void zerosFollowThePolynomial();
    void quotientShowsNoCriticalPointsOfItsNumerator();
};

void DocumentTest::changesAreToldOnceAtTheOutermostEnd_data() {
    QTest::addColumn<int>("what");
    QTest::addColumn<int>("expected");
    QTest::newRow("coefficient") << 0 << int(Document::Change::Function);
    QTest::newRow("negative zero") << 1 << int(Document::Change::Function);
    QTest::newRow("radius") << 2 << int(Document::Change::Circle);
    QTest::newRow("view") << 3 << int(Document::Change::View);
    QTest::newRow("colour") << 4 << int(Document::Change::Colours);
    QTest::newRow("a view shown") << 5 << int(Document::Change::Views);
    QTest::newRow("nothing") << 6 << 0;
    QTest::newRow("denominator") << 7 << int(Document::Change::Function);
}

void DocumentTest::changesAreToldOnceAtTheOutermostEnd() {
    QFETCH(int, what);
    QFETCH(int, expected);
    modKomplex model = squareMinusOne();
    Document document(model);
    document.addView("menRegler", false);
    QSignalSpy changed(&document, &Document::changed);
    document.begin();
    document.begin();
    switch (what) {
    case 0:
        model.KoeffRe[0] = 2;
        break;
    case 1:
        model.KoeffIm[1] = -0.0;
        break;
    case 2:
        model.Radius = 2;
        break;
    case 3:
        model.setView(-1, 1, -1, 1, 0.5, 0.5);
        break;
    case 4:
        model.FarbeBild = 0x00FF00;
        break;
    case 5:
        document.setShown("menRegler", true);
        break;
    case 7:
        model.NennerRe = {1, 1};
        model.NennerIm = {0, 0};
        break;
    }
    document.end();
    QCOMPARE(changed.size(), 0);
    document.end();
    if (expected == 0) {
        QCOMPARE(changed.size(), 0);
        return;
    }
    QCOMPARE(changed.size(), 1);
    QCOMPARE(int(changed[0][0].value<Document::Changes>()), expected);
}

void DocumentTest::viewsAskingForAPictureGetOne() {
    modKomplex model = squareMinusOne();
    Document document(model);
    int drawn = 0;
    document.setPainter([&](bool fit) {
        QVERIFY(!fit);
        ++drawn;
    });
    document.begin();
    for (int i = 0; i < 6; ++i) {
        document.redrawLater();
    }
    QCOMPARE(drawn, 0);
    document.end();
    QCOMPARE(drawn, 1);
    QCOMPARE(document.frames(), 1);
    // Outside a transaction it draws at once.
    document.redrawLater();
    QCOMPARE(drawn, 2);
}

void DocumentTest::aRedrawInBetweenAnswersTheViews() {
    modKomplex model = squareMinusOne();
    Document document(model);
    QList<bool> drawn;
    document.setPainter([&](bool fit) { drawn << fit; });
    document.begin();
    document.redrawLater();
    document.redraw(true);
    document.end();
    QCOMPARE(drawn, QList<bool>{true});
    // A view switched after the picture still gets its own.
    document.begin();
    document.redraw(true);
    document.redrawLater();
    document.end();
    QCOMPARE(drawn, (QList<bool>{true, true, false}));
}

void DocumentTest::aFailingLaterPictureLeavesTheDocument() {
    modKomplex model = squareMinusOne();
    Document document(model);
    document.setPainter([&](bool) {
        model.RandLinks = -7;
        throw std::runtime_error("no picture");
    });
    document.begin();
    document.redrawLater();
    document.end();
    QCOMPARE(model.RandLinks, squareMinusOne().RandLinks);
    QCOMPARE(document.frames(), 0);
}

void DocumentTest::restoreSwitchesTheViewsBack() {
    modKomplex model = squareMinusOne();
    Document document(model);
    document.addView("menNullstellen", false);
    document.addView("menRegler", true);
    const Document::Snapshot before = document.snapshot();
    document.setShown("menNullstellen", true);
    document.setShown("menRegler", false);
    model.Radius = 3;
    QSignalSpy shown(&document, &Document::viewShown);
    document.restore(before);
    QCOMPARE(model.Radius, squareMinusOne().Radius);
    QCOMPARE(document.views(), before.views);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0][0].toString(), QString("menNullstellen"));
    QCOMPARE(shown[0][1].toBool(), false);
}

void DocumentTest::restorePutsTheCurveWidthBack() {
    modKomplex model = squareMinusOne();
    Document document(model);
    QCOMPARE(document.curveWidth(), 1);
    QSignalSpy changed(&document, &Document::curveWidthChanged);
    const Document::Snapshot before = document.snapshot();
    document.setCurveWidth(3);
    document.setCurveWidth(3);
    QCOMPARE(changed.size(), 1);
    document.restore(before);
    QCOMPARE(document.curveWidth(), 1);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed[1][0].toInt(), 1);
}

void DocumentTest::restorePutsTheFamilySizeBack() {
    modKomplex model = squareMinusOne();
    Document document(model);
    QSignalSpy changed(&document, &Document::familySizeChanged);
    const Document::Snapshot before = document.snapshot();
    document.setFamilySize({6, 8});
    document.setFamilySize({6, 8});
    QCOMPARE(changed.size(), 1);
    document.restore(before);
    QCOMPARE(document.familySize(), family::Size{});
    QCOMPARE(changed.size(), 2);
}

void DocumentTest::zerosFollowThePolynomial() {
    modKomplex model = squareMinusOne();
    Document document(model);
    QCOMPARE(document.zeros().zeros.size(), std::size_t(2));
    model.setDegree(1);
    model.KoeffRe = {1, 1};
    model.KoeffIm = {0, 0};
    const ZeroSet& zeros = document.zeros();
    QCOMPARE(zeros.zeros.size(), std::size_t(1));
    QVERIFY(std::abs(zeros.zeros[0].re + 1) < 1e-12);
}

void DocumentTest::quotientShowsNoCriticalPointsOfItsNumerator() {
    modKomplex model = squareMinusOne();
    Document document(model);
    QCOMPARE(document.criticalPoints().zeros.size(), std::size_t(1));
    model.NennerRe = {-1, 1};
    model.NennerIm = {0, 0};
    QCOMPARE(document.criticalPoints().zeros.size(), std::size_t(0));
}

QTEST_GUILESS_MAIN(DocumentTest)
#include "tst_document.moc"
