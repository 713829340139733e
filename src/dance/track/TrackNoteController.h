/// Plays a track chart on the music clock: it draws each round's track, hands the notes to the window as the head of
/// the track reaches them, and has them scored when the window's pools are done with them.
#pragma once

#include <optional>

#include "dance/track/TrackEvents.h"
#include "dance/track/TrackLines.h"
#include "dance/track/TrackScoring.h"
#include "dance/track/TrackTimeline.h"

class ImageAssetBundleItem;
class TrackLineAssetBundleItem;

namespace Modules {

class DanceBase;

class TrackNoteController final : public Object {
public:
    /// Of the song that was loaded last, in seconds.
    static float oneBeatTime();

    /// The track window must be open. `onEndCallback` runs once, when the music is over.
    TrackNoteController(DanceBase& dance, Action<> onEndCallback);
    ~TrackNoteController() override;

    /// Throws when the chart is missing or broken.
    Routine LoadAsset();
    void Update(float audioTime);
    /// Sends the scores that are still held back.
    void SendOpenMark();
    void Destroy();

    DanceModelState danceState = DanceModelState::None;

private:
    void InitData();
    void InitScoring();

    void PassMarkers(float audioTime);
    void PassShowTime(float audioTime);
    void UpdateRound(float audioTime);
    void CreateRound();
    void GetNextRound();
    void ShowDueNote(float audioTime);
    void EndDance();

    void CalculeNoteScore(const TrackCalculeNoteScoreEventArgs& event);
    void CalculeLongNoteHoldScore(const TrackCalculeHodeScoreEventArgs& event);
    void OnSetCurrentLongLineGrey();

    Handle<DanceBase> m_dance;
    Handle<UI::UI_DanceTrack> trackWnd;
    Action<> OnEndDanceCallback;

    Handle<Node> UILineRoot;
    Owned<TrackLineAssetBundleItem> trackLineAsset;
    Owned<ImageAssetBundleItem> m_trackImage, m_redImage, m_blueImage, m_yellowImage;

    // Made when the assets are in.
    std::optional<TrackTimeline> m_timeline;
    std::optional<TrackLines> m_lines;
    std::optional<TrackScoring> m_scoring;
    bool isInShowTime = false;
};

}  // namespace Modules
