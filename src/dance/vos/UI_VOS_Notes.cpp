/*
 * Moves, draws and judges the notes that fly toward a row of four keys. A note's place comes from
 * how many lead times remain before its moment, worked out in a 3D note space and flattened by
 * VOSDef's perspective, whose static layout values are shared by every note. Widgets are reused:
 * Init binds a note, InitDouble or InitLongLine then adds what its kind needs, UpdateNote moves
 * it, the check methods record the judgement, and Clear unbinds it. A long note is split between a
 * start widget, which does the judging, and point widgets, which copy its held and missed state.
 */
#include "dance/vos/UI_VOS_Notes.h"

#include <fmt/format.h>

#include "core/effects/ParticleSystemAutoScale.h"
#include "core/script/Patchable.h"
#include "dance/vos/VOSNoteController.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Atlas.h"
#include "ui/widgets/EffectCtrl.h"

namespace Modules::UI {
namespace {

/// The viewer's distance from the key row, in note-space units: the far end is drawn a third as large.
constexpr float kFocalDistance = 1000;
/// Notes sink past the key row, but not into the viewer.
constexpr float kNearestDepth = -500;
/// A passed point of a long note is hidden this many seconds after its moment.
constexpr float kPassedSeconds = 0.02f;
/// The double's link effect, by how many keys lie between its circles.
constexpr std::array kLinkScales{0.5f, 1.0f, 1.5f};

// Where ranges overlap, the earlier one in the list wins. The pointer refers into the list itself,
// so it must not outlive it.
const NoteJudgeRange* FirstContaining(const JudgeRanges& ranges, float time) {
    for (const NoteJudgeRange& range : ranges) {
        if (range.IsInRange(time)) return &range;
    }
    return nullptr;
}

/// Where on a note's path it is `d` lead times before its moment, above column `x` of its flight.
/// How deep along its flight a note is, from 0 at its birth to 1 at the key row.
float Along(const Curve& pathCurve, float share) {
    // An empty curve means an even approach, so a widget without a curve set still flies.
    static const Curve kStraight = Curve::Linear();
    return (pathCurve.keys.empty() ? kStraight : pathCurve).Evaluate(share);
}

// Gives the note-space place of a moment `d` lead times away: 1 is the birth, 0 the key row, below
// 0 past it. With height 1000, row at -200, depth 2000 and the straight curve, d = 0.25 gives y =
// 50 and z = 500, with x three quarters of the way across. Height is capped at d = 1, so line
// points not yet due wait at the top, but it is not capped below, so passed points sink under the
// row.
Vec3 PathPoint(const Curve& pathCurve, float startX, float targetX, float d) {
    const float x = glm::mix(startX, targetX, 1 - std::clamp(d, 0.0f, 1.0f));
    const float y = VOSDef::NoteHight() * std::min(d, 1.0f) + VOSDef::BtnPosY();
    const float z = VOSDef::NoteMoveZDistance() - Along(pathCurve, 1 - d) * VOSDef::NoteMoveZDistance();
    return {x, y, z};
}

std::vector<Handle<Sprite>> MakeLinePoints(Node& linePath, const Sprite& face, int count) {
    std::vector<Handle<Sprite>> points;
    for (int i = 0; i < count; ++i) {
        Sprite& point = Node::Create("point", linePath).AddComponent<Sprite>();
        point.SetSize(face.Size() * 0.45f);
        // The first skin's, until the pool gives the widget its own.
        point.SetAtlas(face.GetAtlas());
        point.SetSpriteName(fmt::format(fmt::runtime(UI_VOS_Single::NoteSpriteName), 0));
        points.emplace_back(point);
    }
    return points;
}

void SkinLine(const std::vector<Handle<Sprite>>& points, const std::shared_ptr<Atlas>& atlas, const std::string& name) {
    for (const Handle<Sprite>& point : points) {
        point->SetAtlas(atlas);
        point->SetSpriteName(name);
    }
}

}  // namespace

// A change of key distance reaches a note's column at its next Init, where startPos and targetX
// are computed. Row height, flight height and depth are read again on each update and move notes
// already in flight.
float VOSDef::btnPosY = -200;
float VOSDef::noteHight = 1000;
float VOSDef::btnDistance = DefaultBtnDistance;
float VOSDef::noteMoveZDistance = 2000;

float VOSDef::BtnPosY() {
    PATCHABLE_STATIC(VOSDef::BtnPosY);
    return btnPosY;
}

void VOSDef::SetBtnPosY(float value) {
    PATCHABLE_STATIC(VOSDef::SetBtnPosY, value);
    btnPosY = value;
}

float VOSDef::NoteHight() {
    PATCHABLE_STATIC(VOSDef::NoteHight);
    return noteHight;
}

void VOSDef::SetNoteHight(float value) {
    PATCHABLE_STATIC(VOSDef::SetNoteHight, value);
    noteHight = value;
}

float VOSDef::BtnDistance() {
    PATCHABLE_STATIC(VOSDef::BtnDistance);
    return btnDistance;
}

void VOSDef::SetBtnDistance(float value) {
    PATCHABLE_STATIC(VOSDef::SetBtnDistance, value);
    btnDistance = value;
}

float VOSDef::NoteMoveZDistance() {
    PATCHABLE_STATIC(VOSDef::NoteMoveZDistance);
    return noteMoveZDistance;
}

void VOSDef::SetNoteMoveZDistance(float value) {
    PATCHABLE_STATIC(VOSDef::SetNoteMoveZDistance, value);
    noteMoveZDistance = value;
}

// Columns lie evenly around x = 0: a distance of 100 gives -150, -50, 50 and 150. Other channels
// fall in the middle.
float VOSDef::GetTargetX(eVOSChannel channel) {
    PATCHABLE_STATIC(VOSDef::GetTargetX, channel);
    switch (channel) {
        case eVOSChannel::A: return -1.5f * btnDistance;
        case eVOSChannel::B: return -0.5f * btnDistance;
        case eVOSChannel::C: return 0.5f * btnDistance;
        case eVOSChannel::D: return 1.5f * btnDistance;
        default: return 0;
    }
}

// The start column is separate from the note's channel, so a note may drift sideways on its way
// down. A column outside 1 to 4 starts at the origin.
Vec3 VOSDef::GetStartPos(eVOSStartPos position) {
    PATCHABLE_STATIC(VOSDef::GetStartPos, position);
    const int column = static_cast<int>(position);
    if (column < 1 || column > 4) return Vec3(0);
    return {GetTargetX(static_cast<eVOSChannel>(column)), noteHight + btnPosY, noteMoveZDistance};
}

// Depth 0 gives scale 1 and depth -500 gives 2. The clamp holds the scale there for nearer points
// and keeps the divisor at 500 or more, so it can't reach zero.
float VOSDef::ScaleAt(float depth) {
    PATCHABLE_STATIC(VOSDef::ScaleAt, depth);
    return kFocalDistance / (kFocalDistance + std::max(depth, kNearestDepth));
}

// Scales toward the origin of the widget's parent. At depth 2000 the point (-150, 800) is drawn at
// about (-50, 267).
Vec3 VOSDef::Project(const Vec3& point) {
    PATCHABLE_STATIC(VOSDef::Project, point);
    const float scale = ScaleAt(point.z);
    return {point.x * scale, point.y * scale, 0};
}

// ---- Single

REFLECT(UI_VOS_Single);

const VOSNotePtr& UI_VOS_Single::Note() const {
    SCRIPT_CALLABLE(UI_VOS_Single::Note);
    return vosNote;
}

bool UI_VOS_Single::IsInChannel(eVOSChannel channel) const {
    PATCHABLE(UI_VOS_Single::IsInChannel, channel);
    return vosNote && channel == vosNote->Channel;
}

// A judged note goes at once; an unjudged one stays until its last range ends.
bool UI_VOS_Single::IsHide(float audioTime) const {
    PATCHABLE(UI_VOS_Single::IsHide, audioTime);
    return audioTime >= hideTime || IsCheck;
}

// Both ends are exclusive. The window is zero wide after Clear, so an unbound widget is never in
// it.
bool UI_VOS_Single::IsInJudgeTime(float audioTime) const {
    PATCHABLE(UI_VOS_Single::IsInJudgeTime, audioTime);
    return pressBeginTime < audioTime && audioTime < pressEndTime;
}

// True means that this press settled the note. A press between two ranges returns false and leaves
// the note open for another try.
bool UI_VOS_Single::CheckPressRange(bool isPress, eVOSChannel channel, float audioTime) {
    PATCHABLE(UI_VOS_Single::CheckPressRange, isPress, channel, audioTime);
    if (!isPress || IsCheck || !vosNote || channel != vosNote->Channel || !IsInJudgeTime(audioTime)) return false;
    const NoteJudgeRange* range = FirstContaining(vosNote->RangeList, audioTime);
    if (!range) return false;
    judgeLevel = range->RangeRank;
    IsCheck = true;
    return true;
}

void UI_VOS_Single::LongNoteCheckUpdate(float audioTime, const std::map<eVOSChannel, VosBtnChannel>& btnChannel) {
    PATCHABLE(UI_VOS_Single::LongNoteCheckUpdate, audioTime, btnChannel);
}

bool UI_VOS_Single::CheckSliderOnDrag(eVOSChannel channel, float audioTime, eVOSSliderDir sliderDir) {
    PATCHABLE(UI_VOS_Single::CheckSliderOnDrag, channel, audioTime, sliderDir);
    return false;
}

void UI_VOS_Single::SetDepth(int depth) {
    PATCHABLE(UI_VOS_Single::SetDepth, depth);
    spNote->SetDepth(depth);
}

// Binds a note to a new or cleared widget. It calls the virtual SetDepth, so an override's extra
// sprites must exist by then.
void UI_VOS_Single::Init(const VOSNotePtr& note, int depth) {
    PATCHABLE(UI_VOS_Single::Init, note, depth);
    IsCheck = IsMiss = false;
    vosNote = note;
    SetDepth(depth);
    startPos = VOSDef::GetStartPos(note->StartPos);
    targetX = VOSDef::GetTargetX(note->Channel);
    updateV3 = startPos;
    MoveTo(startPos);
    CurrentChannel = note->Channel;
    // The list is taken to be in time order: its first start opens the press window, and its last
    // end both closes the window and hides the note.
    if (!note->RangeList.empty()) {
        pressBeginTime = note->RangeList.front().StartTime;
        pressEndTime = hideTime = note->RangeList.back().EndTime;
    }
    spNote->GetNode().SetActive(true);
    GetNode().SetActive(true);
}

void UI_VOS_Single::Clear() {
    PATCHABLE(UI_VOS_Single::Clear);
    IsCheck = IsMiss = false;
    vosNote = nullptr;
    CurrentComboNumb = MaxComboNumb = 0;
    pressBeginTime = pressEndTime = 0;
    // Miss is the starting value, so a note that is never hit reads as missed without further
    // work.
    judgeLevel = eNoteJudgeLevel::Miss;
}

// Needs a bound note and a nonzero `allTime`; UpdateNote checks both. With the moment at 10, now
// 8.5 and a lead time of 2, the share left is 0.75: x is a quarter of the way across and y is 550
// with the default layout. Unlike PathPoint, the height is not capped before birth.
Vec3 UI_VOS_Single::Flight(float nowTime, float allTime) const {
    PATCHABLE(UI_VOS_Single::Flight, nowTime, allTime);
    const float at = (vosNote->PrefectTime - nowTime) / allTime;
    const float x = startPos.x + (targetX - startPos.x) * (1 - std::clamp(at, 0.0f, 1.0f));
    const float z = VOSDef::NoteMoveZDistance() - Along(pathCurve, 1 - at) * VOSDef::NoteMoveZDistance();
    return {x, VOSDef::NoteHight() * at + VOSDef::BtnPosY(), z};
}

void UI_VOS_Single::UpdateNote(float nowTime, float allTime) {
    PATCHABLE(UI_VOS_Single::UpdateNote, nowTime, allTime);
    if (!vosNote || allTime <= 0) return;
    t = (vosNote->PrefectTime - nowTime) / allTime;
    updateV3 = Flight(nowTime, allTime);
    MoveTo(updateV3);
}

void UI_VOS_Single::MoveTo(const Vec3& point) {
    PATCHABLE(UI_VOS_Single::MoveTo, point);
    GetNode().SetLocalPosition(VOSDef::Project(point));
    GetNode().SetLocalScale(Vec3(VOSDef::ScaleAt(point.z)));
}

// Places a child at a note-space point although the widget itself is moved and scaled. Dividing by
// the widget's scale undoes what the child inherits: with the widget at depth 1000 (scale 0.5), a
// part on the key row gets local scale 2 and so is drawn at 1. updateV3 must be the point last
// passed to MoveTo, and nodes in between, such as linePath, are taken to have no offset or scale.
void UI_VOS_Single::PlaceAt(Node& part, const Vec3& point) const {
    PATCHABLE(UI_VOS_Single::PlaceAt, part, point);
    const float scale = VOSDef::ScaleAt(updateV3.z);
    part.SetLocalPosition((VOSDef::Project(point) - VOSDef::Project(updateV3)) / scale);
    part.SetLocalScale(Vec3(VOSDef::ScaleAt(point.z) / scale));
}

std::string UI_VOS_Single::SkinSprite(const char* format, uint16_t id) {
    PATCHABLE_STATIC(UI_VOS_Single::SkinSprite, format, id);
    return fmt::format(fmt::runtime(format), id);
}

void UI_VOS_Single::ResetSkin(uint16_t id, const std::shared_ptr<Atlas>& atlas) {
    PATCHABLE(UI_VOS_Single::ResetSkin, id, atlas);
    if (!atlas) return;
    spNote->SetAtlas(atlas);
    spNote->SetSpriteName(SkinSprite(SingleSpriteName, id));
}

// ---- Double

REFLECT(UI_VOS_Double);

bool UI_VOS_Double::IsInChannel(eVOSChannel channel) const {
    PATCHABLE(UI_VOS_Double::IsInChannel, channel);
    return vosNote && (channel == vosNote->Channel || channel == vosNote->doubleOtherChannel);
}

// The first key only notes its channel and time and returns false. The other key within
// kPressInterval settles the double, and the level comes from the range that holds this second
// press.
bool UI_VOS_Double::CheckPressRange(bool isPress, eVOSChannel channel, float audioTime) {
    PATCHABLE(UI_VOS_Double::CheckPressRange, isPress, channel, audioTime);
    if (!isPress || IsCheck || !IsInChannel(channel) || !IsInJudgeTime(audioTime)) return false;
    for (const NoteJudgeRange& range : vosNote->RangeList) {
        if (!range.IsInRange(audioTime)) continue;
        // A cleared first press is no press: one key alone never plays a double.
        const bool isPartner = firstPressChannel != eVOSChannel::None && channel != firstPressChannel;
        if (isPartner && audioTime - firstPressTime < kPressInterval) {
            judgeLevel = range.RangeRank;
            IsCheck = true;
            return true;
        }
        // The same key again, or the partner too late, becomes the new first press, so the
        // interval runs from the latest one.
        firstPressChannel = channel;
        firstPressTime = audioTime;
    }
    return false;
}

void UI_VOS_Double::SetDepth(int depth) {
    PATCHABLE(UI_VOS_Double::SetDepth, depth);
    UI_VOS_Single::SetDepth(depth);
    spDNote->SetDepth(depth);
}

/// Both circles share the note's depth, so the second circle and the link keep their places beside the first all the
/// way down, and are placed once.
void UI_VOS_Double::InitDouble(const Handle<Node>& lineTemplate) {
    // Must follow Init, as it reads the bound note. For channels 1 and 3, d is -2: the second
    // circle sits two key distances to the right and the link one, halfway between them.
    PATCHABLE(UI_VOS_Double::InitDouble, lineTemplate);
    const float d = static_cast<float>(vosNote->Channel) - static_cast<float>(vosNote->doubleOtherChannel);
    spDNote->GetNode().SetLocalPosition({-VOSDef::BtnDistance() * d, 0, 0});
    if (!lineTemplate) return;
    // The link is made once per widget; Clear just hides it for the next double.
    if (!lineObj) {
        lineObj = InstantiateInactive(*lineTemplate, GetNode());
        lineObj->SetLocalScale(Vec3(1));
        lineObj->SetLayerOfTree(GetNode().Layer());
        lineObj->AddComponent<UIParticlesEffectAutoSort>();
        lineObj->AddComponent<ParticleSystemAutoScale>();
    }
    lineObj->SetLocalPosition({-0.5f * VOSDef::BtnDistance() * d, 0, 0});
    const size_t keys = static_cast<size_t>(std::abs(d));
    if (keys >= 1 && keys <= kLinkScales.size()) {
        // Scales with the key spacing as well as the span: at the default distance, neighbouring
        // keys give 0.5 and the two outer keys 1.5.
        const float rate = VOSDef::BtnDistance() / VOSDef::DefaultBtnDistance * kLinkScales[keys - 1];
        lineObj->GetComponent<ParticleSystemAutoScale>()->ChangeScale(rate);
    }
    lineObj->SetActive(true);
}

void UI_VOS_Double::Clear() {
    PATCHABLE(UI_VOS_Double::Clear);
    UI_VOS_Single::Clear();
    if (lineObj) lineObj->SetActive(false);
    firstPressTime = 0;
    firstPressChannel = eVOSChannel::None;
}

void UI_VOS_Double::ResetSkin(uint16_t id, const std::shared_ptr<Atlas>& atlas) {
    PATCHABLE(UI_VOS_Double::ResetSkin, id, atlas);
    if (!atlas) return;
    UI_VOS_Single::ResetSkin(id, atlas);
    spDNote->SetAtlas(atlas);
    spDNote->SetSpriteName(SkinSprite(SingleSpriteName, id));
}

// ---- Long start

REFLECT(UI_VOS_Long);

bool UI_VOS_Long::IsInChannel(eVOSChannel channel) const {
    PATCHABLE(UI_VOS_Long::IsInChannel, channel);
    return false;
}

// Being judged does not hide a long note, since IsCheck here only means its start is settled. Both
// combo counts are 0 after Clear, so the widget reads as hidden until InitLongLine sets the
// maximum.
bool UI_VOS_Long::IsHide(float audioTime) const {
    PATCHABLE(UI_VOS_Long::IsHide, audioTime);
    return audioTime >= hideTime || CurrentComboNumb == MaxComboNumb;
}

// Judges the start alone; the points after it are ticked by LongNoteCheckUpdate. The count
// restarts here so that the hold is counted from its beginning.
bool UI_VOS_Long::CheckPressRange(bool isPress, eVOSChannel channel, float audioTime) {
    PATCHABLE(UI_VOS_Long::CheckPressRange, isPress, channel, audioTime);
    if (!isPress || IsCheck || !vosNote || channel != vosNote->Channel) return false;
    const NoteJudgeRange* range = FirstContaining(vosNote->RangeList, audioTime);
    if (!range) return false;
    judgeLevel = range->RangeRank;
    CurrentComboNumb = 0;
    IsCheck = true;
    return true;
}

bool UI_VOS_Long::LongKeyChannel::IsInRange(float time) const {
    PATCHABLE(UI_VOS_Long::LongKeyChannel::IsInRange, time);
    return startTime < time && time < endTime;
}

bool UI_VOS_Long::LongKeyChannel::IsOverTime(float time) const {
    PATCHABLE(UI_VOS_Long::LongKeyChannel::IsOverTime, time);
    return endTime < time;
}

// Follows the hold after the start, ticking at most one point per call. A start not pressed by the
// end of its window sets both IsCheck and IsMiss. Once each point is ticked, the note can no
// longer be missed.
void UI_VOS_Long::LongNoteCheckUpdate(float audioTime, const std::map<eVOSChannel, VosBtnChannel>& btnChannel) {
    PATCHABLE(UI_VOS_Long::LongNoteCheckUpdate, audioTime, btnChannel);
    if (audioTime <= pressBeginTime) return;
    if (!IsCheck && !IsMiss && audioTime > pressEndTime) {
        IsCheck = IsMiss = true;
        return;
    }
    if (!IsCheck) return;
    if (IsMiss) {
        // A missed note still tracks the channel of the last point passed, relying on the points
        // being in time order.
        for (const LongKeyChannel& point : keyChannelList) {
            if (point.prefabTime < audioTime) CurrentChannel = point.channel;
        }
        return;
    }
    const auto next = std::ranges::find_if(keyChannelList, [](const LongKeyChannel& point) { return !point.isCheck; });
    if (next == keyChannelList.end()) return;

    // A channel with no entry in the map reads as a default VosBtnChannel.
    const auto key = [&](eVOSChannel channel) {
        const auto found = btnChannel.find(channel);
        return found == btnChannel.end() ? VosBtnChannel{} : found->second;
    };
    if (next->IsInRange(audioTime)) {
        // A point on another key needs a real slide: the old key no longer dragged in and the new
        // one dragged in. A point on the same key just needs that key still held.
        const bool slidOnto =
            next->channel != CurrentChannel && !key(CurrentChannel).isDragIn && key(next->channel).isDragIn;
        const bool heldOn = next->channel == CurrentChannel && key(CurrentChannel).isIn();
        if (slidOnto || heldOn) {
            next->isCheck = true;
            CurrentChannel = next->channel;
        }
        // Inside a point's range nothing is lost yet, so the player may let go for a moment or be
        // halfway through a slide.
        return;
    }
    // Outside the range the key has to stay held while the point is still to come. Letting go, or
    // letting the point's range run out unticked, breaks the note.
    if (!next->IsOverTime(audioTime) && key(CurrentChannel).isIn()) return;
    IsMiss = true;
}

void UI_VOS_Long::Init(const VOSNotePtr& note, int depth) {
    PATCHABLE(UI_VOS_Long::Init, note, depth);
    if (linePos.empty()) MakeLine();
    UI_VOS_Single::Init(note, depth);
    for (const Handle<Sprite>& point : linePos) point->SetDepth(depth - 1);
}

void UI_VOS_Long::MakeLine() {
    PATCHABLE(UI_VOS_Long::MakeLine);
    linePos = MakeLinePoints(*linePath, *spNote, kLinePoints);
}

// Runs after Init, since it reads the bound note and replaces the hide time set there with that of
// the end note. Without a next note the line stays hidden.
void UI_VOS_Long::InitLongLine(const VOSNotePtr& next, const VOSNotePtr& end) {
    PATCHABLE(UI_VOS_Long::InitLongLine, next, end);
    endNote = end;
    if (next) {
        pathEndTime = next->PrefectTime;
        // The first point lies on this note and the last on the next, so there is one gap fewer
        // than points: 5 points over 1 second would be 0.25 s apart.
        onePathTime = (next->PrefectTime - vosNote->PrefectTime) / (kLinePoints - 1);
        linePath->SetActive(true);
    }
    keyChannelList.clear();
    if (!end) return;
    if (!end->RangeList.empty()) hideTime = end->RangeList.back().EndTime;
    // Counts slots from start to end, both included. With 4 slots a beat, a start at beat 2 note 3
    // and an end at beat 3 note 1 give 4 - 2 + 1 = 3.
    MaxComboNumb = (end->Beat - vosNote->Beat) * vosNote->Slots() + (end->Note - vosNote->Note) + 1;
    for (const VOSNotePtr& point : vosNote->longNoteList) {
        // front() and back() below need at least one range.
        if (point->RangeList.empty()) continue;
        keyChannelList.push_back({.startTime = point->RangeList.front().StartTime,
                                  .endTime = point->RangeList.back().EndTime,
                                  .prefabTime = point->PrefectTime,
                                  .channel = point->Channel});
    }
}

// The base call carries the whole widget on past the keys, so the circle and each line point are
// then placed again relative to it.
void UI_VOS_Long::UpdateNote(float nowTime, float allTime) {
    PATCHABLE(UI_VOS_Long::UpdateNote, nowTime, allTime);
    UI_VOS_Single::UpdateNote(nowTime, allTime);
    if (!vosNote || allTime <= 0) return;
    Node& circle = spNote->GetNode();
    const float endTime = endNote ? endNote->PrefectTime : vosNote->PrefectTime;
    const bool reachedAll = std::ranges::all_of(keyChannelList, &LongKeyChannel::isCheck);
    // A level above Miss means the start was hit. From its moment to the end of the note the
    // circle is pinned to the current key, and that column is remembered in case the hold breaks.
    if (judgeLevel > eNoteJudgeLevel::Miss && !IsMiss && vosNote->PrefectTime < nowTime && nowTime < endTime) {
        IsHold = true;
        heldColumn = VOSDef::GetTargetX(CurrentChannel);
        PlaceAt(circle, {heldColumn, VOSDef::BtnPosY(), 0});
    } else if (!IsMiss && nowTime > endTime + kPassedSeconds && circle.IsActiveSelf() && reachedAll) {
        circle.SetActive(false);
    }
    // Follows the clock until the note is missed, then stays at the moment of the break.
    if (!IsMiss) {
        lastMissTime = nowTime;
    } else if (IsHold) {
        // Starts at 0 and goes negative, so the circle sinks from the key row. Broken at 12 and
        // seen at 12.5 with a lead time of 2, d is -0.25 and y is -450 with the default layout.
        const float d = (lastMissTime - nowTime) / allTime;
        // It leaves the key it was held on, whichever key the broken note has moved on to since.
        PlaceAt(circle, PathPoint(pathCurve, heldColumn, heldColumn, d));
    }
    tempV3 = updateV3;

    // While held, the line starts at the present moment and points beyond its end gather there.
    // With the end at 12, now 11.5 and a gap of 0.2, they stand at 11.5, 11.7, 11.9 and then 12,
    // so the line is eaten up at the key. After a break the start time is frozen and the rest
    // falls past.
    for (int j = 0; j < kLinePoints; ++j) {
        const float moment =
            IsHold ? std::min(lastMissTime + onePathTime * j, pathEndTime) : vosNote->PrefectTime + onePathTime * j;
        PlaceAt(linePos[j]->GetNode(), PathPoint(pathCurve, startPos.x, targetX, (moment - nowTime) / allTime));
    }
}

void UI_VOS_Long::Clear() {
    PATCHABLE(UI_VOS_Long::Clear);
    UI_VOS_Single::Clear();
    spNote->GetNode().SetActive(true);
    // PlaceAt has moved and scaled the circle during the hold; the next note expects it at the
    // widget's own place.
    spNote->GetNode().SetLocalPosition(Vec3(0));
    spNote->GetNode().SetLocalScale(Vec3(1));
    endNote = nullptr;
    IsHold = false;
    onePathTime = pathEndTime = lastMissTime = heldColumn = 0;
    linePath->SetActive(false);
    keyChannelList.clear();
}

void UI_VOS_Long::ResetSkin(uint16_t id, const std::shared_ptr<Atlas>& atlas) {
    PATCHABLE(UI_VOS_Long::ResetSkin, id, atlas);
    if (!atlas) return;
    // A skin can arrive before the first Init, so the line is made here if needed. The base
    // version is not called because the circle takes the long note's sprite.
    if (linePos.empty()) MakeLine();
    spNote->SetAtlas(atlas);
    spNote->SetSpriteName(SkinSprite(LongSpriteName, id));
    SkinLine(linePos, atlas, SkinSprite(NoteSpriteName, id));
}

// ---- Long point

REFLECT(UI_VOS_Note);

bool UI_VOS_Note::IsInChannel(eVOSChannel channel) const {
    PATCHABLE(UI_VOS_Note::IsInChannel, channel);
    return false;
}

bool UI_VOS_Note::IsHide(float audioTime) const {
    PATCHABLE(UI_VOS_Note::IsHide, audioTime);
    return audioTime >= hideTime;
}

// Points take no presses themselves; the start widget ticks them through its keyChannelList.
bool UI_VOS_Note::CheckPressRange(bool isPress, eVOSChannel channel, float audioTime) {
    PATCHABLE(UI_VOS_Note::CheckPressRange, isPress, channel, audioTime);
    return false;
}

void UI_VOS_Note::SetDepth(int depth) {
    PATCHABLE(UI_VOS_Note::SetDepth, depth);
    UI_VOS_Single::SetDepth(depth);
    spLeftLine->SetDepth(depth - 1);
    spRightLine->SetDepth(depth - 1);
    for (const Handle<Sprite>& point : linePos) point->SetDepth(depth - 1);
}

void UI_VOS_Note::Init(const VOSNotePtr& note, int depth) {
    PATCHABLE(UI_VOS_Note::Init, note, depth);
    // Made before the base Init, which calls SetDepth and through it sets the depth of these
    // points.
    if (linePos.empty()) linePos = MakeLinePoints(*linePath, *spNote, kLinePoints);
    UI_VOS_Single::Init(note, depth);
    spLeftLine->GetNode().SetActive(false);
    spRightLine->GetNode().SetActive(false);
}

// Must follow Init. A Drag point shows a line to the next one, a Node point shows a sideways
// connector, and an End point, or one with no next, keeps its own hide time and shows neither.
void UI_VOS_Note::InitLongLine(const VOSNotePtr& next, const VOSNotePtr& end, Handle<UI_VOS_Long> start) {
    PATCHABLE(UI_VOS_Note::InitLongLine, next, end, start);
    startNote = start;
    FollowStart();
    if (vosNote->longNoteType == eVOSLongType::End || !next) return;
    pathEndTime = next->PrefectTime;
    onePathTime = (next->PrefectTime - vosNote->PrefectTime) / (kLinePoints - 1);
    if (end && !end->RangeList.empty()) hideTime = end->RangeList.back().EndTime;
    if (vosNote->longNoteType == eVOSLongType::Drag) linePath->SetActive(true);
    if (vosNote->longNoteType != eVOSLongType::Node) return;
    // The sign picks the side and the size the width: from channel 2 to 4, c is 2 and the right
    // connector spans two key distances. At 0 both stay hidden.
    const int c = static_cast<int>(next->Channel) - static_cast<int>(vosNote->Channel);
    spLeftLine->GetNode().SetActive(c < 0);
    spRightLine->GetNode().SetActive(c > 0);
    Sprite& connector = c <= 0 ? *spLeftLine : *spRightLine;
    connector.SetWidth(static_cast<float>(std::abs(c)) * std::floor(VOSDef::BtnDistance()));
}

// Widgets are reused, so the start widget may already carry another long note. Comparing the
// notes' startNote catches that, and the last flags copied then stay in force.
void UI_VOS_Note::FollowStart() {
    PATCHABLE(UI_VOS_Note::FollowStart);
    if (!startNote || !startNote->Note() || startNote->Note()->startNote != vosNote->startNote) return;
    startIsHold = startNote->IsHold;
    startIsMiss = startNote->IsMiss;
}

void UI_VOS_Note::UpdateNote(float nowTime, float allTime) {
    PATCHABLE(UI_VOS_Note::UpdateNote, nowTime, allTime);
    UI_VOS_Single::UpdateNote(nowTime, allTime);
    if (!vosNote || allTime <= 0) return;
    FollowStart();
    Node& circle = spNote->GetNode();
    // A point vanishes at the key only while the hold lasts; after a miss it goes on falling with
    // the widget.
    if (nowTime > vosNote->PrefectTime + kPassedSeconds && !startIsMiss && startIsHold && circle.IsActiveSelf()) {
        circle.SetActive(false);
        spLeftLine->GetNode().SetActive(false);
        spRightLine->GetNode().SetActive(false);
    }
    tempV3 = updateV3;
    if (vosNote->longNoteType != eVOSLongType::Drag) return;

    // When the start is missed, the time freezes no earlier than this point's own moment. If the
    // hold broke at 11 and this point is due at 12, its line still begins at 12 and is drawn
    // whole.
    lastMissTime = startIsMiss ? std::max(lastMissTime, vosNote->PrefectTime) : nowTime;
    const bool followsHold = startIsHold && nowTime > vosNote->PrefectTime;
    for (int j = 0; j < kLinePoints; ++j) {
        const float moment = followsHold ? std::min(lastMissTime + onePathTime * j, pathEndTime)
                                         : vosNote->PrefectTime + onePathTime * j;
        PlaceAt(linePos[j]->GetNode(), PathPoint(pathCurve, startPos.x, targetX, (moment - nowTime) / allTime));
    }
}

void UI_VOS_Note::Clear() {
    PATCHABLE(UI_VOS_Note::Clear);
    UI_VOS_Single::Clear();
    lastMissTime = onePathTime = pathEndTime = 0;
    startNote = nullptr;
    startIsHold = startIsMiss = false;
    spNote->GetNode().SetActive(true);
    linePath->SetActive(false);
    spLeftLine->GetNode().SetActive(false);
    spRightLine->GetNode().SetActive(false);
}

// Skins the circle and the line with the same sprite. The connectors take the atlas but keep their
// sprite names.
void UI_VOS_Note::ResetSkin(uint16_t id, const std::shared_ptr<Atlas>& atlas) {
    PATCHABLE(UI_VOS_Note::ResetSkin, id, atlas);
    if (!atlas) return;
    if (linePos.empty()) linePos = MakeLinePoints(*linePath, *spNote, kLinePoints);
    spNote->SetAtlas(atlas);
    spNote->SetSpriteName(SkinSprite(NoteSpriteName, id));
    spLeftLine->SetAtlas(atlas);
    spRightLine->SetAtlas(atlas);
    SkinLine(linePos, atlas, SkinSprite(NoteSpriteName, id));
}

// ---- Slide

REFLECT(UI_VOS_Slider);

// A press only arms the slide and returns false; CheckSliderOnDrag gives the verdict. Pressing
// again within the window restarts the swipe time.
bool UI_VOS_Slider::CheckPressRange(bool pressed, eVOSChannel channel, float audioTime) {
    PATCHABLE(UI_VOS_Slider::CheckPressRange, pressed, channel, audioTime);
    if (!pressed || IsCheck || !vosNote || channel != vosNote->Channel || !IsInJudgeTime(audioTime)) return false;
    if (!FirstContaining(vosNote->RangeList, audioTime)) return false;
    isPress = true;
    pressTime = audioTime;
    return false;
}

// A drag the wrong way is ignored and leaves the note open. The first drag the right way settles
// it, even if too slow: IsCheck is set before the time test, so the level then stays Miss and the
// result is false.
bool UI_VOS_Slider::CheckSliderOnDrag(eVOSChannel channel, float audioTime, eVOSSliderDir sliderDir) {
    PATCHABLE(UI_VOS_Slider::CheckSliderOnDrag, channel, audioTime, sliderDir);
    if (!isPress || IsCheck || !vosNote || channel != vosNote->Channel || sliderDir != vosNote->SliderDir) return false;
    IsCheck = true;
    if (audioTime - pressTime >= kSwipeSeconds) return false;
    for (const NoteJudgeRange& range : vosNote->RangeList) {
        // Judged by when the key was pressed, not when the swipe came, so the swipe itself costs
        // no accuracy. Where ranges overlap, the last match counts.
        if (range.IsInRange(pressTime)) judgeLevel = range.RangeRank;
    }
    return true;
}

void UI_VOS_Slider::SetDepth(int depth) {
    PATCHABLE(UI_VOS_Slider::SetDepth, depth);
    UI_VOS_Single::SetDepth(depth);
    sliderLeft->SetDepth(depth - 1);
    sliderRight->SetDepth(depth - 1);
}

void UI_VOS_Slider::Init(const VOSNotePtr& note, int depth) {
    PATCHABLE(UI_VOS_Slider::Init, note, depth);
    UI_VOS_Single::Init(note, depth);
    sliderLeft->GetNode().SetActive(note->SliderDir == eVOSSliderDir::左);
    sliderRight->GetNode().SetActive(note->SliderDir == eVOSSliderDir::右);
}

void UI_VOS_Slider::Clear() {
    PATCHABLE(UI_VOS_Slider::Clear);
    UI_VOS_Single::Clear();
    isPress = false;
    pressTime = 0;
    sliderLeft->GetNode().SetActive(false);
    sliderRight->GetNode().SetActive(false);
}

void UI_VOS_Slider::ResetSkin(uint16_t id, const std::shared_ptr<Atlas>& atlas) {
    PATCHABLE(UI_VOS_Slider::ResetSkin, id, atlas);
    if (!atlas) return;
    UI_VOS_Single::ResetSkin(id, atlas);
    for (Sprite* arrow : {sliderLeft.Get(), sliderRight.Get()}) {
        arrow->SetAtlas(atlas);
        arrow->SetSpriteName(SkinSprite(ArrowSpriteName, id));
    }
}

}  // namespace Modules::UI
