/*
 * Gathers the Chinese and English of each text under one key, from four sections of the files in
 * the `texts` folder. `Load` passes each file through `AddFile` to `Add`, which checks an entry
 * and merges it into the one map that `Find` and `Require` search. They see just what has been
 * added so far, so loading comes first.
 */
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
        // With no digit after the brace, `number` stays -1 and the place is skipped. For "{1:D2}"
        // parsing stops at the colon and gives 1.
        std::from_chars(text.data() + at + 1, text.data() + text.size(), number);
        if (number >= 0) numbers.insert(number);
    }
    return numbers;
}

}  // namespace

// UTF-8 continuation bytes stay below 0xC0, so a match is a lead byte: `中` is E4 B8 AD.
// Punctuation such as `。` (E3 80 82) does not count.
bool HasChinese(std::string_view text) {
    // The lead bytes of U+4000 to U+9FFF.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xE4 && byte <= 0xE9; });
}

TextCatalog TextCatalog::Load(Reader& reader) {
    TextCatalog catalog;
    for (const Source& file : reader.YamlFolder("texts")) catalog.AddFile(file);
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

// The lowest `TextUser` wins whatever the order of entries, so a key under both `tables` and
// `layouts` ends as `Layouts`. Reordering that enumeration moves shared texts to other bundles.
void TextCatalog::Add(const std::string& key, const Source& value, TextUser user) {
    if (value.IsList() && value.Items().size() != 2) value.Fail("expected the English text, or [Chinese, English]");
    Translation text{.chinese = value.IsList() ? value.Items()[0].Text() : key,
                     .english = value.IsList() ? value.Items()[1].Text() : value.Text(),
                     .user = user,
                     .place = fmt::format("{}:{}", value.File(), value.Line())};
    // The English may drop a place but not add one: "{0}" passes against "{0} {1}", while "{2}"
    // fails.
    if (!std::ranges::includes(PlaceholdersOf(text.chinese), PlaceholdersOf(text.english))) {
        value.Fail(fmt::format("the English of '{}' has a {{n}} place that the Chinese lacks", key));
    }

    // A key is one text wherever it is shown: a window whose text means something else needs a key of its own.
    const auto [entered, added] = m_texts.emplace(key, text);
    // `emplace` leaves an existing entry as it was, so a repeat with the same two texts passes and
    // the first `place` is kept.
    if (!added && (entered->second.chinese != text.chinese || entered->second.english != text.english)) {
        const Translation& first = entered->second;
        value.Fail(fmt::format("'{}' is given [{}, {}] here and [{}, {}] at {}; give it one text, or give the "
                               "window that means another a key of its own with [Chinese, English]",
                               key, text.chinese, text.english, first.chinese, first.english, first.place));
    }
    // The bundles of code and layouts load first, so a text that they share with another user goes with them.
    entered->second.user = std::min(entered->second.user, user);
}

}  // namespace Content
