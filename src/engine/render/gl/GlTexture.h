/// A texture on the device and, for a render texture, the framebuffers that draw into it.
#pragma once

#include <optional>

#include "engine/render/RenderTexture.h"

namespace Engine {

class GlTexture final : public GpuCopy::Resource {
public:
    explicit GlTexture(const Texture& texture);
    ~GlTexture() override;

    /// Binds to the active texture unit, bringing the pixels and the sampling up to date.
    void BindForSampling(const Texture& texture);
    void BindForDrawing();
    void BindForReading();
    /// Averages the samples of an anti-aliased target, if it was drawn into since. Leaves the draw target alone.
    void Resolve();
    /// Whether its pixels are kept as the window's are, blue first and from the top row down.
    bool IsKeptLikeWindow() const { return m_isLikeWindow; }

private:
    void DeleteAll();
    void CreateFramebuffers(const RenderTextureFormat& format);
    void AttachRenderbuffer(unsigned& name, unsigned attachment, unsigned format, int samples);

    int m_width;
    int m_height;
    unsigned m_texture = 0;
    unsigned m_framebuffer = 0;
    unsigned m_sampleFramebuffer = 0;
    unsigned m_sampleBuffer = 0;
    unsigned m_depthBuffer = 0;
    bool m_hasUnresolvedSamples = false;
    bool m_isLikeWindow = false;
    std::optional<std::pair<TextureFilter, TextureWrap>> m_sampling;
};

}  // namespace Engine
