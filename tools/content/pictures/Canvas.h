/// The pixels that a recipe is painted on, and the image files made from them. Row 0 is the top.
#pragma once

#include <string>
#include <vector>

#include "tools/content/pictures/Mask.h"

namespace Content {

enum class Blend {
    Normal,
    /// Adds light.
    Add,
    /// Cuts the shape out of what is there.
    Erase,
    /// Paints only where something is painted already.
    Atop,
};

/// Red, green and blue already multiplied by alpha.
using Premultiplied = glm::vec4;

inline Premultiplied Premultiply(const Engine::Color& color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

/// Bytes with straight alpha, ready to be stored.
struct Bitmap {
    glm::ivec2 size;
    std::vector<glm::u8vec4> pixels;

    explicit Bitmap(glm::ivec2 size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}
    glm::u8vec4& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    const glm::u8vec4& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

    std::string EncodePng() const;
    /// Lossless like PNG and somewhat larger, but several times faster to read.
    std::string EncodeQoi() const;
    std::string EncodeJpeg() const;
};

class Canvas {
public:
    explicit Canvas(glm::ivec2 size) : m_size(size), m_pixels(static_cast<size_t>(size.x) * size.y) {}

    PixelArea Area() const { return {{0, 0}, m_size}; }
    const Premultiplied& At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_size.x + x]; }
    void Put(int x, int y, Premultiplied color, Blend blend);
    Mask Coverage() const;

    /// Clear pixels take the colour of painted neighbours, so that filtering leaves no dark fringe.
    Bitmap ToBitmap() const;

private:
    glm::vec3 NeighbourColor(int x, int y) const;

    glm::ivec2 m_size;
    std::vector<Premultiplied> m_pixels;
};

}  // namespace Content
