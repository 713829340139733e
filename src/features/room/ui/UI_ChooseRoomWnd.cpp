/*
 * Runs the lobby's two tabs, common rooms and party rooms, each with its own room list, scroll
 * view and cards. The selected tab lives in a service instead of the window, and the Current...
 * helpers and the room type in the messages follow it. Choosing a tab, ticking a filter, dragging
 * past an end or the timer can lead to RequestRoomList. The reply reaches OnGetRoomListRes, which
 * stores the page and has the tab's list fill its cards through FillRoomCell or FillPartyCell. A
 * tapped common card comes back through EnterRoom.
 */
#include "features/room/ui/UI_ChooseRoomWnd.h"

#include "commons/help/ui/UI_HelpImageTextWnd.h"
#include "commons/items/ui/UI_CommonCurrency.h"
#include "commons/player/PartyRoomEvents.h"
#include "commons/player/PartyRoomView.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "engine/assets/Template.h"
#include "engine/base/Service.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/room/ClientRoom.h"
#include "features/room/ui/UI_Cell_Party.h"
#include "features/room/ui/UI_Cell_Room.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICheckBox.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using RoomTag = UI_ChooseRoomWnd::RoomTag;

constexpr float kRefreshSeconds = 15;
// A drag turns the page when it ends at these scroll values, and has not moved the list away from that end.
constexpr float kAtStart = 0.08f;
constexpr float kAtEnd = 0.99f;
constexpr float kLeastDrag = 0.2f;

/// What outlives the window.
struct LobbyMemory {
    RoomTag roomTag = RoomTag::CommonRoom;
};

// Returns a reference, so callers both read the remembered tab and set it through this.
RoomTag& SelectedTab() {
    return Service<LobbyMemory>().roomTag;
}

bool IsPartyTab() {
    return SelectedTab() == RoomTag::PartyRoom;
}

ERoomType CurrentRoomType() {
    return IsPartyTab() ? ERoomType::ERoomType_Party : ERoomType::ERoomType_Common;
}

// A number stands for itself and a text is parsed. For function arguments the first one is
// converted and put through the same steps, so a first argument of "2" gives 2. Empty arguments, a
// first one that does not convert and a text that is no number all give nothing.
std::optional<int> NumberIn(const LobbyOpening& opening) {
    if (const auto* number = std::get_if<int>(&opening)) return *number;
    if (const auto* text = std::get_if<std::string>(&opening)) return TryParse<int>(*text);
    const FunctionArgs& args = std::get<FunctionArgs>(opening);
    const std::optional<LobbyOpening> first = args.empty() ? std::nullopt : RecordIn<LobbyOpening>(args.front());
    return first ? NumberIn(*first) : std::nullopt;
}

}  // namespace

WINDOW(UI_ChooseRoomWnd, ui_choose_room);

void UI_ChooseRoomWnd::InitWndOnAwake() {
    PATCHABLE(UI_ChooseRoomWnd::InitWndOnAwake);
    WhenClicked(topCtrl->BtnBack(), Bind(this, &UI_ChooseRoomWnd::OnClickBack));
    WhenClicked(btnCreateRoom, Bind(this, &UI_ChooseRoomWnd::OnClickCreateRoom));
    WhenClicked(btnQuickJoin, Bind(this, &UI_ChooseRoomWnd::OnClickQuickJoin));
    WhenClicked(btnFindRoom, Bind(this, &UI_ChooseRoomWnd::OnClickFindRoom));
    WhenClicked(btnPartyHelp, Bind(this, [] { UI_HelpImageTextWnd::CreateWnd(HelpImageTextType::Party); }));
    WhenClicked(btnBack2Room, Bind(this, &UI_ChooseRoomWnd::OnClickBack2Room));
    tagManager->onChooseHandle.Add(Bind(this, &UI_ChooseRoomWnd::OnTagChoose));
    // Either filter asks for the list again, and the reply starts from the top because the rooms
    // shown may be quite different ones.
    for (const auto& filter : {checkBoxEmptyRoom, checkBoxRewardRoom}) {
        filter->onChange = Bind(this, [this](UICheckBox&) { RequestRoomList(true); });
    }
    for (const auto& view : {scrollViewRoom, scrollViewParty}) {
        view->onDragStart.Add(Bind(this, &UI_ChooseRoomWnd::OnDragStart));
        view->onDragEnd.Add(Bind(this, &UI_ChooseRoomWnd::OnDragEnd));
    }
}

void UI_ChooseRoomWnd::Listen(Listening& on) {
    PATCHABLE(UI_ChooseRoomWnd::Listen, on);
    on.Event(Bind(this, &UI_ChooseRoomWnd::OnGetRoomListRes));
    // Gaining or losing a party room of one's own swaps the create and return buttons while the
    // lobby is open.
    on.Event<RefreshSelfPartyRoomIDEventArgs>(Bind(this, &UI_ChooseRoomWnd::ShowTabLooks));
}

void UI_ChooseRoomWnd::OnShow(const LobbyOpening* opening) {
    PATCHABLE(UI_ChooseRoomWnd::OnShow, opening);
    // The backgrounds decode side by side on other threads, and the window waits for them.
    txBg->Show("UI_ChooseRoomBG", UIDefined::Str_BGTxFolderName, AssetDecoding::OffTheFrame);
    partyBg->Show("UI_PartyRoomBG", UIDefined::Str_BGTxFolderName, AssetDecoding::OffTheFrame);
    // Cards are made once per list. Without this test a later showing would load the template and
    // prepare the cards again.
    if (!wrapContentEyHelper->WasInitPrefab()) commonCellAsset.Load(Bind(this, &UI_ChooseRoomWnd::OnCommonCellLoaded));
    if (!wrapContentParty->WasInitPrefab()) partyCellAsset.Load(Bind(this, &UI_ChooseRoomWnd::OnPartyCellLoaded));

    // RoomTag starts at 1, so the 0 used for a missing number names no tab and fails the test
    // below. An opening of "2" selects the party tab, while 7 or no opening at all keeps the tab
    // chosen last.
    const auto tab = static_cast<RoomTag>((opening ? NumberIn(*opening) : std::nullopt).value_or(0));
    if (tab == RoomTag::CommonRoom || tab == RoomTag::PartyRoom) SelectedTab() = tab;
    tagManager->SetSelectedIndex(static_cast<int>(SelectedTab()));
    ShowTabLooks();
}

Routine UI_ChooseRoomWnd::OnShowWndCoroutine() {
    PATCHABLE_ROUTINE(UI_ChooseRoomWnd::OnShowWndCoroutine);
    co_await UIPanelBase::OnShowWndCoroutine();
    // Both backgrounds were started in OnShow, so this waits for the slower of the two.
    co_await Until([this] { return !txBg->IsLoading() && !partyBg->IsLoading(); });
}

void UI_ChooseRoomWnd::OnReadShow() {
    PATCHABLE(UI_ChooseRoomWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // Goes through the same path as a tap on the tab: the page counters start over, and a list is
    // asked for if none is stored. Rooms left from an earlier showing stay until the timer
    // refreshes them.
    OnTagChoose(static_cast<int>(SelectedTab()));
}

void UI_ChooseRoomWnd::OnHideWnd() {
    PATCHABLE(UI_ChooseRoomWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // The reply will not be heard, and waiting for it would stop the refreshes of the next showing.
    getRoomlist = false;
    txBg->Clear();
    partyBg->Clear();
}

void UI_ChooseRoomWnd::OnUpdate() {
    PATCHABLE(UI_ChooseRoomWnd::OnUpdate);
    // The countdown stands still while a reply is due, so the timer does not pile up requests.
    if (getRoomlist) return;
    refreshTimeInterval -= Time::Delta();
    // A timed refresh keeps the scroll position, so the list does not jump under the player.
    if (refreshTimeInterval < 0) RequestRoomList(false);
}

void UI_ChooseRoomWnd::OnCommonCellLoaded() {
    PATCHABLE(UI_ChooseRoomWnd::OnCommonCellLoaded);
    // Without a template there is nothing to build, and the list stays without cards.
    if (!commonCellAsset.Template) return;
    int index = 0;
    for (const Handle<Node>& cell : wrapContentEyHelper->PrepareCell(commonCellAsset.Template->Root())) {
        cell->SetName(std::to_string(index++));
        for (UI_Cell_Room* card : cell->GetComponentsInTree<UI_Cell_Room>()) {
            // A card stays hidden until FillRoomCell gives it a room.
            card->HideUI();
            listRoomCell.emplace_back(*card);
        }
    }
    // The filler is set before ShowItems, which then shows the rooms already stored, possibly
    // none.
    wrapContentEyHelper->FillWith<UI_Cell_Room>(Bind(this, &UI_ChooseRoomWnd::FillRoomCell));
    wrapContentEyHelper->ShowItems(commonRoomList.size());
}

void UI_ChooseRoomWnd::FillRoomCell(UI_Cell_Room& cell, int index) {
    PATCHABLE(UI_ChooseRoomWnd::FillRoomCell, cell, index);
    // The index counts into the common list whichever tab is selected. The count given to
    // ShowItems or RefreshItems must therefore match this list's size, as `at` throws beyond its
    // end.
    cell.ShowUI(commonRoomList.at(index), *this);
}

// Does for the party tab what OnCommonCellLoaded does for the common one, with its own template,
// list and cards.
void UI_ChooseRoomWnd::OnPartyCellLoaded() {
    PATCHABLE(UI_ChooseRoomWnd::OnPartyCellLoaded);
    if (!partyCellAsset.Template) return;
    int index = 0;
    for (const Handle<Node>& cell : wrapContentParty->PrepareCell(partyCellAsset.Template->Root())) {
        cell->SetName(std::to_string(index++));
        for (UI_Cell_Party* card : cell->GetComponentsInTree<UI_Cell_Party>()) {
            card->HideUI();
            listPartyCell.emplace_back(*card);
        }
    }
    wrapContentParty->FillWith<UI_Cell_Party>(Bind(this, &UI_ChooseRoomWnd::FillPartyCell));
    wrapContentParty->ShowItems(partyRoomList.size());
}

void UI_ChooseRoomWnd::FillPartyCell(UI_Cell_Party& cell, int index) {
    PATCHABLE(UI_ChooseRoomWnd::FillPartyCell, cell, index);
    cell.ShowUI(partyRoomList.at(index), *this);
}

// The index is a RoomTag number, not a position counted from 0.
void UI_ChooseRoomWnd::OnTagChoose(int index) {
    PATCHABLE(UI_ChooseRoomWnd::OnTagChoose, index);
    SelectedTab() = static_cast<RoomTag>(index);
    // With no known pages, RequestRoomList can ask only for page 0 until a reply brings the new
    // total.
    currPage = totalPage = 0;
    if (CurrentRooms().empty()) RequestRoomList(true);
    ShowTabLooks();
}

// Shows exactly one of the create and return buttons and one of the two backgrounds. It must run
// again whenever the tab or the player's own party room changes.
void UI_ChooseRoomWnd::ShowTabLooks() {
    PATCHABLE(UI_ChooseRoomWnd::ShowTabLooks);
    // The owner of a party room goes back to it rather than opening another.
    const bool ownsParty = IsPartyTab() && PartyRoomView::OwnRoomID() != 0;
    btnBack2Room->SetActive(ownsParty);
    btnCreateRoom->SetActive(!ownsParty);
    txBg->GetNode().SetActive(!IsPartyTab());
    partyBg->GetNode().SetActive(IsPartyTab());
}

void UI_ChooseRoomWnd::RequestRoomList(bool resetsScroll) {
    PATCHABLE(UI_ChooseRoomWnd::RequestRoomList, resetsScroll);
    _isRestPanel = resetsScroll;
    getRoomlist = true;
    // Callers may step past either end, and this brings the page back. With 3 pages, 3 becomes 2
    // and -1 becomes 0; with none known, the page is 0.
    currPage = std::clamp(currPage, 0, std::max(totalPage - 1, 0));
    // Every request restarts the countdown, so a timed refresh does not follow closely on one the
    // player caused.
    refreshTimeInterval = kRefreshSeconds;
    const bool isFiltered = (IsPartyTab() ? checkBoxRewardRoom : checkBoxEmptyRoom)->value();
    // The flag goes out inverted: a ticked filter sends false.
    Clients().CRoom().SendMsgGetRoomList(CurrentRoomType(), !isFiltered, 0, static_cast<uint16_t>(currPage));
}

void UI_ChooseRoomWnd::OnGetRoomListRes(const GetRoomListResEventArgs& event) {
    PATCHABLE(UI_ChooseRoomWnd::OnGetRoomListRes, event);
    getRoomlist = false;
    // The page in the reply replaces the one asked for, so later page turns count from what is
    // really shown.
    currPage = event.CurPage;
    // Rounds up, so a part-filled page counts: 21 rooms make 3 pages, 20 make 2 and 0 make none.
    // The sum is done in 64 bits so that a very large count cannot overflow.
    totalPage = static_cast<int>((int64_t{event.TotalCount} + perPageCount - 1) / perPageCount);

    std::vector<RoomBriefInfo>& rooms = CurrentRooms();
    rooms = Clients().CRoom().m_RoomBriefInfoList;
    // Party rooms go from the highest count to the lowest, within this page only. The stable sort
    // leaves rooms with equal counts in the order they arrived.
    if (IsPartyTab()) std::ranges::stable_sort(rooms, std::greater(), &RoomBriefInfo::m_nCurCount);
    if (_isRestPanel) return CurrentList().ShowItems(rooms.size());
    CurrentList().RefreshItems(rooms.size());
}

void UI_ChooseRoomWnd::OnDragStart() {
    PATCHABLE(UI_ChooseRoomWnd::OnDragStart);
    originVec3 = CurrentView().GetNode().LocalPosition();
}

void UI_ChooseRoomWnd::OnDragEnd() {
    PATCHABLE(UI_ChooseRoomWnd::OnDragEnd);
    // A drag end without a recorded start has nothing to measure from.
    if (!originVec3) return;
    // Taking the start also clears it, so each start serves one drag end.
    const float moved = CurrentView().GetNode().LocalPosition().x - std::exchange(originVec3, std::nullopt)->x;
    const float scrolled = CurrentBar().Value();
    if (scrolled <= kAtStart && moved > kLeastDrag) {
        --currPage;
    } else if (scrolled >= kAtEnd && moved < kLeastDrag) {
        ++currPage;
    } else {
        return;
    }
    // A step before the first page or beyond the last is clamped there, so such a drag loads the
    // same page again.
    RequestRoomList(true);
}

void UI_ChooseRoomWnd::EnterRoom(uint32_t roomID, const std::string& password) {
    PATCHABLE(UI_ChooseRoomWnd::EnterRoom, roomID, password);
    Clients().CRoom().SendMsgEnterRoom(CurrentRoomType(), roomID, password);
}

void UI_ChooseRoomWnd::OnClickBack() {
    PATCHABLE(UI_ChooseRoomWnd::OnClickBack);
    // A player who came from the task window is taken back to it; otherwise closing is enough.
    if (PreUIID() != UIFlag::ui_task) return Close();
    UIManager::ShowUISync(UIFlag::ui_task, UIID(), true, {}, UIID());
}

void UI_ChooseRoomWnd::OnClickCreateRoom() {
    PATCHABLE(UI_ChooseRoomWnd::OnClickCreateRoom);
    const UIFlag window = IsPartyTab() ? UIFlag::ui_create_party_room : UIFlag::ui_create_room;
    UIManager::ShowUISync(window, UIID(), {}, UIFlag::none);
}

void UI_ChooseRoomWnd::OnClickBack2Room() {
    PATCHABLE(UI_ChooseRoomWnd::OnClickBack2Room);
    // Read again at the click, since the room may have gone since the button was shown; 0 means
    // there is none. The type is fixed because one's own room here is a party room.
    const uint32_t own = PartyRoomView::OwnRoomID();
    if (own != 0) Clients().CRoom().SendMsgEnterRoom(ERoomType::ERoomType_Party, own, "");
}

void UI_ChooseRoomWnd::OnClickQuickJoin() {
    PATCHABLE(UI_ChooseRoomWnd::OnClickQuickJoin);
    Clients().CRoom().SendMsgQuickEnterRoom(CurrentRoomType());
}

void UI_ChooseRoomWnd::OnClickFindRoom() {
    PATCHABLE(UI_ChooseRoomWnd::OnClickFindRoom);
    if (inputFindRoom->Text().empty()) return UIMessageMgr::ShowMessageTips(Localize("您还未输入任何内容"));
    // Text that does not parse as an unsigned 32-bit number gets a tip of its own and stays in the
    // input to be corrected. The input is cleared only once a request has gone out.
    const auto roomID = TryParse<uint32_t>(inputFindRoom->Text());
    if (!roomID) return UIMessageMgr::ShowMessageTips(Localize("请输入正确的房间号!"));
    EnterRoom(*roomID, "");
    inputFindRoom->SetText("");
}

std::vector<RoomBriefInfo>& UI_ChooseRoomWnd::CurrentRooms() {
    PATCHABLE(UI_ChooseRoomWnd::CurrentRooms);
    return IsPartyTab() ? partyRoomList : commonRoomList;
}

ScrollView& UI_ChooseRoomWnd::CurrentView() const {
    PATCHABLE(UI_ChooseRoomWnd::CurrentView);
    return IsPartyTab() ? *scrollViewParty : *scrollViewRoom;
}

UIWrapContentEyHelper& UI_ChooseRoomWnd::CurrentList() const {
    PATCHABLE(UI_ChooseRoomWnd::CurrentList);
    return IsPartyTab() ? *wrapContentParty : *wrapContentEyHelper;
}

Slider& UI_ChooseRoomWnd::CurrentBar() const {
    PATCHABLE(UI_ChooseRoomWnd::CurrentBar);
    // The party list's bar is reached through its list until the party tab has cards of its own.
    return IsPartyTab() ? *wrapContentParty->verticalScrollBar : *scrollBar;
}

}  // namespace Modules::UI
