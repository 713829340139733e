#include <GLES3/gl3.h>

#include <bit>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <tuple>

#include <fmt/format.h>
#include <qoi.h>
#include <stb/stb_image_write.h>

#include "engine/app/Host.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Polyline.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/StaticBatching.h"
#include "engine/render/StillLayers.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/GlProgram.h"
#include "tests/support/Allocations.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/WorldTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using Testing::IsRgb;
using RenderTest = Testing::GraphicsTest;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

std::shared_ptr<Texture> Plain(Color color) {
    return std::make_shared<Texture>(Image(1, 1, Color32::From(color)));
}

TEST_F(RenderTest, NearerSurfacesCoverAndBackFacesVanishUnlessMirrored) {
    AddSquare("Unlit", kBlue, {0.5f, 0.5f, 1});
    Node& near = AddSquare("Unlit", kRed, {0.25f, 0.25f, 0}).GetNode();
    EXPECT_THAT(PixelAt(0.5f, 0.5f), IsRgb(255, 0, 0));
    EXPECT_THAT(PixelAt(0.9f, 0.9f), IsRgb(0, 0, 255));
    EXPECT_THAT(PixelAt(-0.5f, 0.5f), IsRgb(0, 0, 0));

    near.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(PixelAt(0.5f, 0.5f), IsRgb(255, 0, 0));
    near.SetLocalEuler({0, 180, 0});
    EXPECT_THAT(PixelAt(0.5f, 0.5f), IsRgb(0, 0, 255));
}

// A depth that holds only its clearing passes every fragment, so the test is left to where something wrote it.
TEST_F(RenderTest, ALayerThatOnlyTestsDepthIsTestedOnceSomethingNearerHasWrittenIt) {
    AddSquare("Effect/Blend", kBlue, {0, 0, 1});
    EXPECT_THAT(PixelAt(0, 0), IsRgb(0, 0, 255));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST)) << "the layer, drawn last, was tested against a cleared depth";

    AddSquare("Unlit", kRed);
    EXPECT_THAT(PixelAt(0, 0), IsRgb(255, 0, 0));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
}

// The calls drawn while a rectangle is hidden leave its pixels as they were, and draw all around it.
TEST_F(RenderTest, WhatIsHiddenOfATargetIsLeftOutOfTheCallsDrawnIntoIt) {
    RenderTexture target({kSide, kSide});
    GlDevice& device = *GlDevice::Current();
    const auto whole = std::make_shared<Mesh>();
    whole->AddQuad({{-1, -1, 0}, {0, 0}}, {{-1, 1, 0}, {0, 1}}, {{1, 1, 0}, {1, 1}}, {{1, -1, 0}, {1, 0}});
    Material material("Effect/Blend");
    material.SetColor("_Color", kBlue);
    device.Begin(target, Color::kBlack, true);
    device.Hide({16, 8, 32, 24});
    device.Draw({.mesh = whole.get(), .material = &material}, {});
    device.Hide({0, 0, 0, 0});
    const Image hidden = device.ReadPixels(target);
    for (const auto& [x, y] : {std::pair{16, 8}, {47, 31}, {30, 20}}) {
        EXPECT_THAT(hidden.At(x, y), IsRgb(0, 0, 0)) << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{15, 20}, {48, 20}, {30, 7}, {30, 32}, {0, 0}, {63, 63}}) {
        EXPECT_THAT(hidden.At(x, y), IsRgb(0, 0, 255)) << x << ", " << y;
    }
    device.Draw({.mesh = whole.get(), .material = &material}, {});
    EXPECT_THAT(device.ReadPixels(target).At(30, 20), IsRgb(0, 0, 255));
}

TEST_F(RenderTest, SeeThroughThingsGoBySortingOrderThenQueueThenDistance) {
    AddSquare("Effect/Blend", kRed);
    MeshRenderer& far = AddSquare("Effect/Blend", kBlue, {0, 0, 1});
    EXPECT_THAT(PixelAt(0, 0), IsRgb(255, 0, 0));
    far.SharedMaterial()->SetQueue(3001);
    EXPECT_THAT(PixelAt(0, 0), IsRgb(0, 0, 255));
    far.sortingOrder = -1;
    EXPECT_THAT(PixelAt(0, 0), IsRgb(255, 0, 0));
}

TEST_F(RenderTest, CamerasDrawTheirLayersInOrderAndIntoTextures) {
    camera.layerMask = 1;
    Camera& preview = AddCamera();
    preview.depth = 9;
    preview.layerMask = 2;
    preview.backgroundColor = Color::kClear;
    preview.target = RenderTexture::Temporary({.width = 32, .height = 32, .depth = true, .samples = 2});
    AddSquare("Unlit", kGreen, {0, 0.5f, 0}).GetNode().SetLayer(1);

    AddSquare("Unlit", kBlue, {0, 0, 1});
    AddSquare("UI/Sprite", {}).properties.SetTexture(kMainTexture, preview.target);
    EXPECT_THAT(PixelAt(0, 0.25f), IsRgb(0, 255, 0));
    EXPECT_THAT(PixelAt(0, -0.25f), IsRgb(0, 0, 255));
    EXPECT_THAT(PixelAt(0, 0.75f), IsRgb(0, 0, 0));
    EXPECT_EQ(Graphics::Statistics().drawCalls, 3);

    preview.target = nullptr;
    preview.clearMode = ClearMode::Depth;
    EXPECT_THAT(PixelAt(0, 0.75f), IsRgb(0, 255, 0));
    EXPECT_THAT(PixelAt(0.45f, -0.45f), IsRgb(0, 0, 255));
}

TEST_F(RenderTest, WhatIsOutOfSightOrBeyondItsLayersDistanceIsCulled) {
    AddSquare("Unlit", kRed, {3, 0, 0});
    AddSquare("Unlit", kRed, {0, 0, 50}).GetNode().SetLayer(11);
    EXPECT_EQ(Graphics::Collect(camera, 1).calls.size(), 1u);
    camera.layerCullDistances[11] = 40;
    EXPECT_EQ(Graphics::Collect(camera, 1).calls.size(), 0u);
}

// A crowd's view holds thousands of calls, which would take fresh memory in every frame.
TEST_F(RenderTest, ACameraCollectsEachViewIntoTheListOfItsLastWithoutTakingMemory) {
    if (!Testing::CountsAllocations()) GTEST_SKIP() << "allocations are not counted in this build";
    MeshRenderer* squares[] = {&AddSquare("Unlit", kRed), &AddSquare("Unlit", kGreen, {0.5f, 0, 1}),
                               &AddSquare("Unlit", kBlue, {-0.5f, 0, 2})};
    const auto materials = [](const DrawList& list) {
        std::vector<const Material*> materials;
        for (const DrawCall& call : list.calls) materials.push_back(call.material);
        return materials;
    };
    const auto materialOf = [&](int square) -> const Material* { return squares[square]->SharedMaterial().get(); };
    Camera& other = AddCamera();
    other.layerMask = 1u << 11;
    squares[2]->GetNode().SetLayer(11);
    const DrawList& view = Graphics::Collect(camera, 1);
    EXPECT_EQ(materials(view), (std::vector{materialOf(0), materialOf(1), materialOf(2)}));
    Graphics::Collect(other, 1);

    squares[0]->GetNode().SetLocalPosition({5, 0, 0});
    const uint64_t before = Testing::AllocationCount();
    const DrawList& again = Graphics::Collect(camera, 1);
    const DrawList& otherView = Graphics::Collect(other, 1);
    EXPECT_EQ(Testing::AllocationCount() - before, 0u);
    EXPECT_EQ(&again, &view);
    EXPECT_EQ(materials(again), (std::vector{materialOf(1), materialOf(2)}));
    EXPECT_EQ(materials(otherView), (std::vector{materialOf(2)}));
}

// What is near a view is what may not keep still, since the next frame may show it.
TEST_F(RenderTest, WhatLiesJustOutsideAViewCountsAsNearIt) {
    MeshRenderer* squares[] = {&AddSquare("Unlit", kRed), &AddSquare("Unlit", kRed, {3, 0, 0}),
                               &AddSquare("Unlit", kRed, {8, 0, 0}), &AddSquare("Unlit", kRed, {0, 0, 50})};
    squares[3]->GetNode().SetLayer(11);
    const auto near = [&] {
        std::vector<bool> near;
        for (const MeshRenderer* square : squares) near.push_back(square->IsNearView());
        return near;
    };
    camera.layerCullDistances[11] = 52;
    PixelAt(0, 0);
    EXPECT_EQ(near(), (std::vector{true, true, false, true}));
    camera.layerCullDistances[11] = 40;
    PixelAt(0, 0);
    EXPECT_EQ(near(), (std::vector{true, true, false, false}));

    app.Step(1.0 / 60, false);
    app.Step(1.0 / 60, false);
    EXPECT_EQ(near(), (std::vector{true, true, true, true})) << "while frames go undrawn";
}

// Renderers that show as one note together whether any of them was near a view, as each would have told of itself.
TEST_F(RenderTest, RenderersThatShareANoteOfNearViewsFindInItWhetherAnyOfThemWasNearOne) {
    MeshRenderer* squares[] = {&AddSquare("Unlit", kRed, {3, 0, 0}), &AddSquare("Unlit", kRed, {8, 0, 0})};
    const auto note = std::make_shared<NearViewNote>();
    for (MeshRenderer* square : squares) square->nearViewNote = note;
    PixelAt(0, 0);
    EXPECT_TRUE(note->IsNearView()) << "one of them lies just outside the view";
    squares[0]->GetNode().SetLocalPosition({8, 0, 0});
    PixelAt(0, 0);
    EXPECT_FALSE(note->IsNearView()) << "both lie far outside it";

    app.Step(1.0 / 60, false);
    app.Step(1.0 / 60, false);
    EXPECT_TRUE(note->IsNearView()) << "while frames go undrawn";
}

// What shows small may be worked on less, by how much of a view's height it takes in whichever view shows it largest.
TEST_F(RenderTest, ARenderersShareOfTheViewIsItsBoundsAgainstTheViewsHeightInTheViewThatShowsItLargest) {
    camera.orthographic = false;
    camera.fieldOfView = 90;
    MeshRenderer* squares[] = {&AddSquare("Unlit", kRed), &AddSquare("Unlit", kRed, {0, 0, 5}),
                               &AddSquare("Unlit", kRed, {20, 0, 0})};
    const float radius = squares[0]->WorldBounds()->radius;
    const auto shares = [&] {
        std::vector<float> shares;
        for (const MeshRenderer* square : squares) shares.push_back(square->ShareOfView());
        return shares;
    };
    EXPECT_EQ(shares(), (std::vector<float>{1, 1, 1})) << "while frames go undrawn";

    // At 90 degrees, the view's half height is the distance.
    PixelAt(0, 0);
    EXPECT_THAT(shares(), ElementsAre(FloatNear(radius / 5, 1e-5f), FloatNear(radius / 10, 1e-5f), 0));

    Camera& nearer = AddCamera();
    nearer.orthographicSize = 2 * radius;
    nearer.GetNode().SetLocalPosition({0, 0, 3});
    PixelAt(0, 0);
    EXPECT_THAT(shares(), ElementsAre(FloatNear(radius / 5, 1e-5f), FloatNear(0.5f, 1e-5f), 0))
        << "the nearer view shows the far square at half its height, and the near one behind it";

    camera.GetNode().SetLocalPosition({0, 0, -0.1f});
    PixelAt(0, 0);
    EXPECT_THAT(shares(), ElementsAre(FloatNear(radius / camera.nearPlane, 1e-4f), FloatNear(0.5f, 1e-5f), 0))
        << "a view from within the bounds is filled by them";
}

TEST_F(RenderTest, AViewsCallsGoOpaqueNearToFarThenSeeThroughFarToNearAndTiesKeepTheRenderersOrder) {
    struct Case {
        int queue;
        int sortingOrder;
        float z;
    };
    // In the order of the renderers; the expected order of drawing goes by name.
    const std::vector<std::pair<char, Case>> cases = {
        {'h', {3000, 0, 1}},    {'c', {2000, 0, 2}},      {'a', {2000, -3, 4}}, {'f', {2500, 0, 0}},
        {'i', {3000, 0, 0.5f}}, {'g', {3000, -70000, 3}}, {'k', {2501, 7, -2}}, {'d', {2000, 0, 2}},
        {'b', {1000, 0, 3}},    {'j', {4000, 0, 4}},      {'e', {2400, 0, -4}}, {'l', {2501, 7, -2}},
    };
    std::map<const Material*, char> names;
    for (const auto& [name, place] : cases) {
        MeshRenderer& renderer = AddSquare("Unlit", kRed, {0, 0, place.z});
        renderer.SharedMaterial()->SetQueue(place.queue);
        renderer.sortingOrder = place.sortingOrder;
        names[renderer.SharedMaterial().get()] = name;
    }
    std::string order;
    for (const DrawCall& call : Graphics::Collect(camera, 1).calls) order += names.at(call.material);
    EXPECT_EQ(order, "abcdefghijkl");
}

// Many calls, whose orders and distances differ in every byte and also tie, against the rule itself: each call goes
// before the next by sorting order, queue and distance, or ties with it and comes from an earlier renderer.
TEST_F(RenderTest, ACrowdOfCallsGoesInDrawingOrder) {
    std::mt19937 random(11);
    const int queues[] = {1000, 2000, 2450, 2500, 2501, 3000, 4000, 70000};
    const int sortingOrders[] = {-70000, -1, 0, 3, 300};
    // Some on a coarse grid, some anywhere, and some a few steps of the last bits apart, from the camera at z = -5.
    const auto z = [&](int kind) {
        if (kind == 0) return std::uniform_int_distribution(-16, 80)(random) / 4.0f;
        if (kind == 1) return std::uniform_real_distribution(-4.0f, 20.0f)(random);
        return std::bit_cast<float>(std::bit_cast<uint32_t>(20.0f) + static_cast<uint32_t>(random() % 1024)) - 5;
    };
    std::map<const Material*, int> renderers;
    std::vector<std::reference_wrapper<MeshRenderer>> squares;
    for (int index = 0; index < 300; ++index) {
        MeshRenderer& renderer = AddSquare("Unlit", kRed, {0, 0, z(index % 3)});
        squares.emplace_back(renderer);
        renderer.SharedMaterial()->SetQueue(queues[random() % std::size(queues)]);
        renderer.sortingOrder = sortingOrders[random() % std::size(sortingOrders)];
        renderers[renderer.SharedMaterial().get()] = index;
    }
    const auto order = [&](const DrawCall& call) {
        const bool opaque = call.queue <= RenderQueue::kLastOpaque;
        return std::tuple(!opaque, call.sortingOrder, call.queue, opaque ? call.distance : -call.distance,
                          renderers.at(call.material));
    };
    // The next views of the camera: as they were, then with some renderers moved past others, as a crowd's next
    // frames are.
    std::vector<MeshRenderer*> moving;
    for (auto& [material, index] : renderers) {
        if (index % 5 == 0) moving.push_back(&squares[index].get());
    }
    for (const char* view : {"the first", "the same", "some moved", "moved back"}) {
        const std::vector<DrawCall> calls = Graphics::Collect(camera, 1).calls;
        ASSERT_EQ(calls.size(), renderers.size()) << view;
        for (size_t index = 1; index < calls.size(); ++index) {
            EXPECT_LT(order(calls[index - 1]), order(calls[index])) << "at call " << index << " of " << view;
        }
        if (view == std::string_view("the same")) {
            for (MeshRenderer* renderer : moving) renderer->GetNode().SetLocalPosition({0, 0, z(1)});
        }
        if (view == std::string_view("some moved")) {
            for (MeshRenderer* renderer : moving) renderer->GetNode().SetLocalPosition({0, 0, z(0)});
        }
    }
}

// A view reads its renderers from lists of their layers; ties still go by the order in which they were enabled.
TEST_F(RenderTest, AViewSeesTheRenderersOnItsLayersWhereverTheyMoveInTheOrderOfTheirEnabling) {
    camera.layerMask = 1u << 0 | 1u << 3;
    std::map<const Material*, char> names;
    std::vector<MeshRenderer*> squares;
    for (const auto& [name, layer] : {std::pair{'a', 0}, {'b', 3}, {'c', 0}, {'d', 7}}) {
        squares.push_back(&AddSquare("Unlit", kRed));
        squares.back()->GetNode().SetLayer(layer);
        names[squares.back()->SharedMaterial().get()] = name;
    }
    const auto seen = [&] {
        std::string order;
        for (const DrawCall& call : Graphics::Collect(camera, 1).calls) order += names.at(call.material);
        return order;
    };
    EXPECT_EQ(seen(), "abc");

    const std::vector<std::function<void()>> changes = {
        [&] { squares[1]->GetNode().SetLayer(5); },
        [&] { squares[1]->GetNode().SetLayer(3); },
        [&] { squares[3]->GetNode().SetLayerOfTree(0); },
        [&] { squares[0]->GetNode().SetLayer(40); },
        [&] { squares[0]->GetNode().SetLayer(3); },
        [&] { squares[0]->SetEnabled(false); },
        [&] { squares[0]->SetEnabled(true); },
        [&] { squares[2]->GetNode().SetActive(false); },
        [&] { squares[2]->GetNode().SetLayer(7); },
        [&] { squares[2]->GetNode().SetActive(true); },
    };
    const std::vector<std::string> expected = {"ac", "abc", "abcd", "bcd", "abcd", "bcd", "bcda", "bda", "bda", "bda"};
    for (size_t step = 0; step < changes.size(); ++step) {
        changes[step]();
        EXPECT_EQ(seen(), expected[step]) << "after change " << step;
    }
}

TEST_F(RenderTest, ScreenPointsAgreeWithWhatIsDrawn) {
    camera.orthographic = false;
    camera.GetNode().SetLocalScale(Vec3(0));
    camera.GetNode().SetLocalEuler({10, -15, 0});
    const Vec3 place(0.3f, 0.4f, 1);
    AddSquare("Unlit", kRed, place);

    const Vec3 onScreen = camera.WorldToScreen(place);
    app.Draw();
    EXPECT_THAT(app.Screenshot().At(onScreen.x, onScreen.y), IsRgb(255, 0, 0));
    EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), place), 1e-4f);
    const Ray ray = camera.ScreenToRay(onScreen);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, place)), place), 1e-3f);
}

TEST_F(RenderTest, LightsLightmapsFogAndSkyShow) {
    Lighting& lighting = Lighting::Current();
    lighting.ambientFromAbove = lighting.ambientFromBelow = Color::kBlack;
    MeshRenderer& wall = AddSquare("Lit", Color::kWhite);
    auto& light = Node::Create("Sun").AddComponent<Light>();
    light.color = kRed;
    EXPECT_THAT(PixelAt(0, 0), IsRgb(255, 0, 0));
    light.GetNode().SetLocalEuler({0, 180, 0});
    EXPECT_THAT(PixelAt(0, 0), IsRgb(0, 0, 0));

    auto& lamp = Node::Create("Lamp").AddComponent<Light>();
    lamp.kind = LightKind::Point;
    lamp.GetNode().SetLocalPosition({0, 0, -1});
    EXPECT_GT(PixelAt(0, 0).g, 100);

    lighting.lightmaps = {{.color = Plain({0, 0.25f, 0})}};
    wall.lightmapIndex = 0;
    EXPECT_THAT(PixelAt(0, 0), IsRgb(0, 128, 0));
    lighting.fog = {.enabled = true, .color = kBlue, .endDistance = 10};
    EXPECT_THAT(PixelAt(0, 0), IsRgb(0, 64, 128));

    lighting.sky = std::make_shared<Material>("Sky");
    lighting.sky->SetColor("_HorizonColor", kRed);
    EXPECT_THAT(PixelAt(0.9f, 0), IsRgb(255, 0, 0));
    EXPECT_THAT(PixelAt(0, 0), IsRgb(0, 64, 128));
}

/// Draws into a texture, or straight into the window, whose picture of the still scenery is kept as the window keeps
/// its pixels; at the least size of the game's window. The wall's top and bottom edges fall on the centres of rows of
/// pixels, which a picture drawn upside down would put a row off.
class StillSceneryTest : public Testing::GraphicsTest, public testing::WithParamInterface<Display> {
protected:
    StillSceneryTest() : GraphicsTest(GetParam(), 480, 270) {}
};

// Where the processor draws, the opaque calls of a view that keep still are drawn once, with the sky, into a picture
// that keeps its depth, and each frame starts from it: what moves behind them stays hidden behind them, the frame is
// the one that drawing every call gives, and a change among them shows in the very next frame.
TEST_P(StillSceneryTest, IsDrawnFromAPictureThatKeepsItsDepth) {
    Lighting::Current().sky = std::make_shared<Material>("Sky");
    MeshRenderer& wall = AddSquare("Unlit", kRed, {-0.25f, 0, 0});
    AddSquare("Unlit", kBlue, {0.5f, 0.5f, 2});
    Node& walker = AddSquare("Unlit", Color::kWhite, {0.25f, 0, 1}).GetNode();
    // The walker moves to and fro in every frame, and so never joins the picture.
    int frame = 0;
    const auto step = [&] {
        walker.SetLocalPosition({frame++ % 2 == 0 ? 0.25f : 0.3f, 0, 1});
        app.Step(1.0 / 60);
        return app.Screenshot();
    };
    const Image drawn = step();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 4);
    Image shot;
    while (frame < StillLayers::kSettlingFrames + 5) shot = step();
    ASSERT_EQ(frame % 2, 1) << "the last frame has the walker where the first had it";
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2) << "the frame did not start from the picture";
    EXPECT_TRUE(std::ranges::equal(shot.Pixels(), drawn.Pixels()))
        << "the picture shows otherwise than drawing every call";
    const auto at = [&](float x, float y) {
        const Vec3 point = camera.WorldToScreen({x, y, 0});
        return shot.At(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    EXPECT_THAT(at(0, 0), IsRgb(255, 0, 0)) << "the walker showed through the wall in front of it";
    EXPECT_THAT(at(0.5f, -0.2f), IsRgb(255, 255, 255));

    wall.SharedMaterial()->SetColor("_Color", kGreen);
    shot = step();
    EXPECT_THAT(at(-0.4f, 0), IsRgb(0, 255, 0));
}

// A frame that starts from the still scenery takes its depth only where the calls that move may test or write it, and
// what is see-through there is tested against the scenery's depth, not against what moved away from it since.
TEST_P(StillSceneryTest, IsTestedAgainstTheDepthOfThePictureWhereverACallThatMovesTestsIt) {
    AddSquare("Unlit", kBlue, {0.5f, 0.5f, 2});
    Node& walker = AddSquare("Unlit", Color::kWhite, {-0.5f, 0, 0.5f}).GetNode();
    walker.SetLocalScale(Vec3(0.4f));
    AddSquare("Effect/Blend", kGreen, {-0.5f, 0, 1}).GetNode().SetLocalScale(Vec3(0.2f));
    const auto at = [&](const Image& shot, float x) {
        const Vec3 point = camera.WorldToScreen({x, 0, 0});
        return shot.At(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    // In front of the glass in even frames, and away from it in odd ones.
    for (int frame = 0; frame < 2 * StillLayers::kSettlingFrames + 1; ++frame) {
        walker.SetLocalPosition({frame % 2 == 0 ? -0.5f : 0.5f, 0, 0.5f});
        app.Step(1.0 / 60);
        const Image shot = app.Screenshot();
        ASSERT_THAT(at(shot, -0.5f), frame % 2 == 0 ? IsRgb(255, 255, 255) : IsRgb(0, 255, 0)) << "frame " << frame;
    }
    EXPECT_LE(Graphics::Statistics().drawCalls, 3) << "the frame did not start from the picture";
}

// A view that moves and comes to rest elsewhere leaves every call as it was, but not its pixels: the picture drawn
// before it moved is not the frame's start once the calls have kept still again.
TEST_P(StillSceneryTest, IsDrawnAgainForAViewThatCameToRestElsewhere) {
    AddSquare("Unlit", kRed, {-0.25f, 0, 0});
    AddSquare("Unlit", kBlue, {0.5f, 0.5f, 2});
    AddSquare("Unlit", Color::kWhite, {0.25f, 0, 1}).GetNode().SetLocalScale(Vec3(0.4f));
    const auto settle = [&] {
        for (int frame = 0; frame < 2 * StillLayers::kSettlingFrames; ++frame) app.Step(1.0 / 60);
        EXPECT_EQ(Graphics::Statistics().drawCalls, 1) << "the frame did not start from the picture";
        return app.Screenshot();
    };
    settle();
    camera.GetNode().SetLocalPosition(camera.GetNode().LocalPosition() + Vec3(0.3f, 0.1f, 0));
    const Image still = settle();
    Graphics::DrawFromStillPictures(false);
    app.Step(0);
    Graphics::DrawFromStillPictures(true);
    EXPECT_GT(Graphics::Statistics().drawCalls, 1);
    EXPECT_TRUE(std::ranges::equal(still.Pixels(), app.Screenshot().Pixels()))
        << "the frame shows the view from where the camera stood before";
}

INSTANTIATE_TEST_SUITE_P(RenderTest, StillSceneryTest, testing::Values(Display::Offscreen, Display::Window),
                         [](const auto& info) {
                             return info.param == Display::Window ? "IntoAWindow" : "IntoATexture";
                         });

/// Draws straight into a window, at the least size of the game's window.
class WindowRenderTest : public Testing::GraphicsTest {
protected:
    WindowRenderTest() : GraphicsTest(Display::Window, 480, 270) {}
};

// A camera drawn over another that clears only its depth, as the interface's does over the scene, finds that depth
// cleared wherever its calls test or write it: in the first frame, and in those that start from the still scenery.
TEST_F(WindowRenderTest, ACameraThatClearsOnlyItsDepthDrawsAsIfNothingWereBelow) {
    camera.layerMask = 1;
    AddSquare("Unlit", kRed, {0, 0, 0});
    Camera& overlay = AddCamera();
    overlay.depth = 1;
    overlay.layerMask = 2;
    overlay.clearMode = ClearMode::Depth;
    // Behind the scene's square, and the blended one behind the overlay's opaque square, as far as depths go.
    MeshRenderer& behind = AddSquare("Effect/Blend", kGreen, {0.25f, 0, 3});
    MeshRenderer& opaque = AddSquare("Unlit", kBlue, {-0.25f, 0, 2});
    for (Renderer* renderer : std::initializer_list<Renderer*>{&behind, &opaque}) renderer->GetNode().SetLayer(1);

    for (int frame = 0; frame < StillLayers::kSettlingFrames + 2; ++frame) {
        app.Step(1.0 / 60);
        const Image shot = app.Screenshot();
        const auto at = [&](float x, float y) {
            const Vec3 point = camera.WorldToScreen({x, y, 0});
            return shot.At(static_cast<int>(point.x), static_cast<int>(point.y));
        };
        ASSERT_THAT(at(-0.2f, 0), IsRgb(0, 0, 255))
            << "the overlay was tested against the scene's depth, frame " << frame;
        ASSERT_THAT(at(0.5f, 0), IsRgb(0, 255, 0)) << "frame " << frame;
        ASSERT_THAT(at(0.1f, 0), IsRgb(0, 0, 255))
            << "the blended square showed in front of the opaque one, frame " << frame;
    }
}

// Where the interface's camera comes next and its first layers keep still over still scenery, the frame starts from a
// picture of the scenery with those layers laid over it, and lays them again only where something that moves below
// them may have drawn: the frame looks as drawing every call does, the layers over the walker as over the wall.
TEST_F(WindowRenderTest, AStillInterfaceOverStillSceneryIsLaidAgainOnlyWhereSomethingMovesBelowIt) {
    camera.layerMask = 1;
    AddSquare("Unlit", kRed, {-0.25f, 0, 0});
    AddSquare("Unlit", kBlue, {0.5f, 0.5f, 2});
    Node& walker = AddSquare("Unlit", Color::kWhite, {0.25f, 0, 1}).GetNode();
    walker.SetLocalScale(Vec3(0.4f));
    Camera& overlay = AddCamera();
    overlay.depth = 1;
    overlay.layerMask = 2;
    overlay.clearMode = ClearMode::Depth;
    // One glass over the walker's way, one over the blue square alone, drawn as the interface's sprites are.
    std::vector<MeshRenderer*> glasses;
    for (const Vec3 place : {Vec3(0.3f, -0.1f, 1), Vec3(-0.6f, 0.3f, 1)}) {
        MeshRenderer& glass = AddSquare("UI/Sprite", Color::kWhite, place);
        glass.SharedMaterial()->SetTexture("_MainTex", Plain(Color{0, 1, 0, 0.5f}));
        glass.GetNode().SetLayer(1);
        glasses.push_back(&glass);
    }
    int frame = 0;
    const auto step = [&] {
        walker.SetLocalPosition({frame++ % 2 == 0 ? 0.25f : 0.35f, 0, 1});
        app.Step(1.0 / 60);
        return app.Screenshot();
    };
    const Image drawn = step();
    EXPECT_EQ(Graphics::Statistics().overlaidViews, 0);
    Image shot;
    while (frame < StillLayers::kSettlingFrames + 5) shot = step();
    ASSERT_EQ(frame % 2, 1) << "the last frame has the walker where the first had it";
    EXPECT_EQ(Graphics::Statistics().overlaidViews, 1) << "the frame did not start from the overlaid scenery";
    int worst = 0;
    for (size_t pixel = 0; pixel < drawn.Pixels().size(); ++pixel) {
        const Color32 one = drawn.Pixels()[pixel], other = shot.Pixels()[pixel];
        for (const auto channel : {&Color32::r, &Color32::g, &Color32::b})
            worst = std::max(worst, std::abs(one.*channel - other.*channel));
    }
    EXPECT_LE(worst, 2) << "the frame shows otherwise than drawing every call";

    // A change of the layers shows where nothing moves below them, once they have kept still again too.
    glasses[1]->SharedMaterial()->SetTexture("_MainTex", Plain(Color{1, 0, 0, 0.5f}));
    while (frame < 2 * StillLayers::kSettlingFrames + 10) shot = step();
    EXPECT_EQ(Graphics::Statistics().overlaidViews, 1);
    const Vec3 overBlack = camera.WorldToScreen({-0.95f, 0.7f, 1});
    EXPECT_THAT(shot.At(static_cast<int>(overBlack.x), static_cast<int>(overBlack.y)), IsRgb(128, 0, 0));
}

TEST_F(RenderTest, ASkinFollowsReboundBonesAndBlendShapes) {
    auto& skinned = Node::Create("Skin").AddComponent<SkinnedMeshRenderer>();
    skinned.materials = {std::make_shared<Material>("Unlit")};
    skinned.mesh = Square();
    skinned.mesh->skin.assign(4, {.joints = {1}});
    skinned.mesh->bindPoses = {Mat4(1), Mat4(1)};
    skinned.mesh->blendShapes = {{"up", std::vector(4, Vec3(0, 2, 0)), {}}};
    Node& root = Node::Create("Root");
    Node& arm = Node::Create("Arm");
    arm.SetLocalPosition({0.5f, 0, 0});

    skinned.bones = {root, arm};
    EXPECT_THAT(PixelAt(0.9f, 0), IsRgb(255, 255, 255));
    skinned.SetBlendShapeWeight(skinned.BlendShapeIndex("up"), 25);
    EXPECT_THAT(PixelAt(0.9f, 0.9f), IsRgb(255, 255, 255));
    EXPECT_THAT(PixelAt(0.9f, -0.1f), IsRgb(0, 0, 0));

    arm.Destroy();
    EXPECT_THAT(PixelAt(-0.4f, 0.9f), IsRgb(255, 255, 255));
}

// A crowd that came in under a loading screen would otherwise make all its poses in the first frame that draws it.
TEST_F(RenderTest, ASkinThatIsEnabledWithItsMeshIsDrawnTheFirstTimeWithoutTakingMemory) {
    if (!Testing::CountsAllocations()) GTEST_SKIP() << "allocations are not counted in this build";
    Node& standIn = AddSquare("Unlit", kRed).GetNode();
    Graphics::Collect(camera, 1);
    standIn.SetActive(false);

    Node& node = Node::Create("Skin");
    node.SetActive(false);
    auto& skin = node.AddComponent<SkinnedMeshRenderer>();
    skin.materials = {std::make_shared<Material>("Unlit")};
    skin.mesh = Square();
    skin.mesh->skin.assign(4, {.joints = {1}});
    skin.mesh->bindPoses.assign(30, Mat4(1));
    skin.bones = {node};
    node.SetActive(true);
    const uint64_t before = Testing::AllocationCount();
    const DrawList& view = Graphics::Collect(camera, 1);
    EXPECT_EQ(Testing::AllocationCount() - before, 0u);
    ASSERT_EQ(view.calls.size(), 1u);
    EXPECT_EQ(view.calls[0].bones.size(), 30u);
}

TEST_F(RenderTest, BlendShapesThatMoveSomeVerticesReshapeFromTheMeshAtEveryChangeOfWeights) {
    const auto deltas = [](std::initializer_list<std::pair<size_t, Vec3>> moved) {
        std::vector<Vec3> all(6, Vec3(0));
        for (const auto& [index, delta] : moved) all[index] = delta;
        return all;
    };
    const auto makeFace = [&](float width) {
        auto mesh = std::make_shared<Mesh>();
        for (int i = 0; i < 6; ++i) mesh->vertices.push_back({.position = {i * width, 0, 0}, .uv = {i, 1}});
        mesh->normals.assign(6, Vec3(0, 0, -1));
        // The brow moves the second and fourth vertices and tilts the third's normal; the smile only the fifth; the
        // last shape is flat.
        mesh->blendShapes = {{"brow", deltas({{1, {0, 1, 0}}, {3, {0, 2, 0}}}), deltas({{2, {1, 0, 0}}})},
                             {"smile", deltas({{4, {0, 0, 4}}}), {}},
                             {"flat", deltas({}), deltas({})}};
        return mesh;
    };
    auto& face = Node::Create("Face").AddComponent<SkinnedMeshRenderer>();
    face.mesh = makeFace(1);
    const int brow = face.BlendShapeIndex("brow");
    const int smile = face.BlendShapeIndex("smile");

    const auto expectShape = [&](float browShare, float smileShare) {
        const Mesh& shaped = face.ShapedMesh();
        for (size_t i = 0; i < 6; ++i) {
            const Vec3 moved = face.mesh->vertices[i].position + face.mesh->blendShapes[0].positions[i] * browShare +
                               face.mesh->blendShapes[1].positions[i] * smileShare;
            EXPECT_EQ(shaped.vertices[i].position, moved) << "vertex " << i;
            EXPECT_EQ(shaped.vertices[i].uv, face.mesh->vertices[i].uv) << "vertex " << i;
            EXPECT_EQ(shaped.normals[i], face.mesh->normals[i] + face.mesh->blendShapes[0].normals[i] * browShare)
                << "normal " << i;
        }
    };
    face.SetBlendShapeWeight(brow, 100);
    expectShape(1, 0);
    face.SetBlendShapeWeight(smile, 50);
    face.SetBlendShapeWeight(brow, 25);
    expectShape(0.25f, 0.5f);
    face.SetBlendShapeWeight(brow, 0);
    face.SetBlendShapeWeight(face.BlendShapeIndex("flat"), 100);
    expectShape(0, 0.5f);

    // Another mesh is shaped from its own vertices.
    face.mesh = makeFace(2);
    expectShape(0, 0.5f);

    // And a shape given to the mesh later moves its own vertices.
    face.mesh->blendShapes.push_back({"wink", deltas({{5, {0, 0, 1}}}), {}});
    face.SetBlendShapeWeight(face.BlendShapeIndex("wink"), 100);
    EXPECT_EQ(face.ShapedMesh().vertices[5].position, face.mesh->vertices[5].position + Vec3(0, 0, 1));
    EXPECT_EQ(face.ShapedMesh().vertices[4].position, face.mesh->vertices[4].position + Vec3(0, 0, 2));

    // Another face on the same mesh is shaped by its own weights alone.
    auto& twin = Node::Create("Twin").AddComponent<SkinnedMeshRenderer>();
    twin.mesh = face.mesh;
    twin.SetBlendShapeWeight(brow, 100);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(twin.ShapedMesh().vertices[i].position,
                  face.mesh->vertices[i].position + face.mesh->blendShapes[0].positions[i])
            << "vertex " << i;
    }
    EXPECT_EQ(face.ShapedMesh().vertices[5].position, face.mesh->vertices[5].position + Vec3(0, 0, 1));
}

// A face shaped again after each change of a few weights ends, to the bit, as one shaped afresh with the same weights,
// also where shapes that moved overlap shapes that did not, and where a weight goes back to 0.
TEST_F(RenderTest, ReshapingAfterAChangeOfWeightsMatchesAFreshShapeToTheBit) {
    constexpr size_t kVertices = 40;
    Random random(7);
    auto mesh = std::make_shared<Mesh>();
    for (size_t i = 0; i < kVertices; ++i) mesh->vertices.push_back({.position = {random.Range(-1.f, 1.f), 0.1f, 0}});
    mesh->normals.assign(kVertices, Vec3(0, 0, -1));
    // Runs that overlap each other, some without normals, one flat.
    for (const auto [first, end] : {std::pair(0, 12), {8, 30}, {10, 14}, {25, 40}, {0, 40}, {3, 4}, {0, 0}}) {
        BlendShape& shape = mesh->blendShapes.emplace_back();
        shape.positions.assign(kVertices, Vec3(0));
        for (int i = first; i < end; ++i) shape.positions[i] = {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), 0.3f};
        if (first % 2 == 0) shape.normals = shape.positions;
    }
    auto& face = Node::Create("Face").AddComponent<SkinnedMeshRenderer>();
    face.mesh = mesh;
    face.ShapeAhead();
    EXPECT_EQ(face.ShapedMesh().vertices[5].position, mesh->vertices[5].position);

    std::vector<float> weights(mesh->blendShapes.size(), 0);
    for (int change = 0; change < 200; ++change) {
        for (int shapes = random.Range(1, 3); shapes > 0; --shapes) {
            const int index = random.Range(0, static_cast<int>(weights.size()));
            weights[index] = random.Value() < 0.3f ? 0 : random.Range(-50.f, 120.f);
            face.SetBlendShapeWeight(index, weights[index]);
        }
        auto& fresh = Node::Create("Fresh").AddComponent<SkinnedMeshRenderer>();
        fresh.mesh = mesh;
        for (size_t index = 0; index < weights.size(); ++index)
            fresh.SetBlendShapeWeight(static_cast<int>(index), weights[index]);
        const Mesh& shaped = face.ShapedMesh();
        const Mesh& expected = fresh.ShapedMesh();
        for (size_t i = 0; i < kVertices; ++i) {
            ASSERT_EQ(shaped.vertices[i].position, expected.vertices[i].position)
                << "change " << change << " vertex " << i;
            ASSERT_EQ(shaped.normals[i], expected.normals[i]) << "change " << change << " normal " << i;
        }
        fresh.GetNode().Destroy();
    }
}

TEST_F(RenderTest, CombiningStaticMeshesKeepsThePictureInFewerCalls) {
    Node& stage = Node::Create("Stage");
    stage.SetLocalPosition({0.1f, 0, 0});
    const auto material = std::make_shared<Material>("Lit");
    for (const float x : {-0.6f, 0.0f, 0.6f}) {
        MeshRenderer& piece = AddSquare("Lit", {}, {x, x, x});
        piece.GetNode().SetParent(stage);
        piece.GetNode().SetLocalScale({x < 0 ? -0.5f : 0.5f, 0.5f, 1});
        piece.materials = {material};
        piece.isStatic = true;
    }
    app.Draw();
    const Image before = app.Screenshot();
    CombineStaticMeshes(stage);
    app.Draw();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    EXPECT_TRUE(std::ranges::equal(app.Screenshot().Pixels(), before.Pixels()));
}

TEST_F(RenderTest, ChangedPixelsReachTheDeviceAndEffectsClipToTheirArea) {
    const auto texture = std::make_shared<Texture>(2, 2);
    texture->filter = TextureFilter::Point;
    Material& material = *AddSquare("Effect/Additive 1", {}).SharedMaterial();
    material.SetMainTexture(texture);
    EXPECT_THAT(PixelAt(0.25f, 0.25f), IsRgb(0, 0, 0));
    texture->SetPixels(1, 1, Image(5, 5, Color32::From(kGreen)));
    EXPECT_THAT(PixelAt(0.25f, 0.25f), IsRgb(0, 255, 0));
    EXPECT_THAT(PixelAt(0.25f, -0.25f), IsRgb(0, 0, 0));

    material.SetVector("_Area", {-1, -1, 0.2f, 1});
    EXPECT_THAT(PixelAt(0.1f, 0.25f), IsRgb(0, 255, 0));
    EXPECT_THAT(PixelAt(0.3f, 0.25f), IsRgb(0, 0, 0));
}

// Each linked program costs a software driver a megabyte or more: a variant links one only where the source asks about
// what makes it one. A texture drawn into is premultiplied, which only the interface's shaders read.
TEST_F(RenderTest, VariantsThatTheSourceCannotTellApartShareAProgram) {
    auto drawnInto = RenderTexture::Temporary({.width = 4, .height = 4});
    Material& material = *AddSquare("Unlit", kRed).SharedMaterial();
    material.SetMainTexture(Plain(kGreen));
    PixelAt(0, 0);
    const size_t linked = GlProgram::LinkedCount();
    material.SetMainTexture(drawnInto);
    PixelAt(0, 0);
    EXPECT_EQ(GlProgram::LinkedCount(), linked) << "Unlit reads no premultiplied texture";

    Material& widget = *AddSquare("UI/Sprite", kRed, {0, 0, -0.1f}).SharedMaterial();
    widget.SetMainTexture(Plain(kGreen));
    PixelAt(0, 0);
    const size_t withWidget = GlProgram::LinkedCount();
    widget.SetMainTexture(drawnInto);
    PixelAt(0, 0);
    EXPECT_EQ(GlProgram::LinkedCount(), withWidget + 1) << "a widget reads it";
}

// The compiler's built-in functions are let go once frames have gone by without linking a program after one did, and
// made again for a shader first drawn later.
TEST_F(RenderTest, AFrameThatLinksLetsTheCompilerGoAndALaterShaderStillCompiles) {
    AddSquare("Unlit", kRed);
    EXPECT_THAT(PixelAt(0, 0), IsRgb(255, 0, 0));
    for (int frame = 1; frame < GlDevice::kFramesBeforeCompilerGoes; ++frame) PixelAt(0, 0);
    EXPECT_TRUE(GlDevice::Current()->ReleaseCompiler()) << "the last of the quiet frames lets it go";
    EXPECT_FALSE(GlDevice::Current()->ReleaseCompiler()) << "and only once";

    const size_t linked = GlProgram::LinkedCount();
    AddSquare("Effect/Additive", kGreen, {0, 0, -0.1f});
    EXPECT_THAT(PixelAt(0, 0), IsRgb(255, 255, 0));
    EXPECT_GT(GlProgram::LinkedCount(), linked);
    EXPECT_FALSE(GlDevice::Current()->ReleaseCompiler());
}

// Clothes are drawn both with a texture and without: a shader that asks for it samples the white texture where a draw
// has none, so that both draw with one program and an untextured draw keeps its whole colour.
TEST_F(RenderTest, AShaderThatSamplesWhiteWhenUntexturedDrawsBothWaysWithOneProgram) {
    Shader::Register(
        std::make_shared<Shader>("#pragma name Bare\n#pragma untextured white\n#pragma include Effect", "bare.shader"));
    Material& material = *AddSquare("Bare", {1, 1, 1}).SharedMaterial();
    EXPECT_THAT(PixelAt(0, 0), IsRgb(255, 255, 255));
    const size_t linked = GlProgram::LinkedCount();
    material.SetMainTexture(Plain(kGreen));
    EXPECT_THAT(PixelAt(0, 0), IsRgb(0, 255, 0));
    EXPECT_EQ(GlProgram::LinkedCount(), linked);
}

TEST_F(RenderTest, LinesDrawTheirRangeAndWeldTheirCorners) {
    auto& line = Node::Create("Track").AddComponent<Polyline>();
    line.points = {{-1, 0}, {-0.5f, 0}, {0.5f, 0}, {0.5f, 1}};
    line.width = 0.4f;
    line.SetDrawStart(1);
    line.SetDrawEnd(99);
    line.SetColor(kRed, 2);
    line.Rebuild();
    EXPECT_EQ(line.DrawEnd(), 3);
    EXPECT_THAT(PixelAt(-0.75f, 0), IsRgb(0, 0, 0));
    EXPECT_THAT(PixelAt(0.55f, -0.15f), IsRgb(255, 255, 255));
    EXPECT_THAT(PixelAt(0.5f, 0.5f), IsRgb(255, 0, 0));
    line.maxWeldDistance = 0.1f;
    line.Rebuild();
    EXPECT_THAT(PixelAt(0.55f, -0.15f), IsRgb(0, 0, 0));

    auto& ribbon = Node::Create("Ribbon").AddComponent<LineRenderer>();
    ribbon.materials = {std::make_shared<Material>("Effect/Blend")};
    ribbon.points = {{-1, -0.7f, 0}, {1, -0.7f, 3}};
    ribbon.width = 0.2f;
    EXPECT_THAT(PixelAt(0, -0.7f), IsRgb(255, 255, 255));
}

TEST_F(RenderTest, ABadOrMissingShaderIsReportedOnce) {
    Shader::Register(std::make_shared<Shader>("#pragma name Broken\nnonsense", "broken.shader"));
    AddSquare("Broken", kRed);
    AddSquare("Absent", kRed);
    app.Draw();
    EXPECT_TRUE(log.TakeError("\"Broken\" does not compile"));
    EXPECT_TRUE(log.TakeError("\"Absent\""));
    app.Draw();
    EXPECT_THAT([] { Shader("\n#pragma blend maybe", "odd.shader"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("odd.shader:2")));
}

struct WithoutGraphicsTest : Testing::WorldTest {};

TEST_F(WithoutGraphicsTest, TemporaryTexturesAreReusedAndCounted) {
    auto first = RenderTexture::Temporary({8, 8});
    const RenderTexture* address = first.get();
    Graphics::Blit(*Plain(kRed), *first);
    EXPECT_EQ(RenderTexture::LiveTemporaries(), 1);
    first.reset();
    EXPECT_EQ(RenderTexture::LiveTemporaries(), 0);
    EXPECT_EQ(RenderTexture::Temporary({8, 8}).get(), address);
}

// A skin is culled by a sphere about the bone that carries it: its root bone where that is among its bones, else the
// first of its bones that lives, else its own node.
TEST_F(WithoutGraphicsTest, ASkinsBoundsFollowItsRootBoneElseItsFirstLiveBone) {
    struct Case {
        const char* name;
        std::vector<int> bones;  // of the nodes below, at x = 10 * (index + 1)
        int root;
        std::vector<int> destroyed;
        float x;
    };
    const Case cases[] = {
        {"the root among its bones, though not the first", {0, 1, 2}, 1, {}, 20},
        {"the root twice", {0, 2, 1, 1}, 1, {}, 20},
        {"the root is gone", {0, 1, 2}, 1, {1}, 10},
        {"the root is none of its bones", {0, 2}, 1, {}, 10},
        {"the first bone is gone", {0, 2}, 1, {0}, 30},
        {"the root and the first bone are gone", {0, 1, 2}, 1, {1, 0}, 30},
        {"every bone is gone", {0, 1}, 1, {0, 1}, 0},
    };
    for (const Case& c : cases) {
        auto& skin = Node::Create("Skin").AddComponent<SkinnedMeshRenderer>();
        skin.mesh = std::make_shared<Mesh>();
        skin.mesh->AddQuad({{-1, -1, 0}}, {{-1, 1, 0}}, {{1, 1, 0}}, {{1, -1, 0}});
        skin.mesh->bindPoses.assign(c.bones.size(), Mat4(1));
        std::vector<Node*> nodes;
        for (int index = 0; index < 3; ++index) {
            nodes.push_back(&Node::Create(fmt::format("Bone{}", index)));
            nodes.back()->SetLocalPosition({10.0f * static_cast<float>(index + 1), 0, 0});
        }
        for (const int bone : c.bones) skin.bones.emplace_back(nodes[bone]);
        skin.rootBone = nodes[c.root];
        for (const int gone : c.destroyed) nodes[gone]->Destroy();

        const std::optional<BoundingSphere> bounds = skin.WorldBounds();
        ASSERT_TRUE(bounds) << c.name;
        EXPECT_FLOAT_EQ(bounds->center.x, c.x) << c.name;
        skin.GetNode().Destroy();
        for (Node* node : nodes) node->Destroy();
    }
}

TEST_F(WithoutGraphicsTest, PicturesSurviveEncodingAndDamagedOnesNameTheirFile) {
    Image image(3, 2, {10, 20, 30, 40});
    image.At(2, 0) = {200, 0, 0, 255};
    std::vector<uint8_t> png = image.EncodePng();
    EXPECT_TRUE(std::ranges::equal(Image::Decode(png, "a.png").Pixels(), image.Pixels()));
    EXPECT_EQ(Image::Decode(image.EncodeJpeg(), "a.jpg").Width(), 3);

    png.resize(png.size() / 2);
    EXPECT_THAT([&] { Image::Decode(png, "cut.png"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("cut.png")));
}

void AppendTo(void* bytes, void* data, int size) {
    auto& file = *static_cast<std::vector<uint8_t>*>(bytes);
    file.insert(file.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

// The reader decodes into the picture's own rows where it can, and otherwise into memory of its own, as a picture one
// pixel wide of three channels does: either way the picture has the file's pixels, the top row of the file at the top.
TEST_F(WithoutGraphicsTest, APngOfEachKindOfPixelsReadsAsItWasWritten) {
    const struct {
        int width, height, channels;
    } cases[] = {{5, 3, 1}, {5, 3, 2}, {5, 3, 3}, {5, 3, 4}, {1, 4, 3}, {1, 1, 4}, {3, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}x{} of {} channels", c.width, c.height, c.channels));
        std::vector<uint8_t> written;
        for (int i = 0; i < c.width * c.height * c.channels; ++i) written.push_back(static_cast<uint8_t>(i * 37 + 11));
        std::vector<uint8_t> png;
        ASSERT_TRUE(stbi_write_png_to_func(AppendTo, &png, c.width, c.height, c.channels, written.data(), 0));

        Image expected(c.width, c.height);
        for (int row = 0; row < c.height; ++row) {
            for (int x = 0; x < c.width; ++x) {
                const uint8_t* pixel = &written[static_cast<size_t>((row * c.width + x) * c.channels)];
                const bool isGrey = c.channels <= 2;
                const bool hasAlpha = c.channels % 2 == 0;
                expected.At(x, c.height - 1 - row) = {pixel[0], pixel[isGrey ? 0 : 1], pixel[isGrey ? 0 : 2],
                                                      hasAlpha ? pixel[c.channels - 1] : uint8_t{255}};
            }
        }
        const Image read = Image::Decode(png, "kind.png");
        ASSERT_EQ(read.Width(), c.width);
        ASSERT_EQ(read.Height(), c.height);
        EXPECT_TRUE(std::ranges::equal(read.Pixels(), expected.Pixels()));
    }
}

TEST_F(WithoutGraphicsTest, AJpegReadsWithItsTopRowAtTheTop) {
    constexpr int kWidth = 24;
    constexpr int kHeight = 16;
    std::vector<uint8_t> written;
    for (int row = 0; row < kHeight; ++row) {
        for (int x = 0; x < kWidth; ++x) written.insert(written.end(), {row < 8 ? uint8_t{230} : uint8_t{20}, 40, 90});
    }
    std::vector<uint8_t> jpeg;
    ASSERT_TRUE(stbi_write_jpg_to_func(AppendTo, &jpeg, kWidth, kHeight, 3, written.data(), 95));
    const Image read = Image::Decode(jpeg, "rows.jpg");
    ASSERT_EQ(read.Width(), kWidth);
    ASSERT_EQ(read.Height(), kHeight);
    EXPECT_NEAR(read.At(3, kHeight - 1).r, 230, 12) << "the top row";
    EXPECT_NEAR(read.At(3, 0).r, 20, 12) << "the bottom row";
    EXPECT_EQ(read.At(3, 0).a, 255);
}

TEST_F(WithoutGraphicsTest, APngWithEmptyImageDataChunksShowsThePictureOfTheOthers) {
    const Image image(4, 3, {10, 20, 30, 40});
    const std::vector<uint8_t> png = image.EncodePng();
    // After the header's chunk, before the first that holds data; and at the end, after the last.
    constexpr size_t kAfterHeader = 8 + 25;
    const std::vector<uint8_t> empty = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    std::vector<uint8_t> padded(png.begin(), png.begin() + kAfterHeader);
    padded.insert(padded.end(), empty.begin(), empty.end());
    padded.insert(padded.end(), png.begin() + kAfterHeader, png.end() - 12);
    padded.insert(padded.end(), empty.begin(), empty.end());
    padded.insert(padded.end(), png.end() - 12, png.end());
    EXPECT_TRUE(std::ranges::equal(Image::Decode(padded, "padded.png").Pixels(), image.Pixels()));

    std::vector<uint8_t> onlyEmpty(png.begin(), png.begin() + kAfterHeader);
    onlyEmpty.insert(onlyEmpty.end(), empty.begin(), empty.end());
    onlyEmpty.insert(onlyEmpty.end(), png.end() - 12, png.end());
    EXPECT_THAT([&] { Image::Decode(onlyEmpty, "empty.png"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("empty.png: the picture is damaged")));
}

/// A QOI file of a few bytes whose header claims `width` by `height` pixels.
std::vector<uint8_t> TinyQoi(uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes = {'q', 'o', 'i', 'f'};
    for (const uint32_t side : {width, height}) {
        for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<uint8_t>(side >> shift));
    }
    bytes.insert(bytes.end(), {4, 0, 0xFE, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 1});
    return bytes;
}

TEST_F(WithoutGraphicsTest, AQoiHeaderIsCheckedBeforeItsPictureIsMade) {
    const struct {
        uint32_t width, height;
        const char* refusal;
    } cases[] = {
        {20000, 20000, "too large"},
        {16384, 16384, "damaged"},  // within the limit, but more than four bytes can hold
        {4096, 1, "damaged"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.width << "x" << test.height);
        const std::vector<uint8_t> bytes = TinyQoi(test.width, test.height);
        EXPECT_THAT([&] { Image::Decode(bytes, "tiny.qoi"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(test.refusal)));
    }
    EXPECT_EQ(Image::Decode(TinyQoi(62, 4), "run.qoi").Pixels().size(), 248u)
        << "as many pixels as four bytes can hold";
}

TEST_F(WithoutGraphicsTest, APicturesSizeIsReadFromItsHeaderAlone) {
    const Image picture(7, 3);
    std::vector<uint8_t> cutShort = picture.EncodePng();
    cutShort.resize(40);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        std::optional<std::pair<uint32_t, uint32_t>> size;
    } cases[] = {
        {"PNG", picture.EncodePng(), std::pair(7u, 3u)},
        {"JPEG", picture.EncodeJpeg(), std::pair(7u, 3u)},
        {"QOI of more than the format allows", TinyQoi(20000, 30000), std::pair(20000u, 30000u)},
        {"PNG whose pixels were cut off", cutShort, std::pair(7u, 3u)},
        {"PNG cut off in its header", std::vector<uint8_t>(cutShort.begin(), cutShort.begin() + 12), std::nullopt},
        {"no picture", {'G', 'I', 'F', '8', '9', 'a'}, std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    for (const auto& test : cases) {
        const std::optional<Image::Size> size = Image::ReadSize(test.bytes);
        EXPECT_EQ(size ? std::optional(std::pair(size->width, size->height)) : std::nullopt, test.size) << test.what;
    }
}

/// The pixels of a QOI file as the format's writer and its reference reader see them: rows from the top.
std::vector<uint8_t> QoiOf(const std::vector<uint8_t>& rgba, uint32_t width, uint32_t height, uint8_t channels) {
    std::vector<uint8_t> given;
    for (size_t at = 0; at < rgba.size(); at += 4) given.insert(given.end(), &rgba[at], &rgba[at] + channels);
    const qoi_desc header{width, height, channels, QOI_SRGB};
    int length = 0;
    const std::unique_ptr<void, decltype(&std::free)> file(qoi_encode(given.data(), &header, &length), std::free);
    const auto* bytes = static_cast<const uint8_t*>(file.get());
    return {bytes, bytes + length};
}

TEST_F(WithoutGraphicsTest, AQoiPictureReadsAsTheFormatsReferenceReaderReadsIt) {
    constexpr uint32_t kWidth = 70;
    constexpr uint32_t kHeight = 5;
    Random random(7);
    const auto byte = [&] { return static_cast<uint8_t>(random.Range(0, 256)); };
    // Each kind of picture takes other chunks: whole colours, colours seen before, small and larger steps, long runs.
    const struct {
        const char* name;
        std::function<std::array<uint8_t, 4>(uint32_t x, uint32_t y)> pixel;
    } pictures[] = {
        {"noise", [&](uint32_t, uint32_t) { return std::array{byte(), byte(), byte(), byte()}; }},
        {"few colours",
         [&](uint32_t x, uint32_t y) { return std::array<uint8_t, 4>{uint8_t((x * 7 + y) % 3 * 90), 20, 30, 255}; }},
        {"small steps",
         [&](uint32_t x, uint32_t y) {
             return std::array<uint8_t, 4>{uint8_t(x + y), uint8_t(x), uint8_t(250 - x % 2), 255};
         }},
        {"larger steps",
         [&](uint32_t x, uint32_t y) {
             return std::array<uint8_t, 4>{uint8_t(9 * x), uint8_t(11 * x + y), uint8_t(13 * x), 255};
         }},
        {"runs",
         [&](uint32_t x, uint32_t y) {
             return std::array<uint8_t, 4>{uint8_t(y < 3 ? 0 : 200), 0, 0, uint8_t(x < 65 ? 255 : 0)};
         }},
    };
    for (const auto& picture : pictures) {
        std::vector<uint8_t> rgba;
        for (uint32_t y = 0; y < kHeight; ++y) {
            for (uint32_t x = 0; x < kWidth; ++x) {
                const std::array<uint8_t, 4> pixel = picture.pixel(x, y);
                rgba.insert(rgba.end(), pixel.begin(), pixel.end());
            }
        }
        for (const uint8_t channels : {3, 4}) {
            SCOPED_TRACE(testing::Message() << picture.name << ", " << int{channels} << " channels");
            std::vector<uint8_t> file = QoiOf(rgba, kWidth, kHeight, channels);
            // Chunks cut off before the padding leave the rest of the picture the last colour read.
            for (const size_t cut : {size_t{0}, (file.size() - 8 - 14) / 2}) {
                std::vector<uint8_t> read = file;
                read.erase(read.end() - 8 - static_cast<std::ptrdiff_t>(cut), read.end() - 8);
                qoi_desc header{};
                const std::unique_ptr<void, decltype(&std::free)> expected(
                    qoi_decode(read.data(), static_cast<int>(read.size()), &header, 4), std::free);
                ASSERT_TRUE(expected);
                const Image image = Image::Decode(read, "a.qoi");
                ASSERT_EQ(image.Width(), static_cast<int>(kWidth));
                ASSERT_EQ(image.Height(), static_cast<int>(kHeight));
                const auto* top = static_cast<const Color32*>(expected.get());
                for (uint32_t y = 0; y < kHeight; ++y) {
                    const std::span<const Color32> row(top + y * kWidth, kWidth);
                    EXPECT_TRUE(std::ranges::equal(image.Pixels().subspan((kHeight - 1 - y) * kWidth, kWidth), row))
                        << "row " << y << " from the top, " << cut << " bytes of chunks cut off";
                }
            }
        }
    }
}

TEST_F(WithoutGraphicsTest, AQoiFileOfAHeaderTheFormatDoesNotAllowOrCutShortIsRefused) {
    const std::vector<uint8_t> good = QoiOf({1, 2, 3, 4, 5, 6, 7, 8}, 2, 1, 4);
    const struct {
        const char* name;
        size_t at;
        uint8_t value;
    } damages[] = {{"five channels", 12, 5}, {"two channels", 12, 2}, {"an unknown colour space", 13, 2}};
    for (const auto& damage : damages) {
        std::vector<uint8_t> bytes = good;
        bytes[damage.at] = damage.value;
        EXPECT_THAT([&] { Image::Decode(bytes, "bad.qoi"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("bad.qoi: the picture is damaged")))
            << damage.name;
    }
    const std::vector<uint8_t> cut(good.begin(), good.end() - 1);
    EXPECT_THAT([&] { Image::Decode(cut, "cut.qoi"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("cut.qoi: the picture is damaged")));
}

// A picture lends its rows to the library for its own decode only: a decode that the content builder makes after it on
// the same thread, of as many pixels, gets memory of its own to free, also after a header that the library refused.
TEST_F(WithoutGraphicsTest, AQoiDecodeAfterAPicturesGetsMemoryOfItsOwn) {
    const std::vector<uint8_t> rgba = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<uint8_t> good = QoiOf(rgba, 2, 1, 4);
    std::vector<uint8_t> fiveChannels = good;
    fiveChannels[12] = 5;
    for (const std::vector<uint8_t>& picture : {good, fiveChannels}) {
        try {
            Image::Decode(picture, "a.qoi");
        } catch (const Error&) {
        }
        qoi_desc header{};
        const std::unique_ptr<void, decltype(&std::free)> pixels(
            qoi_decode(good.data(), static_cast<int>(good.size()), &header, 4), std::free);
        ASSERT_TRUE(pixels);
        EXPECT_TRUE(std::ranges::equal(std::span(static_cast<const uint8_t*>(pixels.get()), rgba.size()), rgba));
    }
}

TEST_F(WithoutGraphicsTest, AJpegHuffmanTableOfMoreCodesThanItHoldsIsRefusedBeforeItIsRead) {
    for (const bool afterAScan : {false, true}) {
        std::vector<uint8_t> jpeg = {0xFF, 0xD8};
        if (afterAScan) jpeg.insert(jpeg.end(), {0xFF, 0xDA, 0, 2, 0x12, 0xFF, 0, 0x34, 0xFF, 0xD0, 0x56});
        constexpr int kCodes = 257;
        const int length = 2 + 1 + 16 + kCodes;
        jpeg.insert(jpeg.end(), {0xFF, 0xC4, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length), 0});
        jpeg.insert(jpeg.end(), {255, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        jpeg.insert(jpeg.end(), kCodes, 7);
        jpeg.insert(jpeg.end(), {0xFF, 0xD9});
        EXPECT_THAT([&] { Image::Decode(jpeg, "codes.jpg"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("codes.jpg: the picture is damaged")))
            << afterAScan;
    }
}

TEST_F(WithoutGraphicsTest, ParticlesFollowTheirTimetableAndRestartWhenEnabled) {
    auto& emitter = Node::Create("Effect").AddComponent<ParticleSystem>();
    emitter.delay = 0.5f;
    emitter.loop = false;
    emitter.rate = 10;
    emitter.bursts = {{0, 5}};
    emitter.lifetime = Vec2(2);
    emitter.Play();

    emitter.Advance(0.25f);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    emitter.Advance(0.75f);
    EXPECT_EQ(emitter.ParticleCount(), 10);
    emitter.Advance(1);
    EXPECT_EQ(emitter.ParticleCount(), 15);
    StepSeconds(2.1);
    EXPECT_FALSE(emitter.IsPlaying());

    emitter.loop = true;
    emitter.rate = 0;
    emitter.GetNode().SetActive(false);
    emitter.GetNode().SetActive(true);
    StepSeconds(1.6);
    EXPECT_EQ(emitter.ParticleCount(), 10);
}

/// What the window's back buffer holds.
Image WindowPixels(int width, int height) {
    Image image(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image.Opaque();
}

TEST(WindowTest, ShowsEachFramePixelForPixel) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);  // A window that needs no display.
    Testing::LogWatch log;
    constexpr int kWidth = 40, kHeight = 30;
    Application app{{.display = Display::Window, .width = kWidth, .height = kHeight}};
    auto& camera = Node::Create("Camera").AddComponent<Camera>();
    camera.GetNode().SetLocalPosition({0, 0, -5});
    camera.orthographic = true;
    camera.orthographicSize = 1;

    // Neighbours differ, and the picture is stretched a little, so that a filtered or shifted copy would show.
    Image picture(kWidth - 3, kHeight - 2);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = {uint8_t(x * 7), uint8_t(y * 9), uint8_t((x ^ y) * 16)};
    }
    auto& renderer = Node::Create("Picture").AddComponent<MeshRenderer>();
    renderer.GetNode().SetLocalScale({2, 1.8f, 1});
    renderer.mesh = std::make_shared<Mesh>();
    renderer.mesh->AddQuad({{-0.5f, -0.5f, 0}, {0, 0}}, {{-0.5f, 0.5f, 0}, {0, 1}}, {{0.5f, 0.5f, 0}, {1, 1}},
                           {{0.5f, -0.5f, 0}, {1, 0}});
    renderer.materials = {std::make_shared<Material>("Unlit")};
    renderer.SharedMaterial()->SetMainTexture(std::make_shared<Texture>(std::move(picture)));

    for (const Color color : {kBlue, kGreen}) {
        camera.backgroundColor = color;
        app.Step(1.0 / 60);
        const Image drawn = app.Screenshot();
        const Image shown = WindowPixels(kWidth, kHeight);
        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) differing += drawn.At(x, y) != shown.At(x, y);
        }
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(shown.At(0, 0), Color32::From(color));
    }

    // A frame with nothing in it leaves the last one on the screen, and the next that has something shows.
    renderer.GetNode().SetActive(false);
    camera.backgroundColor = kRed;
    app.Step(1.0 / 60);
    EXPECT_EQ(WindowPixels(kWidth, kHeight).At(0, 0), Color32::From(kGreen));
    renderer.GetNode().SetActive(true);
    app.Step(1.0 / 60);
    EXPECT_EQ(WindowPixels(kWidth, kHeight).At(0, 0), Color32::From(kRed));
}

TEST(ApplicationTest, RunsUntilAskedToQuitAndReportsAFailedStart) {
    Testing::LogWatch log;
    const ApplicationOptions options{.productName = "Game", .display = Display::None};
    EXPECT_EQ(Application::Main(options, [] { CallAfter(0.02, [] { Host::Current().Quit(); }); }), EXIT_SUCCESS);
    EXPECT_EQ(Application::Main(options, [] { Fail("no package"); }), EXIT_FAILURE);
    EXPECT_TRUE(log.TakeError("Game cannot start: no package"));
}

}  // namespace
}  // namespace Engine
