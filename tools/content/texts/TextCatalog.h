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
};

/// A text with Chinese characters in it is a key that needs English; any other is shown as it stands.
bool HasChinese(std::string_view text);

class TextCatalog {
public:
    /// A key that several files give takes its English from `common.yaml`, or else from the first file by name.
    static TextCatalog Load(Reader& reader);

    const Translation* Find(const std::string& key) const;
    /// Fails at `place` when `text` has Chinese in it and no English.
    void Require(const std::string& text, const Source& place) const;
    const std::map<std::string, Translation>& All() const { return m_texts; }

private:
    void AddFile(const Source& file);
    void Add(const std::string& key, const Source& value, TextUser user);

    std::map<std::string, Translation> m_texts;
};

}  // namespace Content
