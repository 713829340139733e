/// A texture that cameras and blits draw into. It holds premultiplied alpha.
#pragma once

#include "engine/render/Texture.h"

namespace Engine {

struct RenderTextureFormat {
    int width = 1;
    int height = 1;
    bool depth = false;
    int samples = 1;  ///< Of anti-aliasing; the device uses the nearest count that it has.
    /// Keeps its pixels as a window's back buffer does, where the device can: blue first, and from the top row down.
    /// A software driver copies between pictures kept alike as memory, and pixel by pixel otherwise, at about the cost
    /// of drawing a layer. Such a texture is for copying into the window: sampled, it may show upside down.
    bool likeWindow = false;

    bool operator==(const RenderTextureFormat&) const = default;
};

class RenderTexture final : public Texture {
public:
    explicit RenderTexture(const RenderTextureFormat& format);

    /// Borrows one from the pool, to which it returns when its last holder lets go. Its content is undefined.
    static std::shared_ptr<RenderTexture> Temporary(const RenderTextureFormat& format);
    /// How many are borrowed now.
    static int LiveTemporaries();

    const RenderTextureFormat& Format() const { return m_format; }
    bool IsRenderTarget() const override { return true; }

    /// What has been drawn; transparent black without a graphics device.
    Image ReadPixels() const;

private:
    RenderTextureFormat m_format;
};

}  // namespace Engine
