/// Dancing. These states load nothing: their owner adds the clips to the avatar first, and also ends them.
#pragma once

#include "character/states/BeatSchedule.h"
#include "character/states/PlayerState.h"

namespace Modules {

/// Dances one clip on the music's beats.
class PlayerDancingState final : public PlayerState {
public:
    static constexpr auto kType = PlayerStateType::DanceAnim;
    PlayerDancingState() : PlayerState(kType) {}

    void Update() override;

    /// When the clip is due, on the music's clock.
    float DanceTime = 0;
    std::shared_ptr<const DanceAnimData> AnimationConfig;
    float MusicBPM = 0;
    /// Runs in every frame from the moment at which the next clip should fade in.
    Action<> FinishCallback;

private:
    void Enter() override;
    void Exit() override;

    std::shared_ptr<ClipState> m_animState;
    BeatSchedule m_schedule;
};

/// Dances a list of clips, one after another.
class PlayerCustomDanceShowState final : public PlayerState {
public:
    static constexpr auto kType = PlayerStateType::CustomDanceShow;
    PlayerCustomDanceShowState() : PlayerState(kType) {}

    void ChangeAnimSpeed(float speed);
    void Update() override;

    std::vector<std::string> nameList;
    /// The speed of the clips; `ChangeAnimSpeed` also changes that of the one playing.
    float AnimSpeed = 1;
    bool IsLoop = false;
    /// Seconds into the list at which to start, wrapping around.
    float BeginRatio = 0;
    /// Runs once, after the last clip.
    Action<> FinishCallback;

private:
    void Enter() override;
    void Exit() override;
    float LengthOf(const std::string& name) const;
    void PlayNext(float time);

    size_t m_nowIndex = 0;
    std::shared_ptr<ClipState> m_animState;
};

}  // namespace Modules
