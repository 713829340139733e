/*
 * Feeds the bag with the server's pushes and checks what the client makes of them: totals, events,
 * red dots, magazines, tabs, sorting and the ways an item can be used. A sync fills the bag
 * quietly, while an update is compared with what was there and may announce a change or light a
 * dot. Tests that need particular kinds of items put small tables in place first, since records
 * take their kind, gene and products from there.
 */
#include "commons/items/CurrencyEvents.h"
#include "commons/items/PetItemData.h"
#include "data/tables/Config_t_chat.h"
#include "data/tables/Config_t_gift.h"
#include "data/tables/Config_t_head_frame.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_title.h"
#include "features/club/ClientDanceClub.h"
#include "tests/commons/items/BagFixture.h"
#include "tests/data/GivenTable.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {
namespace {

using testing::ElementsAre;
using Testing::GivenTable;
using testing::IsEmpty;

constexpr uint32_t kGold = 1, kHorn = 1001, kSerum = 1005, kBrush = 1006, kWishChip = 1008, kGiftPack = 2001;
constexpr uint32_t kPetTicket = 3001;

class BagStore : public BagFixture {
protected:
    // Notes the name each time the event comes, so heard shows both the order and any repeats.
    template <class Args>
    void Hear(const char* name) {
        Events().Subscribe<Args>(Bind(&listener, [this, name] { heard.push_back(name); }));
    }

    // The magazine must exist, as its record is used without a check for null.
    static EMagazineRewardState StateOf(EMagazineType type, uint16_t magazineId) {
        return Bag().GetMagazineDataByTypeAndMagazineId(type, magazineId)->RewardState;
    }

    Object listener;
    std::vector<std::string> heard;
};

TEST_F(BagStore, PagesAddUpAndARepeatedStackCountsOnce) {
    Sync({{1, kHorn, 5}});
    // Stack 2 is new and adds 2. Stack 1 is already there, so its 9 is ignored and logged: the
    // total is 5 + 2 = 7.
    Sync({{2, kHorn, 2}, {1, kHorn, 9}});
    EXPECT_TRUE(log.TakeError("Same ItemSingleID: 1"));

    ItemDataList stacks;
    Bag().GetSameItemIDInBag(kHorn, stacks);
    EXPECT_EQ(stacks.size(), 2u);
    EXPECT_EQ(Bag().GetItemAllCount(kHorn), 7u);
    EXPECT_EQ(Bag().GetItemBySingleID(1)->Count(), 5u);
}

TEST_F(BagStore, UpdatesKeepTheTotalsAndAnnounceEachItemOnceInOrder) {
    Hear<RefreshCometoloEventArgs>("serum");
    Hear<RefreshBrushEventArgs>("brush");
    Hear<RefreshPetTicketEventArgs>("ticket");
    Sync({{1, kBrush, 5}, {2, kBrush, 1}, {3, kSerum, 8}});
    // Filling the bag by a sync announces nothing.
    EXPECT_THAT(heard, IsEmpty());

    // Stack 3 turns into another item.
    Update({2, 99}, {{1, kBrush, 3}, {3, kWishChip, 2}});
    // Stack 1 went from 5 to 3 and stack 2 is gone, which leaves 3. The unknown stack 99 is passed
    // over.
    EXPECT_EQ(Bag().GetItemAllCount(kBrush), 3u);
    EXPECT_EQ(Bag().GetItemAllCount(kSerum), 0u);
    EXPECT_EQ(Bag().GetItemAllCount(kWishChip), 2u);
    EXPECT_FALSE(Bag().GetItemByItemID(kSerum));

    // Pet items come in through calls of their own, yet GetItemAllCount finds them too.
    Bag().SyncPetItemData({{4, kPetTicket, 1}});
    Bag().UpdatePetItem({}, {{4, kPetTicket, 6}});
    EXPECT_EQ(Bag().GetItemAllCount(kPetTicket), 6u);
    // The brush is named once, although one of its stacks was deleted and another changed.
    EXPECT_THAT(heard, ElementsAre("brush", "serum", "ticket"));
}

TEST_F(BagStore, CurrenciesComeFromTheRoleAndDebtPaysForNothing) {
    // Gold has no stack in the bag; its count is read from the role at the time of asking.
    Clients().CPlayer().RoleInfo()->GoldCount = 70;
    EXPECT_EQ(Bag().GetItemByItemID(kGold)->Count(), 70u);
    EXPECT_TRUE(Bag().CheckItemEnough(ItemInfo{kGold, 70}));
    EXPECT_FALSE(Bag().CheckItemEnough(ItemInfo{kGold, 71}));

    Clients().CPlayer().RoleInfo()->GoldCount = -5;
    // Counts are unsigned, and -5 taken as one would be 4294967291, enough for any price.
    EXPECT_FALSE(Bag().CheckItemEnough(ItemInfo{kGold, 1}));
    // No price at all is always met.
    EXPECT_TRUE(Bag().CheckItemEnough(std::nullopt));
}

TEST_F(BagStore, TheLongestStackIsThePermanentOneOrElseTheFirstToExpireLast) {
    // Stacks 2 and 3 both expire at 300, so the earlier in the bag wins. An expiry of 0, as in
    // stack 4 below, means permanent and beats any time.
    Sync({{1, kHorn, 1, 100}, {2, kHorn, 1, 300}, {3, kHorn, 1, 300}});
    EXPECT_EQ(Bag().GetItemByLongestTime(kHorn)->SingleID(), 2);
    Sync({{4, kHorn, 1, 0}});
    EXPECT_EQ(Bag().GetItemByLongestTime(kHorn)->SingleID(), 4);
}

TEST_F(BagStore, OnlyGainsLightTheDotsOfGiftsAndFrames) {
    constexpr uint32_t kFrameItem = 7001;
    GivenTable<Config_t_head_frame>({"f_HeadframeID", "7001"});
    // The clients start again with the frame table in place, and then need a role of their own.
    clientModule.Clear();
    clientModule.Start();
    Clients().CPlayer().SetRoleInfo({});
    Sync({{1, kGiftPack, 3}, {2, kFrameItem, 2}});

    // The gift pack falls from 3 to 2 and the frame stays at 2 with only its last field changed:
    // neither is a gain.
    Update({}, {{1, kGiftPack, 2}, {2, kFrameItem, 2, 0, true}});
    EXPECT_FALSE(Bag().HasBagRedPoint());
    EXPECT_THAT(Bag().newHeadFrameList, IsEmpty());

    Update({}, {{1, kGiftPack, 4}, {2, kFrameItem, 3}});
    // A second gain of the same frame must neither list it twice nor raise its dot to 2.
    Update({}, {{2, kFrameItem, 4}});
    EXPECT_EQ(Bag().CurRedPointNum, 1u);
    EXPECT_THAT(Bag().newHeadFrameList, ElementsAre(kFrameItem));
    EXPECT_EQ(Clients().CRedPoint().RootNum(SystemType::PlayerInfoSystem), 1u);
    Bag().RemoveNewHeadFrame(kFrameItem);
    EXPECT_EQ(Clients().CRedPoint().RootNum(SystemType::PlayerInfoSystem), 0u);
}

TEST_F(BagStore, AMagazineCountsPermanentPartsAndThoseThatHaveLeft) {
    Sync({{1, 80901, 1}, {2, 81301, 1, kNow + 9}, {3, 82702, 1}, {4, 50501, 1}, {5, 50601, 1, kNow + 9}});
    // Synced twice to show that the red dot's handler is still registered only once.
    for (int sync = 0; sync < 2; ++sync) Bag().PushMsgSyncMagazineHandle({});
    EXPECT_EQ(Clients().CRedPoint().FindSystem(SystemType::Magazine)->RootItem->RedPointNumChangeFunction.size(), 1u);
    // 80901 and 82702 are permanent and count; 81301 still has an expiry and does not.
    EXPECT_EQ(Bag().GotMagazinePartCount(4), 2u);
    EXPECT_EQ(StateOf(EMagazineType::Jewelry, 4), EMagazineRewardState::Accepted);

    // 81301 becomes permanent and completes the magazine. 80901 leaves the bag in the same update
    // but still counts.
    Update({1}, {{2, 81301, 1, 0}});
    EXPECT_EQ(StateOf(EMagazineType::Jewelry, 4), EMagazineRewardState::CanReceive);
    EXPECT_EQ(Bag().MagazineRPNum, 1u);

    // 50601 never became permanent, but having left the bag it counts, which completes magazine 3.
    Update({5}, {});
    EXPECT_EQ(StateOf(EMagazineType::Cloths, 3), EMagazineRewardState::CanReceive);
    EXPECT_EQ(Bag().MagazineRPNum, 2u);

    MagazineList list;
    Bag().GetMagazineDataListByType(list, EMagazineType::Cloths);
    EXPECT_EQ(list.at(0)->index, 3);
}

TEST_F(BagStore, EachTabListsItsKinds) {
    GivenTable<Config_t_item>({"f_ItemID;f_Type1;f_Type2;f_FirstOrder;f_Name_old", "1;0;0;0;hair", "2;0;7;0;socks",
                               "3;0;6;0;suit", "4;0;22;0;scooter", "5;0;18;0;ring", "6;0;27;0;scarf", "7;0;21;0;skin",
                               "80000;0;8;0;hands", "8;1;1;0;gift", "9;1;6;0;hidden", "10;1;2;0;steel", "11;1;8;0;card",
                               "12;2;3;2;egg", "13;2;2;1;seed"});
    for (uint32_t id = 1; id <= 13; ++id) Sync({{id, id, 1}});
    // None of these stacks may be listed: 80000 is kept out of the tabs, stack 21 is a second one
    // of item 1 but with a count of zero, and item 999 has no row.
    Sync({{20, 80000, 1}, {21, 1, 0}, {22, 999, 1}});
    const auto listed = [](auto filter, auto... tab) {
        // Starts with a null entry, which the filter has to clear away; IdsOf would otherwise
        // follow it.
        ItemDataList list{nullptr};
        (Bag().*filter)(list, tab...);
        return IdsOf(list);
    };

    using Fashion = ItemBagFilter_Fashion;
    using Jewelry = ItemBagFilter_Jewelry;
    EXPECT_THAT(listed(&ClientItem::GetFilteredBagOfFashion, Fashion::All), ElementsAre(1, 2, 3));
    EXPECT_THAT(listed(&ClientItem::GetFilteredBagOfFashion, Fashion::Pants), ElementsAre(2));
    // Max lies past the last tab and lists nothing, rather than everything.
    EXPECT_THAT(listed(&ClientItem::GetFilteredBagOfFashion, Fashion::Max), IsEmpty());
    EXPECT_THAT(listed(&ClientItem::GetFilteredBagOfJewelry, Jewelry::All), ElementsAre(4, 5, 6));
    EXPECT_THAT(listed(&ClientItem::GetFilteredBagOfJewelry, Jewelry::HandJewelry), ElementsAre(5));
    EXPECT_THAT(listed(&ClientItem::GetFilteredBagOfFunction, ItemBagFilter_Function::All), ElementsAre(10, 11));
    EXPECT_THAT(listed(&ClientItem::GetFilteredBagOfFunction, ItemBagFilter_Function::Function), ElementsAre(10));
    EXPECT_THAT(listed(&ClientItem::GetFilteredBagGift), ElementsAre(8));
    EXPECT_THAT(listed(&ClientItem::GetFilteredBagLately), ElementsAre(1, 2, 3, 4, 5, 6, 8, 10, 11));
    // The seed comes before the egg because its f_FirstOrder is lower, 1 against 2.
    EXPECT_THAT(listed(&ClientItem::GetAllPetBagItem), ElementsAre(13, 12));
    // "seed" contains "ee" as well, but it is a pet item, and the search finds only "steel".
    EXPECT_THAT(listed(&ClientItem::FindBagItemsByName, "ee"), ElementsAre(10));
}

TEST_F(BagStore, SortingPutsTheWornFirstExceptAmongTheLatestFifty) {
    // The last number is the time each piece was received: 30, 20 and 10.
    Sync({{1, 80901, 1, 0, false, 30}, {2, 80902, 1, 0, false, 20}, {3, 81201, 1, 0, false, 10}});
    // Outfit 1 wears stack 2, which is item 80902. Outfit 0 is the current one and wears none of
    // the three.
    SyncOutfits(0, {{1, {{ItemCoustum_2rdType::Top, 2}}}});
    const auto sorted = [](eBagItem1ndSortType key, eBagItem2ndSortType direction, uint8_t outfit) {
        ItemDataList list = Bag().GetCanResolveItemList();
        Bag().SortItemsByType(list, key, direction, outfit);
        return IdsOf(list);
    };
    using enum eBagItem1ndSortType;
    using enum eBagItem2ndSortType;
    EXPECT_THAT(sorted(QualitySort, HighToLow, kCurrentClothGroup), ElementsAre(81201, 80902, 80901));
    // The worn 80902 moves to the front, and the others keep their order by quality.
    EXPECT_THAT(sorted(QualitySort, HighToLow, 1), ElementsAre(80902, 81201, 80901));
    // By time alone the order would be 81201, 80902, 80901 (10, 20, 30); being worn puts 80902
    // first.
    EXPECT_THAT(sorted(GetTimeSort, LowToHigh, 1), ElementsAre(80902, 81201, 80901));

    SyncOutfits(1, {});
    // Sixty stacks with times 100 to 159, of which the latest fifty run from 159 down to 110.
    // Outfit 1 is now the current one, but its worn stack from time 20 is not pulled in.
    for (uint32_t time = 100; time < 160; ++time) Sync({{time, kHorn, 1, 0, false, time}});
    ItemDataList latest;
    Bag().GetFilteredBagLately(latest);
    ASSERT_EQ(latest.size(), 50u);
    EXPECT_EQ(latest.front()->SingleID(), 159);
    EXPECT_EQ(latest.back()->SingleID(), 110);
}

TEST_F(BagStore, RecordsKnowWhatCanBeUsedAndDecomposed) {
    // Kind 1 can be used without a gene and kind 2 cannot. For kind 5 the gene decides: 4,1203 can
    // be used, 5,2,1 cannot.
    GivenTable<Config_t_item>({"f_ItemID;f_Type1;f_Type2;f_Gene;f_DecomposeProductID", "1;1;1;;", "2;1;2;;20,3",
                               "3;1;5;4,1203;", "4;1;5;5,2,1;"});
    for (const auto& [itemId, canUse] : {std::pair{1, true}, {2, false}, {3, true}, {4, false}}) {
        EXPECT_EQ(ClientItemData::CreateItem(itemId)->CanUse(), canUse) << itemId;
    }
    EXPECT_THAT(ClientItemData::CreateItem(2)->ResolveReward(), ElementsAre(ItemInfo{20, 3}));
    // The item has a product, but created with kNow as its third argument it cannot be decomposed.
    EXPECT_FALSE(ClientItemData::CreateItem(2, 1, kNow)->CanResolve());
    EXPECT_FALSE(ClientItemData::CreateItem(5));
    EXPECT_TRUE(log.TakeError("ItemID not find:5"));

    // Empty fields are dropped, so the 3 moves to the front and becomes the gene's ID. In the next
    // line the x is no number and gives None, and the fourth field is left out.
    EXPECT_EQ(GeneData::Parse(",,3"), (GeneData{EGeneID::AddDanceClubExp, 0, 0}));
    EXPECT_EQ(GeneData::Parse("x,2,3,4"), (GeneData{EGeneID::None, 2, 3}));
}

TEST_F(BagStore, AStackLeadsToTheWindowOfItsKind) {
    // Items 1 to 4 are gifts, told apart by their row in the gift table, which 4 lacks. The rest
    // go by gene first and link second: 9 has a link too, but its club gene decides, while 7 has
    // no gene and so follows its link.
    GivenTable<Config_t_item>({"f_ItemID;f_Type1;f_Type2;f_Gene;f_Link", "1;1;1;;", "2;1;1;;", "3;1;1;;", "4;1;1;;",
                               "5;1;5;3,1,50;", "6;1;5;1,3,7;", "7;1;5;;ui_mall", "8;1;5;;", "9;1;5;3,1,50;ui_mall"});
    GivenTable<Config_t_gift>({"f_ItemId;f_Type", "1;0", "2;1", "3;2"});
    const auto wayOf = [](uint32_t itemId) { return Bag().UseWayOf(*ClientItemData::CreateItem(itemId)); };
    using enum ItemUseWay;
    const std::map<uint32_t, ItemUseWay> outsideAClub{{1, CommonGift},     {2, RandomGift},    {3, SelectableGift},
                                                      {5, NeedsDanceClub}, {6, UseWindow},     {7, Link},
                                                      {8, None},           {9, NeedsDanceClub}};
    for (const auto& [itemId, way] : outsideAClub) EXPECT_EQ(wayOf(itemId), way) << itemId;

    // A pack without its row opens nothing, and says so.
    EXPECT_EQ(wayOf(4), None);
    EXPECT_TRUE(log.TakeError("there is no gift pack 4"));

    // Once she belongs to a club, the item that needed one opens the use window.
    Clients().CDanceClub().DanceClubInfo = std::make_shared<DanceTroupeInfo>();
    EXPECT_EQ(wayOf(5), UseWindow);
}

TEST_F(BagStore, AUsedItemIsToldByItsGene) {
    GivenTable<Config_t_item>({"f_ItemID;f_Type1;f_Type2;f_Gene", "1;1;5;3,1,50", "2;1;5;3,0,50", "3;1;5;3,2,50",
                               "4;1;5;1,3,7", "5;1;5;1,3,8", "6;1;5;1,1,7", "7;1;5;2,1,9001", "8;1;5;2,0,9001",
                               "9;1;5;4,12", "10;1;5;4,13", "11;1;5;5,1,3", "12;1;5;"});
    // Two rows share the index 7, so the type has to tell them apart: gene 1,3,7 finds Rose and
    // 1,1,7 finds Wink.
    GivenTable<Config_t_chat>({"f_Index;f_Type;f_Name_old", "7;3;Rose", "7;1;Wink"});
    GivenTable<Config_t_title>({"f_TitleID;f_TitleTime", "12;604800"});
    using enum EGoodItemType;
    // Two pieces are used each time, so a club gene of 50 tells of 50 * 2 = 100, and a reward has
    // a count of 2. A title's time is not doubled: title 12 keeps its 604800, and title 13, which
    // has no row, gets 0 but is still shown. The notice stays empty for a second number the gene
    // does not know (items 3 and 8), a missing chat row (5), a gene that tells nothing (11), no
    // gene (12) and an unknown item (0).
    const std::map<uint32_t, UsedItemNotice> noticeOfTwo{
        {1, {.tip = "使用成功! 舞团团宠经验+100"}},
        {2, {.tip = "使用成功! 舞团别墅知名度+100"}},
        {3, {}},
        {4, {.tip = "使用成功! 获得文本颜色:Rose"}},
        {5, {}},
        {6, {.tip = "使用成功! 获得表情包:Wink"}},
        {7, {.rewardKind = Primp, .reward = {9001, 2, 0}}},
        {8, {}},
        {9, {.rewardKind = Title, .reward = {12, 2, 604800}}},
        {10, {.rewardKind = Title, .reward = {13, 2, 0}}},
        {11, {}},
        {12, {}},
        {0, {}},
    };
    for (const auto& [itemId, notice] : noticeOfTwo) EXPECT_EQ(Bag().NoticeOfUse(itemId, 2), notice) << itemId;
}

TEST_F(BagStore, ASalvageYieldsEveryProductOncePerPiece) {
    // A bar separates the products and a comma the ID from the count per piece. Four pieces of
    // item 1 give 3 * 4 = 12 of item 20 and 1 * 4 = 4 of item 21; item 2 has no product and yields
    // an empty list.
    GivenTable<Config_t_item>({"f_ItemID;f_Type1;f_Type2;f_DecomposeProductID", "1;1;2;20,3|21,1", "2;1;2;"});
    EXPECT_THAT(Bag().SalvageYield(*ClientItemData::CreateItem(1), 4), ElementsAre(ItemInfo{20, 12}, ItemInfo{21, 4}));
    EXPECT_THAT(Bag().SalvageYield(*ClientItemData::CreateItem(2), 4), IsEmpty());
}

}  // namespace
}  // namespace Modules::Client
