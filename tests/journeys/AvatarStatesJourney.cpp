// What avatars and pets do, on a stage and in windows that are no part of the game.

#include "character/preview/AnimationCouple.h"
#include "character/preview/PetWorkModelCtrl.h"
#include "character/preview/UIPet.h"
#include "character/preview/UIPlayer.h"
#include "core/module/AppInterface.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/reflect/Class.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Picture.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/SampleLayout.h"
#include "tests/journeys/harness/SampleStage.h"
#include "tests/support/Actor.h"
#include "tests/support/SlowDisk.h"
#include "ui/UIModule.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Testing;
using Avatar = Modules::Player;
using State = PlayerStateType;

// The name is read afresh at every call, so the function can be polled in a wait. The avatar must
// already have a current animation state, since the pointer is not checked.
std::string ClipOf(const Avatar& avatar) {
    return avatar.CurrentAnimState()->Name();
}

/// Whatever is borrowed while it lives must have been given back by its end.
class LeakCheck {
public:
    // Whatever is borrowed before this point belongs to the baseline, so construct it after the
    // things that outlive it and before the things that must be given back.
    explicit LeakCheck(Journey& journey) : m_journey(journey) {
        // The closed login window takes a moment to let go of its pictures.
        journey.StepSeconds(3);
        m_bundles = BundleLoader::Instance().ReferenceCounts();
        m_textures = RenderTexture::LiveTemporaries();
    }
    // Locals die in reverse order, so anything declared after the check is gone by now. Two more
    // frames let releases take effect. The comparison is for equality, so giving back too much
    // fails just as keeping something does.
    ~LeakCheck() {
        m_journey.Step(2);
        EXPECT_EQ(BundleLoader::Instance().ReferenceCounts(), m_bundles);
        EXPECT_EQ(RenderTexture::LiveTemporaries(), m_textures);
    }

private:
    Journey& m_journey;
    std::map<std::string, int> m_bundles;
    int m_textures = 0;
};

/// A girl and a boy on a floor that they can walk on.
class Set {
public:
    explicit Set(Journey& journey) : m_journey(journey), m_leaks(journey) { MakeFloorWalkable(); }
    // The body of a destructor runs before its members are destroyed, so the avatars are dismissed
    // before m_leaks compares its counts, and the stage is still there while it does.
    ~Set() { Actor::DismissAll(); }

    // This returns at once if the avatar is already in the state, so it proves a change only when
    // the avatar was in another state before.
    void WaitFor(const Avatar& avatar, State state) {
        m_journey.WaitUntil([&] { return avatar.CurrentStateType() == state; });
    }

    /// From `offset` off the girl.
    void Shoot(std::string_view name, Vec3 offset = {1.5f, 0.5f, 5.5f}) {
        // The aim is 0.9 above the girl's root, read at each shot, so the picture follows her
        // wherever she has walked.
        const Vec3 middle = girl.ModelRoot()->Position() + kUp * 0.9f;
        m_stage.camera.GetNode().SetPosition(middle + offset);
        m_stage.camera.GetNode().LookAt(middle);
        m_journey.Shot(name);
    }

private:
    Journey& m_journey;
    SampleStage m_stage;
    // Members are initialised in the order of declaration: the stage comes first and is part of
    // the baseline, and the avatars below come after the count. Moving this line would change what
    // the check covers.
    LeakCheck m_leaks;

public:
    Avatar& girl = Actor::Add(SexType::Girl);
    Avatar& boy = Actor::Add(SexType::Boy, {-1.5f, 0, 0});
};

TEST_F(Journey, AvatarCards) {
    Start();
    Set set(*this);
    Avatar& girl = set.girl;
    Avatar& boy = set.boy;

    girl.PlayActionCard(SampleCard(kCheer));
    boy.PlayActionCard(SampleCard(kWave));
    StepSeconds(0.8);
    EXPECT_EQ(girl.CardItemObj()->Parent()->Name(), "Bip001 R Hand");
    set.Shoot("solo");
    set.WaitFor(girl, State::Idle);
    // The assertion on the disjunction needs both to be empty: the item in her hand and the card
    // itself.
    EXPECT_FALSE(girl.CardItemObj() || girl.ActionCard());

    // The boy asks and the girl receives. The clip names tell the roles: "bg" when the boy asks,
    // "gb" when the girl does in the stroll below, with 01 for the asker and 02 for the one asked.
    boy.PlayActionCard(SampleCard(kWaltz), girl);
    set.WaitFor(girl, State::ReceiveActionIdle);
    StepSeconds(0.6);
    EXPECT_EQ(ClipOf(boy), "waltz_daiji_bg_01");
    EXPECT_EQ(ClipOf(girl), "waltz_daiji_bg_02");
    set.Shoot("waltz");
    boy.EndActionCard();
    girl.EndActionCard();
    // No frame passes after the two calls, so the closing clip must start within them. Idle comes
    // only later, hence the waits.
    EXPECT_EQ(ClipOf(girl), "waltz_jieshu_bg_02");
    set.WaitFor(girl, State::Idle);
    set.WaitFor(boy, State::Idle);
    EXPECT_FALSE(girl.ActionCard() || boy.ActionCard());

    const Vec3 goal{1, 0, 3};
    bool arrived = false;
    // Only the girl is told to move. The boy stays in the receiving state, yet plays a walking
    // clip and ends within 0.15 of her goal, so the card takes him along.
    girl.PlayActionCard(SampleCard(kStroll), boy);
    set.WaitFor(boy, State::ReceiveActionIdle);
    girl.Move(goal, Bind(&girl, [&] { arrived = true; }));
    StepSeconds(0.8);
    EXPECT_EQ(ClipOf(boy), "stroll_zoulu_gb_02");
    set.Shoot("stroll");
    WaitUntil([&] { return arrived; });
    EXPECT_EQ(boy.CurrentStateType(), State::ReceiveActionIdle);
    EXPECT_LT(Distance(boy, goal), 0.15f);

    boy.ClearActionCard();
    // The ride is both a costume and a card under one id, and he puts it on before playing the
    // card.
    boy.LoadAndPutOnCostume({kScooterRide});
    boy.PlayActionCard(SampleCard(kScooterRide), girl);
    boy.Move({-5, 0, 3});
    StepSeconds(0.7);
    EXPECT_EQ(ItemsOn(boy), std::set<uint32_t>{kScooterRide});
    set.Shoot("ride", {-1.5f, 0.5f, 5.5f});
    // The stroll ended near (1, 0, 3), so finding the girl near (-5, 0, 3) as soon as she enters
    // this state shows that she has made the trip too.
    set.WaitFor(girl, State::ReceiveActionIdle);
    EXPECT_LT(Distance(girl, {-5, 0, 3}), 0.15f);
    girl.EndActionCard();
    // Unlike the waltz, this card has no closing clip to wait for: she is idle within the call.
    EXPECT_EQ(girl.CurrentStateType(), State::Idle);
}

TEST_F(Journey, AvatarFishing) {
    Start();
    Set set(*this);
    Node& point = Node::Create("FishingPoint");
    point.SetPosition({0.5f, 0, 0});
    point.SetEuler({0, -40, 0});
    // The waits must name clips in the order in which they play, because one that has already
    // passed would never match.
    const auto waitForClip = [&](std::string_view clip) { WaitUntil([&] { return ClipOf(set.girl) == clip; }); };

    // The costume is there to be taken off: nothing is worn while she fishes, and it must be back
    // once she is idle.
    set.girl.LoadAndPutOnCostume({82202});
    set.girl.PlayFishingState(false, point);
    set.boy.PlayFishingState(true, set.boy.ModelRoot());
    // The handle is kept past the rod's life on purpose. It turns empty when the rod is destroyed,
    // which the end of the test checks.
    const Handle<Node> rod = set.girl.CardItemObj();
    waitForClip("diaoyu_qishi");
    EXPECT_EQ(ItemsOn(set.girl), std::set<uint32_t>());
    EXPECT_FALSE(rod->FindDescendant("water")->IsActiveSelf());
    waitForClip("diaoyu_daiji");
    EXPECT_TRUE(rod->FindDescendant("water")->IsActiveSelf());
    StepSeconds(0.8);
    set.Shoot("waiting", {3, 1.5f, 8});

    set.girl.PlayPullRodStartAnim();
    // The boy gets the same call as the girl, but he started with true as the first argument and
    // must stay in the waiting clip.
    set.boy.PlayPullRodStartAnim();
    waitForClip("diaoyu_lagan_qishi");
    waitForClip("diaoyu_lagan_daiji");
    set.girl.PlayLeftOrRightPullRodAnim(true);
    StepSeconds(0.6);
    EXPECT_TRUE(rod->GetComponent<ClipPlayer>()->IsPlaying("diaoyu_lagan_daiji_l_g"));
    EXPECT_EQ(ClipOf(set.boy), "diaoyu_daiji");
    set.Shoot("reeling", {3, 1.5f, 8});

    set.girl.PlayPullRodEndAnim();
    waitForClip("diaoyu_jieshu");
    set.girl.PlayIdleAnim();
    EXPECT_FALSE(rod);
    EXPECT_EQ(ItemsOn(set.girl), std::set<uint32_t>{82202});
}

TEST_F(Journey, AvatarPets) {
    Start();
    Set set(*this);
    Avatar& girl = set.girl;
    Pet& bunny = Actor::Add(kBunny, girl.GetPetCarryPos());
    Pet& dragon = Actor::Add(kDragon);
    const auto plays = [](const Pet& pet, std::string_view clip) { return pet.PetAnim()->IsPlaying(clip); };
    const Vec3 wide{5, 1.5f, 6};

    // The place to follow is passed as a function and not as a point. It is in the girl's model
    // space, which is why the distance check below converts it with ToWorld.
    bunny.ChangeFollowState(girl.ModelRoot(), Bind(&girl, &Avatar::GetPetCarryPos));
    set.boy.UsePetAvaterSkill(dragon);
    girl.Move({2, 0, 4});
    set.boy.Move({0, 0, 4});
    StepSeconds(0.5);
    EXPECT_TRUE(plays(dragon, "run"));
    StepSeconds(1);
    EXPECT_TRUE(plays(dragon, "idle"));
    EXPECT_TRUE(plays(bunny, "run"));
    // At 0.95 of her speed the bunny falls slightly behind, so it may still be running when she
    // stops. That is why its own stop is awaited separately below.
    EXPECT_FLOAT_EQ(bunny.ModelRoot()->GetComponent<NavAgent>()->speed, 0.95f * girl.MoveSpeed());
    EXPECT_FALSE(set.boy.FaceSMR()->IsRunning());
    set.Shoot("following", wide);

    set.WaitFor(girl, State::Idle);
    WaitUntil([&] { return !plays(bunny, "run"); });
    EXPECT_LT(Distance(bunny, girl.ModelRoot()->ToWorld(girl.GetPetCarryPos())), 1.2f);
    // Nothing here asks for the skill; the bunny starts it by itself once it has stopped, so the
    // wait has a limit of its own.
    WaitUntil([&] { return plays(bunny, "skills"); }, 20);
    StepSeconds(0.9);
    EXPECT_TRUE(bunny.GetBone("skills")->IsActiveInWorld());
    set.Shoot("skill", wide);
    WaitUntil([&] { return !bunny.GetBone("skills")->IsActiveInWorld(); });

    set.boy.CancelPetAvaterSkill();
    // The boy's face animation was stopped while the dragon's skill was in use, and must run again
    // as soon as it is cancelled.
    EXPECT_TRUE(set.boy.FaceSMR()->IsRunning());
}

// ---- Previews

constexpr UIFlag kWindow = UIFlag::ui_share;

IUIPlayerManager& Previews() {
    return *AppInterface::UIModule->PlayerManager();
}

ShowModelData Girl(std::vector<uint32_t> items = {}) {
    return {.sexType = SexType::Girl, .costumes = std::move(items), .facialValue = std::vector<uint8_t>(14, 50)};
}

ShowModelData Boy(std::vector<uint32_t> items = {}) {
    ShowModelData data = Girl(std::move(items));
    data.sexType = SexType::Boy;
    return data;
}

// Both window classes use the same window id, so a test can have only one of them open, with the
// layout that was installed for it.
class PreviewsWindow final : public UIPanelBase {
    REFLECTED(PreviewsWindow, UIPanelBase)

    Bound<Picture> txPlayer, txCouple, txPet;
    FIELDS(txPlayer, txCouple, txPet)

private:
    void SetWndFlag() override { m_UIID = kWindow; }
};

class WorkshopWindow final : public UIPanelBase {
    REFLECTED(WorkshopWindow, UIPanelBase)

    Bound<Picture> txStage;
    Bound<Node> tag;
    FIELDS(txStage, tag)

private:
    void SetWndFlag() override { m_UIID = kWindow; }
};

REFLECT(PreviewsWindow);
REFLECT(WorkshopWindow);

// The layout must be installed under the id's name before the window is shown. The result of the
// cast is dereferenced unchecked, so the layout has to produce a window of the type asked for.
template <class Window>
Window& StartWith(Journey& journey, std::string_view layout) {
    journey.Start();
    InstallSampleLayout(EnumName(kWindow), layout);
    UIManager::ShowUISync(kWindow);
    journey.StepSeconds(1);
    return *UIManager::GetUIWnd(kWindow).As<Window>();
}

// The callback writes to a local by reference, so it has to run before ShowUIPlayer returns. The
// handle may therefore refer to a preview whose clothes are still loading.
Handle<UIPlayer> Preview(const ShowModelData& data, std::shared_ptr<Client::ClientPetData> pet = {}) {
    Handle<UIPlayer> preview;
    Previews().ShowUIPlayer(data, Bind(&Previews(), [&](UIPlayer& shown) { preview = shown; }), std::move(pet));
    return preview;
}

// The tests expect 4.5 on foot, 5.2 on a vehicle and 2.6 for the close view of the face.
float CameraDistance(const UIPlayer& preview) {
    return preview.PlayerCamer()->LocalPosition().z;
}

TEST_F(Journey, AvatarPreviews) {
    PreviewsWindow& window = StartWith<PreviewsWindow>(*this, "previews.yaml");
    // The window is already open, so it counts as baseline; only the previews, their cameras and
    // what they load have to be returned.
    const LeakCheck leaks(*this);

    const Handle<UIPlayer> player = Preview(Girl({50401}), SamplePet(kKitten));
    window.txPlayer->SetTexture(player->CreateRoleCamera(400, 540).target);

    AnimationCouple& couple = window.txCouple->GetNode().AddComponent<AnimationCouple>();
    // The owner's camera is looked up when the callback runs, because each Reset may bring a new
    // owner.
    const auto showCouple = [&] {
        window.txCouple->SetTexture(couple.OwnerCharacter()->CreateRoleCamera(400, 540).target);
    };
    couple.Reset(Girl({50003, 50402}), Boy({10402}), Bind(&window, showCouple), kCouplePose);
    // With this card the second character is the one asked. With the waltz further down it is the
    // owner, so the two waits look at different characters.
    WaitUntil([&] { return couple.CoupleCharacter()->Model()->ActionAsker(); });

    Handle<UIPet> pet;
    Previews().ShowUIPet(SamplePet(kDragon), Bind(&window, [&](UIPet& shown) { pet = shown; }));
    window.txPet->SetTexture(pet->CreateRoleCamera(360, 540).target);
    StepSeconds(1);
    Shot("three");

    // The show's clip decodes off the frame, and plays a few frames later.
    player->PutOnOneCostumes(50004, false);
    WaitUntil([&] { return ClipOf(*player->Model()) == "faxing"; });
    player->ChangeCameraFOVValueOfEditFace();
    couple.Reset(Girl(), Girl({50601}), Bind(&window, showCouple), kWaltz);
    WaitUntil([&] { return couple.OwnerCharacter()->Model()->ActionAsker(); });
    pet->Model()->ChangeSkillState();
    StepSeconds(0.8);
    Shot("close_up");

    player->PutOnOneCostumes(82201, true);
    // Waiting for the end alone could pass before the effect has even begun, so its start is
    // awaited first.
    WaitUntil([&] { return player->Model()->IsPlayingEnterEffect(); });
    WaitUntil([&] { return !player->Model()->IsPlayingEnterEffect(); });
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(CameraDistance(*player), 5.2f);
    EXPECT_TRUE(player->PetModel()->ModelRoot()->IsActiveInWorld());
    Shot("riding");
    player->RideDownVehicle();
    EXPECT_FLOAT_EQ(CameraDistance(*player), 4.5f);

    // The preview already has a camera from the start of the test. After this second request, a
    // single destroy must leave it in place.
    player->CreateRoleCamera();
    player->DestroyRoleCamera();
    EXPECT_TRUE(player->PlayerCamer());
    player->CreateRoleCamera();

    // The pictures let go of the cameras' textures before the previews that own them are
    // destroyed.
    for (Picture* picture : {&*window.txPlayer, &*window.txCouple, &*window.txPet}) picture->SetTexture(nullptr);
    Previews().DestroyUIPlayer(player->Number());
    Previews().DestroyUIPet(pet->Number());
    couple.Destroy();
    EXPECT_FALSE(player || pet);
}

TEST_F(Journey, AvatarPreviewsOnASlowDisk) {
    Start();
    const LeakCheck leaks(*this);
    // Declared after the leak check, the slow disk is gone before the final count is taken.
    SlowDisk disk;

    const Handle<UIPlayer> early = Preview(Girl({50401}));
    // The camera and the vehicle are asked for before the body has loaded. Both must still take
    // effect: the vehicle joins the first dress, and the camera stands at 5.2.
    early->CreateRoleCamera();
    early->PutOnOneCostumes(81201, true);
    Step(3);
    // Once opened, what the bundles hold decodes off the frame, and what it names opens after that.
    WaitUntil([&] {
        disk.Finish();
        return early->IsLoadComplete() && ItemsOn(*early->Model()).contains(81201);
    });
    EXPECT_EQ(ItemsOn(*early->Model()), (std::set<uint32_t>{50401, 81201}));
    EXPECT_FLOAT_EQ(CameraDistance(*early), 5.2f);

    early->PutOnAllCostumes({0, 82202});
    // The view changes while the new clothes are still loading, and their arrival must not move
    // the camera away from 2.6.
    early->ChangeCameraFOVValueOfEditFace();
    WaitUntil([&] {
        disk.Finish();
        return ItemsOn(*early->Model()).contains(82202);
    });
    EXPECT_FLOAT_EQ(CameraDistance(*early), 2.6f);
    Previews().DestroyUIPlayer(early->Number());

    AnimationCouple& couple = Node::Create("Couple").AddComponent<AnimationCouple>();
    int shown = 0;
    const Action<> count = Bind(&couple, [&] { ++shown; });
    couple.Reset(Boy({10401}), Boy(), count, kWaltz);  // in a suit that nobody has worn, so that it loads
    // This replaces a couple that has not finished loading. Both requests share one counter, so a
    // count of 1 shows that the first never reported itself.
    couple.Reset(Boy(), Girl(), count, kCouplePose);
    WaitUntil([&] {
        disk.Finish();
        return couple.CoupleCharacter()->Model()->CurrentStateType() == State::ReceiveActionIdle;
    });
    Step();  // the couple is shown in the frame after the card has begun
    EXPECT_EQ(shown, 1);

    // Whatever is still loading when its window closes is given back too.
    couple.DestroyUICharacter();
    Step();  // so that their bodies close, and the next couple's are read again
    couple.Reset(Girl(), Girl(), count, kStroll);
    // The preview is destroyed in the statement that creates it, with its body, clothes and pet
    // still unread. The disk finishes only afterwards, and the late results must find nobody.
    Previews().DestroyUIPlayer(Preview(Boy({10402}), SamplePet(kBunny))->Number());
    couple.Destroy();
    Step();
    disk.Finish();
    Step();
    EXPECT_EQ(shown, 1);
}

// A couple's models, outfits and card decode on other threads, and it shows a few frames after it was asked for.
TEST_F(Journey, AvatarCoupleDecodedOffTheFrame) {
    Start();
    const LeakCheck leaks(*this);
    AnimationCouple& couple = Node::Create("Couple").AddComponent<AnimationCouple>();
    int shown = 0;
    const Action<> count = Bind(&couple, [&] { ++shown; });
    // In what nobody has worn, so that it decodes; what is decoded already may be taken at once. The bundles of a
    // couple that has gone close, and what they held is decoded again.
    const auto unworn = [&](uint32_t card) { couple.Reset(Girl({50601}), Boy({10401}), count, card); };
    unworn(kWaltz);
    // This guards the premise: had the couple loaded at once, replacing it would not test an
    // interrupted decode. The same guard stands before each interruption below.
    ASSERT_FALSE(couple.OwnerCharacter()->IsLoadComplete());
    EXPECT_EQ(shown, 0);
    couple.Reset(Girl({50003}), Boy({10402}), count, kCouplePose);
    WaitUntil([&] { return shown > 0 && couple.CoupleCharacter()->Model()->ActionAsker(); });
    // Exact sets are compared, so a garment of the replaced couple that arrived late would fail
    // here.
    EXPECT_EQ(ItemsOn(*couple.OwnerCharacter()->Model()), (std::set<uint32_t>{50003}));
    EXPECT_EQ(ItemsOn(*couple.CoupleCharacter()->Model()), (std::set<uint32_t>{10402}));

    // Hidden, or destroyed, while it decodes: nothing is left, and nothing is called.
    couple.DestroyUICharacter();
    StepSeconds(1);
    unworn(kStroll);
    ASSERT_FALSE(couple.OwnerCharacter()->IsLoadComplete());
    couple.DestroyUICharacter();
    StepSeconds(1);
    unworn(kWaltz);
    ASSERT_FALSE(couple.OwnerCharacter()->IsLoadComplete());
    couple.Destroy();
    StepSeconds(1);
    // Four couples were asked for: one replaced, one shown, one hidden and one destroyed. Only the
    // second may have called back.
    EXPECT_EQ(shown, 1);
}

TEST_F(Journey, AvatarPetWorkshop) {
    constexpr uint8_t kAssistPos = 4;
    WorkshopWindow& window = StartWith<WorkshopWindow>(*this, "workshop.yaml");
    const LeakCheck leaks(*this);
    // A fixed seed makes the pets' wandering the same in each run.
    Random::Shared() = Random(1);
    // The tag in the layout is itself a child of the parent, so it is subtracted; what remains are
    // the tags made for pets.
    const auto tagCount = [&] { return window.tag->Parent()->ChildCount() - 1; };

    const WorkingPets pets{{1, SamplePet(kBunny)}, {2, SamplePet(kKitten)}, {kAssistPos, SamplePet(kBunny, 1)}};
    PetWorkModelCtrl& view = Previews().ShowPetWorkModel(pets, *window.tag, 1100, 540);
    window.txStage->SetTexture(view.rtt());
    // The position is already taken by a bunny, so the dragon replaces it: three pets remain, not
    // four.
    view.AddPet(kAssistPos, SamplePet(kDragon));
    const Node& floor = *World::Current().Find("PetWorkCtrl/Root/PetRoot");
    ASSERT_EQ(floor.ChildCount(), 3);
    // Of the three pets only the one at kAssistPos has a tag, which is why removing it below
    // brings the count to zero.
    EXPECT_EQ(tagCount(), 1);

    // The position is copied, so the wait below measures how far the pet has gone from where it
    // stood.
    const Vec3 start = floor.Child(0).LocalPosition();
    WaitUntil([&] { return glm::distance(floor.Child(0).LocalPosition(), start) > 1; }, 120);
    // Child 0 is the layout's own tag and child 1 the pet's. Its position must lie within the 1100
    // by 540 picture that the view was made with.
    const Vec3 tagPos = window.tag->Parent()->Child(1).LocalPosition();
    EXPECT_TRUE((Rect{0, 0, 1100, 540}.Contains(tagPos)));
    Shot("working");

    view.RemovePet(kAssistPos);
    // The second removal finds the position empty and must change nothing.
    view.RemovePet(kAssistPos);
    EXPECT_EQ(floor.ChildCount(), 2);
    EXPECT_EQ(tagCount(), 0);
    window.txStage->SetTexture(nullptr);
    Previews().DestroyPetWorkModel();
}

}  // namespace
