/*
 * Spoils table rows and cloth records, then checks that an avatar still ends in a usable state:
 * default parts on, callbacks made, bones and spring chains consistent. Rows are edited before the
 * load that is to meet them. Records inside a cloth bundle are reached through `OpenCloth`, whose
 * result a test must keep for as long as the avatar should see the edits.
 */
#include "character/costume/ClothConfigData.h"
#include "character/costume/ClothLoaders.h"
#include "data/tables/Config_t_equip_put_pos.h"
#include "engine/animation/SpringChain.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "resources/SkinnedInfo.h"
#include "tests/character/DressingRoom.h"

namespace {

using namespace Modules;
using namespace Testing;
using enum ItemCoustum_2rdType;

class BadAvatarDataTest : public DressingRoom {
protected:
    /// While it is held, avatars get the very records that it holds.
    static std::unique_ptr<ClothAssetBundleItem> OpenCloth(uint32_t itemID) {
        auto cloth = std::make_unique<ClothAssetBundleItem>("Cloth/", EquipRow(itemID).f_Model);
        cloth->Load();
        return cloth;
    }

    size_t Springs() const { return girl->ModelRoot()->GetComponentsInTree<SpringChain>().size(); }
};

TEST_F(BadAvatarDataTest, UnknownItemsAndMissingBundlesLeaveTheBodyComplete) {
    constexpr uint32_t kEyes = 72102;
    constexpr uint32_t kActionCard = 6001;
    const std::vector<uint32_t> lost{kBearSuit, kCrown, kScooter, kLegWarmers, kEyes};
    for (const uint32_t item : lost) EquipRow(item).f_Model = "lost";
    // Two numbers, the first too large for a byte, where a skin colour takes three; the default
    // colour has to stay.
    EquipRow(kDarkSkin).f_SkinValue = "300,1";

    Enter({0, 999999, kActionCard, kDarkSkin, kTShirt});
    girl->LoadAndPutOnCostume(lost);

    EXPECT_TRUE(log.TakeError("lost"));
    EXPECT_TRUE(log.TakeWarning("999999"));
    EXPECT_FALSE(girl->IsLoadingCostumes());
    // Even the T-shirt from her entry is off after the failed change, and her own four parts fill
    // the gaps.
    EXPECT_EQ(ItemsOn(*girl), Items{});
    EXPECT_EQ(BodyPartsOn(), kWholeBody);
    EXPECT_TRUE(girl->NeedRedraw());
    EXPECT_EQ(girl->SkinColor(), Player::DefaultSkinColor);
    EXPECT_EQ(girl->GetIdleAnimName(), "idle");
}

TEST_F(BadAvatarDataTest, TheOwnerHearsOfTheEndOfEveryLoad) {
    int calls = 0;
    const auto load = [&](PlayerData data) {
        girl = MakeOwned<Player>(data);
        girl->LoadAsset(Bind(girl.get(), [&] { ++calls; }));
    };

    EquipRow(50001).f_Model = "lost_hair";
    PlayerData data = SampleBody(SexType::Girl);
    data.defaultCloths.push_back(9999);
    load(data);
    EXPECT_TRUE(log.TakeError("lost_hair"));
    EXPECT_TRUE(girl->IsLoadComplete());
    // Only the hair is missing. A lost part leaves the load complete, whereas the lost body
    // further down does not.
    EXPECT_EQ(BodyPartsOn(), (std::set{Coat, Pants, Shoes}));

    girl->PrepareAnim("lost_clip", Bind(girl.get(), [&] { ++calls; }));
    girl->LoadActionItem("lost_prop", Bind(girl.get(), [&] { ++calls; }));
    EXPECT_FALSE(girl->CardItemObj());

    Edit(Config_t_character::Instance()->Girl()).f_Model = "lost_body";
    load(data);
    EXPECT_FALSE(girl->IsLoadComplete());
    // Without a body there is nothing to animate, but playing and updating must still be harmless.
    girl->PlayIdleAnim();
    Play(0.1);
    // One call each for the first avatar, the lost clip, the lost prop and the second avatar.
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(log.TakeError("lost_"));
}

TEST_F(BadAvatarDataTest, AMissingBoneKeepsItsPlaceInTheMesh) {
    const auto cloth = OpenCloth(kTShirt);
    const auto& [key, info] = cloth->SkinnedInfoDics.front();
    info->BoneNames.front() = "Nowhere";
    Edit(Config_t_equip_put_pos::Instance()->GetConfig(Top)).f_BoneName_Girl = "Nowhere";

    Enter({kTShirt, kCrown});

    // The key is the mesh's name followed by `_bone`. Cutting at the last occurrence keeps a name
    // whole that contains the same text earlier.
    const std::string meshName = key.substr(0, key.rfind("_bone"));
    const auto mesh = PartIn(Coat).CostumeObj()->FindDescendant(meshName)->GetComponent<SkinnedMeshRenderer>();
    ASSERT_EQ(mesh->bones.size(), info->BoneNames.size());
    // Vertices refer to bones by position, so the root bone stands in for the missing one. Leaving
    // the entry out would shift all later bones by one.
    EXPECT_EQ(mesh->bones.front(), girl->GetBone(info->RootBone));
    EXPECT_EQ(mesh->bones.back()->Name(), info->BoneNames.back());
    EXPECT_TRUE(log.TakeWarning("can't find cloth bone:Nowhere"));
    // The crown's own attachment bone is missing too, so it hangs on the model's root.
    EXPECT_EQ(PartIn(Top).CostumeObj()->Parent(), girl->ModelRoot());
}

TEST_F(BadAvatarDataTest, AChainOfTheSameNameReplacesTheOldOneWholly) {
    const auto shirt = OpenCloth(kTShirt);
    const auto shorts = OpenCloth(kShorts);
    const auto chain = [](std::vector<BoneInfo> bones) { return SpringBoneElement{.RootBone = "A", .Bones = bones}; };
    const BoneInfo root{.BoneName = "A", .RootName = "Bip001 Spine", .ChildList = {"B", "Undescribed"}};
    // The children run in a circle, A to B to C and back to A, and one child has no record.
    // Building the chain has to end all the same.
    shirt->ClothConfig->SpringBones = {chain({root,
                                              {.BoneName = "B", .RootName = "A", .ChildList = {"C"}},
                                              {.BoneName = "C", .RootName = "B", .ChildList = {"A"}}})};
    // This chain has the same root but lacks C, which makes C the mark of the shirt's version. The
    // second chain has no bones at all.
    shorts->ClothConfig->SpringBones = {chain({root, {.BoneName = "B", .RootName = "A"}}), chain({})};

    Enter({kShorts, kTShirt});
    const size_t springs = Springs();
    EXPECT_TRUE(girl->GetBone("C"));

    girl->PutOffOneCostume(Pants);
    EXPECT_TRUE(girl->GetBone("B")) << "the shorts no longer own it";
    girl->LoadAndPutOnCostume({kShorts});
    // The shorts went on last, so their chain replaced the shirt's, and C went with it.
    EXPECT_FALSE(girl->GetBone("C"));
    EXPECT_EQ(Springs(), springs);
}

TEST_F(BadAvatarDataTest, AnEntranceWithoutItsEffectEndsAndShowsTheVehicle) {
    EquipRow(kCloud).f_EnterEffect = "lost";
    Enter({kCloud});
    int calls = 0;
    girl->PlayEnterCostumesAnim(Bind(girl.get(), [&] { ++calls; }));
    Play(0.1);
    EXPECT_TRUE(log.TakeError("lost_g"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(girl->IsPlayingEnterEffect());
    // An entrance hides the vehicle while it plays, so one that fails must show it again.
    EXPECT_TRUE(PartIn(Vehicle).CostumeObj()->IsActiveSelf());
}

}  // namespace
