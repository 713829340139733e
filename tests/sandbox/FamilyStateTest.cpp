// Kinfolk and couples are kept with both roles, follow the tables and the bag, and refuse what cannot be.
#include <gmock/gmock.h>

#include "features/family/CoupleMessages.h"
#include "features/family/KinfolkMessages.h"
#include "features/friend/FriendMessages.h"
#include "features/room/RoomBroadcastMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/family/Couples.h"
#include "sandbox/family/Kinfolk.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/player/Profile.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using testing::ElementsAre;

/// The result codes of the family's replies to one session, in order.
class Codes {
public:
    // The handler captures this, so a recorder must stay at one address for as long as the session
    // can still send. Attached before Enter, it would also record a listed reply sent during
    // arrival, and the exact lists below would then fail.
    explicit Codes(Session& session) {
        session.onSend.Add(Engine::Bind(&session, [this](const GameMsgBase& message) {
            // Only the reply types named here are recorded. A request answered by another type
            // leaves no entry, so a new kind of reply has to be added before a test can expect its
            // code.
            Note<GameMsg_S2C_Kinfolk_InviteRes, GameMsg_S2C_Kinfolk_ReplyInviteRes, GameMsg_S2C_Kinfolk_SendGiftRes,
                 GameMsg_S2C_Kinfolk_DeleteMemberRes, GameMsg_S2C_Kinfolk_DisplaySettingRes,
                 GameMsg_S2C_SendLoveMessageRes, GameMsg_S2C_AnswerLoveMessageRes>(message);
        }));
    }

    // Codes pile up for the whole test and are not cleared between steps, so each later check
    // repeats the earlier codes and adds the new ones at the end.
    std::vector<uint32_t> codes;

private:
    // The fold compares the id with each type's kId in turn and casts only on a match, which is
    // what makes the static_cast valid. The other branch is void() because push_back returns void
    // and both branches need the same type.
    template <class... Replies>
    void Note(const GameMsgBase& message) {
        ((message.MsgId() == Replies::kId ? codes.push_back(static_cast<const Replies&>(message).m_nMsgCode) : void()),
         ...);
    }
};

class FamilyState : public StoreTest {};

// Mira's requests and Lena's answers run over two real sessions, while the outcome is read mostly
// from Lena's side, so the checks show that what one does reaches the record of the other.
TEST_F(FamilyState, AnAcceptedInvitationBindsBothSidesAndGiftsRaiseTheirIntimacyTogether) {
    Server(options).Run([](Game& game) {
        Role& mira = game.CreateRole("Mira");
        Role& lena = game.CreateRole("Lena");
        Befriend(game, mira, lena);
        Session& miraSession = game.OpenSession();
        Session& lenaSession = game.OpenSession();
        const Codes mine(miraSession), theirs(lenaSession);
        miraSession.Enter(mira);
        lenaSession.Enter(lena);

        // Noa is created but not befriended and only her id is kept, so the first invitation fails
        // for want of a friendship alone.
        const uint32_t stranger = game.CreateRole("Noa").id;
        miraSession.Request(GameMsg_C2S_Kinfolk_Invite::Of(stranger, uint8_t(3)));  // kin are chosen among friends
        miraSession.Request(GameMsg_C2S_Kinfolk_Invite::Of(lena.id, uint8_t(2)));   // brothers, for two girls
        miraSession.Request(GameMsg_C2S_Kinfolk_Invite::Of(lena.id, uint8_t(1)));   // a couple comes by confession
        miraSession.Request(GameMsg_C2S_Kinfolk_Invite::Of(lena.id, uint8_t(3)));
        lenaSession.Request(GameMsg_C2S_Kinfolk_ReplyInvite::Of(true, mira.id));
        // The first answer used up the invitation, so repeating it finds nothing to accept and
        // gets 55816 instead of binding the two again.
        lenaSession.Request(GameMsg_C2S_Kinfolk_ReplyInvite::Of(true, mira.id));
        // One code for each of the four invitations, in the order asked. Lena's acceptance adds
        // none here, as her reply goes to her own session.
        EXPECT_THAT(mine.codes, ElementsAre(55824, 55813, 55812, 0));
        EXPECT_THAT(theirs.codes, ElementsAre(0, 55816));
        // An assertion and not an expectation, because the next line dereferences what Find
        // returns. It leaves only this lambda when it fails.
        ASSERT_TRUE(lena.Section<Kinfolk>().Find(mira.id));
        // In Lena's record of Mira the flag is true, so it speaks of the person recorded and not
        // of the record's owner.
        EXPECT_TRUE(lena.Section<Kinfolk>().Find(mira.id)->relation.m_bSender) << "Mira offered it";

        // Five gifts allow one sending of four: the first leaves 5 - 4 = 1, the second asks for
        // four again and gets 55819, and the third asks for none and gets 55818.
        Grant(game, mira, {{4102, 5}});
        miraSession.Request(GameMsg_C2S_Kinfolk_SendGift::Of(lena.id, 4102u, uint8_t(4)));
        miraSession.Request(GameMsg_C2S_Kinfolk_SendGift::Of(lena.id, 4102u, uint8_t(4)));
        miraSession.Request(GameMsg_C2S_Kinfolk_SendGift::Of(lena.id, 4102u, uint8_t(0)));
        EXPECT_THAT(mine.codes, ElementsAre(55824, 55813, 55812, 0, 0, 55819, 55818));
        // The one left over shows that neither refused sending took anything from the bag.
        EXPECT_EQ(CountOf(mira, 4102), 1u);
        // Read from the receiver's record although Mira gave the gifts. The reference points into
        // Lena's section and is not used after the deletion below, which removes that entry.
        const Common::KinfolkRelation& relation = lena.Section<Kinfolk>().Find(mira.id)->relation;
        EXPECT_EQ(std::pair(relation.m_nLevel, relation.m_nExp), std::pair(uint8_t(2), 200u));

        // Lena shows Mira as her kin before the relation ends, so that the deletion has a
        // displayed name to clear.
        lenaSession.Request(GameMsg_C2S_Kinfolk_DisplaySetting::Of(mira.id));
        EXPECT_EQ(DisplayOf(game, lena).m_strKinfolkName, "Mira");
        // Mira deletes, yet both checks after it look at Lena: her record must go and her display
        // must be reset without any request of her own.
        miraSession.Request(GameMsg_C2S_Kinfolk_DeleteMember::Of(lena.id));
        EXPECT_FALSE(lena.Section<Kinfolk>().Find(mira.id));
        EXPECT_EQ(DisplayOf(game, lena).m_strKinfolkName, "") << "the shown member went with the relation";
    });
}

TEST_F(FamilyState, AnEndedFriendshipEndsTheRelationAndTellsTheOtherSide) {
    Server(options).Run([](Game& game) {
        Role& mira = game.CreateRole("Mira");
        Role& lena = game.CreateRole("Lena");
        Befriend(game, mira, lena);
        // The relation is set up directly, without invitation or answer, and before any session is
        // open, so the messages heard later come from its end.
        JoinKinfolk(game, mira, lena, 3);
        Session& miraSession = game.OpenSession();
        Session& lenaSession = game.OpenSession();
        std::vector<uint32_t> ended;
        // Only Lena's session is watched, since Mira is the one who acts. The handler notes the
        // role each notice names, so a second notice or a wrong id would fail the exact list.
        lenaSession.onSend.Add(Engine::Bind(&lenaSession, [&ended](const GameMsgBase& message) {
            if (message.MsgId() == GameMsg_S2C_Kinfolk_NotifyDeleteMember::kId)
                ended.push_back(static_cast<const GameMsg_S2C_Kinfolk_NotifyDeleteMember&>(message).m_nRoleID);
        }));
        miraSession.Enter(mira);
        lenaSession.Enter(lena);
        // Without this the display would be 0 from the start, and the last check would prove
        // nothing.
        lenaSession.Request(GameMsg_C2S_Kinfolk_DisplaySetting::Of(mira.id));

        // No kinfolk request is sent to end the relation; removing the friend has to do it.
        miraSession.Request(GameMsg_C2S_RemoveFriend::Of(lena.id));
        EXPECT_FALSE(lena.Section<Kinfolk>().Find(mira.id));
        EXPECT_THAT(ended, ElementsAre(mira.id)) << "her client keeps the relation unless told";
        EXPECT_EQ(lena.Section<Kinfolk>().display, 0u);
    });
}

TEST_F(FamilyState, AnAcceptedConfessionMakesACoupleAndABreakUpStartsBothCoolDowns) {
    Server(options).Run([](Game& game) {
        Role& mira = game.CreateRole("Mira");
        Role& leo = game.CreateRole("Leo");
        Session& miraSession = game.OpenSession();
        Session& leoSession = game.OpenSession();
        Session& onlooker = game.OpenSession();
        const Codes mine(miraSession), theirs(leoSession);
        // Pairs are kept as sent, first the role whose partner changed, then the partner, where 0
        // stands for none.
        std::vector<std::pair<uint32_t, uint32_t>> partnersSeen;
        onlooker.onSend.Add(Engine::Bind(&onlooker, [&](const GameMsgBase& message) {
            if (message.MsgId() != GameMsg_S2C_ChangeCPInfo::kId) return;
            const auto& change = static_cast<const GameMsg_S2C_ChangeCPInfo&>(message);
            partnersSeen.emplace_back(change.m_nRoleIDA, change.m_nRoleIDB);
        }));
        miraSession.Enter(mira);
        leoSession.Enter(leo);
        // The onlooker is a third role with no part in the couple, and enters before the
        // confession so as to be present for both changes.
        onlooker.Enter(game.CreateRole("Noa"));

        miraSession.Request(GameMsg_C2S_SendLoveMessage::Of(leo.id, std::string("hi")));
        // The first confession was refused with 55806 at the level of a new role. Both levels are
        // raised together, so the later refusals must have other grounds.
        mira.Section<Profile>().level = leo.Section<Profile>().level = 3;
        // This text is bracketed markup with nothing between the tags. It gets 55808, while the
        // plain words of the next request pass.
        miraSession.Request(GameMsg_C2S_SendLoveMessage::Of(leo.id, std::string("[ff0000][-]")));
        miraSession.Request(GameMsg_C2S_SendLoveMessage::Of(leo.id, std::string("be mine")));
        leoSession.Request(GameMsg_C2S_AnswerLoveMessage::Of(mira.id, true));
        EXPECT_THAT(mine.codes, ElementsAre(55806, 55808, 0));
        EXPECT_THAT(theirs.codes, ElementsAre(0));
        // Asked with Leo's own id, his record answers with the other half of the couple.
        EXPECT_EQ(leo.Section<Couple>().PartnerOf(leo.id), mira.id);
        ASSERT_TRUE(mira.Section<Kinfolk>().Find(leo.id)) << "a couple is a relation of its own type";
        // Type 1 is the one that a plain kinfolk invitation may not ask for, as the first test
        // shows with 55812.
        EXPECT_EQ(mira.Section<Kinfolk>().Find(leo.id)->relation.m_nRelationType, 1);
        EXPECT_THAT(partnersSeen, ElementsAre(std::pair(mira.id, leo.id), std::pair(leo.id, mira.id)))
            << "the capital sees both name plates change";

        // The couple's id is read from Leo's record while the couple still exists, as the request
        // has to name it.
        leoSession.Request(GameMsg_C2S_CPBreakUp::Of(leo.Section<Couple>().data.m_nCPID));
        EXPECT_FALSE(mira.Section<Kinfolk>().Find(leo.id));
        // The whole history is compared: two pairs from the acceptance, then two with partner 0,
        // Leo's first as he broke up. The u in 0u keeps all four pairs of one type, which the
        // braced list needs.
        EXPECT_THAT(partnersSeen, testing::ElementsAreArray({std::pair(mira.id, leo.id), std::pair(leo.id, mira.id),
                                                             std::pair(leo.id, 0u), std::pair(mira.id, 0u)}));
        // Mira did not end it, yet she is refused with 55805, at the same levels and with plain
        // text as in the confession that passed.
        miraSession.Request(GameMsg_C2S_SendLoveMessage::Of(leo.id, std::string("again?")));
        EXPECT_THAT(mine.codes, ElementsAre(55806, 55808, 0, 55805));
    });
}

TEST_F(FamilyState, ASimulatedFriendOffersARelationAndTakesOne) {
    Server(options).Run([](Game& game) {
        Role& mira = game.CreateRole("Mira");
        Role& bot = game.CreateRole("Bot");
        // The role is only marked as simulated and has no session yet, so its offer must come from
        // the passing of time.
        bot.simulated = true;
        Befriend(game, mira, bot);
        Session& session = game.OpenSession();
        session.Enter(mira);
        game.Advance(25);
        // Exactly one offer after 25 seconds, so it is not repeated meanwhile. The assertion also
        // guards front() on the next line.
        ASSERT_EQ(mira.Section<Kinfolk>().invites.size(), 1u);
        EXPECT_EQ(mira.Section<Kinfolk>().invites.front().m_nInviterID, bot.id);

        // And one offered to it is accepted after a moment.
        game.OpenSession().Enter(bot);
        // The waiting offer is turned down first, so the relation found at the end can come only
        // from Mira's own invitation.
        session.Request(GameMsg_C2S_Kinfolk_ReplyInvite::Of(false, bot.id));
        session.Request(GameMsg_C2S_Kinfolk_Invite::Of(bot.id, uint8_t(3)));
        // The test sends no answer for the bot; three seconds of game time are enough for it to
        // accept.
        game.Advance(3);
        EXPECT_TRUE(mira.Section<Kinfolk>().Find(bot.id));
    });
}

}  // namespace
}  // namespace Sandbox
