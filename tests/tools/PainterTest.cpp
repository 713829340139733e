/*
 * Expands macros in YAML, paints small pictures from layer descriptions and packs bitmaps into an
 * atlas, comparing the outcome with values worked out by hand. A picture goes from YAML text
 * through Source::Parse and Expand to the Painter, and in one test on through EncodeQoi to the
 * client's decoder. The atlas test makes its own bitmaps and needs no built content.
 */
#include "tools/content/pictures/Painter.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "tests/tools/BuiltContent.h"
#include "tools/content/pictures/AtlasPacker.h"

namespace Content {
namespace {

using testing::HasSubstr;

TEST(Macros, ExpandsValuesConditionsAndRepeats) {
    // 1 + 4 * 2 + 1 is 10, and floor(3.5) % 2 is 1. The index counts from 0, so leaving out 1
    // gives k0 and k2. "$l..." splices a list where "$l" nests it, and a key whose value is none
    // disappears.
    const std::pair<const char*, const char*> cases[] = {
        {"{let: {a: [3, 4]}, v: $(1 + a.y * 2 - -1), t: x$(a.x)y, price: $5}", R"({"price":"$5","t":"x3y","v":10})"},
        {"[{for: [a, b, c], if: $(index != 1), k$index: $item}]", R"([{"k0":"a"},{"k2":"c"}])"},
        {"{let: {l: [1, 2]}, a: [0, $l..., $l], gone: $none}", R"({"a":[0,1,2,[1,2]]})"},
        {"[$(2 > 1 and 'yes' or 'no'), $(not 1 or floor(7 / 2) % 2)]", R"(["yes",1])"},
    };
    for (const auto& [yaml, json] : cases) EXPECT_EQ(Expand(Source::Parse(yaml, "t")).ToJson().dump(), json);
}

class PainterTest : public testing::Test {
protected:
    Bitmap Paint(const std::string& layers, const std::string& more = "") {
        return painter.Paint(Expand(Source::Parse("size: 20\n" + more + "layers: " + layers, "art.yaml")));
    }

    // Must be declared before the painter, whose initialiser reads through it.
    Testing::BuiltContent content;
    Painter painter = Painter::Load(content.reader);
};

TEST_F(PainterTest, PaintsLayers) {
    struct Case {
        const char* layers;
        glm::ivec2 at;
        glm::ivec4 color;
    };
    // On a canvas of 20, a lone number insets the rect: 4 covers 4 to 16, so a stroke of 2 reaches
    // pixel 5 and an outline of 2 reaches pixel 2. A half-covered column gets alpha 127.5, rounded
    // to 128; the gradient at row 4 is 4.5 / 20 * 255, about 57.
    const Case cases[] = {
        {"[{rect: [0, 0, 10.5, 20], fill: FF0000}]", {10, 5}, {255, 0, 0, 128}},
        {"[{rect: [0, 0, 10, 20], fill: FF0000}]", {10, 5}, {255, 0, 0, 0}},  // clear, but no dark fringe
        {"[{rect: 0, radius: 8}]", {0, 0}, {0, 0, 0, 0}},
        {"[{rect: 0, fill: [black, white]}]", {3, 4}, {57, 57, 57, 255}},
        {"[{rect: 4, fill: black, stroke: [2, 00FF00]}]", {5, 10}, {0, 255, 0, 255}},
        {"[{rect: 4, fill: black, outline: [2, 00FF00]}]", {2, 10}, {0, 255, 0, 255}},
        {"[{rect: 6, shadow: [4, 0, 0, 0000FF/50]}]", {16, 10}, {0, 0, 255, 128}},
        {"[{rect: [0, 0, 20, 4], rotate: 90, at: [2, 10]}]", {1, 18}, {255, 255, 255, 255}},
        {"[{rect: 0}, {circle: 5, blend: erase}]", {10, 10}, {0, 0, 0, 0}},
        {"[{icon: stop, size: 24}]", {4, 15}, {255, 255, 255, 255}},  // the corner of a square half its size
    };
    for (const Case& test : cases) {
        const glm::ivec4 pixel(Paint(test.layers).At(test.at.x, test.at.y));
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(pixel[channel], test.color[channel], 1) << test.layers;
    }
    // Bleed is added on both sides before scaling: (20 + 2 * 3) * 2 = 52.
    EXPECT_EQ(Paint("[]", "bleed: 3\nscale: 2\n").size, glm::ivec2(52));
}

TEST_F(PainterTest, ReportsMistakes) {
    const std::pair<const char*, const char*> cases[] = {
        {"[{rect: 0, fill: pnik}]", "art.yaml:2: 'pnik' is neither"},
        {"[{icon: no_such_icon}]", "art.yaml:2: there is no icon"},
        {"[{circle: 4, points: 3}]", "art.yaml:2: unknown key 'points'"},
        {"[{use: coin, color: pnik}]", "'pnik"},
        {"[{path: L 1 2}]", "art.yaml:2: a path starts with M"},
        {"[{circle: $(1 / 0)}]", "art.yaml:2: the expression divides by zero"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT(Testing::SourceErrorOf([&] { Paint(test.first); }), HasSubstr(test.second));
    }
}

TEST_F(PainterTest, TheClientReadsWhatItPaintsAndRefusesACutFile) {
    const std::string file = Paint("[{rect: [0, 0, 20, 5], fill: FF000080}]").EncodeQoi();
    const std::vector<uint8_t> bytes(file.begin(), file.end());
    const Engine::Image image = Engine::Image::Decode(bytes, "top.qoi");
    // Rows count from the top when painting and from the bottom in the client's image, so painted
    // rows 0 to 4 come back as 19 to 15.
    EXPECT_EQ(image.At(3, 19), (Engine::Color32{255, 0, 0, 128}));
    EXPECT_EQ(image.At(3, 0).a, 0);
    // A QOI file closes with an 8-byte marker, so losing 9 bytes also cuts the data before it.
    EXPECT_THAT([&] { Engine::Image::Decode(std::span(bytes).first(bytes.size() - 9), "cut.qoi"); },
                testing::ThrowsMessage<std::exception>(HasSubstr("cut.qoi")));
}

TEST(AtlasPacker, KeepsEverySpriteWholeWithItsEdgeRepeatedAndLeavesLittleEmpty) {
    std::vector<Bitmap> sprites;
    int64_t cells = 0;
    for (int index = 1; index <= 60; ++index) {
        Bitmap& sprite = sprites.emplace_back(glm::ivec2(index * 7 % 90 + 1, index * 13 % 50 + 1));
        // The number goes into all four channels, so alpha alone tells whose pixel it is.
        std::ranges::fill(sprite.pixels, glm::u8vec4(index));
        cells += int64_t{sprite.size.x + 4} * (sprite.size.y + 4);
    }
    // One wide sprite, as a bar across a window is.
    sprites.emplace_back(glm::ivec2(700, 20)).pixels.assign(700 * 20, glm::u8vec4(61));
    cells += 704 * 24;
    const PackedAtlas atlas = PackAtlas(sprites);
    for (size_t index = 0; index < sprites.size(); ++index) {
        // Both corners lie one pixel outside the sprite and the loops include them: an 8 by 14
        // sprite has 10 by 16 pixels checked.
        const glm::ivec2 before = atlas.places[index] - 1;
        const glm::ivec2 after = atlas.places[index] + sprites[index].size;
        for (int y = before.y; y <= after.y; ++y) {
            for (int x = before.x; x <= after.x; ++x) ASSERT_EQ(atlas.texture.At(x, y).a, index + 1) << x << ", " << y;
        }
    }
    EXPECT_GT(static_cast<double>(cells) / (int64_t{atlas.texture.size.x} * atlas.texture.size.y), 0.85);
}

}  // namespace
}  // namespace Content
