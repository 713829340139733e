/// The fishing control of the club scene's screen. Near a fishing point it shows the bag's bait and starts fishing by
/// hand or automatically there, walking the player to the point first; it stops automatic fishing, and pops up what
/// automatic fishing catches, one item after another.
#pragma once

#include <deque>

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Metronome.h"
#include "types/ItemInfo.h"
#include "ui/window/UIFlag.h"

class EffectAssetBundleItem;

namespace Engine {
class Label;
class Tweener;
}  // namespace Engine

namespace Common {
class TextureCtrl;
}

namespace Modules::Event {
struct BeginFishingEventArgs;
struct CancelFishingResEventArgs;
struct NearbyFishingPointEventArgs;
struct SyncAutoRewardEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

/// One pop-up of a caught item. It is free again when its animation has played.
class UI_Cell_AutoFishingReward final : public Component {
    REFLECTED(UI_Cell_AutoFishingReward, Component)

    void Show(const ItemInfo& item);
    /// Hidden and free.
    void End();

    bool canShow = true;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Bound<Common::TextureCtrl> txIcon;
    Bound<Label> lblCount;
    Bound<Tweener> playTween;
    FIELDS(canShow, txIcon, lblCount, playTween)
};

class UI_DanceClubFishingButton final : public Component {
    REFLECTED(UI_DanceClubFishingButton, Component)

    UI_DanceClubFishingButton();
    ~UI_DanceClubFishingButton() override;

    /// Seconds between two pop-ups.
    static constexpr double kPopUpInterval = 2;
    /// Seconds after a start within which the stop button refuses.
    static constexpr double kShortestFishing = 2;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void RefreshBaitCount();
    void OnClickManual();
    void OnClickAuto();
    void StartFishing(bool isAuto);
    void OnClickCancel();
    void OnNearbyFishingPoint(const Event::NearbyFishingPointEventArgs& event);
    void OnBeginFishing(const Event::BeginFishingEventArgs& event);
    void OnCancelFishing(const Event::CancelFishingResEventArgs& event);
    void OnSyncAutoReward(const Event::SyncAutoRewardEventArgs& event);
    void OnFishingWndChangeShow(UIFlag flag, bool shown);
    void ShowAutoFishing(bool shown);
    void PopUpNext();

    ItemInfo baitItem;
    double beginFishingTime = 0;
    std::unique_ptr<EffectAssetBundleItem> autoEffectAsset;
    Handle<Node> autoEffectObj;
    bool isAutoFishing = false;
    /// Automatic fishing runs, as the stop button shows.
    bool isAutoRunning = false;
    Vec3 fishingPoint{0};
    uint16_t fishingIndex = 0;
    bool isIn = false;
    /// The pop-up timer; one, stopped whenever the control is switched off.
    bool isInRepeating = false;
    Metronome popUpTimer;
    std::deque<ItemInfo> rewardItemQueue;

    Bound<Node> root, autoFishingTips, btnManualFishing, btnAutoFishing, btnCancelFishing;
    Bound<Label> lblBaitCount;
    std::vector<Handle<UI_Cell_AutoFishingReward>> rewards;
    FIELDS(isAutoFishing, isIn, fishingIndex, root, autoFishingTips, btnManualFishing, btnAutoFishing,
           btnCancelFishing, lblBaitCount, rewards)
};

}  // namespace Modules::UI
