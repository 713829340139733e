/// Shaders compiled for the device: one program for each set of features that a shader is drawn with.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawCall.h"
#include "engine/render/GpuCopy.h"

namespace Engine {

class Shader;

/// What a draw call needs of a shader. Each field is a preprocessor symbol in the GLSL.
struct ShaderVariant {
    int pass = 0;
    size_t clipCount = 0;
    size_t pointLightCount = 0;
    bool textured = false;
    bool premultipliedTexture = false;
    bool skinned = false;
    bool lightmapped = false;
    bool fog = false;

    auto operator<=>(const ShaderVariant&) const = default;
};

class GlProgram {
public:
    /// Logs what the compiler says when the shader does not compile; the program is then not usable.
    GlProgram(const Shader& shader, const ShaderVariant& variant);

    bool IsUsable() const { return m_name != 0; }
    /// How many have been linked in this process: each costs a software driver a megabyte or more.
    static size_t LinkedCount();
    /// The names of the samplers; each uses the texture unit of its index.
    const std::vector<std::string>& Samplers() const { return m_samplers; }
    /// Makes the program current and sets its uniforms.
    void Use(const DrawCall& call, const ViewSettings& view, const Shader& shader) const;

private:
    friend class GlShader;

    using EngineSetter = void (*)(int location, const DrawCall&, const ViewSettings&);
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
        EngineSetter setter;  ///< Null for a property.
    };

    void FindUniforms();

    unsigned m_name = 0;
    std::vector<Uniform> m_uniforms;
    std::vector<std::string> m_samplers;
};

class GlShader final : public GpuCopy::Resource {
public:
    GlShader();
    ~GlShader() override;

    /// Variants that differ only in what the shader's source never asks about share one program.
    const GlProgram& Program(const Shader& shader, const ShaderVariant& variant);

private:
    struct Symbols;

    std::map<ShaderVariant, GlProgram> m_programs;
    /// What the source asks about, found on first use.
    std::unique_ptr<Symbols> m_symbols;
};

}  // namespace Engine
