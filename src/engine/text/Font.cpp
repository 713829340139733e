/*
 * Opens a font's four faces, finds the one that draws a character, and renders glyphs into images.
 * Measuring and rendering both go through `Faces::Find`, which remembers face, index and advance
 * for each code and weight, so they agree on the face. Outlines become coverage in the alpha
 * channel at the size asked for, while emoji are scaled from a bitmap by averaging and keep their
 * colours. The default font and the font folder share one service that the asset decoder reads, so
 * the folder must be set before a font asset is decoded.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/assets/Bundle.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/reflect/ReadJson.h"
#include "engine/reflect/TypeOf.h"
#include "engine/text/FontFileReads.h"

namespace Engine {
namespace {

// FreeType counts sizes and offsets in 64ths: 1.5 pixels are 96.
constexpr float kFixedPointOne = 64;
constexpr int kChannels = 4;
constexpr int kFull = 255;

// Emoji come as bitmaps of one size. These place them on the line, in fractions of the font size.
constexpr float kEmojiAdvance = 1.2f;
constexpr float kEmojiDescent = 0.18f;
// Icons stand on the baseline. Lowered by this much they are centred on the line, as Chinese characters are.
constexpr float kIconDescent = 0.125f;

using LibraryPointer = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;
using FacePointer = std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>;

LibraryPointer OpenLibrary() {
    FT_Library library = nullptr;
    // FreeType's calls return 0 on success, so a true result is a failure here and below.
    if (FT_Init_FreeType(&library)) Fail("FreeType cannot start");
    return {library, FT_Done_FreeType};
}

/// What a face's stream reads: its file, through the blocks that it keeps.
struct FontFile {
    FontFile(int descriptor, unsigned long size) : descriptor(descriptor), reads(descriptor, size) {}

    FT_StreamRec stream{};
    int descriptor;
    FontFileReads reads;
};

unsigned long ReadFontFile(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    auto& file = *static_cast<FontFile*>(stream->descriptor.pointer);
    // A read of nothing is a seek, which answers 0 when it succeeds.
    if (count == 0) return offset > stream->size ? 1 : 0;
    return file.reads.Read(offset, buffer, count);
}

// FreeType calls it once the face is done with, also when the face does not open.
void CloseFontFile(FT_Stream stream) {
    auto* fontFile = static_cast<FontFile*>(stream->descriptor.pointer);
    close(fontFile->descriptor);
    // The stream is a member of the object deleted here, so nothing may touch `stream` afterwards.
    delete fontFile;
}

FacePointer OpenFace(const LibraryPointer& library, const std::filesystem::path& file, FT_Long index) {
    const auto fail = [&file] { Fail("The font {} is missing or damaged", file.string()); };
    const int opened = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (opened < 0) fail();
    struct stat status{};
    if (fstat(opened, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<uintmax_t>(status.st_size) > std::numeric_limits<long>::max()) {
        // No stream owns the descriptor yet, so it is closed by hand before `fail` throws.
        close(opened);
        fail();
    }
    const auto size = static_cast<uintmax_t>(status.st_size);
    // Lives on the heap because the face keeps a pointer to the stream for as long as it is open.
    // Once FreeType has the stream, `CloseFontFile` releases both the object and the descriptor.
    auto* fontFile = new FontFile(opened, static_cast<unsigned long>(size));
    fontFile->stream.descriptor.pointer = fontFile;
    fontFile->stream.size = static_cast<unsigned long>(size);
    fontFile->stream.read = ReadFontFile;
    fontFile->stream.close = CloseFontFile;
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &fontFile->stream;
    FT_Face face = nullptr;
    if (FT_Open_Face(library.get(), &arguments, index, &face)) fail();
    return {face, FT_Done_Face};
}

/// Icons have the codes that Unicode leaves for private use.
bool IsIcon(char32_t code) {
    return code >= 0xE000 && code <= 0xF8FF;
}

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

const uint8_t* RowFromBottom(const FT_Bitmap& bitmap, int row) {
    // FreeType stores the top row first when the pitch is positive, while the images here count
    // rows from the bottom. Of 10 rows, row 0 is the one at 9 * pitch.
    return bitmap.buffer + (static_cast<int>(bitmap.rows) - 1 - row) * bitmap.pitch;
}

/// A character without a shape.
void MakeEmpty(GlyphImage& glyph) {
    glyph.image.Resize(0, 0);
    glyph.left = 0;
    glyph.bottom = 0;
    glyph.colored = false;
}

void RenderOutline(FT_Face face, FT_UInt index, float pixelSize, float shift, FT_Int32 hinting, GlyphImage& glyph) {
    FT_Vector offset{Round(shift * kFixedPointOne), 0};
    // The offset moves the outline before it is rendered, so a shift of 0.25 pixels (16 units)
    // changes the coverage rather than the position of the image. The face keeps the transform,
    // which is why it is set for each glyph, also when the shift is 0.
    FT_Set_Transform(face, nullptr, &offset);
    // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, where a point
    // is a pixel: 20 pixels are passed as 1280.
    FT_Set_Char_Size(face, 0, Round(pixelSize * kFixedPointOne), 0, 0);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | hinting)) return MakeEmpty(glyph);

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Image& image = glyph.image;
    image.Resize(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), Color32{});
    for (int y = 0; y < image.Height(); ++y) {
        const uint8_t* coverage = RowFromBottom(bitmap, y);
        for (int x = 0; x < image.Width(); ++x) image.At(x, y).a = coverage[x];
    }
    glyph.left = face->glyph->bitmap_left;
    // `bitmap_top` is the height of the top edge above the baseline. A glyph 15 rows high with its
    // top at 12 has its bottom at -3, below the line.
    glyph.bottom = face->glyph->bitmap_top - image.Height();
    glyph.colored = false;
}

/// The mean of a block of premultiplied BGRA pixels, with straight alpha.
Color32 MeanColor(const FT_Bitmap& bitmap, int left, int bottom, int right, int top) {
    std::array<int, kChannels> sums{};
    for (int y = bottom; y < top; ++y) {
        const uint8_t* row = RowFromBottom(bitmap, y);
        // `left * kChannels` begins a pixel, so the remainder by 4 names the channel: 0 blue, 1
        // green, 2 red, 3 alpha.
        for (int byte = left * kChannels; byte < right * kChannels; ++byte) sums[byte % kChannels] += row[byte];
    }
    const auto [blue, green, red, alpha] = sums;
    // A wholly clear block has no colour to recover, and the division below would be by zero.
    if (alpha == 0) return {.a = 0};
    // Dividing by the summed alpha undoes the premultiplication and lets clear pixels count for
    // nothing in the colour. One opaque red pixel beside a clear one gives red 255 * 255 / 255 =
    // 255 and alpha 255 / 2 = 127, not a darker red.
    const auto straight = [alpha](int sum) { return static_cast<uint8_t>(std::min(kFull, sum * kFull / alpha)); };
    const int count = (right - left) * (top - bottom);
    return {straight(red), straight(green), straight(blue), static_cast<uint8_t>(alpha / count)};
}

void RenderEmoji(FT_Face face, FT_UInt index, float pixelSize, GlyphImage& glyph) {
    // Selects the first of the face's fixed bitmap sizes; the scaling to `pixelSize` happens
    // below.
    if (FT_Select_Size(face, 0) || FT_Load_Glyph(face, index, FT_LOAD_COLOR)) return MakeEmpty(glyph);
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // `MeanColor` relies on four bytes to a pixel, and the height below is divided by the width.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0) return MakeEmpty(glyph);

    const auto sourceWidth = static_cast<int>(bitmap.width);
    const auto sourceHeight = static_cast<int>(bitmap.rows);
    // The image is as wide as the advance, and its height keeps the bitmap's proportions: at 20
    // pixels, a bitmap of 136 by 128 becomes 24 by 24 * 128 / 136 = 22.
    const int width = Round(pixelSize * kEmojiAdvance);
    const int height = width * sourceHeight / sourceWidth;
    Image& image = glyph.image;
    image.Resize(width, height);
    for (int y = 0; y < height; ++y) {
        const int bottom = y * sourceHeight / height;
        // Neighbouring blocks share their bounds, so no source row is skipped: from 128 rows to
        // 22, the first block is 0 to 5 and the second 5 to 11. When the emoji is enlarged the
        // bounds can coincide, and the maximum keeps one row in the block, so `MeanColor` never
        // divides by an empty one.
        const int top = std::max(bottom + 1, (y + 1) * sourceHeight / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * sourceWidth / width;
            const int right = std::max(left + 1, (x + 1) * sourceWidth / width);
            image.At(x, y) = MeanColor(bitmap, left, bottom, right, top);
        }
    }
    glyph.left = 0;
    glyph.bottom = -Round(pixelSize * kEmojiDescent);
    glyph.colored = true;
}

// Both members start empty: the font until `SetDefaultFont`, the folder until `SetFontFolder`.
struct ChosenFont {
    std::shared_ptr<Font> font;
    std::filesystem::path folder;
};

/// A font file may only be one of the font folder's own: bundles come from updates too.
const std::string& PlainFileName(const std::string& name) {
    // Separators are refused as well as the dot names, because joining a folder with an absolute
    // path yields that path alone.
    const bool plain = !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
    if (!plain) Fail("'{}' is not the name of a file in the font folder", name);
    return name;
}

// A font that names the faces that the default font has open is that font: opening the faces again would take some
// milliseconds, and its glyphs already on the sheet would be drawn a second time.
std::shared_ptr<Asset> DecodeFont(AssetSource& source) {
    const ChosenFont& chosen = Service<ChosenFont>();
    const std::filesystem::path& folder = chosen.folder;
    if (folder.empty()) Fail("no font folder has been set");
    FontFiles files;
    ReadJson(RefTo(files), ParseJson(source.bytes));
    for (const std::string* name : {&files.regular, &files.bold, &files.emoji, &files.icons}) PlainFileName(*name);
    // Needs the names checked above, but opens no file: it compares only names and folder.
    if (chosen.font && chosen.font->Opened(folder, files)) return chosen.font;
    return std::make_shared<Font>(folder, files);
}

const AssetFormat kFontFormat = AssetFormat::Of<Font>(".font", &DecodeFont);

}  // namespace

struct Font::Faces {
    struct Glyph {
        FT_Face face = nullptr;
        FT_UInt index = 0;
        // In fractions of the font size, so one entry serves all sizes.
        float advance = 0;
    };

    Faces(const std::filesystem::path& folder, const FontFiles& files)
        : regular(OpenFace(library, folder / files.regular, files.face)),
          bold(OpenFace(library, folder / files.bold, files.face)),
          emoji(OpenFace(library, folder / files.emoji, 0)),
          icons(OpenFace(library, folder / files.icons, 0)) {}

    const Glyph& Find(char32_t code, bool isBold) {
        // The returned reference outlasts later insertions, as an `unordered_map` does not move
        // its elements when it grows. An icon comes from the same face in both weights but is
        // remembered once for each.
        const auto [entry, isNew] = (isBold ? boldGlyphs : regularGlyphs).try_emplace(code);
        if (isNew) entry->second = Search(code, (IsIcon(code) ? icons : isBold ? bold : regular).get());
        return entry->second;
    }

    Glyph Search(char32_t code, FT_Face face) {
        const FT_UInt index = FT_Get_Char_Index(face, code);
        // Index 0 is the face's own sign for a missing character. The emoji face is asked only
        // then, so a character that the text face has is drawn as text. If neither has it, the
        // code is noted and index 0 is used, which gives the placeholder's advance and shape.
        if (index == 0) {
            const FT_UInt emojiIndex = FT_Get_Char_Index(emoji.get(), code);
            if (emojiIndex != 0) return {emoji.get(), emojiIndex, kEmojiAdvance};
            missing.insert(code);
        }
        FT_Fixed advance = 0;
        // Unscaled advances are in the font's design units: 512 in a face with 1024 units to the
        // em is 0.5.
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        return {face, index, static_cast<float>(advance) / face->units_per_EM};
    }

    // Declared before the faces, so that it is there when they open and goes only after they have
    // been closed.
    LibraryPointer library = OpenLibrary();
    FacePointer regular;
    FacePointer bold;
    FacePointer emoji;
    FacePointer icons;
    std::unordered_map<char32_t, Glyph> regularGlyphs;
    std::unordered_map<char32_t, Glyph> boldGlyphs;
    std::set<char32_t> missing;
};

Font::Font(const std::filesystem::path& folder, const FontFiles& files)
    : m_faces(std::make_unique<Faces>(folder, files)), m_folder(folder), m_files(files) {}

// Defined here, where `Faces` is complete, as the `unique_ptr` needs that to delete it.
Font::~Font() = default;

float Font::Advance(char32_t code, bool bold) {
    // Invisible characters never reach `Find`, so they are not reported as missing.
    return IsInvisible(code) ? 0 : m_faces->Find(code, bold).advance;
}

void Font::Render(char32_t code, bool bold, float pixelSize, float shift, GlyphImage& glyph) {
    if (IsInvisible(code)) return MakeEmpty(glyph);
    const Faces::Glyph& found = m_faces->Find(code, bold);
    // The face decides, not the code, since a text face may have the character too. Emoji take no
    // `shift` and stand on whole pixels.
    if (found.face == m_faces->emoji.get()) return RenderEmoji(found.face, found.index, pixelSize, glyph);
    // Light hinting sharpens the horizontal strokes of text and leaves its widths alone.
    if (!IsIcon(code)) return RenderOutline(found.face, found.index, pixelSize, shift, FT_LOAD_TARGET_LIGHT, glyph);
    RenderOutline(found.face, found.index, pixelSize, shift, FT_LOAD_NO_HINTING, glyph);
    // At 24 pixels the icon moves down by 3.
    glyph.bottom -= Round(pixelSize * kIconDescent);
}

// Grows as characters are measured or rendered for the first time; it is not a survey of the whole
// font.
const std::set<char32_t>& Font::MissingGlyphs() const {
    return m_faces->missing;
}

bool Font::Opened(const std::filesystem::path& folder, const FontFiles& files) const {
    return files == m_files && folder == m_folder;
}

void SetDefaultFont(std::shared_ptr<Font> font) {
    Service<ChosenFont>().font = std::move(font);
}

const std::shared_ptr<Font>& DefaultFont() {
    // A reference to the service's own pointer, so a later `SetDefaultFont` shows through it. Copy
    // it to keep the font.
    const std::shared_ptr<Font>& font = Service<ChosenFont>().font;
    if (!font) Fail("No default font has been set");
    return font;
}

void SetFontFolder(std::filesystem::path folder) {
    Service<ChosenFont>().folder = std::move(folder);
}

// The plain space is not among these: it has an advance, which must come from the face. Joiners
// and variation selectors are dropped singly, so the parts of a joined emoji are drawn one after
// another.
bool IsInvisible(char32_t code) {
    const bool control = code < U' ' || (code >= 0x7F && code <= 0x9F);
    const bool joinerOrDirection = (code >= 0x200B && code <= 0x200F) || (code >= 0x2060 && code <= 0x2069);
    const bool variationSelector = code >= 0xFE00 && code <= 0xFE0F;
    return control || joinerOrDirection || variationSelector || code == 0xFEFF;
}

}  // namespace Engine
