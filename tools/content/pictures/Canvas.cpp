/*
 * Blends premultiplied colours into a canvas, turns it into a mask or an 8-bit bitmap, and encodes
 * bitmaps as files in memory. Colours stay multiplied by alpha while they are blended; ToBitmap
 * divides it out again, as PNG and QOI expect.
 */
#include "tools/content/pictures/Canvas.h"

#include <qoi.h>
#include <stb/stb_image_write.h>

namespace Content {
namespace {

constexpr int kChannels = 4;
constexpr int kJpegQuality = 94;
// Half a step of 8 bits: a lower alpha rounds to 0 in the bitmap, and is too small to divide a
// colour by.
constexpr float kFaintestAlpha = 0.5f / 255;

void AppendBytes(void* file, void* bytes, int count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), static_cast<size_t>(count));
}

}  // namespace

std::string Bitmap::EncodePng() const {
    std::string file;
    stbi_write_png_to_func(AppendBytes, &file, size.x, size.y, kChannels, pixels.data(), size.x * kChannels);
    return file;
}

std::string Bitmap::EncodeQoi() const {
    const qoi_desc header{static_cast<unsigned>(size.x), static_cast<unsigned>(size.y), kChannels, QOI_SRGB};
    int length = 0;
    // The encoder allocates with malloc, so the buffer goes back through free, even when building
    // the string throws.
    const std::unique_ptr<void, decltype(&std::free)> file(qoi_encode(pixels.data(), &header, &length), std::free);
    if (!file) throw std::runtime_error("cannot encode a picture");
    return std::string(static_cast<const char*>(file.get()), static_cast<size_t>(length));
}

std::string Bitmap::EncodeJpeg() const {
    std::string file;
    stbi_write_jpg_to_func(AppendBytes, &file, size.x, size.y, kChannels, pixels.data(), kJpegQuality);
    return file;
}

void Canvas::Put(int x, int y, Premultiplied color, Blend blend) {
    Premultiplied& pixel = m_pixels[static_cast<size_t>(y) * m_size.x + x];
    switch (blend) {
        case Blend::Normal: pixel = color + pixel * (1 - color.a); break;
        case Blend::Add: pixel = glm::min(pixel + color, 1.0f); break;
        case Blend::Erase: pixel *= 1 - color.a; break;
        // The pixel's alpha p stays as it was, since c * p + p * (1 - c) = p, so paint shows only
        // where something already lies.
        case Blend::Atop: pixel = color * pixel.a + pixel * (1 - color.a); break;
    }
}

Mask Canvas::Coverage() const {
    Mask mask(Area());
    for (int y = 0; y < m_size.y; ++y) {
        for (int x = 0; x < m_size.x; ++x) mask.At(x, y) = At(x, y).a;
    }
    return mask;
}

glm::vec3 Canvas::NeighbourColor(int x, int y) const {
    const PixelArea around = PixelArea{{x - 1, y - 1}, {x + 2, y + 2}}.Within(Area());
    // Summing premultiplied colours weights each neighbour by its alpha, so fully transparent ones
    // add nothing.
    Premultiplied sum(0);
    for (int row = around.min.y; row < around.max.y; ++row) {
        for (int column = around.min.x; column < around.max.x; ++column) sum += At(column, row);
    }
    return sum.a < kFaintestAlpha ? glm::vec3(0) : glm::vec3(sum) / sum.a;
}

Bitmap Canvas::ToBitmap() const {
    Bitmap bitmap(m_size);
    for (int y = 0; y < m_size.y; ++y) {
        for (int x = 0; x < m_size.x; ++x) {
            const Premultiplied& pixel = At(x, y);
            // A transparent pixel borrows the colour around it, so that filtering across an edge
            // does not mix in black.
            const glm::vec3 color = pixel.a < kFaintestAlpha ? NeighbourColor(x, y) : glm::vec3(pixel) / pixel.a;
            // Adding 0.5 before the cut to whole numbers rounds to the nearest: 0.5 becomes 128.
            bitmap.At(x, y) = glm::u8vec4(glm::clamp(glm::vec4(color, pixel.a), 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
    return bitmap;
}

}  // namespace Content
