// The sandbox's hatching, recipes and workshops answer from the role's state, refuse what the role cannot do, and send
// the pets after the replies that change them, so that the client does not count a change twice.
#include <gmock/gmock.h>

#include "features/pet/PetMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/pet/PetWorkshop.h"
#include "sandbox/room/Company.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;

// Item ids shared by the grants, the counts and the checks of replies, so that what a test puts in
// the bag is the same item it later looks for.
constexpr uint32_t kPinkEgg = 3201, kLamp = 3002, kPetCoin = 4, kNectar = 3006, kPetClip = 23;

/// What a session was sent, in order, and the last of each of the replies and pushes that the tests read.
struct Heard {
    // Holds the id of each message, even of types that are not kept below. A test clears it just
    // before the request whose order it checks. The kept messages are not cleared with it, so Last
    // can still return the answer to an earlier request.
    std::vector<uint16_t> ids;
    std::map<uint16_t, std::shared_ptr<GameMsgBase>> last;

    // The handler holds this object's address, so a Heard must stay where it was made while the
    // session can send. The tests make it after Enter, which leaves the messages of entering out
    // of the record.
    explicit Heard(Session& session) {
        session.onSend.Add(Engine::Bind(&session, [this](const GameMsgBase& message) {
            ids.push_back(message.MsgId());
            // A type has to be in this list before Last can read it. Types that are missing here
            // leave only their id.
            Keep<GameMsg_S2C_Sprite_OpenEggRes, GameMsg_S2C_Sprite_InfoUpdate, GameMsg_S2C_Sprite_WorkShopBeginWorkRes,
                 GameMsg_S2C_Sprite_GetWorkShopRewardRes, GameMsg_S2C_Sprite_UnlockWorkShopRes,
                 GameMsg_S2C_Sprite_LookFriendWorkShopRes, GameMsg_S2C_Sprite_AssistFriendRes,
                 GameMsg_S2C_Sprite_UpdateAssistWorkShop, GameMsg_S2C_Sprite_UnlockFormulaRes,
                 GameMsg_S2C_Sprite_FormulaSynthetizeRes>(message);
        }));
    }
    // The fold tries each listed type in turn and copies the message under the one whose kId
    // matches. That match is what makes the downcast valid, and the copy lets a test read the
    // message after the handler has returned.
    template <class... Msgs>
    void Keep(const GameMsgBase& message) {
        ((message.MsgId() == Msgs::kId ? void(last[Msgs::kId] =
                                                  std::make_shared<Msgs>(static_cast<const Msgs&>(message)))
                                       : void()),
         ...);
    }
    template <class Msg>
    const Msg& Last() const {
        // If no such message came, at() throws and the test fails there. The reference points into
        // the stored copy, which the next message of the same type replaces, so a caller that
        // sends more requests should copy first.
        return static_cast<const Msg&>(*last.at(Msg::kId));
    }
    // The first place of the id, or the size of the list if it is absent. With ids {7, 9}, 9 is at
    // 1 and an absent 5 is at 2, so an absent message does not count as coming before one that was
    // sent.
    ptrdiff_t PlaceOf(uint16_t id) const { return std::ranges::find(ids, id) - ids.begin(); }
};

class PetWorkshop : public StoreTest {};

TEST_F(PetWorkshop, HatchingTakesTheEggsAndTellsThePetsBeforeTheResults) {
    Server(options).Run([](Game& game) {
        game.State<Company>().isExpected = false;
        Role& mira = game.CreateRole("Mira");
        // Nine eggs are one short of the hatching of ten, and the three lamps pay for a boost.
        Grant(game, mira, {{kPinkEgg, 9}, {kLamp, 3}});
        Session& session = game.OpenSession();
        session.Enter(mira);
        Heard heard(session);

        // Ten from nine eggs, and a boost that the egg lacks, are refused and take nothing.
        session.Request(GameMsg_C2S_Sprite_OpenEgg::Of(kPinkEgg, uint8_t{1}, uint8_t{0}));
        EXPECT_EQ(heard.Last<GameMsg_S2C_Sprite_OpenEggRes>().m_nMsgCode, kTooFewEggs);
        // The second value chooses between one egg (0) and ten (1), and the third names the boost.
        // This egg has a boost 2, as the request further down shows, but no boost 6.
        session.Request(GameMsg_C2S_Sprite_OpenEgg::Of(kPinkEgg, uint8_t{0}, uint8_t{6}));
        EXPECT_EQ(heard.Last<GameMsg_S2C_Sprite_OpenEggRes>().m_nMsgCode, kNoSuchChance);
        EXPECT_EQ(PetItemCount(mira, kPinkEgg), 9u);

        // The two refusals above left OpenEggRes ids in the list. PlaceOf finds the first one, so
        // without this the order check below would measure against a refusal.
        heard.ids.clear();
        session.Request(GameMsg_C2S_Sprite_OpenEgg::Of(kPinkEgg, uint8_t{0}, uint8_t{2}));
        const auto& reply = heard.Last<GameMsg_S2C_Sprite_OpenEggRes>();
        EXPECT_EQ(reply.m_nMsgCode, kPetGranted);
        ASSERT_EQ(reply.m_listReward.size(), 1u);
        EXPECT_EQ(PetItemCount(mira, kPinkEgg), 8u);
        EXPECT_EQ(PetItemCount(mira, kLamp), 2u) << "one lamp for one egg";
        EXPECT_EQ(mira.Section<Pets>().pets.size(), 1u) << "the first pet is new";
        // Hatching sends the changed pet ahead of its reply. Jobs and help for a friend do it the
        // other way round, as their tests check.
        EXPECT_LT(heard.PlaceOf(GameMsg_S2C_Sprite_InfoUpdate::kId),
                  heard.PlaceOf(GameMsg_S2C_Sprite_OpenEggRes::kId));
    });
}

TEST_F(PetWorkshop, AnOwnerOfEveryPetAtFullStarHatchesClipsIntoThePetBag) {
    Server(options).Run([](Game& game) {
        game.State<Company>().isExpected = false;
        Role& mira = game.CreateRole("Mira");
        Grant(game, mira, {{kPinkEgg, 10}});
        // In each pet the second number is its star, here the full 4, and the fifth its mood. With
        // each pet at its full star, a hatched one has nothing left to raise and turns into clips.
        PetsOf(game, mira).pets = {{1, 4, 5, 0, 50, 0, ""}, {2, 4, 5, 0, 50, 0, ""}, {3, 4, 5, 0, 50, 0, ""}};
        Session& session = game.OpenSession();
        session.Enter(mira);
        Heard heard(session);

        session.Request(GameMsg_C2S_Sprite_OpenEgg::Of(kPinkEgg, uint8_t{1}, uint8_t{0}));
        EXPECT_EQ(heard.Last<GameMsg_S2C_Sprite_OpenEggRes>().m_listReward.size(), 10u);
        EXPECT_EQ(PetItemCount(mira, kPinkEgg), 0u);
        EXPECT_GT(PetItemCount(mira, kPetClip), 0u);
        EXPECT_LT(heard.PlaceOf(GameMsg_S2C_Sprite_ItemUpdate::kId),
                  heard.PlaceOf(GameMsg_S2C_Sprite_OpenEggRes::kId));
        // PlaceOf gives the size of the list for an id that was not sent, so equality here means
        // that no InfoUpdate went out.
        EXPECT_EQ(heard.PlaceOf(GameMsg_S2C_Sprite_InfoUpdate::kId), std::ssize(heard.ids)) << "no pet changed";
    });
}

TEST_F(PetWorkshop, AJobRunsItsTimeAndItsOutputIsCollectedOnce) {
    Server(options).Run([](Game& game) {
        game.State<Company>().isExpected = false;
        Role& mira = game.CreateRole("Mira");
        // Pet 1 has two stars and mood 15, enough for one job at 10. Pet 2 has mood 5, too little
        // for any job at that price.
        PetsOf(game, mira).pets = {{1, 2, 5, 0, 15, 0, ""}, {2, 1, 5, 0, 5, 0, ""}};
        Session& session = game.OpenSession();
        session.Enter(mira);
        Heard heard(session);
        const auto begin = [&](uint8_t workShop, uint8_t pet) {
            session.Request(GameMsg_C2S_Sprite_WorkShopBeginWork::Of(workShop, pet));
            return heard.Last<GameMsg_S2C_Sprite_WorkShopBeginWorkRes>().m_nMsgCode;
        };
        // Returns a copy of the reply, not a reference, so the first reward can still be read
        // after a later collect has replaced the stored message.
        const auto collect = [&](uint8_t workShop) {
            session.Request(GameMsg_C2S_Sprite_GetWorkShopReward::Of(workShop));
            return heard.Last<GameMsg_S2C_Sprite_GetWorkShopRewardRes>();
        };

        EXPECT_EQ(begin(2, 1), kWorkShopLocked) << "the second workshop is bought";
        EXPECT_EQ(begin(1, 2), kPetTooSad) << "mood 5 for a job of 10";
        // The two refused starts have already put a BeginWorkRes in the list, which would satisfy
        // the order check below whatever the accepted start sent.
        heard.ids.clear();
        EXPECT_EQ(begin(1, 1), kPetGranted);
        EXPECT_LT(heard.PlaceOf(GameMsg_S2C_Sprite_WorkShopBeginWorkRes::kId),
                  heard.PlaceOf(GameMsg_S2C_Sprite_InfoUpdate::kId));
        // The job's 10 is paid when it begins: 15 - 10 leaves 5.
        EXPECT_EQ(heard.Last<GameMsg_S2C_Sprite_InfoUpdate>().m_listSpriteInfo.at(0).m_nMoodValue, 5);
        // Pet 2 is also too sad for this job, so the answer shows that a busy workshop is noticed
        // before the pet's mood.
        EXPECT_EQ(begin(1, 2), kWorkShopBusy);
        EXPECT_EQ(collect(1).m_nMsgCode, kNothingToCollect);

        // Ten minutes are enough for the job to have its output ready.
        game.Advance(600);
        // Counted just before collecting, so that nectar already in the bag does not disturb the
        // sum.
        const uint32_t nectar = PetItemCount(mira, kNectar);
        const auto reward = collect(1);
        EXPECT_EQ(reward.m_nMsgCode, kPetGranted);
        // The bunny's work skill is the workshop's, so its two stars add two to the two of the place.
        EXPECT_EQ(reward.m_aOutputItem.m_nItemID, kNectar);
        EXPECT_EQ(reward.m_aOutputItem.m_nCount, 4u);
        EXPECT_EQ(PetItemCount(mira, kNectar), nectar + 4);
        EXPECT_EQ(collect(1).m_nMsgCode, kNothingToCollect);
    });
}

TEST_F(PetWorkshop, WorkshopsAreBoughtInOrder) {
    Server(options).Run([](Game& game) {
        game.State<Company>().isExpected = false;
        Role& mira = game.CreateRole("Mira");
        Session& session = game.OpenSession();
        session.Enter(mira);
        Heard heard(session);
        const auto unlock = [&](uint8_t workShop) {
            session.Request(GameMsg_C2S_Sprite_UnlockWorkShop::Of(workShop));
            return heard.Last<GameMsg_S2C_Sprite_UnlockWorkShopRes>().m_nMsgCode;
        };
        // The first workshop is open from the start, without a purchase.
        EXPECT_EQ(unlock(1), kWorkShopOpen);
        EXPECT_EQ(unlock(3), kWorkShopNotNext);
        EXPECT_EQ(unlock(4), kNoSuchWorkShop) << "a helper's place";
        // The starter bag's pet coins, less than the second workshop's 300 and then just enough.
        ASSERT_TRUE(Take(game, mira, {{kPetCoin, PetItemCount(mira, kPetCoin) - 299}}));
        // The line above leaves 299 coins, one below the price. It needs at least 299 in the
        // starter bag, as the subtraction is unsigned. The refusal must leave the coins alone,
        // because a single coin more then pays for the workshop and brings the count to 0.
        EXPECT_EQ(unlock(2), kPetCannotPay);
        Grant(game, mira, {{kPetCoin, 1}});
        EXPECT_EQ(unlock(2), kPetGranted);
        EXPECT_EQ(PetItemCount(mira, kPetCoin), 0u);
        // One purchase gives 2, so the number includes the first workshop, which was open already.
        EXPECT_EQ(mira.Section<Pets>().workShopsBought, 2);
        EXPECT_EQ(unlock(2), kWorkShopOpen);
    });
}

TEST_F(PetWorkshop, APetHelpsAFriendWhoseWorkshopShowsItsJobsAndTheHelper) {
    Server(options).Run([](Game& game) {
        game.State<Company>().isExpected = false;
        Role& mira = game.CreateRole("Mira");
        Role& friendly = SimulatedRoleNamed(game, "Lumi", Common::SexType::Girl);
        Role& stranger = SimulatedRoleNamed(game, "Nox", Common::SexType::Boy);
        Befriend(game, mira, friendly);
        // Pet 3 starts with mood 40, which the help below raises.
        PetsOf(game, mira).pets = {{3, 1, 2, 0, 40, 0, ""}};
        Session& session = game.OpenSession();
        session.Enter(mira);
        Heard heard(session);

        // Looking at somebody who is not a friend is answered with an empty list, while an offer
        // of help to them gets a result code.
        session.Request(GameMsg_C2S_Sprite_LookFriendWorkShop::Of(stranger.id));
        EXPECT_TRUE(heard.Last<GameMsg_S2C_Sprite_LookFriendWorkShopRes>().m_listWorkShop.empty());
        session.Request(GameMsg_C2S_Sprite_AssistFriend::Of(stranger.id, uint8_t{4}, uint8_t{3}));
        EXPECT_EQ(heard.Last<GameMsg_S2C_Sprite_AssistFriendRes>().m_nMsgCode, kNotAFriend);

        session.Request(GameMsg_C2S_Sprite_LookFriendWorkShop::Of(friendly.id));
        EXPECT_EQ(heard.Last<GameMsg_S2C_Sprite_LookFriendWorkShopRes>().m_listWorkShop.size(), 2u)
            << "the friend's two running jobs";

        // The refusal for the stranger left an AssistFriendRes in the list, and PlaceOf would find
        // that one first.
        heard.ids.clear();
        session.Request(GameMsg_C2S_Sprite_AssistFriend::Of(friendly.id, uint8_t{4}, uint8_t{3}));
        EXPECT_EQ(heard.Last<GameMsg_S2C_Sprite_AssistFriendRes>().m_nMsgCode, kPetGranted);
        // Helping adds 10 to the mood, 40 to 50, where a job of one's own takes 10.
        EXPECT_EQ(heard.Last<GameMsg_S2C_Sprite_InfoUpdate>().m_listSpriteInfo.at(0).m_nMoodValue, 50);
        // The two checks together fix the order: the reply, then the pet with its new mood, then
        // the place where it helps.
        EXPECT_LT(heard.PlaceOf(GameMsg_S2C_Sprite_AssistFriendRes::kId),
                  heard.PlaceOf(GameMsg_S2C_Sprite_InfoUpdate::kId));
        EXPECT_LT(heard.PlaceOf(GameMsg_S2C_Sprite_InfoUpdate::kId),
                  heard.PlaceOf(GameMsg_S2C_Sprite_UpdateAssistWorkShop::kId));
        EXPECT_EQ(heard.Last<GameMsg_S2C_Sprite_UpdateAssistWorkShop>().m_workshop.m_nFriendID, friendly.id);

        session.Request(GameMsg_C2S_Sprite_LookFriendWorkShop::Of(friendly.id));
        // The friend's own two jobs and the helper make three.
        EXPECT_EQ(heard.Last<GameMsg_S2C_Sprite_LookFriendWorkShopRes>().m_listWorkShop.size(), 3u);
        session.Request(GameMsg_C2S_Sprite_AssistFriend::Of(friendly.id, uint8_t{4}, uint8_t{3}));
        EXPECT_EQ(heard.Last<GameMsg_S2C_Sprite_AssistFriendRes>().m_nMsgCode, kAlreadyHelping);

        // Half an hour is enough for the help to finish. Its reward is collected by the number of
        // the place, 4, through the same request as that of one's own workshop.
        game.Advance(1800);
        session.Request(GameMsg_C2S_Sprite_GetWorkShopReward::Of(uint8_t{4}));
        const auto& reward = heard.Last<GameMsg_S2C_Sprite_GetWorkShopRewardRes>();
        EXPECT_EQ(reward.m_nMsgCode, kPetGranted);
        // The reply tells the client to empty the place, and the stored list of assists loses its
        // entry with it.
        EXPECT_TRUE(reward.m_bClearShop);
        EXPECT_TRUE(mira.Section<Pets>().assists.empty());
    });
}

TEST_F(PetWorkshop, ASynthesisTakesItsMaterialsAndPriceForEachTimeOrNothing) {
    Server(options).Run([](Game& game) {
        game.State<Company>().isExpected = false;
        Role& mira = game.CreateRole("Mira");
        // Each synthesis takes 3 nectar, so 7 are enough for two with one left over. The single
        // 3005 pays for the recipe.
        Grant(game, mira, {{kNectar, 7}, {3005, 1}});
        // Both counts are read before anything is made, so the checks at the end hold whatever the
        // starter bag contains.
        const uint32_t coins = PetItemCount(mira, kPetCoin), serums = PetItemCount(mira, 1005);
        Session& session = game.OpenSession();
        session.Enter(mira);
        Heard heard(session);
        const auto synthesize = [&](uint16_t count) {
            session.Request(GameMsg_C2S_Sprite_FormulaSynthetize::Of(uint8_t{1}, count));
            return heard.Last<GameMsg_S2C_Sprite_FormulaSynthetizeRes>().m_nMsgCode;
        };

        EXPECT_EQ(synthesize(1), kFormulaLocked);
        session.Request(GameMsg_C2S_Sprite_UnlockFormula::Of(uint8_t{1}));
        EXPECT_EQ(heard.Last<GameMsg_S2C_Sprite_UnlockFormulaRes>().m_nMsgCode, kPetGranted);
        EXPECT_EQ(PetItemCount(mira, 3005), 0u);
        EXPECT_EQ(synthesize(0), kBadSynthesisCount);
        EXPECT_EQ(synthesize(3), kTooFewMaterials) << "nine nectar for three";
        // The refusal took nothing, not even the nectar for the two that could have been made.
        EXPECT_EQ(PetItemCount(mira, kNectar), 7u);
        EXPECT_EQ(synthesize(2), kPetGranted);
        EXPECT_EQ(PetItemCount(mira, kNectar), 1u);
        // Two at 20 coins each.
        EXPECT_EQ(PetItemCount(mira, kPetCoin), coins - 40);
        EXPECT_EQ(PetItemCount(mira, 1005), serums + 2);
    });
}

}  // namespace
}  // namespace Sandbox
