/*
 * Shows the friends, several to a row, and carries out what the player does with them. The view
 * copies and sorts FriendList, the list widget asks OnInitItem for a row, and the row gives each
 * of its cells one friend. Clicks go from the cell through IHandler to the view, which sends the
 * message or opens the window concerned. Replies arrive as events: a removal rebuilds the list,
 * while a gift or a change of state is offered to every cell and taken up by the one whose roleId
 * matches. Events arrive between RegisterMessage and RemoveMessage, whether or not the view is
 * visible.
 */
#include "features/friend/ui/UI_Social_FriendView.h"

#include <algorithm>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/FamilyView.h"
#include "commons/player/Whisper.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/LocalizationText.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "engine/assets/Template.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/friend/ClientFriend.h"
#include "features/friend/FriendEvents.h"
#include "features/friend/ui/UI_SocialBlackListWnd.h"
#include "features/friend/ui/UI_SocialRequestWnd.h"
#include "scene/RoomView.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/UI_Kinfolk_Icon.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using namespace Client;
using enum EFriendState;

// The brighter tone is shared by the three states that count as online.
constexpr Color kOnlineColor = Color::FromBytes(57, 253, 255);
constexpr Color kOfflineColor = Color::FromBytes(255, 38, 104);

/// Online friends first, and within each group the newest friendship first.
bool ComesBefore(const FriendDataPtr& x, const FriendDataPtr& y) {
    // If only one of the two is online, that one comes first whatever the dates: an online friend
    // from yesterday precedes an offline one from today. Two friends alike in both respects
    // compare false either way, as the sort requires.
    if (x->IsOnline() != y->IsOnline()) return x->IsOnline();
    return x->JoinTime() > y->JoinTime();
}

}  // namespace

// ---- Cell

REFLECT(UI_Cell_SocialFriend);

// The clicks are connected once per cell and read its members when they happen, since the cell is
// given other friends as the list scrolls.
void UI_Cell_SocialFriend::OnCreate() {
    PATCHABLE(UI_Cell_SocialFriend::OnCreate);
    WhenClicked(btnSendGift, Bind(this, [this] {
                    if (IHandler* handler = Handler()) handler->SendFriendGift(roleId);
                }));
    WhenClicked(btnSendPresent, Bind(this, [this] {
                    if (IHandler* handler = Handler()) handler->SendFriendPresent(roleId);
                }));
    WhenClicked(btnChat, Bind(this, [this] {
                    IHandler* handler = Handler();
                    if (!handler || !friendData) return;
                    // The handler and the friend are checked before the window is hidden, so it
                    // does not vanish without a chat to follow. GoChat reads the cell's own
                    // friendData and does not depend on friendList, which the view empties when it
                    // hides.
                    UIManager::HideUIWnd(UIFlag::ui_social);
                    handler->GoChat(friendData->GetBaseInfo());
                }));
    WhenClicked(btnDelete, Bind(this, [this] {
                    if (IHandler* handler = Handler(); handler && friendData)
                        handler->DeleteFriend(roleId, friendData->Name());
                }));
    WhenClicked(btnTraceRoom, Bind(this, [this] {
                    if (IHandler* handler = Handler()) handler->FriendTraceRoom(roleId);
                }));
}

UI_Cell_SocialFriend::IHandler* UI_Cell_SocialFriend::Handler() const {
    PATCHABLE(UI_Cell_SocialFriend::Handler);
    // Null after Hide or once the owner handle no longer tests true; the raw pointer must not be
    // used without this test.
    return handlerOwner ? wndHandler : nullptr;
}

void UI_Cell_SocialFriend::Show(FriendDataPtr data, Handle<Component> owner, IHandler* handler, int32_t today) {
    PATCHABLE(UI_Cell_SocialFriend::Show, data, owner, handler, today);
    GetNode().SetActive(true);
    friendData = std::move(data);
    handlerOwner = owner;
    wndHandler = handler;
    // Must be set before the calls below: the badge is looked up by it, and RefreshFriendState
    // ignores any other id.
    roleId = friendData->RoleID();
    Utility::SetVipRoleNameColor(*lblName, friendData->NameColor(), friendData->Name());
    ShowKinfolkBadge();
    lblPos->SetText("");
    avatarIcon->ShowIcon(roleId, friendData->HeadPhoto(), friendData->HeadFrame(),
                         Bind(this, [](uint32_t player) { AppInterface::UIModule->ShowPlayerInfoUI(player, false); }));
    btnSendPresent->SetActive(false);
    // The day comes from the view, so all the cells it fills judge the gift by the same one.
    btnSendGift->SetActive(friendData->CanSendGold(today));
    // Passing the cell's own id gets through the check there, so the first display and later
    // updates share one path.
    RefreshFriendState(roleId);
}

void UI_Cell_SocialFriend::ShowKinfolkBadge() {
    PATCHABLE(UI_Cell_SocialFriend::ShowKinfolkBadge);
    const std::optional<FamilyView::Badge> kinfolk = FamilyView::BadgeOf(roleId);
    // The cell may have shown a kinfolk friend before, so an existing badge has to be hidden for a
    // friend without one.
    if (!kinfolk) {
        if (kinfolkIcon) kinfolkIcon->Hide();
        return;
    }
    // The badge is made the first time this cell needs one and afterwards only given new values.
    if (!kinfolkIcon) {
        kinfolkIcon = UI_Kinfolk_Icon::Create(roleId, kinfolk->relationType, kinfolk->level, *kinfolkIconRoot);
        return;
    }
    kinfolkIcon->ShowKinfoIcon(roleId, kinfolk->relationType, kinfolk->level);
}

void UI_Cell_SocialFriend::RefreshFriendState(uint32_t changedRoleId) {
    PATCHABLE(UI_Cell_SocialFriend::RefreshFriendState, changedRoleId);
    // Every cell is offered each change. Those showing another friend, or none, leave here.
    if (!friendData || changedRoleId != roleId) return;
    // Switched off first and on again only for the two kinds of room, so a friend who leaves a
    // room loses the button.
    btnTraceRoom->SetActive(false);
    switch (friendData->State()) {
        case EFriendState_Online:
            labOffLineTime->SetText(Localize("空闲"));
            labOffLineTime->SetColor(kOnlineColor);
            break;
        case EFriendState_DanceRoom:
            labOffLineTime->SetText(Localize("普通房间"));
            labOffLineTime->SetColor(kOnlineColor);
            btnTraceRoom->SetActive(true);
            break;
        case EFriendState_PartyRoom:
            labOffLineTime->SetText(Localize("语聊房间"));
            labOffLineTime->SetColor(kOnlineColor);
            btnTraceRoom->SetActive(true);
            break;
        case EFriendState_Offline:
            // The colour in the markup is the same as kOfflineColor: FF is 255, 26 is 38 and 68 is
            // 104. A change to one needs a change to the other.
            labOffLineTime->SetText(Utility::Text::Format(
                "[FF2668]{0}[-]", Utility::LocalizationText::GetPlayerLeftTime(friendData->OffLineTime())));
            labOffLineTime->SetColor(kOfflineColor);
            break;
        // A value outside the four states shows no text, which also clears what the cell said
        // before.
        default: labOffLineTime->SetText(""); break;
    }
}

void UI_Cell_SocialFriend::RefreshSendGoldBtn(uint32_t changedRoleId, int32_t today) {
    PATCHABLE(UI_Cell_SocialFriend::RefreshSendGoldBtn, changedRoleId, today);
    if (!friendData || changedRoleId != roleId) return;
    // Asked again rather than simply hidden, so the button follows what the friend's record says
    // after the reply.
    btnSendGift->SetActive(friendData->CanSendGold(today));
}

void UI_Cell_SocialFriend::Hide() {
    PATCHABLE(UI_Cell_SocialFriend::Hide);
    friendData.reset();
    handlerOwner = {};
    wndHandler = nullptr;
    // Along with the empty friendData, this keeps a hidden cell from answering to the friend it
    // last showed.
    roleId = 0;
    GetNode().SetActive(false);
}

// ---- Row

REFLECT(UI_Cell_SocialFriendRow);

void UI_Cell_SocialFriendRow::Init(int first, const std::vector<FriendDataPtr>& list, Handle<Component> owner,
                                   UI_Cell_SocialFriend::IHandler* handler, int32_t today) {
    PATCHABLE(UI_Cell_SocialFriendRow::Init, first, list, owner, handler, today);
    // Cell i shows entry first + i. With three cells, five friends and first at 3, the cells show
    // entries 3 and 4 and the last one hides.
    for (size_t i = 0; i < arrayItems.size(); ++i) {
        const size_t index = size_t(first) + i;
        // The sign has to be tested separately: with first at -1 the unsigned sum wraps, and the
        // second cell would come out at entry 0.
        if (first >= 0 && index < list.size()) {
            arrayItems[i]->Show(list[index], owner, handler, today);
        } else {
            arrayItems[i]->Hide();
        }
    }
}

void UI_Cell_SocialFriendRow::RefreshSendGoldBtn(uint32_t roleId, int32_t today) {
    PATCHABLE(UI_Cell_SocialFriendRow::RefreshSendGoldBtn, roleId, today);
    // The row does not know which cell holds the friend, so it asks them all; the cells do the
    // matching.
    for (const auto& cell : arrayItems) cell->RefreshSendGoldBtn(roleId, today);
}

void UI_Cell_SocialFriendRow::RefreshFriendState(uint32_t roleId) {
    PATCHABLE(UI_Cell_SocialFriendRow::RefreshFriendState, roleId);
    for (const auto& cell : arrayItems) cell->RefreshFriendState(roleId);
}

// ---- View

REFLECT(UI_Social_FriendView);

void UI_Social_FriendView::OnCreate() {
    PATCHABLE(UI_Social_FriendView::OnCreate);
    WhenClicked(btnRequestView, Bind(this, &UI_Social_FriendView::OnClickBtnRequest));
    WhenClicked(btnBlackList, Bind(this, &UI_Social_FriendView::OnClickBtnBlackList));
    warpContent->onInitItem = Bind(this, &UI_Social_FriendView::OnInitItem);
}

void UI_Social_FriendView::RegisterMessage() {
    PATCHABLE(UI_Social_FriendView::RegisterMessage);
    // The listening lasts until RemoveMessage ends it, not merely until Hide.
    Listening on(*this, m_listening.Begin());
    on.Event(Bind(this, &UI_Social_FriendView::OnFriendRemoveRes));
    on.Event(Bind(this, &UI_Social_FriendView::OnSendFriendGoldRes));
    on.Event(Bind(this, &UI_Social_FriendView::OnUpdateFriendState));
}

void UI_Social_FriendView::RemoveMessage() {
    PATCHABLE(UI_Social_FriendView::RemoveMessage);
    m_listening.End();
}

void UI_Social_FriendView::Show() {
    PATCHABLE(UI_Social_FriendView::Show);
    btnRequestView->SetActive(true);
    btnBlackList->SetActive(true);
    viewRoot->SetActive(true);
    // Read once per Show and used for every row and gift reply until the next one, so the cells
    // agree on the day.
    todayTime = Clients().CPlayer().Clock().GetTodayTime();
    // Comes before the loading, as OnRowsLoaded takes its count from friendList.
    RefreshFriendList();
    if (!warpContent->WasInitPrefab()) return cellAsset.Load(Bind(this, &UI_Social_FriendView::OnRowsLoaded));
    warpContent->ShowItems(friendList.size());
}

void UI_Social_FriendView::OnRowsLoaded() {
    PATCHABLE(UI_Social_FriendView::OnRowsLoaded);
    // Without a template no rows can be made, and the list stays empty.
    if (!cellAsset.Template) return;
    for (const auto& row : warpContent->PrepareRows<UI_Cell_SocialFriendRow>(cellAsset.Template->Root()))
        cellRowList.push_back(row);
    // If the view was hidden while the asset loaded, Hide has emptied friendList and this shows no
    // items.
    warpContent->ShowItems(friendList.size());
}

void UI_Social_FriendView::Hide() {
    PATCHABLE(UI_Social_FriendView::Hide);
    // The next Show builds the list anew, so nothing here has to be kept up to date while the view
    // is hidden.
    friendList.clear();
    btnRequestView->SetActive(false);
    btnBlackList->SetActive(false);
    viewRoot->SetActive(false);
}

void UI_Social_FriendView::RefreshFriendList() {
    PATCHABLE(UI_Social_FriendView::RefreshFriendList);
    // A copy is sorted, leaving the friend system's own order untouched. Friends who compare equal
    // keep that order, because the sort is stable.
    friendList = Clients().CFriend().FriendList;
    std::ranges::stable_sort(friendList, ComesBefore);
}

void UI_Social_FriendView::OnInitItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_Social_FriendView::OnInitItem, row, wrapIndex, first, last);
    // Only the row number is checked here; Init checks first against the list for each cell.
    if (wrapIndex < 0 || size_t(wrapIndex) >= cellRowList.size()) return;
    cellRowList[size_t(wrapIndex)]->Init(first, friendList, Handle<Component>(this), this, todayTime);
}

void UI_Social_FriendView::OnClickBtnRequest() {
    PATCHABLE(UI_Social_FriendView::OnClickBtnRequest);
    // The callback runs only if an application was accepted, which is when the friend list may
    // have grown.
    UI_SocialRequestWnd::Create(Bind(this, &UI_Social_FriendView::OnRequestWndClose));
}

void UI_Social_FriendView::OnRequestWndClose() {
    PATCHABLE(UI_Social_FriendView::OnRequestWndClose);
    // The player may have changed tabs meanwhile. The hidden view needs no update, since Show
    // rebuilds the list.
    if (!viewRoot->IsActiveSelf()) return;
    RefreshFriendList();
    // Starts from the top, unlike a removal, which keeps the scroll position.
    warpContent->ShowItems(friendList.size());
}

void UI_Social_FriendView::OnClickBtnBlackList() {
    PATCHABLE(UI_Social_FriendView::OnClickBtnBlackList);
    UI_SocialBlackListWnd::Create();
}

void UI_Social_FriendView::OnFriendRemoveRes(const Event::FriendRemoveResEventArgs& event) {
    PATCHABLE(UI_Social_FriendView::OnFriendRemoveRes, event);
    if (!viewRoot->IsActiveSelf()) return;
    RefreshFriendList();
    // The count has shrunk, so rows past the new end are hidden by Init.
    warpContent->RefreshItems(friendList.size());
}

void UI_Social_FriendView::OnSendFriendGoldRes(const Event::SendFriendGoldResEventArgs& event) {
    PATCHABLE(UI_Social_FriendView::OnSendFriendGoldRes, event);
    UIMessageMgr::ShowMessageTips(Localize("金币赠送成功"));
    // Not limited to a visible view: cells without this friend ignore the call.
    for (const auto& row : cellRowList) row->RefreshSendGoldBtn(event.RoleID, todayTime);
}

void UI_Social_FriendView::OnUpdateFriendState(const Event::UpdateFriendStateEventArgs& event) {
    PATCHABLE(UI_Social_FriendView::OnUpdateFriendState, event);
    // The cell changes in place and the list is not sorted again, so a friend who comes online
    // keeps their position until the list is next rebuilt.
    for (const auto& row : cellRowList) row->RefreshFriendState(event.RoleID);
}

void UI_Social_FriendView::SendFriendGift(uint32_t roleId) {
    PATCHABLE(UI_Social_FriendView::SendFriendGift, roleId);
    // The button stays until the reply arrives and OnSendFriendGoldRes has the cell check again.
    Clients().CFriend().SendMsgSendFriendGold(roleId);
}

void UI_Social_FriendView::SendFriendPresent(uint32_t roleId) {
    PATCHABLE(UI_Social_FriendView::SendFriendPresent, roleId);
}

void UI_Social_FriendView::GoChat(const PlayerBaseInfo& player) {
    PATCHABLE(UI_Social_FriendView::GoChat, player);
    Whisper::Open(player);
}

void UI_Social_FriendView::DeleteFriend(uint32_t roleId, const std::string& name) {
    PATCHABLE(UI_Social_FriendView::DeleteFriend, roleId, name);
    // Looked up before asking, because removing a kinfolk friend also ends that bond, and the
    // question has to say so.
    const bool isKinfolk = FamilyView::IsKinfolk(roleId);
    const char* question =
        isKinfolk ? "您确定要删除{0}吗？\n(此好友是你的亲友，删除后亲友关系解除并且关系度清零)" : "您确定要删除{0}吗？";
    // The box keeps its own friend, so that another box cannot change whom it removes.
    UIMessageMgr::ShowMessageBoxOKCancel(Utility::Text::FormatLocalized(question, Literal(name)),
                                         Bind(this, [roleId] { Clients().CFriend().SendMsgRemoveFriend(roleId); }));
}

void UI_Social_FriendView::FriendTraceRoom(uint32_t roleId) {
    PATCHABLE(UI_Social_FriendView::FriendTraceRoom, roleId);
    CurrentRoom().SendMsgTraceRoom(roleId);
}

}  // namespace Modules::UI
