/*
 * Uploads a texture's pixels to OpenGL ES and keeps that copy current each time it is bound for
 * sampling. A render texture also gets a framebuffer, plus a multisampled one when its format asks
 * for samples. Drawing then goes to the multisampled framebuffer and marks it unresolved; the next
 * bind for sampling or reading first blits it into the texture. m_sampling remembers the filter
 * and wrap last applied, and is cleared when pixels are uploaded or drawn, so that the next
 * sampling bind sets them again and rebuilds the mipmaps.
 */
#include "engine/render/gl/GlTexture.h"

#include <GLES3/gl3.h>
// After the core's declarations, which it builds on.
#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace Engine {
namespace {

// Works on whichever texture is bound to GL_TEXTURE_2D, so the caller binds first. Mipmaps are
// built from the pixels as they are now, which is why this has to run again after a change to
// them.
void ApplySampling(const Texture& texture) {
    const GLint magnify = texture.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    // Without mipmaps the minifying filter must be one that reads level 0 alone; a mipmap filter
    // would leave the texture incomplete.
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

// Needs a current context. Names are compared whole, so an extension that merely begins with the
// wanted name does not count.
bool HasExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
        if (name == reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index))) return true;
    }
    return false;
}

/// Samples are kept as usual, which only a texture of the same format takes as they are resolved.
bool IsLikeWindow(const Texture& texture) {
    // The cast below holds only for a render target, so this test comes first.
    if (!texture.IsRenderTarget()) return false;
    const RenderTextureFormat& format = static_cast<const RenderTexture&>(texture).Format();
    return format.likeWindow && format.samples <= 1 && HasExtension("GL_EXT_texture_format_BGRA8888") &&
           HasExtension("GL_MESA_framebuffer_flip_y");
}

/// Bound, with the texture's pixels, or none for a render texture.
unsigned MadeTexture(const Texture& texture, bool likeWindow) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    if (likeWindow) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, texture.Width(), texture.Height(), 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                     nullptr);
        return name;
    }
    const Color32* pixels = texture.IsRenderTarget() ? nullptr : texture.Pixels().Pixels().data();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

/// Has the framebuffer keep its rows from the top, as a window does, where the device can and can then draw into it.
bool KeepsRowsFromTheTop(GLuint framebuffer) {
    const auto setParameter =
        reinterpret_cast<PFNGLFRAMEBUFFERPARAMETERIMESAPROC>(SDL_GL_GetProcAddress("glFramebufferParameteriMESA"));
    if (!setParameter) return false;
    const DrawTargetKeeper keeper;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // The flag stays with this framebuffer, so it is set once here and not at each bind.
    setParameter(GL_DRAW_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, GL_TRUE);
    return glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

GlTexture::GlTexture(const Texture& texture) : m_width(texture.Width()), m_height(texture.Height()) {
    const bool likeWindow = IsLikeWindow(texture);
    m_texture = MadeTexture(texture, likeWindow);
    texture.OnUploaded();
    if (!texture.IsRenderTarget()) return;
    const RenderTextureFormat& format = static_cast<const RenderTexture&>(texture).Format();
    CreateFramebuffers(format);
    // Needs the framebuffer just created, with its depth buffer if it has one, as the check for
    // completeness covers the attachments together.
    m_isLikeWindow = likeWindow && KeepsRowsFromTheTop(m_framebuffer);
    if (!likeWindow || m_isLikeWindow) return;
    // A device that cannot draw into such a texture draws into one kept as usual.
    DeleteAll();
    m_texture = MadeTexture(texture, false);
    CreateFramebuffers(format);
}

GlTexture::~GlTexture() {
    if (!device.expired()) DeleteAll();
}

void GlTexture::DeleteAll() {
    // GL ignores the name 0, so objects that were never created need no test.
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteFramebuffers(1, &m_sampleFramebuffer);
    glDeleteRenderbuffers(1, &m_sampleBuffer);
    glDeleteRenderbuffers(1, &m_depthBuffer);
    glDeleteTextures(1, &m_texture);
    m_framebuffer = m_sampleFramebuffer = m_sampleBuffer = m_depthBuffer = m_texture = 0;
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
    // The changed rows run from firstRow up to, but not including, m_endOfChangedRows. With 10 and
    // 14 and a width of 256, four rows are sent, starting at pixel 2560; the end is then set to
    // 10, which leaves 0 rows to send next time.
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
    // The read binding is not restored, so BindForReading binds its own only after calling
    // Resolve.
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
    // Storage allocated without pixels has undefined content until this clear.
    glClearBufferfv(GL_COLOR, 0, kTransparent);

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // A format that asks for 8 samples gets 4 on a device that allows 4. One that asks for 1 gives
    // 0, and no second framebuffer is made.
    const int samples = format.samples > 1 ? std::min(format.samples, mostSamples) : 0;
    if (samples > 0) {
        glGenFramebuffers(1, &m_sampleFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_sampleFramebuffer);
        AttachRenderbuffer(m_sampleBuffer, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    }
    // The depth buffer joins whichever framebuffer was bound last: the multisampled one if there
    // is one. It takes the same number of samples as the colour, since a framebuffer with unequal
    // counts is incomplete.
    if (format.depth) AttachRenderbuffer(m_depthBuffer, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
}

void GlTexture::AttachRenderbuffer(unsigned& name, unsigned attachment, unsigned format, int samples) {
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    // A count of 0 samples gives ordinary storage, so one call serves both cases.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, m_width, m_height);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
}

}  // namespace Engine
