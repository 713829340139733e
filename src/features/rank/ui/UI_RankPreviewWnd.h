/// What each place of a ranking board earns over a period, with the board's description and the player's own place.
/// Everything but that place comes from the tables, so the window asks the server nothing.
#pragma once

#include "types/ItemInfo.h"
#include "types/RankingType.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Grid;
class Label;
}  // namespace Engine

namespace Common {
class EffectCtrl;
class UIWrapContentHelper;
}  // namespace Common

namespace Modules::UI {

class GoodsItemCtrl;

struct RankPreviewData {
    ERankingDetailType eRankingDetail = ERankingDetailType::ERankingDetailType_Max;
    ERankingType eRankingType = ERankingType::ERankingType_Max;
    FIELDS(eRankingDetail, eRankingType)
};

/// One reward row as shown.
struct RankPreviewCellData {
    uint32_t rank = 0;
    std::vector<ItemInfo> rankRewardList;
    /// For the places without a medal.
    std::string rankText;
    FIELDS(rank, rankRewardList, rankText)
};

class UI_CellRankPreview final : public Component {
    REFLECTED(UI_CellRankPreview, Component)

    void ShowUI(const RankPreviewCellData& data);
    void HideUI();
    /// A medal for places 1 to 3, the text for the others.
    void ShowRank(uint32_t rank, const std::string& text);

private:
    void OnDestroy() override;

    std::optional<RankPreviewCellData> currData;
    std::vector<Handle<GoodsItemCtrl>> m_poolItems;
    Handle<Node> rankObj, no1Obj, no2Obj, no3Obj;
    bool isInit = false;

    Bound<Label> labRank;
    Bound<Grid> gridReward;
    Bound<EffectCtrl> effectCtrl;
    FIELDS(isInit, labRank, gridReward, effectCtrl)
};

class UI_RankPreviewWnd final : public OpenedWith<RankPreviewData> {
    REFLECTED(UI_RankPreviewWnd, OpenedWith<RankPreviewData>)

    static void CreateWnd(const RankPreviewData& data);

    void OnShow(const RankPreviewData* data) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void OnInitializeItem(Node& row, int wrapIndex, int first, int last);

    std::optional<RankPreviewData> currRankPreviewData;
    std::vector<RankPreviewCellData> rankRewardData;
    std::vector<Handle<UI_CellRankPreview>> cellList;

    Bound<Node> btnClose, btnMask;
    Bound<UIWrapContentHelper> wrapContentHelper;
    Bound<Label> labMyRank, labTips;
    FIELDS(btnClose, btnMask, wrapContentHelper, labMyRank, labTips)
};

}  // namespace Modules::UI
