/*
 * Turns draw calls into OpenGL ES state and draws them. Begin or BeginWindow picks the framebuffer
 * and records its size; Draw then finds the shader, picks its variant, sets uniforms, textures and
 * state, and hands over to the mesh. A render texture is cleared at once, whereas the window's
 * clearing is only noted and carried out by a later draw, copy or explicit request. What the depth
 * buffer holds, which depth clearing is owed and which rectangle is hidden carry over from call to
 * call, so their order matters.
 */
#include "engine/render/gl/GlDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTexture.h"

namespace Engine {
namespace {

// Shader::Find has to know this name whenever a material's own shader is missing, since ShaderOf
// dereferences the result.
constexpr std::string_view kFallbackShader = "Lit";

/// Process-wide, as the context is.
GlDevice* g_current = nullptr;

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

/// A test against a depth buffer that holds only what it was cleared to, the farthest depth, passes every fragment
/// that is drawn at all, and is left out: a software driver then reads no depth for it, which the interface's layers,
/// drawn over a cleared buffer that nothing writes, otherwise did for every pixel of every layer.
void ApplyState(const RenderState& state, const Mat4& objectToWorld, bool depthIsClear) {
    Switch(GL_BLEND, state.blend);
    Switch(GL_CULL_FACE, state.cullBackFaces);
    // Write keeps the test on even over a clear buffer, because OpenGL updates depth only while
    // GL_DEPTH_TEST is enabled.
    Switch(GL_DEPTH_TEST, state.depth == DepthMode::Write || (state.depth == DepthMode::Test && !depthIsClear));
    glDepthMask(state.depth == DepthMode::Write);
    // A negative determinant means that the transform mirrors the mesh, which reverses the winding
    // of its triangles. A scale of (-1, 1, 1) gives -1, so the front then counts as
    // counter-clockwise, and culling still removes the back.
    const bool mirrored = glm::determinant(glm::mat3(objectToWorld)) < 0;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

void Clear(const std::optional<Color>& color, bool depth) {
    // Colours are premultiplied, to agree with the blend function set in the constructor: red at
    // alpha 0.5 clears to (0.5, 0, 0, 0.5).
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    // glClear obeys the depth mask, which an earlier draw that writes no depth has left off.
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

// Looks from the most specific source to the least: the call's main texture, the call's
// properties, the material, then the shader's defaults. A lightmap comes from the call alone. The
// result may be null, for which BindTextures puts the white texture.
const Texture* TextureFor(std::string_view sampler, const DrawCall& call, const Shader& shader) {
    if (sampler == "u_lightmap") return call.lightmap;
    const Texture* texture = sampler == kMainTexture ? call.mainTexture : nullptr;
    if (!texture && call.properties) texture = call.properties->FindTexture(sampler);
    if (!texture) texture = call.material->FindTexture(sampler);
    return texture ? texture : shader.Defaults().FindTexture(sampler);
}

bool IsHiding(const glm::ivec4& hidden) {
    return hidden.z > 0 && hidden.w > 0;
}

/// Calls `visit` with the parts of `area` that lie outside `hidden`, rectangles as x, y, width and height: the rows
/// below and above it, and the columns beside it between them.
template <typename Visit>
void ForEachPartAround(const glm::ivec4& hidden, const glm::ivec4& area, Visit visit) {
    // With `hidden` {10, 20, 30, 40} in an area of 100 by 100 at the origin, the parts are {0, 0,
    // 100, 20}, {0, 60, 100, 40}, {0, 20, 10, 40} and {40, 20, 60, 40}. They never overlap, so
    // nothing is blended twice.
    const int left = area.x, bottom = area.y, right = area.x + area.z, top = area.y + area.w;
    // Clamping lets `hidden` reach past the area or lie outside it; the parts then still cover
    // just what is visible. The area's own size must not be negative, as std::clamp needs ordered
    // bounds.
    const int hiddenBottom = std::clamp(hidden.y, bottom, top);
    const int hiddenTop = std::clamp(hidden.y + hidden.w, bottom, top);
    const int hiddenLeft = std::clamp(hidden.x, left, right);
    const int hiddenRight = std::clamp(hidden.x + hidden.z, left, right);
    const glm::ivec4 parts[] = {{left, bottom, area.z, hiddenBottom - bottom},
                                {left, hiddenTop, area.z, top - hiddenTop},
                                {left, hiddenBottom, hiddenLeft - left, hiddenTop - hiddenBottom},
                                {hiddenRight, hiddenBottom, right - hiddenRight, hiddenTop - hiddenBottom}};
    for (const glm::ivec4& part : parts) {
        if (part.z > 0 && part.w > 0) visit(part);
    }
}

ShaderVariant VariantFor(const DrawCall& call, const ViewSettings& view, const Shader& shader) {
    // Goes through TextureFor, so that a main texture from the material or the shader's defaults
    // counts as textured too, just as BindTextures will bind it.
    const Texture* mainTexture = TextureFor(kMainTexture, call, shader);
    // Clip regions past the maximum are dropped here, by the same limit as where their matrices
    // are set. GlShader later resets whatever the shader's source does not mention.
    return {.pass = call.pass,
            .clipCount = std::min(call.clipRegions.size(), DrawCall::kMaxClipRegions),
            .pointLightCount = view.pointPlaces.size(),
            .textured = mainTexture != nullptr || shader.SamplesWhiteWhenUntextured(),
            .premultipliedTexture = mainTexture && mainTexture->IsRenderTarget(),
            .skinned = !call.bones.empty(),
            .lightmapped = call.lightmap != nullptr,
            .fog = view.fog.z != 0};
}

}  // namespace

// Needs a current context. The value behind `m_lifetime` is never read; what matters is how long
// it lives, as the device's copies of textures, meshes and shaders are requested with it.
GlDevice::GlDevice() : m_lifetime(std::make_shared<int>()), m_white(std::make_unique<Texture>(Image(1, 1, Color32{}))) {
    g_current = this;
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Mesa's two software drivers, whose renderer names may go on after these words, so only the
    // start is compared.
    m_isSoftware = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
    // Expects premultiplied colour from the shaders. ApplyState only turns blending on and off and
    // relies on this function staying set.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Equal depth has to pass as well: ApplyState leaves the test out over a cleared buffer on the
    // grounds that even a fragment at the farthest depth would pass it.
    glDepthFunc(GL_LEQUAL);
    constexpr GLuint kNormalAttribute = 3;
    // An attribute whose array is disabled takes this constant value, and a mesh without normals
    // disables its array at this location.
    glVertexAttrib3f(kNormalAttribute, 0, 1, 0);  // For lit meshes that have no normals.
}

GlDevice::~GlDevice() {
    // The members go after this body. `m_white` is declared after `m_lifetime` and so is destroyed
    // first, while the lifetime still holds.
    g_current = nullptr;
}

GlDevice* GlDevice::Current() {
    return g_current;
}

bool GlDevice::IsSoftware() const {
    return m_isSoftware;
}

void GlDevice::Begin(const RenderTexture& target, const std::optional<Color>& clearColor, bool clearDepth) {
    // Draw checks this before it clears the window, so calls into a texture leave a pending
    // clearing untouched.
    m_drawsIntoWindow = false;
    target.OnDrawnInto();
    Uploaded(target).BindForDrawing();
    m_targetSize = {target.Width(), target.Height()};
    Clear(clearColor, clearDepth);
    // Without a clearing the depth may hold anything, so the test has to stay on.
    m_depthIsClear = clearDepth;
}

void GlDevice::Draw(const DrawCall& call, const ViewSettings& view) {
    // Comes before any state is set for the call, since clearing changes the depth mask.
    if (m_drawsIntoWindow && m_windowClearing) ClearWindowNow();
    const Shader& shader = ShaderOf(*call.material);
    const GlProgram& program = shader.m_gpu.On<GlShader>(m_lifetime).Program(shader, VariantFor(call, view, shader));
    if (!program.IsUsable()) return;
    // The first call that writes depth pays for the postponed clearing. The scissor test is off
    // here, so the whole buffer is cleared, whatever is hidden.
    if (m_drawsIntoWindow && m_windowDepthOwed && shader.State().depth == DepthMode::Write) {
        Clear(std::nullopt, true);
        m_windowDepthOwed = false;
    }

    program.Use(call, view, shader);
    BindTextures(program, call, shader);
    ApplyState(shader.State(), *call.objectToWorld, m_depthIsClear);
    GlMesh& mesh = call.mesh->m_gpu.On<GlMesh>(m_lifetime);
    if (!IsHiding(m_hidden)) {
        mesh.Draw(*call.mesh, call.submesh);
    } else {
        glEnable(GL_SCISSOR_TEST);
        // Draws the mesh once for each visible part, four times at most. With {0, 0, 800, 100}
        // hidden in a target of 800 by 600, only {0, 100, 800, 500} remains, so it is drawn once.
        ForEachPartAround(m_hidden, {0, 0, m_targetSize.x, m_targetSize.y}, [&](const glm::ivec4& part) {
            glScissor(part.x, part.y, part.z, part.w);
            mesh.Draw(*call.mesh, call.submesh);
        });
        // Left on, the scissor would also cut later clearings and copies.
        glDisable(GL_SCISSOR_TEST);
    }
    // Changed only after ApplyState has used it: this call itself still met a clear buffer, the
    // next one does not.
    if (shader.State().depth == DepthMode::Write) m_depthIsClear = false;
}

void GlDevice::Hide(const glm::ivec4& rectangle) {
    // Holds until the next Hide; neither Begin nor BeginWindow resets it.
    m_hidden = rectangle;
}

void GlDevice::WarmUp(const Shader& shader) {
    // Everything else stays at its default, so a draw with fog or clipping may still compile a
    // variant of its own. A shader that never mentions SKINNED gets one program for both rounds.
    for (const bool skinned : {false, true}) {
        shader.m_gpu.On<GlShader>(m_lifetime).Program(shader, {.textured = true, .skinned = skinned});
    }
}

Image GlDevice::ReadPixels(const RenderTexture& source) {
    Image image(source.Width(), source.Height());
    Uploaded(source).BindForReading();
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image;
}

void GlDevice::ReadPixels(const RenderTexture& source, int first, int rows, std::span<Color32> into) {
    Uploaded(source).BindForReading();
    // A span of 1200 pixels for 3 rows gives a width of 400. The lower limit of 1 avoids a
    // division by zero when no rows are asked for.
    const auto width = static_cast<int>(into.size()) / std::max(rows, 1);
    glReadPixels(0, first, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, into.data());
}

void GlDevice::BeginWindow(int width, int height, const std::optional<Color>& clearColor, bool clearDepth) {
    m_drawsIntoWindow = true;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    m_targetSize = {width, height};
    // What the window's depth holds once its clearing, if any, is done.
    if (!clearDepth && !(m_windowClearing && m_windowClearing->depth)) m_depthIsClear = m_windowDepthOwed;
    // Returns without touching a clearing that is still pending from before.
    if (!clearColor && !clearDepth) return;
    // Requests add up until something is drawn: one for colour followed by one for depth alone
    // becomes a single clearing of both, and a later colour replaces an earlier one.
    Clearing& clearing =
        m_windowClearing ? *m_windowClearing : m_windowClearing.emplace(Clearing{.color = {}, .depth = false});
    if (clearColor) clearing.color = clearColor;
    clearing.depth |= clearDepth;
}

bool GlDevice::CopyFrame(const RenderTexture& source, const RenderTexture* target,
                         std::optional<std::span<const glm::ivec4>> depthParts) {
    Uploaded(source).BindForReading();
    if (target) {
        Begin(*target, std::nullopt, false);
    } else {
        BeginWindow(source.Width(), source.Height());
        // The copy covers all that the clearing would have.
        m_windowClearing.reset();
        m_windowDepthOwed = false;
    }
    // Errors left by earlier calls are emptied first, so that the check at the end tells only of
    // this copy. Each glGetError returns one flag, hence the loop.
    while (glGetError() != GL_NO_ERROR) {
    }
    glDepthMask(GL_TRUE);
    const int width = source.Width();
    const int height = source.Height();
    if (!depthParts) {
        // OpenGL allows only GL_NEAREST where depth is copied, and reports an error if the two
        // depth formats differ, which makes the result false.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
    } else {
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        for (const glm::ivec4& part : *depthParts) {
            // Turns size into corners: {10, 20, 30, 40} runs from (10, 20) to (40, 60). An empty
            // list copies colour alone.
            const int right = part.x + part.z, top = part.y + part.w;
            glBlitFramebuffer(part.x, part.y, right, top, part.x, part.y, right, top, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        }
    }
    // The depth now comes from the source, so calls must test against it again.
    m_depthIsClear = false;
    return glGetError() == GL_NO_ERROR;
}

bool GlDevice::KeepsLikeWindow(const RenderTexture& texture) {
    return Uploaded(texture).IsKeptLikeWindow();
}

void GlDevice::CopyIntoWindow(const RenderTexture& source, int sourceX, int sourceY, int x, int y, int width,
                              int height) {
    // A copy of the whole window leaves nothing of a colour that it was to be cleared to, as a backdrop's does.
    const bool coversTheWindow = x <= 0 && y <= 0 && x + width >= m_targetSize.x && y + height >= m_targetSize.y;
    if (m_windowClearing && coversTheWindow) m_windowClearing->color.reset();
    // Has to come before the copy, or the next draw would clear away what was copied. Depth that
    // was to be cleared is still seen to, even when the colour was dropped.
    if (m_windowClearing) ClearWindowNow();
    Uploaded(source).BindForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const auto copy = [&](const glm::ivec4& part) {
        // Keeps the offset between source and window for a part of the rectangle: with a source
        // corner of (5, 5) and a window corner of (100, 50), a part at (110, 60) is read from (15,
        // 15).
        const int fromX = sourceX + part.x - x, fromY = sourceY + part.y - y;
        glBlitFramebuffer(fromX, fromY, fromX + part.z, fromY + part.w, part.x, part.y, part.x + part.z,
                          part.y + part.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    // What is to be covered later is left out, as a call leaves it out: each pixel copied costs a read and a write.
    if (IsHiding(m_hidden)) return ForEachPartAround(m_hidden, {x, y, width, height}, copy);
    copy({x, y, width, height});
}

void GlDevice::ClearWindowNow() {
    if (!m_windowClearing) return;
    // Taken out before it is carried out, so that each request is cleared once.
    const Clearing clearing = *std::exchange(m_windowClearing, std::nullopt);
    m_drawsIntoWindow = true;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A graphics card clears colour and depth best at once; a software driver writes each pixel's depth as it clears
    // it, and a frame whose calls write none, as an interface's, is spared that.
    const bool clearsDepthNow = clearing.depth && clearing.color && !m_isSoftware;
    if (clearing.color) Clear(clearing.color, clearsDepthNow);
    if (!clearing.depth) return;
    m_depthIsClear = true;
    // Colour and depth together on a graphics card leave nothing owed. Depth alone, or either kind
    // on a software driver, is left to the first call in Draw that writes depth.
    m_windowDepthOwed = !clearsDepthNow;
}

Image GlDevice::ReadWindowPixels(int width, int height) {
    Image image(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image;
}

void GlDevice::Finish() {
    glFinish();
}

bool GlDevice::ReleaseCompiler() {
    const size_t linked = GlProgram::LinkedCount();
    // Any link restarts the wait. With programs last linked in frame 10 and a limit of 5, frames
    // 11 to 14 return false and frame 15 releases the compiler.
    if (linked != m_linkedBefore) {
        m_linkedBefore = linked;
        m_framesWithoutLinking = 0;
        m_isCompilerOwed = true;
        return false;
    }
    if (!m_isCompilerOwed || ++m_framesWithoutLinking < kFramesBeforeCompilerGoes) return false;
    m_isCompilerOwed = false;
    glReleaseShaderCompiler();
    return true;
}

void GlDevice::Upload(const Texture& texture) {
    Uploaded(texture);
}

GlTexture& GlDevice::Uploaded(const Texture& texture) {
    return texture.m_gpu.On<GlTexture>(m_lifetime, texture);
}

const Shader& GlDevice::ShaderOf(const Material& material) {
    if (const Shader* shader = material.GetShader()) return *shader;
    // insert reports true only for a new name, so each missing shader is logged once and not for
    // every draw.
    if (m_missingShaders.insert(material.ShaderName()).second) {
        Log::Error("No shader is named \"{}\"; has its bundle been opened?", material.ShaderName());
    }
    return *Shader::Find(kFallbackShader);
}

void GlDevice::BindTextures(const GlProgram& program, const DrawCall& call, const Shader& shader) {
    GLenum unit = GL_TEXTURE0;
    for (const std::string& sampler : program.Samplers()) {
        const Texture* chosen = TextureFor(sampler, call, shader);
        const Texture& texture = chosen ? *chosen : *m_white;
        // Units follow the order of Samplers(), which FindUniforms used to number them, so the two
        // must stay in step. The unit is made active before Uploaded, so that whatever is bound
        // from here on falls on this sampler's unit.
        glActiveTexture(unit++);
        Uploaded(texture).BindForSampling(texture);
    }
}

}  // namespace Engine
