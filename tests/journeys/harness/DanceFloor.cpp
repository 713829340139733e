/*
 * Drives the client through a dance round by sending its own requests and then stepping frames
 * until the client's state shows that each has taken effect. Enter chains the usual order: a room
 * with its rivals, the start of the dance, then the wait for the music. Start subscribes for the
 * result before it asks for anything, and WaitForResult later reads what that handler left in
 * `result`. The playing and checking methods reach into the current round, so they need one to be
 * running.
 */
#include "tests/journeys/harness/DanceFloor.h"

#include <gtest/gtest.h>

#include "character/Player.h"
#include "commons/player/ClientPlayer.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "dance/ClientDance.h"
#include "dance/DanceEvents.h"
#include "dance/stage/DancerController.h"
#include "dance/vos/VOSDance.h"
#include "dance/vos/VOSNote.h"
#include "dance/vos/VOSNoteController.h"
#include "engine/input/Input.h"
#include "engine/ui/Frame.h"
#include "features/login/ClientLogin.h"
#include "features/room/ClientRoom.h"
#include "sandbox/room/Company.h"
#include "sandbox/room/Room.h"
#include "scene/ISceneModule.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/window/UIManager.h"

namespace Testing {

using namespace Modules;
using UI::UIFlag;
using UI::UIManager;

namespace {

constexpr int32_t kLounge = 20001;
constexpr double kLongestSong = 120;
// Indexed by channel number less one: channel 1 is D and channel 4 is K.
constexpr Key kKeys[] = {Key::D, Key::F, Key::J, Key::K};
// SeatRivals takes one name for each rival, so `rivals` may be 5 at most.
constexpr const char* kRivalNames[] = {"Mika", "Theo", "Juno", "Ravi", "Lena"};

// The module pointer is tested first, so before there is a client module this answers false
// without asking for the client systems.
bool IsLoggedIn() {
    return AppInterface::ClientModule && Clients().CLogin().IsLogined();
}

// The scene type alone is not enough: while the loading message is still shown, the scene does not
// count as reached.
bool IsIn(SceneType scene) {
    return AppInterface::SceneModule->GetCurrentSceneType() == scene && !IsShown("ui_message_loading");
}

uint32_t OwnId() {
    return Clients().CPlayer().RoleInfo()->RoleID;
}

// The host must already be in a room, since the room found for its id is dereferenced. Rivals
// alternate, beginning with a girl: a count of 3 gives Mika, Theo and Juno as girl, boy, girl.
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

// Does only what is still missing. When the player already sits in a common room it returns early,
// so a later change of `rivals` seats nobody.
void DanceFloor::OpenRoom(Caller caller) {
    const auto alone = [](Sandbox::Game& game, Sandbox::Role&) { game.State<Sandbox::Company>().isExpected = false; };
    if (!IsLoggedIn()) m_player.LogIn(alone, "Stella", caller);
    if (Clients().CRoom().CurrRoomData().RoomType() == ERoomType::ERoomType_Common) return;

    m_player.WaitUntil([] { return IsIn(SceneType::Main); }, Player::kPatience, caller);
    Clients().CRoom().SendMsgCreateRoom(ERoomType::ERoomType_Common, {.m_strName = "Practice", .m_nScene = kLounge});
    WaitForRoom(caller);
    // Rivals sit down only now because the waiting scene shows that the host's room exists.
    m_player.sandbox.Run([&](Sandbox::Game& game) { SeatRivals(game, OwnId(), rivals); });
    m_player.Step();
}

// Serves both after creating a room and after a round; the dance test keeps it from returning
// while a round is still on.
void DanceFloor::WaitForRoom(Caller caller) {
    m_player.WaitUntil([] { return !IsInDance() && IsIn(SceneType::Wait); }, Player::kPatience, caller);
}

void DanceFloor::ListenForResult() {
    // Cleared first, so that the result of an earlier round cannot satisfy the next WaitForResult.
    result = nullptr;
    Events().Subscribe<DanceEndDancingEventArgs>(
        Bind(this, [this](const DanceEndDancingEventArgs& event) { result = event.Result; }));
}

void DanceFloor::Start(Mode mode, uint32_t song, Difficulty difficulty, Caller caller) {
    ListenForResult();

    Clients().CDance().SendMsgChangeDanceInfo({stage, difficulty, mode, song});
    // The start is requested only once the client's own room data shows everyone ready.
    m_player.WaitUntil([] { return Clients().CRoom().CurrRoomData().IsAllReady(); }, Player::kPatience, caller);
    Clients().CDance().SendMsgStartDance();
    m_player.WaitUntil(IsInDance, Player::kPatience, caller);
}

void DanceFloor::WaitForMusic(Caller caller) {
    // IsInDance comes first because Round dereferences the current dance.
    m_player.WaitUntil([this] { return IsInDance() && Round().isBeginDancing; }, kLongestCountDown, caller);
}

// Now is the clock of the last frame, while input pushed next is read in a coming one. Counted in
// frames, with the clock at 10 and a target of 12, 11.5 is below 12, so it steps; at 11, 12.5 is
// not, so it stops and the next frame falls on 12. A time already reached takes no step, and the
// end of the music ends the wait.
void DanceFloor::StepTo(float musicTime) {
    while (!Round().IsMusicOver() && Now() + 1.5 * Player::kFrame < musicTime) m_player.Step();
}

namespace {

/// Where a widget is on the screen; a row of them, such as the spectrum's bars, spans all of them.
Rect RectAround(const Node& node) {
    if (const auto frame = node.GetComponent<Frame>()) return ScreenRect(*frame);
    // The corners start inside out, so the first child's rectangle replaces both. If no child has
    // a frame they stay so, and the negative width tells the caller to skip the result.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Node* child : node.Children()) {
        const Rect each = RectAround(*child);
        if (each.width < 0) continue;
        min = glm::min(min, each.Min());
        max = glm::max(max, each.Max());
    }
    return Rect::FromCorners(min, max);
}

}  // namespace

void DanceFloor::ExpectStageInOrder() const {
    const auto& dancers = Round().Dancers();
    for (size_t i = 0; i < dancers.size(); ++i) {
        for (size_t j = i + 1; j < dancers.size(); ++j) {
            const PlayerData& one = dancers[i]->Avatar().CreateData();
            const PlayerData& other = dancers[j]->Avatar().CreateData();
            // Clothes are compared as sets, whatever order they were put on in; a different sex is
            // enough to tell two dancers apart.
            EXPECT_FALSE(one.sex == other.sex && std::ranges::is_permutation(one.putonCloths, other.putonCloths))
                << "dancers " << i << " and " << j << " are dressed alike";
        }
    }

    std::vector<std::pair<std::string, Rect>> parts;
    // The spectrum's bars, the places of the ranking and the combo's levels; their panels span the screen.
    for (const char* path :
         {"ui_dance/hideBtnRoot", "ui_dance/songPlate", "ui_dance/lineRoot", "ui_dance/btnBack", "ui_dance/dancer0",
          "ui_dance/dancer1", "ui_dance/dancer2", "ui_dance/dancer3", "ui_dance/level0", "ui_dance/level1",
          "ui_dance/level2", "ui_dance/level3", "ui_dance/level4"}) {
        // A path may match several nodes, each checked as a part of its own; one that matches none
        // adds nothing.
        for (const Node* node : FindNodes(path)) parts.emplace_back(path, RectAround(*node));
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        for (size_t j = i + 1; j < parts.size(); ++j) {
            EXPECT_FALSE(parts[i].second.Overlaps(parts[j].second))
                << parts[i].first << " covers " << parts[j].first << ": " << parts[i].second.x << ","
                << parts[i].second.y << " " << parts[i].second.width << "x" << parts[i].second.height << " / "
                << parts[j].second.x << "," << parts[j].second.y << " " << parts[j].second.width << "x"
                << parts[j].second.height;
        }
    }
}

DancingResult DanceFloor::WaitForResult(Caller caller) {
    // Both are needed: the result is read below, and the window shows that the client has got as
    // far as presenting it.
    m_player.WaitUntil([this] { return result && UIManager::GetUIWnd(UIFlag::ui_dance_result); }, kLongestSong, caller);
    for (const ClientDanceResultPlayer& line : result->playerList) {
        if (line.Result.m_nRoleID == OwnId()) return line.Result;
    }
    // With no line for the player's own role, the caller gets an empty result rather than a
    // failure.
    return {};
}

void DanceFloor::PlayKeysPerfectly(const std::function<void()>& halfway) {
    const auto& notes = Round<VOSDance>().Controller()->Chart()->totalNote;
    const auto press = [](eVOSChannel channel, bool down) {
        Input::Current().Push(KeyEvent{kKeys[int(channel) - 1], down});
    };
    for (size_t i = 0; i < notes.size(); ++i) {
        // Counted by place in the chart, skipped notes included, and tested before the skip below
        // so that the call cannot be lost. With 10 notes it runs before index 5; with a single
        // note, before that one; with none, not at all.
        if (i == notes.size() / 2 && halfway) halfway();
        const VOSNote& note = *notes[i];
        // The second half of a double and the later points of a long note are played along with
        // the note that opens them.
        if (note.doubleNoteType == eVOSDoubleType::End || (note.IsLong() && !note.IsLongStart())) continue;
        StepTo(note.PrefectTime);
        press(note.Channel, true);
        if (note.IsDouble()) press(note.doubleOtherChannel, true);
        // The arrow goes down after the channel's key and up before it, so the slide happens while
        // the key is held.
        if (note.Type == eVOSNoteType::滑键) {
            StepTo(Now() + 0.02f);
            const Key arrow = note.SliderDir == eVOSSliderDir::左 ? Key::Left : Key::Right;
            Input::Current().Push(KeyEvent{arrow, true});
            StepTo(Now() + 0.05f);
            Input::Current().Push(KeyEvent{arrow, false});
        } else if (note.IsLong()) {
            // Follows the hold from channel to channel. The new key goes down before the old one
            // is let go, so the hold is not broken: from channel 1 to 2, F is pressed and then D
            // released.
            eVOSChannel held = note.Channel;
            for (const VOSNotePtr& point : note.longNoteList) {
                StepTo(point->PrefectTime);
                if (point->Channel == held) continue;
                press(point->Channel, true);
                StepTo(Now() + 0.03f);
                press(held, false);
                held = point->Channel;
            }
            // Let go slightly after the end note's perfect time; a negative index means there is
            // no end note, and the time then counts from now.
            StepTo(note.endIndex >= 0 ? notes[note.endIndex]->PrefectTime + 0.05f : Now() + 0.05f);
            press(held, false);
            continue;
        } else {
            StepTo(Now() + 0.05f);
        }
        press(note.Channel, false);
        if (note.IsDouble()) press(note.doubleOtherChannel, false);
    }
}

}  // namespace Testing
