/*
 * Runs the four kinds of bubble: single, double, long and slide. StartJudge ties a bubble to its
 * chart note, starts the ring and turns the note's bands into absolute times. Pointer and key
 * input then share the same handlers, which match the time of a touch to a window, store the level
 * and call back. The level is read through ClickRank, PressRank or FinishRank, and IsEnd tells
 * when the bubble's time has run out. ClearData unties the note and drops the callbacks, after
 * which StartJudge must run again before anything can be judged.
 */
#include "dance/bubble/UI_BubbleNotes.h"

#include <fmt/format.h>

#include "core/effects/ParticleSystemAutoScale.h"
#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Time.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace Modules::UI {
namespace {

constexpr float kMillisecond = 0.001f;
/// The link effect is drawn for bubbles this far apart.
constexpr float kLinkLength = 380;

/// Offsets in milliseconds from a long note's end; together they span a millisecond either side of it.
struct ReleaseWindow {
    float start, end;
    eNoteJudgeLevel level;
};
constexpr std::array kReleaseWindows{
    ReleaseWindow{-1, -0.625f, eNoteJudgeLevel::Bad}, ReleaseWindow{-0.625f, -0.46875f, eNoteJudgeLevel::Cool},
    ReleaseWindow{-0.46875f, -0.25f, eNoteJudgeLevel::Great}, ReleaseWindow{-0.25f, 1, eNoteJudgeLevel::Perfect}};

}  // namespace

// ---- The base

REFLECT(UI_BubbleNoteBase);

int UI_BubbleNoteBase::DisplayNumb() const {
    SCRIPT_CALLABLE(UI_BubbleNoteBase::DisplayNumb);
    return m_displayNumb;
}

Node& UI_BubbleNoteBase::CachedTransform() const {
    PATCHABLE(UI_BubbleNoteBase::CachedTransform);
    return GetNode();
}

bool UI_BubbleNoteBase::IsEnd() const {
    PATCHABLE(UI_BubbleNoteBase::IsEnd);
    // The base has no deadline; each kind of bubble answers with its own.
    return false;
}

void UI_BubbleNoteBase::AutoPlay() {
    PATCHABLE(UI_BubbleNoteBase::AutoPlay);
}

void UI_BubbleNoteBase::RefreshComboModfiy(int lvl) {
    PATCHABLE(UI_BubbleNoteBase::RefreshComboModfiy, lvl);
}

void UI_BubbleNoteBase::ResetUIDepth(int offsetDepth, int displayNumb) {
    PATCHABLE(UI_BubbleNoteBase::ResetUIDepth, offsetDepth, displayNumb);
    // The widgets and their own depths are gathered on the first call that finds any. Later
    // offsets start from those depths and so do not add up: a widget at 3 goes to 103 with an
    // offset of 100 and then to 203 with 200, not to 303. A widget that was inactive during the
    // gathering is not moved.
    if (spriteArry.empty()) {
        for (Widget* widget : GetNode().GetComponentsInTree<Widget>(Node::Inactive::Skip)) {
            spriteArry.emplace_back(*widget);
            initDepthArry.push_back(widget->Depth());
        }
    }
    for (size_t i = 0; i < spriteArry.size(); ++i) {
        // An empty handle is passed over but keeps its place, since both arrays share the index.
        if (spriteArry[i]) spriteArry[i]->SetDepth(offsetDepth + initDepthArry[i]);
    }
    SetNoteNumb(displayNumb);
}

void UI_BubbleNoteBase::SetNoteNumbActive(bool isActive) {
    PATCHABLE(UI_BubbleNoteBase::SetNoteNumbActive, isActive);
}

void UI_BubbleNoteBase::SetNoteNumb(int numb) {
    SCRIPT_CALLABLE(UI_BubbleNoteBase::SetNoteNumb, numb);
    // Only stores the number; the kinds of bubble call this first and then write it on their
    // labels.
    m_displayNumb = numb;
}

void UI_BubbleNoteBase::SetSkin(uint16_t skinID, const std::shared_ptr<Atlas>& atlas) {
    PATCHABLE(UI_BubbleNoteBase::SetSkin, skinID, atlas);
}

void UI_BubbleNoteBase::ClearData() {
    PATCHABLE(UI_BubbleNoteBase::ClearData);
    // Without a note the IsEnd of each kind is false, so a cleared bubble does not count as run
    // out.
    bubbleNote = nullptr;
    IsInPool = false;
}

void UI_BubbleNoteBase::PressByKey(bool pressed) {
    PATCHABLE(UI_BubbleNoteBase::PressByKey, pressed);
}

void UI_BubbleNoteBase::DragByKey(Vec2 delta) {
    PATCHABLE(UI_BubbleNoteBase::DragByKey, delta);
}

float UI_BubbleNoteBase::PlaceWindows(JudgeRanges& ranges, const JudgeRanges& bands, float start, float perfect) {
    PATCHABLE_STATIC(UI_BubbleNoteBase::PlaceWindows, ranges, bands, start, perfect);
    // The bands count milliseconds from the perfect moment, though their fields speak of beats. No
    // window reaches back before the bubble appeared: with start 10 and perfect 10.5, a band from
    // -600 gives 9.9 and is moved to 10. A band wholly before the start shrinks to a single
    // moment.
    ranges = bands;
    for (NoteJudgeRange& range : ranges) {
        range.StartTime = std::max(start, perfect + range.StartBeat * kMillisecond);
        range.EndTime = std::max(start, perfect + range.EndBeat * kMillisecond);
    }
    // The end of the last band becomes the deadline, so the bands have to come in time order.
    // Without bands the deadline is the perfect moment itself.
    return ranges.empty() ? perfect : ranges.back().EndTime;
}

eNoteJudgeLevel UI_BubbleNoteBase::Match(const JudgeRanges& ranges, float time) {
    PATCHABLE_STATIC(UI_BubbleNoteBase::Match, ranges, time);
    return Judge(ranges, time).value_or(eNoteJudgeLevel::Miss);
}

float UI_BubbleNoteBase::Now() {
    PATCHABLE_STATIC(UI_BubbleNoteBase::Now);
    return static_cast<float>(Time::Now());
}

void UI_BubbleNoteBase::FireBoom(Vec2 position) const {
    PATCHABLE(UI_BubbleNoteBase::FireBoom, position);
    Events().FireNow(this, BubbleShowBoomEventArgs::Create(BoomType, position.x, position.y));
}

void UI_BubbleNoteBase::PlayRing(ScaleTween& ring, float lead) {
    PATCHABLE_STATIC(UI_BubbleNoteBase::PlayRing, ring, lead);
    // The ring runs for the same lead that StartJudge adds to reach the perfect moment, so its end
    // marks the best time to touch.
    ring.duration = lead;
    ring.Replay();
}

std::string UI_BubbleNoteBase::SkinSprite(const char* format, uint16_t id) {
    PATCHABLE_STATIC(UI_BubbleNoteBase::SkinSprite, format, id);
    // fmt::runtime is needed because the format is not a compile-time constant; one that does not
    // fit a single number throws fmt::format_error at run time.
    return fmt::format(fmt::runtime(format), id);
}

void UI_BubbleNoteBase::SetLabelsActive(std::initializer_list<Label*> labels, bool isActive) {
    PATCHABLE_STATIC(UI_BubbleNoteBase::SetLabelsActive, labels, isActive);
    // Hides by alpha and leaves the nodes active. None of the pointers may be null.
    for (Label* label : labels) label->SetAlpha(isActive ? 1 : 0);
}

// ---- Single

REFLECT(UI_SingleNote);

eNoteJudgeLevel UI_SingleNote::ClickRank() const {
    SCRIPT_CALLABLE(UI_SingleNote::ClickRank);
    // Miss until a press has been matched, so a bubble that runs out untouched reads as a miss.
    return judgeLevel;
}

void UI_SingleNote::OnFirstFrame() {
    PATCHABLE(UI_SingleNote::OnFirstFrame);
    // Bound once for the life of the bubble: ClearData and StartJudge leave the listener alone, so
    // reuse does not bind it twice.
    Listener::Of(sp_BtnBG).onPress.Add(Bind(this, &UI_SingleNote::OnPress));
}

bool UI_SingleNote::IsEnd() const {
    PATCHABLE(UI_SingleNote::IsEnd);
    return bubbleNote && Now() > endTime;
}

void UI_SingleNote::SetNoteNumbActive(bool isActive) {
    PATCHABLE(UI_SingleNote::SetNoteNumbActive, isActive);
    SetLabelsActive({lblNoteNumb.Get()}, isActive);
}

void UI_SingleNote::SetNoteNumb(int numb) {
    PATCHABLE(UI_SingleNote::SetNoteNumb, numb);
    UI_BubbleNoteBase::SetNoteNumb(numb);
    lblNoteNumb->SetText(std::to_string(numb));
}

void UI_SingleNote::SetSkin(uint16_t skinID, const std::shared_ptr<Atlas>& atlas) {
    PATCHABLE(UI_SingleNote::SetSkin, skinID, atlas);
    // Null keeps the current atlas; the sprite names change either way.
    if (atlas) {
        sp_BtnBG->SetAtlas(atlas);
        sp_Quan->SetAtlas(atlas);
    }
    sp_BtnBG->SetSpriteName(SkinSprite(StrNote1SpriteName, skinID));
    sp_Quan->SetSpriteName(SkinSprite(StrCircle1SpriteName, skinID));
}

void UI_SingleNote::ClearData() {
    PATCHABLE(UI_SingleNote::ClearData);
    UI_BubbleNoteBase::ClearData();
    isJudge = false;
    clickHandle = {};
}

void UI_SingleNote::StartJudge(const BubbleNote& note, float tweenDuration, Action<UI_SingleNote&> clickCallback) {
    PATCHABLE(UI_SingleNote::StartJudge, note, tweenDuration, clickCallback);
    // Only the address is kept, so the note has to stay in place until ClearData.
    bubbleNote = &note;
    clickHandle = std::move(clickCallback);
    PlayRing(*tweenScale_circle, tweenDuration);
    isJudge = false;
    judgeLevel = eNoteJudgeLevel::Miss;
    startTime = Now();
    perfectTime = startTime + tweenDuration;
    IsInPool = false;
    endTime = PlaceWindows(ranges, note.RangeList, startTime, perfectTime);
}

void UI_SingleNote::OnPress(Node& button, bool pressed) {
    PATCHABLE(UI_SingleNote::OnPress, button, pressed);
    // One press settles the bubble: releases and later presses are ignored, as is a press while no
    // note is tied to it.
    if (isJudge || !pressed || !bubbleNote) return;
    isJudge = true;
    // The boom is shown even for a press that turns out to be a miss.
    FireBoom(bubbleNote->Position);
    judgeLevel = Match(ranges, Now());
    // Called through a copy, since the callback may run ClearData, which empties clickHandle while
    // the call is still going on.
    const Action<UI_SingleNote&> callback = clickHandle;
    callback(*this);
}

void UI_SingleNote::PressByKey(bool pressed) {
    PATCHABLE(UI_SingleNote::PressByKey, pressed);
    // Keys take the pointer's path, so both are judged by the same rules.
    OnPress(sp_BtnBG->GetNode(), pressed);
}

// ---- Double

REFLECT(UI_DoubleNote);

eNoteJudgeLevel UI_DoubleNote::ClickRank() const {
    SCRIPT_CALLABLE(UI_DoubleNote::ClickRank);
    return judgeLevel;
}

void UI_DoubleNote::OnFirstFrame() {
    PATCHABLE(UI_DoubleNote::OnFirstFrame);
    // Each half has a handler of its own, as Touch must know which of the two was hit.
    Listener::Of(sp_BtnBG1).onPress.Add(Bind(this, &UI_DoubleNote::OnPress1));
    Listener::Of(sp_BtnBG2).onPress.Add(Bind(this, &UI_DoubleNote::OnPress2));
}

bool UI_DoubleNote::IsEnd() const {
    PATCHABLE(UI_DoubleNote::IsEnd);
    return bubbleNote && Now() > endTime;
}

void UI_DoubleNote::SetNoteNumbActive(bool isActive) {
    PATCHABLE(UI_DoubleNote::SetNoteNumbActive, isActive);
    SetLabelsActive({lblNoteNumb1.Get(), lblNoteNumb2.Get()}, isActive);
}

void UI_DoubleNote::SetNoteNumb(int numb) {
    PATCHABLE(UI_DoubleNote::SetNoteNumb, numb);
    UI_BubbleNoteBase::SetNoteNumb(numb);
    lblNoteNumb1->SetText(std::to_string(numb));
    lblNoteNumb2->SetText(std::to_string(numb));
}

void UI_DoubleNote::SetSkin(uint16_t skinID, const std::shared_ptr<Atlas>& atlas) {
    PATCHABLE(UI_DoubleNote::SetSkin, skinID, atlas);
    for (Sprite* sprite : {sp_BtnBG1.Get(), sp_BtnBG2.Get(), sp_Quan1.Get(), sp_Quan2.Get()}) {
        if (atlas) sprite->SetAtlas(atlas);
    }
    sp_BtnBG1->SetSpriteName(SkinSprite(StrNote1SpriteName, skinID));
    sp_BtnBG2->SetSpriteName(SkinSprite(StrNote1SpriteName, skinID));
    sp_Quan1->SetSpriteName(SkinSprite(StrCircle1SpriteName, skinID));
    sp_Quan2->SetSpriteName(SkinSprite(StrCircle1SpriteName, skinID));
}

void UI_DoubleNote::ClearData() {
    PATCHABLE(UI_DoubleNote::ClearData);
    UI_BubbleNoteBase::ClearData();
    isJudge = isClickNote1 = isClickNote2 = false;
    clickHandle = {};
}

void UI_DoubleNote::StartJudge(const BubbleNote& note, float tweenDuration, Action<UI_DoubleNote&> clickCallback) {
    PATCHABLE(UI_DoubleNote::StartJudge, note, tweenDuration, clickCallback);
    IsInPool = false;
    isJudge = false;
    bubbleNote = &note;
    clickHandle = std::move(clickCallback);
    // Both halves have to be placed before PlaceLink runs at the end, which reads their positions.
    trs_note1->SetLocalPosition({note.Position, 0});
    trs_note2->SetLocalPosition({note.Position_B, 0});
    PlayRing(*tweenscale_note1_circle, tweenDuration);
    PlayRing(*tweenscale_note2_circle, tweenDuration);
    isClickNote1 = isClickNote2 = false;
    judgeLevel = eNoteJudgeLevel::Miss;
    startTime = Now();
    perfectTime = startTime + tweenDuration;
    endTime = PlaceWindows(ranges, note.RangeList, startTime, perfectTime);
    PlaceLink();
}

void UI_DoubleNote::PlaceLink() {
    PATCHABLE(UI_DoubleNote::PlaceLink);
    // The link is optional; a bubble without it plays the same.
    if (!lineObj) return;
    const Vec3 one = trs_note1->LocalPosition();
    const Vec3 two = trs_note2->LocalPosition();
    lineObj->SetLocalPosition((one + two) * 0.5f);
    ParticleSystemAutoScale& scale = lineObj->GetOrAddComponent<ParticleSystemAutoScale>();
    // Taken from the lower half to the upper one, the direction has no negative y, so the 0 to 180
    // degrees that acos can give are enough. From (0, 0) up to (-1, 1) the angle is acos(-0.707),
    // which is 135.
    const bool isTwoHigher = trs_note2->Position().y >= trs_note1->Position().y;
    const Vec3 low = isTwoHigher ? trs_note1->Position() : trs_note2->Position();
    const Vec3 high = isTwoHigher ? trs_note2->Position() : trs_note1->Position();
    const Vec2 along = Vec2(high - low);
    // Two halves at the same place have no direction; the angle is then 0 and the division by a
    // zero length is avoided.
    const float degrees = glm::length(along) > 0 ? glm::degrees(std::acos(along.x / glm::length(along))) : 0;
    lineObj->SetLocalEuler({0, 0, degrees});
    // The length is measured in local units: halves 190 apart give a scale of 190 / 380 = 0.5.
    scale.ChangeScale(glm::distance(one, two) / kLinkLength);
    lineObj->SetActive(true);
}

Vec3 UI_DoubleNote::Midpoint() const {
    PATCHABLE(UI_DoubleNote::Midpoint);
    // In world space, unlike the local midpoint at which PlaceLink puts the link.
    return (trs_note1->Position() + trs_note2->Position()) * 0.5f;
}

void UI_DoubleNote::OnPress1(Node& button, bool pressed) {
    PATCHABLE(UI_DoubleNote::OnPress1, button, pressed);
    // A half counts its first press only; releasing does not free it, StartJudge and ClearData do.
    if (isClickNote1 || !pressed) return;
    Touch(isClickNote1, time_clickNote1, isClickNote2, time_clickNote2);
}

void UI_DoubleNote::OnPress2(Node& button, bool pressed) {
    PATCHABLE(UI_DoubleNote::OnPress2, button, pressed);
    if (isClickNote2 || !pressed) return;
    Touch(isClickNote2, time_clickNote2, isClickNote1, time_clickNote1);
}

void UI_DoubleNote::Touch(bool& isTouched, float& touchTime, bool otherTouched, float otherTime) {
    PATCHABLE(UI_DoubleNote::Touch, isTouched, touchTime, otherTouched, otherTime);
    isTouched = true;
    touchTime = Now();
    // The second touch judges the pair if it follows within kPairSeconds. The time judged is that
    // of the first touch, so the second may lag a little without costing a level. After a longer
    // lag nothing is called back, and the level stays Miss until the bubble runs out.
    if (otherTouched && !isJudge && bubbleNote && std::abs(touchTime - otherTime) < kPairSeconds) Judge(otherTime);
}

void UI_DoubleNote::Judge(float time) {
    PATCHABLE(UI_DoubleNote::Judge, time);
    judgeLevel = Match(ranges, time);
    // Copied before the callback, which may clear bubbleNote; the two booms afterwards still need
    // the positions.
    const BubbleNote note = *bubbleNote;
    const Action<UI_DoubleNote&> callback = clickHandle;
    callback(*this);
    isJudge = true;
    FireBoom(note.Position);
    FireBoom(note.Position_B);
}

void UI_DoubleNote::PressByKey(bool pressed) {
    PATCHABLE(UI_DoubleNote::PressByKey, pressed);
    // One key stands for both halves. With neither touched yet, the two presses come within the
    // same call, so they pass as a pair and are judged by the first.
    OnPress1(sp_BtnBG1->GetNode(), pressed);
    OnPress2(sp_BtnBG2->GetNode(), pressed);
}

// ---- Long

REFLECT(UI_LongNote);

eNoteJudgeLevel UI_LongNote::FinishRank() const {
    SCRIPT_CALLABLE(UI_LongNote::FinishRank);
    // Miss before the press, Perfect while held, and the release's own level after that, so a note
    // held to its end reads Perfect.
    return finishJudge;
}

eNoteJudgeLevel UI_LongNote::PressRank() const {
    SCRIPT_CALLABLE(UI_LongNote::PressRank);
    return pressJudge;
}

void UI_LongNote::OnFirstFrame() {
    PATCHABLE(UI_LongNote::OnFirstFrame);
    Listener::Of(sp_BtnBG).onPress.Add(Bind(this, &UI_LongNote::OnPress));
}

bool UI_LongNote::IsEnd() const {
    PATCHABLE(UI_LongNote::IsEnd);
    // There are two deadlines: an untouched note runs out with its press windows, a pressed one at
    // its end. If the last press window closes at 10.2 and the note ends at 12, the untouched note
    // is over after 10.2.
    return bubbleNote && Now() > (isPress ? endTime : pressMissTime);
}

void UI_LongNote::SetNoteNumbActive(bool isActive) {
    PATCHABLE(UI_LongNote::SetNoteNumbActive, isActive);
    SetLabelsActive({lblNoteNumb.Get()}, isActive);
}

void UI_LongNote::SetNoteNumb(int numb) {
    PATCHABLE(UI_LongNote::SetNoteNumb, numb);
    UI_BubbleNoteBase::SetNoteNumb(numb);
    lblNoteNumb->SetText(std::to_string(numb));
}

void UI_LongNote::SetSkin(uint16_t skinID, const std::shared_ptr<Atlas>& atlas) {
    PATCHABLE(UI_LongNote::SetSkin, skinID, atlas);
    // The ring's node may carry no sprite, which is why ring is checked below.
    Sprite* ring = tweenScale_circle->GetNode().GetComponent<Sprite>().Get();
    for (Sprite* sprite : {sp_BtnBG.Get(), sp_Quan.Get(), sp_Radius.Get(), ring}) {
        if (sprite && atlas) sprite->SetAtlas(atlas);
    }
    sp_BtnBG->SetSpriteName(SkinSprite(StrNote2SpriteName, skinID));
    sp_Quan->SetSpriteName(SkinSprite(StrQuanSpriteName, skinID));
    sp_Radius->SetSpriteName(SkinSprite(StrRadiusSpriteName, skinID));
    if (ring) ring->SetSpriteName(SkinSprite(StrCircle2SpriteName, skinID));
}

void UI_LongNote::ClearData() {
    PATCHABLE(UI_LongNote::ClearData);
    UI_BubbleNoteBase::ClearData();
    pressDownHandle = {};
    pressUpHandle = {};
    isPress = isJudge = false;
}

void UI_LongNote::StartJudge(const BubbleNote& note, float tweenDuration, float bpm,
                             Action<UI_LongNote&> pressDownCallback, Action<UI_LongNote&> pressUpCallback) {
    PATCHABLE(UI_LongNote::StartJudge, note, tweenDuration, bpm, pressDownCallback, pressUpCallback);
    isPress = isJudge = false;
    IsInPool = false;
    pressJudge = finishJudge = eNoteJudgeLevel::Miss;
    bubbleNote = &note;
    pressDownHandle = std::move(pressDownCallback);
    pressUpHandle = std::move(pressUpCallback);
    PlayRing(*tweenScale_circle, tweenDuration);

    startTime = Now();
    perfectStartTime = startTime + tweenDuration;
    // The end counts from the perfect moment and not from the press, so a late press shortens the
    // hold.
    endTime = perfectStartTime + QuarterBeatsToSeconds(note.Duration, bpm);
    pressMissTime = PlaceWindows(ranges, note.RangeList, startTime, perfectStartTime);

    endJudgeRangeList.clear();
    for (const ReleaseWindow& window : kReleaseWindows) {
        endJudgeRangeList.push_back({.StartBeat = window.start,
                                     .EndBeat = window.end,
                                     .StartTime = endTime + window.start * kMillisecond,
                                     .EndTime = endTime + window.end * kMillisecond,
                                     .RangeRank = window.level});
    }
    // A reused bubble still has the size of its last hold, so the gauge goes back to its smallest.
    sp_Radius->SetWidth(minRadiusWidth);
    sp_Radius->SetHeight(minRadiusWidth);
    sp_Quan->GetNode().SetActive(false);
}

void UI_LongNote::OnPress(Node& button, bool pressed) {
    PATCHABLE(UI_LongNote::OnPress, button, pressed);
    if (isJudge) return;
    if (pressed) {
        // A second press while the note is held changes nothing and keeps the first press time.
        if (isPress) return;
        isPress = true;
        pressTime = Now();
        if (bubbleNote) {
            pressJudge = Match(ranges, pressTime);
            const Action<UI_LongNote&> callback = pressDownHandle;
            callback(*this);
        }
        // Holding is presumed to succeed; only a release puts another level here.
        finishJudge = eNoteJudgeLevel::Perfect;
        sp_Quan->GetNode().SetActive(true);
        return;
    }
    if (!isPress) return;
    // A release is matched to the windows around the note's end, not to the press windows, so
    // letting go well before the end is a miss.
    finishJudge = Match(endJudgeRangeList, Now());
    const Action<UI_LongNote&> callback = pressUpHandle;
    callback(*this);
    isJudge = true;
}

void UI_LongNote::PressByKey(bool pressed) {
    PATCHABLE(UI_LongNote::PressByKey, pressed);
    OnPress(sp_BtnBG->GetNode(), pressed);
}

void UI_LongNote::OnUpdate() {
    PATCHABLE(UI_LongNote::OnUpdate);
    if (!isPress || isJudge || !bubbleNote) return;
    // The ring is full at the end, whenever the press came.
    const float span = endTime - pressTime;
    // A press after the end would put the clamp's bounds in the wrong order, hence the larger of
    // the two; the share is then 1.
    const float now = std::clamp(Now(), pressTime, std::max(endTime, pressTime));
    // Pressed at 10.2 with the end at 11.2, the share at 10.7 is 0.5 and the width lies halfway
    // between its limits, rounded down to a whole number.
    const float share = span > 0 ? (now - pressTime) / span : 1;
    const float width = std::floor(glm::mix(float(minRadiusWidth), float(maxRadiusWidth), share));
    sp_Radius->SetWidth(width);
    sp_Radius->SetHeight(width);
}

// ---- Slide

REFLECT(UI_SlideNote);

eNoteJudgeLevel UI_SlideNote::FinishRank() const {
    SCRIPT_CALLABLE(UI_SlideNote::FinishRank);
    return finishJudgeLevel;
}

void UI_SlideNote::OnFirstFrame() {
    PATCHABLE(UI_SlideNote::OnFirstFrame);
    Listener& listener = Listener::Of(trs_back);
    listener.onPress.Add(Bind(this, &UI_SlideNote::OnPress));
    listener.onDrag.Add(Bind(this, &UI_SlideNote::OnDrag));
}

bool UI_SlideNote::IsEnd() const {
    PATCHABLE(UI_SlideNote::IsEnd);
    return bubbleNote && Now() > endTime;
}

void UI_SlideNote::SetNoteNumbActive(bool isActive) {
    PATCHABLE(UI_SlideNote::SetNoteNumbActive, isActive);
    SetLabelsActive({lblNoteNumb.Get()}, isActive);
}

void UI_SlideNote::SetNoteNumb(int numb) {
    PATCHABLE(UI_SlideNote::SetNoteNumb, numb);
    UI_BubbleNoteBase::SetNoteNumb(numb);
    lblNoteNumb->SetText(std::to_string(numb));
}

void UI_SlideNote::SetSkin(uint16_t skinID, const std::shared_ptr<Atlas>& atlas) {
    PATCHABLE(UI_SlideNote::SetSkin, skinID, atlas);
    for (Sprite* sprite : {sp_BtnBG.Get(), sp_Quan.Get(), sp_Arrow.Get()}) {
        if (atlas) sprite->SetAtlas(atlas);
    }
    sp_BtnBG->SetSpriteName(SkinSprite(StrNote1SpriteName, skinID));
    sp_Quan->SetSpriteName(SkinSprite(StrCircle1SpriteName, skinID));
    sp_Arrow->SetSpriteName(SkinSprite(StrArrowSpriteName, skinID));
}

void UI_SlideNote::ClearData() {
    PATCHABLE(UI_SlideNote::ClearData);
    UI_BubbleNoteBase::ClearData();
    isPress = isJudge = false;
    clickHandle = {};
}

void UI_SlideNote::StartJudge(const BubbleNote& note, float tweenDuration, Action<UI_SlideNote&> clickCallback) {
    PATCHABLE(UI_SlideNote::StartJudge, note, tweenDuration, clickCallback);
    isPress = isJudge = false;
    IsInPool = false;
    bubbleNote = &note;
    clickHandle = std::move(clickCallback);
    // An earlier drag may have left this moved. DragByKey reads the position itself as the
    // direction of the drag, so it has to start from zero.
    trs_back->SetLocalPosition(Vec3(0));
    pressJudgeLevel = finishJudgeLevel = eNoteJudgeLevel::Miss;
    PlayRing(*tweenScale_circle, tweenDuration);
    // This rotation also sets the way the player must drag, since DragByKey reads it back from the
    // arrow.
    trs_arrow->SetLocalEuler({0, 0, static_cast<float>(note.RotateAngle)});
    startTime = Now();
    perfectTime = startTime + tweenDuration;
    endTime = PlaceWindows(ranges, note.RangeList, startTime, perfectTime);
}

void UI_SlideNote::OnPress(Node& button, bool pressed) {
    PATCHABLE(UI_SlideNote::OnPress, button, pressed);
    if (isJudge) return;
    if (pressed && !isPress) {
        isPress = true;
        dragBeginPos = trs_back->LocalPosition();
        pressBeginTime = Now();
        // From the press on, the drag has limitTime seconds of its own, and the end of the last
        // window no longer matters.
        endTime = pressBeginTime + limitTime;
        const std::optional<eNoteJudgeLevel> level = Judge(ranges, pressBeginTime);
        if (level) {
            pressJudgeLevel = *level;
            // The lesser of the press level and Cool, in enum order, stands until a drag goes the
            // right way. A drag that is too short, too slow or in the wrong direction ends with
            // it.
            finishJudgeLevel = std::min(*level, eNoteJudgeLevel::Cool);
            return;
        }
        // A press outside the windows is a miss at once, with no drag to wait for.
        finishJudgeLevel = eNoteJudgeLevel::Miss;
        if (!clickHandle) return;
        isJudge = true;
        const Action<UI_SlideNote&> callback = clickHandle;
        return callback(*this);
    }
    if (pressed || !isPress) return;
    isPress = false;
    if (!clickHandle) return;
    // Letting go before the drag is long enough settles the bubble with the reduced level and
    // shows no boom.
    finishJudgeLevel = std::min(finishJudgeLevel, eNoteJudgeLevel::Cool);
    isJudge = true;
    const Action<UI_SlideNote&> callback = clickHandle;
    callback(*this);
}

void UI_SlideNote::OnDrag(Node& button, Vec2 delta) {
    PATCHABLE(UI_SlideNote::OnDrag, button, delta);
    // The pointer's delta goes through DragStepIn first; steps given to DragByKey directly are
    // used as they are.
    DragByKey(DragStepIn(*trs_back, delta));
}

void UI_SlideNote::DragByKey(Vec2 delta) {
    PATCHABLE(UI_SlideNote::DragByKey, delta);
    if (isJudge || !isPress || !bubbleNote) return;
    trs_back->SetLocalPosition(trs_back->LocalPosition() + Vec3(delta, 0));
    tmpPos = trs_back->LocalPosition();
    // Steps add up until the bubble lies judgeDis from where it was pressed. The direction is
    // judged once, at that moment, so what the drag did on the way there does not count.
    if (glm::distance(dragBeginPos, tmpPos) < judgeDis) return;
    // The way the arrow is drawn pointing, so that the judged way is always the one shown.
    const Vec2 arrow = Vec2(trs_arrow->Up());
    const float cosine = glm::dot(glm::normalize(Vec2(tmpPos)), glm::normalize(arrow));
    // The clamp guards acos: rounding can take the cosine of two unit vectors slightly past 1,
    // which would give NaN and fail the comparison even for a drag straight along the arrow.
    if (glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))) <= kAngleAllowance) {
        finishJudgeLevel = pressJudgeLevel;
    }
    isJudge = true;
    if (!clickHandle) return;
    // Fired before the callback, which may clear bubbleNote.
    FireBoom(bubbleNote->Position);
    const Action<UI_SlideNote&> callback = clickHandle;
    callback(*this);
}

void UI_SlideNote::PressByKey(bool pressed) {
    PATCHABLE(UI_SlideNote::PressByKey, pressed);
    OnPress(*trs_back, pressed);
}

void UI_SlideNote::PlayerBoomEffect() {
    PATCHABLE(UI_SlideNote::PlayerBoomEffect);
    // Shows the boom without a finished drag; with no note there is no position, and nothing is
    // fired.
    if (bubbleNote) FireBoom(bubbleNote->Position);
}

}  // namespace Modules::UI
