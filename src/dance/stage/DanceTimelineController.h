/// Films a round: a timeline cuts between the cameras of a rig, and a second one takes over in each show time.
#pragma once

#include "core/Game.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"

class NormalAssetBundleItem;
class PlayableAssetBundleItem;
class VirtualCameraAssetBundleItem;

namespace Engine {
class Camera;
class CameraOperator;
class ShotCamera;
class TimelinePlayer;
}  // namespace Engine

namespace Modules {

class Player;

/// The songs that have a timeline of their own, and the show-time timelines. A ".names" file holds it as JSON.
class TimelineDataName final : public Asset {
    REFLECTED(TimelineDataName, Asset)

    std::vector<std::string> Names;
    FIELDS(Names)
};

class DanceTimelineController final : public Object {
public:
    DanceTimelineController();
    ~DanceTimelineController() override;

    /// Where a timeline or its rig is missing, the camera stays as it is.
    Routine Init(std::string musicName, Handle<Camera> camera);
    /// In seconds of music.
    void AddShowTimeTrack(float begin, float end);
    void SetVirtualCameraLookAt(const Player& leader);
    void BeginCamera();
    /// The player's option of a moving camera.
    void ChangeVirtualCameraState(bool isOpen);
    void EndCamera();
    void Destroy();

private:
    /// A timeline with the cameras that it cuts between.
    struct Film {
        Owned<PlayableAssetBundleItem> timelineAsset;
        Owned<VirtualCameraAssetBundleItem> rigAsset;
        Handle<TimelinePlayer> player;
        Handle<Node> rig;
        /// Those of the rig's direct children, gathered once, since they are aimed again whenever the ranks change.
        std::vector<Handle<ShotCamera>> vcList;
    };

    Routine LoadFilm(Film* film, std::string timelineName, std::string rigName, std::string nodeName);
    void BindShots(const Film& film) const;
    void SaveDefaultCameraValue();
    void RefreshDefaultCameraValue();

    Handle<Camera> ca;
    Handle<CameraOperator> cameraCB;
    Owned<NormalAssetBundleItem> nameAsset;
    Film m_dance;
    Film m_showTime;
    double showtimeDuration = 0;
    bool isBegin = false;

    // The camera's own settings, which return whenever the timeline lets go of it.
    Vec3 defaultPos{0};
    Quat defaultQua{1, 0, 0, 0};
    float defaultFOV = 0;
    float defaultCaNear = 0;
    float defaultCaFar = 0;
};

}  // namespace Modules
