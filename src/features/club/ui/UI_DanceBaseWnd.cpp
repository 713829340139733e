/*
 * Hosts four panels behind the outer tabs and passes the club's events on to them. An opening
 * value, number or text, sets currIndex; once the window is ready the panels are initialised and
 * the one for that tab is shown. From then on the tag manager's choices and the events decide what
 * is redrawn, mostly in the club panel. While the window is open it holds back parts of the main
 * and club screens, and hiding it closes the panels, gives those parts back and resets the tab.
 */
#include "features/club/ui/UI_DanceBaseWnd.h"

#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_dance_troupe_facility.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/pointer/Listener.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/ui/UI_DanceClubArcadeCtrl.h"
#include "features/club/ui/UI_DanceClubBaseCtrl.h"
#include "features/club/ui/UI_DanceClubDevoteCtrl.h"
#include "features/club/ui/UI_DanceClubInfoWnd.h"
#include "features/club/ui/UI_DanceClubRankCtrl.h"
#include "features/club/ui/UI_DanceClubWnd.h"
#include "features/hud/UI_MainWnd.h"
#include "features/rank/RankEvents.h"
#include "types/RedPointType.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UICoroutine.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using namespace Event;

constexpr int kDotDepth = 10;
const Vec3 kDevoteDotPosition{38, 4, 0};

// A number is returned as it is and a text is parsed, so 4 and "4" both open the ranking. A text
// that is no number gives an empty result, which OnShow takes as no wish for a tab.
std::optional<int> TabIn(const DanceBaseOpening& opening) {
    if (const int* number = std::get_if<int>(&opening)) return *number;
    return TryParse<int>(std::get<std::string>(opening));
}

}  // namespace

WINDOW(UI_DanceBaseWnd, ui_dance_base);

void UI_DanceBaseWnd::CreateWnd(int tabIndex) {
    PATCHABLE_STATIC(UI_DanceBaseWnd::CreateWnd, tabIndex);
    // Wrapped by hand because the window is opened with the variant, not with a plain int.
    UIManager::Show<UI_DanceBaseWnd>(DanceBaseOpening(tabIndex));
}

void UI_DanceBaseWnd::InitWndOnAwake() {
    PATCHABLE(UI_DanceBaseWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_DanceBaseWnd::OnBackClick));
    tagManager->onChooseHandle.Add(Bind(this, &UI_DanceBaseWnd::OnTagChooseHandle));
    // The contributions' tab, the last, is marked while a club task's reward waits.
    const auto& tabs = tagManager->TagArray();
    if (!tabs.empty() && tabs.back().m_Cell) {
        UI_RedPoint::Create(tabs.back().m_Cell->GetNode(), kDotDepth, kDevoteDotPosition, SystemType::DanceClubSystem,
                            RedPointType::DanceClubSystem_Task);
    }
}

// Where a handler takes the event, its type is found from the handler's parameter. Handlers
// without a parameter give nothing to find it from, so their event type is written out.
void UI_DanceBaseWnd::Listen(Listening& on) {
    PATCHABLE(UI_DanceBaseWnd::Listen, on);
    on.Event(Bind(this, &UI_DanceBaseWnd::OnNotifyRename));
    on.Event<ChangeAnnoResEventArgs>(Bind(this, &UI_DanceBaseWnd::OnChangeAnnoRes));
    on.Event(Bind(this, &UI_DanceBaseWnd::OnNotifyUpdateAnno));
    on.Event<DanceClubCheckInEventArgs>(Bind(this, &UI_DanceBaseWnd::OnDanceClubCheckIn));
    on.Event<RefreshDanceClubApplyListEventArgs>(Bind(this, &UI_DanceBaseWnd::OnRefreshApplyList));
    on.Event<NotifyUpdatePostEventArgs>(Bind(this, &UI_DanceBaseWnd::OnNotifyUpdatePost));
    on.Event(Bind(this, &UI_DanceBaseWnd::OnKickMemberRes));
    on.Event<PushMsgDanceClubBaseInfoEventArgs>(Bind(this, &UI_DanceBaseWnd::OnPushMsgDanceClubBaseInfo));
    on.Event<NotifyDismissEventArgs>(Bind(this, &UI_DanceBaseWnd::OnNotifyDismiss));
    on.Event<DismissResEventArgs>(Bind(this, &UI_DanceBaseWnd::OnDismissRes));
    on.Event<GetRecordResEventArgs>(Bind(this, &UI_DanceBaseWnd::OnGetRecordRes));
    on.Event(Bind(this, &UI_DanceBaseWnd::OnBuildFacilityRes));
    on.Event(Bind(this, &UI_DanceBaseWnd::OnNotifyUpdateFacility));
    on.Event(Bind(this, &UI_DanceBaseWnd::OnLuckDrawRes));
    on.Event<GetRankDataEventArgs>(Bind(this, &UI_DanceBaseWnd::OnGetRankData));
    on.Event(Bind(this, &UI_DanceBaseWnd::OnShowDanceClubInfo));
    on.Event<AssignPostResEventArgs>(Bind(this, &UI_DanceBaseWnd::OnAssignPostRes));
}

void UI_DanceBaseWnd::OnShow(const DanceBaseOpening* opening) {
    PATCHABLE(UI_DanceBaseWnd::OnShow, opening);
    // Done before the opening value is looked at, so that it holds on the early return too.
    // OnHideWnd undoes it, and the two calls must stay paired.
    ShowOtherWindows(false);
    if (!opening) {
        currIndex = kClubTab;
        return;
    }
    // If the text cannot be read, currIndex keeps its value, which is the club tab both at first
    // and after each OnHideWnd.
    if (const std::optional<int> tab = TabIn(*opening)) currIndex = *tab;
}

void UI_DanceBaseWnd::OnReadShow() {
    PATCHABLE(UI_DanceBaseWnd::OnReadShow);
    OpenedWith::OnReadShow();
    // All four panels are initialised before any is shown, because OnTagChooseHandle below calls
    // ShowUI on one of them and the player may switch to another at any time.
    baseCtrl->InitUI();
    arcadeCtrl->InitUI();
    devoteCtrl->InitUI();
    rankCtrl->InitUI();
    OnTagChooseHandle(currIndex);
    tagManager->SetSelectedIndex(currIndex);
}

void UI_DanceBaseWnd::OnHideWnd() {
    PATCHABLE(UI_DanceBaseWnd::OnHideWnd);
    OpenedWith::OnHideWnd();
    baseCtrl->CloseUI();
    devoteCtrl->CloseUI();
    arcadeCtrl->CloseUI();
    rankCtrl->CloseUI();
    ShowOtherWindows(true);
    // Puts the next opening back on the club tab unless it names another one.
    currIndex = kClubTab;
}

/// The main screen's top panel and the club screen's currencies would stand over this window's own.
void UI_DanceBaseWnd::ShowOtherWindows(bool show) {
    PATCHABLE(UI_DanceBaseWnd::ShowOtherWindows, show);
    // Each screen is looked up only while it is showing, so this call does nothing to a screen
    // that is not there. The cast is checked as well before the window is used.
    if (UIManager::ContainsShowing(UIFlag::ui_main)) {
        if (const auto main = UIManager::GetUIWnd(UIFlag::ui_main).As<UI_MainWnd>()) main->SetTopPanelState(show);
    }
    if (UIManager::ContainsShowing(UIFlag::ui_dance_club)) {
        if (const auto club = UIManager::GetUIWnd(UIFlag::ui_dance_club).As<UI_DanceClubWnd>())
            club->SetCurrencyRootState(show);
    }
}

void UI_DanceBaseWnd::OnTagChooseHandle(int index) {
    PATCHABLE(UI_DanceBaseWnd::OnTagChooseHandle, index);
    // Kept for OnDanceClubCheckIn, which reads it to choose the panel that answers the check-in.
    currIndex = index;
    switch (index) {
        // Tab 2 shares the club panel with kClubTab, which is 1. An index with no case, such as 7,
        // is stored but shows no panel.
        case 1:
        case 2: return baseCtrl->ShowUI();
        case kLuckDrawTab: return arcadeCtrl->ShowUI();
        case kRankTab: return rankCtrl->ShowUI();
        case kDevoteTab: return devoteCtrl->ShowUI();
        default: return;
    }
}

void UI_DanceBaseWnd::OnBackClick() {
    PATCHABLE(UI_DanceBaseWnd::OnBackClick);
    Close();
}

// ---- The club's events

void UI_DanceBaseWnd::OnNotifyRename(const NotifyRenameEventArgs& event) {
    PATCHABLE(UI_DanceBaseWnd::OnNotifyRename, event);
    baseCtrl->ChangeName(event.NewName);
}

void UI_DanceBaseWnd::OnChangeAnnoRes() {
    PATCHABLE(UI_DanceBaseWnd::OnChangeAnnoRes);
    // Only confirms the change to the player. The notice on screen is replaced by
    // OnNotifyUpdateAnno, which brings the new text.
    UIMessageMgr::ShowMessageTips(Localize("更改公告成功!"));
}

void UI_DanceBaseWnd::OnNotifyUpdateAnno(const NotifyUpdateAnnoEventArgs& event) {
    PATCHABLE(UI_DanceBaseWnd::OnNotifyUpdateAnno, event);
    baseCtrl->ChangeAnno(event.StrAnno);
}

void UI_DanceBaseWnd::OnDanceClubCheckIn() {
    PATCHABLE(UI_DanceBaseWnd::OnDanceClubCheckIn);
    Clients().CDanceClub().SetSiginRedPoint();
    UIMessageMgr::ShowMessageTips(Localize("签到成功!"));
    // The tab where the player checked in shows the rewards, once.
    if (currIndex == kDevoteTab) return devoteCtrl->RefreshSign();
    // Taken for every tab other than the contributions, the lucky draw and the ranking included.
    baseCtrl->RefreshSign();
}

void UI_DanceBaseWnd::OnRefreshApplyList() {
    PATCHABLE(UI_DanceBaseWnd::OnRefreshApplyList);
    baseCtrl->RefreshApplyList();
}

void UI_DanceBaseWnd::OnNotifyUpdatePost() {
    PATCHABLE(UI_DanceBaseWnd::OnNotifyUpdatePost);
    // A changed post redraws the right-hand panel, while the reply to an assignment, in
    // OnAssignPostRes, redraws the member panel.
    baseCtrl->RefreshRightPanel();
}

void UI_DanceBaseWnd::OnKickMemberRes(const KickMemberResEventArgs& event) {
    PATCHABLE(UI_DanceBaseWnd::OnKickMemberRes, event);
    // The name is a player's own text placed in a label that can carry markup, so it goes in
    // through Literal.
    UIMessageMgr::ShowMessageTips(Utility::Text::FormatLocalized("{0}被您移出了舞团!", Literal(event.KickMemberName)));
    baseCtrl->RefreshMemberPanel();
}

void UI_DanceBaseWnd::OnPushMsgDanceClubBaseInfo() {
    PATCHABLE(UI_DanceBaseWnd::OnPushMsgDanceClubBaseInfo);
    baseCtrl->RefreshUI();
}

void UI_DanceBaseWnd::OnNotifyDismiss() {
    PATCHABLE(UI_DanceBaseWnd::OnNotifyDismiss);
    Close();
}

void UI_DanceBaseWnd::OnDismissRes() {
    PATCHABLE(UI_DanceBaseWnd::OnDismissRes);
    // Gives the message only; the window is closed by OnNotifyDismiss, which comes from a
    // different event.
    UIMessageMgr::ShowMessageTips(Localize("解散舞团成功!"));
}

void UI_DanceBaseWnd::OnGetRecordRes() {
    PATCHABLE(UI_DanceBaseWnd::OnGetRecordRes);
    baseCtrl->RefreshEventPanel();
}

void UI_DanceBaseWnd::OnBuildFacilityRes(const BuildFacilityResEventArgs& event) {
    PATCHABLE(UI_DanceBaseWnd::OnBuildFacilityRes, event);
    // Only the villa is handled here. For any other facility the reply brings no message, no
    // reward and no analytics.
    if (event.FacilityType != EDanceTroupeFacilityType::EDanceTroupeFacilityType_Villa) return;
    UIMessageMgr::ShowMessageTips(Localize("推广成功!"));
    devoteCtrl->RefreshUI();
    // The rewards are those of the table row for the level in the event. With no row, or a row
    // whose reward text gives no items, the reward window is left out but the analytics below are
    // still sent.
    const auto facility = Config_t_dance_troupe_facility::Instance()->GetConfig(event.BuildLevel);
    if (facility) {
        const std::vector<ItemInfo> rewards = Utility::ConvertExcel::ParseRewards(facility->f_BuildingReward);
        if (!rewards.empty()) UI_ItemRewardWnd::CreateWnd(rewards);
    }
    const Client::ClientDanceClub& club = Clients().CDanceClub();
    // The analytics need the club's id and present values, so without club data nothing is sent.
    if (!club.DanceClubInfo) return;
    // The analytics take the build values where their levels go and the levels where their values go.
    AnalyticsManager::Instance().Send_ClubPopularize(club.DanceClubInfo->m_nID, club.CacheVillaExp, club.CacheLevel,
                                                     club.DanceClubInfo->m_nVillaExp, club.DanceClubInfo->m_nLevel,
                                                     event.BuildLevel);
}

void UI_DanceBaseWnd::OnNotifyUpdateFacility(const NotifyUpdateFacilityEventArgs& event) {
    PATCHABLE(UI_DanceBaseWnd::OnNotifyUpdateFacility, event);
    // Redraws the same panel as OnBuildFacilityRes but without message or reward, as this event
    // reports a changed facility and not the reply to a build.
    if (event.FacilityType == EDanceTroupeFacilityType::EDanceTroupeFacilityType_Villa) devoteCtrl->RefreshUI();
}

void UI_DanceBaseWnd::OnLuckDrawRes(const LuckDrawResEventArgs& event) {
    PATCHABLE(UI_DanceBaseWnd::OnLuckDrawRes, event);
    // The roll starts only now, when the server has settled the rewards, so the panel knows the
    // outcome before it begins.
    arcadeCtrl->StartRoll(event.RewardList, event.RollType);
}

void UI_DanceBaseWnd::OnGetRankData() {
    PATCHABLE(UI_DanceBaseWnd::OnGetRankData);
    rankCtrl->RefreshUI();
}

void UI_DanceBaseWnd::OnShowDanceClubInfo(const ShowDanceClubInfoEventArgs& event) {
    PATCHABLE(UI_DanceBaseWnd::OnShowDanceClubInfo, event);
    // The event states which kind of search it answers; results for any other kind are passed over
    // here.
    if (event.SearchType == SearchClubType::ClubBase) UI_DanceClubInfoWnd::CreateWnd(event.DanceClubInfo);
}

void UI_DanceBaseWnd::OnAssignPostRes() {
    PATCHABLE(UI_DanceBaseWnd::OnAssignPostRes);
    baseCtrl->RefreshMemberPanel();
}

}  // namespace Modules::UI
