#pragma once

class modKomplex;

// What moves from the first frame of an animation to its last: the radius
// (geometrically or evenly from `from` to `to`), the centre (along the
// straight line to `re` + i*`im`), or the point walked once round the circle.
struct Motion {
    enum Kind { Radius, Centre, Walk };
    Kind kind = Radius;
    double from = 0.5;
    double to = 2;
    bool logarithmic = true;
    double re = 0;
    double im = 0;
};

// How far frame `i` of `frames` (at least 2) is along the way: 0 at the
// first, 1 at the last, so that the last frame shows where the motion ends.
double progressOf(int i, int frames);

// Puts the circle of `model`, whose circle `start` held at the first frame,
// where frame `i` of `frames` has it. An ArithmeticError when the arithmetic
// leaves the number range.
void moveCircle(modKomplex& model, const modKomplex& start, const Motion& motion, int i,
                int frames);
