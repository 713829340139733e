/// Draws with OpenGL ES 3.0. It lives as long as the context that was current when it was made.
#pragma once

#include <memory>
#include <optional>
#include <set>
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
    /// Compiles the shader as it is most often drawn: textured, and both with and without a skin.
    void WarmUp(const Shader& shader);
    /// Gives it the picture now, unless it has it.
    void Upload(const Texture& texture);

    Image ReadPixels(const RenderTexture& source);
    /// Directs the following draw calls into the window's back buffer, of this size in pixels. What is asked to be
    /// cleared is cleared as the next call is drawn into it, so that a frame that draws nothing leaves it as it was.
    void BeginWindow(int width, int height, const std::optional<Color>& clearColor = {}, bool clearDepth = false);
    /// Makes the target, or the window's back buffer where there is none, a copy of `source` of the same size, its
    /// colour and its depth, in place of clearing it. False where the device cannot copy the one into the other.
    bool CopyFrame(const RenderTexture& source, const RenderTexture* target);
    /// Clears what the window still has to be cleared, for a frame that is shown although nothing was drawn into it.
    void ClearWindowNow();
    /// What the window's back buffer holds.
    Image ReadWindowPixels(int width, int height);
    /// Waits until everything has been drawn.
    void Finish();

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
    std::unique_ptr<Texture> m_white;
    std::set<std::string> m_missingShaders;
};

}  // namespace Engine
