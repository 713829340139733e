/*
 * Offers one purchase of a currency, with its price and the number of purchases left today. OnShow
 * stores the type, ShowOffer draws the parts fixed by the table, and ShowCounts draws those that
 * move with today's purchases. OK checks the limit and then the balance before sending the
 * request. The window stays open, and the reply or a pushed update runs ShowCounts again.
 */
#include "features/bag/ui/UI_CurrencyBuyWnd.h"

#include "commons/items/CurrencyEvents.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_currency_purchase.h"
#include "data/tables/Config_t_item.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using enum ECurrencyPurchaseType;

// Every type other than pet coins is taken as gold, so a new type needs a case of its own here.
uint32_t BoughtItemId(ECurrencyPurchaseType type) {
    const auto kind = type == ECurrencyPurchaseType_PetCoin ? eConsumeItemType::PetCoin : eConsumeItemType::Gold;
    return Config_t_consume::Instance()->GetConsumeItemID(kind);
}

}  // namespace

WINDOW(UI_CurrencyBuyWnd, ui_currency_buy);

void UI_CurrencyBuyWnd::CreateWnd(ECurrencyPurchaseType type) {
    PATCHABLE_STATIC(UI_CurrencyBuyWnd::CreateWnd, type);
    UIManager::Show<UI_CurrencyBuyWnd>(type);
}

// Each purchase has its own price, and the last one repeats. With prices 10, 20 and 30, a count of
// 0 gives 10, a count of 2 gives 30, and so does a count of 5. An empty list or a negative price
// gives 0.
uint32_t UI_CurrencyBuyWnd::PriceAfter(const Item_t_currency_purchase& config, uint32_t bought) {
    PATCHABLE_STATIC(UI_CurrencyBuyWnd::PriceAfter, config, bought);
    const std::vector<int32_t> prices = config.MoneyQuantityArray();
    if (prices.empty()) return 0;
    return static_cast<uint32_t>(std::max(prices[std::min<size_t>(bought, prices.size() - 1)], 0));
}

// The comparison guards the unsigned subtraction: 5 allowed and 3 bought leaves 2, while 6 bought
// gives 0 instead of wrapping round to a huge number.
uint32_t UI_CurrencyBuyWnd::PurchasesLeft(const Item_t_currency_purchase& config, uint32_t bought) {
    PATCHABLE_STATIC(UI_CurrencyBuyWnd::PurchasesLeft, config, bought);
    return config.f_Times > bought ? config.f_Times - bought : 0;
}

void UI_CurrencyBuyWnd::InitWndOnAwake() {
    PATCHABLE(UI_CurrencyBuyWnd::InitWndOnAwake);
    WhenClicked(btnCancel, Bind(this, &UI_CurrencyBuyWnd::Close));
    WhenClicked(btnOk, Bind(this, &UI_CurrencyBuyWnd::OnOkClick));
}

void UI_CurrencyBuyWnd::Listen(Listening& on) {
    PATCHABLE(UI_CurrencyBuyWnd::Listen, on);
    // No event id is passed; the parameter type of each handler tells which event it is for.
    on.Event(Bind(this, &UI_CurrencyBuyWnd::OnPurchased));
    on.Event(Bind(this, &UI_CurrencyBuyWnd::OnCountsPushed));
}

void UI_CurrencyBuyWnd::OnShow(const ECurrencyPurchaseType* type) {
    PATCHABLE(UI_CurrencyBuyWnd::OnShow, type);
    // Without a type nothing is redrawn, and buyType stays as it was.
    if (!type) return;
    buyType = *type;
    ShowOffer();
}

void UI_CurrencyBuyWnd::ShowOffer() {
    PATCHABLE(UI_CurrencyBuyWnd::ShowOffer);
    const uint32_t boughtItem = BoughtItemId(buyType);
    const auto item = Config_t_item::Instance()->GetConfig(boughtItem);
    // An item without a row leaves the name in the title blank instead of stopping the window.
    labTitle->SetText(Utility::Text::FormatLocalized("购买{0}", item ? item->f_Name() : std::string()));
    const auto config = Config_t_currency_purchase::Instance()->GetConfig(buyType);
    if (!config) return Log::Error("No currency purchase row for {}", EnumName(buyType));
    // The two icons are looked up differently: what is paid by its currency type, what is bought
    // by its item id.
    spriteConsumeCurrency->SetSpriteName(
        Utility::Text::GetCurrencyIconNameByCurrencyType(static_cast<CurrencyType>(config->f_CurrencyType)));
    spriteGetCurrency->SetSpriteName(Utility::Text::GetCurrencyIconNameByCommonAtlas(boughtItem));
    labGetCount->SetText(Utility::Text::Format("x{0}", config->f_Value));
    ShowCounts();
}

void UI_CurrencyBuyWnd::ShowCounts() {
    PATCHABLE(UI_CurrencyBuyWnd::ShowCounts);
    const auto config = Config_t_currency_purchase::Instance()->GetConfig(buyType);
    if (!config) return;
    const uint32_t bought = Clients().CPlayer().Currencies().GetCurrencyBuyCountByType(buyType);
    // Kept in a member because OnOkClick uses it to refuse a purchase once none are left.
    currCount = PurchasesLeft(*config, bought);
    labTips->SetText(Utility::Text::FormatLocalized("[A7D9FF]今日还可购买[FFFFFF]{0}次", currCount));
    // The next purchase is charged at the price of today's count, so that is the price on show.
    labConsumeCount->SetText(Utility::Text::Format("x{0}", PriceAfter(*config, bought)));
}

void UI_CurrencyBuyWnd::OnOkClick() {
    PATCHABLE(UI_CurrencyBuyWnd::OnOkClick);
    const auto config = Config_t_currency_purchase::Instance()->GetConfig(buyType);
    if (!config) return;
    if (currCount == 0) return UIMessageMgr::ShowMessageTips(Localize("今日购买次数已用完!"));
    Client::ClientPlayer& player = Clients().CPlayer();
    // Worked out again from the present count, not read back from the label.
    const uint32_t price = PriceAfter(*config, player.Currencies().GetCurrencyBuyCountByType(buyType));
    if (!player.Currencies().CheckCurrencyEnough(static_cast<CurrencyType>(config->f_CurrencyType), price))
        return UIMessageMgr::ShowMessageTips(Localize("货币不足"));
    // Only the type is sent, without the price. The display does not change until an event comes
    // back.
    player.Currencies().SendCurrencyPurchase(buyType);
}

// The event is not read: ShowCounts takes the count from the player's currencies, which must
// therefore be up to date before the event is raised.
void UI_CurrencyBuyWnd::OnPurchased(const CurrencyPurchaseResEventArgs& event) {
    PATCHABLE(UI_CurrencyBuyWnd::OnPurchased, event);
    UIMessageMgr::ShowMessageTips(Localize("购买成功!"));
    ShowCounts();
}

// The same refresh without the success message, since a push need not follow a purchase made here.
void UI_CurrencyBuyWnd::OnCountsPushed(const SyncCurrencyPurchaseEventArgs& event) {
    PATCHABLE(UI_CurrencyBuyWnd::OnCountsPushed, event);
    ShowCounts();
}

}  // namespace Modules::UI
