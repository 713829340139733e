/*
 * Keeps a material's shader, queue and property values, and reads them from JSON settings. The
 * shader is found by name on first need and then kept, until `SetShader` drops it. The queue falls
 * back from the material's own to the shader's and then to the opaque one, so asking for it may
 * trigger that lookup.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/FetchAhead.h"

namespace Engine {
namespace {

Vec4 ReadProperty(const Json& value) {
    if (value.is_number()) return {value.get<float>(), 0, 0, 0};
    if (value.is_string()) {
        // Text that is no colour falls through to the failure at the end.
        if (const auto color = Color::FromText(value.get<std::string>())) return color->ToVec4();
    } else if (value.is_array() && value.size() <= 4) {
        // Components that the array leaves out stay 0, but the last stays 1: [0.2, 0.4] gives
        // (0.2, 0.4, 0, 1).
        Vec4 vector(0, 0, 0, 1);
        for (size_t i = 0; i < value.size(); ++i) vector[i] = value[i].get<float>();
        return vector;
    }
    Fail("{} is no number, vector or colour", value.dump());
}

}  // namespace

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(m_shaderName);
    // Assigns just the property part of the material; the name and queue follow by hand, and the
    // copy looks its shader up for itself.
    static_cast<PropertyBlock&>(*copy) = *this;
    copy->SetName(Name());
    copy->m_queue = m_queue;
    return copy;
}

void Material::Configure(const Json& settings) {
    if (settings.contains("shader")) SetShader(settings["shader"]);
    if (settings.contains("renderQueue")) SetQueue(settings["renderQueue"]);
    if (!settings.contains("properties")) return;
    for (const auto& [name, value] : settings["properties"].items()) SetVector(name, ReadProperty(value));
}

void Material::SetShader(std::string shaderName) {
    m_shaderName = std::move(shaderName);
    m_shader.reset();
    MarkChanged();
}

const Shader* Material::GetShader() const {
    // A failed lookup leaves this null, so the next call tries again.
    if (!m_shader) m_shader = Shader::Find(m_shaderName);
    return m_shader.get();
}

int Material::Queue() const {
    if (m_queue) return *m_queue;
    const Shader* shader = GetShader();
    return shader ? shader->Queue() : RenderQueue::kOpaque;
}

void Material::FetchQueue() const {
    FetchAhead(&m_queue, sizeof(m_queue));
    FetchAhead(&m_shader, sizeof(m_shader));
}

Vec2 Material::MainTextureScale() const {
    const Vec4* placement = FindVector(kMainTexturePlacement);
    return placement ? Vec2(*placement) : Vec2(1);
}

void Material::SetMainTextureScale(Vec2 scale) {
    // Scale lies in x and y and offset in z and w of one vector, so each setter reads the other
    // half back to keep it.
    SetVector(kMainTexturePlacement, Vec4(scale, MainTextureOffset()));
}

Vec2 Material::MainTextureOffset() const {
    const Vec4 placement = GetVector(kMainTexturePlacement);
    return {placement.z, placement.w};
}

void Material::SetMainTextureOffset(Vec2 offset) {
    SetVector(kMainTexturePlacement, Vec4(MainTextureScale(), offset));
}

}  // namespace Engine
