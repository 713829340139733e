/*
 * Runs the window of the club scene: room number, chat and currency panels, tool chests, the yacht
 * lock and the fishing preview. When the window is shown, it starts two count-downs whose ends
 * call back into this class, one for the chest refresh and one for the yacht. Scene events tell it
 * which chest can be picked, and that chest is kept in currToolBoxData until it is picked or
 * replaced. The photo and fishing windows hide parts of this one while they are up.
 */
#include "features/club/ui/UI_DanceClubWnd.h"

#include <algorithm>

#include "commons/help/ui/UI_HelpImageTextWnd.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/items/ui/UI_RewardPreviewWnd.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_drop.h"
#include "data/tables/Config_t_fishing_const.h"
#include "data/tables/Config_t_fishing_fishtype.h"
#include "data/tables/Config_t_help_image_text.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/chat/hud/HUDChat.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/scene/SceneDanceClub.h"
#include "features/club/ui/UI_DanceBaseWnd.h"
#include "features/hud/ClientHUD.h"
#include "features/hud/HUDCurrencyBar.h"
#include "features/room/ClientRoom.h"
#include "features/room/YachtToolChestData.h"
#include "features/room/ui/UI_SwitchCityWnd.h"
#include "platform/Preferences.h"
#include "scene/SceneEvents.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/CountDownLabels.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr const char* kHelpPreference = "DanceClubHelp";
/// A member may take the yacht out one day after joining.
constexpr int32_t kYachtUnlockSeconds = 86400;
constexpr const char* kClockFormat = "{0:D2}:{1:D2}:{2:D2}";
/// A count-down that has run out checks again after at least this, so that the refresh chain never ends.
constexpr double kShortestRefreshWait = 1;

}  // namespace

WINDOW(UI_DanceClubWnd, ui_dance_club);

void UI_DanceClubWnd::InitWndOnAwake() {
    PATCHABLE(UI_DanceClubWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_DanceClubWnd::OnClickClose));
    WhenClicked(btnChangeRoom, Bind(this, &UI_DanceClubWnd::OnClickChangeRoom));
    WhenClicked(btnYacht, Bind(this, &UI_DanceClubWnd::OnClickYacht));
    WhenClicked(btnWork, Bind(this, &UI_DanceClubWnd::OnClickWork));
    WhenClicked(btnHelp, Bind(this, &UI_DanceClubWnd::OnClickHelp));
    WhenClicked(btnPickTool, Bind(this, &UI_DanceClubWnd::OnClickPickTool));
    WhenClicked(btnFishingPreview, Bind(this, &UI_DanceClubWnd::OnClickFishingPreview));
    currencyBar->Init(std::vector{eConsumeItemType::Gold, eConsumeItemType::Pt, eConsumeItemType::Gem,
                                  eConsumeItemType::DanceClubCurrency});
    // RefreshToolBoxTime starts the next count-down itself, so the one call from OnReadShow keeps
    // the refresh going.
    rfTimeTips->onFinished = Bind(this, &UI_DanceClubWnd::RefreshToolBoxTime);
}

void UI_DanceClubWnd::Listen(Listening& on) {
    PATCHABLE(UI_DanceClubWnd::Listen, on);
    on.Event(Bind(this, &UI_DanceClubWnd::OnPickYachtToolChestRes));
    on.Event(Bind(this, &UI_DanceClubWnd::OnRefresPickToolBoxBtn));
    on.Window(UIFlag::ui_photo_graph, Bind(this, &UI_DanceClubWnd::OnPhotoGraphWndChangeShow));
    on.Window(UIFlag::ui_fishing, Bind(this, &UI_DanceClubWnd::OnFishingWndChangeShow));
}

void UI_DanceClubWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_DanceClubWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    labRoomNum->SetText(Utility::Text::Format(Localize("房间{0}"), Clients().CRoom().CurrRoomData().RoomNumb()));
}

void UI_DanceClubWnd::OnReadShow() {
    PATCHABLE(UI_DanceClubWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    InitPanel();
    ShowToolChestPlan();
    RefreshToolBoxTime();
    RefreshYachtTime();
    Platform::Preferences& preferences = Service<Platform::Preferences>();
    // The help opens by itself the first time: a missing preference reads as 0, and 1 is stored
    // before the help is shown.
    if (preferences.GetInt(kHelpPreference, 0) == 0) {
        preferences.SetInt(kHelpPreference, 1);
        UI_HelpImageTextWnd::CreateWnd(HelpImageTextType::DanceClub);
    }
}

void UI_DanceClubWnd::InitPanel() {
    PATCHABLE(UI_DanceClubWnd::InitPanel);
    // The window is made again with every visit of the scene, but it may show more than once in a visit.
    if (std::exchange(hasPanels, true)) return;
    const Client::ClientHUD& hud = Clients().CHUD();
    // ChatPanel is left unset if the panel could not be added.
    if (const Handle<Node> chat = hud.AddPanel("ui_main_chat", *ChatRoot)) ChatPanel = chat->GetComponent<HUDChat>();
    hud.AddPanel("ui_main_top_right", *TopRightRoot);
}

void UI_DanceClubWnd::ShowToolChestPlan() {
    PATCHABLE(UI_DanceClubWnd::ShowToolChestPlan);
    const Client::ClientDanceClub& club = Clients().CDanceClub();
    labPickToolChestCount->GetNode().SetActive(true);
    labPickToolChestCount->SetText(Utility::Text::FormatLocalized(
        "今日次数:[39FDFF]{0}/{1}", club.PickToolChestCurrCount(), club.PickToolChestMaxCount()));
}

void UI_DanceClubWnd::RefreshToolBoxTime() {
    PATCHABLE(UI_DanceClubWnd::RefreshToolBoxTime);
    const Client::ClientDanceClub& club = Clients().CDanceClub();
    const bool isRefreshing = club.CheckRefreshTimePoint();
    lblNextRfContent->SetText(Localize(isRefreshing ? "现在正在刷新宝箱" : "刷新宝箱倒计时"));
    // The scene may be gone or not yet there, in which case just the window's own labels are
    // updated.
    if (const Handle<SceneDanceClub> scene = SceneDanceClub::Current()) scene->isRefreshToolBoxTime = isRefreshing;
    // Outside the refresh time no chest may remain, so the pick button goes and the scene is told
    // to remove them all.
    if (!isRefreshing) {
        btnPickTool->SetActive(false);
        Events().FireNow(this, Event::NotifyRemoveAllToolChestEventArgs::Create());
    }
    // A count-down under a second would hide itself without finishing, and the refresh would never be looked at
    // again: it waits a second at least.
    const double left = std::max<double>(club.GetRefreshTimeLeft(), kShortestRefreshWait);
    rfTimeTips->Show(Localize(kClockFormat), left, true);
}

// The subtraction is done unsigned and then read as signed, so a join time slightly ahead of the
// server clock gives a small negative number: 100 - 105 becomes -5. That still counts as less than
// a day.
int32_t UI_DanceClubWnd::SecondsInClub() const {
    PATCHABLE(UI_DanceClubWnd::SecondsInClub);
    const uint32_t joined = Clients().CDanceClub().SelfJoinTime();
    return static_cast<int32_t>(static_cast<uint32_t>(LocalRole::ServerTime()) - joined);
}

void UI_DanceClubWnd::RefreshYachtTime() {
    PATCHABLE(UI_DanceClubWnd::RefreshYachtTime);
    const int32_t inClub = SecondsInClub();
    // The count-down sits inside the lock node, so hiding the lock hides the count-down with it.
    // The parent may be null, hence the checks below.
    const Handle<Node> lock = yachtCdTimeTips->GetNode().Parent();
    if (inClub >= kYachtUnlockSeconds) {
        // Past the first day there is nothing left to wait for, so the callback is dropped and the
        // count-down is emptied.
        yachtCdTimeTips->onFinished = {};
        yachtCdTimeTips->ShowEmpty(0, true);
        if (lock) lock->SetActive(false);
        return;
    }
    if (lock) lock->SetActive(true);
    // The lock goes with its count-down, since the button opens the yacht from then on.
    yachtCdTimeTips->onFinished = Bind(this, &UI_DanceClubWnd::RefreshYachtTime);
    // A member who joined 80000 seconds ago sees 6400 seconds, which is 1:46:40. At the end this
    // method runs again and takes the unlocked branch, or counts on if the server time has not
    // quite got there.
    yachtCdTimeTips->Show(Localize(kClockFormat), kYachtUnlockSeconds - inClub, true);
}

void UI_DanceClubWnd::SetCurrencyRootState(bool isShow) {
    PATCHABLE(UI_DanceClubWnd::SetCurrencyRootState, isShow);
    currencyRoot->SetActive(isShow);
}

// ---- Buttons

void UI_DanceClubWnd::OnClickClose() {
    PATCHABLE(UI_DanceClubWnd::OnClickClose);
    // The answer captures nothing from the window, so it can run whether or not the window is
    // still there.
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("确定要退出舞团场景?"),
                                         Unowned([] { Clients().CRoom().SendMsgQuitRoom(); }));
}

void UI_DanceClubWnd::OnClickChangeRoom() {
    PATCHABLE(UI_DanceClubWnd::OnClickChangeRoom);
    UI_SwitchCityWnd::CreateWnd(UI_SwitchCityWnd::ESwitchType::DanceClub);
}

void UI_DanceClubWnd::OnClickYacht() {
    PATCHABLE(UI_DanceClubWnd::OnClickYacht);
    // The time is worked out anew on each click instead of being read from the lock, so the button
    // and the lock follow the same rule without depending on each other.
    if (SecondsInClub() < kYachtUnlockSeconds) {
        return UIMessageMgr::ShowMessageTips(Localize("游艇玩法在加入舞团后一天解锁!"));
    }
    Clients().CHUD().OpenFunction(HUDIconEnum::Yacht_Build);
}

void UI_DanceClubWnd::OnClickWork() {
    PATCHABLE(UI_DanceClubWnd::OnClickWork);
    UI_DanceBaseWnd::CreateWnd(UI_DanceBaseWnd::kClubTab);
}

void UI_DanceClubWnd::OnClickHelp() {
    PATCHABLE(UI_DanceClubWnd::OnClickHelp);
    UI_HelpImageTextWnd::CreateWnd(HelpImageTextType::DanceClub);
}

void UI_DanceClubWnd::OnClickPickTool() {
    PATCHABLE(UI_DanceClubWnd::OnClickPickTool);
    // Null means that no chest is within choice, for example just after a pick.
    if (!currToolBoxData) return;
    Client::ClientDanceClub& club = Clients().CDanceClub();
    // The daily limit is checked before sending, so that a used-up day gets a tip and no request.
    if (!club.CanPickToolChest()) return UIMessageMgr::ShowMessageTips(Localize("今日次数已用完!"));
    club.SendPickToolChest(currToolBoxData->point);
}

void UI_DanceClubWnd::OnPickYachtToolChestRes(const Event::PickYachtToolChestResEventArgs& event) {
    PATCHABLE(UI_DanceClubWnd::OnPickYachtToolChestRes, event);
    UIMessageMgr::ShowMessageTips(Localize("拾取工具箱成功!"));
    ShowToolChestPlan();
    // Each pick shows its own rewards, whether or not its chest is still in the scene: another pick within the
    // chest's opening must not take them over, and the window may have gone when the chest has opened.
    currToolBoxData = nullptr;
    btnPickTool->SetActive(false);
    // With neither rewards nor a chest, there is nothing to show or to recycle.
    if (event.RewardList.empty() && !event.YachtToolData) return;
    // The rewards are copied into the action, because it may run long after this event is over.
    Action<> showRewards = Unowned([rewards = event.RewardList] {
        if (!rewards.empty()) UI_ItemRewardWnd::CreateWnd(rewards);
    });
    // Without a chest there is no opening to wait for, so the rewards are shown at once. Otherwise
    // the chest receives the action along with its recycling.
    if (!event.YachtToolData) return showRewards();
    event.YachtToolData->RecycleMode(true, std::move(showRewards));
}

void UI_DanceClubWnd::OnRefresPickToolBoxBtn(const Event::RefresPickToolBoxBtnEventArgs& event) {
    PATCHABLE(UI_DanceClubWnd::OnRefresPickToolBoxBtn, event);
    btnPickTool->SetActive(event.IsShowPickToolBtn);
    // Button and chest come from the same event and are set together, since a click on the button
    // picks this chest.
    currToolBoxData = event.ToolBoxData;
}

// ---- The fishing preview

std::vector<ItemInfo> UI_DanceClubWnd::FishingDropList() {
    PATCHABLE_STATIC(UI_DanceClubWnd::FishingDropList);
    std::vector<uint32_t> drops;
    const auto add = [&drops](std::string_view ids, bool keepDuplicates) {
        // Ids are separated by '|', and a part that is not a number is passed over.
        for (const std::string_view part : Split(ids, '|')) {
            const std::optional<uint32_t> id = TryParse<uint32_t>(part);
            if (id && (keepDuplicates || std::ranges::find(drops, *id) == drops.end())) drops.push_back(*id);
        }
    };
    if (!Config_t_fishing_const::Instance()->Array().empty())
        add(Config_t_fishing_const::Instance()->First().f_AutoFishingDropID, true);
    // Ids from the fish are added once, while those from the automatic fishing keep their repeats.
    // With "5|5|7" there and "7|9" on a fish, the result is 5, 5, 7, 9.
    for (const auto& fish : Config_t_fishing_fishtype::Instance()->Array()) add(fish.f_RewardDropID, false);

    std::vector<ItemInfo> items;
    for (const uint32_t id : drops) {
        const auto row = Config_t_drop::Instance()->GetConfig(id);
        // An id without a row costs its own items and a warning; the rest of the preview is still
        // built.
        if (!row) {
            Log::Warning("The fishing drop {} is not in the drop table", id);
            continue;
        }
        // A row meant for the other sex is left out, so the preview lists what this player can
        // get.
        if (row->f_Gender != SexType::Both && row->f_Gender != LocalSex()) continue;
        // Items are appended as they come and not merged, so an item found in two drops is listed
        // twice.
        items.insert(items.end(), row->m_DropData.begin(), row->m_DropData.end());
    }
    return items;
}

void UI_DanceClubWnd::OnClickFishingPreview() {
    PATCHABLE(UI_DanceClubWnd::OnClickFishingPreview);
    // The list is kept after the first click. An empty one is built again on the next click, so an
    // early click with no rows loaded does not fix the preview as empty.
    if (!fishingDropList || fishingDropList->empty()) fishingDropList = FishingDropList();
    UI_RewardPreviewWnd::CreateWnd(RewardPreviewParam{eRewardPreviewType::None, *fishingDropList});
}

// ---- Other windows

void UI_DanceClubWnd::OnPhotoGraphWndChangeShow(UIFlag flag, bool isShow) {
    PATCHABLE(UI_DanceClubWnd::OnPhotoGraphWndChangeShow, flag, isShow);
    // The photo window hides the whole root and brings it back when it closes.
    root->SetActive(!isShow);
}

void UI_DanceClubWnd::OnFishingWndChangeShow(UIFlag flag, bool isShow) {
    PATCHABLE(UI_DanceClubWnd::OnFishingWndChangeShow, flag, isShow);
    // Fishing hides just these parts and leaves the rest of the window up. Help and work are
    // hidden through their parent nodes, which may be null.
    for (const Handle<Node>& part :
         {Handle<Node>(TopRightRoot), Handle<Node>(btnChangeRoom), btnHelp->Parent(), btnWork->Parent()}) {
        if (part) part->SetActive(!isShow);
    }
}

}  // namespace Modules::UI
