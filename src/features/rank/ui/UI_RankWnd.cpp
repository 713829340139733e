/*
 * Runs the rankings window, which shows either the leaders' hall or one board's paged list with a
 * model of the chosen player beside it. A choice of period or tab ends in `OnTabChoose`, which
 * lays out the window and sends the request; the replies come back as events that build the hall's
 * ring or fill the list. Cells hold copies of their rows, while the window's own list decides
 * which row is selected, so a click goes through the window and back to the cells. Hiding the
 * window releases the model, the ring and the stage.
 */
#include "features/rank/ui/UI_RankWnd.h"

#include "character/preview/ShowModelData.h"
#include "character/preview/UIPlayer.h"
#include "character/preview/UIPlayerManager.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_DanceClubPhotoCtrl.h"
#include "commons/ui/UI_VipLevel.h"
#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_ranking.h"
#include "data/tables/Config_t_ranking_day_reward.h"
#include "data/tables/Config_t_ranking_month_reward.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/HitArea.h"
#include "engine/ui/pointer/Listener.h"
#include "features/rank/RankEvents.h"
#include "features/rank/TotalRankCtrl.h"
#include "features/rank/ui/UI_RankPreviewWnd.h"
#include "types/RankingType.h"
#include "ui/UIModule.h"
#include "ui/widgets/CommonEmojiLabel.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/Paging.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using enum ERankingType;
using enum ERankingDetailType;

/// Where the period tags stand for a ranking: over the model beside the list, from the middle where they stand over
/// the hall.
constexpr float kPeriodTagsBesideList = 322;
constexpr const char* kValueIcon = "currency_gem";
constexpr uint32_t kPreviewWidth = 420, kPreviewHeight = 560;

// The ranking's localized text serves as the format, with the value as its argument 0, so each
// board words its value in its own way.
std::string ValueText(ERankingType type, uint32_t value) {
    return Utility::Text::Format(Utility::LocalizationText::GetRankText(type), value);
}

}  // namespace

// ---- A row.

REFLECT(UI_CellRankItem);

// Cells are recycled, so both sides of each choice are set every time: whatever one row turns on,
// the next must be able to turn off. The order matters at the end, where an automatic click needs
// `wnd` and `row` to be in place.
void UI_CellRankItem::ShowUI(const Client::RankItemData& shown, ERankingType type, bool autoSelect,
                             Handle<UI_RankWnd> owner) {
    PATCHABLE(UI_CellRankItem::ShowUI, shown, type, autoSelect, owner);
    // The click handler and the medals are set up once for each cell; doing it at every showing
    // would repeat them as the list scrolls.
    if (!std::exchange(isInit, true)) {
        WhenClicked(GetNode(), Bind(this, &UI_CellRankItem::OnClick));
        if (const Handle<Node> medals = effectCtrl->Show("No_123", "Icon_UI/", true, true)) {
            if (const Handle<Node> first = medals->ChildCount() > 0 ? medals->Child(0) : Handle<Node>()) {
                rankObj = first;
                no1Obj = first->Find("No_1");
                no2Obj = first->Find("No_2");
                no3Obj = first->Find("No_3");
            }
        }
    }
    wnd = owner;
    row = shown;
    const ModelShowInfo& player = shown.rankInfo.m_aPlayerInfo;
    // The badge is made only when the cell first meets a player with a VIP level, and refilled for
    // later ones. For level 0 its parent is hidden and the badge is kept for reuse.
    vipLevelParent->SetActive(player.m_nVIPLevel > 0);
    if (player.m_nVIPLevel > 0) {
        if (vipLevel) {
            vipLevel->ShowVipLevel(player.m_nRoleID, player.m_nVIPLevel);
        } else {
            vipLevel = UI_VipLevel::Create(player.m_nRoleID, player.m_nVIPLevel, *vipLevelParent);
        }
    }
    ShowRank(shown.rankInfo.m_nRank);
    if (type == ERankingType_DanceTroupe) {
        iconCtrl->GetNode().SetActive(false);
        photoCtrl->GetNode().SetActive(true);
        // A head photo of 0 stands for the default badge.
        photoCtrl->ShowDanceClubPhoto(player.m_nHeadPhoto == 0, player.m_nDanceTroupeID);
        labName->SetText(Literal(player.m_strDanceTroupeName));
    } else {
        labName->SetText(Literal(player.m_strRoleName));
        photoCtrl->GetNode().SetActive(false);
        iconCtrl->GetNode().SetActive(true);
        iconCtrl->ShowIcon(player.m_nRoleID, player.m_nHeadPhoto, player.m_nHeadFrame,
                           Unowned([](uint32_t roleId) { AppInterface::UIModule->ShowPlayerInfoUI(roleId, false); }));
    }
    spriteSelect->SetActive(shown.isSelect);
    labValue->Show(ValueText(type, shown.rankInfo.m_nValue), kValueIcon);
    spriteSex->SetSpriteName(Utility::Text::Format("s_sex_{0}", static_cast<int>(player.m_nSex)));
    labDanceClub->SetText(Literal(player.m_strDanceTroupeName));
    GetNode().SetActive(true);
    // Place 1 selects itself while the window still wants a first choice. That click makes the
    // window clear its flag, so if two rows share place 1, the one shown first keeps the
    // selection.
    if (shown.rankInfo.m_nRank == 1 && autoSelect) OnClick();
}

void UI_CellRankItem::ShowRank(uint16_t place) {
    PATCHABLE(UI_CellRankItem::ShowRank, place);
    // Places 1 to 3 show a medal and the rest show text: place 4 fills the format as "NO.4", and 0
    // also counts as text.
    const bool isMedal = place >= 1 && place <= 3;
    labRank->GetNode().SetActive(!isMedal);
    if (rankObj) rankObj->SetActive(isMedal);
    if (no1Obj) no1Obj->SetActive(place == 1);
    if (no2Obj) no2Obj->SetActive(place == 2);
    if (no3Obj) no3Obj->SetActive(place == 3);
    if (!isMedal) labRank->SetText(Utility::Text::FormatLocalized("NO.{0}", place));
}

void UI_CellRankItem::OnClick() {
    PATCHABLE(UI_CellRankItem::OnClick);
    // A hidden cell has neither row nor window, and a selected row has nothing to change, so both
    // clicks end here.
    if (!row || row->isSelect || !wnd) return;
    // The model comes first because `ShowModel` compares the role with the one chosen before. Were
    // the selection refreshed first, the new role would already be stored and the old model would
    // stay.
    wnd->ShowModel(*row);
    wnd->RefreshCurrSelectItemState(*row);
}

void UI_CellRankItem::RefreshItemSelect() {
    PATCHABLE(UI_CellRankItem::RefreshItemSelect);
    if (!row || !wnd) return;
    // The choice is the window's, by role: this cell may show another row by now.
    for (const Client::RankItemData& current : wnd->Rows()) {
        // Place and role must both match. If no row of the window's list matches, the cell keeps
        // the state it had.
        if (current.rankInfo.m_nRank == row->rankInfo.m_nRank &&
            current.rankInfo.m_aPlayerInfo.m_nRoleID == row->rankInfo.m_aPlayerInfo.m_nRoleID) {
            row->isSelect = current.isSelect;
        }
    }
    spriteSelect->SetActive(row->isSelect);
}

void UI_CellRankItem::HideUI() {
    PATCHABLE(UI_CellRankItem::HideUI);
    // With the window and row dropped, a later click or selection refresh on this hidden cell does
    // nothing.
    wnd = nullptr;
    row.reset();
    GetNode().SetActive(false);
    iconCtrl->HideIcon();
}

void UI_CellRankItem::OnDestroy() {
    PATCHABLE(UI_CellRankItem::OnDestroy);
    effectCtrl->Clear();
}

// ---- The drag over the hall.

REFLECT(UI_RankHallDrag);

void UI_RankHallDrag::OnCreate() {
    PATCHABLE(UI_RankHallDrag::OnCreate);
    GetNode().GetOrAddComponent<HitArea>();
}

// Claims drags in every direction, vertical ones included.
bool UI_RankHallDrag::ClaimsDrag(Vec2 direction) const {
    PATCHABLE(UI_RankHallDrag::ClaimsDrag, direction);
    return true;
}

void UI_RankHallDrag::OnDrag(Vec2 delta) {
    PATCHABLE(UI_RankHallDrag::OnDrag, delta);
    Events().FireNow(this, Event::TotalRankDragEventArgs::Create(delta, false));
}

// The end of a drag is sent as the same event with no movement and the flag set, so one listener
// can follow the whole gesture.
void UI_RankHallDrag::OnDragEnd() {
    PATCHABLE(UI_RankHallDrag::OnDragEnd);
    Events().FireNow(this, Event::TotalRankDragEventArgs::Create(Vec2(0), true));
}

// ---- The window.

WINDOW(UI_RankWnd, ui_rank);

void UI_RankWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_RankWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_RankWnd>());
}

void UI_RankWnd::InitWndOnAwake() {
    PATCHABLE(UI_RankWnd::InitWndOnAwake);
    WhenClicked(btnPreview, Bind(this, &UI_RankWnd::OnPreviewClick));
    oneTagManager->onChooseHandle.Add(Bind(this, &UI_RankWnd::OnTabChoose));
    twoTagManager->onChooseHandle.Add(Bind(this, &UI_RankWnd::OnPeriodChoose));
    wrapContentHelper->FillWith<UI_CellRankItem>(Bind(this, &UI_RankWnd::OnInitializeItem));
    sliderInPage->Init(Bind(this, &UI_RankWnd::OnPageTurn));
}

// These two events answer the two requests of `OnTabChoose`: the first for the hall, the second
// for a board, which `OnPageTurn` also asks for.
void UI_RankWnd::Listen(Listening& on) {
    PATCHABLE(UI_RankWnd::Listen, on);
    on.Event<Event::GetHallRankResEventArgs>(Bind(this, &UI_RankWnd::OnGetHallRankRes));
    on.Event<Event::GetRankDataEventArgs>(Bind(this, &UI_RankWnd::OnGetRankDataRes));
}

void UI_RankWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_RankWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // The stage is requested before the rankings, since the platforms are seen through the stage's
    // camera.
    TotalRankCtrl::Instance().ShowStageModel();
    // The window opens again on the tab and period that it last showed.
    OnPeriodChoose(static_cast<int>(currDetailType));
}

void UI_RankWnd::OnUpdate() {
    PATCHABLE(UI_RankWnd::OnUpdate);
    TotalRankCtrl::Instance().Update();
}

void UI_RankWnd::OnPeriodChoose(int value) {
    PATCHABLE(UI_RankWnd::OnPeriodChoose, value);
    // Any value other than the month's counts as the day.
    currDetailType =
        value == static_cast<int>(ERankingDetailType_Month) ? ERankingDetailType_Month : ERankingDetailType_Day;
    // Choosing the same tab again repeats the whole layout and request, now for the new period.
    OnTabChoose(static_cast<int>(currRankingType));
}

// `ERankingType_None` is the hall's tab; other values are boards. Everything here is set for both
// cases, because the window may come from either.
void UI_RankWnd::OnTabChoose(int value) {
    PATCHABLE(UI_RankWnd::OnTabChoose, value);
    currRankingType = static_cast<ERankingType>(value);
    // Lets place 1 of the coming list select itself; the first selection turns this off again.
    isRefreshModelWhenDrag = true;
    const bool isHall = currRankingType == ERankingType_None;
    oneTagManager->SetSelectedIndex(value);
    Vec3 place = twoTagGrid->LocalPosition();
    place.x = isHall ? 0 : kPeriodTagsBesideList;
    twoTagGrid->SetLocalPosition(place);
    cellRoot->SetActive(!isHall);
    characterCtrl->GetNode().SetActive(!isHall);
    totalDrag->SetActive(isHall);
    // Needed even when the hall stays open and only the period changes: the ring is built once
    // until it is disposed of, so the old leaders would remain.
    TotalRankCtrl::Instance().DisposePlatform();
    Client::ClientRank& rank = Clients().CRank();
    rank.ResetPageData();

    const auto board = Config_t_ranking::Instance()->GetConfig(currRankingType);
    // With no table row for the tab, both periods stay available.
    twoTagManager->SetTagStatus(static_cast<int>(ERankingDetailType_Month), !board || board->IsHasMonthRank());
    twoTagManager->SetTagStatus(static_cast<int>(ERankingDetailType_Day), !board || board->IsHasDayRank());
    if (isHall) {
        HideModel();
        rank.SendGetHallRank(currDetailType);
        btnPreview->SetActive(false);
    } else {
        // Falls back to the period that the board does have. With only a month ranking, Day
        // becomes Month and the second test leaves it; with only a day ranking, Month becomes Day.
        // With neither, the result is Day whichever was chosen.
        if (board && currDetailType == ERankingDetailType_Day && !board->IsHasDayRank())
            currDetailType = ERankingDetailType_Month;
        if (board && currDetailType == ERankingDetailType_Month && !board->IsHasMonthRank())
            currDetailType = ERankingDetailType_Day;
        rank.SendGetRankData(currDetailType, currRankingType, Client::ClientRank::PerPageMaxCount, 0);
        // The preview button appears only if the period finally settled on has reward bands, so
        // this must follow the fallback above.
        const bool hasBands =
            currDetailType == ERankingDetailType_Day
                ? !Config_t_ranking_day_reward::Instance()->GetConfigByRankType(currRankingType).empty()
                : !Config_t_ranking_month_reward::Instance()->GetConfigByRankType(currRankingType).empty();
        btnPreview->SetActive(hasBands);
    }
    // Set last, so that the marked tag is the period actually requested, even after a fallback.
    twoTagManager->SetSelectedIndex(static_cast<int>(currDetailType));
}

void UI_RankWnd::OnGetHallRankRes() {
    PATCHABLE(UI_RankWnd::OnGetHallRankRes);
    TotalRankCtrl::Instance().ShowPlatformModel();
}

void UI_RankWnd::OnGetRankDataRes() {
    PATCHABLE(UI_RankWnd::OnGetRankDataRes);
    // A board's reply may arrive after the player has moved to the hall, where there is no list to
    // fill.
    if (currRankingType == ERankingType_None) return;
    const Client::ClientRank& rank = Clients().CRank();
    sliderInPage->totalPage = rank.TotalPages();
    sliderInPage->set_CurrPage(rank.currPage);
    currRankDataList = rank.CurrRankItemDataList();
    labMyRank->SetText(rank.CurrMyRank());
    labMyValue->Show(ValueText(currRankingType, rank.CurrMyValue()), kValueIcon);
    // An empty list has no place 1 to replace the model, so the previous player's model is removed
    // here.
    if (currRankDataList.empty()) HideModel();
    // The scroll position is reset before filling, so a new page does not open where the last one
    // was left.
    wrapContentHelper->SetScrollBarValue(0);
    wrapContentHelper->ShowItems(currRankDataList.size());
}

void UI_RankWnd::OnInitializeItem(UI_CellRankItem& cell, int index) {
    PATCHABLE(UI_RankWnd::OnInitializeItem, cell, index);
    if (index < 0 || size_t(index) >= currRankDataList.size()) return cell.HideUI();
    cell.ShowUI(currRankDataList[size_t(index)], currRankingType, isRefreshModelWhenDrag, Handle<UI_RankWnd>(this));
}

void UI_RankWnd::OnPageTurn(int page) {
    PATCHABLE(UI_RankWnd::OnPageTurn, page);
    // An empty ranking has no last page; no page before the first is ever asked for.
    page = std::max(page, 0);
    Client::ClientRank& rank = Clients().CRank();
    // This also stops a repeated request, should setting the slider in `OnGetRankDataRes` report
    // back the page just received.
    if (page == rank.currPage) return;
    rank.SendGetRankData(currDetailType, currRankingType, Client::ClientRank::PerPageMaxCount, page);
}

void UI_RankWnd::RefreshCurrSelectItemState(const Client::RankItemData& row) {
    PATCHABLE(UI_RankWnd::RefreshCurrSelectItemState, row);
    // From now on, scrolling place 1 back into view no longer takes the selection away from the
    // player's choice.
    isRefreshModelWhenDrag = false;
    const uint32_t chosen = row.rankInfo.m_aPlayerInfo.m_nRoleID;
    for (Client::RankItemData& current : currRankDataList) {
        current.isSelect = current.rankInfo.m_aPlayerInfo.m_nRoleID == chosen;
    }
    currShowRoleId = chosen;
    // Refreshes all cells, not just the clicked one, so that the mark also leaves the row selected
    // before.
    for (UI_CellRankItem* cell : wrapContentHelper->GetNode().GetComponentsInTree<UI_CellRankItem>()) {
        cell->RefreshItemSelect();
    }
}

const std::vector<Client::RankItemData>& UI_RankWnd::Rows() const {
    SCRIPT_CALLABLE(UI_RankWnd::Rows);
    return currRankDataList;
}

void UI_RankWnd::ShowModel(const Client::RankItemData& row) {
    PATCHABLE(UI_RankWnd::ShowModel, row);
    // The same role keeps its model, for example when one player leads two boards in turn. The
    // handle is tested too, because after `HideModel` the role number remains although nothing is
    // shown.
    if (row.rankInfo.m_aPlayerInfo.m_nRoleID == currShowRoleId && otherCharacter) return;
    HideModel();
    const ModelShowInfo& look = row.rankInfo.m_aPlayerInfo;
    ShowModelData model;
    model.Clone(look.m_nSex, look.m_listItems, look.m_listFaceData, look.m_listModelItems);
    // `otherCharacter` is set only in the callback. The camera is created before the player
    // becomes the target of the view.
    AppInterface::UIModule->PlayerManager()->ShowUIPlayer(model, Bind(this, [this](UIPlayer& shown) {
                                                              otherCharacter = shown;
                                                              shown.CreateRoleCamera(kPreviewWidth, kPreviewHeight);
                                                              characterCtrl->set_TargetPlayer(shown);
                                                          }));
}

void UI_RankWnd::HideModel() {
    PATCHABLE(UI_RankWnd::HideModel);
    // The view lets go of the player before it is destroyed, and the handle is cleared last
    // because its number is needed for that. With no model shown, this does no harm.
    characterCtrl->set_TargetPlayer(nullptr);
    if (otherCharacter) AppInterface::UIModule->PlayerManager()->DestroyUIPlayer(otherCharacter->Number());
    otherCharacter = nullptr;
}

void UI_RankWnd::OnPreviewClick() {
    PATCHABLE(UI_RankWnd::OnPreviewClick);
    UI_RankPreviewWnd::CreateWnd({currDetailType, currRankingType});
}

void UI_RankWnd::OnHideWnd() {
    PATCHABLE(UI_RankWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    HideModel();
    // The ring goes before the stage, whose camera its platforms use.
    TotalRankCtrl::Instance().DisposePlatform();
    TotalRankCtrl::Instance().DisposeStage();
    // Hiding the cells also drops their handles to this window and their player icons.
    for (UI_CellRankItem* cell : wrapContentHelper->GetNode().GetComponentsInTree<UI_CellRankItem>()) cell->HideUI();
}

}  // namespace Modules::UI
