/*
 * Tests how often the image of a circle turns round 0 under a polynomial or a quotient, both for
 * the full circle and part of the way. Each case turns coefficients, a centre and a radius into a
 * modKomplex with mapping(), samples it with sampled(), and hands the model with its samples to
 * turnsUpTo, windingNumber or runningCount. Expected values come from known zeros and poles or
 * from referenceTurns, which walks the curve without those samples. The parameter t runs from 0 to
 * 1 round the circle, and counts are in full turns, so they may be fractions on the way. An empty
 * optional means that no count can be given.
 */
#include "PolynomialOracle.h"
#include "RunningCount.h"
#include "Winding.h"
#include "Zeros.h"
#include "modKomplex.h"

#include <QTest>

#include <cmath>
#include <complex>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

using Zeros = std::optional<ZeroSet>;
// QFETCH and addColumn need the type known to Qt's meta-type system, and the macro has to stand at
// global scope, outside the namespace below.
Q_DECLARE_METATYPE(Zeros)

namespace {

constexpr int segments = 1000;

using polynomialOracle::mapping;

// The samples as the redraw takes them.
struct Curve {
    // Parallel arrays: index k belongs to t = k / 1000 in all four. The first two hold the point
    // on the unit circle, the last two its image under the model.
    std::vector<double> cosT, sinT, re, im;
};

Curve sampled(const modKomplex& model) {
    // The arrays get their full size first, because Bilder writes through bare pointers and cannot
    // grow them.
    Curve curve{std::vector<double>(segments + 1), std::vector<double>(segments + 1),
                std::vector<double>(segments + 1), std::vector<double>(segments + 1)};
    const double twoPi = modKomplex::Pi() + modKomplex::Pi();
    for (int k = 0; k <= segments; ++k) {
        // k = 250 gives the angle pi/2, a quarter of the way. At k = 1000 the sine is not exactly
        // 0 in floating point, so the last sample may differ from the first by rounding.
        curve.cosT[k] = std::cos(twoPi * k / 1000.0);
        curve.sinT[k] = std::sin(twoPi * k / 1000.0);
    }
    model.Bilder(curve.cosT.data(), curve.sinT.data(), segments + 1, curve.re.data(),
                 curve.im.data());
    return curve;
}

// Samples the model afresh on each call, so calls with different t do not influence each other.
std::optional<double> turns(const modKomplex& model, double t) {
    const Curve c = sampled(model);
    return turnsUpTo(model, c.cosT, c.sinT, c.re, c.im, t);
}

std::optional<int> winding(const modKomplex& model) {
    const Curve c = sampled(model);
    return windingNumber(model, c.cosT, c.sinT, c.re, c.im);
}

// The argument change by brute force: f at a fine grid of the arc in
// std::complex, each step's change of angle taken in (-pi, pi].
double referenceTurns(const Coefficients& coefficients, Complex centre, double radius, double t) {
    // The steps divide the arc from 0 to t, not the whole circle, so a shorter arc is walked more
    // finely. They must be so small that the image turns by less than half a turn in each, or the
    // sum below loses whole turns.
    constexpr int steps = 200000;
    const auto f = [&](double s) {
        const Complex z = centre + std::polar(radius, 2 * M_PI * s);
        Complex sum = 0;
        // Horner's scheme from the highest power down; coefficients[k] belongs to z^k. For {-1, 0,
        // 1} the sum runs 1, z, z^2 - 1.
        for (auto a = coefficients.rbegin(); a != coefficients.rend(); ++a) {
            sum = sum * z + *a;
        }
        return sum;
    };
    double angle = 0;
    Complex previous = f(0);
    for (int k = 1; k <= steps; ++k) {
        const Complex next = f(t * k / steps);
        // The angle of the quotient is the change itself, whatever side of the negative axis the
        // two values lie on. From 179 to -179 degrees it adds 2 degrees, where the difference of
        // the two angles would be -358.
        angle += std::arg(next / previous);
        previous = next;
    }
    return angle / (2 * M_PI);
}

// The coefficients of z^n, lowest power first: n = 3 gives {0, 0, 0, 1}.
Coefficients power(int n) {
    Coefficients c(n + 1);
    c[n] = 1;
    return c;
}

using polynomialOracle::fromRoots;

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row.
class RunningTurnsTest : public QObject {
    Q_OBJECT

private slots:
    void fullTurnIsTheWindingNumber_data();
    void fullTurnIsTheWindingNumber();
    void randomCirclesCloseOnTheWindingNumber();
    void partOfTheWay_data();
    void partOfTheWay();
    void seamlessAtSamples();
    void openPastAZeroOnTheCircle();
    void parameterOutsideTheWalk_data();
    void parameterOutsideTheWalk();
    void runningCountAsTheBarTellsIt_data();
    void runningCountAsTheBarTellsIt();
    void quotientTurnsAsNumeratorLessDenominator_data();
    void quotientTurnsAsNumeratorLessDenominator();
};

// The expected number is that of the zeros inside the circle, each counted with its multiplicity.
void RunningTurnsTest::fullTurnIsTheWindingNumber_data() {
    QTest::addColumn<Coefficients>("coefficients");
    QTest::addColumn<Complex>("centre");
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("expected");
    for (int n : {1, 2, 3, 7}) {
        QTest::addRow("z^%d around 0", n) << power(n) << Complex(0) << 1.0 << n;
        // 0 lies about 0.22 from this centre, so the circle of radius 0.5 still holds it.
        QTest::addRow("z^%d off 0", n) << power(n) << Complex(0.2, 0.1) << 0.5 << n;
        // The centre is about 2.24 away from 0, so the circle leaves the zero outside.
        QTest::addRow("z^%d away from 0", n) << power(n) << Complex(2, 1) << 0.5 << 0;
    }
    const Coefficients squareMinusOne = fromRoots({1, -1});
    QTest::newRow("(z-1)(z+1) inside neither") << squareMinusOne << Complex(0) << 0.5 << 0;
    QTest::newRow("(z-1)(z+1) around both") << squareMinusOne << Complex(0) << 2.0 << 2;
    QTest::newRow("(z-1)(z+1) around 1") << squareMinusOne << Complex(1) << 0.5 << 1;
    // The circle is centred on 0, not on i: radius 1.5 takes in i at distance 1 and leaves out 2.
    QTest::newRow("(z-i)(z-2) around i") << fromRoots({{0, 1}, 2}) << Complex(0) << 1.5 << 1;
    const Coefficients doubleZero = fromRoots({0.5, 0.5});
    QTest::newRow("double zero inside") << doubleZero << Complex(0) << 1.0 << 2;
    QTest::newRow("double zero outside") << doubleZero << Complex(0) << 0.3 << 0;
    // Here |f| is only 0.01^2 = 0.0001 all the way round, yet the curve goes round 0 twice. Small
    // values alone must not pass for a zero on the circle.
    QTest::newRow("double zero, small circle") << doubleZero << Complex(0.5) << 0.01 << 2;
    Coefficients unity = power(66);
    unity[0] = -1;
    // The 66 zeros lie on the unit circle, close to both radii. At 0.99 the image is a circle
    // about -1 of radius 0.99^66, about 0.52, which misses 0; at 1.01 the radius is about 1.93 and
    // each of the 66 rounds encloses 0.
    QTest::newRow("z^66 - 1 at 0.99") << unity << Complex(0) << 0.99 << 0;
    QTest::newRow("z^66 - 1 at 1.01") << unity << Complex(0) << 1.01 << 66;
}

void RunningTurnsTest::fullTurnIsTheWindingNumber() {
    QFETCH(Coefficients, coefficients);
    QFETCH(Complex, centre);
    QFETCH(double, radius);
    QFETCH(int, expected);
    const modKomplex model = mapping(coefficients, centre, radius);
    QCOMPARE(winding(model), std::optional(expected));
    // The optionals are compared with plain ==, so the full walk must give exactly the whole
    // number, not one close to it.
    QCOMPARE(turns(model, 1), std::optional(double(expected)));
    // Just short of the end the open walk agrees with the closed count.
    const std::optional<double> almost = turns(model, 1 - 1e-12);
    QVERIFY(almost);
    QVERIFY2(std::abs(*almost - expected) < 1e-6, QByteArray::number(*almost, 'g', 17));
}

void RunningTurnsTest::randomCirclesCloseOnTheWindingNumber() {
    // The fixed seed repeats the same sequence on each start, so the run number in a failure
    // message leads back to its circle.
    std::mt19937_64 random(16);
    std::uniform_real_distribution<double> part(-1, 1);
    std::uniform_real_distribution<double> radius(0.05, 2);
    std::uniform_int_distribution<int> degree(1, 12);
    // Counts the circles that got an answer. Without the check after the loop, the test would also
    // pass if every circle were refused and skipped.
    int counted = 0;
    for (int run = 0; run < 300; ++run) {
        // A polynomial of degree d has d + 1 coefficients, so there are 2 to 13 of them.
        Coefficients c(degree(random) + 1);
        for (Complex& a : c) {
            a = {part(random), part(random)};
        }
        const modKomplex model = mapping(c, {part(random), part(random)}, radius(random));
        const std::optional<int> n = winding(model);
        const QByteArray seen = "run " + QByteArray::number(run);
        // Both functions must agree on whether the circle can be counted at all, before their
        // numbers are compared.
        QCOMPARE(turns(model, 1).has_value(), n.has_value());
        if (!n) {
            continue;
        }
        ++counted;
        QCOMPARE(*turns(model, 1), double(*n));
        const std::optional<double> almost = turns(model, 1 - 1e-12);
        QVERIFY2(almost && std::abs(*almost - *n) < 1e-6, seen);
        // Half way round, as the image curve's argument says.
        const std::optional<double> half = turns(model, 0.5);
        // Centre and radius were drawn inside the call of mapping(), so they are read back from
        // the model.
        const double expected =
            referenceTurns(c, {model.ZentrumRe, model.ZentrumIm}, model.Radius, 0.5);
        // value_or lets the message be formed when half is empty, as reading an empty optional
        // would be undefined.
        QVERIFY2(half && std::abs(*half - expected) < 1e-6,
                 seen + ": " + QByteArray::number(half.value_or(NAN)) + " against " +
                     QByteArray::number(expected));
    }
    // Random circles rarely pass so near a zero that nothing is certain.
    QVERIFY(counted > 250);
}

void RunningTurnsTest::partOfTheWay_data() {
    QTest::addColumn<Coefficients>("coefficients");
    QTest::addColumn<Complex>("centre");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("t");
    // 0.7505 falls in the middle between the samples 750 and 751; the other values name samples,
    // such as 0.37 for k = 370.
    for (double t : {0.001, 0.125, 0.37, 0.5, 0.7505, 0.999}) {
        // The simplest row to check by hand: z^3 turns by 3t, which is 0.375 at t = 0.125.
        QTest::addRow("z^3 at %g", t) << power(3) << Complex(0) << 1.0 << t;
        QTest::addRow("(z-1)(z+1) around both at %g", t)
            << fromRoots({1, -1}) << Complex(0) << 2.0 << t;
        // The zero -1 lies outside and adds nothing over the full circle, but on the way it swings
        // the angle to and fro, which the partial count has to include.
        QTest::addRow("(z-1)(z+1) around 1 at %g", t)
            << fromRoots({1, -1}) << Complex(1) << 0.5 << t;
        QTest::addRow("double zero at %g", t)
            << fromRoots({0.5, 0.5}) << Complex(0.2, -0.1) << 1.0 << t;
        QTest::addRow("(z-i)(z-2) at %g", t) << fromRoots({{0, 1}, 2}) << Complex(0) << 1.5 << t;
    }
}

void RunningTurnsTest::partOfTheWay() {
    QFETCH(Coefficients, coefficients);
    QFETCH(Complex, centre);
    QFETCH(double, radius);
    QFETCH(double, t);
    const std::optional<double> walked = turns(mapping(coefficients, centre, radius), t);
    QVERIFY(walked);
    const double expected = referenceTurns(coefficients, centre, radius, t);
    QVERIFY2(std::abs(*walked - expected) < 1e-6, QByteArray::number(*walked, 'g', 17) +
                                                      " against " +
                                                      QByteArray::number(expected, 'g', 17));
}

void RunningTurnsTest::seamlessAtSamples() {
    // Before, at and after a sample the walk takes other pieces.
    const modKomplex model = mapping(fromRoots({1, -1}), Complex(0.3, 0.2), 1.7);
    // The first and last inner samples, and those a quarter and half of the way round.
    for (int k : {1, 250, 500, 999}) {
        const double t = k / 1000.0;
        const std::optional<double> at = turns(model, t);
        QVERIFY(at);
        // So short a step changes the true count by less than 1e-9 on this circle, so a jump
        // between the pieces would exceed the tolerance of 1e-7.
        for (double beside : {t - 1e-10, t + 1e-10}) {
            const std::optional<double> near = turns(model, beside);
            QVERIFY(near);
            QVERIFY2(std::abs(*near - *at) < 1e-7, QByteArray::number(k));
        }
    }
}

void RunningTurnsTest::openPastAZeroOnTheCircle() {
    // f(z) = z on |z - 1| = 1 passes through 0 half way round.
    const modKomplex model = mapping(power(1), Complex(1), 1);
    // The walk starts at z(0) = 2 with the angle 0 and reaches 45 degrees, an eighth of a turn.
    const std::optional<double> quarter = turns(model, 0.25);
    QVERIFY(quarter);
    // z(1/4) = 1 + i.
    QVERIFY(std::abs(*quarter - 0.125) < 1e-9);
    // The zero at t = 1/2 leaves the angle undefined from there on, so a later t gets no number
    // even though f is not 0 at that point itself.
    QCOMPARE(turns(model, 0.75), std::nullopt);
    QCOMPARE(turns(model, 1), std::nullopt);
    QCOMPARE(winding(model), std::nullopt);
}

void RunningTurnsTest::parameterOutsideTheWalk_data() {
    QTest::addColumn<double>("t");
    QTest::addColumn<std::optional<double>>("expected");
    QTest::newRow("start") << 0.0 << std::optional(0.0);
    // A t beyond 1 counts as the end. z^2 turns twice in one round, so 2 is expected here, not 4.
    QTest::newRow("beyond the end") << 2.0 << std::optional(2.0);
    QTest::newRow("before the start") << -0.5 << std::optional<double>();
    // NaN compares false with every number, so a range check has to be written such that it is
    // refused too.
    QTest::newRow("not a number") << double(NAN) << std::optional<double>();
}

void RunningTurnsTest::parameterOutsideTheWalk() {
    QFETCH(double, t);
    QFETCH(std::optional<double>, expected);
    QCOMPARE(turns(mapping(power(2), Complex(0), 1), t), expected);
}

void RunningTurnsTest::runningCountAsTheBarTellsIt_data() {
    QTest::addColumn<Coefficients>("coefficients");
    QTest::addColumn<Complex>("centre");
    QTest::addColumn<double>("radius");
    // The solver's zeros when empty; else zeros as a solver might have told
    // them, to reach each verdict of the bar.
    QTest::addColumn<Zeros>("zeros");
    QTest::addColumn<double>("t");
    QTest::addColumn<int>("state");
    QTest::addColumn<double>("turns");
    const Coefficients squareMinusOne = fromRoots({1, -1});
    // The zeros i and -i lie on the unit circle at t = 1/4 and t = 3/4.
    const Coefficients squarePlusOne = fromRoots({{0, 1}, {0, -1}});
    QTest::newRow("proved, at the end")
        << squareMinusOne << Complex(0) << 2.0 << Zeros() << 1.0 << int(RunningCount::Turns) << 2.0;
    // On radius 2 the image is 4 z'^2 - 1 with z' on the unit circle, a circle that closes after
    // half the way: exactly one turn.
    QTest::newRow("proved, half way")
        << squareMinusOne << Complex(0) << 2.0 << Zeros() << 0.5 << int(RunningCount::Turns) << 1.0;
    // On the unit circle z^2 + 1 is 2 cos(a) times the unit number of angle a = 2 pi t. Until the
    // cosine vanishes at t = 1/4 the count is therefore t itself, here 0.2.
    QTest::newRow("before a zero on the circle")
        << squarePlusOne << Complex(0) << 1.0 << Zeros() << 0.2 << int(RunningCount::Turns) << 0.2;
    QTest::newRow("past a zero on the circle") << squarePlusOne << Complex(0) << 1.0 << Zeros()
                                               << 0.3 << int(RunningCount::OnCircle) << 0.0;
    QTest::newRow("a zero on the circle at the end")
        << squarePlusOne << Complex(0) << 1.0 << Zeros() << 1.0 << int(RunningCount::OnCircle)
        << 0.0;
    // Every point is a zero here, so the verdict is the same wherever t stands.
    QTest::newRow("zero polynomial") << Coefficients{0, 0} << Complex(0) << 1.0 << Zeros() << 0.5
                                     << int(RunningCount::OnCircle) << 0.0;
    // A wide disc about the zero 0 meets the circle from t = 0.43 on, but
    // the curve proves that it keeps off 0; z(1/2) = -0,5.
    const Zeros wideDisc = ZeroSet{ZeroSet::Found, {{0, 0, 0.6}}};
    // f(z) = z goes from 1.5 through the upper half plane to -0.5, which is half a turn.
    QTest::newRow("the curve proves, past the disc")
        << power(1) << Complex(0.5) << 1.0 << wideDisc << 0.5 << int(RunningCount::Turns) << 0.5;
    QTest::newRow("the curve proves, at the end")
        << power(1) << Complex(0.5) << 1.0 << wideDisc << 1.0 << int(RunningCount::Turns) << 1.0;
    // f(z) = z - 1 on the unit circle starts at 0, which the curve cannot
    // tell; zeros that keep off the circle count for the end.
    const Coefficients throughZero = fromRoots({1});
    // These told zeros are not those of f. The point 5 lies outside the unit circle, so the count
    // at the end must be 0; f's own zero 1 would not give that, so the row shows that the told
    // zeros are used.
    const Zeros farZero = ZeroSet{ZeroSet::Found, {{5, 0, 1e-9}}};
    QTest::newRow("from the zeros, at the end")
        << throughZero << Complex(0) << 1.0 << farZero << 1.0 << int(RunningCount::Turns) << 0.0;
    // Zeros tell only the closed count, not the angle reached half way, so the verdict stays open
    // and the turns stay 0.
    QTest::newRow("from the zeros, on the way") << throughZero << Complex(0) << 1.0 << farZero
                                                << 0.5 << int(RunningCount::Undecided) << 0.0;
}

void RunningTurnsTest::runningCountAsTheBarTellsIt() {
    QFETCH(Coefficients, coefficients);
    QFETCH(Complex, centre);
    QFETCH(double, radius);
    QFETCH(Zeros, zeros);
    QFETCH(double, t);
    QFETCH(int, state);
    // This local variable hides the helper turns() within the slot.
    QFETCH(double, turns);
    const modKomplex model = mapping(coefficients, centre, radius);
    const Curve c = sampled(model);
    // The solver runs only for rows that bring no zeros of their own.
    const RunningCount count =
        runningCount(model, c.cosT, c.sinT, c.re, c.im, zeros ? *zeros : findZeros(model), t);
    QCOMPARE(int(count.state), state);
    // The turns are checked in the other states too, where the rows expect 0.
    QVERIFY2(std::abs(count.turns - turns) < 1e-6, QByteArray::number(count.turns, 'g', 17));
}

// p/q walked round the circle: the turns of p less those of q, and
// undefined from a zero or a pole on the circle on, as far as that is
// reached; never a number through a pole.
void RunningTurnsTest::quotientTurnsAsNumeratorLessDenominator_data() {
    QTest::addColumn<Coefficients>("p");
    QTest::addColumn<Coefficients>("q");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("t");
    // Undefined from here on, or never.
    QTest::addColumn<double>("undefinedFrom");
    // z^2 / ((z - 1)(z + 2i)): the poles 1 at t = 0 and -2i at t = 3/4.
    const Coefficients square = power(2);
    const Coefficients lecture = fromRoots({1, {0, -2}});
    const Coefficients z = power(1);
    // An undefinedFrom of 2 is never reached, as t ends at 1. The double zero 0 is inside and both
    // poles are outside, so the full round gives 2 - 0 = 2.
    QTest::newRow("lecture, r = 0.5, all the way") << square << lecture << 0.5 << 1.0 << 2.0;
    QTest::newRow("lecture, r = 0.5, on the way") << square << lecture << 0.5 << 0.3 << 2.0;
    // Now the pole 1 is inside as well, and the full round gives 2 - 1 = 1.
    QTest::newRow("lecture, r = 1.5, all the way") << square << lecture << 1.5 << 1.0 << 2.0;
    QTest::newRow("lecture, r = 1.5, on the way") << square << lecture << 1.5 << 0.6 << 2.0;
    QTest::newRow("lecture, r = 3, on the way") << square << lecture << 3.0 << 0.45 << 2.0;
    // The pole lies at t = 0, so there is no defined stretch before it and already t = 0.2 has no
    // count.
    QTest::newRow("lecture, r = 1, the pole at the start")
        << square << lecture << 1.0 << 0.2 << 0.0;
    QTest::newRow("lecture, r = 2, before the pole") << square << lecture << 2.0 << 0.7 << 0.75;
    QTest::newRow("lecture, r = 2, past the pole") << square << lecture << 2.0 << 0.8 << 0.75;
    // (z - i)/(z + i) on |z| = 1: the zero i at t = 1/4, the pole -i at 3/4.
    const Coefficients zeroAtI = fromRoots({{0, 1}});
    const Coefficients poleAtMinusI = fromRoots({{0, -1}});
    QTest::newRow("Möbius, r = 2") << zeroAtI << poleAtMinusI << 2.0 << 0.6 << 2.0;
    QTest::newRow("Möbius, r = 1, before the zero")
        << zeroAtI << poleAtMinusI << 1.0 << 0.2 << 0.25;
    QTest::newRow("Möbius, r = 1, past the zero") << zeroAtI << poleAtMinusI << 1.0 << 0.5 << 0.25;
    // A pole inside with no zero turns the curve backwards: the count is -t, here -0.35.
    QTest::newRow("1/z, r = 0.5") << Coefficients{1} << z << 0.5 << 0.35 << 2.0;
}

void RunningTurnsTest::quotientTurnsAsNumeratorLessDenominator() {
    QFETCH(Coefficients, p);
    QFETCH(Coefficients, q);
    QFETCH(double, radius);
    QFETCH(double, t);
    QFETCH(double, undefinedFrom);
    modKomplex model = mapping(p, 0, radius);
    // The denominator goes into the model lowest power first, in the order of q.
    for (const Complex& b : q) {
        model.NennerRe.push_back(b.real());
        model.NennerIm.push_back(b.imag());
    }
    const Curve c = sampled(model);
    // The zeros handed over are those of p alone, found on a model without the denominator. That a
    // pole lies on the circle can be learnt only from the model.
    const RunningCount count =
        runningCount(model, c.cosT, c.sinT, c.re, c.im, findZeros(mapping(p, 0, radius)), t);
    // Where the count is undefined only the state is checked, as there is no reference number to
    // compare.
    if (t >= undefinedFrom) {
        QCOMPARE(int(count.state), int(RunningCount::OnCircle));
        return;
    }
    QCOMPARE(int(count.state), int(RunningCount::Turns));
    // The angle of a quotient is the angle of p less that of q, so two polynomial walks give the
    // expected count.
    const double expected = referenceTurns(p, 0, radius, t) - referenceTurns(q, 0, radius, t);
    QVERIFY2(std::abs(count.turns - expected) < 1e-6, QByteArray::number(count.turns, 'g', 17));
}

// These tests need no application object. The moc output is included below because the Q_OBJECT
// class is declared in this source file.
QTEST_APPLESS_MAIN(RunningTurnsTest)
#include "tst_running_turns.moc"
