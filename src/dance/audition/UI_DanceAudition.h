/// The arrow mode's window. It checks the keys against the group on show, and leaves the judgement in that group.
#pragma once

#include "dance/audition/UI_AuditionControls.h"
#include "dance/ui/DanceEffect.h"
#include "engine/ui/Label.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::Event {
struct AuditionChangeArrowsActiveEventArgs;
struct AuditionChangeUIActiveEventArgs;
struct AuditionShowJudgeLevelEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_DanceAudition final : public UIPanelBase, public IAuditionDrumDown {
    REFLECTED(UI_DanceAudition, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;
    void OnDrumDown(AuditionBeatType type) override;

private:
    /// An arrow's place in the row, with the bursts for its own key and for the beat.
    struct ArrowSlot {
        Handle<UI_AuditionArrows> view;
        Handle<Node> boomBlue;
        Handle<Node> boomYellow;
    };

    void Listen(Listening& on) override;
    void OnUpdate() override;

    Routine LoadUIEff();
    void CreateRankEffects();
    void CreateClickEffects();
    void CreateBoomEffects();

    void OnChangeUIActive(const Event::AuditionChangeUIActiveEventArgs& event);
    void UpdateCursor();
    void OnChangeArrowsActive(const Event::AuditionChangeArrowsActiveEventArgs& event);
    void CreateArrowsCell(AuditionGroup& group);
    void ResetAllArrows();
    void ResetPlayBeatBgAnim();
    void OnHideArrows();

    void OnArrowKey(AuditionBeatType key);
    void OnBeatKey();
    /// `place` is the cursor's, from 0 to 1.
    bool JudgeBeatRound(float place);
    void OnShowJudgeLevel(const Event::AuditionShowJudgeLevelEventArgs& event);

    Bound<Node> prefabArrows;
    Bound<Node> hideRoot;
    Bound<UICenterGrid> arrowGrid;
    Bound<AlphaTween> taBeatBG;
    Bound<Node> beginCursor;
    Bound<Node> endCursor;
    Bound<Node> effRoot;
    Bound<Node> transCursor;
    Bound<Label> lbl_Level;
    Bound<Label> lbl_LevelValue;
    Bound<Label> lbl_PerfectCount;
    Bound<AlphaTween> ta_Perfect;
    std::vector<Bound<UI_AuditionDrumBeat>> arryDrumBeat;
    FIELDS(prefabArrows, hideRoot, arrowGrid, taBeatBG, beginCursor, endCursor, effRoot, transCursor, lbl_Level,
           lbl_LevelValue, lbl_PerfectCount, ta_Perfect, arryDrumBeat)

    std::vector<ArrowSlot> arrowsList;
    DanceEffect rankAsset;
    DanceEffect clickAsset;
    DanceEffect boomBlueAsset;
    DanceEffect boomYellowAsset;
    std::map<eNoteJudgeLevel, Handle<Node>> rankObjDic;
    std::map<AuditionBeatType, Handle<Node>> arrowBtnObjDic;
    bool m_hasEffects = false;
    RoutineHandle m_loading;

    std::shared_ptr<AuditionGroup> curGroup;
    // Seconds of music.
    float oneBeatTime = 0;
    float openClickBeatTime = 0;
    float musicBeginTime = 0;
    float fourBeatTime = 0;
    /// The cursor's place in the bar, from 0 to 1.
    float moveRate = 0;
};

}  // namespace Modules::UI
