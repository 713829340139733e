/// A named GLSL program with the state that it is drawn in. docs/rendering.md describes the file format.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/render/GpuCopy.h"
#include "engine/render/PropertyBlock.h"

namespace Engine {

/// Lower queues are drawn first.
namespace RenderQueue {
inline constexpr int kOpaque = 2000;
inline constexpr int kLastOpaque = 2500;
inline constexpr int kTransparent = 3000;
}  // namespace RenderQueue

enum class DepthMode { Off, Test, Write };

struct RenderState {
    bool blend = false;
    bool cullBackFaces = true;
    DepthMode depth = DepthMode::Write;
    /// Its vertices are placed on the screen as they come, whatever the view: a blit's, or the sky's.
    bool placesOnTheScreen = false;
};

class Shader final : public Asset {
public:
    /// Throws an error with `fileName` and the line for a bad directive. The GLSL is compiled when first drawn.
    Shader(std::string_view text, std::string_view fileName);

    /// One of the engine's own or one that has been registered; null when there is none of that name.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// Makes a shader known to `Find`, in place of any other of its name.
    static void Register(std::shared_ptr<Shader> shader);
    static std::vector<std::shared_ptr<Shader>> All();

    const std::string& ShaderName() const { return m_shaderName; }
    const std::string& Source() const { return m_source; }
    int Queue() const { return m_queue; }
    const RenderState& State() const { return m_state; }
    /// Whether a draw without a main texture samples the white one, sharing the textured draws' program.
    bool SamplesWhiteWhenUntextured() const { return m_whiteWhenUntextured; }
    /// The values of properties that neither the renderer nor the material sets.
    const PropertyBlock& Defaults() const { return m_defaults; }
    /// Has the device let go of its programs, for a shader that is drawn with only now and then, such as the one that
    /// paints faces: a software driver keeps a megabyte or more for each. The next draw links them again.
    void LetGoOfDevice() { m_gpu.Discard(); }

private:
    friend class GlDevice;

    void Read(std::string_view text, std::string_view fileName);
    bool ApplyDirective(std::string_view directive, const std::string& argument);
    bool ReadDefault(const std::string& argument);

    std::string m_shaderName;
    std::string m_source;
    int m_queue = RenderQueue::kOpaque;
    RenderState m_state;
    bool m_whiteWhenUntextured = false;
    PropertyBlock m_defaults;
    GpuCopy m_gpu;
};

}  // namespace Engine
