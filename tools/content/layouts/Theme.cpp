/*
 * Loads what layouts may refer to and resolves text styles and depths. Load fills the Theme once
 * through the reader; Styled and Depth then only read it. Both find their names through Named,
 * which fails with a list of the names that exist.
 */
#include "tools/content/layouts/Theme.h"

#include <fmt/format.h>

namespace Content {
namespace {

constexpr const char* kStyleFile = "theme/styles.yaml";
constexpr const char* kDefaultTextStyle = "body";

Source Named(const Source& table, const Source& name) {
    if (table.Has(name.Text())) return table[name.Text()];
    std::vector<std::string_view> names;
    for (const Source::Entry& entry : table.Entries()) names.push_back(entry.first);
    name.Fail(fmt::format("'{}' is not in content/{}, which has {}", name.Text(), kStyleFile, fmt::join(names, ", ")));
}

}  // namespace

Theme Theme::Load(Reader& reader) {
    Theme theme{.styles = reader.Yaml(kStyleFile),
                .palette = Palette::Load(reader),
                .texts = TextCatalog::Load(reader),
                .sprites = SpriteIndex::Load(reader),
                .icons = IconNames::Load(reader)};
    // The files share one set of names, so a form defined in two of them fails.
    for (const Source& file : reader.YamlFolder("theme/forms")) theme.forms.Define(file);
    return theme;
}

Source Theme::Styled(const Source& label) const {
    const Source textStyles = styles["text"];
    const Source style = label["style"] ? Named(textStyles, label["style"]) : Source();
    // Later layers win: with a font of 24 in the default style, 40 in the named one and 32 on the
    // label, the result is 32.
    return textStyles[kDefaultTextStyle].With(style).With(label);
}

int Theme::Depth(const Source& depth) const {
    // Must come first, or the sign of a plain -3 would be taken for the end of a name.
    if (depth.IsNumber()) return depth.As<int>();
    const std::string& text = depth.Text();
    // The first sign ends the name, so a depth's name can hold neither "+" nor "-". If "popup" is
    // 100, "popup+5" gives 105 and "popup-5" gives 95.
    const size_t sign = text.find_first_of("+-");
    const int named = Named(styles["depths"], depth.Scalar(text.substr(0, sign))).As<int>();
    if (sign == std::string::npos) return named;
    const int extra = depth.Scalar(text.substr(sign + 1)).As<int>();
    return text[sign] == '+' ? named + extra : named - extra;
}

}  // namespace Content
