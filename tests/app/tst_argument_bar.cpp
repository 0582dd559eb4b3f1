#include "ApplicationLook.h"
#include "ArgumentBar.h"
#include "ArgumentView.h"
#include "MainWindowFixture.h"
#include "PointerRow.h"
#include "TwipsOracle.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QThreadPool>

#include <cmath>
#include <vector>

namespace {

// f(z) = z^2 - 1, entered, nothing drawn yet.
const std::vector<double> squareLessOne = {-1, 0, 1};

// A status-bar field's text, or "(hidden)".
QString field(const MainWindowFixture& w, const char* name) {
    const auto* label = w.control<QLabel>(name);
    return label && label->isVisible() ? label->text() : QString("(hidden)");
}
// The client area, once the layout has taken in the newest texts.
QSize clientTwips(const MainWindowFixture& w) {
    QCoreApplication::sendPostedEvents();
    return inTwips(w.window.centralWidget()->size());
}
// Whether the field, at its laid-out width, shows the text without cutting it.
bool showsWhole(const MainWindowFixture& w, const char* name, const QString& text) {
    const auto* label = w.control<QLabel>(name);
    return label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(text);
}
// The circle of `radius` around re + 0i, set through both circle commands.
void circle(MainWindowFixture& w, const QString& radius, const QString& re = "0") {
    w.prompts.answers = {re, "0"};
    w.trigger("menZentrum");
    w.prompts.answers = {radius};
    w.trigger("menRadius");
}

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
    void texts_data();
    void texts();
    void quotientTexts_data();
    void quotientTexts();
    void classConfigurations_data();
    void classConfigurations();
    void exactCount_data();
    void exactCount();
    void quotientCounts_data();
    void quotientCounts();
    void newCircleCancelsExactCount();
    void longestTextsShowWhole();
    void longestQuotientTextsShowWhole();
    void zeroPolynomial();
    void pointerField();
    void crossesMarkZerosInView();
};

void ArgumentBarTest::offAtFirstStartAndDesignedWindow() {
    MainWindowFixture w;
    w.setPolynomial(squareLessOne);
    QVERIFY(w.show());
    QVERIFY(!w.item("menStatusleiste")->isChecked());
    QVERIFY(!w.item("menNullstellen")->isChecked());
    QVERIFY(!w.window.findChild<QStatusBar*>());
    QCOMPARE(w.window.centralWidget()->size() * twipsPerPixel, QSize(8760, 6465));
}

void ArgumentBarTest::barKeepsClientAreaAndIsRemembered() {
    int height = 0;
    {
        // No polynomial yet.
        MainWindowFixture w;
        QVERIFY(w.show());
        height = w.window.height();
        w.trigger("menStatusleiste");
        w.trigger("menNullstellen");
        auto* bar = w.window.findChild<QStatusBar*>();
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(w.window.centralWidget()->size() * twipsPerPixel, QSize(8760, 6465));
        QCOMPARE(w.window.height(), height + bar->height());
        // Before the first polynomial is drawn, the counts are empty.
        QCOMPARE(field(w, "umlaufzahl"), QString());
        QCOMPARE(field(w, "nullstellen"), QString());
    }
    // The next start remembers both.
    MainWindowFixture again;
    QVERIFY(again.show());
    QVERIFY(again.item("menStatusleiste")->isChecked());
    QVERIFY(again.item("menNullstellen")->isChecked());
    auto* bar = again.window.findChild<QStatusBar*>();
    QVERIFY(bar && bar->isVisible());
    QCOMPARE(again.window.centralWidget()->size() * twipsPerPixel, QSize(8760, 6465));

    // Switched off, the window is the designed one again.
    again.trigger("menStatusleiste");
    QVERIFY(!bar->isVisible());
    QCOMPARE(again.window.height(), height);
    QCOMPARE(again.window.centralWidget()->size() * twipsPerPixel, QSize(8760, 6465));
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
    MainWindowFixture w;
    w.setPolynomial(squareLessOne);
    QVERIFY(w.show());
    w.trigger("menStatusleiste");
    circle(w, radius, centre);
    QCOMPARE(field(w, "umlaufzahl"), winding);
    QCOMPARE(field(w, "nullstellen"), zeros);
    QVERIFY(showsWhole(w, "umlaufzahl", winding));
    QVERIFY(showsWhole(w, "nullstellen", zeros));
    QCOMPARE(clientTwips(w), QSize(8760, 6465));
    QVERIFY(w.prompts.warned.empty());
}

// Each verdict of the argument principle in words: a number only where one
// of the two computations proved it, with a note where it came from the
// other one, and the same words in both fields where neither did.
void ArgumentBarTest::texts_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("winding");
    QTest::addColumn<QString>("zeros");
    const QString onCircle = "nicht definiert (Nullstelle auf dem Kreis)";
    const QString tooMuchWork = "nicht bestimmbar (zu viel Rechenaufwand)";
    QTest::newRow("both proved") << int(ArgumentCounts::Proved) << 3 << "Umlaufzahl um 0: 3"
                                 << "Nullstellen im Kreis: 3";
    QTest::newRow("from the zeros")
        << int(ArgumentCounts::FromZeros) << 0 << "Umlaufzahl um 0: 0 (aus den Nullstellen)"
        << "Nullstellen im Kreis: 0";
    QTest::newRow("from the winding number")
        << int(ArgumentCounts::FromWinding) << 2 << "Umlaufzahl um 0: 2"
        << "Nullstellen im Kreis: 2 (aus der Umlaufzahl)";
    QTest::newRow("a zero on the circle")
        << int(ArgumentCounts::OnCircle) << 0 << "Umlaufzahl um 0: " + onCircle
        << "Nullstellen im Kreis: " + onCircle;
    QTest::newRow("exact count running")
        << int(ArgumentCounts::Undecided) << 0 << "Umlaufzahl um 0: wird berechnet …"
        << "Nullstellen im Kreis: wird berechnet …";
    QTest::newRow("exact count") << int(ArgumentCounts::Exact) << 4 << "Umlaufzahl um 0: 4"
                                 << "Nullstellen im Kreis: 4";
    QTest::newRow("exact count past its limit")
        << int(ArgumentCounts::TooMuchWork) << 0 << "Umlaufzahl um 0: " + tooMuchWork
        << "Nullstellen im Kreis: " + tooMuchWork;
    QTest::newRow("zero polynomial") << int(ArgumentCounts::ZeroPolynomial) << 0
                                     << "Umlaufzahl um 0: " + onCircle << "f ist das Nullpolynom";
}

void ArgumentBarTest::texts() {
    QFETCH(int, state);
    QFETCH(int, number);
    QFETCH(QString, winding);
    QFETCH(QString, zeros);
    const ArgumentCounts counts{static_cast<ArgumentCounts::State>(state), number};
    QCOMPARE(ArgumentBar::windingText(counts), winding);
    QCOMPARE(ArgumentBar::zerosText(counts), zeros);
}

// A quotient's row: the zeros of p and of q each proved one way or
// another, the winding number their difference. A count that the curve of
// p (or q) proved is a plain number: the bar shows the winding of p/q.
void ArgumentBarTest::quotientTexts_data() {
    QTest::addColumn<int>("zerosState");
    QTest::addColumn<int>("zeros");
    QTest::addColumn<int>("polesState");
    QTest::addColumn<int>("poles");
    QTest::addColumn<QStringList>("texts");
    const QString poleOn = "nicht definiert (Polstelle auf dem Kreis)";
    QTest::newRow("both from their curves")
        << int(ArgumentCounts::FromWinding) << 2 << int(ArgumentCounts::FromWinding) << 1
        << QStringList{"Umlaufzahl um 0: 1", "Nullstellen im Kreis: 2", "Polstellen im Kreis: 1"};
    QTest::newRow("zeros from the curve, poles exactly")
        << int(ArgumentCounts::FromWinding) << 2 << int(ArgumentCounts::Exact) << 2
        << QStringList{"Umlaufzahl um 0: 0", "Nullstellen im Kreis: 2", "Polstellen im Kreis: 2"};
    QTest::newRow("both proved twice")
        << int(ArgumentCounts::Proved) << 1 << int(ArgumentCounts::Proved) << 3
        << QStringList{"Umlaufzahl um 0: -2", "Nullstellen im Kreis: 1", "Polstellen im Kreis: 3"};
    QTest::newRow("a pole on the circle")
        << int(ArgumentCounts::FromWinding) << 2 << int(ArgumentCounts::OnCircle) << 0
        << QStringList{"Umlaufzahl um 0: " + poleOn, "Nullstellen im Kreis: 2",
                       "Polstellen im Kreis: " + poleOn};
    QTest::newRow("poles being computed")
        << int(ArgumentCounts::FromWinding) << 2 << int(ArgumentCounts::Undecided) << 0
        << QStringList{"Umlaufzahl um 0: wird berechnet …", "Nullstellen im Kreis: 2",
                       "Polstellen im Kreis: wird berechnet …"};
}

void ArgumentBarTest::quotientTexts() {
    QFETCH(int, zerosState);
    QFETCH(int, zeros);
    QFETCH(int, polesState);
    QFETCH(int, poles);
    QFETCH(QStringList, texts);
    const QuotientCounts counts{{static_cast<ArgumentCounts::State>(zerosState), zeros},
                                {static_cast<ArgumentCounts::State>(polesState), poles}};
    QCOMPARE(
        QStringList({ArgumentBar::quotientWindingText(counts),
                     ArgumentBar::quotientZerosText(counts), ArgumentBar::polesText(counts.poles)}),
        texts);
}

// Circles where the bar once said "nicht definiert (Nullstelle auf dem
// Kreis)" although no zero lies on them, through the window as a class sees
// it: far from 0 against their size, and around a zero typed expanded.
void ArgumentBarTest::classConfigurations_data() {
    QTest::addColumn<std::vector<double>>("coefficients");
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("winding");
    QTest::addColumn<QString>("zeros");
    const std::vector<double> far15{-1e15, 1};
    const std::vector<double> fifth{-1, 5, -10, 10, -5, 1};
    QTest::newRow("z - 1e15 around 1e15, r = 10") << far15 << "1e15"
                                                  << "10"
                                                  << "Umlaufzahl um 0: 1"
                                                  << "Nullstellen im Kreis: 1";
    QTest::newRow("z - 1e15 around 1e15, r = 1000") << far15 << "1e15"
                                                    << "1000"
                                                    << "Umlaufzahl um 0: 1"
                                                    << "Nullstellen im Kreis: 1";
    QTest::newRow("z - 1e15 around 1e15, r = 1") << far15 << "1e15"
                                                 << "1"
                                                 << "Umlaufzahl um 0: 1"
                                                 << "Nullstellen im Kreis: 1";
    QTest::newRow("z - 1e12 around 1e12, r = 1") << std::vector<double>{-1e12, 1} << "1e12"
                                                 << "1"
                                                 << "Umlaufzahl um 0: 1"
                                                 << "Nullstellen im Kreis: 1";
    QTest::newRow("(z - 1)^5 around 1, r = 0.01") << fifth << "1"
                                                  << "0.01"
                                                  << "Umlaufzahl um 0: 5"
                                                  << "Nullstellen im Kreis: 5";
    // A quintuple zero 0.001 from the circle: the curve's bounds cannot
    // follow it there, the inclusion discs can.
    QTest::newRow("(z - 1)^5 around 0, r = 0.999") << fifth << "0"
                                                   << "0.999"
                                                   << "Umlaufzahl um 0: 0 (aus den Nullstellen)"
                                                   << "Nullstellen im Kreis: 0";
    QTest::newRow("(z - 1)^5 around 0, r = 1.001") << fifth << "0"
                                                   << "1.001"
                                                   << "Umlaufzahl um 0: 5 (aus den Nullstellen)"
                                                   << "Nullstellen im Kreis: 5";
}

void ArgumentBarTest::classConfigurations() {
    QFETCH(std::vector<double>, coefficients);
    QFETCH(QString, centre);
    QFETCH(QString, radius);
    QFETCH(QString, winding);
    QFETCH(QString, zeros);
    MainWindowFixture w;
    w.setPolynomial(coefficients);
    QVERIFY(w.show());
    w.trigger("menStatusleiste");
    circle(w, radius, centre);
    QVERIFY(w.prompts.warned.empty());
    QCOMPARE(field(w, "umlaufzahl"), winding);
    QCOMPARE(field(w, "nullstellen"), zeros);
    QVERIFY(showsWhole(w, "umlaufzahl", winding));
    QVERIFY(showsWhole(w, "nullstellen", zeros));
}

// z^n - a with a a rounding beside 1: the zeros lie closer to the unit
// circle than floating point can tell, on the side of a. The exact count
// decides in the background; meanwhile the bar says it is computing.
void ArgumentBarTest::exactCount_data() {
    QTest::addColumn<int>("degree");
    QTest::addColumn<double>("a");
    QTest::addColumn<int>("inside");
    QTest::newRow("z^18 - (1 + 2^-52)") << 18 << 1 + 0x1p-52 << 0;
    QTest::newRow("z^66 - (1 - 2^-53)") << 66 << 1 - 0x1p-53 << 66;
}

void ArgumentBarTest::exactCount() {
    QFETCH(int, degree);
    QFETCH(double, a);
    QFETCH(int, inside);
    std::vector<double> re(degree + 1);
    re[0] = -a;
    re[degree] = 1;
    MainWindowFixture w;
    w.setPolynomial(re);
    QVERIFY(w.show());
    w.trigger("menStatusleiste");
    circle(w, "0.9");
    QCOMPARE(field(w, "umlaufzahl"), QString("Umlaufzahl um 0: 0"));
    // The radius alone, a change that the count it starts outlives.
    w.prompts.answers = {"1"};
    w.trigger("menRadius");
    QCOMPARE(field(w, "umlaufzahl"), QString("Umlaufzahl um 0: wird berechnet …"));
    QCOMPARE(field(w, "nullstellen"), QString("Nullstellen im Kreis: wird berechnet …"));
    const QString winding = QString("Umlaufzahl um 0: %1").arg(inside);
    QTRY_COMPARE(field(w, "umlaufzahl"), winding);
    QCOMPARE(field(w, "nullstellen"), QString("Nullstellen im Kreis: %1").arg(inside));
    // The export's notes decide at once.
    QCOMPARE(countTexts(w.window.document()), QStringList({winding, field(w, "nullstellen")}));
}

void ArgumentBarTest::quotientCounts_data() {
    QTest::addColumn<std::vector<double>>("pRe");
    QTest::addColumn<std::vector<double>>("pIm");
    QTest::addColumn<std::vector<double>>("qRe");
    QTest::addColumn<std::vector<double>>("qIm");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("winding");
    QTest::addColumn<QString>("zeros");
    QTest::addColumn<QString>("poles");

    // z^2 / ((z - 1)(z + 2i)): zeros 0, 0; poles 1 and -2i.
    const std::vector<double> squareRe{0, 0, 1};
    const std::vector<double> squareIm{0, 0, 0};
    const std::vector<double> lectureRe{0, -1, 1};
    const std::vector<double> lectureIm{-2, 2, 0};
    const QString poleOn = "nicht definiert (Polstelle auf dem Kreis)";
    const QString zeroOn = "nicht definiert (Nullstelle auf dem Kreis)";
    const auto lecture = [&](const char* name, const QString& radius, const QString& winding,
                             const QString& zeros, const QString& poles) {
        QTest::newRow(name) << squareRe << squareIm << lectureRe << lectureIm << radius << winding
                            << zeros << poles;
    };
    lecture("r = 0.5", "0.5", "2", "2", "0");
    lecture("r = 1.5", "1.5", "1", "2", "1");
    lecture("r = 3", "3", "0", "2", "2");
    lecture("r = 1, pole 1 on it", "1", poleOn, "2", poleOn);
    lecture("r = 2, pole -2i on it", "2", poleOn, "2", poleOn);
    // Discs cannot tell a pole 2^-52 inside from one on the circle.
    lecture("r = 1 + 2^-52", "1.0000000000000002", "1", "2", "1");
    lecture("r = 2 - 2^-51", "1.9999999999999996", "1", "2", "1");
    // (z - i)/(z + i) maps circles to circles, and the unit circle through
    // its zero and its pole to a line.
    QTest::newRow("Möbius on r = 2")
        << std::vector<double>{0, 1} << std::vector<double>{-1, 0} << std::vector<double>{0, 1}
        << std::vector<double>{1, 0} << "2"
        << "0"
        << "1"
        << "1";
    QTest::newRow("Möbius on r = 1")
        << std::vector<double>{0, 1} << std::vector<double>{-1, 0} << std::vector<double>{0, 1}
        << std::vector<double>{1, 0} << "1" << poleOn << zeroOn << poleOn;
    // A constant numerator: f has poles and no zeros.
    QTest::newRow("1/z on r = 1") << std::vector<double>{1} << std::vector<double>{0}
                                  << std::vector<double>{0, 1} << std::vector<double>{0, 0} << "1"
                                  << "-1"
                                  << "0"
                                  << "1";
    QTest::newRow("2i/(z - 1)^2 on r = 0.5")
        << std::vector<double>{0} << std::vector<double>{2} << std::vector<double>{1, -2, 1}
        << std::vector<double>{0, 0, 0} << "0.5"
        << "0"
        << "0"
        << "0";
    QTest::newRow("2i/(z - 1)^2 on r = 3")
        << std::vector<double>{0} << std::vector<double>{2} << std::vector<double>{1, -2, 1}
        << std::vector<double>{0, 0, 0} << "3"
        << "-2"
        << "0"
        << "2";
}

void ArgumentBarTest::quotientCounts() {
    QFETCH(std::vector<double>, pRe);
    QFETCH(std::vector<double>, pIm);
    QFETCH(std::vector<double>, qRe);
    QFETCH(std::vector<double>, qIm);
    QFETCH(QString, radius);
    QFETCH(QString, winding);
    QFETCH(QString, zeros);
    QFETCH(QString, poles);
    MainWindowFixture w;
    w.setPolynomial(pRe, pIm);
    w.model.NennerRe = qRe;
    w.model.NennerIm = qIm;
    QVERIFY(w.show());
    w.trigger("menStatusleiste");
    circle(w, radius);
    const QStringList expected{"Umlaufzahl um 0: " + winding, "Nullstellen im Kreis: " + zeros,
                               "Polstellen im Kreis: " + poles};
    QTRY_COMPARE(field(w, "umlaufzahl"), expected[0]);
    QTRY_COMPARE(field(w, "polstellen"), expected[2]);
    QCOMPARE(field(w, "nullstellen"), expected[1]);
    QCOMPARE(countTexts(w.window.document()), expected);

    // Back to a polynomial: the poles' field goes.
    w.draw({-1, 0, 1});
    QCOMPARE(field(w, "polstellen"), QString("(hidden)"));
}

// A count that a new circle overtook never reaches the bar, even when it
// ends after the new circle's counts are shown.
void ArgumentBarTest::newCircleCancelsExactCount() {
    std::vector<double> re(67);
    re[0] = -(1 - 0x1p-53);
    re[66] = 1;
    MainWindowFixture w;
    w.setPolynomial(re);
    QVERIFY(w.show());
    w.trigger("menStatusleiste");
    circle(w, "1");
    QCOMPARE(field(w, "nullstellen"), QString("Nullstellen im Kreis: wird berechnet …"));
    circle(w, "0.5");
    QCOMPARE(field(w, "nullstellen"), QString("Nullstellen im Kreis: 0"));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(field(w, "umlaufzahl"), QString("Umlaufzahl um 0: 0"));
    QCOMPARE(field(w, "nullstellen"), QString("Nullstellen im Kreis: 0"));
}

// Where the exact count passes its limit, both fields say so in full at the
// designed width, the longest texts of the bar.
void ArgumentBarTest::longestTextsShowWhole() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.trigger("menStatusleiste");
    circle(w, "0.5");
    auto* bar = w.window.findChild<ArgumentBar*>();
    QVERIFY(bar);
    bar->showCounts({ArgumentCounts::TooMuchWork, 0});
    const QString undecided = "nicht bestimmbar (zu viel Rechenaufwand)";
    QCOMPARE(field(w, "umlaufzahl"), "Umlaufzahl um 0: " + undecided);
    QCOMPARE(field(w, "nullstellen"), "Nullstellen im Kreis: " + undecided);
    QVERIFY(showsWhole(w, "umlaufzahl", field(w, "umlaufzahl")));
    QVERIFY(showsWhole(w, "nullstellen", field(w, "nullstellen")));
    QCOMPARE(clientTwips(w), QSize(8760, 6465));
}

// A quotient's three counts each show their longest texts whole at the
// designed width, and the row its poles take grows the window, not the
// picture; back to a polynomial, the window is as it was.
void ArgumentBarTest::longestQuotientTextsShowWhole() {
    MainWindowFixture w;
    w.setPolynomial(squareLessOne);
    QVERIFY(w.show());
    w.trigger("menStatusleiste");
    circle(w, "1");
    const int height = w.window.height();
    QCOMPARE(clientTwips(w), QSize(8760, 6465));
    // z^2 / ((z - 1)(z + 2i)), its pole 1 on the circle.
    w.prompts.answers = {"z^2/((z-1)(z+2i))"};
    w.trigger("menFormel");
    const QString poleOn = "nicht definiert (Polstelle auf dem Kreis)";
    QTRY_COMPARE(field(w, "polstellen"), "Polstellen im Kreis: " + poleOn);
    QCOMPARE(field(w, "umlaufzahl"), "Umlaufzahl um 0: " + poleOn);
    QCOMPARE(clientTwips(w), QSize(8760, 6465));
    auto* bar = w.window.findChild<ArgumentBar*>();
    QVERIFY(bar);
    const ArgumentCounts tooMuchWork{ArgumentCounts::TooMuchWork, 0};
    const ArgumentCounts onCircle{ArgumentCounts::OnCircle, 0};
    const ArgumentCounts many{ArgumentCounts::Exact, 66};
    for (const QuotientCounts& counts :
         {QuotientCounts{tooMuchWork, tooMuchWork}, QuotientCounts{many, onCircle},
          QuotientCounts{onCircle, many}}) {
        bar->showQuotientCounts(counts);
        for (const char* name : {"umlaufzahl", "nullstellen", "polstellen"}) {
            QVERIFY2(showsWhole(w, name, field(w, name)), qPrintable(field(w, name)));
        }
    }
    QCOMPARE(clientTwips(w), QSize(8760, 6465));
    w.prompts.answers = {"z^2 - 1"};
    w.trigger("menFormel");
    QCOMPARE(field(w, "polstellen"), QString("(hidden)"));
    QCOMPARE(clientTwips(w), QSize(8760, 6465));
    QCOMPARE(w.window.height(), height);
}

void ArgumentBarTest::zeroPolynomial() {
    MainWindowFixture w;
    w.setPolynomial({0, 0});
    QVERIFY(w.show());
    circle(w, "1");
    // Switched on after the drawing, the bar counts at once.
    w.trigger("menStatusleiste");
    QCOMPARE(field(w, "nullstellen"), QString("f ist das Nullpolynom"));
    QCOMPARE(field(w, "umlaufzahl"),
             QString("Umlaufzahl um 0: nicht definiert (Nullstelle auf dem Kreis)"));
}

void ArgumentBarTest::pointerField() {
    MainWindowFixture w;
    w.setPolynomial(squareLessOne);
    QVERIFY(w.show());
    w.trigger("menStatusleiste");
    circle(w, "2");
    PlotArea* plot = w.plot;
    w.hover(w.inner(40, 30));
    QVERIFY(!field(w, "zeiger").isEmpty());
    // A text arriving in an empty field never takes room from the picture.
    QCOMPARE(clientTwips(w), QSize(8760, 6465));
    // The pointer's number as the tooltip has it, rounded, and its image,
    // whatever else is shown.
    const QString row = field(w, "zeiger");
    QVERIFY2(row.startsWith("z = ") && row.contains("    f(z) = "), qPrintable(row));
    const QString rounded = roundedFrom(row.mid(4), plot->toolTip());
    QVERIFY2(rounded.isEmpty(), qPrintable(rounded));
    // The longest number texts there are, in all four parts.
    const QString longest = "-1,23457E-300 - 1,23457E-300i";
    QVERIFY(showsWhole(w, "zeiger", "z = " + longest + "    f(z) = " + longest));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(plot, &leave);
    QCOMPARE(field(w, "zeiger"), QString());
}

void ArgumentBarTest::crossesMarkZerosInView() {
    MainWindowFixture w;
    w.setPolynomial(squareLessOne);
    QVERIFY(w.show());
    circle(w, "2");
    const QImage designed = w.picture();
    w.trigger("menNullstellen");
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

    w.trigger("menNullstellen");
    QCOMPARE(w.picture(), designed);
}

QTEST_MAIN(ArgumentBarTest)
#include "tst_argument_bar.moc"
