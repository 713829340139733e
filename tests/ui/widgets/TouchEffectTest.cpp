/*
 * Taps at an empty box before the touch effect has an asset, after it has loaded one and after it
 * is destroyed, and checks whether its effect node is active and where it stands.
 */
#include "engine/ui/pointer/HitArea.h"
#include "tests/support/ControlsTest.h"
#include "tests/support/TestEnvironment.h"
#include "ui/widgets/UI_TouchEff.h"

namespace {

using namespace Common;

class UI_TouchEffTest : protected Testing::TestEnvironment, public Testing::ControlsTest {};

TEST_F(UI_TouchEffTest, PlaysAtEachClickOnceItHasAnEffect) {
    AddBox({}, {600, 400}).GetNode().AddComponent<HitArea>();
    UI_TouchEff& touch = ui.Add<UI_TouchEff>();
    // Nothing is loaded yet, so this tap only has to pass without an effect to play.
    Tap({10, 10});

    touch.touchAsset = MakeOwned<EffectAssetBundleItem>("Icon_UI/", "Shengji_UI");
    touch.touchAsset->Load(Bind(&touch, &UI_TouchEff::OnLoadFinish));
    Node& effect = touch.GetNode().Child(0);
    EXPECT_FALSE(effect.IsActiveSelf());

    Tap({120, -80});
    EXPECT_TRUE(effect.IsActiveSelf());
    EXPECT_LT(glm::distance(Vec2(effect.LocalPosition()), Vec2(120, -80)), 0.1f);

    UI_TouchEff::Ins()->HideTouchEff();
    EXPECT_FALSE(effect.IsActiveSelf());
    touch.Destroy();
    Tap({0, 0});
    EXPECT_FALSE(UI_TouchEff::Ins());
}

}  // namespace
