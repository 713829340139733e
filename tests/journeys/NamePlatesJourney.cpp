#include <gmock/gmock.h>

#include <fmt/format.h>

#include "commons/player/ClientPlayer.h"
#include "core/effects/FollowPosition.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/Strings.h"
#include "dance/DanceEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"
#include "features/room/ClientRoom.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/room/Company.h"
#include "sandbox/server/Store.h"
#include "scene/ISceneModule.h"
#include "scene/RoomPlayerInfo.h"
#include "scene/SceneBase.h"
#include "scene/ScenePlayer.h"
#include "tests/journeys/harness/DanceFloor.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/PlatesOverInterface.h"
#include "tests/journeys/harness/SampleStage.h"
#include "tests/journeys/harness/Sight.h"
#include "types/ModelShowInfo.h"
#include "ui/UIModule.h"
#include "ui/billboard/Billboard_Player.h"
#include "ui/billboard/PlayerRankBillboard.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Testing;
using testing::IsEmpty;

constexpr const char* kHead = "Bip001 Head";

UIBillboardManager& Plates() {
    return *AppInterface::UIModule->BillboardManager();
}

std::shared_ptr<RoomPlayerInfo> Somebody(uint32_t roleID, const std::string& name) {
    const auto info = std::make_shared<RoomPlayerInfo>();
    info->m_nRoleID = roleID;
    info->m_strRoleName = name;
    return info;
}

std::shared_ptr<RoomPlayerInfo> Sister() {
    const auto info = Somebody(1, "Stella");
    info->m_kinfolkDisplayInfo = {
        .m_nRelationType = 3, .m_bKinfolkSender = true, .m_nKinfolkLevel = 4, .m_strKinfolkName = "[b]Mia"};
    return info;
}

Node& PlateOf(uint32_t roleID) {
    return Plates().FindPlayerBillboard(roleID)->GetNode();
}

Label& LabelOf(uint32_t roleID, std::string_view name = "lbl_Name") {
    return *PlateOf(roleID).FindDescendant(name)->GetComponent<Label>();
}

bool ShowsBadge(uint32_t roleID) {
    return PlateOf(roleID).FindDescendant("kinfolkRoot")->IsActiveInWorld();
}

void MakeSceneCamera(Camera& camera) {
    World::Current().Find("SceneRoot/SceneCamera")->Destroy();
    camera.GetNode().SetName("SceneCamera");
    camera.GetNode().SetParent(World::Current().Find("SceneRoot"));
    camera.GetNode().SetLocalPosition({0, 2.2f, 7});
    camera.GetNode().LookAt({0, 1.25f, 0});
    camera.layerMask |= 1 << UiRoot::kSceneLayer;
}

TEST_F(Journey, NamePlates) {
    Start();
    UIManager::CleanAllWnd();
    SampleStage stage;
    MakeSceneCamera(stage.camera);

    const auto stella = Sister();
    stella->m_nTitleID = 2;
    stella->m_nNameColor = 3;
    stella->m_strDanceClubName = "Night Owls";
    const Handle<Node> head = stage.AddDancer({2, 0, 0}, "idle").FindDescendant(kHead);
    Plates().ShowPlayerBillboard(stella, head);

    const auto prankster = Somebody(2, "[FF0000]小红");
    prankster->m_nTitleID = 3;
    prankster->m_strDanceClubName = "[b]舞团";
    Plates().ShowPlayerBillboard(prankster, stage.AddDancer({0.3f, 0, -2}, "shengli_1").FindDescendant(kHead));

    ModelShowInfo champion;
    champion.m_strRoleName = "Luna";
    champion.m_strDanceTroupeName = "Moonwalkers";
    Node& model = stage.AddDancer({-2.2f, 0, 0}, "idle");
    const Handle<PlayerRankBillboard> rankPlate = Plates().GetPlatformTop(model, stage.camera);
    rankPlate->Show(champion, model, stage.camera.GetNode(), ERankingType::ERankingType_GiftValue);

    Node& pet = stage.AddPet({-0.9f, 0, 1}, "bunny_1");
    Plates().GetModelBillboard(pet)->Show("Mochi");

    StepSeconds(1);
    EXPECT_LT(glm::distance(PlateOf(1).Position(), head->Position() + Vec3(0, 0.42f, 0)), 0.01f);
    EXPECT_EQ(LabelOf(2).PlainText(), "[FF0000]小红");
    EXPECT_EQ(LabelOf(2, "labDanceClubName").PlainText(), "<[b]舞团>");
    Shot("names");

    StepSeconds(12);
    Shot("relation");

    Events().FireNow(nullptr, ChangeAllUIBillboardStateEventArgs::Create(false));
    EXPECT_FALSE(PlateOf(1).IsActiveInWorld() || rankPlate->IsRunning());
    Events().FireNow(nullptr, ChangeAllUIBillboardStateEventArgs::Create(true));
    EXPECT_TRUE(PlateOf(1).IsActiveInWorld());
    Plates().RecyclePlatformTopUI(rankPlate);
    EXPECT_FALSE(rankPlate);
}

TEST_F(Journey, NamePlatesAlternateAndStartAgainWhenRefreshed) {
    Start();
    const auto stella = Sister();
    Plates().ShowPlayerBillboard(stella, nullptr);
    StepSeconds(11);
    EXPECT_NEAR(LabelOf(1).Alpha(), 0.5f, 0.03f);
    StepSeconds(1.1);
    EXPECT_EQ(LabelOf(1).PlainText(), "[b]Mia's Little Sister");
    EXPECT_TRUE(ShowsBadge(1));
    StepSeconds(11);
    EXPECT_NEAR(LabelOf(1, "labelLevel").FinalAlpha(), 0.45f, 0.05f);

    Plates().RefreshTopUI(stella, nullptr);
    StepSeconds(9.9);
    EXPECT_EQ(LabelOf(1).PlainText(), "Stella");
    EXPECT_EQ(LabelOf(1).Alpha(), 1);
    EXPECT_FALSE(ShowsBadge(1));
    StepSeconds(2.2);
    EXPECT_EQ(LabelOf(1, "labelLevel").FinalAlpha(), 1);
    EXPECT_TRUE(ShowsBadge(1));
}

TEST_F(Journey, NamePlatesAreReusedAndNeverShared) {
    Start();
    const auto stella = Sister();
    stella->m_nTitleID = 1;
    Plates().ShowPlayerBillboard(stella, nullptr);
    Plates().ShowPlayerBillboard(Somebody(1, "Impostor"), nullptr);
    EXPECT_TRUE(log.TakeError("Same RoleID: 1"));
    EXPECT_EQ(LabelOf(1).PlainText(), "Stella");
    StepSeconds(13);

    const Handle<Node> plate = PlateOf(1);
    Plates().RecyclePlayerBillboard(1);
    Plates().RecyclePlayerBillboard(1);
    Plates().ShowPlayerBillboard(Somebody(2, "Kai"), nullptr);
    Plates().ShowPlayerBillboard(Somebody(3, "Ren"), nullptr);
    StepSeconds(13);
    EXPECT_EQ(&PlateOf(2), plate.Get());
    EXPECT_EQ(LabelOf(2).PlainText(), "Kai");
    EXPECT_FALSE(ShowsBadge(2));
    EXPECT_EQ(plate->FindDescendant("obj_Title")->ChildCount(), 0);

    const Handle<Billboard_Model> first = Plates().GetModelBillboard(nullptr);
    Plates().RecycleModelBillboard(first);
    Plates().RecycleModelBillboard(first);
    EXPECT_EQ(Plates().GetModelBillboard(nullptr), first);
    const Handle<Billboard_Model> second = Plates().GetModelBillboard(nullptr);
    EXPECT_NE(second, first);

    Plates().RecycleModelBillboard(second);
    Plates().ClearAll();
    EXPECT_FALSE(plate || second);
    EXPECT_TRUE(first);
}

/// Mia Bloom (1) in the middle of the stage and Nova Whirl (2) where `second` says, each with her plate.
void ShowTwoDancers(SampleStage& stage, Vec3 second) {
    Plates().ShowPlayerBillboard(Somebody(1, "Mia Bloom"), stage.AddDancer({0, 0, 0}, "idle").FindDescendant(kHead));
    Plates().ShowPlayerBillboard(Somebody(2, "Nova Whirl"), stage.AddDancer(second, "idle").FindDescendant(kHead));
}

// Two dancers stand side by side, one a step behind the other, and the camera glides past them: the plates never run
// into each other, the nearer one never moves, and the other eases from frame to frame rather than jumping, and stays
// where it stands once the camera holds still.
TEST_F(Journey, NamePlatesStandApartSteadilyWhileTheCameraMoves) {
    Start();
    UIManager::CleanAllWnd();
    SampleStage stage;
    MakeSceneCamera(stage.camera);
    ShowTwoDancers(stage, {0.5f, 0, -0.6f});
    const Node& nearer = *PlateOf(1).FindDescendant("drawn");
    const Node& behind = *PlateOf(2).FindDescendant("drawn");
    Node& eye = stage.camera.GetNode();
    Vec3 last = behind.LocalPosition();
    float largestStep = 0;
    const auto step = [&] {
        Step();
        largestStep = std::max(largestStep, glm::distance(behind.LocalPosition(), last));
        last = behind.LocalPosition();
    };
    for (int frame = 0; frame < 60; ++frame) step();
    ASSERT_GT(glm::length(behind.LocalPosition()), 60) << "they would meet where they hang";
    EXPECT_EQ(nearer.LocalPosition(), Vec3(0));
    Shot("apart");
    for (int frame = 0; frame < 60; ++frame) {
        eye.SetLocalPosition(eye.LocalPosition() + Vec3(0.01f, 0, 0));
        eye.LookAt({0, 1.25f, 0});
        step();
        EXPECT_THAT(PlatesOverPlates(), IsEmpty()) << frame;
        EXPECT_EQ(nearer.LocalPosition(), Vec3(0)) << frame;
    }
    // It came to its place, and follows the camera there, in steps of less than half the way.
    EXPECT_LT(largestStep, 0.5f * glm::length(behind.LocalPosition()));
    StepSeconds(0.5);
    const Vec3 still = behind.LocalPosition();
    StepSeconds(0.5);
    EXPECT_EQ(behind.LocalPosition(), still);
    Shot("apart.moved");
}

// One dancer stands right behind another, as a guest behind the host in a party: their plates hang on one spot, and
// the one behind still finds its place above, though it takes its own height and the gap besides.
TEST_F(Journey, NamePlateOfADancerRightBehindAnotherStandsClearOfIt) {
    Start();
    UIManager::CleanAllWnd();
    SampleStage stage;
    MakeSceneCamera(stage.camera);
    ShowTwoDancers(stage, {0, 0, -0.6f});
    StepSeconds(1);
    EXPECT_THAT(PlatesOverPlates(), IsEmpty());
    EXPECT_EQ(PlateOf(1).FindDescendant("drawn")->LocalPosition(), Vec3(0));
    EXPECT_GT(PlateOf(2).FindDescendant("drawn")->LocalPosition().y, 0) << "above the nearer one";
    Shot("behind");
}

// The dancer in front steps over to where the plate of the one behind stands aside: that plate fades across to where it
// hangs, rather than slide, and stays in its panel's batches on the way, faded as far as it counts as not drawn. A
// crowd's plates, some of which fade across in every frame, had the whole panel batched anew each time.
TEST_F(Journey, ANamePlateFadesAcrossToItsPlaceWithinItsPanelsBatches) {
    Start();
    UIManager::CleanAllWnd();
    SampleStage stage;
    MakeSceneCamera(stage.camera);
    Node& front = stage.AddDancer({0, 0, 0}, "idle");
    Plates().ShowPlayerBillboard(Somebody(1, "Mia Bloom"), front.FindDescendant(kHead));
    Plates().ShowPlayerBillboard(Somebody(2, "Nova Whirl"),
                                 stage.AddDancer({0.5f, 0, -0.6f}, "idle").FindDescendant(kHead));
    StepSeconds(1);
    const Node& behind = *PlateOf(2).FindDescendant("drawn");
    ASSERT_GT(glm::length(behind.LocalPosition()), 60) << "it stands aside";
    const Panel& panel = *PlateOf(2).GetComponentInParents<Panel>();
    const int builds = panel.BuildCount();
    front.SetLocalPosition({-0.6f, 0, 0});
    float faintest = 1;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        faintest = std::min(faintest, behind.GetComponent<Widget>()->Alpha());
    }
    EXPECT_EQ(behind.LocalPosition(), Vec3(0)) << "back where it hangs";
    EXPECT_LE(faintest, 0.05f) << "it faded across";
    EXPECT_GE(faintest, Panel::kFaintestAlpha);
    EXPECT_EQ(behind.GetComponent<Widget>()->Alpha(), 1);
    EXPECT_EQ(panel.BuildCount(), builds) << "its panel was batched anew";
}

uint32_t OwnId() {
    return Clients().CPlayer().RoleInfo()->RoleID;
}

/// Puts the player's plate where its text meets the middle of the top of a part of the interface, through the round's
/// camera, by the plate's offset from the bone that it follows.
void MovePlateOver(DanceFloor& floor, std::string_view path) {
    const Camera& camera = *floor.Round().DanceCamera();
    const std::vector<Node*> parts = FindNodes(path);
    ASSERT_FALSE(parts.empty()) << path;
    const Rect part = ScreenRect(*parts.front()->GetComponent<Frame>());
    Billboard_Player& plate = *Plates().FindPlayerBillboard(OwnId());
    const Vec3 at = plate.GetNode().FindDescendant("lbl_Name")->Position();
    const Vec3 onScreen = camera.WorldToScreen(at);
    plate.FollowPos().offsetPos += camera.ScreenToWorld({part.Center().x, part.Max().y - 12, onScreen.z}) - at;
}

/// Puts the player's plate, through the round's camera, so that the top left corner of what it draws lies over the
/// bottom right corner of a part of the interface by `over` pixels across and along.
void MovePlateOntoTheCornerOf(DanceFloor& floor, std::string_view path, Vec2 over) {
    const Camera& camera = *floor.Round().DanceCamera();
    const std::vector<Node*> parts = FindNodes(path);
    ASSERT_FALSE(parts.empty()) << path;
    const Rect part = ScreenRect(*parts.front()->GetComponent<Frame>());
    Billboard_Player& plate = *Plates().FindPlayerBillboard(OwnId());
    const std::optional<Rect> drawn = SeenPlateRect(plate.GetNode());
    ASSERT_TRUE(drawn);
    const Vec2 corner(drawn->x, drawn->Max().y);
    const Vec2 wanted(part.Max().x - over.x, part.y + over.y);
    const Vec3 at = plate.GetNode().FindDescendant("lbl_Name")->Position();
    const Vec3 onScreen = camera.WorldToScreen(at);
    plate.FollowPos().offsetPos += camera.ScreenToWorld(onScreen + Vec3(wanted - corner, 0)) - at;
}

float PlateAlpha() {
    return Plates()
        .FindPlayerBillboard(OwnId())
        ->GetNode()
        .FindDescendant("lbl_Name")
        ->GetComponent<Label>()
        ->FinalAlpha();
}

// The interface of a Keys round lies over its stage: the score list and the combo's backing, both translucent, hold
// texts. The player's plate, brought under each of them, gives way and is seen over none of their texts; clear of
// them, it is seen again. (Above the song's bar a plate is kept lower, under it.)
TEST_F(Journey, NamePlatesGiveWayToTheRoundsInterface) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::VOS, DanceFloor::kNeonHeart, DanceDifficultyLevel::Hard);
    Events().FireNow(nullptr, DanceComboChangeEventArgs::Create(12u, 1.05f));
    StepSeconds(0.5);
    ASSERT_GT(PlateAlpha(), 0.95f) << "over the stage, where nothing of the interface is";
    const Vec3 rest = Plates().FindPlayerBillboard(OwnId())->FollowPos().offsetPos;
    for (const char* part : {"ui_dance/dancer0/spBG", "ui_dance/combolvlObjs/backing"}) {
        MovePlateOver(floor, part);
        Step(15);
        EXPECT_THAT(PlatesOverInterface(), IsEmpty()) << part;
        EXPECT_LT(PlateAlpha(), 0.05f) << part;
        Shot(fmt::format("under.{}", Split(part, '/').back()));
        Plates().FindPlayerBillboard(OwnId())->FollowPos().offsetPos = rest;
        Step(15);
        EXPECT_GT(PlateAlpha(), 0.95f) << "clear of " << part;
    }
    // The ranking's rows are cards, and a plate whose corner lies over a row's by 20 by 5 pixels, clear of its words,
    // gives way as well.
    MovePlateOntoTheCornerOf(floor, "ui_dance/dancer0/spBG", {20, 5});
    Step(15);
    EXPECT_LT(PlateAlpha(), 0.05f) << "over the corner of a row";
}

/// Pixels at 1280x720 that a plate standing aside from the interface keeps from it, so that it never reads as one of
/// the main screen's labels: about the height of their captions.
constexpr float kRoomFromTheInterface = 12;
/// Pixels that a plate leaves between itself and what it stands clear of.
constexpr float kGapBeside = 4;

/// The plate of a player far across the square, hung with its name on the middle of a part of the main screen.
const Node* HangAFarPlateOn(Testing::Player& player, std::string_view path) {
    constexpr uint32_t kFarPlayer = 900;
    constexpr float kFarAcross = 14;
    const Camera& camera = *AppInterface::SceneModule->CurrentScene()->SceneCamera();
    const std::vector<Node*> parts = FindNodes(path);
    if (parts.empty()) return nullptr;
    const Vec2 middle = ScreenCenter(*parts.front());
    const Vec3 ahead = camera.GetNode().Position() + kFarAcross * camera.GetNode().Forward();
    const Vec3 there = camera.ScreenToWorld({middle, camera.WorldToScreen(ahead).z});
    Plates().RecyclePlayerBillboard(kFarPlayer);
    Node& stand = Node::Create("far player");
    stand.SetParent(World::Current().Find("SceneRoot"));
    Plates().ShowPlayerBillboard(Somebody(kFarPlayer, "Wren"), stand);
    Billboard_Player& plate = *Plates().FindPlayerBillboard(kFarPlayer);
    plate.FollowPos().offsetPos = Vec3(0);
    stand.SetPosition(there);
    player.Step();
    stand.SetPosition(there - (plate.GetNode().FindDescendant("lbl_Name")->Position() - stand.Position()));
    return &plate.GetNode();
}

// On the main screen at 1280x720, as the camera stands after logging in, the player's own plate stands over her head
// in full sight, clear of the main screen's buttons and the count-downs under them, in English and, with a longer name,
// in Chinese. The small plate of a player far off, hung on a caption or a count-down of the main screen, stands aside
// with room to spare from every part of it, or gives way, rather than squeeze into a gap between two captions, where it
// would read as a third.
TEST_F(Journey, OwnNamePlateStandsClearOfTheMainScreen) {
    for (const auto& [language, name] : {std::pair{Language::English, "Stella"}, {Language::Chinese, "红宝石 小猫"}}) {
        SCOPED_TRACE(name);
        ChooseLanguage(language);
        LogIn({}, name);
        WaitUntil([] { return Plates().FindPlayerBillboard(OwnId()) && SeenPlateRect(PlateOf(OwnId())); });
        StepSeconds(1);
        EXPECT_GE(LabelOf(OwnId()).FinalAlpha(), 0.95f);
        EXPECT_THAT(PlatesOverInterface(), IsEmpty());
        for (const char* part :
             {"42_hud_group_buy/txtCountDown", "41_hud_celebration/txtName", "40_hud_designerstore/txtName",
              "23_hud_menu_bgm/txtName", "36_hud_menu_welfare/txtName"}) {
            const Node* far = HangAFarPlateOn(*this, part);
            ASSERT_TRUE(far) << part;
            StepSeconds(1);
            EXPECT_THAT(InterfaceNear(*far, kRoomFromTheInterface), IsEmpty()) << part;
            Shot(fmt::format("far.{}.{}", Split(part, '/').front(), language == Language::English ? "en" : "zh"));
        }
    }
}

/// Both in one club, of a name as long as players give theirs, and no computer players about.
void TwoOfAClub(Sandbox::Game& game, Sandbox::Role& role) {
    game.State<Sandbox::Company>().isExpected = false;
    Sandbox::Role* founder = game.GetStore().FindRoleNamed(Duet::kFirstName);
    if (founder == &role) {
        Sandbox::FoundClub(game, role, "Bloom Steps", "");
    } else {
        Sandbox::AddToClub(game, *game.GetStore().Section<Sandbox::Clubs>().Of(founder->id), role);
    }
}

/// The two players' plates, the nearer to the scene's camera first, once both are shown.
std::vector<Billboard_Player*> PlatesOfTheTwo(const Duet& duet) {
    const Handle<Billboard_Player> own = Plates().FindPlayerBillboard(OwnId());
    const Handle<Billboard_Player> partner = Plates().FindPlayerBillboard(duet.PartnerId());
    if (!own || !partner || !own->GetNode().IsActiveInWorld() || !partner->GetNode().IsActiveInWorld()) return {};
    if (!own->FacedCamera()) return {};
    const Vec3 camera = own->FacedCamera()->GetNode().Position();
    std::vector<Billboard_Player*> plates{own.Get(), partner.Get()};
    std::ranges::sort(plates, std::less{}, [&camera](const Billboard_Player* plate) {
        return glm::distance(plate->GetNode().Position(), camera);
    });
    return plates;
}

/// The first player walks to each place in turn, given as steps to the partner's right and ahead of him as her camera
/// looks when she sets out, and stands there.
void WalkBesideThePartner(Testing::Player& player, const Duet& duet, std::initializer_list<Vec2> rightAndAhead) {
    SceneBase& scene = *AppInterface::SceneModule->CurrentScene();
    player.WaitUntil([&] { return scene.FindPlayer(duet.PartnerId()) && scene.SelfPlayer(); });
    const Node& camera = scene.SceneCamera()->GetNode();
    const Vec3 right = Normalized(Vec3(camera.Right().x, 0, camera.Right().z));
    const Vec3 ahead = Normalized(Vec3(camera.Forward().x, 0, camera.Forward().z));
    const Node& her = scene.SelfPlayer()->Model();
    const Vec3 him = scene.FindPlayer(duet.PartnerId())->Model().Position();
    for (const Vec2 steps : rightAndAhead) {
        const Vec3 there = him + steps.x * right + steps.y * ahead;
        scene.ClickMoveTo(there);
        player.WaitUntil([&] { return glm::distance(her.Position(), there) < 0.1f; });
    }
}

/// Where the player's head is drawn on the screen, hair or cap included: round the bounds of the skin that her head's
/// bones carry, as the plate's camera sees them.
std::optional<Rect> HeadRect(const Billboard_Player& plate, const Node& model) {
    const Camera& eye = *plate.FacedCamera();
    const Node* head = model.FindDescendant(kHead).Get();
    if (!head) return std::nullopt;
    std::optional<Rect> rect;
    model.ForEachComponentInTree<SkinnedMeshRenderer>(Node::Inactive::Skip, [&](const SkinnedMeshRenderer& skin) {
        if (!skin.IsEnabled() || !skin.mesh) return;
        const std::vector<std::optional<BoundingSphere>>& bounds = skin.mesh->BoneBounds();
        for (size_t index = 0; index < bounds.size() && index < skin.bones.size(); ++index) {
            const Node* bone = skin.bones[index].Get();
            const Node* above = bone;
            while (above && above != head) above = above->Parent().Get();
            if (!bounds[index] || !above) continue;
            const BoundingSphere placed = bounds[index]->Transformed(bone->WorldMatrix() * skin.mesh->bindPoses[index]);
            const Vec3 middle = eye.WorldToScreen(placed.center);
            if (middle.z <= 0) continue;
            const float radius = glm::distance(
                Vec2(eye.WorldToScreen(placed.center + placed.radius * eye.GetNode().Up())), Vec2(middle));
            const Rect one = Rect::FromCorners(Vec2(middle) - radius, Vec2(middle) + radius);
            rect = rect ? Rect::FromCorners(glm::min(rect->Min(), one.Min()), glm::max(rect->Max(), one.Max())) : one;
        }
    });
    return rect;
}

/// How high on the screen the top of the player's head is drawn, hair or cap included.
std::optional<float> HeadTop(const Billboard_Player& plate, const Node& model) {
    const std::optional<Rect> head = HeadRect(plate, model);
    return head ? std::optional(head->Max().y) : std::nullopt;
}

/// How high on the screen the bottom of the plate's lowest line is drawn: its club's, or else its name's.
float LowestLineBottom(const Billboard_Player& plate) {
    const Camera& eye = *plate.FacedCamera();
    float bottom = std::numeric_limits<float>::max();
    for (const char* line : {"lbl_Name", "labDanceClubName"}) {
        const Label& label = *plate.GetNode().FindDescendant(line)->GetComponent<Label>();
        for (const CharacterBox& box : label.CharacterBoxes()) {
            for (const Vec2 corner : {box.rect.Min(), box.rect.Max()})
                bottom = std::min(bottom, eye.WorldToScreen(label.GetNode().ToWorld(Vec3(corner, 0))).y);
        }
    }
    return bottom;
}

/// Each of the two plates whose name is not in full sight on the screen, as "'Orion' at alpha 0.40".
std::vector<std::string> PlatesOutOfSight(const std::vector<Billboard_Player*>& plates) {
    std::vector<std::string> found;
    for (const Billboard_Player* plate : plates) {
        const Label& name = *plate->GetNode().FindDescendant("lbl_Name")->GetComponent<Label>();
        const Vec3 at = plate->FacedCamera()->WorldToScreen(name.GetNode().Position());
        const bool onScreen = at.z > 0 && at.x > 0 && at.y > 0 && at.x < Screen::Size().x && at.y < Screen::Size().y;
        if (!onScreen || name.FinalAlpha() < 0.95f)
            found.push_back(fmt::format("'{}' at alpha {:.2f}", name.PlainText(), name.FinalAlpha()));
    }
    return found;
}

// Two players of a club, one playing in English and one in Chinese, stand side by side where they arrive, in the
// capital and in a waiting room.
TEST_F(Journey, NamePlatesOfPlayersSideBySideStandClearOfEachOther) {
    ChooseLanguage(Duet::IsSecondProcess() ? Language::Chinese : Language::English);
    Duet duet(*this, TwoOfAClub);
    const std::string language = duet.IsFirst() ? "en" : "zh";
    // Each sees both plates in full and clear of each other: one hangs where it always does, and the other stands
    // aside, and stays there while they stand still. Of two about as near, as these are, either may stand aside: the
    // welcome that scrolls over the square sends one aside first, and the other is then the nearer.
    const auto expectPlatesApart = [&](const std::string& where) {
        // Once the welcome that scrolls over the square has passed: the plates stand clear of it meanwhile.
        WaitUntil([&] { return PlatesOfTheTwo(duet).size() == 2 && !IsShown("ui_message_marquee/root"); }, 40);
        StepSeconds(1);
        const std::vector<Billboard_Player*> plates = PlatesOfTheTwo(duet);
        ASSERT_EQ(plates.size(), 2u);
        EXPECT_THAT(PlatesOutOfSight(plates), IsEmpty()) << where;
        EXPECT_THAT(PlatesOverPlates(), IsEmpty()) << where;
        // Each plate, the club's line under the name, stands wholly above its own player's head.
        SceneBase& scene = *AppInterface::SceneModule->CurrentScene();
        for (const auto& [plate, player] :
             {std::pair{Plates().FindPlayerBillboard(OwnId()), scene.SelfPlayer()},
              {Plates().FindPlayerBillboard(duet.PartnerId()), scene.FindPlayer(duet.PartnerId())}}) {
            ASSERT_TRUE(plate && player) << where;
            EXPECT_EQ(LabelOf(plate->RoleID, "labDanceClubName").PlainText(), "<Bloom Steps>") << where;
            const std::optional<float> head = HeadTop(*plate, player->Model());
            ASSERT_TRUE(head) << where;
            EXPECT_GT(LowestLineBottom(*plate), *head) << where << ", " << LabelOf(plate->RoleID).PlainText();
        }
        const Node* hangs = plates.front()->GetNode().FindDescendant("drawn").Get();
        const Node* aside = plates.back()->GetNode().FindDescendant("drawn").Get();
        if (hangs->LocalPosition() != Vec3(0)) std::swap(hangs, aside);
        EXPECT_EQ(hangs->LocalPosition(), Vec3(0)) << where;
        const Vec3 before = aside->LocalPosition();
        EXPECT_NE(before, Vec3(0)) << where;
        StepSeconds(0.5);
        EXPECT_EQ(aside->LocalPosition(), before) << where;
        Shot(where + "." + language);
    };
    // In the capital they arrive a few steps apart, and she walks up to stand at his left, as her camera sees them,
    // and takes a step ahead, which turns her camera back the way it looked.
    duet.First([&] { WalkBesideThePartner(*this, duet, {{-0.8f, -0.3f}, {-0.7f, 0}}); });
    duet.Both([&] {
        // On a wide screen the main screen's icons leave the middle, over her head, clear.
        Resize(kWideScreen);
        expectPlatesApart("capital");
    });

    duet.First([&] {
        Tap("01_hud_menu_room");
        Tap("ui_choose_room/btnCreateRoom");
        Tap("ui_create_room/btnCreateRoom");
        WaitForScene(SceneType::Wait);
    });
    duet.Second([&] {
        Tap("01_hud_menu_room");
        TapText("快来和我跳舞");
        WaitForScene(SceneType::Wait);
    });
    duet.Both([&] { expectPlatesApart("room"); });
}

// At 1280x720 the main screen's buttons and their count-downs stand over the square's middle. She walks up to stand
// just ahead of him and to his left, so that he stands nearest her camera and his plate, where it hangs, lies on the
// Group Buy button's count-down: it stands clear of the main screen in full sight, a short way from where it hangs,
// rather than fade under it.
TEST_F(Journey, NamePlateOfThePlayerInFrontStandsClearOfTheMainScreen) {
    ChooseLanguage(Duet::IsSecondProcess() ? Language::Chinese : Language::English);
    Duet duet(*this, TwoOfAClub);
    duet.First([&] {
        WalkBesideThePartner(*this, duet, {{-0.6f, 0.3f}, {-0.6f, 0.8f}});
        // Once the welcome that scrolls over the square has passed.
        WaitUntil([] { return !IsShown("ui_message_marquee/root"); }, 40);
        StepSeconds(1);
        const std::vector<Billboard_Player*> plates = PlatesOfTheTwo(duet);
        ASSERT_EQ(plates.size(), 2u);
        ASSERT_EQ(plates.front(), Plates().FindPlayerBillboard(duet.PartnerId()).Get()) << "he stands nearest";
        EXPECT_THAT(PlatesOutOfSight(plates), IsEmpty());
        EXPECT_THAT(PlatesOverInterface(), IsEmpty());
        EXPECT_THAT(PlatesOverPlates(), IsEmpty());
        // Aside from where it hangs, with room to spare from the main screen, by no more than its own breadth and
        // twice its height and the gap it leaves, and as much farther as that room.
        const Node& plate = plates.front()->GetNode();
        const std::optional<Rect> seen = SeenPlateRect(plate);
        ASSERT_TRUE(seen);
        EXPECT_THAT(InterfaceNear(plate, kRoomFromTheInterface), IsEmpty());
        const Camera& eye = *plates.front()->FacedCamera();
        const Vec2 aside =
            Vec2(eye.WorldToScreen(plate.FindDescendant("drawn")->Position()) - eye.WorldToScreen(plate.Position()));
        EXPECT_GT(glm::length(aside), 0) << "where it hangs, it meets the main screen";
        EXPECT_LE(std::abs(aside.x), seen->width + kGapBeside + kRoomFromTheInterface);
        EXPECT_LE(std::abs(aside.y), 2 * seen->height + kGapBeside + kRoomFromTheInterface);
    });
    duet.Both([&] { Shot(duet.IsFirst() ? "in front.en" : "in front.zh"); });
}

/// On this player's screen, her own plate seen over the head of the partner, who stands farther off, by more than a few
/// pixels, as "'Stella' over Orion's head by 15 px", or farther aside from where it hangs than its reach, as "'Stella'
/// 140 px aside".
std::vector<std::string> OwnPlateOverTheFartherHead(const Duet& duet) {
    SceneBase& scene = *AppInterface::SceneModule->CurrentScene();
    const Billboard_Player& own = *Plates().FindPlayerBillboard(OwnId());
    const std::string name = LabelOf(OwnId()).PlainText();
    const std::optional<Rect> plate = SeenPlateRect(own.GetNode());
    if (!plate) return {fmt::format("'{}' not in full sight", name)};
    const Camera& eye = *own.FacedCamera();
    std::vector<std::string> found;
    const Vec2 aside = Vec2(eye.WorldToScreen(own.GetNode().FindDescendant("drawn")->Position()) -
                            eye.WorldToScreen(own.GetNode().Position()));
    // Besides the gap, the margin that it looks for, and its slant.
    constexpr float kSlack = kGapBeside + 4;
    if (std::abs(aside.x) > plate->width + kSlack || std::abs(aside.y) > 2 * plate->height + kSlack)
        found.push_back(fmt::format("'{}' {:.0f} px aside", name, glm::length(aside)));
    const ScenePlayer& partner = *scene.FindPlayer(duet.PartnerId());
    if (const std::optional<Rect> head = HeadRect(own, partner.Model())) {
        const Vec2 shared = glm::min(plate->Max(), head->Max()) - glm::max(plate->Min(), head->Min());
        // The tips of a swinging plait or tail may reach a few pixels past where the game finds the head.
        if (shared.x > kGapBeside && shared.y > kGapBeside)
            found.push_back(fmt::format("'{}' over {}'s head by {:.0f} px", name, LabelOf(duet.PartnerId()).PlainText(),
                                        std::min(shared.x, shared.y)));
    }
    return found;
}

/// Until the player's own plate has stood in full sight in one place for a second. As her camera turns back after a walk,
/// the place beside her where her plate first stands may come to meet the head of the player farther off, a second or so
/// later as the machine is busy, and the plate fades across, once, to the other side of her.
void WaitForTheOwnPlateToStandStill(Journey& journey) {
    Vec3 last(std::numeric_limits<float>::max());
    double since = 0;
    journey.WaitUntil([&] {
        const Billboard_Player& own = *Plates().FindPlayerBillboard(OwnId());
        const Vec3 at = own.GetNode().FindDescendant("drawn")->LocalPosition();
        const float alpha = own.GetNode().FindDescendant("lbl_Name")->GetComponent<Label>()->FinalAlpha();
        const double now = Engine::Time::Now();
        if (alpha < 0.95f || glm::distance(at, last) > 1) {
            last = at;
            since = now;
        }
        return now - since >= 1;
    });
}

// In the club base each of two players stands a few steps behind the other in turn, as her camera looks, so that his
// head, farther off, is drawn where her own plate hangs over her: her plate stands clear of his head and of his plate,
// within its reach, rather than lie over his head (by 8 to 22 px, 2 to 4 m behind him), and both plates stay in full
// sight, clear of each other, in English and in Chinese.
TEST_F(Journey, OwnNamePlateInTheClubBaseStandsClearOfTheHeadOfAPlayerFartherOff) {
    ChooseLanguage(Duet::IsSecondProcess() ? Language::Chinese : Language::English);
    Duet duet(*this, TwoOfAClub);
    duet.Both([&] {
        Clients().CRoom().SendMsgQuickEnterRoom(ERoomType::ERoomType_DanceTroupe);
        WaitForScene(SceneType::DanceClub);
        WaitFor("ui_help_image_text");
        Tap("ui_help_image_text/btnClose");
        WaitForGone("ui_help_image_text");
    });
    const auto standBehind = [&] {
        for (const float behind : {2.0f, 3.0f, 4.0f}) {
            WalkBesideThePartner(*this, duet, {{0, -behind - 0.5f}, {0, -behind}});
            WaitUntil([&] { return PlatesOfTheTwo(duet).size() == 2 && !IsShown("ui_message_marquee/root"); }, 40);
            WaitForTheOwnPlateToStandStill(*this);
            const std::string where = fmt::format("{} m behind", behind);
            EXPECT_THAT(OwnPlateOverTheFartherHead(duet), IsEmpty()) << where;
            EXPECT_THAT(PlatesOutOfSight(PlatesOfTheTwo(duet)), IsEmpty()) << where;
            EXPECT_THAT(PlatesOverPlates(), IsEmpty()) << where;
            EXPECT_THAT(PlatesOverInterface(), IsEmpty()) << where;
        }
        Shot(duet.IsFirst() ? "behind.en" : "behind.zh");
    };
    duet.First(standBehind);
    duet.Second(standBehind);
}

}  // namespace

namespace {

// Twenty stand in a huddle, as in the thick of a crowd, too close for every plate to find a clear place. Once they
// have found their places, those that found none look no more while nothing there moves; and once one of them steps
// aside, they look again.
TEST_F(Journey, NamePlatesThatFindNoClearPlaceLookAgainOnceSomethingMoves) {
    Start();
    UIManager::CleanAllWnd();
    SampleStage stage;
    MakeSceneCamera(stage.camera);
    std::vector<Node*> huddle;
    for (uint32_t i = 0; i < 20; ++i) {
        Node& head = Node::Create(fmt::format("head {}", i));
        head.SetParent(World::Current().Find("SceneRoot"));
        head.SetPosition({0.12f * float(i % 5) - 0.24f, 1.5f + 0.05f * float(i / 5), -0.1f * float(i)});
        Plates().ShowPlayerBillboard(Somebody(i + 1, fmt::format("Dancer {}", i + 1)), head);
        huddle.push_back(&head);
    }
    StepSeconds(1);
    const auto looksIn = [&](int frames) {
        size_t looks = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            looks += Plates().LastLaying().lookedForAPlace;
        }
        return looks;
    };
    EXPECT_EQ(looksIn(40), 0u);
    huddle[7]->SetPosition(huddle[7]->Position() + Vec3(0.3f, 0, 0));
    EXPECT_GT(looksIn(8), 0u);
    Shot("huddle");
}

// Five dancers stand in a queue, one right behind another, as in the thick of a crowd: each plate but the nearest has
// its nearer ones in its way, the farthest all four, and each still finds a place of its own.
TEST_F(Journey, NamePlatesOfAQueueOfDancersEachFindAPlace) {
    Start();
    UIManager::CleanAllWnd();
    SampleStage stage;
    MakeSceneCamera(stage.camera);
    const char* const names[] = {"Mia Bloom", "Nova Whirl", "Coco Moon", "Lumi Spark", "Tilly Twirl"};
    for (uint32_t i = 0; i < 5; ++i) {
        const Vec3 at{0.15f * float(i % 2), 0, -0.5f * float(i)};
        Plates().ShowPlayerBillboard(Somebody(i + 1, names[i]), stage.AddDancer(at, "idle").FindDescendant(kHead));
    }
    StepSeconds(1);
    EXPECT_THAT(PlatesOverPlates(), IsEmpty());
    Shot("queue");
}

}  // namespace
