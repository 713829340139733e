/*
 * Shows the fishing buttons while the local player is near a fishing point, starts and stops
 * fishing through ClientFishing, and pops up what automatic fishing catches. A tap passes the
 * checks in StartFishing, may lead to a purchase or a walk, and ends in a request; the display
 * changes only when the begin or cancel event comes back. Fishing by hand opens its own window,
 * which hides this control while it is shown. Caught items wait in a queue that a timer empties
 * into a fixed set of reusable cells, one item a beat.
 */
#include "features/fishing/ui/UI_DanceClubFishingButton.h"

#include "commons/items/ClientItem.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_fishing_const.h"
#include "data/tables/Config_t_item.h"
#include "engine/assets/Template.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweener.h"
#include "features/club/DanceClubEvents.h"
#include "features/fishing/ClientFishing.h"
#include "features/fishing/FishingEvents.h"
#include "features/fishing/ui/UI_Fishing.h"
#include "features/mall/ClientMall.h"
#include "features/mall/ui/UI_QuickBuyWnd.h"
#include "features/room/ClientRoom.h"
#include "features/room/ClientRoomData.h"
#include "resources/loaders/ModelLoaders.h"
#include "scene/ISceneModule.h"
#include "scene/RoomPlayerInfo.h"
#include "scene/SceneBase.h"
#include "scene/ScenePlayer.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Event;

namespace {

constexpr std::string_view kEffectFolder = "Fishing_UI/";
constexpr const char* kAutoEffect = "DiaoYu_Huan";
constexpr float kAutoEffectScale = 0.55f;
constexpr Vec3 kAutoEffectPosition{-1, 0, 0};

// The handle is empty when there is no scene module, so callers must test it.
Handle<SceneBase> CurrentScene() {
    return AppInterface::SceneModule ? AppInterface::SceneModule->CurrentScene() : nullptr;
}

std::string CountText(uint32_t count) {
    return Utility::Text::Format("x{0}", count);
}

}  // namespace

// ---- A pop-up

REFLECT(UI_Cell_AutoFishingReward);

void UI_Cell_AutoFishingReward::OnCreate() {
    PATCHABLE(UI_Cell_AutoFishingReward::OnCreate);
    // The end of the animation is what frees the cell for another item.
    playTween->onFinish.Add(Bind(this, &UI_Cell_AutoFishingReward::End));
}

void UI_Cell_AutoFishingReward::Show(const ItemInfo& item) {
    PATCHABLE(UI_Cell_AutoFishingReward::Show, item);
    GetNode().SetActive(true);
    if (const auto row = Config_t_item::Instance()->GetConfig(item.m_nItemID))
        txIcon->Show(row->f_IconName, UIDefined::Str_ItemIconFolderName);
    lblCount->SetText(CountText(item.m_nCount));
    // Cells are reused, so the tween is rewound first; otherwise a second showing would start
    // where the last one ended.
    playTween->ResetToBeginning();
    playTween->PlayForward();
    // PopUpNext passes over this cell until End sets the flag again.
    canShow = false;
}

// Runs when the tween finishes, and also from OnEnable for cells that were cut off in the middle.
void UI_Cell_AutoFishingReward::End() {
    PATCHABLE(UI_Cell_AutoFishingReward::End);
    GetNode().SetActive(false);
    canShow = true;
}

void UI_Cell_AutoFishingReward::OnDestroy() {
    PATCHABLE(UI_Cell_AutoFishingReward::OnDestroy);
    if (txIcon) txIcon->Clear();
}

// ---- The control

REFLECT(UI_DanceClubFishingButton);

UI_DanceClubFishingButton::UI_DanceClubFishingButton() = default;
UI_DanceClubFishingButton::~UI_DanceClubFishingButton() = default;

void UI_DanceClubFishingButton::OnCreate() {
    PATCHABLE(UI_DanceClubFishingButton::OnCreate);
    // Hidden until OnNearbyFishingPoint reports that the player is at a point.
    root->SetActive(false);
    WhenClicked(btnManualFishing, Bind(this, &UI_DanceClubFishingButton::OnClickManual));
    WhenClicked(btnAutoFishing, Bind(this, &UI_DanceClubFishingButton::OnClickAuto));
    WhenClicked(btnCancelFishing, Bind(this, &UI_DanceClubFishingButton::OnClickCancel));
    Events().Subscribe(Bind(this, &UI_DanceClubFishingButton::OnNearbyFishingPoint));
    Events().Subscribe(Bind(this, &UI_DanceClubFishingButton::OnBeginFishing));
    Events().Subscribe(Bind(this, &UI_DanceClubFishingButton::OnCancelFishing));
    Events().Subscribe(Bind(this, &UI_DanceClubFishingButton::OnSyncAutoReward));
    Listening(*this, GetLifeline())
        .Window(UIFlag::ui_fishing, Bind(this, &UI_DanceClubFishingButton::OnFishingWndChangeShow));
}

// Starts from a clean state: catches still waiting from before are dropped. Each cell is ended by
// hand, because one whose tween was interrupted would keep canShow at false and stay out of use.
void UI_DanceClubFishingButton::OnEnable() {
    PATCHABLE(UI_DanceClubFishingButton::OnEnable);
    isInRepeating = false;
    popUpTimer.Stop();
    rewardItemQueue.clear();
    for (const Handle<UI_Cell_AutoFishingReward>& cell : rewards)
        if (cell) cell->End();
}

void UI_DanceClubFishingButton::OnDisable() {
    PATCHABLE(UI_DanceClubFishingButton::OnDisable);
    // A control switched off keeps no timer running, so that the next showing starts the only one.
    isInRepeating = false;
    popUpTimer.Stop();
}

void UI_DanceClubFishingButton::OnFirstFrame() {
    PATCHABLE(UI_DanceClubFishingButton::OnFirstFrame);
    const auto& bait = Config_t_fishing_const::Instance()->BaitItem();
    if (bait) baitItem = *bait;
    autoFishingTips->SetActive(false);
    const auto self = Clients().CRoom().CurrRoomData().SelfInfo();
    // The player was fishing when the scene loaded: only automatic fishing outlasts a visit elsewhere.
    if (self && self->m_nExtendValue != 0) {
        // The real start is unknown here, so the shortest time before a stop is counted from now.
        beginFishingTime = Time::Now();
        RefreshBaitCount();
        // OnNearbyFishingPoint reads this flag to decide whether the stop button is shown, so it
        // must be set before the player comes near a point.
        isAutoRunning = true;
        autoFishingTips->SetActive(true);
        btnCancelFishing->SetActive(true);
    }
}

void UI_DanceClubFishingButton::OnDestroy() {
    PATCHABLE(UI_DanceClubFishingButton::OnDestroy);
    autoEffectAsset.reset();
}

void UI_DanceClubFishingButton::RefreshBaitCount() {
    PATCHABLE(UI_DanceClubFishingButton::RefreshBaitCount);
    lblBaitCount->SetText(CountText(Clients().CItem().GetItemAllCount(baitItem.m_nItemID)));
}

// ---- Starting and stopping

void UI_DanceClubFishingButton::OnClickManual() {
    PATCHABLE(UI_DanceClubFishingButton::OnClickManual);
    // A tap counts only while the player is at a point, since fishingIndex and fishingPoint keep
    // the values of the last event.
    if (isIn) StartFishing(false);
}

void UI_DanceClubFishingButton::OnClickAuto() {
    PATCHABLE(UI_DanceClubFishingButton::OnClickAuto);
    if (isIn) StartFishing(true);
}

// Checks in turn that the player is not in another action, is not transformed and has bait, and
// only then walks to the point and asks the server. Each failed check ends the attempt with a tip.
void UI_DanceClubFishingButton::StartFishing(bool isAuto) {
    PATCHABLE(UI_DanceClubFishingButton::StartFishing, isAuto);
    isAutoFishing = isAuto;
    const Handle<SceneBase> scene = CurrentScene();
    const Handle<ScenePlayer> self = scene ? scene->SelfPlayer() : nullptr;
    if (self) {
        // Without role information the id 0 is looked up instead.
        const uint32_t selfId = Clients().CPlayer().RoleInfo() ? Clients().CPlayer().RoleInfo()->RoleID : 0;
        if (Clients().CRoom().CurrRoomData().IsInAction(selfId))
            return UIMessageMgr::ShowMessageTips(Localize("当前正在互动中"));
        if (self->IsTransformed())
            return UIMessageMgr::ShowMessageTips(Localize("当前状态下无法发起互动，请先解除变身"));
    }
    // The point is the one of this tap: by the time the walk ends, or the bait is bought, the nearest may be another.
    const uint16_t point = fishingIndex;
    const Vec3 position = fishingPoint;
    if (!Clients().CItem().CheckItemEnough(baitItem)) {
        UIMessageMgr::ShowMessageTips(Localize("当前道具不足"));
        // Bait that the mall does not sell cannot be offered, so the attempt ends with the tip
        // alone.
        if (!Clients().CMall().GetGoodsByID(baitItem.m_nItemID)) return;
        // Offers one piece of bait. After the purchase StartFishing runs again from the top with
        // the same mode, so the action, the transformation and the bait are all checked anew.
        UI_QuickBuyWnd::CreateWnd(baitItem.m_nItemID, 1, Bind(this, [this, isAuto, point] {
                                      RefreshBaitCount();
                                      // Only while the player still stands at the point that was tapped.
                                      if (isIn && fishingIndex == point) StartFishing(isAuto);
                                  }));
        return;
    }
    // Captures the mode and the point by value, because it may run long after this method has
    // returned.
    const auto send = [isAuto, point] { Clients().CFishing().SendMsgFishingStart(isAuto, point); };
    // With no scene there is nowhere to walk, so the request goes out at once; otherwise it waits
    // for the callback of the walk.
    if (!scene) return send();
    scene->ClickMoveTo(position, Bind(this, send));
}

void UI_DanceClubFishingButton::OnClickCancel() {
    PATCHABLE(UI_DanceClubFishingButton::OnClickCancel);
    const double now = Time::Now();
    // A stop is sent only once more than kShortestFishing has passed since the start; an earlier
    // tap gets the tip. The buttons stay as they are until OnCancelFishing hears of the end.
    if (now > beginFishingTime && now - beginFishingTime > kShortestFishing)
        return Clients().CFishing().SendMsgFishingCancel();
    UIMessageMgr::ShowMessageTips(Localize("您的操作太频繁了！"));
}

// ---- What fishing tells

void UI_DanceClubFishingButton::OnNearbyFishingPoint(const NearbyFishingPointEventArgs& event) {
    PATCHABLE(UI_DanceClubFishingButton::OnNearbyFishingPoint, event);
    fishingPoint = event.Point;
    fishingIndex = event.PointIndex;
    isIn = event.IsIn;
    root->SetActive(isIn);
    // When the player leaves, hiding the root is enough; the bait count and the stop button are
    // brought up to date on the way back in.
    if (!isIn) return;
    RefreshBaitCount();
    // Automatic fishing keeps its stop button, also when the player walks away and back.
    btnCancelFishing->SetActive(isAutoRunning);
}

void UI_DanceClubFishingButton::OnBeginFishing(const BeginFishingEventArgs& event) {
    PATCHABLE(UI_DanceClubFishingButton::OnBeginFishing, event);
    // OnClickCancel measures the shortest fishing time from here.
    beginFishingTime = Time::Now();
    RefreshBaitCount();
    // Fishing by hand goes on in its own window, and the automatic display stays off.
    if (!event.IsAuto) return UI_Fishing::Create(event.FishID);
    ShowAutoFishing(true);
}

// Handles the end of both kinds of fishing. The tip about used-up bait appears only when the
// server ended it; the reward window opens for whatever the list holds, whoever ended it.
void UI_DanceClubFishingButton::OnCancelFishing(const CancelFishingResEventArgs& event) {
    PATCHABLE(UI_DanceClubFishingButton::OnCancelFishing, event);
    ShowAutoFishing(false);
    RefreshBaitCount();
    if (event.IsServerSend) {
        const auto row = Config_t_item::Instance()->GetConfig(baitItem.m_nItemID);
        // An item without a row leaves the name in the tip empty.
        UIMessageMgr::ShowMessageTips(
            Utility::Text::FormatLocalized("{0}消耗完毕，钓鱼结束", row ? row->f_Name() : std::string()));
    }
    if (!event.RewardsList.empty()) UI_ItemRewardWnd::CreateWnd(event.RewardsList);
}

void UI_DanceClubFishingButton::ShowAutoFishing(bool shown) {
    PATCHABLE(UI_DanceClubFishingButton::ShowAutoFishing, shown);
    isAutoRunning = shown;
    autoFishingTips->SetActive(shown);
    btnCancelFishing->SetActive(shown);
    // The effect is loaded at the first automatic run and reused afterwards. The asset is kept
    // even when it brings no template, so a failed load is not tried again while this control
    // lives; the tips and the stop button work without it.
    if (shown && !autoEffectAsset) {
        autoEffectAsset = std::make_unique<EffectAssetBundleItem>(kEffectFolder, kAutoEffect);
        autoEffectAsset->Load();
        if (autoEffectAsset->Template) {
            // Created inactive, so that its place, scale, layer and sorting are all set before the
            // last line of this method makes it visible.
            Node& effect = InstantiateInactive(autoEffectAsset->Template->Root(), *btnAutoFishing);
            effect.SetLocalPosition(kAutoEffectPosition);
            effect.SetLocalScale(Vec3(kAutoEffectScale));
            effect.SetLayerOfTree(btnAutoFishing->Layer());
            effect.AddComponent<Common::UIParticlesEffectAutoSort>();
            autoEffectObj = effect;
        }
    }
    // The handle is empty until an effect has been made, for example when fishing by hand ends
    // first.
    if (autoEffectObj) autoEffectObj->SetActive(shown);
}

// Queues the batch and starts the beat if it is not running. With free cells, a batch of three
// shows its first item now, the second after one kPopUpInterval and the third after two.
void UI_DanceClubFishingButton::OnSyncAutoReward(const SyncAutoRewardEventArgs& event) {
    PATCHABLE(UI_DanceClubFishingButton::OnSyncAutoReward, event);
    RefreshBaitCount();
    for (const ItemInfo& item : event.rewardList) rewardItemQueue.push_back(item);
    // The timer is already running, so these items wait for its next beat; starting it again would
    // put that beat off.
    if (isInRepeating) return;
    isInRepeating = true;
    // The first beat is now; the timer gives the ones after it.
    popUpTimer.Start(kPopUpInterval, kPopUpInterval);
    PopUpNext();
}

void UI_DanceClubFishingButton::OnUpdate() {
    PATCHABLE(UI_DanceClubFishingButton::OnUpdate);
    if (isInRepeating && popUpTimer.Tick()) PopUpNext();
}

void UI_DanceClubFishingButton::PopUpNext() {
    PATCHABLE(UI_DanceClubFishingButton::PopUpNext);
    // An empty queue does not stop the timer. It runs on until the control is disabled, ready for
    // the next batch.
    if (rewardItemQueue.empty()) return;
    const auto free = std::ranges::find_if(
        rewards, [](const Handle<UI_Cell_AutoFishingReward>& cell) { return cell && cell->canShow; });
    // With every cell busy the item waits for a later beat.
    if (free == rewards.end()) return;
    // Copied before the pop, because pop_front destroys the element that a reference would point
    // to.
    const ItemInfo item = rewardItemQueue.front();
    rewardItemQueue.pop_front();
    (*free)->Show(item);
}

void UI_DanceClubFishingButton::OnFishingWndChangeShow(UIFlag flag, bool shown) {
    PATCHABLE(UI_DanceClubFishingButton::OnFishingWndChangeShow, flag, shown);
    if (shown) return root->SetActive(false);
    // If the player has left the point while the window was open, the control stays hidden until
    // the next event reports a point nearby.
    if (!isIn) return;
    // Bait may have been spent while the control was hidden, so the count is renewed before it
    // shows.
    RefreshBaitCount();
    root->SetActive(true);
}

}  // namespace Modules::UI
