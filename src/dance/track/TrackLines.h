/// Draws the current round of the track mode: a line that grows at its head and fades at its tail, the coloured lines
/// of its long notes, and the scrolling along its camera paths. It tells the window where the head and the judge
/// point are.
#pragma once

#include <deque>

#include "dance/track/TrackDanceEditorData.h"
#include "engine/scene/Node.h"

namespace Engine {
class Camera;
class Polyline;
class Texture;
}  // namespace Engine
namespace Modules::UI {
class UI_DanceTrack;
}

namespace Modules {

/// The coloured line over one long note.
struct LongNoteLine {
    bool IsInRange(int start, int end) const { return end >= BeginIndex && start < EndIndex; }

    Handle<Polyline> Line;
    std::shared_ptr<Texture> Tex;
    std::vector<Vec2> PosList;
    /// Among the points of the round's resampled track.
    int BeginIndex = 0;
    int EndIndex = 0;
    bool Active = false;
};

/// A camera path, and the shares of the track's length between which it is followed.
struct CameraLineData {
    LinePointData LineData;
    float Ratio = 0;
    float EndRatio = 0;
};

struct TrackTextures {
    const std::shared_ptr<Texture>& GetLongLineTexture(eTrackChannelType channel, eTrackDirection dir) const;

    std::shared_ptr<Texture> lineTx1, longLineTxRed, longLineTxBlue, longLineTxYellow;
};

class TrackLines {
public:
    static constexpr int PointSpacingDistance = 8;
    static constexpr float EndFadeDistance = 200;
    static constexpr float LineWidth = 64;
    static constexpr float LongLineWidth = 64;

    /// `lineRoot` is an instance of the line-root template, in which the lines are made.
    TrackLines(Node& lineRoot, Handle<UI::UI_DanceTrack> window, TrackTextures textures, float oneBeatTime);

    /// Builds the round's track. The round must last until `ClearLine`.
    void CreateRound(TrackRound& round);
    /// Moves everything to a music time at or after the round's `DisplayTime`. False when the track is finished.
    bool Advance(float time);
    void ClearLine();

    /// Where on the screen the head is at that music time.
    Vec3 HeadScreenPosition(float time) const;

    void GreyCurrentLongLine();
    void RestoreLineTexture();
    /// Until the next round.
    void CloseRefreshJudgeCirclePos() { isOpenJudgePos = false; }

private:
    LinePointData& Track() const { return m_round->PointData; }
    /// The share of the track that is covered in that many seconds.
    float RatioAfter(float seconds) const;
    int IndexAt(float ratio) const;
    Vec3 ScreenPosition(float ratio) const;

    Polyline& CreateLine(std::string name, float width, int depth);
    void CreateTrackLine();
    void QueueLongLines();
    void QueueCameraPaths();

    void MoveJudgePointAndTail(float time);
    void FollowCameraPath();
    void MoveUIRoot(Vec2 point);
    void FadeTail(int firstSegment);

    void ShowDueLongLine();
    void DrawLongLines();
    void PlaceLongLine(LongNoteLine& longLine);
    void StockLongLines();
    void CreateLongNoteLine(LongNoteLine& longLine);
    Polyline& GetLongLine(const std::vector<Vec2>& pointList, const std::shared_ptr<Texture>& tex);
    void RecycleLongLine(Handle<Polyline> line);

    Handle<Node> vectorCanvas;
    Handle<Camera> lineCamera;
    Handle<UI::UI_DanceTrack> trackWnd;
    TrackTextures m_textures;
    float m_oneBeatTime;

    TrackRound* m_round = nullptr;
    Handle<Polyline> curLine;
    /// The visible line is a window of this many of the track's points.
    int curLineMaxPoint = 0;
    int curLineFadeIndex = 0;
    /// The share of the track that the judge point has covered, and the points that tail and head are at.
    float beginRatio = 0;
    int startIndex = 0;
    int endIndex = 0;
    bool isOpenJudgePos = true;

    /// Added to every point that is drawn.
    Vec2 rootOffset{0};
    /// Its first is being followed or waited for.
    std::deque<CameraLineData> caLineQueue;

    /// Its first has its line ready.
    std::deque<LongNoteLine> longLineQueue;
    std::vector<LongNoteLine> showLongLineList;
    /// Lines ready for long notes. Each round tops it up when it is built, so that none is made as its notes come up.
    std::vector<Handle<Polyline>> longLinePoolsQueue;
};

}  // namespace Modules
