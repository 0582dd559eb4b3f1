#include "Winding.h"

#include "CentredPolynomial.h"
#include "modKomplex.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <vector>

// Why the count is exact.
//
// Let g(t) = f(c + R*e^(it)) be the exact curve and v_0, v_1, ... the
// computed values along it, at angles that go round the circle once in short
// steps (the closing piece runs from the last sample back to the first). A
// piece from v_a to v_b is accepted only when
//   (1) the chord v_a v_b keeps farther from 0 than the bound E below, and
//   (2) v_a and v_b are less than a quarter turn apart (dot product > 0).
// A chord that merely keeps farther from 0 than its own length proves
// nothing: a double zero just off the circle between two samples makes a
// loop round 0 far smaller than the chords.
// E bounds how far the exact curve over the piece can be from the chord: the
// rounding of the two computed values (and of the circle points they were
// computed at) plus how far g bends away from its own chord between them,
// at most h^2/8 * max|g''| for an angle width h, with |g''| <= R^2*|f''| +
// R*|f'| and |f^(j)(z)| <= P^(j)(|z|) for the majorant P(r) = sum |a_k| r^k.
// So the exact curve over the piece stays in the convex set of points within
// E of the chord, which (1) keeps away from 0. In a convex set without 0 the
// argument has one continuous branch, so the exact curve's argument changes
// there by exactly the chord's change, up to the tiny steps from computed to
// exact values at its two ends, which neighbouring pieces share and cancel
// round the closed curve. The winding number is therefore that of the closed
// polygon of accepted chords, whatever rounding did to the values.
//
// The polygon's argument is counted in quarter turns without any angle:
// the plane is split into four half-open quadrants, and a chord of less
// than a quarter turn (2) crosses at most one of their boundary rays, so the
// change of quadrant index along it, taken in -1 .. 1, is its net crossing
// count. Round the closed polygon every ray is crossed net N times, so the
// steps add up to exactly 4N.
//
// All of this holds for any way of computing the values whose error is
// bounded. The redraw's own values come first, with bounds taken in the
// powers of z. Those bounds grow with |z|^k, far beyond the real rounding
// when the centre is large against the radius or the coefficients cancel
// near the circle. Then f is taken again in the powers of (z - centre) /
// radius, where every term on the circle is as large as its coefficient:
// shifted without rounding and rounded once to doubles, which adds that
// rounding to every value and leaves the rest of the bounds as they are.
//
// Along part of the circle the same chords give the quadrants passed, and
// the angles of the first and the last value within their quadrants the
// rest; there the computed end values do not cancel, and their rounding is
// what the result may be off by.

namespace {

constexpr double unitRoundoff = 0x1p-53;
// Every bound computed in floating point is enlarged by this factor, far
// more than its own rounding can have taken away.
constexpr double enlarge = 1 + 0x1p-40;
// Squares of the scaled values below this may have lost bits to underflow.
constexpr double tiny = 0x1p-1000;
constexpr int maxDepth = 30;
constexpr std::size_t maxEvaluations = 1 << 15;
// Neighbouring samples share one majorant when the circle's farthest point
// gives too coarse a one.
constexpr std::size_t blockSize = 10;
constexpr double worthABlockMajorant = 0.99;

// f at one point of the walk round the circle, scaled, and the angle of the
// point.
struct Sample {
    double t;
    double x;
    double y;
};

struct Piece {
    Sample a;
    Sample b;
    std::size_t block;
};

// A scaled value of f with what the tests take from it.
struct Vertex {
    double x;
    double y;
    double norm;
    int quadrant;
};

Vertex vertexOf(double x, double y) {
    // Half-open quadrants: [0, pi/2), [pi/2, pi), [pi, 3pi/2), [3pi/2, 2pi).
    const bool upper = y > 0 || (y == 0 && x > 0);
    return {x, y, x * x + y * y, upper ? int(x <= 0) : 2 + int(x >= 0)};
}

int quarterStep(const Vertex& a, const Vertex& b) {
    const int difference = (b.quadrant - a.quadrant) & 3;
    return difference - 4 * int(difference == 3);
}

// Whether the chord from a to b certainly keeps farther from 0 than the
// square root of stray2, with less than a quarter turn from a to b. The slack
// is far larger than the rounding of the products it guards. It runs for
// every chord, and a call would cost as much as the test.
inline bool settled(const Vertex& a, const Vertex& b, double stray2) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double chord = dx * dx + dy * dy;
    const double keep = stray2 * enlarge;
    // Every point of the chord lies within half its length of an end, so
    // ends more than twice as far from 0 as the chord is long (and as the
    // stray) settle it, and they are then less than 30 degrees apart. Most
    // chords pass here; so do those too short for the cross product below.
    if (std::min(a.norm, b.norm) > 4 * std::max(chord * enlarge, keep) + tiny) {
        return true;
    }
    const double dot = a.x * b.x + a.y * b.y;
    const double slack = 0x1p-45 * (a.norm + b.norm);
    if (!(dot > slack)) {
        return false;
    }
    // Leaving a (or reaching b) away from 0, the chord is nearest 0 there;
    // otherwise its nearest point may lie inside, at |cross| / length.
    if (dot - a.norm > slack) {
        return a.norm > keep + tiny;
    }
    if (dot - b.norm > slack) {
        return b.norm > keep + tiny;
    }
    const double cross = std::abs(a.x * b.y - a.y * b.x) - slack;
    return cross > 0 && cross * cross > keep * chord * enlarge + tiny;
}

// A polynomial on a circle as the count sees it: upper bounds on the
// moduli of its coefficients and on their errors, the circle, and how its
// values at circle points are computed (false when one is not finite).
struct Frame {
    std::vector<double> moduli;
    std::vector<double> errors;
    double radius;
    double centreRe;
    double centreIm;
    std::function<bool(const double* cosT, const double* sinT, std::size_t count, double* re,
                       double* im)>
        values;
};

Frame modelFrame(const modKomplex& model) {
    const std::size_t terms = model.termCount();
    Frame frame{{},
                std::vector<double>(terms, 0.0),
                model.Radius,
                model.ZentrumRe,
                model.ZentrumIm,
                [&model](const double* cosT, const double* sinT, std::size_t count, double* re,
                         double* im) { return model.Bilder(cosT, sinT, count, re, im) == count; }};
    // |a| + |b| bounds the modulus of a + ib, never overflows where the
    // parts do not, and is cheap.
    for (std::size_t k = 0; k < terms; ++k) {
        frame.moduli.push_back(std::abs(model.KoeffRe[k]) + std::abs(model.KoeffIm[k]));
    }
    return frame;
}

// h(v) by Horner's rule at the points v = cosT + i sinT of the unit circle.
bool centredValues(const CentredPolynomial& h, const double* cosT, const double* sinT,
                   std::size_t count, double* re, double* im) {
    const std::size_t n = h.re.size() - 1;
    bool finite = true;
    for (std::size_t i = 0; i < count; ++i) {
        const double c = cosT[i];
        const double s = sinT[i];
        double x = h.re[n];
        double y = h.im[n];
        for (std::size_t j = n; j-- > 0;) {
            const double r = (x * c - y * s) + h.re[j];
            y = (x * s + y * c) + h.im[j];
            x = r;
        }
        re[i] = x;
        im[i] = y;
        finite &= std::isfinite(x) && std::isfinite(y);
    }
    return finite;
}

Frame centredFrame(CentredPolynomial h) {
    Frame frame{{}, h.error, 1, 0, 0, {}};
    for (std::size_t j = 0; j < h.re.size(); ++j) {
        // The exact coefficient's modulus too.
        frame.moduli.push_back(std::abs(h.re[j]) + std::abs(h.im[j]) + h.error[j]);
    }
    frame.values = [h = std::move(h)](const double* cosT, const double* sinT, std::size_t count,
                                      double* re, double* im) {
        return centredValues(h, cosT, sinT, count, re, im);
    };
    return frame;
}

// Upper bounds on |f|, |f'| and |f''| in a disc around 0, scaled, and on
// how far the computed coefficients can move f there.
struct Majorant {
    double p;
    double dp;
    double ddp;
    double error;
};

// Bounds on the exact curve near its computed values, in the scaled units.
class CurveBounds {
public:
    CurveBounds(const Frame& frame, double scale, double segmentWidth)
        : m_radius(frame.radius), m_centre(std::hypot(frame.centreRe, frame.centreIm) * enlarge) {
        for (std::size_t k = 0; k < frame.moduli.size(); ++k) {
            m_moduli.push_back(frame.moduli[k] * scale * enlarge);
            m_errors.push_back(frame.errors[k] * scale * enlarge);
        }
        // The circle point computed from a rounded cosine and sine, times the
        // radius, plus the centre, lies this close to the exact circle...
        m_pointError =
            8 * unitRoundoff * (frame.radius + std::abs(frame.centreRe) + std::abs(frame.centreIm));
        // ... and so this close in angle, with room for the last bits of an
        // angle (2*pi*k)/n worked out by another routine.
        m_angleError = modKomplex::Pi() * m_pointError / frame.radius * enlarge + 0x1p-48;
        m_segmentWidth = arcWidth(segmentWidth);
    }

    double angleError() const { return m_angleError; }

    // A bound on |z| over the exact circle and the computed circle points.
    double circleReach() const { return (m_centre + m_radius + m_pointError) * enlarge; }

    // A bound on |z| over the exact arcs of one segment on either side of
    // computed circle points of modulus at most zModulus.
    double reach(double zModulus) const {
        return (zModulus + m_pointError + m_radius * m_segmentWidth / 2) * enlarge;
    }

    Majorant majorant(double r) const {
        Majorant m{0, 0, 0, 0};
        for (std::size_t k = m_moduli.size(); k-- > 0;) {
            m.ddp = m.ddp * r + 2 * m.dp;
            m.dp = m.dp * r + m.p;
            m.p = m.p * r + m_moduli[k];
            m.error = m.error * r + m_errors[k];
        }
        return m;
    }

    // The square of how far the exact curve over an arc of nominal angle
    // width `width`, inside the disc of m, can stray from the chord between
    // the values computed at its ends; infinite when it cannot be bounded.
    double stray2(const Majorant& m, double width) const {
        const double h = arcWidth(width);
        const double bend = h * h / 8 * m_radius * (m_radius * m.ddp + m.dp);
        const double rounding =
            8 * (static_cast<double>(m_moduli.size()) + 1) * unitRoundoff * m.p +
            m_pointError * m.dp + m.error;
        const double stray = (bend + rounding) * enlarge + 0x1p-1070;
        if (!(stray * stray <= std::numeric_limits<double>::max())) {
            return std::numeric_limits<double>::infinity();
        }
        return stray * stray * enlarge;
    }

private:
    double arcWidth(double width) const { return (width + 2 * m_angleError) * enlarge; }

    double m_radius;
    double m_centre;
    std::vector<double> m_moduli;
    std::vector<double> m_errors;
    double m_pointError;
    double m_angleError;
    double m_segmentWidth;
};

// Splits the pieces of the circle that their chords do not settle, level by
// level, evaluating f at all new midpoints of a level at once.
class Refinement {
public:
    Refinement(const Frame& frame, const CurveBounds& bounds, double scale,
               std::span<const double> cosT, std::span<const double> sinT)
        : m_frame(frame), m_bounds(bounds), m_scale(scale), m_cosT(cosT), m_sinT(sinT),
          m_circleReach(bounds.circleReach()), m_circle(bounds.majorant(m_circleReach)),
          m_blocks((cosT.size() + blockSize - 1) / blockSize) {}

    const Majorant& circleMajorant() const { return m_circle; }

    // The quarter turns of the exact curve over all the pieces.
    std::optional<int> quarters(std::vector<Piece> pieces) {
        int sum = 0;
        std::vector<Piece> splitting;
        std::vector<double> cosT, sinT, re, im;
        std::size_t evaluations = 0;
        for (int depth = 0;; ++depth) {
            splitting.clear();
            for (const Piece& piece : pieces) {
                const Vertex a = vertexOf(piece.a.x, piece.a.y);
                const Vertex b = vertexOf(piece.b.x, piece.b.y);
                if (settledPiece(piece, a, b)) {
                    sum += quarterStep(a, b);
                } else {
                    splitting.push_back(piece);
                }
            }
            const std::size_t count = splitting.size();
            if (count == 0) {
                return sum;
            }
            evaluations += count;
            if (depth == maxDepth || evaluations > maxEvaluations) {
                return std::nullopt;
            }
            cosT.resize(count);
            sinT.resize(count);
            re.resize(count);
            im.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                const double width = splitting[i].b.t - splitting[i].a.t;
                // Angles closer than the uncertainty of the circle points
                // might not even come in order.
                if (!(width > 4 * m_bounds.angleError())) {
                    return std::nullopt;
                }
                const double t = splitting[i].a.t + width / 2;
                cosT[i] = std::cos(t);
                sinT[i] = std::sin(t);
            }
            if (!m_frame.values(cosT.data(), sinT.data(), count, re.data(), im.data())) {
                return std::nullopt;
            }
            pieces.clear();
            for (std::size_t i = 0; i < count; ++i) {
                const Piece& piece = splitting[i];
                const Sample middle{piece.a.t + (piece.b.t - piece.a.t) / 2, re[i] * m_scale,
                                    im[i] * m_scale};
                if (middle.x == 0 && middle.y == 0) {
                    return std::nullopt;
                }
                pieces.push_back({piece.a, middle, piece.block});
                pieces.push_back({middle, piece.b, piece.block});
            }
        }
    }

private:
    bool settledPiece(const Piece& piece, const Vertex& a, const Vertex& b) {
        const double width = piece.b.t - piece.a.t;
        if (settled(a, b, m_bounds.stray2(m_circle, width))) {
            return true;
        }
        const Majorant* near = blockMajorant(piece.block);
        return near && settled(a, b, m_bounds.stray2(*near, width));
    }

    // The majorant over the arcs around the samples of one block, when it
    // keeps clearly nearer 0 than the circle's farthest point.
    const Majorant* blockMajorant(std::size_t block) {
        Block& entry = m_blocks[block];
        if (!entry.known) {
            entry.known = true;
            const std::size_t first = block * blockSize;
            const std::size_t last = std::min(first + blockSize, m_cosT.size() - 1);
            double farthest2 = 0;
            for (std::size_t k = first; k <= last; ++k) {
                const double x = m_frame.radius * m_cosT[k] + m_frame.centreRe;
                const double y = m_frame.radius * m_sinT[k] + m_frame.centreIm;
                farthest2 = std::max(farthest2, x * x + y * y);
            }
            const double reach = m_bounds.reach(std::sqrt(farthest2) * enlarge);
            entry.useful = reach < worthABlockMajorant * m_circleReach;
            if (entry.useful) {
                entry.majorant = m_bounds.majorant(reach);
            }
        }
        return entry.useful ? &entry.majorant : nullptr;
    }

    struct Block {
        bool known = false;
        bool useful = false;
        Majorant majorant{};
    };

    const Frame& m_frame;
    const CurveBounds& m_bounds;
    double m_scale;
    std::span<const double> m_cosT;
    std::span<const double> m_sinT;
    double m_circleReach;
    Majorant m_circle;
    std::vector<Block> m_blocks;
};

// The angle of sample k of count taken round the circle; the last is at 2*pi.
double sampleAngle(std::size_t k, std::size_t count) {
    const double twoPi = modKomplex::Pi() + modKomplex::Pi();
    return k + 1 < count ? twoPi * static_cast<double>(k) / static_cast<double>(count - 1) : twoPi;
}

// Settles the first `pieces` chords from each sample to the next (the one
// after the last sample goes back to the first, at 2*pi) with one bound for
// the whole circle: the quarter steps of those it settles; the others are
// left in unsettled.
int firstPass(std::span<const double> re, std::span<const double> im, double scale, double stray2,
              std::size_t pieces, std::vector<Piece>& unsettled) {
    const std::size_t count = re.size();
    const Vertex first = vertexOf(re[0] * scale, im[0] * scale);
    Vertex a = first;
    int quarters = 0;
    for (std::size_t k = 0; k < pieces; ++k) {
        const Vertex b = k + 1 < count ? vertexOf(re[k + 1] * scale, im[k + 1] * scale) : first;
        if (settled(a, b, stray2)) {
            quarters += quarterStep(a, b);
        } else {
            unsettled.push_back({{sampleAngle(k, count), a.x, a.y},
                                 {sampleAngle(k + 1, count), b.x, b.y},
                                 k / blockSize});
        }
        a = b;
    }
    return quarters;
}

// A power of two that brings the largest sample to [1, 2), so that squares
// of the values neither overflow nor underflow; nothing when a sample is 0 or
// not finite.
std::optional<double> scaleFor(std::span<const double> re, std::span<const double> im) {
    double largest = 0;
    bool unusable = false;
    for (std::size_t k = 0; k < re.size(); ++k) {
        const double x = std::abs(re[k]);
        const double y = std::abs(im[k]);
        unusable |= !(x <= std::numeric_limits<double>::max()) |
                    !(y <= std::numeric_limits<double>::max()) | (x == 0 && y == 0);
        largest = std::max(largest, std::max(x, y));
    }
    if (unusable) {
        return std::nullopt;
    }
    return std::ldexp(1.0, std::clamp(-std::ilogb(largest), -1000, 1000));
}

// The angle of a value past the start of its quadrant, 0 .. pi/2: the
// value turned back by whole quarters, which is exact.
double withinQuadrant(const Vertex& v) {
    switch (v.quadrant) {
    case 0:
        return std::atan2(v.y, v.x);
    case 1:
        return std::atan2(-v.x, v.y);
    case 2:
        return std::atan2(-v.y, -v.x);
    default:
        return std::atan2(v.x, -v.y);
    }
}

// The exact curve walked from angle 0: its quarter turns, and its values
// where the walk began and ended (scaled).
struct Walk {
    int quarters;
    Vertex from;
    Vertex to;
};

// Walks, with values computed in one frame at the given circle points, the
// first `pieces` chords and then, when given, on from the last sample
// reached to the circle point at angle `tail`.
std::optional<Walk> walkIn(const Frame& frame, std::span<const double> cosT,
                           std::span<const double> sinT, std::span<const double> re,
                           std::span<const double> im, std::size_t pieces,
                           std::optional<double> tail) {
    const std::optional<double> scale = scaleFor(re, im);
    if (!scale) {
        return std::nullopt;
    }
    const std::size_t count = re.size();
    const double width = (modKomplex::Pi() + modKomplex::Pi()) / static_cast<double>(count - 1);
    const CurveBounds bounds(frame, *scale, width);
    if (!(width > 4 * bounds.angleError())) {
        return std::nullopt;
    }
    Refinement refinement(frame, bounds, *scale, cosT, sinT);
    std::vector<Piece> unsettled;
    const int quarters = firstPass(
        re, im, *scale, bounds.stray2(refinement.circleMajorant(), width), pieces, unsettled);
    const std::size_t last = pieces < count ? pieces : 0;
    const Sample reached{sampleAngle(last, count), re[last] * *scale, im[last] * *scale};
    Sample end = reached;
    if (tail) {
        const double c = std::cos(*tail);
        const double s = std::sin(*tail);
        double x, y;
        if (!frame.values(&c, &s, 1, &x, &y)) {
            return std::nullopt;
        }
        end = {*tail, x * *scale, y * *scale};
        unsettled.push_back({reached, end, last / blockSize});
    }
    const std::optional<int> rest = refinement.quarters(std::move(unsettled));
    if (!rest) {
        return std::nullopt;
    }
    return Walk{quarters + *rest, vertexOf(re[0] * *scale, im[0] * *scale), vertexOf(end.x, end.y)};
}

// The walk in the model's own values first, then around the circle's
// centre.
std::optional<Walk> walk(const modKomplex& model, std::span<const double> cosT,
                         std::span<const double> sinT, std::span<const double> re,
                         std::span<const double> im, std::size_t pieces,
                         std::optional<double> tail) {
    const std::size_t count = re.size();
    if (model.Grad < 1 || count < 2 || im.size() != count || cosT.size() != count ||
        sinT.size() != count || !(model.Radius > 0) || !std::isfinite(model.Radius) ||
        !std::isfinite(model.ZentrumRe) || !std::isfinite(model.ZentrumIm)) {
        return std::nullopt;
    }
    if (const std::optional<Walk> w = walkIn(modelFrame(model), cosT, sinT, re, im, pieces, tail)) {
        return w;
    }
    // Around 0 the centred polynomial is f itself in other units, with its
    // coefficients rounded once more: it cannot settle what f did not.
    if (model.ZentrumRe == 0 && model.ZentrumIm == 0) {
        return std::nullopt;
    }
    std::optional<CentredPolynomial> centred = centredPolynomial(model);
    if (!centred) {
        return std::nullopt;
    }
    const Frame frame = centredFrame(std::move(*centred));
    std::vector<double> values(2 * count);
    if (!frame.values(cosT.data(), sinT.data(), count, values.data(), values.data() + count)) {
        return std::nullopt;
    }
    return walkIn(frame, cosT, sinT, std::span(values).first(count), std::span(values).last(count),
                  pieces, tail);
}

} // namespace

std::optional<int> windingNumber(const modKomplex& model, std::span<const double> cosT,
                                 std::span<const double> sinT, std::span<const double> re,
                                 std::span<const double> im) {
    const std::optional<Walk> round = walk(model, cosT, sinT, re, im, re.size(), std::nullopt);
    if (!round) {
        return std::nullopt;
    }
    return round->quarters / 4;
}

std::optional<double> turnsUpTo(const modKomplex& model, std::span<const double> cosT,
                                std::span<const double> sinT, std::span<const double> re,
                                std::span<const double> im, double t) {
    if (!(t >= 0) || re.size() < 2) {
        return std::nullopt;
    }
    if (t >= 1) {
        const std::optional<int> winding = windingNumber(model, cosT, sinT, re, im);
        return winding ? std::optional<double>(*winding) : std::nullopt;
    }
    const double twoPi = modKomplex::Pi() + modKomplex::Pi();
    const double along = t * static_cast<double>(re.size() - 1);
    const auto pieces = static_cast<std::size_t>(along);
    const std::optional<Walk> part =
        walk(model, cosT, sinT, re, im, pieces,
             along > static_cast<double>(pieces) ? std::optional(twoPi * t) : std::nullopt);
    if (!part) {
        return std::nullopt;
    }
    // The quadrants passed, and the angles within the first and the last.
    return part->quarters / 4.0 + (withinQuadrant(part->to) - withinQuadrant(part->from)) / twoPi;
}
