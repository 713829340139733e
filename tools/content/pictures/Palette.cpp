/*
 * Builds a table of colours by name and resolves colour texts against it. Load stores the entries
 * one after another, each resolved by Read, so an entry can build on names stored before it. Read
 * cuts the text at the first modifier, has Find look up what precedes it, and runs Modify once per
 * modifier.
 */
#include "tools/content/pictures/Palette.h"

#include <fmt/format.h>

namespace Content {

using Engine::Color;

namespace {

constexpr const char* kPaletteFile = "theme/palette.yaml";
constexpr std::string_view kModifiers = "+-/";
/// Darker shades lean towards night blue, since shades mixed with black look muddy.
constexpr Color kDeepestShade = Color::FromBytes(0x14, 0x06, 0x3A);

Color Modify(Color color, char modifier, float amount) {
    if (modifier == '/') return color.WithAlpha(color.a * amount);
    // Puts the old alpha back, so that only '/' changes it.
    return Engine::Lerp(color, modifier == '+' ? Color::kWhite : kDeepestShade, amount).WithAlpha(color.a);
}

}  // namespace

Palette Palette::Load(Reader& reader) {
    Palette palette;
    for (const auto& [name, color] : reader.Yaml(kPaletteFile).Entries()) palette.m_colors[name] = palette.Read(color);
    return palette;
}

std::optional<Color> Palette::Find(const std::string& name) const {
    const auto found = m_colors.find(name);
    return found == m_colors.end() ? Color::FromText(name) : found->second;
}

Color Palette::Read(const Source& color) const {
    const std::string& text = color.Text();
    size_t at = text.find_first_of(kModifiers);
    std::optional<Color> result = Find(text.substr(0, at));
    if (!result) color.Fail(fmt::format("'{}' is neither RRGGBB nor a colour of content/{}", text, kPaletteFile));

    // Modifiers apply from left to right: "gold-20/50" first goes 20% of the way to the deepest
    // shade, then halves the alpha.
    while (at != std::string::npos) {
        const size_t next = text.find_first_of(kModifiers, at + 1);
        const float percent = color.Scalar(text.substr(at + 1, next - at - 1)).As<float>();
        result = Modify(*result, text[at], Engine::Clamp01(percent / 100));
        at = next;
    }
    return *result;
}

}  // namespace Content
