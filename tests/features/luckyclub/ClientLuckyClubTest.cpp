/*
 * Checks the lucky club and clothing shop messages byte for byte, then the client that keeps the
 * wish lists, the gift diary and the daily limits. Tests dispatch server messages straight to
 * their processers, so no connection is needed and the effects can be read at once. Replies carry
 * no shop type, so the client has to remember what each request was sent with and match replies in
 * sending order. Troupe and kinfolk membership decides whose wishes and diary entries are kept,
 * and the fixed server time makes the cool-downs exact.
 */
#include "features/luckyclub/ClientLuckyClub.h"

#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "features/club/DanceClubMessages.h"
#include "features/family/ClientFamily.h"
#include "features/luckyclub/LuckyClubEvents.h"
#include "net/NetworkManager.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"
#include "types/RedPointType.h"
#include "types/SystemType.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {
namespace {

using namespace Network;
using enum EClothingShopType;
using testing::ElementsAre;
using Testing::ExpectBody;
using testing::UnorderedElementsAre;

// In the byte strings below, kSelf appears as 64 and kMate as c8, both low byte first in four
// bytes.
constexpr uint32_t kSelf = 100, kMate = 200, kStranger = 300;

TEST(LuckyClubMessages, MatchTheirBytes) {
    ExpectBody(GameMsg_C2S_LuckClub_GetRouletteInfo(), "");
    ExpectBody(GameMsg_C2S_LuckClub_RouletteCall::Of(uint8_t{10}), "0a");
    ExpectBody(GameMsg_S2C_LuckClub_GetRouletteInfo::Of(0x01020304u, 5u), "04030201 05000000");
    // Each list starts with a 16-bit count: 0200 precedes the two numbers, of which -1 is
    // ffffffff, and 0100 precedes the one item with its three 32-bit fields.
    ExpectBody(GameMsg_S2C_LuckClub_RouletteCallRes::Of(0u, 7u, 3u, std::vector<int32_t>{2, -1},
                                                        std::vector<ItemInfo>{{11, 2, 0}}),
               "00000000 07000000 03000000 0200 02000000 ffffffff 0100 0b000000 02000000 00000000");
    ExpectBody(GameMsg_C2S_ExchangeShop_Exchange::Of(EExchangeShopType::EExchangeShopType_Pet, uint16_t{0x0102}),
               "03 0201");
    ExpectBody(GameMsg_S2C_ExchangeShop_ExchangeRes::Of(9u), "09000000");
    ExpectBody(GameMsg_C2S_ClothingShop_Exchange::Of(std::vector<uint16_t>{1, 0x0203}), "0200 0100 0302");
    ExpectBody(GameMsg_S2C_ClothingShop_ExchangeRes::Of(0u), "00000000");
    ExpectBody(GameMsg_S2C_ClothingShop_SyncWishInfo::Of(uint8_t{2}, true, false), "02 01 00");
    ExpectBody(GameMsg_C2S_ClothingShop_Wish::Of(EClothingShopType_DanceTroupe, 1008u), "02 f0030000");
    ExpectBody(GameMsg_S2C_ClothingShop_WishRes::Of(1u), "01000000");
    ExpectBody(GameMsg_C2S_ClothingShop_GetWishList::Of(EClothingShopType_Kinfolk), "01");
    OrderedMap<uint32_t, ClothingShopWishInfo> wishes;
    // The larger key goes in first and is also written first, so the map goes out in insertion
    // order, not sorted by role id.
    wishes[kMate] = {1009, 2};
    wishes[kSelf] = {1008, 0};
    ExpectBody(GameMsg_S2C_ClothingShop_GetWishListRes::Of(wishes), "0200 c8000000 f1030000 02 64000000 f0030000 00");
    ExpectBody(GameMsg_C2S_ClothingShop_Send::Of(kMate, 1009u, EClothingShopType_Kinfolk), "c8000000 f1030000 01");
    ExpectBody(GameMsg_S2C_ClothingShop_SendRes::Of(0u, std::vector<ItemInfo>{{1, 300, 0}}),
               "00000000 0100 01000000 2c010000 00000000");
    ExpectBody(GameMsg_S2C_ClothingShop_NotifyUpdateDiary::Of(kMate, EClothingShopType_DanceTroupe, 1008u),
               "c8000000 02 f0030000");
    // The entry is written as sender, item, time, shop type and flag; the last two take one byte
    // each.
    ExpectBody(GameMsg_S2C_ClothingShop_SyncAssistDiary::Of(
                   std::vector<ClothingShopAssistDiary>{{kMate, 1008, 0x0a0b0c0d, EClothingShopType_Kinfolk, true}}),
               "0100 c8000000 f0030000 0d0c0b0a 01 01");
}

class LuckyClubClient : public Testing::ClientSystemsTest {
protected:
    LuckyClubClient() {
        // The own role id is needed to tell the player's wish and departure from those of others.
        Clients().CPlayer().SetRoleInfo({.RoleID = kSelf});
        Clients().CPlayer().Clock().set_SavedServerTime(kNow);
    }

    static constexpr int32_t kNow = 1'000'000;
    // Event handlers are bound to this object, which as a member lives on through the whole test
    // body.
    Engine::Object listener;

    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    /// A reply reaches only the request that waits for it.
    template <class Msg, class... Values>
    static void Answer(Values&&... values) {
        // The dispatch is the same as in Push, but a request has to be sent first. With several
        // waiting, the oldest one takes the reply.
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    // Sends the troupe as one full sync. The player is a member like the others, so callers list
    // kSelf too.
    static void JoinTroupe(std::vector<uint32_t> members) {
        auto club = std::make_shared<DanceTroupeInfo>();
        club->m_nID = 1;
        for (const uint32_t roleId : members) {
            auto member = std::make_shared<DanceTroupeMember>();
            member->m_nRoleID = roleId;
            club->m_listMember.push_back(member);
        }
        Push<GameMsg_S2C_DanceTroupe_SyncInfo>(club);
    }

    static uint32_t DiaryDot() { return Clients().CRedPoint().RootNum(SystemType::ClothShopSystem); }

    static std::vector<uint32_t> DiarySenders() {
        std::vector<uint32_t> senders;
        // A diary that is absent reads as an empty one here, and the senders keep the order of the
        // diary.
        for (const auto& entry : Clients().CLClub().AllWishDiary.value_or(std::vector<ClothingShopAssistDiary>{}))
            senders.push_back(entry.m_nSenderRoleID);
        return senders;
    }
};

TEST_F(LuckyClubClient, AFullDiaryPushReplacesTheDiaryAndJoiningAddsOnlyWhatIsMissing) {
    JoinTroupe({kSelf, kMate});
    const std::vector<ClothingShopAssistDiary> diary{
        {kMate, 1008, 50, EClothingShopType_DanceTroupe, false},
        {kStranger, 1009, 60, EClothingShopType_DanceTroupe, false},
        {kMate, 1009, 70, EClothingShopType_Kinfolk, false},
    };
    Push<GameMsg_S2C_ClothingShop_SyncAssistDiary>(diary);
    // The same push again would show kMate twice if the entries were appended instead of replaced.
    Push<GameMsg_S2C_ClothingShop_SyncAssistDiary>(diary);
    // Only the troupe member's troupe entry is kept: the stranger is in neither circle, the player has no kinfolk.
    EXPECT_THAT(DiarySenders(), ElementsAre(kMate));

    // The troupe entry is already in the diary, so this call finds nothing missing and must not
    // double it.
    Clients().CLClub().AddDanceTroupeAssistDicary();
    EXPECT_THAT(DiarySenders(), ElementsAre(kMate));
}

TEST_F(LuckyClubClient, SeveralUnseenEntriesCountOneUntilTheDiaryIsSeen) {
    ClientLuckyClub& club = Clients().CLClub();
    EXPECT_EQ(DiaryDot(), 0u);
    // Unlike the full push, a single notice is not filtered by circle: both givers are kept
    // although the player has no kinfolk. Three notices raise the dot by one, not three.
    for (const uint32_t giver : {kMate, kStranger, kMate})
        Push<GameMsg_S2C_ClothingShop_NotifyUpdateDiary>(giver, EClothingShopType_Kinfolk, 1008u);
    EXPECT_EQ(DiaryDot(), 1u);
    EXPECT_THAT(DiarySenders(), ElementsAre(kMate, kStranger, kMate));
    // The notice carries no time, so the client stamps the entry with the current server time.
    EXPECT_EQ(club.AllWishDiary->front().m_nSendTime, uint32_t{kNow});

    // Seeing the diary clears the dot but keeps the entries.
    club.RestAllAssistDiaryRedPoint();
    EXPECT_EQ(DiaryDot(), 0u);
    EXPECT_EQ(club.AllWishDiary->size(), 3u);

    // Both of kMate's entries go, not just the first.
    club.RemoveAssistDiary(kMate);
    EXPECT_THAT(DiarySenders(), ElementsAre(kStranger));
}

TEST_F(LuckyClubClient, LeavingTheTroupeDropsItsEntriesAndAMemberWhoLeavesDropsHis) {
    JoinTroupe({kSelf, kMate, kStranger});
    Push<GameMsg_S2C_ClothingShop_SyncAssistDiary>(std::vector<ClothingShopAssistDiary>{
        {kMate, 1008, 50, EClothingShopType_DanceTroupe, false},
        {kStranger, 1009, 60, EClothingShopType_DanceTroupe, false},
    });
    // The entry of time 60 comes before that of time 50 although it was pushed second, so the
    // newest is first.
    EXPECT_THAT(DiarySenders(), ElementsAre(kStranger, kMate));
    // The first id is the member who left. If it is another's, only that member's entries go; if
    // it is the player's own, all troupe entries go and troupe wishes are no longer possible.
    Push<GameMsg_S2C_DanceTroupe_NotifyMemberOut>(kStranger, kSelf);
    EXPECT_THAT(DiarySenders(), ElementsAre(kMate));
    Push<GameMsg_S2C_DanceTroupe_NotifyMemberOut>(kSelf, 0u);
    EXPECT_TRUE(DiarySenders().empty());
    EXPECT_FALSE(Clients().CLClub().CanDanceClubWish());
}

TEST_F(LuckyClubClient, AKinWhoseBondEndsDropsOutOfTheDiary) {
    ClientFamily& family = Clients().CFamily();
    family.AddKinfolkMember(kMate, 1, true);
    for (const uint32_t giver : {kMate, kStranger})
        Push<GameMsg_S2C_ClothingShop_NotifyUpdateDiary>(giver, EClothingShopType_Kinfolk, 1008u);
    EXPECT_THAT(DiarySenders(), UnorderedElementsAre(kMate, kStranger));
    // The diary reacts only when a bond really ends. kStranger was never added as kin, so this
    // removal must leave the entry in place.
    family.RemoveKinfolkMember(kStranger);
    EXPECT_THAT(DiarySenders(), UnorderedElementsAre(kMate, kStranger)) << "one who was never kin is not dropped";
    family.RemoveKinfolkMember(kMate);
    EXPECT_THAT(DiarySenders(), ElementsAre(kStranger));
}

TEST_F(LuckyClubClient, ATroupeListKeepsTheOwnWishAndMembersAndIsReusedForItsCoolDown) {
    ClientLuckyClub& club = Clients().CLClub();
    JoinTroupe({kSelf, kMate});
    std::vector<std::vector<uint32_t>> shown;
    // Each firing adds one inner list, so the size of shown counts the answers and its contents
    // tell whose wishes were in them.
    events.Subscribe<Event::GetClothingShopWishListResEventArgs>(
        Engine::Bind(&listener, [&](const Event::GetClothingShopWishListResEventArgs& event) {
            std::vector<uint32_t>& list = shown.emplace_back();
            for (const auto& wish : *event.WishInfoList) list.push_back(wish->m_nRoleId);
        }));
    OrderedMap<uint32_t, ClothingShopWishInfo> wishes;
    // The stranger is put first to show that the filter drops outsiders wherever they stand; the
    // player and the mate keep their order.
    wishes[kStranger] = {1009, 1};
    wishes[kSelf] = {1008, 0};
    wishes[kMate] = {1009, 2};

    club.GetClothingShopWishListAsync(EClothingShopType_DanceTroupe);
    EXPECT_TRUE(shown.empty()) << "answered before the server was asked";
    Answer<GameMsg_S2C_ClothingShop_GetWishListRes>(wishes);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0], ElementsAre(kSelf, kMate));

    // The last second of the cool-down still counts, so the stored list is used and the event
    // fires within the call.
    Clients().CPlayer().Clock().set_SavedServerTime(kNow + club.RefreshWishListCD);
    club.GetClothingShopWishListAsync(EClothingShopType_DanceTroupe);
    ASSERT_EQ(shown.size(), 2u) << "not served from the store at the end of the cool-down";

    // One second later the stored list is too old. The call asks the server again, and the event
    // comes only with the reply.
    Clients().CPlayer().Clock().set_SavedServerTime(kNow + club.RefreshWishListCD + 1);
    club.GetClothingShopWishListAsync(EClothingShopType_DanceTroupe);
    EXPECT_EQ(shown.size(), 2u) << "served from the store after the cool-down";
    Answer<GameMsg_S2C_ClothingShop_GetWishListRes>(wishes);
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(LuckyClubClient, WithoutACircleTheListIsEmptyAndNothingIsAsked) {
    ClientLuckyClub& club = Clients().CLClub();
    size_t fired = 0;
    events.Subscribe<Event::GetClothingShopWishListResEventArgs>(
        Engine::Bind(&listener, [&](const Event::GetClothingShopWishListResEventArgs& event) {
            EXPECT_TRUE(event.WishInfoList->empty());
            ++fired;
        }));
    // With neither a troupe nor kinfolk, each call fires its event at once with an empty list, so
    // a listener is not left waiting.
    club.GetClothingShopWishListAsync(EClothingShopType_DanceTroupe);
    club.GetClothingShopWishListAsync(EClothingShopType_Kinfolk);
    EXPECT_EQ(fired, 2u);
    // No request waits for a reply, so a stray one reaches nobody.
    Answer<GameMsg_S2C_ClothingShop_GetWishListRes>(OrderedMap<uint32_t, ClothingShopWishInfo>{});
    EXPECT_EQ(fired, 2u);
}

TEST_F(LuckyClubClient, AGiftCountsOnTheWisherAndTheRewardIsAbsentWhenNoneCame) {
    ClientLuckyClub& club = Clients().CLClub();
    JoinTroupe({kSelf, kMate});
    // The list has to be loaded before the gift, because the reply raises the count in the stored
    // row of the wisher.
    club.GetClothingShopWishListAsync(EClothingShopType_DanceTroupe);
    OrderedMap<uint32_t, ClothingShopWishInfo> wishes;
    wishes[kMate] = {1009, 1};
    Answer<GameMsg_S2C_ClothingShop_GetWishListRes>(wishes);

    std::vector<bool> hadRewards;
    events.Subscribe<Event::ClothingShopSendResEventArgs>(Engine::Bind(
        &listener,
        [&](const Event::ClothingShopSendResEventArgs& event) { hadRewards.push_back(event.RewardList.has_value()); }));
    club.SendClothingShopSend(kMate, 1009, EClothingShopType_DanceTroupe);
    // An empty reward list becomes an absent one in the event, so listeners test for presence
    // rather than size.
    Answer<GameMsg_S2C_ClothingShop_SendRes>(0u, std::vector<ItemInfo>{});
    // kStranger has no row in the stored list. The event still fires with its reward, and kMate's
    // count rises only once, from 1 to 2.
    club.SendClothingShopSend(kStranger, 1009, EClothingShopType_DanceTroupe);
    Answer<GameMsg_S2C_ClothingShop_SendRes>(0u, std::vector<ItemInfo>{{1, 300, 0}});
    EXPECT_THAT(hadRewards, ElementsAre(false, true));
    EXPECT_EQ(club.GetWishInfoListByType(EClothingShopType_DanceTroupe)->front()->m_nRecvCount, 2);
    // The gift is counted by the server's wish-state push, not by its reply.
    EXPECT_EQ(club.SendCount, 0u);
}

TEST_F(LuckyClubClient, WithTwoRequestsInFlightEachReplyReadsWhatItsOwnWasSentWith) {
    ClientLuckyClub& club = Clients().CLClub();
    JoinTroupe({kSelf, kMate});
    OrderedMap<uint32_t, ClothingShopWishInfo> wishes;
    wishes[kSelf] = {1008, 0};
    wishes[kMate] = {1009, 1};
    const auto list = [&](EClothingShopType type) { return club.GetWishInfoListByType(type); };

    // The player has no kinfolk, so the kinfolk list keeps only the own wish.
    club.SendGetClothingShopWishList(EClothingShopType_Kinfolk);
    club.SendGetClothingShopWishList(EClothingShopType_DanceTroupe);
    // The kinfolk request was sent first, so it takes this reply and keeps only the own wish. The
    // troupe list stays null, which means not yet received, until the second reply.
    Answer<GameMsg_S2C_ClothingShop_GetWishListRes>(wishes);
    ASSERT_NE(list(EClothingShopType_Kinfolk), nullptr);
    EXPECT_EQ(list(EClothingShopType_Kinfolk)->size(), 1u);
    EXPECT_EQ(list(EClothingShopType_DanceTroupe), nullptr);
    Answer<GameMsg_S2C_ClothingShop_GetWishListRes>(wishes);
    ASSERT_NE(list(EClothingShopType_DanceTroupe), nullptr);
    ASSERT_EQ(list(EClothingShopType_DanceTroupe)->size(), 2u);

    // The two gifts differ in both receiver and shop type, so a reply matched to the wrong request
    // would raise the wrong count.
    club.SendClothingShopSend(kMate, 1009, EClothingShopType_DanceTroupe);
    club.SendClothingShopSend(kSelf, 1008, EClothingShopType_Kinfolk);
    Answer<GameMsg_S2C_ClothingShop_SendRes>(0u, std::vector<ItemInfo>{});
    // Index 1 is kMate, whose count goes from 1 to 2. The own kinfolk wish stays at 0 until the
    // second reply.
    EXPECT_EQ(list(EClothingShopType_DanceTroupe)->at(1)->m_nRecvCount, 2);
    EXPECT_EQ(list(EClothingShopType_Kinfolk)->front()->m_nRecvCount, 0);
    Answer<GameMsg_S2C_ClothingShop_SendRes>(0u, std::vector<ItemInfo>{});
    EXPECT_EQ(list(EClothingShopType_Kinfolk)->front()->m_nRecvCount, 1);

    std::vector<EClothingShopType> wished;
    events.Subscribe<Event::ClothingShopWishResEventArgs>(Engine::Bind(
        &listener, [&](const Event::ClothingShopWishResEventArgs& event) { wished.push_back(event.ShopType); }));
    club.SendClothingShopWish(EClothingShopType_Kinfolk, 1008);
    club.SendClothingShopWish(EClothingShopType_DanceTroupe, 1009);
    // The reply holds just a result code, so the shop type in the event and the wish that is
    // marked as used both come from the request.
    Answer<GameMsg_S2C_ClothingShop_WishRes>(0u);
    EXPECT_THAT(wished, ElementsAre(EClothingShopType_Kinfolk));
    EXPECT_TRUE(club.CanDanceClubWish()) << "the kinfolk wish's reply marked the troupe's";
    Answer<GameMsg_S2C_ClothingShop_WishRes>(0u);
    EXPECT_FALSE(club.CanDanceClubWish());

    std::vector<uint16_t> exchanged;
    events.Subscribe<Event::ExchangeShopResEventArgs>(Engine::Bind(
        &listener, [&](const Event::ExchangeShopResEventArgs& event) { exchanged.push_back(event.ExchangeId); }));
    club.SendExchangeShop(EExchangeShopType::EExchangeShopType_Pet, 7);
    club.SendExchangeShop(EExchangeShopType::EExchangeShopType_Pet, 9);
    Answer<GameMsg_S2C_ExchangeShop_ExchangeRes>(0u);
    Answer<GameMsg_S2C_ExchangeShop_ExchangeRes>(0u);
    // The exchange reply names no id either; 7 and 9 come back in the order in which they were
    // sent.
    EXPECT_THAT(exchanged, ElementsAre(7, 9));
}

TEST_F(LuckyClubClient, TheDayStartsAgainWithoutTouchingTheDiaryOrTheWheel) {
    ClientLuckyClub& club = Clients().CLClub();
    JoinTroupe({kSelf});
    // This uses up the day's gifts and the troupe wish, so the two checks below fail before the
    // reset and hold after it.
    Push<GameMsg_S2C_ClothingShop_SyncWishInfo>(club.DailyMaxSendCount, true, true);
    Push<GameMsg_S2C_ClothingShop_NotifyUpdateDiary>(kMate, EClothingShopType_Kinfolk, 1008u);
    club.FreeCallTime = kNow + 5;
    EXPECT_FALSE(club.CanSendWish());
    EXPECT_FALSE(club.CanDanceClubWish());
    // Only the daily limits start over. The diary entry and the time of the next free call are not
    // bound to the day and stay.
    club.RestData();
    EXPECT_TRUE(club.CanSendWish());
    EXPECT_TRUE(club.CanDanceClubWish());
    EXPECT_EQ(club.AllWishDiary->size(), 1u);
    EXPECT_EQ(club.FreeCallTime, uint32_t{kNow + 5});
}

TEST_F(LuckyClubClient, TheFreeCallWaitsUntilItsSecond) {
    ClientLuckyClub& club = Clients().CLClub();
    // The call is free from the very second of FreeCallTime: kNow and kNow - 1 are free, kNow + 1
    // is not yet. A time of 0 is long past and so also free.
    for (const auto& [freeAt, isFree] :
         {std::pair(0, true), std::pair(kNow, true), std::pair(kNow - 1, true), std::pair(kNow + 1, false)}) {
        club.FreeCallTime = static_cast<uint32_t>(freeAt);
        EXPECT_EQ(club.IsHaveFree(), isFree) << freeAt;
    }
}

TEST_F(LuckyClubClient, AGiftRewardListsTheFixedEntriesThenARandomDropForEachNumber) {
    const ClientLuckyClub& club = Clients().CLClub();
    // The first entry is fixed, 300 of item 1. The second stands for a random drop and holds no
    // value, so readers must check before using an entry.
    ASSERT_EQ(club.KinfolkSendReward.size(), 2u);
    EXPECT_EQ(club.KinfolkSendReward[0], (ItemInfo{1, 300, 0}));
    EXPECT_FALSE(club.KinfolkSendReward[1].has_value());
    // 1008 is one of the ids wished for throughout these tests, while 1 is the id of the reward
    // item and no clothing.
    EXPECT_TRUE(club.IsClothShopId(1008));
    EXPECT_FALSE(club.IsClothShopId(1));
}

}  // namespace
}  // namespace Modules::Client
