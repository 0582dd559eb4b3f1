#pragma once

// A rectangle in the plot area's current scale: the marking.
struct Rahmen {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};
