#include <gmock/gmock.h>

#include "character/Player.h"
#include "character/costume/CostumeBase.h"
#include "character/preview/UIPlayerManager.h"
#include "commons/items/ClientClothGroups.h"
#include "commons/items/ClientItem.h"
#include "commons/items/ItemMessages.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemInfoWnd.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/items/ui/UI_RewardPreviewWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerBeautify.h"
#include "commons/player/PlayerMessages.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_hud_config.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "features/attainment/ClientAttainment.h"
#include "features/bag/ui/UI_BagSortCtrl.h"
#include "features/bag/ui/UI_BagWnd.h"
#include "features/bag/ui/UI_ConsumTipsWnd.h"
#include "features/bag/ui/UI_CurrencyBuyWnd.h"
#include "features/bag/ui/UI_ItemResolveWnd.h"
#include "features/bag/ui/UI_QuickResolveWnd.h"
#include "features/bag/ui/UI_UseCommTipsWnd.h"
#include "features/bag/ui/UI_UseCommonGiftWnd.h"
#include "features/bag/ui/UI_UseRandomGiftWnd.h"
#include "features/bag/ui/UI_UseSelectableGiftWnd.h"
#include "features/club/ClientDanceClub.h"
#include "features/luckyclub/ui/UI_ExchangeShopWnd.h"
#include "features/task/ClientTask.h"
#include "resources/BundleLoader.h"
#include "sandbox/bag/Bag.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Wallet.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "scene/ScenePlayer.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Overlaps.h"
#include "tests/journeys/harness/Reach.h"
#include "tests/journeys/harness/Sight.h"
#include "types/HUDIconEnum.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/UIManager.h"

namespace Testing {
namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Modules::Network;
using enum ECurrencyPurchaseType;
using Sandbox::Game;
using Sandbox::Role;

constexpr uint32_t kGold = 1, kGems = 3, kBrush = 1006, kRenameCard = 1004, kHorn = 1001, kLuckyStone = 12;
constexpr uint32_t kTitleCard = 1010, kBackdropCard = 1011;
constexpr uint32_t kGown = 50402, kWings = 81201, kCrown = 80902, kCoat = 50101;
constexpr int32_t kWeek = 7 * 86'400;

/// Eleven things of all three kinds, with an empty entry that takes no place.
UI_ItemRewardWnd::ItemLists ManyRewards() {
    UI_ItemRewardWnd::ItemLists lists;
    lists[EGoodItemType::Item] = {{kGown, 1}, {kWings, 1, kWeek}, {},          {kGold, 5000}, {kGems, 60}, {kBrush, 5},
                                  {kHorn, 2}, {kLuckyStone, 3},   {kCrown, 1}, {kCoat, 1}};
    lists[EGoodItemType::Title] = {{1, 1}};
    lists[EGoodItemType::Primp] = {{2, 1}};
    return lists;
}
constexpr int kRoundTrip = 5;

uint32_t Gems() {
    return Clients().CPlayer().RoleInfo()->GemCount;
}

int32_t Gold() {
    return Clients().CPlayer().RoleInfo()->GoldCount;
}

ConsumTipsParam BrushOffer(Action<> okCallBack = {}) {
    return {.getTips = Localize("购买可获得"),
            .rewardList = {{kBrush, 5}, {kRenameCard, 1}},
            .consumItem = ItemInfo{kGems, 30},
            .consumTips = Localize("[A7D9FF]确定消耗[-] ####[FFFFFF]{0}[-][A7D9FF] 进行购买吗?[-]"),
            .okCallBack = std::move(okCallBack)};
}

const Exhibit kGoldBuy(UIFlag::ui_currency_buy,
                       [](Player&) { UI_CurrencyBuyWnd::CreateWnd(ECurrencyPurchaseType_Gold); });
const Exhibit kPetCoinBuy(
    UIFlag::ui_currency_buy, [](Player&) { UI_CurrencyBuyWnd::CreateWnd(ECurrencyPurchaseType_PetCoin); }, "petcoin");
const Exhibit kFewRewards(UIFlag::ui_item_reward, [](Player&) {
    UI_ItemRewardWnd::CreateWnd({{kGown, 1}, {kGold, 5000}, {kWings, 1, kWeek}});
});
const Exhibit kManyRewards(UIFlag::ui_item_reward, [](Player&) { UI_ItemRewardWnd::CreateWnd(ManyRewards()); }, "many");
const Exhibit kFishingRewards(
    UIFlag::ui_item_reward, [](Player&) { UI_ItemRewardWnd::CreateCatchWnd({{kCoat, 1}, {kGold, 200}}, [] {}, [] {}); },
    "fishing");
RewardPreviewParam PrizePool() {
    return {eRewardPreviewType::None,
            {{kGown, 1},
             {kWings, 1, kWeek},
             {kGold, 5000},
             {kGems, 60},
             {kBrush, 5},
             {kHorn, 2},
             {kLuckyStone, 3},
             {kCrown, 1},
             {kCoat, 1, 3 * 86'400},
             {kRenameCard, 1}}};
}

const Exhibit kPrizePool(UIFlag::ui_reward_preview, [](Player&) { UI_RewardPreviewWnd::CreateWnd(PrizePool()); });
constexpr uint32_t kStarterPack = 2001, kSurpriseBox = 2002, kChoiceBox = 2003;

Client::ItemDataPtr Stack(uint32_t itemId) {
    return Clients().CItem().GetItemByItemID(itemId);
}

const Exhibit kStarterPackWnd(UIFlag::ui_use_common_gift,
                              [](Player&) { UI_UseCommonGiftWnd::CreateWnd(Stack(kStarterPack)); });
const Exhibit kSurpriseBoxWnd(UIFlag::ui_use_random_gift,
                              [](Player&) { UI_UseRandomGiftWnd::CreateWnd(Stack(kSurpriseBox)); });
const Exhibit kChoiceBoxWnd(UIFlag::ui_use_selectable_gift,
                            [](Player&) { UI_UseSelectableGiftWnd::CreateWnd(Stack(kChoiceBox)); });
const Exhibit kUseTitleCard(UIFlag::ui_use_comm_tips, [](Player&) { UI_UseCommTipsWnd::CreateWnd(Stack(kTitleCard)); });

/// A stack of several that can be decomposed.
Client::ItemDataPtr Salvage() {
    for (const Client::ItemDataPtr& item : Clients().CItem().GetCanResolveItemList()) {
        if (item->Count() > 1) return item;
    }
    return Clients().CItem().GetCanResolveItemList().at(0);
}

ItemResolveData SalvageData(EResolveClickType type, Action<EResolveClickType, int64_t, uint32_t> ok = {}) {
    const Client::ItemDataPtr item = Salvage();
    return {item, item->ResolveReward(), std::move(ok), type, 99};
}

const Exhibit kResolveOne(UIFlag::ui_item_resolve,
                          [](Player&) { UI_ItemResolveWnd::CreateWnd(SalvageData(EResolveClickType::BagItem)); });
const Exhibit kResolveBack(
    UIFlag::ui_item_resolve, [](Player&) { UI_ItemResolveWnd::CreateWnd(SalvageData(EResolveClickType::WaitItem)); },
    "back");

const Exhibit kQuickResolve(UIFlag::ui_quick_resolve, [](Player&) { UI_QuickResolveWnd::CreateWnd(); });

const Exhibit kGownInfo(UIFlag::ui_item_info,
                        [](Player&) { UI_ItemInfoWnd::CreateWnd({kGown, 1}, EGoodItemType::Item); });
const Exhibit kGoldInfo(
    UIFlag::ui_item_info, [](Player&) { UI_ItemInfoWnd::CreateWnd({kGold, 5000}, EGoodItemType::Item); }, "gold");
const Exhibit kTitleInfo(
    UIFlag::ui_item_info, [](Player&) { UI_ItemInfoWnd::CreateWnd({1, 1, kWeek}, EGoodItemType::Title); }, "title");
const Exhibit kPrimpInfo(
    UIFlag::ui_item_info, [](Player&) { UI_ItemInfoWnd::CreateWnd({2, 1}, EGoodItemType::Primp); }, "primp");
const Exhibit kConsumTips(UIFlag::ui_consum_tips, [](Player&) { UI_ConsumTipsWnd::CreateWnd(BrushOffer()); });

// The bag's panel of the exchange shops opens each shop of its kind, and folds away as it does.
TEST_F(Journey, TheBagsExchangePanelOpensEachShop) {
    LogIn();
    for (const auto& [button, kind] :
         {std::pair{"btnExchangeResolve", EExchangeShopType::EExchangeShopType_Decompose},
          std::pair{"btnExchangeRoulette", EExchangeShopType::EExchangeShopType_Roulette}}) {
        SCOPED_TRACE(button);
        Tap(HudIcon(HUDIconEnum::hud_menu_bag));
        Tap("ui_bag/btnExchangeMall");
        Tap(std::string("ui_bag/") + button);
        WaitFor("ui_exchange_shop");
        const auto shop = UIManager::GetUIWnd(UIFlag::ui_exchange_shop);
        ASSERT_TRUE(shop);
        EXPECT_EQ(dynamic_cast<UI_ExchangeShopWnd&>(*shop).CurrExchangeType(), kind);
        EXPECT_FALSE(IsShown("ui_bag/exchangeCtrl"));
        UIManager::HideUIWnd(UIFlag::ui_exchange_shop);
        UIManager::HideUIWnd(UIFlag::ui_bag);
        WaitForGone("ui_bag");
    }
}

TEST_F(Journey, CurrencyPurchase) {
    // Enough for the first two purchases of the day, at 10 and 15 gems, but not for the third at 20.
    LogIn([](Game& game, Role& role) { ASSERT_TRUE(SpendCurrency(game, role, CurrencyType::CurrencyType_Gem, 465)); });
    const int32_t gold = Gold();
    UI_CurrencyBuyWnd::CreateWnd(ECurrencyPurchaseType_Gold);
    WaitForText("Buy Gold");
    EXPECT_TRUE(Shows("x10", "labConsumeCount"));
    EXPECT_TRUE(Shows("x2000", "labGetCount"));
    EXPECT_TRUE(Shows("Purchases left today: 5", "labTips"));

    Tap("ui_currency_buy/btnOk");
    WaitForText("Purchase complete!");
    EXPECT_EQ(Gems(), 25u);
    EXPECT_EQ(Gold(), gold + 2000);
    // The next purchase is dearer, and the window says so.
    EXPECT_TRUE(Shows("Purchases left today: 4", "labTips"));
    EXPECT_TRUE(Shows("x15", "labConsumeCount"));
    Shot("bought");

    Tap("ui_currency_buy/btnOk");
    WaitUntil([] { return Gems() == 10u; });
    Tap("ui_currency_buy/btnOk");
    WaitForText("You cannot afford that");
    Step(kRoundTrip);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_CurrencyPurchase>().size(), 2u);
    Tap("ui_currency_buy/btnCancel");
    WaitForGone("ui_currency_buy");

    // The day's count is the server's, and is the same after logging in again.
    LogIn();
    UI_CurrencyBuyWnd::CreateWnd(ECurrencyPurchaseType_Gold);
    WaitForText("Purchases left today: 3");
    EXPECT_TRUE(Shows("x20", "labConsumeCount"));
    EXPECT_EQ(Gems(), 10u);
}

TEST_F(Journey, CostConfirmation) {
    LogIn([](Game& game, Role& role) { ASSERT_TRUE(SpendCurrency(game, role, CurrencyType::CurrencyType_Gem, 480)); });
    Object feature;
    int confirmed = 0;
    UI_ConsumTipsWnd::CreateWnd(BrushOffer(Bind(&feature, [&] { ++confirmed; })));
    WaitForText("Buy to get");
    EXPECT_EQ(FindNodes("ui_consum_tips/gridReward/txIcon").size(), 2u);
    EXPECT_TRUE(Shows("30 to buy this?", "emojiLabel"));
    Tap("ui_consum_tips/btnOk");
    WaitForText("You cannot afford that!");
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(IsShown("ui_consum_tips"));
    Tap("ui_consum_tips/btnCancel");
    WaitForGone("ui_consum_tips");
    EXPECT_EQ(confirmed, 0);
    // Its close button closes it too, though the window binds only its own buttons.
    UI_ConsumTipsWnd::CreateWnd(BrushOffer(Bind(&feature, [&] { ++confirmed; })));
    WaitFor("ui_consum_tips/btnClose");
    Tap("ui_consum_tips/btnClose");
    WaitForGone("ui_consum_tips");
    EXPECT_EQ(confirmed, 0);

    // With nothing to pay, OK runs the feature's action and closes.
    ConsumTipsParam free = BrushOffer(Bind(&feature, [&] { ++confirmed; }));
    free.consumItem.reset();
    UI_ConsumTipsWnd::CreateWnd(std::move(free));
    Tap("ui_consum_tips/btnOk");
    WaitForGone("ui_consum_tips");
    EXPECT_EQ(confirmed, 1);
}

TEST_F(Journey, RewardWindow) {
    LogIn();
    Object caller;
    int closed = 0;
    UI_ItemRewardWnd::CreateWnd(ManyRewards(), Bind(&caller, [&] { ++closed; }));
    // One cell every twentieth of a second, rows centred, the list rising a row before the third begins.
    Step();
    EXPECT_EQ(FindNodes("ui_item_reward/itemRoot/txIcon").size(), 1u);
    StepSeconds(0.26);
    EXPECT_EQ(FindNodes("ui_item_reward/itemRoot/txIcon").size(), 6u);
    EXPECT_EQ(Find("ui_item_reward/5").LocalPosition(), Vec3(-200, -70, 0));
    EXPECT_EQ(Text("ui_item_reward/1/labDay"), "7d");
    EXPECT_EQ(Find("ui_item_reward/itemRoot").LocalPosition(), Vec3(0, 20, 0));
    StepSeconds(1);
    EXPECT_EQ(FindNodes("ui_item_reward/itemRoot/txIcon").size(), 11u);
    EXPECT_EQ(Find("ui_item_reward/10").LocalPosition(), Vec3(-200, -210, 0));
    EXPECT_EQ(Find("ui_item_reward/itemRoot").LocalPosition(), Vec3(0, 160, 0));
    Shot("many");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_EQ(closed, 1);

    // Closed halfway, it adds nothing more; opened again, it starts from the top.
    UI_ItemRewardWnd::CreateWnd(ManyRewards(), Bind(&caller, [&] { ++closed; }));
    StepSeconds(0.1);
    UIManager::HideUIWnd(UIFlag::ui_item_reward);
    StepSeconds(1);
    EXPECT_TRUE(FindNodes("ui_item_reward/itemRoot/txIcon").empty());
    EXPECT_EQ(closed, 1);
    // A task's rewards, for the sex of the role; a task that the table does not know gives nothing to show.
    UI_ItemRewardWnd::CreateWnd(Clients().CTask().TaskRewardItems(103), Bind(&caller, [&] { ++closed; }));
    WaitFor("ui_item_reward/1/txIcon");
    EXPECT_TRUE(Shows("x100", "ui_item_reward/0"));
    EXPECT_TRUE(Shows("x1", "ui_item_reward/1"));
    EXPECT_EQ(Clients().CTask().GetTaskRewardById(103).at(1)->ItemID(), kHorn);
    EXPECT_TRUE(Clients().CTask().GetTaskRewardById(9999).empty());
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_EQ(closed, 2);
    std::vector<std::string> chosen;
    UI_ItemRewardWnd::CreateCatchWnd(
        {{kCoat, 1}, {kGold, 200}, {kGems, 5}}, Bind(&caller, [&] { chosen.push_back("again"); }),
        Bind(&caller, [&] { chosen.push_back("stop"); }), Bind(&caller, [&] { chosen.push_back("closed"); }));
    WaitFor("ui_item_reward/btnCancelFishing");
    EXPECT_EQ(Find("ui_item_reward/itemRoot").LocalPosition(), Vec3(0, 20, 0));
    EXPECT_EQ(Find("ui_item_reward/0").LocalPosition(), Vec3(-100, 0, 0));
    EXPECT_FALSE(IsShown("ui_item_reward/btnOk"));
    Tap("ui_item_reward/btnCancelFishing");
    WaitForGone("ui_item_reward");
    EXPECT_THAT(chosen, testing::ElementsAre("stop", "closed"));
}

TEST_F(Journey, GoodsCellQualityMarks) {
    LogIn();
    UI_ItemRewardWnd::CreateWnd({{kGown, 1}});
    WaitFor("ui_item_reward/0/txIcon");
    GoodsItemCtrl& cell = *Find("ui_item_reward/0").GetComponent<GoodsItemCtrl>();
    const Node& slot = Find("ui_item_reward/0/effectCtrl");
    // The name of the border on show, with its one lit child.
    const auto border = [&] {
        std::vector<std::string> shown;
        for (const Node* effect : slot.Children()) {
            if (!effect->IsActiveSelf()) continue;
            shown.push_back(effect->Name());
            for (const Node* child : effect->Children()) {
                if (child->IsActiveSelf()) shown.push_back(child->Name());
            }
        }
        return slot.IsActiveSelf() ? shown : std::vector<std::string>{};
    };
    EXPECT_THAT(border(), testing::ElementsAre("Item_border_Z(Clone)", "S_Texture"));
    EXPECT_EQ(Find("ui_item_reward/0/spriteItemQuality").GetComponent<Sprite>()->SpriteName(), "quality_small_s");
    StepSeconds(0.3);
    EXPECT_THAT(TextsUnderEffectsIn(UIFlag::ui_item_reward), testing::IsEmpty()) << "the stars go under the words";

    // A reused tile of another shape gets the border of that shape; one without a shape shows no marks at all.
    cell.Show(ItemInfo{kCrown, 1}, true, {}, EGoodItemIconType::Hexagon);
    EXPECT_THAT(border(), testing::ElementsAre("Item_border_L(Clone)", "A_Texture"));
    EXPECT_EQ(Find("ui_item_reward/0/spriteItemQuality").GetComponent<Sprite>()->SpriteName(), "quality_middle_a");
    cell.Show(ItemInfo{kGown, 1}, true, {}, EGoodItemIconType::None);
    EXPECT_TRUE(border().empty());
    EXPECT_FALSE(IsShown("ui_item_reward/0/spriteItemQuality"));
    cell.Show(ItemInfo{kGown, 1}, true, {}, EGoodItemIconType::Square);
    EXPECT_THAT(border(), testing::ElementsAre("Item_border_Z(Clone)", "S_Texture"));
    // A title never has quality marks.
    cell.Show(ItemInfo{1, 1}, EGoodItemType::Title, true, {}, EGoodItemIconType::Square);
    EXPECT_TRUE(border().empty());
    EXPECT_FALSE(IsShown("ui_item_reward/0/spriteItemQuality"));
}

TEST_F(Journey, ItemInformation) {
    LogIn();
    // A tile opens the window of what it shows; clothes are shown on the player's avatar.
    UI_ItemRewardWnd::CreateWnd({{kGown, 1}, {kGold, 100}});
    Tap("ui_item_reward/0");
    WaitFor("ui_item_info/characterCtrl");
    EXPECT_TRUE(Shows("Count: 1", "ui_item_info"));
    EXPECT_TRUE(Shows("Lasts: Permanent", "ui_item_info"));
    EXPECT_EQ(Text("ui_item_info/labPreview"), "Whole Suit");
    Tap("ui_item_info/btnPreview");
    EXPECT_EQ(Text("ui_item_info/labPreview"), "This Piece");
    Shot("suit");
    // With the avatar there, the background turns it and does not close.
    Tap("ui_item_info/txBG");
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown("ui_item_info"));
    Tap("ui_item_info/btnClose");
    WaitForGone("ui_item_info");

    // Gold has no avatar: the panel stands in the middle and the background closes it.
    Tap("ui_item_reward/1");
    WaitFor("ui_item_info/labName");
    StepSeconds(0.6);
    EXPECT_FALSE(IsShown("ui_item_info/characterCtrl"));
    EXPECT_EQ(Find("ui_item_info/tsRoot").LocalPosition().x, -290);
    Tap("ui_item_info/txBG");
    WaitForGone("ui_item_info");

    // A stack of the bag that runs out in a week speaks of the days it has left, not of the moment it ends.
    const Client::ItemDataPtr wings = Stack(kWings);
    ASSERT_TRUE(wings && wings->ExpiredTime() > 0);
    UI_ItemInfoWnd::CreateWnd(*wings);
    WaitFor("ui_item_info/labName");
    EXPECT_TRUE(Shows("Lasts: 6d", "ui_item_info"));
}

TEST_F(Journey, RewardPreview) {
    LogIn();
    UI_RewardPreviewWnd::CreateWnd(PrizePool());
    WaitFor("ui_reward_preview/item0/labName");
    EXPECT_TRUE(Shows("Galaxy Gown", "ui_reward_preview"));
    EXPECT_TRUE(Shows("7d", "ui_reward_preview"));
    EXPECT_TRUE(Shows("x5000", "ui_reward_preview"));
    // Clothes that are kept for ever say so; gold, gems and brushes, which are used up, say nothing of days.
    EXPECT_TRUE(Shows("Permanent", "ui_reward_preview/item0"));
    EXPECT_EQ(std::ranges::count(ShownTexts("ui_reward_preview"), std::string("Permanent")), 2);
    StepSeconds(0.3);
    EXPECT_THAT(TextsUnderEffectsIn(UIFlag::ui_reward_preview), testing::IsEmpty());
    Shot("pool");
    TapText("Galaxy Gown");
    WaitFor("ui_item_info/characterCtrl");
    StepSeconds(0.6);
    Tap("ui_item_info/btnClose");
    WaitForGone("ui_item_info");

    // Opened again, with fewer things, the rows are reused and the tiles beyond the list are hidden.
    Tap("ui_reward_preview/btnClose");
    WaitForGone("ui_reward_preview");
    UI_RewardPreviewWnd::CreateWnd({eRewardPreviewType::None, {{kGold, 10}, {kGems, 2}}});
    WaitForText("x10");
    EXPECT_FALSE(Shows("Galaxy Gown", "ui_reward_preview"));
    EXPECT_EQ(ShownTexts("ui_reward_preview/item2").size(), 0u);
    Tap("ui_reward_preview/btnClose");
    WaitForGone("ui_reward_preview");

    // The club's lucky draw: what the club pet has not reached says at which level it comes.
    constexpr uint32_t kLevelOne = 1101, kLevelTwo = 1102, kLevelThree = 1103;
    auto& club = Clients().CDanceClub();
    EXPECT_EQ(club.GetLuckDrawUnlockById(kLevelTwo), 2);
    EXPECT_EQ(club.GetLuckDrawUnlockById(kGown), 3);  // in no level's draw: the last level
    club.DanceClubInfo = std::make_shared<DanceTroupeInfo>();
    club.DanceClubInfo->m_nGroupPetLv = 2;
    const RewardPreviewParam draw = club.LuckDrawPreview();
    EXPECT_EQ(draw.previewType, eRewardPreviewType::DanceClub);
    EXPECT_FALSE(draw.lockedUntilPetLevel.contains(kLevelOne));
    EXPECT_FALSE(draw.lockedUntilPetLevel.contains(kLevelTwo));
    ASSERT_TRUE(draw.lockedUntilPetLevel.contains(kLevelThree));
    EXPECT_EQ(draw.lockedUntilPetLevel.at(kLevelThree), 3);
    UI_RewardPreviewWnd::CreateWnd(
        {eRewardPreviewType::DanceClub, {{kLevelOne, 1}, {kLevelTwo, 1}, {kLevelThree, 1}}, draw.lockedUntilPetLevel});
    WaitFor("ui_reward_preview/item2/labName");
    EXPECT_EQ(Text("ui_reward_preview/item0/labDays"), "");
    EXPECT_EQ(Text("ui_reward_preview/item1/labDays"), "");
    EXPECT_EQ(Text("ui_reward_preview/item2/labDays"), "Club pet Lv3");
    Shot("club");
}

TEST_F(Journey, GiftPacks) {
    LogIn();
    // A pack of fixed contents: what was received shows while the pack's window is still open, which the reply closes.
    UI_UseCommonGiftWnd::CreateWnd(Stack(kStarterPack));
    WaitForText("Open: 1/1");
    EXPECT_EQ(FindNodes("ui_use_common_gift/centerGrid/txIcon").size(), 4u);
    Shot("starter pack");
    // A tap on what a pack holds shows that item.
    Tap("ui_use_common_gift/centerGrid/1");
    WaitFor("ui_item_info");
    StepSeconds(1);  // past the guard against a double tap
    Tap("ui_item_info/btnClose");
    WaitForGone("ui_item_info");
    Tap("ui_use_common_gift/btnOK");
    WaitFor("ui_item_reward");
    WaitForGone("ui_use_common_gift");
    EXPECT_FALSE(Stack(kStarterPack));
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");

    // A pack to choose from sends the chosen entry; two of them open at once.
    UI_UseSelectableGiftWnd::CreateWnd(Stack(kChoiceBox));
    WaitForText("Open: 2/2");
    Tap("ui_use_selectable_gift/0/btnSelect");
    WaitFor("ui_item_info");
    StepSeconds(1);  // past the guard against a double tap
    Tap("ui_item_info/btnClose");
    WaitForGone("ui_item_info");
    Tap("ui_use_selectable_gift/1/toggleSelect");
    Tap("ui_use_selectable_gift/btnOK");
    WaitFor("ui_item_reward");
    WaitForGone("ui_use_selectable_gift");
    const auto chosen = sandbox.Received<GameMsg_C2S_Item_Use>().back();
    EXPECT_EQ(chosen.m_nOptional, 1);
    EXPECT_EQ(chosen.m_nCount, 2);
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");

    // A random draw: the slider chooses how many.
    UI_UseRandomGiftWnd::CreateWnd(Stack(kSurpriseBox));
    WaitForText("Open: 3/3");
    Tap("ui_use_random_gift/btnMin");
    WaitForText("Open: 1/3");
    Shot("surprise box");
    Tap("ui_use_random_gift/btnOK");
    WaitFor("ui_item_reward");
    WaitForGone("ui_use_random_gift");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Item_Use>().back().m_nCount, 1);
    EXPECT_EQ(Stack(kSurpriseBox)->Count(), 2u);
}

// What a fixed or a choose-one pack holds stands in the middle of its well, however few things it holds.
TEST_F(Journey, GiftPackContentsStandInTheMiddleOfTheirWell) {
    LogIn();
    const auto expectCentred = [&](std::string_view window) {
        SCOPED_TRACE(window);
        WaitFor(fmt::format("{}/centerGrid/0", window));
        StepSeconds(0.5);  // the window grows in
        const Engine::Rect well = ScreenRect(*Find(fmt::format("{}/scrollView", window)).GetComponent<Engine::Frame>());
        std::optional<float> left, right;
        for (const Engine::Node* cell : Find(fmt::format("{}/centerGrid", window)).Children()) {
            if (!cell->IsActiveSelf()) continue;
            const Engine::Rect rect = ScreenRect(*cell->GetComponent<Engine::Frame>());
            left = std::min(left.value_or(rect.x), rect.x);
            right = std::max(right.value_or(rect.Max().x), rect.Max().x);
        }
        ASSERT_TRUE(left && right) << "no contents";
        EXPECT_GE(*left, well.x);
        EXPECT_LE(*right, well.Max().x);
        EXPECT_NEAR((*left + *right) / 2, well.Center().x, 1) << "contents " << *left << "-" << *right << ", well "
                                                              << well.x << "-" << well.Max().x;
    };
    UI_UseCommonGiftWnd::CreateWnd(Stack(kStarterPack));
    expectCentred("ui_use_common_gift");
    Shot("starter pack");
    Tap("ui_use_common_gift/btnCannel");
    WaitForGone("ui_use_common_gift");
    UI_UseSelectableGiftWnd::CreateWnd(Stack(kChoiceBox));
    expectCentred("ui_use_selectable_gift");
    Shot("choice box");
}

TEST_F(Journey, ResolveCount) {
    LogIn();
    Object bag;
    std::optional<std::tuple<EResolveClickType, int64_t, uint32_t>> chosen;
    const Client::ItemDataPtr item = Salvage();
    const std::vector<ItemInfo> unit = item->ResolveReward();
    ASSERT_FALSE(unit.empty());
    UI_ItemResolveWnd::CreateWnd(
        SalvageData(EResolveClickType::BagItem, Bind(&bag, [&](EResolveClickType type, int64_t singleId,
                                                               uint32_t count) { chosen = {type, singleId, count}; })));
    WaitFor("ui_item_resolve/btnOk");
    EXPECT_EQ(Text("ui_item_resolve/labOk"), "Salvage");
    // The yield follows the count, and the count stays within what the stack holds.
    Tap("ui_item_resolve/btnMax");
    EXPECT_EQ(Text("ui_item_resolve/inputCount"), std::to_string(item->Count()));
    Tap("ui_item_resolve/btnAdd");
    EXPECT_EQ(Text("ui_item_resolve/inputCount"), std::to_string(item->Count()));
    EXPECT_TRUE(Shows(fmt::format("x{}", item->Count() * unit[0].m_nCount), "ui_item_resolve/rewardGrid"));
    Tap("ui_item_resolve/btnMin");
    Tap("ui_item_resolve/btnReduce");
    EXPECT_EQ(Text("ui_item_resolve/inputCount"), "1");
    Tap("ui_item_resolve/btnAdd");
    Shot("two");
    Tap("ui_item_resolve/btnOk");
    WaitForGone("ui_item_resolve");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, std::tuple(EResolveClickType::BagItem, item->SingleID(), 2u));
}

TEST_F(Journey, QuickResolve) {
    LogIn();
    UI_QuickResolveWnd::CreateWnd();
    WaitFor("ui_quick_resolve/leftWrapContent/item0/labName");
    auto& window = *Find("ui_quick_resolve").GetComponent<UI_QuickResolveWnd>();
    const size_t candidates = Clients().CItem().GetCanResolveItemList().size();
    ASSERT_GE(candidates, 2u);
    EXPECT_EQ(window.LeftItems().size(), candidates);

    // A stack of one moves with a tap, and a larger one asks how many.
    const std::vector<Client::ItemDataPtr> offered = window.LeftItems();
    const auto single = std::ranges::find_if(offered, [](const auto& item) { return item->Count() == 1; });
    const auto several = std::ranges::find_if(offered, [](const auto& item) { return item->Count() > 1; });
    ASSERT_NE(single, offered.end());
    ASSERT_NE(several, offered.end());
    const int64_t one = (*single)->SingleID(), many = (*several)->SingleID();
    const uint32_t manyCount = (*several)->Count();
    window.OnResolveItemOkClick(EResolveClickType::ChooseItem, one, 1);
    EXPECT_EQ(window.RightItems().size(), 1u);
    EXPECT_EQ(window.LeftItems().size(), candidates - 1);
    window.OnResolveItemOkClick(EResolveClickType::ChooseItem, many, 2);
    window.OnResolveItemOkClick(EResolveClickType::ChooseItem, many, 1);
    ASSERT_EQ(window.RightItems().size(), 2u);
    EXPECT_EQ(window.RightItems()[1]->Count(), 3u);
    const std::vector<Client::ItemDataPtr> remaining = window.LeftItems();
    const auto left = std::ranges::find_if(remaining, [&](const auto& item) { return item->SingleID() == many; });
    ASSERT_NE(left, remaining.end());
    EXPECT_EQ((*left)->Count(), manyCount - 3);
    EXPECT_EQ(window.CurrSameTypeCanResolveMaxCount(many), 96u);
    // Taking one back subtracts its share of the yield.
    const std::vector<ItemInfo> yield = window.RewardList();
    window.OnResolveItemOkClick(EResolveClickType::WaitItem, many, 1);
    EXPECT_EQ(window.RightItems()[1]->Count(), 2u);
    EXPECT_NE(window.RewardList(), yield);
    Shot("chosen");

    // Tapping a larger stack opens the count window for it.
    TapText("x2");
    WaitFor("ui_item_resolve/btnOk");
    EXPECT_EQ(Text("ui_item_resolve/labOk"), "Take Back");
    Tap("ui_item_resolve/btnCancel");
    WaitForGone("ui_item_resolve");

    const std::vector<ItemInfo> expected = window.RewardList();
    Tap("ui_quick_resolve/btnResolve");
    WaitForText("Salvaged!");
    WaitFor("ui_item_reward");
    const auto sent = sandbox.Received<GameMsg_C2S_Item_Decompose>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_mapItems.size(), 2u);
    EXPECT_TRUE(window.RewardList().empty());
    EXPECT_TRUE(window.RightItems().empty());
    EXPECT_FALSE(Clients().CItem().GetItemBySingleID(one));
    EXPECT_FALSE(expected.empty());
}

constexpr uint32_t kDress = 50401, kHoodie = 50103;
constexpr uint8_t kStageOutfit = 1;

/// The main screen's bag icon; an icon's node has its order in front of its name.
std::string BagIcon() {
    return fmt::format("{:02}_{}", Config_t_hud_config::Instance()->GetOrder(HUDIconEnum::hud_menu_bag),
                       EnumName(HUDIconEnum::hud_menu_bag));
}

UI_BagWnd& BagWnd(Player& player) {
    return *player.Find("ui_bag").GetComponent<UI_BagWnd>();
}

std::vector<uint32_t> ShownItems(Player& player) {
    std::vector<uint32_t> ids;
    for (const Client::ItemDataPtr& item : BagWnd(player).CurrTagItems()) ids.push_back(item->ItemID());
    return ids;
}

/// Waits until the bag lists its first cell; cells are named after their items.
void OpenedBag(Player& player) {
    player.WaitFor("ui_bag/labCurrSort");
    player.WaitUntil([&] { return !ShownItems(player).empty(); });
    player.WaitFor(fmt::format("ui_bag/{}/labName", ShownItems(player).front()));
}

/// What the player's avatar in the capital wears.
std::vector<uint32_t> CapitalLook() {
    std::vector<uint32_t> worn;
    const Handle<ScenePlayer> self = AppInterface::SceneModule->CurrentScene()->SelfPlayer();
    if (!self || !self->PlayerMode()) return worn;
    for (const auto& [slot, costume] : self->PlayerMode()->CurrentCostumeDic()) {
        if (costume) worn.push_back(costume->ItemID());
    }
    return worn;
}

const Exhibit kBagSort(
    UIFlag::ui_bag,
    [](Player& player) {
        UI_BagWnd::CreateWnd();
        player.Tap("ui_bag/btnSort");
    },
    "sort");

TEST_F(Journey, Bag) {
    const uint32_t roleId = LogIn();
    Tap(BagIcon());
    OpenedBag(*this);
    EXPECT_EQ(BagWnd(*this).CurrMainFilter(), ItemBagFilter_Main::Cloth);

    // Filtering: the shoes sub-tab lists shoes only, and so it stays when it was chosen while the panel slid in; the
    // accessories tab has its own bar.
    TapText("Shoes", "ui_bag/fashionTagManager");
    const auto onlyShoes = [&] {
        const auto& items = BagWnd(*this).CurrTagItems();
        return !items.empty() && std::ranges::all_of(items, [](const auto& item) { return item->IsShoesOfFashion(); });
    };
    WaitUntil(onlyShoes);
    StepSeconds(1);
    EXPECT_TRUE(onlyShoes());
    TapText("All", "ui_bag/fashionTagManager");
    Shot("clothes");
    TapText("Accessories", "ui_bag/mainTagManager");
    WaitUntil([&] {
        const auto& items = BagWnd(*this).CurrTagItems();
        return !items.empty() && std::ranges::all_of(items, [](const auto& item) { return item->IsJewelry(); });
    });
    TapText("Clothes", "ui_bag/mainTagManager");
    WaitUntil([&] { return BagWnd(*this).CurrMainFilter() == ItemBagFilter_Main::Cloth; });

    // Sorting: the panel marks the keys in force, and a new key re-sorts and is written on the button.
    Tap("ui_bag/btnSort");
    WaitFor("ui_bag/sortCtrl/root");
    Shot("sort");
    TapText("Quality", "ui_bag/sortCtrl");
    WaitForGone("ui_bag/sortCtrl/root");
    EXPECT_EQ(Text("ui_bag/labCurrSort"), "Quality  Descending");
    EXPECT_EQ(UI_BagWnd::curr1ndSort, eBagItem1ndSortType::QualitySort);

    // Searching: nothing found keeps the list.
    const std::vector<uint32_t> listed = ShownItems(*this);
    Tap("ui_bag/btnFind");
    WaitForText("Please type a name.");
    Type("ui_bag/inputFindName", "zzz");
    Tap("ui_bag/btnFind");
    WaitForText("Nothing in your bag goes by that name");
    EXPECT_EQ(ShownItems(*this), listed);
    Type("ui_bag/inputFindName", "");

    // Trying on: a tap puts the hoodie on, and it is marked; saving keeps it in the first outfit.
    ASSERT_FALSE(BagWnd(*this).BagFittingClothsLogic().IsChangeByEquiped());
    Tap(fmt::format("ui_bag/{}", kHoodie));
    WaitUntil([&] { return BagWnd(*this).BagFittingClothsLogic().IsChangeByEquiped(); });
    EXPECT_TRUE(IsShown(fmt::format("ui_bag/{}/spriteEquipped", kHoodie)));
    Shot("tried on");
    Tap("ui_bag/btnSaveGroup");
    WaitForText("Look saved!");
    EXPECT_FALSE(BagWnd(*this).BagFittingClothsLogic().IsChangeByEquiped());
    EXPECT_TRUE(Clients().CClothGroups().IsInCurrentClothGroup(kHoodie));

    // Switching to the stage outfit, then leaving, asks whether to wear it; the capital's avatar then wears it.
    Tap(fmt::format("ui_bag/group{}", kStageOutfit));
    WaitUntil([&] { return BagWnd(*this).CurrSelectGroupID() == kStageOutfit; });
    EXPECT_FALSE(BagWnd(*this).BagFittingClothsLogic().IsChangeByEquiped());
    Shot("stage outfit");
    Tap("ui_bag/btnBack");
    WaitForText("Wear this outfit?");
    TapText("OK");
    WaitForGone("ui_bag");
    EXPECT_EQ(Clients().CClothGroups().CurGroupID(), kStageOutfit);
    WaitUntil([] { return std::ranges::count(CapitalLook(), kDress) == 1; });
    sandbox.Run([&](Game& game) {
        EXPECT_EQ(Sandbox::WornItems(*game.GetStore().FindRole(roleId)),
                  Clients().CClothGroups().GetCurrentEquipedClothByID(kCurrentClothGroup));
    });
    Shot("capital");

    // A gift pack opens from its cell.
    Tap(BagIcon());
    OpenedBag(*this);
    TapText("Packs", "ui_bag/mainTagManager");
    WaitFor(fmt::format("ui_bag/{}/btnUse", kStarterPack));
    Tap(fmt::format("ui_bag/{}/btnUse", kStarterPack));
    WaitFor("ui_use_common_gift");
    Tap("ui_use_common_gift/btnOK");
    WaitFor("ui_item_reward");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    WaitUntil([&] { return std::ranges::count(ShownItems(*this), kStarterPack) == 0; });

    // Salvaging from a cell: the reward window shows what all the units salvaged gave.
    const Client::ItemDataPtr salvage = Salvage();
    ASSERT_TRUE(salvage);
    const std::vector<ItemInfo> unit = salvage->ResolveReward();
    ASSERT_FALSE(unit.empty());
    ASSERT_FALSE(salvage->IsFashion() || salvage->IsJewelry() || salvage->IsGiftOfBagGift());
    TapText("Items", "ui_bag/mainTagManager");
    WaitFor(fmt::format("ui_bag/{}/btnResolve", salvage->ItemID()));
    Tap(fmt::format("ui_bag/{}/btnResolve", salvage->ItemID()));
    WaitFor("ui_item_resolve/btnOk");
    Tap("ui_item_resolve/btnAdd");
    Tap("ui_item_resolve/btnOk");
    WaitFor("ui_item_reward");
    EXPECT_TRUE(Shows(fmt::format("x{}", 2 * unit[0].m_nCount), "ui_item_reward"));
    Shot("salvaged");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    const uint32_t salvageLeft = Clients().CItem().GetItemAllCount(salvage->ItemID());
    EXPECT_EQ(salvageLeft + 2, salvage->Count());

    // Buying gold while the bag is open: its strip follows.
    const int32_t gold = Gold();
    UI_CurrencyBuyWnd::CreateWnd(ECurrencyPurchaseType_Gold);
    Tap("ui_currency_buy/btnOk");
    WaitForText("Purchase complete!");
    Tap("ui_currency_buy/btnCancel");
    WaitForGone("ui_currency_buy");
    EXPECT_EQ(Gold(), gold + 2000);
    EXPECT_EQ(Text("ui_bag/labGold"), std::to_string(gold + 2000));
    Tap("ui_bag/btnBack");
    WaitForGone("ui_bag");

    // Logging in again finds all of it as it was left.
    LogIn();
    EXPECT_EQ(Clients().CClothGroups().CurGroupID(), kStageOutfit);
    EXPECT_EQ(std::ranges::count(Clients().CClothGroups().GetCurrentEquipedClothByID(0), kHoodie), 1);
    EXPECT_FALSE(Stack(kStarterPack));
    EXPECT_EQ(Clients().CItem().GetItemAllCount(salvage->ItemID()), salvageLeft);
    EXPECT_EQ(Gold(), gold + 2000);
    WaitUntil([] { return std::ranges::count(CapitalLook(), kDress) == 1; });
    Tap(BagIcon());
    OpenedBag(*this);
    StepSeconds(1);  // the panel slides in
    EXPECT_EQ(BagWnd(*this).CurrSelectGroupID(), kStageOutfit);
    EXPECT_EQ(Text("ui_bag/labCurrSort"), "Quality  Descending");
    EXPECT_TRUE(IsShown(fmt::format("ui_bag/{}/spriteEquipped", kDress)));
    Shot("again");
}

Rect ScreenRectOf(std::string_view path) {
    const std::vector<Node*> nodes = FindNodes(path);
    if (nodes.empty()) throw Error(fmt::format("nothing is at {}", path));
    return ScreenRect(*nodes.front()->GetComponent<Frame>());
}

bool Holds(const Rect& outer, const Rect& inner) {
    constexpr float kRounding = 1;
    return inner.x >= outer.x - kRounding && inner.y >= outer.y - kRounding &&
           inner.Max().x <= outer.Max().x + kRounding && inner.Max().y <= outer.Max().y + kRounding;
}

/// The sizes at which the tab bars' labels are drawn, once each.
std::set<float> TabFontSizes() {
    std::set<float> sizes;
    for (const char* bar : {"ui_bag/mainTagManager", "ui_bag/fashionTagManager", "ui_bag/jewelryTwoTag"}) {
        for (const Label* label : ShownLabels(bar)) sizes.insert(label->Layout().format.fontSize);
    }
    return sizes;
}

TEST_F(Journey, BagPanelFitsTheScreen) {
    for (const auto& [language, size] :
         {std::pair(Language::English, ScreenSize()), std::pair(Language::Chinese, kWideScreen)}) {
        SCOPED_TRACE(size.width);
        ChooseLanguage(language);
        LogIn();
        Resize(size);
        const Rect screen{0, 0, float(size.width), float(size.height)};
        Tap(BagIcon());
        OpenedBag(*this);
        StepSeconds(1);  // the panel slides in

        // All of the panel is in sight, and its list ends above the outfit bar.
        const Rect panel = ScreenRectOf("ui_bag/twPosInfo");
        EXPECT_TRUE(Holds(screen, panel));
        for (const char* part :
             {"ui_bag/btnSort", "ui_bag/springPanel", "ui_bag/tagView", "ui_bag/group4", "ui_bag/btnSaveGroup"}) {
            EXPECT_TRUE(Holds(panel, ScreenRectOf(part))) << part;
        }
        for (const Label* label : ShownLabels("ui_bag/twPosInfo")) {
            EXPECT_TRUE(Holds(panel, ScreenRect(*label))) << label->PlainText();
        }
        EXPECT_GE(ScreenRectOf("ui_bag/tagView").y, ScreenRectOf("ui_bag/btnSaveGroup").Max().y);

        // Every tab shows its text at the same size, and so does the sort button with the longest pair of keys.
        const std::set<float> clothesTabs = TabFontSizes();
        TapText(Localize("饰品"), "ui_bag/mainTagManager");
        WaitUntil([&] { return BagWnd(*this).CurrMainFilter() == ItemBagFilter_Main::Jewelry; });
        std::set<float> sizes = TabFontSizes();
        sizes.insert(clothesTabs.begin(), clothesTabs.end());
        EXPECT_EQ(sizes.size(), 1u) << testing::PrintToString(sizes);
        Label& sortKeys = *Find("ui_bag/labCurrSort").GetComponent<Label>();
        sortKeys.SetText(fmt::format("{}  {}", Localize("获得时间"), Localize("降序")));
        Step();
        EXPECT_EQ(sortKeys.Layout().format.fontSize, sortKeys.FontSize());

        // Coming back to the clothes keeps all of their sub-tabs in the strip, whichever was chosen.
        TapText(Localize("服饰"), "ui_bag/mainTagManager");
        TapText(Localize("鞋子"), "ui_bag/fashionTagManager");
        TapText(Localize("饰品"), "ui_bag/mainTagManager");
        TapText(Localize("服饰"), "ui_bag/mainTagManager");
        StepSeconds(1);
        const Rect strip = ScreenRectOf("ui_bag/springPanel");
        const std::vector<Label*> subTabs = ShownLabels("ui_bag/fashionTagManager");
        EXPECT_EQ(subTabs.size(), 6u);
        for (const Label* label : subTabs) EXPECT_TRUE(Holds(strip, ScreenRect(*label))) << label->PlainText();

        // Put away, the panel is wholly out of sight.
        Tap("ui_bag/btnShrink");
        StepSeconds(1);
        EXPECT_GE(ScreenRectOf("ui_bag/twPosInfo").x, screen.Max().x);
        Tap("ui_bag/btnBack");
        WaitForGone("ui_bag");
    }
}

TEST_F(Journey, BagLeavePrompt) {
    LogIn([](Game& game, Role& role) { Sandbox::Grant(game, role, {{kGown, 1, 20}}); });
    Tap(BagIcon());
    OpenedBag(*this);
    StepSeconds(1);  // the panel slides in

    // The outfit strip belongs to the expanded panel, however it was expanded.
    Tap("ui_bag/btnShrink");
    WaitUntil([] { return !IsShown("ui_bag/clothGroupsCtrl"); });
    Tap("ui_bag/btnShrink");
    WaitFor("ui_bag/btnSaveGroup");

    // A garment that runs out while it is tried on cannot be saved from the leave prompt either, and the window stays.
    Type("ui_bag/inputFindName", "Galaxy");
    Tap("ui_bag/btnFind");
    WaitUntil([&] { return ShownItems(*this) == std::vector{kGown}; });
    Tap(fmt::format("ui_bag/{}", kGown));
    WaitUntil([&] { return BagWnd(*this).BagFittingClothsLogic().IsChangeByEquiped(); });
    WaitUntil([&] { return !Stack(kGown) && BagWnd(*this).BagFittingClothsLogic().IsHaveOverdue(); }, 30);
    const size_t saves = sandbox.Received<GameMsg_C2S_Item_UpdateClothGroup>().size();
    Tap("ui_bag/btnBack");
    WaitForText("Keep this look?");
    TapText("OK");
    WaitForText("Something you are trying on has expired, so the outfit was not saved!");
    Step(kRoundTrip);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Item_UpdateClothGroup>().size(), saves);
    EXPECT_TRUE(IsShown("ui_bag"));

    // Nor does the refused leave linger: a later save keeps the bag open.
    Tap(fmt::format("ui_bag/group{}", kStageOutfit));
    WaitForText("Save the outfit you are wearing?");
    TapText("Cancel");
    WaitUntil([&] { return BagWnd(*this).CurrSelectGroupID() == kStageOutfit; });
    EXPECT_FALSE(BagWnd(*this).BagFittingClothsLogic().IsChangeByEquiped());
    Type("ui_bag/inputFindName", "Lilac");
    Tap("ui_bag/btnFind");
    WaitUntil([&] { return ShownItems(*this) == std::vector{kHoodie}; });
    Tap(fmt::format("ui_bag/{}", kHoodie));
    WaitUntil([&] { return BagWnd(*this).BagFittingClothsLogic().IsChangeByEquiped(); });
    Tap("ui_bag/btnSaveGroup");
    WaitForText("Look saved!");
    StepSeconds(1);
    EXPECT_TRUE(IsShown("ui_bag"));

    // Saving the worn outfit on the way to another leaves the fitting on the one shown, so that its next save keeps
    // its own clothes.
    Tap("ui_bag/group0");
    WaitUntil([&] { return BagWnd(*this).CurrSelectGroupID() == 0; });
    Type("ui_bag/inputFindName", "Lilac");
    Tap("ui_bag/btnFind");
    WaitUntil([&] { return ShownItems(*this) == std::vector{kHoodie}; });
    Tap(fmt::format("ui_bag/{}", kHoodie));
    WaitUntil([&] { return BagWnd(*this).BagFittingClothsLogic().IsChangeByEquiped(); });
    Tap(fmt::format("ui_bag/group{}", kStageOutfit));
    WaitForText("Save the outfit you are wearing?");
    TapText("OK");
    WaitForText("Look saved!");
    Step(kRoundTrip);
    EXPECT_EQ(BagWnd(*this).CurrSelectGroupID(), kStageOutfit);
    EXPECT_FALSE(BagWnd(*this).BagFittingClothsLogic().IsChangeByEquiped());
    EXPECT_TRUE(Clients().CClothGroups().IsInCurrentClothGroup(kHoodie));
    const auto pieces = [](uint8_t group) {
        std::map<ItemCoustum_2rdType, int64_t> pieces;
        for (const auto& [part, piece] : Clients().CClothGroups().ClothGroups().at(group).dicCloths) {
            if (piece.singleID != 0) pieces[part] = piece.singleID;
        }
        return pieces;
    };
    ASSERT_NE(pieces(0), pieces(kStageOutfit));
    EXPECT_EQ(BagWnd(*this).BagFittingClothsLogic().GetConvertClothGroupInfo(), pieces(kStageOutfit));
}

TEST_F(Journey, BagOutfitNotice) {
    constexpr uint32_t kShoulderStar = 81101;
    LogIn([](Game& game, Role& role) {
        Sandbox::Grant(game, role, {{kShoulderStar, 1, 20}});
        Sandbox::ChangeBag(game, role, [](Sandbox::Bag& bag) {
            bag.outfits[bag.wornOutfit][ItemCoustum_2rdType::RightShoulder] = bag.StackOf(kShoulderStar);
        });
    });
    ASSERT_TRUE(Clients().CClothGroups().IsInCurrentClothGroup(kShoulderStar));
    Tap(BagIcon());
    OpenedBag(*this);
    Tap(fmt::format("ui_bag/group{}", kStageOutfit));
    WaitUntil([&] { return BagWnd(*this).CurrSelectGroupID() == kStageOutfit; });
    Tap("ui_bag/btnBack");
    WaitForText("Wear this outfit?");

    // The worn piece runs out while the player makes up their mind: the server's notice of the changed outfit is no
    // saved look, and the bag stays open under its question.
    WaitUntil([] { return !Clients().CClothGroups().IsInCurrentClothGroup(kShoulderStar); }, 30);
    Step(kRoundTrip);
    EXPECT_FALSE(Shows("Look saved!"));
    EXPECT_TRUE(IsShown("ui_bag"));
    TapText("OK");
    WaitForGone("ui_bag");
    EXPECT_EQ(Clients().CClothGroups().CurGroupID(), kStageOutfit);
}

TEST_F(Journey, BagTabsAfterReopening) {
    LogIn();
    // The avatars that windows show stand in a row of their own, out of sight.
    const auto previews = [] {
        return UIPlayerManager::CuurUIPlayerManager()->GetNode().Find("Root/PlayerPosRoot")->Children().size();
    };
    const size_t previewsBefore = previews();
    Tap(BagIcon());
    OpenedBag(*this);
    // The avatar keeps its proportions: the wide camera's picture is cut to the frame, not squeezed into it.
    const Picture& portrait = *Find("ui_bag/characterCtrl").GetComponent<UICharacterTextureCtrl>()->ui_Tx;
    WaitUntil([&] { return portrait.GetTexture() != nullptr; });
    const Vec2 picture = portrait.Uv().Size() * Vec2(portrait.GetTexture()->Width(), portrait.GetTexture()->Height());
    EXPECT_NEAR(picture.x / picture.y, portrait.Width() / portrait.Height(), 0.01f);
    TapText("Accessories", "ui_bag/mainTagManager");
    // The accessories' strip starts where the clothes' strip does, so all of its sub-tabs are in sight.
    for (const char* tab : {"All", "Headwear", "Handwear", "Others"}) {
        WaitUntil([&] { return Shows(tab, "ui_bag/jewelryTwoTag"); });
    }
    TapText("Headwear", "ui_bag/jewelryTwoTag");
    WaitUntil([&] {
        const auto& items = BagWnd(*this).CurrTagItems();
        return !items.empty() &&
               std::ranges::all_of(items, [](const auto& item) { return item->IsHeadwearOfJewelry(); });
    });
    Tap("ui_bag/btnBack");
    WaitForGone("ui_bag");

    // Hiding puts every sub-tab back to All, and the accessories bar says so too.
    StepSeconds(3);
    const std::map<std::string, int> bundles = BundleLoader::Instance().ReferenceCounts();
    const int textures = RenderTexture::LiveTemporaries();
    Tap(BagIcon());
    OpenedBag(*this);
    TapText("Accessories", "ui_bag/mainTagManager");
    WaitUntil([&] { return BagWnd(*this).CurrMainFilter() == ItemBagFilter_Main::Jewelry; });
    const auto& tabs = Find("ui_bag/jewelryTwoTag").GetComponent<UI_TagManager>()->TagArray();
    ASSERT_EQ(tabs.size(), 4u);
    EXPECT_TRUE(tabs[0].m_Cell->m_Selected->IsActiveSelf());
    EXPECT_FALSE(tabs[1].m_Cell->m_Selected->IsActiveSelf());
    Client::ItemDataList jewelry;
    Clients().CItem().GetFilteredBagOfJewelry(jewelry, ItemBagFilter_Jewelry::All);
    EXPECT_EQ(BagWnd(*this).CurrTagItems().size(), jewelry.size());

    // A visit with a fitting and another outfit gives back all it took: the avatar's picture, the icons and the rows.
    Tap(fmt::format("ui_bag/group{}", kStageOutfit));
    WaitUntil([&] { return BagWnd(*this).CurrSelectGroupID() == kStageOutfit; });
    Tap("ui_bag/group0");
    WaitUntil([&] { return BagWnd(*this).CurrSelectGroupID() == 0; });
    Type("ui_bag/inputFindName", "Lilac");
    Tap("ui_bag/btnFind");
    WaitUntil([&] { return ShownItems(*this) == std::vector{kHoodie}; });
    for (int tap = 0; tap < 2; ++tap) Tap(fmt::format("ui_bag/{}", kHoodie));
    EXPECT_FALSE(BagWnd(*this).BagFittingClothsLogic().IsChangeByEquiped());
    Tap("ui_bag/btnBack");
    WaitForGone("ui_bag");
    StepSeconds(3);  // as long as before the first count
    // The capital's walkers come and go meanwhile, and a cell keeps its quality border for its life; what a visit
    // takes is windows and icons.
    const auto isBags = [](const std::string& bundle) {
        return bundle.starts_with("ui/") || bundle.starts_with("image/itemicon/");
    };
    std::map<std::string, int> changed;
    const std::map<std::string, int> after = BundleLoader::Instance().ReferenceCounts();
    for (const auto& [bundle, count] : after) {
        const auto before = bundles.find(bundle);
        if (isBags(bundle) && (before == bundles.end() || before->second != count)) changed[bundle] = count;
    }
    for (const auto& [bundle, count] : bundles) {
        if (isBags(bundle) && !after.contains(bundle)) changed[bundle] = 0;
    }
    EXPECT_THAT(changed, testing::IsEmpty());
    EXPECT_EQ(RenderTexture::LiveTemporaries(), textures);
    EXPECT_EQ(previews(), previewsBefore);
}

TEST_F(Journey, BagSalvageCancelled) {
    LogIn();
    Tap(BagIcon());
    OpenedBag(*this);
    TapText("Items", "ui_bag/mainTagManager");
    StepSeconds(1);  // the panel slides in

    // A salvage from a cell that is called off leaves nothing behind for the next one.
    const Client::ItemDataPtr horns = Salvage();
    ASSERT_EQ(horns->ItemID(), kHorn);
    Tap(fmt::format("ui_bag/{}/btnResolve", kHorn));
    WaitFor("ui_item_resolve/btnCancel");
    Tap("ui_item_resolve/btnCancel");
    WaitForGone("ui_item_resolve");

    // The quick window's salvage, with the bag open behind it, shows what it gave: five stardust for the hoodie.
    Tap("ui_bag/btnResolve");
    WaitFor("ui_quick_resolve/leftWrapContent/item0/labName");
    auto& window = *Find("ui_quick_resolve").GetComponent<UI_QuickResolveWnd>();
    window.OnResolveItemOkClick(EResolveClickType::ChooseItem, Stack(kHoodie)->SingleID(), 1);
    Tap("ui_quick_resolve/btnResolve");
    WaitFor("ui_item_reward/0/txIcon");
    StepSeconds(0.5);
    EXPECT_EQ(FindNodes("ui_item_reward/itemRoot/txIcon").size(), 1u);
    EXPECT_TRUE(Shows("x5", "ui_item_reward/0"));
}

TEST_F(Journey, BagCards) {
    constexpr uint16_t kCrowdFavourite = 4;
    constexpr uint32_t kPetalRain = 2;
    const uint32_t roleId = LogIn();
    ASSERT_FALSE(Clients().CAttainment().GetTitleInfoById(kCrowdFavourite));
    Tap(BagIcon());
    OpenedBag(*this);
    TapText("Items", "ui_bag/mainTagManager");
    StepSeconds(1);  // the panel slides in
    Type("ui_bag/inputFindName", "Card:");
    Tap("ui_bag/btnFind");
    WaitUntil([&] { return ShownItems(*this) == std::vector{kTitleCard, kBackdropCard}; });

    // A tap on an item that cannot be worn shows it in its window.
    Tap(fmt::format("ui_bag/{}", kTitleCard));
    WaitFor("ui_item_info/labName");
    StepSeconds(1);  // past the guard against a double tap
    Tap("ui_item_info/btnClose");
    WaitForGone("ui_item_info");

    // A title card: both pieces are used, the title is the role's and the reward window shows it.
    WaitFor(fmt::format("ui_bag/{}/btnUse", kTitleCard));
    Tap(fmt::format("ui_bag/{}/btnUse", kTitleCard));
    WaitFor("ui_use_comm_tips/btnUse");
    EXPECT_EQ(Text("ui_use_comm_tips/inputCount"), "2");
    Tap("ui_use_comm_tips/btnUse");
    WaitFor("ui_item_reward/0");
    EXPECT_TRUE(Shows("x2", "ui_item_reward/0"));
    EXPECT_TRUE(Shows("7d", "ui_item_reward/0"));
    EXPECT_FALSE(Stack(kTitleCard));
    WaitUntil([&] { return Clients().CAttainment().GetTitleInfoById(kCrowdFavourite).has_value(); });
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");

    // A backdrop card unlocks its backdrop.
    Tap("ui_bag/btnFind");
    WaitUntil([&] { return ShownItems(*this) == std::vector{kBackdropCard}; });
    Tap(fmt::format("ui_bag/{}/btnUse", kBackdropCard));
    Tap("ui_use_comm_tips/btnUse");
    WaitFor("ui_item_reward/0");
    EXPECT_TRUE(Shows("x1", "ui_item_reward/0"));
    Shot("backdrop");
    WaitUntil([&] { return std::ranges::count(Clients().CPlayer().Beautify().UnlockBackGround, kPetalRain) == 1; });
    EXPECT_FALSE(Stack(kBackdropCard));
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");

    // Both stay after logging in again.
    LogIn();
    EXPECT_TRUE(Clients().CAttainment().GetTitleInfoById(kCrowdFavourite));
    EXPECT_EQ(std::ranges::count(Clients().CPlayer().Beautify().UnlockBackGround, kPetalRain), 1);
    EXPECT_FALSE(Stack(kTitleCard));
    sandbox.Run([&](Game& game) { EXPECT_FALSE(Sandbox::CountOf(*game.GetStore().FindRole(roleId), kBackdropCard)); });
}

TEST(GiftCounts, TheSliderCountsHalvesToEvenAndATypedCountIsHeldToWhatThePlayerHas) {
    EXPECT_EQ(UI_UseGiftBase::CountAt(0.5f, 5), 2u);
    EXPECT_EQ(UI_UseGiftBase::CountAt(0.7f, 5), 4u);
    EXPECT_EQ(UI_UseGiftBase::CountAt(1, 99), 99u);
    struct Case {
        const char* text;
        uint32_t owned;
        uint8_t count;
    };
    for (const Case& c : {Case{"200", 5, 5},
                          {"abc", 5, 1},
                          {"0", 5, 1},
                          {"150", 300, 150},
                          {"300", 300, 1},
                          {"3x", 9, 1},
                          {"", 9, 1}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UI_UseCommTipsWnd::TypedCount(c.text, c.owned), c.count);
    }
    // Decomposition counts are held to the stack, and what is no number counts as nothing, which is 1.
    for (const Case& c : {Case{"0", 9, 1}, {"x", 9, 1}, {"40", 9, 9}, {"5", 9, 5}, {"250", 400, 250}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UI_ItemResolveWnd::TypedCount(c.text, c.owned), c.count);
    }
}

}  // namespace
}  // namespace Testing
