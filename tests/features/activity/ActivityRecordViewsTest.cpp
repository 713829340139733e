// The activities' table views, judged against the records, the bag and the server's clock.
#include <gmock/gmock.h>

#include "commons/player/ClientPlayerClock.h"
#include "core/event/IEventModule.h"
#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_angelbox.h"
#include "data/tables/Config_t_activity_bingo.h"
#include "data/tables/Config_t_activity_bingo_reward.h"
#include "data/tables/Config_t_activity_boss.h"
#include "data/tables/Config_t_activity_celebration.h"
#include "data/tables/Config_t_activity_celebration_button_config.h"
#include "data/tables/Config_t_activity_danceparty.h"
#include "data/tables/Config_t_activity_danceparty_draw.h"
#include "data/tables/Config_t_activity_danceparty_wish.h"
#include "data/tables/Config_t_activity_designerstore.h"
#include "data/tables/Config_t_activity_groupbuy.h"
#include "data/tables/Config_t_activity_groupbuy_reward.h"
#include "data/tables/Config_t_activity_limitbuy.h"
#include "data/tables/Config_t_activity_pyramid.h"
#include "data/tables/Config_t_activity_pyramid_gift.h"
#include "data/tables/Config_t_activity_reservediscount.h"
#include "data/tables/Config_t_drop.h"
#include "features/activity/ActivityMessages.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/angelbox/AngelBoxView.h"
#include "features/activity/bingo/BingoView.h"
#include "features/activity/boss/BossView.h"
#include "features/activity/celebration/CelebrationView.h"
#include "features/activity/danceparty/DancePartyView.h"
#include "features/activity/designerstore/ClientActivityDesignerStore.h"
#include "features/activity/designerstore/DesignerStoreMessages.h"
#include "features/activity/designerstore/DesignerStoreView.h"
#include "features/activity/groupbuy/GroupBuyView.h"
#include "features/activity/limitbuy/LimitBuyView.h"
#include "features/activity/pyramid/PyramidView.h"
#include "features/activity/reservediscount/ReserveDiscountView.h"
#include "features/vip/VipEvents.h"
#include "net/NetworkManager.h"
#include "tests/commons/items/BagFixture.h"
#include "tests/data/GivenTable.h"

namespace Modules::Client {
namespace {

using namespace Common;
using Network::ExchangeData;
using testing::ElementsAre;
using Testing::GivenTable;

/// The price of the offers, the bingo's light and the party's draw.
constexpr uint32_t kTicket = 1001;

/// A girl at noon of 2030-05-10, with the master table's rows running then.
class ActivityViews : public BagFixture {
protected:
    ActivityViews() {
        Clients().CPlayer().Clock().set_SavedServerTime(SecondsAt("2030-05-10 12:00:00"));
        // In these rows each id equals its type, so a test can open an activity by its type
        // number. The item lists matter to the views that take their currency from this table,
        // where the first entry is the one used.
        GivenTable<Config_t_activity>(
            {"f_ID;f_Type;f_BeginDate;f_EndDate;f_DayBeginDate;f_itemid_list",
             "5;5;2030-05-08 09:00:00;2030-05-20 00:00:00;0;", "6;6;2030-05-08 00:00:00;2030-05-20 00:00:00;0;",
             "7;7;2030-05-08 00:00:00;2030-05-20 00:00:00;0;", "8;8;2030-05-08 00:00:00;2030-05-20 00:00:00;0;1001|3",
             "19;19;2030-05-01 00:00:00;2030-05-20 00:00:00;0;",
             "20;20;2030-05-08 00:00:00;2030-05-20 00:00:00;0;1001"});
    }

    // The signed 32-bit result reaches only into January 2038, so dates used in these tests have
    // to stay before that.
    static int32_t SecondsAt(const char* text) {
        return static_cast<int32_t>(Utility::ConvertTime::Stamp(DateTime::Parse(text)));
    }
    // Moves the server clock only. The views work out their states when asked, so a test can step
    // through time without building them again.
    static void At(const char* text) { Clients().CPlayer().Clock().set_SavedServerTime(SecondsAt(text)); }

    // The message carries ids with default records, which is why the tests write the records they
    // need straight into Activity() after this call.
    static void Open(std::vector<uint8_t> ids) {
        auto msg = Network::GameMsg_S2C_SyncAllActivityData();
        msg.m_listActivityID = std::move(ids);
        Network::NetworkManager::Instance().FindProcesser(msg.kId)->DispatchMsg(std::move(msg));
    }
    static ClientActivity& Activity() { return Clients().CActivity(); }
    /// Sets what the player holds of the ticket.
    static void Own(uint32_t count) { Update({}, {{1, kTicket, count}}); }
};

TEST_F(ActivityViews, AnOffersCountHoldsForItsDayOrItsPeriod) {
    // Of the five rows, four belong to activity 5 and two of those share id 3, which leaves three
    // offers. The repeated row differs only in its limit, 4 instead of 3, so the check can tell
    // which one was kept.
    GivenTable<Config_t_activity_limitbuy>(
        {"f_ActivityID;f_ExchangeID;f_ItemID;f_MaterialItem;f_LimitType;f_LimitValue", "5;1;2003,1;1001,10;1;3",
         "5;2;2003,1;1001,10;2;3", "5;3;2003,1;1001,10;0;3", "9;4;2003,1;1001,10;1;3", "5;3;2003,1;1001,10;0;4"});
    Open({5});
    LimitBuyView::InitLimitBuyConst(5);
    ASSERT_NE(LimitBuyView::LimitBuyInfoDic(), nullptr);
    EXPECT_EQ(LimitBuyView::LimitBuyInfoDic()->size(), 3u) << "rows of another activity are not offers";
    EXPECT_EQ(LimitBuyView::GetInfo(3)->Config->f_LimitValue, 4u) << "the later row of an id is the offer";

    const uint32_t today = SecondsAt("2030-05-10 08:00:00");
    const uint32_t yesterday = SecondsAt("2030-05-09 23:00:00");
    const uint32_t periodStart = SecondsAt("2030-05-08 10:00:00");
    struct Case {
        uint32_t id;
        std::optional<ExchangeData> record;
        uint32_t owned;
        uint32_t left;
        ELimitOfferState state;
        uint32_t canBuy;
    };
    using enum ELimitOfferState;
    // Offer 1 allows 3 a day at 10 tickets each. With 25 tickets 2 can be paid for, although 3 are
    // left; yesterday's 3 purchases no longer count, today's do. Five bought against a limit of 3
    // leaves 0 instead of wrapping below zero.
    for (const Case& c : std::vector<Case>{
             {1, std::nullopt, 25, 3, eCanBuy, 2},
             {1, ExchangeData{today, 3}, 25, 0, eSoldOut, 0},
             {1, ExchangeData{yesterday, 3}, 25, 3, eCanBuy, 2},
             {1, ExchangeData{yesterday, 3}, 5, 3, eNotEnoughMoney, 0},
             {1, ExchangeData{today, 5}, 25, 0, eSoldOut, 0},
             {2, ExchangeData{periodStart, 2}, 40, 1, eCanBuy, 1},
             {2, ExchangeData{today, 2}, 40, 3, eCanBuy, 3},
             {3, std::nullopt, 40, 4, eCanBuy, 4},
             {3, ExchangeData{today, 0}, 40, 4, eSoldOut, 4},
         }) {
        // The record is cleared for each case, so that a case without one really runs without it
        // and does not inherit the purchases of the case before.
        Activity().LimitBuyData.m_mapExchangeData.clear();
        if (c.record) Activity().LimitBuyData.m_mapExchangeData[static_cast<uint8_t>(c.id)] = *c.record;
        Own(c.owned);
        const LimitBuyInfo* offer = LimitBuyView::GetInfo(c.id);
        SCOPED_TRACE(testing::Message() << "offer " << c.id << ", owning " << c.owned);
        EXPECT_EQ(offer->LeftCount(), c.left);
        EXPECT_EQ(offer->CurType(), c.state);
        EXPECT_EQ(offer->MaxCountCanBuy(), c.canBuy);
    }
}

TEST_F(ActivityViews, TheCelebrationShopsCurrencyIsItsActivitysFirstItem) {
    Open({20});
    EXPECT_EQ(LimitBuyView::CelebrationExchangeCostID(), kTicket);
    Own(7);
    EXPECT_EQ(LimitBuyView::CelebrationExchangeCostNum(), 7u);
    // The dictionary stays null while no mall is open, so whoever reads it has to allow for null.
    EXPECT_EQ(LimitBuyView::CelebrationExchangeMallInfoDic(), nullptr) << "not built: no mall runs";

    // The next round of the shop pays in another item, and the mall opens beside it.
    GivenTable<Config_t_activity>({"f_ID;f_Type;f_BeginDate;f_EndDate;f_DayBeginDate;f_itemid_list",
                                   "30;20;2030-05-08 00:00:00;2030-05-20 00:00:00;0;3|1001",
                                   "21;21;2030-05-08 00:00:00;2030-05-20 00:00:00;0;1001"});
    // Activity 30 has the same type as 20 but lists item 3 first, so an id remembered from the
    // earlier round would still give the ticket. The mall, 21, reads its own row and does pay in
    // tickets.
    Open({30, 21});
    EXPECT_EQ(LimitBuyView::CelebrationExchangeCostID(), 3u) << "not the last round's currency";
    EXPECT_EQ(LimitBuyView::CelebrationMallExchangeCostID(), kTicket);
}

TEST_F(ActivityViews, ABingoLineIsLitByItsFourCellsWhetherOrNotTaken) {
    GivenTable<Config_t_activity_bingo>({"f_ActivityID;f_SendCount;f_ConsumeCount", "6;3;1001,1"});
    GivenTable<Config_t_activity_bingo_reward>({"f_ActivityID;f_ID;f_RewardType;f_Cells;f_RewardM;f_RewardF",
                                                "6;1;1;0,1,2,3;1,100;1,200", "6;2;2;0,4,8,12;2,10;2,20",
                                                "6;9;3;0,5,10,15;3,1;3,2|1,3|12,4"});
    Open({6});
    BingoView::InitBingoConfig(6);
    Activity().CurLightTag = "1111100000000000";
    Activity().BingoData.m_setGotReward = {1};
    const auto& lines = *BingoView::BingoRewardInfoDic();
    EXPECT_TRUE(lines.at(1).CanGet() && lines.at(1).HasGot()) << "a taken line stays lit";
    EXPECT_FALSE(lines.at(2).CanGet());
    EXPECT_EQ(lines.at(1).RewardInfo(), (ItemInfo{1, 200, 0})) << "a girl's reward";

    // Lighting costs one ticket, so owning 1 is just enough while a line is still open. The two
    // refusals below each remove one condition: first the ticket, then the open line.
    Own(1);
    EXPECT_TRUE(BingoView::CanLight());
    Own(0);
    EXPECT_FALSE(BingoView::CanLight()) << "no stamp";
    Activity().CurLightTag = std::string(16, '1');
    Own(5);
    EXPECT_FALSE(BingoView::CanLight()) << "every line is lit or taken";

    // The result follows the order of the ids passed in, 9 before 2, and not the order of the
    // table. Row 9 has reward type 3 and gives its whole list, three items here.
    EXPECT_THAT(BingoView::RewardList({9, 2}),
                ElementsAre(ItemInfo{3, 2, 0}, ItemInfo{1, 3, 0}, ItemInfo{12, 4, 0}, ItemInfo{2, 20, 0}))
        << "every item of the grand prize, the first of a line";
    Activity().BingoData = {.m_nSendCount = 3};
    EXPECT_EQ(BingoView::LeftSendCount(), 0u);
    // Both counts are unsigned, so a plain 3 - 9 would come out as 4294967290; the view has to
    // stop at zero.
    Activity().BingoData = {.m_nSendCount = 9};
    EXPECT_EQ(BingoView::LeftSendCount(), 0u) << "more sent than allowed leaves none, not billions";
}

TEST_F(ActivityViews, TheChosenFriendsHolderIsToldAfterTheNewChoice) {
    std::vector<uint32_t> seen;
    Object first;
    // The callback belongs to the choice being made and is called when a later choice replaces it.
    // It reads the selected id itself, so the new id must be stored before the old holder is told:
    // seen holds 8, not 7.
    BingoView::SetSelectFriend(7, Bind(&first, [&] { seen.push_back(BingoView::SelectFriendID()); }));
    BingoView::SetSelectFriend(8, nullptr);
    EXPECT_THAT(seen, ElementsAre(8u));
}

TEST_F(ActivityViews, AGroupBuySlotNeedsItsMembersAndItsPayers) {
    GivenTable<Config_t_activity_groupbuy>({"f_ActivityID;f_RechargeID;f_InviteCD;f_JoinCD", "7;7001;30;3600"});
    // Six rows are given for slots 0 to 4. Row 5 is left out with a warning, and the states listed
    // below therefore number five.
    GivenTable<Config_t_activity_groupbuy_reward>({"f_ActivityID;f_ID", "7;0", "7;1", "7;2", "7;3", "7;4", "7;5"});
    Open({7});
    GroupBuyView::InitGroupConst(7);
    EXPECT_TRUE(log.TakeWarning("group buy 7: reward 5 is beyond the five slots"));
    const uint32_t self = Clients().CPlayer().RoleInfo()->RoleID;
    Activity().GroupBuyMemberDataDic = {{self, {.m_RoleID = self, .m_bRechare = true, .m_nJoinTime = 100}},
                                        {2, {.m_RoleID = 2, .m_bRechare = true}},
                                        {3, {.m_RoleID = 3}}};
    // Three members have joined and two have paid. Slot 0 is marked as claimed by the first
    // character of the list, slot 1 has its two members and two payers, and slot 2 has a third
    // member but no third payer.
    Activity().ChargeCount = 2;
    Activity().GroupBuyData.CurGotRewardList = "10000";
    using enum EGroupBuyCellType;
    const auto& slots = *GroupBuyView::GroupBuyDic();
    std::vector<EGroupBuyCellType> states;
    for (const auto& [slot, info] : slots) states.push_back(info.CurType());
    EXPECT_THAT(states, ElementsAre(Received, CanReceive, Empty, Empty, Empty));
    // Only slot 1 is ready to claim, which makes one dot; the claimed slot adds nothing.
    EXPECT_EQ(GroupBuyView::CheckGroupBuyRedPoint(), 1u);
    // A member's end time is the join time plus the configured f_JoinCD: 100 + 3600 = 3700.
    EXPECT_EQ(Activity().GroupBuyMemberDataDic.at(self).m_EndTime(), 3700u);
    Activity().GroupBuyMemberDataDic.at(self).m_bRechare = false;
    EXPECT_EQ(GroupBuyView::CheckGroupBuyRedPoint(), 0u) << "nothing is due to a member who has not paid";

    // slots still refers to the same entries, whose state is worked out from the current members.
    // Slot 0 turns Empty although it is marked as claimed, so the group has to be looked at before
    // the claim mark.
    Activity().GroupBuyMemberDataDic.clear();
    EXPECT_EQ(slots.at(0).CurType(), Empty) << "a claimed slot of a group that has gone";
    EXPECT_FALSE(GroupBuyView::HasGroup());

    for (uint32_t id = 1; id <= 5; ++id) EXPECT_TRUE(GroupBuyView::AddSelectList(id));
    EXPECT_FALSE(GroupBuyView::AddSelectList(6)) << "five at most";
    EXPECT_TRUE(GroupBuyView::RemoveSelectList(3));
    // The first removal has already taken 3 out, so a second one finds nothing and says so by
    // returning false.
    EXPECT_FALSE(GroupBuyView::RemoveSelectList(3));
}

TEST_F(ActivityViews, ThePyramidsPriceRisesDrawByDraw) {
    GivenTable<Config_t_activity_pyramid>({"f_ActivityID;f_DrawCount;f_IsReset", "8;10|10|20|20|30|30|40|40|50|60;1"});
    GivenTable<Config_t_activity_pyramid_gift>(
        {"f_ActivityID;f_ID;f_RechargeID;f_PurchaseTimes", "8;1;8001;3", "8;2;8002;0"});
    Open({8});
    PyramidView::InitPyramidConfig(8);
    // The argument is the number of draws already made, used as an index from 0: after 3 draws the
    // fourth price applies, 20, and after 9 the last one, 60.
    EXPECT_EQ(PyramidView::CurCost(3), 20);
    EXPECT_EQ(PyramidView::CurCost(9), 60);
    EXPECT_EQ(PyramidView::CurCost(10), 10) << "past the tenth draw, the first price";
    // The currency comes from the master table's item list, 1001|3, and not from the pyramid's own
    // row, which holds only prices.
    EXPECT_EQ(PyramidView::CostID(), kTicket);

    // All ten prices are used up and the row allows a reset, so the state asks for one and not for
    // another draw.
    Activity().ActivityPyramidData.m_nDrawCount = 10;
    EXPECT_EQ(PyramidView::CurState(), EPyramidState::eReset);

    // Gift 1 may be bought 3 times and 4 purchases are recorded. LeftCount keeps the raw
    // difference, 3 - 4 = -1, while LeftToBuy is the number fit to be shown.
    Activity().ActivityPyramidData.m_mapRechargeCount = {{8001, 4}};
    const auto& gifts = *PyramidView::PyramidGiftInfoDic();
    EXPECT_EQ(gifts.at(1).LeftCount(), -1);
    EXPECT_EQ(gifts.at(1).LeftToBuy(), 0u) << "shown as sold out, not as -1";
    EXPECT_EQ(gifts.at(2).GiftType(), EPramidGiftType::Normal);
    // A recharge is accepted as the pyramid's own only if one of its gifts carries that id: 8002
    // is gift 2's, 8003 belongs to none.
    EXPECT_TRUE(PyramidView::ChargeBack(8002));
    EXPECT_FALSE(PyramidView::ChargeBack(8003));
}

TEST_F(ActivityViews, TheWishWellAimsAtTheNextStepAboveTheTakenOne) {
    GivenTable<Config_t_activity_danceparty>({"f_ActivityID;f_ConsumeCount;f_DrawCoinCount", "14;1001,2;1001,0"});
    GivenTable<Config_t_activity_danceparty_wish>(
        {"f_ActivityID;f_Id;f_WishProgress", "14;1;10", "14;2;30", "14;3;60"});
    DancePartyView::InitDancePartyConfig(14);
    // NextTarget may return null when there is no step to aim at; mapping that to 0 lets the cases
    // state it as a number.
    const auto id = [](const WishInfo* step) { return step ? step->Config->f_Id : 0u; };
    // With nothing taken the target is step 1, whether the progress is 5 or 35, so a reached step
    // stays the target until it is taken. With step 2 taken it moves on to step 3.
    for (const auto& [progress, taken, target] : std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{
             {35, 0, 1}, {35, 2, 3}, {60, 3, 3}, {35, 3, 0}, {5, 0, 1}}) {
        EXPECT_EQ(id(DancePartyView::NextTarget(progress, taken)), target) << progress << " taken " << taken;
    }
    // A progress of 35 has passed 10 and 30 but not 60; the list includes that next step as well,
    // which makes three.
    EXPECT_EQ(DancePartyView::UpToStandard(35).size(), 3u) << "two reached and the first not reached";

    Activity().WishProgress = 35;
    Activity().ActivityDancePartyData.m_nGotWishID = 1;
    const auto& ladder = *DancePartyView::WishInfoDic();
    EXPECT_FALSE(ladder.at(1).CanReceive());
    EXPECT_TRUE(ladder.at(2).CanReceive());

    // A draw costs 2 tickets, so 13 pay for 6 with one left over. The wish is priced at 0 and has
    // to be caught before the division, with 0 wishes as the answer.
    Own(13);
    EXPECT_EQ(DancePartyView::CurCanDrawNum(), 6u);
    EXPECT_EQ(DancePartyView::CurCanWishNum(), 0u) << "a cost of nothing is no wish";
}

TEST_F(ActivityViews, ThePartysPoolIsTheOpenActivitysOwnAndFollowsTheNextParty) {
    GivenTable<Config_t_activity_danceparty>({"f_ActivityID;f_ConsumeCount", "14;1001,1", "24;1002,3", "34;1001,1"});
    GivenTable<Config_t_activity_danceparty_draw>(
        {"f_ActivityID;f_Id;f_RewardF", "14;0;1,10", "14;1;2,5", "24;0;3,7", "24;2;4,1"});
    // The stock list is indexed by a draw's id: id 0 has 3 left and id 1 has none. Id 2 of the
    // next party lies past the end of these two entries and has to read as 0.
    Activity().ActivityDancePartyData.m_vecStockCount = {3, 0};
    const auto ids = [] {
        std::vector<uint32_t> ids;
        // Joining activity and draw id in one number shows whose row an entry came from: id 1 of
        // activity 14 becomes 141. The draw id alone would not reveal a row left over from the
        // party before.
        for (const auto& [id, draw] : DancePartyView::DrawInfoDic()) ids.push_back(draw.Config->f_ActivityID * 10 + id);
        return ids;
    };
    DancePartyView::InitDancePartyConfig(14);
    EXPECT_THAT(ids(), ElementsAre(140, 141));
    EXPECT_EQ(DancePartyView::DrawInfoDic().at(0).Reward().m_nCount, 10u);
    EXPECT_EQ(DancePartyView::DrawInfoDic().at(1).StockCount(), 0u);

    DancePartyView::InitDancePartyConfig(24);
    EXPECT_THAT(ids(), ElementsAre(240, 242)) << "the next party draws from its own rows";
    EXPECT_EQ(DancePartyView::DrawInfoDic().at(2).StockCount(), 0u) << "beyond the server's stock list";
    EXPECT_EQ(DancePartyView::ConsumeCount().m_nItemID, 1002u) << "and pays its own price";

    DancePartyView::InitDancePartyConfig(34);
    // Activity 34 has no draw rows, so all four rows of the table are used. Two of them share id
    // 0, and the map by id therefore ends with the three keys 0, 1 and 2.
    EXPECT_EQ(DancePartyView::DrawInfoDic().size(), 3u) << "a party without rows of its own has every row, by id";
}

TEST_F(ActivityViews, TheDiscountsStampsAndItsTwoPeriods) {
    GivenTable<Config_t_activity_reservediscount>(
        {"f_ActivityID;f_ReserveEndTime;f_BuyStartTime;f_BuyEndTime;f_PrcessNum;f_ProcessPrice;f_ShowDiscount;"
         "f_OriginalPrice",
         "19;2030-05-10 12:00:00;2030-05-11 00:00:00;2030-05-15 "
         "00:00:00;100|300|500;3,90|3,70|3,50;9折|7折|5折;3,100"});
    Open({19});
    ReserveDiscountView::InitDiscountConfig(19);
    const DisCountInfo& info = *ReserveDiscountView::Info();
    using enum EStampType;
    const auto types = [&] {
        std::vector<EStampType> all;
        for (const StampInfo& stamp : info.StampInfoList()) all.push_back(stamp.Type());
        return all;
    };
    EXPECT_THAT(types(), ElementsAre(eNotGet, eNotGet, eNotGet));
    EXPECT_EQ(info.CostItem(), (ItemInfo{3, 100, 0})) << "the original price";
    // A progress of 300 meets the second of the steps 100, 300 and 500. The step before it counts
    // as got, the second is current, and its price of 70 replaces the original 100.
    Activity().DiscountProcessNum = 300;
    EXPECT_THAT(types(), ElementsAre(eHasGot, eCurrent, eNotGet));
    EXPECT_EQ(info.CostItem(), (ItemInfo{3, 70, 0}));
    // Past the last step there is nothing further to reach, so the last one stays current at 800.
    Activity().DiscountProcessNum = 800;
    EXPECT_THAT(types(), ElementsAre(eHasGot, eHasGot, eCurrent));

    using enum CurDiscountState;
    Activity().ActivityReserveDiscountData.RechargeID = 9001;
    // The reservation ends at noon and buying starts only after midnight, so an order waits in a
    // gap in which it is out of time. Both edges belong to the gap: 00:00:00 is still out of time,
    // 00:00:01 can buy.
    for (const auto& [now, state] :
         std::vector<std::pair<const char*, CurDiscountState>>{{"2030-05-10 11:59:59", eHasOrder},
                                                               {"2030-05-10 12:00:00", eOutTime},
                                                               {"2030-05-11 00:00:00", eOutTime},
                                                               {"2030-05-11 00:00:01", eCanBuy},
                                                               {"2030-05-20 00:00:00", eOutTime}}) {
        At(now);
        EXPECT_EQ(info.CurState(), state) << now;
    }
    // The clock is well inside the buying period here, so it is the missing order alone that
    // decides the state.
    At("2030-05-12 00:00:00");
    Activity().ActivityReserveDiscountData = {};
    EXPECT_EQ(info.CurState(), eNoOrder);

    ReserveDiscountView::InitDiscountConfig(98);
    EXPECT_EQ(ReserveDiscountView::Info(), nullptr) << "an activity without its row offers no other's goods";
}

TEST_F(ActivityViews, ABossStepIsReachedBelowItsBloodAndTakenOnlyAfterAnAttack) {
    GivenTable<Config_t_activity_boss>({"f_ActivityID;f_RewardID;f_BossBlood;f_RewardBlood;f_DailyAttackCount",
                                        "22;1;1000;800;3", "22;2;1000;600;0", "22;3;1000;333;0"});
    BossView::InitFightSpriteConfig(22);
    const auto& steps = *BossView::ActivityBossDic();
    const auto states = [&] {
        std::vector<CellState> all;
        for (const auto& [id, step] : steps) all.push_back(step.CurState());
        return all;
    };
    using enum CellState;
    // Blood equal to a step's mark already reaches it: at 600 the steps at 800 and 600 are reached
    // and only wait for an attack, while the one at 333 is still out of reach.
    Activity().ActivityBossData.SetBlood(600, 22);
    EXPECT_THAT(states(), ElementsAre(eNotJoin, eNotJoin, eNotGet));
    Activity().ActivityBossData.m_nTotalAttackCount = 1;
    // Step 3 is recorded as taken although the blood is still above its 333. It stays eNotGet, so
    // a record of a claim does not count before the step is reached.
    Activity().ActivityBossData.m_setGotRewards = {1, 3};
    EXPECT_THAT(states(), ElementsAre(eHasGot, eCanGet, eNotGet)) << "the blood test comes first";
    EXPECT_EQ(BossView::ComputeRpGetRewardNum(), 1u);
    // The target is a share of the whole blood, 333 / 1000, and the cast cuts 33.3 down to 33.
    EXPECT_EQ(static_cast<int>(steps.at(3).Target() * 100), 33);
    // The limit of 3 stands in the first row alone; the other rows hold 0, so a value taken from
    // the last row would be wrong.
    EXPECT_EQ(BossView::DailyAttackCount(), 3u);
}

TEST_F(ActivityViews, TheAngelBoxsTierIsTheFirstThatReachesTheCodesIssued) {
    GivenTable<Config_t_activity_angelbox>(
        {"f_ActivityID;f_CodeRewardGradient;f_Winners;f_BisectionRatio;f_PurchaseLimitCount;f_pool",
         "23;100|500|1000;1|5|10;a|b|c;2;3,1", "24;500|100;x|y;p|q;2;3,1"});
    AngelBoxView::InitConfig(23);
    const AngelBoxInfo& box = *AngelBoxView::CurAngelBoxInfo();
    // A tier covers the counts up to and including its mark: 350 falls under 500, and 1000 still
    // under 1000. Beyond the last mark the last tier stays in force, so 1200 gets a tier too.
    for (const auto& [issued, rate] :
         std::vector<std::pair<uint32_t, uint32_t>>{{350, 500}, {1000, 1000}, {1200, 1000}, {0, 100}}) {
        Activity().ActivityAngelBoxData.CurrentCodeTotalCount = issued;
        EXPECT_EQ(box.CurLuckyConfig()->Rate, rate) << issued;
    }
    // The item id of the pool comes from the table's entry 3,1, but its count is replaced by the
    // total the server sent.
    Activity().ActivityAngelBoxData.AllGemCount = 52000;
    Activity().ActivityAngelBoxData.m_nBuyCount = 3;
    EXPECT_EQ(box.AllPoolCount(), (ItemInfo{3, 52000, 0}));
    EXPECT_EQ(box.LimitCount(), 0u) << "more bought than allowed leaves none";

    AngelBoxView::InitConfig(24);
    // The marks of this row run downwards, 500 before 100. The first one that reaches 200 is 500,
    // whose winners text is x.
    Activity().ActivityAngelBoxData.CurrentCodeTotalCount = 200;
    EXPECT_EQ(AngelBoxView::CurAngelBoxInfo()->CurLuckyConfig()->Winners, "x");
    AngelBoxView::InitConfig(99);
    EXPECT_EQ(AngelBoxView::CurAngelBoxInfo(), nullptr) << "an activity without its row offers no other's box";
}

TEST_F(ActivityViews, ADesignerPoolListsAnItemAgainOnlyForALongerExpiry) {
    // Drop 3 belongs to the boys' column and holds an item found nowhere else, so 777 would show
    // up in the list if the wrong column were read.
    GivenTable<Config_t_drop>(
        {"f_DropId;f_ItemId", "1;501,1,0|501,1,604800|501,1,-1", "2;501,1,-1|502,1,0|502,1,5", "3;777,1,0"});
    GivenTable<Config_t_activity_designerstore>(
        {"f_ActivityID;f_PoolID;f_OnePrice;f_TenPrice;f_MaleOneDropID;f_FemaleOneDropID;f_TenFemaleNormalDropID;"
         "f_FemaleUltimateRewards",
         "13;4;1001,1;1001,9;3;1;2,x;502,1,0|601,1,0", "13;2;3,50;3,450;;;;", "13;5;;1001,9;;;;"});
    // The pools are made from the table here, before the server's record is applied to them. A
    // record for pool 9, which has no row, is logged as an error and creates no pool.
    DesignerStoreView::InitDesignerStoreConfig(13);
    auto& store = Clients().CDesignerStore();
    Network::ActivityDesignerStore record;
    record.m_dicData[4] = {.m_nCount = 7, .m_ListGotRewardIndex = {1}};
    record.m_dicData[9] = {.m_nCount = 1};
    store.InitData(record);
    EXPECT_TRUE(log.TakeError("ClientActivityDesignerStore InitData, m_dicPoolData not contain key : 9"));
    EXPECT_TRUE(log.TakeError("ClientActivityDesignerStore InitStaticData, pool 5 has no price"));
    EXPECT_THAT(store.ListSort(), ElementsAre(4, 2)) << "the tabs in the table's order, none for a pool without price";
    EXPECT_EQ(store.GetPoolData(5), nullptr);

    const auto* pool = store.GetPoolData(4);
    ASSERT_NE(pool, nullptr);
    std::vector<std::pair<uint32_t, int32_t>> listed;
    for (const ItemInfo& item : pool->ListRewardItems) listed.emplace_back(item.m_nItemID, item.m_nMatune);
    // Item 501 is listed three times because each expiry outlasts the one before: 0, 604800, then
    // -1 for ever. Drop 2 offers 501 for ever again and is skipped, and 502 from the ultimate
    // rewards adds nothing to the 502 already listed.
    EXPECT_THAT(listed, ElementsAre(std::pair{501u, 0}, std::pair{501u, 604800}, std::pair{501u, -1},
                                    std::pair{502u, 0}, std::pair{502u, 5}, std::pair{601u, 0}))
        << "a girl's drops: 1, then 2 and the unnumbered piece as drop 0; an entry for ever outlasts any time limit, "
           "and nothing is listed again after it";
    EXPECT_EQ(pool->ListUltimateRewards.size(), 2u);
    EXPECT_EQ(pool->nCurProtectTimes, 7u);
    // Pool 2 exists in the table but has no record from the server, so its count stays at 0 and
    // the pool is still usable.
    EXPECT_EQ(store.GetPoolData(2)->nCurProtectTimes, 0u);

    EXPECT_EQ(store.GetPackageCurTimes(6001), 0u);
    // FireNow runs the listeners before it returns, so the count of the package can be read on the
    // very next line.
    Events().FireNow(nullptr, Event::ChargeCallBackDesignerstoreArgs::Create(6001u));
    EXPECT_EQ(store.GetPackageCurTimes(6001), 1u);

    Own(0);
    EXPECT_FALSE(store.HasEnoughMoney());
    Own(1);
    EXPECT_TRUE(store.HasEnoughMoney());
    EXPECT_TRUE(store.HasCurrencyChange(kTicket));
    int refreshed = 0;
    Object listener;
    Events().Subscribe<Event::RefreshDesignerStoreResEventArgs>(Bind(&listener, [&] { ++refreshed; }));
    Own(4);
    EXPECT_EQ(refreshed, 1) << "the bag tells the store of its price's item";

    std::vector<size_t> drawn;
    Events().Subscribe<Event::ActivityDesignerStoreCallResEventArgs>(
        Bind(&listener, [&](const Event::ActivityDesignerStoreCallResEventArgs& event) {
            drawn.push_back(event.m_listRewards.size());
        }));
    // Sends the request before its reply is dispatched, as in a real draw. The reply carries a
    // result code, the pool, the new protection count of 6, ten items and the claimed reward
    // indexes.
    const auto reply = [](uint32_t code, uint8_t poolId) {
        Clients().CDesignerStore().SendBuy(poolId, 10);
        auto msg = Network::GameMsg_S2C_ActivityDesignerStoreCallRes::Of(
            code, poolId, 6u, std::vector<ItemInfo>(10, ItemInfo{1, 1, 0}), std::vector<uint8_t>{0, 1, 2});
        Network::NetworkManager::Instance().FindProcesser(msg.kId)->DispatchMsg(std::move(msg));
    };
    reply(3, 4);
    EXPECT_EQ(store.GetPoolData(4)->nCurProtectTimes, 7u) << "a refused draw changes nothing";
    // A successful code for a pool the store does not have is logged and otherwise dropped.
    reply(0, 9);
    EXPECT_TRUE(log.TakeError("ClientActivityDesignerStore OnMsg_BuyCallBack, not contains key : 9"));
    reply(0, 4);
    EXPECT_EQ(store.GetPoolData(4)->nCurProtectTimes, 6u);
    EXPECT_THAT(store.GetPoolData(4)->ListGotRewardIndex, ElementsAre(0, 1, 2));
    // Three replies came but only one draw is announced: neither the refused one nor the one for
    // the unknown pool reaches the listener.
    EXPECT_THAT(drawn, ElementsAre(10u));
    EXPECT_FALSE(store.HasCurrencyChange(2003));
}

TEST_F(ActivityViews, ACelebrationButtonOpensStrictlyAfterItsStartAndWithinItsHours) {
    GivenTable<Config_t_activity_celebration_button_config>(
        {"f_ID;f_Button_Group;f_BeginDate;f_EndDate;f_DayBeginDate;f_DayEndDate;f_Pos",
         "1;1;2030-05-10 00:00:00;2030-05-12 00:00:00;0;;1|-2|3",
         "2;1;2030-05-01 00:00:00;2030-05-12 00:00:00;10:00:00;12:00:00;"});
    // Holding the map is enough, because IsOpen reads the clock on each call and the entries need
    // no rebuilding between the times below.
    const auto& buttons = CelebrationView::BtnConfigDic();
    // The start date is exclusive and so is the end date, while the daily closing time still
    // counts as open: button 2 is open at 12:00:00 and closed one second later. Button 1 has no
    // daily hours and follows its dates alone.
    for (const auto& [now, first, second] :
         std::vector<std::tuple<const char*, bool, bool>>{{"2030-05-10 00:00:00", false, false},
                                                          {"2030-05-10 00:00:01", true, false},
                                                          {"2030-05-10 12:00:00", true, true},
                                                          {"2030-05-10 12:00:01", true, false},
                                                          {"2030-05-12 00:00:00", false, false}}) {
        At(now);
        EXPECT_EQ(buttons.at(1).IsOpen(), first) << now;
        EXPECT_EQ(buttons.at(2).IsOpen(), second) << now;
    }
    EXPECT_EQ(buttons.at(1).BtnPos(), (Engine::Vec3{1, -2, 3}));
}

TEST_F(ActivityViews, ACelebrationWithoutARowOfItsOwnHasNoPage) {
    // Activity 15 has two rows, 25 has one and 35 has none, which covers the three outcomes: the
    // last row wins, the only row is used, or there is no page at all.
    GivenTable<Config_t_activity_celebration>({"f_ActivityID;f_ID;f_Button_Config", "15;1;1", "15;2;3", "25;3;2"});
    CelebrationView::InitCelebrationConst(15);
    ASSERT_NE(CelebrationView::Info(), nullptr);
    EXPECT_EQ(CelebrationView::Info()->Config->f_ID, 2u) << "the last row of the activity";
    CelebrationView::InitCelebrationConst(25);
    EXPECT_EQ(CelebrationView::Info()->Config->f_Button_Config, 2u);
    // The page of activity 25 is still loaded at this point, so the failed lookup has to clear it
    // and not merely return early.
    CelebrationView::InitCelebrationConst(35);
    EXPECT_EQ(CelebrationView::Info(), nullptr) << "not the page of the celebration before";
    EXPECT_TRUE(log.TakeError("celebration 35 is not in the celebration table"));
    EXPECT_TRUE(log.TakeError("庆典配置未初始化"));
}

}  // namespace
}  // namespace Modules::Client
