// The sandbox's bingo and group buy: a stamp a light on a cell not yet lit, lines taken once, gifts only to online
// friends and as many as allowed; groups opened and joined once, claims only by a member who has paid and only of a
// slot that enough members have paid for.
#include <gmock/gmock.h>

#include <set>

#include "features/activity/bingo/BingoMessages.h"
#include "features/activity/groupbuy/GroupBuyMessages.h"
#include "sandbox/activity/GroupBuy.h"
#include "sandbox/activity/records/Bingo.h"
#include "sandbox/activity/records/GroupBuy.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/mail/Mailbox.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using testing::Each;
using testing::ElementsAre;

constexpr uint32_t kStamp = 1007;
constexpr uint32_t kBingo = 6;
constexpr uint32_t kGroupBuy = 7;
constexpr uint32_t kShare = 5301;

/// The replies of one kind that a session is sent.
template <class Reply>
class Heard : public Engine::Object {
public:
    // Keeps a copy of each reply from here on, so the tests call this before the session enters.
    // The pointer form of dynamic_cast gives null for a message of another kind, which is skipped;
    // several Heard objects can therefore listen to one session and each fill its own list.
    void Listen(Session& session) {
        session.onSend.Add(Engine::Bind(this, [this](const GameMsgBase& message) {
            if (const auto* reply = dynamic_cast<const Reply*>(&message)) replies.push_back(*reply);
        }));
    }
    // The codes stand in order of arrival and reach back to the start of listening, or to the last
    // time that a test cleared the replies. Zero is success.
    std::vector<uint32_t> Codes() const {
        std::vector<uint32_t> codes;
        for (const Reply& reply : replies) codes.push_back(reply.m_nMsgCode);
        return codes;
    }
    std::vector<Reply> replies;
};

using GroupBuyBingoServer = StoreTest;

TEST_F(GroupBuyBingoServer, BingoLightsEachCellOnceTakesEachLineOnceAndGivesToOnlineFriends) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Stella");
        Session& session = game.OpenSession();
        Heard<GameMsg_S2C_ActivityBingo_LightUpRes> lights;
        Heard<GameMsg_S2C_ActivityBingo_GetRewardRes> takes;
        Heard<GameMsg_S2C_ActivityBingo_SendRes> gifts;
        lights.Listen(session);
        takes.Listen(session);
        gifts.Listen(session);
        session.Enter(role);

        // Asked while the role has neither a stamp nor a lit cell, so that both refusals are seen
        // before anything is granted.
        session.Request(GameMsg_C2S_ActivityBingo_LightUp());
        session.Request(GameMsg_C2S_ActivityBingo_GetReward());
        EXPECT_THAT(lights.Codes(), ElementsAre(669203u)) << "no stamp";
        EXPECT_THAT(takes.Codes(), ElementsAre(669401u)) << "no line lit";
        // The lights start afresh so that index i below is the i-th light. The takes are not
        // cleared, so their first refusal heads the list checked further down.
        lights.replies.clear();

        // One stamp more than the sixteen cells: the seventeenth light then fails because the
        // board is full and not because no stamp is left.
        Grant(game, role, {{kStamp, 17}});
        for (int light = 0; light < 17; ++light) session.Request(GameMsg_C2S_ActivityBingo_LightUp());
        std::set<uint8_t> cells;
        for (size_t i = 0; i < 16; ++i) {
            EXPECT_EQ(lights.replies[i].m_nMsgCode, 0u);
            cells.insert(lights.replies[i].m_nPos);
        }
        EXPECT_EQ(cells.size(), 16u) << "never a cell twice";
        EXPECT_EQ(lights.replies[16].m_nMsgCode, 669202u) << "the board is full";
        EXPECT_EQ(CountOf(role, kStamp), 1u) << "the refused light took nothing";
        // Sixteen low bits, one for each lit cell.
        EXPECT_EQ(BingoOf(role, kBingo).m_bitLighted, 0xffffu);

        // Read just before the lines are taken, so that the 2000 checked below can come from the
        // rewards alone.
        const uint32_t gold = CountOf(role, 1);
        session.Request(GameMsg_C2S_ActivityBingo_GetReward());
        session.Request(GameMsg_C2S_ActivityBingo_GetReward());
        // The first code is the early refusal. One request then takes every reward that is due,
        // and the next finds nothing left and gets the same code as a board without a line.
        EXPECT_THAT(takes.Codes(), ElementsAre(669401u, 0u, 669401u));
        EXPECT_THAT(takes.replies[1].m_listRewardID, ElementsAre(1, 2, 3, 4, 5, 6));
        EXPECT_EQ(CountOf(role, 1), gold + 2000) << "the first line's gold";
        // One stamp was left over from the seventeen, and the rewards add three.
        EXPECT_EQ(CountOf(role, kStamp), 1u + 3u) << "the grand prize gives all it names";

        Role& stranger = game.CreateRole("Wren");
        Role& away = game.CreateRole("Lumi");
        Role& online = game.CreateRole("Pax");
        // Both are befriended, so that only being online tells Lumi from Pax. Wren is neither a
        // friend nor online, and her code shows that friendship is tested before presence.
        Befriend(game, role, away);
        Befriend(game, role, online);
        game.OpenSession().Enter(online);
        session.Request(GameMsg_C2S_ActivityBingo_Send::Of(stranger.id));
        session.Request(GameMsg_C2S_ActivityBingo_Send::Of(away.id));
        // One gift more than allowed: three arrive and the fourth gets 669601.
        for (int gift = 0; gift < 4; ++gift) session.Request(GameMsg_C2S_ActivityBingo_Send::Of(online.id));
        EXPECT_THAT(gifts.Codes(), ElementsAre(669602u, 669603u, 0u, 0u, 0u, 669601u));
        const auto& mails = online.Section<Mailbox>().mails;
        // Counted in the receiver's mailbox, by mail type, so that other mail does not matter.
        EXPECT_EQ(
            std::ranges::count(mails, Common::EMailType::EMailType_Activity_BingoSend, &Common::MailInfo::m_nType), 3);
        // The two gifts refused before and the one refused after the limit are not counted.
        EXPECT_EQ(BingoOf(role, kBingo).m_nSendCount, 3);
    });
}

TEST_F(GroupBuyBingoServer, AGroupIsJoinedOnceAndItsSlotsClaimedByPayingMembersAsTheyPay) {
    Server(options).Run([](Game& game) {
        Role& stella = game.CreateRole("Stella");
        Role& orion = game.CreateRole("Orion");
        Session& first = game.OpenSession();
        Session& second = game.OpenSession();
        Heard<GameMsg_S2C_ActivityGroupBuy_RequestCreateRes> opened;
        Heard<GameMsg_S2C_ActivityGroupBuy_QuickJoinRes> joined;
        Heard<GameMsg_S2C_ActivityGroupBuy_GetRewardRes> claims;
        Heard<GameMsg_S2C_ActivityGroupBuy_SyncMember> tables;
        Heard<GameMsg_S2C_ActivityGroupBuy_NotifyMemberIn> arrivals;
        Heard<GameMsg_S2C_ActivityGroupBuy_UpdateMemberState> payments;
        // Stella opens the group, so her session hears the claims, the arrival and the payments.
        // Orion's hears the answers to his joins and the table of members.
        opened.Listen(first);
        claims.Listen(first);
        arrivals.Listen(first);
        payments.Listen(first);
        joined.Listen(second);
        tables.Listen(second);
        first.Enter(stella);
        second.Enter(orion);

        // Sent before any group exists, which gives the leading 668801 in the joins and 669001 in
        // the claims.
        second.Request(GameMsg_C2S_ActivityGroupBuy_QuickJoin());
        first.Request(GameMsg_C2S_ActivityGroupBuy_GetReward::Of(uint8_t(0)));
        EXPECT_TRUE(IsGroupBuyPaymentRefused(game, stella, kShare)) << "no group to pay for";
        first.Request(GameMsg_C2S_ActivityGroupBuy_RequestCreate());
        // Opening a second group while she is in one is refused with 667602.
        first.Request(GameMsg_C2S_ActivityGroupBuy_RequestCreate());
        second.Request(GameMsg_C2S_ActivityGroupBuy_QuickJoin());
        EXPECT_THAT(opened.Codes(), ElementsAre(0u, 667602u));
        EXPECT_THAT(joined.Codes(), ElementsAre(668801u, 0u)) << "no group open, then Stella's";
        ASSERT_EQ(arrivals.replies.size(), 1u);
        EXPECT_EQ(arrivals.replies[0].m_nRoleID, orion.id);
        // Needed before back() is called, which has no meaning on an empty vector.
        ASSERT_FALSE(tables.replies.empty());
        EXPECT_EQ(tables.replies.back().BuyGroupMemberDic.size(), 2u) << "the joiner gets the whole table";

        // She is a member now but has not paid, so this claim gets 668602.
        first.Request(GameMsg_C2S_ActivityGroupBuy_GetReward::Of(uint8_t(0)));
        DeliverGroupBuyPayment(game, stella, kShare);
        EXPECT_TRUE(IsGroupBuyPaymentRefused(game, stella, kShare)) << "paid already";
        // With one payment in, slot 0 can be claimed. The repeat is refused with 668603, and slot
        // 1 with 668604, as it asks for more payers.
        first.Request(GameMsg_C2S_ActivityGroupBuy_GetReward::Of(uint8_t(0)));
        first.Request(GameMsg_C2S_ActivityGroupBuy_GetReward::Of(uint8_t(0)));
        first.Request(GameMsg_C2S_ActivityGroupBuy_GetReward::Of(uint8_t(1)));
        // The second payment opens slot 1 to Stella, although it is Orion who pays.
        DeliverGroupBuyPayment(game, orion, kShare);
        first.Request(GameMsg_C2S_ActivityGroupBuy_GetReward::Of(uint8_t(1)));
        first.Request(GameMsg_C2S_ActivityGroupBuy_GetReward::Of(uint8_t(7)));
        // In order: no group, not paid, slot 0 taken, slot 0 again, slot 1 with one payer, slot 1
        // with two, and slot 7, which is not there.
        EXPECT_THAT(claims.Codes(), ElementsAre(669001u, 668602u, 0u, 668603u, 668604u, 0u, 668601u));
        EXPECT_EQ(payments.replies.size(), 2u) << "each payment is told to the members";
        // Bit 0 stands for slot 0 and bit 1 for slot 1.
        EXPECT_EQ(GroupBuyClaimsOf(stella, kGroupBuy), 0b11);
        EXPECT_EQ(GroupBuyClaimsOf(orion, kGroupBuy), 0) << "claims are each member's own";
    });
}

}  // namespace
}  // namespace Sandbox
