/// Named values for a shader: a material's own, or a renderer's, which take their place.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Revision.h"

namespace Engine {

class Texture;

inline constexpr std::string_view kMainTexture = "_MainTex";
/// The main texture's scale (x, y) and offset (z, w).
inline constexpr std::string_view kMainTexturePlacement = "_MainTex_ST";

class PropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
    void SetColor(std::string_view name, const Color& color);
    void SetVector(std::string_view name, const Vec4& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    // What was never set reads as zero, or as no texture.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    const Vec4* FindVector(std::string_view name) const;
    const Texture* FindTexture(std::string_view name) const;
    bool IsEmpty() const { return m_vectors.empty() && m_textures.empty(); }
    /// Changes whenever a value is set, or the pixels of one of its textures change.
    uint64_t Revision() const;

protected:
    /// For a change of what the block stands for beyond its values.
    void MarkChanged() { m_revision = NewRevision(); }

private:
    std::vector<std::pair<std::string, Vec4>> m_vectors;
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> m_textures;
    uint64_t m_revision = NewRevision();
};

}  // namespace Engine
