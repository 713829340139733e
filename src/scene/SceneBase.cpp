/*
 * Runs a scene's life: a load written as one coroutine that waits on flags set by callbacks, then
 * the steps of each frame, then the teardown. The load brings in the stage first, the avatars and
 * windows next and the lightmaps last; after that the camera controller is made and the caller is
 * told. Scene classes are found by type in a registry that they fill themselves. A callback or an
 * avatar's step may end the scene midway, so IsAlive is asked before the members are used again.
 */
#include "scene/SceneBase.h"

#include "character/Player.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/AppCoroutine.h"
#include "core/module/LocalRole.h"
#include "engine/assets/Template.h"
#include "engine/base/FetchAhead.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/StaticBatching.h"
#include "resources/DecodingAhead.h"
#include "resources/LoadTogether.h"
#include "resources/lighting/LightMapDataLoader.h"
#include "resources/loaders/ModelLoaders.h"
#include "scene/ISceneModule.h"
#include "scene/RoomView.h"
#include "scene/SceneActions.h"
#include "scene/ScenePlayer.h"
#include "scene/SceneStepHook.h"
#include "scene/SceneTree.h"
#include "scene/camera/SceneCameraController.h"
#include "scene/things/SceneCouples.h"
#include "scene/things/SceneEggs.h"
#include "scene/things/ShowLoveMarkers.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules {

using UI::UIMessageMgr;

namespace {

constexpr float kAvatarCullDistance = 40;
constexpr float kFarPlane = 1500;

// What the loading window shows after each stage.
constexpr float kStageLoaded = 50;
constexpr float kLoginArrived = 70;
constexpr float kCharactersLoaded = 90;
constexpr float kAllLoaded = 100;
constexpr double kBreathSeconds = 0.2;

Owned<ModelAssetBundleItem> StageLoader(const std::string& name) {
    return MakeOwned<ModelAssetBundleItem>(ModelAssetBundleHelp::SubFolder_Social, name);
}

/// Empty for an extra that the scene does not have, or that could not be loaded.
template <class Loader>
Handle<Node> InstantiateExtra(const Owned<Loader>& loader, Node& parent) {
    if (!loader || !loader->Template) return nullptr;
    return loader->Template->Instantiate(parent);
}

// The map lives inside a function so that it exists as soon as a SceneClass constant in another
// source file registers, whatever the order of static initialisation.
auto& SceneClasses() {
    static std::map<SceneType, Owned<SceneBase> (*)(const SceneParam&)> classes;
    return classes;
}

}  // namespace

SceneClass::SceneClass(SceneType type, Owned<SceneBase> (*create)(const SceneParam&)) {
    // A later registration for the same type replaces the earlier one.
    SceneClasses()[type] = create;
}

Owned<SceneBase> SceneClass::Create(const SceneParam& param) {
    const auto found = SceneClasses().find(param.Type());
    return found == SceneClasses().end() ? nullptr : found->second(param);
}

// The helpers receive the scene while it is still being built, so their constructors may keep the
// reference but must not call into it.
SceneBase::SceneBase(Common::SceneParam param)
    : m_sceneParam(std::move(param)),
      m_sceneRoot(AppInterface::SceneModule->SceneRoot()),
      m_sceneCamera(AppInterface::SceneModule->SceneCamera()),
      m_selfRoleID(LocalRole::RoleID()),
      m_actions(MakeOwned<SceneActions>(*this)),
      m_couples(MakeOwned<SceneCouples>(*this)),
      m_eggs(MakeOwned<SceneEggs>(*this)),
      m_showLove(MakeOwned<ShowLoveMarkers>()) {}

// Defined here because the header only declares the owned types, and destroying them needs their
// full definitions.
SceneBase::~SceneBase() = default;

Handle<SceneCameraController> SceneBase::CameraCtrl() const {
    return m_cameraCtrl.get();
}

void SceneBase::StartRoutine(Routine routine) {
    // The host outlives the scene. The lifeline is what ends the routine with it, and the waits
    // that capture `this` depend on that.
    AppCoroutine::Coroutine().StartRoutine(std::move(routine).OwnedBy(GetLifeline()));
}

// ---- The staged load

void SceneBase::Load(Action<> completeCallback, Action<> failCallback) {
    InitAnimationCard();
    m_sceneCamera->layerMask = SceneTree::kDrawnLayers;
    // The camera comes from the scene module and is not made anew, so limits left on it are
    // cleared before the avatar layer gets its own.
    m_sceneCamera->layerCullDistances = {};
    m_sceneCamera->layerCullDistances[SceneTree::kAvatarLayer] = kAvatarCullDistance;
    m_sceneCamera->farPlane = kFarPlane;
    m_sceneCamera->fieldOfView = SceneTree::kFieldOfView;

    loadCompleteHandler = std::move(completeCallback);
    loadFailHandler = std::move(failCallback);
    StartRoutine(LoadInStages());
}

Routine SceneBase::LoadInStages() {
    UI::UIManager::CleanAllWnd();
    co_await NextFrame();

    LoadStageAsset();
    co_await Until([this] { return isLoadSceneComplete; });
    // The flag only says that loading has ended; an empty stage root is the sign that it failed.
    if (!m_stageRoot) co_return loadFailHandler();
    UIMessageMgr::ShowLoadingWnd(kStageLoaded, false);

    if (IsMainScene()) co_await Until([] { return CurrentRoom().IsLoginLoadingFull(); });
    co_await Seconds(kBreathSeconds);
    UIMessageMgr::ShowLoadingWnd(kLoginArrived, false);

    LoadOther();
    LoadCharacter();
    co_await Until([this] { return isLoadCharacterFinish; });
    // The room's events are followed only after the first avatars are done, but without waiting
    // for LoadOther. The flag lets Destroy remove only what was registered, even when the load is
    // cut short.
    if (!std::exchange(isRegMsg, true)) RegisterMessage();
    co_await Until([this] { return isLoadOtherComplete; });
    UIMessageMgr::ShowLoadingWnd(kCharactersLoaded, false);

    // No pictures at all counts as done, so a stage without them does not hold up the load.
    co_await Until([this] { return !m_lightmapPictures || m_lightmapPictures->IsDone(); });
    LoadLightmap();
    co_await NextFrame();
    co_await FillLoadingWnd();
    FinishLoad();
}

void SceneBase::InitAnimationCard() {
    m_actions->InitAnimationCard();
}

void SceneBase::LoadStageAsset() {
    sceneAssetMain = StageLoader(m_sceneParam.Name());
    sceneAssetUtility = StageLoader(m_sceneParam.UtilityName());
    if (!m_sceneParam.Extend().empty()) sceneAssetDecorate = StageLoader(m_sceneParam.Extend());
    if (!m_sceneParam.CameraEffect().empty()) {
        cameraEffectAsset = MakeOwned<EffectAssetBundleItem>("", m_sceneParam.CameraEffect());
    }

    std::vector<LoadingAssetBundleBase*> loaders{sceneAssetDecorate.get(), cameraEffectAsset.get()};
    // A scene that names no decoration or camera effect leaves null loaders, which must not reach
    // LoadTogether.
    std::erase(loaders, nullptr);
    m_eggs->AddLoadersTo(loaders);
    m_showLove->AddLoadersTo(loaders);
    loaders.insert(loaders.end(), {sceneAssetMain.get(), sceneAssetUtility.get()});
    LoadTogether(loaders, Bind(this, &SceneBase::LoadModelComplete), AssetDecoding::OffTheFrame);
    m_lightmapPictures = LightMapDataLoader::DecodePicturesAhead(m_sceneParam.Name());
}

void SceneBase::LoadModelComplete() {
    // Set before the check for failure, because LoadInStages would otherwise wait forever on a
    // stage that did not load.
    isLoadSceneComplete = true;
    if (!sceneAssetMain->Template || !sceneAssetUtility->Template) {
        return Log::Error("SceneBase LoadModelComplete, the stage of {} could not be loaded", m_sceneParam.Name());
    }
    m_stageRoot = sceneAssetMain->Template->Instantiate(m_sceneRoot);
    m_stageUtilityRoot = sceneAssetUtility->Template->Instantiate(m_sceneRoot);
    m_stageUtilityRoot->ResetLocalPlacement();
    m_decorateObj = InstantiateExtra(sceneAssetDecorate, *m_sceneRoot);
    // The decoration can be combined at once, while the main stage has to wait for LoadLightmap.
    if (m_decorateObj) CombineStaticMeshes(*m_decorateObj);
    m_cameraEffectObj = InstantiateExtra(cameraEffectAsset, m_sceneCamera->GetNode());

    if (const auto surface = m_stageUtilityRoot->GetComponentInTree<NavSurface>()) {
        // Without a surface the name stays empty, for which NavMeshLoading gives its default.
        agentTypeName = surface->AgentTypeName();
    }
    m_couples->LoadEffect();
}

void SceneBase::LoadLightmap() {
    // Expected on the utility root itself, whereas the navigation surface may sit anywhere in its
    // tree.
    if (const auto lighting = m_stageUtilityRoot->GetComponent<LightMapDataLoader>()) {
        lighting->Load(*m_stageRoot, m_sceneParam.Name());
    }
    m_lightmapPictures.reset();
    // Combined only now, after the lighting has been applied to the separate parts of the stage.
    CombineStaticMeshes(*m_stageRoot);
}

Routine SceneBase::FillLoadingWnd() {
    // Subscribed before the window is told to fill, so that an event fired straight away is not
    // missed.
    Events().Subscribe<ShowLoadingFullEventArgs>(Bind(this, &SceneBase::OnLoadingFull));
    UIMessageMgr::ShowLoadingWnd(kAllLoaded, true);
    co_await Until([this] { return isLoadingFull; });
}

void SceneBase::OnLoadingFull() {
    isLoadingFull = true;
    Events().Unsubscribe<ShowLoadingFullEventArgs>(Bind(this, &SceneBase::OnLoadingFull));
}

void SceneBase::FinishLoad() {
    LoadComplete();
    loadCompleteHandler();
    // The completion callback may destroy the scene, and Destroy releases the helpers that the
    // rest of this method uses.
    if (!IsAlive()) return;

    InitEnterAcion();
    if (SelfHaveAvatar()) CheckCpData(m_selfRoleID, true);
    if (IsMainScene()) {
        AnalyticsManager::Instance().Send_LoginProgress(AnalyticsManager::LoginProgress::main_scene,
                                                        AnalyticsManager::FirstEventKey::RoleID);
    }
    m_eggs->InitEgg();
    m_showLove->InitShowLove(*m_sceneRoot);
}

void SceneBase::LoadComplete() {
    CreateCameraCtrl();
    // Listeners find the camera controller in place, while IsLoadComplete still answers false.
    SceneStepHook::Fire(SceneStep::Loaded);
    isLoadComplete = true;
}

void SceneBase::CreateCameraCtrl() {
    // Without a local avatar the controller is still made, with an empty target.
    const Handle<Node> target = SelfPlayer() ? SelfPlayer()->PlayerMode()->TopTrans() : nullptr;
    m_cameraCtrl = MakeOwned<SceneCameraController>(*m_sceneCamera, target, Bind(this, &SceneBase::OnClickScene));
}

void SceneBase::InitEnterAcion() {
    m_actions->InitEnterAcion();
}

void SceneBase::JudgeUseCard(const Item_t_animation_card& config, uint32_t roleID) {
    m_actions->JudgeUseCard(config, roleID);
}

// ---- Frames. An avatar's arrival may call back into the game, so the avatars are gone through by index.

// A crowd's avatars lie each elsewhere in memory, as do their parts: the avatars a few ahead are asked for while one is
// stepped, and once they have come, what they point to, so that each has its memory by its turn.
void SceneBase::StepAvatars(void (ScenePlayer::*step)()) {
    // Avatar 8 shows the pipeline: it is fetched at turn 0, its parts at turn 4, their parts at
    // turn 6, and it is stepped at turn 8. The distances must keep this descending order, since
    // each fetch reads what the one before brought in.
    constexpr size_t kFetchAhead = 8;
    constexpr size_t kFetchPartsAhead = 4;
    constexpr size_t kFetchPartsOfPartsAhead = 2;
    // The size is read again each turn, as a step may change the list.
    for (size_t i = 0; i < listRemotePlayers.size(); ++i) {
        // With 10 avatars, turn 1 fetches the last one, and from turn 2 on the test keeps the
        // index inside the list.
        if (i + kFetchAhead < listRemotePlayers.size()) listRemotePlayers[i + kFetchAhead]->FetchForSteps();
        if (i + kFetchPartsAhead < listRemotePlayers.size())
            listRemotePlayers[i + kFetchPartsAhead]->FetchPartsForSteps();
        if (i + kFetchPartsOfPartsAhead < listRemotePlayers.size()) {
            listRemotePlayers[i + kFetchPartsOfPartsAhead]->FetchPartsOfPartsForSteps();
        }
        (*listRemotePlayers[i].*step)();
    }
}

void SceneBase::Update() {
    StepAvatars(&ScenePlayer::Update);
    if (!IsAlive()) return;
    // Null until LoadComplete, while frames already run during the load. The eggs and markers
    // below are stepped from the start.
    if (m_cameraCtrl) m_cameraCtrl->Update();
    m_eggs->UpdateCheckEggDistance();
    m_showLove->Update();
}

void SceneBase::LateUpdate() {
    StepAvatars(&ScenePlayer::LateUpdate);
    if (!IsAlive()) return;
    m_couples->LateUpdate();
    // The camera goes last, so that it works from where this frame's steps left the avatars and
    // couples.
    if (m_cameraCtrl) m_cameraCtrl->LateUpdate();
}

// ---- Teardown

void SceneBase::Destroy() {
    if (std::exchange(isRegMsg, false)) RemoveMessage();
    // Comes before anything is released, so that a caller further up the stack that asks IsAlive
    // stops there.
    Retire();
    m_eggs->ClearAllEgg();
    m_showLove->ClearAllShowLove();
    m_couples->Clear();
    m_actions->Destroy();
    DestroyAvatars();
    // The extras are optional, and a load that failed or was cut short leaves the other handles
    // empty too.
    for (const Handle<Node>& node : {m_stageRoot, m_stageUtilityRoot, m_decorateObj, m_cameraEffectObj}) {
        if (node) node->Destroy();
    }

    // Freed only after everything above was cleared with all the helpers still present. The
    // bundles go after the nodes that were made from their templates. Nothing may step the scene
    // or destroy it again after this, as the helpers are used without a null check.
    m_cameraCtrl.reset();
    m_eggs.reset();
    m_showLove.reset();
    m_couples.reset();
    m_actions.reset();
    sceneAssetMain.reset();
    sceneAssetUtility.reset();
    sceneAssetDecorate.reset();
    cameraEffectAsset.reset();
    m_lightmapPictures.reset();
}

}  // namespace Modules
