// Where the processor draws, each frame starts from pictures of what kept still in the frames before it: the scene's
// opaque scenery with its depth, and the interface's still layers. After every kind of change of view, in each kind of
// scene, the frame must show what drawing every call shows.
#include <gmock/gmock.h>

#include "core/module/ClientSystemManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "features/club/ClientDanceClub.h"
#include "features/room/ClientRoom.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/guide/Guide.h"
#include "sandbox/pet/Pets.h"
#include "sandbox/room/Company.h"
#include "sandbox/server/Game.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "tests/journeys/harness/Guide.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/StillPictures.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using namespace Testing;
using Common::ERoomType;
using Common::SceneType;

constexpr Vec2 kOverTheScene{640, 420};

/// Opens the settings over the scene and closes them by their button.
void OpenAndCloseAWindow(Journey& journey) {
    UI::UIManager::ShowUISync(UI::UIFlag::ui_setting);
    journey.WaitFor("ui_setting/btnClose");
    journey.StepSeconds(0.5);
    journey.Tap("ui_setting/btnClose");
    journey.WaitForGone("ui_setting");
    ExpectFramesAsDrawnWhole(journey, "after a window closed over the scene");
}

/// Walks by the stick, turns the camera, pitches it, zooms it, and opens and closes a window over the scene, looking
/// at the frames after each once the pictures have had time to settle before it.
void LookAround(Journey& journey) {
    journey.StepSeconds(1);
    ExpectFramesAsDrawnWhole(journey, "standing");

    journey.Drag("joystickObj", {0, 70});
    ExpectFramesAsDrawnWhole(journey, "after a walk by the stick");

    journey.Drag("cameraCtrlObj", {-220, 0});
    ExpectFramesAsDrawnWhole(journey, "after a drag");

    journey.Drag("cameraCtrlObj", {0, -160});
    ExpectFramesAsDrawnWhole(journey, "after a pitch");

    Engine::Input::Current().Push(Engine::PointerEvent{kOverTheScene});
    Engine::Input::Current().Push(Engine::WheelEvent{{0, 3}});
    journey.Step();
    ExpectFramesAsDrawnWhole(journey, "after a zoom");

    OpenAndCloseAWindow(journey);
}

void Alone(Sandbox::Game& game, Sandbox::Role&) {
    game.State<Sandbox::Company>().isExpected = false;
}

}  // namespace

TEST_F(Journey, StillPicturesInTheCapital) {
    DrawAsTheProcessorDoes(*this);
    // A newcomer arrives by the entrance flight; its end hands the camera to the player.
    LogIn([](Sandbox::Game&, Sandbox::Role& role) { Sandbox::BeginGuide(role); });
    StepSeconds(1);
    ExpectFrameAsDrawnWhole(*this, "during the arrival flight");
    WaitFor("joystickObj");
    ExpectFramesAsDrawnWhole(*this, "after the arrival flight");
    SkipTheGuide(*this);
    LookAround(*this);
}

TEST_F(Journey, StillPicturesInTheClubBase) {
    DrawAsTheProcessorDoes(*this);
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) { Sandbox::FoundClub(game, role, "Afterglow", ""); });
    WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
    Clients().CRoom().SendMsgQuickEnterRoom(ERoomType::ERoomType_DanceTroupe);
    WaitForScene(SceneType::DanceClub);
    // The first visit opens the club's help over the base.
    WaitFor("ui_help_image_text/btnClose");
    StepSeconds(1);
    Tap("ui_help_image_text/btnClose");
    ExpectFramesAsDrawnWhole(*this, "after the help closed");
    LookAround(*this);
}

TEST_F(Journey, StillPicturesOnThePetIsland) {
    DrawAsTheProcessorDoes(*this);
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        role.Section<Sandbox::Pets>().ticketEnd = game.NowSeconds() + 3600;
    });
    Clients().CRoom().SendMsgQuickEnterRoom(ERoomType::ERoomType_Pet);
    WaitForScene(SceneType::ElfCity);
    WaitFor("ui_pet_room/labRoomNum");
    LookAround(*this);
}

TEST_F(Journey, StillPicturesInAPartyRoom) {
    DrawAsTheProcessorDoes(*this);
    LogIn(Alone);
    Tap("01_hud_menu_room");
    WaitFor("ui_choose_room");
    TapText("Party Rooms");
    Tap("ui_choose_room/btnCreateRoom");
    Tap("ui_create_party_room/btnCreate");
    WaitForScene(SceneType::PartyRoom);
    WaitFor("ui_party_room");
    LookAround(*this);
}

TEST_F(Journey, StillPicturesInADanceRoom) {
    DrawAsTheProcessorDoes(*this);
    LogIn(Alone);
    Clients().CRoom().SendMsgCreateRoom(ERoomType::ERoomType_Common,
                                        {.m_strName = "Mine", .m_nScene = 20001, .m_nMusicMode = 1});
    WaitForScene(SceneType::Wait);
    WaitFor("ui_room_wait");
    StepSeconds(1);
    ExpectFramesAsDrawnWhole(*this, "standing");
    OpenAndCloseAWindow(*this);
}

}  // namespace Modules
