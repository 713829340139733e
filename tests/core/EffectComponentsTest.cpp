/*
 * Runs visual components on small scenes in stepped time and checks what they leave behind: which
 * nodes are shown, the texture offset of a material, the place and turn of a follower. The first
 * fixture gives a node with a mesh renderer and a material; most tests add a component, step
 * frames and read the result. Two of the follower tests go through tables whose changes build on
 * one another, so their rows depend on their order. The blur tests draw real pixels instead, with
 * the blur switched by the static RenderStart and RenderEnd.
 */
#include <functional>

#include "core/effects/FollowPosition.h"
#include "core/effects/LiquidEffect.h"
#include "core/effects/ParticleSystemAutoScale.h"
#include "core/effects/RapidBlurEffect.h"
#include "core/effects/TextureAnimation.h"
#include "core/effects/TimedVisibility.h"
#include "core/utility/CommonFunc.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/scene/Time.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/WorldTest.h"

namespace Common {
namespace {

using namespace Engine;
using Testing::IsRgb;

struct EffectComponentsTest : Testing::WorldTest {
    EffectComponentsTest() { renderer.materials = {shared}; }

    Vec2 Offset() const { return renderer.SharedMaterial()->MainTextureOffset(); }

    Node& node = Node::Create("Effect");
    MeshRenderer& renderer = node.AddComponent<MeshRenderer>();
    std::shared_ptr<Material> shared = std::make_shared<Material>("Effect/Blend");
};

TEST_F(EffectComponentsTest, TimetablesRunWhileTheirOwnNodeIsHidden) {
    Node& delayed = Node::Create("Delayed");
    delayed.AddComponent<Delay>();
    auto& repeat = node.AddComponent<Repeat>();
    repeat.delayTime = 0.5f;
    repeat.deadTime = 0.25f;
    repeat.repeat = 1;

    std::string shown;
    // Moves the samples off the moments of change: they fall at 0.15, 0.4, 0.65 s and so on, so a
    // frame more or less does not matter.
    StepSeconds(0.15);
    for (int quarter = 0; quarter < 8; ++quarter, StepSeconds(0.25)) {
        shown += node.IsActiveSelf() ? '#' : '.';
        EXPECT_EQ(delayed.IsActiveSelf(), quarter >= 4);
    }
    // Shown first at 0.5 s for 0.25 s, which the sample at 0.65 s sees, then again 1 s later, seen
    // at 1.65 s.
    EXPECT_EQ(shown, "..#...#.");
}

TEST_F(EffectComponentsTest, RepeatNewCopiesTheOriginalAndEachCopyHasItsOwnLifetime) {
    for (const auto& [lifetime, alive] : {std::pair(0.5f, 1), std::pair(2.5f, 3)}) {
        Node& effect = Node::Create("Repeater");
        auto& repeat = effect.AddComponent<RepeatNew>();
        repeat.obj = Node::Create("Spark", effect);
        repeat.repeat = 1;
        repeat.deadTime = lifetime;
        StepSeconds(4.25);
        // A copy is made each second. At 4.25 s a life of 0.5 s leaves the one from 4 s, and a
        // life of 2.5 s those from 2, 3 and 4 s; the 1 is the hidden original, also a child.
        EXPECT_EQ(effect.ChildCount(), 1 + alive);
        EXPECT_FALSE(repeat.obj->IsActiveSelf());
    }
}

TEST_F(EffectComponentsTest, SheetsShowTheirFramesOnAMaterialOfTheirOwn) {
    node.AddComponent<FxUVdh>();
    StepSeconds(1.5);
    // The offset runs on past 1 instead of wrapping: 1.75 is seven columns of 0.25.
    EXPECT_EQ(Offset(), Vec2(1.75f, -0.25f));
    EXPECT_EQ(renderer.SharedMaterial()->MainTextureScale(), Vec2(0.25f));
    // Other renderers may share this material, so the animation must not be written to it.
    EXPECT_EQ(shared->MainTextureOffset(), Vec2(0));
}

TEST_F(EffectComponentsTest, ASheetStopsAfterItsLastRowUnlessItLoops) {
    auto& sheet = node.AddComponent<UVAnimCtrl>();
    sheet.loop = false;
    StepSeconds(5);
    EXPECT_EQ(Offset(), Vec2(1, 1));
    sheet.loop = true;
    Step();
    EXPECT_EQ(Offset(), Vec2(0, 0));
}

TEST_F(EffectComponentsTest, ScrollingStandsStillWithTheGameOnlyWhenAskedTo) {
    auto& scroll = node.AddComponent<UV_mesh>();
    scroll.uvOffsetSpeed = {0.5f, 0};
    Time::SetScale(0);
    StepSeconds(3);
    // 0.5 a second for 3 s makes 1.5, of which the whole turn is dropped. The game stands still at
    // scale 0, so the scroll goes by time that the scale does not touch.
    EXPECT_NEAR(Offset().x, 0.5f, 0.01f);
    scroll.pauseTimer = true;
    StepSeconds(0.5);
    // Unpaused, this half second would have brought 0.25 more.
    EXPECT_NEAR(Offset().x, 0.5f, 0.01f);
}

TEST_F(EffectComponentsTest, ALiquidStillSloshesAfterAPause) {
    node.AddComponent<LiquidEffect>();
    Time::SetScale(0);
    // These frames last no time, so a speed taken as distance over time would divide by zero. A
    // NaN that got into the wobble would stay there and fail the comparison below.
    Step(2);
    Time::SetScale(1);
    node.SetLocalPosition({1, 0, 0});
    Step(10);
    EXPECT_GT(std::abs(renderer.SharedMaterial()->GetFloat("_WobbleX")), 0.001f);
    EXPECT_EQ(renderer.SharedMaterial()->GetFloat("_WobbleZ"), 0);
}

TEST_F(EffectComponentsTest, FollowingAndStretchingTouchOnlyTheirAxes) {
    auto& follow = node.AddComponent<FollowPosition>();
    follow.targetTrans = Node::Create("Target");
    follow.targetTrans->SetLocalPosition({5, 6, 7});
    follow.offsetPos = Vec3(1);
    follow.y = true;
    Step();
    // Target plus offset is (6, 7, 8), of which only y is taken.
    EXPECT_EQ(node.Position(), Vec3(0, 7, 0));

    Node& shown = Node::Create("Shown", node).AddComponent<ParticleSystem>().GetNode();
    Node& hidden = Node::Create("Hidden", node).AddComponent<ParticleSystem>().GetNode();
    hidden.SetActive(false);
    node.AddComponent<ParticleSystemAutoScale>().ChangeScale(2);
    EXPECT_EQ(shown.LocalScale(), Vec3(2, 1, 1));
    EXPECT_EQ(hidden.LocalScale(), Vec3(1));
}

// A follower that was placed stays put while nothing moves, and is placed again after any move that changes its place.
TEST_F(EffectComponentsTest, AFollowerIsPlacedAgainAfterAnythingThatItDependsOnMoves) {
    Node& parent = Node::Create("Parent");
    node.SetParent(parent);
    Node& camera = Node::Create("Camera");
    auto& follow = node.AddComponent<FollowPosition>();
    follow.x = follow.y = follow.z = true;
    follow.targetTrans = Node::Create("Target");
    follow.lookAtTrans = camera;
    follow.offsetPos = {0, 1, 0};
    Node& other = Node::Create("Other");
    other.SetLocalPosition({-4, 0, 2});
    // The changes add up, and each is checked in world space against target plus offset: after the
    // offset changes, the place is (3, 0, 0) + (0, 2, 0) = (3, 2, 0), though the parent was moved
    // and turned before.
    const struct {
        const char* change;
        std::function<void()> make;
    } kChanges[] = {
        {"nothing", [] {}},
        {"the target moves", [&] { follow.targetTrans->SetLocalPosition({3, 0, 0}); }},
        {"the camera moves", [&] { camera.SetLocalPosition({0, 0, 10}); }},
        {"the parent moves", [&] { parent.SetLocalPosition({1, 2, 3}); }},
        {"the parent turns", [&] { parent.SetLocalEuler({0, 90, 0}); }},
        {"the follower is moved", [&] { node.SetLocalPosition({7, 7, 7}); }},
        {"the follower is turned", [&] { node.SetLocalEuler({30, 0, 0}); }},
        {"the offset changes", [&] { follow.offsetPos = {0, 2, 0}; }},
        {"another target", [&] { follow.targetTrans = other; }},
        {"the follower is put under another parent", [&] { node.SetParent(camera); }},
    };
    for (const auto& [change, make] : kChanges) {
        make();
        Step();
        const Vec3 expected = follow.targetTrans->Position() + follow.offsetPos;
        EXPECT_LT(glm::distance(node.Position(), expected), 1e-4f) << change;
        const Vec3 towards = glm::normalize(camera.Position() - node.Position());
        // The turn is checked as well as the place: the forward axis must point at the camera
        // within about a degree.
        EXPECT_GT(glm::dot(node.Forward(), towards), 0.9999f) << change;
    }
}

// Out of its pace a follower keeps its place, though what it follows moves; it is still placed when it never was, and
// when it is given something else to follow.
TEST_F(EffectComponentsTest, AFollowerOutOfItsPaceKeepsItsPlaceUnlessItFollowsSomethingNew) {
    auto& follow = node.AddComponent<FollowPosition>();
    follow.x = follow.y = follow.z = true;
    follow.targetTrans = Node::Create("Target");
    // The pace is shared, so a later row can make it due through the pointer the follower holds.
    follow.pace = std::make_shared<FollowPace>(FollowPace{.isDue = false});
    Node& other = Node::Create("Other");
    other.SetLocalPosition({-4, 0, 2});
    const struct {
        const char* change;
        std::function<void()> make;
        bool followed;
    } kChanges[] = {
        {"never placed", [] {}, true},
        {"the target moves", [&] { follow.targetTrans->SetLocalPosition({3, 0, 0}); }, false},
        {"another target", [&] { follow.targetTrans = other; }, true},
        {"it moves again", [&] { other.SetLocalPosition({0, 5, 0}); }, false},
        {"a node to look at", [&] { follow.lookAtTrans = Node::Create("Camera"); }, true},
        {"due again", [&] { follow.pace->isDue = true; }, true},
        {"no pace", [&] { follow.pace = nullptr; }, true},
        {"it moves without a pace", [&] { other.SetLocalPosition({1, 1, 1}); }, true},
    };
    // Carries the last place from row to row. When the other node moves to (0, 5, 0), the follower
    // stays at (-4, 0, 2); the row that gives it a node to look at then brings it to (0, 5, 0).
    Vec3 placed = node.Position();
    for (const auto& [change, make, followed] : kChanges) {
        make();
        Step();
        const Vec3 expected = followed ? follow.targetTrans->Position() : placed;
        EXPECT_LT(glm::distance(node.Position(), expected), 1e-4f) << change;
        placed = node.Position();
    }
}

TEST_F(EffectComponentsTest, AFollowerWithANearestDistanceLooksNoLargerCloserToWhatItFaces) {
    auto& follow = node.AddComponent<FollowPosition>();
    follow.lookAtTrans = Node::Create("Camera");
    follow.nearest = 9;
    const struct {
        float distance;
        float scale;
    } kCases[] = {{3, 1.0f / 3}, {9, 1}, {12, 1}, {4.5f, 0.5f}};
    // The scale is the distance over nearest, held to 1: 3 / 9 is a third, 4.5 / 9 a half, and 12
    // m gives 1. The last row shows that it shrinks again after a full size.
    for (const auto& [distance, scale] : kCases) {
        node.SetLocalPosition({0, 0, distance});
        Step();
        EXPECT_FLOAT_EQ(node.LocalScale().x, scale) << distance << " m away";
    }
    // Without a nearest distance the follower keeps the scale it was given.
    follow.nearest = 0;
    node.SetLocalScale(Vec3(2));
    node.SetLocalPosition({0, 0, 1});
    Step();
    EXPECT_EQ(node.LocalScale(), Vec3(2));
}

using BlurTest = Testing::GraphicsTest;

TEST_F(BlurTest, SpreadsThePictureWhileSwitchedOnAndReturnsItsBuffers) {
    // Comes before the component exists, which is then disabled by hand: the picture stays sharp.
    // The next RenderStart finds the component and turns it on.
    RapidBlurEffect::RenderStart();
    AddSquare("Unlit", Color::kWhite);
    camera.GetNode().AddComponent<RapidBlurEffect>().SetEnabled(false);
    // This point lies outside the square, so light here can only come from the blur.
    EXPECT_THAT(PixelAt(0.6f, 0), IsRgb(0, 0, 0));

    RapidBlurEffect::RenderStart();
    EXPECT_GT(PixelAt(0.6f, 0).r, 30);
    EXPECT_GT(PixelAt(0, 0.6f).r, 30);
    EXPECT_EQ(RenderTexture::LiveTemporaries(), 0);

    RapidBlurEffect::RenderEnd();
    EXPECT_THAT(PixelAt(0.6f, 0), IsRgb(0, 0, 0));
}

// Each program costs a software driver its build as the first blurred frame draws: the vertical and the horizontal
// passes share one, beside the one that samples down.
TEST_F(BlurTest, BlursBothWaysWithOneProgram) {
    AddSquare("Unlit", Color::kWhite);
    camera.GetNode().AddComponent<RapidBlurEffect>().SetEnabled(false);
    // Draws a plain frame, so that the program of the square is linked before the count is taken.
    PixelAt(0, 0);
    // The copy, with which a blurred frame is also drawn.
    Graphics::Blit(*RenderTexture::Temporary({kSide, kSide}), *RenderTexture::Temporary({kSide, kSide}));
    const size_t linked = GlProgram::LinkedCount();

    RapidBlurEffect::RenderStart();
    EXPECT_GT(PixelAt(0.6f, 0).r, 30);
    EXPECT_GT(PixelAt(0, 0.6f).r, 30);
    EXPECT_EQ(GlProgram::LinkedCount(), linked + 2);
    RapidBlurEffect::RenderEnd();
}

// A picture that is only shown blurred is drawn at the size the blur reduces the screen to, and must come out as the
// full picture does.
TEST_F(BlurTest, ACaptureDrawnAtTheReducedSizeLooksLikeAFullOne) {
    AddSquare("Unlit", Color::kWhite);
    camera.GetNode().AddComponent<RapidBlurEffect>().SetEnabled(false);
    app.Step(1.0 / 60);
    EXPECT_EQ(RapidBlurEffect::ReducedSize(), glm::ivec2(kSide)) << "while the blur is off";
    RapidBlurEffect::RenderStart();
    const glm::ivec2 reduced = RapidBlurEffect::ReducedSize();
    ASSERT_EQ(reduced, glm::ivec2(kSide / 4));
    const Rect screen{0, 0, kSide, kSide};
    const Image full = Utility::CommonFunc::CaptureCamera(nullptr, screen)->Pixels();
    const Image small = Utility::CommonFunc::CaptureCamera(nullptr, screen, reduced)->Pixels();
    RapidBlurEffect::RenderEnd();

    ASSERT_EQ(small.Width(), reduced.x);
    ASSERT_EQ(small.Height(), reduced.y);
    int worst = 0;
    for (int y = 0; y < reduced.y; ++y) {
        for (int x = 0; x < reduced.x; ++x) {
            // A reduced pixel covers 4 x 4 full ones and is compared with one from the middle: (3,
            // 8) with (14, 34). Red alone will do, as the picture is white on black.
            worst = std::max(worst, std::abs(small.At(x, y).r - full.At(x * 4 + 2, y * 4 + 2).r));
        }
    }
    EXPECT_LE(worst, 16);
    // Blurred, not merely smaller: light reaches past the square's edge.
    EXPECT_GT(small.At(3, 8).r, 30);
}

}  // namespace
}  // namespace Common
