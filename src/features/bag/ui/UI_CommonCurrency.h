/// The strip of amounts at the top of a full-screen window, with the window's back button. A layout names the parts
/// that it has; all are optional.
#pragma once

#include "core/event/GameEventArgs.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Modules::UI {

class UI_CommonCurrency final : public Component {
    REFLECTED(UI_CommonCurrency, Component)

    /// For the window to bind.
    Handle<Node> BtnBack() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnAmountChanged(const GameEventArgs& event);
    void RefreshAmounts();
    void OnClickBuyGem();

    Handle<Node> btnBack, btnBuyGem, btnBuyCosmentolo, btnBuyBrush, btnBuyPetCoin;
    Handle<Label> labGold, labPt, labGem, labPetCoin;
    Handle<Label> labCosmentolo, labBrush, labStarLuckyStone, labLuckyStone, labDanceClub;
    FIELDS(btnBack, btnBuyGem, btnBuyCosmentolo, btnBuyBrush, btnBuyPetCoin, labGold, labPt, labGem, labPetCoin,
           labCosmentolo, labBrush, labStarLuckyStone, labLuckyStone, labDanceClub)
};

}  // namespace Modules::UI
