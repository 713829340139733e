/*
 * Sends player searches to the friend system and shows the answers in a scrolling list. The nearby
 * filter and the search by name or id both fill findList, so the latest answer replaces the one
 * before. RefreshCellUI gives the list helper the number of players; the helper asks for a row
 * through OnInitItem, and the row spreads its players over its cells. A click on an add button
 * travels back through the cell's handler to the view. The button goes away when the answer
 * reports success, not at the click.
 */
#include "features/friend/ui/UI_Social_SearchView.h"

#include <algorithm>

#include "commons/player/ClientPlayer.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "engine/assets/Template.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "features/friend/ClientFriend.h"
#include "features/friend/FriendEvents.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/Listening.h"

namespace Modules::UI {
namespace {

using namespace Client;

/// Between two nearby searches, in seconds.
constexpr double kSearchCoolDown = 5;

// The two boxes make one filter: both ticked and none ticked mean the same, so a player who clears
// both still gets results.
SexType SexOf(bool boys, bool girls) {
    if (boys && !girls) return SexType::Boy;
    if (girls && !boys) return SexType::Girl;
    return SexType::Both;
}

}  // namespace

// ---- Cell

REFLECT(UI_Cell_SearchFriend);

void UI_Cell_SearchFriend::OnCreate() {
    PATCHABLE(UI_Cell_SearchFriend::OnCreate);
    WhenClicked(btnAdd, Bind(this, &UI_Cell_SearchFriend::OnClickAddFriend));
}

// Cells are reused for other players as the list moves, so the add button is switched on or off
// from appliedIds each time, not left as ChangeAddState had it for the player before.
void UI_Cell_SearchFriend::Show(SearchPlayerPtr data, Handle<Component> owner, IHandler* handler,
                                const std::vector<uint32_t>& appliedIds) {
    PATCHABLE(UI_Cell_SearchFriend::Show, data, owner, handler, appliedIds);
    player = std::move(data);
    handlerOwner = owner;
    viewHandler = handler;
    GetNode().SetActive(true);
    Utility::SetVipRoleNameColor(*lblName, player->NameColor(), player->Name());
    btnAdd->SetActive(std::ranges::count(appliedIds, player->RoleID()) == 0);
    lblLevel->SetText(Utility::Text::FormatLv(player->Level()));
    lblDistance->SetText("");
    avatarIcon->ShowIcon(player->RoleID(), player->HeadPhoto(), player->HeadFrame(),
                         Bind(this, [](uint32_t roleId) { AppInterface::UIModule->ShowPlayerInfoUI(roleId, false); }));
}

void UI_Cell_SearchFriend::ChangeAddState(uint32_t roleId) {
    PATCHABLE(UI_Cell_SearchFriend::ChangeAddState, roleId);
    // A hidden cell has no player, and a button already gone needs no second look.
    if (!GetNode().IsActiveSelf() || !player || !btnAdd->IsActiveSelf()) return;
    if (roleId == player->RoleID()) btnAdd->SetActive(false);
}

void UI_Cell_SearchFriend::OnClickAddFriend() {
    PATCHABLE(UI_Cell_SearchFriend::OnClickAddFriend);
    // viewHandler is a bare pointer and cannot tell that its view is gone. handlerOwner is a
    // handle to the same component, so it is tested first.
    if (handlerOwner && viewHandler && player)
        viewHandler->OnAddFriend(player->RoleID(), player->Sex(), player->Name());
}

// Dropping the player and the handler as well as the node makes a late click or ChangeAddState on
// this cell do nothing.
void UI_Cell_SearchFriend::Hide() {
    PATCHABLE(UI_Cell_SearchFriend::Hide);
    GetNode().SetActive(false);
    player.reset();
    handlerOwner = {};
    viewHandler = nullptr;
}

// ---- Row

REFLECT(UI_Cell_SearchFriendRow);

void UI_Cell_SearchFriendRow::Init(int first, const std::vector<SearchPlayerPtr>& list, Handle<Component> owner,
                                   UI_Cell_SearchFriend::IHandler* handler, const std::vector<uint32_t>& appliedIds) {
    PATCHABLE(UI_Cell_SearchFriendRow::Init, first, list, owner, handler, appliedIds);
    for (size_t i = 0; i < arrayItems.size(); ++i) {
        const size_t index = size_t(first) + i;
        // With three cells, first = 3 and five players, the cells show players 3 and 4 and the
        // third hides. A negative first wraps round in index, which is why first itself is tested
        // before index is used.
        if (first >= 0 && index < list.size()) {
            arrayItems[i]->Show(list[index], owner, handler, appliedIds);
        } else {
            arrayItems[i]->Hide();
        }
    }
}

void UI_Cell_SearchFriendRow::ChangeCellAddState(uint32_t roleId) {
    PATCHABLE(UI_Cell_SearchFriendRow::ChangeCellAddState, roleId);
    for (const auto& cell : arrayItems) cell->ChangeAddState(roleId);
}

// ---- View

REFLECT(UI_Social_SearchView);

void UI_Social_SearchView::OnCreate() {
    PATCHABLE(UI_Social_SearchView::OnCreate);
    addFriendList.clear();
    WhenClicked(btnFiltrate, Bind(this, &UI_Social_SearchView::OnClickFiltrate));
    WhenClicked(btnSearchName, Bind(this, &UI_Social_SearchView::OnClickFindPlayer));
    WhenClicked(btnChangeSearch, Bind(this, &UI_Social_SearchView::OnClickChangeSearch));
    warpContent->onInitItem = Bind(this, &UI_Social_SearchView::OnInitItem);
    // The order is that of kByName (0) and kById (1), because the chosen position is stored as
    // popListIndex and compared with them.
    findItemStrs = {Localize("名字"), Localize("ID")};
    popList->InitContent(findItemStrs, this);
}

void UI_Social_SearchView::RegisterMessage() {
    PATCHABLE(UI_Social_SearchView::RegisterMessage);
    // Answers are taken from here until RemoveMessage, also while the view itself is hidden;
    // findList is then already up to date when the tab opens.
    Listening on(*this, m_listening.Begin());
    on.Event(Bind(this, &UI_Social_SearchView::OnFindPlayerRes));
    on.Event(Bind(this, &UI_Social_SearchView::OnGetNearByPlayerRes));
    on.Event(Bind(this, &UI_Social_SearchView::OnFriendApplyRes));
}

void UI_Social_SearchView::RemoveMessage() {
    PATCHABLE(UI_Social_SearchView::RemoveMessage);
    m_listening.End();
}

void UI_Social_SearchView::Show() {
    PATCHABLE(UI_Social_SearchView::Show);
    viewRoot->SetActive(true);
    if (!warpContent->WasInitPrefab()) cellAsset.Load(Bind(this, &UI_Social_SearchView::OnRowsLoaded));
    // Runs at the first showing alone. With searchTime at minus infinity the time since the last
    // search is infinite, so the cool-down cannot refuse this automatic search.
    if (std::exchange(bFirstSearch, false)) {
        searchTime = -std::numeric_limits<double>::infinity();
        OnClickFiltrate();
    }
    // The clamp keeps an index outside the two entries from making at() throw.
    lblSearchBtn->SetText(findItemStrs.at(size_t(std::clamp(popListIndex, 0, int(findItemStrs.size()) - 1))));
    inputSearch->accepts = InputFilter::Any;
    popList->Hide();
}

void UI_Social_SearchView::OnRowsLoaded() {
    PATCHABLE(UI_Social_SearchView::OnRowsLoaded);
    if (!cellAsset.Template) return;
    for (const auto& row : warpContent->PrepareRows<UI_Cell_SearchFriendRow>(cellAsset.Template->Root()))
        cellRowList.push_back(row);
    // The answer to the first search may arrive before the rows exist. RefreshCellUI then skips
    // the drawing, and this call makes up for it.
    RefreshCellUI();
}

void UI_Social_SearchView::Hide() {
    PATCHABLE(UI_Social_SearchView::Hide);
    viewRoot->SetActive(false);
}

void UI_Social_SearchView::OnClickFiltrate() {
    PATCHABLE(UI_Social_SearchView::OnClickFiltrate);
    const double now = Time::Now();
    // A search at second 10 blocks another until second 15. A refused click leaves searchTime
    // alone, so impatient clicking does not lengthen the wait.
    if (now - searchTime < kSearchCoolDown) return UIMessageMgr::ShowMessageTips(Localize("太过频繁稍后再试哦!"));
    searchTime = now;
    Clients().CFriend().SendMsgGetNearByRole(SexOf(toggleBoy->Value(), toggleGirl->Value()), togglePos->Value());
}

void UI_Social_SearchView::OnClickChangeSearch() {
    PATCHABLE(UI_Social_SearchView::OnClickChangeSearch);
    popList->Show(popListIndex);
}

void UI_Social_SearchView::OnPopListSelectedCallback(int index, const std::string& content) {
    PATCHABLE(UI_Social_SearchView::OnPopListSelectedCallback, index, content);
    popListIndex = index;
    lblSearchBtn->SetText(content);
    // A name typed so far is no use as an id, and the new filter concerns what may be entered, so
    // the field starts empty.
    inputSearch->SetText("");
    inputSearch->accepts = index == kByName ? InputFilter::Any : InputFilter::Digits;
}

void UI_Social_SearchView::OnClickFindPlayer() {
    PATCHABLE(UI_Social_SearchView::OnClickFindPlayer);
    const std::string text = inputSearch->Text();
    if (text.empty()) return UIMessageMgr::ShowMessageTips(Localize("搜索内容不能为空"));
    const ClientPlayer& self = Clients().CPlayer();
    if (popListIndex == kById) {
        // Digits alone do not make an id: 4294967296 is one more than a uint32_t holds. Text that
        // does not parse sends nothing.
        const std::optional<uint32_t> roleId = TryParse<uint32_t>(text);
        if (!roleId) return;
        if (*roleId == self.RoleInfo()->RoleID) return UIMessageMgr::ShowMessageTips(Localize("无法搜索自己！"));
        return Clients().CFriend().SendMsgFindPlayer(*roleId, "");
    }
    if (text == self.RoleInfo()->RoleName) return UIMessageMgr::ShowMessageTips(Localize("无法搜索自己！"));
    // One message serves both searches: by name the id is 0, by id the name is empty.
    Clients().CFriend().SendMsgFindPlayer(0, text);
}

void UI_Social_SearchView::OnFindPlayerRes(const Event::FindPlayerResEventArgs& event) {
    PATCHABLE(UI_Social_SearchView::OnFindPlayerRes, event);
    // The single player becomes a list of one, so the same rows can show the answer to either
    // search.
    findList.assign(1, event.PlayerData);
    RefreshCellUI();
}

void UI_Social_SearchView::OnGetNearByPlayerRes(const Event::GetNearByPlayersResEventArgs& event) {
    PATCHABLE(UI_Social_SearchView::OnGetNearByPlayerRes, event);
    findList = event.PlayerList;
    RefreshCellUI();
}

void UI_Social_SearchView::OnFriendApplyRes(const Event::FriendApplyResEventArgs& event) {
    PATCHABLE(UI_Social_SearchView::OnFriendApplyRes, event);
    // A refusal leaves the way open to ask again.
    if (!event.IsSucceed) return;
    // Both steps are needed: addFriendList hides the button in cells filled later, while the loop
    // reaches those already on screen.
    addFriendList.push_back(event.RoleID);
    for (const auto& row : cellRowList) row->ChangeCellAddState(event.RoleID);
}

void UI_Social_SearchView::OnAddFriend(uint32_t roleId, SexType sex, const std::string& name) {
    PATCHABLE(UI_Social_SearchView::OnAddFriend, roleId, sex, name);
    Clients().CFriend().SendMsgFriendApply(roleId, sex, name);
}

void UI_Social_SearchView::OnInitItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_Social_SearchView::OnInitItem, row, wrapIndex, first, last);
    // wrapIndex picks the reused row object, in the order of cellRowList, while first is a
    // position in findList. Scrolling changes first for the same row.
    if (wrapIndex < 0 || size_t(wrapIndex) >= cellRowList.size()) return;
    cellRowList[size_t(wrapIndex)]->Init(first, findList, Handle<Component>(this), this, addFriendList);
}

void UI_Social_SearchView::RefreshCellUI() {
    PATCHABLE(UI_Social_SearchView::RefreshCellUI);
    // Before the rows are prepared there is nothing to fill; findList keeps the players until
    // OnRowsLoaded calls again.
    if (warpContent->WasInitPrefab()) warpContent->ShowItems(findList.size());
}

}  // namespace Modules::UI
