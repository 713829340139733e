/// The typeface of labels: a regular and a bold face, with colour emoji and icons for what those lack.
///
/// A ".font" file in a bundle is a JSON record that names the faces among the files of the font folder, so that a
/// bundle can hand out a font without carrying its megabytes of outlines:
///
///     {"regular": "Regular.ttc", "bold": "Bold.ttc", "emoji": "Emoji.ttf", "icons": "Icons.ttf", "face": 2}
///
/// Keys that are left out keep the values below.
#pragma once

#include <filesystem>
#include <memory>
#include <set>

#include "engine/assets/Asset.h"
#include "engine/reflect/Fields.h"
#include "engine/render/Image.h"

namespace Engine {

/// The picture of one character at one size, in pixels.
struct GlyphImage {
    Image image;     ///< White, with the shape in alpha, unless `colored`.
    int left = 0;    ///< From the pen to the picture's left edge.
    int bottom = 0;  ///< From the baseline up to the picture's bottom edge.
    bool colored = false;
};

/// The files of a font's faces, by their names within one folder.
struct FontFiles {
    std::string regular = "Regular.ttc";
    std::string bold = "Bold.ttc";
    std::string emoji = "Emoji.ttf";
    std::string icons = "Icons.ttf";
    /// Which face of the regular and bold collections to use. A Noto Sans CJK collection has the Simplified Chinese
    /// forms in its third.
    int face = 2;
    FIELDS(regular, bold, emoji, icons, face)

    bool operator==(const FontFiles&) const = default;
};

class Font final : public Asset {
public:
    /// Opens the faces in `folder`. Throws an error that names a file it cannot read.
    explicit Font(const std::filesystem::path& folder, const FontFiles& files = {});
    ~Font() override;

    /// How far a character moves the pen, as a fraction of the font size. It is the same at every resolution, so a
    /// text breaks into the same lines in every window.
    float Advance(char32_t code, bool bold);

    /// Draws into `glyph`, whose image keeps its memory from one glyph to the next; it is left empty for a character
    /// without a shape. `shift` is the fraction of a pixel by which the pen stands right of a pixel's edge.
    void Render(char32_t code, bool bold, float pixelSize, float shift, GlyphImage& glyph);

    /// The characters that were asked for and that no face has. They show as the face's empty box.
    const std::set<char32_t>& MissingGlyphs() const;

    /// Whether it has these faces open, from that folder.
    bool Opened(const std::filesystem::path& folder, const FontFiles& files) const;

private:
    struct Faces;
    std::unique_ptr<Faces> m_faces;
    std::filesystem::path m_folder;
    FontFiles m_files;
};

/// The font of labels that have none of their own. The application sets it before it shows any text.
void SetDefaultFont(std::shared_ptr<Font> font);
/// Throws when none has been set.
const std::shared_ptr<Font>& DefaultFont();

/// Where ".font" files find the files that they name. The application sets it before it loads one.
void SetFontFolder(std::filesystem::path folder);

/// Whether a character takes no room and has no shape: controls, joiners and variation selectors.
bool IsInvisible(char32_t code);

}  // namespace Engine
