/*
 * Loads the palette and the named recipes, expands recipes that refer to others, and reads
 * vectors, colours and placements from their values.
 */
#include "tools/content/models/Recipe.h"

#include <glm/gtx/transform.hpp>

namespace Content::Models {
namespace {

constexpr int kDeepestNesting = 32;

}  // namespace

Cookbook Cookbook::Load(Reader& reader) {
    Cookbook cookbook;
    cookbook.m_palette = Palette::Load(reader);
    for (const Source& file : reader.YamlFolder("models/library")) cookbook.m_recipes.Define(file);
    return cookbook;
}

Cookbook Cookbook::With(const Source& definitions) const {
    // The definitions go into a copy, so this cookbook stays as it was.
    Cookbook cookbook = *this;
    cookbook.m_recipes.Define(definitions);
    return cookbook;
}

Source Cookbook::Resolve(const Source& recipe) const {
    Source resolved = recipe.IsScalar() ? recipe.Map({{"use", recipe}}) : recipe;
    for (int depth = 0; resolved.Has("use"); ++depth) {
        // Depths 0 to 32 allow 33 replacements, after which a remaining `use` counts as a loop.
        if (depth > kDeepestNesting) recipe.Fail("the recipe uses itself");
        // What a recipe stands for may have a `use` of its own, hence the loop.
        resolved = m_recipes.Apply(resolved["use"], Without(resolved, "use"));
    }
    return resolved;
}

Vec4 Cookbook::ReadColor(const Source& color, Vec4 fallback) const {
    return color ? m_palette.Read(color).ToVec4() : fallback;
}

Vec3 ReadVec3(const Source& value, Vec3 fallback) {
    if (!value) return fallback;
    const std::vector<float> numbers = value.Floats(3);
    return {numbers[0], numbers[1], numbers[2]};
}

Mat4 ReadPlacement(const Source& map) {
    // The rightmost matrix acts first, so the scale is not affected by the turn, nor the turn by
    // the place.
    return glm::translate(ReadVec3(map["at"])) * glm::mat4_cast(Engine::FromEuler(ReadVec3(map["turn"]))) *
           glm::scale(ReadVec3(map["scale"], Vec3(1)));
}

}  // namespace Content::Models
