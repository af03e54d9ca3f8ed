#pragma once
// Colours: floats for materials and lights, RGBA bytes for interface tints (the game writes tints
// such as (97, 97, 97, 255)).

#include <cstdint>

namespace fs {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace fs
