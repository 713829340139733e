/// Buys gold or pet coins with another currency, a few times a day, each purchase of the day dearer than the last.
#pragma once

#include "types/CurrencyPurchaseType.h"
#include "ui/window/OpenedWith.h"

namespace Common {
struct Item_t_currency_purchase;
}
namespace Modules::Event {
struct CurrencyPurchaseResEventArgs;
struct SyncCurrencyPurchaseEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_CurrencyBuyWnd final : public OpenedWith<ECurrencyPurchaseType> {
    REFLECTED(UI_CurrencyBuyWnd, OpenedWith<ECurrencyPurchaseType>)

    static void CreateWnd(ECurrencyPurchaseType type);
    /// The price of a purchase after `bought` others on the same day: the last entry once the list runs out.
    static uint32_t PriceAfter(const Item_t_currency_purchase& config, uint32_t bought);
    /// Never below 0, even when the server counted more purchases than the table allows.
    static uint32_t PurchasesLeft(const Item_t_currency_purchase& config, uint32_t bought);

    void OnShow(const ECurrencyPurchaseType* type) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void ShowOffer();
    void ShowCounts();
    void OnOkClick();
    void OnPurchased(const CurrencyPurchaseResEventArgs& event);
    void OnCountsPushed(const SyncCurrencyPurchaseEventArgs& event);

    Bound<Node> btnCancel, btnOk;
    Bound<Label> labTitle, labTips, labConsumeCount, labGetCount;
    Bound<Sprite> spriteConsumeCurrency, spriteGetCurrency;
    FIELDS(btnCancel, btnOk, labTitle, labTips, labConsumeCount, labGetCount, spriteConsumeCurrency, spriteGetCurrency)

    ECurrencyPurchaseType buyType = ECurrencyPurchaseType::ECurrencyPurchaseType_None;
    /// Purchases left today.
    uint32_t currCount = 0;
};

}  // namespace Modules::UI
