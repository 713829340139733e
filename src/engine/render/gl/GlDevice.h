/// Draws with OpenGL ES 3.0. It lives as long as the context that was current when it was made.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "engine/render/DrawCall.h"
#include "engine/render/Image.h"

namespace Engine {

class GlProgram;
class GlTexture;
class RenderTexture;
class Shader;

class GlDevice {
public:
    GlDevice();
    ~GlDevice();

    /// Null when the program runs without graphics.
    static GlDevice* Current();
    bool IsSoftware() const;

    /// Directs the following draw calls into `target`, after clearing what is asked for.
    void Begin(const RenderTexture& target, const std::optional<Color>& clearColor, bool clearDepth);
    void Draw(const DrawCall& call, const ViewSettings& view);
    /// Leaves a rectangle of the target's pixels, from its bottom left corner, out of the following draw calls, where
    /// something opaque is to be drawn over them later; an empty one leaves nothing out.
    void Hide(const glm::ivec4& rectangle);
    /// Compiles the shader as it is most often drawn: textured, and both with and without a skin.
    void WarmUp(const Shader& shader);
    /// Gives it the picture now, unless it has it.
    void Upload(const Texture& texture);

    Image ReadPixels(const RenderTexture& source);
    /// So many of its rows, from one counted from the bottom, as wide as the span's share of each.
    void ReadPixels(const RenderTexture& source, int first, int rows, std::span<Color32> into);
    /// Directs the following draw calls into the window's back buffer, of this size in pixels. What is asked to be
    /// cleared is cleared as the next call is drawn into it, so that a frame that draws nothing leaves it as it was;
    /// depth cleared without colour, or with it where the processor draws, as the next call that writes depth is.
    void BeginWindow(int width, int height, const std::optional<Color>& clearColor = {}, bool clearDepth = false);
    /// Makes the target, or the window's back buffer where there is none, a copy of `source` of the same size, its
    /// colour and its depth, in place of clearing it; the depth only in `depthParts`, rectangles as x, y, width and
    /// height, where they are given. False where the device cannot copy the one into the other.
    bool CopyFrame(const RenderTexture& source, const RenderTexture* target,
                   std::optional<std::span<const glm::ivec4>> depthParts = std::nullopt);
    /// Whether the texture keeps its pixels as the window does (`RenderTextureFormat::likeWindow`); sampled, it shows
    /// upside down.
    bool KeepsLikeWindow(const RenderTexture& texture);
    /// Copies a rectangle of `source`, which keeps its pixels as the window does, into the same place of the window's
    /// back buffer, pixel for pixel and colour only: a software driver copies it as memory. What is hidden is left out,
    /// as it is of a call, and a copy of the whole window takes the place of clearing its colour.
    void CopyIntoWindow(const RenderTexture& source, int sourceX, int sourceY, int x, int y, int width, int height);
    /// Clears what the window still has to be cleared, for a frame that is shown although nothing was drawn into it.
    void ClearWindowNow();
    /// What the window's back buffer holds.
    Image ReadWindowPixels(int width, int height);
    /// Waits until everything has been drawn.
    void Finish();
    /// Called at the end of each frame. Lets the shader compiler's built-in functions go once programs have been
    /// linked and then none for `kFramesBeforeCompilerGoes` frames: the driver keeps them, some 6 MB, for as long as
    /// anything might compile, and makes them again, in a millisecond or two, for the next program linked, which
    /// would cost each of the many frames of a start that link one after another. Whether it let them go.
    bool ReleaseCompiler();
    static constexpr int kFramesBeforeCompilerGoes = 5;

private:
    GlTexture& Uploaded(const Texture& texture);
    const Shader& ShaderOf(const Material& material);
    void BindTextures(const GlProgram& program, const DrawCall& call, const Shader& shader);

    struct Clearing {
        std::optional<Color> color;
        bool depth;
    };

    std::shared_ptr<const void> m_lifetime;
    bool m_isSoftware = false;
    bool m_drawsIntoWindow = false;
    std::optional<Clearing> m_windowClearing;
    /// Whether the depth that the calls are drawn against holds nothing but its clearing.
    bool m_depthIsClear = false;
    glm::ivec4 m_hidden{0};
    /// Of the target that the calls are drawn into, in pixels.
    glm::ivec2 m_targetSize{0};
    /// The window's depth, cleared alone, as the interface's camera clears it over the scene, is cleared only as a call
    /// is about to write it: until then the calls that test it pass every fragment, and a software driver is spared
    /// the writing of every pixel's depth, for a frame whose interface mostly writes none.
    bool m_windowDepthOwed = false;
    std::unique_ptr<Texture> m_white;
    /// The count of programs linked at the end of the last frame, the frames since it last grew, and whether any
    /// were linked since the compiler was last let go.
    size_t m_linkedBefore = 0;
    int m_framesWithoutLinking = 0;
    bool m_isCompilerOwed = false;
    std::set<std::string> m_missingShaders;
};

}  // namespace Engine
