/*
 * Plays a finger on a character view: it drags, pinches and scrolls, then checks the model's turn
 * and the camera's height and depth. The steps share one preview and its camera, so each
 * expectation builds on the turn, height and zoom left by the steps before.
 */
#include "character/preview/UIPlayerManager.h"
#include "core/module/AppInterface.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "resources/loaders/UILoaders.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/SampleLayout.h"
#include "ui/UIModule.h"
#include "ui/widgets/UICharacterTextureCtrl.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Testing;

// One frame passes per event, so a press, a move and a lift never fall into the same frame.
void Finger(Journey& player, int id, TouchPhase phase, Vec2 position) {
    Input::Current().Push(TouchEvent{id, phase, position});
    player.Step();
}

// Only finger 1 moves: with 60 pixels the fingers go from 300 apart to 240. Both lift at the end,
// so that a later drag starts with no finger down.
void PinchClosed(Journey& player, Vec2 center, float pixels) {
    const Vec2 reach{150, 0};
    const Vec2 end = center + reach - Vec2(pixels, 0);
    Finger(player, 0, TouchPhase::Began, center - reach);
    Finger(player, 1, TouchPhase::Began, center + reach);
    Finger(player, 1, TouchPhase::Moved, end);
    Finger(player, 1, TouchPhase::Ended, end);
    Finger(player, 0, TouchPhase::Ended, center - reach);
}

TEST_F(Journey, ModelView) {
    Start();
    InstallSampleLayout("ui_share", "model_view.yaml");
    UITemplateAssetBundleItem layout("ui_share");
    layout.Load();
    UICharacterTextureCtrl& view = *layout.AddToWindowPanel().GetComponentInTree<UICharacterTextureCtrl>();
    Drag("ui_share/view", {80, 0});

    Handle<UIPlayer> preview;
    // The callback has to run before this call returns, as the next statement already dereferences
    // the preview; only the model's loading is waited for.
    AppInterface::UIModule->PlayerManager()->ShowUIPlayer({.sexType = SexType::Girl},
                                                          Bind(&view, [&](UIPlayer& shown) { preview = shown; }));
    const Node& camera = preview->CreateRoleCamera(462, 616).GetNode();
    WaitUntil([&] { return preview->IsLoadComplete(); });
    view.set_TargetPlayer(preview);
    // The arcsine tells angles apart only within 90 degrees either way, which the 40 degrees
    // expected here stay inside.
    const auto turn = [&] { return glm::degrees(std::asin(preview->PlayerModelTrans()->Forward().x)); };
    Shot("front");

    Drag("ui_share/view", {80, 0});
    EXPECT_NEAR(turn(), -40, 0.1f);
    Shot("turned");

    // Heights stop at the ends of their range, and turn nothing.
    Drag("ui_share/view", {0, 300});
    const Vec3 lowest = camera.LocalPosition();
    Drag("ui_share/view", {0, 100});
    EXPECT_EQ(camera.LocalPosition(), lowest);
    Drag("ui_share/view", {0, -100});
    EXPECT_GT(camera.LocalPosition().y, lowest.y);
    EXPECT_NEAR(turn(), -40, 0.1f);

    // The zoom spans one metre.
    PinchClosed(*this, ScreenCenter(view.GetNode()), 60);
    EXPECT_NEAR(camera.LocalPosition().z, lowest.z + 0.1f, 0.001f);
    view.OnScroll(6);
    EXPECT_NEAR(camera.LocalPosition().z, lowest.z + 0.2f, 0.001f);

    const Vec3 held = camera.LocalPosition();
    view.m_CanMove = false;
    Drag("ui_share/view", {0, -100});
    EXPECT_EQ(camera.LocalPosition(), held);
    // Setting the same player again brings the model from -40 degrees back to the front.
    view.set_TargetPlayer(preview);
    EXPECT_NEAR(turn(), 0, 0.1f);

    AppInterface::UIModule->PlayerManager()->DestroyUIPlayer(preview->Number());
    // The view still has the destroyed player as its target here, and the drag must get through
    // that.
    Drag("ui_share/view", {80, 0});
    view.set_TargetPlayer(nullptr);
    EXPECT_FALSE(view.ui_Tx->GetTexture());
}

}  // namespace
