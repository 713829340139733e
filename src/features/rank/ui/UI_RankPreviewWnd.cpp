/*
 * Fills a window with the reward bands of one ranking board, for a day or for a month. `CreateWnd`
 * passes the board and period on to `OnShow`, which makes the cells once, gathers the bands from
 * the matching table and tells the list how many there are. The list then calls
 * `OnInitializeItem`, which pairs a cell with a band through two separate indices. Cells are
 * reused, so `ShowUI` first clears whatever the cell showed before.
 */
#include "features/rank/ui/UI_RankPreviewWnd.h"

#include "commons/items/ui/GoodsItemCtrl.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_ranking.h"
#include "data/tables/Config_t_ranking_day_reward.h"
#include "data/tables/Config_t_ranking_month_reward.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/rank/ClientRank.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr std::string_view kEffectFolder = "Icon_UI/";
constexpr int kItemDepth = 10;
/// The places that have a medal.
constexpr uint16_t kMedals = 3;

// The day and month tables are separate types with the same field names, hence the template. It
// only appends, in the table's order, so the caller has to empty `rows` first.
template <class Table>
void AppendBands(const Table& table, ERankingType board, std::vector<RankPreviewCellData>& rows) {
    for (const RankingBand* band : table.GetConfigByRankType(board))
        rows.push_back({band->f_Ranking, band->RewardList(), band->f_Text});
}

}  // namespace

// ---- Row

REFLECT(UI_CellRankPreview);

void UI_CellRankPreview::ShowUI(const RankPreviewCellData& data) {
    PATCHABLE(UI_CellRankPreview::ShowUI, data);
    // Turns off every pooled item too, because the loop below only turns on as many as the new row
    // needs. A cell that showed 5 rewards and now gets 2 would otherwise keep 3 old ones.
    HideUI();
    GetNode().SetActive(true);
    currData = data;
    // The medals are made once for each cell and then only switched. If the effect or its child is
    // absent, the handles stay empty and `ShowRank` skips them.
    if (!std::exchange(isInit, true)) {
        const Handle<Node> effect = effectCtrl->Show("No_123", kEffectFolder, true, true);
        if (effect && effect->ChildCount() > 0) {
            rankObj = Handle<Node>(effect->Child(0));
            no1Obj = rankObj->Find("No_1");
            no2Obj = rankObj->Find("No_2");
            no3Obj = rankObj->Find("No_3");
        }
    }
    ShowRank(data.rank, data.rankText);
    for (size_t i = 0; i < data.rankRewardList.size(); ++i) {
        // The pool grows only by what is lacking: with 2 items pooled and 4 rewards, places 2 and
        // 3 each add one. An empty handle is stored as well, which keeps index and pool size in
        // step.
        if (i == m_poolItems.size()) m_poolItems.push_back(GoodsItemCtrl::Create(gridReward->GetNode()));
        const Handle<GoodsItemCtrl>& item = m_poolItems[i];
        if (!item) continue;
        item->GetNode().SetName(std::to_string(i));
        item->GetNode().SetActive(true);
        item->Show(data.rankRewardList[i], true, {}, EGoodItemIconType::Square);
        item->SetDepth(kItemDepth);
    }
    // Laid out last, once it is settled which items are active.
    gridReward->Reposition();
}

void UI_CellRankPreview::HideUI() {
    PATCHABLE(UI_CellRankPreview::HideUI);
    currData.reset();
    GetNode().SetActive(false);
    for (const auto& item : m_poolItems) {
        if (item) item->GetNode().SetActive(false);
    }
}

void UI_CellRankPreview::ShowRank(uint32_t rank, const std::string& text) {
    PATCHABLE(UI_CellRankPreview::ShowRank, rank, text);
    // As unsigned 16 bits, so that place 0 counts as far down, not as a medal.
    const bool hasMedal = uint16_t(rank - 1) < kMedals;
    labRank->GetNode().SetActive(!hasMedal);
    if (rankObj) rankObj->SetActive(hasMedal);
    if (!hasMedal) return labRank->SetText(text);
    if (no1Obj) no1Obj->SetActive(rank == 1);
    if (no2Obj) no2Obj->SetActive(rank == 2);
    if (no3Obj) no3Obj->SetActive(rank == 3);
}

void UI_CellRankPreview::OnDestroy() {
    PATCHABLE(UI_CellRankPreview::OnDestroy);
    effectCtrl->Clear();
    Component::OnDestroy();
}

// ---- Window

WINDOW(UI_RankPreviewWnd, ui_rank_preview);

void UI_RankPreviewWnd::CreateWnd(const RankPreviewData& data) {
    PATCHABLE_STATIC(UI_RankPreviewWnd::CreateWnd, data);
    UIManager::Show<UI_RankPreviewWnd>(data);
}

void UI_RankPreviewWnd::InitWndOnAwake() {
    PATCHABLE(UI_RankPreviewWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(btnClose, Bind(this, &UI_RankPreviewWnd::Close));
    WhenClicked(btnMask, Bind(this, &UI_RankPreviewWnd::Close));
    wrapContentHelper->onInitItem = Bind(this, &UI_RankPreviewWnd::OnInitializeItem);
}

void UI_RankPreviewWnd::OnShow(const RankPreviewData* data) {
    PATCHABLE(UI_RankPreviewWnd::OnShow, data);
    // The cells are made on the first showing only. Their order in `cellList` is what
    // `OnInitializeItem` indexes by `wrapIndex`.
    if (!wrapContentHelper->WasInitPrefab() && wrapContentHelper->cellTemplate) {
        for (const auto& cell : wrapContentHelper->PrepareRows<UI_CellRankPreview>(*wrapContentHelper->cellTemplate)) {
            cell->HideUI();
            cellList.push_back(cell);
        }
    }
    // Without data the window keeps the board and period of its last showing.
    if (data) currRankPreviewData = *data;
    rankRewardData.clear();
    if (currRankPreviewData) {
        const ERankingType board = currRankPreviewData->eRankingType;
        if (const auto row = Config_t_ranking::Instance()->GetConfig(board)) labTips->SetText(row->f_PreviewDes());
        if (currRankPreviewData->eRankingDetail == ERankingDetailType::ERankingDetailType_Month) {
            AppendBands(*Config_t_ranking_month_reward::Instance(), board, rankRewardData);
        } else {
            AppendBands(*Config_t_ranking_day_reward::Instance(), board, rankRewardData);
        }
    }
    wrapContentHelper->ShowItems(rankRewardData.size());
    labMyRank->SetText(Clients().CRank().CurrMyRank());
}

void UI_RankPreviewWnd::OnInitializeItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_RankPreviewWnd::OnInitializeItem, row, wrapIndex, first, last);
    if (wrapIndex < 0 || size_t(wrapIndex) >= cellList.size()) return;
    const Handle<UI_CellRankPreview>& cell = cellList[size_t(wrapIndex)];
    // `wrapIndex` picks the cell and `first` picks the band, so a cell beyond the last band is
    // hidden rather than left with old rewards.
    if (first < 0 || size_t(first) >= rankRewardData.size()) return cell->HideUI();
    cell->ShowUI(rankRewardData[size_t(first)]);
}

void UI_RankPreviewWnd::OnHideWnd() {
    PATCHABLE(UI_RankPreviewWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    rankRewardData.clear();
}

}  // namespace Modules::UI
