// The battle pass as a player goes through it: a battle-pass task's reward raises the level, the level's rewards are
// claimed, levels are bought with gems, the advanced pass is paid for on the payment page and unlocks the advanced
// rewards; and the level road's rewards are taken.
#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerLevelRoad.h"
#include "commons/sdk/ui/UI_PaymentPage.h"
#include "core/module/ClientSystemManager.h"
#include "features/activity/ClientActivity.h"
#include "features/battlepass/ClientBattlePass.h"
#include "features/battlepass/IdolRoadMessages.h"
#include "features/battlepass/ui/UI_BpWnd.h"
#include "features/task/ClientTask.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Progress.h"
#include "sandbox/player/Wallet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Overlaps.h"
#include "tests/journeys/harness/Sight.h"
#include "types/RedPointType.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using namespace Testing;
using namespace Network;
using Common::ETaskState;

/// The payment service's page for the advanced pass, as the pass shop's button brings it up.
const Exhibit kPaymentPage(UI::UIFlag::ui_sdk_payment,
                           [](Player&) { UI::MakePaymentPage()->Show({"Advanced Pass", "$4.99"}, {}); });

constexpr uint16_t kCheckIn = 401;
constexpr uint16_t kPassParty = 402;
/// The first of the battle pass's tasks that the player is not given at first.
constexpr uint16_t kNonStop = 405;

const ActivityIdolRoad& Pass() {
    return Clients().CBattlePass().ActivityIdolRoadData;
}

ETaskState StateOf(uint16_t taskId) {
    const auto task = Clients().CTask().GetTaskInfoById(taskId);
    return task ? task->ETaskState() : ETaskState::ETaskState_None;
}

uint32_t Gems() {
    return Clients().CPlayer().RoleInfo()->GemCount;
}

/// Whether the slot shows its glow: switched on, and holding the glow's twinkle, itself shown.
bool Glows(const Engine::Node& cell, std::string_view slot) {
    const Engine::Handle<Engine::Node> effect = cell.FindDescendant(slot);
    if (!effect || !effect->IsActiveInWorld()) return false;
    const Engine::Handle<Engine::Node> twinkle = effect->FindDescendant("Twinkle");
    return twinkle && twinkle->IsActiveInWorld();
}

/// The levels of the rows in view that glow for a normal reward that is due, or for an advanced one.
std::vector<uint32_t> GlowingLevels(Journey& player, bool advanced = false) {
    std::vector<uint32_t> levels;
    for (UI::NormalBpCellCtr* cell :
         player.Find("ui_bp/levelList").GetComponentsInTree<UI::NormalBpCellCtr>(Engine::Node::Inactive::Skip)) {
        const Engine::Node& node = cell->GetNode();
        const bool glows =
            advanced ? Glows(node, "chargeEffect0") || Glows(node, "chargeEffect1") : Glows(node, "normalEffect");
        if (glows) levels.push_back(cell->mCurLevel);
    }
    std::ranges::sort(levels);
    return levels;
}

TEST_F(Journey, BattlePass) {
    LogIn();
    ASSERT_TRUE(Clients().CActivity().IsTargetAcitivtyOpen(Common::EActivityType::eBp));
    EXPECT_EQ(std::tuple(int(Pass().Level), Pass().Exp), std::tuple(1, 0u));
    WaitUntil([] { return StateOf(kCheckIn) == ETaskState::ETaskState_Completed; });

    // The main screen's icon opens the battle pass at its rewards.
    TapText("Idol Road", "ui_main");
    WaitFor("ui_bp/levelList");
    StepSeconds(1.5);
    EXPECT_TRUE(Shows("1"));
    // The title picture bears the season's name, so that it reads as a title rather than as a button without one.
    EXPECT_TRUE(Shows("Season 1", "ui_bp/txTitle"));
    Shot("rewards");

    // The day's check-in task pays idol experience, which lifts the pass to level 2.
    Tap("ui_bp/tab1");
    Tap("ui_bp/taskRoot/" + std::to_string(kCheckIn) + "/btnReceive");
    WaitFor("ui_item_reward");
    WaitUntil([] { return Pass().Level == 2; });
    EXPECT_EQ(Pass().Exp, 150u);
    Tap("ui_item_reward/btnOk");
    StepSeconds(0.5);
    Shot("tasks");

    // The first swap of a task is free; the task makes room for one that the player did not have.
    Tap("ui_bp/taskRoot/" + std::to_string(kPassParty) + "/btnRefresh");
    WaitForText("This swap is free, 3 swaps left. Swap?");
    TapText("OK");
    WaitUntil([] { return StateOf(kPassParty) == ETaskState::ETaskState_Destroy; });
    EXPECT_EQ(StateOf(kNonStop), ETaskState::ETaskState_Accepted);
    EXPECT_EQ(Pass().RefreshTaskCount, 1);
    StepSeconds(0.5);
    EXPECT_FALSE(IsShown("ui_bp/taskRoot/" + std::to_string(kPassParty)));
    WaitFor("ui_bp/taskRoot/" + std::to_string(kNonStop));
    Shot("swapped");

    // Claiming all takes the normal rewards of levels 1 and 2; without a pass the advanced ones wait.
    Tap("ui_bp/tab0");
    StepSeconds(0.5);
    EXPECT_THAT(GlowingLevels(*this), testing::ElementsAre(1u, 2u)) << "the rewards due glow, the level above not";
    EXPECT_THAT(GlowingLevels(*this, true), testing::IsEmpty()) << "the advanced rewards wait for the pass";
    EXPECT_GE(Clients().CRedPoint().RootNum(Common::SystemType::Bp), 2u);
    Tap("ui_bp/btnClaimAll");
    WaitFor("ui_item_reward");
    EXPECT_EQ(std::tuple(int(Pass().GotNormalLv), int(Pass().GotLuxuryLv)), std::tuple(2, 0));
    StepSeconds(1);
    EXPECT_EQ(FindNodes("ui_item_reward/itemRoot/txIcon").size(), 2u) << "the normal rewards of levels 1 and 2";
    Shot("claimed");
    Tap("ui_item_reward/btnOk");
    StepSeconds(0.5);
    EXPECT_THAT(GlowingLevels(*this), testing::IsEmpty()) << "a reward taken glows no more";

    // Two levels bought with gems: 200 experience at a gem each.
    const uint32_t gems = Gems();
    Tap("ui_bp/btnBuyLevel");
    WaitFor("ui_bp_buy_level/btnBuy");
    // The count reads right for a single level too.
    EXPECT_TRUE(Shows("Buy 1 to reach level 3", "ui_bp_buy_level"));
    Tap("ui_bp_buy_level/btnPlus");
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("200"));
    EXPECT_TRUE(Shows("Buy 2 to reach level 4", "ui_bp_buy_level"));
    Shot("buyLevels");
    Tap("ui_bp_buy_level/btnBuy");
    WaitUntil([] { return Pass().Level == 4; });
    ASSERT_EQ(sandbox.Received<GameMsg_C2S_ActivityIdolRoad_BuyLevel>().size(), 1u);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ActivityIdolRoad_BuyLevel>().back().m_nBuyLevel, 2);
    WaitUntil([&] { return Gems() == gems - 200; });
    WaitForText("Levels bought");
    WaitForGone("ui_message_tips");

    // The advanced pass, paid for on the payment page, unlocks every level's advanced rewards.
    Tap("ui_bp/btnGiftShop");
    WaitFor("ui_bp_gift/normalGift/BtnBuy");
    StepSeconds(0.5);
    Shot("shop");
    Tap("ui_bp_gift/normalGift/BtnBuy");
    WaitInRealTime([] { return IsShown("ui_sdk_payment/btnPay"); });
    Tap("ui_sdk_payment/btnPay");
    WaitInRealTime([] { return Clients().CBattlePass().CurBoxType() == Common::EIdolBoxType::EIdolBoxType_Luxury; });
    EXPECT_FALSE(IsShown("ui_item_reward")) << "the advanced pass holds nothing of its own";
    Step(8);
    EXPECT_TRUE(Shows("Bought"));
    // A holder of the advanced pass is offered the upgrade, beside what the deluxe pass costs on its own.
    EXPECT_EQ(Text("ui_bp_gift/bestGift/CheepLabel"), "$4.99");
    EXPECT_EQ(Text("ui_bp_gift/bestGift/OriginalPriceLabel"), "$9.99");
    Shot("upgradeOffered");
    Tap("ui_bp_gift/bestGift/BtnBuy");
    WaitInRealTime([] { return IsShown("ui_sdk_payment/btnPay"); });
    Tap("ui_sdk_payment/btnPay");
    WaitInRealTime([] { return IsShown("ui_item_reward"); });
    EXPECT_EQ(Clients().CBattlePass().CurBoxType(), Common::EIdolBoxType::EIdolBoxType_HeartLuxury);
    Tap("ui_item_reward/btnOk");
    Step(8);
    EXPECT_FALSE(IsShown("ui_bp_gift/bestGift/mCheepPrice"));
    Tap("ui_bp_gift/btnClose");
    WaitForGone("ui_bp_gift");
    StepSeconds(0.5);
    Shot("passBought");
    // Every level has advanced rewards: those up to the pass's level 4 glow, and the normal ones of levels 3 and 4.
    EXPECT_THAT(GlowingLevels(*this, true), testing::ElementsAre(1u, 2u, 3u, 4u));
    EXPECT_THAT(GlowingLevels(*this), testing::ElementsAre(3u, 4u));
    Tap("ui_bp/btnClaimAll");
    WaitFor("ui_item_reward");
    EXPECT_EQ(std::tuple(int(Pass().GotNormalLv), int(Pass().GotLuxuryLv)), std::tuple(4, 4));
    Tap("ui_item_reward/btnOk");
    StepSeconds(0.5);
    EXPECT_THAT(GlowingLevels(*this, true), testing::IsEmpty()) << "all the advanced rewards are taken";
    EXPECT_THAT(GlowingLevels(*this), testing::IsEmpty());
    EXPECT_EQ(Clients().CRedPoint().RootNum(Common::SystemType::Bp), 0u);
}

/// Leaves the player exactly that many gems, as the server counts them, and waits until the client is told.
void LeaveGems(Journey& player, uint32_t gems) {
    player.sandbox.Run([gems](Sandbox::Game& game) {
        Sandbox::Role& role = *game.GetStore().FindRole(Clients().CPlayer().RoleInfo()->RoleID);
        const uint32_t held = Sandbox::Balance(role, Common::CurrencyType::CurrencyType_Gem);
        if (held > gems) {
            ASSERT_TRUE(Sandbox::SpendCurrency(game, role, Common::CurrencyType::CurrencyType_Gem, held - gems));
        } else if (held < gems) {
            Sandbox::AddCurrency(game, role, Common::CurrencyType::CurrencyType_Gem, gems - held);
        }
    });
    player.WaitUntil([gems] { return Gems() == gems; });
}

// Levels cost their experience in gems: one gem short, the tap is refused with its tip and nothing is sent; with
// exactly enough, the levels are bought and every gem goes.
// The advanced rewards' locks leave their counts and days in sight, in either language: a lock stood over the "x" of
// x1000.
TEST_F(Journey, BattlePassLocksLeaveTheCountsInSight) {
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn();
        UI::UIManager::ShowUISync(UI::UIFlag::ui_bp);
        WaitFor("ui_bp/levelList");
        StepSeconds(1.5);
        size_t locks = 0, texts = 0;
        std::vector<Engine::Node*> shown = FindNodes("ui_bp/levelList/lockStamp0");
        std::ranges::copy(FindNodes("ui_bp/levelList/lockStamp1"), std::back_inserter(shown));
        for (Engine::Node* lock : shown) {
            if (!IsShown(*lock)) continue;
            ++locks;
            const Engine::Rect drawn = ScreenRect(*lock->GetComponent<Engine::Frame>());
            for (const Engine::Label* label : ShownLabels()) {
                if (!label->GetNode().IsInside(*lock->Parent())) continue;
                const std::optional<Engine::Rect> text = TextRect(*label);
                if (!text) continue;
                ++texts;
                EXPECT_FALSE(drawn.Overlaps(*text)) << label->PlainText();
            }
        }
        EXPECT_GE(locks, 10u) << "the rows in view lock their advanced rewards until the pass is bought";
        EXPECT_GE(texts, locks) << "each locked reward has its count";
        Shot(language == Language::English ? "en" : "zh");
    }
}

TEST_F(Journey, BattlePassLevelsBoughtWithExactlyEnoughGems) {
    LogIn();
    TapText("Idol Road", "ui_main");
    WaitFor("ui_bp/levelList");
    Tap("ui_bp/btnBuyLevel");
    WaitFor("ui_bp_buy_level/btnBuy");
    Tap("ui_bp_buy_level/btnPlus");
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("Buy 2 to reach level 3", "ui_bp_buy_level"));
    const uint32_t price = std::stoul(Text("ui_bp_buy_level/labPrice"));
    ASSERT_GT(price, 0u);

    LeaveGems(*this, price - 1);
    Tap("ui_bp_buy_level/btnBuy");
    WaitForText("You do not have enough gems");
    EXPECT_TRUE(IsShown("ui_bp_buy_level/btnBuy")) << "the window stays for another choice";
    StepSeconds(0.5);
    EXPECT_THAT(sandbox.Received<GameMsg_C2S_ActivityIdolRoad_BuyLevel>(), testing::IsEmpty());
    EXPECT_EQ(Pass().Level, 1);
    WaitForGone("ui_message_tips");

    LeaveGems(*this, price);
    Tap("ui_bp_buy_level/btnBuy");
    WaitUntil([] { return Pass().Level == 3; });
    ASSERT_EQ(sandbox.Received<GameMsg_C2S_ActivityIdolRoad_BuyLevel>().size(), 1u);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ActivityIdolRoad_BuyLevel>().back().m_nBuyLevel, 2);
    WaitUntil([] { return Gems() == 0; });
    WaitForText("Levels bought");
}

TEST_F(Journey, LevelRoadWindow) {
    LogIn([](Sandbox::Game&, Sandbox::Role& role) {
        Sandbox::Profile& profile = role.Section<Sandbox::Profile>();
        profile.level = 12;
        profile.exp = 6600;
    });
    UI::UIManager::ShowUISync(UI::UIFlag::ui_level_road);
    WaitFor("ui_level_road/wrapContentEyHelper");
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("Lv.10"));
    // The road's picture is the banner of what it gives, not a button with an arrow alone.
    EXPECT_TRUE(Shows("Rise in level to take its rewards", "ui_level_road/txIcon"));
    // The quality sparkles of the advanced rewards go under their counts and under the heading above them.
    EXPECT_THAT(TextsUnderEffectsIn(UI::UIFlag::ui_level_road), testing::IsEmpty());
    Shot("open");

    // The basic rewards of levels 2 to 10 are taken; without the paid track, closing them shows what it would add.
    Tap("ui_level_road/btnGetReward");
    WaitFor("ui_item_reward");
    EXPECT_EQ(Clients().CPlayer().LevelRoad().GotLVBasicReward, 12);
    Tap("ui_item_reward/btnOk");
    WaitFor("ui_level_road/tipsCtrl/root");
    Shot("tips");
    Tap("ui_level_road/btnOk");
    WaitForGone("ui_level_road/tipsCtrl/root");

    // The paid track, bought on the payment page, hides its button and lets its rewards be taken.
    Tap("ui_level_road/btnCharge");
    WaitInRealTime([] { return IsShown("ui_sdk_payment/btnPay"); });
    Tap("ui_sdk_payment/btnPay");
    WaitInRealTime([] { return Clients().CPlayer().LevelRoad().IsLvRecharege; });
    Step(8);
    EXPECT_FALSE(IsShown("ui_level_road/btnCharge"));
    Shot("paid");
    Tap("ui_level_road/btnGetReward");
    WaitFor("ui_item_reward");
    EXPECT_EQ(Clients().CPlayer().LevelRoad().GotLVAdvanceReward, 12);
    Tap("ui_item_reward/btnOk");
    StepSeconds(0.5);
    EXPECT_FALSE(IsShown("ui_level_road/tipsCtrl/root")) << "with the paid track there is nothing more to show";
}

}  // namespace
}  // namespace Modules
