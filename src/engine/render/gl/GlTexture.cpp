#include "engine/render/gl/GlTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Engine {
namespace {

void ApplySampling(const Texture& texture) {
    const GLint magnify = texture.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint minify = texture.filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify;
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (texture.filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

/// Puts the draw framebuffer back, for work that may happen in the middle of a view.
class DrawTargetKeeper {
public:
    DrawTargetKeeper() { glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_framebuffer); }
    ~DrawTargetKeeper() { glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer); }

private:
    GLint m_framebuffer = 0;
};

}  // namespace

GlTexture::GlTexture(const Texture& texture) : m_width(texture.Width()), m_height(texture.Height()) {
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    const Color32* pixels = texture.IsRenderTarget() ? nullptr : texture.Pixels().Pixels().data();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    texture.OnUploaded();
    if (texture.IsRenderTarget()) CreateFramebuffers(static_cast<const RenderTexture&>(texture).Format());
}

GlTexture::~GlTexture() {
    if (device.expired()) return;
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteFramebuffers(1, &m_sampleFramebuffer);
    glDeleteRenderbuffers(1, &m_sampleBuffer);
    glDeleteRenderbuffers(1, &m_depthBuffer);
    glDeleteTextures(1, &m_texture);
}

void GlTexture::BindForSampling(const Texture& texture) {
    Resolve();
    glBindTexture(GL_TEXTURE_2D, m_texture);

    if (texture.m_parts && !texture.m_parts->parts.empty()) {
        for (const Texture::Parts::Part& part : texture.m_parts->parts) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            &texture.m_parts->pixels[part.first]);
        }
        texture.m_parts->Clear();
        m_sampling.reset();
    }
    const int firstRow = texture.m_firstChangedRow;
    if (const int rows = texture.m_endOfChangedRows - firstRow; rows > 0) {
        const Color32* pixels = &texture.Pixels().Pixels()[static_cast<size_t>(firstRow) * m_width];
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, m_width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        texture.m_endOfChangedRows = firstRow;
        m_sampling.reset();
    }
    if (const std::pair sampling(texture.filter, texture.wrap); sampling != m_sampling) {
        ApplySampling(texture);
        m_sampling = sampling;
    }
}

void GlTexture::BindForDrawing() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_sampleFramebuffer ? m_sampleFramebuffer : m_framebuffer);
    glViewport(0, 0, m_width, m_height);
    m_hasUnresolvedSamples = m_sampleFramebuffer != 0;
    m_sampling.reset();
}

void GlTexture::BindForReading() {
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
}

void GlTexture::Resolve() {
    if (!m_hasUnresolvedSamples) return;
    m_hasUnresolvedSamples = false;

    const DrawTargetKeeper keeper;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sampleFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer);
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlTexture::CreateFramebuffers(const RenderTextureFormat& format) {
    const DrawTargetKeeper keeper;
    constexpr GLfloat kTransparent[4] = {};
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    glClearBufferfv(GL_COLOR, 0, kTransparent);

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    const int samples = format.samples > 1 ? std::min(format.samples, mostSamples) : 0;
    if (samples > 0) {
        glGenFramebuffers(1, &m_sampleFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_sampleFramebuffer);
        AttachRenderbuffer(m_sampleBuffer, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    }
    if (format.depth) AttachRenderbuffer(m_depthBuffer, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
}

void GlTexture::AttachRenderbuffer(unsigned& name, unsigned attachment, unsigned format, int samples) {
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, m_width, m_height);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
}

}  // namespace Engine
