// Pets on the pet island: catching an egg with a glove, picking a tool chest, and a carried pet that another player
// sees in the capital.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "commons/items/ClientItem.h"
#include "core/effects/FollowPosition.h"
#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/Text.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "features/pet/ClientPet.h"
#include "features/pet/PetMessages.h"
#include "features/pet/scene/ScenePet.h"
#include "features/room/ClientRoom.h"
#include "features/room/ClientRoomData.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/pet/Pets.h"
#include "sandbox/room/Company.h"
#include "scene/ISceneModule.h"
#include "scene/ScenePlayer.h"
#include "scene/SceneTree.h"
#include "scene/camera/SceneCameraController.h"
#include "scene/things/PickUpEvents.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/PlatesOverInterface.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/billboard/Billboard.h"

namespace Modules {
namespace {

using namespace Testing;
using namespace Network;

constexpr uint8_t kKitten = 2;
constexpr uint32_t kStrawGlove = 3101, kVelvetGlove = 3102;

/// Holds a ticket for the day, two straw gloves and one of velvet, and owns a kitten at full star.
void ReadyForTheIsland(Sandbox::Game& game, Sandbox::Role& role) {
    game.State<Sandbox::Company>().isExpected = false;
    Sandbox::Pets& pets = role.Section<Sandbox::Pets>();
    pets.ticketEnd = game.NowSeconds() + 3600;
    pets.pets = {{kKitten, 4, 6, 0, 80, 0, "Puff"}};
    Sandbox::Grant(game, role, {{kStrawGlove, 2, -1}, {kVelvetGlove, 1, -1}});
}

Handle<ScenePet> Island() {
    return AppInterface::SceneModule->CurrentScene().As<ScenePet>();
}

/// Where a player stands to reach what lies on that point of the stage.
Vec3 BesideEgg(uint16_t point) {
    const Handle<Node> node = Island()->StageUtilityRoot()->Find("UnitAction/Pet/" + std::to_string(point) + "/Near");
    return node->Position();
}

size_t ChestsShown() {
    size_t shown = 0;
    for (const auto& [number, point] : Island()->CollectPoints()) shown += point->model ? 1 : 0;
    return shown;
}

void EnterTheIsland(Journey& journey) {
    Clients().CRoom().SendMsgQuickEnterRoom(Common::ERoomType::ERoomType_Pet);
    journey.WaitForScene(Common::SceneType::ElfCity);
    journey.WaitFor("ui_pet_room/labRoomNum");
}

/// What a player sees of the buttons on that path: the face of each, and the characters of each caption and count.
std::vector<std::pair<std::string, Engine::Rect>> Drawn(std::string_view path,
                                                        std::initializer_list<const char*> buttons) {
    std::vector<std::pair<std::string, Engine::Rect>> drawn;
    for (const char* button : buttons) {
        const std::string buttonPath = std::string(path) + "/" + button;
        const std::vector<Node*> nodes = FindNodes(buttonPath);
        if (nodes.empty()) {
            ADD_FAILURE() << buttonPath << " is not shown";
            continue;
        }
        // A button made of a stack is the face that it stacks the rest on.
        const Node* face = nodes.front();
        if (!face->GetComponent<Engine::Frame>()) face = face->Children().front();
        drawn.emplace_back(button, ScreenRect(*face->GetComponent<Engine::Frame>()));
        for (const Engine::Label* label : ShownLabels(buttonPath))
            if (const auto text = TextRect(*label)) drawn.emplace_back("'" + label->PlainText() + "'", *text);
    }
    return drawn;
}

/// Each piece of `ours` that lies on one of `theirs`, as "'Change' over 'Handbook'".
std::vector<std::string> Collisions(const std::vector<std::pair<std::string, Engine::Rect>>& ours,
                                    const std::vector<std::pair<std::string, Engine::Rect>>& theirs) {
    std::vector<std::string> found;
    for (const auto& [name, rect] : ours)
        for (const auto& [otherName, other] : theirs)
            if (rect.Overlaps(other)) found.push_back(name + " over " + otherName);
    return found;
}

TEST_F(Journey, PetsOnTheIslandCatchAnEggAndPickAChest) {
    LogIn(ReadyForTheIsland);
    EnterTheIsland(*this);
    ASSERT_TRUE(Island());
    EXPECT_EQ(Island()->CollectPoints().size(), 6u);
    WaitUntil([] { return ChestsShown() == 3 && Clients().CRoom().AllEggPoint().size() == 3; });
    Shot("island");

    // Near an egg the catching panel offers the egg's gloves, the straw one first.
    const uint16_t eggPoint = Clients().CRoom().AllEggPoint().begin()->first;
    Island()->ClickMoveTo(BesideEgg(eggPoint));
    WaitFor("eggCatch/btnCatch");
    EXPECT_TRUE(Shows("x2", "eggCatch")) << Text("eggCatch");
    Tap("eggCatch/btnChange");
    WaitFor("eggCatch/gloveRoot");
    Shot("gloves");
    Tap("eggCatch/gloveArray/glove1");
    WaitForGone("eggCatch/gloveRoot");
    EXPECT_TRUE(Shows("x1", "eggCatch"));

    // The catch walks to the egg and sends the point and the velvet glove; the glove is used up.
    Tap("eggCatch/btnCatch");
    WaitUntil([&] { return !sandbox.Received<GameMsg_C2S_Sprite_Catch>().empty(); }, 20);
    const auto catches = sandbox.Received<GameMsg_C2S_Sprite_Catch>();
    EXPECT_EQ(catches.front().m_nPoint, eggPoint);
    EXPECT_EQ(catches.front().m_nGloveType, 2);
    WaitForGone("eggCatch/btnCatch");
    WaitUntil([] { return Clients().CItem().GetItemAllCount(kVelvetGlove) == 0; });
    EXPECT_FALSE(Clients().CRoom().AllEggPoint().contains(eggPoint));
    WaitFor("ui_item_reward");
    Shot("caught");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");

    // Walking up to a chest shows the pick button with the day's picks; the chest opens and its items come.
    const uint16_t chestPoint = Clients().CRoom().AllPetCollectPoint().begin()->first;
    const Vec3 chest = Island()->CollectPoints().find(chestPoint)->second->root->Position();
    Island()->ClickMoveTo(chest + Vec3(0, 0, 0.8f));
    WaitFor("ui_scene_common/btnPickup");
    EXPECT_EQ(Island()->NearbyPoint(), chestPoint);
    EXPECT_TRUE(Shows("0/10", "btnPickup"));
    Tap("ui_scene_common/btnPickup");
    WaitForGone("ui_scene_common/btnPickup");
    StepSeconds(1);
    Shot("opening");
    WaitFor("ui_item_reward");
    EXPECT_EQ(Clients().CPet().PickToolChestCount, 1);
    EXPECT_TRUE(Shows(Utility::Text::FormatLocalized("采集成功，剩余采集次数{0}/{1}", 9, 10)));
    EXPECT_EQ(ChestsShown(), 2u);
    // The tip of the picks left stands clear below the window's rim.
    StepSeconds(0.3);
    const Engine::Rect tip = ScreenRect(*Find("ui_message_tips/BG").GetComponent<Engine::Frame>());
    const Engine::Rect box = ScreenRect(*Find("ui_item_reward/frame").GetComponent<Engine::Frame>());
    EXPECT_LE(tip.Max().y, box.y) << "the tip over the window";
    EXPECT_GE(tip.y, 0) << "the tip off the screen";
    Shot("picked");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Sprite_PickToolChest>().front().m_nPoint, chestPoint);
}

// The island's buttons stand apart in either language: its pet entries clear of the main screen's icons that it keeps
// at the top right and of their captions, and the catching panel by an egg clear of them all.
// The ranks and the mall, opened on the island, take its screen and the scene's buttons away while they are open and
// give them back as they were.
TEST_F(Journey, PetsIslandScreenGoesUnderWindowsThatCoverTheScreen) {
    LogIn(ReadyForTheIsland);
    EnterTheIsland(*this);
    for (const UI::UIFlag window : {UI::UIFlag::ui_rank, UI::UIFlag::ui_mall})
        ExpectCoveredBy(window, {"ui_pet_room", "ui_scene_common", "ui_joystick"});
}

TEST_F(Journey, PetsIslandButtonsStandApart) {
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn(ReadyForTheIsland);
        EnterTheIsland(*this);
        WaitUntil([] { return ChestsShown() == 3 && Clients().CRoom().AllEggPoint().size() == 3; });
        const auto entries = Drawn("ui_pet_room", {"btnWeiYang", "btnFuDan", "btnGongFang", "btnPeiFang", "btnTuJian",
                                                   "btnStorage", "btnMall", "btnExchange", "btnHelp"});
        std::vector<std::pair<std::string, Engine::Rect>> icons;
        const std::vector<Node*> captions = FindNodes("ui_pet_room/topRightRoot/txtName");
        ASSERT_GE(captions.size(), 4u);
        for (const Node* caption : captions) {
            const Engine::Label& label = *caption->GetComponent<Engine::Label>();
            icons.emplace_back("'" + label.PlainText() + "'", ScreenRect(*caption->GetComponent<Engine::Frame>()));
            icons.emplace_back(caption->Parent()->Name(),
                               ScreenRect(*caption->Parent()->GetComponent<Engine::Frame>()));
        }
        EXPECT_THAT(Collisions(entries, icons), testing::IsEmpty());

        Island()->ClickMoveTo(BesideEgg(Clients().CRoom().AllEggPoint().begin()->first));
        WaitFor("eggCatch/btnCatch");
        StepSeconds(0.5);
        const auto catchButton = Drawn("eggCatch", {"btnCatch"}), change = Drawn("eggCatch", {"btnChange"});
        for (const auto* panel : {&catchButton, &change}) {
            EXPECT_THAT(Collisions(*panel, entries), testing::IsEmpty());
            EXPECT_THAT(Collisions(*panel, icons), testing::IsEmpty());
        }
        EXPECT_TRUE(Shows(Localize("更换"), "eggCatch/btnChange"));
        EXPECT_THAT(Collisions(change, catchButton), testing::IsEmpty());
        Shot(language == Language::English ? "en" : "zh");
    }
}

// The island's camera looks down on the chests and eggs, so a plate that turned to where the camera stands was drawn
// aslant towards the screen's sides. All round her, every plate on the screen is drawn level, and one that the
// screen's edge would cut comes onto the screen, where it hangs within its reach of it.
TEST_F(Journey, PetsIslandPlatesAreLevelAcrossTheScreen) {
    LogIn(ReadyForTheIsland);
    EnterTheIsland(*this);
    WaitUntil([] { return ChestsShown() == 3 && Clients().CRoom().AllEggPoint().size() == 3; });
    StepSeconds(1);
    std::vector<std::string> found;
    for (int turn = 0; turn < 10; ++turn) {
        for (std::string& one : TiltedPlates()) found.push_back(fmt::format("turn {}: {}", turn, one));
        for (std::string& one : PlatesCutByTheScreen()) found.push_back(fmt::format("turn {}: {}", turn, one));
        if (turn == 0) Shot("plates");
        Drag("cameraCtrlObj", {120, 0});
        StepSeconds(0.5);
    }
    EXPECT_THAT(found, testing::IsEmpty());
}

/// Where the scene's camera draws the model, from its skins' vertices as they are posed; none while any of it lies
/// behind the camera, or off the screen.
std::optional<Engine::Rect> PictureOnScreen(const Node& model) {
    const Engine::Camera& camera = *World::Current().Find("SceneRoot/SceneCamera")->GetComponent<Engine::Camera>();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (Engine::SkinnedMeshRenderer* skin : model.GetComponentsInTree<Engine::SkinnedMeshRenderer>()) {
        if (!skin->IsEnabled() || !skin->mesh) continue;
        const Engine::Mesh& mesh = skin->ShapedMesh();
        const bool followsBones = !skin->bones.empty() && mesh.skin.size() == mesh.vertices.size();
        const std::span<const Engine::AffineRows> pose =
            followsBones ? skin->Pose() : std::span<const Engine::AffineRows>();
        for (size_t index = 0; index < mesh.vertices.size(); ++index) {
            const Engine::Vec4 vertex(mesh.vertices[index].position, 1);
            Vec3 world(0);
            if (followsBones) {
                for (int k = 0; k < 4; ++k) {
                    const Engine::AffineRows& rows = pose[mesh.skin[index].joints[k]];
                    world += mesh.skin[index].weights[k] *
                             Vec3(glm::dot(rows[0], vertex), glm::dot(rows[1], vertex), glm::dot(rows[2], vertex));
                }
            } else {
                world = Vec3(skin->GetNode().WorldMatrix() * vertex);
            }
            const Vec3 pixel = camera.WorldToScreen(world);
            if (pixel.z <= 0) return std::nullopt;
            low = glm::min(low, Vec2(pixel));
            high = glm::max(high, Vec2(pixel));
        }
    }
    if (!(low.x < high.x && low.y < high.y) || low.x < 0 || low.y < 0 || high.x > camera.PixelSize().x ||
        high.y > camera.PixelSize().y)
        return std::nullopt;
    return Engine::Rect::FromCorners(low, high);
}

/// Each plate of an egg or a chest seen over the picture of another egg on the screen, as "'Pet Chest' (chest 4)
/// over egg 3".
std::vector<std::string> PlatesOverEggs() {
    std::vector<std::pair<std::string, Engine::Rect>> plates;
    const auto seen = [&](const std::string& what, const Handle<UI::Billboard_Model>& plate) {
        if (!plate) return;
        if (const auto rect = SeenPlateRect(plate->GetNode())) {
            const auto label = plate->GetNode().GetComponentInTree<Engine::Label>();
            plates.emplace_back(fmt::format("'{}' ({})", label->PlainText(), what), *rect);
        }
    };
    for (const auto& [number, point] : Island()->CollectPoints()) {
        if (point->model) seen(fmt::format("chest {}", number), point->modelBillBoard);
    }
    std::vector<std::pair<uint16_t, Engine::Rect>> eggs;
    for (const auto& [number, kind] : Clients().CRoom().AllEggPoint()) {
        for (const Node* egg :
             Island()->StageUtilityRoot()->Find("UnitAction/Pet/" + std::to_string(number))->Children()) {
            if (!egg->IsActiveSelf() || !egg->GetComponentInTree<Engine::SkinnedMeshRenderer>()) continue;
            if (const auto picture = PictureOnScreen(*egg)) eggs.emplace_back(number, *picture);
            for (const Node* plate : World::Current().Find("UIRoot/SceneBillboard/Panel")->Children()) {
                const auto follow = plate->GetComponent<Common::FollowPosition>();
                if (plate->IsActiveSelf() && follow && follow->targetTrans.Get() == egg)
                    seen(fmt::format("egg {}", number), plate->GetComponent<UI::Billboard_Model>());
            }
        }
    }
    std::vector<std::string> found;
    for (const auto& [what, plate] : plates) {
        for (const auto& [number, egg] : eggs) {
            const Vec2 shared = glm::min(plate.Max(), egg.Max()) - glm::max(plate.Min(), egg.Min());
            if (shared.x > 2 && shared.y > 2 && what.find(fmt::format("(egg {})", number)) == std::string::npos)
                found.push_back(fmt::format("{} over egg {}", what, number));
        }
    }
    return found;
}

// The island's camera looks down on its eggs and chests, and a chest's plate, drawn over the scene, lay on an egg that
// stood behind the chest, most of all by one egg looking across to another. All round her, where she comes in and by
// each egg, no plate of an egg or a chest lies over another egg, in either language.
TEST_F(Journey, PetsIslandPlatesLeaveTheEggsInSight) {
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn(ReadyForTheIsland);
        EnterTheIsland(*this);
        WaitUntil([] { return ChestsShown() == 3 && Clients().CRoom().AllEggPoint().size() == 3; });
        StepSeconds(1);
        std::vector<std::string> found;
        const auto lookRound = [&](const std::string& where) {
            for (int turn = 0; turn < 36; ++turn) {
                for (const std::string& one : PlatesOverEggs())
                    found.push_back(fmt::format("{}, turned {} times: {}", where, turn, one));
                Drag("cameraCtrlObj", {40, 0});
                StepSeconds(0.3);
            }
        };
        lookRound("where she came in");
        std::vector<uint16_t> eggs;
        for (const auto& [number, kind] : Clients().CRoom().AllEggPoint()) eggs.push_back(number);
        for (const uint16_t number : eggs) {
            Island()->ClickMoveTo(BesideEgg(number));
            StepSeconds(4);
            lookRound(fmt::format("by egg {}", number));
        }
        EXPECT_THAT(found, testing::IsEmpty());
    }
}

// A chest is picked where the player taps it: she walks to its front, and the pick button comes.
/// The camera turns about her at the distance it has, the wheel takes it from 1 to 16 and no farther, and the
/// hatchery, where it stands between them, pulls it in until it is turned clear again.
TEST_F(Journey, PetsIslandCameraTurnsAtItsDistanceAndZoomsWithinItsLimits) {
    constexpr Vec2 kOverTheScene{400, 250};
    constexpr float kDrag = 120;
    /// Degrees for each unit of a drag, unless the settings say otherwise.
    constexpr float kDragSpeed = 0.3f;
    LogIn(ReadyForTheIsland);
    EnterTheIsland(*this);
    SceneCameraController& orbit = *Island()->CameraCtrl();
    const auto shown = [&] { return glm::distance(orbit.CameraTrans->Position(), orbit.TargetTrans->Position()); };
    const auto turn = [&](int drags) {
        for (int i = 0; i < std::abs(drags); ++i) {
            Drag("cameraCtrlObj", {drags > 0 ? kDrag : -kDrag, 0});
        }
        StepSeconds(1);
    };
    const auto wheel = [&](float notches) {
        Engine::Input::Current().Push(Engine::PointerEvent{kOverTheScene});
        Engine::Input::Current().Push(Engine::WheelEvent{{0, notches}});
        Step();
    };
    StepSeconds(1);
    ASSERT_FLOAT_EQ(orbit.Distance(), 8);

    // Away from the hatchery, a turn keeps the distance.
    const float yaw = orbit.MouseX();
    turn(2);
    EXPECT_NEAR(orbit.MouseX() - yaw, 2 * kDrag * kDragSpeed, 0.5f);
    EXPECT_NEAR(shown(), 8, 0.05f);

    // The wheel's limits, at their edges.
    wheel(-10);
    EXPECT_FLOAT_EQ(orbit.Distance(), 16);
    wheel(-1);
    EXPECT_FLOAT_EQ(orbit.Distance(), 16);
    StepSeconds(0.5);
    EXPECT_NEAR(shown(), 16, 0.05f);
    wheel(20);
    EXPECT_FLOAT_EQ(orbit.Distance(), 1);
    wheel(1);
    EXPECT_FLOAT_EQ(orbit.Distance(), 1);
    StepSeconds(0.5);
    EXPECT_NEAR(shown(), 1, 0.05f);
    wheel(-20);
    ASSERT_FLOAT_EQ(orbit.Distance(), 16);

    // Turned towards the hatchery, the camera stops in front of it, whatever the wheel says, and goes back out to the
    // wheel's distance once it is turned clear.
    turn(-5);
    const Vec3 target = orbit.TargetTrans->Position();
    const Vec3 camera = orbit.CameraTrans->Position();
    EXPECT_LT(shown(), 8);
    EXPECT_FALSE(Engine::CastRay({target, Normalized(camera - target)}, shown(), 1u << SceneTree::kCapitalLayer))
        << "the camera stands in the hatchery";
    Shot("in front of the hatchery");
    wheel(-3);
    EXPECT_FLOAT_EQ(orbit.Distance(), 16);
    turn(5);
    StepSeconds(5);
    EXPECT_NEAR(shown(), 16, 0.2f);
    Shot("turned clear");
}

TEST_F(Journey, PetsTappedChestWalksThePlayerToIt) {
    LogIn(ReadyForTheIsland);
    EnterTheIsland(*this);
    WaitUntil([] { return ChestsShown() == 3; });
    const Camera& camera = *AppInterface::SceneModule->SceneCamera();
    const auto onScreen = [&](const Vec3& point) { return Vec2(camera.WorldToScreen(point)); };
    // The chest in view whose tap the player herself does not stand in the way of.
    const ScenePet::CollectPointData* chest = nullptr;
    for (int turn = 0; !chest; ++turn) {
        ASSERT_LT(turn, 12) << "no chest comes into view";
        for (const auto& [number, point] : Island()->CollectPoints()) {
            const Vec2 at = onScreen(point->root->Position() + Vec3(0, 0.3f, 0));
            // Clear of the stick, the chat and the island's buttons.
            const bool inTheOpen = at.x > 260 && at.x < 960 && at.y > 220 && at.y < 600;
            if (!point->model || !inTheOpen) continue;
            const Engine::Ray ray = camera.ScreenToRay(at);
            const auto hit = Engine::CastRay(ray, 500);
            if (hit && &hit->collider->GetNode() == &*point->root) chest = point.get();
        }
        if (!chest) Drag("cameraCtrlObj", {-160, 0});
        StepSeconds(0.5);
    }
    EXPECT_FALSE(IsShown("ui_scene_common/btnPickup"));
    TapAt(onScreen(chest->root->Position() + Vec3(0, 0.3f, 0)));
    WaitFor("ui_scene_common/btnPickup");
    EXPECT_FALSE(IsShown("ui_interactive")) << "the tap opened a player's menu";
    EXPECT_EQ(Island()->NearbyPoint(), chest->pos);
    EXPECT_LT(glm::distance(Island()->SelfPlayer()->Model().Position(), chest->root->Position()), 1.5f);
    Shot("walked to the chest");
}

// A chest is in reach within 1.5 of its point, and not farther, from wherever she comes. A player who walks up to one
// with the camera behind her sees it go behind her legs about 2 from its point, before she is there.
TEST_F(Journey, PetsChestIsInReachWithinOneAndAHalfOfItsPoint) {
    LogIn(ReadyForTheIsland);
    EnterTheIsland(*this);
    WaitUntil([] { return ChestsShown() == 3; });
    const uint16_t number = Clients().CRoom().AllPetCollectPoint().begin()->first;
    const Vec3 chest = Island()->CollectPoints().find(number)->second->root->Position();
    const auto from = [&] { return glm::distance(Island()->SelfPlayer()->Model().Position(), chest); };
    // From the island's side of the chest, where the meadow is, straight and aslant.
    const float inland = std::atan2(-chest.x, -chest.z);
    for (const float side : {-50.0f, 0.0f, 50.0f}) {
        const float angle = inland + glm::radians(side);
        const Vec3 out(std::sin(angle), 0, std::cos(angle));
        for (const auto& [distance, inReach] :
             {std::pair(2.0f, false), std::pair(1.55f, false), std::pair(1.45f, true), std::pair(1.55f, false)}) {
            SCOPED_TRACE(fmt::format("{} from chest {} at {} degrees", distance, number, side));
            Island()->ClickMoveTo(chest + distance * out);
            StepSeconds(2.5);
            ASSERT_NEAR(from(), distance, 0.02f);
            EXPECT_EQ(IsShown("ui_scene_common/btnPickup"), inReach);
            EXPECT_EQ(Island()->NearbyPoint(), inReach ? std::optional(number) : std::nullopt);
        }
    }
}

/// Where the egg on that point lies.
Vec3 EggAt(uint16_t point) {
    return Island()->StageUtilityRoot()->Find("UnitAction/Pet/" + std::to_string(point))->Position();
}

float FromEgg(uint16_t point) {
    return glm::distance(Island()->SelfPlayer()->Model().Position(), EggAt(point));
}

/// Walks onto the egg as a player does by the stick: a finger held on it and turned, frame by frame, towards the egg
/// from where the camera looks, until she stands on its point; then the finger lifts.
void WalkByTheStickOnto(Journey& journey, uint16_t point) {
    constexpr int kFinger = 5;
    constexpr float kPush = 50;
    const Vec2 stick = ScreenCenter(journey.Find("joystickObj"));
    const auto aim = [&] {
        const Vec3 look = AppInterface::SceneModule->SceneCamera()->GetNode().Forward();
        const Vec3 ahead = Normalized(Vec3(look.x, 0, look.z));
        const Vec3 right = glm::cross(kUp, ahead);
        const Vec3 way = EggAt(point) - Island()->SelfPlayer()->Model().Position();
        return stick + kPush * Normalized(Vec2(glm::dot(way, right), glm::dot(way, ahead)));
    };
    Input::Current().Push(TouchEvent{kFinger, TouchPhase::Began, stick});
    journey.Step();
    // The meadow is flat: she stands on the point where she is this near it.
    for (int frame = 0; FromEgg(point) > 0.4f; ++frame) {
        ASSERT_LT(frame, 600) << "she did not reach the egg; she stands " << FromEgg(point) << " from it";
        Input::Current().Push(TouchEvent{kFinger, TouchPhase::Moved, aim()});
        journey.Step();
    }
    Input::Current().Push(TouchEvent{kFinger, TouchPhase::Ended, stick});
    journey.Step();
}

// Walking onto an egg by the stick brings its Catch panel, from whichever side she comes, and the panel stays while she
// stands by it: a window over the scene that takes the scene's buttons away while it is open, the camera's or the
// ranks', gives the panel back when it closes. It comes within 1.5 of the egg's point, and not farther.
TEST_F(Journey, PetsEggWalkedOntoByTheStickBringsItsCatchPanel) {
    LogIn(ReadyForTheIsland);
    EnterTheIsland(*this);
    WaitUntil([] { return Clients().CRoom().AllEggPoint().size() == 3; });
    uint16_t point = 0;
    for (const auto& [eggPoint, egg] : Clients().CRoom().AllEggPoint()) {
        point = eggPoint;
        for (const float side : {0.0f, 100.0f, 200.0f}) {
            SCOPED_TRACE(fmt::format("egg {} from {} degrees", point, side));
            Island()->ClickMoveTo(EggAt(point) +
                                  4.0f * Vec3(std::sin(glm::radians(side)), 0, std::cos(glm::radians(side))));
            WaitUntil([&] { return !IsShown("eggCatch/btnCatch") && FromEgg(point) > 3.5f; });
            WalkByTheStickOnto(*this, point);
            WaitFor("eggCatch/btnCatch");
        }
    }

    Tap("BtnCamera");
    WaitFor("ui_photo_graph/btnClose");
    StepSeconds(0.5);
    EXPECT_FALSE(IsShown("eggCatch/btnCatch"));
    Tap("ui_photo_graph/btnClose");
    WaitForGone("ui_photo_graph");
    EXPECT_TRUE(IsShown("eggCatch/btnCatch")) << "after the camera, standing " << FromEgg(point) << " from the egg";
    TapText("Ranks");
    WaitFor("ui_rank/btnClose");
    Tap("ui_rank/btnClose");
    WaitForGone("ui_rank");
    EXPECT_TRUE(IsShown("eggCatch/btnCatch")) << "after the ranks, standing " << FromEgg(point) << " from the egg";

    // The edge, from where the nest's front lies.
    const Vec3 out = Normalized(BesideEgg(point) - EggAt(point));
    for (const auto& [distance, shows] : {std::pair(1.45f, true), std::pair(1.55f, false), std::pair(1.45f, true)}) {
        Island()->ClickMoveTo(EggAt(point) + distance * out);
        StepSeconds(2.5);
        ASSERT_NEAR(FromEgg(point), distance, 0.02f);
        EXPECT_EQ(IsShown("eggCatch/btnCatch"), shows) << "at " << FromEgg(point);
    }
}

// The kitten is carried from the island into the capital, where the other player sees it beside its owner.
TEST_F(Journey, PetsCarriedIntoTheCapitalAreSeenByAnother) {
    Duet duet(*this, [](Sandbox::Game& game, Sandbox::Role& role) {
        if (role.name == Duet::kFirstName) ReadyForTheIsland(game, role);
        game.State<Sandbox::Company>().isExpected = false;
    });
    const auto partnerRecord = [&] { return Clients().CRoom().CurrRoomData().GetRoomPlayerByID(duet.PartnerId()); };
    duet.First([&] {
        EnterTheIsland(*this);
        StepSeconds(2);
        Clients().CPet().SendMsgPetCarry(kKitten);
        WaitUntil([] { return Clients().CPet().CarryPetID == kKitten; });
        WaitUntil([] {
            const Handle<ScenePlayer> self = Island()->SelfPlayer();
            return self && self->PetMode();
        });
        Shot("carrying on the island");
        Clients().CRoom().SendMsgQuitRoom();
        WaitForScene(Common::SceneType::Main);
    });
    duet.Second([&] {
        WaitUntil(
            [&] {
                const Handle<SceneBase> scene = AppInterface::SceneModule->CurrentScene();
                const Handle<ScenePlayer> partner = scene ? scene->FindPlayer(duet.PartnerId()) : nullptr;
                return partner && partner->PetMode();
            },
            20);
        ASSERT_TRUE(partnerRecord());
        EXPECT_EQ(partnerRecord()->m_nSpriteID, kKitten);
        EXPECT_EQ(partnerRecord()->m_strSpriteName, "Puff");
        StepSeconds(1);
        Shot("the partner's pet in the capital");
    });
    // In the capital the chat panel offers the kitten's skill, a cloud to ride, and the other player sees it.
    duet.First([&] {
        WaitFor("BtnPetSkill");
        Tap("BtnPetSkill");
        WaitUntil([] { return Clients().CPet().UsingClothSkill == Common::PetClothSkillType::Mount; });
        EXPECT_EQ(sandbox.Received<GameMsg_C2S_Sprite_UseClothSkill>().size(), 1u);
        WaitFor("UsePetSkillObj");
    });
    duet.Second([&] {
        WaitUntil([&] {
            return partnerRecord() && partnerRecord()->m_nSpriteClothSkill == Common::PetClothSkillType::Mount;
        });
        StepSeconds(1);
        Shot("the partner rides the cloud");
    });
}

}  // namespace
}  // namespace Modules
