/*
 * Shows a page of the club ranking and a model for the chosen row. Choosing a tab or sliding to
 * another page drops the selection and sends a request; RefreshUI then reads the rank client's
 * current page, chooses the first row if none is chosen, and fills the recycled cells. The choice
 * is kept in currData and mirrored in the row list and in the visible cells, which must agree.
 * Models arrive through a callback, so a request number tells the wanted one from those overtaken,
 * and a wait mask stays up while the wanted one loads.
 */
#include "features/club/ui/UI_DanceClubRankCtrl.h"

#include "character/preview/ShowModelData.h"
#include "character/preview/UIPlayer.h"
#include "character/preview/UIPlayerManager.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/club/ClientDanceClub.h"
#include "types/RankingType.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/Paging.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {
namespace {

using enum ERankingDetailType;

}  // namespace

// ---- A row

REFLECT(UI_CellRank);

void UI_CellRank::ShowUI(const Client::RankItemData& data, IHandler* handler) {
    PATCHABLE(UI_CellRank::ShowUI, data, handler);
    // A cell is filled again and again as the list scrolls. The flag lets the click handlers and
    // the medal effect be set up once, so that one click does not run its handler several times.
    if (!std::exchange(isInit, true)) {
        WhenClicked(GetNode(), Bind(this, &UI_CellRank::OnCellRankClick));
        WhenClicked(btnInfo, Bind(this, &UI_CellRank::OnInfoClick));
        // The medal nodes stay null if the effect or its child is missing, which is why SetRank
        // tests each of them.
        if (const Handle<Node> medals = effectCtrl->Show("No_123", "Icon_UI/", true, true)) {
            if (medals->ChildCount() > 0) {
                rankObj = medals->Child(0);
                no1Obj = rankObj->Find("No_1");
                no2Obj = rankObj->Find("No_2");
                no3Obj = rankObj->Find("No_3");
            }
        }
    }
    _data = data;
    _handler = handler;
    const RankingRowInfo& row = data.rankInfo;
    labClubName->SetText(Literal(row.m_aPlayerInfo.m_strDanceTroupeName));
    SetRank(row.m_nRank);
    labValue->SetText(std::to_string(row.m_nValue));
    spriteSelect->SetActive(data.isSelect);
    GetNode().SetActive(true);
}

// Places 1 to 3 show a medal in place of the text; place 4 shows "NO.4". Both sides are set on
// every call, because a reused cell may come from the other kind of row.
void UI_CellRank::SetRank(uint16_t rank) {
    PATCHABLE(UI_CellRank::SetRank, rank);
    const bool isMedal = rank < 4;
    labRankValue->GetNode().SetActive(!isMedal);
    if (rankObj) rankObj->SetActive(isMedal);
    if (no1Obj) no1Obj->SetActive(rank == 1);
    if (no2Obj) no2Obj->SetActive(rank == 2);
    if (no3Obj) no3Obj->SetActive(rank == 3);
    if (!isMedal) labRankValue->SetText(Utility::Text::FormatLocalized("NO.{0}", rank));
}

void UI_CellRank::SetSelectState(bool selected) {
    PATCHABLE(UI_CellRank::SetSelectState, selected);
    // The cell holds its own copy of the row. The flag must change there too, since IsSelect reads
    // it to ignore a click on the row already chosen.
    if (_data) _data->isSelect = selected;
    spriteSelect->SetActive(selected);
}

void UI_CellRank::OnInfoClick() {
    PATCHABLE(UI_CellRank::OnInfoClick);
    if (!_data) return;
    Clients().CDanceClub().SendSearchDanceTroupe(_data->rankInfo.m_aPlayerInfo.m_nDanceTroupeID,
                                                 Event::SearchClubType::ClubBase);
}

void UI_CellRank::OnCellRankClick() {
    PATCHABLE(UI_CellRank::OnCellRankClick);
    if (_handler) _handler->OnCellRankClick(*this);
}

void UI_CellRank::HideUI() {
    PATCHABLE(UI_CellRank::HideUI);
    // A cell without data is skipped by Select and HideUI of the tab, and its clicks do nothing.
    _data.reset();
    _handler = nullptr;
    GetNode().SetActive(false);
}

void UI_CellRank::OnDestroy() {
    PATCHABLE(UI_CellRank::OnDestroy);
    effectCtrl->Clear();
}

// ---- The tab

REFLECT(UI_DanceClubRankCtrl);

// Tab 1 gives the day and tab 2 the month; any other index gives ERankingDetailType_Max.
ERankingDetailType UI_DanceClubRankCtrl::PeriodOf(int tab) {
    PATCHABLE_STATIC(UI_DanceClubRankCtrl::PeriodOf, tab);
    if (tab == 1) return ERankingDetailType_Day;
    if (tab == 2) return ERankingDetailType_Month;
    return ERankingDetailType_Max;
}

// Compares place and club and leaves isSelect out, so a copy taken before the selection changed
// still matches its row. The same club at another place counts as a different row.
bool UI_DanceClubRankCtrl::SameRow(const Client::RankItemData& a, const Client::RankItemData& b) {
    PATCHABLE_STATIC(UI_DanceClubRankCtrl::SameRow, a, b);
    return a.rankInfo.m_nRank == b.rankInfo.m_nRank &&
           a.rankInfo.m_aPlayerInfo.m_nDanceTroupeID == b.rankInfo.m_aPlayerInfo.m_nDanceTroupeID;
}

void UI_DanceClubRankCtrl::InitUI() {
    PATCHABLE(UI_DanceClubRankCtrl::InitUI);
    DanceClubPanelBase::InitUI();
    tagManager->onChooseHandle.Add(Bind(this, &UI_DanceClubRankCtrl::OnTagChooseHandle));
    commSlideInPage->Init(Bind(this, &UI_DanceClubRankCtrl::OnSlideFinish));
    txCtrl->Show("Decorate_BG", UIDefined::Str_BGTxFolderName);
    if (!wrapContent->WasInitPrefab()) {
        wrapContent->FillWith<UI_CellRank>(Bind(this, &UI_DanceClubRankCtrl::OnInitializeItem));
        // Freshly made cells hold no data yet, so they are hidden until RefreshUI fills them.
        for (UI_CellRank* cell : wrapContent->GetNode().GetComponentsInTree<UI_CellRank>()) cell->HideUI();
    }
}

void UI_DanceClubRankCtrl::ShowUI() {
    PATCHABLE(UI_DanceClubRankCtrl::ShowUI);
    DanceClubPanelBase::ShowUI();
    // The rankings window may have left the shared page on another board's: the club ranking opens on its first.
    Clients().CRank().currPage = 0;
    // The pager is set to the same page as the rank client, since OnSlideFinish compares the two
    // to tell whether the page has changed.
    commSlideInPage->set_CurrPage(0);
    tagManager->SetSelectedIndex(1);
    OnTagChooseHandle(1);
}

void UI_DanceClubRankCtrl::OnTagChooseHandle(int index) {
    PATCHABLE(UI_DanceClubRankCtrl::OnTagChooseHandle, index);
    currIndex = index;
    // Dropping the choice before the request lets RefreshUI choose the first row of the new list.
    HideUI();
    GetRankData();
}

void UI_DanceClubRankCtrl::GetRankData() {
    PATCHABLE(UI_DanceClubRankCtrl::GetRankData);
    Client::ClientRank& rank = Clients().CRank();
    rank.SendGetRankData(PeriodOf(currIndex), ERankingType::ERankingType_DanceTroupe,
                         Client::ClientRank::PerPageMaxCount, rank.currPage);
}

void UI_DanceClubRankCtrl::OnSlideFinish(int page) {
    PATCHABLE(UI_DanceClubRankCtrl::OnSlideFinish, page);
    Client::ClientRank& rank = Clients().CRank();
    // A slide that ends on the current page changes nothing, so the selection stays and no request
    // goes out.
    if (page == rank.currPage) return;
    rank.currPage = page;
    // A new page chooses its own first row.
    HideUI();
    GetRankData();
}

void UI_DanceClubRankCtrl::RefreshUI() {
    PATCHABLE(UI_DanceClubRankCtrl::RefreshUI);
    DanceClubPanelBase::RefreshUI();
    const Client::ClientRank& rank = Clients().CRank();
    commSlideInPage->totalPage = std::max(rank.TotalPages(), 0);
    commSlideInPage->set_CurrPage(rank.currPage);
    itemDataList = rank.CurrRankItemDataList();
    // The list has just been replaced by the client's rows, so the mark is worked out again from
    // currData. This keeps the chosen row through a refresh of the same page.
    for (Client::RankItemData& row : itemDataList) row.isSelect = currData && SameRow(row, *currData);
    if (!itemDataList.empty() && !currData) {
        itemDataList.front().isSelect = true;
        // The first row is marked before it is copied, so that currData and the list agree.
        currData = itemDataList.front();
    }
    labMyRank->SetText(rank.CurrMyRank());
    labMyValue->SetText(std::to_string(rank.CurrMyValue()));
    RefreshModel(currData);
    // The cells take their content from itemDataList through OnInitializeItem, so the rows and
    // their marks must be final by now.
    wrapContent->ShowItems(itemDataList.size());
}

void UI_DanceClubRankCtrl::OnInitializeItem(UI_CellRank& cell, int index) {
    PATCHABLE(UI_DanceClubRankCtrl::OnInitializeItem, cell, index);
    // The list can ask for an index outside the current rows, such as 7 on a page of 5; that cell
    // is hidden.
    if (index >= 0 && static_cast<size_t>(index) < itemDataList.size()) return cell.ShowUI(itemDataList[index], this);
    cell.HideUI();
}

void UI_DanceClubRankCtrl::OnCellRankClick(UI_CellRank& cell) {
    PATCHABLE(UI_DanceClubRankCtrl::OnCellRankClick, cell);
    if (!cell.Data() || cell.IsSelect()) return;
    Select(*cell.Data());
    RefreshModel(currData);
}

void UI_DanceClubRankCtrl::Select(const Client::RankItemData& chosen) {
    PATCHABLE(UI_DanceClubRankCtrl::Select, chosen);
    currData = chosen;
    // The mark goes into the list for cells filled later by scrolling, and into the cells below
    // for those already on show.
    for (Client::RankItemData& row : itemDataList) row.isSelect = SameRow(row, chosen);
    for (UI_CellRank* shown : wrapContent->GetNode().GetComponentsInTree<UI_CellRank>()) {
        if (shown->Data()) shown->SetSelectState(SameRow(*shown->Data(), chosen));
    }
}

// Clears the choice and its marks but leaves the model standing. RefreshModel later replaces it,
// or keeps it if the new choice has the same role.
void UI_DanceClubRankCtrl::HideUI() {
    PATCHABLE(UI_DanceClubRankCtrl::HideUI);
    DanceClubPanelBase::HideUI();
    // With no row chosen there are no marks to clear.
    if (!currData) return;
    currData.reset();
    for (Client::RankItemData& row : itemDataList) row.isSelect = false;
    for (UI_CellRank* shown : wrapContent->GetNode().GetComponentsInTree<UI_CellRank>()) {
        if (shown->Data()) shown->SetSelectState(false);
    }
}

void UI_DanceClubRankCtrl::RefreshModel(const std::optional<Client::RankItemData>& data) {
    PATCHABLE(UI_DanceClubRankCtrl::RefreshModel, data);
    if (!data) return;
    const ModelShowInfo& look = data->rankInfo.m_aPlayerInfo;
    // The same role is not loaded twice while its model is up.
    if (look.m_nRoleID == shownModelRole && mSelfCharacter) return;
    // HideModel sets shownModelRole to 0 and lowers the mask, so the new role and the new mask
    // must be set after it.
    HideModel();
    shownModelRole = look.m_nRoleID;
    ShowModelData model;
    model.Clone(look.m_nSex, look.m_listItems, look.m_listFaceData, look.m_listModelItems);
    m_isMasked = true;
    UIMessageMgr::ShowMsgWait(true);
    // HideModel has already raised the number once, so with request 3 under way the next one is 5,
    // and a late answer to 3 no longer matches.
    const uint32_t request = ++m_modelRequest;
    AppInterface::UIModule->PlayerManager()->ShowUIPlayer(
        model, Bind(this, [this, request](UIPlayer& shown) { OnModelReady(shown, request); }));
}

void UI_DanceClubRankCtrl::OnModelReady(UIPlayer& shown, uint32_t request) {
    PATCHABLE(UI_DanceClubRankCtrl::OnModelReady, shown, request);
    // A model for a row chosen before the last one, or for a tab that has closed, has nobody to show it.
    if (request != m_modelRequest || shownModelRole == 0)
        return AppInterface::UIModule->PlayerManager()->DestroyUIPlayer(shown.Number());
    mSelfCharacter = shown;
    // The portrait is drawn at the size of the view that shows it: a picture of another shape was squeezed into it.
    characterCtrl->ShowPreview(shown);
    // The preview answers at once; its model loads on.
    m_showingModel.Stop();
    m_showingModel = StartRoutine(ShowModel());
}

Routine UI_DanceClubRankCtrl::ShowModel() {
    PATCHABLE_ROUTINE(UI_DanceClubRankCtrl::ShowModel);
    // The wait also ends when the player or its model is gone; otherwise the mask would stay up
    // for a model that can no longer finish loading.
    co_await Until([this] { return !mSelfCharacter || !mSelfCharacter->Model() || mSelfCharacter->IsLoadComplete(); });
    LowerMask();
}

void UI_DanceClubRankCtrl::LowerMask() {
    PATCHABLE(UI_DanceClubRankCtrl::LowerMask);
    // The flag is cleared as it is read, so each raised mask is matched by one lowering, whichever
    // path gets here first.
    if (std::exchange(m_isMasked, false)) UIMessageMgr::ShowMsgWait(false);
}

void UI_DanceClubRankCtrl::HideModel() {
    PATCHABLE(UI_DanceClubRankCtrl::HideModel);
    // The portrait lets go of the player before the player is destroyed.
    characterCtrl->set_TargetPlayer(nullptr);
    if (mSelfCharacter) AppInterface::UIModule->PlayerManager()->DestroyUIPlayer(mSelfCharacter->Number());
    mSelfCharacter = nullptr;
    shownModelRole = 0;
    // An answer still on its way now fails the check in OnModelReady and is destroyed there.
    ++m_modelRequest;
    m_showingModel.Stop();
    LowerMask();
}

void UI_DanceClubRankCtrl::CloseUI() {
    PATCHABLE(UI_DanceClubRankCtrl::CloseUI);
    DanceClubPanelBase::CloseUI();
    txCtrl->Clear();
    // Takes back the handler that InitUI added, so that opening the tab again does not leave two.
    tagManager->onChooseHandle.Remove(Bind(this, &UI_DanceClubRankCtrl::OnTagChooseHandle));
    HideModel();
    currData.reset();
}

const std::optional<Client::RankItemData>& UI_CellRank::Data() const {
    SCRIPT_CALLABLE(UI_CellRank::Data);
    return _data;
}

bool UI_CellRank::IsSelect() const {
    PATCHABLE(UI_CellRank::IsSelect);
    return _data && _data->isSelect;
}

}  // namespace Modules::UI
