/// Shows the arrow groups as the music reaches them, and scores and reports each as it closes.
#pragma once

#include <deque>
#include <optional>

#include "dance/audition/AuditionScoring.h"
#include "engine/base/Callback.h"

namespace Modules {

class AuditionArrowsController final : public Object {
public:
    /// Lays the chart, and tells the current round of it. Throws when the song or the tables do not allow one.
    void Init(const SongRecord& musicData, DanceDifficultyLevel difficulty, Action<> onEndDance);
    /// With the music's time. At most one group closes in a frame.
    void Update(float time);
    void Stop();

    DanceModelState danceState = DanceModelState::None;

private:
    void Advance();
    void ShowGroup();
    void CloseGroup();
    void TakeNextGroup();
    void CheckHitRoundLevel(const AuditionGroup& group);
    void SendRoundScore(const AuditionGroup& group, int32_t score) const;
    void ShowBar(bool isShow);
    void EndDance();

    void BeginShowtime(const AuditionGroup& group);
    void UpdateShowtime();
    void QuitShowtime();

    std::optional<AuditionChart> m_chart;
    AuditionScoring m_scoring;
    std::deque<std::shared_ptr<AuditionGroup>> groupQueue;
    std::shared_ptr<AuditionGroup> currGroup;
    Action<> OnEndDanceCallback;

    uint16_t perfectComboNum = 0;
    int32_t totalScore = 0;
    /// The song's full score.
    int32_t totalNoteScore = 0;

    float sourceTime = 0;
    bool isBeginMusic = false;
    bool isShowtime = false;
    float showtimeEndTime = 0;
    /// When the bar comes back: one sweep before show time ends.
    float showUITime = 0;
    bool isSendDisplayUI = false;
};

}  // namespace Modules
