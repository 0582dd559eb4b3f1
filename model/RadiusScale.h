#pragma once

// The positions of a radius slider: a logarithmic scale from about a
// thousandth to about ten times the view's larger side, so that a drag over
// the whole slider always means something in the picture shown.
class RadiusScale {
public:
    static constexpr int steps = 1000;

    // For a view whose larger side is `extent`; without a usable one, for
    // a view around a circle of `radius`.
    static RadiusScale around(double extent, double radius);

    double low() const;
    double high() const;
    // The radius at a position, to three significant digits, so that the
    // field beside the slider shows a number a class can read.
    double radiusAt(int position) const;
    // The radius `hundredths` hundredths of a decade on from `radius`, as the
    // slider's keys step it: on the grid of every decade's hundredths, to
    // three significant digits, the first grid radius past `radius`, then on
    // from there. Kept within the scale, but never moved against the step.
    double stepped(double radius, int hundredths) const;
    // Where a radius lies, in positions; neither rounded nor kept in range.
    double positionOf(double radius) const;

    bool operator==(const RadiusScale&) const = default;

private:
    explicit RadiusScale(int decade) : m_decade(decade) {}
    // The scale runs from 10^(decade - 3) to 10^(decade + 1).
    int m_decade;
};
