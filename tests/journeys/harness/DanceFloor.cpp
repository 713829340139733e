#include "tests/journeys/harness/DanceFloor.h"

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "dance/ClientDance.h"
#include "dance/DanceEvents.h"
#include "features/login/ClientLogin.h"
#include "features/player/ClientPlayer.h"
#include "features/room/ClientRoom.h"
#include "sandbox/room/Company.h"
#include "sandbox/room/Room.h"
#include "scene/ISceneModule.h"
#include "ui/window/UIManager.h"

namespace Testing {

using namespace Modules;
using UI::UIFlag;
using UI::UIManager;

namespace {

constexpr int32_t kLounge = 20001;
constexpr double kLongestCountDown = 20;
constexpr double kLongestSong = 120;
constexpr const char* kRivalNames[] = {"Mika", "Theo", "Juno", "Ravi", "Lena"};

bool IsLoggedIn() {
    return AppInterface::ClientModule && Clients().CLogin().IsLogined();
}

bool IsIn(SceneType scene) {
    return AppInterface::SceneModule->GetCurrentSceneType() == scene && !IsShown("ui_message_loading");
}

uint32_t OwnId() {
    return Clients().CPlayer().RoleInfo()->RoleID;
}

void SeatRivals(Sandbox::Game& game, uint32_t hostId, int count) {
    auto& rooms = game.State<Sandbox::Rooms>();
    for (int i = 0; i < count; ++i) {
        auto& rival = game.State<Sandbox::Company>().AddStroller(kRivalNames[i], i % 2 ? SexType::Boy : SexType::Girl);
        rooms.Move(rival.GetSession(), *rooms.Of(hostId));
    }
}

}  // namespace

void DanceFloor::Enter(Mode mode, uint32_t song, Difficulty difficulty, Caller caller) {
    OpenRoom(caller);
    Start(mode, song, difficulty, caller);
    WaitForMusic(caller);
}

void DanceFloor::OpenRoom(Caller caller) {
    const auto alone = [](Sandbox::Game& game, Sandbox::Role&) { game.State<Sandbox::Company>().isExpected = false; };
    if (!IsLoggedIn()) m_player.LogIn(alone, "Stella", caller);
    if (Clients().CRoom().CurrRoomData().RoomType() == ERoomType::ERoomType_Common) return;

    m_player.WaitUntil([] { return IsIn(SceneType::Main); }, Player::kPatience, caller);
    Clients().CRoom().SendMsgCreateRoom(ERoomType::ERoomType_Common, {.m_strName = "Practice", .m_nScene = kLounge});
    WaitForRoom(caller);
    m_player.sandbox.Run([&](Sandbox::Game& game) { SeatRivals(game, OwnId(), rivals); });
    m_player.Step();
}

void DanceFloor::WaitForRoom(Caller caller) {
    m_player.WaitUntil([] { return !IsInDance() && IsIn(SceneType::Wait); }, Player::kPatience, caller);
}

void DanceFloor::Start(Mode mode, uint32_t song, Difficulty difficulty, Caller caller) {
    result = nullptr;
    Events().Subscribe<DanceEndDancingEventArgs>(
        Bind(this, [this](const DanceEndDancingEventArgs& event) { result = event.Result; }));

    Clients().CDance().SendMsgChangeDanceInfo({stage, difficulty, mode, song});
    m_player.WaitUntil([] { return Clients().CRoom().CurrRoomData().IsAllReady(); }, Player::kPatience, caller);
    Clients().CDance().SendMsgStartDance();
    m_player.WaitUntil(IsInDance, Player::kPatience, caller);
}

void DanceFloor::WaitForMusic(Caller caller) {
    m_player.WaitUntil([this] { return IsInDance() && Round().isBeginDancing; }, kLongestCountDown, caller);
}

void DanceFloor::StepTo(float musicTime) {
    while (!Round().IsMusicOver() && Now() + 1.5 * Player::kFrame < musicTime) m_player.Step();
}

DancingResult DanceFloor::WaitForResult(Caller caller) {
    m_player.WaitUntil([this] { return result && UIManager::GetUIWnd(UIFlag::ui_dance_result); }, kLongestSong, caller);
    for (const ClientDanceResultPlayer& line : result->playerList) {
        if (line.Result.m_nRoleID == OwnId()) return line.Result;
    }
    return {};
}

}  // namespace Testing
