// Friendships are kept with both roles and refuse what cannot be; a client hears of a friend only once its list
// names them; gold gifts keep to the day's count; a mailbox keeps attachments that wait from being deleted.
#include <gmock/gmock.h>

#include "features/friend/BlacklistMessages.h"
#include "features/friend/FriendMessages.h"
#include "features/mail/MailMessages.h"
#include "sandbox/friend/Blacklist.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/mail/Mailbox.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/room/Company.h"
#include "sandbox/room/Roommates.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using testing::ElementsAre;

/// The result codes of the replies to one session, in order.
class Codes {
public:
    // The unnamed namespace keeps this class apart from one of the same name in another test file.
    // It must be attached to a session before the requests whose codes are wanted, and must not
    // move afterwards.
    explicit Codes(Session& session) {
        session.onSend.Add(Engine::Bind(&session, [this](const GameMsgBase& message) {
            // Friend and mail replies share one list, so a test sees them in the order they were
            // sent, whichever feature answered.
            Note<GameMsg_S2C_FriendApplicationRes, GameMsg_S2C_AcceptApplicationRes, GameMsg_S2C_RefuseApplicaionRes,
                 GameMsg_S2C_RemoveFriendRes, GameMsg_S2C_SendFriendGoldRes, GameMsg_S2C_Mail_DeleteRes,
                 GameMsg_S2C_Mail_GetItemRes>(message);
        }));
    }

    std::vector<uint32_t> codes;

private:
    // A message that matches none of the listed types passes through without an entry, so lists,
    // notices and pushes do not disturb the expected codes.
    template <class... Replies>
    void Note(const GameMsgBase& message) {
        ((message.MsgId() == Replies::kId ? codes.push_back(static_cast<const Replies&>(message).m_nMsgCode) : void()),
         ...);
    }
};

class FriendState : public StoreTest {};

TEST_F(FriendState, AnAcceptedApplicationBindsBothSidesAndRefusesWhatCannotBe) {
    Server(options).Run([](Game& game) {
        // Switched off before anyone enters, since the company arrives with the first real player
        // and its roles could add to what is counted here.
        game.State<Company>().isExpected = false;
        Role& mira = game.CreateRole("Mira");
        Role& lena = game.CreateRole("Lena");
        Role& noa = game.CreateRole("Noa");
        // The entry is written straight into Noa's record. She has no session, so the refusal must
        // come from her stored list.
        noa.Section<Blacklist>().roles.push_back(mira.id);
        Session& miraSession = game.OpenSession();
        Session& lenaSession = game.OpenSession();
        const Codes mine(miraSession), theirs(lenaSession);
        miraSession.Enter(mira);
        lenaSession.Enter(lena);

        miraSession.Request(GameMsg_C2S_FriendApplication::Of(lena.id));
        miraSession.Request(GameMsg_C2S_FriendApplication::Of(lena.id));  // asked already
        miraSession.Request(GameMsg_C2S_FriendApplication::Of(noa.id));   // who blacklisted her
        // Applying to oneself has a code of its own, 18280.
        miraSession.Request(GameMsg_C2S_FriendApplication::Of(mira.id));
        // Mira asked twice and stands here once: the repeated application was refused with 18273
        // and not stored again.
        EXPECT_THAT(lena.Section<Friends>().applicants, ElementsAre(mira.id));
        lenaSession.Request(GameMsg_C2S_AcceptApplication::Of(mira.id));
        lenaSession.Request(GameMsg_C2S_AcceptApplication::Of(mira.id));  // nothing waits any more
        EXPECT_THAT(mine.codes, ElementsAre(0, 18273, 18276, 18280));
        // The second acceptance gets 18274, because the first one removed the application it would
        // need.
        EXPECT_THAT(theirs.codes, ElementsAre(0, 18274));
        EXPECT_TRUE(mira.Section<Friends>().IsFriend(lena.id) && lena.Section<Friends>().IsFriend(mira.id));
        EXPECT_TRUE(lena.Section<Friends>().applicants.empty());

        // The two are friends now, so this application is refused with 18270, and not with 18273
        // as when one was waiting.
        miraSession.Request(GameMsg_C2S_FriendApplication::Of(lena.id));
        lenaSession.Request(GameMsg_C2S_RemoveFriend::Of(mira.id));
        // The first removal ended the friendship, so the second finds no friend and gets 18275.
        lenaSession.Request(GameMsg_C2S_RemoveFriend::Of(mira.id));
        EXPECT_THAT(mine.codes, ElementsAre(0, 18273, 18276, 18280, 18270));
        EXPECT_THAT(theirs.codes, ElementsAre(0, 18274, 0, 18275));
        // Lena removed the friendship, and it is Mira's record that is checked, so the removal
        // must reach both sides.
        EXPECT_FALSE(mira.Section<Friends>().IsFriend(lena.id));
    });
}

// The list holds 200 friends: with 199 a player may still ask and be asked, and with 200 either side refuses, the
// one asking with its own list full and the one asked with theirs.
TEST_F(FriendState, TheTwoHundredthFriendFillsTheListOnEitherSide) {
    // A constexpr whose value alone is used needs no capture, which is why the lambda below can
    // read it with an empty capture list.
    constexpr int kFriendListSize = 200;
    Server(options).Run([](Game& game) {
        game.State<Company>().isExpected = false;
        Role& mira = game.CreateRole("Mira");
        Role& lena = game.CreateRole("Lena");
        Role& noa = game.CreateRole("Noa");
        Session& miraSession = game.OpenSession();
        Session& lenaSession = game.OpenSession();
        const Codes mine(miraSession), theirs(lenaSession);
        miraSession.Enter(mira);
        lenaSession.Enter(lena);
        // Friends are added until the list has the wanted size, so a later call only tops it up:
        // from 199 to 200 it adds one. The current size goes into the name, giving Mira0, Mira1
        // and so on without repeats.
        const auto befriendUpTo = [&](Role& role, int count) {
            while (int(role.Section<Friends>().friends.size()) < count)
                Befriend(game, role,
                         game.CreateRole(fmt::format("{}{}", role.name, role.Section<Friends>().friends.size())));
        };

        befriendUpTo(mira, kFriendListSize - 1);
        // Mira applies with 199 friends, and the application has to wait with Noa while the list
        // fills up behind it.
        miraSession.Request(GameMsg_C2S_FriendApplication::Of(noa.id));
        befriendUpTo(mira, kFriendListSize);
        miraSession.Request(GameMsg_C2S_FriendApplication::Of(lena.id));
        // The same full list now seen from the other side: Lena has room, but the one she asks has
        // none, so she gets 18272 where Mira got 18271.
        lenaSession.Request(GameMsg_C2S_FriendApplication::Of(mira.id));
        EXPECT_THAT(mine.codes, ElementsAre(0, 18271)) << "asked with 199, refused with 200";
        EXPECT_THAT(theirs.codes, ElementsAre(18272)) << "her list is full";

        // Noa's application waits with Mira, who cannot take it now that her list is full.
        ASSERT_THAT(noa.Section<Friends>().applicants, ElementsAre(mira.id));
        // Noa is left with one free place, so her own list cannot be the reason when she is
        // refused.
        befriendUpTo(noa, kFriendListSize - 1);
        Session& noaSession = game.OpenSession();
        const Codes hers(noaSession);
        noaSession.Enter(noa);
        // The limit is checked again on acceptance. An application that was in order when sent
        // does not let Mira reach 201.
        noaSession.Request(GameMsg_C2S_AcceptApplication::Of(mira.id));
        EXPECT_THAT(hers.codes, ElementsAre(18272));
        EXPECT_FALSE(noa.Section<Friends>().IsFriend(mira.id));
    });
}

/// What one client hears of its friends: the roles its friend list named, and each state pushed to it.
class Presence {
public:
    // Must be attached before Enter, because the friend list and any early state arrive while the
    // role is still entering.
    explicit Presence(Session& session) {
        session.onSend.Add(Engine::Bind(&session, [this](const GameMsgBase& message) {
            if (message.MsgId() == GameMsg_S2C_FriendList::kId) {
                // Ids are added to those already listed, so a list sent twice would show up as a
                // repeated id.
                for (const auto& info : static_cast<const GameMsg_S2C_FriendList&>(message).m_ListFriend)
                    listed.push_back(info->m_nRoleID);
            } else if (message.MsgId() == GameMsg_S2C_UpdateFriendState::kId) {
                // Sorted at the moment of arrival: a state that comes before the list counts as a
                // stranger's even if the list names that role a moment later. That keeps a wrong
                // order visible afterwards.
                const auto& update = static_cast<const GameMsg_S2C_UpdateFriendState&>(message);
                (std::ranges::count(listed, update.m_nRoleID) ? states : strangers).push_back(update.m_nRoleID);
            }
        }));
    }

    std::vector<uint32_t> listed;
    /// States of roles the client had been told were its friends, and of those it had not.
    std::vector<uint32_t> states, strangers;
};

TEST_F(FriendState, AClientHearsOfAFriendsStateOnlyAfterTheListThatNamesThem) {
    Server(options).Run([](Game& game) {
        Role& mira = game.CreateRole("Mira");
        // The company that comes with the first real player takes this role, and brings it online and into a room
        // while her own arrival is still under way.
        Role& milo = game.CreateRole("Milo", [](Role& role) { role.simulated = true; });
        // Befriended before the session opens, so that Mira's first list already names Milo.
        Befriend(game, mira, milo);
        // A role whose list names her when hers does not, as a store edited by hand may hold.
        Role& noa = game.CreateRole("Noa");
        // Only Noa's record is changed. Mira's list stays without her, which makes Noa a stranger
        // to Mira's client.
        noa.Section<Friends>().friends.push_back({mira.id, 0, 0});

        Session& session = game.OpenSession();
        const Presence heard(session);
        session.Enter(mira);
        ASSERT_THAT(heard.listed, ElementsAre(milo.id));
        // Noa's arrival is the occasion on which a server that trusted her list alone would send
        // Mira a state of someone unknown to her client.
        game.OpenSession().Enter(noa);
        // No session was opened for Milo by the test, so this one comes from the company. The
        // assertion guards the dereference that follows.
        ASSERT_TRUE(game.SessionOf(milo.id));
        game.SessionOf(milo.id)->Close();

        // Covers both cases: Milo coming online while Mira was still entering, and Noa coming
        // online later.
        EXPECT_THAT(heard.strangers, testing::IsEmpty());
        // Exactly one state is expected, the one from the closed session, so his earlier arrival
        // must not have been pushed at all.
        EXPECT_THAT(heard.states, ElementsAre(milo.id)) << "his going offline";
    });
}

TEST_F(FriendState, AFriendHearsOfANewLevelOnceAndNotOfANewOutfit) {
    Server(options).Run([](Game& game) {
        Role& mira = game.CreateRole("Mira");
        Role& lena = game.CreateRole("Lena");
        Befriend(game, mira, lena);
        Session& miraSession = game.OpenSession();
        Session& lenaSession = game.OpenSession();
        std::vector<uint16_t> levelsHeard;
        lenaSession.onSend.Add(Engine::Bind(&lenaSession, [&](const GameMsgBase& message) {
            if (message.MsgId() != GameMsg_S2C_UpdateFriendInfo::kId) return;
            const auto& update = static_cast<const GameMsg_S2C_UpdateFriendInfo&>(message);
            // Updates about other roles are passed over. Each one about Mira is noted even if the
            // level is unchanged, so a needless repeat would be seen.
            if (update.friendInfo->m_nRoleID == mira.id) levelsHeard.push_back(update.friendInfo->m_nLevel);
        }));
        miraSession.Enter(mira);
        lenaSession.Enter(lena);

        const uint16_t before = mira.Section<Profile>().level;
        // All the experience comes in one call, and one update with the final level is expected,
        // however many levels it spans.
        AddExp(game, mira, 1'000'000);
        const uint16_t after = mira.Section<Profile>().level;
        // If the level had not risen there would be nothing to tell, and the check of the updates
        // would lose its meaning.
        ASSERT_GT(after, before);
        // If friends were told of this too, the same level would appear a second time in the list.
        TellRoommates(game, mira);  // as a change of clothes does
        EXPECT_THAT(levelsHeard, ElementsAre(after));
    });
}

TEST_F(FriendState, GoldGoesOnceAFriendAndFiveTimesADay) {
    Server(options).Run([](Game& game) {
        game.State<Company>().isExpected = false;
        Role& mira = game.CreateRole("Mira");
        Session& session = game.OpenSession();
        const Codes codes(session);
        session.Enter(mira);
        std::vector<uint32_t> friends;
        // Six friends are one more than the five gifts of a day, so the last is left for the
        // refusal.
        for (int i = 0; i < 6; ++i) {
            Role& other = game.CreateRole(fmt::format("Friend{}", i));
            Befriend(game, mira, other);
            friends.push_back(other.id);
        }
        // The balance is read before the gift and compared as a difference, so whatever gold a new
        // role starts with does not matter.
        const uint32_t goldBefore =
            Balance(*game.GetStore().FindRole(friends[0]), Common::CurrencyType::CurrencyType_Gold);
        session.Request(GameMsg_C2S_SendFriendGold::Of(friends[0]));
        // The second gift to the same friend gets 18278 and does not use up one of the day's five:
        // one gift here and four in the loop below still succeed.
        session.Request(GameMsg_C2S_SendFriendGold::Of(friends[0]));
        for (int i = 1; i < 6; ++i) session.Request(GameMsg_C2S_SendFriendGold::Of(friends[i]));
        // Seven requests in order: the first gift, its repeat, four more gifts, and the sixth
        // friend refused with 18277.
        EXPECT_THAT(codes.codes, ElementsAre(0, 18278, 0, 0, 0, 0, 18277));
        EXPECT_EQ(Balance(*game.GetStore().FindRole(friends[0]), Common::CurrencyType::CurrencyType_Gold) - goldBefore,
                  100u)
            << "a friend's gift is 100 gold, given once";
        game.Advance(24 * 3600);
        // The sixth friend has had nothing so far, so only the day's count could refuse this gift,
        // and it has begun anew.
        session.Request(GameMsg_C2S_SendFriendGold::Of(friends[5]));
        EXPECT_EQ(codes.codes.back(), 0u) << "a new day";
    });
}

TEST_F(FriendState, TheGoldDayTurnsAtTheMidnightThatTheClientsAreTold) {
    Server(options).Run([](Game& game) {
        game.State<Company>().isExpected = false;
        Role& mira = game.CreateRole("Mira");
        Role& lena = game.CreateRole("Lena");
        Befriend(game, mira, lena);
        Session& session = game.OpenSession();
        const Codes codes(session);
        session.Enter(mira);
        constexpr uint32_t kDay = 24 * 3600, kHour = 3600;
        // The first part runs to the next midnight, the second adds 23 hours. From 10:00, or
        // 36000, it advances 86400 - 36000 + 82800 = 133200 seconds, to 23:00 of the following
        // day.
        game.Advance(kDay - game.NowSeconds() % kDay + kDay - kHour);  // 23:00 of the clients' day
        session.Request(GameMsg_C2S_SendFriendGold::Of(lena.id));
        // Only two hours pass, but midnight lies between. A rule of 24 hours since the last gift
        // would refuse the second one, so this tells a calendar day from a waiting time.
        game.Advance(2 * kHour);  // 01:00 of the next, when the client offers the gift again
        // The same friend is chosen on purpose: within one day this would be refused with 18278.
        session.Request(GameMsg_C2S_SendFriendGold::Of(lena.id));
        EXPECT_THAT(codes.codes, ElementsAre(0, 0));
    });
}

TEST_F(FriendState, AMailWhoseAttachmentsWaitIsNotDeletedNorIsAnyOtherOfTheSameRequest) {
    Server(options).Run([](Game& game) {
        game.State<Company>().isExpected = false;
        Role& mira = game.CreateRole("Mira");
        Session& session = game.OpenSession();
        const Codes codes(session);
        session.Enter(mira);
        Mailbox& mailbox = mira.Section<Mailbox>();
        // Emptied after entering, so mail that was there before cannot shift the two positions
        // read below.
        mailbox.mails.clear();
        Post(game, mira, {.m_strTitle = "read"});
        Post(game, mira, {.m_strTitle = "gift", .m_listItems = {{50103, 1, 0}}});
        // The ids are copied while both mails exist, and they depend on the order of posting: the
        // plain one first, the one with an attachment second.
        const int64_t read = mailbox.mails[0].m_nID, gift = mailbox.mails[1].m_nID;
        // One of the two may be deleted and the other not. The request is refused as a whole with
        // 18292, and the mail that could go stays as well.
        session.Request(GameMsg_C2S_Mail_Delete::Of(std::vector<int64_t>{read, gift}));
        EXPECT_EQ(mailbox.mails.size(), 2u);
        session.Request(GameMsg_C2S_Mail_GetItem::Of(gift));
        // The attachment has been handed out, so taking it again gets 18291 and not a second item.
        session.Request(GameMsg_C2S_Mail_GetItem::Of(gift));
        // The very request refused before now passes, as nothing waits in the second mail any
        // more.
        session.Request(GameMsg_C2S_Mail_Delete::Of(std::vector<int64_t>{read, gift}));
        EXPECT_THAT(codes.codes, ElementsAre(18292, 0, 18291, 0));
        EXPECT_TRUE(mailbox.mails.empty());
    });
}

}  // namespace
}  // namespace Sandbox
