/*
 * Requests a page of clubs or the player's own applications and draws the answer in recycled rows.
 * Requests go out through the club client and results return as events, so a click on apply or
 * cancel does not itself change the row. Opening the window, turning a page and switching the
 * toggle on all request their page through OnSlideInPageFinish. Rows and window share the entries
 * by pointer, so a changed m_bCanApply holds when a row is drawn again. Creating or joining a club
 * closes the window.
 */
#include "features/club/ui/UI_DanceClubListWnd.h"

#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/club/ui/UI_CreateDanceClubWnd.h"
#include "features/club/ui/UI_DanceClubInfoWnd.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/Paging.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using Event::RefreshDanceClubListType;

constexpr std::string_view kEffectFolder = "Icon_UI/";

}  // namespace

// ---- A row

REFLECT(UI_Cell_DanceClubList);

void UI_Cell_DanceClubList::ShowUI(const DanceTroupeListInfoPtr& info) {
    PATCHABLE(UI_Cell_DanceClubList::ShowUI, info);
    // Recycling calls ShowUI on the same row many times; the flag lets the click handlers be bound
    // only at the first.
    if (!std::exchange(isInit, true)) {
        WhenClicked(btnApply, Bind(this, &UI_Cell_DanceClubList::OnApplyClick));
        WhenClicked(btnInfo, Bind(this, &UI_Cell_DanceClubList::OnInfoClick));
        WhenClicked(btnCancelApply, Bind(this, &UI_Cell_DanceClubList::OnCancelApplyClick));
    }
    _info = info;
    // The null entry is already stored at this point, so ClubId gives 0 and the click handlers do
    // nothing.
    if (!_info) return;
    labClubName->SetText(Literal(_info->m_strName));
    labLevel->SetText(Utility::Text::FormatLv(_info->m_nLevel));
    labChiefName->SetText(Literal(_info->m_aLeadPlayerBaseInfo.m_strRoleName));
    // An apply level of 0 means that there is no limit; 10 is shown as LV.10.
    labApplyLevel->SetText(_info->m_nApplyLevel != 0 ? Utility::Text::FormatLocalized(
                                                           "[87ADD6]需要[-] [39FDFF]LV.{0}[-]", _info->m_nApplyLevel)
                                                     : Localize("无等级限制"));
    // Kept in a field so that OnApplyClick tests against the same limit that the row displays.
    currMaxMember = Clients().CDanceClub().GetMemberLimitByLevel(_info->m_nLevel);
    labPopleNum->SetText(Utility::Text::Format("{0}/{1}", _info->m_nMemberCount, currMaxMember));
    SetBtnState(_info->m_bCanApply);
    InitRank(_info->m_nRank);
    GetNode().SetActive(true);
}

// Exactly one of the two buttons is active: apply while the player can still apply, cancel
// otherwise.
void UI_Cell_DanceClubList::SetBtnState(bool canApply) {
    PATCHABLE(UI_Cell_DanceClubList::SetBtnState, canApply);
    btnApply->SetActive(canApply);
    btnCancelApply->SetActive(!canApply);
}

// Ranks 1 to 3 get a medal, and any other rank, 0 included, gets text. Rank 2 activates No_2 alone
// and hides labRank; rank 7 writes NO.7 and hides the medals.
void UI_Cell_DanceClubList::InitRank(uint32_t rank) {
    PATCHABLE(UI_Cell_DanceClubList::InitRank, rank);
    const bool isMedal = rank >= 1 && rank <= 3;
    if (isMedal) {
        // If Show returns nothing, or a node without children, the handles found by an earlier
        // drawing stay in use. That is why each one is tested before it is switched.
        if (const Handle<Node> medals = effectCtrl->Show("No_123", kEffectFolder, true, true)) {
            if (medals->ChildCount() > 0) {
                rankObj = medals->Child(0);
                no1Obj = rankObj->Find("No_1");
                no2Obj = rankObj->Find("No_2");
                no3Obj = rankObj->Find("No_3");
            }
        }
        if (no1Obj) no1Obj->SetActive(rank == 1);
        if (no2Obj) no2Obj->SetActive(rank == 2);
        if (no3Obj) no3Obj->SetActive(rank == 3);
    } else {
        labRank->SetText(Utility::Text::FormatLocalized("NO.{0}", rank));
    }
    labRank->GetNode().SetActive(!isMedal);
    // A row recycled from rank 2 to rank 7 still holds its medal node, which must be hidden here.
    // The handle is null if the row has never shown a medal.
    if (rankObj) rankObj->SetActive(isMedal);
}

void UI_Cell_DanceClubList::ApplyRes(uint32_t clubId) {
    PATCHABLE(UI_Cell_DanceClubList::ApplyRes, clubId);
    // The window calls this on each row, and the id picks the one concerned. Zero is ruled out
    // because an empty row also reports 0 and would otherwise match.
    if (ClubId() == clubId && clubId != 0) SetBtnState(false);
}

void UI_Cell_DanceClubList::CancelApplyRes(uint32_t clubId) {
    PATCHABLE(UI_Cell_DanceClubList::CancelApplyRes, clubId);
    if (ClubId() == clubId && clubId != 0) SetBtnState(true);
}

void UI_Cell_DanceClubList::OnInfoClick() {
    PATCHABLE(UI_Cell_DanceClubList::OnInfoClick);
    if (_info) UI_DanceClubInfoWnd::CreateWnd(_info);
}

// The checks run in order: club full, player's level too low, too many applications open. The
// first that fails gives its message and nothing is sent. The buttons stay as they are until the
// apply event arrives.
void UI_Cell_DanceClubList::OnApplyClick() {
    PATCHABLE(UI_Cell_DanceClubList::OnApplyClick);
    if (!_info) return;
    Client::ClientDanceClub& club = Clients().CDanceClub();
    // The member count is the one stored in the entry when the list was fetched, not a fresh one.
    if (_info->m_nMemberCount >= currMaxMember) return UIMessageMgr::ShowMessageTips(Localize("此舞团人数已满"));
    const auto role = Clients().CPlayer().RoleInfo();
    // With a limit of 10, level 9 is refused and level 10 passes. If no role information is
    // available, the level test is skipped.
    if (role && role->RoleLevel < _info->m_nApplyLevel) {
        return UIMessageMgr::ShowMessageTips(
            Utility::Text::FormatLocalized("此舞团申请需要{0}等级", _info->m_nApplyLevel));
    }
    if (club.CanApply()) return club.SendApplyDanceTroupe(_info);
    UIMessageMgr::ShowMessageTips(Utility::Text::FormatLocalized("您的申请已经超过{0}个", club.MaxApplyCount));
}

void UI_Cell_DanceClubList::OnCancelApplyClick() {
    PATCHABLE(UI_Cell_DanceClubList::OnCancelApplyClick);
    if (_info) Clients().CDanceClub().SendCancelApply(_info);
}

void UI_Cell_DanceClubList::HideUI() {
    PATCHABLE(UI_Cell_DanceClubList::HideUI);
    // Dropping the entry makes ClubId return 0, so later apply and cancel events pass over the
    // hidden row.
    _info = nullptr;
    GetNode().SetActive(false);
}

void UI_Cell_DanceClubList::OnDestroy() {
    PATCHABLE(UI_Cell_DanceClubList::OnDestroy);
    effectCtrl->Clear();
}

// ---- The window

WINDOW(UI_DanceClubListWnd, ui_dance_club_list);

void UI_DanceClubListWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_DanceClubListWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_DanceClubListWnd>());
}

void UI_DanceClubListWnd::InitWndOnAwake() {
    PATCHABLE(UI_DanceClubListWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_DanceClubListWnd::OnCloseClick));
    WhenClicked(btnCreateDanceClub, Bind(this, &UI_DanceClubListWnd::OnCreateDanceClubClick));
    WhenClicked(btnFind, Bind(this, &UI_DanceClubListWnd::OnFindClick));
    WhenClicked(btnQuickJoin, Bind(this, &UI_DanceClubListWnd::OnQuickJoinClick));
    wrapContentHelp->FillWith<UI_Cell_DanceClubList>(Bind(this, &UI_DanceClubListWnd::OnInitializeItem));
    toggleAll->onChange.Add(Bind(this, &UI_DanceClubListWnd::OnToggleAllChange));
    commSlideInPage->Init(Bind(this, &UI_DanceClubListWnd::OnSlideInPageFinish));
}

// Handlers without a parameter need their event type named; for the others it follows from the
// parameter.
void UI_DanceClubListWnd::Listen(Listening& on) {
    PATCHABLE(UI_DanceClubListWnd::Listen, on);
    on.Event<Event::CreateDanceClubResEventArgs>(Bind(this, &UI_DanceClubListWnd::OnCreateDanceClub));
    on.Event(Bind(this, &UI_DanceClubListWnd::OnRefreshDanceClubList));
    on.Event(Bind(this, &UI_DanceClubListWnd::OnApplyDanceClub));
    on.Event(Bind(this, &UI_DanceClubListWnd::OnCancelApplyDanceClub));
    on.Event<Event::OnJoinDanceTroupeSuccessEventArgs>(Bind(this, &UI_DanceClubListWnd::OnJoinDanceTroupeSuccess));
}

void UI_DanceClubListWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_DanceClubListWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Out of view until page 0 has come, so that the last visit's rows never show.
    set_ReadyShow(false);
    // The window opens on all clubs, so the toggle says so too.
    toggleAll->SetValueSilently(true);
    Clients().CDanceClub().SendGetSelfApplyList();
    // The control is put on the first page, and the call after it sends the request for that page.
    commSlideInPage->set_CurrPage(0);
    OnSlideInPageFinish(0);
}

void UI_DanceClubListWnd::OnSlideInPageFinish(int page) {
    PATCHABLE(UI_DanceClubListWnd::OnSlideInPageFinish, page);
    currRequestPage = page;
    // A negative page is raised to 0 before the cast, since -1 would become 4294967295 as an
    // unsigned number.
    Clients().CDanceClub().SendGetDanceTroupeList(static_cast<uint32_t>(std::max(page, 0)));
}

void UI_DanceClubListWnd::OnToggleAllChange() {
    PATCHABLE(UI_DanceClubListWnd::OnToggleAllChange);
    // Switched off, the toggle asks for the player's own applications and leaves the page number
    // alone. Switched on, it starts again from page 0.
    if (!toggleAll->Value()) return Clients().CDanceClub().SendGetSelfApplyList();
    currRequestPage = 0;
    commSlideInPage->set_CurrPage(0);
    OnSlideInPageFinish(0);
}

void UI_DanceClubListWnd::OnRefreshDanceClubList(const Event::RefreshDanceClubListEventArgs& event) {
    PATCHABLE(UI_DanceClubListWnd::OnRefreshDanceClubList, event);
    const Client::ClientDanceClub& club = Clients().CDanceClub();
    // The event is read only for the kind of refresh; the page total and the entries come from the
    // club client.
    const bool isPage = event.RefreshType == RefreshDanceClubListType::GetList;
    // A page may be dragged even when its rows fit, so that a drag can still turn it.
    if (const Handle<ScrollView> view = wrapContentHelp->WrapContent().CachedView()) view->disableDragIfFits = !isPage;
    commSlideInPage->totalPage = club.CurrTotalPage();
    currList = club.CurrPageDanceClubList();
    // A search refreshes the list only with the club that it found.
    labNoClub->SetText(
        Localize(isPage ? "还没有舞团，来创建第一个吧" : "你还没有申请加入舞团\n在全部舞团里挑一个申请吧"));
    // currList must already hold the new entries, because OnInitializeItem reads them by index
    // when rows are drawn. The scroll value is then reset so that a new list does not open at the
    // old position.
    wrapContentHelp->ShowItems(currList.size());
    wrapContentHelp->SetScrollBarValue(0);
    // Only a page of clubs makes the window ready, so a refresh of another kind that arrives first
    // after opening does not reveal it.
    if (isPage) set_ReadyShow(true);
}

void UI_DanceClubListWnd::OnInitializeItem(UI_Cell_DanceClubList& cell, int index) {
    PATCHABLE(UI_DanceClubListWnd::OnInitializeItem, cell, index);
    if (index >= 0 && static_cast<size_t>(index) < currList.size()) return cell.ShowUI(currList[index]);
    // A reused row whose index lies outside the list is hidden, so that it does not keep showing a
    // club from an earlier list.
    cell.HideUI();
}

void UI_DanceClubListWnd::OnApplyDanceClub(const Event::ApplyDanceClubEventArgs& event) {
    PATCHABLE(UI_DanceClubListWnd::OnApplyDanceClub, event);
    RefreshCellBtn(event.DanceClubID, true);
}

void UI_DanceClubListWnd::OnCancelApplyDanceClub(const Event::CancelApplyDanceClubEventArgs& event) {
    PATCHABLE(UI_DanceClubListWnd::OnCancelApplyDanceClub, event);
    RefreshCellBtn(event.DanceClubID, false);
}

void UI_DanceClubListWnd::RefreshCellBtn(uint32_t clubId, bool isApply) {
    PATCHABLE(UI_DanceClubListWnd::RefreshCellBtn, clubId, isApply);
    // The entry changes with its row, or a scroll would bring the old buttons back.
    for (const DanceTroupeListInfoPtr& info : currList) {
        if (info && info->m_nDanceTroupeID == clubId) info->m_bCanApply = !isApply;
    }
    // Rows are switched in place instead of being filled again, which keeps the scroll position.
    // After applying to club 42, its entry can no longer be applied to and the row showing 42
    // swaps to its cancel button; the other rows ignore the call.
    for (UI_Cell_DanceClubList* cell : GetNode().GetComponentsInTree<UI_Cell_DanceClubList>()) {
        isApply ? cell->ApplyRes(clubId) : cell->CancelApplyRes(clubId);
    }
}

void UI_DanceClubListWnd::OnJoinDanceTroupeSuccess() {
    PATCHABLE(UI_DanceClubListWnd::OnJoinDanceTroupeSuccess);
    UIMessageMgr::ShowMessageTips(Localize("加入舞团成功!"));
    Close();
}

void UI_DanceClubListWnd::OnCreateDanceClub() {
    PATCHABLE(UI_DanceClubListWnd::OnCreateDanceClub);
    Close();
}

void UI_DanceClubListWnd::OnFindClick() {
    PATCHABLE(UI_DanceClubListWnd::OnFindClick);
    const std::string& text = inputFindDanceClub->Text();
    if (text.empty()) return UIMessageMgr::ShowMessageTips(Localize("您还未输入任何内容"));
    const std::optional<uint32_t> clubId = TryParse<uint32_t>(text);
    // Only text that parses as an unsigned 32-bit id leads to a search; for other text no request
    // is sent.
    if (clubId) Clients().CDanceClub().SendSearchDanceTroupe(*clubId, Event::SearchClubType::None);
}

void UI_DanceClubListWnd::OnQuickJoinClick() {
    PATCHABLE(UI_DanceClubListWnd::OnQuickJoinClick);
    Client::ClientDanceClub& club = Clients().CDanceClub();
    // A player who already belongs to a club sends nothing. The window closes only when the join
    // event arrives, not on this click.
    if (!club.IsJoinDanceClub()) club.SendQuickJoin();
}

void UI_DanceClubListWnd::OnCreateDanceClubClick() {
    PATCHABLE(UI_DanceClubListWnd::OnCreateDanceClubClick);
    UI_CreateDanceClubWnd::CreateWnd(true);
}

void UI_DanceClubListWnd::OnCloseClick() {
    PATCHABLE(UI_DanceClubListWnd::OnCloseClick);
    Close();
}

uint32_t UI_Cell_DanceClubList::ClubId() const {
    PATCHABLE(UI_Cell_DanceClubList::ClubId);
    return _info ? _info->m_nDanceTroupeID : 0;
}

}  // namespace Modules::UI
