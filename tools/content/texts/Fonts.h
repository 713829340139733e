/// The installed fonts that go into the package and into pictures, and the names of the icon font's glyphs.
#pragma once

#include <string>
#include <unordered_map>

#include "tools/content/framework/Step.h"

namespace Content {

struct FontFile {
    const char* installed;
    const char* packaged;
    /// Which face of a collection draws simplified Chinese.
    int face = 0;
};

inline constexpr FontFile kRegularFont{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "Regular.ttc", 2};
inline constexpr FontFile kBoldFont{"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "Bold.ttc", 2};
inline constexpr FontFile kEmojiFont{"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "Emoji.ttf"};
inline constexpr FontFile kIconFont{
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf", "Icons.ttf"};

class IconNames {
public:
    static IconNames Load(Reader& reader);

    /// The code point of the icon that `name` names, such as `arrow_back`.
    char32_t CodePoint(const Source& name) const;

private:
    std::unordered_map<std::string, char32_t> m_codePoints;
};

}  // namespace Content
