/*
 * Checks what an avatar shows: blend shapes, skin and sock textures, shared painted faces, effects
 * and held props. Each test dresses `girl` and reads the result back from her renderers and nodes.
 * Painted faces are temporary render textures, so their live count tells whether faces are shared
 * and released.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "resources/loaders/ModelLoaders.h"
#include "tests/character/DressingRoom.h"

namespace {

using namespace Modules;
using namespace Testing;
using enum ItemCoustum_2rdType;

class AvatarLooksTest : public DressingRoom {
protected:
    // Reads two neighbouring shapes, the two directions of one slider. A slider rests at 50, and
    // its distance from there counts double: 75 gives (50, 0), 25 gives (0, 50), and 150 stops at
    // (100, 0).
    std::pair<float, float> Weights(int first) const {
        return {girl->FaceSMR()->BlendShapeWeight(first), girl->FaceSMR()->BlendShapeWeight(first + 1)};
    }

    const PropertyBlock& BareLegs() const {
        std::vector<Handle<SkinnedMeshRenderer>> skins, bases;
        EXPECT_TRUE(PartIn(Pants).GetCostumeSmr(skins, bases));
        // The reference belongs to the renderer of the trousers worn now, so call this afresh
        // after each change of clothes.
        return skins.at(0)->properties;
    }

    size_t ShownEffects() const {
        // Skipping inactive nodes leaves out effects whose own node or a parent of it is switched
        // off.
        return girl->ModelRoot()->GetComponentsInTree<ParticleSystem>(Node::Inactive::Skip).size();
    }
};

TEST_F(AvatarLooksTest, SlidersAndExpressionsDriveTheirBlendShapes) {
    using enum FacialGroupType;
    PlayerData data = SampleBody(SexType::Girl);
    data.defaultFacialValues = {100, 75, 150};
    girl = LoadAvatar(data);

    EXPECT_EQ(Weights(6), std::pair(0.f, 0.f)) << "the eyebrows' height is painted";
    EXPECT_EQ(Weights(8), std::pair(50.f, 0.f));
    EXPECT_EQ(Weights(0), std::pair(100.f, 0.f));
    EXPECT_EQ(girl->GetDefaultFacialValue(EyeUpLeftRight), 1.5f);
    EXPECT_EQ(girl->GetDefaultFacialValue(ChinBigSmall), 0.5f);

    girl->SetFacialValue(ChinBigSmall, 25);
    // Moves the mesh alone, past the avatar's stored value. The reset must bring back the stored
    // 25, seen as (0, 50), and not the resting 50, which would read (0, 0).
    GeneralCharacterData::ChangeFacialBone(*girl->FaceSMR(), ChinBigSmall, 1);
    girl->ResetAllFacialValue();
    EXPECT_EQ(Weights(20), std::pair(0.f, 50.f));

    GeneralCharacterData::ChangeEmotionBone(*girl->FaceSMR(), WeiXiao, 1.5f);
    GeneralCharacterData::ChangeEmotionBone(*girl->FaceSMR(), MeiTouShangTai, 0.25f);
    // Unlike a slider, this expression is not held at 100: 1.5 becomes 150. The next one works
    // both ways, so 0.25 shows on its second shape.
    EXPECT_EQ(Weights(43), std::pair(150.f, 0.f));
    EXPECT_EQ(Weights(37), std::pair(0.f, 50.f));
}

TEST_F(AvatarLooksTest, SkinAndSocksShowOnClothesPutOnBeforeAndAfterThem) {
    const auto bareSkin = GeneralCharacterData::Instance().GetDefaultSkinTexture(SexType::Girl);
    Enter({kDarkSkin, kPaintedSocks});
    // The first round sees skin and socks on her default trousers, the second on the shorts that
    // the first put on last.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(BareLegs().GetColor("_SkinColor"), Color::FromBytes(93, 71, 54));
        EXPECT_EQ(BareLegs().GetTexture("_MainTex")->Name(), "t_socks_01");
        EXPECT_EQ(BareLegs().GetTexture("_ChannlTex")->Name(), "t_socks_01_a");
        girl->LoadAndPutOnCostume({kShorts});
    }

    {
        SlowDisk disk;
        girl->LoadAndPutOnCostume({kLegWarmers});
        // Both pictures and the model at once.
        EXPECT_EQ(disk.Waiting(), 3u);
        disk.Finish();
    }
    EXPECT_TRUE(PartIn(Socks).CostumeObj());
    // Takes off the skin and the leg warmers as well, so the default trousers must come back with
    // the plain colour and texture.
    girl->PutOffAllCostume();
    EXPECT_EQ(BareLegs().GetColor("_SkinColor"), Player::DefaultSkinColor);
    EXPECT_EQ(BareLegs().GetTexture("_MainTex"), bareSkin);
}

TEST_F(AvatarLooksTest, AvatarsWhoLookAlikeShareOnePaintedFaceAndLetGoOfIt) {
    using enum FacialGroupType;
    const auto face = [](const Player& avatar) {
        return avatar.FaceSMR()->properties.GetTexture(Player::SkinTextureName);
    };
    Enter();
    Owned<Player> twin = LoadAvatar(SampleBody(SexType::Girl));
    Owned<Player> boy = LoadAvatar(SampleBody(SexType::Boy));
    const std::shared_ptr<Texture> shared = face(*girl);
    ASSERT_TRUE(shared);
    EXPECT_EQ(face(*twin), shared);
    EXPECT_NE(face(*boy), shared);
    // One face for the two girls and one for the boy.
    EXPECT_EQ(RenderTexture::LiveTemporaries(), 2);

    // A change gives the twin a face of her own and leaves the girl's as it was; undone, the twin shares again.
    const auto eyebrows = static_cast<uint8_t>(std::lround(girl->GetDefaultFacialValue(EyebrowUpDown) * 100));
    // Each change is paired with what reverts it. The eyebrow value is rounded back to the whole
    // numbers that `SetFacialValue` takes, so the undone face matches the shared one exactly.
    const std::pair<std::function<void()>, std::function<void()>> changes[] = {
        {[&] { twin->ChangeSkinColor(Color::kWhite); }, [&] { twin->ChangeSkinColor(Player::DefaultSkinColor); }},
        {[&] { twin->SetFacialValue(EyebrowUpDown, eyebrows + 30); },
         [&] { twin->SetFacialValue(EyebrowUpDown, eyebrows); }},
        {[&] { twin->LoadAndPutOnCostume({72002}); }, [&] { twin->PutOffAllCostume(); }},
    };
    for (const auto& [change, undo] : changes) {
        change();
        EXPECT_NE(face(*twin), shared);
        EXPECT_EQ(face(*girl), shared);
        EXPECT_EQ(RenderTexture::LiveTemporaries(), 3);
        undo();
        EXPECT_EQ(face(*twin), shared);
        EXPECT_EQ(RenderTexture::LiveTemporaries(), 2);
    }

    // A face that nobody else holds is let go of as it changes, and as its avatar goes.
    boy->ChangeSkinColor(Color::kWhite);
    EXPECT_EQ(RenderTexture::LiveTemporaries(), 2);
    twin->ChangeSkinColor(Color::kWhite);
    // The girl's, the boy's and the twin's: the last two have the same skin colour, yet differ in
    // sex and so share nothing.
    EXPECT_EQ(RenderTexture::LiveTemporaries(), 3);
    twin.reset();
    boy.reset();
    Step();
    EXPECT_EQ(RenderTexture::LiveTemporaries(), 1);
    EXPECT_EQ(face(*girl), shared);
}

TEST_F(AvatarLooksTest, HidingEffectsHidesAccessoriesTooButNotClothes) {
    Enter({kSparklingGown});
    EXPECT_GT(ShownEffects(), 0u);
    girl->ChangeCostumesEffectState(true);
    // Put on after effects were switched off, so the setting has to reach later items too.
    girl->LoadAndPutOnCostume({kHalo});
    EXPECT_EQ(ShownEffects(), 0u);
    // The gown loses only its effects and stays active, while the halo is switched off as a whole.
    EXPECT_TRUE(PartIn(All).CostumeObj()->IsActiveInWorld());
    EXPECT_FALSE(PartIn(Finish).CostumeObj()->IsActiveInWorld());
    EXPECT_EQ(PartIn(Finish).CostumeObj()->Parent(), girl->FootTrans());

    EquipRow(kSparklingGown).f_CanEffect = false;
    Enter({kSparklingGown});
    // This new avatar was never told to hide effects; the row alone keeps them off.
    EXPECT_EQ(ShownEffects(), 0u);
}

TEST_F(AvatarLooksTest, PropsHangWhereTheirNamesSayAndOnlyOneAtATime) {
    Enter();
    ModelAssetBundleItem stick("Item/", "glow_stick@Bip001_R_Hand");
    stick.Load();
    // The part after the @ names the bone, with underscores for its spaces. A bone that does not
    // exist puts the prop on the model's root.
    girl->LoadCardAnimationItem(stick.Template, "glow_stick@Bip001_R_Hand", "");
    EXPECT_EQ(girl->CardItemObj()->Parent(), girl->GetBone("Bip001 R Hand"));
    girl->LoadCardAnimationItem(stick.Template, "glow_stick@Nowhere", "");
    EXPECT_EQ(girl->CardItemObj()->Parent(), girl->ModelRoot());

    const int nodes = girl->ModelRoot()->ChildCount();
    SlowDisk disk;
    // Superseded by the next request before it loads, so its callback must never run.
    girl->LoadActionItem("pet_egg_1", [] { ADD_FAILURE(); });
    girl->LoadActionItem("yugan");
    disk.Finish();
    EXPECT_THAT(girl->CardItemObj()->Name(), testing::StartsWith("yugan"));
    // Counted while the glow stick hung on the root: one prop went, one came, and the superseded
    // one left nothing behind.
    EXPECT_EQ(girl->ModelRoot()->ChildCount(), nodes);
}

}  // namespace
