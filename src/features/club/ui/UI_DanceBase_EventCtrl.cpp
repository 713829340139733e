/*
 * Shows the club's records one page at a time in pooled cells. RefreshUI takes the list from the
 * club client and goes back to page 0, while OnSlideFinish takes the page that a slide ended on;
 * both free the cells in use and call ShowCell, which cuts the page out of recordList and lays it
 * out. Page numbers start at 0, here and in slidePage alike.
 */
#include "features/club/ui/UI_DanceBase_EventCtrl.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/ParsingMsgCode.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/club/ClientDanceClub.h"
#include "ui/widgets/Paging.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {
namespace {

/// What the background reaches beyond the text, above and below together.
constexpr float kCellPadding = 20;

}  // namespace

// ---- A record

REFLECT(UI_CellEvent);

void UI_CellEvent::ShowUI(const DanceTroupeRecordPtr& record) {
    PATCHABLE(UI_CellEvent::ShowUI, record);
    if (!record) return;
    const DateTime time = Utility::ConvertTime::ConvertIntDateTime(record->m_nTime);
    labTime1->SetText(time.ToString("yyyy-MM-dd"));
    labTime2->SetText(time.ToString("HH:mm:ss"));
    labContent->SetText(Utility::ParsingMsgCode(record->m_strContent));
    // The height is read after the text is set, because the background follows it: a text 40 high
    // gets a background of 60.
    spriteBg->SetHeight(labContent->Height() + kCellPadding);
    GetNode().SetActive(true);
}

void UI_CellEvent::HideUI() {
    PATCHABLE(UI_CellEvent::HideUI);
    GetNode().SetActive(false);
}

// ---- The tab

REFLECT(UI_DanceBase_EventCtrl);

uint32_t UI_DanceBase_EventCtrl::LastPage(size_t records) {
    PATCHABLE_STATIC(UI_DanceBase_EventCtrl::LastPage, records);
    // Rounds up in whole numbers: 10 records give 19 / 10 = 1 page and index 0, 11 give 20 / 10 =
    // 2 pages and index 1.
    const size_t pages = (records + kPageSize - 1) / kPageSize;
    return pages == 0 ? 0 : static_cast<uint32_t>(pages - 1);
}

void UI_DanceBase_EventCtrl::OnCreate() {
    PATCHABLE(UI_DanceBase_EventCtrl::OnCreate);
    cellEvent->GetNode().SetActive(false);
    m_poolCell = MonoPool<UI_CellEvent>(cellEvent, table->GetNode());
}

void UI_DanceBase_EventCtrl::InitUI() {
    PATCHABLE(UI_DanceBase_EventCtrl::InitUI);
    DanceClubPanelBase::InitUI();
    slidePage->Init(Bind(this, &UI_DanceBase_EventCtrl::OnSlideFinish));
    // The flag keeps a repeated InitUI from loading the picture again; CloseUI clears both, so the
    // next opening loads it anew.
    if (!std::exchange(isBgLoaded, true)) txBg->Show("Decorate_BG", UIDefined::Str_BGTxFolderName);
}

void UI_DanceBase_EventCtrl::RefreshUI() {
    PATCHABLE(UI_DanceBase_EventCtrl::RefreshUI);
    DanceClubPanelBase::RefreshUI();
    slidePage->set_CurrPage(0);
    currPage = 0;
    recordList = Clients().CDanceClub().CurrRecordList();
    m_poolCell.FreeAll();
    ShowCell();
}

void UI_DanceBase_EventCtrl::GetCurrPageData() {
    PATCHABLE(UI_DanceBase_EventCtrl::GetCurrPageData);
    totalPage = LastPage(recordList.size());
    slidePage->totalPage = static_cast<int>(totalPage);
    if (currPage > totalPage) return;
    currList.clear();
    // With 25 records, page 2 starts at index 20 and takes the 5 that are left; an empty list
    // leaves currList empty.
    for (size_t i = size_t{currPage} * kPageSize; i < recordList.size() && currList.size() < kPageSize; ++i) {
        currList.push_back(recordList[i]);
    }
}

void UI_DanceBase_EventCtrl::ShowCell() {
    PATCHABLE(UI_DanceBase_EventCtrl::ShowCell);
    GetCurrPageData();
    // This only adds cells, so callers free the old page's cells first or both pages would show
    // together.
    for (const DanceTroupeRecordPtr& record : currList) m_poolCell.GetOne().ShowUI(record);
    table->Reposition();
    scrollView->ResetPosition();
}

void UI_DanceBase_EventCtrl::OnSlideFinish(int page) {
    PATCHABLE(UI_DanceBase_EventCtrl::OnSlideFinish, page);
    // Clamped before the cast, since -1 would otherwise wrap to the largest uint32_t.
    currPage = static_cast<uint32_t>(std::max(page, 0));
    m_poolCell.FreeAll();
    ShowCell();
}

void UI_DanceBase_EventCtrl::CloseUI() {
    PATCHABLE(UI_DanceBase_EventCtrl::CloseUI);
    DanceClubPanelBase::CloseUI();
    txBg->Clear();
    isBgLoaded = false;
    m_poolCell.FreeAll();
}

}  // namespace Modules::UI
