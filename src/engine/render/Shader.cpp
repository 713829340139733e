#include "engine/render/Shader.h"

#include <map>
#include <sstream>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

struct ShaderFile {
    std::string_view name;
    std::string_view text;
};

/// The files of the shaders/ folder. Those without a name directive are only there to be included.
constexpr ShaderFile kEngineFiles[] = {
#include "ShaderFiles.inc"
};

const ShaderFile* FindEngineFile(std::string_view name) {
    for (const ShaderFile& file : kEngineFiles) {
        if (file.name == name) return &file;
    }
    return nullptr;
}

struct ShaderLibrary {
    ShaderLibrary() {
        for (const ShaderFile& file : kEngineFiles) {
            // The constructor would fail on these for want of a name.
            if (file.text.find("#pragma name ") == std::string_view::npos) continue;
            auto shader = std::make_shared<Shader>(file.text, file.name);
            shaders[shader->ShaderName()] = shader;
        }
    }

    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
};

// For a word not among the choices it leaves the setting as it was and returns false, which `Read`
// turns into an error.
template <class T>
bool Choose(T& setting, std::string_view word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [name, value] : choices) {
        if (name != word) continue;
        setting = value;
        return true;
    }
    return false;
}

}  // namespace

Shader::Shader(std::string_view text, std::string_view fileName) {
    // Scale 1 and no offset, set before reading so that a file's own default replaces it.
    m_defaults.SetVector(kMainTexturePlacement, {1, 1, 0, 0});
    ApplyDirective("include", "Prelude");
    Read(text, fileName);
    // Checked last, as the name may stand on any line.
    if (m_shaderName.empty()) Fail("{}: the shader has no #pragma name", fileName);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    const auto& shaders = Service<ShaderLibrary>().shaders;
    const auto found = shaders.find(name);
    return found == shaders.end() ? nullptr : found->second;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    Service<ShaderLibrary>().shaders[shader->ShaderName()] = shader;
}

std::vector<std::shared_ptr<Shader>> Shader::All() {
    std::vector<std::shared_ptr<Shader>> all;
    for (const auto& [name, shader] : Service<ShaderLibrary>().shaders) all.push_back(shader);
    return all;
}

void Shader::Read(std::string_view text, std::string_view fileName) {
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // In a file with CRLF line ends, `off` would otherwise arrive with a carriage return and
        // match no choice.
        if (line.ends_with('\r')) line.pop_back();
        if (!line.starts_with("#pragma ")) {
            m_source += line + '\n';
            continue;
        }
        std::istringstream words(line);
        std::string pragma;
        std::string directive;
        std::string argument;
        std::getline(words >> pragma >> directive >> std::ws, argument);
        if (!ApplyDirective(directive, argument)) {
            Fail("{}:{}: cannot make sense of \"{}\"", fileName, number, line);
        }
    }
}

bool Shader::ApplyDirective(std::string_view directive, const std::string& argument) {
    if (directive == "name") {
        m_shaderName = argument;
        return true;
    }
    if (directive == "include") {
        const ShaderFile* file = FindEngineFile(argument);
        // Errors inside the included text carry that file's own name and line number.
        if (file) Read(file->text, file->name);
        return file != nullptr;
    }
    if (directive == "default") return ReadDefault(argument);
    if (directive == "queue") return static_cast<bool>(std::istringstream(argument) >> m_queue);
    if (directive == "blend") return Choose(m_state.blend, argument, {{"on", true}, {"off", false}});
    // Only `white` is accepted, so once on it cannot be turned off by a later line.
    if (directive == "untextured") return Choose(m_whiteWhenUntextured, argument, {{"white", true}});
    if (directive == "cull") return Choose(m_state.cullBackFaces, argument, {{"back", true}, {"off", false}});
    if (directive == "place") return Choose(m_state.placesOnTheScreen, argument, {{"screen", true}, {"view", false}});
    if (directive == "depth") {
        using enum DepthMode;
        return Choose(m_state.depth, argument, {{"off", Off}, {"test", Test}, {"write", Write}});
    }
    return false;
}

// Takes a property name, then either `clear` for a 1x1 texture or one to four numbers for a
// vector.
bool Shader::ReadDefault(const std::string& argument) {
    std::istringstream words(argument);
    std::string property;
    words >> property;
    if (argument.ends_with(" clear")) {
        m_defaults.SetTexture(property, std::make_shared<Texture>(1, 1));
        return true;
    }
    Vec4 value(0);
    // The first number is required; the others stay 0 when left out, so `_Tint 1 0.5` stores (1,
    // 0.5, 0, 0).
    if (!(words >> value.x)) return false;
    words >> value.y >> value.z >> value.w;
    m_defaults.SetVector(property, value);
    return true;
}

}  // namespace Engine
