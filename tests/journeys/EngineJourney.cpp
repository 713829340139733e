// The engine's parts working together, without the game: a dancer on a stage, and again inside a window.

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Graphics.h"
#include "engine/text/Font.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/SampleStage.h"
#include "tests/tools/BuiltContent.h"
#include "tests/tools/LoadLayout.h"
#include "tools/content/layouts/Theme.h"
#include "ui/widgets/EffectCtrl.h"

namespace {

using namespace Engine;

constexpr const char* kSongs[] = {"星光舞步 Starlight Steps", "霓虹心跳 Neon Heartbeat", "夏日汽水 Summer Soda",
                                  "午夜列车 Midnight Train"};

// Passed to Launch in place of the game's own start. It makes the UIRoot under which OpenStudio
// then puts its layout.
void LoadBareScene() {
    SetDefaultFont(std::make_shared<Font>(Platform::PackageFolder() / "fonts"));
    UiRoot::Create();
}

// Compiles the layout from its YAML in the source tree as the test runs. UIRoot/Panel must exist
// already.
void OpenStudio() {
    Testing::BuiltContent content;
    const Content::Source source = content.reader.Yaml(Testing::SourceFolder() / "tests/journeys/layouts/studio.yaml");
    const auto layout = CompileLayout(source, "studio", true, Content::Theme::Load(content.reader), content.reader);
    Testing::LoadLayout(layout)->Instantiate(World::Current().Find("UIRoot/Panel"));
}

/// The share of the pixels in `area` that plainly differ.
double Difference(const Image& a, const Image& b, const Rect& area) {
    constexpr int kPlainly = 24;
    int differing = 0;
    for (int y = area.y; y < area.Max().y; ++y) {
        for (int x = area.x; x < area.Max().x; ++x) {
            const Color32 p = a.At(x, y);
            const Color32 q = b.At(x, y);
            // Adds 1 for a pixel whose three colour differences sum to more than 24; alpha is left
            // out. Grey 100 against grey 108 sums to 24 and does not count, against grey 109 it
            // sums to 27 and does. Both images are read at the same coordinates, and the area must
            // not be empty, since its size divides the count.
            differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > kPlainly;
        }
    }
    return differing / (area.width * area.height);
}

std::shared_ptr<RenderTexture> AddPreviewOf(Node& dancer) {
    // A child of the dancer, so its position is relative to her and it follows her.
    auto& camera = Node::Create("PreviewCamera", dancer).AddComponent<Camera>();
    camera.GetNode().SetLocalPosition({-1.6f, 1.3f, 4.1f});
    camera.GetNode().LookAt(dancer.ToWorld({0, 1.05f, 0}));
    // Only her layer is drawn, which keeps the stage out of the picture. The layer is read once,
    // here, so it must be set before this call.
    camera.layerMask = 1 << dancer.Layer();
    camera.fieldOfView = 30;
    camera.clearMode = ClearMode::Color;
    // Leaves the pixels around her transparent, so that the window's background shows through.
    camera.backgroundColor = Color::kClear;
    camera.target = RenderTexture::Temporary({.width = 240, .height = 340, .depth = true, .samples = 2});
    return camera.target;
}

TEST_F(Journey, Engine) {
    constexpr int kDancerLayer = 9;
    constexpr Rect kDancerOnStage{130, 90, 240, 520};
    Launch({}, LoadBareScene);
    Testing::SampleStage stage;
    Node& dancer = stage.AddDancer({1.45f, 0, 0}, "shengli_1");
    // The whole tree moves to the layer, and the stage's camera is then told to draw it too;
    // without that she would show only in the preview.
    dancer.SetLayerOfTree(kDancerLayer);
    stage.camera.layerMask |= 1 << kDancerLayer;

    OpenStudio();
    const auto preview = Find("preview").GetComponent<Picture>();
    preview->SetTexture(AddPreviewOf(dancer));
    std::vector<int> chosen;
    for (int i = 0; i < 12; ++i) {
        // Twelve rows share the four titles in turn: row 5 gets kSongs[1].
        Find(fmt::format("title{}", i)).GetComponent<Label>()->SetText(kSongs[i % std::size(kSongs)]);
        WhenClicked(Find(fmt::format("song{}", i)), Bind(&dancer, [&chosen, i] { chosen.push_back(i); }));
    }
    const auto sparkles = Find("sparkles").GetComponent<Common::EffectCtrl>();
    WhenClicked(Find("btnCheer"), Bind(&dancer, [sparkles] { sparkles->Show("SuiJiRenWu_play", "Task_UI/"); }));
    StepSeconds(0.5);
    const Rect inWindow = Testing::ScreenRect(*preview);
    const Rect list = Testing::ScreenRect(*Find("songs").GetComponent<Frame>());
    // A strip 16 high that ends 4 short of the list's lower edge: rows drawn past that edge would
    // change it.
    const Rect belowList{list.x, list.y - 20, list.width - 20, 16};

    // The dancer shows in both places, with the window's own background around her, and moves in both.
    const Image first = Shot("first");
    const Image drawnInto = static_cast<RenderTexture&>(*preview->GetTexture()).ReadPixels();
    EXPECT_EQ(drawnInto.At(2, 338).a, 0);
    EXPECT_EQ(drawnInto.At(120, 190).a, 255);
    // The picture shows the texture pixel for pixel, so the same offset in the window gives the
    // same colour.
    EXPECT_EQ(first.At(inWindow.x + 120, inWindow.y + 190), drawnInto.At(120, 190));
    StepSeconds(0.4);
    const Image later = Shot("later");
    EXPECT_GT(Difference(first, later, kDancerOnStage), 0.02);
    EXPECT_GT(Difference(first, later, inWindow), 0.02);
    // Exactly 0, not nearly: nothing in the list may change while only the dancer moves.
    EXPECT_EQ(Difference(first, later, list), 0);

    // A drag that starts on a button scrolls the list within its edges, and clicks nothing.
    Tap("song1");
    Drag("song3", {0, 200});
    EXPECT_GT(Find("songs").GetComponent<ScrollView>()->Progress(), 0.2f);
    EXPECT_FALSE(Testing::IsShown("song0"));
    Tap("song7");
    // Song 3, where the drag began, is missing from the list, which shows that the drag did not
    // click it.
    EXPECT_THAT(chosen, testing::ElementsAre(1, 7));
    // Lets the list come to rest before the shot it is compared by.
    StepSeconds(0.5);
    const Image scrolled = Shot("scrolled");
    EXPECT_GT(Difference(later, scrolled, list), 0.02);
    EXPECT_EQ(Difference(later, scrolled, belowList), 0);

    // Particles draw above the widgets of their panel.
    dancer.GetComponent<ClipPlayer>()->Stop();
    Tap("btnCheer");
    StepSeconds(0.15);
    // The dancer's clip was stopped just before, so the change in her picture comes from the
    // particles and not from her dancing.
    EXPECT_GT(Difference(scrolled, Shot("cheering"), inWindow), 0.2);
    EXPECT_THAT(DefaultFont()->MissingGlyphs(), testing::IsEmpty());
}

}  // namespace
