#include <fstream>
#include <functional>

#include "engine/app/Application.h"
#include "engine/base/Service.h"
#include "engine/base/Utf8.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/StillLayers.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphSheet.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/PanelRenderer.h"
#include "engine/ui/Picture.h"
#include "tests/support/Folders.h"
#include "tests/support/LogWatch.h"
#include "tests/support/UiStage.h"

namespace Engine {
namespace {

/// A window needs no display.
Display Prepared(Display display) {
    if (display == Display::Window) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return display;
}

class DrawnWidgets : public testing::Test {
protected:
    explicit DrawnWidgets(Display display = Display::Offscreen) : app({.display = Prepared(display)}) {
        backdrop.clearMode = ClearMode::Color;
        backdrop.layerMask = 1 << UiRoot::kSceneLayer;
    }

    void Draw() {
        app.Step(1.0 / 60);
        shot = app.Screenshot();
    }

    /// Draws the frame that `step(0)` makes, then frames that `step` changes until the still layers have settled, and
    /// the first frame again: gives that first frame as it was drawn before anything was kept, to compare with `shot`.
    Image SettleOn(const std::function<void(int frame)>& step) {
        step(0);
        const Image drawn = shot;
        for (int frame = 1; frame <= StillLayers::kSettlingFrames + 2; ++frame) step(frame);
        step(0);
        return drawn;
    }

    /// The runs of the interface's camera kept in pictures in the last frame.
    static std::span<StillRun> KeptRuns() {
        const Camera& camera = *World::Current().Find("UIRoot/UICamera")->GetComponent<Camera>();
        return camera.KeptStillLayers() ? camera.KeptStillLayers()->Runs() : std::span<StillRun>();
    }

    /// The colour at a point given in units, as "RRGGBB".
    std::string At(Vec2 point) const {
        const glm::ivec2 pixel(point * UiRoot::PixelsPerUnit() + Screen::Size() / 2.0f);
        return shot.At(pixel.x, pixel.y).ToColor().ToHex();
    }

    /// The most that a primary differs by between two pictures of the same size.
    static int WorstDifference(const Image& one, const Image& other) {
        int worst = 0;
        for (size_t index = 0; index < one.Pixels().size(); ++index) {
            const Color32 a = one.Pixels()[index];
            const Color32 b = other.Pixels()[index];
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        return worst;
    }

    /// How many pixels have each level of green, which tells sharp text from blurred.
    std::map<int, int> Levels() const {
        std::map<int, int> levels;
        for (const Color32& pixel : shot.Pixels()) ++levels[pixel.g];
        return levels;
    }

    /// An opaque box and a see-through one above beside it, in one run, laid from a picture that keeps still.
    void LaysAStillPictureOnlyWhereItShows() {
        backdrop.backgroundColor = Color::FromBytes(40, 80, 160);
        const auto alone = [&]() -> Handle<Component> { return Handle<Component>(ui.Add<Panel>()); };
        // An opaque box and a see-through one above beside it, in one run: the picture's rectangle holds both, and the
        // empty corners beside them.
        Sprite& box = ui.AddSprite("plain", {-50, -50}, {500, 300}, alone());
        box.SetColor(Color::FromBytes(200, 60, 90));
        Sprite& glass = ui.AddSprite("plain", {250, 200}, {100, 100}, alone());
        glass.SetColor({1, 1, 1, 0.5f});
        Sprite& moving = ui.AddSprite("plain", {-400, 300}, {20, 20}, alone());
        moving.SetColor({0, 0, 1});
        const auto step = [&](int frame) {
            moving.GetNode().SetLocalPosition({frame % 2 ? -360.0f : -400.0f, 300, 0});
            Draw();
        };
        step(0);
        const Image drawn = shot;
        for (int frame = 1; frame <= StillLayers::kSettlingFrames + 2; ++frame) step(frame);
        step(0);

        const Camera& camera = *World::Current().Find("UIRoot/UICamera")->GetComponent<Camera>();
        ASSERT_TRUE(camera.KeptStillLayers());
        const std::span<StillRun> runs = camera.KeptStillLayers()->Runs();
        ASSERT_EQ(runs.size(), 1u);
        const StillRun& run = runs[0];
        // In pixels of the screen.
        const auto pixelsOf = [](const Mesh& mesh) {
            float area = 0;
            for (size_t quad = 0; quad + 3 < mesh.vertices.size(); quad += 4) {
                const Vec3 size = mesh.vertices[quad + 2].position - mesh.vertices[quad].position;
                area += std::abs(size.x * size.y) / 4 * static_cast<float>(Screen::Size().x * Screen::Size().y);
            }
            return area;
        };
        const float scale = UiRoot::PixelsPerUnit();
        const float boxPixels = 500 * scale * 300 * scale;
        const float glassPixels = 100 * scale * 100 * scale;
        const float opaque = pixelsOf(*run.opaqueQuad);
        const float colour = pixelsOf(*run.colourQuad);
        const float blended = pixelsOf(*run.quad) + colour;
        // The box less the squares round its edges goes unblended; the glass less its edges is laid in its colour;
        // the squares round both edges are blended; the corners beside them are not laid at all.
        const auto squaresRound = [](float width, float height) { return 2 * (width + height) * StillLayers::kSquare; };
        EXPECT_LE(opaque, boxPixels);
        EXPECT_GE(opaque, boxPixels - squaresRound(500 * scale, 300 * scale));
        EXPECT_LE(colour, glassPixels);
        EXPECT_GE(colour, glassPixels - squaresRound(100 * scale, 100 * scale));
        // Half-clear white, premultiplied.
        for (const Vertex& corner : run.colourQuad->vertices) {
            EXPECT_NEAR(corner.color.a, 128, 1);
            EXPECT_EQ(corner.color.r, corner.color.a);
        }
        const float atMost =
            boxPixels + squaresRound(500 * scale, 300 * scale) + glassPixels + squaresRound(100 * scale, 100 * scale);
        ASSERT_LT(atMost, static_cast<float>(run.rect.width * run.rect.height));
        EXPECT_GE(opaque + blended, boxPixels + glassPixels);
        EXPECT_LE(opaque + blended, atMost);
        EXPECT_LE(WorstDifference(drawn, shot), 2) << "the frame shows otherwise than drawing its calls";
        EXPECT_EQ(At({-50, -50}), "C83C5A");
    }

    Testing::LogWatch log;
    Application app;
    Camera& backdrop = Node::Create("SceneCamera").AddComponent<Camera>();
    Testing::UiStage ui;
    Image shot;
};

TEST_F(DrawnWidgets, AHoleMaskShadesAllButItsBox) {
    backdrop.backgroundColor = Color::kWhite;
    HoleMask& mask = ui.Add<HoleMask>({0, 0});
    mask.SetColor(Color::kBlack);
    Draw();
    mask.GetNode().SetActive(false);
    Draw();
    mask.GetNode().SetActive(true);
    mask.SetSize({100, 60});
    mask.GetNode().SetLocalPosition({100, 50, 0});
    Draw();
    EXPECT_EQ(At({100, 50}), "FFFFFF");
    EXPECT_EQ(At({100, 100}), "000000");
    EXPECT_EQ(At({-500, -300}), "000000");
    EXPECT_EQ(At({500, 50}), "000000");
    mask.SetColor(Color(0, 0, 0, 0.5f));
    Draw();
    EXPECT_EQ(At({500, 50}), "7F7F7F");
}

TEST_F(DrawnWidgets, SpritesAreSlicedTiledMirroredFilledAndGreyed) {
    ui.AddSprite("framed", {-400, 0}, {100, 100});
    ui.AddSprite("glowing", {-400, 200}, {100, 100});
    ui.AddSprite("quarters", {-200, 0}, {40, 40}).SetMode(SpriteMode::Tiled);
    ui.AddSprite("quarters", {0, 0}, {100, 100}).SetFlip(true, false);
    ui.AddSprite("quarters", {0, 200}, {100, 100}).SetColor(Color::kBlack);
    Sprite& bar = ui.AddSprite("quarters", {200, 0}, {100, 100});
    bar.SetFill(SpriteFill::Horizontal);
    bar.SetFillAmount(0.25f);
    Sprite& clock = ui.AddSprite("quarters", {400, 0}, {100, 100});
    clock.SetFill(SpriteFill::Radial);
    clock.SetFillAmount(0.375f);
    Picture& picture = ui.Add<Picture>({200, 200});
    picture.SetTexture(ui.atlas->GetTexture());
    picture.SetUv({0.625f, 0, 0.125f, 0.5f});
    Draw();

    const std::pair<Vec2, const char*> expected[] = {
        {{-448, 0}, "FF0000"},   {{-444, 0}, "0000FF"},   {{-452, 200}, "FF0000"}, {{-448, 200}, "0000FF"},
        {{-200, -16}, "FF0000"}, {{-192, -16}, "00FF00"}, {{-178, -16}, "000000"}, {{-25, -25}, "00FF00"},
        {{-25, 175}, "4C4C4C"},  {{170, -25}, "FF0000"},  {{180, -25}, "000000"},  {{445, 45}, "FFFFFF"},
        {{440, -20}, "00FF00"},  {{420, -40}, "000000"},  {{375, 25}, "000000"},   {{170, 230}, "00FF00"},
    };
    for (const auto& [point, color] : expected) EXPECT_EQ(At(point), color) << point.x << ", " << point.y;
}

TEST_F(DrawnWidgets, BatchingKeepsTheOrderOfDepthsAndOfTheTree) {
    Sprite& top = ui.AddSprite("plain", {60, 0}, {20, 20});
    top.SetDepth(1);
    ui.AddSprite("plain", {}, {200, 200}).SetColor({1, 0, 0});
    Sprite& middle = ui.AddSprite("plain", {}, {150, 150});
    middle.SetAtlas(ui.otherAtlas);
    middle.SetColor({0, 1, 0});
    ui.AddSprite("plain", {}, {20, 20}).SetColor({0, 0, 1});
    Draw();
    EXPECT_EQ(At({90, 0}) + At({30, 0}) + At({0, 0}) + At({60, 0}),
              "FF0000"
              "00FF00"
              "0000FF"
              "FFFFFF");
}

// Sprites of an atlas's two pages, in turn in one panel; one that is given a sprite of the other page draws from it.
TEST_F(DrawnWidgets, ASpriteDrawsFromThePageOfItsSprite) {
    const auto page = [](Color32 color) {
        auto texture = std::make_shared<Texture>(Image(4, 4, color));
        texture->filter = TextureFilter::Point;
        return texture;
    };
    const auto paged = std::make_shared<Atlas>(std::vector{page({255, 0, 0, 255}), page({0, 255, 0, 255})});
    paged->Add("red", {{0, 0, 1, 1}, Vec2(16)});
    paged->Add("green", {.uv = {0, 0, 1, 1}, .size = Vec2(16), .page = 1});
    std::vector<Sprite*> sprites;
    for (const char* name : {"red", "green", "red", "green"}) {
        Sprite& sprite = ui.AddSprite(name, {sprites.size() * 40.0f, 0}, {20, 20});
        sprite.SetAtlas(paged);
        sprites.push_back(&sprite);
    }
    Draw();
    EXPECT_EQ(At({0, 0}) + At({40, 0}) + At({80, 0}) + At({120, 0}), "FF000000FF00FF000000FF00");
    sprites[0]->SetSpriteName("green");
    sprites[1]->SetSpriteName("red");
    Draw();
    EXPECT_EQ(At({0, 0}) + At({40, 0}), "00FF00FF0000");
}

TEST_F(DrawnWidgets, NestedClipsFadeAtTheirEdgesAndAlphaPassesDown) {
    Panel& outer = ui.Add<Panel>();
    outer.SetClip({0, 0}, {200, 600});
    Panel& inner = ui.Add<Panel>({0, 50}, outer);
    inner.SetClip({0, 0}, {600, 200});
    inner.SetClipOffset({0, -50});
    inner.SetSoftness({0, 41});
    ui.Add<Swatch>({}, inner).SetSize({1000, 1000});
    Draw();
    EXPECT_EQ(At({95, 0}) + At({105, 0}) + At({0, 105}),
              "FFFFFF"
              "000000"
              "000000");
    EXPECT_NEAR(shot.At(640, 360 + 79).r, 128, 4);

    outer.SetAlpha(0.2f);
    Draw();
    EXPECT_EQ(At({0, 0}), "333333");
}

// A window under one that covers the screen switches its panels off: the panel around them must not draw their widgets
// in their stead, below everything else.
TEST_F(DrawnWidgets, APanelSwitchedOffDrawsNothingAndThePanelAroundItTakesNoneOfItsWidgets) {
    Panel& outer = ui.Add<Panel>();
    Panel& inner = ui.Add<Panel>({}, outer);
    ui.Add<Swatch>({}, inner).SetSize({100, 100});
    Draw();
    ASSERT_EQ(At({0, 0}), "FFFFFF");

    inner.SetEnabled(false);
    Draw();
    EXPECT_EQ(At({0, 0}), "000000");

    inner.SetEnabled(true);
    Draw();
    EXPECT_EQ(At({0, 0}), "FFFFFF");
}

TEST_F(DrawnWidgets, TextIsAsSharpBetweenPixelsAsOnThem) {
    Screen::SetSize(1501, 845);
    Panel& list = ui.Add<Panel>();
    Label& label = ui.AddLabel("Glimmerly 舞动青春", {}, {400, 40}, list);
    Draw();
    const std::map<int, int> aligned = Levels();
    EXPECT_GT(aligned.at(255), 300);

    list.GetNode().SetLocalPosition({10.3f, 20.45f, 0});
    label.GetNode().SetLocalPosition({7.7f, -3.35f, 0});
    Draw();
    EXPECT_NEAR(Levels().at(255), aligned.at(255), aligned.at(255) / 20);
}

TEST_F(DrawnWidgets, TextSurvivesTheGlyphSheetFillingUp) {
    ui.AddLabel("■", {}, {100, 100});
    Label& churn = ui.AddLabel("", {0, 900}, {1200, 1000});
    churn.SetFontSize(100);
    char32_t next = U'一';
    for (const int count : {70, 70, 70, 400}) {
        std::string text;
        for (int index = 0; index < count; ++index) Utf8::Append(text, next++);
        churn.SetOverflow(TextOverflow::Grow);
        churn.SetText(text);
        Draw();
        EXPECT_EQ(At({0, 0}), "FFFFFF");
        EXPECT_FALSE(Service<GlyphSheet>().HasOverflowed());
    }
    EXPECT_GT(Service<GlyphSheet>().Generation(), 3u);
}

// A window whose drawing is switched off while another covers it keeps its widgets on; the sheet that fills up and
// starts again meanwhile leaves it to find its glyphs anew once it draws again, not where they stood before. The
// icons of buttons and pills are glyphs of the same sheet, drawn by labels as letters are.
TEST_F(DrawnWidgets, TextOfAPanelSwitchedOffWhileTheGlyphSheetStartsAgain) {
    Label& churn = ui.AddLabel("", {0, 900}, {1200, 1000});
    churn.SetFontSize(100);
    churn.SetOverflow(TextOverflow::Grow);
    char32_t next = U'一';
    for (const char* shown : {"Dance Hg", "\uE87D \uE7F1 \uE5CF"}) {
        SCOPED_TRACE(shown);
        Panel& covered = ui.Add<Panel>();
        Label& words = ui.AddLabel(shown, {}, {600, 200}, Handle<Component>(&covered));
        words.SetFontSize(60);
        Draw();
        const Image before = shot;
        covered.SetEnabled(false);

        const unsigned generation = Service<GlyphSheet>().Generation();
        while (Service<GlyphSheet>().Generation() == generation) {
            std::string text;
            for (int index = 0; index < 70; ++index) Utf8::Append(text, next++);
            churn.SetText(text);
            Draw();
        }
        churn.SetText("");
        covered.SetEnabled(true);
        Draw();
        EXPECT_LE(WorstDifference(before, shot), 2);
        covered.GetNode().Destroy();
        Draw();
    }
}

// Once the device holds the sheet, nobody keeps a copy of its pixels: new glyphs go to the device a rectangle at a
// time, and a device that has none of it gets the sheet drawn anew, as it would have been written glyph by glyph.
TEST_F(DrawnWidgets, TheGlyphSheetKeepsNoCopyOfWhatTheDeviceHolds) {
    ui.AddLabel("■", {}, {100, 100});
    Draw();
    const std::shared_ptr<Texture>& sheet = Service<GlyphSheet>().GetTexture();
    EXPECT_FALSE(sheet->HoldsPixels());
    ui.AddLabel("■", {200, 0}, {100, 100}).SetFontSize(60);
    Draw();
    EXPECT_EQ(At({0, 0}) + At({200, 0}), "FFFFFFFFFFFF") << "the glyph added since reached the device";
    EXPECT_FALSE(sheet->HoldsPixels());

    const auto font = std::make_shared<Font>(Testing::FontsFolder());
    const GlyphRequest requests[] = {{U'舞', false, 30, 0.25f}, {U'D', true, 20, 0, 1.5f}, {U'😀', false, 24}};
    GlyphSheet onDevice;
    GlyphSheet inMemory;
    onDevice.Find(font, {U'a', false, 20});
    inMemory.Find(font, {U'a', false, 20});
    ui.Add<Picture>({-300, 0}).SetTexture(onDevice.GetTexture());
    Draw();
    ASSERT_FALSE(onDevice.GetTexture()->HoldsPixels());
    for (const GlyphRequest& request : requests) {
        EXPECT_EQ(onDevice.Find(font, request).uv, inMemory.Find(font, request).uv);
    }
    const Image& redrawn = onDevice.GetTexture()->Pixels();
    const Image& written = inMemory.GetTexture()->Pixels();
    ASSERT_EQ(redrawn.Width(), written.Width());
    EXPECT_TRUE(std::ranges::equal(redrawn.Pixels(), written.Pixels(), [](Color32 a, Color32 b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }));
}

TEST_F(DrawnWidgets, APreparedNumberRendersNoGlyphWhileItChanges) {
    Label& score = ui.AddLabel("0", {}, {300, 40});
    score.SetEffect(TextEffect::Outline);
    Draw();
    score.Prepare(U"0123456789,", 9);
    const size_t prepared = Service<GlyphSheet>().GlyphCount();
    // Centred, each number starts at another place within a pixel.
    for (const char* number : {"7", "1,024", "98,765", "3,141,592", "271,828"}) {
        score.SetText(number);
        Draw();
    }
    EXPECT_EQ(Service<GlyphSheet>().GlyphCount(), prepared);

    score.SetText("Dance");
    Draw();
    EXPECT_GT(Service<GlyphSheet>().GlyphCount(), prepared);
}

// A window made long before it shows draws a few a frame the glyphs that its labels, shown or not, are prepared for, so
// that preparing them as it shows draws none. A sheet cleared meanwhile, which took what was drawn, ends the drawing
// and leaves the rest to the preparing.
TEST_F(DrawnWidgets, TheGlyphsThatLabelsArePreparedForAreDrawnAheadAFewAFrame) {
    constexpr size_t kAtATime = 8;
    const std::u32string kDigits = U"0123456789";
    Panel& window = ui.Add<Panel>();
    ui.AddLabel("0", {0, 100}, {300, 40}, window);
    Label& score = ui.AddLabel("0", {0, 0}, {300, 40}, window);
    score.SetFontSize(32);
    score.SetEffect(TextEffect::Outline);
    score.GetNode().SetActive(false);
    Draw();
    GlyphSheet& sheet = Service<GlyphSheet>();

    const size_t before = sheet.GlyphCount();
    const RoutineHandle drawing = StartRoutine(window, DrawPreparedGlyphsAhead(&window.GetNode(), kDigits, kAtATime));
    EXPECT_EQ(sheet.GlyphCount(), before);
    int frames = 0;
    while (drawing.IsRunning()) {
        const size_t drawn = sheet.GlyphCount();
        Draw();
        EXPECT_LE(sheet.GlyphCount() - drawn, kAtATime);
        ASSERT_LT(++frames, 100);
    }
    EXPECT_GT(sheet.GlyphCount() - before, 3 * kAtATime);
    const size_t ahead = sheet.GlyphCount();
    const uint64_t lookups = sheet.Lookups();
    PrepareLabels(window.GetNode(), kDigits, 6);
    EXPECT_EQ(sheet.GlyphCount(), ahead);
    EXPECT_EQ(sheet.Lookups(), lookups) << "all were seen on the sheet as they were drawn ahead";
    // At another size it needs other glyphs.
    score.SetFontSize(40);
    PrepareLabels(window.GetNode(), kDigits, 6);
    EXPECT_GT(sheet.GlyphCount(), ahead);

    const RoutineHandle cleared = StartRoutine(window, DrawPreparedGlyphsAhead(&window.GetNode(), kDigits, kAtATime));
    sheet.Clear();
    Draw();
    EXPECT_FALSE(cleared.IsRunning());
    const size_t left = sheet.GlyphCount();
    PrepareLabels(window.GetNode(), kDigits, 6);
    EXPECT_GT(sheet.GlyphCount(), left + kAtATime);
}

// A strip that scrolls a text through it, and one that centres a title: each draws the glyphs of its next text a few at
// a time, and then shows it without drawing any.
TEST_F(DrawnWidgets, ALabelDrawsTheGlyphsOfItsNextTextAheadAFewAtATime) {
    struct Case {
        TextOverflow overflow;
        Vec2 pivot;
        TextAlign align;
        TextEffect effect;
    };
    constexpr size_t kAtATime = 4;
    const char* next = "Welcome to the [b]dance[/b] hall! 舞会 Say hello.";
    float y = -200;
    for (const Case& each : {Case{TextOverflow::Grow, {0, 0.5f}, TextAlign::Left, TextEffect::Outline},
                             Case{TextOverflow::Shrink, {0.5f, 0.5f}, TextAlign::Center, TextEffect::Shadow},
                             Case{TextOverflow::Shrink, {0.5f, 0.5f}, TextAlign::Right, TextEffect::None}}) {
        SCOPED_TRACE(y);
        Label& label = ui.AddLabel("Hi", {0, y += 100}, {330, 40});
        label.SetOverflow(each.overflow);
        label.SetPivot(each.pivot);
        label.SetAlign(each.align);
        label.SetEffect(each.effect);
        Draw();
        const size_t missing = label.GlyphsToDrawAhead(next);
        size_t drawn = 0;
        while (const size_t now = label.DrawGlyphsAhead(next, kAtATime)) {
            EXPECT_LE(now, kAtATime);
            drawn += now;
        }
        EXPECT_GT(drawn, kAtATime);
        EXPECT_GE(missing, drawn);
        EXPECT_EQ(label.GlyphsToDrawAhead(next), 0u);
        EXPECT_EQ(label.Text(), "Hi");
        const size_t ahead = Service<GlyphSheet>().GlyphCount();
        label.SetText(next);
        Draw();
        EXPECT_EQ(Service<GlyphSheet>().GlyphCount(), ahead);
    }
}

TEST_F(DrawnWidgets, WidgetsInTheSceneAreDrawnByItsCamera) {
    backdrop.GetNode().SetPosition({10, 0, 0});
    backdrop.GetNode().LookAt({10, 0, 5});
    Swatch& plate = ui.Add<Swatch>({}, World::Current().Find("UIRoot/SceneBillboard/Panel")->GetComponent<Panel>());
    plate.GetNode().SetPosition({10, 0, 5});
    Draw();
    EXPECT_EQ(At({58, 0}) + At({66, 0}),
              "FFFFFF"
              "000000");
}

TEST_F(DrawnWidgets, TextAndSpritesShareOneDrawCall) {
    ui.AddSprite("plain", {}, {1200, 680}).SetColor(Color::FromBytes(60, 45, 120));
    ui.AddLabel("■", {-560, 0}, {40, 40}).SetColor(Color::kBlack);
    ui.AddLabel("[FF0000]■", {-560, 100}, {40, 40});
    float y = 300;
    for (const float size : {14, 18, 24, 32}) {
        for (const TextEffect effect : {TextEffect::None, TextEffect::Outline, TextEffect::Shadow}) {
            Label& label =
                ui.AddLabel("Dance with [b]Willow[/b] tonight! [39FDFF]快来和我跳舞，[-]好吗？ 😀 \uE87D 1,280",
                            {20, y}, {1100, 50});
            label.SetFontSize(size);
            label.SetEffect(effect);
            y -= 52;
        }
    }
    Draw();
    const std::vector<uint8_t> png = shot.EncodePng();
    std::ofstream(Testing::ShotsFolder() / "engine_text.png", std::ios::binary) << std::string(png.begin(), png.end());

    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    EXPECT_EQ(At({-560, 0}) + At({-560, 100}),
              "000000"
              "FF0000");
}

// Where the processor draws, an interface that keeps still is laid over the scene from a picture of its calls, which
// looks as drawing them does; whatever changes in it, its shapes, their colours or the pixels of a picture that one
// shows, shows in the very next frame.
TEST_F(DrawnWidgets, AStillInterfaceIsDrawnFromAPictureThatFollowsEveryChange) {
    backdrop.backgroundColor = Color::FromBytes(40, 80, 160);
    // Each in a panel of its own, so that each is a call whose mesh stays the same one as it changes.
    const auto alone = [&]() -> Handle<Component> { return Handle<Component>(ui.Add<Panel>()); };
    Sprite& under = ui.AddSprite("plain", {-100, 0}, {300, 200}, alone());
    under.SetColor({1, 0, 0, 0.6f});
    Sprite& over = ui.AddSprite("plain", {0, 0}, {200, 200}, alone());
    over.SetColor({0, 1, 0, 0.5f});
    Sprite& moving = ui.AddSprite("plain", {60, 60}, {40, 40}, alone());
    moving.SetColor({0, 0, 1});
    const auto pixels = std::make_shared<Texture>(Image(2, 2, Color32{255, 255, 0, 255}));
    Picture& picture = ui.Add<Picture>({-200, -150}, alone());
    picture.SetSize({40, 40});
    picture.SetTexture(pixels);
    Draw();
    const Image drawn = shot;
    ASSERT_GE(Graphics::Statistics().drawCalls, 3);

    // Each change after the interface has kept still for long enough. The one picture is laid in two calls at most:
    // where it is opaque and where it is not.
    const Camera& camera = *World::Current().Find("UIRoot/UICamera")->GetComponent<Camera>();
    const auto settle = [&] {
        for (int frame = 0; frame <= StillLayers::kSettlingFrames; ++frame) Draw();
        ASSERT_TRUE(camera.KeptStillLayers());
        EXPECT_EQ(camera.KeptStillLayers()->Runs().size(), 1u);
        EXPECT_LE(Graphics::Statistics().drawCalls, 2) << "the interface's calls were not laid over from one picture";
    };
    settle();
    EXPECT_LE(WorstDifference(drawn, shot), 2) << "the picture shows otherwise than drawing its calls";

    under.SetColor({1, 0, 0, 1});
    Draw();
    EXPECT_EQ(At({-200, 50}), "FF0000");
    settle();
    over.SetColor({0, 1, 0, 1});
    Draw();
    EXPECT_EQ(At({0, -50}), "00FF00");
    settle();
    moving.GetNode().SetLocalPosition({-60, 60, 0});
    Draw();
    EXPECT_EQ(At({-60, 60}) + At({60, 60}), "0000FF00FF00");
    settle();
    pixels->SetPixels(Image(2, 2, Color32{255, 0, 255, 255}));
    Draw();
    EXPECT_EQ(At({-200, -150}), "FF00FF");
}

// A layer that changes now and then, as a count-down does once a second, stays laid from the picture of its run, which
// is drawn again in the frame that it changes in; one that changes again sooner than that is drawn as it comes until it
// has settled once more.
TEST_F(DrawnWidgets, ALayerThatChangesSeldomStaysInThePictureOfItsRun) {
    backdrop.backgroundColor = Color::FromBytes(40, 80, 160);
    const auto alone = [&]() -> Handle<Component> { return Handle<Component>(ui.Add<Panel>()); };
    Sprite& box = ui.AddSprite("plain", {-100, 0}, {300, 200}, alone());
    box.SetColor({1, 0, 0, 0.6f});
    Sprite& count = ui.AddSprite("plain", {0, 0}, {100, 100}, alone());
    const auto keepStill = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) Draw();
    };
    const auto change = [&](Color colour) {
        count.SetColor(colour);
        Draw();
    };
    const auto isLaidFromOnePicture = [] { return KeptRuns().size() == 1 && KeptRuns()[0].end == 2; };
    keepStill(StillLayers::kSeldomChangingFrames + 1);
    ASSERT_TRUE(isLaidFromOnePicture());

    change({0, 0, 1});
    EXPECT_TRUE(isLaidFromOnePicture()) << "a change after keeping still for long";
    EXPECT_EQ(At({0, 0}), "0000FF");
    const Image laid = shot;
    Graphics::DrawFromStillPictures(false);
    app.Step(0);
    Graphics::DrawFromStillPictures(true);
    EXPECT_LE(WorstDifference(laid, app.Screenshot()), 2) << "the picture shows otherwise than drawing its calls";

    keepStill(StillLayers::kSeldomChangingFrames);
    change({1, 1, 1});
    EXPECT_TRUE(isLaidFromOnePicture()) << "a change after keeping still for as long as it takes";
    EXPECT_EQ(At({0, 0}), "FFFFFF");
    keepStill(StillLayers::kSeldomChangingFrames - 1);
    change({0, 1, 0});
    EXPECT_FALSE(isLaidFromOnePicture()) << "a change a frame sooner";
    EXPECT_EQ(At({0, 0}), "00FF00");
    keepStill(StillLayers::kSettlingFrames);
    EXPECT_TRUE(isLaidFromOnePicture()) << "settled again";
    EXPECT_EQ(At({0, 0}), "00FF00");
}

// A layer that keeps still alone between changing ones, as a backdrop below turning searchlights does, is laid from a
// picture of its own; and a picture holds only the pixels that its layers' corners reach, not the square around them.
TEST_F(DrawnWidgets, AStillLayerAloneIsLaidFromAPictureOfOnlyThePixelsThatItCovers) {
    backdrop.backgroundColor = Color::FromBytes(40, 80, 160);
    const auto alone = [&]() -> Handle<Component> { return Handle<Component>(ui.Add<Panel>()); };
    Sprite& back = ui.AddSprite("plain", {-100, 0}, {300, 200}, alone());
    back.SetColor(Color::FromBytes(200, 60, 90));
    Sprite& moving = ui.AddSprite("plain", {0, 0}, {40, 40}, alone());
    moving.SetColor({0, 0, 1});
    Label& text = ui.AddLabel("Tonight at the square", {100, 150}, {400, 50}, alone());
    text.SetColor(Color::kBlack);
    // Back and forth in every frame, and here at the frames that are compared.
    const auto step = [&](int frame) {
        moving.GetNode().SetLocalPosition({frame % 2 ? 200.0f : 0.0f, 0, 0});
        Draw();
    };
    step(0);
    const Image drawn = shot;
    const int drawnTriangles = Graphics::Statistics().triangles;
    for (int frame = 1; frame <= StillLayers::kSettlingFrames + 2; ++frame) step(frame);
    step(0);

    const Camera& camera = *World::Current().Find("UIRoot/UICamera")->GetComponent<Camera>();
    ASSERT_TRUE(camera.KeptStillLayers());
    const std::span<StillRun> runs = camera.KeptStillLayers()->Runs();
    ASSERT_EQ(runs.size(), 2u) << "the layers alone are not laid from pictures";
    // The moving sprite, the text's picture, and the sprite's picture where it is opaque and round its edges.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 4);
    EXPECT_LT(Graphics::Statistics().triangles, drawnTriangles);
    // The sprite's pixels and one on each side.
    const float scale = UiRoot::PixelsPerUnit();
    EXPECT_NEAR(runs[0].rect.width, 300 * scale + 2, 1);
    EXPECT_NEAR(runs[0].rect.height, 200 * scale + 2, 1);
    EXPECT_NEAR(runs[0].rect.x, Screen::Size().x / 2.0f - 250 * scale - 1, 1);
    EXPECT_LT(runs[1].rect.height, 60 * scale + 3);
    EXPECT_LE(WorstDifference(drawn, shot), 2) << "the pictures show otherwise than drawing their layers";
}

// A picture is laid only in the squares that hold something, and without blending in those where it is opaque; the
// frame looks as drawing its calls does.
TEST_F(DrawnWidgets, AStillPictureIsLaidOnlyWhereItShowsAndUnblendedWhereItIsOpaque) {
    LaysAStillPictureOnlyWhereItShows();
}

// Drawn straight into the window, the picture is kept as the window keeps its pixels, and its opaque parts are copied
// into it; what shows is the same.
class DrawnWidgetsInAWindow : public DrawnWidgets {
protected:
    DrawnWidgetsInAWindow() : DrawnWidgets(Display::Window) {}
};

TEST_F(DrawnWidgetsInAWindow, AStillPictureIsCopiedInWhereItIsOpaque) {
    LaysAStillPictureOnlyWhereItShows();
    const Camera& camera = *World::Current().Find("UIRoot/UICamera")->GetComponent<Camera>();
    ASSERT_TRUE(camera.KeptStillLayers());
    ASSERT_EQ(camera.KeptStillLayers()->Runs().size(), 1u);
    const StillRun& run = camera.KeptStillLayers()->Runs()[0];
    EXPECT_TRUE(run.isLikeWindow);
    EXPECT_FALSE(run.opaqueParts.empty());
}

// A still backdrop over the whole window is copied into it in place of the window's clearing, and only around the box
// that a later picture lays over it; with a layer that changes in every frame between them, the frame looks as
// drawing its calls does.
TEST_F(DrawnWidgetsInAWindow, AStillBackdropIsCopiedInOnlyAroundWhatIsLaidOverIt) {
    const auto alone = [&]() -> Handle<Component> { return Handle<Component>(ui.Add<Panel>()); };
    // Of a colour at every pixel, so that a part copied from elsewhere in the picture shows.
    Image colours(Screen::Size().x, Screen::Size().y);
    for (int y = 0; y < colours.Height(); ++y) {
        for (int x = 0; x < colours.Width(); ++x) {
            colours.At(x, y) =
                Color32{static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y), 255};
        }
    }
    const auto pixels = std::make_shared<Texture>(colours);
    pixels->filter = TextureFilter::Point;
    Picture& back = ui.Add<Picture>({}, alone());
    back.SetSize(Vec2(Screen::Size()) / UiRoot::PixelsPerUnit());
    back.SetTexture(pixels);
    Sprite& below = ui.AddSprite("plain", {-200, 0}, {600, 300}, alone());
    Sprite& box = ui.AddSprite("plain", {100, 20}, {400, 200}, alone());
    box.SetColor(Color::FromBytes(90, 30, 120));
    const Image drawn = SettleOn([&](int frame) {
        below.SetColor(frame % 2 ? Color{0, 1, 0, 0.7f} : Color{1, 0, 0, 0.7f});
        Draw();
    });

    const std::span<StillRun> runs = KeptRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].hiding.width, Screen::Size().x);
    EXPECT_EQ(runs[0].hiding.height, Screen::Size().y);
    EXPECT_GT(runs[1].hiding.width, 0);
    EXPECT_LE(WorstDifference(drawn, shot), 2) << "the frame shows otherwise than drawing its calls";
}

// A picture that is opaque over part of the screen hides what is drawn before it there, which is then left out of
// those calls; what they draw beside it, and the frame as a whole, look as they did.
TEST_F(DrawnWidgets, WhatAStillPictureCoversOpaquelyIsLeftOutOfTheCallsBelowIt) {
    backdrop.backgroundColor = Color::FromBytes(40, 80, 160);
    const auto alone = [&]() -> Handle<Component> { return Handle<Component>(ui.Add<Panel>()); };
    Sprite& below = ui.AddSprite("plain", {0, 0}, {800, 300}, alone());
    Sprite& box = ui.AddSprite("plain", {100, 20}, {400, 200}, alone());
    box.SetColor(Color::FromBytes(90, 30, 120));
    Sprite& glass = ui.AddSprite("plain", {-300, 0}, {100, 100}, alone());
    glass.SetColor({1, 1, 1, 0.5f});
    // Changes in every frame, and is red at the frames that are compared.
    const Image drawn = SettleOn([&](int frame) {
        below.SetColor(frame % 2 ? Color{0, 1, 0, 0.7f} : Color{1, 0, 0, 0.7f});
        Draw();
    });

    const std::span<StillRun> runs = KeptRuns();
    ASSERT_EQ(runs.size(), 1u);
    // The box's pixels: the glass beside it is not opaque.
    const float scale = UiRoot::PixelsPerUnit();
    const StillRun::Rect& hiding = runs[0].hiding;
    EXPECT_NEAR(hiding.width, 400 * scale, 1);
    EXPECT_NEAR(hiding.height, 200 * scale, 1);
    EXPECT_NEAR(hiding.x, Screen::Size().x / 2.0f - 100 * scale, 1);
    EXPECT_NEAR(hiding.y, Screen::Size().y / 2.0f - 80 * scale, 1);
    EXPECT_LE(WorstDifference(drawn, shot), 2) << "the frame shows otherwise than drawing its calls";
    EXPECT_EQ(At({100, 20}), "5A1E78");
}

// A flat panel builds all its batches again when one of its widgets moves, as a turning wheel does in every frame; a
// batch that comes out as it was is not sent to the device again, and what was drawn from it still holds. So too for
// the batches on either side of one that each build puts in between, as it does a picture that overlaps neither.
TEST_F(DrawnWidgets, ABatchThatABuildLeavesAsItWasKeepsItsRevision) {
    Sprite& turning = ui.AddSprite("plain", {-100, 0}, {40, 40});
    Sprite& still = ui.AddSprite("plain", {100, 0}, {40, 40});
    still.SetAtlas(ui.otherAtlas);
    Picture& between = ui.Add<Picture>({-100, 100});
    between.SetSize({40, 40});
    between.SetTexture(std::make_shared<Texture>(Image(2, 2, Color32{255, 255, 0, 255})));
    Draw();
    const auto batches = ui.panel.GetNode().GetComponent<PanelRenderer>()->batcher.Batches();
    ASSERT_EQ(batches.size(), 3u);
    ASSERT_EQ(batches[1]->texture, between.GetTexture()) << "the picture's batch is not put in between";
    const auto revisions = [&] {
        return std::array{batches[0]->mesh.Revision(), batches[1]->mesh.Revision(), batches[2]->mesh.Revision()};
    };
    const auto before = revisions();
    const int builds = ui.panel.BuildCount();

    for (const float degrees : {30, 60}) {
        turning.GetNode().SetLocalEuler({0, 0, degrees});
        Draw();
        EXPECT_NE(revisions()[0], before[0]);
        EXPECT_EQ(revisions()[1], before[1]) << "at " << degrees << " degrees";
        EXPECT_EQ(revisions()[2], before[2]) << "at " << degrees << " degrees";
    }
    EXPECT_EQ(ui.panel.BuildCount(), builds + 2);
    EXPECT_EQ(At({100, 0}), "FFFFFF");
    EXPECT_EQ(At({-100, 100}), "FFFF00");
}

}  // namespace
}  // namespace Engine
