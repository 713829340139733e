/// Takes a journey's player through a dance round.
///
///     DanceFloor floor(*this);
///     floor.Enter(DanceModeType::Track, DanceFloor::kNeonHeart, DanceDifficultyLevel::Hard);
///     floor.StepTo(note.JudgeTime);
///     EXPECT_EQ(floor.WaitForResult().m_nMiss, 0);
#pragma once

#include <functional>

#include "dance/ClientDanceResult.h"
#include "dance/DanceBase.h"
#include "dance/IDanceModule.h"
#include "tests/journeys/harness/Player.h"

namespace Testing {

class DanceFloor final : public Engine::Object {
public:
    using Mode = Common::DanceModeType;
    using Difficulty = Common::DanceDifficultyLevel;
    using Caller = Player::Caller;

    static constexpr uint32_t kNeonHeart = 20001;
    static constexpr uint32_t kPaperMoon = 20002;
    static constexpr uint32_t kSugarRush = 20003;
    static constexpr int32_t kNeonStage = 30001;
    static constexpr int32_t kSeasideStage = 30002;
    /// Of game time that a wait for the music allows, loading and count-down together.
    static constexpr double kLongestCountDown = 20;

    explicit DanceFloor(Player& player) : m_player(player) {}

    /// All of the three below, as far as they are still needed. It returns in the frame in which the music starts.
    void Enter(Mode mode, uint32_t song, Difficulty difficulty, Caller caller = Caller::current());

    /// Logs in unless the player has, and opens a waiting room in which `rivals` simulated players sit down.
    void OpenRoom(Caller caller = Caller::current());
    /// Sets the room's dance and starts it. It returns as the round begins to load.
    void Start(Mode mode, uint32_t song, Difficulty difficulty, Caller caller = Caller::current());
    void WaitForMusic(Caller caller = Caller::current());

    /// The round's music clock in seconds, as the last frame read it.
    float Now() const { return Round().nowAudioTime; }
    /// Stops a frame short, so that a touch that is pushed now is judged in the frame nearest to that time.
    void StepTo(float musicTime);
    template <class Controller = Modules::DanceBase>
    Controller& Round() const {
        return *Modules::Dances().Dance().As<Controller>();
    }

    /// Plays every note of the running key-channel round on the keyboard, each at its perfect time; `halfway` runs
    /// when half of them are played.
    void PlayKeysPerfectly(const std::function<void()>& halfway = {});

    /// Keeps the server's result of the next round that ends; a round that a window starts, rather than the room,
    /// calls it before the round begins.
    void ListenForResult();
    /// Lets the song run out and waits for the result window. Gives the player's own line.
    Common::DancingResult WaitForResult(Caller caller = Caller::current());
    /// Waits until the round has ended and the waiting room is on the screen again.
    void WaitForRoom(Caller caller = Caller::current());

    /// No two dancers on the stage wear the same, and none of the dance screen's parts covers another.
    void ExpectStageInOrder() const;

    // Set these beforehand.
    int rivals = 0;
    int32_t stage = kNeonStage;
    /// The server's last, once it has come.
    std::shared_ptr<Common::ClientDanceResult> result;

private:
    Player& m_player;
};

}  // namespace Testing
