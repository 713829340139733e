#include <gmock/gmock.h>

#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_hud_config.h"
#include "features/bag/ClientItem.h"
#include "features/mall/ClientMall.h"
#include "features/mall/MallMessages.h"
#include "features/mall/ShoppingCartData.h"
#include "features/mall/ui/UI_QuickBuyWnd.h"
#include "features/player/ClientPlayer.h"
#include "features/player/RoleInfoData.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Wallet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "types/HUDIconEnum.h"
#include "ui/window/UIManager.h"

namespace Testing {
namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Modules::Network;
using Sandbox::Game;
using Sandbox::Role;

constexpr uint32_t kBrush = 1006;

const Exhibit kQuickBuy(UIFlag::ui_quick_buy, [](Player&) { UI_QuickBuyWnd::CreateWnd(kBrush, 3); });
const Exhibit kQuickBuyOutfit(UIFlag::ui_quick_buy, [](Player&) { UI_QuickBuyWnd::CreateWnd(50402, 1); });

std::string HudIcon(HUDIconEnum icon) {
    return fmt::format("{:02}_{}", Config_t_hud_config::Instance()->GetOrder(icon), EnumName(icon));
}

uint32_t Points() {
    return Clients().CPlayer().RoleInfo()->PtCount;
}

uint32_t Gems() {
    return Clients().CPlayer().RoleInfo()->GemCount;
}

void SetBalance(Game& game, Role& role, CurrencyType currency, uint32_t amount) {
    const uint32_t held = Sandbox::Balance(role, currency);
    if (held < amount) return Sandbox::AddCurrency(game, role, currency, amount - held);
    EXPECT_TRUE(Sandbox::SpendCurrency(game, role, currency, held - amount));
}

TEST_F(Journey, MallQuickBuy) {
    LogIn([](Game& game, Role& role) { SetBalance(game, role, CurrencyType::CurrencyType_Pt, 50); });
    const uint32_t brushes = Clients().CItem().GetItemAllCount(kBrush);
    const uint32_t gems = Gems();
    Tap(HudIcon(HUDIconEnum::hud_menu_bag));
    Tap("ui_bag/btnBuyBrush");
    WaitFor("ui_quick_buy/btnBuy");
    EXPECT_EQ(Text("ui_quick_buy/labPrice1"), "20");
    Tap("ui_quick_buy/btnAdd");
    Tap("ui_quick_buy/btnAdd");
    EXPECT_EQ(Text("ui_quick_buy/labPrice1"), "60");
    Shot("three");
    // 60 points with 50 held: the other 10 are one gem.
    Tap("ui_quick_buy/btnBuy");
    WaitForText("Not enough Points: the rest costs");
    EXPECT_EQ(Text("ui_quick_buy/buyTips/labGemPrice"), "1");
    EXPECT_EQ(Text("ui_quick_buy/buyTips/labPtPrice"), "50");
    Shot("shortfall");
    Tap("ui_quick_buy/buyTips/btnOk");
    WaitForGone("ui_quick_buy");
    WaitUntil([&] { return Clients().CItem().GetItemAllCount(kBrush) == brushes + 3; });
    EXPECT_EQ(Points(), 0u);
    EXPECT_EQ(Gems(), gems - 1);
    WaitForText(fmt::format("{}", brushes + 3));
    const auto bought = sandbox.Received<GameMsg_C2S_Mall_Buy>();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].m_nBuyType, static_cast<uint8_t>(EBuyType::EBuyType_QuickBill));
    EXPECT_EQ(bought[0].m_listItems, (std::vector<BuyItem>{{kBrush, 3, 2, 2, 60}}));

    // Cancelling the question sends nothing.
    Tap("ui_bag/btnBuyBrush");
    WaitFor("ui_quick_buy/btnBuy");
    Tap("ui_quick_buy/btnBuy");
    WaitFor("ui_quick_buy/buyTips/btnCancel");
    Tap("ui_quick_buy/buyTips/btnCancel");
    WaitForGone("ui_quick_buy/buyTips/btnCancel");
    Tap("ui_quick_buy/btnCancel");
    WaitForGone("ui_quick_buy");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Mall_Buy>().size(), 1u);
}

}  // namespace
}  // namespace Testing
