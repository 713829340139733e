#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine {

Texture::Texture(int width, int height) : Texture(Image(width, height)) {}

Texture::Texture(Image image) : m_width(image.Width()), m_height(image.Height()), m_image(std::move(image)) {}

Texture::Texture(int width, int height, WithoutPixels) : m_width(width), m_height(height) {}

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes, std::string_view fileName) {
    return std::make_shared<Texture>(Image::Decode(bytes, fileName));
}

void Texture::SetPixels(Image image) {
    m_width = image.Width();
    m_height = image.Height();
    m_image = std::move(image);
    m_gpu.Discard();
}

void Texture::SetPixels(int x, int y, const Image& part) {
    m_image.Paste(x, y, part);
    const int first = std::clamp(y, 0, m_image.Height());
    const int end = std::clamp(y + part.Height(), 0, m_image.Height());
    const bool unchanged = m_firstChangedRow == m_endOfChangedRows;
    m_firstChangedRow = unchanged ? first : std::min(m_firstChangedRow, first);
    m_endOfChangedRows = unchanged ? end : std::max(m_endOfChangedRows, end);
}

}  // namespace Engine
