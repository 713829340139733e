/*
 * Checks which clips worn items give an avatar, how clip requests call back, and how entrances
 * start, replace each other and end. Callbacks made by `Note` add their text to `notes`, so the
 * list shows both which of them ran and in what order.
 */
#include "engine/animation/ClipPlayer.h"
#include "tests/character/DressingRoom.h"

namespace {

using namespace Modules;
using namespace Testing;

class CostumeAnimationTest : public DressingRoom {
protected:
    Action<> Note(std::string text) {
        // Binds to the avatar that `girl` holds at this moment, so she has to exist before this is
        // called.
        return Bind(girl.get(), [this, text] { notes.push_back(text); });
    }

    bool ShowsVehicle() const { return PartIn(Slot::Vehicle).CostumeObj()->IsActiveSelf(); }

    std::vector<std::string> notes;
};

TEST_F(CostumeAnimationTest, TheHighestSlotDecidesHowSheStandsWalksAndRests) {
    EquipRow(kCrown).f_CanAction = true;
    EquipRow(kCrown).f_Speed = 3;
    const struct {
        std::vector<uint32_t> items;
        std::string idle, move, rest;
        float speed;
    } cases[] = {
        {{}, "idle", "zou", "", 2},
        {{kBearSuit, kCrown}, "idle", "fs_80902_zoulu", "fs_50601_xiuxian", 3},
        {{kBearSuit, kWings, kCrown}, "fs_81201_daiji", "fs_81201_zoulu", "", 4.5f},
        {{kWings, kScooter}, "ride_82202_daiji_g", "ride_82202_zoulu_g", "", 6},
        {{kWings}, "fs_81201_daiji", "fs_81201_zoulu", "", 4.5f},
    };
    Enter();
    // The digits in a clip's name are the item's number. Idle, walk and rest are looked up
    // separately: suit and crown together keep the plain idle, walk as the crown says and rest as
    // the suit says. With the wings on, there is no rest at all.
    for (const auto& [items, idle, move, rest, speed] : cases) {
        girl->ChangeAllCostume({}, items);
        Play(0.1);
        EXPECT_EQ(girl->CurrentAnimState()->Name(), idle);
        EXPECT_EQ(girl->GetMoveAnimName(), move);
        EXPECT_EQ(girl->GetRandomXiuxianAnimName(), rest);
        EXPECT_EQ(girl->MoveSpeed(), speed);
    }
    // She still wears the wings from the last case, but with the switch off they no longer count.
    girl->IsOpenCostumesAnim = false;
    EXPECT_EQ(girl->GetIdleAnimName(), "idle");
}

TEST_F(CostumeAnimationTest, OnlyTheLastToAskForALoadingClipIsCalled) {
    Enter();
    SlowDisk disk;
    girl->PrepareAnim("zou", Note("first"));
    girl->PrepareAnim("zou", Note("second"));
    // Brings no callback, and so must not wipe out the second one.
    girl->PrepareAnim("zou");
    disk.Finish();
    EXPECT_THAT(notes, testing::ElementsAre("second"));
    EXPECT_TRUE(girl->HasAnim("zou"));
}

TEST_F(CostumeAnimationTest, AClipLoadedWithTheBodyIsThereOnceTheBodyIs) {
    girl = MakeOwned<Player>(SampleBody(SexType::Girl));
    girl->LoadAnimWithBody("zou");
    girl->LoadAsset(Note("loaded"));
    ASSERT_THAT(notes, testing::ElementsAre("loaded"));
    EXPECT_TRUE(girl->HasAnim("zou"));
    // The clip is already there, so the callback comes within the call.
    girl->PrepareAnim("zou", Note("ready"));
    EXPECT_THAT(notes, testing::ElementsAre("loaded", "ready"));
}

TEST_F(CostumeAnimationTest, ANewEntranceEndsThePlayingOneAndThenPlaysInFull) {
    Enter({kCloud});
    girl->PlayEnterCostumesAnim(Note("first"));
    Play(0.2);
    EXPECT_FALSE(ShowsVehicle());

    girl->PlayEnterCostumesAnim(Note("second"));
    Play(0.2);
    // Starting the second entrance ends the first and reports it; the second has not reported yet.
    EXPECT_THAT(notes, testing::ElementsAre("first"));
    EXPECT_EQ(girl->CurrentAnimState()->Name(), "fs_82201_sc");

    // The clip is already 0.2 s in, so its full length carries play past the end.
    Play(girl->CurrentAnimState()->Length());
    EXPECT_THAT(notes, testing::ElementsAre("first", "second"));
    EXPECT_TRUE(ShowsVehicle());
    EXPECT_EQ(girl->CurrentAnimState()->Name(), "ride_82201_daiji_g");
}

TEST_F(CostumeAnimationTest, TakingTheItemOffCancelsAWaitingEntranceAndEndsAPlayingOne) {
    Enter({kCloud});
    girl->RideDownVehicle();
    // She is not riding, so the entrance has to wait. The next request replaces it, and changing
    // to the scooter cancels that one; neither of them reports.
    girl->PlayEnterCostumesAnim(Note("replaced"));
    girl->PlayEnterCostumesAnim(Note("cancelled"));
    girl->LoadAndPutOnCostume({kScooter});
    girl->RideOnVehicle();
    Play(0.2);
    EXPECT_TRUE(ShowsVehicle());

    girl->LoadAndPutOnCostume({kCloud});
    girl->PlayEnterCostumesAnim(Note("ended"));
    Play(0.2);
    girl->PutOffAllCostume();
    Play(0.1);
    EXPECT_THAT(notes, testing::ElementsAre("ended"));
    EXPECT_FALSE(girl->IsPlayingEnterEffect());
    EXPECT_EQ(girl->CurrentAnimState()->Name(), "idle");
}

}  // namespace
