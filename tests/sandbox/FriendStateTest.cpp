// Friendships are kept with both roles and refuse what cannot be; gold gifts keep to the day's count; a mailbox keeps
// attachments that wait from being deleted.
#include <gmock/gmock.h>

#include "features/friend/BlacklistMessages.h"
#include "features/friend/FriendMessages.h"
#include "features/mail/MailMessages.h"
#include "sandbox/friend/Blacklist.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/mail/Mailbox.h"
#include "sandbox/room/Company.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using testing::ElementsAre;

/// The result codes of the replies to one session, in order.
class Codes {
public:
    explicit Codes(Session& session) {
        session.onSend.Add(Engine::Bind(&session, [this](const GameMsgBase& message) {
            Note<GameMsg_S2C_FriendApplicationRes, GameMsg_S2C_AcceptApplicationRes, GameMsg_S2C_RefuseApplicaionRes,
                 GameMsg_S2C_RemoveFriendRes, GameMsg_S2C_SendFriendGoldRes, GameMsg_S2C_Mail_DeleteRes,
                 GameMsg_S2C_Mail_GetItemRes>(message);
        }));
    }

    std::vector<uint32_t> codes;

private:
    template <class... Replies>
    void Note(const GameMsgBase& message) {
        ((message.MsgId() == Replies::kId ? codes.push_back(static_cast<const Replies&>(message).m_nMsgCode) : void()),
         ...);
    }
};

class FriendState : public StoreTest {};

TEST_F(FriendState, AnAcceptedApplicationBindsBothSidesAndRefusesWhatCannotBe) {
    Server(options).Run([](Game& game) {
        game.State<Company>().isExpected = false;
        Role& mira = game.CreateRole("Mira");
        Role& lena = game.CreateRole("Lena");
        Role& noa = game.CreateRole("Noa");
        noa.Section<Blacklist>().roles.push_back(mira.id);
        Session& miraSession = game.OpenSession();
        Session& lenaSession = game.OpenSession();
        const Codes mine(miraSession), theirs(lenaSession);
        miraSession.Enter(mira);
        lenaSession.Enter(lena);

        miraSession.Request(GameMsg_C2S_FriendApplication::Of(lena.id));
        miraSession.Request(GameMsg_C2S_FriendApplication::Of(lena.id));  // asked already
        miraSession.Request(GameMsg_C2S_FriendApplication::Of(noa.id));   // who blacklisted her
        miraSession.Request(GameMsg_C2S_FriendApplication::Of(mira.id));
        EXPECT_THAT(lena.Section<Friends>().applicants, ElementsAre(mira.id));
        lenaSession.Request(GameMsg_C2S_AcceptApplication::Of(mira.id));
        lenaSession.Request(GameMsg_C2S_AcceptApplication::Of(mira.id));  // nothing waits any more
        EXPECT_THAT(mine.codes, ElementsAre(0, 18273, 18276, 18280));
        EXPECT_THAT(theirs.codes, ElementsAre(0, 18274));
        EXPECT_TRUE(mira.Section<Friends>().IsFriend(lena.id) && lena.Section<Friends>().IsFriend(mira.id));
        EXPECT_TRUE(lena.Section<Friends>().applicants.empty());

        miraSession.Request(GameMsg_C2S_FriendApplication::Of(lena.id));
        lenaSession.Request(GameMsg_C2S_RemoveFriend::Of(mira.id));
        lenaSession.Request(GameMsg_C2S_RemoveFriend::Of(mira.id));
        EXPECT_THAT(mine.codes, ElementsAre(0, 18273, 18276, 18280, 18270));
        EXPECT_THAT(theirs.codes, ElementsAre(0, 18274, 0, 18275));
        EXPECT_FALSE(mira.Section<Friends>().IsFriend(lena.id));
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
        for (int i = 0; i < 6; ++i) {
            Role& other = game.CreateRole(fmt::format("Friend{}", i));
            Befriend(game, mira, other);
            friends.push_back(other.id);
        }
        session.Request(GameMsg_C2S_SendFriendGold::Of(friends[0]));
        session.Request(GameMsg_C2S_SendFriendGold::Of(friends[0]));
        for (int i = 1; i < 6; ++i) session.Request(GameMsg_C2S_SendFriendGold::Of(friends[i]));
        EXPECT_THAT(codes.codes, ElementsAre(0, 18278, 0, 0, 0, 0, 18277));
        game.Advance(24 * 3600);
        session.Request(GameMsg_C2S_SendFriendGold::Of(friends[5]));
        EXPECT_EQ(codes.codes.back(), 0u) << "a new day";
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
        mailbox.mails.clear();
        Post(game, mira, {.m_strTitle = "read"});
        Post(game, mira, {.m_strTitle = "gift", .m_listItems = {{50103, 1, 0}}});
        const int64_t read = mailbox.mails[0].m_nID, gift = mailbox.mails[1].m_nID;
        session.Request(GameMsg_C2S_Mail_Delete::Of(std::vector<int64_t>{read, gift}));
        EXPECT_EQ(mailbox.mails.size(), 2u);
        session.Request(GameMsg_C2S_Mail_GetItem::Of(gift));
        session.Request(GameMsg_C2S_Mail_GetItem::Of(gift));
        session.Request(GameMsg_C2S_Mail_Delete::Of(std::vector<int64_t>{read, gift}));
        EXPECT_THAT(codes.codes, ElementsAre(18292, 0, 18291, 0));
        EXPECT_TRUE(mailbox.mails.empty());
    });
}

}  // namespace
}  // namespace Sandbox
