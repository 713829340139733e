/// The module that turns the room that the player is in into a loaded 3D scene.
#pragma once

#include "core/module/AppInterface.h"
#include "core/module/IModule.h"
#include "types/SceneType.h"

namespace Engine {
class Camera;
class Node;
}  // namespace Engine

namespace Common {
struct SceneParam;
enum class ERoomType : uint8_t;
}  // namespace Common

namespace Modules {

class SceneBase;
class SceneUnitManager;

class ISceneModule : public IModule {
public:
    static constexpr int32_t kCapitalSceneID = 10001;
    static constexpr int32_t kDanceClubSceneID = 50001;

    virtual Handle<Node> SceneRoot() const = 0;
    virtual Handle<Camera> SceneCamera() const = 0;
    /// Set from the start of a scene's load. Empty during a dance.
    virtual Handle<SceneBase> CurrentScene() const = 0;
    virtual SceneUnitManager& UnitManager() const = 0;

    /// Quits the current scene first.
    virtual void EnterScene(const SceneParam& param) = 0;
    /// Safe without a scene, and at any stage of a load.
    virtual void QuitScene() = 0;
    /// The scene of the room that the player is in.
    virtual void EnterWaitRoom() = 0;
    virtual void EnterCapital() = 0;
    virtual void EnterDanceClub() = 0;
    virtual SceneType GetCurrentSceneType() const = 0;

    /// Offers to take the player to a friend's room. Lines count from 0, and -1 means that the friend is offline.
    virtual void TraceRoom(ERoomType traceRoomType, uint32_t traceRoomID, int32_t traceLine) = 0;
    /// Asks the last question of a trip to a friend's room. False when there is no such trip.
    virtual bool CheckEnterTraceRoom() = 0;
    /// The server has refused a step of the trip.
    virtual void CancelTraceRoom() = 0;
};

}  // namespace Modules
