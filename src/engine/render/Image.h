/// Pixels in memory, and the picture files that they are read from and written to.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

/// A colour in four bytes, as textures and vertices hold it.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    static Color32 From(const Color& color);
    Color ToColor() const;
    bool operator==(const Color32&) const = default;
};

/// A grid of colours. Row 0 is the bottom one, like the origin of the screen and of texture coordinates.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// Reads a PNG, JPEG or QOI file. Throws an error that names `fileName` when it is none of them, or is damaged.
    static Image Decode(std::span<const uint8_t> bytes, std::string_view fileName);
    struct Size {
        uint32_t width = 0;
        uint32_t height = 0;
    };
    /// The size that a PNG, JPEG or QOI file says that its picture has, read from its header without decoding it, so
    /// that a picture too large for its use is refused before its pixels are made. None when the file is none of
    /// them or its header is damaged; a file whose header reads may still be damaged further on.
    static std::optional<Size> ReadSize(std::span<const uint8_t> bytes);
    std::vector<uint8_t> EncodePng() const;
    std::vector<uint8_t> EncodeJpeg(int quality = 75) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    Color32& At(int x, int y) { return m_pixels[IndexOf(x, y)]; }
    Color32 At(int x, int y) const { return m_pixels[IndexOf(x, y)]; }
    std::span<Color32> Pixels() { return m_pixels; }
    std::span<const Color32> Pixels() const { return m_pixels; }

    /// Makes it a picture of this size, all `fill`. It keeps its memory, so that a picture that is redrawn again and
    /// again allocates only when it grows.
    void Resize(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// Copies `source` in with its bottom left corner at (x, y). What falls outside is left out.
    void Paste(int x, int y, const Image& source);
    Image Opaque() const;

private:
    size_t IndexOf(int x, int y) const;
    Image UpsideDown() const;

    int m_width = 0;
    int m_height = 0;
    std::vector<Color32> m_pixels;
};

}  // namespace Engine
