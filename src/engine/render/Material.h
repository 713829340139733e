/// A shader, by name, with values for its properties and a place in the drawing order.
#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/base/Json.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"

namespace Engine {

class Material final : public Asset, public PropertyBlock {
public:
    /// The shader is looked up when needed, so its bundle may be opened after the material's.
    explicit Material(std::string shaderName) : m_shaderName(std::move(shaderName)) {}

    std::shared_ptr<Material> Clone() const;
    /// Reads whichever there are of "shader", "renderQueue" and "properties" (numbers, arrays and "RRGGBB[AA]").
    void Configure(const Json& settings);

    const std::string& ShaderName() const { return m_shaderName; }
    void SetShader(std::string shaderName);
    /// Null while no shader has that name.
    const Shader* GetShader() const;

    /// The shader's queue, unless one has been set.
    int Queue() const;
    /// Asks the processor to start fetching what `Queue` reads, so that a view's many materials arrive while it works
    /// on others. It changes nothing.
    void FetchQueue() const;
    void SetQueue(int queue) { m_queue = queue; }

    std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }
    Vec2 MainTextureScale() const;
    void SetMainTextureScale(Vec2 scale);
    Vec2 MainTextureOffset() const;
    void SetMainTextureOffset(Vec2 offset);

private:
    std::string m_shaderName;
    mutable std::shared_ptr<Shader> m_shader;
    std::optional<int> m_queue;
};

}  // namespace Engine
