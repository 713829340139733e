#include <gmock/gmock.h>

#include <cmath>

#include "commons/items/ClientItem.h"
#include "commons/items/ItemMessages.h"
#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_roulette.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/HitArea.h"
#include "features/luckyclub/ClientLuckyClub.h"
#include "features/luckyclub/LuckyClubMessages.h"
#include "features/luckyclub/ui/UI_ClothShopWnd.h"
#include "features/luckyclub/ui/UI_ExchangeShopWnd.h"
#include "features/luckyclub/ui/UI_MagazineWnd.h"
#include "features/luckyclub/ui/UI_WishWnds.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/luckyclub/WishHelpers.h"
#include "sandbox/room/Company.h"
#include "sandbox/server/Session.h"
#include "tests/journeys/harness/Contrast.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/ReadyMadeRole.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Testing {
namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Modules::Network;
using Sandbox::Game;
using Sandbox::Role;

/// More of the troupe, who wish later on.
constexpr const char* kWishers[] = {"Lumi", "Pax", "Suki", "Vero"};
constexpr uint32_t kWishChip = 1008, kStarChip = 1009, kStarLuckyStone = 11, kLuckyStone = 12;
/// The girl's pieces of the first outfit: hair for 3 chips.
constexpr uint32_t kStarHair = 50003;
/// The outfit magazine of the hooded top and the mascot suit.
constexpr uint16_t kHoodMagazine = 3;
constexpr uint32_t kWhiteHood = 50501, kPinkBear = 50601;
/// The roulette's offer of a star chip for ten star lucky stones.
constexpr uint16_t kStarChipOffer = 2;
constexpr uint32_t kStarlightEgg = 2004;

const Exhibit kRouletteShop(UIFlag::ui_exchange_shop, [](Player&) {
    UI_ExchangeShopWnd::CreateWnd(EExchangeShopType::EExchangeShopType_Roulette);
});
const Exhibit kSalvageShop(
    UIFlag::ui_exchange_shop,
    [](Player&) { UI_ExchangeShopWnd::CreateWnd(EExchangeShopType::EExchangeShopType_Decompose); }, "salvage");
const Exhibit kJewelleryRewards(UIFlag::ui_magazine_reward, [](Player&) {
    Client::MagazineList list;
    Clients().CItem().GetMagazineDataListByType(list, EMagazineType::Jewelry);
    UI_MagazineRewardWnd::CreateWnd(list);
});

uint32_t CountOf(uint32_t itemId) {
    return Clients().CItem().GetItemAllCount(itemId);
}

/// A balance for the currencies, a count in the bag for anything else.
int64_t AmountOf(uint32_t itemId) {
    const auto role = Clients().CPlayer().RoleInfo();
    switch (itemId) {
        case 1: return role->GoldCount;
        case 2: return role->PtCount;
        case 3: return role->GemCount;
        default: return CountOf(itemId);
    }
}

// Ten draws take nine lucky stones: a player who holds fewer is told that she lacks the stone, as the wheel's buttons
// show it, rather than money, which she has; and nothing is asked of the server.
TEST_F(Journey, LuckyWheelNamesTheStoneThatTenDrawsLack) {
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn();
        ASSERT_LT(CountOf(kLuckyStone), 9u);
        UIManager::ShowUISync(UIFlag::ui_lucky_turning);
        WaitFor("ui_lucky_turning/btnTurnTen");
        sandbox.ForgetReceived();
        Tap("ui_lucky_turning/btnTurnTen");
        const std::string stone = Common::Config_t_item::Instance()->GetConfig(kLuckyStone)->f_Name();
        WaitForText(Utility::Text::FormatLocalized("你的{0}不足!", stone));
        EXPECT_FALSE(Shows(Engine::Localize("货币不足!"), "ui_message_tips"));
        EXPECT_TRUE(sandbox.Received<GameMsg_C2S_LuckClub_RouletteCall>().empty());
        StepSeconds(0.3);
        Shot(language == Language::English ? "en" : "zh");
    }
}

TEST_F(Journey, LuckyClub) {
    LogIn([](Game& game, Role& role) {
        Sandbox::FoundClub(game, role, "Stars", "");
        Sandbox::AddWishHelper(game, role);
        Sandbox::Club& club = *game.GetStore().Section<Sandbox::Clubs>().Of(role.id);
        for (const char* name : kWishers) {
            Role& member = Sandbox::SimulatedRoleNamed(game, name, SexType::Girl);
            club.members.emplace_back(member.id, game.NowSeconds());
            member.Section<Sandbox::ClubMember>() = {club.info.m_nID, club.info.m_strName};
        }
        Sandbox::Grant(game, role, {{kWishChip, 5}, {kStarLuckyStone, 12}, {kWhiteHood, 1}, {kPinkBear, 1}});
    });

    // Some slot on the path shows a picture.
    const auto showsPicture = [](std::string_view path) {
        return std::ranges::any_of(FindNodes(path), [](Node* node) {
            const Handle<Common::TextureCtrl> slot = node->GetComponent<Common::TextureCtrl>();
            return node->IsActiveInWorld() && slot && slot->GetTexture();
        });
    };

    // The free spin: the wheel stops on the slot that it won, which the server chose.
    UIManager::ShowUISync(UIFlag::ui_lucky_surpise_club);
    Tap("ui_lucky_surpise_club/btnLuckyTurning");
    WaitForText("This spin is free");
    WaitUntil([&] { return showsPicture("ui_lucky_turning/txCtrl"); });
    Shot("wheel");
    // The ten draws' cost stands out from its gold button as the caption does, and the strip under the shop's button
    // lies back as a backdrop, with nothing in it that stands out as a tab or a button would.
    EXPECT_GE(ContrastUnder(*this, Find("ui_lucky_turning/labTurnTenPrice")), kReadableContrast);
    EXPECT_LT(ContrastUnder(*this, Find("ui_lucky_turning/txCtrl")), kReadableContrast);
    // The help tells of what the page has: the prizes are the wheel's own slots.
    Tap("ui_lucky_turning/btnHelp");
    WaitFor("ui_help");
    EXPECT_THAT(Text("ui_help/labContent"), testing::HasSubstr("ten slots on the wheel"));
    EXPECT_EQ(FindNodes("ui_lucky_turning/rotatByBg/txIcon").size(), 10u);
    Tap("ui_help/btnClose");
    WaitForGone("ui_help");
    const std::vector<ItemInfo>& prizes = Common::Config_t_roulette::Instance()->GetConfig(1)->GetItemInfoList();
    std::vector<int64_t> before;
    for (const ItemInfo& prize : prizes) before.push_back(AmountOf(prize.m_nItemID));
    sandbox.ForgetReceived();
    Tap("ui_lucky_turning/btnTurnOne");
    WaitFor("ui_item_reward");
    const auto calls = sandbox.Received<GameMsg_C2S_LuckClub_RouletteCall>();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].m_nCallTimes, 0);
    const float angle = Find("ui_lucky_turning/rotatByBg").LocalEuler().z;
    const int slot = static_cast<int>(std::lround(std::fmod(angle + 3600.0f, 360.0f) / 36.0f)) % 10;
    EXPECT_NEAR(std::fmod(angle + 3600.0f, 36.0f), 0.0f, 0.5f) << angle;
    EXPECT_EQ(AmountOf(prizes.at(slot).m_nItemID), before.at(slot) + prizes.at(slot).m_nCount) << "slot " << slot;
    Shot("spun");
    EXPECT_FALSE(Clients().CLClub().IsHaveFree());
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    // With the free spin spent, the one draw's cost shows on its pink button, as readable.
    EXPECT_GE(ContrastUnder(*this, Find("ui_lucky_turning/labTurnOnePrice")), kReadableContrast);
    Shot("priced");

    // A paid spin blocks input while the wheel turns; a window that hides mid-spin takes the block away with it, and
    // the prizes still show.
    // It takes a lucky stone, as the stone says, and no gems.
    const int64_t stones = AmountOf(kLuckyStone), gems = AmountOf(3);
    Tap("ui_lucky_turning/btnTurnOne");
    WaitUntil([] { return IsShown("EmptyMask"); });
    EXPECT_EQ(AmountOf(kLuckyStone), stones - 1);
    EXPECT_EQ(AmountOf(3), gems);
    Find("ui_lucky_turning").GetComponent<UIPanelBase>()->Close();
    WaitFor("ui_item_reward");
    EXPECT_FALSE(IsShown("EmptyMask"));
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_LuckClub_RouletteCall>().back().m_nCallTimes, 1);
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    UIManager::ShowUISync(UIFlag::ui_lucky_turning);
    WaitFor("ui_lucky_turning/btnExchangeMall");

    // The roulette's exchange shop: ten star lucky stones for a star chip, after a confirmation.
    Tap("ui_lucky_turning/btnExchangeMall");
    WaitFor("ui_exchange_shop/" + std::to_string(kStarChipOffer));
    // Its boxes and chips, used up once had, say nothing of days beside their prices.
    EXPECT_FALSE(Shows("Permanent", "ui_exchange_shop"));
    const uint32_t starChips = CountOf(kStarChip);
    Tap("ui_exchange_shop/" + std::to_string(kStarChipOffer) + "/btnExchange");
    Tap("ui_consum_tips/btnOk");
    WaitForText("Traded");
    WaitUntil([&] { return CountOf(kStarChip) == starChips + 1; });
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ExchangeShop_Exchange>().back().m_nID, kStarChipOffer);
    Shot("exchanged");
    Tap("ui_item_reward/btnOk");
    Tap("ui_exchange_shop/btnClose");
    Tap("ui_lucky_turning/btnBack");

    // The happy eggs: the one chosen dresses the model and says what it can give; the choice is kept by its item,
    // through a switch to the other sex's eggs and back.
    Tap("ui_lucky_surpise_club/btnColoredEggs");
    WaitForText("Moonlight Egg");
    Tap("ui_happy_egg/egg1");
    Tap("ui_happy_egg/spriteSex");
    Tap("ui_happy_egg/spriteSex");
    WaitForText("Moonlight Egg");
    EXPECT_TRUE(IsShown("ui_happy_egg/egg1/spriteSelect"));
    EXPECT_FALSE(IsShown("ui_happy_egg/egg0/spriteSelect"));
    // A price's figure stands right beside its gem, and a slot without an egg says so.
    const Engine::Rect gem = ScreenRect(*Find("ui_happy_egg/egg0/spriteCurrency").GetComponent<Engine::Frame>());
    const Engine::Rect figure = *TextRect(*Find("ui_happy_egg/egg0/labPrice").GetComponent<Engine::Label>());
    EXPECT_LE(figure.x - gem.Max().x, 10);
    EXPECT_TRUE(Shows("No egg here yet", "ui_happy_egg/egg2"));
    Shot("eggs");
    Tap("ui_happy_egg/btnPreview");
    WaitFor("ui_reward_preview");
    Shot("happyEgg");
    Tap("ui_reward_preview/btnMask");
    // An egg is bought through quick buy.
    Tap("ui_happy_egg/egg0/btnBuy");
    WaitFor("ui_quick_buy/btnBuy");
    Tap("ui_quick_buy/btnBuy");
    WaitUntil([] { return !IsShown("ui_quick_buy") || IsShown("ui_quick_buy/buyTips/btnOk"); });
    if (IsShown("ui_quick_buy/buyTips/btnOk")) Tap("ui_quick_buy/buyTips/btnOk");
    WaitUntil([] { return CountOf(kStarlightEgg) == 1; });
    Tap("ui_happy_egg/btnBack");
    Tap("ui_lucky_surpise_club/btnBack");

    // The clothing shop: the first outfit's hair for three wish chips.
    UI_ClothShopWnd::CreateWnd();
    WaitFor("ui_cloth_shop/characterCtrl");
    EXPECT_EQ(Text("ui_cloth_shop/labTitle"), "Boutique") << "titled as the button that opens it";
    Tap("ui_cloth_shop/cloth0");
    EXPECT_TRUE(Shows("3", "labPrice"));
    // The wheel's prizes may have added some to the five granted.
    const uint32_t chipsBefore = CountOf(kWishChip);
    ASSERT_GE(chipsBefore, 5u);
    EXPECT_EQ(Text("ui_cloth_shop/chip0/labCount"), std::to_string(chipsBefore));
    Tap("ui_cloth_shop/btnExchange");
    WaitForText("Traded!");
    WaitUntil([] { return CountOf(kStarHair) == 1; });
    EXPECT_EQ(CountOf(kWishChip), chipsBefore - 3);
    EXPECT_EQ(Text("ui_cloth_shop/chip0/labCount"), std::to_string(chipsBefore - 3)) << "the chips spent show at once";
    Shot("clothShop");
    Tap("ui_item_reward/btnOk");

    // A wish to the troupe, which the troupe's simulated member grants; the gift is in the diary.
    Tap("ui_cloth_shop/btnWish");
    TapText("To Troupe");
    Tap("ui_push_wish/chip0");
    Tap("ui_push_wish/btnOk");
    WaitForText("Your wish went to your troupe");
    Shot("wished");
    Tap("ui_push_wish/btnCancel");
    WaitUntil([] { return Clients().CLClub().AllWishDiary && !Clients().CLClub().AllWishDiary->empty(); });
    EXPECT_EQ(CountOf(kWishChip), chipsBefore - 2);
    // Four more of the troupe wish: the list holds more wishes than it has cells, and shows the rest as it scrolls.
    sandbox.Run([](Game& game) {
        for (const char* name : kWishers) {
            Role& member = Sandbox::SimulatedRoleNamed(game, name, SexType::Girl);
            Sandbox::Session& session = game.OpenSession();
            session.Enter(member);
            session.Request(
                GameMsg_C2S_ClothingShop_Wish::Of(EClothingShopType::EClothingShopType_DanceTroupe, kWishChip));
            session.Close();
        }
    });
    const auto wishers = [this] {
        std::vector<std::string> names;
        if (!IsShown("ui_wish_list/wrapContentEyHelper")) return names;
        for (Node* cell : Find("ui_wish_list/wrapContentEyHelper").Children()) {
            if (!cell->IsActiveInWorld()) continue;
            for (Label* label : cell->GetComponentsInTree<Label>()) {
                if (label->GetNode().Name() != "labName") continue;
                // A name may come with marks that keep it whole.
                for (const std::string_view name : {"Stella", "Lumi", "Pax", "Suki", "Vero"}) {
                    if (label->Text().ends_with(name)) names.emplace_back(name);
                }
            }
        }
        return names;
    };
    // The client keeps the list it last had for a while.
    StepSeconds(Clients().CLClub().RefreshWishListCD + 1);
    Tap("ui_cloth_shop/btnWishList");
    TapText("Club");
    WaitUntil([&] { return wishers().size() == 4; });
    EXPECT_THAT(wishers(), testing::UnorderedElementsAre("Stella", "Lumi", "Pax", "Suki"));
    Shot("wishList");
    // The player's own wish cannot be given to: its give button takes no touch, where the others' do.
    for (Node* cell : Find("ui_wish_list/wrapContentEyHelper").Children()) {
        if (!cell->IsActiveInWorld()) continue;
        bool isOwn = false;
        for (Label* label : cell->GetComponentsInTree<Label>())
            isOwn |= label->GetNode().Name() == "labName" && label->Text().ends_with("Stella");
        EXPECT_EQ(cell->Find("btnSend")->GetComponent<HitArea>()->IsEnabled(), !isOwn);
    }
    Drag("ui_wish_list/view", {-900, 0});
    WaitUntil([&] { return std::ranges::count(wishers(), "Vero") == 1; });
    EXPECT_EQ(std::ranges::count(wishers(), "Stella"), 0);
    Shot("wishListScrolled");
    Tap("ui_wish_list/btnClose");
    WaitForGone("ui_wish_list");
    Tap("ui_cloth_shop/btnDiary");
    WaitForText("gave you this");
    Shot("diary");
    Tap("ui_wish_diary/btnClose");
    WaitForGone("ui_wish_diary");
    EXPECT_TRUE(Clients().CLClub().AllWishDiary->front().m_bGotReward);
    Tap("ui_cloth_shop/btnClose");

    // A magazine of two pieces that the player owns for good gives its reward.
    UI_MagazineWnd::CreateWnd();
    // Each magazine shows its cover, the one for the player's sex.
    WaitUntil([&] { return showsPicture("ui_magazine/newCtrl/icon"); });
    Shot("magazineNew");
    // The cover and its parts, with the arrows that show, stand in the middle of the page: arrows and parts that the
    // magazine has none of take no room.
    {
        float left = 1e9f, right = -1e9f;
        const auto take = [&](const Node& node) {
            const Engine::Rect drawn = ScreenRect(*node.GetComponent<Engine::Frame>());
            left = std::min(left, drawn.x);
            right = std::max(right, drawn.x + drawn.width);
        };
        for (const char* piece : {"btnLeft", "icon", "btnRight"})
            for (Node* node : FindNodes(fmt::format("ui_magazine/newCtrl/{}", piece))) take(*node);
        for (int index = 0; index < 5; ++index)
            for (Node* node : FindNodes(fmt::format("ui_magazine/newCtrl/newPart{}", index)))
                if (IsShown(*node)) take(*node);
        const Engine::Rect page = ScreenRect(*Find("ui_magazine/newCtrl").GetComponent<Engine::Frame>());
        EXPECT_NEAR((left + right) / 2, page.x + page.width / 2, 6) << "from " << left << " to " << right;
    }
    // The count beside Exchange is of magazine coupons, and shows their picture: beside the gold coin's, a new player
    // with thousands of gold read "0".
    EXPECT_EQ(Find("ui_magazine/spriteCoin").GetComponent<Sprite>()->SpriteName(),
              Utility::Text::GetCurrencyIconNameByCommonAtlas(eConsumeItemType::Magazine));
    TapText("Outfits");
    WaitFor("ui_magazine/clothsCtrl/btnReward");
    WaitUntil([&] { return showsPicture("ui_magazine/clothsCtrl/icon"); });
    // The red dot of a reward to take sits on its button's corner, clear of the words.
    for (Node* button : FindNodes("ui_magazine/clothsCtrl/btnReward")) {
        const std::optional<Engine::Rect> dot = RedDotRect(*button);
        ASSERT_TRUE(dot) << button->Path() << " has no red dot";
        const Engine::Label* caption = nullptr;
        for (const Engine::Label* label : ShownLabels(button->Path()))
            if (ShowsWords(*label)) caption = label;
        ASSERT_TRUE(caption);
        EXPECT_FALSE(TextRect(*caption)->Overlaps(*dot)) << "the dot of " << button->Path() << " lies on its words";
    }
    Shot("magazineOutfits");
    UI_MagazineWnd& magazines = *Find("ui_magazine").GetComponent<UI_MagazineWnd>();
    Client::MagazineList outfits;
    Clients().CItem().GetMagazineDataListByType(outfits, EMagazineType::Cloths);
    const auto hood = std::ranges::find(outfits, kHoodMagazine, [](const auto& entry) { return entry->index; });
    ASSERT_NE(hood, outfits.end());
    magazines.ShowRewardCtrl(*hood);
    Tap("ui_magazine/rewardCell/btnGetReward");
    WaitFor("ui_item_reward");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Item_GetMagazineReward>().back().m_nMagazineID, kHoodMagazine);
    Shot("magazine");
}

/// Stella's troupe, which Orion has joined; each has wish chips to give the other.
void OneTroupe(Game& game, Role& role) {
    game.State<Sandbox::Company>().isExpected = false;
    Sandbox::Grant(game, role, {{kWishChip, 5}});
    if (role.name != Duet::kFirstName) return;
    Sandbox::FoundClub(game, role, "Stars", "");
    Sandbox::Club& club = *game.GetStore().Section<Sandbox::Clubs>().Of(role.id);
    Role& second = ReadyMadeRole(game, Duet::kSecondName);
    club.members.emplace_back(second.id, game.NowSeconds());
    second.Section<Sandbox::ClubMember>() = {club.info.m_nID, club.info.m_strName};
}

void OpenClothShop(Journey& player) {
    if (IsShown("ui_cloth_shop")) return;
    UI_ClothShopWnd::CreateWnd();
    player.WaitFor("ui_cloth_shop/btnWish");
}

/// Wishes for the first chip of the list in the troupe.
void WishToTheTroupe(Journey& player) {
    OpenClothShop(player);
    player.Tap("ui_cloth_shop/btnWish");
    player.TapText("To Troupe");
    player.Tap("ui_push_wish/chip0");
    player.Tap("ui_push_wish/btnOk");
    player.WaitForText("Your wish went to your troupe");
    player.Tap("ui_push_wish/btnCancel");
    player.WaitForGone("ui_push_wish");
}

/// Grants the named player's wish from the troupe's wish list, which shows the wish as received once more.
void GrantWishOf(Journey& player, const std::string& wisher) {
    const auto cellOf = [&]() -> Node* {
        if (!IsShown("ui_wish_list/wrapContentEyHelper")) return nullptr;
        for (Node* cell : player.Find("ui_wish_list/wrapContentEyHelper").Children()) {
            if (!cell->IsActiveInWorld()) continue;
            for (Label* label : cell->GetComponentsInTree<Label>()) {
                if (label->GetNode().Name() == "labName" && label->Text().ends_with(wisher)) return cell;
            }
        }
        return nullptr;
    };
    OpenClothShop(player);
    player.Tap("ui_cloth_shop/btnWishList");
    player.TapText("Club");
    player.WaitUntil([&] { return cellOf() != nullptr; });
    const uint32_t chips = CountOf(kWishChip);
    player.Tap(*cellOf()->Find("btnSend"));
    player.WaitForText("Given!");
    player.WaitFor("ui_item_reward");
    player.WaitUntil([&] { return CountOf(kWishChip) == chips - 1; });
    player.Shot(fmt::format("granted.by{}", Clients().CPlayer().RoleInfo()->RoleName));
    player.Tap("ui_item_reward/btnOk");
    player.WaitForGone("ui_item_reward");
    const auto wishes = Clients().CLClub().GetWishInfoListByType(EClothingShopType::EClothingShopType_DanceTroupe);
    ASSERT_TRUE(wishes);
    const auto wish =
        std::ranges::find_if(*wishes, [](const auto& entry) { return !Clients().CPlayer().IsSelf(entry->m_nRoleId); });
    ASSERT_NE(wish, wishes->end());
    EXPECT_EQ((*wish)->m_nRecvCount, 1u) << "the granted wish counts the gift at once";
    player.Tap("ui_wish_list/btnClose");
    player.WaitForGone("ui_wish_list");
}

/// The diary shows the gift of the named giver, unseen until the diary has been open.
void DiaryShowsGiftOf(Journey& player, uint32_t giverId, const std::string& giver) {
    player.WaitUntil([] { return Clients().CLClub().AllWishDiary && !Clients().CLClub().AllWishDiary->empty(); });
    const ClothingShopAssistDiary& entry = Clients().CLClub().AllWishDiary->front();
    EXPECT_EQ(entry.m_nSenderRoleID, giverId);
    EXPECT_EQ(entry.m_nSendItemType, kWishChip);
    EXPECT_FALSE(entry.m_bGotReward);
    OpenClothShop(player);
    player.Tap("ui_cloth_shop/btnDiary");
    player.WaitForText(giver);
    player.WaitForText("gave you this");
    player.Shot(fmt::format("diary.of{}", Clients().CPlayer().RoleInfo()->RoleName));
    player.Tap("ui_wish_diary/btnClose");
    player.WaitForGone("ui_wish_diary");
    EXPECT_TRUE(Clients().CLClub().AllWishDiary->front().m_bGotReward);
}

TEST_F(Journey, WishesBetweenTwoPlayers) {
    Duet duet(*this, OneTroupe);
    const uint32_t partner = duet.PartnerId();

    // Stella wishes in the troupe, and Orion, a real second player of it, grants the wish.
    duet.First([&] {
        WishToTheTroupe(*this);
        EXPECT_EQ(sandbox.Received<GameMsg_C2S_ClothingShop_Wish>().size(), 1u);
    });
    duet.Second([&] { GrantWishOf(*this, Duet::kFirstName); });
    duet.First([&] {
        WaitUntil([] { return CountOf(kWishChip) == 6; });
        DiaryShowsGiftOf(*this, partner, Duet::kSecondName);
        const auto given = sandbox.Received<GameMsg_C2S_ClothingShop_Send>();
        ASSERT_EQ(given.size(), 1u);
        EXPECT_EQ(given[0].m_nRoleID, Clients().CPlayer().RoleInfo()->RoleID);
    });

    // And the other way round: each has the other's gift in the diary.
    duet.Second([&] { WishToTheTroupe(*this); });
    duet.First([&] { GrantWishOf(*this, Duet::kSecondName); });
    duet.Second([&] {
        WaitUntil([] { return CountOf(kWishChip) == 5; });
        DiaryShowsGiftOf(*this, partner, Duet::kFirstName);
    });
}

// The club's third card stands for what is not open yet, as its look and words say: a tap tells the player so and
// opens nothing.
TEST_F(Journey, LuckyClubsCardForWhatIsNotOpenYetSaysSo) {
    LogIn();
    TapText("Lucky Club", "ui_main");
    WaitFor("ui_lucky_surpise_club/btnNotOpen");
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("Coming Soon", "ui_lucky_surpise_club/btnNotOpen"));
    EXPECT_TRUE(Shows("More fun is on its way", "ui_lucky_surpise_club/btnNotOpen"));
    Tap("ui_lucky_surpise_club/btnNotOpen");
    WaitForText("This is not open yet");
    for (const UIFlag flag : {UIFlag::ui_lucky_turning, UIFlag::ui_happy_egg})
        EXPECT_FALSE(UIManager::ContainsShowing(flag)) << EnumName(flag);
    EXPECT_TRUE(UIManager::ContainsShowing(UIFlag::ui_lucky_surpise_club));
    StepSeconds(0.3);
    Shot("notOpen");
}

// The boutique names a cost only beside a figure: until a piece is chosen there is none, and the caption stays away
// with it; the exchange button keeps its place either way.
TEST_F(Journey, LuckyClubBoutiqueNamesItsCostWithAFigure) {
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn();
        UI_ClothShopWnd::CreateWnd();
        WaitFor("ui_cloth_shop/characterCtrl");
        StepSeconds(0.3);
        const auto exchangeAt = [this] {
            return ScreenRect(*Find("ui_cloth_shop/btnExchange").GetComponent<Engine::Frame>());
        };
        const Engine::Rect exchange = exchangeAt();
        EXPECT_FALSE(IsShown("ui_cloth_shop/labCost")) << "a cost with nothing chosen";
        EXPECT_FALSE(Shows(Engine::Localize("消耗"), "ui_cloth_shop"));

        Tap("ui_cloth_shop/cloth0");
        StepSeconds(0.3);
        EXPECT_TRUE(Shows(Engine::Localize("消耗"), "ui_cloth_shop/labCost"));
        EXPECT_EQ(Text("ui_cloth_shop/labPrice"), "3");
        const Engine::Rect caption = *TextRect(*Find("ui_cloth_shop/labCost").GetComponent<Engine::Label>());
        const Engine::Rect price = *TextRect(*Find("ui_cloth_shop/labPrice").GetComponent<Engine::Label>());
        EXPECT_LT(caption.Max().x, price.x) << "the caption before its figure";
        EXPECT_FALSE(caption.Overlaps(exchangeAt()));
        EXPECT_EQ(exchangeAt(), exchange);
        Shot(language == Language::English ? "chosen.en" : "chosen.zh");

        Tap("ui_cloth_shop/cloth0");
        StepSeconds(0.3);
        EXPECT_EQ(Text("ui_cloth_shop/labPrice"), "");
        EXPECT_FALSE(IsShown("ui_cloth_shop/labCost")) << "the cost stays once the piece is put back";
        EXPECT_EQ(exchangeAt(), exchange);
    }
}

}  // namespace
}  // namespace Testing
