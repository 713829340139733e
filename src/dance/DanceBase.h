/// One dance round, and all of it that does not depend on the mode: loading, the hand-shake with the server, the music
/// clock, the dancers and the way to the result. A mode derives from it and registers itself in its source file:
///
///     const DanceMode kMode = DanceMode::Of<TrackDance>(DanceModeType::Track);
#pragma once

#include "dance/DanceParameter.h"
#include "dance/MusicData.h"

#include "engine/scene/Node.h"
#include "ui/window/UIFlag.h"

class ModelAssetBundleItem;
class MusicDataAssetBundleItem;

namespace Common {
struct ClientDanceResult;
}
namespace Engine {
class Camera;
}

namespace Modules {

namespace Event {
struct ChangeShowtimeStateEventArgs;
struct DanceEndDancingEventArgs;
struct DanceQuitHalfwayEventArgs;
struct DancerHideCostumesEffectEventArgs;
struct NotifyDancingKickEventArgs;
struct UpdateDancerPosEventArgs;
}  // namespace Event

class Choreography;
class DanceEffectController;
class DanceTimelineController;
class DancerController;
class EndDanceShot;

class DanceBase : public Object {
public:
    static constexpr size_t kPlaces = 4;

    explicit DanceBase(DanceModeType modeType);
    ~DanceBase() override;

    // ---- For the dance module. After `Dispose` the round is gone, with all its callbacks and routines.

    virtual void Start(const DanceParameter& param);
    /// Reads the music clock. A mode calls it first.
    virtual void Update();
    virtual void FinishDance();
    /// May come at any moment of the round.
    virtual void Dispose();
    /// Tells the player, and the server where it knows of the round.
    static void ReportFailedLoad(DanceType type);
    static void ReturnToScene(DanceType type);

    // ---- For the modes

    /// The mode's notes are over, and all its scores have been sent.
    virtual void OnEndDance();
    /// Gives a show time its cameras. In seconds of music.
    void AddShowTimePoint(float begin, float end);
    /// The music has reached `musicEndTime`, or has stopped short of it, which puts the clock there too. It then stands
    /// still, so a mode must end whatever it has left.
    bool IsMusicOver() const { return isBeginDancing && !isDancing; }

    DanceModeType ModeType() const { return m_modeType; }
    uint32_t MusicID() const { return m_param.musicID; }
    DanceDifficultyLevel DanceDiffLevel() const { return m_param.diffLevel; }
    const DanceParameter& DanceParam() const { return m_param; }
    /// What the song's data and charts are named by.
    std::string ChartName() const;
    Handle<Camera> DanceCamera() const { return m_camera; }
    Handle<Node> StageObj() const { return m_stage; }
    Handle<Node> DanceRoot() const { return m_root; }

    /// The round's own copy; null until it has loaded.
    std::shared_ptr<MusicData> musicData;
    // Seconds of music.
    float nowAudioTime = 0;
    float musicEndTime = 0;
    /// The music is running.
    bool isDancing = false;
    /// Stays set to the end of the round.
    bool isBeginDancing = false;

    // ---- For the windows: DanceBaseStage.cpp

    virtual void ChangeStageActive(bool isOpen);
    virtual void OnChangeNPCState(bool isOpen);
    virtual void ChangeVirtualCameraState(bool isOpen);
    /// Shows the winner, whether or not that is the player.
    void OpenEndDanceShot(bool isWin);
    DanceParameter::Dancers GetOtherRealDancer(uint32_t selfRoleID) const;
    /// The real ones in the parameter's order, then the computer's.
    const std::vector<Owned<DancerController>>& Dancers() const { return dancers; }
    /// A place on the stage, under the character root.
    static Vec3 SetDancerPosition(int index);

protected:
    /// The subscriptions end with the round.
    virtual void RegisterMessenger();

    /// Loads the mode's window, chart and effects. To give the round up, throw: the player is told and taken back.
    virtual Routine LoadOther();
    virtual void SyncLoadingProgress(uint32_t progress);
    virtual void SendWaitToStartMsg();
    virtual void LoadingFull();
    virtual void ShowDanceUI();
    /// Not called for a round that has lost all its real dancers.
    virtual void BeginDance();
    /// Takes leavers off the stage, and begins unless that has ended the round or it has begun already.
    void BeginIfAnyoneIsLeft();
    /// Opens a window for `LoadOther` to wait for. Throws when it cannot be opened.
    Routine OpenWindow(UI::UIFlag flag);

    virtual void OnChangeShowtimeState(const Event::ChangeShowtimeStateEventArgs& event);
    virtual void OnQuitHalfwayPlayer(const Event::DanceQuitHalfwayEventArgs& event);
    virtual void OnDancingKickPlayer(const Event::NotifyDancingKickEventArgs& event);
    /// May finish the round.
    virtual void DeleteQuitHalfwayPlayer();

    /// Everybody has loaded. A round without a server sets it itself.
    bool isEnterDancingScene = false;

private:
    // ---- Loading: DanceBaseLoading.cpp

    Routine LoadOrGiveUp();
    Routine LoadAsset();
    void ReportProgress(uint32_t progress);
    Routine LoadMusicData();
    Routine LoadAudio();
    Routine LoadStage();
    Routine LoadCharacter();
    /// Fills the pools that the song draws on, so that the song itself takes no memory.
    void ReadyPools();
    void CreateDancers();
    virtual void OnLoadCharacterFinish();
    void LoadLightmap();
    void OnLoadingFull();
    void SyncEnterDancingScene();

    // ---- The round's course

    /// The windows that the round opens once it has loaded, made under its loading screen.
    Routine MakeWindowsAhead();
    void SyncStartDancingMsg();
    Routine CountDown();
    void ReadMusicClock();
    void SyncEndDancingMsg(const Event::DanceEndDancingEventArgs& event);
    Routine WaitToShowResultUI(std::shared_ptr<ClientDanceResult> result);

    // ---- The stage

    void OnChangeCostumesEffectState(const Event::DancerHideCostumesEffectEventArgs& event);
    void UpdateDancerPos(const Event::UpdateDancerPosEventArgs& event);
    void MarkAsGone(uint32_t roleID);
    DancerController* FindDancer(uint32_t roleID) const;
    /// Aims the cameras at the best-placed dancer.
    void FollowLeader();
    bool IsInShowTime() const;

    const DanceModeType m_modeType;
    DanceParameter m_param;
    Handle<Node> m_root;
    Handle<Camera> m_camera;
    Handle<Node> m_stage;

    Owned<MusicDataAssetBundleItem> m_songAsset;
    Owned<ModelAssetBundleItem> m_stageAsset;
    Owned<Choreography> m_choreography;
    Owned<DanceEffectController> danceEffectCtrl;
    Owned<DanceTimelineController> timelineCtrl;
    Owned<EndDanceShot> m_endShot;
    std::vector<Owned<DancerController>> dancers;

    bool isLoadAudio = false;
    size_t nowLoadCharacterCount = 0;
    bool isLoadingFull = false;
    /// The role ids of those who are to be taken off the stage.
    std::vector<uint32_t> delPlayerIDs;
    /// The dancers have been placed by the result.
    bool isUpdatePosEnd = false;
};

/// Makes a mode's controller known to the dance module.
class DanceMode {
public:
    /// `Controller` has a constructor without arguments.
    template <std::derived_from<DanceBase> Controller>
    static DanceMode Of(DanceModeType mode) {
        return DanceMode(mode, []() -> Owned<DanceBase> { return MakeOwned<Controller>(); });
    }

    /// Null for a mode that has no controller.
    static Owned<DanceBase> Create(DanceModeType mode);

private:
    DanceMode(DanceModeType mode, Owned<DanceBase> (*create)());
};

}  // namespace Modules
