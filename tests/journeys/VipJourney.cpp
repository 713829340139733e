#include "core/module/ClientSystemManager.h"
#include "features/bag/ClientItem.h"
#include "features/player/PlayerMessages.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/window/UIManager.h"

namespace Testing {
namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Modules::Network;

constexpr uint32_t kWelcomeBox = 2001;

TEST_F(Journey, GiftCode) {
    LogIn();
    UIManager::ShowUISync(UIFlag::ui_setting);
    Tap("ui_setting/btnCDKey");
    WaitFor("ui_cdkey/btnExchange");
    EXPECT_FALSE(IsShown("ui_cdkey/errorTips"));
    Type("ui_cdkey/input", "nonsense");
    Tap("ui_cdkey/btnExchange");
    WaitForText("That code is not valid");
    WaitFor("ui_cdkey/errorTips");
    Shot("refused");

    const uint32_t boxes = Clients().CItem().GetItemAllCount(kWelcomeBox);
    Type("ui_cdkey/input", "WELCOME");
    Tap("ui_cdkey/btnExchange");
    WaitFor("ui_item_reward");
    EXPECT_FALSE(IsShown("ui_cdkey/errorTips"));
    WaitUntil([&] { return Clients().CItem().GetItemAllCount(kWelcomeBox) == boxes + 1; });
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ExchangeGiftCode>().back().m_strGiftCode, "WELCOME");
    Shot("rewarded");
}

}  // namespace
}  // namespace Testing
