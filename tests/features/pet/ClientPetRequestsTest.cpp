/*
 * Sends pet requests through the client and pushes the server's replies by hand, then checks the
 * pets, workshops, events and tips that result. Replies such as a level-up or a rename do not name
 * their pet, so the client has to pair each one with the oldest waiting request of its kind. A
 * test therefore syncs the pets first, sends its requests and pushes the replies in the same
 * order. Throttles run on the test's clock, which moves only when the test steps it.
 */
#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_item.h"
#include "features/pet/ClientPet.h"
#include "features/pet/PetEvents.h"
#include "features/room/ClientRoom.h"
#include "features/room/RoomBroadcastMessages.h"
#include "net/NetworkManager.h"
#include "scene/things/PickUpEvents.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"
#include "ui/message/MessageEvents.h"

namespace Modules::Client {
namespace {

using namespace Network;
using testing::ElementsAre;
using testing::Pair;
using Snapshot = Engine::OrderedMap<uint8_t, uint8_t>;

constexpr uint32_t kSelf = 100;
enum : uint8_t { kBunny = 1, kKitten = 2, kDragon = 3 };
// The replies here use result 0 for success; this non-zero code stands for a refusal.
constexpr uint32_t kRefused = 563601;

class PetRequests : public Testing::ClientSystemsTest, public Object {
protected:
    PetRequests() {
        Clients().CPlayer().SetRoleInfo({.RoleID = kSelf});
        // Tips and boxes are collected apart because a throttled tap is answered by a tip and a
        // refused request by a box.
        Events().Subscribe<Event::ShowMessageTipsEventArgs>(
            Bind(this, [this](const Event::ShowMessageTipsEventArgs& e) { tips.push_back(e.Content); }));
        Events().Subscribe<Event::ShowMessageBoxEventArgs>(
            Bind(this, [this](const Event::ShowMessageBoxEventArgs& e) { boxes.push_back(e.Content); }));
        // The throttles count from the start of the program.
        StepSeconds(2);
    }

    static ClientPet& Pets() { return Clients().CPet(); }

    // Builds the message from its values and hands it to the processer registered for its id. The
    // handler has run when this returns, so a test can check the outcome on the next line without
    // stepping.
    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    // Replaces the client's pets and sets the carried pet and its skill; the other counters are
    // zero and no recipe is unlocked. A pet's values are its id, star, level, experience, mood,
    // end of work and name, so {kBunny, 1, 3, 0, 50, 0, ""} is a bunny of star 1 and level 3 with
    // mood 50 that is idle and unnamed.
    static void Sync(uint8_t carried, PetClothSkillType skill, std::vector<PetBase> pets) {
        Push<GameMsg_S2C_Sprite_SyncInfo>(carried, skill, uint8_t{0}, uint8_t{0}, 0u, std::move(pets),
                                          std::vector<uint8_t>{});
    }

    std::vector<std::string> tips, boxes;
};

TEST_F(PetRequests, TwoWaitingRequestsOfAKindAreEachAppliedToTheirOwnPetInSendingOrder) {
    Sync(0, PetClothSkillType::None, {{kBunny, 1, 3, 0, 50, 0, ""}, {kKitten, 2, 6, 0, 50, 0, ""}});
    std::vector<uint8_t> levelled;
    Events().Subscribe<Event::PetLevelUpResEventArgs>(
        Bind(this, [&](const Event::PetLevelUpResEventArgs& e) { levelled.push_back(e.PetID); }));

    Pets().SendMsgPetLevelUp(kBunny, false);
    Pets().SendMsgPetLevelUp(kKitten, true);
    // The reply holds only a result and the new level. Level 4 belongs to the bunny merely because
    // its request was sent first.
    Push<GameMsg_S2C_Sprite_LevelUpRes>(0u, uint16_t{4});
    Push<GameMsg_S2C_Sprite_LevelUpRes>(0u, uint16_t{9});
    EXPECT_EQ(Pets().GetPetData(kBunny)->Level, 4);
    EXPECT_EQ(Pets().GetPetData(kKitten)->Level, 9);
    EXPECT_THAT(levelled, ElementsAre(kBunny, kKitten));

    Pets().SendMsgPetBreakthrough(kKitten);
    Pets().SendMsgPetBreakthrough(kBunny);
    // The refusal still uses up the kitten's request. If it did not, the success that follows
    // would raise the kitten to star 3 instead of the bunny from 1 to 2.
    Push<GameMsg_S2C_Sprite_BreakthroughRes>(kRefused, ItemInfo{});
    Push<GameMsg_S2C_Sprite_BreakthroughRes>(0u, ItemInfo{23, 5, -1});
    EXPECT_EQ(Pets().GetPetData(kKitten)->CurrentStar, 2) << "the refused one stays";
    EXPECT_EQ(Pets().GetPetData(kBunny)->CurrentStar, 2);
    Step();
    EXPECT_EQ(boxes.size(), 1u) << "a refusal's text is shown in a box";

    // Both level-up requests have been answered, so there is no pet left to which level 10 could
    // be given.
    Push<GameMsg_S2C_Sprite_LevelUpRes>(0u, uint16_t{10});
    EXPECT_EQ(Pets().GetPetData(kKitten)->Level, 9) << "a reply that nobody waits for changes nothing";
}

TEST_F(PetRequests, APickIsBookedToItsOwnPointAndARefusalIsToldWithItsPointToo) {
    // Puts two chests on the map, at points 3 and 7. The room client holds them, and a successful
    // pick has to remove the right one there.
    Push<GameMsg_S2C_SyncSpriteToolChestRefreshPoint>(PickUpPoints{{3, 1}, {7, 1}});
    std::vector<std::pair<bool, uint16_t>> told;
    Events().Subscribe<Event::PetPickToolChestResEventArgs>(Bind(
        this,
        [&](const Event::PetPickToolChestResEventArgs& e) { told.emplace_back(e.ListReward.has_value(), e.Point); }));

    Pets().SendMsgPetPickToolChest(3);
    Pets().SendMsgPetPickToolChest(7);
    // The refusal is paired with point 3: its event has no reward list but still names the point,
    // so a listener can tell which pick failed. The success then belongs to point 7, raises the
    // day's count to 1 and takes that chest off the map.
    Push<GameMsg_S2C_Sprite_PickToolChestRes>(kRefused, std::vector<ItemInfo>{});
    EXPECT_EQ(Pets().PickToolChestCount, 0);
    Push<GameMsg_S2C_Sprite_PickToolChestRes>(0u, std::vector<ItemInfo>{{3006, 1, -1}});
    EXPECT_EQ(Pets().PickToolChestCount, 1);
    EXPECT_THAT(told, ElementsAre(Pair(false, 3), Pair(true, 7)));
    EXPECT_THAT(Clients().CRoom().AllPetCollectPoint(), ElementsAre(Pair(3, 1))) << "only the picked chest goes";
}

TEST_F(PetRequests, CarryingIsThrottledToOneRequestInTwoSecondsAndPuttingAwayEndsTheSkill) {
    Sync(kBunny, PetClothSkillType::CosPlay, {{kBunny, 4, 3, 0, 50, 0, ""}, {kKitten, 2, 6, 0, 50, 0, ""}});
    std::vector<uint8_t> carried;
    Events().Subscribe<Event::PetCarryResEventArgs>(
        Bind(this, [&](const Event::PetCarryResEventArgs& e) { carried.push_back(e.PetID); }));

    Pets().SendMsgPetCarry(kKitten);
    StepSeconds(1.5);
    // Only 1.5 seconds have passed since the kitten's request, so this one is dropped with a tip.
    Pets().SendMsgPetCarry(kBunny);
    EXPECT_THAT(tips, ElementsAre("您的操作太频繁了！"));
    Push<GameMsg_S2C_Sprite_CarryRes>(0u);
    Push<GameMsg_S2C_Sprite_CarryRes>(0u);
    EXPECT_EQ(Pets().CarryPetID, kKitten) << "the throttled tap sent nothing, so the second reply finds no request";
    // The sync had the costume skill in use; carrying another pet has ended it.
    EXPECT_EQ(Pets().UsingClothSkill, PetClothSkillType::None);

    // This completes two seconds since the kitten's request but only half a second since the
    // dropped tap. The next request goes through, so a dropped tap does not start the wait again.
    StepSeconds(0.5);
    // Pet 0 means none: the request puts the carried pet away, and the event reports 0 as well.
    Pets().SendMsgPetCarry(0);
    Push<GameMsg_S2C_Sprite_CarryRes>(0u);
    EXPECT_EQ(Pets().CarryPetID, 0);
    EXPECT_THAT(carried, ElementsAre(kKitten, 0));
}

// One request serves both directions. The client picks the wanted skill from the present state:
// None while a skill is in use, otherwise the skill of the carried pet.
TEST_F(PetRequests, TheClothSkillSwitchesOffWhenOnAndToThePetsOwnWhenOff) {
    Sync(kKitten, PetClothSkillType::Mount, {{kKitten, 4, 6, 0, 50, 0, ""}});
    int changed = 0;
    Events().Subscribe<Event::PetChangeClothSkillEventArgs>(Bind(this, [&] { ++changed; }));

    Pets().SendMsgPetUseClothSkill();
    Push<GameMsg_S2C_Sprite_UseClothSkillRes>(0u);
    EXPECT_EQ(Pets().UsingClothSkill, PetClothSkillType::None);
    // No time has passed since the first request, so this one sends nothing and only shows the
    // tip. The success pushed after the wait is thus paired with the third call.
    Pets().SendMsgPetUseClothSkill();
    EXPECT_THAT(tips, ElementsAre("您的操作太频繁了！"));
    StepSeconds(2);
    Pets().SendMsgPetUseClothSkill();
    Push<GameMsg_S2C_Sprite_UseClothSkillRes>(0u);
    EXPECT_EQ(Pets().UsingClothSkill, PetClothSkillType::Mount) << "the kitten's own skill";
    EXPECT_EQ(changed, 2);

    // Without a carried pet nothing is sent, but the attempt counts for the throttle.
    StepSeconds(2);
    Sync(0, PetClothSkillType::None, {{kKitten, 4, 6, 0, 50, 0, ""}});
    Pets().SendMsgPetUseClothSkill();
    // No request is waiting, so even a success leaves the skill alone and the event count stays at
    // 2.
    Push<GameMsg_S2C_Sprite_UseClothSkillRes>(0u);
    EXPECT_EQ(changed, 2);
    Pets().SendMsgPetUseClothSkill();
    EXPECT_EQ(tips.size(), 2u);
}

TEST_F(PetRequests, ARenameCoolsDownOnlyWhenItSucceedsAndKeepsItsOwnName) {
    Sync(0, PetClothSkillType::None, {{kBunny, 1, 3, 0, 50, 0, ""}, {kKitten, 2, 6, 0, 50, 0, ""}});
    // The time is static and outlives the fixture, so the test clears it here and again at its end
    // to keep its cool-down away from other tests.
    ClientPet::PetNextRenameTime = 0;
    Pets().SendMsgPetRename(kBunny, "Hop");
    Pets().SendMsgPetRename(kKitten, "Mochi");
    // The refusal uses up the bunny's request and starts no cool-down. The success is then paired
    // with "Mochi", and the bunny keeps the name from the table.
    Push<GameMsg_S2C_Sprite_RenameRes>(kRefused);
    EXPECT_EQ(ClientPet::PetNextRenameTime, 0);
    Push<GameMsg_S2C_Sprite_RenameRes>(0u);
    EXPECT_EQ(Pets().GetPetData(kBunny)->Name(), "糯糯兔");
    EXPECT_EQ(Pets().GetPetData(kKitten)->Name(), "Mochi");
    // The 2 is the time stepped in the fixture's constructor, and 86400 is one day in seconds.
    EXPECT_NEAR(ClientPet::PetNextRenameTime, 2 + 86400, 0.1) << "the day's cool-down of the sample rules";

    Pets().SendMsgPetRename(kDragon, "Puff");
    Push<GameMsg_S2C_Sprite_RenameRes>(0u);
    EXPECT_NEAR(ClientPet::PetNextRenameTime, 2 + 86400, 0.1) << "set even for a pet no longer owned";
    ClientPet::PetNextRenameTime = 0;
}

TEST_F(PetRequests, WorkInAnOwnWorkshopShowsTheNewPetAndCollectingClearsTheJob) {
    Sync(0, PetClothSkillType::None, {{kBunny, 1, 3, 0, 50, 0, ""}, {kKitten, 3, 6, 0, 50, 0, ""}});
    // The bunny already works in own workshop 1 until 100. In workshop 4 the dragon helps friend
    // 555, with 3 rewards waiting.
    Push<GameMsg_S2C_Sprite_SyncWorkShop>(std::vector<PetWorkShopBase>{{1, kBunny, 1, 100}},
                                          std::vector<PetAssistWorkShop>{{{4, kDragon, 2, 100}, 555u, 3}});
    std::vector<std::pair<uint8_t, uint8_t>> begun;
    Events().Subscribe<Event::PetWorkBeginResEventArgs>(
        Bind(this, [&](const Event::PetWorkBeginResEventArgs& e) { begun.emplace_back(e.WorkID, e.PetID); }));

    // Workshop 1 already has an entry, workshop 2 has none; both take the new pet with its own star.
    Pets().SendMsgPetWorkShopBeginWork(1, kKitten);
    Pets().SendMsgPetWorkShopBeginWork(2, kBunny);
    // The reply tells only when the work ends. The workshop and the pet come from the waiting
    // request, so 9000 goes to workshop 1 and 9500 to workshop 2.
    Push<GameMsg_S2C_Sprite_WorkShopBeginWorkRes>(0u, 9000u);
    Push<GameMsg_S2C_Sprite_WorkShopBeginWorkRes>(0u, 9500u);
    // The values are the workshop, the pet, its star and the end time. The star 3 is the kitten's
    // own, not the 1 left by the bunny that worked there before.
    EXPECT_EQ(*Pets().GetWorkShopData(1), (PetWorkShopBase{1, kKitten, 3, 9000}));
    EXPECT_EQ(*Pets().GetWorkShopData(2), (PetWorkShopBase{2, kBunny, 1, 9500}));
    EXPECT_EQ(Pets().GetPetData(kKitten)->WorkEndTime, 9000u);
    EXPECT_EQ(Pets().GetPetData(kKitten)->CurrentMoodValue, 40) << "workshop 1 costs 10 mood";
    // Both pets started at mood 50, so workshop 2 has cost the bunny 20.
    EXPECT_EQ(Pets().GetPetData(kBunny)->CurrentMoodValue, 30);
    EXPECT_THAT(begun, ElementsAre(Pair(1, kKitten), Pair(2, kBunny)));

    // Own workshops and places at a friend's are collected by the same request, so the client must
    // find out from the number which list the reply concerns.
    Pets().SendMsgPetGetWorkShopReward(1);
    Pets().SendMsgPetGetWorkShopReward(4);
    // The flag matters for a friend's place only. Own workshop 1 is cleared although it is false,
    // while place 4 stays and has its waiting rewards set from 3 to 0. Once the flag is true,
    // place 4 goes too.
    Push<GameMsg_S2C_Sprite_GetWorkShopRewardRes>(0u, false, ItemInfo{3006, 2, -1});
    Push<GameMsg_S2C_Sprite_GetWorkShopRewardRes>(0u, false, ItemInfo{4, 50, -1});
    EXPECT_EQ(Pets().GetWorkShopData(1), nullptr);
    ASSERT_NE(Pets().GetAssistWorkShopData(4), nullptr) << "the help goes on";
    EXPECT_EQ(Pets().GetAssistWorkShopData(4)->m_nAccumRewardCount, 0);
    Pets().SendMsgPetGetWorkShopReward(4);
    Push<GameMsg_S2C_Sprite_GetWorkShopRewardRes>(0u, true, ItemInfo{4, 50, -1});
    EXPECT_EQ(Pets().GetAssistWorkShopData(4), nullptr);
}

TEST_F(PetRequests, HelpingAFriendCheersThePetAndShowsItInThatFriendsWorkshops) {
    Sync(0, PetClothSkillType::None, {{kBunny, 2, 3, 0, 50, 0, ""}});
    Pets().SendMsgPetLookFriendWorkShop(555);
    // This reply does not say whose workshops it lists, so the friend's id has to be kept from the
    // request.
    Push<GameMsg_S2C_Sprite_LookFriendWorkShopRes>(std::vector<PetWorkShopBase>{{1, 0, 0, 0}});
    EXPECT_EQ(Pets().LookFriendID, 555u);
    Pets().SendMsgPetAssistFriend(555, 4, kBunny);
    Push<GameMsg_S2C_Sprite_AssistFriendRes>(0u, 7000u);
    ASSERT_NE(Pets().GetFriendWorkShopData(4), nullptr);
    // Workshop 4 was not in the friend's list, which held only an empty workshop 1, so an entry is
    // added with the pet's star 2 and the list grows to two. Helping also lifts the mood from 50
    // to 60, where own work lowers it.
    EXPECT_EQ(*Pets().GetFriendWorkShopData(4), (PetWorkShopBase{4, kBunny, 2, 7000}));
    EXPECT_EQ(Pets().GetPetData(kBunny)->CurrentMoodValue, 60);
    EXPECT_EQ(Pets().FriendWorkList->size(), 2u);
}

TEST_F(PetRequests, EggsAreJudgedAgainstTheStarsAsTheyWereWhenOpened) {
    // In a pet's gene the first number, 5, marks it as a pet and the second is the pet's id. The
    // title's gene starts with 4 and the plain item has none, so neither counts as a pet.
    Testing::GivenTable<Common::Config_t_item>({"f_ItemID;f_Name_old;f_Gene", "11;A2;5,1,2", "12;A3;5,1,3",
                                                "13;B1;5,2,1", "14;C1;5,3,1", "15;Title;4,4", "16;Plain;"});
    // Turns item ids into single rewards and returns each verdict with its count. The snapshot
    // maps a pet's id to the star it had before the opening; an empty one means that no pet was
    // owned.
    const auto judged = [](std::vector<uint32_t> items, Snapshot snapshot) {
        std::vector<ItemInfo> rewards;
        for (const uint32_t item : items) rewards.push_back({item, 1, -1});
        std::vector<std::pair<EggRewardType, int32_t>> kinds;
        for (const auto& data : ClientPet::JudgeEggRewards(rewards, std::move(snapshot))) {
            kinds.emplace_back(data.rewardType, data.count);
        }
        return kinds;
    };
    using enum EggRewardType;
    EXPECT_THAT(judged({11, 11}, {}), ElementsAre(Pair(EPetNew, 0), Pair(EPetExp, 0)))
        << "the second copy is judged against the first";
    // The first copy of item 12 raises the bunny above star 1. The second copy and item 11 are
    // judged against the raised star, so they give experience only.
    EXPECT_THAT(judged({12, 12, 11}, {{kBunny, 1}}),
                ElementsAre(Pair(EPetBreak, 1), Pair(EPetExp, 0), Pair(EPetExp, 0)))
        << "a raise counts once in an opening";
    // A copy for the kitten at star 4 turns into a clip, while the dragon at star 3 still gets
    // experience.
    EXPECT_THAT(judged({13, 14}, {{kKitten, 4}, {kDragon, 3}}), ElementsAre(Pair(EPetClip, 0), Pair(EPetExp, 0)));
    EXPECT_THAT(judged({15, 16}, {}), ElementsAre(Pair(ENone, 0), Pair(ENone, 0))) << "only a pet's gene is a pet";
    // A reward that is no pet keeps its item data and has an empty gene, so it can still be shown.
    const auto plain = ClientPet::JudgeEggRewards({{15, 1, -1}}, {});
    EXPECT_EQ(plain.front().geneData, GeneData{});
    EXPECT_EQ(plain.front().itemData->ItemID(), 15u);
    // An item without a row in the table yields no entry at all, only a logged error.
    EXPECT_TRUE(ClientPet::JudgeEggRewards({{99, 1, -1}}, {}).empty());
    EXPECT_TRUE(log.TakeError("item 99"));
}

TEST_F(PetRequests, TheSnapshotIsTakenAsTheEggsAreSent) {
    Testing::GivenTable<Common::Config_t_item>({"f_ItemID;f_Name_old;f_Gene", "12;A3;5,1,3"});
    Sync(0, PetClothSkillType::None, {{kBunny, 1, 3, 0, 50, 0, ""}});
    std::vector<EggRewardType> kinds;
    Events().Subscribe<Event::PetOpenEggsEventArgs>(Bind(this, [&](const Event::PetOpenEggsEventArgs& e) {
        for (const auto& data : e.RewardList) kinds.push_back(data.rewardType);
    }));
    Pets().SendMsgOpenEgg(4001, 0, 0);
    // The update has to arrive between the request and its reply. It lifts the bunny from star 1
    // to 3, and judged against that star item 12 would no longer be a raise. The expected
    // EPetBreak shows that the star at sending was used.
    Push<GameMsg_S2C_Sprite_InfoUpdate>(std::vector<PetBase>{{kBunny, 3, 3, 0, 50, 0, ""}});
    Push<GameMsg_S2C_Sprite_OpenEggRes>(0u, std::vector<ItemInfo>{{12, 1, -1}});
    EXPECT_THAT(kinds, ElementsAre(EggRewardType::EPetBreak));
}

}  // namespace
}  // namespace Modules::Client
