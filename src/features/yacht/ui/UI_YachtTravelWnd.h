/// The current stage of the yacht's travel: its song and stars, the rewards of each grade and of finishing it, and the
/// score so far; it sets out on the stage by dancing it, or quickly at a place already travelled.
#pragma once

#include <vector>

#include "data/Found.h"
#include "types/ItemInfo.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
class TextureCtrl;
struct Item_t_music;
struct Item_t_yacht_travel;
}  // namespace Common

namespace Engine {
class Label;
class ProgressBar;
class Sprite;
}  // namespace Engine

namespace Modules::Event {
struct DancePreparingEventArgs;
struct YachtSendStageRewardEventArgs;
struct YachtSyncTravelInfoEventArgs;
struct YachtTravelResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class GoodsItemCtrl;

class UI_YachtTravelWnd final : public UIPanelBase {
    REFLECTED(UI_YachtTravelWnd, UIPanelBase)

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;

    /// The sprite of a difficulty's stars; empty for a difficulty without one.
    static std::string StarSpriteName(int32_t diff);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void ShowMusicInfo();
    void ShowOilCount();
    void ShowReward();
    void Reward(const std::vector<ItemInfo>& rewardList, Node& grid);
    void ShowPlan();
    void ShowQuickTravelTint();
    void OnCloseClick();
    void OnQuickTravelClick();
    void OnTravelClick();
    void OnDancePreparing(const Event::DancePreparingEventArgs& event);
    void OnSendStageReward(const Event::YachtSendStageRewardEventArgs& event);
    void OnSyncTravelInfo(const Event::YachtSyncTravelInfoEventArgs& event);
    void OnYachtTravelRes(const Event::YachtTravelResEventArgs& event);

    uint32_t stageId = 0;
    Found<const Item_t_yacht_travel> yachtTravelConfig;
    Found<const Item_t_music> musicConfig;
    /// Item cells made once and kept for the next showing: those in use, then the free.
    std::vector<Handle<GoodsItemCtrl>> m_poolItems;
    size_t m_itemsInUse = 0;

    Bound<Node> btnClose, btnQuickTravel, btnTravel;
    Bound<TextureCtrl> txIcon;
    Bound<Label> labSongName, labPlanRatio, labPlan, labOilCount;
    Bound<Sprite> spriteStar;
    Bound<ProgressBar> slider;
    Bound<Node> gridC, gridB, gridA, gridS, gridComplete;
    FIELDS(stageId, btnClose, btnQuickTravel, btnTravel, txIcon, labSongName, labPlanRatio, labPlan, labOilCount,
           spriteStar, slider, gridC, gridB, gridA, gridS, gridComplete)
};

}  // namespace Modules::UI
