/*
 * Flips a small panel on and off and opens the exchange shop from its two buttons, each passing
 * its own kind of shop; `Init` has to run first to connect the taps.
 */
#include "features/bag/ui/ExchangeMallCtrl.h"

#include "core/script/Patchable.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using enum EExchangeShopType;

REFLECT(ExchangeMallCtrl);

void ExchangeMallCtrl::Init() {
    PATCHABLE(ExchangeMallCtrl::Init);
    WhenClicked(GetNode(), Bind(this, &ExchangeMallCtrl::Show));
    WhenClicked(btnResolveExchange, Bind(this, [this] { OnOpen(EExchangeShopType_Decompose); }));
    WhenClicked(btnTurnExchange, Bind(this, [this] { OnOpen(EExchangeShopType_Roulette); }));
}

void ExchangeMallCtrl::Show() {
    PATCHABLE(ExchangeMallCtrl::Show);
    GetNode().SetActive(!GetNode().IsActiveSelf());
}

void ExchangeMallCtrl::Hide() {
    PATCHABLE(ExchangeMallCtrl::Hide);
    GetNode().SetActive(false);
}

// The shops are the lucky club's, opened by their window's flag with the kind of shop.
void ExchangeMallCtrl::OnOpen(EExchangeShopType type) {
    PATCHABLE(ExchangeMallCtrl::OnOpen, type);
    UIManager::ShowUISync(UIFlag::ui_exchange_shop, type);
    // `Show` is a flip, so on an open panel this call closes it.
    Show();
}

}  // namespace Modules::UI
