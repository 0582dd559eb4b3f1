/*
 * Checks two independent ways of counting the zeros of a polynomial inside a circle: the winding
 * number of the sampled image curve, and the discs the zero finder puts round each zero. A row of
 * coefficients, centre and radius becomes a modKomplex through mapping; winding samples the circle
 * and hands the curve to windingNumber, while findZeros and countZeros take the other path.
 * argumentCounts joins both answers into the state and number that the later tests examine.
 * Expected values come from zeros known by construction or from the exact rational count in
 * ExactCount.h. A count may be left open in many tests, but a number that is given has to be the
 * right one.
 */
#include "ArgumentPrinciple.h"
#include "CentredPolynomial.h"
#include "ExactCount.h"
#include "PolynomialOracle.h"
#include "Winding.h"
#include "Zeros.h"
#include "modKomplex.h"

#include <QElapsedTimer>
#include <QTest>

#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

// Intervals, not points: each curve holds segments + 1 = 1001 samples, the last closing the circle
// at the angle of the first. The literal 1000 in sampled and in the half step Pi() / 1000 of
// knownCounts_data has to change together with this.
constexpr int segments = 1000;

// Coefficients run from the constant term up, so {0.25, 1} is z + 0.25 of degree 1. The degree is
// the size less one, which needs at least one coefficient. Zeros at the top are kept, so the
// model's degree can be higher than the polynomial's true one; several tests rely on that.
modKomplex mapping(const Coefficients& coefficients, double centreRe, double centreIm,
                   double radius) {
    modKomplex model;
    model.setStartValues();
    model.setDegree(static_cast<std::int16_t>(coefficients.size() - 1));
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
        model.KoeffRe[k] = coefficients[k].real();
        model.KoeffIm[k] = coefficients[k].imag();
    }
    model.ZentrumRe = centreRe;
    model.ZentrumIm = centreIm;
    model.Radius = radius;
    return model;
}

// The samples as the redraw takes them: f at the angles (2*pi*k)/1000 with
// 2*pi formed as Pi() + Pi().
struct Curve {
    std::vector<double> cosT, sinT, re, im;
    // What Bilder returned. samplesThatCannotBeUsed takes the samples from this index on as
    // unusable and overwrites them before it hands the curve on.
    std::size_t finite;
};

Curve sampled(const modKomplex& model) {
    Curve curve{std::vector<double>(segments + 1), std::vector<double>(segments + 1),
                std::vector<double>(segments + 1), std::vector<double>(segments + 1), 0};
    const double twoPi = modKomplex::Pi() + modKomplex::Pi();
    for (int k = 0; k <= segments; ++k) {
        const double t = twoPi * k / 1000.0;
        curve.cosT[k] = std::cos(t);
        curve.sinT[k] = std::sin(t);
    }
    // Bilder writes through bare pointers, so re and im must already have segments + 1 elements,
    // as the constructor call above gives them.
    curve.finite = model.Bilder(curve.cosT.data(), curve.sinT.data(), segments + 1, curve.re.data(),
                                curve.im.data());
    return curve;
}

// Empty when the curve does not settle a number. The model goes along with the samples, and both
// must describe the same circle, so the curve is taken anew from the model on each call.
std::optional<int> winding(const modKomplex& model) {
    const Curve curve = sampled(model);
    return windingNumber(model, curve.cosT, curve.sinT, curve.re, curve.im);
}

// Uses the countZeros that gets only discs, centre and radius. On zeros that lie on the circle it
// is expected to stop at MeetsCircle; the overload that takes the model is the one the tests
// expect to reach OnCircle.
ZeroCount zerosInside(const modKomplex& model) {
    return countZeros(findZeros(model), model.ZentrumRe, model.ZentrumIm, model.Radius);
}

// The vector starts out as n + 1 zeros and only the top one is set: power(2) is {0, 0, 1}.
Coefficients power(int n, Complex factor = 1) {
    Coefficients c(n + 1);
    c[n] = factor;
    return c;
}

using polynomialOracle::fromRoots;

// A common factor moves no zero, so the expected count of a scaled polynomial stays that of the
// original while the size of its values changes.
Coefficients scaled(Coefficients c, double factor) {
    for (Complex& a : c) {
        a *= factor;
    }
    return c;
}

// States are compared as text so that a failed comparison prints their names instead of bare enum
// numbers. A value outside the cases gives "?", which matches no expected name.
const char* stateName(ZeroCount::State state) {
    switch (state) {
    case ZeroCount::Counted:
        return "Counted";
    case ZeroCount::MeetsCircle:
        return "MeetsCircle";
    case ZeroCount::OnCircle:
        return "OnCircle";
    case ZeroCount::Uncertain:
        return "Uncertain";
    case ZeroCount::ZeroPolynomial:
        return "ZeroPolynomial";
    }
    return "?";
}

// Gives a missing count a text of its own, so it can be compared with a number without reading an
// empty optional, and a failure shows "undefined" on the side that had none.
QByteArray describe(std::optional<int> n) {
    return n ? QByteArray::number(*n) : QByteArray("undefined");
}

// -1 in a table: a zero lies on the circle, so neither count may be a number.
constexpr int onCircle = -1;

const char* stateName(ArgumentCounts::State state) {
    switch (state) {
    case ArgumentCounts::Proved:
        return "Proved";
    case ArgumentCounts::FromZeros:
        return "FromZeros";
    case ArgumentCounts::FromWinding:
        return "FromWinding";
    case ArgumentCounts::OnCircle:
        return "OnCircle";
    case ArgumentCounts::Undecided:
        return "Undecided";
    case ArgumentCounts::ZeroPolynomial:
        return "ZeroPolynomial";
    case ArgumentCounts::Exact:
        return "Exact";
    case ArgumentCounts::TooMuchWork:
        return "TooMuchWork";
    }
    return "?";
}

// One row of the far and multiple table, named after what it shows.
void addRow(const QByteArray& name, const Coefficients& c, Complex centre, double radius,
            bool mustDecide = false) {
    // The order of the values has to match the columns declared in farAndMultiple_data:
    // coefficients, both parts of the centre, radius, decidable. Qt Test checks their types only
    // when the row is filled, not when this is compiled.
    QTest::newRow(name.constData()) << c << centre.real() << centre.imag() << radius << mustDecide;
}

} // namespace

// Qt Test runs initTestCase first and then each slot, once for every row its _data partner adds.
// Slots share no members, so a test can be run alone or moved without touching the others.
class ArgumentTest : public QObject {
    Q_OBJECT

private slots:
    // As the program itself runs the solver: one worker a solve.
    void initTestCase() {
        // A value already set in the environment wins, so the tests can be run with another number
        // of workers without a change here.
        if (qEnvironmentVariableIsEmpty("MPS_JOBS")) {
            qputenv("MPS_JOBS", "1");
        }
    }

    // Coefficients near the top of the double range beside small ones made
    // the solver die of a floating-point trap; now the count stays open.
    void extremeRangeStaysUncertain() {
        modKomplex m;
        m.setStartValues();
        m.setDegree(17);
        // With a_17 = 0.001 and a_16 = -1e308i the 17 zeros add up to -a_16 / a_17 = 1e311i. At
        // least one of them is therefore larger than the largest double, about 1.8e308, and no
        // list of double centres can hold them all.
        m.KoeffRe[17] = 0.001;
        m.KoeffIm[16] = -1e308;
        m.KoeffIm[0] = 1;
        const ZeroSet zeros = findZeros(m);
        QCOMPARE(zeros.state, ZeroSet::Failed);
        // A failed solve has to stay recognisable after counting; an empty list read as "no zeros"
        // would turn into a certain 0.
        QCOMPARE(countZeros(zeros, 0, 0, 1).state, ZeroCount::Uncertain);
    }

    void knownCounts_data() {
        QTest::addColumn<Coefficients>("coefficients");
        QTest::addColumn<double>("centreRe");
        QTest::addColumn<double>("centreIm");
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("expected");

        // All n zeros lie at 0, so only the distance of the centre from 0 matters: 3 and 2.5
        // exceed the radius 1 and give 0, while 0.3 + 0.4i is 0.5 away and gives n. With centre
        // 0.5i and radius 0.5 the circle runs exactly through 0.
        for (const int n : {1, 2, 5, 66}) {
            for (const double r : {0.5, 1.0, 2.0}) {
                QTest::addRow("z^%d, |z| = %g", n, r) << power(n) << 0.0 << 0.0 << r << n;
            }
            QTest::addRow("z^%d, around 3", n) << power(n) << 3.0 << 0.0 << 1.0 << 0;
            QTest::addRow("z^%d, around -2+1.5i", n) << power(n) << -2.0 << 1.5 << 1.0 << 0;
            QTest::addRow("z^%d, around 0.3+0.4i", n) << power(n) << 0.3 << 0.4 << 1.0 << n;
            QTest::addRow("z^%d, 0 on the circle", n) << power(n) << 0.0 << 0.5 << 0.5 << onCircle;
        }

        // The second zero lies about 1.58 from 0, so the unit circle holds only 0.5. Seen from
        // -0.5 the distances are 1 and about 1.12, and radius 2 takes in both.
        const Coefficients two = fromRoots({0.5, {-1.5, 0.5}});
        QTest::newRow("two zeros, none inside") << two << 3.0 << 0.0 << 1.0 << 0;
        QTest::newRow("two zeros, one inside") << two << 0.0 << 0.0 << 1.0 << 1;
        QTest::newRow("two zeros, both inside") << two << -0.5 << 0.0 << 2.0 << 2;
        QTest::newRow("two zeros, one on the circle") << two << 0.0 << 0.0 << 0.5 << onCircle;
        const Coefficients twice = fromRoots({{0.25, 0.5}, {0.25, 0.5}});
        QTest::newRow("double zero inside") << twice << 0.0 << 0.0 << 1.0 << 2;
        QTest::newRow("double zero outside") << twice << 2.0 << 0.0 << 1.0 << 0;
        QTest::newRow("double zero on the circle")
            << fromRoots({1.0, 1.0}) << 0.0 << 0.0 << 1.0 << onCircle;

        // Between two samples, 1e-4 from the circle: the exact curve makes a
        // loop round 0 (or back) far smaller than the chords of the drawn
        // polygon, which winds round 0 twice less (or twice more).
        const double gap = modKomplex::Pi() / 1000;
        // The angle is half a step of 2*pi/1000, so the zero sits midway between samples 0 and 1.
        // Both are about 3.1e-3 away from it, while the circle passes it at 1e-4.
        const Complex in = std::polar(1 - 1e-4, gap);
        const Complex out = std::polar(1 + 1e-4, gap);
        QTest::newRow("double zero just inside, between samples")
            << fromRoots({in, in}) << 0.0 << 0.0 << 1.0 << 2;
        QTest::newRow("double zero just outside, between samples")
            << fromRoots({out, out}) << 0.0 << 0.0 << 1.0 << 0;

        // Sample 0 is exactly 1, so f is exactly 0 there. At -1, sample 500, the rounded pi leaves
        // a sine of about 1.2e-16, so f only comes close to 0 and a test for an exact 0 would miss
        // it.
        QTest::newRow("zero on a sample") << fromRoots({1.0}) << 0.0 << 0.0 << 1.0 << onCircle;
        QTest::newRow("zero on the circle near a sample")
            << fromRoots({-1.0}) << 0.0 << 0.0 << 1.0 << onCircle;
        QTest::newRow("zero on the circle between samples")
            << fromRoots({std::polar(1.0, 0.1234)}) << 0.0 << 0.0 << 1.0 << onCircle;

        Coefficients unity = power(66);
        unity[0] = -1;
        // The curve is a circle round -1 of radius r^66, run through 66 times. 0.99^66 is about
        // 0.52 and leaves 0 outside; 1.01^66 is about 1.93 and takes it in, which gives all 66
        // turns.
        QTest::newRow("z^66 - 1, r = 0.99") << unity << 0.0 << 0.0 << 0.99 << 0;
        QTest::newRow("z^66 - 1, r = 1") << unity << 0.0 << 0.0 << 1.0 << onCircle;
        QTest::newRow("z^66 - 1, r = 1.01") << unity << 0.0 << 0.0 << 1.01 << 66;
        Coefficients turned = unity;
        // Turns every zero by 0.001 / 66, about 1.5e-5, along the circle. The zeros at 1 and -1,
        // which z^66 - 1 has at samples 0 and 500, thus move off the samples but stay very near
        // them.
        turned[0] = -std::polar(1.0, 0.001);
        QTest::newRow("z^66 - e^0.001i, r = 1") << turned << 0.0 << 0.0 << 1.0 << onCircle;

        const Coefficients pair = fromRoots({0.5, {0, -0.25}});
        for (const double size : {1e-150, 1e150}) {
            QTest::addRow("%g * two zeros, both inside", size)
                << scaled(pair, size) << 0.0 << 0.0 << 1.0 << 2;
            QTest::addRow("%g * two zeros, one inside", size)
                << scaled(pair, size) << 0.5 << 0.0 << 0.25 << 1;
            // Values whose squares leave the double range: 1e-150 * 0.5^66 is about 1e-170 and its
            // square underflows, and 1e150 * 2^66 in the next row is about 7e169 and its square
            // overflows. The count must not depend on such squares.
            QTest::addRow("%g * z^66, r = 0.5", size) << power(66, size) << 0.0 << 0.0 << 0.5 << 66;
            QTest::addRow("%g * z^66, r = 2", size) << power(66, size) << 0.0 << 0.0 << 2.0 << 66;
        }
        // The zeros are +-1e-150i, so both lie inside although the coefficients are 300 powers of
        // ten apart.
        QTest::newRow("1e150 z^2 + 1e-150")
            << Coefficients{1e-150, 0, 1e150} << 0.0 << 0.0 << 1.0 << 2;

        Coefficients lowered = fromRoots({0.5, -0.5});
        // Pads z^2 - 0.25 to five coefficients, so the model says degree 4. The two missing zeros
        // must not turn up in the count.
        lowered.resize(5);
        QTest::newRow("leading zeros, both inside") << lowered << 0.0 << 0.0 << 1.0 << 2;
        QTest::newRow("leading zeros, on the circle") << lowered << 0.0 << 0.0 << 0.5 << onCircle;
        const Coefficients atZero = fromRoots({0, 0, 0, 2});
        QTest::newRow("triple zero at 0 inside") << atZero << 0.0 << 0.0 << 1.0 << 3;
        QTest::newRow("triple zero at 0 and 2 inside") << atZero << 0.0 << 0.0 << 3.0 << 4;
        // The image curve is the single point 2 - i, which goes round 0 no times, and a constant
        // other than 0 has no zeros: both counts are 0, not undefined.
        QTest::newRow("constant") << Coefficients{{2, -1}, 0, 0, 0} << 0.5 << 0.0 << 1.0 << 0;
    }

    // The argument principle: the image curve winds round 0 as often as f
    // has zeros inside the circle, and where a zero lies on the circle
    // neither count is a number.
    void knownCounts() {
        QFETCH(Coefficients, coefficients);
        QFETCH(double, centreRe);
        QFETCH(double, centreIm);
        QFETCH(double, radius);
        QFETCH(int, expected);
        const modKomplex model = mapping(coefficients, centreRe, centreIm, radius);
        const std::optional<int> n = winding(model);
        const ZeroCount m = zerosInside(model);
        if (expected == onCircle) {
            QVERIFY2(!n, describe(n));
            QCOMPARE(stateName(m.state), "MeetsCircle");
        } else {
            // Compared as text, so an empty count fails with "undefined" in the message instead of
            // being dereferenced.
            QCOMPARE(describe(n), QByteArray::number(expected));
            QCOMPARE(stateName(m.state), "Counted");
            QCOMPARE(m.inside, expected);
        }
    }

    void zeroPolynomial_data() {
        QTest::addColumn<int>("degree");
        QTest::newRow("1") << 1;
        QTest::newRow("66") << 66;
    }

    void zeroPolynomial() {
        QFETCH(int, degree);
        const modKomplex model = mapping(Coefficients(degree + 1), 0, 0, 1);
        // The whole curve rests on 0, so there is no winding number. The solver side must name
        // this case rather than report an empty list as a count of 0.
        QVERIFY(!winding(model));
        const ZeroSet zeros = findZeros(model);
        QCOMPARE(zeros.state, ZeroSet::ZeroPolynomial);
        QVERIFY(zeros.zeros.empty());
        QCOMPARE(stateName(zerosInside(model).state), "ZeroPolynomial");
    }

    void noPolynomialYet() {
        modKomplex model;
        model.setStartValues();
        QCOMPARE(findZeros(model).state, ZeroSet::ZeroPolynomial);
        // Empty sample arrays must give no count either; a sum over no steps would otherwise come
        // out as 0 turns.
        const std::vector<double> none;
        QVERIFY(!windingNumber(model, none, none, none, none));
    }

    // A leading 0 lowers the degree: no zero at infinity, none made up.
    void zerosWithMultiplicity() {
        // Five zeros give six coefficients; nine make the model's degree 8. The two checks on the
        // size and the state show that the three leading zeros were dropped before solving.
        Coefficients c = fromRoots({0, 0, {1, 2}, {1, 2}, -3});
        c.resize(9);
        const ZeroSet zeros = findZeros(mapping(c, 0, 0, 1));
        QCOMPARE(zeros.state, ZeroSet::Found);
        QCOMPARE(zeros.zeros.size(), std::size_t(5));
        const std::vector<Complex> exact{0, 0, {1, 2}, {1, 2}, -3};
        for (const Complex& z : exact) {
            int holding = 0;
            for (const Zero& zero : zeros.zeros) {
                // A double zero may be held by one disc or by two, so only one is asked for here;
                // that the multiplicity is right follows from the number of zeros checked above.
                holding += std::abs(Complex(zero.re, zero.im) - z) <= zero.radius;
            }
            QVERIFY2(holding >= 1, qPrintable(QString("%1 + %2i").arg(z.real()).arg(z.imag())));
        }
    }

    // MPSolve holds a double zero far more closely than a double can; its
    // discs must still hold the zero once the centres are doubles.
    void discsHoldExactZeros_data() {
        QTest::addColumn<Coefficients>("coefficients");
        QTest::addColumn<Coefficients>("exact");
        QTest::newRow("simple") << fromRoots({0.5, {-1.5, 0.5}}) << Coefficients{0.5, {-1.5, 0.5}};
        QTest::newRow("double") << fromRoots({0.5, 0.5}) << Coefficients{0.5};
        QTest::newRow("triple") << fromRoots({1, 1, 1}) << Coefficients{1};
        QTest::newRow("double, complex")
            << fromRoots({{0.25, 0.5}, {0.25, 0.5}}) << Coefficients{{0.25, 0.5}};
        QTest::newRow("tiny coefficients")
            << scaled(fromRoots({0.5, {0, -0.25}}), 1e-300) << Coefficients{0.5, {0, -0.25}};
        QTest::newRow("huge coefficients")
            << scaled(fromRoots({0.5, {0, -0.25}}), 1e300) << Coefficients{0.5, {0, -0.25}};
        // 1e-140 z^2 + 1e140 has the zeros +-1e140i. The column "exact" lists each distinct zero
        // once, since the test only asks whether a disc holds any of them.
        QTest::newRow("zeros far apart")
            << Coefficients{1e140, 0, 1e-140} << Coefficients{{0, 1e140}, {0, -1e140}};
    }

    void discsHoldExactZeros() {
        QFETCH(Coefficients, coefficients);
        QFETCH(Coefficients, exact);
        const ZeroSet zeros = findZeros(mapping(coefficients, 0, 0, 1));
        QCOMPARE(zeros.state, ZeroSet::Found);
        QCOMPARE(zeros.zeros.size(), coefficients.size() - 1);
        for (const Zero& zero : zeros.zeros) {
            // Has to come first: a disc of infinite radius would hold every zero and pass the next
            // check without proving anything.
            QVERIFY(std::isfinite(zero.radius));
            bool holds = false;
            for (const Complex& z : exact) {
                holds |= std::abs(Complex(zero.re, zero.im) - z) <= zero.radius;
            }
            QVERIFY2(holds, qPrintable(QString("%1 + %2i, radius %3")
                                           .arg(zero.re, 0, 'g', 17)
                                           .arg(zero.im, 0, 'g', 17)
                                           .arg(zero.radius)));
        }
    }

    void constantHasNoZeros() {
        // The constant 3i, with two leading zeros, is a solved case with an empty list. It must
        // differ from the zero polynomial, where every point is a zero, and from a failed solve.
        const ZeroSet zeros = findZeros(mapping({{0, 3}, 0, 0}, 0, 0, 1));
        QCOMPARE(zeros.state, ZeroSet::Found);
        QVERIFY(zeros.zeros.empty());
    }

    // A disc counts on one side only when rounding cannot have moved it
    // there; one that touches the circle leaves the count open.
    void discAgainstCircle_data() {
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("radius");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("inside");
        // Discs centred on the real axis against the unit circle round 0. A disc of radius 0.5 at
        // 0.5 reaches exactly 1 and so stays open. Even a bare point needs some distance: one ulp
        // from 1 is too little to decide, 1e-12 is enough.
        QTest::newRow("well inside") << 0.5 << 0.25 << "Counted" << 1;
        QTest::newRow("well outside") << 2.0 << 0.5 << "Counted" << 0;
        QTest::newRow("touching from inside") << 0.5 << 0.5 << "MeetsCircle" << 0;
        QTest::newRow("touching from outside") << 1.5 << 0.5 << "MeetsCircle" << 0;
        QTest::newRow("point on the circle") << 1.0 << 0.0 << "MeetsCircle" << 0;
        QTest::newRow("point an ulp inside")
            << std::nextafter(1.0, 0.0) << 0.0 << "MeetsCircle" << 0;
        QTest::newRow("point an ulp outside")
            << std::nextafter(1.0, 2.0) << 0.0 << "MeetsCircle" << 0;
        QTest::newRow("point 1e-12 inside") << 1 - 1e-12 << 0.0 << "Counted" << 1;
        QTest::newRow("infinite disc")
            << 0.0 << std::numeric_limits<double>::infinity() << "Uncertain" << 0;
        QTest::newRow("undefined disc")
            << 0.0 << std::numeric_limits<double>::quiet_NaN() << "Uncertain" << 0;
    }

    void discAgainstCircle() {
        QFETCH(double, re);
        QFETCH(double, radius);
        QFETCH(QString, state);
        QFETCH(int, inside);
        // The second zero, a point at 0.25, is plainly inside. It adds 1 to each certain count,
        // and where the first disc is undecided the result must still be 0 and not 1: one open
        // disc voids the whole count.
        const ZeroSet zeros{ZeroSet::Found, {{re, 0, radius}, {0.25, 0, 0}}};
        const ZeroCount count = countZeros(zeros, 0, 0, 1);
        QCOMPARE(QString(stateName(count.state)), state);
        QCOMPARE(count.inside, state == "Counted" ? inside + 1 : 0);
    }

    void failedSolverCertifiesNothing() {
        const ZeroCount count = countZeros({ZeroSet::Failed, {}}, 0, 0, 1);
        QCOMPARE(stateName(count.state), "Uncertain");
    }

    // For random polynomials and circles that keep clear of their zeros,
    // both counts are numbers and agree: two independent ways to the same
    // integer.
    void randomPolynomialsAgree() {
        // The fixed seed repeats the same trials in each run with the same standard library. Every
        // draw comes from this one engine, so adding or reordering a draw changes all polynomials
        // and circles after it.
        std::mt19937_64 random(20240611);
        std::uniform_int_distribution<int> degrees(1, 30);
        std::uniform_real_distribution<double> part(-1, 1);
        std::uniform_real_distribution<double> centre(-1.5, 1.5);
        std::uniform_real_distribution<double> radii(0.2, 2);
        std::uniform_int_distribution<int> magnitude(-40, 40);
        int counted = 0;
        for (int trial = 0; trial < 400; ++trial) {
            const int degree = degrees(random);
            // One common factor from 1e-40 to 1e40 for the whole polynomial: it leaves the zeros
            // alone and varies only the size of the values.
            const double size = std::pow(10.0, magnitude(random));
            Coefficients c(degree + 1);
            for (Complex& a : c) {
                a = {part(random) * size, part(random) * size};
            }
            modKomplex model = mapping(c, 0, 0, 1);
            const ZeroSet zeros = findZeros(model);
            QCOMPARE(zeros.state, ZeroSet::Found);
            QCOMPARE(zeros.zeros.size(), std::size_t(degree));
            // A circle that keeps at least 2 % of its radius from every zero.
            bool clear = false;
            // The zeros do not depend on the circle, so one solve serves up to 100 circles. If
            // none keeps clear, the check after the loop fails rather than letting a doubtful
            // circle through.
            for (int attempt = 0; attempt < 100 && !clear; ++attempt) {
                model.ZentrumRe = centre(random);
                model.ZentrumIm = centre(random);
                model.Radius = radii(random);
                clear = true;
                for (const Zero& zero : zeros.zeros) {
                    const double d =
                        std::abs(Complex(zero.re - model.ZentrumRe, zero.im - model.ZentrumIm));
                    // The disc's radius is added to the margin, so the true zero keeps the
                    // distance too. With radius 1 and a disc of radius 1e-10, a zero at distance
                    // 1.01 rules the circle out and one at 1.03 does not.
                    clear &= std::abs(d - model.Radius) > 0.02 * model.Radius + zero.radius;
                }
            }
            QVERIFY(clear);
            const ZeroCount m = countZeros(zeros, model.ZentrumRe, model.ZentrumIm, model.Radius);
            const std::optional<int> n = winding(model);
            const QByteArray where = QByteArray("trial ") + QByteArray::number(trial);
            QVERIFY2(m.state == ZeroCount::Counted, where);
            QVERIFY2(n, where);
            QCOMPARE(*n, m.inside);
            // Counts trials with some zeros inside and some outside. Degree 1 can never add to it,
            // since no whole number lies strictly between 0 and 1.
            counted += m.inside > 0 && m.inside < degree;
        }
        // The circles really cut the sets of zeros, not only all or none.
        QVERIFY(counted > 100);
    }

    // Zeros exactly on random circles (dyadic points of Pythagorean
    // triples, so that coefficients, centre and radius are exact): neither
    // count may be a number, and exact arithmetic proves the zero.
    void zerosOnTheCircle() {
        const int triples[][3] = {{3, 4, 5}, {5, 12, 13}, {8, 15, 17}, {7, 24, 25}, {20, 21, 29}};
        std::mt19937_64 random(77);
        std::uniform_int_distribution<int> eighths(-8, 8);
        std::uniform_int_distribution<int> pick(0, 4);
        std::uniform_int_distribution<int> signs(0, 7);
        for (int trial = 0; trial < 200; ++trial) {
            const int* triple = triples[pick(random)];
            // A power of two that brings the radius into 0.5 .. 1 without rounding. For 3, 4, 5
            // the exponent of 5 is 2, so unit is 1/8 and the point is (0.375, 0.5) on a circle of
            // radius 0.625.
            const double unit = std::ldexp(1.0, -std::ilogb(double(triple[2])) - 1);
            // Three bits choose one of eight mirrored points: bit 1 the sign of a, bit 2 the sign
            // of b, bit 4 whether the two are swapped. All of them keep the distance from the
            // centre.
            const int sign = signs(random);
            double a = triple[0] * unit * (sign & 1 ? -1 : 1);
            double b = triple[1] * unit * (sign & 2 ? -1 : 1);
            if (sign & 4) {
                std::swap(a, b);
            }
            const Complex c(eighths(random) / 8.0, eighths(random) / 8.0);
            const double r = triple[2] * unit;
            const Complex on = c + Complex(a, b);
            // About 2.24 radii from the centre, and the inner zero about 0.35: the zero on the
            // circle is the only one that can leave the counts open.
            const Complex outer = c + r * Complex(-2, 1);
            const Complex inner = c + r * Complex(0.25, -0.25);
            const modKomplex model =
                mapping(fromRoots({on, outer, inner}, {1, 0.5}), c.real(), c.imag(), r);
            const std::optional<int> n = winding(model);
            const ZeroCount m = zerosInside(model);
            const QByteArray where = QByteArray("trial ") + QByteArray::number(trial);
            QVERIFY2(!n, where + " gave " + describe(n));
            QVERIFY2(m.state == ZeroCount::MeetsCircle, where + " " + stateName(m.state));
            // Same discs, but now the model is passed along, so its coefficients are at hand. The
            // answer has to rise from "a disc meets the circle" to "a zero lies on it".
            const ZeroCount proved = countZeros(findZeros(model), model);
            QVERIFY2(proved.state == ZeroCount::OnCircle, where + " " + stateName(proved.state));
        }
    }

    // Zeros 1e-9 of the radius off random circles may leave a count open,
    // but a number given must be the right one, and none is on the circle.
    void zerosJustOffTheCircle() {
        std::mt19937_64 random(78);
        std::uniform_real_distribution<double> part(-1, 1);
        std::uniform_real_distribution<double> angle(0, 2 * modKomplex::Pi());
        std::uniform_real_distribution<double> radii(0.2, 2);
        int numbers = 0;
        for (int trial = 0; trial < 200; ++trial) {
            const double r = radii(random);
            const Complex c(part(random), part(random));
            const double offset = trial % 2 ? 1e-9 : -1e-9;
            const Complex near = c + std::polar(r * (1 + offset), angle(random));
            const Complex outer = c + std::polar(3 * r, angle(random));
            const Complex inner = c + std::polar(0.5 * r, angle(random));
            const modKomplex model =
                mapping(fromRoots({near, outer, inner}, {part(random), 1}), c.real(), c.imag(), r);
            // The inner zero always counts. The near one joins it in even trials, where the offset
            // is negative, giving 2; in odd trials it lies outside, giving 1.
            const int expected = offset < 0 ? 2 : 1;
            const std::optional<int> n = winding(model);
            const ZeroCount m = zerosInside(model);
            if (n) {
                QCOMPARE(*n, expected);
                ++numbers;
            }
            if (m.state == ZeroCount::Counted) {
                QCOMPARE(m.inside, expected);
            } else {
                QCOMPARE(stateName(m.state), "MeetsCircle");
                // The count with the model may not call this a zero on the circle: a distance of
                // 1e-9 of the radius is small but not 0.
                QCOMPARE(stateName(countZeros(findZeros(model), model).state), "MeetsCircle");
            }
        }
        // Without this the test would also pass if the winding number were undefined in all 200
        // trials.
        QVERIFY(numbers > 0);
    }

    void samplesThatCannotBeUsed() {
        // The leading term reaches 2 * (1e100)^4 = 2e400, past the largest double, so the samples
        // cannot all be finite.
        modKomplex model = mapping({1, 0, 0.5, 0, 2}, 0, 0, 1e100);
        Curve curve = sampled(model);
        QVERIFY(curve.finite < curve.re.size());
        std::fill(curve.re.begin() + curve.finite, curve.re.end(),
                  std::numeric_limits<double>::infinity());
        QVERIFY(!windingNumber(model, curve.cosT, curve.sinT, curve.re, curve.im));

        model = mapping({0.25, 1}, 0, 0, 1);
        curve = sampled(model);
        // The control for the two refusals below: z + 0.25 has its zero inside and these samples
        // give 1. After that a single thing is changed at a time, first the length of one array
        // and then one value in the middle.
        QCOMPARE(windingNumber(model, curve.cosT, curve.sinT, curve.re, curve.im), 1);
        const std::span<const double> shorter(curve.im.data(), curve.im.size() - 1);
        QVERIFY(!windingNumber(model, curve.cosT, curve.sinT, curve.re, shorter));
        curve.re[500] = std::numeric_limits<double>::quiet_NaN();
        QVERIFY(!windingNumber(model, curve.cosT, curve.sinT, curve.re, curve.im));
    }

    // The refinement is bounded: a curve through 0 at 66 places, none of
    // them a sample, ends quickly as undefined.
    void refinementEnds() {
        Coefficients c = power(66);
        c[0] = -std::polar(1.0, 0.5);
        const modKomplex model = mapping(c, 0, 0, 1);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!winding(model));
        // Milliseconds of wall clock, sampling included, so a very slow or busy machine counts
        // against the limit as well.
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    }

    // The exact reference itself gives every count known by construction.
    void referenceAgreesWithKnownCounts_data() { knownCounts_data(); }

    void referenceAgreesWithKnownCounts() {
        QFETCH(Coefficients, coefficients);
        QFETCH(double, centreRe);
        QFETCH(double, centreIm);
        QFETCH(double, radius);
        QFETCH(int, expected);
        // Those rows put zeros on the circle only up to the rounding of the
        // coefficients; the exact ones follow below.
        if (expected == onCircle) {
            return;
        }
        Coefficients c = coefficients;
        // The exact test takes the last coefficient for the leading one: if it and the constant
        // term were both 0, its first step would be 0 and give no count. One coefficient has to
        // stay, because shifted computes the size less one. The constant row ends up as the single
        // value 2 - i and counts 0.
        while (c.size() > 1 && c.back() == 0.0) {
            c.pop_back();
        }
        const std::optional<int> truth = exact::zerosInside(c, {centreRe, centreIm}, radius);
        QCOMPARE(describe(truth), QByteArray::number(expected));
    }

    // ... and cannot tell where a zero lies exactly on the circle.
    void referenceCannotTellZerosOnTheCircle_data() {
        QTest::addColumn<Coefficients>("coefficients");
        QTest::addColumn<double>("centreRe");
        QTest::addColumn<double>("centreIm");
        QTest::addColumn<double>("radius");
        QTest::newRow("z - 1 on the unit circle") << fromRoots({1.0}) << 0.0 << 0.0 << 1.0;
        QTest::newRow("z^2 + 1 on the unit circle") << Coefficients{1, 0, 1} << 0.0 << 0.0 << 1.0;
        QTest::newRow("0.375 + 0.5i with zeros inside and outside")
            << fromRoots({{0.375, 0.5}, 3, {0, 0.25}}) << 0.0 << 0.0 << 0.625;
        QTest::newRow("z^5 around 0.25i, r = 0.25") << power(5) << 0.0 << 0.25 << 0.25;
        // The coefficients are stored without rounding: a = 1e6 + 0.75i gives 2a = 2e6 + 1.5i and
        // a^2 = 1e12 - 0.5625 + 1.5e6i, which all fit a double. The double zero therefore lies
        // exactly 0.75 from the centre.
        QTest::newRow("double zero on a far circle")
            << fromRoots({{1e6, 0.75}, {1e6, 0.75}}) << 1e6 << 0.0 << 0.75;
    }

    void referenceCannotTellZerosOnTheCircle() {
        QFETCH(Coefficients, coefficients);
        QFETCH(double, centreRe);
        QFETCH(double, centreIm);
        QFETCH(double, radius);
        const std::optional<int> truth =
            exact::zerosInside(coefficients, {centreRe, centreIm}, radius);
        QVERIFY2(!truth, describe(truth));
    }

    // Circles far from 0 against their size, and multiple zeros typed
    // expanded, against the exact count of the coefficients as stored: a
    // count either computation gives is the true one; the bar shows the
    // true number, or says in both fields that it cannot tell; and never
    // that a zero lies on the circle.
    void farAndMultiple_data() {
        QTest::addColumn<Coefficients>("coefficients");
        QTest::addColumn<double>("centreRe");
        QTest::addColumn<double>("centreIm");
        QTest::addColumn<double>("radius");
        // Plainly decidable in double precision: both fields must be numbers.
        QTest::addColumn<bool>("decidable");

        // Seen in class, with "nicht definiert (Nullstelle auf dem Kreis)".
        const Coefficients far15{-1e15, 1};
        addRow("z - 1e15 around 1e15, r = 10", far15, 1e15, 10, true);
        addRow("z - 1e15 around 1e15, r = 1000", far15, 1e15, 1000, true);
        // Neighbouring doubles at 1e15 are 0.125 apart, so points of this circle formed as centre
        // plus offset would be rounded to eighths of the radius. The row can be decided only if
        // the work is done relative to the centre.
        addRow("z - 1e15 around 1e15, r = 1", far15, 1e15, 1, true);
        addRow("z - 1e12 around 1e12, r = 1", {-1e12, 1}, 1e12, 1, true);
        const Coefficients fifth{-1, 5, -10, 10, -5, 1};
        addRow("(z - 1)^5 expanded around 1, r = 0.01", fifth, 1, 0.01, true);
        // At z = 0.999 f is -1e-15, about as small as the rounding error of its terms near 10, so
        // plain evaluation there tells nothing. The coefficients are whole numbers and exact: the
        // fivefold zero really is at 1, giving 0 here and 5 at radius 1.001.
        addRow("(z - 1)^5 expanded around 0, r = 0.999", fifth, 0, 0.999, true);
        addRow("(z - 1)^5 expanded around 0, r = 1.001", fifth, 0, 1.001, true);

        for (const double size : {1e6, 1e9, 1e12, 1e15}) {
            for (const double r : {1e-6, 1e-3, 1.0, 1e3}) {
                const QByteArray where =
                    "around " + QByteArray::number(size) + ", r = " + QByteArray::number(r);
                const Complex c = size;
                const Complex turned = size * Complex(-0.6, 0.8);
                addRow("zero at the centre " + where, fromRoots({c}), c, r, true);
                // The offset goes into the imaginary part because that is 0 in the centre and
                // keeps small numbers. Added to the real part, 1e15 + 5e-7 would round back to
                // 1e15 and the zero would sit at the centre.
                addRow("zero half a radius off " + where, fromRoots({c + Complex(0, r / 2)}), c, r,
                       true);
                addRow("zero twice the radius off " + where, fromRoots({c + Complex(0, 2 * r)}), c,
                       r, true);
                addRow("zero half a radius off, turned centre, " + where,
                       fromRoots({turned + r / 2}), turned, r);
                addRow("pair across the circle " + where,
                       fromRoots({c + Complex(0, r / 2), c - Complex(0, 3 * r)}), c, r);
                addRow("double zero at the centre " + where, fromRoots({c, c}), c, r);
                addRow("zeros at the centre and at -centre " + where, fromRoots({c, -c}), c, r);
            }
        }
        // Rounding the coefficients moves the zeros to 8.2e-11 and 2.5e-6i from
        // the centre. Handed over as doubles, MPSolve put one in a disc of
        // radius 1e-9 at 1.9e-8i, and the count said 0.
        addRow("pair across the circle around 1e+06, r = 1e-08",
               fromRoots({Complex(1e6, 0.5e-6), Complex(1e6, -3e-6)}), 1e6, 1e-8);
        for (int order = 2; order <= 8; ++order) {
            // The stored coefficients need not have the zero the name states. From order 4 on the
            // constant term, 1e24, is no longer a double, and at order 8 a relative error of 1e-16
            // moves the zeros by about 1e6 * 1e-16^(1/8) = 1e4. Hence no count is given here; the
            // exact reference supplies it.
            addRow("(z - 1e6)^" + QByteArray::number(order) + " expanded around 1e6, r = 1e-6",
                   fromRoots(std::vector<Complex>(order, 1e6)), 1e6, 1e-6);
            addRow("(z - 1e6)^" + QByteArray::number(order) + " expanded around 1e6, r = 1e3",
                   fromRoots(std::vector<Complex>(order, 1e6)), 1e6, 1e3);
        }

        for (int order = 2; order <= 8; ++order) {
            for (const Complex a : {Complex(1), Complex(0.3), Complex(-0.5, 0.5)}) {
                const Coefficients c = fromRoots(std::vector<Complex>(order, a));
                const QByteArray name = "(z - " + QByteArray::number(a.real()) + " - " +
                                        QByteArray::number(-a.imag()) + "i)^" +
                                        QByteArray::number(order) + " expanded ";
                for (const double r : {1e-4, 1e-2, 1.0, 10.0}) {
                    addRow(name + "around its zero, r = " + QByteArray::number(r), c, a, r);
                }
                const double d = std::abs(a);
                // Besides plain cases, two circles pass the multiple zero at a thousandth of its
                // distance from 0, one on each side. There f is about (0.001 d)^order, which for
                // high orders sinks below the rounding of its terms.
                for (const double r : {1e-4, d / 2, d * (1 - 1e-3), d * (1 + 1e-3), 2 * d, 10.0}) {
                    addRow(name + "around 0, r = " + QByteArray::number(r, 'g', 17), c, 0, r);
                }
            }
        }
    }

    void farAndMultiple() {
        QFETCH(Coefficients, coefficients);
        QFETCH(double, centreRe);
        QFETCH(double, centreIm);
        QFETCH(double, radius);
        QFETCH(bool, decidable);
        const std::optional<int> truth =
            exact::zerosInside(coefficients, {centreRe, centreIm}, radius);
        QVERIFY2(truth, "the reference meets a zero on the circle or mirrored in it");

        const modKomplex model = mapping(coefficients, centreRe, centreIm, radius);
        const std::optional<int> n = winding(model);
        const ZeroSet zeros = findZeros(model);
        QCOMPARE(zeros.state, ZeroSet::Found);
        const ZeroCount m = countZeros(zeros, model);
        // Each way may abstain, but a number must be the true one. Checking both before they are
        // joined shows which of them went wrong when a row fails.
        if (n) {
            QCOMPARE(*n, *truth);
        }
        if (m.state == ZeroCount::Counted) {
            QCOMPARE(m.inside, *truth);
        }
        const ArgumentCounts bar = argumentCounts(n, m);
        const bool number = bar.state == ArgumentCounts::Proved ||
                            bar.state == ArgumentCounts::FromZeros ||
                            bar.state == ArgumentCounts::FromWinding;
        if (number) {
            QCOMPARE(bar.number, *truth);
        } else {
            // The only way out without a number. The reference gave a count, which it does only if
            // no zero lies on the circle, so OnCircle would be a false statement here.
            QCOMPARE(stateName(bar.state), "Undecided");
        }
        if (decidable) {
            QVERIFY2(number, stateName(bar.state));
        }
    }

    // A zero on the circle only where exact arithmetic proves one. Zeros a
    // part in 1e13 to 1e10 of the radius off the circle, the others spread
    // inside and outside, have discs that meet it: the bar gives the true
    // count (the exact reference's) or says it cannot tell, never that a
    // zero lies on the circle.
    void zeroOnCircleOnlyWhereProved_data() {
        QTest::addColumn<Coefficients>("coefficients");
        QTest::addColumn<double>("centreRe");
        QTest::addColumn<double>("centreIm");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("onCircle");
        for (const int degree : {18, 66}) {
            // Seeded by the degree, so the rows of one degree stay the same when another is added
            // to or taken from the list.
            std::mt19937_64 random(degree);
            std::uniform_real_distribution<double> angle(0, 6.283);
            std::uniform_real_distribution<double> radii(0.3, 1.8);
            for (const double offset :
                 {-1e-13, 1e-13, -1e-12, 1e-12, -1e-11, 1e-11, -1e-10, 1e-10}) {
                // Only the first zero is near the circle. Rounding the expanded coefficients can
                // move it by more than 1e-13, even to the other side, so the rows carry no count
                // and the test takes it from the exact reference.
                std::vector<Complex> roots{std::polar(1 + offset, angle(random))};
                for (int k = 1; k < degree; ++k) {
                    roots.push_back(std::polar(radii(random), angle(random)));
                }
                QTest::addRow("degree %d, %g off the unit circle", degree, offset)
                    << fromRoots(roots) << 0.0 << 0.0 << 1.0 << false;
                // The same around 2 - i, a radius of 0.5.
                for (Complex& root : roots) {
                    // Halves the plane and shifts it, which keeps each zero on its side of the
                    // circle. The distance from the circle shrinks with the radius, and the
                    // coefficients are no longer those of a circle round 0.
                    root = Complex(2, -1) + 0.5 * root;
                }
                QTest::addRow("degree %d, %g off a circle around 2 - i", degree, offset)
                    << fromRoots(roots) << 2.0 << -1.0 << 0.5 << false;
            }
        }

        QTest::newRow("z^2 - 1, |z| = 1") << fromRoots({1, -1}) << 0.0 << 0.0 << 1.0 << true;
        QTest::newRow("z^4 + 1, |z| = 1")
            << Coefficients{1, 0, 0, 0, 1} << 0.0 << 0.0 << 1.0 << true;
        Coefficients unity = power(66);
        unity[0] = -1;
        QTest::newRow("z^66 - 1, |z| = 1") << unity << 0.0 << 0.0 << 1.0 << true;
        // Real and imaginary parts along the circle that share a factor.
        QTest::newRow("(z^4 + 1)(z - 3i), |z| = 1")
            << Coefficients{{0, -3}, 1, 0, 0, {0, -3}, 1} << 0.0 << 0.0 << 1.0 << true;
        QTest::newRow("zeros 0 and 2 on the circle around 1")
            << fromRoots({0, 2, {1, 0.5}, {1, 3}}) << 1.0 << 0.0 << 1.0 << true;
        QTest::newRow("double zero 1, |z| = 1") << fromRoots({1, 1}) << 0.0 << 0.0 << 1.0 << true;
        QTest::newRow("0.375 + 0.5i, |z| = 0.625")
            << fromRoots({{0.375, 0.5}, 3, {0, 0.25}}) << 0.0 << 0.0 << 0.625 << true;
        QTest::newRow("z^5 around 0.25i, r = 0.25") << power(5) << 0.0 << 0.25 << 0.25 << true;
        QTest::newRow("double zero on a far circle")
            << fromRoots({{1e6, 0.75}, {1e6, 0.75}}) << 1e6 << 0.0 << 0.75 << true;
    }

    void zeroOnCircleOnlyWhereProved() {
        QFETCH(Coefficients, coefficients);
        QFETCH(double, centreRe);
        QFETCH(double, centreIm);
        QFETCH(double, radius);
        QFETCH(bool, onCircle);
        const std::optional<int> truth =
            exact::zerosInside(coefficients, {centreRe, centreIm}, radius);
        // Holds the table itself against exact arithmetic before the program is judged. It also
        // guarantees that truth has a value wherever it is read below.
        QCOMPARE(!truth, onCircle);
        const modKomplex model = mapping(coefficients, centreRe, centreIm, radius);
        const ZeroSet zeros = findZeros(model);
        QCOMPARE(zeros.state, ZeroSet::Found);
        const ZeroCount m = countZeros(zeros, model);
        const ArgumentCounts bar = argumentCounts(winding(model), m);
        if (onCircle) {
            QCOMPARE(stateName(bar.state), "OnCircle");
        } else if (bar.state == ArgumentCounts::Undecided) {
            // Leaving the count open is allowed only because a disc meets the circle, not because
            // the solver failed or because the two numbers disagree.
            QCOMPARE(stateName(m.state), "MeetsCircle");
        } else {
            QVERIFY2(bar.state != ArgumentCounts::OnCircle, "no zero lies on the circle");
            QCOMPARE(bar.number, *truth);
        }
    }

    // Each coefficient around the circle lies within its error of the exact
    // one, and the errors are of the size of the coefficients' own rounding.
    void centredCoefficients_data() {
        QTest::addColumn<Coefficients>("coefficients");
        QTest::addColumn<double>("centreRe");
        QTest::addColumn<double>("centreIm");
        QTest::addColumn<double>("radius");
        std::mt19937_64 random(14);
        std::uniform_real_distribution<double> part(-1, 1);
        Coefficients sixtySix(67);
        for (Complex& a : sixtySix) {
            a = {part(random), part(random)};
        }
        QTest::newRow("degree 66 around 0.5 + 0.3i") << sixtySix << 0.5 << 0.3 << 0.7;
        QTest::newRow("degree 66 around -0.1i, r = 1e-5") << sixtySix << 0.0 << -0.1 << 1e-5;
        QTest::newRow("z - 1e15 around it, r = 1e-6")
            << Coefficients{-1e15, 1} << 1e15 << 0.0 << 1e-6;
        QTest::newRow("(z - 1e6)^8 around 1e6, r = 1")
            << fromRoots(std::vector<Complex>(8, 1e6)) << 1e6 << 0.0 << 1.0;
        QTest::newRow("(z - 0.3)^8 around 0.3, r = 1e-4")
            << fromRoots(std::vector<Complex>(8, 0.3)) << 0.3 << 0.0 << 1e-4;
        QTest::newRow("(z - 1 - i)^5 around 1 + i, r = 1e-3")
            << fromRoots(std::vector<Complex>(5, {1, 1})) << 1.0 << 1.0 << 1e-3;
        QTest::newRow("1e150 and 1e-150, around 2, r = 3")
            << Coefficients{1e-150, {0, 1e150}, -1e-150, 1e150} << 2.0 << 0.0 << 3.0;
        // The square of the centre, 1e-400, and of the radius, 1e-500, are both below the smallest
        // double, although times 1e300 they give 1e-100 and 1e-200, which are not. Multiplying in
        // the wrong order would lose them.
        QTest::newRow("1e300 z^2 + 1e-300, around 1e-200, r = 1e-250")
            << Coefficients{1e-300, 0, 1e300} << 1e-200 << 0.0 << 1e-250;
        QTest::newRow("z^66, r = 1e-6 around 1e-7") << power(66) << 1e-7 << 0.0 << 1e-6;
    }

    void centredCoefficients() {
        QFETCH(Coefficients, coefficients);
        QFETCH(double, centreRe);
        QFETCH(double, centreIm);
        QFETCH(double, radius);
        const std::optional<CentredPolynomial> h =
            centredPolynomial(mapping(coefficients, centreRe, centreIm, radius));
        QVERIFY(h);
        QCOMPARE(h->re.size(), coefficients.size());
        const std::vector<exact::Complex> g = exact::shifted(coefficients, {centreRe, centreIm});
        // At the start of turn j this is 2^exponent * radius^j, the scale between the exact
        // coefficient of f(centre + u) and h_j. It is kept as a fraction because radius^j can fall
        // far below the double range: 1e-6^66 is 1e-396.
        mpq_class factor = 1;
        if (h->exponent >= 0) {
            mpq_mul_2exp(factor.get_mpq_t(), factor.get_mpq_t(), h->exponent);
        } else {
            // GMP takes the shift as an unsigned count, so a negative exponent needs its sign
            // turned and a division instead.
            mpq_div_2exp(factor.get_mpq_t(), factor.get_mpq_t(), -h->exponent);
        }
        for (std::size_t j = 0; j < g.size(); ++j) {
            const mpq_class re = mpq_class(h->re[j]) - g[j].re * factor;
            const mpq_class im = mpq_class(h->im[j]) - g[j].im * factor;
            const mpq_class error(h->error[j]);
            // Squares are compared because the modulus needs a root, which fractions do not have.
            // Every double converts to a fraction exactly, so this check adds no rounding of its
            // own.
            QVERIFY2(re * re + im * im <= error * error,
                     qPrintable(QString("h_%1 off by %2, bound %3")
                                    .arg(j)
                                    .arg(std::hypot(re.get_d(), im.get_d()))
                                    .arg(h->error[j])));
            const double size = std::abs(h->re[j]) + std::abs(h->im[j]);
            // Keeps the bound useful: a very large error would always pass the check above. For a
            // coefficient of size 1 it may be about 2.2e-16; the constant 2^-90 leaves room where
            // the coefficient is 0 or nearly so.
            QVERIFY2(
                h->error[j] <= 0x1p-52 * size + 0x1p-90,
                qPrintable(QString("h_%1 = %2 with bound %3").arg(j).arg(size).arg(h->error[j])));
            factor *= mpq_class(radius);
        }
    }

    // Where the two proofs stand together: a number only when one of them
    // gives it, never two different numbers, and a zero on the circle only
    // where a disc meets it.
    void argumentPrinciple_data() {
        QTest::addColumn<int>("winding");
        QTest::addColumn<int>("zeroState");
        QTest::addColumn<int>("inside");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("number");
        // Stands for "no winding number", since the column holds plain int and 0 is a real answer.
        // argumentPrinciple turns it back into an empty optional and must test for the same value.
        constexpr int none = std::numeric_limits<int>::min();
        QTest::newRow("both agree") << 3 << int(ZeroCount::Counted) << 3 << "Proved" << 3;
        QTest::newRow("curve open, discs counted")
            << none << int(ZeroCount::Counted) << 2 << "FromZeros" << 2;
        QTest::newRow("disc meets the circle, curve settled")
            << 1 << int(ZeroCount::MeetsCircle) << 0 << "FromWinding" << 1;
        QTest::newRow("solver failed, curve settled")
            << 0 << int(ZeroCount::Uncertain) << 0 << "FromWinding" << 0;
        QTest::newRow("disc meets the circle, curve open")
            << none << int(ZeroCount::MeetsCircle) << 0 << "Undecided" << 0;
        QTest::newRow("zero on the circle, curve open")
            << none << int(ZeroCount::OnCircle) << 0 << "OnCircle" << 0;
        // The two statements exclude each other: a curve through 0 has no winding number. As with
        // two different numbers, neither is believed and the result is left open.
        QTest::newRow("zero on the circle, curve settled")
            << 1 << int(ZeroCount::OnCircle) << 0 << "Undecided" << 0;
        QTest::newRow("solver failed, curve open")
            << none << int(ZeroCount::Uncertain) << 0 << "Undecided" << 0;
        QTest::newRow("two different numbers")
            << 2 << int(ZeroCount::Counted) << 1 << "Undecided" << 0;
        QTest::newRow("zero polynomial")
            << none << int(ZeroCount::ZeroPolynomial) << 0 << "ZeroPolynomial" << 0;
    }

    void argumentPrinciple() {
        QFETCH(int, winding);
        QFETCH(int, zeroState);
        QFETCH(int, inside);
        QFETCH(QString, state);
        QFETCH(int, number);
        const std::optional<int> n =
            winding == std::numeric_limits<int>::min() ? std::nullopt : std::optional(winding);
        const ArgumentCounts counts =
            argumentCounts(n, {static_cast<ZeroCount::State>(zeroState), inside});
        QCOMPARE(QString(stateName(counts.state)), state);
        // Checked in every state: where no number is given the field has to be 0, not a leftover
        // from one of the two counts.
        QCOMPARE(counts.number, number);
    }
};

// Runs the slots without creating an application object, as none of them needs an event loop or a
// display. The include after it brings in the code moc generates for a Q_OBJECT class that is
// declared in a .cpp file.
QTEST_APPLESS_MAIN(ArgumentTest)
#include "tst_argument.moc"
