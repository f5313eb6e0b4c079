// Easing curves over a fraction from 0 to 1 (not clamped).
#pragma once

#include <string_view>

namespace engine {

inline double linear(double f) {
    return f;
}
inline double scurve(double f) {
    return f * f * (3 - 2 * f);
}
inline double jcurve(double f) {
    return f * f;
}
inline double rcurve(double f) {
    return 1 - (f - 1) * (f - 1);
}
// Eases out past the target and settles back on it.
inline double overshoot(double f) {
    constexpr double c1 = 1.70158, c3 = c1 + 1;
    double g = f - 1;
    return 1 + c3 * g * g * g + c1 * g * g;
}

// Rises over the first `r` of the way, stays at 1, falls over the last `r`.
inline double ramp(double f, double r = 0.5) {
    if (f < r) return f / r;
    if (1 - f < r) return (1 - f) / r;
    return 1;
}

using Curve = double (*)(double);

// The curve of an animation style: "easeIn", "easeOut", "easeInOut", "over"; linear otherwise.
inline Curve curveOfStyle(std::string_view style) {
    if (style == "easeIn") return jcurve;
    if (style == "easeOut") return rcurve;
    if (style == "easeInOut") return scurve;
    if (style == "over") return overshoot;
    return linear;
}

}  // namespace engine
