/// The fight with a hooked fish, opened with the fish's type when fishing by hand has started. The fish swims on a bar
/// and the player turns the rod's arrow on a dial to pull against it; the fish tires the faster the nearer the middle it
/// is held. It escapes off either end of the bar, and flees after its time, when the rod no longer holds it.
#pragma once

#include "engine/scene/Routine.h"
#include "features/fishing/FishingFight.h"
#include "types/ItemInfo.h"
#include "ui/window/OpenedWith.h"

class EffectAssetBundleItem;

namespace Engine {
class PositionTween;
class ProgressBar;
class Sprite;
}  // namespace Engine

namespace Modules {
class ScenePlayer;
}

namespace Modules::Event {
struct GetManualRewardResEventArgs;
}

namespace Modules::UI {

class UI_Fishing final : public OpenedWith<uint8_t> {
    REFLECTED(UI_Fishing, OpenedWith<uint8_t>)

    UI_Fishing();
    ~UI_Fishing() override;

    /// Opens the fight with a fish of that type.
    static void Create(uint8_t fishType);

    void OnShow(const uint8_t* fishType) override;
    void OnReadShow() override;
    void OnHideWnd() override;

    /// Seconds from the window's showing to the fight's beginning.
    static constexpr double kWaitBeforeFight = 3.5;

    /// The rules of the fight, which the window shows.
    const FishingFight& Fight() const;

protected:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void BeginFight();
    void OnDialPress(Node& dial, bool pressed);
    void OnDialDrag(Node& dial, Vec2 delta);
    void TurnRod();
    void ShowFish();
    void EndFight(FishingFight::Outcome outcome);
    void OnGetManualRewardRes(const Event::GetManualRewardResEventArgs& event);
    void OnClickCancel();
    Routine WinSequence(std::vector<ItemInfo> rewards);
    Routine LoseSequence();
    Routine WaitThenBegin();
    void LoadEffects();
    void SetEffectsShown(bool shown);
    void PlayerIdle();

    FishingFight fight;
    uint8_t fishType = 0;
    Handle<ScenePlayer> selfPlayer;
    RoutineHandle beginning;
    RoutineHandle sequence;
    std::unique_ptr<EffectAssetBundleItem> cameraEffectAsset;
    std::unique_ptr<EffectAssetBundleItem> dialEffectAsset;
    Handle<Node> cameraEffect;
    Handle<Node> dialEffect;

    Bound<Node> dashBoardArrow, btnDashBoard, fishTrans, winObj, loseObj, btnCancelFishing;
    Bound<Engine::Sprite> spFish;
    Bound<Engine::PositionTween> tpFish;
    Bound<Engine::ProgressBar> sliderFishHp;
    FIELDS(fishType, dashBoardArrow, btnDashBoard, fishTrans, winObj, loseObj, btnCancelFishing, spFish, tpFish,
           sliderFishHp)
};

}  // namespace Modules::UI
