/// The achievements of one counted event: each with its progress or completion date, its points and rewards, and a
/// claim button.
#pragma once

#include <vector>

#include "features/attainment/ClientAttainmentData.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Label;
class ProgressBar;
}  // namespace Engine

namespace Common {
class TextureCtrl;
}

namespace Modules::Event {
struct AttainmentGetRewardResEventArgs;
}

namespace Modules::UI {

class GoodsItemCtrl;
class UI_AttainmentInfo;

class UI_Cell_Attainment_Info final : public Component {
    REFLECTED(UI_Cell_Attainment_Info, Component)

    void Show(const Client::AttainmentDataPtr& data, uint32_t count, UI_AttainmentInfo& window);
    /// Only when `id` is this cell's achievement.
    void RefreshClaimState(uint16_t id);
    void Hide();

private:
    void OnCreate() override;
    void OnClickReceive();
    Handle<GoodsItemCtrl> PooledItem(size_t index);

    Client::AttainmentDataPtr attData;
    Handle<UI_AttainmentInfo> viewHandler;
    std::string imageName;
    std::vector<Handle<GoodsItemCtrl>> m_poolItems;

    Bound<Label> lblAddScore, lblCount, lblCompleteTime, lblDes;
    Bound<ProgressBar> sliderCount;
    Bound<TextureCtrl> txIcon;
    Bound<Node> tabOK, btnReceive, rewardGrid;
    FIELDS(lblAddScore, lblCount, lblCompleteTime, lblDes, sliderCount, txIcon, tabOK, btnReceive, rewardGrid)
};

/// Opened with the counted event, as `EAttainmentEvent`'s number.
class UI_AttainmentInfo final : public OpenedWith<uint8_t> {
    REFLECTED(UI_AttainmentInfo, OpenedWith<uint8_t>)

    void OnShow(const uint8_t* attEvent) override;
    void OnHideWnd() override;
    /// A cell's claim.
    void OnClickReceive(uint16_t id);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnGetRewardRes(const Event::AttainmentGetRewardResEventArgs& args);

    uint8_t eventID = 0;
    Client::AttainmentGroupPtr group;
    std::vector<Handle<UI_Cell_Attainment_Info>> infoArray;

    Bound<Node> btnMask, cells;
    Bound<Label> lblName;
    FIELDS(eventID, btnMask, cells, lblName)
};

}  // namespace Modules::UI
