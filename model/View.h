#pragma once

// What a picture shows of the complex plane.
namespace plane {

// The part of the plane shown: real range left .. right, imaginary range
// bottom .. top.
struct Window {
    double left;
    double right;
    double bottom;
    double top;
    bool operator==(const Window&) const = default;
};

// A window with the grid steps of its real and its imaginary axis.
struct View {
    Window window;
    double stepRe;
    double stepIm;
    bool operator==(const View&) const = default;
};

} // namespace plane
