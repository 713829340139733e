/*
 * Shows the player's balances and keeps them current while the strip is enabled. OnEnable
 * subscribes one handler to all the amount events and draws at once; OnDisable removes the same
 * subscriptions. Whichever event comes, RefreshAmounts reads every balance again and skips the
 * labels that the layout lacks.
 */
#include "features/bag/ui/UI_CommonCurrency.h"

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/IFunctionOpenModule.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_consume.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/bag/ClientItem.h"
#include "features/bag/CurrencyEvents.h"
#include "features/player/ClientPlayer.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::UI {
namespace {

// Subscribing and unsubscribing both walk this list, so an event added here is covered on both
// sides.
std::vector<int> AmountEvents() {
    return {RefreshGoldEventArgs::EventId(),
            RefreshGemEventArgs::EventId(),
            RefreshPtEventArgs::EventId(),
            RefreshPetCoinEventArgs::EventId(),
            RefreshCometoloEventArgs::EventId(),
            RefreshBrushEventArgs::EventId(),
            RefreshStarLuckyStoneEventArgs::EventId(),
            RefreshLuckyStoneEventArgs::EventId(),
            RefreshDanceClubCoinEventArgs::EventId()};
}

void ShowAmount(const Handle<Label>& label, int64_t amount) {
    if (label) label->SetText(std::to_string(amount));
}

void ShowItemCount(const Handle<Label>& label, eConsumeItemType type) {
    // Leaves before the table and bag lookups, so a missing label costs nothing.
    if (!label) return;
    ShowAmount(label, Clients().CItem().GetItemAllCount(Config_t_consume::Instance()->GetConsumeItemID(type)));
}

}  // namespace

REFLECT(UI_CommonCurrency);

Handle<Node> UI_CommonCurrency::BtnBack() const {
    PATCHABLE(UI_CommonCurrency::BtnBack);
    return btnBack;
}

void UI_CommonCurrency::OnCreate() {
    PATCHABLE(UI_CommonCurrency::OnCreate);
    // The layout may have no such button, so each is tested before it is hooked.
    if (btnBuyGem) WhenClicked(btnBuyGem, Bind(this, &UI_CommonCurrency::OnClickBuyGem));
    // TODO(features/mall): open UI_QuickBuyWnd for one Cosmetolo or Brush, and UI_CurrencyBuyWnd for pet coins.
    for (const Handle<Node>& button : {btnBuyCosmentolo, btnBuyBrush, btnBuyPetCoin}) {
        if (button) WhenClicked(button, Bind(this, [] { UIMessageMgr::ShowSystemUnopenedMsgTip(); }));
    }
}

void UI_CommonCurrency::OnEnable() {
    PATCHABLE(UI_CommonCurrency::OnEnable);
    for (const int id : AmountEvents()) Events().Subscribe(id, Bind(this, &UI_CommonCurrency::OnAmountChanged));
    // Amounts may have changed while the strip was disabled and not listening, so it does not wait
    // for the next event.
    RefreshAmounts();
}

void UI_CommonCurrency::OnDisable() {
    PATCHABLE(UI_CommonCurrency::OnDisable);
    // The event module can be gone already when the strip is disabled during shutdown, and then
    // there is nothing to unsubscribe from.
    if (!AppInterface::EventModule) return;
    for (const int id : AmountEvents()) Events().Unsubscribe(id, Bind(this, &UI_CommonCurrency::OnAmountChanged));
}

// The event serves only as a signal; its contents are not read.
void UI_CommonCurrency::OnAmountChanged(const GameEventArgs& event) {
    PATCHABLE(UI_CommonCurrency::OnAmountChanged, event);
    RefreshAmounts();
}

void UI_CommonCurrency::RefreshAmounts() {
    PATCHABLE(UI_CommonCurrency::RefreshAmounts);
    const auto role = Clients().CPlayer().RoleInfo();
    // Without a role nothing is redrawn, item counts included, and the labels keep their text.
    if (!role) return;
    ShowAmount(labGold, role->GoldCount);
    ShowAmount(labGem, role->GemCount);
    ShowAmount(labPt, role->PtCount);
    // From here on the amounts are items in the bag, counted by the id that the consume table
    // gives for each type; the three above are fields of the role.
    ShowItemCount(labBrush, eConsumeItemType::Brush);
    ShowItemCount(labCosmentolo, eConsumeItemType::Cosmetolo);
    ShowItemCount(labStarLuckyStone, eConsumeItemType::StarLuckyStone);
    ShowItemCount(labLuckyStone, eConsumeItemType::LuckyStone);
    ShowItemCount(labDanceClub, eConsumeItemType::DanceClubCurrency);
    ShowItemCount(labPetCoin, eConsumeItemType::PetCoin);
}

void UI_CommonCurrency::OnClickBuyGem() {
    PATCHABLE(UI_CommonCurrency::OnClickBuyGem);
    AppInterface::FunctionOpen->OpenFunction("hud_charge");
}

}  // namespace Modules::UI
