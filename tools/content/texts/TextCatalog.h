/// Every text of the game in every language, gathered from the features' files in `content/texts/`.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tools/content/framework/Step.h"

namespace Content {

/// Who shows a text. Each has a section in a text file and a bundle of its own.
enum class TextUser { Code, Layouts, Tables, Errors };

struct Translation {
    std::string chinese;
    std::string english;
    TextUser user = TextUser::Code;
    /// Where the text was first given, for the complaint about a key given another text elsewhere.
    std::string place;
};

/// A text with Chinese characters in it is a key that needs English; any other is shown as it stands.
bool HasChinese(std::string_view text);

class TextCatalog {
public:
    /// Fails where a key is given another text than it was given before, in the same file or another.
    static TextCatalog Load(Reader& reader);
    void AddFile(const Source& file);

    const Translation* Find(const std::string& key) const;
    /// Fails at `place` when `text` has Chinese in it and no English.
    void Require(const std::string& text, const Source& place) const;
    const std::map<std::string, Translation>& All() const { return m_texts; }

private:
    void Add(const std::string& key, const Source& value, TextUser user);

    std::map<std::string, Translation> m_texts;
};

}  // namespace Content
