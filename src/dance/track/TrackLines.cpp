/*
 * Turns music time into shares of the current round's track, and those into point indexes for the
 * head, the judge point and the tail. `CreateRound` resamples the track and prepares its long-note
 * lines and camera paths; `Advance` then moves everything once per frame, until it returns false
 * and the caller clears the round. Stored points stay unshifted, and `rootOffset` is added
 * whenever they are copied into a drawn line, so scrolling never builds up in them.
 */
#include "dance/track/TrackLines.h"

#include <numbers>

#include "dance/track/UI_DanceTrack.h"
#include "engine/render/Polyline.h"

namespace Modules {
namespace {

/// Where on the canvas a camera path keeps its current point.
constexpr Vec2 centerPos{640, 360};
constexpr int kTrackDepth = 1;
constexpr int kLongLineDepth = 2;
constexpr float kTrackWeldDistance = TrackLines::PointSpacingDistance * std::numbers::sqrt2_v<float>;
constexpr float kLongLineWeldDistance = 1000;

void Draw(Polyline& line, int start, int end) {
    line.SetDrawStart(start);
    line.SetDrawEnd(end);
    line.Rebuild();
}

// Null is normal here: of the queued long notes only the first has been given a line, and a shown
// one loses its line when it is recycled.
void DestroyLine(Handle<Polyline> line) {
    if (line) line->GetNode().Destroy();
}

}  // namespace

const std::shared_ptr<Texture>& TrackTextures::GetLongLineTexture(eTrackChannelType channel,
                                                                  eTrackDirection dir) const {
    if (channel == eTrackChannelType::LongBoth) return longLineTxYellow;
    // Every direction but `Left` is red.
    return dir == eTrackDirection::Left ? longLineTxBlue : longLineTxRed;
}

TrackLines::TrackLines(Node& lineRoot, Handle<UI::UI_DanceTrack> window, TrackTextures textures, float oneBeatTime)
    : vectorCanvas(lineRoot.Find("Canvas")),
      lineCamera(lineRoot.Find("TrackUICamera")->GetComponent<Camera>()),
      trackWnd(window),
      m_textures(std::move(textures)),
      m_oneBeatTime(oneBeatTime) {}

void TrackLines::CreateRound(TrackRound& round) {
    m_round = &round;
    isOpenJudgePos = true;
    rootOffset = Vec2(0);
    beginRatio = 0;
    startIndex = endIndex = 0;

    round.PointData = round.JoinLines();
    // Even spacing is what lets `IndexAt` turn a share of the length into a share of the points.
    // The indexes of the long lines refer to these points too, so this comes before anything is
    // built on the track.
    round.PointData.ResetPoint(PointSpacingDistance);
    CreateTrackLine();
    QueueLongLines();
    QueueCameraPaths();
}

bool TrackLines::Advance(float time) {
    const float endRatio = RatioAfter(time - m_round->DisplayTime);
    endIndex = IndexAt(endRatio);
    curLine->SetDrawEnd(endIndex);
    ShowDueLongLine();
    // Until then the judge point and the tail wait at the start while the head runs ahead. This
    // step may also change `rootOffset`, so it comes before the points are copied below.
    if (time >= m_round->BeginTime) MoveJudgePointAndTail(time);

    Track().SetPoints(curLine->points, endIndex, rootOffset);
    if (curLine->DrawStart() > 1) FadeTail(curLine->DrawStart());
    curLine->Rebuild();
    DrawLongLines();

    // At full share the head stays one past the last point until the tail gets there as well. Both
    // are also equal at 0 before the head has moved, which the second test rules out.
    const bool isFinished = endIndex == startIndex && startIndex != 0;
    trackWnd->OnRefreshBeginPointPos(ScreenPosition(endRatio), !isFinished);
    return !isFinished;
}

void TrackLines::ClearLine() {
    m_round = nullptr;
    rootOffset = Vec2(0);
    DestroyLine(curLine);
    caLineQueue.clear();
    for (const LongNoteLine& longLine : showLongLineList) DestroyLine(longLine.Line);
    showLongLineList.clear();
    for (const LongNoteLine& longLine : longLineQueue) DestroyLine(longLine.Line);
    longLineQueue.clear();
}

Vec3 TrackLines::HeadScreenPosition(float time) const {
    return ScreenPosition(RatioAfter(time - m_round->DisplayTime));
}

void TrackLines::GreyCurrentLongLine() {
    // Notes are shown in order of time, so the first active one is the earliest still on screen.
    const auto current = std::ranges::find_if(showLongLineList, &LongNoteLine::Active);
    if (current == showLongLineList.end()) return;
    current->Line->SetColor(Color::kGrey);
    current->Line->Rebuild();
}

void TrackLines::RestoreLineTexture() {
    if (!curLine) return;
    curLine->texture = m_textures.lineTx1;
    curLine->Rebuild();
}

float TrackLines::RatioAfter(float seconds) const {
    // Clamped, so times before the start give 0 and times after the end give 1. With 32 quarters
    // and beats of 0.5 s a track takes 4 s, and 1 s gives 0.25.
    return Clamp01(seconds / QuartersToSeconds(m_round->Duration, m_oneBeatTime));
}

int TrackLines::IndexAt(float ratio) const {
    // A share of 1 gives the point count itself, one past the last point, so the result can't
    // index the list unchecked.
    return static_cast<int>(Track().PointCount() * ratio);
}

Vec3 TrackLines::ScreenPosition(float ratio) const {
    const Vec3 point(Track().GetPoint01(ratio) + rootOffset, 0);
    return lineCamera->WorldToScreen(curLine->GetNode().ToWorld(point));
}

// ---- Building a round

Polyline& TrackLines::CreateLine(std::string name, float width, int depth) {
    Polyline& line = Node::Create(std::move(name), vectorCanvas).AddComponent<Polyline>();
    line.width = width;
    line.sortingOrder = depth;
    return line;
}

void TrackLines::CreateTrackLine() {
    // The head leads the judge point by `AheadMoveTime` and the tail trails it by as much, hence
    // twice. A lead of 4 in 32 quarters shows a quarter of the track: 400 of 1600 units, or 51
    // points.
    const float visibleShare = Clamp01(2.0f * m_round->AheadMoveTime / m_round->Duration);
    curLineMaxPoint = static_cast<int>(Track().GetLength() * visibleShare / PointSpacingDistance) + 1;

    curLine = CreateLine("DisplayLine", LineWidth, kTrackDepth);
    curLine->texture = m_textures.lineTx1;
    curLine->maxWeldDistance = kTrackWeldDistance;
    curLine->points.resize(curLineMaxPoint);
    Track().SetPoints(curLine->points, 0, rootOffset);

    // Called only for the index: the number of segments that the fade covers, about 24 for 200
    // units at a spacing of 8.
    Track().GetPoint(curLineFadeIndex, EndFadeDistance);
    FadeTail(0);
    Draw(*curLine, 0, 0);
}

void TrackLines::QueueLongLines() {
    // The head covers the same length in every quarter beat. On 1600 units and 32 quarters that is
    // 50, so a note 4 quarters in that lasts 8 runs from 200 to 600.
    const float quarterLength = Track().GetLength() / m_round->Duration;
    for (const TrackNotePtr& note : m_round->NoteList) {
        if (!note->IsLong()) continue;
        const int quarters = QuarterIndexOf(*note) - QuarterIndexOf(*m_round);
        LongNoteLine& longLine = longLineQueue.emplace_back();
        Track().GetPoint(longLine.BeginIndex, quarterLength * quarters);
        Track().GetPoint(longLine.EndIndex, quarterLength * (quarters + note->Duration));
        const auto points = Track().PointList.begin();
        longLine.PosList.assign(points + longLine.BeginIndex, points + longLine.EndIndex);
        longLine.Tex = m_textures.GetLongLineTexture(note->Channel, note->Direction);
    }
    showLongLineList.reserve(longLineQueue.size());
    StockLongLines();
    if (!longLineQueue.empty()) CreateLongNoteLine(longLineQueue.front());
}

void TrackLines::StockLongLines() {
    size_t longest = 0;
    for (const LongNoteLine& longLine : longLineQueue) longest = std::max(longest, longLine.PosList.size());
    longLinePoolsQueue.reserve(longLineQueue.size());
    // `ClearLine` destroys the lines that are still in use instead of returning them, so the pool
    // may have shrunk since the last round.
    while (longLinePoolsQueue.size() < longLineQueue.size()) {
        Polyline& line = CreateLine("LoneLine", LongLineWidth, kLongLineDepth);
        line.GetNode().SetActive(false);
        longLinePoolsQueue.emplace_back(line);
    }
    for (const Handle<Polyline>& line : longLinePoolsQueue) line->Reserve(longest);
}

void TrackLines::QueueCameraPaths() {
    const float length = Track().GetLength();
    for (const TrackRoundLine& line : m_round->CameraLineList) {
        CameraLineData path{.LineData = LinePointData(line.Points), .Ratio = line.Ratio};
        path.LineData.ResetPoint(PointSpacingDistance);
        // The path is followed at the judge point's own speed. One of 320 units that starts at
        // 0.25 of a 1600 track ends at (400 + 320) / 1600 = 0.45.
        path.EndRatio = (length * line.Ratio + path.LineData.GetLength()) / length;
        caLineQueue.push_back(std::move(path));
    }
}

// ---- Moving along it

void TrackLines::MoveJudgePointAndTail(float time) {
    const float elapsed = time - m_round->BeginTime;
    beginRatio = RatioAfter(elapsed);
    // The elapsed time is negative until the lead has passed, which the clamp turns into a tail
    // resting at 0.
    startIndex = IndexAt(RatioAfter(elapsed - QuartersToSeconds(m_round->AheadMoveTime, m_oneBeatTime)));
    const int pointsBeforeWindow = std::max(0, endIndex - curLineMaxPoint);
    curLine->SetDrawStart(startIndex - pointsBeforeWindow);

    // Before the judge circle is placed, so that its position has this frame's offset.
    FollowCameraPath();
    if (isOpenJudgePos) trackWnd->OnRefreshJudgeCirclePos(ScreenPosition(beginRatio));
}

void TrackLines::FollowCameraPath() {
    if (caLineQueue.empty()) return;
    CameraLineData& curCaLine = caLineQueue.front();
    if (beginRatio < curCaLine.Ratio) return;
    // The next path is looked at in the next frame. Between paths the last offset stays in force.
    if (beginRatio >= curCaLine.EndRatio) return caLineQueue.pop_front();

    const float moveRatio = (beginRatio - curCaLine.Ratio) / (curCaLine.EndRatio - curCaLine.Ratio);
    MoveUIRoot(curCaLine.LineData.GetPoint01(moveRatio));
}

void TrackLines::MoveUIRoot(Vec2 point) {
    // Brings `point` to the centre: (800, 400) gives an offset of (-160, -40). Active long lines
    // are shifted here, while the track line gets the offset when `Advance` copies its points.
    rootOffset = centerPos - point;
    for (LongNoteLine& longLine : showLongLineList) {
        if (longLine.Active) PlaceLongLine(longLine);
    }
    trackWnd->OnRefreshNoteRootPos(Vec3(rootOffset, 0));
}

void TrackLines::FadeTail(int firstSegment) {
    for (int i = 0; i < curLineFadeIndex; ++i) {
        // Opacity rises from 0 at the tail: with 24 segments, segment 12 gets 127 of 255. When
        // there are none, the loop never reaches the division.
        curLine->SetColor(Color::FromBytes(255, 255, 255, 255 * i / curLineFadeIndex), firstSegment + i);
    }
}

// ---- Long notes

void TrackLines::ShowDueLongLine() {
    if (longLineQueue.empty() || !longLineQueue.front().IsInRange(startIndex, endIndex)) return;
    LongNoteLine& curLongLine = showLongLineList.emplace_back(std::move(longLineQueue.front()));
    longLineQueue.pop_front();
    // The line was filled with unshifted points when it was made ready, and the view may have
    // scrolled since.
    PlaceLongLine(curLongLine);
    curLongLine.Active = true;
    if (!longLineQueue.empty()) CreateLongNoteLine(longLineQueue.front());
}

void TrackLines::DrawLongLines() {
    // A long line is used up at the judge point, not at the tail as the track is.
    const int judgeIndex = IndexAt(beginRatio);
    for (LongNoteLine& longLine : showLongLineList) {
        if (!longLine.Active) continue;
        if (longLine.IsInRange(judgeIndex, endIndex)) {
            Draw(*longLine.Line, judgeIndex - longLine.BeginIndex, endIndex - longLine.BeginIndex);
            longLine.Line->GetNode().SetActive(true);
        } else {
            longLine.Active = false;
            // Leaves null behind, or `ClearLine` would destroy a line that is back in the pool.
            RecycleLongLine(std::exchange(longLine.Line, nullptr));
        }
    }
}

void TrackLines::PlaceLongLine(LongNoteLine& longLine) {
    const auto shifted = [this](Vec2 point) { return point + rootOffset; };
    // Always from `PosList`, so that offsets don't add up. The line must hold at least as many
    // points, which `GetLongLine` sees to by copying the same list.
    std::ranges::transform(longLine.PosList, longLine.Line->points.begin(), shifted);
}

void TrackLines::CreateLongNoteLine(LongNoteLine& longLine) {
    Polyline& line = GetLongLine(longLine.PosList, longLine.Tex);
    line.continuousTexture = true;
    line.textureScale = 1;
    line.maxWeldDistance = kLongLineWeldDistance;
    Draw(line, 0, 0);
    longLine.Line = line;
}

Polyline& TrackLines::GetLongLine(const std::vector<Vec2>& pointList, const std::shared_ptr<Texture>& tex) {
    if (longLinePoolsQueue.empty())
        longLinePoolsQueue.emplace_back(CreateLine("LoneLine", LongLineWidth, kLongLineDepth));
    Polyline& line = *longLinePoolsQueue.back();
    longLinePoolsQueue.pop_back();
    line.points = pointList;
    line.texture = tex;
    // A recycled line may still be grey from a missed note.
    line.SetColor(Color::kWhite);
    line.GetNode().SetActive(false);
    return line;
}

void TrackLines::RecycleLongLine(Handle<Polyline> line) {
    if (!line) return;
    Draw(*line, 0, 0);
    line->GetNode().SetActive(false);
    longLinePoolsQueue.push_back(line);
}

}  // namespace Modules
