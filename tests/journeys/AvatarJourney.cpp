/*
 * Drives a girl and a boy avatar through outfits, face changes, walking and riding, and checks
 * what is painted on their faces and how often. The first journey runs the steps of one Show in
 * order on the same two avatars, so a step starts from what the one before left. Bundle references
 * and temporary render textures must count the same after the Show as before it. The two later
 * journeys load their own avatars and read the draw call counter around changes, taking equal
 * texture pointers as a shared face.
 */
#include "character/GeneralCharacterData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gl/GlProgram.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/SampleStage.h"
#include "tests/support/Actor.h"
#include "tests/support/SlowDisk.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using Testing::Actor;
using Testing::ItemsOn;
using Items = std::set<uint32_t>;
using Avatar = Modules::Player;

// Reads the pixels back from the texture set on the face's renderer. The face must already have
// its painted picture: a texture that is no RenderTexture makes the cast throw.
Image PaintedFace(const Avatar& avatar) {
    const auto picture = avatar.FaceSMR()->properties.GetTexture(Avatar::SkinTextureName);
    return dynamic_cast<const RenderTexture&>(*picture).ReadPixels();
}

// An exact comparison with no tolerance: one changed pixel is enough.
bool Differ(const Image& a, const Image& b) {
    return !std::ranges::equal(a.Pixels(), b.Pixels());
}

// The avatars join the stage as the members are initialised and leave it in the destructor, so the
// scope of a Show bounds what they hold.
class Show {
public:
    Show(Journey& journey, Camera& camera) : m_journey(journey), m_camera(camera) {}
    ~Show() { Actor::DismissAll(); }

    void Dress() {
        FullLength("bodies");
        CloseUp("faces");
        m_girl.LoadAndPutOnCostume({50003, 50402, 50303, 50802, 80902, 81702, 82001});
        m_boy.LoadAndPutOnCostume({10004, 10103, 10202, 10701, 10302, 80903, 81203, 81001, 81701, 82701});
        FullLength("dressed");
        m_girl.ChangeAllCostume({}, {50501, 50204, 80703, 81301, 81601, 81202});
        m_boy.ChangeAllCostume({}, {10601, 81101});
        FullLength("costumes");
    }

    // The second outfits are asked for while the first are still loading. Nothing of the overtaken
    // change may stay on: the girl ends with 50004, 50401 and 80702, without 50601 or 82202.
    void RedressWhileLoading() {
        Testing::SlowDisk disk;
        m_girl.ChangeAllCostume({}, {50601, 82202});
        m_boy.ChangeAllCostume({}, {10501, 10203});
        m_journey.Step(5);
        // One named load finishes ahead of the rest, so the next change meets outfits that are
        // partly there.
        disk.Finish("b_pants");
        m_girl.ChangeAllCostume({}, {50004, 50401, 80702});
        m_boy.ChangeAllCostume({}, {10002, 10402, 10802});
        disk.Finish();
        EXPECT_EQ(ItemsOn(m_girl), (Items{50004, 50401, 80702}));
        EXPECT_EQ(ItemsOn(m_boy), (Items{10002, 10402, 10802}));
        FullLength("redressed");
    }

    void ChangeFaces() {
        const Image plain = PaintedFace(m_girl);
        for (const uint32_t part : {72002, 72103, 72203, 72303, 82104}) {
            // Taken anew for each part, so that each has to change the face by itself and not just
            // differ from the bare one.
            const Image before = PaintedFace(m_girl);
            m_girl.LoadAndPutOnCostume({part});
            EXPECT_TRUE(Differ(before, PaintedFace(m_girl))) << part;
        }
        m_boy.LoadAndPutOnCostume({32001, 32104, 32204, 32304, 82105});
        for (const FacialGroupType group : {FacialGroupType::EyebrowUpDown, FacialGroupType::EyeBigSmall}) {
            m_girl.SetFacialValue(group, 100);
            m_boy.SetFacialValue(group, 0);
        }
        CloseUp("made_up");
        FullLength("skins");

        // Takes the parts off but leaves the sliders where they are, so the face is not yet the
        // plain one.
        m_girl.PutOffAllCostume();
        EXPECT_TRUE(Differ(plain, PaintedFace(m_girl))) << "her eyebrows are still raised";
        // 50 is the eyebrows' resting value. The eye size slider still stands at 100, so the match
        // below also shows that it leaves the painted picture alone.
        m_girl.SetFacialValue(FacialGroupType::EyebrowUpDown, 50);
        EXPECT_FALSE(Differ(plain, PaintedFace(m_girl)));
        m_girl.ChangeSkinColor(Color::kWhite);
        EXPECT_TRUE(Differ(plain, PaintedFace(m_girl)));
        // Later steps take their plain picture with this colour, so it has to be put back.
        m_girl.ChangeSkinColor(Avatar::DefaultSkinColor);
    }

    // Once the device has let go of what a face is painted from, a change is painted as soon as that has been read
    // again, as it would have been before, and changes meanwhile are painted together.
    void RepaintFaces() {
        m_girl.PutOffAllCostume();
        m_girl.SetFacialValue(FacialGroupType::EyebrowUpDown, 50);
        // The three pictures taken here, plain, white and raised, are painted while everything is
        // at hand and serve as the expected results further down.
        const Image plain = PaintedFace(m_girl);
        m_girl.ChangeSkinColor(Color::kWhite);
        const Image white = PaintedFace(m_girl);
        m_girl.SetFacialValue(FacialGroupType::EyebrowUpDown, 100);
        m_girl.ChangeSkinColor(Avatar::DefaultSkinColor);
        const Image raised = PaintedFace(m_girl);
        m_girl.SetFacialValue(FacialGroupType::EyebrowUpDown, 50);
        ASSERT_FALSE(Differ(plain, PaintedFace(m_girl)));

        // The program that paints goes too, and is linked again.
        const size_t linked = GlProgram::LinkedCount();
        m_girl.LetGoOfFacePictures();
        m_girl.ChangeSkinColor(Color::kWhite);
        // The repaint may come some frames after the change, so this polls for the expected
        // picture instead of comparing at once.
        m_journey.WaitUntil([&] { return !Differ(white, PaintedFace(m_girl)); });
        EXPECT_GT(GlProgram::LinkedCount(), linked);
        m_girl.LetGoOfFacePictures();
        // Two changes before any wait: the picture matches only if both the eyebrows and the
        // colour have reached it.
        m_girl.SetFacialValue(FacialGroupType::EyebrowUpDown, 100);
        m_girl.ChangeSkinColor(Avatar::DefaultSkinColor);
        m_journey.WaitUntil([&] { return !Differ(raised, PaintedFace(m_girl)); });
        m_girl.SetFacialValue(FacialGroupType::EyebrowUpDown, 50);
        EXPECT_FALSE(Differ(plain, PaintedFace(m_girl))) << "painted at once while the device holds its pictures";
    }

    // She wears 81201, which brings its own walking clip, while he wears no costume and falls back
    // on the plain one.
    void Walk() {
        m_girl.ChangeAllCostume({}, {81201});
        m_boy.PutOffAllCostume();
        Travel("walking", {-2, 0, 1}, "fs_81201_zoulu", "zou");
    }

    void Ride() {
        m_girl.ChangeAllCostume({}, {82201});
        m_boy.ChangeAllCostume({}, {82202});
        // The walk left them elsewhere, and Travel reckons its goals from the starting places.
        Line();
        m_girl.PlayEnterCostumesAnim();
        FullLength("entrance");
        m_journey.WaitUntil([&] { return !m_girl.IsPlayingEnterEffect(); });
        FullLength("mounted");
        Travel("riding", {3, 0, 0}, "ride_82201_zoulu_g", "ride_82202_zoulu_b");
    }

private:
    void Line() {
        for (const auto& [avatar, place] : {std::pair(&m_girl, kGirlsPlace), std::pair(&m_boy, -kGirlsPlace)}) {
            avatar->ModelRoot()->SetPosition(place);
            avatar->ModelRoot()->SetEuler(Vec3(0));
        }
    }

    // Both goals are offset from the starting places, the girl's by one kForward more. With the
    // walk's way of (-2, 0, 1) the boy goes from (-0.6, 0, 0) to (-2.6, 0, 1).
    void Travel(std::string_view shot, Vec3 way, std::string_view girlsClip, std::string_view boysClip) {
        const Vec3 girlsGoal = kGirlsPlace + way + kForward;
        int arrivals = 0;
        m_girl.Move(girlsGoal, Bind(&m_girl, [&] { ++arrivals; }));
        m_boy.Move(-kGirlsPlace + way, Bind(&m_boy, [&] { ++arrivals; }));
        // Lets 0.6 seconds pass, so the clips are checked while the two are still on their way.
        FullLength(shot);
        EXPECT_EQ(m_girl.CurrentAnimState()->Name(), girlsClip);
        EXPECT_EQ(m_boy.CurrentAnimState()->Name(), boysClip);

        // The callbacks count into a local variable, so both must have arrived before this method
        // returns.
        m_journey.WaitUntil([&] { return arrivals == 2; });
        EXPECT_LT(glm::distance(m_girl.ModelRoot()->Position(), girlsGoal), 0.15f);
        EXPECT_EQ(m_girl.CurrentStateType(), PlayerStateType::Idle);
    }

    void FullLength(std::string_view name) { Shoot(name, 1.0f, 5.2f); }
    void CloseUp(std::string_view name) { Shoot(name, 1.55f, 2.1f); }

    // Aims at the point midway between the two at the given height, from the given distance along
    // z and 6% of it higher. A full-length shot stands 5.2 away and 0.312 above its target.
    void Shoot(std::string_view name, float height, float distance) {
        m_journey.StepSeconds(0.6);
        const Vec3 middle = (m_girl.ModelRoot()->Position() + m_boy.ModelRoot()->Position()) / 2.0f + kUp * height;
        m_camera.GetNode().SetPosition(middle + Vec3(0, 0.06f, 1) * distance);
        m_camera.GetNode().LookAt(middle);
        m_journey.Shot(name);
    }

    // The boy stands at the negated place, 1.2 away from her.
    inline static const Vec3 kGirlsPlace{0.6f, 0, 0};

    Journey& m_journey;
    Camera& m_camera;
    Avatar& m_girl = Actor::Add(SexType::Girl, kGirlsPlace);
    Avatar& m_boy = Actor::Add(SexType::Boy, -kGirlsPlace);
};

TEST_F(Journey, Avatar) {
    Start();
    UI::UIManager::CleanAllWnd();
    Testing::SampleStage stage;
    Testing::MakeFloorWalkable();
    StepSeconds(3);  // for hidden windows to let go of their art
    // Counted once the stage stands and the old windows are gone, so that any difference at the
    // end comes from the Show.
    const auto bundles = BundleLoader::Instance().ReferenceCounts();
    const int textures = RenderTexture::LiveTemporaries();

    {
        Show show(*this, stage.camera);
        show.Dress();
        show.RedressWhileLoading();
        show.ChangeFaces();
        show.Walk();
        show.Ride();
        show.RepaintFaces();
    }
    // The Show has dismissed its avatars by now; one more frame passes before the counts are
    // compared.
    Step();

    EXPECT_EQ(BundleLoader::Instance().ReferenceCounts(), bundles);
    EXPECT_EQ(RenderTexture::LiveTemporaries(), textures);
    EXPECT_FALSE(log.Contains("setRenderBones"));
}

// An avatar that is set up paints its face once, as its parts, outfit and sliders leave it, and one who looks the same
// paints none.
TEST_F(Journey, AvatarsPaintTheirFacesOnceAndShareThem) {
    Start();
    UI::UIManager::CleanAllWnd();
    Testing::SampleStage stage;
    const GeneralCharacterData& shared = GeneralCharacterData::Instance();
    WaitUntil(
        [&] { return shared.GetDefaultFaceTexture(SexType::Girl) && shared.GetDefaultFaceTexture(SexType::Boy); });
    const auto face = [](const Avatar& avatar) {
        return avatar.FaceSMR() ? avatar.FaceSMR()->properties.GetTexture(Avatar::SkinTextureName) : nullptr;
    };
    int draws = Graphics::Statistics().drawCalls;
    // Returns the draw calls since the previous call and moves the mark forward: from 10 to 11 it
    // gives 1, and the next count starts at 11. Anything else that draws in between would be
    // counted too.
    const auto paintsOf = [&](const Avatar& avatar) {
        WaitUntil([&] { return avatar.IsLoadComplete() && face(avatar); });
        return Graphics::Statistics().drawCalls - std::exchange(draws, Graphics::Statistics().drawCalls);
    };
    // Raised eyebrows, which the sliders set after the face parts have gone on.
    PlayerData looks = Testing::SampleBody(SexType::Girl);
    looks.defaultFacialValues = {80};

    Owned<Avatar> girl = Testing::LoadAvatar(looks);
    EXPECT_EQ(paintsOf(*girl), 1);
    // The first girl stays alive here, so her painted face is there to be shared.
    Owned<Avatar> twin = Testing::LoadAvatar(looks);
    EXPECT_EQ(paintsOf(*twin), 0);
    EXPECT_EQ(face(*twin), face(*girl));
    looks.sex = SexType::Boy;
    looks.defaultCloths = Testing::SampleBody(SexType::Boy).defaultCloths;
    EXPECT_EQ(paintsOf(*Testing::LoadAvatar(looks)), 1);
}

// Eyes, eyebrows and lips changed together paint the face once, whether they come in the call or over later frames,
// and as a girl who put them on one by one looks; taken off together, they bring back the face that she had.
TEST_F(Journey, FacePartsChangedTogetherPaintTheFaceOnce) {
    Start();
    UI::UIManager::CleanAllWnd();
    Testing::SampleStage stage;
    WaitUntil([] { return GeneralCharacterData::Instance().GetDefaultFaceTexture(SexType::Girl) != nullptr; });
    const auto face = [](const Avatar& avatar) {
        return avatar.FaceSMR() ? avatar.FaceSMR()->properties.GetTexture(Avatar::SkinTextureName) : nullptr;
    };
    const auto load = [&] {
        Owned<Avatar> avatar = Testing::LoadAvatar(Testing::SampleBody(SexType::Girl));
        WaitUntil([&] { return avatar->IsLoadComplete() && face(*avatar); });
        return avatar;
    };
    const auto draws = [] { return Graphics::Statistics().drawCalls; };
    const Owned<Avatar> girl = load();
    // Keeps the girl's own face painted.
    const Owned<Avatar> plain = load();
    const Owned<Avatar> oneByOne = load();
    const std::shared_ptr<Texture> own = face(*girl);
    // Both untouched girls must share one face, or the zero draws expected below would not hold.
    ASSERT_EQ(face(*plain), own);

    const std::vector<uint32_t> parts = {72103, 72203, 72303};
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"in the call", [&] { girl->LoadAndPutOnCostume(parts); }},
        {"with a dress", [&] { girl->ChangeAllCostume({}, {parts[0], parts[1], parts[2], 50401}); }},
        {"off the frame",
         [&] {
             girl->DecodeOffTheFrame();
             girl->LoadAndPutOnCostume(parts);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        int before = draws();
        change();
        // Finished loading does not yet mean painted, so the wait also asks for a new face
        // texture.
        WaitUntil([&] { return !girl->IsLoadingCostumes() && face(*girl) != own; });
        // A further frame, so that a second, late paint would show up in the count.
        Step();
        EXPECT_EQ(draws() - before, 1);
        // Put on after the count is checked, so her own paints stay out of it.
        for (const uint32_t part : parts) oneByOne->LoadAndPutOnCostume({part});
        WaitUntil([&] { return face(*oneByOne) != own; });
        EXPECT_EQ(face(*oneByOne), face(*girl));

        // Read again, because the other girl may have painted since.
        before = draws();
        girl->PutOffAllCostume();
        Step();
        EXPECT_EQ(draws() - before, 0) << "her own face is still painted";
        EXPECT_EQ(face(*girl), own);
        oneByOne->PutOffAllCostume();
        // She must be back to her own face before the next case, or its wait for a changed face
        // would end at once.
        WaitUntil([&] { return face(*oneByOne) == own; });
    }
}

}  // namespace
