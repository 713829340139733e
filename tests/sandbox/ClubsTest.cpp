// The sandbox's clubs: who may do what, the refusals, and the order in which a change reaches the players, since the
// client changes its club only on the pushes and reads the club when the reply comes.
#include <gmock/gmock.h>

#include "data/tables/Config_t_popular_config.h"
#include "features/club/DanceClubMessages.h"
#include "features/rank/RankMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/club/Refusals.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/rank/Scores.h"
#include "sandbox/room/Room.h"
#include "tests/sandbox/StoreTest.h"
#include "tests/support/WireBytes.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using namespace Common;
using testing::ElementsAre;
using testing::IsSupersetOf;

// A day in seconds, 86400, the unit that Advance takes; tests multiply it by a table's number of
// days.
constexpr uint32_t kDay = 24 * 3600;

/// The club messages that reach a session, in order, and the result code of each reply.
class Heard : public Engine::Object {
public:
    // Subscribes to the session's onSend and files each club message twice: its id in `ids`, where
    // the order counts, and its code under that id in `codes`. The handler is bound to this
    // object, so a Heard has to stay at one address while it listens.
    void Listen(Session& session) {
        session.onSend.Add(Engine::Bind(this, [this](const GameMsgBase& message) {
            const auto id = GameMsgType(message.MsgId());
            // The filter is a range over the enum's values, first to last club message. It holds
            // only while the club's messages stand together in the enum; an id outside the range
            // would go unheard.
            if (id < GameMsgType::MSG_S2C_DanceTroupe_SyncInfo ||
                id > GameMsgType::MSG_S2C_DanceTroupe_InviteJoinResponseRes)
                return;
            ids.push_back(id);
            // The message is encoded as it would travel and the code read from the frame, so one
            // handler serves every reply type without a cast to each. The first four bytes of the
            // body are taken as the number.
            const Platform::Bytes frame = Testing::FrameOf(message);
            uint32_t code = 0;
            const size_t body = kFrameHeaderSize;
            // The four bytes are joined lowest first: 2C 01 00 00 gives 300. A shorter body leaves
            // the code at 0, which is also what success gives. The last byte is widened to
            // unsigned before its shift, as 24 places could reach an int's sign bit.
            if (frame.size() >= body + 4)
                code = frame[body] | frame[body + 1] << 8 | frame[body + 2] << 16 | uint32_t(frame[body + 3]) << 24;
            // A push is filed here too, with whatever its first four bytes hold, so `codes` means
            // something only for messages that begin with a result code.
            codes[id].push_back(code);
        }));
    }

    /// The codes of the replies of one kind.
    std::vector<uint32_t> Codes(GameMsgType id) { return codes[id]; }
    // Tests call this after their preparations, so that an exact match on `ids` covers only what
    // the next requests cause.
    void Forget() {
        ids.clear();
        codes.clear();
    }

    // Kinds in order of sending, repeats included; it is compared by ElementsAre where the order
    // matters and by IsSupersetOf where other messages may stand between.
    std::vector<GameMsgType> ids;
    std::map<GameMsgType, std::vector<uint32_t>> codes;
};

// The fixture has the same name as the store's section of clubs and hides it inside this unnamed
// namespace. That is why the tests write Sandbox::Clubs when they mean the data.
class Clubs : public StoreTest {
protected:
    // The role and session are references into the game, so a Player must not outlive it. Each
    // test keeps its players in a vector inside the lambda given to Run, which ends before the
    // game does.
    struct Player {
        Role& role;
        Session& session;
        /// Stops listening when the player goes, before the game's sessions close.
        Heard heard;
    };

    // Makes a role with gems and gold to spend, gives it a session that is listened to, and
    // enters. What the entry itself sent is forgotten, so a test starts with empty records.
    static Player& Join(Game& game, std::vector<std::unique_ptr<Player>>& players, const std::string& name) {
        Role& role = game.CreateRole(name);
        AddCurrency(game, role, CurrencyType::CurrencyType_Gem, 1000);
        AddCurrency(game, role, CurrencyType::CurrencyType_Gold, 100000);
        Session& session = game.OpenSession();
        // Players are held by pointer because the vector moves its elements as it grows: the
        // returned reference and the address that the session's handler is bound to must both stay
        // good when the next player joins.
        auto& player = players.emplace_back(new Player{role, session, {}});
        player->heard.Listen(session);
        session.Enter(role);
        player->heard.Forget();
        return *player;
    }
};

TEST_F(Clubs, FoundingSendsTheClubBeforeTheReplyAndRefusesWhatCannotBe) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Player>> players;
        Player& stella = Join(game, players, "Stella");
        Player& orion = Join(game, players, "Orion");
        using enum GameMsgType;

        // Read before the requests, because the checks are on the change and not on what a new
        // role happens to own.
        const uint32_t gems = Balance(stella.role, CurrencyType::CurrencyType_Gem);
        stella.session.Request(GameMsg_C2S_DanceTroupe_Create::Of(""));
        stella.session.Request(GameMsg_C2S_DanceTroupe_Create::Of("[ff0000]Red"));
        EXPECT_THAT(stella.heard.Codes(MSG_S2C_DanceTroupe_CreateRes), ElementsAre(kUnfitName, kUnfitName));
        EXPECT_EQ(Balance(stella.role, CurrencyType::CurrencyType_Gem), gems) << "a refusal costs nothing";
        stella.heard.Forget();
        stella.session.Request(GameMsg_C2S_DanceTroupe_Create::Of("Starlight"));
        // An exact list: a further push, or a reply ahead of either push, fails the test.
        EXPECT_THAT(stella.heard.ids, ElementsAre(MSG_S2C_DanceTroupe_SyncInfo, MSG_S2C_DanceTroupe_SyncRoleOperation,
                                                  MSG_S2C_DanceTroupe_CreateRes))
            << "the club is in place when the reply is heard";
        // Founding costs 200 gems, taken once: a role with 1000 is left with 800, and the two
        // refused attempts have added nothing to that.
        EXPECT_EQ(Balance(stella.role, CurrencyType::CurrencyType_Gem), gems - 200);

        // Stella leads a club by now, so even a free name is refused her. Orion is in none and is
        // refused only for the name, which shows the two reasons apart.
        stella.session.Request(GameMsg_C2S_DanceTroupe_Create::Of("Again"));
        orion.session.Request(GameMsg_C2S_DanceTroupe_Create::Of("Starlight"));
        // Only the last code is compared, as the 0 of her successful founding is still recorded
        // before it.
        EXPECT_THAT(stella.heard.Codes(MSG_S2C_DanceTroupe_CreateRes).back(), kInAClub);
        EXPECT_THAT(orion.heard.Codes(MSG_S2C_DanceTroupe_CreateRes), ElementsAre(kNameTaken));
    });
}

// A club has one place, in the records that its members and the club list read and on the club board: by fame, of
// equal fame the club founded first, one that has gained none yet after the others, and none past the board's
// hundredth row. A member who does not lead the club reads its place on the board as his own.
TEST_F(Clubs, AClubHasOnePlaceInItsRecordsAndOnTheBoard) {
    // The three sample clubs and the 98 founded here make 101, one more than the board shows, so
    // that the cut after the hundredth row can be seen.
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Player>> players;
        Player& vega = Join(game, players, "Vega");
        // Beat Breakers 2400, Neon Steps 800, Moonlight Waltz 120.
        MakeSampleClubs(game);
        // Ids in order of founding, so an index tells which of two clubs is the older.
        std::vector<uint32_t> ids;
        for (int i = 0; i < 98; ++i)
            ids.push_back(FoundClub(game, game.CreateRole(fmt::format("Leader{}", i)), fmt::format("Club{}", i), ""));
        Sandbox::Clubs& clubs = game.GetStore().Section<Sandbox::Clubs>();
        // The later club gets its fame first and the older one the same amount after it. If the
        // order of gaining decided a tie, ids[97] would lead; the checks below want ids[1] first.
        clubs.Find(ids[97])->info.m_nVillaExp = 5000;
        clubs.Find(ids[1])->info.m_nVillaExp = 5000;
        // Vega joins as a plain member of a club in the middle of the board, whose place she
        // should read as her own further down.
        AddToClub(game, *clubs.Find(ids[50]), vega.role);

        // The order worked out: ids[1] and ids[97] with 5000 take 1 and 2, the samples with 2400,
        // 800 and 120 take 3 to 5, and the clubs without fame follow by age from 6.
        EXPECT_EQ(ClubPlaceOf(game, ids[1]), 1u);
        EXPECT_EQ(ClubPlaceOf(game, ids[97]), 2u);
        // The first club in the store's list is the sample with 800, fourth by fame; its position
        // in the list has no bearing on its place.
        EXPECT_EQ(ClubPlaceOf(game, clubs.list.front().info.m_nID), 4u) << clubs.list.front().info.m_strName;
        // ids[0] is the oldest club without fame, so it comes right after the samples. Since
        // ids[1] has moved to the top, ids[2] is the 7th, and from there ids[k] stands at k + 5.
        EXPECT_EQ(ClubPlaceOf(game, ids[0]), 6u);
        // 95 + 5 is 100, the last place given. ids[96] would be 101 and gets 0, which stands for
        // no place.
        EXPECT_EQ(ClubPlaceOf(game, ids[95]), 100u);
        EXPECT_EQ(ClubPlaceOf(game, ids[96]), 0u) << "the 101st";
        // The short record from the club list and the full record must agree with the place
        // computed above, at the cut as well as in the middle: 50 + 5 is 55.
        EXPECT_EQ(ListInfoOf(game, *clubs.Find(ids[95]), 0)->m_nRank, 100u);
        EXPECT_EQ(ListInfoOf(game, *clubs.Find(ids[96]), 0)->m_nRank, 0u);
        EXPECT_EQ(FullInfoOf(game, *clubs.Find(ids[50]))->m_nRank, 55u);

        // An Engine::Object so that a handler can be bound to it. Both numbers start at 0, so a
        // request that brings no ranking reply fails the checks.
        struct Board : Engine::Object {
            uint16_t myRank = 0, rows = 0;
        } board;
        // Heard drops this reply, as it lies outside the club's range of ids, so the test listens
        // for it separately.
        vega.session.onSend.Add(Engine::Bind(&board, [&board](const GameMsgBase& message) {
            if (const auto* reply = dynamic_cast<const GameMsg_S2C_Ranking_GetDataRes*>(&message)) {
                board.myRank = reply->m_nMyRank;
                board.rows = reply->m_nTotalCount;
            }
        }));
        vega.session.Request(GameMsg_C2S_Ranking_GetData::Of(uint8_t(ERankingDetailType::ERankingDetailType_Day),
                                                             ERankingType::ERankingType_DanceTroupe, uint8_t(20),
                                                             uint16_t(2)));
        // The place is the club's and not one of Vega's own, although another player leads it. The
        // total stops at 100 while 101 clubs exist.
        EXPECT_EQ(board.myRank, 55u);
        EXPECT_EQ(board.rows, 100u);
    });
}

// The room's record of a player carries his club, both when he enters and when his club changes while he is in.
TEST_F(Clubs, TheRoomRecordsTheClubOfWhoFoundsOrJoinsOne) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Player>> players;
        Player& stella = Join(game, players, "Stella");
        // Looks up the room afresh on each call and gives a readable text when the role is in no
        // room, so a failure says so instead of ending in a null pointer.
        const auto clubInRoom = [&](const Role& role) -> std::string {
            Room* room = game.State<Rooms>().Of(role.id);
            Member* member = room ? room->Find(role.id) : nullptr;
            return member ? member->info.m_strDanceClubName : "(not in a room)";
        };
        // The first case: Stella is in her room already when her club is founded, so the room's
        // record has to be changed in place.
        const uint32_t clubId = FoundClub(game, stella.role, "Starlight", "");
        EXPECT_EQ(clubInRoom(stella.role), "Starlight");

        // The second case, in the opposite order: Vega is a member before she enters, so the
        // record must carry the club from the moment the room makes it.
        Role& vega = game.CreateRole("Vega");
        AddToClub(game, *game.GetStore().Section<Sandbox::Clubs>().Find(clubId), vega);
        game.OpenSession().Enter(vega);
        EXPECT_EQ(clubInRoom(vega), "Starlight");
    });
}

TEST_F(Clubs, AnApplicationReachesWhoMayAnswerItAndTheAnswerTakesTheApplicantIn) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Player>> players;
        Player& stella = Join(game, players, "Stella");
        Player& orion = Join(game, players, "Orion");
        Player& vega = Join(game, players, "Vega");
        using enum GameMsgType;
        const uint32_t clubId = FoundClub(game, stella.role, "Starlight", "");
        Club& club = *game.GetStore().Section<Sandbox::Clubs>().Find(clubId);
        AddToClub(game, club, vega.role);
        // The founding and Vega's joining have sent messages to both; they are dropped so that
        // what follows is the application's doing alone.
        stella.heard.Forget();
        vega.heard.Forget();

        // One application that stands, the same again, and one to an id that no club has. The
        // three codes come back in this order.
        orion.session.Request(GameMsg_C2S_DanceTroupe_Apply::Of(clubId));
        orion.session.Request(GameMsg_C2S_DanceTroupe_Apply::Of(clubId));
        orion.session.Request(GameMsg_C2S_DanceTroupe_Apply::Of(9999u));
        EXPECT_THAT(orion.heard.Codes(MSG_S2C_DanceTroupe_ApplyRes), ElementsAre(0u, kAppliedAlready, kNoSuchClub));
        // Exactly one push for three requests: neither the repeated application nor the one to an
        // unknown club disturbs the leader.
        EXPECT_THAT(stella.heard.ids, ElementsAre(Msg_S2C_DanceTroupe_NotifyApply));
        EXPECT_TRUE(vega.heard.ids.empty()) << "a plain member may not answer";

        // A plain member's answer is refused; the leader's is taken, and the club is told.
        vega.session.Request(GameMsg_C2S_DanceTroupe_ReplyApply::Of(true, orion.role.id));
        // The leader answers after Vega has been refused. The other way round the application
        // would be gone, and Vega's refusal would no longer show that her post was the reason.
        stella.session.Request(GameMsg_C2S_DanceTroupe_ReplyApply::Of(true, orion.role.id));
        EXPECT_THAT(vega.heard.Codes(MSG_S2C_DanceTroupe_ReplyApplyRes), ElementsAre(kNoRight));
        EXPECT_THAT(stella.heard.Codes(MSG_S2C_DanceTroupe_ReplyApplyRes), ElementsAre(0u));
        // Not an exact list, as Vega has also heard the reply that refused her.
        EXPECT_THAT(vega.heard.ids, IsSupersetOf({MSG_S2C_DanceTroupe_NotifyMemberIn}));
        // Orion's record was not cleared and begins with the replies to the applications, so only
        // the presence of the two pushes is asked for.
        EXPECT_THAT(orion.heard.ids,
                    IsSupersetOf({MSG_S2C_DanceTroupe_SyncInfo, MSG_S2C_DanceTroupe_SyncRoleOperation}));
        // Membership is kept on both sides, in the role's own section and in the club. The
        // application must be gone as well, or it could be answered a second time.
        EXPECT_EQ(orion.role.Section<ClubMember>().clubId, clubId);
        EXPECT_TRUE(club.applications.empty());
    });
}

TEST_F(Clubs, PostsAndTheLeaderChangeByPushesBeforeTheReplies) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Player>> players;
        Player& stella = Join(game, players, "Stella");
        Player& orion = Join(game, players, "Orion");
        using enum GameMsgType;
        const uint32_t clubId = FoundClub(game, stella.role, "Starlight", "");
        Club& club = *game.GetStore().Section<Sandbox::Clubs>().Find(clubId);
        AddToClub(game, club, orion.role);
        stella.heard.Forget();
        orion.heard.Forget();

        // A plain member tries to raise himself and to remove the leader; both fail for want of
        // the right, before any post has changed.
        orion.session.Request(GameMsg_C2S_DanceTroupe_AssignPost::Of(orion.role.id, 2u));
        orion.session.Request(GameMsg_C2S_DanceTroupe_KickMember::Of(stella.role.id));
        EXPECT_THAT(orion.heard.Codes(MSG_S2C_DanceTroupe_AssignPostRes), ElementsAre(kNoRight));
        EXPECT_THAT(orion.heard.Codes(MSG_S2C_DanceTroupe_KickMemberRes), ElementsAre(kNoRight));
        orion.heard.Forget();

        stella.session.Request(GameMsg_C2S_DanceTroupe_AssignPost::Of(orion.role.id, 2u));
        // The exact list also shows that Orion's refused attempts sent nothing to Stella, whose
        // record was last cleared before them.
        EXPECT_THAT(stella.heard.ids,
                    ElementsAre(MSG_S2C_DanceTroupe_NotifyAssignPost, MSG_S2C_DanceTroupe_AssignPostRes));
        // The member concerned hears the push and no reply, as he has asked for nothing this time.
        EXPECT_THAT(orion.heard.ids, ElementsAre(MSG_S2C_DanceTroupe_NotifyAssignPost));
        // Post 2 brings rights with it: the check asks the club by role id, so it reads the post
        // that was just assigned.
        EXPECT_TRUE(HasClubRight(club, orion.role.id, eJurisdiction::ReplyApply))
            << "a vice leader answers applications";

        // Custom posts: made by the leader alone, as many as the club's level allows, and never posts 1 to 3 deleted.
        const DanceTroupePost star{0, 3, 4, 2, 1u << 4, "Star"};
        // Orion is vice leader by now and is still refused, so making posts takes more than that
        // post. Stella's first is taken, and her second finds the level's one place filled.
        orion.session.Request(GameMsg_C2S_DanceTroupe_AddPost::Of(star));
        stella.session.Request(GameMsg_C2S_DanceTroupe_AddPost::Of(star));
        stella.session.Request(GameMsg_C2S_DanceTroupe_AddPost::Of(star));
        stella.session.Request(GameMsg_C2S_DanceTroupe_DeletePost::Of(2u));
        EXPECT_THAT(orion.heard.Codes(MSG_S2C_DanceTroupe_AddPostRes), ElementsAre(kNoRight));
        EXPECT_THAT(stella.heard.Codes(MSG_S2C_DanceTroupe_AddPostRes), ElementsAre(0u, kPostFull));
        EXPECT_THAT(stella.heard.Codes(MSG_S2C_DanceTroupe_DeletePostRes), ElementsAre(kFixedPost));
        // An assertion that stops the test, because the next line reads the first element and must
        // not do so on an empty list.
        ASSERT_EQ(club.posts.size(), 1u);
        // Numbers 1 to 3 belong to the fixed posts, so the first custom one gets 4.
        EXPECT_EQ(club.posts.front().m_nID, 4u);

        // A leader has to hand the club over before leaving, so this refusal comes first and the
        // same request succeeds further down.
        stella.session.Request(GameMsg_C2S_DanceTroupe_Quit());
        EXPECT_THAT(stella.heard.Codes(MSG_S2C_DanceTroupe_QuitRes), ElementsAre(kLeaderCannotQuit));
        stella.heard.Forget();
        // Leadership passes to a vice leader here. The old leader falls to post 3, a plain member,
        // and the new one moves from 2 to 1, so nobody is left in the post that Orion held.
        stella.session.Request(GameMsg_C2S_DanceTroupe_ChangeLeader::Of(orion.role.id));
        EXPECT_THAT(stella.heard.ids,
                    ElementsAre(MSG_S2C_DanceTroupe_NotifyChangeLeader, MSG_S2C_DanceTroupe_ChangeLeaderRes));
        EXPECT_EQ(club.leader, orion.role.id);
        EXPECT_EQ(club.PostOf(stella.role.id), 3u);
        EXPECT_EQ(club.PostOf(orion.role.id), 1u);

        // Leaving is a push to everybody who was in, the one who leaves too.
        stella.heard.Forget();
        stella.session.Request(GameMsg_C2S_DanceTroupe_Quit());
        // Quitting runs the other way round from the changes above: the reply is first and the
        // push follows. The sender still has to get that push although she is out of the club by
        // then.
        EXPECT_THAT(stella.heard.ids, ElementsAre(MSG_S2C_DanceTroupe_QuitRes, MSG_S2C_DanceTroupe_NotifyMemberOut));
        EXPECT_THAT(orion.heard.ids, IsSupersetOf({MSG_S2C_DanceTroupe_NotifyMemberOut}));
        EXPECT_FALSE(club.HasMember(stella.role.id));
    });
}

TEST_F(Clubs, PromotingCostsCountsForTheDayAndRaisesTheBaseForEverybody) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Player>> players;
        Player& stella = Join(game, players, "Stella");
        Player& orion = Join(game, players, "Orion");
        using enum GameMsgType;
        const uint32_t clubId = FoundClub(game, stella.role, "Starlight", "");
        Club& club = *game.GetStore().Section<Sandbox::Clubs>().Find(clubId);
        AddToClub(game, club, orion.role);
        // Ten short of the 500 at which the second level begins, so a single build of the lowest
        // tier crosses the line.
        club.info.m_nVillaExp = 490;
        orion.heard.Forget();
        const auto villa = EDanceTroupeFacilityType::EDanceTroupeFacilityType_Villa;
        const uint32_t gold = Balance(orion.role, CurrencyType::CurrencyType_Gold);

        // Tier 1 costs 1000 gold and gives 10: the base reaches 500, level 2.
        orion.session.Request(GameMsg_C2S_DanceTroupe_BuildFacility::Of(villa, uint8_t(1)));
        // One push and one reply, with the push ahead, so the client has the new base when it
        // hears that its build was taken.
        EXPECT_THAT(orion.heard.ids,
                    ElementsAre(MSG_S2C_DanceTroupe_NotifyUpdateFacility, MSG_S2C_DanceTroupe_BuildFacilityRes));
        // The level is worked out as the fame rises, 490 + 10 = 500, and reaching the bound
        // exactly is enough.
        EXPECT_EQ(club.info.m_nLevel, 2);
        // The same 10 is credited to the member who built, not only to the club.
        EXPECT_EQ(club.StandingOf(orion.role.id).totalContribute, 10u);
        EXPECT_EQ(Balance(orion.role, CurrencyType::CurrencyType_Gold), gold - 1000);

        orion.session.Request(GameMsg_C2S_DanceTroupe_BuildFacility::Of(villa, uint8_t(9)));
        EXPECT_EQ(orion.heard.Codes(MSG_S2C_DanceTroupe_BuildFacilityRes).back(), kNoSuchTier);
        // VIP 0 builds as often as its row allows, then no more today.
        for (int i = 0; i < 10; ++i)
            orion.session.Request(GameMsg_C2S_DanceTroupe_BuildFacility::Of(villa, uint8_t(1)));
        // Eleven builds of 1000 would fit into the 100000 gold that Join gave, so the last refusal
        // is about the day's count and not about money.
        EXPECT_EQ(orion.heard.Codes(MSG_S2C_DanceTroupe_BuildFacilityRes).back(), kNoneLeftToday);
        // Kept only for the failure message, which shows how many builds stood before the day
        // changed.
        const uint8_t builds = ClubDayOf(game, orion.role).villaBuilds;
        // Nobody builds or logs in after the clock moves; reading the day's record is enough to
        // find the count at zero again.
        game.Advance(kDay);
        EXPECT_EQ(ClubDayOf(game, orion.role).villaBuilds, 0) << "a new day, after " << int(builds);

        // Checking in is counted by the day as well: the first is taken, and the second on the
        // same day is refused.
        orion.session.Request(GameMsg_C2S_DanceTroupe_CheckIn());
        orion.session.Request(GameMsg_C2S_DanceTroupe_CheckIn());
        EXPECT_THAT(orion.heard.Codes(MSG_S2C_DanceTroupe_CheckInRes), ElementsAre(0u, kCheckedInToday));
    });
}

TEST_F(Clubs, TheDrawTakesItsPriceAndGivesWhatItDrew) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Player>> players;
        Player& stella = Join(game, players, "Stella");
        using enum GameMsgType;
        FoundClub(game, stella.role, "Starlight", "");
        // Whole replies are kept, because Heard records only codes and this test looks at the
        // items and the level that were drawn.
        std::vector<GameMsg_S2C_DanceTroupe_DrawEggRes> replies;
        // A second listener beside Heard's, bound to the same object. The id is compared before
        // the static_cast, which checks nothing itself.
        stella.session.onSend.Add(Engine::Bind(&stella.heard, [&](const GameMsgBase& message) {
            if (message.MsgId() == GameMsg_S2C_DanceTroupe_DrawEggRes::kId)
                replies.push_back(static_cast<const GameMsg_S2C_DanceTroupe_DrawEggRes&>(message));
        }));
        // The pet's first level prices a draw at 20 club coins (item 14).
        const auto ten = EDanceTroupeDrawEggType::EDanceTroupeDrawEggType_Ten;
        // Asked for once without the coins and once with exactly enough: ten draws at 20 each are
        // 200.
        stella.session.Request(GameMsg_C2S_DanceTroupe_DrawEgg::Of(ten));
        Grant(game, stella.role, {{14, 200, 0}});
        stella.session.Request(GameMsg_C2S_DanceTroupe_DrawEgg::Of(ten));
        // Both replies must be there before they are read by index.
        ASSERT_EQ(replies.size(), 2u);
        EXPECT_EQ(replies[0].m_nMsgCode, kCannotPay);
        EXPECT_EQ(replies[1].m_nMsgCode, 0u);
        EXPECT_EQ(replies[1].m_listItems.size(), 10u);
        // What comes out is left to chance, so the level is held to a range and the items only to
        // their number.
        EXPECT_GE(replies[1].m_nLevel, 1);
        EXPECT_LE(replies[1].m_nLevel, 3);
        // The price is taken in full, 200 - 200 = 0. The count of 10, not 20, shows that the
        // refused request was not added to the day's draws.
        EXPECT_EQ(CountOf(stella.role, 14), 0u);
        EXPECT_EQ(ClubDayOf(game, stella.role).draws, 10);
    });
}

TEST_F(Clubs, AVoteOpensWhenTheLeaderHasStayedAwayAndTheMostVotedLeadsAfterIt) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Player>> players;
        Player& stella = Join(game, players, "Stella");
        Player& orion = Join(game, players, "Orion");
        Player& vega = Join(game, players, "Vega");
        using enum GameMsgType;
        const uint32_t clubId = FoundClub(game, stella.role, "Starlight", "");
        Club& club = *game.GetStore().Section<Sandbox::Clubs>().Find(clubId);
        AddToClub(game, club, orion.role);
        AddToClub(game, club, vega.role);
        // The waiting times are read from the configuration table, so the test keeps following the
        // rules when the table's days change.
        const auto& rules = Config_t_popular_config::Instance()->First();

        // The leader is online and no vote is open, so even a fitting candidate is refused. This
        // code stays in the record and leads the list compared below.
        orion.session.Request(GameMsg_C2S_DanceTroupe_Vote::Of(vega.role.id));
        EXPECT_THAT(orion.heard.Codes(MSG_S2C_DanceTroupe_VoteRes), ElementsAre(kNoVoteOpen)) << "the leader is here";
        // Her leaving begins the absence that the rule measures; without it the clock could run on
        // and she would still count as present.
        stella.session.Leave();
        game.Advance(rules.f_LeaderOutlineDay * kDay);
        // Asking for the list comes before the check, so the club has been looked at under the new
        // time. A voteOpenTime other than 0 means that a vote is running.
        orion.session.Request(GameMsg_C2S_DanceTroupe_GetVoteList());
        EXPECT_NE(club.voteOpenTime, 0u);
        // The absent leader cannot be voted for, and that refused attempt does not use up the
        // vote: the next one, for Vega, still counts. Only a second accepted vote would be one too
        // many.
        orion.session.Request(GameMsg_C2S_DanceTroupe_Vote::Of(stella.role.id));
        orion.session.Request(GameMsg_C2S_DanceTroupe_Vote::Of(vega.role.id));
        orion.session.Request(GameMsg_C2S_DanceTroupe_Vote::Of(vega.role.id));
        EXPECT_THAT(orion.heard.Codes(MSG_S2C_DanceTroupe_VoteRes),
                    ElementsAre(kNoVoteOpen, kNotACandidate, 0u, kVotedAlready));

        // Cleared so that the two messages compared at the end are those of the closing alone.
        vega.heard.Forget();
        // The voting days pass, and Vega's request for the list finds the vote over. Her single
        // vote is the highest count, so she leads.
        game.Advance(rules.f_DanceGroupVotingDay * kDay);
        vega.session.Request(GameMsg_C2S_DanceTroupe_GetVoteList());
        EXPECT_EQ(club.leader, vega.role.id);
        // The push about the new leader is ahead of the reply with the list, so the client has the
        // leader in place when it shows the result.
        EXPECT_THAT(vega.heard.ids,
                    ElementsAre(MSG_S2C_DanceTroupe_NotifyChangeLeader, MSG_S2C_DanceTroupe_GetVoteListRes));
        // Back to 0, so the finished vote cannot be counted again and a later absence can open
        // another.
        EXPECT_EQ(club.voteOpenTime, 0u);
    });
}

TEST_F(Clubs, ADismissalIsRepliedBeforeItIsToldAndEmptiesEveryMembership) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Player>> players;
        Player& stella = Join(game, players, "Stella");
        Player& orion = Join(game, players, "Orion");
        using enum GameMsgType;
        const uint32_t clubId = FoundClub(game, stella.role, "Starlight", "");
        Club& club = *game.GetStore().Section<Sandbox::Clubs>().Find(clubId);
        AddToClub(game, club, orion.role);
        stella.heard.Forget();

        // A member who does not lead is refused, and Stella's exact list below shows that she is
        // told nothing of the attempt.
        orion.session.Request(GameMsg_C2S_DanceTroupe_Dismiss());
        EXPECT_THAT(orion.heard.Codes(MSG_S2C_DanceTroupe_DismissRes), ElementsAre(kNoRight));
        stella.session.Request(GameMsg_C2S_DanceTroupe_Dismiss());
        // As with quitting, the reply comes ahead of the push, and the leader receives both.
        EXPECT_THAT(stella.heard.ids, ElementsAre(MSG_S2C_DanceTroupe_DismissRes, MSG_S2C_DanceTroupe_NotifyDismiss));
        EXPECT_THAT(orion.heard.ids, IsSupersetOf({MSG_S2C_DanceTroupe_NotifyDismiss}));
        // The club is looked up again by its id, because the reference taken above must not be
        // used once the store has let the club go.
        EXPECT_EQ(game.GetStore().Section<Sandbox::Clubs>().Find(clubId), nullptr);
        // A member who did nothing is freed as well; an id left in his section would keep naming a
        // club that no longer exists.
        EXPECT_EQ(orion.role.Section<ClubMember>().clubId, 0u);
    });
}

TEST_F(Clubs, TheSandboxsOwnClubsTakeAnApplicantAfterAMoment) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Player>> players;
        Player& orion = Join(game, players, "Orion");
        using enum GameMsgType;
        // The list is asked for first: this test founds nothing itself, yet takes the first club
        // from the store right afterwards.
        orion.session.Request(GameMsg_C2S_DanceTroupe_GetList::Of(uint16_t(0), uint8_t(10)));
        const Club& neon = game.GetStore().Section<Sandbox::Clubs>().list.front();
        orion.session.Request(GameMsg_C2S_DanceTroupe_Apply::Of(neon.info.m_nID));
        // Applying alone does not make him a member, so the joining seen below comes from the time
        // that passes.
        EXPECT_FALSE(neon.HasMember(orion.role.id));
        // Two seconds on the game's clock are enough for the club to take him in, with no leader
        // online to answer.
        game.Advance(2);
        EXPECT_TRUE(game.GetStore().Section<Sandbox::Clubs>().Find(neon.info.m_nID)->HasMember(orion.role.id));
        // Being taken in this way sends the same club push that a player gets when a leader
        // accepts him.
        EXPECT_THAT(orion.heard.ids, IsSupersetOf({MSG_S2C_DanceTroupe_SyncInfo}));
    });
}

}  // namespace
}  // namespace Sandbox
