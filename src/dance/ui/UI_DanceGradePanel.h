/// The score panel beside the HUD in rounds that have a target: a bar of the player's score with the marks of the
/// grades S, A, B and C at the scores that they need, each lit as the score reaches it. The features whose rounds have
/// targets derive their panels, which differ only in where the targets come from and in what the main screen opens
/// after the dance.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/ui/Sprite.h"
#include "types/DanceGradeTypes.h"
#include "types/DanceTypes.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class ProgressBar;
}

namespace Modules {
class MusicData;
}

namespace Modules::Event {
struct SyncDanceScoreEventArgs;
}

namespace Modules::UI {

/// The scores of S, A, B and C, in that order.
using GradeTargets = std::array<int32_t, 4>;

/// Where a grade's mark lies along a bar of `width`, and how full the bar is at a score. A target of S of 0 or
/// less puts every mark at the end and fills the bar.
float GradeMarkX(int32_t target, int32_t sScore, float width);
float GradeBarValue(int32_t score, int32_t sScore);
/// The best grade of S to C that the score reaches, else D.
eDanceGradeLevel GradeOfScore(int32_t score, const GradeTargets& targets);

class UI_DanceGradePanel : public OpenedWith<std::shared_ptr<MusicData>> {
    REFLECTED(UI_DanceGradePanel, OpenedWith<std::shared_ptr<MusicData>>)

    void OnShow(const std::shared_ptr<MusicData>* musicData) override;
    void RefreshProgress();

protected:
    /// None when the round's song or stage is unknown; the panel then stays empty.
    virtual std::optional<GradeTargets> Targets(const MusicData& musicData) const = 0;

private:
    void Listen(Listening& on) override;
    void OnSyncDanceScore(const Event::SyncDanceScoreEventArgs& event);
    void ShowMarks();

    Bound<Engine::ProgressBar> bar;
    Bound<Sprite> spS;
    Bound<Sprite> spA;
    Bound<Sprite> spB;
    Bound<Sprite> spC;
    Bound<Sprite> nodeS;
    Bound<Sprite> nodeA;
    Bound<Sprite> nodeB;
    Bound<Sprite> nodeC;
    FIELDS(bar, spS, spA, spB, spC, nodeS, nodeA, nodeB, nodeC)

    int32_t sScore = 0;
    int32_t aScore = 0;
    int32_t bScore = 0;
    int32_t cScore = 0;
    int32_t currentScore = 0;
    eDanceGradeLevel currentLevel = eDanceGradeLevel::D;
    /// The bar's length in UI units.
    float maxWidth = 598;
};

}  // namespace Modules::UI
