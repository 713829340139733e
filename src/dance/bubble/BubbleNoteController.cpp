/*
 * Plays a bubble chart against the music time. Init works out when each note appears; Update
 * brings out at most one note per call, closes finished bubbles and ends the round. The widgets'
 * input callbacks show the judgement at once but only queue a finished bubble, and ClosePass then
 * scores it and gives it back to the pool. The IsInPool flag is set on queueing, so a bubble is
 * queued once however it ended. EndDance closes the round with a total, while Stop drops it
 * without one.
 */
#include "dance/bubble/BubbleNoteController.h"

#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/settings/SettingManager.h"
#include "dance/ClientDance.h"
#include "dance/DanceBase.h"
#include "dance/DanceCommonDefine.h"
#include "dance/DanceEvents.h"
#include "dance/IDanceModule.h"
#include "dance/bubble/UI_BubbleNotes.h"
#include "data/tables/Config_t_dance_bubble.h"
#include "engine/base/Log.h"
#include "engine/ui/Atlas.h"

namespace Modules {
namespace {

using namespace UI;
using Level = eNoteJudgeLevel;

constexpr float kMillisecond = 0.001f;
/// Bubbles count 1 to 9, and then start again.
constexpr int32_t kNumbers = 10;
// Depths are handed out downwards from here, so the first bubble gets 99 and the next 98.
constexpr int32_t kTopDepth = 100;

// Handles whose widget is gone are dropped along with the given one.
template <class Widget>
void Forget(std::vector<Handle<Widget>>& list, const Widget& widget) {
    std::erase_if(list, [&](const Handle<Widget>& item) { return !item || item.Get() == &widget; });
}

// Looks on the tween's own node. The result is null when there is no sprite there, so callers test
// it.
Sprite* CircleSprite(const ScaleTween& ring) {
    return ring.GetNode().GetComponent<Sprite>().Get();
}

}  // namespace

BubbleNoteController::BubbleNoteController() = default;
BubbleNoteController::~BubbleNoteController() = default;

void BubbleNoteController::Init(DanceBase& dance, MusicData& _musicData, DanceDifficultyLevel difficulty,
                                BubbleNoteUIPool& notePool, Action<> onEndDance) {
    m_dance = dance;
    OnEndDanceCallback = std::move(onEndDance);
    bpm = _musicData.BPM;
    // Seconds to a beat: 0.5 at 120 beats a minute.
    oneBeatTime = 60 / bpm;
    musicEndTime = _musicData.EndTime();
    NotePool = notePool;

    MusicData& song = _musicData;
    const int level = static_cast<int>(difficulty);
    totalNote = song.BubbleNotes(difficulty);
    // Levels 1 and 2 have a lead of their own; any other value uses that of level 3.
    noteLeadBeat = song.GetBubbleNoteLeadBeat(level == 1 || level == 2 ? level : 3);
    noteLeadTime = oneBeatTime * noteLeadBeat;

    const JudgeRanges bands = NoteJudgeRanges();
    const float offset = static_cast<float>(SettingManager::DanceOffsetTime) * kMillisecond;
    for (size_t i = 0; i < totalNote.size(); ++i) {
        BubbleNote& note = totalNote[i];
        note.NodeNumb = static_cast<int32_t>(i);
        const auto slots = static_cast<float>(DanceCommonDefine::GetBeatIndex(note.BeatType));
        // The note's time less its lead. With beats of 0.5 seconds, a first beat at 1000
        // milliseconds, no offset and a lead of 2 beats, slot 2 of 4 in beat 5 gives 1 + 0.5 *
        // (0.5 + 5 - 1 - 2), which is 2.25 seconds. Beats count from 1, hence the 1 taken off.
        note.DisplayTime = offset + static_cast<float>(_musicData.FirstBeatTime) / 1000 +
                           oneBeatTime * (static_cast<float>(note.NoteIndex) / slots + static_cast<float>(note.Beat) -
                                          1 - noteLeadBeat);
        // A note whose lead reaches back past the start of the music is shown at 0.
        note.DisplayTime = std::max(0.0f, note.DisplayTime);
        note.RangeList = bands;
        // The queue holds places in totalNote, in the order of the chart, and Update relies on
        // that order being the order of time.
        noteQueue.push_back(i);
    }

    // Made after the loop, so that the notes it is given already have their times and bands.
    m_scoring.emplace(BubbleScoreValues(Config_t_dance_bubble::Instance()->First()), totalNote);
    m_scoring->onJudged = Bind(this, [](Level rank) { Dances().CheckDanceResult(rank); });
    m_scoring->onCritMissed = Bind(this, &BubbleNoteController::CloseAllCritNoteEff);
    m_scoring->onRoundScore = Bind(this, [](const Network::GameMsg_C2S_SyncRoundScore& score) {
        Clients().CDance().SendMsgSyncDanceScore(score);
    });
    challengeTimePoint = m_scoring->BuildCriticalRounds(oneBeatTime, musicEndTime);
    // The waiting note is held apart from the queue, so that an empty nextNote means the chart has
    // run out.
    if (!noteQueue.empty()) nextNote = noteQueue.front(), noteQueue.pop_front();
    Dances().set_TotalDanceRound(static_cast<int32_t>(m_scoring->TotalComboNum()));

    for (const BubbleNote& note : totalNote) {
        if (note.Type != eNoteType::Showtime) continue;
        // A duration of 16 quarter beats is 4 beats, or 2 seconds at 120 beats a minute.
        dance.AddShowTimePoint(note.DisplayTime, note.DisplayTime + QuarterBeatsToSeconds(note.Duration, bpm));
    }
}

void BubbleNoteController::Update(float audioTime) {
    if (danceState != DanceModelState::Dancing) return;
    sourceTime = audioTime;
    // Further down a time of 0 counts as the end of the music. This flag makes that hold only
    // after another time has been seen, so the round does not end while it waits for the music to
    // start.
    if (audioTime != 0) isBeginMusic = true;

    if (!challengeTimePoint.empty() && sourceTime >= challengeTimePoint.front()) {
        challengeTimePoint.pop_front();
        Events().Fire(this, ShowDanceFontEventArgs::Create(ShowDanceFontEventArgs::eDanceFontType::SuperChallenge));
    }
    const bool isMusicOver = m_dance && m_dance->IsMusicOver();
    // One note at most comes out per call, so notes due at the same time follow each other in
    // successive updates. The end of the round is looked at only in a call that brings out none.
    if (nextNote && sourceTime >= totalNote[*nextNote].DisplayTime && !isMusicOver) {
        const BubbleNote& note = totalNote[*nextNote];
        switch (note.Type) {
            case eNoteType::Normal:
            case eNoteType::Critical:
                // The bubble takes the current number, so the count moves on afterwards: 8 becomes
                // 9, and 9 goes back to 1.
                CreateNextNote();
                currentDisplayNumb = currentDisplayNumb + 1 >= kNumbers ? 1 : currentDisplayNumb + 1;
                break;
            // A rest puts nothing on the screen; it only starts the numbers again.
            case eNoteType::Rest: currentDisplayNumb = 1; break;
            case eNoteType::Showtime:
                BeginShowtime(note);
                currentDisplayNumb = 1;
                break;
            default: break;
        }
        nextNote.reset();
        if (!noteQueue.empty()) nextNote = noteQueue.front(), noteQueue.pop_front();
    } else if ((!nextNote || isMusicOver) && isBeginMusic &&
               (sourceTime == 0 || sourceTime >= musicEndTime || isMusicOver)) {
        // The round ends with the score as it stands: notes that the music never reached, and bubbles still out,
        // count for nothing.
        return EndDance();
    }
    if (isShowtime && sourceTime >= showtimeEndTime) QuitShowtime();
    // Comes last, so that bubbles hit since the last update and those that have just run out are
    // closed together.
    ClosePass();
}

void BubbleNoteController::EndDance() {
    // Set before anything else, so that a further Update does nothing and the round ends once.
    danceState = DanceModelState::End;
    // Bubbles that were hit or have run out still get their score here. That must come before the
    // rest are cleared away, and before the open round is sent and the total read.
    ClosePass();
    JudgeWhatIsLeft();
    if (m_scoring) m_scoring->SendOpenRound(sourceTime);
    if (isShowtime) QuitShowtime();
    Clients().CDance().SelfTotalScore = m_scoring ? static_cast<int32_t>(m_scoring->TotalScore()) : 0;
    // The copy keeps the callable alive should the callback take this controller down. For the
    // same reason no member is used after the call.
    const Action<> callback = OnEndDanceCallback;
    callback();
}

// Works through the four kinds in turn: bubbles that ended by themselves join those the callbacks
// have queued, then each queued one is ranked where needed, scored, given back to the pool and
// dropped from its list.
void BubbleNoteController::ClosePass() {
    if (!NotePool) return;
    for (const Handle<UI_SingleNote>& widget : singleNoteUIList) {
        if (widget && widget->IsEnd() && !widget->IsInPool) {
            widget->IsInPool = true;
            removeSingleNoteList.push_back(widget);
        }
    }
    // The queue is taken out whole, so a bubble queued while the loop runs goes into the fresh
    // list and waits for the next pass.
    for (const Handle<UI_SingleNote>& widget : std::exchange(removeSingleNoteList, {})) {
        if (!widget) continue;
        if (!widget->isJudge) CreateJudgeRank(widget->ClickRank(), widget->CachedTransform().Position());
        // Note and rank are read from the widget, so the scoring comes before the widget goes back
        // to the pool, from where it may be given out again.
        calcNoteScore(*widget->bubbleNote, widget->ClickRank(), true);
        NotePool->DisposeSingleNote(*widget);
        Forget(singleNoteUIList, *widget);
    }

    // The walk goes over a copy, because the burst and the swipe handler run other code, and a
    // change to the list during the loop would break the iteration.
    slidesInPass.assign(slideNoteUIList.begin(), slideNoteUIList.end());
    for (const Handle<UI_SlideNote>& widget : slidesInPass) {
        if (!widget || !widget->IsEnd() || widget->IsInPool) continue;
        // A slide that ends with a rank counts as swiped: it gets its burst and takes the same
        // path as a swipe reported by the widget. One that ends as a Miss is only queued.
        if (widget->FinishRank() != Level::Miss) {
            widget->PlayerBoomEffect();
            onDragOverSlideNote(*widget);
        } else {
            widget->IsInPool = true;
            removeSlideNoteList.push_back(widget);
        }
    }
    for (const Handle<UI_SlideNote>& widget : std::exchange(removeSlideNoteList, {})) {
        if (!widget) continue;
        // A swiped slide has had its rank shown by onDragOverSlideNote, which also set isJudge, so
        // this does not show it twice.
        if (!widget->isJudge) CreateJudgeRank(widget->FinishRank(), widget->CachedTransform().Position());
        calcNoteScore(*widget->bubbleNote, widget->FinishRank(), true);
        NotePool->DisposeSlideNote(*widget);
        Forget(slideNoteUIList, *widget);
    }

    for (const Handle<UI_DoubleNote>& widget : doubleNoteUIList) {
        if (widget && widget->IsEnd() && !widget->IsInPool) {
            widget->IsInPool = true;
            removeDoubleNoteList.push_back(widget);
        }
    }
    for (const Handle<UI_DoubleNote>& widget : std::exchange(removeDoubleNoteList, {})) {
        if (!widget) continue;
        if (!widget->isJudge) CreateJudgeRank(widget->ClickRank(), widget->Midpoint());
        calcNoteScore(*widget->bubbleNote, widget->ClickRank(), true);
        NotePool->DisposeDoubleNote(*widget);
        Forget(doubleNoteUIList, *widget);
    }

    for (const Handle<UI_LongNote>& widget : longNoteUIList) {
        if (!widget || !widget->IsEnd()) continue;
        if (!widget->IsInPool) {
            widget->IsInPool = true;
            removeLongNoteList.push_back(widget);
        }
        // Not tied to IsInPool: however the note came to be queued, a hold effect it still has
        // goes back here. exchange empties the field, so the effect goes back only once.
        if (widget->HoldObject) NotePool->DisposeLongHoldObj(*std::exchange(widget->HoldObject, nullptr));
    }
    for (const Handle<UI_LongNote>& widget : std::exchange(removeLongNoteList, {})) {
        if (!widget) continue;
        const BubbleNote& note = *widget->bubbleNote;
        if (widget->FinishRank() != Level::Miss) {
            Events().FireNow(this, BubbleShowBoomEventArgs::Create(widget->BoomType, note.Position.x, note.Position.y));
            AudioManager::Instance().PlayAudio("bubble_double", AudioChannel::Hit);
        }
        // The looping sound belongs to the long note pressed last. If note 7 is pressed while note
        // 5 is held, the end of note 5 leaves the loop running.
        if (note.NodeNumb == playLoopAudioIndex) {
            AudioManager::Instance().Stop(AudioChannel::Hit, true);
            playLoopAudioIndex = -1;
        }
        widget->isJudge = true;
        CreateJudgeRank(widget->FinishRank(), widget->CachedTransform().Position());
        // A long note is scored twice, for its press and for its end. A press with a rank was
        // scored when it happened, so only a missed one is added here, and before the end, which
        // closes the note.
        if (widget->PressRank() == Level::Miss) calcNoteScore(note, Level::Miss, false);
        calcNoteScore(note, widget->FinishRank(), true);
        NotePool->DisposeLongNote(*widget);
        Forget(longNoteUIList, *widget);
    }
}

/// The round ends with the score as it stands: the bubbles still out were never judged and count for nothing. They
/// go back to the pool, the hold effects with them.
void BubbleNoteController::JudgeWhatIsLeft() {
    if (NotePool) {
        // exchange leaves the member list empty, so no handle to a widget that is back in the pool
        // stays behind.
        for (const Handle<UI_SingleNote>& widget : std::exchange(singleNoteUIList, {})) {
            if (widget) NotePool->DisposeSingleNote(*widget);
        }
        for (const Handle<UI_SlideNote>& widget : std::exchange(slideNoteUIList, {})) {
            if (widget) NotePool->DisposeSlideNote(*widget);
        }
        for (const Handle<UI_DoubleNote>& widget : std::exchange(doubleNoteUIList, {})) {
            if (widget) NotePool->DisposeDoubleNote(*widget);
        }
        for (const Handle<UI_LongNote>& widget : std::exchange(longNoteUIList, {})) {
            if (!widget) continue;
            // The effect goes back before its note, because the widget holds the only handle to it
            // that is used here.
            if (widget->HoldObject) NotePool->DisposeLongHoldObj(*std::exchange(widget->HoldObject, nullptr));
            NotePool->DisposeLongNote(*widget);
        }
    }
    // Stands outside the test for the pool, since the looping sound has to stop in either case. An
    // index of -1 means that no loop is playing.
    if (playLoopAudioIndex >= 0) AudioManager::Instance().Stop(AudioChannel::Hit, true);
    playLoopAudioIndex = -1;
}

void BubbleNoteController::calcNoteScore(const BubbleNote& note, Level rank, bool noteEnd) {
    if (m_scoring) m_scoring->calcNoteScore(note, rank, noteEnd, sourceTime);
}

// Hangs a pooled ring on the closing circle and leaves its handle in `ring`, through which
// CloseAllCritNoteEff can hide it later.
void BubbleNoteController::AttachCritRound(Handle<Node>& ring, Node& circle) {
    Node& obj = NotePool->GetCritRoundObj();
    obj.SetParent(circle);
    // A ring from the pool may carry the transform of its last use, so place, scale and rotation
    // are reset, and after the new parent is set because they are relative to it. The quaternion
    // is the identity, with w first.
    obj.SetLocalPosition(Vec3(0));
    obj.SetLocalScale(Vec3(1));
    obj.SetLocalRotation(Quat(1, 0, 0, 0));
    ring = obj;
}

// Each case follows the same order: take a widget, dress it, place it, give it depth and number,
// start its judging, and add it to its list. Update moves nextNote on afterwards.
void BubbleNoteController::CreateNextNote() {
    if (!nextNote || !NotePool) return;
    const BubbleNote& note = totalNote[*nextNote];
    // Once the scoring reports a missed critical, further critical notes are drawn as plain ones.
    const bool isCritLook = note.IsCritical() && m_scoring && !m_scoring->IsMissCrit();
    // The ring takes the place of the closing circle; without the ring's effect the circle is drawn.
    const bool hidesCircle = isCritLook && NotePool->HasCritRound();
    const auto showCircle = [&](const ScaleTween& ring) {
        if (Sprite* sprite = CircleSprite(ring)) sprite->SetEnabled(!hidesCircle);
    };
    const Vec3 position{note.Position, 0};
    // The widget's node is named by the note's place in the chart, so note 12 is "12".
    const std::string name = std::to_string(note.NodeNumb);
    switch (note.Channel) {
        case eNoteChannel::Single: {
            UI_SingleNote& widget =
                NotePool->GetSingleNote(isCritLook ? eBoomEffectType::Boom_BlueCrit : eBoomEffectType::Boom_Blue);
            if (isCritLook) AttachCritRound(widget.critRound, widget.tweenScale_circle->GetNode());
            showCircle(*widget.tweenScale_circle);
            widget.GetNode().SetLocalPosition(position);
            SortNoteDepthAndNumb(widget);
            widget.GetNode().SetName(name);
            widget.StartJudge(note, noteLeadTime, Bind(this, &BubbleNoteController::onClickSingleNote));
            singleNoteUIList.emplace_back(widget);
            break;
        }
        case eNoteChannel::Double: {
            UI_DoubleNote& widget =
                NotePool->GetDoubleNote(0, isCritLook ? eBoomEffectType::Boom_BlueCrit : eBoomEffectType::Boom_Blue);
            if (isCritLook) {
                AttachCritRound(widget.critRound_1, widget.tweenscale_note1_circle->GetNode());
                AttachCritRound(widget.critRound_2, widget.tweenscale_note2_circle->GetNode());
            }
            showCircle(*widget.tweenscale_note1_circle);
            showCircle(*widget.tweenscale_note2_circle);
            // The node is not placed here as in the other cases, since a double note has two
            // positions; they reach the widget with the note in StartJudge.
            SortNoteDepthAndNumb(widget);
            widget.GetNode().SetName(name);
            widget.StartJudge(note, noteLeadTime, Bind(this, &BubbleNoteController::onClickDoubleNote));
            doubleNoteUIList.emplace_back(widget);
            break;
        }
        case eNoteChannel::Long: {
            // Long notes use the yellow bursts, where the other three kinds use the blue.
            UI_LongNote& widget =
                NotePool->GetLongNote(isCritLook ? eBoomEffectType::Boom_YellowCrit : eBoomEffectType::Boom_Yellow);
            if (isCritLook) AttachCritRound(widget.critRound, widget.tweenScale_circle->GetNode());
            showCircle(*widget.tweenScale_circle);
            widget.GetNode().SetLocalPosition(position);
            SortNoteDepthAndNumb(widget);
            widget.GetNode().SetName(name);
            widget.StartJudge(note, noteLeadTime, bpm, Bind(this, &BubbleNoteController::onPressDownLongNote),
                              Bind(this, &BubbleNoteController::onPressUpLongNote));
            longNoteUIList.emplace_back(widget);
            break;
        }
        case eNoteChannel::Slide: {
            UI_SlideNote& widget =
                NotePool->GetSlideNote(isCritLook ? eBoomEffectType::Boom_BlueCrit : eBoomEffectType::Boom_Blue);
            if (isCritLook) AttachCritRound(widget.critRound, widget.tweenScale_circle->GetNode());
            showCircle(*widget.tweenScale_circle);
            widget.GetNode().SetLocalPosition(position);
            SortNoteDepthAndNumb(widget);
            widget.GetNode().SetName(name);
            widget.StartJudge(note, noteLeadTime, Bind(this, &BubbleNoteController::onDragOverSlideNote));
            slideNoteUIList.emplace_back(widget);
            break;
        }
        // Update takes the note off and moves the number on all the same, so a note of an unknown
        // kind does not hold up the chart.
        default: Log::Error("Bubble note {} is of no kind of bubble, and is left out", note.NodeNumb); break;
    }
}

void BubbleNoteController::SortNoteDepthAndNumb(UI_BubbleNoteBase& noteBase) {
    if (singleNoteUIList.empty() && longNoteUIList.empty() && doubleNoteUIList.empty()) maxDepth = kTopDepth;
    // Lowered before use, so no two bubbles share a depth until the count starts again.
    --maxDepth;
    noteBase.ResetUIDepth(maxDepth, currentDisplayNumb);
    // A bubble that comes out after the numbers were switched off must start without one.
    noteBase.SetNoteNumbActive(numbActive);
}

// The rank and the sound come at once, but scoring and disposal wait for ClosePass, so the widget
// does not go back to the pool inside its own callback. A second tap finds IsInPool set and is
// ignored.
void BubbleNoteController::onClickSingleNote(UI_SingleNote& ui_single) {
    if (ui_single.IsInPool) return;
    ui_single.IsInPool = true;
    CreateJudgeRank(ui_single.ClickRank(), ui_single.CachedTransform().Position());
    removeSingleNoteList.emplace_back(ui_single);
    PlayHitAudio(ui_single.bubbleNote->Channel);
}

void BubbleNoteController::onClickDoubleNote(UI_DoubleNote& ui_double) {
    if (ui_double.IsInPool) return;
    ui_double.IsInPool = true;
    // A double note shows one rank between its two circles.
    CreateJudgeRank(ui_double.ClickRank(), ui_double.Midpoint());
    removeDoubleNoteList.emplace_back(ui_double);
    PlayHitAudio(ui_double.bubbleNote->Channel);
}

// Called by the widget on a swipe, and by ClosePass for a slide that ran out with a rank.
// Whichever comes first sets IsInPool, and the other then does nothing.
void BubbleNoteController::onDragOverSlideNote(UI_SlideNote& ui_slide) {
    if (ui_slide.IsInPool) return;
    ui_slide.isJudge = true;
    ui_slide.IsInPool = true;
    CreateJudgeRank(ui_slide.FinishRank(), ui_slide.CachedTransform().Position());
    removeSlideNoteList.emplace_back(ui_slide);
    PlayHitAudio(ui_slide.bubbleNote->Channel);
}

void BubbleNoteController::onPressDownLongNote(UI_LongNote& ui_long) {
    // A missed press is left for ClosePass to score, so that it is not counted twice. The false
    // says that the note is not over yet.
    if (ui_long.PressRank() != Level::Miss) calcNoteScore(*ui_long.bubbleNote, ui_long.PressRank(), false);
    if (NotePool) {
        const Vec3 place = ui_long.CachedTransform().LocalPosition();
        ui_long.HoldObject = NotePool->GetLongHoldObj(place.x, place.y);
    }
    CreateJudgeRank(ui_long.PressRank(), ui_long.CachedTransform().Position());
    // Remembers whose loop is playing, so that ClosePass stops it with this note and not with
    // another.
    playLoopAudioIndex = ui_long.bubbleNote->NodeNumb;
    AudioManager::Instance().PlayAudio("bubble_long", AudioChannel::Hit, {}, true);
}

void BubbleNoteController::onPressUpLongNote(UI_LongNote& ui_long) {
    // The note may have been queued already when the finger is lifted; the hold effect is then
    // still given back below.
    if (!ui_long.IsInPool) {
        ui_long.IsInPool = true;
        removeLongNoteList.emplace_back(ui_long);
    }
    // The effect vanishes on release and does not wait for the next pass; ClosePass then finds the
    // field empty.
    if (ui_long.HoldObject && NotePool) NotePool->DisposeLongHoldObj(*std::exchange(ui_long.HoldObject, nullptr));
}

void BubbleNoteController::PlayHitAudio(eNoteChannel noteChannel) {
    AudioManager::Instance().PlayAudio(noteChannel == eNoteChannel::Long ? "bubble_long" : "bubble_single",
                                       AudioChannel::Hit);
}

// Fired at once and with the place as a value, so the effect does not depend on the widget, which
// may go back to the pool right after.
void BubbleNoteController::CreateJudgeRank(Level rank, const Vec3& pos) {
    Events().FireNow(this, DanceRankeEffectEventArgs::Create(rank, pos, Handle<Node>()));
}

void BubbleNoteController::BeginShowtime(const BubbleNote& _showtimeNote) {
    isShowtime = true;
    const float length = QuarterBeatsToSeconds(_showtimeNote.Duration, bpm);
    // Counted from the note's display time and not from now, so a late update does not make the
    // show time longer.
    showtimeEndTime = _showtimeNote.DisplayTime + length;
    Events().FireNow(this, ChangeShowtimeStateEventArgs::Create(true, length));
}

void BubbleNoteController::QuitShowtime() {
    isShowtime = false;
    Events().FireNow(this, ChangeShowtimeStateEventArgs::Create(false, 0.0f));
}

void BubbleNoteController::ChangeAllNoteNoteNumb(bool active) {
    // Kept for the bubbles still to come, which read it in SortNoteDepthAndNumb; those already out
    // are changed below.
    numbActive = active;
    const auto apply = [&](const auto& list) {
        for (const auto& widget : list) {
            if (widget) widget->SetNoteNumbActive(active);
        }
    };
    apply(singleNoteUIList);
    apply(slideNoteUIList);
    apply(doubleNoteUIList);
    apply(longNoteUIList);
}

// These are the types that CreateNextNote asks for when a note has no critical look.
eBoomEffectType BubbleNoteController::ChangeCritNoteBoomEff(eNoteChannel channel) {
    return channel == eNoteChannel::Long ? eBoomEffectType::Boom_Yellow : eBoomEffectType::Boom_Blue;
}

// Called by the scoring when a critical is missed. It turns the bubbles still out into plain ones
// but leaves them in play, so they can still be hit and scored.
void BubbleNoteController::CloseAllCritNoteEff() {
    const auto plain = [](const Handle<Node>& ring, const ScaleTween& circle) {
        // A bubble without a ring already shows its circle and needs no change.
        if (!ring) return;
        ring->SetActive(false);
        if (Sprite* sprite = CircleSprite(circle)) sprite->SetEnabled(true);
    };
    for (const auto& widget : singleNoteUIList) {
        if (!widget) continue;
        plain(widget->critRound, *widget->tweenScale_circle);
        // Set for bubbles without a ring too, which already have this type, so nothing changes for
        // them.
        widget->BoomType = ChangeCritNoteBoomEff(eNoteChannel::Single);
    }
    for (const auto& widget : slideNoteUIList) {
        if (!widget) continue;
        plain(widget->critRound, *widget->tweenScale_circle);
        widget->BoomType = ChangeCritNoteBoomEff(eNoteChannel::Slide);
    }
    for (const auto& widget : doubleNoteUIList) {
        if (!widget) continue;
        plain(widget->critRound_1, *widget->tweenscale_note1_circle);
        plain(widget->critRound_2, *widget->tweenscale_note2_circle);
        widget->BoomType = ChangeCritNoteBoomEff(eNoteChannel::Double);
    }
    for (const auto& widget : longNoteUIList) {
        if (!widget) continue;
        plain(widget->critRound, *widget->tweenScale_circle);
        widget->BoomType = ChangeCritNoteBoomEff(eNoteChannel::Long);
    }
}

// Gives the round up: no score is sent and the end callback is not called. BubbleDance::Dispose
// runs it before it destroys the pool.
void BubbleNoteController::Stop() {
    AudioManager::Instance().Stop(AudioChannel::Hit, true);
    const auto destroy = [](auto& list) {
        for (const auto& widget : list) {
            // The widgets are destroyed and not given back, as the pool is about to go as well.
            if (widget) widget->GetNode().Destroy();
        }
        list.clear();
    };
    destroy(singleNoteUIList);
    destroy(slideNoteUIList);
    destroy(doubleNoteUIList);
    destroy(longNoteUIList);
    // The queues are emptied too, or a later pass could find handles to the bubbles destroyed
    // above.
    removeSingleNoteList.clear();
    removeSlideNoteList.clear();
    removeDoubleNoteList.clear();
    removeLongNoteList.clear();
    nextNote.reset();
    noteQueue.clear();
    // Keeps Update from doing anything more, even if it is called again before the controller is
    // gone.
    danceState = DanceModelState::End;
}

}  // namespace Modules
