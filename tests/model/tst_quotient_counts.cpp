#include "ArgumentPrinciple.h"
#include "ExactCount.h"
#include "ExactZeros.h"
#include "Poles.h"
#include "PolynomialOracle.h"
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

namespace {

constexpr int segments = 1000;

// The circle points as the redraw takes them: the angles (2*pi*k)/1000 with
// 2*pi formed as Pi() + Pi().
struct CirclePoints {
    std::vector<double> cosT, sinT;
};

const CirclePoints& circlePoints() {
    static const CirclePoints points = [] {
        CirclePoints p{std::vector<double>(segments + 1), std::vector<double>(segments + 1)};
        const double twoPi = modKomplex::Pi() + modKomplex::Pi();
        for (int k = 0; k <= segments; ++k) {
            p.cosT[k] = std::cos(twoPi * k / 1000.0);
            p.sinT[k] = std::sin(twoPi * k / 1000.0);
        }
        return p;
    }();
    return points;
}

// p/q on the circle of `radius` around `centre`.
modKomplex quotient(const Coefficients& p, const Coefficients& q, Complex centre, double radius) {
    modKomplex model;
    model.setStartValues();
    model.setDegree(static_cast<std::int16_t>(p.size() - 1));
    for (std::size_t k = 0; k < p.size(); ++k) {
        model.KoeffRe[k] = p[k].real();
        model.KoeffIm[k] = p[k].imag();
    }
    for (const Complex& b : q) {
        model.NennerRe.push_back(b.real());
        model.NennerIm.push_back(b.imag());
    }
    model.ZentrumRe = centre.real();
    model.ZentrumIm = centre.imag();
    model.Radius = radius;
    return model;
}

// The winding of a polynomial's own curve round 0, where it proves one.
std::optional<int> curveWinding(const modKomplex& polynomial) {
    const CirclePoints& points = circlePoints();
    std::vector<double> re(segments + 1), im(segments + 1);
    if (polynomial.Bilder(points.cosT.data(), points.sinT.data(), segments + 1, re.data(),
                          im.data()) != segments + 1) {
        return std::nullopt;
    }
    return windingNumber(polynomial, points.cosT, points.sinT, re, im);
}

// The count as the status bar ends up with it: curve and discs, else the
// exact count, as the worker runs it.
ArgumentCounts decided(const ArgumentCounts& fast, const modKomplex& polynomial) {
    if (fast.state != ArgumentCounts::Undecided) {
        return fast;
    }
    const std::size_t terms = polynomial.termCount();
    return argumentCounts(
        exactZeros({polynomial.KoeffRe.begin(), polynomial.KoeffRe.begin() + terms},
                   {polynomial.KoeffIm.begin(), polynomial.KoeffIm.begin() + terms},
                   polynomial.ZentrumRe, polynomial.ZentrumIm, polynomial.Radius));
}

bool isNumber(const ArgumentCounts& counts) {
    switch (counts.state) {
    case ArgumentCounts::Proved:
    case ArgumentCounts::FromZeros:
    case ArgumentCounts::FromWinding:
    case ArgumentCounts::Exact:
        return true;
    default:
        return false;
    }
}

using polynomialOracle::fromRoots;

// A random quotient for the trials: small degrees mostly, now and then up
// to 30 over 30; coefficients drawn directly or expanded from roots, some
// of them near the circle; circles of radii from 1/100 to 100, now and then
// far from 0 against their size.
struct Trial {
    Coefficients p;
    Coefficients q;
    Complex centre;
    double radius;
};

class Trials {
public:
    explicit Trials(std::uint64_t seed) : m_random(seed) {}

    Trial next() {
        Trial t;
        t.radius = std::pow(10.0, uniform(-2, 2));
        t.centre = {uniform(-2, 2) * t.radius, uniform(-2, 2) * t.radius};
        if (chance(0.05)) {
            t.centre *= std::pow(10.0, uniform(2, 5));
        }
        // The exact reference takes a tenth of a second at degree 30.
        const double size = uniform(0, 1);
        const int degreeP = size < 0.001  ? integer(13, 30)
                            : size < 0.02 ? integer(7, 10)
                                          : integer(0, 6);
        const int degreeQ = size < 0.001  ? integer(13, 30)
                            : size < 0.02 ? integer(7, 10)
                                          : integer(1, 6);
        t.p = polynomial(degreeP, t);
        t.q = polynomial(degreeQ, t);
        return t;
    }

private:
    double uniform(double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(m_random);
    }
    int integer(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }
    bool chance(double p) { return uniform(0, 1) < p; }

    Coefficients polynomial(int degree, const Trial& t) {
        if (chance(0.5)) {
            const double size = std::pow(10.0, uniform(-3, 3));
            Coefficients c;
            for (int k = 0; k <= degree; ++k) {
                c.emplace_back(uniform(-1, 1) * size, uniform(-1, 1) * size);
            }
            if (c.back() == Complex(0)) {
                c.back() = size;
            }
            return c;
        }
        std::vector<Complex> roots;
        // Now and then one a rounding away from the circle, or on it:
        // there only the exact count decides.
        if (degree > 0 && chance(0.1)) {
            roots.push_back(chance(0.5) ? t.centre + t.radius
                                        : t.centre + std::polar(t.radius, uniform(0, 2 * M_PI)));
        }
        while (int(roots.size()) < degree) {
            // A third of them within a few per cent of the circle.
            const double distance = chance(1.0 / 3) ? t.radius * (1 + uniform(-0.05, 0.05))
                                                    : t.radius * std::pow(10.0, uniform(-1, 1));
            roots.push_back(t.centre + std::polar(distance, uniform(0, 2 * M_PI)));
        }
        return fromRoots(roots, std::polar(std::pow(10.0, uniform(-2, 2)), uniform(0, 2 * M_PI)));
    }

    std::mt19937_64 m_random;
};

} // namespace

class QuotientCountsTest : public QObject {
    Q_OBJECT

private slots:
    // As the program itself runs the solver: one worker a solve.
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("MPS_JOBS")) {
            qputenv("MPS_JOBS", "1");
        }
    }

    void randomQuotientsAgainstTheReference();
};

// Every count shown as a number is the exact reference's, and so is each
// proof on its own: the curves of p and q round 0 and the discs never claim
// a wrong number, so the two can never contradict each other. With the
// exact decision every count is decided.
void QuotientCountsTest::randomQuotientsAgainstTheReference() {
    // Under the sanitizers a trial takes fifteen times as long: 10,000 of
    // them would run for nearly two minutes there, the first 2,000 of the
    // same seeded trials take twenty seconds.
#if defined(__SANITIZE_ADDRESS__)
    constexpr int trials = 2000;
#else
    constexpr int trials = 10000;
#endif
    Trials random(20270102);
    int byCurves = 0;
    int exactly = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const Trial t = random.next();
        const modKomplex model = quotient(t.p, t.q, t.centre, t.radius);
        const modKomplex p = numeratorOf(model);
        const modKomplex q = denominatorOf(model);
        const std::optional<int> n = exact::zerosInside(t.p, t.centre, t.radius);
        const std::optional<int> poles = exact::zerosInside(t.q, t.centre, t.radius);
        const QByteArray where = "trial " + QByteArray::number(trial);

        const std::optional<int> windingP = curveWinding(p);
        const std::optional<int> windingQ = curveWinding(q);
        QVERIFY2(!windingP || windingP == n, where);
        QVERIFY2(!windingQ || windingQ == poles, where);
        const ZeroSet zeros = findZeros(p);
        const ZeroCount discsP = countZeros(zeros, p);
        const ZeroCount discsQ = countZeros(polesOf(model), q);
        QVERIFY2(discsP.state != ZeroCount::Counted || discsP.inside == n, where);
        QVERIFY2(discsQ.state != ZeroCount::Counted || discsQ.inside == poles, where);
        byCurves += windingP && windingQ;

        const QuotientCounts fast =
            quotientCounts(model, zeros, circlePoints().cosT, circlePoints().sinT);
        exactly += fast.zeros.state == ArgumentCounts::Undecided ||
                   fast.poles.state == ArgumentCounts::Undecided;
        const QuotientCounts shown{decided(fast.zeros, p), decided(fast.poles, q)};
        QVERIFY2(shown.zeros.state != ArgumentCounts::TooMuchWork, where);
        QVERIFY2(shown.poles.state != ArgumentCounts::TooMuchWork, where);
        QVERIFY2(isNumber(shown.zeros) == bool(n), where);
        QVERIFY2(isNumber(shown.poles) == bool(poles), where);
        QVERIFY2(!n || shown.zeros.number == *n, where);
        QVERIFY2(!poles || shown.poles.number == *poles, where);
    }
    // The trials reach both ways of deciding, not one of them only.
    QVERIFY(byCurves > trials / 2);
    QVERIFY(exactly > 0);
}

QTEST_APPLESS_MAIN(QuotientCountsTest)
#include "tst_quotient_counts.moc"
