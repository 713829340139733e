/// One social scene, from the start of its load until the player leaves: its stage, its avatars and its camera.
///
/// SceneBase.cpp has the staged load and the teardown, SceneBasePlayers.cpp the avatars and the room's events, and
/// SceneBaseMoving.cpp the local player's walking. Routines, timers and subscriptions end with the scene.
///
/// A scene class registers itself for its scene type in its source file, wherever its feature keeps it:
///
///     const SceneClass kClass = SceneClass::Of<SceneCapital>(SceneType::Main);
#pragma once

#include <deque>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "core/Game.h"
#include "engine/scene/Node.h"
#include "scene/SceneParam.h"

class DecodingAhead;
class EffectAssetBundleItem;
class ModelAssetBundleItem;
namespace Common {
struct Item_t_animation_card;
struct RoomPlayerInfo;
}  // namespace Common
namespace Engine {
class Camera;
}

namespace Modules::Event {
struct ScenePlayerChangeEventArgs;
struct SyncChangeCPInfoEventArgs;
struct SyncChangeEquipedTitleEventArgs;
struct SyncPlayerMoveEventArgs;
struct SyncRoomFaceInfoEventArgs;
struct SyncRoomRoleEquipedEventArgs;
struct SyncRoomRoleInfoEventArgs;
struct UpdateRoomKinfolkDisplayEventArgs;
struct UpdateRoomPetCarriedEventArgs;
struct UpdateRoomPetNameEventArgs;
struct UpdateRoomPetSkillEventArgs;
struct UpdateRoomPetStarEventArgs;
}  // namespace Modules::Event

namespace Modules {

class SceneActions;
class SceneCameraController;
class SceneCouples;
class SceneEggs;
class ScenePlayer;
class ShowLoveMarkers;

class SceneBase : public Object {
public:
    using PlayerPtr = std::shared_ptr<RoomPlayerInfo>;

    explicit SceneBase(Common::SceneParam param);
    ~SceneBase() override;

    // ---- The scene module's calls. Overrides call the base.

    /// One of the two is called, unless the scene is destroyed first.
    virtual void Load(Action<> completeCallback, Action<> failCallback);
    virtual void Update();
    virtual void LateUpdate();
    virtual void Destroy();

    const Common::SceneParam& SceneParam() const { return m_sceneParam; }
    bool IsMainScene() const { return m_sceneParam.Type() == SceneType::Main; }
    bool IsLoadComplete() const { return isLoadComplete; }
    Handle<Node> SceneRoot() const { return m_sceneRoot; }
    Handle<Camera> SceneCamera() const { return m_sceneCamera; }
    /// Empty until the player is given control.
    Handle<SceneCameraController> CameraCtrl() const;
    Handle<Node> StageRoot() const { return m_stageRoot; }
    /// What the game needs of the stage beside its looks: interaction points, lighting and the navigation mesh.
    Handle<Node> StageUtilityRoot() const { return m_stageUtilityRoot; }
    Handle<Node> DecorateObj() const { return m_decorateObj; }
    Handle<Node> CameraEffectObj() const { return m_cameraEffectObj; }

    // ---- Avatars. One that is still loading is not in the scene yet.

    uint32_t SelfRoleID() const { return m_selfRoleID; }
    Handle<ScenePlayer> SelfPlayer() const { return FindPlayer(m_selfRoleID); }
    virtual bool SelfHaveAvatar() const;
    Handle<ScenePlayer> FindPlayer(uint32_t roleID) const;
    bool HasPlayer(uint32_t roleID) const;
    bool PlayerIsInAction(uint32_t roleID) const;
    const SceneCouples& Couples() const { return *m_couples; }

    // ---- What the local player does

    /// The stick's report: degrees clockwise from the camera's view, and a deflection that is negative on release.
    void ControlModel(float angle, float runRatio);
    /// Walks there and tells the server, if the avatar is free to.
    void ClickMoveTo(const Vec3& point, Action<> finishMove = {});
    /// Tells the server where the local player stands.
    void SelfPlayerSyncPosition(const Vec3& position);
    /// The avatar has reached a numbered point.
    void ClickPoint(uint32_t point) { OnClickPoint(point); }
    /// Uses an action card with that player, or alone when it is the local player. A tip tells why not.
    void JudgeUseCard(const Item_t_animation_card& config, uint32_t roleID);

protected:
    // ---- The steps of the load, in order

    virtual void InitAnimationCard();
    virtual void LoadStageAsset();
    virtual void LoadModelComplete();
    /// Opens the scene's windows. The load waits until this, or what it starts, sets `isLoadOtherComplete`.
    virtual void LoadOther() { isLoadOtherComplete = true; }
    virtual bool HaveAvatar(const RoomPlayerInfo&) const { return true; }
    virtual void OnLoadSelfModelComplete() {}
    virtual void RegisterMessage();
    /// An override calls the base, or else makes the camera controller and sets `isLoadComplete` itself.
    virtual void LoadComplete();
    virtual void InitEnterAcion();

    virtual void RemoveMessage();
    virtual void OnPlayerEnterScene(const PlayerPtr& player);
    virtual void OnPlayerQuitScene(uint32_t roleID);
    virtual void OnClickScene();
    virtual void OnClickPoint(uint32_t) {}

    void CreateCameraCtrl();
    /// On the application's host, until the scene ends.
    void StartRoutine(Routine routine);

    bool isLoadOtherComplete = false;
    bool isLoadComplete = false;

private:
    static constexpr int kStepsPerReport = 20;

    Routine LoadInStages();
    void LoadLightmap();
    /// Takes the step for each avatar that has loaded.
    void StepAvatars(void (ScenePlayer::*step)());
    Routine FillLoadingWnd();
    void OnLoadingFull();
    void FinishLoad();

    void LoadCharacter();
    void InitLoadScenePlayer(const std::vector<PlayerPtr>& players);
    Routine CheckLoadingScenePlayer();
    /// False when its model could not be loaded.
    bool AdmitAvatar(Owned<ScenePlayer> avatar);
    void RemoveAvatar(uint32_t roleID);
    void RemoveStaleAvatars();
    std::vector<PlayerPtr> PlayersWithoutAvatar() const;
    void DestroyAvatars();
    void CheckCpData(uint32_t roleId, bool isEnter);

    /// The avatar of that role answers a change of its player's record.
    void Refresh(uint32_t roleID, void (ScenePlayer::*refresh)());
    template <class Args>
    void Follow(void (SceneBase::*handler)(const Args&));
    void ScenePlayerChange(const Event::ScenePlayerChangeEventArgs& event);
    void SyncPlayerPosition(const Event::SyncPlayerMoveEventArgs& event);
    void SyncRoomRoleInfo(const Event::SyncRoomRoleInfoEventArgs& event);
    void SyncRoomRoleEquiped(const Event::SyncRoomRoleEquipedEventArgs& event);
    void SyncRoomRoleFaceInfo(const Event::SyncRoomFaceInfoEventArgs& event);
    void SyncChangeEquipedTitle(const Event::SyncChangeEquipedTitleEventArgs& event);
    void OnChangeCPInfo(const Event::SyncChangeCPInfoEventArgs& event);
    void OnUpdatePetCarried(const Event::UpdateRoomPetCarriedEventArgs& event);
    void OnUpdatePetName(const Event::UpdateRoomPetNameEventArgs& event);
    void OnUpdatePetSkill(const Event::UpdateRoomPetSkillEventArgs& event);
    void OnUpdatePetStar(const Event::UpdateRoomPetStarEventArgs& event);
    void OnUpdateKinfolkDisplay(const Event::UpdateRoomKinfolkDisplayEventArgs& event);

    void ControlModelMove(float angle, bool stop);

    const Common::SceneParam m_sceneParam;
    const Handle<Node> m_sceneRoot;
    const Handle<Camera> m_sceneCamera;
    const uint32_t m_selfRoleID;
    Owned<SceneCameraController> m_cameraCtrl;

    Action<> loadCompleteHandler;
    Action<> loadFailHandler;
    bool isLoadSceneComplete = false;
    bool isLoadCharacterFinish = false;
    bool isLoadingFull = false;
    /// The room's events are followed.
    bool isRegMsg = false;
    /// Owns the subscriptions to the room's events, and exists for as long as they do.
    Owned<Object> m_subscriber;

    Owned<ModelAssetBundleItem> sceneAssetMain;
    Owned<ModelAssetBundleItem> sceneAssetUtility;
    Owned<ModelAssetBundleItem> sceneAssetDecorate;
    Owned<EffectAssetBundleItem> cameraEffectAsset;
    /// The stage's lightmaps, decoding on other threads from the start of the load until they are applied.
    std::unique_ptr<DecodingAhead> m_lightmapPictures;
    Handle<Node> m_stageRoot;
    Handle<Node> m_stageUtilityRoot;
    Handle<Node> m_decorateObj;
    Handle<Node> m_cameraEffectObj;
    std::string agentTypeName;

    // An avatar belongs to the first of these two while it loads, and then to the second.
    std::deque<Owned<ScenePlayer>> loadingPlayers;
    std::vector<Owned<ScenePlayer>> listRemotePlayers;
    std::unordered_map<uint32_t, Handle<ScenePlayer>> remotePlayers;
    /// Those whose avatar could not be loaded. They get another try when they enter again.
    std::unordered_set<uint32_t> m_failedRoles;
    bool isloadEnterPlayer = false;
    /// Steps by stick since the last report. It starts full, so that the first step is reported.
    int moveCount = kStepsPerReport;

    Owned<SceneActions> m_actions;
    Owned<SceneCouples> m_couples;
    Owned<SceneEggs> m_eggs;
    Owned<ShowLoveMarkers> m_showLove;
};

/// Makes a scene type's class known to the scene module.
class SceneClass {
public:
    /// `Scene` is made from the scene's row alone.
    template <std::derived_from<SceneBase> Scene>
    static SceneClass Of(SceneType type) {
        return SceneClass(type, [](const SceneParam& param) -> Owned<SceneBase> { return MakeOwned<Scene>(param); });
    }

    /// Null for a type that has no class.
    static Owned<SceneBase> Create(const SceneParam& param);

private:
    SceneClass(SceneType type, Owned<SceneBase> (*create)(const SceneParam&));
};

}  // namespace Modules
