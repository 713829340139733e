#include "app/GameEnter.h"

#include "app/FirstScene.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/event/EventModule.h"
#include "core/module/AppCoroutine.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/GameRestart.h"
#include "core/module/Lifecycle.h"
#include "core/settings/LanguageSetting.h"
#include "core/utility/Format.h"
#include "dance/IDanceModule.h"
#include "data/ConfigManager.h"
#include "engine/app/Host.h"
#include "engine/reflect/Class.h"
#include "engine/text/Localization.h"
#include "features/login/ClientLogin.h"
#include "features/login/ClientServer.h"
#include "features/login/LoginEvents.h"
#include "features/login/ui/UI_LoginWnd.h"
#include "net/ClientConnent.h"
#include "net/NetworkManager.h"
#include "net/NetworkModule.h"
#include "resources/AssetBundleDependencies.h"
#include "resources/update/PackageConfig.h"
#include "resources/update/Updater.h"
#include "scene/ISceneModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/message/UI_SystemMessageBoxWnd.h"
#include "ui/window/UICoroutine.h"
#include "ui/window/UIManager.h"

using namespace Modules;
using namespace Modules::UI;

namespace {

/// Lets the old socket and the old scene wind down before new ones are made.
constexpr double kSettleSeconds = 1;

void StopHostedRoutines() {
    AppCoroutine::Coroutine().StopAllRoutines();
    UICoroutine::uiCoroutine().StopAllRoutines();
}

bool HasConnectFailed() {
    return Clients().CConnent().NowConnectType() == Client::ClientConnent::ConnectType::ConnectFail;
}

/// In the first frame in which it has decoded.
Routine SendTheSharedAtlasOnceDecoded() {
    co_await Until(&SendTheSharedAtlasToTheDevice);
}

}  // namespace

REFLECT(GameEnter);

// The event module is a service, so that it outlasts every component that unsubscribes as the world ends.
void GameEnter::OnCreate() {
    s_instance = this;
    GameRestart::Answer(
        [] {
            if (s_instance) s_instance->RestartGame();
        },
        [] {
            if (s_instance) s_instance->ReconnectGame();
        });
    mEvent = &Service<EventModule>();
    AppInterface::EventModule = Service<EventModule>();
    mEvent->Start();
    Events().Subscribe<RequireCreateRoleResEventArgs>(Bind(this, &GameEnter::OnRequireCreateRole));
}

void GameEnter::OnFirstFrame() {
    StartRoutine(StartUp());
}

void GameEnter::OnUpdate() {
    mEvent->Update();
    if (handle) handle->Update();
}

void GameEnter::OnLateUpdate() {
    mEvent->LateUpdate();
    if (handle) handle->LateUpdate();
}

void GameEnter::OnDestroy() {
    if (handle) NetworkManager::Instance().CloseSocket();
}

// ---- Start-up

// The first frame draws the updater's window alone; in the second the check begins, with the package information that
// was asked for in the first.
Routine GameEnter::StartUp() {
    GetNode().SetPersistent(true);
    co_await NextFrame();
    AnalyticsManager::Instance().Init();
    const Handle<Updater> updater = GetNode().GetComponent<Updater>();
    co_await Until([&] { return updater->GetStep() != Updater::Step::None; });
    bool hasLanguages = false;
    ConfigManager::LoadLanguageConfig(Bind(this, [&] { hasLanguages = true; }),
                                      Bind(this, &GameEnter::ReportMissingTables));
    if (!hasLanguages) co_return;
    LanguageSetting::InitializeResourcesFromStreaming();

    AssetBundleDependencies::LoadAndParse();
    AnalyticsManager::Instance().Send_LoginProgress(AnalyticsManager::LoginProgress::start_game);
    // The tables are read on another thread while the updater copies the rest of the package and asks for the versions.
    updater->Begin(Bind(this, &GameEnter::StartMonoHandle), Bind(this, [] { ConfigManager::ReadAllConfigAhead(); }));
    // Once the check has begun, and with it a first start's copy of the package, which the login window waits for
    // longer than for anything else.
    StartRoutine(SendTheSharedAtlasOnceDecoded());
}

// The login window's pictures, and those of its effects, decode on other threads while the tables load and the modules
// start, which opens it. The shared atlas goes to the device first where it can, since its upload and those decodes
// slow each other down.
void GameEnter::StartMonoHandle() {
    AnalyticsManager::Instance().Send_LoginProgress(AnalyticsManager::LoginProgress::update_finish);
    SendTheSharedAtlasToTheDevice();
    m_loginAhead = std::make_unique<WindowAhead>(EnumName(UIFlag::ui_login));
    m_loginEffectsAhead = DecodeLoginEffectsAhead();
    ConfigManager::LoadAllConfig(
        Bind(this, [this] { m_modulesStart = StartRoutine(StartModulesAfterTheSharedAtlas()); }),
        Bind(this, &GameEnter::ReportMissingTables));
}

// The modules' start opens the login window. Until the atlas that all windows share is on the device, the window's load
// would wait in the frame for the atlas's decode, and its first frame would upload the atlas beside its own pictures.
// So the modules start once it is there too, and this sends it where it decoded only after the update had ended.
// Nothing is drawn in that frame, and the window is first drawn in the next one, as its opening takes a frame.
Routine GameEnter::StartModulesAfterTheSharedAtlas() {
    co_await Until(&SendTheSharedAtlasToTheDevice);
    RestartMonoHandle();
}

void GameEnter::ReportMissingTables(const std::string& names) {
    const std::string text = Utility::Text::Format(Localize("游戏数据已损坏，无法启动：{0}"), names);
    const Action<> quit = [] { Host::Current().Quit(); };
    UI_SystemMessageBoxWnd::Show({}, text, quit, quit);
}

void GameEnter::RestartMonoHandle() {
    if (!handle) handle = MakeOwned<MonoHandle>();
    m_clearedHandle.reset();
    m_hasReconnected = false;
    handle->Start();
    LetGoOfTheDecodesAhead();
    m_loginAhead.reset();
    m_loginEffectsAhead.clear();
    Clients().CServer().UpdateData(PackageConfig::Current().serverList);
}

void GameEnter::HandleClear() {
    if (!handle) return;
    handle->Clear();
    m_clearedHandle = std::move(handle);
}

// ---- Reconnect

void GameEnter::ReconnectGame() {
    if (reconnectCor.IsRunning() || m_restart.IsRunning()) return;
    reconnectCor = StartRoutine(Reconnect());
}

Routine GameEnter::Reconnect() {
    UIMessageMgr::ShowLoadingWnd(0, true);
    co_await NextFrame();

    const std::string account = Clients().CLogin().StrAccount();
    const std::string password = Clients().CLogin().StrPassword();
    UIManager::CleanAllWnd();
    UIMessageMgr::HideMessageBoxImmediate();
    UIMessageMgr::HideFunctionMessageBoxImmediate();
    Dances().DisposeFinish();
    AppInterface::SceneModule->QuitScene();
    co_await NextFrame();

    Net().Clear();
    Net().Init();
    Clients().ClearAllData();
    Clients().Init();
    StopHostedRoutines();
    co_await Seconds(kSettleSeconds);

    const auto server = Clients().CServer().GetSelectServer();
    if (!server) co_return Clients().CConnent().ShowDisconnectMsgBox();
    Clients().CConnent().ConnectServer(server->ip, server->port);
    while (!Clients().CConnent().IsConnented()) {
        if (HasConnectFailed()) co_return Clients().CConnent().ShowDisconnectMsgBox();
        co_await NextFrame();
    }

    m_hasReconnected = true;
    if (GameConfig::UseSDK()) {
        Clients().CLogin().ThirdLogin(Bind(this, &GameEnter::LoginCallback));
    } else {
        Clients().CLogin().MerrowLogin(account, password, Bind(this, &GameEnter::LoginCallback));
    }
}

void GameEnter::LoginCallback(uint32_t msgCode) {
    if (msgCode == 0)
        return UIMessageMgr::ShowMessageTips(Localize("刚刚网络发生了一点小意外，现在已经重新连接成功。"));
    UIMessageMgr::ShowMessageTips(Localize(std::to_string(msgCode)));
    RestartGame();
}

// The login window opens role creation, but a reconnect has destroyed both.
void GameEnter::OnRequireCreateRole() {
    if (!m_hasReconnected || UIManager::ContainsShowing(UIFlag::ui_login)) return;
    UIMessageMgr::HideLoadingWnd();
    UIManager::ShowUISync(UIFlag::ui_create_role, UIFlag::ui_login, {}, UIFlag::none);
}

// ---- Restart

void GameEnter::RestartGame() {
    if (m_restart.IsRunning()) return;
    LifecycleHook::Fire(Lifecycle::Restart);
    m_restart = StartRoutine(Restart());
}

// Assets need no unloading here: each goes with its last holder.
Routine GameEnter::Restart() {
    UIMessageMgr::ShowLoadingWnd(0, true);
    reconnectCor.Stop();
    m_modulesStart.Stop();
    co_await NextFrame();

    UIMessageMgr::ShowLoadingWnd(50, true);
    HandleClear();
    StopHostedRoutines();
    co_await Seconds(kSettleSeconds);

    UIMessageMgr::ShowLoadingWnd(100, true);
    co_await NextFrame();

    RestartMonoHandle();
}
