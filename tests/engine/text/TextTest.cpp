/*
 * Follows text from file bytes to pixels: block reads of a font file, markup, line layout, glyph
 * rendering and the sheet that keeps the glyphs, and then the table of translations. Layouts are
 * mostly compared as one string with bars between the lines, glyph sheets by their counts and
 * pixels. Tests that guard memory draw something first and measure afterwards, so their order of
 * calls matters. Expected sizes rest on the faces in the fonts folder.
 */
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/Utf8.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/FontFileReads.h"
#include "engine/text/GlyphSheet.h"
#include "engine/text/Localization.h"
#include "engine/text/TextLayout.h"
#include "tests/support/Allocations.h"
#include "tests/support/Folders.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(FontFileReads, EveryReadGivesTheFilesBytesWhereverItFallsAmongTheKeptBlocks) {
    constexpr unsigned long kBlock = FontFileReads::kBlockSize;
    constexpr unsigned long kSize = 11 * kBlock + 100;
    std::vector<unsigned char> bytes(kSize);
    // Without the second term the pattern would repeat every 256 bytes, and a read served from the
    // wrong block could still match.
    for (size_t at = 0; at < bytes.size(); ++at) bytes[at] = static_cast<unsigned char>(at * 7 + at / 251);
    const Testing::TemporaryFolder folder;
    std::ofstream(folder / "face.otf", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), kSize);
    const int descriptor = open((folder / "face.otf").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    FontFileReads reads(descriptor, kSize);

    // One reader serves the cases in order and the blocks it keeps carry over, so moving a row
    // changes what it tests. At the end of the file served is less than count: from 11 * kBlock +
    // 95 only 5 of the 10 bytes remain before kSize.
    const struct {
        const char* name;
        unsigned long offset, count, served;
    } cases[] = {
        {"inside a block", 10, 4, 4},
        {"up to the end of a block", kBlock - 4, 4, 4},
        {"one byte across two blocks", kBlock - 3, 4, 4},
        {"larger than a block", 5, 2 * kBlock, 2 * kBlock},
        {"the same block again", 12, 3, 3},
        // Nine blocks more than the eight kept, so that the first is read again.
        {"block 2", 2 * kBlock + 1, 8, 8},
        {"block 3", 3 * kBlock + 1, 8, 8},
        {"block 4", 4 * kBlock + 1, 8, 8},
        {"block 5", 5 * kBlock + 1, 8, 8},
        {"block 6", 6 * kBlock + 1, 8, 8},
        {"block 7", 7 * kBlock + 1, 8, 8},
        {"block 8", 8 * kBlock + 1, 8, 8},
        {"block 9", 9 * kBlock + 1, 8, 8},
        {"block 10", 10 * kBlock + 1, 8, 8},
        {"the first block after it was let go", 20, 6, 6},
        {"the short last block", 11 * kBlock + 90, 10, 10},
        {"past the end of the file", 11 * kBlock + 95, 10, 5},
        {"across blocks past the end", kSize - 2, kBlock, 2},
        {"at the end", kSize, 4, 0},
        {"beyond the end", kSize + 1, 4, 0},
    };
    for (const auto& read : cases) {
        std::vector<unsigned char> buffer(read.count, 0xEE);
        EXPECT_EQ(reads.Read(read.offset, buffer.data(), read.count), read.served) << read.name;
        // Held to kSize because a span may be cut at its end but not beyond it, where the last
        // case starts.
        const auto expected = std::span(bytes).subspan(std::min(read.offset, kSize), read.served);
        EXPECT_TRUE(std::ranges::equal(std::span(buffer).first(read.served), expected)) << read.name;
    }
    close(descriptor);
}

TEST(Markup, StripsTagsAndNothingElse) {
    // A colour tag is six hex digits of either case; five digits, other letters, a sign or a lone
    // bracket stay as text. An end tag is taken out even with nothing to end.
    const std::pair<std::string, std::string> cases[] = {
        {"[FF0000]red[-] [b]bold[/b]", "red bold"},
        {"[39fdff]未闭合", "未闭合"},
        {"[-][/b]stray ends", "stray ends"},
        {"[12345] [GGGGGG] [-12345] [系统] [", "[12345] [GGGGGG] [-12345] [系统] ["},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(StripMarkup(text), plain);
}

TEST(Markup, ColoursNest) {
    // The first [-] takes c back from green to red and the second leaves d uncoloured. Bold has
    // its own end tag and may cross the colours: c is still bold.
    const std::vector<StyledChar> text = ReadStyledText("[FF0000]a[00FF00][b]b[-]c[-][/b]d", true);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].rgb, 0x00FF00u);
    EXPECT_EQ(text[2].rgb, 0xFF0000u);
    EXPECT_TRUE(text[2].bold);
    EXPECT_FALSE(text[3].rgb || text[3].bold);
    EXPECT_EQ(text[0].offset, 8u);
}

TEST(Markup, LiteralTextAddsNoTagAndNoMarkWhateverSurroundsIt) {
    for (const std::string name : {"[FF0000]x", "[-]", "b", "FF0000", "b]", "[", "#", "####", "[[b]b]"}) {
        // The surroundings are chosen to complete something: brackets around FF0000 would make a
        // colour tag, and ### before # a run of four. Literal has to break these up with something
        // that StripMarkup takes out again.
        for (const auto& [before, after] : {std::pair{"[", "]"}, {"###", "-]"}, {"", "###"}}) {
            const std::string text = before + Literal(name) + after;
            EXPECT_EQ(StripMarkup(text), before + name + after);
            EXPECT_EQ(text.find("####"), std::string::npos) << name;
        }
    }
    EXPECT_EQ(Literal(""), "");
}

class Typesetting : public testing::Test {
protected:
    TextLayout LayOut(std::string_view text, const TextFormat& format) {
        return LayOutText(font, ReadStyledText(text, true), format);
    }

    static std::string Shown(const TextLayout& layout) {
        std::string shown;
        for (const TextLine& line : layout.lines) {
            // Compared by address, so that an empty line gets its bar too.
            if (&line != &layout.lines.front()) shown += '|';
            for (const PlacedChar& character : line.characters) Utf8::Append(shown, character.code);
        }
        return shown;
    }

    Font font{Testing::FontsFolder()};
};

TEST_F(Typesetting, BreaksLinesWhereReadersExpect) {
    // The width is that of four Chinese characters.
    const std::pair<std::string, std::string> cases[] = {
        {"一二三四五六", "一二三四|五六"},
        {"一二三四，五", "一二三|四，五"},
        {"一二三（四）", "一二三|（四）"},
        {"一二三\u3000\u3000四", "一二三|\u3000\u3000四"},
        {"一二\u3000\u3000四五", "一二|\u3000\u3000四五"},
        {"一二\u3000\u3000 四五", "一二|\u3000\u3000 四|五"},
        {"dance with me", "dance|with me"},
        {"一二dance", "一二|dance"},
        {"[FF0000]一二[-]三四", "一二三四"},
        {"mmmmmm", "mmmm|mm"},
        {"a\n\nb\n", "a||b|"},
        {"", ""},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Shown(LayOut(text, {.fontSize = 20, .width = 80})), lines);
    // Even with no width each line takes one character, so that the layout comes to an end.
    EXPECT_EQ(Shown(LayOut("一二", {.fontSize = 20, .width = 0})), "一|二");
}

TEST_F(Typesetting, MeasuresWithSpacingBetweenCharactersAndLinesOnly) {
    const TextLayout layout = LayOut("一二三\n四", {.fontSize = 20, .letterSpacing = 2, .lineSpacing = 4});
    // Three characters of 20 and two gaps of 2 make 64; two lines of 25 and one gap of 4 make 54.
    EXPECT_FLOAT_EQ(layout.width, 64);
    EXPECT_FLOAT_EQ(layout.height, 54);
}

TEST_F(Typesetting, EndsWhatDoesNotFitWithAnEllipsis) {
    // Two lines of 25 fill the height, and the ellipsis takes the fourth place of the second, so 八
    // goes as well.
    EXPECT_EQ(Shown(LayOut("一二三四五六七八九", {.fontSize = 20, .width = 80, .height = 50})), "一二三四|五六七…");
    EXPECT_EQ(Shown(LayOut("一\n二", {.fontSize = 20, .maxLines = 1})), "一…");
    // The first line is kept however low the box is, and that does not count as cut.
    EXPECT_FALSE(LayOut("一二三四", {.fontSize = 20, .width = 80, .height = 1}).truncated);
}

TEST_F(Typesetting, ShrinksRatherThanCutOrSplitAWord) {
    const auto fit = [&](std::string_view text, float height) {
        return LayOutTextToFit(font, ReadStyledText(text, true), {.fontSize = 20, .width = 80, .height = height});
    };
    // At 20 the text needs two lines, 50 high. Size 16 is the largest at which five characters
    // share the 80 and one line is enough.
    EXPECT_EQ(fit("一二三四五", 25).format.fontSize, 16);
    EXPECT_EQ(Shown(fit("Rankings", 100)), "Rankings");
    // Shrinking has a floor, and text that still does not fit there is cut.
    EXPECT_TRUE(fit("一二三四五六七八九十", 10).truncated);
}

// A label lays its changing text out into the memory of the last, which must leave nothing of it behind.
TEST_F(Typesetting, LaysOutIntoAnEarlierLayoutAsIntoAFreshOne) {
    // Long and short, cut and whole take turns, so that lines or flags left by one would show in
    // the next.
    const std::pair<std::string, TextFormat> cases[] = {
        {"一二三四五六七八九", {.fontSize = 20, .width = 80, .height = 50}}, {"一", {.fontSize = 20, .width = 80}},
        {"dance with me\nand\nme", {.fontSize = 20, .width = 80}},           {"", {.fontSize = 20}},
        {"一二三四五", {.fontSize = 20, .width = 80, .height = 25}},         {"mmmmmm", {.fontSize = 20, .width = 80}},
    };
    TextLayout reused;
    for (const bool toFit : {false, true}) {
        for (const auto& [text, format] : cases) {
            const std::vector<StyledChar> characters = ReadStyledText(text, true);
            const TextLayout fresh =
                toFit ? LayOutTextToFit(font, characters, format) : LayOutText(font, characters, format);
            if (toFit) {
                LayOutTextToFit(font, characters, format, reused);
            } else {
                LayOutText(font, characters, format, reused);
            }
            EXPECT_EQ(Shown(reused), Shown(fresh)) << text;
            EXPECT_EQ(reused.format.fontSize, fresh.format.fontSize) << text;
            EXPECT_EQ(reused.width, fresh.width) << text;
            EXPECT_EQ(reused.height, fresh.height) << text;
            EXPECT_EQ(reused.truncated, fresh.truncated) << text;
            EXPECT_EQ(reused.splitsWord, fresh.splitsWord) << text;
            // The loop below indexes both by the fresh count, so a difference has to end the test
            // here.
            ASSERT_EQ(reused.lines.size(), fresh.lines.size()) << text;
            for (size_t i = 0; i < fresh.lines.size(); ++i) {
                EXPECT_EQ(reused.lines[i].width, fresh.lines[i].width) << text;
                EXPECT_EQ(reused.lines[i].offset, fresh.lines[i].offset) << text;
            }
        }
    }
}

TEST_F(Typesetting, FallsBackToColourEmojiAndReportsWhatNoFaceHas) {
    GlyphImage emoji;
    font.Render(U'😀', false, 20, 0, emoji);
    EXPECT_TRUE(emoji.colored);
    const Color32 centre = emoji.image.At(emoji.image.Width() / 2, emoji.image.Height() / 2);
    EXPECT_GT(centre.r, centre.b + 100) << "a smiley is yellow";

    // U+FE0F only asks for the emoji form of the character before it, so it is not reported; the
    // Thai letter is.
    LayOut("舞a😀\uFE0F\u0E01", {.fontSize = 20});
    EXPECT_THAT(font.MissingGlyphs(), ElementsAre(U'\u0E01'));
}

// A window that shows for the first time in a song draws the glyphs of its labels then.
TEST(GlyphSheet, DrawsNewGlyphsWithoutTakingMemoryOnceItHasDrawnLargerOnes) {
    // A counter that stands still would let the zero below pass without showing anything.
    if (!Testing::CountsAllocations()) GTEST_SKIP() << "allocations are not counted in this build";
    const auto font = std::make_shared<Font>(Testing::FontsFolder());
    GlyphSheet sheet;
    // Size 48 with a spread of 3 is larger than what is drawn while counting, so the working
    // memory has grown enough by then.
    for (const char32_t code : std::u32string_view(U"0123456789")) sheet.Find(font, {code, false, 48, 0, 3});
    // As a layout measures them before they are drawn.
    const std::u32string_view shown = U"Dance快跳舞😀\uE87D";
    for (const char32_t code : shown) font->Advance(code, false);
    const size_t before = sheet.GlyphCount();

    const uint64_t allocations = Testing::AllocationCount();
    for (const char32_t code : shown) {
        for (const float shift : {0.0f, 1.0f / 3, 2.0f / 3}) {
            for (const float spread : {0.0f, 1.5f}) {
                EXPECT_GT(sheet.Find(font, {code, false, 20, shift, spread}).box.width, 0);
            }
        }
    }
    EXPECT_EQ(Testing::AllocationCount() - allocations, 0u);
    // Three shifts times two spreads make 6 glyphs a character. An outlined one also brings the
    // plain glyph of its shift, which is there already and so adds nothing.
    EXPECT_EQ(sheet.GlyphCount(), before + shown.size() * 6);
    EXPECT_FALSE(sheet.HasOverflowed());
}

// Text is printed over its outline, and the outline's rendering puts the text's own glyph on the sheet as well, as it
// would be drawn alone.
TEST(GlyphSheet, AnOutlinedGlyphBringsTheTextsOwnGlyphAsDrawnAlone) {
    const auto font = std::make_shared<Font>(Testing::FontsFolder());
    const auto pixelsOf = [](const GlyphSheet& sheet, const SheetGlyph& glyph) {
        const Image& image = sheet.GetTexture()->Pixels();
        const auto side = static_cast<float>(image.Width());
        std::vector<Color32> pixels;
        for (int y = static_cast<int>(glyph.uv.y * side); y < static_cast<int>(glyph.uv.Max().y * side); ++y) {
            for (int x = static_cast<int>(glyph.uv.x * side); x < static_cast<int>(glyph.uv.Max().x * side); ++x) {
                pixels.push_back(image.At(x, y));
            }
        }
        return pixels;
    };
    GlyphSheet outlined;
    GlyphSheet alone;
    for (const char32_t code : std::u32string_view(U"Dg舞 \uE87D")) {
        SCOPED_TRACE(static_cast<uint32_t>(code));
        const GlyphRequest plain{code, true, 20, 1.0f / 3};
        outlined.Find(font, {code, true, 20, 1.0f / 3, 1.5f});
        // The outline has to have put both glyphs on the sheet by now, so asking for the plain one
        // must not raise the count.
        const size_t drawn = outlined.GlyphCount();
        const SheetGlyph& twin = outlined.Find(font, plain);
        EXPECT_EQ(outlined.GlyphCount(), drawn);
        const SheetGlyph& own = alone.Find(font, plain);
        EXPECT_EQ(twin.box, own.box);
        EXPECT_EQ(pixelsOf(outlined, twin), pixelsOf(alone, own));
    }
    EXPECT_EQ(outlined.GlyphCount(), 2 * alone.GlyphCount());
}

// As the faces' outlines are read in ahead, at a thousand pixels: the sheet keeps the glyph, and its pictures of it go.
TEST(GlyphSheet, KeepsNoMemoryOfAHugeGlyphBesideTheSheet) {
    const auto font = std::make_shared<Font>(Testing::FontsFolder());
    GlyphSheet sheet;
    // A small glyph first, so that what the first use of the face and the sheet takes is not
    // counted.
    sheet.Find(font, {U'D', false, 20});
    // Large blocks have pages of their own, outside the heap's count.
    const auto held = [] {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    const size_t before = held();
    EXPECT_GT(sheet.Find(font, {U'\u56E7', false, 1000}).box.width, 800);
    // A single picture kept at 1,000 pixels square and four bytes a pixel would take 4 MB, well
    // over this.
    constexpr size_t kMegabyte = 1 << 20;
    EXPECT_LT(held(), before + kMegabyte);
}

TEST(Font, NamesTheFileItCannotRead) {
    EXPECT_THAT([] { Font font("nowhere"); }, ThrowsMessage<std::exception>(HasSubstr("nowhere/Regular.ttc")));

    const Testing::TemporaryFolder folder;
    for (const char* name : {"Regular.ttc", "Emoji.ttf", "Icons.ttf"}) {
        // The good files are linked so that only the bold one can fail. A relative target would be
        // looked up from the temporary folder, hence the absolute path.
        std::filesystem::create_symlink(std::filesystem::absolute(Testing::FontsFolder() / name), folder / name);
    }
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the font opens it.
    std::ofstream(folder / "Bold.ttc") << "not a font";
    EXPECT_THAT([&] { Font font(folder.Path()); },
                ThrowsMessage<std::exception>(HasSubstr("Bold.ttc is missing or damaged")));
}

// A Chinese face's outlines lie all over its file, and a mapping of it kept resident every page that a glyph was read
// from, and the pages around it, for as long as the font was open.
TEST(Font, KeepsNoneOfItsFilesMapped) {
    Font font(Testing::FontsFolder());
    GlyphImage glyph;
    for (const char32_t code : std::u32string_view(U"舞蹈音乐节奏😀\uE87D")) {
        for (const bool bold : {false, true}) font.Render(code, bold, 24, 0, glyph);
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(Testing::FontsFolder())) {
        // The kernel lists mappings by their real path, so links have to be resolved or nothing
        // would ever match.
        files.push_back(std::filesystem::canonical(entry.path()).string());
    }
    // Read while the font is still open, since closing it could take the mappings away.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        for (const std::string& file : files) EXPECT_FALSE(line.ends_with(file)) << line;
    }
}

TEST(Localization, ReadsJoinedFilesAndFallsBackToTheKey) {
    Localization table;
    // Two files in one text: the second starts with a byte order mark and a header of its own,
    // with the languages in another order, so its columns must be read by that header. Both kinds
    // of line end, a blank line and quoted cells are mixed in.
    table.Load(
        "KEY,Chinese,English\r\n确定,,OK\r\n\"a,b\",,\"say \"\"hi\"\"\nthere\"\n\n"
        "\uFEFFKEY,English,Chinese\n1001,Room full,房间已满");
    EXPECT_THAT(table.Languages(), ElementsAre("Chinese", "English"));

    table.SetLanguage("English");
    EXPECT_EQ(table.Get("a,b"), "say \"hi\"\nthere");
    EXPECT_EQ(table.Get("1001"), "Room full");
    table.SetLanguage("Chinese");
    EXPECT_EQ(table.Get("确定"), "确定");
    EXPECT_EQ(table.Get("1001"), "房间已满");
    EXPECT_EQ(table.Get("取消"), "取消");
    // 确定 has a row with an empty Chinese cell and is not reported; 取消 has no row at all.
    EXPECT_THAT(table.MissingKeys(), ElementsAre("取消"));
}

TEST(Localization, KnowsATextAgainInEachOfItsLanguagesWhicheverIsCurrent) {
    Localization table;
    table.Load("KEY,Chinese,English\n快来和我跳舞,,Come dance with me\n1001,房间已满,Room full");
    struct Case {
        const char* key;
        const char* text;
        bool means;
    };
    for (const char* language : {"Chinese", "English"}) {
        table.SetLanguage(language);
        for (const auto& [key, text, means] : {
                 Case{"快来和我跳舞", "快来和我跳舞", true},
                 Case{"快来和我跳舞", "Come dance with me", true},
                 Case{"1001", "房间已满", true},
                 Case{"快来和我跳舞", "Come dance with me!", false},
                 Case{"快来和我跳舞", "", false},  // its Chinese cell is empty: the key is the text
                 Case{"快来和我跳舞", "Room full", false},
                 Case{"取消", "取消", true},
                 Case{"取消", "Cancel", false},
             }) {
            EXPECT_EQ(table.Means(key, text), means) << language << ": " << key << " / " << text;
        }
    }
    // A key without a row stands for itself, so 取消 means 取消, and asking Means about it must not
    // note it as missing the way Get does.
    EXPECT_TRUE(table.MissingKeys().empty());
}

TEST(Localization, KeepsItsTableWhenAnotherIsMalformed) {
    Localization table;
    table.Load("KEY,English\n确定,OK");
    table.SetLanguage("English");
    // An open quote, text after a closing quote, a cell too many, and a first row without a
    // header. Rows count from 1 with the header's, so each is reported for row 2.
    for (const char* csv : {"KEY,English\na,\"open", "KEY,English\na,\"b\"c", "KEY,English\na,b,c", "\na,b"}) {
        EXPECT_THAT([&] { table.Load(csv); }, ThrowsMessage<std::exception>(HasSubstr("Row 2"))) << csv;
    }
    // A load takes effect whole or not at all: after four failures the first table and the chosen
    // language still answer.
    EXPECT_EQ(table.Get("确定"), "OK");
}

}  // namespace
}  // namespace Engine
