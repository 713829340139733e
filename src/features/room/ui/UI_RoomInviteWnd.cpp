/*
 * Fills a recycling list with players who can be invited, one tab for friends and one for free
 * players, and sends the invitations. Choosing a tab either shows its cached list or requests it,
 * and the answer passes through the blacklist into the cache and into currentList, which the rows
 * draw from. Rows are bound to list positions through OnInitializeItem, and each cell reports its
 * player's role id back to OnInvitePlayer. The row template loads separately from the lists, so
 * either may be ready first.
 */
#include "features/room/ui/UI_RoomInviteWnd.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/assets/Template.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/friend/ClientFriend.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/UI_Kinfolk_Icon.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr float kSecondsBetweenInvitations = 15;

// While this is null, the cells treat every player as having no kin bond.
std::optional<InviteeKinship> (*s_kinship)(uint32_t roleID) = nullptr;

}  // namespace

void AnswerInviteeKinship(std::optional<InviteeKinship> (*answer)(uint32_t roleID)) {
    s_kinship = answer;
}

REFLECT(UI_Cell_InvitePlayer);

void UI_Cell_InvitePlayer::OnCreate() {
    PATCHABLE(UI_Cell_InvitePlayer::OnCreate);
    // The player is read at the moment of the click, so one binding serves whichever player the
    // recycled cell then shows. An empty cell has no value to read, but Hide also deactivates its
    // node.
    WhenClicked(spInvite, Bind(this, [this] { viewHandler(inviteInfo.value().m_nRoleID); }));
}

void UI_Cell_InvitePlayer::Show(const InviteeInfo& player, Action<uint32_t> handler) {
    PATCHABLE(UI_Cell_InvitePlayer::Show, player, handler);
    inviteInfo = player;
    viewHandler = std::move(handler);
    GetNode().SetActive(true);
    lblName->SetText(Literal(player.m_strRoleName));
    lblLevel->SetText(Utility::Text::FormatLv(player.m_nLevel));
    avatarIcon->ShowIcon(player.m_nRoleID, player.m_nHeadPhoto, player.m_nHeadFrame);
    const std::optional<InviteeKinship> kin = s_kinship ? s_kinship(player.m_nRoleID) : std::nullopt;
    // Cells are reused, so an icon made for an earlier player may exist. Without a bond it is
    // hidden, with one it is updated, and it is created only for the first kin that the cell
    // shows.
    if (!kin) {
        if (kinfolkIcon) kinfolkIcon->Hide();
    } else if (kinfolkIcon) {
        kinfolkIcon->ShowKinfoIcon(kin->roleID, kin->relationType, kin->level);
    } else {
        kinfolkIcon = UI_Kinfolk_Icon::Create(kin->roleID, kin->relationType, kin->level, *kinfolkIconRoot);
    }
    RefreshInviteState();
}

void UI_Cell_InvitePlayer::Hide() {
    PATCHABLE(UI_Cell_InvitePlayer::Hide);
    inviteInfo.reset();
    viewHandler = {};
    avatarIcon->HideIcon();
    GetNode().SetActive(false);
}

void UI_Cell_InvitePlayer::RefreshInviteState() {
    PATCHABLE(UI_Cell_InvitePlayer::RefreshInviteState);
    // A row refreshes all its cells, including those left empty past the end of the list.
    if (!inviteInfo) return;
    const Client::ClientRoom& rooms = Clients().CRoom();
    const uint32_t roleID = inviteInfo->m_nRoleID;
    // The comparison is strict: at exactly 15 the button stays hidden, and just above 15 it may
    // show.
    const bool hasCooledDown = rooms.GetInvitePlayerCDTime(roleID) > kSecondsBetweenInvitations;
    spInvite->SetActive(hasCooledDown && !rooms.CurrRoomData().GetRoomPlayerByID(roleID));
}

REFLECT(UI_Cell_InvitePlayerRow);

void UI_Cell_InvitePlayerRow::Init(size_t first, const std::vector<InviteeInfo>& players,
                                   const Action<uint32_t>& handler) {
    PATCHABLE(UI_Cell_InvitePlayerRow::Init, first, players, handler);
    // If a row had 3 cells and there were 7 players, the row starting at 6 would show players[6]
    // and hide its other two cells.
    for (size_t i = 0; i < arrayItems.size(); ++i) {
        if (first + i < players.size()) {
            arrayItems[i]->Show(players[first + i], handler);
        } else {
            arrayItems[i]->Hide();
        }
    }
}

void UI_Cell_InvitePlayerRow::RefreshInviteState() {
    PATCHABLE(UI_Cell_InvitePlayerRow::RefreshInviteState);
    for (const auto& cell : arrayItems) cell->RefreshInviteState();
}

WINDOW(UI_RoomInviteWnd, ui_room_invite);

void UI_RoomInviteWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_RoomInviteWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_RoomInviteWnd>());
}

void UI_RoomInviteWnd::InitWndOnAwake() {
    PATCHABLE(UI_RoomInviteWnd::InitWndOnAwake);
    WhenClicked(btnMask, Bind(this, &UI_RoomInviteWnd::Close));
    tagManager->onChooseHandle.Add(Bind(this, &UI_RoomInviteWnd::OnTagChooseHandle));
    warpContent->onInitItem = Bind(this, &UI_RoomInviteWnd::OnInitializeItem);
}

void UI_RoomInviteWnd::Listen(Listening& on) {
    PATCHABLE(UI_RoomInviteWnd::Listen, on);
    on.Event(Bind(this, &UI_RoomInviteWnd::OnGetInvitePlayerListRes));
}

void UI_RoomInviteWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_RoomInviteWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    if (!warpContent->WasInitPrefab()) cellAsset.Load(Bind(this, &UI_RoomInviteWnd::OnCellLoaded));
    tagManager->SetSelectedIndex(static_cast<int>(InviteType::Friend));
    OnTagChooseHandle(static_cast<int>(InviteType::Friend));
}

void UI_RoomInviteWnd::OnHideWnd() {
    PATCHABLE(UI_RoomInviteWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // Clearing both flags makes the next showing request fresh lists; the old vectors remain but
    // are not shown until a new answer replaces them.
    isGetFriendList = false;
    isGetFreePlayerList = false;
}

void UI_RoomInviteWnd::OnCellLoaded() {
    PATCHABLE(UI_RoomInviteWnd::OnCellLoaded);
    if (!cellAsset.Template) return;
    // The rows are kept in the order returned here, because OnInitializeItem finds them by
    // wrapIndex.
    for (const Handle<Node>& row : warpContent->PrepareCell(cellAsset.Template->Root())) {
        row->SetName(std::to_string(cellRowList.size()));
        cellRowList.push_back(row->GetComponent<UI_Cell_InvitePlayerRow>());
    }
    // Draws a player list that arrived before the template did.
    RefreshCellUI();
}

void UI_RoomInviteWnd::OnTagChooseHandle(int index) {
    PATCHABLE(UI_RoomInviteWnd::OnTagChooseHandle, index);
    inviteType = static_cast<InviteType>(index);
    const TabList tab = FetchedList();
    if (!tab.players) return;
    // Nothing is redrawn here; OnGetInvitePlayerListRes does that when the answer arrives.
    if (!*tab.isFetched) return Clients().CRoom().GetInvitePlayerList(inviteType);
    currentList = *tab.players;
    RefreshCellUI();
}

void UI_RoomInviteWnd::OnGetInvitePlayerListRes(const GetInvitePlayerListEventArgs& event) {
    PATCHABLE(UI_RoomInviteWnd::OnGetInvitePlayerListRes, event);
    const TabList tab = FetchedList();
    if (!tab.players) return;
    currentList = event.PlayerList;
    // Filtered before it is cached, so returning to the tab shows the same list without
    // blacklisted players and without another request.
    std::erase_if(currentList,
                  [](const InviteeInfo& player) { return Clients().CFriend().IsInBlackList(player.m_nRoleID); });
    *tab.players = currentList;
    *tab.isFetched = true;
    RefreshCellUI();
}

void UI_RoomInviteWnd::RefreshCellUI() {
    PATCHABLE(UI_RoomInviteWnd::RefreshCellUI);
    // The count is of players, not rows, which matches Init taking `first` as an index into the
    // players.
    warpContent->ShowItems(currentList.size());
}

void UI_RoomInviteWnd::OnInitializeItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_RoomInviteWnd::OnInitializeItem, row, wrapIndex, first, last);
    cellRowList.at(wrapIndex)->Init(first, currentList, Bind(this, &UI_RoomInviteWnd::OnInvitePlayer));
}

void UI_RoomInviteWnd::OnInvitePlayer(uint32_t roleID) {
    PATCHABLE(UI_RoomInviteWnd::OnInvitePlayer, roleID);
    using enum ERoomInviteType;
    const ERoomInviteType type = inviteType == InviteType::FreePlayer ? ERoomInviteType_OnLine : ERoomInviteType_Friend;
    Clients().CRoom().SendMsgInvitePlayer(type, {roleID});
    // Refreshed at once, so that the button of the player just invited need not wait for the row
    // to be bound again.
    for (const auto& row : cellRowList) row->RefreshInviteState();
}

UI_RoomInviteWnd::TabList UI_RoomInviteWnd::FetchedList() {
    PATCHABLE(UI_RoomInviteWnd::FetchedList);
    switch (inviteType) {
        case InviteType::Friend: return {&inviteFriendList, &isGetFriendList};
        case InviteType::FreePlayer: return {&inviteFreeList, &isGetFreePlayerList};
        // Callers must test `players` before they dereference `isFetched`, since both are null
        // here.
        default: return {};
    }
}

}  // namespace Modules::UI
