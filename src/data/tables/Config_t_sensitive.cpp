/*
 * Masks listed words in a text. `ConfigDic` groups the lower-cased words by first character, and
 * `IsContainSensitiveWords` walks the lower-cased text, asking `WordAtStart` at each position.
 * Both sides pass through `LowerCased`, without which they would not match.
 */
#include "data/tables/Config_t_sensitive.h"

#include <locale>
#include <string_view>

#include "engine/base/Utf8.h"

namespace Common {

namespace {

// Maps character by character, so the decoded length and positions stay the same.
std::u32string LowerCased(std::string_view text) {
    // The device's own locale must not decide what is masked.
    static const std::locale unicode("C.UTF-8");
    const auto& letters = std::use_facet<std::ctype<wchar_t>>(unicode);
    std::u32string lower = Engine::Utf8::Decode(text);
    for (char32_t& character : lower)
        character = static_cast<char32_t>(letters.tolower(static_cast<wchar_t>(character)));
    return lower;
}

std::string_view WithoutCarriageReturns(std::string_view word) {
    while (word.starts_with('\r')) word.remove_prefix(1);
    while (word.ends_with('\r')) word.remove_suffix(1);
    return word;
}

}  // namespace

const Config_t_sensitive::WordIndex& Config_t_sensitive::ConfigDic() const {
    return m_configDic.Get([this] {
        WordIndex words;
        for (const Row& row : Array()) {
            const std::u32string word = LowerCased(WithoutCarriageReturns(row.f_key));
            // An empty word has no first character to be filed under.
            if (!word.empty()) words[word.front()].push_back(word);
        }
        return words;
    });
}

bool Config_t_sensitive::IsContainSensitiveWords(std::string& text, std::string& SensitiveWords) const {
    std::u32string masked = LowerCased(text);
    // Views a word in the cached index, not in `masked`, so it survives the replacing below.
    std::u32string_view lastWord;
    for (size_t at = 0; at < masked.size();) {
        const std::u32string_view word = WordAtStart(std::u32string_view(masked).substr(at));
        if (word.empty()) {
            ++at;
            continue;
        }
        masked.replace(at, word.size(), word.size(), U'*');
        // Continues behind the asterisks, so matches never overlap: with the word "aba", "ababa"
        // becomes "***ba".
        at += word.size();
        lastWord = word;
    }
    SensitiveWords = Engine::Utf8::Encode(lastWord);
    // Without a match `text` keeps its capitals, while `SensitiveWords` has already been emptied.
    if (lastWord.empty()) return false;
    text = Engine::Utf8::Encode(masked);
    return true;
}

std::u32string_view Config_t_sensitive::WordAtStart(std::u32string_view text) const {
    // `text` must not be empty; the loop above ensures it by stopping at the end.
    const auto candidates = ConfigDic().find(text.front());
    if (candidates == ConfigDic().end()) return {};
    for (const std::u32string& word : candidates->second) {
        if (text.starts_with(word)) return word;
    }
    return {};
}

}  // namespace Common
