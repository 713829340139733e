/*
 * Prices a list of show cards and turns it into one purchase request. OnShow gets the totals and
 * the ids to buy from PurchaseOf, keeps both in the window and fills the cells and the three total
 * labels. OnClickBuy later reads those same two fields, so the player pays what was on display,
 * and a card acquired in between is not worked out again. A click on buy does not close the
 * window: the success event does.
 */
#include "features/party/ui/UI_BuyDanceClipWnd.h"

#include <algorithm>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_party_show_card.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/party/ClientParty.h"
#include "features/party/PartyEvents.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

// ---- A card

REFLECT(UI_Cell_BuyDanceClip);

void UI_Cell_BuyDanceClip::Show(const Item_t_party_show_card* card, bool alreadyListed) {
    PATCHABLE(UI_Cell_BuyDanceClip::Show, card, alreadyListed);
    if (!card) return Hide();
    GetNode().SetActive(true);
    lblName->SetText(Localize(card->f_name));
    txIcon->Show(card->f_icon, UIDefined::Str_DanceClipFolderName);
    freeTips->SetActive(card->f_Free);
    // A free card returns before ownership and price are looked at, so it needs no price entry.
    if (card->f_Free) {
        lblPrice->GetNode().SetActive(false);
        spCurrency->GetNode().SetActive(false);
        return;
    }
    // The price shows under the same conditions as PurchaseOf charges it: the first listing of a
    // paid card that the player does not own.
    const bool owned = Clients().CParty().IsOwnShowCard(card->f_ID);
    lblPrice->GetNode().SetActive(!alreadyListed && !owned);
    spCurrency->GetNode().SetActive(!alreadyListed && !owned);
    const auto& price = card->PriceInfo();
    if (!price) return;
    lblPrice->SetText(std::to_string(price->m_nCount));
    spCurrency->SetSpriteName(
        Utility::Text::GetCurrencyIconNameByCurrencyType(static_cast<CurrencyType>(price->m_nItemID)));
}

void UI_Cell_BuyDanceClip::ClearIcon() {
    PATCHABLE(UI_Cell_BuyDanceClip::ClearIcon);
    txIcon->Clear();
}

void UI_Cell_BuyDanceClip::Hide() {
    PATCHABLE(UI_Cell_BuyDanceClip::Hide);
    GetNode().SetActive(false);
}

// ---- The window

WINDOW(UI_BuyDanceClipWnd, ui_buy_dance_clip);

void UI_BuyDanceClipWnd::CreateWnd(std::vector<uint16_t> cards) {
    PATCHABLE_STATIC(UI_BuyDanceClipWnd::CreateWnd, cards);
    UIManager::Show<UI_BuyDanceClipWnd>(std::move(cards));
}

// With cards {5, 7, 5}, where 5 costs 100 gold and 7 costs 30 gems, the result is the totals {gold
// 100, gem 30} and the ids {5, 7}. If the player owns 7, only gold 100 and {5} remain.
UI_BuyDanceClipWnd::Purchase UI_BuyDanceClipWnd::PurchaseOf(const std::vector<uint16_t>& cards) {
    PATCHABLE_STATIC(UI_BuyDanceClipWnd::PurchaseOf, cards);
    Purchase purchase;
    std::vector<uint16_t> seen;
    for (const uint16_t id : cards) {
        if (std::ranges::find(seen, id) != seen.end()) continue;
        // The id is noted before the other checks, so a repeated card without a price is also
        // logged once.
        seen.push_back(id);
        const auto card = Config_t_party_show_card::Instance()->GetConfig(id);
        if (!card || card->f_Free || Clients().CParty().IsOwnShowCard(id)) continue;
        const auto& price = card->PriceInfo();
        // A paid card without a price is left out of the totals and of the list alike, so the
        // request holds no card that was not priced.
        if (!price) {
            Log::Error("UI_BuyDanceClipWnd, show card {} has no price", id);
            continue;
        }
        const auto currency = static_cast<CurrencyType>(price->m_nItemID);
        auto total = std::ranges::find(purchase.dicPrice, currency, &Prices::value_type::first);
        // insert returns the place of the new pair and may move the vector's storage, so total has
        // to be assigned again. Adding at the end keeps the currencies in order of first
        // appearance.
        if (total == purchase.dicPrice.end()) total = purchase.dicPrice.insert(total, {currency, 0});
        total->second += price->m_nCount;
        purchase.needBuyList.push_back(id);
    }
    return purchase;
}

void UI_BuyDanceClipWnd::InitWndOnAwake() {
    PATCHABLE(UI_BuyDanceClipWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_BuyDanceClipWnd::Close));
    WhenClicked(btnBuy, Bind(this, &UI_BuyDanceClipWnd::OnClickBuy));
}

void UI_BuyDanceClipWnd::Listen(Listening& on) {
    PATCHABLE(UI_BuyDanceClipWnd::Listen, on);
    on.Event<BuyShowCardSucEventArgs>(Bind(this, &UI_BuyDanceClipWnd::Close));
}

// Every card of the dance is priced and bought, even one beyond the last cell, since the dance is saved with all.
void UI_BuyDanceClipWnd::OnShow(const std::vector<uint16_t>* cards) {
    PATCHABLE(UI_BuyDanceClipWnd::OnShow, cards);
    // A null list counts as an empty one: all cells hide, no total shows and the buy button does
    // nothing.
    const std::vector<uint16_t> listed = cards ? *cards : std::vector<uint16_t>{};
    auto [prices, toBuy] = PurchaseOf(listed);
    dicPrice = std::move(prices);
    needBuyList = std::move(toBuy);
    if (listed.size() > cellArray.size())
        Log::Error("UI_BuyDanceClipWnd, {} cards for {} cells", listed.size(), cellArray.size());
    // The loop runs over the cells, not the cards, so that cells left over from a longer list are
    // hidden.
    for (size_t k = 0; k < cellArray.size(); ++k) {
        if (k >= listed.size()) {
            cellArray[k]->Hide();
            continue;
        }
        // Looks for the card among those before it. For {5, 7, 5} at k = 2 the search covers {5,
        // 7} and finds 5, so the third cell shows no price; at k = 0 the range is empty and the
        // answer is false.
        const bool alreadyListed = std::find(listed.begin(), listed.begin() + k, listed[k]) != listed.begin() + k;
        cellArray[k]->Show(Config_t_party_show_card::Instance()->GetConfig(listed[k]).Get(), alreadyListed);
    }
    // ShowTotal reads dicPrice, so these calls must follow its assignment above.
    ShowTotal(*lblGoldCount, CurrencyType::CurrencyType_Gold);
    ShowTotal(*lblPtCount, CurrencyType::CurrencyType_Pt);
    ShowTotal(*lblGemCount, CurrencyType::CurrencyType_Gem);
    // Comes after the ShowTotal calls, since they switch the currency rows on and off.
    centerGrid->Reposition();
}

// A currency without an entry in dicPrice hides its row rather than showing 0. A total in a
// currency other than the three shown has no label here, but OnClickBuy still checks it.
void UI_BuyDanceClipWnd::ShowTotal(Label& label, CurrencyType currency) {
    PATCHABLE(UI_BuyDanceClipWnd::ShowTotal, label, currency);
    const auto total = std::ranges::find(dicPrice, currency, &Prices::value_type::first);
    // The label sits in a row with its currency's icon: the row shows or hides with it.
    Node& row = label.GetNode().Parent() ? *label.GetNode().Parent() : label.GetNode();
    row.SetActive(total != dicPrice.end());
    if (total != dicPrice.end()) label.SetText(std::to_string(total->second));
}

// The first currency that falls short stops the purchase; its check has told the player.
void UI_BuyDanceClipWnd::OnClickBuy() {
    PATCHABLE(UI_BuyDanceClipWnd::OnClickBuy);
    // The list is empty when the cards are all free, owned or without a price; then nothing is
    // sent and the window stays open.
    if (needBuyList.empty()) return;
    // All currencies are checked before anything is sent, so a shortage in the second one does not
    // leave the first half bought.
    for (const auto& [currency, total] : dicPrice) {
        if (!Clients().CPlayer().Currencies().CheckCurrencyEnoughAndTurnBuy(currency, total)) return;
    }
    Clients().CParty().SendBuyShowCards(needBuyList);
}

void UI_BuyDanceClipWnd::OnHideWnd() {
    PATCHABLE(UI_BuyDanceClipWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // Goes through all the cells, the hidden ones too, because a cell's Hide leaves its icon in
    // place.
    for (const auto& cell : cellArray) cell->ClearIcon();
}

}  // namespace Modules::UI
