#pragma once

#include <QList>
#include <QLocale>

#include "CheckedArithmetic.h"
#include "RecordingCanvas.h"
#include "modKomplex.h"

#include <QPointF>
#include <QString>
#include <QTest>

#include <cmath>
#include <optional>
#include <vector>

// The plot's numbers worked out the long way, point by point through the
// scalar operations of the model, so the batch evaluation and the drawing
// code are checked against something that shares none of their shortcuts.
namespace reference {

inline const QLocale english(QLocale::English, QLocale::UnitedStates);
inline const QLocale german(QLocale::German, QLocale::Germany);

inline modKomplex polynomial(const QList<double>& re, const QList<double>& im) {
    modKomplex m;
    m.setStartValues();
    m.setDegree(static_cast<std::int16_t>(re.size() - 1));
    m.KoeffRe.assign(re.begin(), re.end());
    m.KoeffIm.assign(im.begin(), im.end());
    return m;
}

using Op = RecordingCanvas::Op;
using Kind = RecordingCanvas::Kind;

inline double angle(int i) {
    return (modKomplex::Pi() + modKomplex::Pi()) * i / 1000;
}

struct Point {
    double re;
    double im;
};

// f at the circle point of angle t, summed from the constant term upward.
inline Point image(const modKomplex& m, double t) {
    const double x = m.Radius * std::cos(t) + m.ZentrumRe;
    const double y = m.Radius * std::sin(t) + m.ZentrumIm;
    double re = 0;
    double im = 0;
    for (int k = 0; k <= m.Grad; ++k) {
        const double p = modKomplex::PotenzRe(x, y, k);
        const double q = modKomplex::PotenzIm(x, y, k);
        re = checked::finite(modKomplex::ProduktRe(m.KoeffRe[k], p, m.KoeffIm[k], q) + re);
        im = checked::finite(modKomplex::ProduktIm(m.KoeffRe[k], p, m.KoeffIm[k], q) + im);
    }
    return {re, im};
}

inline std::vector<Point> samples(const modKomplex& m) {
    std::vector<Point> result;
    for (int i = 0; i <= 1000; ++i) {
        result.push_back(image(m, angle(i)));
    }
    return result;
}

struct View {
    double left;
    double right;
    double bottom;
    double top;
    double stepRe;
    double stepIm;
    std::optional<ArithmeticError::Code> error;
};

inline View viewOf(const modKomplex& m) {
    return {m.RandLinks, m.RandRechts, m.RandUnten, m.RandOben, m.RasterRe, m.RasterIm, {}};
}

// The fitted window grown sample by sample from the circle's bounding
// square, the steps taken anew after every sample; an error stops it with
// what was written until then.
inline View fit(const modKomplex& m) {
    View v = viewOf(m);
    v.right = m.Radius + m.ZentrumRe;
    v.left = m.ZentrumRe - m.Radius;
    v.top = m.ZentrumIm + m.Radius;
    v.bottom = m.ZentrumIm - m.Radius;
    try {
        for (int i = 0; i <= 1000; ++i) {
            const Point s = image(m, angle(i));
            if (s.re > v.right) {
                v.right = s.re;
            }
            if (s.re < v.left) {
                v.left = s.re;
            }
            if (s.im > v.top) {
                v.top = s.im;
            }
            if (s.im < v.bottom) {
                v.bottom = s.im;
            }
            v.stepRe = modKomplex::Raster(v.left, v.right);
            v.stepIm = modKomplex::Raster(v.bottom, v.top);
        }
    } catch (const ArithmeticError& e) {
        v.error = e.code();
    }
    return v;
}

// Tick counters from the smallest multiple of step above low to the
// largest one not above high, by repeated addition; a negative step counts
// down and so never starts. Only for windows with a modest number of ticks.
inline std::vector<double> tickCounters(double low, double high, double step) {
    const double first = std::floor(low / step + 1) * step;
    const double last = std::floor(high / step) * step;
    std::vector<double> result;
    for (double u = first; (step > 0 ? u <= last : u >= last) && result.size() <= 1000; u += step) {
        result.push_back(u);
    }
    return result;
}

inline double labelValue(double counter, double step) {
    return step * std::floor(0.5 + counter / step);
}

// Exact text of a coordinate: 17 significant digits tell every double
// apart, and the sign of zero shows. QCOMPARE on floating point is fuzzy.
inline QString exact(double value) {
    return QString::number(value, 'g', 17);
}

inline QString exact(QPointF p) {
    return "(" + exact(p.x()) + ", " + exact(p.y()) + ")";
}

// GCC 12 at -O2 folds a double -> float -> double round trip into nothing
// where it vectorises two of them side by side; a float read back from
// memory has really been rounded.
inline float single(double value) {
    volatile float rounded = static_cast<float>(value);
    return rounded;
}

inline QString exact(float x, float y) {
    return exact(QPointF(x, y));
}

// What follows the curves: one group per axis, its line first, then each
// tick with the label printed after it.
struct Axis {
    Op line;
    std::vector<Op> ticks;
    std::vector<Op> labels;
};

inline std::vector<Axis> axesAfter(const std::vector<Op>& ops, std::size_t start) {
    std::vector<Axis> axes;
    for (std::size_t i = start; i < ops.size(); ++i) {
        const bool tick = ops[i].kind == Kind::Line && i + 1 < ops.size() &&
                          ops[i + 1].kind == Kind::Text && !axes.empty();
        if (tick) {
            axes.back().ticks.push_back(ops[i]);
            axes.back().labels.push_back(ops[++i]);
        } else {
            axes.push_back({ops[i], {}, {}});
        }
    }
    return axes;
}

inline std::size_t firstLine(const std::vector<Op>& ops) {
    std::size_t i = 0;
    while (i < ops.size() && ops[i].kind != Kind::Line) {
        ++i;
    }
    return i;
}

inline bool isHorizontal(const Op& op) {
    return op.kind == Kind::Line && op.from.y() == op.to.y() && op.from.x() != op.to.x();
}

inline bool isVertical(const Op& op) {
    return op.kind == Kind::Line && op.from.x() == op.to.x() && op.from.y() != op.to.y();
}

// Circle and image segments alternate from `start`, each coordinate worked
// out against the window's left and top edge and rounded to single precision.
inline void compareCurves(const std::vector<Op>& ops, std::size_t start, const modKomplex& m,
                          double left, double top) {
    QVERIFY(ops.size() >= start + 2000);
    const std::vector<Point> s = samples(m);
    const double r = m.Radius;
    for (int i = 1; i <= 1000; ++i) {
        const Op& circle = ops[start + 2 * (i - 1)];
        const Op& image = ops[start + 2 * (i - 1) + 1];
        QCOMPARE(circle.kind, Kind::Line);
        QCOMPARE(circle.color, m.FarbeUrbild);
        QCOMPARE(image.kind, Kind::Line);
        QCOMPARE(image.color, m.FarbeBild);
        const double a = angle(i - 1);
        const double b = angle(i);
        QCOMPARE(exact(circle.from), exact(single(r * std::cos(a) + m.ZentrumRe - left),
                                           single(top - r * std::sin(a) - m.ZentrumIm)));
        QCOMPARE(exact(circle.to), exact(single(r * std::cos(b) + m.ZentrumRe - left),
                                         single(top - r * std::sin(b) - m.ZentrumIm)));
        QCOMPARE(exact(image.from), exact(single(s[i - 1].re - left), single(top - s[i - 1].im)));
        QCOMPARE(exact(image.to), exact(single(s[i].re - left), single(top - s[i].im)));
    }
}

} // namespace reference
