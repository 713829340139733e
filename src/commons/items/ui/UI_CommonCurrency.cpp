/*
 * Keeps a window's currency labels in step with the player's role and bag. While the strip is
 * enabled it listens to one event per currency, and each handler reads the current amount afresh
 * instead of taking it from the event. Enabling also rereads all amounts, which makes up for
 * events missed while disabled. Gold, gem and pt come from the role; the others are item counts,
 * found through the consume table. The buy buttons only start a purchase or open a window, and the
 * labels change when the events arrive.
 */
#include "commons/items/ui/UI_CommonCurrency.h"

#include "commons/items/BagWindows.h"
#include "commons/items/ClientItem.h"
#include "commons/items/CurrencyEvents.h"
#include "commons/mall/MallView.h"
#include "commons/player/ClientPlayer.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/IFunctionOpenModule.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_consume.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::UI {
namespace {

// An empty handle means that the layout has no such label, so the amount is dropped.
void ShowAmount(const Handle<Label>& label, int64_t amount) {
    if (label) label->SetText(std::to_string(amount));
}

// The label is tested before the lookup, so a currency that the layout lacks costs neither a table
// read nor a bag count.
void ShowItemCount(const Handle<Label>& label, eConsumeItemType type) {
    if (!label) return;
    ShowAmount(label, Clients().CItem().GetItemAllCount(Config_t_consume::Instance()->GetConsumeItemID(type)));
}

}  // namespace

REFLECT(UI_CommonCurrency);

// A template because each handler takes another event type, so `apply` must be a generic callable.
// The binds are built anew on each pass; unsubscribing therefore relies on a bind of the same
// object and method matching the one subscribed earlier. A new currency needs its handler here and
// its label in RefreshAmounts.
template <class Apply>
void UI_CommonCurrency::ForEachHandler(const Apply& apply) {
    apply(Bind(this, &UI_CommonCurrency::OnRefreshGold));
    apply(Bind(this, &UI_CommonCurrency::OnRefreshGem));
    apply(Bind(this, &UI_CommonCurrency::OnRefreshPt));
    apply(Bind(this, &UI_CommonCurrency::OnRefreshCometolo));
    apply(Bind(this, &UI_CommonCurrency::OnRefreshBrush));
    apply(Bind(this, &UI_CommonCurrency::OnRefreshStarLuckyStone));
    apply(Bind(this, &UI_CommonCurrency::OnRefreshLuckyStone));
    apply(Bind(this, &UI_CommonCurrency::OnRefreshDanceClub));
    apply(Bind(this, &UI_CommonCurrency::OnRefreshPetCoin));
}

Handle<Node> UI_CommonCurrency::BtnBack() const {
    PATCHABLE(UI_CommonCurrency::BtnBack);
    return btnBack;
}

// Clicks are wired once, at creation, unlike the event subscriptions, which come and go with each
// enable.
void UI_CommonCurrency::OnCreate() {
    PATCHABLE(UI_CommonCurrency::OnCreate);
    if (btnBuyGem) WhenClicked(btnBuyGem, Bind(this, &UI_CommonCurrency::OnClickBuyGem));
    if (btnBuyPetCoin) WhenClicked(btnBuyPetCoin, Bind(this, &UI_CommonCurrency::OnClickBuyPetCoin));
    // The label follows the bag's refresh event once the purchase is in the bag.
    const auto buyOne = [](eConsumeItemType kind) {
        // The kind is captured by value, as the closure outlives this call; the item id is looked
        // up at the tap. Each tap asks for one piece.
        return [kind] { MallView::QuickBuy(Config_t_consume::Instance()->GetConsumeItemID(kind), 1); };
    };
    if (btnBuyCosmentolo) WhenClicked(btnBuyCosmentolo, Bind(this, buyOne(eConsumeItemType::Cosmetolo)));
    if (btnBuyBrush) WhenClicked(btnBuyBrush, Bind(this, buyOne(eConsumeItemType::Brush)));
}

void UI_CommonCurrency::OnEnable() {
    PATCHABLE(UI_CommonCurrency::OnEnable);
    ForEachHandler([](const auto& handler) { Events().Subscribe(handler); });
    // Runs after subscribing, so that no change can fall between the reading and the listening.
    RefreshAmounts();
}

void UI_CommonCurrency::OnDisable() {
    PATCHABLE(UI_CommonCurrency::OnDisable);
    // The event module may already be gone when the strip is disabled, and then there is nothing
    // to unsubscribe from.
    if (!AppInterface::EventModule) return;
    ForEachHandler([](const auto& handler) { Events().Unsubscribe(handler); });
}

// Without a role the label keeps its text; the gem and pt handlers do the same.
void UI_CommonCurrency::OnRefreshGold(const RefreshGoldEventArgs& event) {
    PATCHABLE(UI_CommonCurrency::OnRefreshGold, event);
    if (const auto role = Clients().CPlayer().RoleInfo()) ShowAmount(labGold, role->GoldCount);
}

void UI_CommonCurrency::OnRefreshGem(const RefreshGemEventArgs& event) {
    PATCHABLE(UI_CommonCurrency::OnRefreshGem, event);
    if (const auto role = Clients().CPlayer().RoleInfo()) ShowAmount(labGem, role->GemCount);
}

void UI_CommonCurrency::OnRefreshPt(const RefreshPtEventArgs& event) {
    PATCHABLE(UI_CommonCurrency::OnRefreshPt, event);
    if (const auto role = Clients().CPlayer().RoleInfo()) ShowAmount(labPt, role->PtCount);
}

// Item counts come from the bag, so this handler and the item handlers below need no role.
void UI_CommonCurrency::OnRefreshCometolo(const RefreshCometoloEventArgs& event) {
    PATCHABLE(UI_CommonCurrency::OnRefreshCometolo, event);
    ShowItemCount(labCosmentolo, eConsumeItemType::Cosmetolo);
}

void UI_CommonCurrency::OnRefreshBrush(const RefreshBrushEventArgs& event) {
    PATCHABLE(UI_CommonCurrency::OnRefreshBrush, event);
    ShowItemCount(labBrush, eConsumeItemType::Brush);
}

void UI_CommonCurrency::OnRefreshStarLuckyStone(const RefreshStarLuckyStoneEventArgs& event) {
    PATCHABLE(UI_CommonCurrency::OnRefreshStarLuckyStone, event);
    ShowItemCount(labStarLuckyStone, eConsumeItemType::StarLuckyStone);
}

void UI_CommonCurrency::OnRefreshLuckyStone(const RefreshLuckyStoneEventArgs& event) {
    PATCHABLE(UI_CommonCurrency::OnRefreshLuckyStone, event);
    ShowItemCount(labLuckyStone, eConsumeItemType::LuckyStone);
}

void UI_CommonCurrency::OnRefreshDanceClub(const RefreshDanceClubCoinEventArgs& event) {
    PATCHABLE(UI_CommonCurrency::OnRefreshDanceClub, event);
    ShowItemCount(labDanceClub, eConsumeItemType::DanceClubCurrency);
}

void UI_CommonCurrency::OnRefreshPetCoin(const RefreshPetCoinEventArgs& event) {
    PATCHABLE(UI_CommonCurrency::OnRefreshPetCoin, event);
    ShowItemCount(labPetCoin, eConsumeItemType::PetCoin);
}

// Without a role nothing is written, not even the item counts; the labels then wait for their
// events or the next enable.
void UI_CommonCurrency::RefreshAmounts() {
    PATCHABLE(UI_CommonCurrency::RefreshAmounts);
    const auto role = Clients().CPlayer().RoleInfo();
    if (!role) return;
    ShowAmount(labGold, role->GoldCount);
    ShowAmount(labGem, role->GemCount);
    ShowAmount(labPt, role->PtCount);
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

void UI_CommonCurrency::OnClickBuyPetCoin() {
    PATCHABLE(UI_CommonCurrency::OnClickBuyPetCoin);
    BagWindows::BuyCurrency(ECurrencyPurchaseType::ECurrencyPurchaseType_PetCoin);
}

}  // namespace Modules::UI
