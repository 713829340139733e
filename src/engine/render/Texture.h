/// A picture that materials and widgets draw with.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/render/GpuCopy.h"
#include "engine/render/Image.h"

namespace Engine {

enum class TextureFilter { Point, Bilinear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

class Texture : public Asset {
public:
    /// Transparent black.
    Texture(int width, int height);
    explicit Texture(Image image);

    /// Reads a PNG, JPEG or QOI file. Throws an error that names `fileName` when it cannot.
    static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes, std::string_view fileName);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    virtual bool IsRenderTarget() const { return false; }

    /// Empty for a render texture, whose pixels are read with `ReadPixels`.
    const Image& Pixels() const { return m_image; }
    /// Replaces the picture, which may change its size.
    void SetPixels(Image image);
    /// Replaces a part of the picture; only the rows that changed are sent to the device again.
    void SetPixels(int x, int y, const Image& part);

    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;

protected:
    struct WithoutPixels {};
    Texture(int width, int height, WithoutPixels);

private:
    friend class GlDevice;
    friend class GlTexture;

    int m_width;
    int m_height;
    Image m_image;
    mutable int m_firstChangedRow = 0;
    mutable int m_endOfChangedRows = 0;
    GpuCopy m_gpu;
};

}  // namespace Engine
