// The designer store as a player goes through it: a single draw and a ten-draw paid in inspiration, a draw without
// enough inspiration that goes through quick buy first, a draw the server refuses, another pool's page, and a gift
// pack paid for on the payment page.
#include <gmock/gmock.h>

#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "engine/text/Localization.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/designerstore/ClientActivityDesignerStore.h"
#include "features/activity/designerstore/DesignerStoreMessages.h"
#include "resources/BundleLoader.h"
#include "sandbox/player/Rewards.h"
#include "sandbox/player/Wallet.h"
#include "tests/journeys/harness/Contrast.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Overlaps.h"
#include "tests/journeys/harness/Sight.h"
#include "types/ActivityTypes.h"
#include "ui/widgets/TextureCtrl.h"

namespace Modules {
namespace {

using namespace Testing;
using namespace Network;

constexpr uint32_t kInspiration = 21;
constexpr uint32_t kSmallPack = 1301;
constexpr const char* kWnd = "ui_activity_designerstore";

uint32_t Inspiration() {
    return Clients().CItem().GetItemAllCount(kInspiration);
}

std::string In(std::string_view path) {
    return std::string(kWnd) + "/" + std::string(path);
}

TEST_F(Journey, DesignerStore) {
    const uint32_t me = LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        Sandbox::Grant(game, role, {{kInspiration, 10}});
        Sandbox::AddCurrency(game, role, Common::CurrencyType::CurrencyType_Gem, 500);
    });
    ASSERT_TRUE(Clients().CActivity().IsTargetAcitivtyOpen(Common::EActivityType::eDesignerstore));
    WaitUntil([] { return Inspiration() == 10; });

    // The main screen's icon opens the store at its first pool. The tabs' pictures and the first page's are read and
    // decoded while the store waits for them, before the frame that shows it, and it shows with every one of them.
    TapText("Designer", "ui_main");
    const std::vector<std::string> pictures = {"image/ui_bg/ds_bg_nova.u",
                                               "image/activity/ds_role_nova.u",
                                               "image/activity/ds_role_nova_tab.u",
                                               "image/activity/ds_role_velvet_tab.u",
                                               "image/activity/ds_role_aurora_tab.u",
                                               "image/activity/ds_role_lumen_tab.u"};
    bool readBeforeShowing = false;
    WaitUntil([&] {
        if (IsShown(In("m_tabGroup/tab0"))) return true;
        const std::map<std::string, int> open = BundleLoader::Instance().ReferenceCounts();
        readBeforeShowing = std::ranges::all_of(pictures, [&](const std::string& path) { return open.contains(path); });
        return false;
    });
    EXPECT_TRUE(readBeforeShowing) << "the store's pictures were read only as it showed";
    for (const char* slot : {"m_picBG1", "m_picBG2", "m_tabGroup/tab0/m_picBG", "m_tabGroup/tab3/m_picBG"})
        EXPECT_TRUE(Find(In(slot)).GetComponent<Common::TextureCtrl>()->GetTexture()) << slot;
    StepSeconds(1);
    EXPECT_EQ(Text(In("m_txtResCount")), "10");
    EXPECT_TRUE(Shows("One of these is certain within 30 draws", kWnd));
    EXPECT_EQ(FindNodes(In("m_gridSpecialReward/m_Item")).size(), 3u) << "the first pool's three special rewards";
    Shot("pool");
    // The draws' costs stand out from their pink and gold buttons.
    for (const char* cost : {"m_txtPayValueOne", "m_txtPayValueTen"})
        EXPECT_GE(ContrastUnder(*this, Find(In(cost))), kReadableContrast) << cost;

    // A single draw costs one inspiration and gives one reward; the card plays, then the reward window.
    sandbox.ForgetReceived();
    Tap(In("m_objClickOne"));
    WaitFor("ui_item_reward/btnOk");
    ASSERT_EQ(sandbox.Received<GameMsg_C2S_ActivityDesignerStoreCall>().size(), 1u);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ActivityDesignerStoreCall>().back().m_nCallTimes, 1u);
    WaitUntil([] { return Inspiration() == 9 || Inspiration() == 10; });
    StepSeconds(1);
    EXPECT_EQ(FindNodes("ui_item_reward/itemRoot/txIcon").size(), 1u);
    Shot("single");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_TRUE(Shows("One of these is certain within 29 draws", kWnd));

    // The ten-draw sends its price's count, nine, and brings ten rewards.
    const uint32_t before = Inspiration();
    Tap(In("m_objClickTen"));
    WaitFor("ui_item_reward/btnOk");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ActivityDesignerStoreCall>().back().m_nCallTimes, 9u);
    StepSeconds(1.5);
    EXPECT_GE(FindNodes("ui_item_reward/itemRoot/txIcon").size(), 10u);
    Shot("ten");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_TRUE(Shows("One of these is certain within 19 draws", kWnd));
    WaitUntil([&] { return Inspiration() + 9 <= before + 10; });

    // Without enough inspiration nothing is sent: quick buy offers what is missing, and the draw follows the purchase.
    sandbox.Run([me](Sandbox::Game& game) {
        Sandbox::Role& role = *game.GetStore().FindRole(me);
        ASSERT_TRUE(Sandbox::Take(game, role, {{kInspiration, Sandbox::CountOf(role, kInspiration)}}));
    });
    WaitUntil([] { return Inspiration() == 0; });
    sandbox.ForgetReceived();
    Tap(In("m_objClickOne"));
    WaitFor("ui_quick_buy/btnBuy");
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_ActivityDesignerStoreCall>().empty()) << "refused before it is sent";
    Shot("quickBuy");
    Tap("ui_quick_buy/btnBuy");
    WaitUntil([] { return !IsShown("ui_quick_buy") || IsShown("ui_quick_buy/buyTips/btnOk"); });
    if (IsShown("ui_quick_buy/buyTips/btnOk")) Tap("ui_quick_buy/buyTips/btnOk");
    WaitFor("ui_item_reward/btnOk");
    ASSERT_EQ(sandbox.Received<GameMsg_C2S_ActivityDesignerStoreCall>().size(), 1u);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ActivityDesignerStoreCall>().back().m_nPoolID, 1u);
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");

    // A draw of a count that the pool does not sell is the server's to refuse, and it says why.
    Clients().CDesignerStore().SendBuy(1, 5);
    WaitForText("That is not a draw this pool offers");
    EXPECT_FALSE(IsShown("ui_item_reward"));
    WaitForGone("ui_message_tips");

    // The second tab shows its own pool.
    Tap(In("m_tabGroup/tab1"));
    StepSeconds(1);
    EXPECT_EQ(FindNodes(In("m_gridSpecialReward/m_Item")).size(), 2u);
    EXPECT_TRUE(Shows("One of these is certain within 20 draws", kWnd));
    Shot("velvet");

    // A gift pack is paid for on the payment page; its contents arrive and one purchase fewer is left.
    Tap(In("m_objBuyGiftPackage"));
    WaitFor(In("m_GiftStore/gift1301/m_btnCharge"));
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("Purchases left: 3", In("m_GiftStore/gift1301")));
    Shot("gifts");
    const uint32_t inspiration = Inspiration();
    Tap(In("m_GiftStore/gift1301/m_btnCharge"));
    WaitInRealTime([] { return IsShown("ui_sdk_payment/btnPay"); });
    Tap("ui_sdk_payment/btnPay");
    WaitInRealTime([] { return IsShown("ui_item_reward/btnOk"); });
    WaitUntil([&] { return Inspiration() == inspiration + 10; });
    EXPECT_EQ(Clients().CDesignerStore().GetPackageCurTimes(kSmallPack), 1u);
    StepSeconds(1);
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_TRUE(Shows("Purchases left: 2", In("m_GiftStore/gift1301")));
    Shot("bought");
    Tap(In("m_GiftStore/m_btnClose"));
    StepSeconds(0.3);
    EXPECT_FALSE(IsShown(In("m_GiftStore")));
}

// A pool's prizes read as every item's tile does: the days stand above the picture, which makes room for them, at the
// size that they are written in, in either language.
TEST_F(Journey, DesignerStorePrizesShowTheirDaysAboveTheirPictures) {
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn();
        TapText(Localize("设计师"), "ui_main");
        WaitFor(In("m_tabGroup/tab0"));
        StepSeconds(1);
        const std::vector<Engine::Label*> days = ShownLabels(In("m_gridSpecialReward/labDay"));
        ASSERT_EQ(days.size(), 3u) << "the first pool's three prizes, each for ever";
        for (const Engine::Label* label : days) {
            EXPECT_EQ(label->PlainText(), Localize("永久"));
            EXPECT_EQ(label->Layout().format.fontSize, label->FontSize()) << "shrunk to fit its tile";
            const Engine::Node& tile = *label->GetNode().Parent();
            const Engine::Rect picture = ScreenRect(*tile.Find("txIcon")->GetComponent<Engine::Frame>());
            EXPECT_FALSE(TextRect(*label)->Overlaps(picture)) << tile.Parent()->Name() << "'s days over its picture";
        }
        EXPECT_THAT(OverlapsIn(UI::UIFlag::ui_activity_designerstore), testing::IsEmpty());
        Shot(language == Language::English ? "en" : "zh");
    }
}

}  // namespace
}  // namespace Modules
