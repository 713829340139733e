/// The strip of amounts at the top of a full-screen window, with the window's back button. A layout names the parts
/// that it has; all are optional.
#pragma once

#include "commons/items/CurrencyEvents.h"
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

    /// Each rewrites its one label.
    void OnRefreshGold(const RefreshGoldEventArgs& event);
    void OnRefreshGem(const RefreshGemEventArgs& event);
    void OnRefreshPt(const RefreshPtEventArgs& event);
    void OnRefreshCometolo(const RefreshCometoloEventArgs& event);
    void OnRefreshBrush(const RefreshBrushEventArgs& event);
    void OnRefreshStarLuckyStone(const RefreshStarLuckyStoneEventArgs& event);
    void OnRefreshLuckyStone(const RefreshLuckyStoneEventArgs& event);
    void OnRefreshDanceClub(const RefreshDanceClubCoinEventArgs& event);
    void OnRefreshPetCoin(const RefreshPetCoinEventArgs& event);
    /// Subscribes or unsubscribes the nine, so that both lists stay the same.
    template <class Apply>
    void ForEachHandler(const Apply& apply);
    void RefreshAmounts();
    void OnClickBuyGem();
    void OnClickBuyPetCoin();

    Handle<Node> btnBack, btnBuyGem, btnBuyCosmentolo, btnBuyBrush, btnBuyPetCoin;
    Handle<Label> labGold, labPt, labGem, labPetCoin;
    Handle<Label> labCosmentolo, labBrush, labStarLuckyStone, labLuckyStone, labDanceClub;
    FIELDS(btnBack, btnBuyGem, btnBuyCosmentolo, btnBuyBrush, btnBuyPetCoin, labGold, labPt, labGem, labPetCoin,
           labCosmentolo, labBrush, labStarLuckyStone, labLuckyStone, labDanceClub)
};

}  // namespace Modules::UI
