/*
 * Compiles shader variants and feeds them their uniforms. GlShader scans a shader's source once
 * for the symbols it mentions, reduces each requested variant to those, and keeps one GlProgram
 * per reduced variant. A GlProgram compiles the same source for both stages behind a block of
 * definitions, then lists its active uniforms, pairing each with an engine setter or leaving it to
 * be looked up as a property. Use runs through that list for every draw call.
 */
#include "engine/render/gl/GlProgram.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

// Its inverse, 0.001, is the least half size and softness of a clip region, which keeps the
// divisions below from dividing by zero.
constexpr float kHardestEdge = 1000;

void Set(GLint location, const Vec3& value) {
    glUniform3fv(location, 1, &value.x);
}

void Set(GLint location, const Vec4& value) {
    glUniform4fv(location, 1, &value.x);
}

void Set(GLint location, const Mat4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

// front() needs at least one value, so the list must not be empty when a program has this uniform.
void Set(GLint location, const std::vector<Vec3>& values) {
    glUniform3fv(location, values.size(), &values.front().x);
}

void Set(GLint location, const std::vector<Vec4>& values) {
    glUniform4fv(location, values.size(), &values.front().x);
}

// Each field gives a plain function of the signature that the table of engine uniforms holds.
template <auto Field>
void FromView(GLint location, const DrawCall&, const ViewSettings& view) {
    Set(location, view.*Field);
}

/// What a field of the call points at.
template <auto Field>
void FromCall(GLint location, const DrawCall& call, const ViewSettings&) {
    // The pointer must not be null when the program has the uniform.
    Set(location, *(call.*Field));
}

// The shader takes each bone as its rows, as the pose keeps them.
void SetBones(GLint location, const DrawCall& call, const ViewSettings&) {
    // The same limit as the MAX_BONES definition, so no more bones are sent than the shader is
    // told of.
    const size_t count = std::min<size_t>(call.bones.size(), Mesh::kMaxBones);
    // A 3x4 matrix has three columns of four floats, so each row of a bone becomes a column in the
    // shader. With no bones, front() would be invalid.
    if (count > 0) glUniformMatrix3x4fv(location, count, GL_FALSE, &call.bones.front()[0].x);
}

Vec2 HalfSize(const ClipRegion& region) {
    return glm::max(region.size / 2.0f, Vec2(1 / kHardestEdge));
}

void SetClipMatrices(GLint location, const DrawCall& call, const ViewSettings&) {
    std::array<Mat4, DrawCall::kMaxClipRegions> matrices;
    const size_t count = std::min(call.clipRegions.size(), matrices.size());
    for (size_t i = 0; i < count; ++i) {
        const ClipRegion& region = call.clipRegions[i];
        // Read from right to left: world to the region's own space, its centre to the origin, then
        // its half size to 1, so the inside spans -1 to 1. For a centre of (50, 20) and a size of
        // (100, 40), the corner (100, 40) lands on (1, 1).
        const Mat4 toUnitSquare = glm::scale(Mat4(1), Vec3(1.0f / HalfSize(region), 1));
        matrices[i] = glm::translate(toUnitSquare, Vec3(-region.center, 0)) * region.worldToLocal;
    }
    glUniformMatrix4fv(location, count, GL_FALSE, &matrices[0][0].x);
}

void SetClipSharpness(GLint location, const DrawCall& call, const ViewSettings&) {
    std::array<Vec2, DrawCall::kMaxClipRegions> sharpness;
    const size_t count = std::min(call.clipRegions.size(), sharpness.size());
    for (size_t i = 0; i < count; ++i) {
        const ClipRegion& region = call.clipRegions[i];
        // Scales distances in the unit square so that the softness becomes 1: with a half size of
        // 50 and a softness of 10 this is 5, and 10 units from the edge, 0.2 in the square, give
        // 1. A softness of 0 gives 50000, practically a hard edge.
        sharpness[i] = HalfSize(region) / glm::max(region.softness, Vec2(1 / kHardestEdge));
    }
    glUniform2fv(location, count, &sharpness[0].x);
}

/// The uniforms that the engine fills in. All others are properties.
constexpr std::pair<std::string_view, void (*)(GLint, const DrawCall&, const ViewSettings&)> kEngineUniforms[] = {
    {"u_viewProjection", FromView<&ViewSettings::viewProjection>},
    {"u_cameraPosition", FromView<&ViewSettings::cameraPosition>},
    {"u_portraitDirection", FromView<&ViewSettings::portraitDirection>},
    {"u_keyDirection", FromView<&ViewSettings::keyDirection>},
    {"u_keyColor", FromView<&ViewSettings::keyColor>},
    {"u_skyLight", FromView<&ViewSettings::skyLight>},
    {"u_groundLight", FromView<&ViewSettings::groundLight>},
    {"u_pointPlaces[0]", FromView<&ViewSettings::pointPlaces>},
    {"u_pointColors[0]", FromView<&ViewSettings::pointColors>},
    {"u_fog", FromView<&ViewSettings::fog>},
    {"u_fogColor", FromView<&ViewSettings::fogColor>},
    {"u_model", FromCall<&DrawCall::objectToWorld>},
    {"u_lightmapScaleOffset", FromCall<&DrawCall::lightmapScaleOffset>},
    {"u_bones[0]", SetBones},
    {"u_clipMatrices[0]", SetClipMatrices},
    {"u_clipSharpness[0]", SetClipSharpness},
};

// The call's properties win over the material, and the material over the shader's defaults.
Vec4 PropertyValue(std::string_view name, const DrawCall& call, const Shader& shader) {
    const Vec4* value = call.properties ? call.properties->FindVector(name) : nullptr;
    if (!value) value = call.material->FindVector(name);
    return value ? *value : shader.Defaults().GetVector(name);
}

// Properties are kept as four floats, and a smaller uniform takes the leading ones. Any other type
// is left unset.
void SetProperty(GLint location, GLenum type, const Vec4& value) {
    switch (type) {
        case GL_FLOAT: return glUniform1fv(location, 1, &value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(location, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(location, 1, &value.x);
    }
}

std::string Definitions(const ShaderVariant& variant) {
    // These four are always defined, so the source can compare their values, whereas the features
    // below are told by whether they are defined at all.
    std::string text =
        fmt::format("#define MAX_BONES {}\n#define PASS {}\n#define CLIP_COUNT {}\n#define POINT_LIGHT_COUNT {}\n",
                    Mesh::kMaxBones, variant.pass, variant.clipCount, variant.pointLightCount);
    if (variant.textured) text += "#define TEXTURED\n";
    if (variant.premultipliedTexture) text += "#define PREMULTIPLIED_TEXTURE\n";
    if (variant.skinned) text += "#define SKINNED\n";
    if (variant.lightmapped) text += "#define LIGHTMAPPED\n";
    if (variant.fog) text += "#define FOG\n";
    return text;
}

/// Returns the compiler's complaints.
std::string AttachStage(GLuint program, GLenum kind, const std::string& body) {
    // GLSL wants the version before anything else, so the definitions can only follow it. VERTEX
    // or FRAGMENT lets one body serve both stages.
    const std::string source =
        fmt::format("#version 300 es\n#define {}\n{}", kind == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", body);
    const char* text = source.c_str();
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    char complaints[1024] = "";
    glGetShaderInfoLog(stage, sizeof complaints, nullptr, complaints);
    // An attached shader is only marked for deletion here, and goes once DetachStages lets go of
    // it.
    glDeleteShader(stage);
    return complaints;
}

/// The stages, deleted as they were attached, go with their detaching: a linked program needs them no longer, and a
/// driver keeps what it compiled of each for as long as they are attached.
void DetachStages(GLuint program) {
    std::array<GLuint, 2> stages{};
    GLsizei count = 0;
    glGetAttachedShaders(program, static_cast<GLsizei>(stages.size()), &count, stages.data());
    for (GLsizei i = 0; i < count; ++i) glDetachShader(program, stages[i]);
}

/// Whether `word` stands in the source outside its comments, as a whole word.
bool Mentions(std::string_view source, std::string_view word) {
    const auto isWordPart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (size_t start = 0; start < source.size();) {
        const size_t end = std::min(source.find('\n', start), source.size());
        std::string_view line = source.substr(start, end - start);
        // Without a comment find returns npos, and substr then keeps the whole line.
        line = line.substr(0, line.find("//"));
        for (size_t at = line.find(word); at != std::string_view::npos; at = line.find(word, at + 1)) {
            // Both neighbours have to be something other than a letter, digit or underscore: FOG
            // is not found in FOG_COLOR, and the search goes on one character later.
            const bool before = at > 0 && isWordPart(line[at - 1]);
            const bool after = at + word.size() < line.size() && isWordPart(line[at + word.size()]);
            if (!before && !after) return true;
        }
        start = end + 1;
    }
    return false;
}

}  // namespace

// Keeps variants that would compile to the same program from being compiled apart. A new field of
// ShaderVariant that the source can ask about needs its word here, its line in Used and its
// definition in Definitions, or it never reaches the shader.
struct GlShader::Symbols {
    explicit Symbols(const std::string& source)
        : pass(Mentions(source, "PASS")),
          clipCount(Mentions(source, "CLIP_COUNT")),
          pointLightCount(Mentions(source, "POINT_LIGHT_COUNT")),
          textured(Mentions(source, "TEXTURED")),
          premultipliedTexture(Mentions(source, "PREMULTIPLIED_TEXTURE")),
          skinned(Mentions(source, "SKINNED")),
          lightmapped(Mentions(source, "LIGHTMAPPED")),
          fog(Mentions(source, "FOG")) {}

    /// The variant with what the source never asks about left at its default.
    ShaderVariant Used(const ShaderVariant& variant) const {
        // For a source without FOG, calls with and without fog end up with equal variants and
        // share a program.
        return {.pass = pass ? variant.pass : 0,
                .clipCount = clipCount ? variant.clipCount : 0,
                .pointLightCount = pointLightCount ? variant.pointLightCount : 0,
                .textured = textured && variant.textured,
                .premultipliedTexture = premultipliedTexture && variant.premultipliedTexture,
                .skinned = skinned && variant.skinned,
                .lightmapped = lightmapped && variant.lightmapped,
                .fog = fog && variant.fog};
    }

    bool pass, clipCount, pointLightCount, textured, premultipliedTexture, skinned, lightmapped, fog;
};

namespace {

size_t linkedPrograms = 0;

}  // namespace

size_t GlProgram::LinkedCount() {
    return linkedPrograms;
}

GlProgram::GlProgram(const Shader& shader, const ShaderVariant& variant) : m_name(glCreateProgram()) {
    // Counts failed attempts as well, since they put the compiler to work too;
    // GlDevice::ReleaseCompiler watches this number.
    ++linkedPrograms;
    const std::string body = Definitions(variant) + shader.Source();
    std::string complaints = AttachStage(m_name, GL_VERTEX_SHADER, body);
    complaints += AttachStage(m_name, GL_FRAGMENT_SHADER, body);
    glLinkProgram(m_name);
    DetachStages(m_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    if (linked) {
        FindUniforms();
        return;
    }
    char linkerComplaints[1024] = "";
    glGetProgramInfoLog(m_name, sizeof linkerComplaints, nullptr, linkerComplaints);
    Log::Error("The shader \"{}\" does not compile: {}{}", shader.ShaderName(), complaints, linkerComplaints);
    // Name 0 marks the failure, and glDeleteProgram ignores it later. The entry stays in
    // GlShader's cache, so a broken variant is neither compiled nor logged again for each draw.
    glDeleteProgram(std::exchange(m_name, 0));
}

void GlProgram::FindUniforms() {
    // glUniform1i below acts on the program in use.
    glUseProgram(m_name);
    GLint count = 0;
    glGetProgramiv(m_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_name, i, sizeof name, nullptr, &size, &type, name);
        const GLint location = glGetUniformLocation(m_name, name);
        if (type == GL_SAMPLER_2D) {
            // The sampler's place in the list is its texture unit. Uniform values stay with the
            // program, so setting it once is enough.
            glUniform1i(location, m_samplers.size());
            m_samplers.emplace_back(name);
            continue;
        }
        // OpenGL reports an array under the name of its first element, which is why array names in
        // the table end in [0].
        const auto known = std::ranges::find_if(kEngineUniforms, [&](auto& entry) { return entry.first == name; });
        m_uniforms.push_back({name, location, type, known == std::end(kEngineUniforms) ? nullptr : known->second});
    }
}

void GlProgram::Use(const DrawCall& call, const ViewSettings& view, const Shader& shader) const {
    glUseProgram(m_name);
    // All uniforms are set again for each call, as the program may last have served another object
    // or view.
    for (const Uniform& uniform : m_uniforms) {
        if (uniform.setter) {
            uniform.setter(uniform.location, call, view);
        } else {
            SetProperty(uniform.location, uniform.type, PropertyValue(uniform.name, call, shader));
        }
    }
}

GlShader::GlShader() = default;

GlShader::~GlShader() {
    if (device.expired()) return;
    // Programs that failed carry the name 0, which is ignored.
    for (const auto& [variant, program] : m_programs) glDeleteProgram(program.m_name);
}

const GlProgram& GlShader::Program(const Shader& shader, const ShaderVariant& variant) {
    if (!m_symbols) m_symbols = std::make_unique<Symbols>(shader.Source());
    const ShaderVariant used = m_symbols->Used(variant);
    // try_emplace builds the program only if the key is new, so compiling happens on the first
    // request. It is built from the reduced variant, to match its key.
    return m_programs.try_emplace(used, shader, used).first->second;
}

}  // namespace Engine
