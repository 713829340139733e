#include "tools/content/texts/TextCatalog.h"

#include <algorithm>
#include <charconv>
#include <set>

#include <fmt/format.h>

namespace Content {
namespace {

/// The numbers of a format's "{0}" and "{1:D2}" places.
std::set<int> PlaceholdersOf(std::string_view text) {
    std::set<int> numbers;
    for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        int number = -1;
        std::from_chars(text.data() + at + 1, text.data() + text.size(), number);
        if (number >= 0) numbers.insert(number);
    }
    return numbers;
}

}  // namespace

bool HasChinese(std::string_view text) {
    // The lead bytes of U+4000 to U+9FFF.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xE4 && byte <= 0xE9; });
}

TextCatalog TextCatalog::Load(Reader& reader) {
    std::vector<Source> files = reader.YamlFolder("texts");
    const auto common = std::ranges::find(files, "common", [](const Source& file) { return Stem(file.File()); });
    if (common != files.end()) std::rotate(files.begin(), common, common + 1);

    TextCatalog catalog;
    for (const Source& file : files) catalog.AddFile(file);
    return catalog;
}

const Translation* TextCatalog::Find(const std::string& key) const {
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? nullptr : &found->second;
}

void TextCatalog::Require(const std::string& text, const Source& place) const {
    if (!HasChinese(text) || Find(text)) return;
    place.Fail(fmt::format("'{}' has no English; add it to this feature's file in content/texts/", text));
}

void TextCatalog::AddFile(const Source& file) {
    file.AllowKeys({"code", "layouts", "tables", "errors"});
    for (const auto& [key, value] : file["code"].Entries()) Add(key, value, TextUser::Code);
    for (const auto& [key, value] : file["layouts"].Entries()) Add(key, value, TextUser::Layouts);
    for (const auto& [key, value] : file["tables"].Entries()) Add(key, value, TextUser::Tables);
    for (const auto& [key, value] : file["errors"].Entries()) Add(key, value, TextUser::Errors);
}

void TextCatalog::Add(const std::string& key, const Source& value, TextUser user) {
    if (value.IsList() && value.Items().size() != 2) value.Fail("expected the English text, or [Chinese, English]");
    Translation text{.chinese = value.IsList() ? value.Items()[0].Text() : key,
                     .english = value.IsList() ? value.Items()[1].Text() : value.Text(),
                     .user = user};
    if (!std::ranges::includes(PlaceholdersOf(text.chinese), PlaceholdersOf(text.english))) {
        value.Fail(fmt::format("the English of '{}' has a {{n}} place that the Chinese lacks", key));
    }

    // The bundles of code and layouts load first, so a text that they share with another user goes with them.
    Translation& entered = m_texts.emplace(key, std::move(text)).first->second;
    entered.user = std::min(entered.user, user);
}

}  // namespace Content
