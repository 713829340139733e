/*
 * Checks how widgets are anchored, gathered into meshes and put in drawing order, by building
 * small trees on a stage and reading back sizes, counters and vertices. Some results are read
 * straight after a setter, others after Step has run the frames in which panels arrange and build.
 * Several tests keep one panel through a row of changes and compare it after each with a fresh
 * panel that was given the same changes before its first frame, so that a shortcut in refreshing
 * cannot draw something else than a full build.
 */
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/base/Service.h"
#include "engine/reflect/ReadJson.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/PanelRenderer.h"
#include "engine/ui/Picture.h"
#include "engine/ui/SpriteAnimation.h"
#include "tests/support/UiStage.h"
#include "tests/support/WorldTest.h"

namespace Engine {
namespace {

class Widgets : public Testing::WorldTest, public Testing::UiStage {
protected:
    static Vec2 PositionOf(const Component& component) { return component.GetNode().LocalPosition(); }

    Panel& AddClippingPanel(Vec2 size) {
        Panel& clipping = Add<Panel>();
        clipping.SetClip({0, 0}, size);
        return clipping;
    }
};

TEST_F(Widgets, TheRootKeepsTheWholeDesignInView) {
    // The design of 1280 by 720 must fit whole. At 2400 by 1080 the height decides and the width
    // grows to 2400 / 1080 * 720 = 1600; at 640 by 480 the width decides and the height grows to
    // 960.
    const std::pair<glm::ivec2, Vec2> cases[] = {
        {{1920, 1080}, {1280, 720}}, {{2400, 1080}, {1600, 720}}, {{640, 480}, {1280, 960}}};
    for (const auto& [screen, view] : cases) {
        Screen::SetSize(screen.x, screen.y);
        Step();
        EXPECT_EQ(UiRoot::ViewSize(), view);
        EXPECT_NEAR(root.ScreenToWorld(screen).y, 1, 1e-5);
    }
    root.SetFit(ScreenFit::Height);
    EXPECT_FLOAT_EQ(UiRoot::ViewSize().x, 960);
}

TEST_F(Widgets, AnchorsFromATemplateFollowTheScreenAndTheNotch) {
    Node& window = Template::FromJson(ParseJson(R"({"name": "Window", "components": [{"type": "Panel"}], "children": [
        {"name": "Bar", "components": [{"type": "Widget", "size": [1, 60],
            "anchorLeft": [0, 10], "anchorRight": [1, -10], "anchorTop": [1, 0]}],
         "children": [{"name": "Close", "components": [{"type": "Widget", "size": [40, 40], "anchorRight": [1, 0]}]}]}
    ]})"))
                       ->Instantiate(panel.GetNode());
    Widget& bar = *window.Find("Bar")->GetComponent<Widget>();
    // The bar spans the view but for 10 at either side, 1280 - 20 = 1260. Of its upper and lower
    // edge only the upper is anchored, so the height of 60 stays and the middle lies at 360 - 30 =
    // 330.
    EXPECT_EQ(bar.Size(), Vec2(1260, 60));
    EXPECT_EQ(PositionOf(bar), Vec2(0, 330));

    Screen::SetSize(3200, 1440);
    Step();
    // The view is now 1600 wide, so the bar ends at 800 - 10 = 790, and the button, 40 wide, has
    // its middle 20 before that.
    EXPECT_EQ(window.Find("Bar/Close")->LocalPosition().x, 770);

    bar.SetNotch(160, true);
    bar.UpdateAnchors();
    // The notch of 160 pixels is 80 in a view half as wide as the screen. It moves the left edge
    // from -790 to -710: the width falls from 1580 to 1500 and the middle goes to 40.
    EXPECT_EQ(bar.Width(), 1500);
    EXPECT_EQ(PositionOf(bar).x, 40);
}

TEST_F(Widgets, AnchorsLeaveAnimationsAlone) {
    Panel& window = Add<Panel>();
    Widget& corner = Add<Widget>({}, window);
    corner.SetAnchors({.left = Anchor{0, 0}});
    corner.GetNode().SetLocalPosition({-900, 0, 0});
    // At a scale of 0 a place outside the window cannot be turned into one inside it, as that
    // would divide by the scale. The corner has to keep the place it was given.
    window.GetNode().SetLocalScale(Vec3(0));
    Step();
    EXPECT_EQ(PositionOf(corner).x, -900);
}

TEST_F(Widgets, ABubbleAnchoredToAGrowingLabelFollowsInTheSameFrame) {
    Widget& bubble = Add<Widget>();
    Label& label = Add<Label>();
    label.SetOverflow(TextOverflow::Grow);
    label.SetAnchors({.left = Anchor{0, 40}});
    // The bubble is made before the label whose size it needs, so updating widgets simply in the
    // order they were made would leave it behind. Two characters of 24 make the label 48 by 30,
    // and the offsets add 16 and 8.
    bubble.SetAnchors({Anchor{0, -8}, Anchor{0, -4}, Anchor{1, 8}, Anchor{1, 4}}, label.GetNode());
    label.SetText("你好");
    Step();
    EXPECT_EQ(bubble.Size(), Vec2(64, 38));
    EXPECT_EQ(PositionOf(bubble).x, -576);
}

// A name plate's pill follows its label, which stands beside it, wherever the label goes and however large it grows.
TEST_F(Widgets, ABubbleAnchoredToALabelBesideItFollowsItsEveryMove) {
    Widget& bubble = Add<Widget>();
    Label& label = Add<Label>();
    label.SetOverflow(TextOverflow::Grow);
    bubble.SetAnchors({Anchor{0, -8}, Anchor{0, -4}, Anchor{1, 8}, Anchor{1, 4}}, label.GetNode());
    label.SetText("你好");
    Step();
    // The changes add up, so an expectation includes the rows before it. Scaled by 2, four
    // characters take 192 by 60; the offsets of the anchors are not scaled and still add 16 and 8.
    const struct {
        const char* change;
        std::function<void()> make;
        Vec2 size;
        Vec2 position;
    } kChanges[] = {
        {"nothing", [] {}, {64, 38}, {0, 0}},
        {"the label moves", [&] { label.GetNode().SetLocalPosition({100, 50, 0}); }, {64, 38}, {100, 50}},
        {"the label grows", [&] { label.SetText("你好你好"); }, {112, 38}, {100, 50}},
        {"the label is scaled", [&] { label.GetNode().SetLocalScale(Vec3(2)); }, {208, 68}, {100, 50}},
        {"the label moves back", [&] { label.GetNode().SetLocalPosition({0, 0, 0}); }, {208, 68}, {0, 0}},
    };
    for (const auto& [change, make, size, position] : kChanges) {
        make();
        Step();
        EXPECT_EQ(bubble.Size(), size) << change;
        EXPECT_EQ(PositionOf(bubble), position) << change;
    }
}

TEST_F(Widgets, AStretchedWidgetCanKeepItsProportions) {
    Widget& background = Add<Widget>();
    background.SetSize({200, 100});
    background.KeepAspect(AspectSource::Height);
    background.SetAnchors({Anchor{0, 0}, Anchor{0, -2}, Anchor{1, 0}, Anchor{1, 2}});
    // The height follows the anchors, 720 + 2 + 2, and the width is twice that, as in the 200 by
    // 100 set before, although the anchors alone would give 1280.
    EXPECT_EQ(background.Size(), Vec2(1448, 724));
    EXPECT_EQ(PositionOf(background), Vec2(0, 0));
}

TEST_F(Widgets, OnlyAChangeInsideAPanelRebuildsIt) {
    Panel& list = AddClippingPanel({200, 200});
    Widget& cell = Add<Widget>({}, list);
    Label& label = AddLabel("one", {}, {100, 30}, cell);
    Step();
    // Runs two frames after the change, so that a needless second build in the following frame
    // would be counted too.
    const auto rebuilds = [&](auto change) {
        const int before = list.BuildCount();
        change();
        Step(2);
        return list.BuildCount() - before;
    };

    // Scrolling moves the node and shifts the clip by as much the other way, so what is in the
    // mesh can stay.
    EXPECT_EQ(rebuilds([&] { list.GetNode().SetLocalPosition({0, 33.3f, 0}), list.SetClipOffset({0, -33.3f}); }), 0);
    EXPECT_EQ(rebuilds([&] { label.SetText("one"), AddLabel("elsewhere", {}, {100, 30}); }), 0);
    EXPECT_EQ(rebuilds([&] { label.SetText("two"); }), 1);
    EXPECT_EQ(rebuilds([&] { cell.GetNode().SetLocalPosition({5, 0, 0}); }), 1);
    EXPECT_EQ(rebuilds([&] { panel.SetAlpha(0.5f); }), 1);
    // The label is taken out before its cell is destroyed, which leaves the list with nothing to
    // draw. Both changes fall into one frame and cost one build.
    EXPECT_EQ(rebuilds([&] { label.GetNode().SetParent(panel.GetNode()), cell.GetNode().Destroy(); }), 1);
    EXPECT_EQ(list.DrawCallCount(), 0);
}

// A list longer than its clip builds only the rows within a clip's breadth of it, and builds again once it has scrolled
// beyond them, so that every row that comes into the clip is drawn.
TEST_F(Widgets, AClippingPanelBuildsTheRowsNearItsClipAndBuildsAgainWhenScrolledPastThem) {
    constexpr float kRowStep = 100;
    Panel& list = AddClippingPanel({200, 200});
    for (int row = 0; row < 20; ++row) AddSprite("plain", {0, -kRowStep * row}, {100, 30}, list);
    Step();
    // Tells the rows by the vertices in the meshes. A row is 30 high, so its corners lie 15 from
    // its middle and, divided by 100, still round to its number.
    const auto builtRows = [&] {
        std::set<int> rows;
        for (const auto& batch : list.GetNode().GetComponent<PanelRenderer>()->batcher.Batches()) {
            for (const Vertex& vertex : batch->mesh.vertices) {
                rows.insert(static_cast<int>(std::lround(-vertex.position.y / kRowStep)));
            }
        }
        return rows;
    };
    const auto rowsFrom = [](int first, int last) {
        std::set<int> rows;
        for (int row = first; row <= last; ++row) rows.insert(row);
        return rows;
    };
    EXPECT_EQ(builtRows(), rowsFrom(0, 3));

    // The clip is 200 high: built at a scroll of 0, rows from y = 300 down to y = -300 are taken in.
    const struct {
        float scroll;
        int builds;
        std::set<int> rows;
    } cases[] = {
        {100, 0, rowsFrom(0, 3)},  // the clip reaches y = -200
        {200, 0, rowsFrom(0, 3)},  // and y = -300, the edge of what was built
        {201, 1, rowsFrom(0, 5)}, {1500, 1, rowsFrom(12, 18)}, {0, 1, rowsFrom(0, 3)},
    };
    // The order matters, as the rows at hand are those of the last build. At 201 the clip ends at
    // -301, past the edge, and the new build takes in 99 down to -501, rows 0 to 5; at 1500 it
    // takes in -1200 to -1800, rows 12 to 18.
    for (const auto& [scroll, builds, rows] : cases) {
        const int before = list.BuildCount();
        list.GetNode().SetLocalPosition({0, scroll, 0});
        list.SetClipOffset({0, -scroll});
        Step();
        EXPECT_EQ(list.BuildCount() - before, builds) << scroll;
        EXPECT_EQ(builtRows(), rows) << scroll;
    }
}

// Name plates in the scene move every frame, and fade out of sight and back as they give way; each is written again
// where it lies in the meshes, and the meshes must come out as a fresh build of the same widgets would make them.
TEST_F(Widgets, WidgetsThatOnlyMoveOrFadeInAPanelInTheWorldAreWrittenAgainInPlace) {
    struct Plates {
        Panel* panel;
        Widget* plate;
        Label* name;
        Sprite* badge;
    };
    const auto addPlates = [&] {
        Panel& world = Add<Panel>();
        world.SetInWorld(true);
        Widget& plate = Add<Widget>({}, world);
        Sprite& badge = AddSprite("framed", {0, 40}, {20, 20}, plate);
        Label& name = AddLabel("name", {0, 0}, {100, 30}, plate);
        // A sprite of the other atlas cannot share a batch with the first one, so writing in place
        // has to find the right mesh as well.
        AddSprite("plain", {0, -40}, {20, 20}, plate).SetAtlas(otherAtlas);
        return Plates{&world, &plate, &name, &badge};
    };
    const auto vertices = [](const Panel& panel) {
        std::vector<std::vector<Vertex>> batches;
        for (const auto& batch : panel.GetNode().GetComponent<PanelRenderer>()->batcher.Batches()) {
            batches.push_back(batch->mesh.vertices);
        }
        return batches;
    };
    const auto same = [](const std::vector<std::vector<Vertex>>& a, const std::vector<std::vector<Vertex>>& b) {
        return std::ranges::equal(a, b, [](const auto& x, const auto& y) {
            return std::ranges::equal(x, y, [](const Vertex& v, const Vertex& w) {
                return v.position == w.position && v.uv == w.uv && v.color == w.color;
            });
        });
    };

    const Plates moving = addPlates();
    Step();
    // The changes add up on the moving plate. The badge is faded out before the plate moves and
    // comes back after it, so it must turn up at the new place and not where it vanished.
    const struct {
        const char* change;
        std::function<void(const Plates&)> apply;
        int builds;
    } cases[] = {
        {"moved", [](const Plates& p) { p.name->GetNode().SetLocalPosition({7, 3, 1}); }, 0},
        {"turned", [](const Plates& p) { p.badge->GetNode().SetLocalEuler({0, 30, 0}); }, 0},
        {"plate moved", [](const Plates& p) { p.plate->GetNode().SetLocalPosition({30, -5, 2}); }, 0},
        {"plate turned while a widget on it grew",
         [](const Plates& p) {
             p.plate->GetNode().SetLocalEuler({0, 0, 20});
             p.badge->GetNode().SetLocalScale({2, 1.5f, 1});
         },
         0},
        {"faded", [](const Plates& p) { p.name->SetAlpha(0.5f); }, 0},
        {"moved while faded", [](const Plates& p) { p.name->GetNode().SetLocalPosition({-4, 2, 0}); }, 0},
        {"faded out", [](const Plates& p) { p.badge->SetAlpha(0); }, 0},
        {"moved out of sight", [](const Plates& p) { p.plate->GetNode().SetLocalPosition({-20, 8, 0}); }, 0},
        {"back in sight", [](const Plates& p) { p.badge->SetAlpha(1); }, 0},
        {"retold", [](const Plates& p) { p.name->SetText("another name"); }, 1},
    };
    for (const auto& [change, apply, builds] : cases) {
        const int before = moving.panel->BuildCount();
        apply(moving);
        // The fresh panel gets the changes up to the current one before its first frame, so its
        // meshes come from a full build. The inner loop knows the current case by its address, as
        // both loops bind references into the same array, and stops after applying it.
        const Plates fresh = addPlates();
        for (const auto& [_, earlier, __] : cases) {
            earlier(fresh);
            if (&earlier == &apply) break;
        }
        Step();
        EXPECT_EQ(moving.panel->BuildCount() - before, builds) << change;
        EXPECT_TRUE(same(vertices(*moving.panel), vertices(*fresh.panel))) << change;
        fresh.panel->GetNode().Destroy();
    }
}

TEST_F(Widgets, CellsThatAlternateBetweenAtlasesShareDrawCalls) {
    for (int index = 0; index < 60; ++index) {
        Sprite& cell = AddSprite("framed", Vec2(index % 10, index / 10) * 110.0f, {100, 100});
        AddSprite("plain", {}, {60, 60}, cell).SetAtlas(otherAtlas);
        AddSprite("plain", {25, 25}, {20, 20}, cell);
        AddLabel("x99", {0, -30}, {80, 30}, cell);
    }
    Step();
    // A cell needs its own atlas, the other one over it, and then the first again for the small
    // sprite, with which the words can be drawn. Cells of 100 stand 110 apart and do not overlap,
    // so the sixty share these three layers.
    EXPECT_EQ(panel.DrawCallCount(), 3);
}

TEST_F(Widgets, APictureInEachCellCostsOnlyItsOwnDrawCall) {
    for (int index = 0; index < 10; ++index) {
        Sprite& cell = AddSprite("framed", {index * 110, 0}, {100, 100});
        Add<Picture>({}, cell).SetTexture(std::make_shared<Texture>(1, 1));
        AddSprite("plain", {25, 25}, {20, 20}, cell);
    }
    Step();
    // Ten pictures with a texture each make ten calls; the frames behind them share one, and the
    // sprites in front another.
    EXPECT_EQ(panel.DrawCallCount(), 12);
}

// A window is loaded and filled while it is hidden, and must not take memory in the frame of a song that shows it.
TEST_F(Widgets, AWindowShowsItsHiddenPartsInTheMemoryThatItMadeWhenItWasLoaded) {
    Panel& window = Add<Panel>();
    AddSprite("framed", {}, {300, 200}, window);
    Label& score = AddLabel("0", {0, -50}, {300, 40}, window);
    score.GetNode().SetActive(false);
    Step();
    // Makes room for forty digits while the label is still hidden, as many as it is given below.
    score.Prepare(U"0123456789", 40);
    Step();
    // Notes where the vertices lie. A vector that grows past its capacity moves its contents, so
    // equal addresses after a change mean that the room made at first was enough.
    const auto memory = [&] {
        std::vector<const Vertex*> vertices;
        for (const auto& batch : window.GetNode().GetComponent<PanelRenderer>()->batcher.Batches()) {
            vertices.push_back(batch->mesh.vertices.data());
        }
        return vertices;
    };
    const std::vector<const Vertex*> loaded = memory();
    ASSERT_EQ(loaded.size(), 1u);

    score.GetNode().SetActive(true);
    score.SetText(std::string(40, '8'));
    Step();
    EXPECT_EQ(memory(), loaded);
    window.GetNode().SetActive(false);
    Step();
    window.GetNode().SetActive(true);
    Step();
    EXPECT_EQ(memory(), loaded);
}

// An effect that takes a fixed number of render queues and remembers the first one it was given,
// so that a test can read where the panel has placed it.
struct FixedSorter : EffectSorter {
    explicit FixedSorter(int queues) : queues(queues) {}
    int UpdateRendererQueue(int baseQueue) override {
        base = baseQueue;
        return queues;
    }
    int queues;
    int base = 0;
};

// A crowd's plates mostly keep still. A refresh passes over a plate below which nothing has moved, faded or changed its
// looks, and finds a change however deep it lies; what it draws is what a panel that looked at every widget draws.
TEST_F(Widgets, APanelPassesOverStillPlatesAndFindsAChangeDeepInsideOne) {
    const auto addPlates = [&] {
        Panel& world = Add<Panel>();
        world.SetInWorld(true);
        std::vector<Label*> names;
        for (int index = 0; index < 3; ++index) {
            Widget& plate = Add<Widget>({40.0f * static_cast<float>(index), 0}, world);
            Widget& holder = Add<Widget>({}, plate);
            AddSprite("framed", {0, 40}, {20, 20}, holder);
            names.push_back(&AddLabel("name", {0, 0}, {100, 30}, holder));
        }
        return std::pair(&world, names);
    };
    const auto vertices = [](const Panel& panel) {
        std::vector<Vec3> positions;
        for (const auto& batch : panel.GetNode().GetComponent<PanelRenderer>()->batcher.Batches()) {
            for (const Vertex& vertex : batch->mesh.vertices) positions.push_back(vertex.position);
        }
        return positions;
    };
    // The name hides the stage's own panel for the rest of this test.
    const auto [panel, names] = addPlates();
    Step();
    // The panel's node, and three times a plate, its holder and the holder's two widgets.
    EXPECT_EQ(panel->RefreshedCount(), 13);
    Step();
    EXPECT_EQ(panel->RefreshedCount(), 1) << "nothing changed";

    // A changed name costs the way down to it: the panel's node, plate, holder and name, which is
    // 4. A scaled holder carries both its widgets along, which makes 5, and a faded panel touches
    // all 13.
    const struct {
        const char* change;
        void (*apply)(Panel&, const std::vector<Label*>&);
        int refreshed;
    } cases[] = {
        {"a name moved", [](Panel&, const std::vector<Label*>& n) { n[1]->GetNode().SetLocalPosition({3, 2, 0}); }, 4},
        {"a name faded", [](Panel&, const std::vector<Label*>& n) { n[2]->SetAlpha(0.5f); }, 4},
        {"a name retold", [](Panel&, const std::vector<Label*>& n) { n[0]->SetText("another"); }, 4},
        {"a holder moved",
         [](Panel&, const std::vector<Label*>& n) { n[0]->GetNode().Parent()->SetLocalScale(Vec3(2)); }, 5},
        {"the panel faded", [](Panel& p, const std::vector<Label*>&) { p.SetAlpha(0.5f); }, 13},
    };
    for (const auto& [change, apply, refreshed] : cases) {
        apply(*panel, names);
        const auto [fresh, freshNames] = addPlates();
        for (const auto& earlier : cases) {
            earlier.apply(*fresh, freshNames);
            // The lambdas capture nothing and become plain function pointers, which can be
            // compared with one another, unlike two std::function objects.
            if (earlier.apply == apply) break;
        }
        Step();
        EXPECT_EQ(panel->RefreshedCount(), refreshed) << change;
        EXPECT_EQ(vertices(*panel), vertices(*fresh)) << change;
        fresh->GetNode().Destroy();
        Step();
        EXPECT_EQ(panel->RefreshedCount(), 1) << change << ", then nothing";
    }
}

// A panel in the world arranges only the plates below which something has changed, however they move as a whole, and
// a pill that follows its label beside it follows every change of the label. A pill that follows another plate's label
// is arranged in every frame, with the way down to it.
TEST_F(Widgets, APanelInTheWorldArrangesOnlyPlatesBelowWhichSomethingChanged) {
    Panel& world = Add<Panel>();
    world.SetInWorld(true);
    std::vector<Widget*> plates;
    std::vector<Label*> names;
    std::vector<Widget*> pills;
    for (int index = 0; index < 3; ++index) {
        plates.push_back(&Add<Widget>({40.0f * static_cast<float>(index), 0}, world));
        Widget& holder = Add<Widget>({}, *plates.back());
        names.push_back(&AddLabel("name", {0, 0}, {100, 30}, holder));
        names.back()->SetOverflow(TextOverflow::Grow);
        pills.push_back(&Add<Widget>({}, holder));
    }
    const Anchors around{Anchor{0, -8}, Anchor{0, -4}, Anchor{1, 8}, Anchor{1, 4}};
    pills[0]->SetAnchors(around, names[0]->GetNode());
    pills[1]->SetAnchors(around, names[1]->GetNode());
    // This pill stands on the third plate but follows the first plate's name, so a change it must
    // follow leaves no trace on its own plate.
    pills[2]->SetAnchors(around, names[0]->GetNode());
    const auto follows = [](const Widget& pill, const Label& name) { return pill.Size() == name.Size() + Vec2(16, 8); };
    // The first refresh shapes every widget anew, and the next frame arranges every plate again.
    Step(3);
    // The panel's node, and the way down to the pill that follows another plate.
    constexpr int kStill = 4;
    EXPECT_EQ(world.ArrangedCount(), kStill) << "nothing changed";

    // A moved plate counts once, as what lies on it goes along. A changed name adds its plate, its
    // holder, the name and the pill beside it, 4 in all; the pill on the third plate is already
    // among those of a still frame.
    const struct {
        const char* change;
        std::function<void()> apply;
        int arranged;
    } cases[] = {
        {"a plate moved", [&] { plates[1]->GetNode().SetLocalPosition({0, 90, 0}); }, kStill + 1},
        {"a name retold", [&] { names[1]->SetText("a longer name"); }, kStill + 4},
        {"a name moved", [&] { names[1]->GetNode().SetLocalPosition({5, 7, 0}); }, kStill + 4},
        {"the name that another plate follows retold", [&] { names[0]->SetText("the longest name"); }, kStill + 4},
    };
    for (const auto& [change, apply, arranged] : cases) {
        apply();
        Step();
        EXPECT_EQ(world.ArrangedCount(), arranged) << change;
        EXPECT_TRUE(follows(*pills[0], *names[0])) << change;
        EXPECT_TRUE(follows(*pills[1], *names[1])) << change;
        EXPECT_TRUE(follows(*pills[2], *names[0])) << change;
        EXPECT_EQ(PositionOf(*pills[1]), PositionOf(*names[1])) << change;
        Step();
        EXPECT_EQ(world.ArrangedCount(), kStill) << change << ", then nothing";
    }
}

TEST_F(Widgets, WindowsNeverInterleaveAndEffectsComeRightAfterTheirPanel) {
    Panel& upper = Add<Panel>();
    Panel& lower = Add<Panel>();
    Panel& popup = Add<Panel>({}, lower);
    upper.SetDepth(1);
    // The popup belongs to the lower window, so a depth of 50 does not lift it above the upper
    // window with its depth of 1.
    popup.SetDepth(50);
    AddSprite("plain", {}, {10, 10}, lower);
    AddSprite("plain", {}, {10, 10}, lower).SetAtlas(otherAtlas);
    const auto addSorter = [](Panel& owner, int queues) -> FixedSorter& {
        auto& sorter = owner.GetNode().AddComponent<FixedSorter>(queues);
        owner.uiEffectList.emplace_back(sorter);
        return sorter;
    };
    FixedSorter& large = addSorter(lower, 6);
    FixedSorter& small = addSorter(lower, 4);
    FixedSorter& next = addSorter(popup, 1);
    Step();

    EXPECT_LT(lower.DrawOrder(), popup.DrawOrder());
    EXPECT_LT(popup.DrawOrder(), upper.DrawOrder());
    // Both effects of the lower panel begin at the same queue, and the panel keeps room for the
    // larger one: 3002 + 6 = 3008 is where the popup goes on. Without the large one that becomes
    // 3002 + 4 = 3006.
    EXPECT_EQ(small.base, 3002);
    EXPECT_EQ(next.base, 3008);
    large.Destroy();
    Step();
    EXPECT_EQ(next.base, 3006);
}

// Two tiles, each a picture with its words above it by depth, and sparkles of the pictures' depth: both pictures, the
// second tile's included, draw under the sparkles and both tiles' words over them, though a word would join its
// picture's draw call; an effect without a depth still draws above everything, and with its effect gone the panel draws
// as one call again.
TEST_F(Widgets, AnEffectWithADepthDrawsBetweenTheWidgetsAtItsDepthAndThoseAbove) {
    Panel& tiles = Add<Panel>();
    std::vector<Sprite*> pictures;
    std::vector<Label*> words;
    for (const float x : {-100.0f, 100.0f}) {
        pictures.push_back(&AddSprite("plain", {x, 0}, {80, 80}, tiles));
        words.push_back(&AddLabel("Permanent", {x, 30}, {80, 16}, tiles));
        words.back()->SetDepth(1);
    }
    Sprite& badge = AddSprite("plain", {0, 200}, {20, 20}, tiles);
    badge.SetDepth(2);
    Step();
    // Must hold first: the split below shows something only if the words shared the pictures' call
    // before the effects came.
    ASSERT_EQ(tiles.DrawCallCount(), 1);

    auto& sparkles = tiles.GetNode().AddComponent<FixedSorter>(3);
    sparkles.SetDepth(0);
    tiles.uiEffectList.emplace_back(sparkles);
    auto& glow = tiles.GetNode().AddComponent<FixedSorter>(2);
    tiles.uiEffectList.emplace_back(glow);
    Step();
    for (size_t tile = 0; tile < pictures.size(); ++tile) {
        EXPECT_LT(tiles.QueueOf(*pictures[tile]), sparkles.base) << tile;
        // The sparkles take three queues from their base, so the words have to come after the last
        // of these.
        EXPECT_GE(tiles.QueueOf(*words[tile]), sparkles.base + sparkles.queues) << tile;
    }
    EXPECT_LT(tiles.QueueOf(badge), glow.base);

    sparkles.Destroy();
    glow.Destroy();
    Step();
    EXPECT_EQ(tiles.DrawCallCount(), 1);
    EXPECT_EQ(tiles.QueueOf(*words[1]), tiles.QueueOf(*pictures[0]));
}

TEST_F(Widgets, BoundsAndVisibilityHonourClipsAndHiddenNodes) {
    Panel& list = AddClippingPanel({200, 200});
    Sprite& inside = AddSprite("plain", {0, 90}, {40, 40}, list);
    Sprite& outside = AddSprite("plain", {0, 300}, {40, 40}, list);
    AddSprite("plain", {900, 0}, {40, 40}, list).GetNode().SetActive(false);

    // This sprite reaches from 70 to 110 across the clip's edge at 100; being seen in part is
    // enough.
    EXPECT_TRUE(inside.IsVisible());
    EXPECT_FALSE(outside.IsVisible());
    EXPECT_FALSE(list.Shows(outside.GetNode().Position()));
    // Asked from the list itself, its own clip does not count: the two sprites span y = 70 to 320,
    // and the hidden one is left out. Asked from the outer panel, the clip of 200 by 200 sets the
    // bounds.
    EXPECT_EQ(BoundsOfWidgets(list.GetNode(), list.GetNode()), (Rect{-20, 70, 40, 250}));
    EXPECT_EQ(BoundsOfWidgets(panel.GetNode(), panel.GetNode()), (Rect{-100, -100, 200, 200}));
}

TEST_F(Widgets, ALabelMeasuresAtOnceAndLocatesItsCharacters) {
    Label& label = AddLabel("", {}, {72, 10});
    label.GetNode().SetActive(false);
    label.SetOverflow(TextOverflow::GrowHeight);
    label.SetPivot({0, 1});
    label.SetAlign(TextAlign::Left);
    label.SetText("[FFFFFF]消耗 金\u3000[-]");
    // The tags in brackets take no room. Two characters of 24 and a space leave too little of 72
    // for the third, so it wraps, and two lines of 30 make 60, measured without a frame and on a
    // hidden node.
    EXPECT_EQ(label.Size(), Vec2(72, 60));

    const CharacterBox last = label.CharacterBoxes().back();
    EXPECT_EQ(last.offset, label.Text().find("\u3000"));
    // The pivot is at the upper left, so y runs down from 0. The wide space is second in the
    // second line and begins at 24; its offset counts from the start of the raw text, tags
    // included.
    EXPECT_EQ(last.rect, (Rect{24, -60, 24, 30}));
}

TEST_F(Widgets, ALocalizedLabelFollowsTheLanguageUntilItIsGivenAText) {
    Localization& table = Service<Localization>();
    table.Load("KEY,Chinese,English\n确定,,OK");
    Label& label = Add<Label>();
    label.SetTextKey("确定");
    // The Chinese column is empty for this key, so the key itself is shown, two characters of 24.
    EXPECT_EQ(label.PrintedSize().x, 48);
    table.SetLanguage("English");
    EXPECT_EQ(label.Text(), "OK");
    EXPECT_LT(label.PrintedSize().x, 48);

    // A literal text keeps its brackets as characters. Setting a text also cuts the tie to the
    // key, so the change of language after it has no effect.
    label.SetText(Literal("[b]OK"));
    table.SetLanguage("Chinese");
    EXPECT_EQ(label.PlainText(), "[b]OK");
}

TEST_F(Widgets, AMissingSpriteIsNamedOnce) {
    AddSprite("nothing", {}, {10, 10});
    Step();
    EXPECT_TRUE(log.TakeError("no sprite 'nothing' for UIRoot/Panel/Part"));
    Step();
}

TEST_F(Widgets, AFrameAnimationRunsInNumberOrderAndCanStopOnItsLastFrame) {
    // By number the order is 1, 2, 10, whereas by letters run10 would come before run2. After 0.45
    // seconds at 10 frames a second, frame 4 is due, and 4 modulo 3 is 1, which is run2.
    for (const char* name : {"run10", "run1", "run2"}) atlas->Add(name, *atlas->Find("plain"));
    Sprite& sprite = AddSprite("plain", {}, {10, 10});
    auto& animation = sprite.GetNode().AddComponent<SpriteAnimation>();
    animation.SetPrefix("run");
    animation.framesPerSecond = 10;
    StepSeconds(0.45);
    EXPECT_EQ(sprite.SpriteName(), "run2");
    animation.loop = false;
    StepSeconds(1);
    EXPECT_EQ(sprite.SpriteName(), "run10");
    EXPECT_FALSE(animation.IsPlaying());
}

}  // namespace
}  // namespace Engine
