/*
 * Keeps a shader's values in two short lists, one of vectors and one of textures, each entry under
 * its name. Floats and colours are stored as vectors, so one lookup serves all three. The setters
 * also take a new revision, by which a holder can tell that the block has changed.
 */
#include "engine/render/PropertyBlock.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

// A block holds a handful of entries, so a scan beats a map.
template <class Entries>
auto Find(Entries& entries, std::string_view name) -> decltype(&entries.front().second) {
    for (auto& [key, value] : entries) {
        if (key == name) return &value;
    }
    return nullptr;
}

// Writes over the entry of that name or appends one, so a name occurs at most once in a list.
template <class Entries, class Value>
void Set(Entries& entries, std::string_view name, Value value) {
    if (auto* existing = Find(entries, name)) {
        *existing = std::move(value);
    } else {
        // Appending may move the list's storage, so a pointer from `FindVector` holds only until a
        // new name is set.
        entries.emplace_back(name, std::move(value));
    }
}

}  // namespace

void PropertyBlock::SetColor(std::string_view name, const Color& color) {
    SetVector(name, color.ToVec4());
}

void PropertyBlock::SetVector(std::string_view name, const Vec4& value) {
    Set(m_vectors, name, value);
    MarkChanged();
}

void PropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Set(m_textures, name, std::move(texture));
    MarkChanged();
}

// Whatever changed last took a revision greater than any before, so the greatest names the latest change.
uint64_t PropertyBlock::Revision() const {
    uint64_t revision = m_revision;
    for (const auto& [name, texture] : m_textures) {
        if (texture) revision = std::max(revision, texture->Revision());
    }
    return revision;
}

Color PropertyBlock::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

// Unset and zero look alike here; `FindVector` tells them apart by returning null.
Vec4 PropertyBlock::GetVector(std::string_view name) const {
    const Vec4* value = FindVector(name);
    return value ? *value : Vec4(0);
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(std::string_view name) const {
    const auto* texture = Find(m_textures, name);
    return texture ? *texture : nullptr;
}

const Vec4* PropertyBlock::FindVector(std::string_view name) const {
    return Find(m_vectors, name);
}

// Null both for a name never set and for one set to null.
const Texture* PropertyBlock::FindTexture(std::string_view name) const {
    const auto* texture = Find(m_textures, name);
    return texture ? texture->get() : nullptr;
}

}  // namespace Engine
