/// The point rewards of one category, not taken first: the next one that the points reach can be taken.
#pragma once

#include <vector>

#include "features/attainment/ClientAttainmentData.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Label;
}

namespace Common {
class UIWrapContentHelper;
}

namespace Modules::Event {
struct AttainmentGetPointRewardResEventArgs;
}

namespace Modules::UI {

class GoodsItemCtrl;
class UI_AttainmentPreview;

class UI_Cell_AttainmentPreview final : public Component {
    REFLECTED(UI_Cell_AttainmentPreview, Component)

    void Show(const Client::AttainmentPointRewardPtr& reward, int index, uint32_t targetPoint, uint32_t totalPoint,
              UI_AttainmentPreview& window);
    void Hide();

private:
    void OnCreate() override;
    void OnClickReceive();
    /// Every fill sets each tint and part, so that a cell reused for another reward keeps nothing of the last one.
    void SetDarkened(bool darkened);

    Client::AttainmentPointRewardPtr rewardData;
    Handle<UI_AttainmentPreview> viewHandler;
    int dataIndex = 0;
    std::vector<Handle<GoodsItemCtrl>> m_poolItems;

    Bound<Label> lblPoint, labReceive;
    Bound<Node> btnReceive, notObtained, grid;
    FIELDS(lblPoint, labReceive, btnReceive, notObtained, grid)
};

/// Opened with the category, as `EAttainmentType`'s number.
class UI_AttainmentPreview final : public OpenedWith<uint8_t> {
    REFLECTED(UI_AttainmentPreview, OpenedWith<uint8_t>)

    void OnShow(const uint8_t* type) override;
    void OnHideWnd() override;
    /// A cell's claim.
    void OnClickReceive(uint8_t type, uint32_t points, int index);
    void UpdateCell();

    /// The rewards as shown: not taken first, each part by points needed.
    static std::vector<Client::AttainmentPointRewardPtr> SortedForShow(const Client::ClientAttainmentPoint& points);
    /// The points of the first reward, by points needed, that is not taken and that the points reach; 0 for none.
    static uint32_t TargetOf(const Client::ClientAttainmentPoint& points);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnCellLoaded();
    void OnInitItem(Node& cell, int wrapIndex, int first, int last);
    void OnGetPointRewardRes(const Event::AttainmentGetPointRewardResEventArgs& args);

    UITemplateAssetBundleItem cellAsset{"ui_cell_attainment_preview"};
    std::vector<Handle<UI_Cell_AttainmentPreview>> cellList;
    uint8_t attainmentType = 1;
    uint32_t totalPoint = 0;
    uint32_t targetPoint = 0;
    std::vector<Client::AttainmentPointRewardPtr> pointList;
    int rewardIndex = -1;

    Bound<Node> btnMask;
    Bound<UIWrapContentHelper> warpContent;
    FIELDS(attainmentType, totalPoint, targetPoint, rewardIndex, btnMask, warpContent)
};

}  // namespace Modules::UI
