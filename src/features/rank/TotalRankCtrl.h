/// The hall of the rankings' leaders: each leader's avatar on a turning platform, on a ring that turns slowly and
/// follows the finger, in a small stage of its own far from every scene, seen through a camera of its own.
#pragma once

#include <memory>
#include <vector>

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "types/RankingType.h"

class DecodingAhead;
class ModelAssetBundleItem;

namespace Engine {
class Camera;
class Widget;
}  // namespace Engine

namespace Modules::Event {
struct TotalRankDragEventArgs;
}  // namespace Modules::Event

namespace Modules::Client {
class TotalRankData;
}  // namespace Modules::Client

namespace Modules::UI {

/// One platform: it places its leader's avatar, keeps it facing the camera and moving, and shows its name plate.
class PlatformCtrl final : public Component {
    REFLECTED(PlatformCtrl, Component)

    void InitInfo(ERankingType type, Handle<Node> holder, Handle<Camera> camera);
    void Dispose();
    /// The leader's avatar has been placed.
    bool IsLoadModelComplete() const;
    /// Metres from the hall's camera to the platform.
    float DistanceToCamera() const;
    /// Nearer plates draw over farther ones: a plate's widgets keep their own order within its band of depths.
    void SetPlateDepthBand(int band);

private:
    void LoadCharacter();
    void LoadCharacterCallback();
    void OnUpdate() override;

    Handle<Camera> targetCam;
    ERankingType currRankType = ERankingType::ERankingType_None;
    std::shared_ptr<Client::TotalRankData> currRankData;
    Handle<Node> Parent;
    bool isLoadModelComplete = false;
    Vec3 LookAtDirection{1000, 1000, 1004};
    /// The plate's widgets with the depths of its template; the band they stand in now.
    std::vector<std::pair<Handle<Widget>, int>> plateDepths;
    int plateBand = -1;
    FIELDS(currRankType, isLoadModelComplete, LookAtDirection, plateBand)
};

class TotalRankCtrl final : public Object {
    REFLECTED(TotalRankCtrl, Object)

    /// The one hall, which lasts as long as the window system.
    static TotalRankCtrl& Instance();

    TotalRankCtrl();
    ~TotalRankCtrl() override;

    void ShowStageModel();
    /// Builds the ring for the hall that the ranking system holds; once until `DisposePlatform`.
    void ShowPlatformModel();
    /// Turns the ring by itself; called every frame by the rankings window.
    void Update();
    void OnDragMakePlatformRotate(const Event::TotalRankDragEventArgs& event);
    void DisposePlatform();
    void DisposeStage();

    /// Made on first use.
    Handle<Node> Root();
    Handle<Camera> StageCam() const;
    const std::vector<Handle<PlatformCtrl>>& Platforms() const;

    /// Where `count` platforms stand about `center`, from +x towards +z at equal steps.
    static std::vector<Vec3> InitPosFromCircularRing(const Vec3& center, size_t count, float radius);

    /// The layer that the hall and its camera are on.
    static constexpr int kLayer = 11;

private:
    void OnLoadStageFinished();
    void OnLoadPlatformFinished();
    /// Sorts the plates' depths by the platforms' distance.
    void OrderPlates();

    Handle<Node> root;
    Handle<Node> StageObj;
    std::unique_ptr<ModelAssetBundleItem> StageAssetItem;
    Handle<Camera> StageCamera;
    bool isInitData = false;
    bool isLoadStageFinished = false;
    Handle<Node> PlatformRoot;
    Handle<Node> PlatformObj;
    std::unique_ptr<ModelAssetBundleItem> PlatformAssetItem;
    /// The platform's model, decoding from the hall's opening on, while the rankings that it stands for are on their
    /// way.
    std::unique_ptr<DecodingAhead> PlatformAhead;
    std::vector<Vec3> PlatformPositionArray;
    std::vector<Handle<PlatformCtrl>> PlatformCtrlList;
    bool isLoadPlatformFinished = false;
    /// The platform came before the stage's camera, and the ring is built once the camera is there.
    bool isPlatformWaitingForCamera = false;
    bool isAutoRotate = false;
    /// Degrees a second.
    float autoRotateSpeed = 10;
    /// Degrees of ring turn for each unit of horizontal drag.
    float m_DragLimit = 0.5f;
    /// Degrees that the ring has turned about its vertical axis.
    float ringAngle = 0;
    FIELDS(isInitData, isLoadStageFinished, isLoadPlatformFinished, isPlatformWaitingForCamera, isAutoRotate,
           autoRotateSpeed, m_DragLimit, ringAngle)
};

}  // namespace Modules::UI
