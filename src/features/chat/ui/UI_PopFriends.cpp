/*
 * Fills and folds a recycled list of chat partners and reports the chosen one to whoever opened
 * it. A header press, a tag change or a new selection goes through OnTypeSelect, which either
 * closes the open group or rebuilds it in a fixed order: CheckData gathers and sorts the rows,
 * Show hands their number to the wrap helper, and OpenPanelView starts the tweens. The helper then
 * calls OnInitWhisperUnit to put a row into a cell. CurSelectRole is the lasting selection, while
 * CurSelectIndex and LastSelectObj are positions of a row and a cell that go stale when the rows
 * are rebuilt. isEnter tells whether the group in CurSelectType is open.
 */
#include "features/chat/ui/UI_PopFriends.h"

#include "commons/ui/UI_VipLevel.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/TextInput.h"
#include "ui/widgets/DynamicFlexibleSizeScrollView.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"

#include <algorithm>

#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Time.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/chat/ClientChat.h"
#include "features/friend/ClientFriend.h"
#include "features/friend/FriendData.h"
#include "ui/animation/ActionRunner.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

namespace {

/// Where the open group's list and the strangers' header stand, below the friends' header. The strangers' header
/// stands under the friends' header, and at the foot of the list while the friends are open, where its position tween
/// takes it.
constexpr Vec3 kFriendListAt{40, -6, 0}, kStrangerListAt{40, -61, 0};
constexpr Vec3 kStrangerHeaderAt{88, -55, 0}, kStrangerHeaderBelowFriendsAt{88, -595, 0};
// How long the scroll panel stays active after a group starts to close, so that its rows are still
// there while the height tween runs back.
constexpr double kHideScrollAfter = 0.2;
constexpr float kSpringStrength = 10;

/// The player's friends, in the friends system's order.
std::vector<PlayerBaseInfo> Friends() {
    std::vector<PlayerBaseInfo> rows;
    // Empty entries in the friends system's list are skipped, so the result can be shorter than
    // that list.
    for (const auto& data : Clients().CFriend().FriendList) {
        if (data) rows.push_back(data->GetBaseInfo());
    }
    return rows;
}

bool IsFriend(uint32_t roleID) {
    return Clients().CFriend().IsFriend(roleID);
}

bool IsOnlineFriend(uint32_t roleID) {
    return Clients().CFriend().IsFriendOnline(roleID);
}

// Not the opposite of IsOnlineFriend: a stranger has no friend data and is not an offline friend
// either, so a stranger's head is not darkened.
bool IsOfflineFriend(uint32_t roleID) {
    const auto data = Clients().CFriend().GetFriendData(roleID);
    return data && !data->IsOnline();
}

}  // namespace

WINDOW(UI_PopFriends, ui_pop_friends);
REFLECT(UI_PopFriendUnit);

// ---- A row

void UI_PopFriendUnit::Init(int index, const PlayerBaseInfo& data) {
    PATCHABLE(UI_PopFriendUnit::Init, index, data);
    m_data = data;
    // The data has to be stored before SetUnit, which draws from m_data alone.
    Index = index;
    SetUnit();
}

void UI_PopFriendUnit::SetUnit() {
    PATCHABLE(UI_PopFriendUnit::SetUnit);
    // A cell that has not been given a row yet has nothing to draw.
    if (!m_data) return;
    if (Avatar) Avatar->ShowIcon(m_data->m_nRoleID, m_data->m_nHeadPhoto, m_data->m_nHeadFrame);
    if (Name) Name->SetText(Literal(m_data->m_strRoleName));
    if (Sex) Sex->SetSpriteName(fmt::format("hud_chat_sex{}", static_cast<int>(m_data->m_nSex)));
    // An offline friend's head shows dark.
    const Color tint = IsOfflineFriend(m_data->m_nRoleID) ? Color::kBlack : Color::kWhite;
    if (Avatar) {
        // Every widget under the avatar is coloured, frame included. White is set as well as
        // black, because the cell may have shown an offline friend before this row.
        for (Widget* widget : Avatar->GetNode().GetComponentsInTree<Widget>()) widget->SetColor(tint);
    }
}

void UI_PopFriendUnit::SetSelect(bool selected) {
    PATCHABLE(UI_PopFriendUnit::SetSelect, selected);
    if (SelectObj) SelectObj->SetActive(selected);
}

// Reads the partner the cell holds at the moment of the call, so a dot bound to this cell stays
// right after the cell is reused for another row.
bool UI_PopFriendUnit::CheckReadPoint() const {
    PATCHABLE(UI_PopFriendUnit::CheckReadPoint);
    return m_data && Clients().CChat().HasUnread(m_data->m_nRoleID);
}

// ---- Opening

void UI_PopFriends::Create(const PopFriendParam& param) {
    PATCHABLE_STATIC(UI_PopFriends::Create, param);
    if (!UIManager::ContainsShowing(UIFlag::ui_pop_friends)) {
        UIManager::Show<UI_PopFriends>(param);
        return;
    }
    // The flag can count as showing while there is no window object to hand out; the selection is
    // then dropped.
    if (const auto wnd = UIManager::GetUIWnd(UIFlag::ui_pop_friends)) {
        static_cast<UI_PopFriends&>(*wnd).SelectPlayer(param.RoleSnap);
    }
}

void UI_PopFriends::InitWndOnAwake() {
    PATCHABLE(UI_PopFriends::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    // Read once on waking, so opening or closing the chat window later does not change the switch
    // panel.
    IsChat = UIManager::ContainsShowing(UIFlag::ui_chat_channel);
    SwitchPanel->SetActive(IsChat);
    WhenClicked(btnFriend, Bind(this, &UI_PopFriends::OnClickFriend));
    WhenClicked(btnStranger, Bind(this, &UI_PopFriends::OnClickStranger));
}

void UI_PopFriends::OnShow(const PopFriendParam* param) {
    PATCHABLE(UI_PopFriends::OnShow, param);
    // Without a parameter the list keeps the position, handlers and depth of its last opening.
    if (param) {
        CurSelectRole = param->RoleSnap;
        GetNode().SetPosition({param->ShowPos, 0});
        OnUnitSelectHandler = param->UnitSelect;
        OnTagChangeHandler = param->TagChange;
        Depth = param->Depth;
    }
    // The panels raised by an earlier showing go down before m_raised is overwritten; otherwise a
    // second OnShow without a hide between would lose the record of what to lower.
    LowerPanels(m_raised);
    m_raised = RaisePanels(GetNode(), Depth, false);
    // Marks the groups closed, so that InitWnd opens one instead of taking the call as a press on
    // the open header. InitWrap comes first because the rows are drawn through the handler and
    // cells it prepares.
    isEnter = false;
    InitWrap();
    InitWnd();
}

void UI_PopFriends::OnReadShow() {
    PATCHABLE(UI_PopFriends::OnReadShow);
    UIPanelBase::OnReadShow();
    // From the start each time, so a list hidden halfway through its fade does not show half-faded.
    if (AR) {
        AR->Stop();
        AR->Run();
    }
}

void UI_PopFriends::OnHideWnd() {
    PATCHABLE(UI_PopFriends::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // Exactly the panels that this showing raised go back down.
    LowerPanels(m_raised);
    ShowRedCount = 0;
    // With no selection left, the next showing that names no player starts on the friends.
    CurSelectRole.reset();
}

void UI_PopFriends::InitWrap() {
    PATCHABLE(UI_PopFriends::InitWrap);
    WrapHelper->onInitItem = Bind(this, &UI_PopFriends::OnInitWhisperUnit);
    // The cells are made once and kept. Going on here at a later showing would add them to
    // UnitList a second time.
    if (WrapHelper->WasInitPrefab()) return;
    for (const Handle<Node>& cell : WrapHelper->PrepareCell(*TemplateUnit)) {
        // UnitList is read by cell index elsewhere, so the template needs a UI_PopFriendUnit: a
        // cell without one would shift the index of those after it.
        if (const auto unit = cell->GetComponent<UI_PopFriendUnit>()) UnitList.push_back(unit);
    }
}

// Picks the group from the selection: friends when nobody is selected or the selected player is a
// friend, strangers otherwise. Callers clear isEnter first, because OnTypeSelect closes a group
// that is both chosen and open.
void UI_PopFriends::InitWnd() {
    PATCHABLE(UI_PopFriends::InitWnd);
    const ShowTag group = !CurSelectRole || IsFriend(CurSelectRole->m_nRoleID) ? ShowTag::Friend : ShowTag::Stranger;
    // Choosing the group that is already the chosen one opens it when it is closed.
    CurSelectType = group;
    OnTypeSelect(group);

    // Counted from a fresh list and not from UnitData, which holds the strangers when their group
    // is the open one. Three friends online out of twelve read as 3/12.
    const std::vector<PlayerBaseInfo> friendRows = Friends();
    const auto online =
        std::ranges::count_if(friendRows, [](const auto& row) { return IsOnlineFriend(row.m_nRoleID); });
    lblFriendCount->SetText(fmt::format("{}/{}", online, friendRows.size()));
    int strangers = 0;
    for (const auto& [roleID, whisper] : Clients().CChat().WhisperChatInfoMapping()) {
        if (!IsFriend(roleID)) ++strangers;
    }
    lblStrangerCount->SetText(fmt::format("({})", strangers));
}

void UI_PopFriends::SelectPlayer(const std::optional<PlayerBaseInfo>& player) {
    PATCHABLE(UI_PopFriends::SelectPlayer, player);
    if (!player || IsSelected(player->m_nRoleID)) return;
    // Comes before InitWnd, which chooses the group by CurSelectRole. It also runs the opener's
    // handler, so the opener hears of the change before the list is rebuilt.
    OnUnitSelected(*player);
    // Selecting opens the player's group, or refreshes it when it is open; only a header press closes a group.
    isEnter = false;
    InitWnd();
    ScrollViewLookAt(RowOf(player->m_nRoleID));
}

// Acts like a header press without the press interval, so naming the open group closes it. The
// index is cleared first; Show sets it again only if a player is selected, and at -1 the list does
// not scroll.
void UI_PopFriends::OnTypeChange(ShowTag tag) {
    PATCHABLE(UI_PopFriends::OnTypeChange, tag);
    CurSelectIndex = -1;
    OnTypeSelect(tag);
}

// Only fills an empty selection and redraws nothing; the choice shows when the rows are next
// built.
void UI_PopFriends::CheckDefaultSelect() {
    PATCHABLE(UI_PopFriends::CheckDefaultSelect);
    if (!CurSelectRole) CurSelectRole = Clients().CChat().GetUnreadOne();
}

// ---- Groups

void UI_PopFriends::OnClickFriend() {
    PATCHABLE(UI_PopFriends::OnClickFriend);
    OnHeader(ShowTag::Friend);
}

void UI_PopFriends::OnClickStranger() {
    PATCHABLE(UI_PopFriends::OnClickStranger);
    OnHeader(ShowTag::Stranger);
}

void UI_PopFriends::OnHeader(ShowTag tag) {
    PATCHABLE(UI_PopFriends::OnHeader, tag);
    const double now = Time::Now();
    // A negative clickTime means no header has been pressed yet. After a press at 10.0 one at 10.3
    // is dropped and one at 10.5 counts; a dropped press does not restart the interval. Both
    // headers share it.
    if (clickTime >= 0 && now - clickTime < kHeaderInterval) return;
    clickTime = now;
    OnTypeSelect(tag);
}

void UI_PopFriends::OnTypeSelect(ShowTag tag) {
    PATCHABLE(UI_PopFriends::OnTypeSelect, tag);
    // Pressing the open group's header closes it. CurSelectType and UnitData keep their values, so
    // ClosePanelView still knows which group to fold.
    if (tag == CurSelectType && isEnter) {
        isEnter = false;
        return ClosePanelView();
    }
    CurSelectType = tag;
    isEnter = true;
    CheckData();
    Show();
    OpenPanelView();
}

void UI_PopFriends::CheckData() {
    PATCHABLE(UI_PopFriends::CheckData);
    UnitData.clear();
    Client::ClientChat& chat = Clients().CChat();
    if (CurSelectType == ShowTag::Friend) {
        UnitData = Friends();
    } else {
        const auto& whispers = chat.WhisperChatInfoMapping();
        // Walked from the back of the mapping. The sort below is stable, so partners who compare
        // equal keep this reversed order.
        for (auto entry = whispers.rbegin(); entry != whispers.rend(); ++entry) {
            if (!IsFriend(entry->first)) UnitData.push_back(entry->second->Target);
        }
    }
    std::ranges::stable_sort(UnitData, [this](const auto& a, const auto& b) { return SortByUpdateTime(a, b); });
    // The search comes after the sort, so a player who already has a row is not added twice, and
    // the added row stays at the top instead of being sorted down.
    if (CurSelectType == ShowTag::Stranger && CurSelectRole && RowOf(CurSelectRole->m_nRoleID) < 0) {
        // A stranger chosen before any line with them still shows, at the top.
        const auto whisper = chat.GetWhisperInfoByID(CurSelectRole->m_nRoleID);
        if (!whisper || !IsFriend(CurSelectRole->m_nRoleID)) {
            UnitData.insert(UnitData.begin(), *CurSelectRole);
        }
    }
}

// True when a goes above b. Online friends come first, then partners with a whisper before those
// without, then the order CompareTo gives. Two partners without a whisper give false both ways,
// which a sort predicate needs for equals.
bool UI_PopFriends::SortByUpdateTime(const PlayerBaseInfo& a, const PlayerBaseInfo& b) const {
    PATCHABLE(UI_PopFriends::SortByUpdateTime, a, b);
    const bool aOnline = IsOnlineFriend(a.m_nRoleID);
    const bool bOnline = IsOnlineFriend(b.m_nRoleID);
    if (aOnline != bOnline) return aOnline;
    const Client::ClientChat& chat = Clients().CChat();
    const auto aWhisper = chat.GetWhisperInfoByID(a.m_nRoleID);
    const auto bWhisper = chat.GetWhisperInfoByID(b.m_nRoleID);
    if (!aWhisper || !bWhisper) return aWhisper && !bWhisper;
    return aWhisper->CompareTo(*bWhisper) < 0;
}

// Looks only in the rows last built by CheckData, so a player of the other group normally gives
// -1.
int UI_PopFriends::RowOf(uint32_t roleID) const {
    PATCHABLE(UI_PopFriends::RowOf, roleID);
    const auto found = std::ranges::find(UnitData, roleID, &PlayerBaseInfo::m_nRoleID);
    return found == UnitData.end() ? -1 : static_cast<int>(found - UnitData.begin());
}

void UI_PopFriends::Show() {
    PATCHABLE(UI_PopFriends::Show);
    WrapHelper->SetItemRange(static_cast<int>(UnitData.size()), true);
    WrapHelper->ResetPanelAndClildPos();
    // Looked up again because the sort can move the selected player to another row, or the rebuild
    // can leave the player out.
    if (CurSelectRole) CurSelectIndex = RowOf(CurSelectRole->m_nRoleID);
    ScrollViewLookAt(CurSelectIndex);
}

void UI_PopFriends::ScrollViewLookAt(int index) {
    PATCHABLE(UI_PopFriends::ScrollViewLookAt, index);
    if (index < 0 || !ScrollView || CurSelectIndex <= kRowsInView) return;
    // The offset puts kRowsInView rows above the target. Row 8 with cells 100 high scrolls to 100
    // * (8 - 6) = 200; rows up to 6 return above and leave the list alone.
    ScrollView->SpringTo({0, static_cast<float>(WrapHelper->cellHeight * (index - kRowsInView)), 0}, kSpringStrength);
}

void UI_PopFriends::OpenPanelView() {
    PATCHABLE(UI_PopFriends::OpenPanelView);
    // A group closed a moment ago still has its hide waiting; left running, it would switch off
    // the panel that is being opened.
    m_hideScroll.Stop();
    ScrollView->GetPanel().GetNode().SetActive(true);
    ScrollView->SetEnabled(true);
    ScrollView->GetPanel().SetEnabled(true);
    const bool friendsOpen = CurSelectType == ShowTag::Friend;
    viewRoot->SetLocalPosition(friendsOpen ? kFriendListAt : kStrangerListAt);
    if (thPanelMove) thPanelMove->Replay();
    tagStranger->SetLocalPosition(kStrangerHeaderAt);
    // With the friends open, the strangers' header moves below their list.
    if (friendsOpen && StrangerHeaderTween()) StrangerHeaderTween()->PlayForward();
    // Both arrows are set here, because opening one group folds the other without a call to
    // ClosePanelView.
    if (trFriendArrow) friendsOpen ? trFriendArrow->PlayForward() : trFriendArrow->PlayReverse();
    if (trStrangerArrow) friendsOpen ? trStrangerArrow->PlayReverse() : trStrangerArrow->PlayForward();
}

void UI_PopFriends::ClosePanelView() {
    PATCHABLE(UI_PopFriends::ClosePanelView);
    const bool friendsOpen = CurSelectType == ShowTag::Friend;
    viewRoot->SetLocalPosition(friendsOpen ? kFriendListAt : kStrangerListAt);
    if (thPanelMove) thPanelMove->PlayReverse();
    if (friendsOpen) {
        // Placed at the far end first, so that the reversed tween starts from below the friends'
        // list.
        tagStranger->SetLocalPosition(kStrangerHeaderBelowFriendsAt);
        if (StrangerHeaderTween()) StrangerHeaderTween()->PlayReverse();
        if (trFriendArrow) trFriendArrow->PlayReverse();
    } else {
        tagStranger->SetLocalPosition(kStrangerHeaderAt);
        if (trStrangerArrow) trStrangerArrow->PlayReverse();
    }
    // Keeps at most one hide waiting, and the delay counts from the latest close.
    m_hideScroll.Stop();
    m_hideScroll = CallAfter(kHideScrollAfter, Bind(this, &UI_PopFriends::HideScrollPanel));
}

void UI_PopFriends::HideScrollPanel() {
    PATCHABLE(UI_PopFriends::HideScrollPanel);
    ScrollView->SetEnabled(false);
    ScrollView->GetPanel().SetEnabled(false);
    // Off as well, so that its rows stop with it.
    ScrollView->GetPanel().GetNode().SetActive(false);
}

// May be empty when the header has no such tween; callers test it before use.
Handle<PositionTween> UI_PopFriends::StrangerHeaderTween() const {
    PATCHABLE(UI_PopFriends::StrangerHeaderTween);
    return tagStranger->GetComponent<PositionTween>();
}

// ---- Rows

void UI_PopFriends::OnInitWhisperUnit(Node& cell, int cellIndex, int row, int last) {
    PATCHABLE(UI_PopFriends::OnInitWhisperUnit, cell, cellIndex, row, last);
    // A cell can be asked for a row past the end when there are fewer partners than cells; it is
    // switched off until it gets a real row.
    if (row < 0 || row >= static_cast<int>(UnitData.size())) {
        cell.SetActive(false);
        return;
    }
    cell.SetActive(true);
    const Handle<UI_PopFriendUnit> unit = cell.GetComponent<UI_PopFriendUnit>();
    if (!unit) return;
    // A reused cell may still carry the mark of the row it showed before.
    unit->SetSelect(false);
    const PlayerBaseInfo player = UnitData[row];
    if (IsSelected(player.m_nRoleID)) {
        LastSelectObj = cellIndex;
        // Restores the mark without telling the opener again, since OnUnitSelected returns at once
        // for the player already selected.
        DoUnitSelect(row, *unit);
    }
    unit->Init(row, player);
    WhenClicked(cell, Bind(this, [this, cellIndex, row, unit] {
                    // LastSelectObj counts cells, not rows, and is -1 before the first selection.
                    // The old mark goes first, so pressing the selected cell again leaves it
                    // marked.
                    if (LastSelectObj >= 0 && LastSelectObj < static_cast<int>(UnitList.size())) {
                        UnitList[LastSelectObj]->SetSelect(false);
                    }
                    LastSelectObj = cellIndex;
                    if (unit) DoUnitSelect(row, *unit);
                }));
}

void UI_PopFriends::DoUnitSelect(int row, UI_PopFriendUnit& cell) {
    PATCHABLE(UI_PopFriends::DoUnitSelect, row, cell);
    cell.SetSelect(true);
    CurSelectIndex = row;
    // A press carries the row number from when the cell was filled, and the list may have become
    // shorter since.
    if (row < static_cast<int>(UnitData.size())) OnUnitSelected(UnitData[row]);
}

void UI_PopFriends::OnUnitSelected(const PlayerBaseInfo& player) {
    PATCHABLE(UI_PopFriends::OnUnitSelected, player);
    if (IsSelected(player.m_nRoleID)) return;
    // Stored before the handler runs, so a handler that calls SelectPlayer with the same player
    // returns early instead of looping.
    CurSelectRole = player;
    // Copied first: the handler may open this list again.
    const OnUnitSelect handler = OnUnitSelectHandler;
    if (handler) handler(player);
}

std::vector<LittleRedPoint> UI_PopFriends::GetLittleRedPoint() {
    PATCHABLE(UI_PopFriends::GetLittleRedPoint);
    std::vector<LittleRedPoint> dots;
    dots.emplace_back(*FriendRedRoot, Vec3(0), Bind(this, [] { return Clients().CChat().GetUnreadCount(true) > 0; }));
    dots.emplace_back(*StrangerRedRoot, Vec3(0),
                      Bind(this, [] { return Clients().CChat().GetUnreadCount(false) > 0; }));
    // Row dots, from the last cell forwards, for as long as the cells counted with unread lines do not outnumber the
    // partners who have them. Each dot follows whatever partner its cell shows by then.
    int cells = static_cast<int>(UnitList.size());
    const int unread = Clients().CChat().GetAllUnreadCount(CurSelectType == ShowTag::Friend);
    // Each pass uses up one cell, so the loop ends even when ShowRedCount stands still.
    while (unread >= ShowRedCount && cells > 0) {
        --cells;
        const Handle<UI_PopFriendUnit> unit = UnitList[cells];
        if (unit && unit->RedRoot) {
            dots.emplace_back(*unit->RedRoot, Vec3(0), Bind(this, [unit] { return unit && unit->CheckReadPoint(); }));
        }
        // Counting runs from the front while the dots are added from the back. It halts at the
        // first cell without unread lines: with cells 0 and 1 unread and cell 2 read, ShowRedCount
        // stops at 2.
        const bool counted = ShowRedCount < static_cast<int>(UnitList.size()) && UnitList[ShowRedCount] &&
                             UnitList[ShowRedCount]->CheckReadPoint();
        if (counted) ++ShowRedCount;
    }
    return dots;
}

bool UI_PopFriends::IsSelected(uint32_t roleID) const {
    PATCHABLE(UI_PopFriends::IsSelected, roleID);
    return CurSelectRole && CurSelectRole->m_nRoleID == roleID;
}
ShowTag UI_PopFriends::OpenGroup() const {
    PATCHABLE(UI_PopFriends::OpenGroup);
    // CurSelectType still names the last group after it has closed, so isEnter decides.
    return isEnter ? CurSelectType : ShowTag::none;
}
const std::vector<PlayerBaseInfo>& UI_PopFriends::Rows() const {
    SCRIPT_CALLABLE(UI_PopFriends::Rows);
    // The rows outlive the closing of their group; the next CheckData replaces them in place.
    return UnitData;
}
const std::optional<PlayerBaseInfo>& UI_PopFriendUnit::Data() const {
    SCRIPT_CALLABLE(UI_PopFriendUnit::Data);
    return m_data;
}

}  // namespace Modules::UI
