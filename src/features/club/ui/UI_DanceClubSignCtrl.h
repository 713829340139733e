/// The club's daily check-in in the contribution tab: what checking in brings, and the button that does it.
#pragma once

#include <vector>

#include "features/club/ui/DanceClubPanelBase.h"
#include "types/ItemInfo.h"

namespace Engine {
class Grid;
class Sprite;
}  // namespace Engine

namespace Modules::UI {

class GoodsItemCtrl;

class UI_DanceClubSignCtrl final : public DanceClubPanelBase {
    REFLECTED(UI_DanceClubSignCtrl, DanceClubPanelBase)

    void InitUI() override;
    void ShowUI() override;
    /// The check-in was made: the button greys and the rewards are shown.
    void CheckInRes();

private:
    void OnSignClick();
    void SetSignState();

    std::vector<ItemInfo> rewardList;

    Bound<Sprite> btnSgin;
    std::vector<Handle<GoodsItemCtrl>> rewardArray;
    Bound<Grid> rewardGrid;
    FIELDS(btnSgin, rewardArray, rewardGrid)
};

}  // namespace Modules::UI
