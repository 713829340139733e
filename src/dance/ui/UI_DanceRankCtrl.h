/// The pop-ups that name a judgement where it was made, in every mode.
#pragma once

#include <array>

#include "dance/NoteTypes.h"
#include "dance/ui/DanceEffect.h"

namespace Modules::Event {
struct DanceRankeEffectEventArgs;
}

namespace Modules::UI {

/// The life timer of one pop-up.
class UI_Judge_Rank final : public Component {
    REFLECTED(UI_Judge_Rank, Component)

    void Reset();

    eNoteJudgeLevel Rank = eNoteJudgeLevel::Miss;
    Action<UI_Judge_Rank&> finishCallback;

private:
    void OnUpdate() override;

    double startTime = 0;
    float life = 0.4f;
    bool isNotify = false;
    FIELDS(Rank, life)
};

class UI_DanceRankCtrl final : public Component {
    REFLECTED(UI_DanceRankCtrl, Component)

    /// Loads the pop-ups, decoding them on other threads: as the window is made, under the round's loading screen.
    void Prepare();
    /// As the window shows. The pop-ups load then if nothing prepared them.
    void Init();

private:
    static constexpr size_t kLevelCount = 5;

    void OnCreate() override;
    void OnLoadComplete();
    void OnShowRank(const Event::DanceRankeEffectEventArgs& event);
    Handle<UI_Judge_Rank> TakeParked(eNoteJudgeLevel level);
    Handle<UI_Judge_Rank> CreateRank(eNoteJudgeLevel level, Node& parent);
    void DisposeRank(UI_Judge_Rank& popUp);

    DanceEffect rankAsset;
    Handle<Node> rankObj;
    // Both by level. A pool has its oldest first.
    std::array<Handle<Node>, kLevelCount> rankPrefabs;
    std::array<std::vector<Handle<UI_Judge_Rank>>, kLevelCount> rankPool;
};

}  // namespace Modules::UI
