/*
 * Dresses a girl and compares what she wears with the body parts that show in the gaps. The first
 * tests let every load finish at once and look at which clothes push off which. Later ones put a
 * SlowDisk in place, so that requests are made while files are still waiting, and then release the
 * files in a chosen order. The outcome must follow the order of the requests, not that of the
 * files, and nothing may reach an avatar that has been destroyed.
 */
#include "character/costume/CharacterVehicle.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/character/DressingRoom.h"

namespace {

using namespace Modules;
using namespace Testing;
using enum ItemCoustum_2rdType;

class WardrobeTest : public DressingRoom {};

// An item that clashes goes as a whole, and each slot it leaves empty gets its body part back. For
// example, the hood fills Hair and Coat; the T-shirt needs only Coat, so the hood goes and Hair
// shows again beside Pants and Shoes. In the last case 50001 pushes off the suit without being
// listed as an item itself.
TEST_F(WardrobeTest, AnItemPushesOffWhatClashesWithItAndBodyPartsFillTheGaps) {
    const struct {
        std::vector<uint32_t> inOrder;
        Items items;
        std::set<Slot> bodyParts;
    } cases[] = {
        {{kBearSuit}, {kBearSuit}, {}},
        {{kBearSuit, kBob}, {kBob}, {Coat, Pants, Shoes}},
        {{kBearSuit, kBoots}, {kBoots}, {Hair, Coat, Pants}},
        {{kBearSuit, kDress}, {kDress}, {Hair, Shoes}},
        {{kBearSuit, kHood}, {kHood}, {Pants, Shoes}},
        {{kHood, kTShirt}, {kTShirt}, {Hair, Pants, Shoes}},
        {{kHood, kShorts}, {kHood, kShorts}, {Shoes}},
        {{kHood, kShorts, kDress}, {kDress}, {Hair, Shoes}},
        {{kDress, kShorts}, {kShorts}, {Hair, Coat, Shoes}},
        {{kDress, kBob, kHood}, {kHood}, {Pants, Shoes}},
        {{kBob, kDress, kBoots, kCrown, kBearSuit}, {kBearSuit, kCrown}, {}},
        {{kBearSuit, 50001}, {}, kWholeBody},
    };
    for (const auto& [inOrder, items, bodyParts] : cases) {
        SCOPED_TRACE(testing::PrintToString(inOrder));
        Enter();
        // Counted on the undressed girl, so that a mesh or node left behind by an outfit shows up
        // after PutOffAllCostume.
        const size_t meshes = girl->CostumeSmrList().size();
        const int nodes = girl->ModelRoot()->ChildCount();

        girl->LoadAndPutOnCostume(inOrder);
        EXPECT_EQ(ItemsOn(*girl), items);
        EXPECT_EQ(BodyPartsOn(), bodyParts);

        girl->PutOffAllCostume();
        EXPECT_EQ(ItemsOn(*girl), Items{});
        EXPECT_EQ(BodyPartsOn(), kWholeBody);
        EXPECT_EQ(girl->CostumeSmrList().size(), meshes);
        EXPECT_EQ(girl->ModelRoot()->ChildCount(), nodes);
    }
}

// The avatar asks after its clothes' renderers only when one of them was near a view, which they note in one place.
TEST_F(WardrobeTest, WhatIsWornNotesWithItsAvatarWhetherItWasNearAView) {
    Enter();
    girl->LoadAndPutOnCostume({kDress, kBoots});
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(girl->CostumeSmrList().empty());
    for (const Handle<SkinnedMeshRenderer>& mesh : girl->CostumeSmrList())
        EXPECT_EQ(mesh->nearViewNote, girl->CostumesNearView()) << mesh->GetNode().Name();
}

TEST_F(WardrobeTest, TheLastRequestWinsWhicheverLoadsFirst) {
    // Each round lets a different file arrive first, while the order of the requests stays the
    // same.
    for (const char* first : {"g_coat_02", "g_coat_03", "g_dress_01"}) {
        Enter({kShorts});
        Step();  // so that the last girl's clothes are closed, and have to be read again
        SlowDisk disk;
        girl->LoadAndPutOnCostume({kTShirt, kDress, kSweater});
        disk.Finish(first);
        // One file has arrived, but she counts as loading until the others are through as well.
        EXPECT_TRUE(girl->IsLoadingCostumes());
        disk.Finish();
        EXPECT_FALSE(girl->IsLoadingCostumes());
        // The shorts do not return either: the dress asked for in between pushed them off, even
        // though the sweater then replaced the dress.
        EXPECT_EQ(ItemsOn(*girl), Items{kSweater}) << first;
        EXPECT_EQ(BodyPartsOn(), (std::set{Hair, Pants, Shoes}));
    }
}

TEST_F(WardrobeTest, AnItemTakenOffWhileItLoadsNeverShows) {
    // Three ways to undress: by the slot All, everything together, and a change to an empty
    // outfit.
    const std::function<void()> ways[] = {
        [&] { girl->PutOffOneCostume(All); },
        [&] { girl->PutOffAllCostume(); },
        [&] { girl->ChangeAllCostume({}, {}); },
    };
    for (const auto& takeOff : ways) {
        Enter();
        SlowDisk disk;
        girl->LoadAndPutOnCostume({kDress});
        // The dress still waits at the disk here; its file arrives only afterwards and must not
        // put it on.
        takeOff();
        disk.Finish();
        EXPECT_EQ(ItemsOn(*girl), Items{});
        EXPECT_EQ(BodyPartsOn(), kWholeBody);
    }
}

TEST_F(WardrobeTest, ItemsWinOverChangedBodyPartsAndTheSameOutfitChangesNothing) {
    constexpr uint16_t kBobPart = 202;
    constexpr uint16_t kShortsPart = 222;
    for (const uint32_t overHair : {kLongHair, kHood}) {
        Enter();
        // The bob part loses its place to the item over the hair, while the shorts part meets no
        // rival and is listed as kShorts.
        girl->ChangeAllCostume({kBobPart, kShortsPart}, {overHair});
        EXPECT_EQ(ItemsOn(*girl), (Items{overHair, kShorts}));

        // Kept to see that the second, equal change leaves the very same object alive, and with
        // nothing waiting at the disk, that it reads nothing again.
        const Handle<Node> shorts = PartIn(Pants).CostumeObj();
        SlowDisk disk;
        girl->ChangeAllCostume({kBobPart, kShortsPart}, {overHair});
        EXPECT_EQ(disk.Waiting(), 0u);
        EXPECT_TRUE(shorts);
        EXPECT_EQ(ItemsOn(*girl), (Items{overHair, kShorts}));
    }
}

TEST_F(WardrobeTest, TheBodyWaitsForAllItsPartsAndKeepsRequestsMadeMeanwhile) {
    SlowDisk disk;
    int calls = 0;
    // Her load starts with the disk already slow, so the two requests below come before she has a
    // model. The crown must go and the boots must join the dress once she is complete.
    girl = MakeOwned<Player>(SampleBody(SexType::Girl, {kDress, kCrown}));
    girl->LoadAsset(Bind(girl.get(), [&] { ++calls; }));
    girl->PutOffOneCostume(Top);
    girl->LoadAndPutOnCostume({kBoots});

    // The body's own files are not enough: she has no model until her clothes have arrived too.
    disk.Finish("model/");
    EXPECT_FALSE(girl->HasModel());
    disk.Finish();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ItemsOn(*girl), (Items{kDress, kBoots}));
    EXPECT_EQ(girl->BoneColliderList().size(), 9u);
    EXPECT_EQ(girl->Bip001()->Name(), "Bip001 Head");
}

TEST_F(WardrobeTest, AnAvatarDestroyedWhileLoadingHearsNothingMore) {
    Enter();
    SlowDisk disk;
    girl->LoadAndPutOnCostume({kSparklingGown, kLegWarmers, kCloud});
    // This callback and the one given to LoadAsset below fail the test if they are ever called.
    girl->PrepareAnim("zou", [] { ADD_FAILURE(); });
    disk.Finish("g_dress_02");
    girl->Destroy();
    Step();  // so that her body is closed, and has to be read again

    girl = MakeOwned<Player>(SampleBody(SexType::Girl));
    girl->LoadAsset([] { ADD_FAILURE(); });
    // Destroyed right after asking, before any file of hers has arrived; the disk finishes only
    // then.
    girl->Destroy();
    disk.Finish();
    EXPECT_FALSE(girl->HasModel());
}

TEST_F(WardrobeTest, TheCurrentVehicleIsAlwaysALivePart) {
    Enter({kScooter});
    const CharacterVehicle* scooter = girl->CurrentVehicle();
    SlowDisk disk;
    girl->LoadAndPutOnCostume({kCloud});
    // The cloud is current from the moment it is asked for, although its file still waits.
    EXPECT_EQ(girl->CurrentVehicle()->ItemID(), kCloud);
    girl->LoadAndPutOnCostume({kScooter});
    disk.Finish();
    // The same object as at the start: asking for the scooter again calls off the cloud before it
    // could replace it.
    EXPECT_EQ(girl->CurrentVehicle(), scooter);
    EXPECT_EQ(girl->GetPetCarryPos(), Vec3(1.2f, 0, -1.5f));

    // Off the vehicle, the cloud loads without being worn and the pet's place moves from 1.2 to
    // 0.8. RideOnVehicle then shows it with no further read.
    girl->RideDownVehicle();
    girl->LoadAndPutOnCostume({kCloud});
    disk.Finish();
    EXPECT_EQ(ItemsOn(*girl), Items{});
    EXPECT_EQ(girl->GetPetCarryPos(), Vec3(0.8f, 0, -1.5f));
    girl->RideOnVehicle();
    EXPECT_EQ(ItemsOn(*girl), Items{kCloud});
}

TEST_F(WardrobeTest, ADancerLeavesItsVehicleAtHome) {
    PlayerData data = SampleBody(SexType::Girl, {kScooter, kCrown});
    data.loadVehicle = false;
    girl = LoadAvatar(data);
    EXPECT_EQ(ItemsOn(*girl), Items{kCrown});
}

}  // namespace
