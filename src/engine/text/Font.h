/// The typeface of all labels: a regular and a bold face, with colour emoji and icons for what those lack.
#pragma once

#include <filesystem>
#include <memory>
#include <set>

#include "engine/render/Image.h"

namespace Engine {

/// The picture of one character at one size, in pixels.
struct GlyphImage {
    Image image;     ///< White, with the shape in alpha, unless `colored`.
    int left = 0;    ///< From the pen to the picture's left edge.
    int bottom = 0;  ///< From the baseline up to the picture's bottom edge.
    bool colored = false;
};

class Font {
public:
    /// Opens "Regular.ttc", "Bold.ttc", "Emoji.ttf" and "Icons.ttf" in `folder`. Throws an error that names a file
    /// it cannot read.
    explicit Font(const std::filesystem::path& folder);
    ~Font();

    /// How far a character moves the pen, as a fraction of the font size. It is the same at every resolution, so a
    /// text breaks into the same lines in every window.
    float Advance(char32_t code, bool bold);

    /// `shift` is the fraction of a pixel by which the pen stands right of a pixel's edge.
    GlyphImage Render(char32_t code, bool bold, float pixelSize, float shift = 0);

    /// The characters that were asked for and that no face has. They show as the face's empty box.
    const std::set<char32_t>& MissingGlyphs() const;

private:
    struct Faces;
    std::unique_ptr<Faces> m_faces;
};

/// The font of labels that have none of their own. The application sets it before it shows any text.
void SetDefaultFont(std::shared_ptr<Font> font);
const std::shared_ptr<Font>& DefaultFont();

/// Whether a character takes no room and has no shape: controls, joiners and variation selectors.
bool IsInvisible(char32_t code);

}  // namespace Engine
