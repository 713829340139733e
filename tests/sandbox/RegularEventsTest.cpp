// The sandbox's regular events: the sign-ins, the login gift, compensation and the invitation, each granted once by its
// rules and refused with the code that the client shows otherwise.
#include <gmock/gmock.h>

#include "features/activity/regularevents/RegularEventMessages.h"
#include "sandbox/activity/RegularEvents.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Wallet.h"
#include "tests/sandbox/StoreTest.h"
#include "tests/support/WireBytes.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using namespace Common;
using testing::ElementsAre;

/// The result codes of the regular events' replies that reach a session, in order; each reply begins with its code.
class Codes : public Engine::Object {
public:
    // May be called for several sessions. Their codes then share one list, so a test that listens
    // to more than one calls Take between them.
    void Listen(Session& session) {
        session.onSend.Add(Engine::Bind(this, [this](const GameMsgBase& message) {
            static const uint16_t kReplies[] = {
                GameMsg_S2C_ActivitySevenSignIn_ActRes::kId,     GameMsg_S2C_KeepSignIn_SignInRes::kId,
                GameMsg_S2C_KeepSignIn_ReSignInRes::kId,         GameMsg_S2C_GetLoginGiftRewardRes::kId,
                GameMsg_S2C_GetActivityCompensateRewardRes::kId, GameMsg_S2C_InviteFriend_WriteCodeRes::kId,
                GameMsg_S2C_InviteFriend_GetRewardRes::kId};
            // Everything else that a session is sent is passed over, so the lists below hold
            // replies only.
            if (std::ranges::count(kReplies, message.MsgId()) == 0) return;
            // Reads the code from the encoded bytes, which serves all seven reply types without a
            // cast to each.
            const Platform::Bytes frame = Testing::FrameOf(message);
            const size_t body = kFrameHeaderSize;
            // Lowest byte first: 5D 3A 0A 00 gives 670301. The top byte is widened to unsigned
            // before its shift, since as an int it could reach the sign bit.
            codes.push_back(frame[body] | frame[body + 1] << 8 | frame[body + 2] << 16 |
                            uint32_t(frame[body + 3]) << 24);
        }));
    }
    // Empties the list as it returns it, so each check sees only the codes since the one before.
    std::vector<uint32_t> Take() { return std::exchange(codes, {}); }
    std::vector<uint32_t> codes;
};

using RegularEventsServer = StoreTest;

TEST_F(RegularEventsServer, SignInsAndGiftsAreGrantedOnceAndRefusedByTheirRules) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Stella");
        role.Section<Profile>().createTime = game.NowSeconds();
        Session& session = game.OpenSession();
        Codes heard;
        heard.Listen(session);
        session.Enter(role);
        // A reference to the role's own section, so the checks below read its state after each
        // request.
        const RegularEvents& events = role.Section<RegularEvents>();

        // One daily sign-in a day.
        session.Request(GameMsg_C2S_ActivitySevenSignIn_Act::Of());
        // A second sign-in on the same day gets 670301; a day later it is granted again.
        session.Request(GameMsg_C2S_ActivitySevenSignIn_Act::Of());
        EXPECT_THAT(heard.Take(), ElementsAre(0u, 670301u));
        game.Advance(kSecondsPerDay);
        session.Request(GameMsg_C2S_ActivitySevenSignIn_Act::Of());
        EXPECT_THAT(heard.Take(), ElementsAre(0u));
        EXPECT_EQ(events.dailyDays, 2);

        // The streak's today once; a missed day made up at its price, not today's, and not twice.
        session.Request(GameMsg_C2S_KeepSignIn_SignIn::Of());
        session.Request(GameMsg_C2S_KeepSignIn_SignIn::Of());
        // Read after the sign-ins, so that the difference covers the made-up days alone.
        const uint32_t gems = Balance(role, CurrencyType::CurrencyType_Gem);
        session.Request(GameMsg_C2S_KeepSignIn_ReSignIn::Of(1u));
        session.Request(GameMsg_C2S_KeepSignIn_ReSignIn::Of(1u));
        session.Request(GameMsg_C2S_KeepSignIn_ReSignIn::Of(4u));
        session.Request(GameMsg_C2S_KeepSignIn_ReSignIn::Of(99u));
        // The first two codes are today's sign-in and its repeat. Then day 1 is made up, day 1
        // again is refused as taken, day 4 as today's own, and day 99 as no day of the event. Only
        // the one success costs its 10 gems.
        EXPECT_THAT(heard.Take(), ElementsAre(0u, 674303u, 0u, 674303u, 674501u, 674302u));
        EXPECT_EQ(Balance(role, CurrencyType::CurrencyType_Gem), gems - 10);
        EXPECT_THAT(events.keepMadeUp, ElementsAre(1));
        // Empties the balance. It asserts, because with gems left the next refusal would prove
        // nothing.
        ASSERT_TRUE(
            SpendCurrency(game, role, CurrencyType::CurrencyType_Gem, Balance(role, CurrencyType::CurrencyType_Gem)));
        // Day 2 has not been made up yet, so the missing gems are the only reason to refuse it.
        session.Request(GameMsg_C2S_KeepSignIn_ReSignIn::Of(2u));
        EXPECT_THAT(heard.Take(), ElementsAre(674502u)) << "without gems";

        // The login gift after its interval from the role's creation, once.
        role.Section<Profile>().createTime = game.NowSeconds();
        session.Request(GameMsg_C2S_GetLoginGiftReward::Of());
        // At 0 seconds the gift is refused with 667002, at 600 it is granted, and after that it is
        // refused as taken, with 667003.
        game.Advance(600);
        session.Request(GameMsg_C2S_GetLoginGiftReward::Of());
        session.Request(GameMsg_C2S_GetLoginGiftReward::Of());
        EXPECT_THAT(heard.Take(), ElementsAre(667002u, 0u, 667003u));

        // The compensation offer open to the role, once; no other offer.
        session.Request(GameMsg_C2S_GetActivityCompensateReward::Of(uint8_t(2)));
        // The refusal of offer 2 leaves offer 1 untouched: it is granted once, and then answers
        // 666003.
        session.Request(GameMsg_C2S_GetActivityCompensateReward::Of(uint8_t(1)));
        session.Request(GameMsg_C2S_GetActivityCompensateReward::Of(uint8_t(1)));
        EXPECT_THAT(heard.Take(), ElementsAre(666001u, 0u, 666003u));
    });
}

TEST_F(RegularEventsServer, AnInviteCodeNamesAnInviterWhoseRewardsFollowHisInvitees) {
    Server(options).Run([](Game& game) {
        Role& inviter = game.CreateRole("Stella");
        inviter.Section<Profile>().level = 20;
        Role& newcomer = game.CreateRole("Orion");
        newcomer.Section<Profile>().level = 6;
        Role& veteran = game.CreateRole("Vega");
        // Level 12 lies between the two rules: too low to invite, so his code is refused to the
        // newcomer, and too high to enter a code himself.
        veteran.Section<Profile>().level = 12;
        Session& session = game.OpenSession();
        Codes heard;
        heard.Listen(session);
        session.Enter(newcomer);

        session.Request(GameMsg_C2S_InviteFriend_WriteCode::Of(newcomer.id));
        session.Request(GameMsg_C2S_InviteFriend_WriteCode::Of(veteran.id));
        session.Request(GameMsg_C2S_InviteFriend_WriteCode::Of(999999u));
        // Three refusals came before this one and must not use up the newcomer's single entry;
        // only the next try finds it spent.
        session.Request(GameMsg_C2S_InviteFriend_WriteCode::Of(inviter.id));
        session.Request(GameMsg_C2S_InviteFriend_WriteCode::Of(inviter.id));
        EXPECT_THAT(heard.Take(), ElementsAre(673504u, 673504u, 673504u, 0u, 673503u))
            << "not oneself, not a role below the inviting level, not a stranger; once";
        // Neither the refused codes nor the repeated one add an invitee.
        EXPECT_EQ(InviteFriendOf(game, inviter).ProcessNum, 1u);

        Session& own = game.OpenSession();
        heard.Listen(own);
        own.Enter(inviter);
        // One invitee has earned one reward, so the second request finds nothing to take.
        own.Request(GameMsg_C2S_InviteFriend_GetReward::Of());
        own.Request(GameMsg_C2S_InviteFriend_GetReward::Of());
        EXPECT_THAT(heard.Take(), ElementsAre(0u, 673701u));
        EXPECT_EQ(inviter.Section<RegularEvents>().inviteRewardsUpTo, 1);

        Session& late = game.OpenSession();
        heard.Listen(late);
        late.Enter(veteran);
        // The inviter's code is the one that worked above, so the refusal can only come from the
        // veteran's side.
        late.Request(GameMsg_C2S_InviteFriend_WriteCode::Of(inviter.id));
        EXPECT_THAT(heard.Take(), ElementsAre(673502u)) << "above the level for entering a code";
    });
}

}  // namespace
}  // namespace Sandbox
