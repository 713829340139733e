/*
 * Keeps a scene's occasional controls in step with events: the button that ends an action, the
 * button that collects at a point, and the notice of a failed capture. OnShowWnd sets the starting
 * state, and the event handlers change it from there. Clicks send a request and leave the buttons
 * as they are; the buttons go when the matching event comes back. Other windows move the action
 * button aside or hide the whole root.
 */
#include "scene/ui/UI_SceneCommonWnd.h"

#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_animation_card.h"
#include "data/tables/Config_t_sprite_const.h"
#include "engine/reflect/Class.h"
#include "engine/text/Localization.h"
#include "engine/ui/pointer/Listener.h"
#include "scene/RoomSyncEvents.h"
#include "scene/RoomView.h"
#include "scene/SceneActions.h"
#include "scene/things/PickUpEvents.h"
#include "scene/things/ToolChestPicks.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/NodeBehaviours.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// Of the button that ends an action, from the screen's bottom right corner.
constexpr Vec3 kUsualPlace{-304, 220, 0};
constexpr Vec3 kPlaceBesideChat{-630, 220, 0};
// How long the notice of a failed capture stays up.
constexpr float kNoticeSeconds = 1;

// An action can involve two players, and the button concerns the one who started it as much as the
// partner.
bool TakesPart(uint32_t roleID, const ExecuteActionInfo& action) {
    return action.m_nRoleID == roleID || PartnerOf(action) == roleID;
}

// Asks the room's current list instead of remembering events, so it also holds for actions that
// began before the window was shown.
bool IsInAction(uint32_t roleID) {
    return std::ranges::any_of(CurrentRoom().ActionList(),
                               [=](const auto& action) { return TakesPart(roleID, action); });
}

}  // namespace

WINDOW(UI_SceneCommonWnd, ui_scene_common);

void UI_SceneCommonWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_SceneCommonWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_SceneCommonWnd>());
}

void UI_SceneCommonWnd::InitWndOnAwake() {
    PATCHABLE(UI_SceneCommonWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(btnRemoveAction, Bind(this, &UI_SceneCommonWnd::OnClickBtnRemoveAction));
    WhenClicked(btnPickup, Bind(this, &UI_SceneCommonWnd::OnClickPickup));
}

void UI_SceneCommonWnd::Listen(Listening& on) {
    PATCHABLE(UI_SceneCommonWnd::Listen, on);
    on.Event(Bind(this, &UI_SceneCommonWnd::OnSyncExecuteAction));
    on.Event(Bind(this, &UI_SceneCommonWnd::OnSyncEndAction));
    on.Event(Bind(this, &UI_SceneCommonWnd::ScenePlayerChange));
    on.Event(Bind(this, &UI_SceneCommonWnd::OnChangeNearbyCollectState));
    on.Event<PetPickToolChestResEventArgs>(Bind(this, &UI_SceneCommonWnd::OnPickToolChestRes));
    on.Event<ShowCaptureFailedEventArgs>(Bind(this, &UI_SceneCommonWnd::ShowCaptureFailed));
    on.Window(UIFlag::ui_chat_channel, Bind(this, &UI_SceneCommonWnd::OnChatWndChangeShow));
    on.Window(UIFlag::ui_rank, Bind(this, &UI_SceneCommonWnd::OnRankWndChangeShow));
    on.Window(UIFlag::ui_photo_graph, Bind(this, &UI_SceneCommonWnd::OnPhotoGraphWndChangeShow));
}

void UI_SceneCommonWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_SceneCommonWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    selfRoleID = LocalRole::RoleID();
    // An action may already be running when the window opens, and its start event will not come
    // again.
    btnRemoveAction->SetActive(IsInAction(selfRoleID));
    btnPickup->SetActive(false);
    // The notice and the pickup button start hidden and wait for their events.
    captureFailedObj->SetActive(false);
}

// ---- Ending an action

void UI_SceneCommonWnd::OnSyncExecuteAction(const SyncExecuteActionEventArgs& event) {
    PATCHABLE(UI_SceneCommonWnd::OnSyncExecuteAction, event);
    if (!TakesPart(selfRoleID, event.ActionInfo)) return;
    const auto card = Config_t_animation_card::Instance()->GetConfig(event.ActionInfo.m_nActionID);
    // A card of type Once does not bring up the button, and neither does an action whose ID has no
    // row in the table.
    if (card && card->f_anim_type != ActionCardAnimType::Once) btnRemoveAction->SetActive(true);
}

void UI_SceneCommonWnd::OnSyncEndAction(const SyncEndActionEventArgs& event) {
    PATCHABLE(UI_SceneCommonWnd::OnSyncEndAction, event);
    if (TakesPart(selfRoleID, event.ActionInfo)) btnRemoveAction->SetActive(false);
}

void UI_SceneCommonWnd::ScenePlayerChange(const ScenePlayerChangeEventArgs& event) {
    PATCHABLE(UI_SceneCommonWnd::ScenePlayerChange, event);
    // A partner who leaves can take the shared action along. Once someone has gone, the room's
    // list decides: the button stays if the player is still in an action. Arrivals change nothing.
    if (!event.IsEnter && !IsInAction(selfRoleID)) btnRemoveAction->SetActive(false);
}

void UI_SceneCommonWnd::OnClickBtnRemoveAction() {
    PATCHABLE(UI_SceneCommonWnd::OnClickBtnRemoveAction);
    // The button stays until OnSyncEndAction hears that the action is over.
    CurrentRoom().SendMsgEndAction();
}

// ---- Pets

void UI_SceneCommonWnd::OnChangeNearbyCollectState(const ChangeNearbyCollectStateEventArgs& event) {
    PATCHABLE(UI_SceneCommonWnd::OnChangeNearbyCollectState, event);
    // OnClickPickup sends this number later, so it is stored before the button can be seen.
    nearbyPoint = event.Pos;
    btnPickup->SetActive(event.IsNearby);
    if (!event.IsNearby) return;
    const uint32_t limit = Config_t_sprite_const::Instance()->First().f_ToolChestCount;
    // Picks made so far against the limit: 3 picks of 10 read "3/10". The text is refreshed when
    // the player comes near a point, not after a pick.
    lblPickupCount->SetText(Utility::Text::FormatLocalized("{0}/{1}", ToolChests().picked(), limit));
}

void UI_SceneCommonWnd::OnClickPickup() {
    PATCHABLE(UI_SceneCommonWnd::OnClickPickup);
    // Reaching the limit is enough to refuse: with a limit of 10, the tenth pick goes through at a
    // count of 9, and the next click is turned down.
    if (ToolChests().picked() >= Config_t_sprite_const::Instance()->First().f_ToolChestCount) {
        // Tells the player that the day's collecting attempts are used up.
        return UIMessageMgr::ShowMessageTips(Localize("当日的采集次数已用完"));
    }
    ToolChests().pick(nearbyPoint);
}

void UI_SceneCommonWnd::OnPickToolChestRes() {
    PATCHABLE(UI_SceneCommonWnd::OnPickToolChestRes);
    // Hidden on the response, whatever it says, since the handler takes no arguments. It comes
    // back with the next event that reports a point nearby.
    btnPickup->SetActive(false);
}

void UI_SceneCommonWnd::ShowCaptureFailed() {
    PATCHABLE(UI_SceneCommonWnd::ShowCaptureFailed);
    // The timer component is reused from one failure to the next, so repeated failures do not pile
    // up timers on the node.
    AutoHideObj& timer = captureFailedObj->GetOrAddComponent<AutoHideObj>();
    timer.lifeTime = kNoticeSeconds;
    timer.finishCallback = Bind(this, &UI_SceneCommonWnd::OnAutoHideObjCallback);
    // Comes last, so that the notice becomes active with its time and callback already in place.
    captureFailedObj->SetActive(true);
}

void UI_SceneCommonWnd::OnAutoHideObjCallback(Node& notice) {
    PATCHABLE(UI_SceneCommonWnd::OnAutoHideObjCallback, notice);
    notice.SetActive(false);
}

// ---- Making room for other windows

void UI_SceneCommonWnd::OnChatWndChangeShow(UIFlag flag, bool shown) {
    PATCHABLE(UI_SceneCommonWnd::OnChatWndChangeShow, flag, shown);
    // Only the position changes here; whether the button is visible remains up to the action
    // events.
    btnRemoveAction->SetLocalPosition(shown ? kPlaceBesideChat : kUsualPlace);
}

void UI_SceneCommonWnd::OnRankWndChangeShow(UIFlag flag, bool shown) {
    PATCHABLE(UI_SceneCommonWnd::OnRankWndChangeShow, flag, shown);
    // Switches the root alone. The buttons' own states are left as they were, and events may go on
    // changing them meanwhile.
    root->SetActive(!shown);
}

void UI_SceneCommonWnd::OnPhotoGraphWndChangeShow(UIFlag flag, bool shown) {
    PATCHABLE(UI_SceneCommonWnd::OnPhotoGraphWndChangeShow, flag, shown);
    root->SetActive(!shown);
}

}  // namespace Modules::UI
