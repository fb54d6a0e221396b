/*
 * Holds a straight RGBA colour as four floats and builds, blends and converts it to bytes.
 */
#pragma once

#include <cstdint>

namespace platform {

// Straight (not premultiplied) colour with components from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color&, const Color&) = default;

    // Channels are 0 to 255: rgb(255, 128, 0) gives r = 1 and g about 0.502.
    static Color rgb(int r, int g, int b, float alpha = 1) { return {r / 255.f, g / 255.f, b / 255.f, alpha}; }
    static Color white(float alpha = 1) { return {1, 1, 1, alpha}; }
    static Color black(float alpha = 1) { return {0, 0, 0, alpha}; }
    static Color clear() { return {}; }
    static Color gray(float level, float alpha = 1) { return {level, level, level, alpha}; }
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool isClear() const { return a <= 0; }
    static Color lerp(const Color& f, const Color& t, float k)
    {
        // k is not clamped: 0 gives f, 1 gives t, and values outside extrapolate.
        return {f.r + (t.r - f.r) * k, f.g + (t.g - f.g) * k, f.b + (t.b - f.b) * k, f.a + (t.a - f.a) * k};
    }
    // Clamps then rounds: 0.5 gives 0.5 * 255 + 0.5 = 128.
    static uint8_t byte(float v) { return static_cast<uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.f + 0.5f); }
};

}  // namespace platform
