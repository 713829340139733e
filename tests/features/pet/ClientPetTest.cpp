/*
 * Checks what the pet client keeps from the server's pushes: the pets, the recipes, the open
 * workshops, the markers of new pets, and what follows from them, such as the pet shown, the work
 * dot and the mount. A full sync replaces the pets, while an update refreshes or adds single ones.
 * Messages go straight to their registered processers, so most results can be read at once. The
 * work dot also depends on the server clock and on timers, which the test has to drive itself.
 */
#include "features/pet/ClientPet.h"

#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/timer/TimerManager.h"
#include "engine/base/Service.h"
#include "features/luckyclub/ClientLuckyClub.h"
#include "features/pet/PetMessages.h"
#include "net/NetworkManager.h"
#include "platform/Preferences.h"
#include "tests/support/ClientSystemsTest.h"
#include "types/SystemType.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {
namespace {

using Network::GameMsg_S2C_Sprite_InfoUpdate;
using Network::GameMsg_S2C_Sprite_SyncInfo;
using Network::GameMsg_S2C_System_DataReset;
using Network::PetBase;
using testing::ElementsAre;

constexpr uint32_t kSelf = 100;
enum : uint8_t { kBunny = 1, kKitten = 2, kDragon = 3 };

class PetClient : public Testing::ClientSystemsTest {
protected:
    // The role's id is part of the preference key NewPetID_100, under which the markers of new
    // pets are stored.
    PetClient() { Clients().CPlayer().SetRoleInfo({.RoleID = kSelf}); }

    static ClientPet& Pets() { return Clients().CPet(); }

    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        Network::NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(
            Msg::Of(std::forward<Values>(values)...));
    }

    // Sends a full sync with the costume skill, 4 tool chests picked and a ticket that runs out at
    // 500. The last two arguments are the unlocked recipes and the number of workshops bought.
    static void Sync(uint8_t carried, std::vector<PetBase> pets, std::vector<uint8_t> formulas = {},
                     uint8_t workShops = 0) {
        Push<GameMsg_S2C_Sprite_SyncInfo>(carried, PetClothSkillType::CosPlay, uint8_t{4}, workShops, 500u,
                                          std::move(pets), std::move(formulas));
    }

    // Keeps the client's own order, so that tests can check the order as well as the contents.
    static std::vector<uint8_t> Ids() {
        std::vector<uint8_t> ids;
        for (const auto& pet : Pets().AllPet()) ids.push_back(pet->ID());
        return ids;
    }
};

TEST_F(PetClient, TheFullSyncRebuildsThePetsWhileHoldersKeepTheirOwn) {
    Sync(kKitten, {{kKitten, 2, 7, 300, 40, 0, "Mochi"}, {kBunny, 0, 3, 0, 10, 0, ""}}, {1, 3, 99});
    EXPECT_EQ(Pets().CarryPetID, kKitten);
    EXPECT_EQ(Pets().UsingClothSkill, PetClothSkillType::CosPlay);
    EXPECT_EQ(Pets().PickToolChestCount, 4);
    EXPECT_EQ(Pets().TicketExpiredTime, 500u);
    EXPECT_THAT(Ids(), ElementsAre(kKitten, kBunny)) << "in the order they came";
    // Taken before the second sync, which no longer has the kitten. That sync must build new pet
    // objects and not rewrite the old ones, so this pointer goes on showing "Mochi" while
    // GetPetData finds nothing.
    const ClientPetDataPtr held = Pets().GetPetData(kKitten);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Name(), "Mochi");
    EXPECT_EQ(held->Level, 7);
    EXPECT_EQ(Pets().GetPetData(kBunny)->Name(), "糯糯兔") << "the table's name until one is given";
    // Recipes 1 and 3 are unlocked, 2 is not, and 99 has no row.
    EXPECT_TRUE(Pets().GetPetFormula(1)->Unlock);
    EXPECT_FALSE(Pets().GetPetFormula(2)->Unlock);
    EXPECT_TRUE(Pets().GetPetFormula(3)->Unlock);
    EXPECT_EQ(Pets().GetPetFormula(99), nullptr);
    // None bought: the free own workshops are open, and the assist row, free too, does not count.
    EXPECT_EQ(Pets().UnlockWorkShopPos, 1);

    // The empty recipe list takes nothing away: a sync can unlock recipes but not lock them again.
    // Two workshops bought make 2 the last open position.
    Sync(0, {{kDragon, 1, 2, 0, 0, 0, ""}}, {}, 2);
    EXPECT_THAT(Ids(), ElementsAre(kDragon));
    EXPECT_EQ(Pets().GetPetData(kKitten), nullptr);
    EXPECT_EQ(held->Name(), "Mochi") << "a window's pet outlives the sync";
    EXPECT_TRUE(Pets().GetPetFormula(1)->Unlock) << "an unlocked recipe stays so";
    EXPECT_EQ(Pets().UnlockWorkShopPos, 2);
}

TEST_F(PetClient, AnUpdateRefreshesOwnedPetsAndMarksNewOnesUntilLookedAt) {
    // Each piece ends with an underscore. The x is no number, 0 stands for no pet, and 300 does
    // not fit the eight bits of a pet id, so only the two 2s are kept.
    Service<Platform::Preferences>().SetString("NewPetID_100", "2_x_0_300_2_");
    Sync(0, {{kBunny, 0, 1, 0, 10, 0, ""}});
    EXPECT_TRUE(Pets().IsNewPet(kKitten)) << "the stored markers come back; malformed pieces, 0 and 300 do not";
    EXPECT_FALSE(Pets().IsNewPet(kBunny)) << "a pet of the full sync is not new";

    // The bunny is owned and gets its new values, the dragon is added after it and marked as new,
    // and 77 has no row in the pet table. The stored text thus grows from "2_2_" to "2_2_3_" and
    // is rewritten without the malformed pieces.
    Push<GameMsg_S2C_Sprite_InfoUpdate>(
        std::vector<PetBase>{{kBunny, 1, 4, 90, 20, 0, "Hop"}, {kDragon, 0, 1, 0, 0, 0, ""}, {77, 0, 1, 0, 0, 0, ""}});
    EXPECT_THAT(Ids(), ElementsAre(kBunny, kDragon)) << "a pet that the table lacks is skipped";
    EXPECT_TRUE(log.TakeError("pet 77"));
    const ClientPetDataPtr bunny = Pets().GetPetData(kBunny);
    EXPECT_EQ(bunny->Level, 4);
    EXPECT_EQ(bunny->CurrentStar, 1);
    EXPECT_EQ(bunny->Name(), "Hop");
    EXPECT_TRUE(Pets().IsNewPet(kDragon));
    EXPECT_EQ(Service<Platform::Preferences>().GetString("NewPetID_100"), "2_2_3_") << "duplicates stored stay";

    // Takes away one of the two 2s. The bunny has no marker, so the second call changes nothing.
    Pets().RemoveNewPetData(kKitten);
    Pets().RemoveNewPetData(kBunny);
    EXPECT_EQ(Service<Platform::Preferences>().GetString("NewPetID_100"), "2_3_") << "one occurrence at a time";
}

TEST_F(PetClient, ThePetShownIsTheCarriedOneElseTheEarliestOfTheHighestLevel) {
    EXPECT_EQ(Pets().ShowPetId(), 0) << "no pets";
    // Kitten and dragon share level 5, and the kitten wins because it comes first. Only a strictly
    // higher level may replace the pet found so far.
    Sync(0, {{kBunny, 0, 3, 0, 0, 0, ""}, {kKitten, 0, 5, 0, 0, 0, ""}, {kDragon, 0, 5, 0, 0, 0, ""}});
    EXPECT_EQ(Pets().ShowPetId(), kKitten);
    // The carried bunny is shown although the kitten's level is higher.
    Sync(kBunny, {{kBunny, 0, 3, 0, 0, 0, ""}, {kKitten, 0, 5, 0, 0, 0, ""}});
    EXPECT_EQ(Pets().ShowPetId(), kBunny);
    // A pet has to be above level 0 to be picked, so the answer is the same as with no pets.
    Sync(0, {{kBunny, 0, 0, 0, 0, 0, ""}, {kKitten, 0, 0, 0, 0, 0, ""}});
    EXPECT_EQ(Pets().ShowPetId(), 0) << "pets of level 0 only";
}

TEST_F(PetClient, RecipesListUnlockedFirstThenById) {
    Sync(0, {}, {2});
    // The list starts with a null entry to show that the call empties it first; the loop below
    // would otherwise read through that pointer.
    std::vector<const ClientPetFormula*> list{nullptr};
    Pets().GetPetFormulaList(list, false);
    std::vector<uint8_t> ids;
    for (const ClientPetFormula* formula : list) ids.push_back(formula->ConfigData->f_ID);
    EXPECT_THAT(ids, ElementsAre(2, 1));
    // The flag selects a separate group: false lists recipes 1 and 2, true lists recipe 3 alone.
    Pets().GetPetFormulaList(list, true);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front()->ConfigData->f_ID, 3);
}

// A job that has ended lights the work dot at once; one still running lights it by a timer, the second after the
// one in which it ends, and a workshop with nobody in it never does.
TEST_F(PetClient, TheWorkDotLightsOnceAJobHasEndedAndItsTimerLightsItThen) {
    constexpr uint32_t kNow = 1'800'000'000;
    // Runs the timers in each simulated frame. Without it the stepped seconds would pass and no
    // timer would ever fire.
    world.On(Engine::Phase::Simulate).Add(Unowned([] { Common::TimerManager::Update(); }));
    // The end times of the jobs are compared with the server's clock, so it is set to a fixed
    // second and the cases are written relative to that.
    Clients().CPlayer().Clock().set_SavedServerTime(int32_t(kNow));
    Sync(kBunny, {{kBunny, 1, 3, 0, 50, 0, ""}}, {}, 2);
    const auto dot = [] { return Clients().CRedPoint().RootNum(SystemType::PetSystem); };
    // Replaces the list of own workshops and steps once, so the dot is read only after a frame has
    // run.
    const auto work = [this](std::vector<Network::PetWorkShopBase> shops) {
        Push<Network::GameMsg_S2C_Sprite_SyncWorkShop>(std::move(shops), std::vector<Network::PetAssistWorkShop>{});
        Step();
    };

    work({{.m_nWorkShpID = 1, .m_nWorkingSprite = kBunny, .m_nWorkEndTime = kNow - 1}});
    EXPECT_EQ(dot(), 1u) << "ended a second ago";
    // The end time is past here too, but pet 0 means that nobody works in the workshop.
    work({{.m_nWorkShpID = 1, .m_nWorkingSprite = 0, .m_nWorkEndTime = kNow - 1}, {.m_nWorkShpID = 2}});
    EXPECT_EQ(dot(), 0u) << "nobody works";

    work({{.m_nWorkShpID = 1, .m_nWorkingSprite = kBunny, .m_nWorkEndTime = kNow + 3}});
    EXPECT_EQ(dot(), 0u);
    // The server clock counts whole seconds, so after 3.5 seconds it stands at the end time
    // itself, which does not yet count as ended. One second later it is past it, and the timer
    // lights the dot without a new message.
    StepSeconds(3.5);
    EXPECT_EQ(dot(), 0u) << "it ends this very second";
    StepSeconds(1);
    EXPECT_EQ(dot(), 1u) << "the timer lit it";
}

// One push reaches two systems. The sync had set the tool chests to 4 and the club's count was set
// to 3; both have to return to 0.
TEST_F(PetClient, TheDailyResetStartsTheToolChestsAndTheLuckyClubsDayAgain) {
    Sync(0, {});
    Clients().CLClub().SendCount = 3;
    Push<GameMsg_S2C_System_DataReset>();
    EXPECT_EQ(Pets().PickToolChestCount, 0);
    EXPECT_EQ(Clients().CLClub().SendCount, 0u);
}

// The kitten is carried at star 4 in both syncs and only the skill in use differs, so that alone
// decides between its mount and none.
TEST_F(PetClient, ThePetsMountIsRiddenOnlyWhileItsSkillIsInUse) {
    Push<GameMsg_S2C_Sprite_SyncInfo>(kKitten, PetClothSkillType::Mount, uint8_t{0}, uint8_t{0}, 0u,
                                      std::vector<PetBase>{{kKitten, 4, 1, 0, 0, 0, ""}}, std::vector<uint8_t>{});
    EXPECT_EQ(RidingCardID(), 82201u);
    Push<GameMsg_S2C_Sprite_SyncInfo>(kKitten, PetClothSkillType::None, uint8_t{0}, uint8_t{0}, 0u,
                                      std::vector<PetBase>{{kKitten, 4, 1, 0, 0, 0, ""}}, std::vector<uint8_t>{});
    EXPECT_EQ(RidingCardID(), 0u);
}

}  // namespace
}  // namespace Modules::Client
