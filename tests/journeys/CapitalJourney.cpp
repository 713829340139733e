#include <map>
#include <set>

#include "character/Player.h"
#include "character/costume/CharacterVehicle.h"
#include "commons/items/ClientClothGroups.h"
#include "commons/items/ItemMessages.h"
#include "commons/player/PlayerEvents.h"
#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/settings/SettingManager.h"
#include "data/tables/Config_t_animation_card.h"
#include "data/tables/Config_t_hud_config.h"
#include "data/tables/Config_t_scene.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/pointer/HitArea.h"
#include "features/attainment/AttainmentEvents.h"
#include "features/attainment/ClientAttainment.h"
#include "features/hud/HUDUnit.h"
#include "features/login/ClientLogin.h"
#include "features/login/ClientServer.h"
#include "features/login/LoginMessages.h"
#include "features/player/ui/UI_PhotoGraphWnd.h"
#include "features/room/ClientRoom.h"
#include "features/room/RoomBroadcastMessages.h"
#include "features/room/RoomEvents.h"
#include "features/room/RoomMessages.h"
#include "features/settings/ui/UI_AdjustSetting.h"
#include "features/vip/ClientVip.h"
#include "features/vip/VipEvents.h"
#include "net/ClientConnent.h"
#include "resources/BundleLoader.h"
#include "sandbox/bag/Bag.h"
#include "sandbox/guide/Guide.h"
#include "sandbox/room/Company.h"
#include "sandbox/room/Room.h"
#include "sandbox/server/Game.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "scene/SceneHooks.h"
#include "scene/ScenePlayer.h"
#include "scene/camera/SceneCameraController.h"
#include "scene/things/SceneCouples.h"
#include "scene/ui/UI_SceneCommonWnd.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Guide.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/PlatesOverInterface.h"
#include "tests/journeys/harness/ReadyMadeRole.h"
#include "tests/journeys/harness/SandboxProcess.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/UIModule.h"
#include "ui/billboard/Billboard_Player.h"
#include "ui/billboard/InterfaceCover.h"
#include "ui/billboard/UIBillboardManager.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::Event;
using namespace Modules::Network;
using namespace Modules::UI;
using Testing::IsShown;

constexpr uint32_t kSitting = 6101;

/// The picture that the shutter has just taken, ready to be shared.
const Testing::Exhibit kShare(UIFlag::ui_share, [](Testing::Player& player) {
    UI_PhotoGraphWnd::CreateWnd();
    player.WaitFor("ui_photo_graph/btnShutter");
    player.Tap("ui_photo_graph/btnShutter");
});

SceneBase& Scene() {
    return *AppInterface::SceneModule->CurrentScene();
}

ScenePlayer& Self() {
    return *Scene().SelfPlayer();
}

Vec3 Where(const ScenePlayer& player) {
    return player.Model().Position();
}

/// In pixels from the screen's bottom left corner.
Vec2 OnScreen(const Vec3& point) {
    const Vec3 screen = Scene().SceneCamera()->WorldToScreen(point);
    return {screen.x, screen.y};
}

bool OnTheScreen(Vec2 point) {
    return point.x > 40 && point.x < 1240 && point.y > 200 && point.y < 620;
}

std::string PathOf(HUDIconEnum icon) {
    return fmt::format("{:02}_{}", Config_t_hud_config::Instance()->GetOrder(icon), EnumName(icon));
}

/// Whether a tap there reaches the scene, rather than a window or a button of the main screen over it.
bool ReachesTheScene(Vec2 point) {
    const Hit hit = HitArea::At(point);
    return hit.node && hit.node->Name() == "cameraCtrlObj";
}

/// On the screen, clear of the windows over it, and the first thing that a tap there meets.
bool InPlainView(const Node& node, float height = 0.5f) {
    const Vec2 point = OnScreen(node.Position() + Vec3(0, height, 0));
    const auto hit = CastRay(Scene().SceneCamera()->ScreenToRay(point), 500);
    return OnTheScreen(point) && ReachesTheScene(point) && hit && &hit->collider->GetNode() == &node;
}

/// Whether the first thing that a tap there meets is somebody's avatar.
bool TapMeetsSomebody(Vec2 point) {
    const auto hit = CastRay(Scene().SceneCamera()->ScreenToRay(point), 500);
    if (!hit) return false;
    for (const auto& player : Clients().CRoom().CurrRoomData().AllPlayer()) {
        const Handle<ScenePlayer> avatar = Scene().FindPlayer(player->m_nRoleID);
        if (avatar && &hit->collider->GetNode() == &avatar->Model()) return true;
    }
    return false;
}

/// Another player whose avatar stands in plain view, clear of the windows' edges.
Handle<ScenePlayer> SomebodyInView() {
    for (const auto& player : Clients().CRoom().CurrRoomData().AllPlayer()) {
        if (player->m_nRoleID == Scene().SelfRoleID()) continue;
        const Handle<ScenePlayer> avatar = Scene().FindPlayer(player->m_nRoleID);
        if (avatar && avatar->IsLoadComplete() && InPlainView(avatar->Model(), 1)) return avatar;
    }
    return nullptr;
}

}  // namespace

TEST_F(Journey, Capital) {
    // A newcomer arrives by the entrance flight, with the controls hidden until it ends.
    LogIn([](Sandbox::Game&, Sandbox::Role& role) { Sandbox::BeginGuide(role); });
    Node& camera = Scene().SceneCamera()->GetNode();
    ASSERT_TRUE(camera.Parent());
    EXPECT_EQ(camera.Parent()->Name(), "EnterCamera");
    EXPECT_FALSE(IsShown("joystickObj"));
    const Vec3 flightStart = camera.Position();
    StepSeconds(2);
    EXPECT_GT(glm::distance(camera.Position(), flightStart), 3);
    Shot("flight");
    WaitFor("joystickObj");
    EXPECT_NE(camera.Parent()->Name(), "EnterCamera");
    ASSERT_TRUE(Scene().CameraCtrl());
    WaitFor("ui_main");
    Shot("arrived");
    SkipTheGuide(*this);

    // Everybody wears a name plate.
    WaitUntil([] { return SomebodyInView() != nullptr; });
    for (const auto& player : Clients().CRoom().CurrRoomData().AllPlayer()) {
        const Handle<Billboard_Player> plate =
            AppInterface::UIModule->BillboardManager()->FindPlayerBillboard(player->m_nRoleID);
        ASSERT_TRUE(plate) << player->m_strRoleName;
        EXPECT_THAT(plate->GetNode().FindDescendant("lbl_Name")->GetComponent<Label>()->Text(),
                    testing::EndsWith(player->m_strRoleName));
    }

    // The stick walks her the way the camera looks, and the server hears where she is.
    const auto moves = [&] { return sandbox.Received<GameMsg_C2S_PlayerMoveTo>(); };
    const Vec3 before = Where(Self());
    const Vec3 ahead = camera.Forward();
    Drag("joystickObj", {0, 60});
    const Vec3 walked = Where(Self()) - before;
    EXPECT_GT(glm::length(walked), 0.5f);
    EXPECT_GT(glm::dot(Normalized(Vec3(walked.x, 0, walked.z)), Normalized(Vec3(ahead.x, 0, ahead.z))), 0.8f);
    WaitUntil([&] { return !moves().empty(); });

    // A tap on the ground, clear of the main screen's icons, sends where she is going, and takes her there.
    const Vec3 right = 2.5f * Normalized(Vec3(camera.Right().x, 0, camera.Right().z));
    Vec3 there = Where(Self()) + right;
    for (float turn = 30; !ReachesTheScene(OnScreen(there)) || TapMeetsSomebody(OnScreen(there)); turn += 30) {
        ASSERT_LT(turn, 360) << "no bare ground round her";
        there = Where(Self()) + glm::angleAxis(glm::radians(turn), Vec3(0, 1, 0)) * right;
    }
    TapAt(OnScreen(there));
    WaitUntil([&] { return glm::distance(moves().back().m_PlayerPosition.Point(), there) < 0.3f; });
    WaitUntil([&] { return glm::distance(Where(Self()), there) < 0.3f; });

    // Dragging on the scene orbits the camera round her.
    const float orbit = Scene().CameraCtrl()->MouseX();
    Drag("cameraCtrlObj", {-250, 0});
    StepSeconds(0.5);
    EXPECT_GT(std::abs(Scene().CameraCtrl()->MouseX() - orbit), 20);
    EXPECT_LT(glm::distance(Where(Self()), there), 0.3f) << "an orbit does not walk";

    // A tap on a bench walks her to it, and she sits down once the server has agreed.
    // Somebody who strolls may stand before a bench for a while, as long as a stroller rests, until he walks on.
    const auto benchInView = [] {
        for (int seat = 1; seat < 5; ++seat) {
            if (InPlainView(*Scene().SceneRoot()->FindDescendant(fmt::format("Seat{}", seat)))) return seat;
        }
        return 0;
    };
    // Where she arrived decides which benches the camera faces, so it turns round her until one is in view.
    int seat = 0;
    for (int turn = 0; (seat = benchInView()) == 0; ++turn) {
        ASSERT_LT(turn, 16) << "no bench comes into plain view all round her";
        StepSeconds(2.5);
        if (turn % 2 == 1 && benchInView() == 0) Drag("cameraCtrlObj", {-200, 0});
    }
    Node& bench = *Scene().SceneRoot()->FindDescendant(fmt::format("Seat{}", seat));
    TapAt(OnScreen(bench.Position() + Vec3(0, 0.5f, 0)));
    WaitUntil([&] {
        const auto asked = sandbox.Received<GameMsg_C2S_ExecuteAction>();
        return !asked.empty() && asked.back().m_nActionID == kSitting && asked.back().m_nTargetRoleID == uint32_t(seat);
    });
    WaitUntil([&] { return Scene().PlayerIsInAction(Scene().SelfRoleID()); });
    StepSeconds(1);
    Shot("seated");
    // A tap on the ground, where nobody stands and no window lies, stands her up.
    Vec3 ground = bench.Position() + 3.0f * bench.Forward();
    const auto isBare = [](Vec2 point) {
        return OnTheScreen(point) && ReachesTheScene(point) && !TapMeetsSomebody(point);
    };
    for (float turn = 30; !isBare(OnScreen(ground)); turn += 30) {
        ASSERT_LT(turn, 360) << "the crowd stands all round the bench";
        ground = bench.Position() + 3.0f * (glm::angleAxis(glm::radians(turn), Vec3(0, 1, 0)) * bench.Forward());
    }
    TapAt(OnScreen(ground));
    WaitUntil([&] { return !Scene().PlayerIsInAction(Scene().SelfRoleID()); });

    // A tap on somebody opens the player menu on him.
    Handle<ScenePlayer> other;
    for (int turn = 0; !(other = SomebodyInView()); ++turn) {
        ASSERT_LT(turn, 8) << "nobody comes into view";
        Drag("cameraCtrlObj", {-200, 0});
        StepSeconds(0.5);
    }
    const std::string name = Clients().CRoom().CurrRoomData().GetPlayerByID(other->RoleID())->m_strRoleName;
    TapAt(OnScreen(Where(*other) + Vec3(0, 1, 0)));
    WaitFor("ui_interactive");
    EXPECT_EQ(Text("PlayerName"), name);
    StepSeconds(0.5);
    Shot("playerMenu");
    TapAt({1000, 360});
    WaitForGone("ui_interactive");

    // The settings: the camera's speed holds at once, the language from the next start.
    Tap(PathOf(HUDIconEnum::hud_menu_setting));
    WaitFor("ui_setting");
    Drag("sliderCamera", {300, 0});
    EXPECT_FLOAT_EQ(Scene().CameraCtrl()->DragSpeed(), SettingManager::Instance().SceneCameraDragSpeedValue());
    Tap("btnChangeLanguage");
    TapText("简体中文", "languagePop");
    WaitFor("ui_message_box/BtnOnlyOK");
    LogIn();
    WaitForText("跳舞");
    Shot("chinese");

    // The calibration quiets the capital's music while it beats, and brings it back when left.
    UI_AdjustSetting::CreateWnd();
    WaitFor("ui_adjust_setting");
    Tap("step1Start");
    WaitFor("viewStep2");
    EXPECT_EQ(AudioManager::Instance().GetBGMVolumeRatio(), 0);
    Tap("step2Close");
    WaitForGone("viewStep2");
    EXPECT_EQ(AudioManager::Instance().GetBGMVolumeRatio(), 1);
}

namespace {

constexpr uint32_t kLounge = 20001;

/// What a settled capital consists of: its bundles but the clips, the nodes under the scene root and the windows shown.
struct Settled {
    std::map<std::string, int> bundles;
    std::vector<std::string> sceneNodes;
    std::vector<std::string> windows;
    bool operator==(const Settled&) const = default;
};

Settled Look() {
    Settled look{.bundles = BundleLoader::Instance().ReferenceCounts()};
    // Those who stroll load the clip of running while they run.
    std::erase_if(look.bundles, [](const auto& bundle) { return bundle.first.starts_with("animation/"); });
    // The background music moves on to its next song as the minutes pass, holding the next song's bundle beside the
    // playing one's while it decodes: what counts is how many songs are open once none is decoding.
    int songs = 0;
    std::erase_if(look.bundles, [&](const auto& bundle) {
        if (!bundle.first.starts_with("audio/music/")) return false;
        songs += bundle.second;
        return true;
    });
    look.bundles["audio/music/"] = songs;
    // The loading window holds the picture of its next showing, chosen at random as it hides: one.
    int loadingPictures = 0;
    std::erase_if(look.bundles, [&](const auto& bundle) {
        if (!bundle.first.starts_with("image/ui_bg/bg_loading_")) return false;
        loadingPictures += bundle.second;
        return true;
    });
    look.bundles["image/ui_bg/bg_loading_"] = loadingPictures;
    for (const Handle<Node>& child : Scene().SceneRoot()->Children()) look.sceneNodes.push_back(child->Name());
    for (const UIFlag flag : EnumValues<UIFlag>()) {
        if (UIManager::ContainsShowing(flag)) look.windows.emplace_back(EnumName(flag));
    }
    std::ranges::sort(look.sceneNodes);
    return look;
}

void Settle(Testing::Player& player) {
    player.WaitForScene(SceneType::Main);
    player.WaitUntil([] {
        const auto& everybody = Clients().CRoom().CurrRoomData().AllPlayer();
        return std::ranges::all_of(everybody, [](const auto& player) {
            const Handle<ScenePlayer> avatar = Scene().FindPlayer(player->m_nRoleID);
            return avatar && avatar->IsLoadComplete();
        });
    });
    player.StepSeconds(1);
    player.WaitUntil([] { return !AudioManager::Instance().IsMusicDecoding(); });
}

}  // namespace

namespace {

float GroundDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

/// How far from the camera somebody standing there is, when they show on the screen, any of their shoulders or of
/// their name plate, more than a metre nearer the camera than the player, where they would look bigger than her, or
/// when they stand in line with her.
std::optional<float> LoomsBeforeTheCamera(const Vec3& feet) {
    const Camera& camera = *Scene().SceneCamera();
    const Vec3 eye = camera.GetNode().Position();
    const Vec3 forward = Normalized(Vec3(Where(Self()).x - eye.x, 0, Where(Self()).z - eye.z));
    const Vec3 across(forward.z, 0, -forward.x);
    const auto depth = [&](const Vec3& point) { return glm::dot(point - eye, forward); };
    const float beyond = depth(feet) - depth(Where(Self()));
    if (beyond < 1.5f && std::abs(glm::dot(feet - Where(Self()), across)) < 1.5f) return depth(feet);
    if (beyond > -1) return std::nullopt;
    for (const float side : {-0.5f, 0.f, 0.5f}) {
        for (const float height : {0.f, 1.f, 2.f}) {
            const Vec3 seen = camera.WorldToViewport(feet + side * across + Vec3(0, height, 0));
            if (seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) return depth(feet);
        }
    }
    return std::nullopt;
}

/// Notes the name plates that cover each other on the screen.
void LookAtThePlates(std::set<std::string>& faults) {
    std::vector<std::pair<std::string, Vec2>> plates;
    for (const auto& player : Clients().CRoom().CurrRoomData().AllPlayer()) {
        const Handle<Billboard_Player> plate =
            AppInterface::UIModule->BillboardManager()->FindPlayerBillboard(player->m_nRoleID);
        const Handle<ScenePlayer> avatar = Scene().FindPlayer(player->m_nRoleID);
        if (!plate || !avatar || !avatar->IsLoadComplete()) continue;
        const Vec3 seen = Scene().SceneCamera()->WorldToViewport(plate->GetNode().Position());
        if (seen.z > 0) plates.emplace_back(player->m_strRoleName, OnScreen(plate->GetNode().Position()));
    }
    constexpr Vec2 kPlateSize(48, 18);
    for (size_t i = 0; i < plates.size(); ++i) {
        for (size_t j = i + 1; j < plates.size(); ++j) {
            const Vec2 apart = glm::abs(plates[i].second - plates[j].second);
            if (apart.x < kPlateSize.x && apart.y < kPlateSize.y) {
                faults.insert(
                    fmt::format("the plates of {} and {} cover each other", plates[i].first, plates[j].first));
            }
        }
    }
}

/// Looks at the crowd once: notes who walks into the player or somebody else, looms before the camera or wears their
/// plate off their head, and whose plates cover each other, and returns how many were looked at.
int LookAtTheCrowd(std::set<std::string>& faults) {
    LookAtThePlates(faults);
    int looks = 0;
    for (const auto& player : Clients().CRoom().CurrRoomData().AllPlayer()) {
        if (player->m_nRoleID == Scene().SelfRoleID()) continue;
        const Handle<ScenePlayer> avatar = Scene().FindPlayer(player->m_nRoleID);
        if (!avatar || !avatar->IsLoadComplete()) continue;
        ++looks;
        const Vec3 feet = Where(*avatar);
        const std::string& name = player->m_strRoleName;
        if (GroundDistance(feet, Where(Self())) < 1.2f) faults.insert(name + " walks into the player");
        if (const auto near = LoomsBeforeTheCamera(feet)) {
            faults.insert(fmt::format("{} stands before the camera, {:.0f} m from it", name, *near));
        }
        for (const auto& other : Clients().CRoom().CurrRoomData().AllPlayer()) {
            const Handle<ScenePlayer> otherAvatar = Scene().FindPlayer(other->m_nRoleID);
            if (other == player || !otherAvatar || !otherAvatar->IsLoadComplete()) continue;
            if (GroundDistance(feet, Where(*otherAvatar)) < 0.6f) faults.insert(name + " walks into somebody");
        }
        const Handle<Billboard_Player> plate =
            AppInterface::UIModule->BillboardManager()->FindPlayerBillboard(player->m_nRoleID);
        if (!plate) {
            faults.insert(name + " has no plate");
            continue;
        }
        const Vec3 over = plate->GetNode().Position();
        const float height = over.y - feet.y;
        if (GroundDistance(over, feet) > 0.5f || height < 1.2f || height > 2.6f) {
            faults.insert(fmt::format("{}'s plate is off their head by {:.2f}, {:.2f}", name,
                                      GroundDistance(over, feet), height));
        }
    }
    return looks;
}

/// Once the capital has loaded and the crowd has had the time to make way for the player who arrived.
void Arrive(Testing::Player& player) {
    player.WaitUntil([] { return Scene().IsLoadComplete() && Scene().SelfHaveAvatar(); });
    player.StepSeconds(3);
}

}  // namespace

TEST_F(Journey, TheCrowdKeepsClearOfThePlayerAndWearsItsPlatesOverhead) {
    LogIn();
    Arrive(*this);
    std::set<std::string> faults;
    int looks = 0;
    for (int moment = 0; moment < 90; ++moment) {
        StepSeconds(0.5);
        looks += LookAtTheCrowd(faults);
    }
    EXPECT_GT(looks, 90);
    EXPECT_THAT(faults, testing::IsEmpty());
    Shot("crowd");
}

/// As `./play` runs: the sandbox as a program of its own on the wall's clock, and the client keeping time with it.
TEST_F(Journey, TheCrowdKeepsClearOfThePlayerInRealTime) {
    Testing::SandboxProcess server;
    server.Arrange([](Sandbox::Game& game) { Testing::ReadyMadeRole(game, "Stella"); });
    server.Start();
    sandbox.packageConfigFile = server.PackageConfigFile();
    keepsRealTime = true;
    Start();
    UIManager::HideUIWnd(UIFlag::ui_login);
    const auto selected = Clients().CServer().GetSelectServer();
    Clients().CConnent().ConnectServer(selected->ip, selected->port);
    WaitUntil([] { return Clients().CConnent().IsConnented(); });
    Clients().CLogin().MerrowLogin(Testing::AccountOf("Stella"), Testing::kReadyMadePassword);
    WaitForScene(SceneType::Main);
    Arrive(*this);

    // On the wall's clock two strollers may pass each other in the camera's eye for a moment; what counts is one who
    // stays where he should not be, seen so at four looks running.
    constexpr int kLooksThatMakeAFault = 4;
    std::map<std::string, int> running;
    std::set<std::string> faults;
    int looks = 0;
    for (int moment = 0; moment < 120; ++moment) {
        StepSeconds(0.5);
        std::set<std::string> now;
        looks += LookAtTheCrowd(now);
        std::erase_if(running, [&](const auto& seen) { return !now.contains(seen.first); });
        for (const std::string& fault : now) {
            if (++running[fault] >= kLooksThatMakeAFault) faults.insert(fault);
        }
    }
    EXPECT_GT(looks, 120);
    EXPECT_THAT(faults, testing::IsEmpty());
    Shot("crowd after a minute");
}

TEST_F(Journey, LeavingASceneWhileItLoadsLeavesNothingBehind) {
    LogIn();
    Settle(*this);
    // Once round, so that what is loaded once and kept is loaded.
    AppInterface::SceneModule->EnterScene(Config_t_scene::Instance()->GetSceneParamByID(kLounge));
    WaitForScene(SceneType::Wait);
    AppInterface::SceneModule->EnterCapital();
    Settle(*this);
    const Settled before = Look();

    // A waiting room takes some 80 frames to load.
    for (int frames = 0; frames < 90; frames += 5) {
        AppInterface::SceneModule->EnterScene(Config_t_scene::Instance()->GetSceneParamByID(kLounge));
        Step(frames);
        AppInterface::SceneModule->EnterCapital();
        Settle(*this);
        const Settled after = Look();
        EXPECT_EQ(after.bundles, before.bundles) << "after " << frames << " frames";
        EXPECT_EQ(after.sceneNodes, before.sceneNodes) << "after " << frames << " frames";
        EXPECT_EQ(after.windows, before.windows) << "after " << frames << " frames";
    }
}

TEST_F(Journey, SomebodyWhoLeavesWhileTheirAvatarLoadsLeavesNothingBehind) {
    LogIn();
    Settle(*this);
    const Settled before = Look();

    Sandbox::Session* visitor = nullptr;
    uint32_t visitorId = 0;
    sandbox.Run([&](Sandbox::Game& game) {
        Sandbox::Role& role = Sandbox::SimulatedRoleNamed(game, "Passer-by", SexType::Boy);
        visitor = &game.OpenSession();
        visitor->Enter(role);
        game.State<Sandbox::Rooms>().Move(*visitor, game.State<Sandbox::Rooms>().Capital());
        visitorId = role.id;
    });
    WaitUntil([&] { return Clients().CRoom().CurrRoomData().GetPlayerByID(visitorId) != nullptr; });
    ASSERT_FALSE(Scene().FindPlayer(visitorId)) << "the avatar is still on its way";
    sandbox.Run([&](Sandbox::Game&) { visitor->Leave(); });
    Settle(*this);
    EXPECT_FALSE(Scene().FindPlayer(visitorId));
    // His name plate, if he was admitted at all, went back to the plates' pool, which keeps what plates draw with.
    const auto avatarsOnly = [](Settled look) {
        std::erase_if(look.bundles, [](const auto& bundle) { return bundle.first.starts_with("ui/"); });
        return look;
    };
    const Settled after = Look();
    EXPECT_EQ(avatarsOnly(after).bundles, avatarsOnly(before).bundles);
    EXPECT_EQ(after.sceneNodes, before.sceneNodes);
}

TEST_F(Journey, APlaceThatCannotBeLoadedLeadsBackToTheCapital) {
    LogIn();
    Clients().CRoom().SendMsgQuickEnterRoom(Common::ERoomType::ERoomType_Common);
    WaitForScene(SceneType::Wait);

    // A stage whose bundles are missing.
    SceneParam nowhere = Config_t_scene::Instance()->GetSceneParamByID(kLounge);
    nowhere.name = "nowhere";
    nowhere.utility_name = "nowhere_utility";
    AppInterface::SceneModule->EnterScene(nowhere);
    WaitForText("This place could not be loaded.");
    EXPECT_TRUE(log.TakeError("nowhere"));
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_message_loading));
    EXPECT_FALSE(AppInterface::SceneModule->CurrentScene());
    Shot("broken");
    TapText("OK");
    Settle(*this);
    EXPECT_EQ(Clients().CRoom().CurrRoomData().RoomType(), Common::ERoomType::ERoomType_MainScene);

    // A kind of place that this client has no scene for.
    SceneParam elsewhere = nowhere;
    elsewhere.type = SceneType::None;
    AppInterface::SceneModule->EnterScene(elsewhere);
    WaitForText("This place could not be loaded.");
    EXPECT_TRUE(log.TakeError("there is no scene 'nowhere'"));
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_message_loading));
}

TEST_F(Journey, LeavingDuringTheEntranceFlightGivesTheCameraBack) {
    LogIn([](Sandbox::Game&, Sandbox::Role& role) { Sandbox::BeginGuide(role); });
    const Handle<Camera> camera = Scene().SceneCamera();
    ASSERT_EQ(camera->GetNode().Parent()->Name(), "EnterCamera");
    EXPECT_TRUE(IsShown("EmptyMask"));

    Clients().CRoom().SendMsgCreateRoom(Common::ERoomType::ERoomType_Common,
                                        {.m_strName = "Mine", .m_nScene = kLounge});
    WaitForScene(SceneType::Wait);
    ASSERT_TRUE(camera) << "the scene camera went with the flight";
    EXPECT_EQ(camera->GetNode().Parent()->Name(), "SceneRoot");
    EXPECT_FALSE(IsShown("EmptyMask"));
    // The flight's end, had it been waited for, finds nothing of the capital.
    StepSeconds(9);
    EXPECT_EQ(AppInterface::SceneModule->GetCurrentSceneType(), SceneType::Wait);
    EXPECT_TRUE(IsShown("joystickObj"));
    EXPECT_TRUE(Scene().CameraCtrl());
}

TEST_F(Journey, TheSceneWindowCanBeShownAgain) {
    LogIn();
    for (int showing = 0; showing < 2; ++showing) {
        UIManager::HideUIWnd(UIFlag::ui_scene_common);
        Step();
        UI_SceneCommonWnd::CreateWnd();
        WaitFor("ui_scene_common");
    }
    // Its stop button follows the own player's action.
    EXPECT_FALSE(IsShown("btnRemoveAction"));
    Clients().CRoom().SendMsgExecuteAction(kSitting, 1);
    WaitFor("btnRemoveAction");
    Tap("btnRemoveAction");
    WaitForGone("btnRemoveAction");
    WaitUntil([] { return !Scene().PlayerIsInAction(Scene().SelfRoleID()); });
}

TEST_F(Journey, TheOwnAvatarFollowsWhatThePlayerChangesOfThemselves) {
    LogIn();
    WaitUntil([] { return Scene().IsLoadComplete() && Scene().SelfHaveAvatar(); });
    const RoomPlayerInfo& own = *Self().PlayerData();
    Clients().CVip().NameColor = 3;
    Events().FireNow({}, ChangeVIPNameColorResEventArgs::Create());
    Clients().CAttainment().EquipTitle = 2;
    Events().FireNow({}, EquipTitleResEventArgs::Create());
    Events().FireNow({}, ChangeRoleNameResEventArgs::Create("Nova"));
    EXPECT_EQ(own.m_nNameColor, 3);
    EXPECT_EQ(own.m_nTitleID, 2);
    EXPECT_EQ(own.m_strRoleName, "Nova");

    // While she frames a picture, a tap on the scene is let go.
    const auto tapIgnored = [] {
        bool ignore = false;
        SceneTapHook::Fire(ignore);
        return ignore;
    };
    EXPECT_FALSE(tapIgnored());
    UI_PhotoGraphWnd::CreateWnd();
    WaitFor("ui_photo_graph/btnShutter");
    EXPECT_TRUE(tapIgnored());
    Tap("ui_photo_graph/btnClose");
    WaitForGone("ui_photo_graph");
    EXPECT_FALSE(tapIgnored());
}

namespace {

constexpr uint32_t kScooter = 82202;

/// Logs in with a copy of the scooter for each expiry (0 lasts for ever, others are days from now), in place of the
/// starter bag's, and returns the copies' single ids in that order.
std::vector<int64_t> LogInWithScooters(Testing::Journey& journey, const std::vector<uint32_t>& days) {
    std::vector<int64_t> copies;
    journey.LogIn([&](Sandbox::Game& game, Sandbox::Role& role) {
        Sandbox::ChangeBag(game, role, [&](Sandbox::Bag& bag) {
            const uint32_t now = game.NowSeconds();
            std::erase_if(bag.stacks, [](const auto& stack) { return stack.second.m_nType == kScooter; });
            copies.clear();
            for (const uint32_t day : days) {
                const int64_t id = ++bag.lastSingleId;
                const uint32_t expiry = day == 0 ? 0 : now + day * 86400;
                bag.stacks[id] = {.m_nID = id, .m_nType = kScooter, .m_nCount = 1, .m_nExpiredTime = expiry};
                copies.push_back(id);
            }
        });
    });
    journey.WaitUntil([] { return Scene().IsLoadComplete() && Scene().SelfHaveAvatar(); });
    return copies;
}

/// The ride that the last change of outfit asked for: -1 before any, 0 for none.
int64_t RideAskedFor(Testing::SandboxLink& sandbox) {
    const auto asked = sandbox.Received<GameMsg_C2S_Item_UpdateClothGroup>();
    if (asked.empty()) return -1;
    const auto ride = asked.back().m_mapClothes.find(ItemCoustum_2rdType::Vehicle);
    return ride == asked.back().m_mapClothes.end() ? int64_t{0} : ride->second;
}

bool RidesTheScooter() {
    return Clients().CClothGroups().IsInCurrentClothGroup(kScooter);
}

const Item_t_animation_card& ScooterCard() {
    return *Config_t_animation_card::Instance()->GetConfig(kScooter);
}

}  // namespace

TEST_F(Journey, ARideCardPutsOnTheCopyThatLastsLongestAndTakesTheRideOffAgain) {
    const std::vector<int64_t> copies = LogInWithScooters(*this, {1, 2});

    Scene().JudgeUseCard(ScooterCard(), Scene().SelfRoleID());
    WaitUntil(RidesTheScooter);
    EXPECT_EQ(RideAskedFor(sandbox), copies[1]);
    Scene().JudgeUseCard(ScooterCard(), Scene().SelfRoleID());
    WaitUntil([] { return !RidesTheScooter(); });
    EXPECT_EQ(RideAskedFor(sandbox), 0);
}

TEST_F(Journey, ARideCardPrefersThePermanentCopy) {
    const std::vector<int64_t> copies = LogInWithScooters(*this, {0, 2});

    Scene().JudgeUseCard(ScooterCard(), Scene().SelfRoleID());
    WaitUntil(RidesTheScooter);
    EXPECT_EQ(RideAskedFor(sandbox), copies[0]);
}

namespace {

bool AsksAboutTheTrip() {
    return AppInterface::SceneModule->CheckEnterTraceRoom();
}

}  // namespace

TEST_F(Journey, TheScooterPoseComesAndGoesWithTheScooter) {
    LogInWithScooters(*this, {0});
    const auto onIt = [] {
        const CharacterVehicle* scooter = Self().PlayerMode()->CurrentVehicle();
        return scooter && scooter->IsPutOn();
    };
    const auto inThePose = [] { return Self().PlayerMode()->CharacterAim()->IsPlaying("ride_82202_daiji_g"); };
    const auto together = [&] { return onIt() == inThePose(); };

    Scene().JudgeUseCard(ScooterCard(), Scene().SelfRoleID());
    WaitUntil([&] { return onIt() && inThePose(); });
    Self().PlayerMode()->RideDownVehicle();
    WaitUntil([&] { return !inThePose(); });
    EXPECT_FALSE(onIt());
    Self().PlayerMode()->RideOnVehicle();
    WaitUntil([&] { return onIt() && inThePose(); });

    // The ride is restored with the role, and the pose with it.
    LogIn();
    WaitUntil([] { return Scene().IsLoadComplete() && Scene().SelfHaveAvatar(); });
    WaitUntil([&] { return onIt() && inThePose(); });
    StepSeconds(1);
    EXPECT_TRUE(together());

    // Taken off, the scooter takes the pose with it.
    Scene().JudgeUseCard(ScooterCard(), Scene().SelfRoleID());
    WaitUntil([] { return !RidesTheScooter(); });
    WaitUntil([&] { return !inThePose(); });
    EXPECT_FALSE(onIt());
}

TEST_F(Journey, ATripToAFriendThatTheServerRefusesIsForgotten) {
    LogIn();
    const int32_t line = Clients().CLogin().CurrentLine();

    // In the capital, a friend on this line is asked about at once, without leaving first.
    AppInterface::SceneModule->TraceRoom(Common::ERoomType::ERoomType_Party, 7, line);
    WaitForText("Enter your friend's room?");
    TapText("Cancel");
    EXPECT_FALSE(AsksAboutTheTrip()) << "the question was asked already";

    // A common room on another line takes a line switch, shown counting from 1; here the server refuses it.
    sandbox.GetGame().Intercept<GameMsg_C2S_SwitchLine>([line](Sandbox::Session& session, const auto&) {
        session.Send<GameMsg_S2C_SwitchLineRes>(SwitchLineResult::LineFull, line);
    });
    AppInterface::SceneModule->TraceRoom(Common::ERoomType::ERoomType_Common, 7, line + 1);
    WaitForText(fmt::format("Switch to line {} to join your friend?", line + 2));
    TapText("OK");
    WaitForText("That line is full.");
    TapText("OK");
    EXPECT_FALSE(AsksAboutTheTrip()) << "a later arrival in the capital would have asked to enter the room";
}

namespace {

/// Other players whose avatars are in the scene.
std::vector<uint32_t> Others(Journey& journey, size_t count) {
    std::vector<uint32_t> others;
    journey.WaitUntil([&] {
        others.clear();
        for (const auto& player : Clients().CRoom().CurrRoomData().AllPlayer()) {
            if (player->m_nRoleID != Scene().SelfRoleID() && Scene().HasPlayer(player->m_nRoleID))
                others.push_back(player->m_nRoleID);
        }
        return others.size() >= count;
    });
    return others;
}

/// The server tells this client that A's partner is now B.
void PushPartner(Journey& journey, uint32_t a, uint32_t b) {
    const uint32_t self = Scene().SelfRoleID();
    journey.sandbox.Run([=](Sandbox::Game& game) {
        game.State<Sandbox::Rooms>().Of(self)->Find(self)->session->Send<GameMsg_S2C_ChangeCPInfo>(a, b);
    });
}

/// The couples, each as the role ids of its two avatars in the scene at present.
std::vector<std::set<uint32_t>> Couples() {
    std::vector<std::set<uint32_t>> couples;
    for (const RoomAllCPInfo& couple : Scene().Couples().Couples()) {
        std::set<uint32_t> partners;
        for (const Handle<ScenePlayer>& partner : {couple.role1, couple.role2}) {
            if (partner && Scene().FindPlayer(partner->RoleID()) == partner) partners.insert(partner->RoleID());
        }
        couples.push_back(partners);
    }
    return couples;
}

}  // namespace

TEST_F(Journey, AnAvatarBuiltAnewKeepsItsPartner) {
    LogIn();
    const std::vector<uint32_t> others = Others(*this, 2);
    const uint32_t a = others[0];
    const uint32_t b = others[1];
    PushPartner(*this, a, b);
    PushPartner(*this, b, a);
    using Pairs = std::vector<std::set<uint32_t>>;
    WaitUntil([&] { return Couples() == Pairs{{a, b}}; });

    // Two partners who stand together, beside the player, are ringed by their glow, between them.
    WaitUntil([&] {
        Node& first = Scene().FindPlayer(a)->Model();
        first.SetPosition(Where(Self()) + Vec3(-1.5f, 0, 0));
        Scene().FindPlayer(b)->Model().SetPosition(first.Position() + Vec3(-1, 0, 0));
        const Handle<Node> glow = Scene().Couples().Couples().front().obj;
        return glow && glow->IsActiveInWorld() && GroundDistance(glow->Position(), first.Position()) < 0.6f;
    });
    Shot("a couple's glow");

    // A player who enters again gets a new avatar, and the couple takes it in place of the old one.
    const Handle<ScenePlayer> before = Scene().FindPlayer(a);
    Events().FireNow({}, ScenePlayerChangeEventArgs::Create(a, true));
    WaitUntil([&] { return Scene().FindPlayer(a) && Scene().FindPlayer(a) != before; });
    Step();
    EXPECT_EQ(Couples(), (Pairs{{a, b}}));
}

TEST_F(Journey, TheStickAndATapEachKeepTheirOwnFinger) {
    LogIn();
    WaitFor("joystickObj");
    const Vec2 stick = Testing::ScreenCenter(Find("joystickObj"));
    const auto finger = [&](int id, TouchPhase phase, Vec2 position) {
        Input::Current().Push(TouchEvent{id, phase, position});
        Step();
    };

    // A finger rests on the scene, another pushes the stick forward, and the first lifts: the stick keeps its finger.
    const Vec2 resting = OnScreen(Where(Self())) + Vec2(300, 0);
    finger(1, TouchPhase::Began, resting);
    finger(2, TouchPhase::Began, stick);
    finger(2, TouchPhase::Moved, stick + Vec2(0, 60));
    finger(1, TouchPhase::Ended, resting);
    const Vec3 before = Where(Self());
    StepSeconds(1);
    EXPECT_GT(glm::distance(Where(Self()), before), 0.5f) << "the stick let go when the other finger lifted";

    // While the stick is held, a tap on the ground aims where that finger is, not where the stick is: on the open
    // floor between the dancer and the camera, where no icon of the main screen stands.
    Node& camera = Scene().SceneCamera()->GetNode();
    const Vec3 there = Where(Self()) - 1.5f * Normalized(Vec3(camera.Forward().x, 0, camera.Forward().z));
    const auto moves = [&] { return sandbox.Received<GameMsg_C2S_PlayerMoveTo>(); };
    finger(3, TouchPhase::Began, OnScreen(there));
    finger(3, TouchPhase::Ended, OnScreen(there));
    WaitUntil([&] {
        return std::ranges::any_of(
            moves(), [&](const auto& move) { return glm::distance(move.m_PlayerPosition.Point(), there) < 0.3f; });
    });
    finger(2, TouchPhase::Ended, stick + Vec2(0, 60));
}

TEST_F(Journey, APlayerIsInOneCoupleAtMost) {
    LogIn();
    const std::vector<uint32_t> others = Others(*this, 3);
    const uint32_t a = others[0];
    const uint32_t b = others[1];
    const uint32_t c = others[2];
    PushPartner(*this, a, b);
    PushPartner(*this, b, a);
    using Pairs = std::vector<std::set<uint32_t>>;
    WaitUntil([&] { return Couples() == Pairs{{a, b}}; });

    // A's record names C before their couple is dissolved; the local player's new partner pairs everybody again.
    PushPartner(*this, a, c);
    PushPartner(*this, Scene().SelfRoleID(), 99999);
    StepSeconds(1);
    EXPECT_EQ(Couples(), (Pairs{{a, b}}));
}

// The ground keeps the orbit camera above it: looked up at from as low as the camera goes, the plaza is seen from
// above, not from under its paving.
TEST_F(Journey, TheOrbitCameraStaysAboveTheGround) {
    LogIn();
    WaitUntil([] { return Scene().IsLoadComplete() && Scene().CameraCtrl(); });
    SceneCameraController& orbit = *Scene().CameraCtrl();
    for (int drag = 0; drag < 4 && orbit.MouseY() > SceneCameraController::MinAngleY; ++drag) {
        Drag("cameraCtrlObj", {0, 150});
        if (orbit.MouseY() > 10) Drag("cameraCtrlObj", {0, -300});
    }
    ASSERT_FLOAT_EQ(orbit.MouseY(), SceneCameraController::MinAngleY);
    StepSeconds(2);
    const Vec3 camera = orbit.CameraTrans->Position();
    EXPECT_GT(camera.y, 0.05f) << "the camera stands under the plaza";
    EXPECT_LT(glm::distance(camera, orbit.TargetTrans->Position()), SceneCameraController::DefaultDistance - 1);
}

namespace Modules {
namespace {

using Testing::FindNodes;
using Testing::Language;
using Testing::ScreenRect;
using Testing::SeenPlateRect;

/// Where a stroller's plate could stand, within its reach of where it hangs, plainly clear of the interface, with the
/// room that a plate keeps from it, and of the other plates seen: looked for on a grid within its breadth across and
/// twice its height along, by the fewest pixels; none where no such place is on the screen.
std::optional<float> ClearPlaceWithinReach(const Rect& hangs, const std::vector<Rect>& interface,
                                           const std::vector<Rect>& plates) {
    constexpr float kRoom = 12;
    constexpr float kPlainly = 4;
    constexpr float kGrid = 2;
    const float room = kRoom * UiRoot::PixelsPerUnit() + kPlainly;
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    const auto meets = [](const Rect& one, const Rect& other, float apart) {
        const Vec2 shared = glm::min(one.Max(), other.Max()) - glm::max(one.Min(), other.Min());
        return shared.x > -apart && shared.y > -apart;
    };
    std::optional<float> nearest;
    const Vec2 reach = Vec2(1, 2) * hangs.Size();
    for (float x = -reach.x; x <= reach.x; x += kGrid) {
        for (float y = -reach.y; y <= reach.y; y += kGrid) {
            const Rect there{hangs.x + x, hangs.y + y, hangs.width, hangs.height};
            if (!Contains(screen, there)) continue;
            if (std::ranges::any_of(interface, [&](const Rect& one) { return meets(there, one, room); })) continue;
            if (std::ranges::any_of(plates, [&](const Rect& one) { return meets(there, one, kPlainly); })) continue;
            const float length = glm::length(Vec2(x, y));
            if (!nearest || length < *nearest) nearest = length;
        }
    }
    return nearest;
}

// The strollers of the capital walk under the Group Buy and Celebration buttons at the top of the main screen, and
// their plates there fade. A plate that would touch the interface stands clear of it within its reach, and fades only
// where no clear place lies near: far across the square a stroller's plate is some 20 to 32 px wide, and the buttons
// with their captions and count-downs are wider than its reach. Turned about the square for two minutes, in either
// language, no plate hung under those buttons faded where a place plainly clear of the interface and of the other
// plates lay within its reach.
TEST_F(Journey, StrollersPlatesUnderTheTopButtonsFadeOnlyWhereNoClearPlaceIsNear) {
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn();
        Arrive(*this);
        std::vector<std::string> found;
        size_t underTheButtons = 0;
        std::map<uint32_t, int> fadedBeside;
        for (int moment = 0; moment < 480; ++moment) {
            StepSeconds(0.25);
            if (moment % 20 == 19) Drag("cameraCtrlObj", {60, 0});
            std::vector<Rect> buttons;
            for (const char* path : {"42_hud_group_buy", "41_hud_celebration"}) {
                for (const Node* button : FindNodes(path))
                    button->ForEachComponentInTree<Frame>(
                        Node::Inactive::Skip, [&](const Frame& frame) { buttons.push_back(ScreenRect(frame)); });
            }
            InterfaceCover cover;
            cover.Gather(*World::Current().Find("UIRoot/Panel"));
            std::vector<Rect> interface;
            cover.TakeWithin(Rect::FromCorners({0, 0}, Screen::Size()), interface);
            const Camera& eye = *Scene().SceneCamera();
            for (const auto& player : Clients().CRoom().CurrRoomData().AllPlayer()) {
                const Handle<Billboard_Player> plate =
                    AppInterface::UIModule->BillboardManager()->FindPlayerBillboard(player->m_nRoleID);
                if (player->m_nRoleID == Scene().SelfRoleID() || !plate || !plate->GetNode().IsActiveInWorld())
                    continue;
                // Where its texts would be seen standing where it hangs, in sight or not.
                Vec2 low(std::numeric_limits<float>::max());
                Vec2 high = -low;
                const Vec3 aside = eye.WorldToScreen(plate->GetNode().FindDescendant("drawn")->Position()) -
                                   eye.WorldToScreen(plate->GetNode().Position());
                for (const Label* label : plate->GetNode().GetComponentsInTree<Label>()) {
                    for (const CharacterBox& box : label->CharacterBoxes()) {
                        for (const Vec2 corner : {box.rect.Min(), box.rect.Max()}) {
                            const Vec3 pixel = eye.WorldToScreen(label->GetNode().ToWorld(Vec3(corner, 0))) - aside;
                            if (pixel.z <= 0) continue;
                            low = glm::min(low, Vec2(pixel));
                            high = glm::max(high, Vec2(pixel));
                        }
                    }
                }
                if (!(low.x < high.x && low.y < high.y)) continue;
                const Rect hangs = Rect::FromCorners(low, high);
                if (!Contains(Rect::FromCorners({0, 0}, Screen::Size()), hangs) ||
                    std::ranges::none_of(buttons, [&](const Rect& button) { return button.Overlaps(hangs); }))
                    continue;
                ++underTheButtons;
                // Given way, rather than on its way across to a new place, which it fades to 0.05 for.
                const Label& name = *plate->GetNode().FindDescendant("lbl_Name")->GetComponent<Label>();
                if (name.FinalAlpha() > 0.01f) continue;
                std::vector<Rect> plates;
                for (const auto& other : Clients().CRoom().CurrRoomData().AllPlayer()) {
                    const Handle<Billboard_Player> its =
                        AppInterface::UIModule->BillboardManager()->FindPlayerBillboard(other->m_nRoleID);
                    if (other == player || !its) continue;
                    if (const std::optional<Rect> seen = SeenPlateRect(its->GetNode())) plates.push_back(*seen);
                }
                // Only one still faded so at the next look: a crowd's plates are looked at in turns, and the place
                // may have come clear since.
                const std::optional<float> clear = ClearPlaceWithinReach(hangs, interface, plates);
                if (!clear) continue;
                const auto before = fadedBeside.find(player->m_nRoleID);
                const bool isStill = before != fadedBeside.end() && before->second == moment - 1;
                fadedBeside[player->m_nRoleID] = moment;
                if (isStill)
                    found.push_back(fmt::format("'{}', {:.0f}x{:.0f} px, faded with a clear place {:.0f} px away",
                                                name.PlainText(), hangs.width, hangs.height, *clear));
            }
        }
        EXPECT_GT(underTheButtons, 0u) << "no stroller came under the buttons";
        EXPECT_THAT(found, testing::IsEmpty());
    }
}

}  // namespace
}  // namespace Modules
