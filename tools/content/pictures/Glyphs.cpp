/*
 * Turns characters into outlines by replaying each glyph's curves, as FreeType reports them, into
 * an Outline through four callbacks. Trace does this with a Pen that carries the scale and the
 * running x position, then centres the line on the origin. Text and icons share Trace and differ
 * in the height taken as the middle. Opened fonts are cached per thread.
 */
#include "tools/content/pictures/Glyphs.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace Content {
namespace {

/// How far above the baseline the middle of a line lies, in font sizes.
constexpr float kTextMiddle = 0.37f;
constexpr float kIconMiddle = 0.5f;

/// FreeType's objects cannot be shared between threads, so each thread opens its own.
class Faces {
public:
    Faces() { FT_Init_FreeType(&m_library); }
    // Releasing the library also closes the faces opened from it, so the map's pointers need no
    // cleanup of their own.
    ~Faces() { FT_Done_FreeType(m_library); }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    FT_Face Open(const FontFile& font) {
        // Looking up a new name inserts a null entry, and the reference lets FT_New_Face fill it
        // in place.
        FT_Face& face = m_faces[font.installed];
        if (face || FT_New_Face(m_library, font.installed, font.face, &face) == 0) return face;
        throw std::runtime_error(fmt::format("cannot open the font {}", font.installed));
    }

private:
    FT_Library m_library = nullptr;
    std::map<std::string, FT_Face> m_faces;
};

FT_Face OpenFace(const FontFile& font) {
    thread_local Faces faces;
    return faces.Open(font);
}

struct Pen {
    Outline outline;
    float x = 0;
    float scale = 1;

    // Font units count upwards from the baseline while outlines count downwards, hence the minus
    // on y.
    Vec2 Place(const FT_Vector* point) const { return {x + point->x * scale, -point->y * scale}; }
};

int MoveTo(const FT_Vector* to, void* user) {
    auto& pen = *static_cast<Pen*>(user);
    pen.outline.MoveTo(pen.Place(to));
    return 0;
}

int LineTo(const FT_Vector* to, void* user) {
    auto& pen = *static_cast<Pen*>(user);
    pen.outline.LineTo(pen.Place(to));
    return 0;
}

int QuadraticTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto& pen = *static_cast<Pen*>(user);
    pen.outline.CurveTo(pen.Place(control), pen.Place(to));
    return 0;
}

int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
    auto& pen = *static_cast<Pen*>(user);
    pen.outline.CurveTo(pen.Place(first), pen.Place(second), pen.Place(to));
    return 0;
}

Outline Trace(std::u32string_view text, const FontFile& font, float size, float spacing, float middle) {
    constexpr FT_Outline_Funcs kTracing{MoveTo, LineTo, QuadraticTo, CubicTo, 0, 0};
    const FT_Face face = OpenFace(font);

    Pen pen{.scale = size / face->units_per_EM};
    for (const char32_t character : text) {
        const FT_UInt glyph = FT_Get_Char_Index(face, character);
        if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) {
            throw std::invalid_argument(fmt::format("the font lacks U+{:04X}", static_cast<uint32_t>(character)));
        }
        FT_Outline_Decompose(&face->glyph->outline, &kTracing, &pen);
        pen.x += face->glyph->advance.x * pen.scale + spacing;
    }
    Transform centring(1);
    // The last character added spacing that nothing follows, so it is taken off before halving the
    // width. The y shift brings the middle height to 0: at size 100 and middle 0.37, a point 37
    // above the baseline moves from -37 to 0.
    centring[2] = {-(pen.x - spacing) / 2, middle * size, 1};
    return pen.outline.Transformed(centring);
}

}  // namespace

Outline TextOutline(std::u32string_view text, const FontFile& font, float size, float spacing) {
    return Trace(text, font, size, spacing, kTextMiddle);
}

float TextWidth(std::u32string_view text, const FontFile& font, float size) {
    const FT_Face face = OpenFace(font);
    FT_Fixed width = 0;
    for (const char32_t character : text) {
        FT_Fixed advance = face->units_per_EM;
        if (const FT_UInt glyph = FT_Get_Char_Index(face, character)) {
            FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
        }
        width += advance;
    }
    // The sum is in font units: advances of 500 and 600 at 1000 units per em and size 20 give 22.
    // Letter spacing is not included.
    return width * size / face->units_per_EM;
}

Outline IconOutline(char32_t icon, float size) {
    return Trace({&icon, 1}, kIconFont, size, 0, kIconMiddle);
}

}  // namespace Content
