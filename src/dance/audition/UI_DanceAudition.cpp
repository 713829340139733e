// The arrow mode's window. It checks the keys against the group on show, and leaves the judgement in that group.
#include "core/audio/AudioManager.h"
#include "core/script/Patchable.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "dance/audition/AuditionEvents.h"
#include "dance/audition/UI_AuditionControls.h"
#include "dance/ui/DanceEffect.h"
#include "data/tables/Config_t_dance_au.h"
#include "engine/ui/Label.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/window/Listening.h"
#include "ui/window/UICoroutine.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

// Three events drive it: one shows the bar and sets the musical times, one brings or removes a
// group, and one shows a judgement. Between them the key presses write into the shared group, and
// OnUpdate moves the cursor, whose place is what a beat press is judged by.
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
    // Active from the event that shows the bar to the one that hides it. OnUpdate reads this, so
    // the cursor is not worked out before a bar length has arrived.
    Bound<Node> hideRoot;
    // The active state of its node also decides whether keys count, as OnDrumDown tests it.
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
    // The handles can be empty: a child may be missing from the set, and a lookup with [] adds an
    // empty entry when the set was not loaded.
    std::map<eNoteJudgeLevel, Handle<Node>> rankObjDic;
    std::map<AuditionBeatType, Handle<Node>> arrowBtnObjDic;
    bool m_hasEffects = false;
    // Kept so that OnHideWnd can stop a load that is still under way.
    RoutineHandle m_loading;

    // Shared with the sender of the event, so hits and judgement written here are seen there. It
    // is empty while no row is up, and OnDrumDown tests it before the judging methods use it.
    std::shared_ptr<AuditionGroup> curGroup;
    // Seconds of music.
    float oneBeatTime = 0;
    // Beat presses before this time are ignored. It is worked out anew for each group.
    float openClickBeatTime = 0;
    float musicBeginTime = 0;
    float fourBeatTime = 0;
    /// The cursor's place in the bar, from 0 to 1.
    float moveRate = 0;
};
namespace {

// The shown slots are named by their index and the grid sorts by name. Ten slots keep the names to
// one digit, 0 to 9, so that text order is number order; in text order "10" would come before "2".
constexpr size_t kArrowSlots = 10;
constexpr float kFlashScale = 1.3f;
constexpr float kPerfectFadeSeconds = 1.2f;

/// From beats around the bar's fourth to a share of the bar.
float PlaceInBar(float beats) {
    // Beat 0 lies at 0.75 of the bar, beat -0.2 at 0.70 and beat 0.2 at 0.80.
    return beats * 0.25f + 0.75f;
}

void PlayEffectSound(const char* name) {
    AudioManager::Instance().PlayAudio(name, AudioChannel::Effect);
}

/// The praise grows with the steps of the combo table that the run has reached.
void PlayPerfectSounds(uint16_t perfects) {
    const std::vector<ComboRatio>& steps = Config_t_dance_au::Instance()->ComboRank();
    // Finds the first step above the run, so the steps before it are the ones reached. With steps
    // of 5, 10, 20 and 30, a run of 20 has reached three, since a step equal to the run counts.
    // This needs the table in rising order.
    const auto beyond =
        std::ranges::find_if(steps, [perfects](const ComboRatio& step) { return step.combo > perfects; });
    const auto reached = beyond - steps.begin();
    // The extra calls below come on top of this sound, so a run that has reached three steps plays
    // both au_sperfect and au_socazy.
    PlayEffectSound(reached < 3 ? "au_prefect" : "au_sperfect");
    if (reached == 3) PlayEffectSound("au_socazy");
    if (reached == 4) PlayEffectSound("au_amazing");
    if (reached == 5) PlayEffectSound("au_unbelievable");
}

void PlayJudgeSound(eNoteJudgeLevel level, uint16_t perfects) {
    switch (level) {
        case eNoteJudgeLevel::Miss: return PlayEffectSound("au_miss");
        case eNoteJudgeLevel::Bad: return PlayEffectSound("au_bad");
        case eNoteJudgeLevel::Cool: return PlayEffectSound("au_cool");
        case eNoteJudgeLevel::Great: return PlayEffectSound("au_great");
        case eNoteJudgeLevel::Perfect: return PlayPerfectSounds(perfects);
    }
}

// The result may be empty, which is why CreateArrowsCell tests each burst before it places it.
Handle<Node> AddHidden(const DanceEffect& effect, Node& parent) {
    const Handle<Node> copy = effect.AddTo(parent);
    if (copy) copy->SetActive(false);
    return copy;
}

}  // namespace

WINDOW(UI_DanceAudition, ui_dance_audition);

void UI_DanceAudition::Listen(Listening& on) {
    PATCHABLE(UI_DanceAudition::Listen, on);
    on.Event(Bind(this, &UI_DanceAudition::OnChangeUIActive));
    on.Event(Bind(this, &UI_DanceAudition::OnChangeArrowsActive));
    on.Event(Bind(this, &UI_DanceAudition::OnShowJudgeLevel));
}

void UI_DanceAudition::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_DanceAudition::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // The slots outlast a hide, so a later show adds only what is missing. They must exist before
    // LoadUIEff runs, because CreateBoomEffects gives each of them its bursts.
    while (arrowsList.size() < kArrowSlots) {
        Node& view = SceneObjectExtensionMethods::AddChild(&arrowGrid->GetNode(), *prefabArrows);
        arrowsList.emplace_back().view = view.GetComponent<UI_AuditionArrows>();
    }
    arrowGrid->hideInactive = true;
    arrowGrid->isSortByName = true;
    OnHideArrows();

    taBeatBG->SetEnabled(false);
    taBeatBG->style = TweenStyle::PingPong;
    hideRoot->SetActive(false);
    lbl_PerfectCount->GetNode().SetActive(false);
    ta_Perfect->duration = kPerfectFadeSeconds;
    m_loading = UICoroutine::uiCoroutine().StartRoutine(LoadUIEff());
}

void UI_DanceAudition::OnHideWnd() {
    PATCHABLE(UI_DanceAudition::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // The load is stopped before the assets are destroyed; otherwise the routine could resume and
    // build nodes from them.
    m_loading.Stop();
    curGroup.reset();
    for (DanceEffect* asset : {&rankAsset, &clickAsset, &boomBlueAsset, &boomYellowAsset}) asset->Destroy();
}

// ---- Effects. The dance is played without those that cannot be loaded.

Routine UI_DanceAudition::LoadUIEff() {
    PATCHABLE_ROUTINE(UI_DanceAudition::LoadUIEff);
    // The window is not ready until the four loads have ended, whether or not they brought
    // anything.
    set_ReadyShow(false);
    rankAsset.Load("UIFX_AU_RankLevel");
    clickAsset.Load("UIFX_AU_Click");
    boomBlueAsset.Load("UIFX_AU_Note_Boom_Blue");
    boomYellowAsset.Load("UIFX_AU_Note_Boom_Yellow");
    while (rankAsset.IsLoading() || clickAsset.IsLoading() || boomBlueAsset.IsLoading() || boomYellowAsset.IsLoading())
        co_await NextFrame();

    // exchange sets the flag and returns its old value, so the nodes are added after the first
    // load only, and showing the window again does not add them twice.
    if (!std::exchange(m_hasEffects, true)) {
        CreateRankEffects();
        CreateClickEffects();
        CreateBoomEffects();
    }
    set_ReadyShow(true);
}

void UI_DanceAudition::CreateRankEffects() {
    PATCHABLE(UI_DanceAudition::CreateRankEffects);
    using enum eNoteJudgeLevel;
    const Handle<Node> set = rankAsset.AddSetTo(*effRoot);
    if (!set) return;
    rankObjDic = {{Miss, set->Find("UIFX_AU_Miss")},
                  {Bad, set->Find("UIFX_AU_Bad")},
                  {Cool, set->Find("UIFX_AU_Cool")},
                  {Great, set->Find("UIFX_AU_Great")},
                  {Perfect, set->Find("UIFX_AU_Perfect")}};
    const Handle<Node> word = rankObjDic[Perfect] ? rankObjDic[Perfect]->Find("Note_Perfect/size/au_perfect") : nullptr;
    // As a child of the Perfect word the count moves and scales with it. Without the word it keeps
    // its place in the layout.
    if (word) lbl_PerfectCount->GetNode().SetParent(word);
}

void UI_DanceAudition::CreateClickEffects() {
    PATCHABLE(UI_DanceAudition::CreateClickEffects);
    using enum AuditionBeatType;
    const Handle<Node> set = clickAsset.AddSetTo(*effRoot);
    if (!set) return;
    // The effect names its two sides the other way round.
    arrowBtnObjDic = {{Beat, set->Find("Beat")},
                      {Up, set->Find("Up")},
                      {Down, set->Find("Down")},
                      {Left, set->Find("Right")},
                      {Right, set->Find("Left")}};
    for (const auto& drum : arryDrumBeat) {
        const Handle<Node> flash = arrowBtnObjDic[drum->BeatType()];
        if (!flash) continue;
        // Each flash is moved out of the set and onto its own button. The place and scale are
        // relative to the parent, so they are set after the move.
        flash->SetParent(&drum->GetNode());
        flash->SetLocalPosition(Vec3(0));
        flash->SetLocalScale(Vec3(kFlashScale));
    }
}

void UI_DanceAudition::CreateBoomEffects() {
    PATCHABLE(UI_DanceAudition::CreateBoomEffects);
    for (ArrowSlot& slot : arrowsList) {
        slot.boomBlue = AddHidden(boomBlueAsset, *effRoot);
        slot.boomYellow = AddHidden(boomYellowAsset, *effRoot);
    }
}

// ---- The bar and the arrows

void UI_DanceAudition::OnChangeUIActive(const AuditionChangeUIActiveEventArgs& event) {
    PATCHABLE(UI_DanceAudition::OnChangeUIActive, event);
    hideRoot->SetActive(event.IsShow);
    // Without a group OnDrumDown ignores the keys, even though the grid's node is not switched off
    // here.
    if (!event.IsShow) return curGroup.reset();
    // A new bar starts without a row; CreateArrowsCell switches the grid on again with the first
    // group.
    arrowGrid->GetNode().SetActive(false);
    fourBeatTime = event.BeatTime;
    musicBeginTime = event.BeginTime;
    for (const auto& [level, effect] : rankObjDic) {
        if (effect) effect->SetActive(false);
    }
}

void UI_DanceAudition::OnUpdate() {
    PATCHABLE(UI_DanceAudition::OnUpdate);
    if (hideRoot->IsActiveSelf()) UpdateCursor();
}

void UI_DanceAudition::UpdateCursor() {
    PATCHABLE(UI_DanceAudition::UpdateCursor);
    const float audioTime = AudioManager::Instance().GetBGMAudioTime();
    // Folds the time since the beginning into one bar: 5 seconds in, with a bar of 2 seconds, 1
    // second is left and the rate is 0.5. Before the beginning fmod gives a negative rate, so the
    // drawn place is clamped while moveRate keeps its value.
    moveRate = std::fmod(audioTime - musicBeginTime, fourBeatTime) / fourBeatTime;
    transCursor->SetPosition(glm::mix(beginCursor->Position(), endCursor->Position(), Clamp01(moveRate)));
}

void UI_DanceAudition::OnChangeArrowsActive(const AuditionChangeArrowsActiveEventArgs& event) {
    PATCHABLE(UI_DanceAudition::OnChangeArrowsActive, event);
    if (!event.IsShow) return OnHideArrows();
    // Set first, since both CreateArrowsCell and ResetPlayBeatBgAnim work from the length of a
    // beat.
    oneBeatTime = event.OneBeatTime;
    curGroup = event.Group;
    CreateArrowsCell(*curGroup);
    ResetPlayBeatBgAnim();

    // A reverse group shows no level: the old text is left as it is and the label is made
    // transparent.
    const bool hasLevel = curGroup->groupType != AuditionArrowType::reverse;
    if (hasLevel) lbl_LevelValue->SetText(std::to_string(static_cast<int>(curGroup->levelState)));
    lbl_Level->SetAlpha(hasLevel ? 1 : 0);
}

void UI_DanceAudition::CreateArrowsCell(AuditionGroup& group) {
    PATCHABLE(UI_DanceAudition::CreateArrowsCell, group);
    // Every slot is hidden first, so that a short row leaves nothing on show from a longer one
    // before it.
    ResetAllArrows();
    for (size_t i = 0; i < group.arrowsList.size(); ++i) {
        // at() throws for a group with more arrows than there are slots, which also keeps the span
        // below within the list.
        UI_AuditionArrows& view = *arrowsList.at(i).view;
        view.arrowDir = group.arrowsList[i].arrowsDir;
        view.arrowType = group.arrowsList[i].arrowType;
        // The sprite is chosen from the type and the direction, so both must be set before this
        // call.
        view.SetState(false);
        view.GetNode().SetName(std::to_string(i));
        view.GetNode().SetActive(true);
    }
    arrowGrid->GetNode().SetActive(true);
    // The bursts hang under effRoot and not under the arrows, so they have to be placed by hand,
    // and only after the grid has laid the arrows out.
    arrowGrid->Reposition();
    for (const ArrowSlot& slot : std::span(arrowsList).first(group.arrowsList.size())) {
        if (slot.boomBlue) slot.boomBlue->SetPosition(slot.view->GetNode().Position());
        if (slot.boomYellow) slot.boomYellow->SetPosition(slot.view->GetNode().Position());
    }

    // The beat key opens one beat after the group's display time: for a group shown at 10 seconds
    // with beats of 0.5, presses count from 10.5.
    openClickBeatTime = std::max(0.0f, group.displayTime + oneBeatTime);
    for (NoteJudgeRange& range : group.rangeList) {
        // The shares are written into the group itself. They are worked out from the beats each
        // time, so showing a group again gives the same bands.
        range.StartTime = PlaceInBar(range.StartBeat);
        range.EndTime = PlaceInBar(range.EndBeat);
    }
}

void UI_DanceAudition::ResetAllArrows() {
    PATCHABLE(UI_DanceAudition::ResetAllArrows);
    for (const ArrowSlot& slot : arrowsList) slot.view->GetNode().SetActive(false);
}

void UI_DanceAudition::ResetPlayBeatBgAnim() {
    PATCHABLE(UI_DanceAudition::ResetPlayBeatBgAnim);
    // The tween runs there and back, so half a beat each way makes one pulse a beat: 0.25 seconds
    // each way for a beat of 0.5.
    taBeatBG->duration = oneBeatTime * 0.5f;
    taBeatBG->Replay();
}

void UI_DanceAudition::OnHideArrows() {
    PATCHABLE(UI_DanceAudition::OnHideArrows);
    curGroup.reset();
    arrowGrid->GetNode().SetActive(false);
    lbl_Level->SetAlpha(0);
}

// ---- Judging

void UI_DanceAudition::OnDrumDown(AuditionBeatType type) {
    PATCHABLE(UI_DanceAudition::OnDrumDown, type);
    // The button flashes for a press of any kind, before the test of whether the press counts.
    DanceEffect::Restart(arrowBtnObjDic[type]);
    if (!arrowGrid->GetNode().IsActiveSelf() || !curGroup) return;
    if (type == AuditionBeatType::Beat) return OnBeatKey();
    OnArrowKey(type);
}

// A wrong key starts the row again.
void UI_DanceAudition::OnArrowKey(AuditionBeatType key) {
    PATCHABLE(UI_DanceAudition::OnArrowKey, key);
    if (curGroup->CheckNextHit(key)) {
        // A hit has already moved the index past its arrow: after the first hit it is 1, and the
        // arrow is in slot 0.
        const ArrowSlot& slot = arrowsList.at(curGroup->curArrowIndex - 1);
        slot.view->SetState(true);
        DanceEffect::Restart(slot.boomBlue);
        AudioManager::Instance().PlayAudio("au_hit", AudioChannel::Hit);
    } else if (!curGroup->IsAllHit()) {
        // The group's hits and the arrows' looks go back together, or the row would show hits that
        // no longer count. Once all arrows are hit this branch is not taken, so a stray key cannot
        // undo a finished row.
        curGroup->ResetArrowsHit();
        for (const ArrowSlot& slot : arrowsList) slot.view->Reset();
    }
}

void UI_DanceAudition::OnBeatKey() {
    PATCHABLE(UI_DanceAudition::OnBeatKey);
    if (AudioManager::Instance().GetBGMAudioTime() < openClickBeatTime) return;
    // Marked for any press that is late enough, even if arrows are still missing or the cursor is
    // in no band.
    curGroup->isHitBeat = true;
    if (!curGroup->IsAllHit() || !JudgeBeatRound(moveRate)) return;
    for (const ArrowSlot& slot : std::span(arrowsList).first(curGroup->arrowsList.size()))
        DanceEffect::Restart(slot.boomYellow);
}

// The bands are shares of the bar here, so the calibration, which is in seconds, is turned into one too.
bool UI_DanceAudition::JudgeBeatRound(float place) {
    PATCHABLE(UI_DanceAudition::JudgeBeatRound, place);
    // With a bar of 2 seconds, a calibration of 0.1 seconds is 0.05 of the bar, so a press at 0.82
    // is judged as 0.77.
    const float calibrated = place - NoteJudgeRange::AdjustOffset() / fourBeatTime;
    for (const NoteJudgeRange& range : curGroup->rangeList) {
        // A band includes its start but not its end, so a place on the edge between two bands
        // belongs to the later one. If bands overlap, the first in the list wins.
        if (calibrated < range.StartTime || calibrated >= range.EndTime) continue;
        curGroup->judgeLevel = range.RangeRank;
        return true;
    }
    // Outside the bands the group's judgement is left untouched, and the caller plays no bursts.
    return false;
}

void UI_DanceAudition::OnShowJudgeLevel(const AuditionShowJudgeLevelEventArgs& event) {
    PATCHABLE(UI_DanceAudition::OnShowJudgeLevel, event);
    DanceEffect::Restart(rankObjDic[event.Level]);
    PlayJudgeSound(event.Level, event.ComboNumb);
    if (event.Level != eNoteJudgeLevel::Perfect) return;
    lbl_PerfectCount->SetText(std::to_string(event.ComboNumb));
    // OnShowWnd hides the count, so it first appears with the first Perfect; from then on the
    // replayed tween controls how it fades.
    lbl_PerfectCount->GetNode().SetActive(true);
    ta_Perfect->Replay();
}

}  // namespace Modules::UI
