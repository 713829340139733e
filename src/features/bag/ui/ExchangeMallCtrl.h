/// The bag's panel of shortcuts to the decomposition and roulette shops.
#pragma once

#include "core/Game.h"
#include "data/tables/Config_t_exchange_shop.h"
#include "engine/reflect/Bound.h"
#include "engine/scene/Component.h"

namespace Modules::UI {

class ExchangeMallCtrl final : public Component {
    REFLECTED(ExchangeMallCtrl, Component)

    void Init();
    /// Flips the panel.
    void Show();
    void Hide();

private:
    void OnOpen(EExchangeShopType type);

    Bound<Node> btnResolveExchange, btnTurnExchange;
    FIELDS(btnResolveExchange, btnTurnExchange)
};

}  // namespace Modules::UI
