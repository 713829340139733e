#include "character/Player.h"
#include "character/states/PlayerStateFactory.h"
#include "commons/bgm/ClientBGM.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerLooks.h"
#include "commons/player/ClientPlayerSwitches.h"
#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "dance/ClientDance.h"
#include "dance/DanceBase.h"
#include "dance/DanceEvents.h"
#include "dance/DanceLoaders.h"
#include "dance/IDanceModule.h"
#include "dance/stage/Choreography.h"
#include "dance/stage/DanceEffectController.h"
#include "dance/stage/DanceTimelineController.h"
#include "dance/stage/DancerController.h"
#include "dance/stage/EndDanceShot.h"
#include "dance/ui/UI_DanceLoading.h"
#include "engine/app/Application.h"
#include "engine/assets/Template.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "resources/LoadTogether.h"
#include "resources/lighting/LightMapDataLoader.h"
#include "resources/loaders/AudioLoaders.h"
#include "resources/loaders/DataLoaders.h"
#include "resources/loaders/ModelLoaders.h"
#include "scene/RoomPlayerInfo.h"
#include "scene/SceneTree.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules {

using namespace UI;

namespace {

/// Of a note file's name, with its dot.
constexpr size_t kExtensionLength = 4;
/// Where the loading bar stands until the other dancers are ready too.
constexpr float kWaitingRate = 90;

}  // namespace

Routine DanceBase::LoadOrGiveUp() {
    try {
        co_await LoadAsset();
    } catch (const std::exception& error) {
        Log::Error("The dance to song {} cannot be loaded: {}", MusicID(), error.what());
        ReportFailedLoad(m_param.danceType);
        Dances().FinishDance();
    }
}

void DanceBase::ReportFailedLoad(DanceType type) {
    UIMessageMgr::ShowMessageBoxOnlyOK(Localize("歌曲或舞台加载失败，无法开始跳舞"));
    if (type != DanceType::VOSGuide) Clients().CDance().SendMsgQuitHalfway();
}

Routine DanceBase::LoadAsset() {
    UIMessageMgr::ShowLoadingWnd(0, false);
    co_await NextFrame();
    UIManager::CleanAllWnd();
    co_await NextFrame();
    UIManager::Show<UI_DanceLoading>(m_param.dancerList);
    co_await NextFrame();

    ReportProgress(20);
    co_await LoadMusicData();
    co_await NextFrame();

    ReportProgress(40);
    co_await LoadAudio();
    m_choreography = MakeOwned<Choreography>();
    co_await m_choreography->LoadDanceAnimData(musicData);
    co_await LoadStage();
    co_await NextFrame();

    ReportProgress(60);
    co_await LoadCharacter();
    co_await NextFrame();

    ReportProgress(80);
    co_await LoadOther();
    co_await MakeWindowsAhead();
    LoadLightmap();
    co_await NextFrame();

    DeleteQuitHalfwayPlayer();
    if (!IsAlive()) co_return;
    // The faces are painted, and change only when a dancer changes them during the round. What the loads decoded and
    // let go goes back to the system while the other dancers finish loading.
    for (const auto& dancer : dancers) dancer->Avatar().LetGoOfFacePictures();
    Engine::Application::ReturnFreedMemory();
    SyncLoadingProgress(100);
    UIMessageMgr::ShowLoadingWnd(kWaitingRate, false);
    SendWaitToStartMsg();
    co_await Until([this] { return isEnterDancingScene; });

    // No loading shows while the round plays: a round with a result has its picture decoded again as the result shows,
    // and the way out in mid-song is a question that the player answers first.
    if (m_param.danceType != DanceType::VOSGuide) UIMessageMgr::PutOffLoadingPicture();
    UIMessageMgr::ShowLoadingWnd(100, true);
    co_await Until([this] { return isLoadingFull; });
    LoadingFull();
}

void DanceBase::ReportProgress(uint32_t progress) {
    SyncLoadingProgress(progress);
    UIMessageMgr::ShowLoadingWnd(static_cast<float>(progress), false);
}

std::string DanceBase::ChartName() const {
    const std::string& file = Config_t_music::Instance()->GetConfig(MusicID())->f_NodeFile;
    return file.substr(0, file.size() - std::min(file.size(), kExtensionLength));
}

Routine DanceBase::LoadMusicData() {
    m_songAsset = MakeOwned<MusicDataAssetBundleItem>(ChartName());
    co_await Loaded({m_songAsset.get()});
    if (!m_songAsset->AssetData) throw Error("it has no song data");
    if (!(m_songAsset->AssetData->BPM > 0)) throw Error("its tempo is not positive");

    musicData = m_songAsset->AssetData->Clone();
    musicEndTime = musicData->EndTime();
}

Routine DanceBase::LoadAudio() {
    Clients().CBGM().SetDataState(false, nullptr);
    AudioManager::Instance().Dispose();

    // The loading screen waits for the song anyway, so its decoding does not hold up a frame. A song cleared from the
    // cache meanwhile never calls back, and the round ends as it would without music.
    const auto sound = std::make_shared<Handle<AudioAssetBundleItem>>();
    AudioManager::Instance().PreLoadAudio(
        AudioAsseBundletHelp::SubFolder_Music, musicData->Name, Bind(this, [this] { isLoadAudio = true; }),
        Unowned([sound](AudioAssetBundleItem& item) { *sound = item; }), AssetDecoding::OffTheFrame);
    co_await Until([this, sound] { return isLoadAudio || !*sound; });
    if (!*sound || !(*sound)->Clip) throw Error("it has no music");
}

/// The dance goes ahead without effects or cameras, but not without a stage.
Routine DanceBase::LoadStage() {
    m_stageAsset = MakeOwned<ModelAssetBundleItem>(ModelAssetBundleHelp::SubFolder_Stage, m_param.stageAssetName);
    co_await Loaded({m_stageAsset.get()});
    if (!m_stageAsset->Template) throw Error("it has no stage");

    danceEffectCtrl = MakeOwned<DanceEffectController>();
    co_await danceEffectCtrl->Init(m_root);
    timelineCtrl = MakeOwned<DanceTimelineController>();
    co_await timelineCtrl->Init(musicData->Name, m_camera);
    m_endShot = MakeOwned<EndDanceShot>();
    co_await m_endShot->Init(m_root);

    m_stage = m_stageAsset->Template->Instantiate(m_root);
    m_stage->ResetLocalPlacement();
    m_stage->SetLayerOfTree(SceneTree::kPlateLayer);
}

namespace {

/// How often a computer dancer is drawn again when it would look like one already on the stage.
constexpr int kPartnerDraws = 8;

bool LooksAlike(const PlayerData& one, const PlayerData& other) {
    return one.sex == other.sex && std::ranges::is_permutation(one.putonCloths, other.putonCloths);
}

}  // namespace

void DanceBase::CreateDancers() {
    std::vector<PlayerData> onStage;
    for (const auto& player : m_param.dancerList) {
        if (dancers.size() == kPlaces) {
            Log::Warning("There is no place on the stage for role {}", player->m_nRoleID);
            continue;
        }
        PlayerData data = player->GetCharacterPlayerData();
        data.loadVehicle = false;
        onStage.push_back(data);
        dancers.push_back(MakeOwned<DancerController>(std::move(data), player));
    }
    // Each computer dancer is a random partner, drawn again while it would wear what a dancer on the stage wears, so
    // that no two stand there as clones while the table has partners enough.
    const auto looksNew = [&](const PlayerData& data) {
        return std::ranges::none_of(onStage, [&](const PlayerData& other) { return LooksAlike(data, other); });
    };
    while (dancers.size() < kPlaces) {
        PlayerData data = Clients().CPlayer().Looks().GetRandomNpcPlayerData();
        for (int draw = 1; draw < kPartnerDraws && !looksNew(data); ++draw) {
            data = Clients().CPlayer().Looks().GetRandomNpcPlayerData();
        }
        onStage.push_back(data);
        dancers.push_back(MakeOwned<DancerController>(std::move(data), nullptr));
    }
}

Routine DanceBase::LoadCharacter() {
    CreateDancers();
    const bool hideEffects =
        Clients().CPlayer().Switches().IsOpenPlayerSwitch(EPlayerSwitch::EPlayerSwitch_ScenePlayerEffects);
    for (const auto& dancer : dancers) dancer->Load(hideEffects, Bind(this, &DanceBase::OnLoadCharacterFinish));
    co_await Until([this] { return nowLoadCharacterCount == kPlaces; });

    Node& characterRoot = *m_root->Find(SceneTree::kCharacterRoot);
    int place = 0;
    for (const auto& dancer : dancers) {
        if (!dancer->Body()) throw Error("a dancer has no body");
        dancer->Body()->SetParent(characterRoot);
        dancer->Body()->SetLayerOfTree(characterRoot.Layer());
        dancer->Body()->SetLocalPosition(SetDancerPosition(place));
        dancer->Pos = place++;
        dancer->Learn(*musicData, *m_choreography);
    }
    ReadyPools();
}

// The dancers' moves, the rivals' scores (which may all arrive in one frame), their ranks, show time and the
// challenge's banner.
void DanceBase::ReadyPools() {
    PlayerStateFactory::StockDanceAnimStates(dancers.size());
    ReferencePool::Reserve<SyncDanceScoreEventArgs>(dancers.size());
    // Its list keeps the room for all the ranks when it goes back.
    UpdateDancerPosEventArgs::Create(std::vector<uint32_t>(dancers.size()));
    ReferencePool::Reserve<ChangeShowtimeStateEventArgs>(1);
    ReferencePool::Reserve<ShowDanceFontEventArgs>(1);
    Events().ReserveQueue(dancers.size());
}

void DanceBase::OnLoadCharacterFinish() {
    ++nowLoadCharacterCount;
}

Routine DanceBase::LoadOther() {
    co_return;
}

Routine DanceBase::OpenWindow(UIFlag flag) {
    co_await UIManager::ShowUIAsync(flag);
    if (!UIManager::GetUIWnd(flag)) throw Error("its window " + std::string(EnumName(flag)) + " did not open");
}

void DanceBase::LoadLightmap() {
    if (const auto loader = m_stage->GetComponent<LightMapDataLoader>()) loader->Load(*m_stage, m_param.stageAssetName);
}

void DanceBase::SyncLoadingProgress(uint32_t progress) {
    Clients().CDance().SendMsgPreparingProgress(progress);
}

void DanceBase::SendWaitToStartMsg() {
    Clients().CDance().SendMsgWaitToStart();
}

void DanceBase::SyncEnterDancingScene() {
    isEnterDancingScene = true;
}

void DanceBase::OnLoadingFull() {
    isLoadingFull = true;
    UIManager::HideUIWnd(UIFlag::ui_dance_loading);
}

void DanceBase::LoadingFull() {
    ShowDanceUI();
}

}  // namespace Modules
