/// Builds the scene of each room that the player is put into, and keeps what outlives single scenes.
#pragma once

#include "scene/ISceneModule.h"

namespace Modules {

class SceneModule final : public ISceneModule {
public:
    SceneModule();
    ~SceneModule() override;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Clear() override;

    Handle<Node> SceneRoot() const override { return m_sceneRoot; }
    Handle<Camera> SceneCamera() const override { return m_sceneCamera; }
    Handle<SceneBase> CurrentScene() const override;
    SceneUnitManager& UnitManager() const override { return *m_unitManager; }

    void EnterScene(const SceneParam& param) override;
    void QuitScene() override;
    void EnterWaitRoom() override;
    void EnterCapital() override;
    void EnterDanceClub() override;
    SceneType GetCurrentSceneType() const override;

    void TraceRoom(ERoomType traceRoomType, uint32_t traceRoomID, int32_t traceLine) override;
    bool CheckEnterTraceRoom() override;
    void CancelTraceRoom() override { NeedTraceRoom = false; }

private:
    void OnRoomCreate();
    void EnterSceneByID(int32_t sceneID);
    void OnSceneLoaded();
    void OnSceneFailed();
    void OnJoyStickCtrl(float angle, float runRatio);

    void ChangeLineAndTraceRoom();
    void QuitRoomAndTraceRoom();
    void EnterTraceRoom();

    Owned<SceneBase> scene;
    Handle<Node> m_sceneRoot;
    Handle<Camera> m_sceneCamera;
    Owned<SceneUnitManager> m_unitManager;

    // The friend's room.
    ERoomType TraceRoomType{};
    uint32_t TraceRoomID = 0;
    int32_t TraceLine = 0;
    /// The next arrival in the capital asks to enter it.
    bool NeedTraceRoom = false;
};

}  // namespace Modules
