/*
 * Carries the player from the first screen to the game through events. GoTo fires a state event,
 * and OnLoginStateChange turns the state into visible panels and buttons. A play click or a
 * StartLogin event ends in Connect, whose result arrives later in OnConnectCallBack;
 * isRegisterConnect must be set before connecting, since it decides there between making an
 * account and logging in. The login and role results come back as events too. On opening,
 * OnShowWnd fills in the texts and effects, and OnReadShow starts the music and picks the first
 * state.
 */
#include "features/login/ui/UI_LoginWnd.h"

#include "commons/bgm/ClientBGM.h"
#include "commons/sdk/SDKManager.h"
#include "core/GameConfig.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/module/AppCoroutine.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/settings/LanguageSetting.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_language.h"
#include "engine/app/Host.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/login/ClientLogin.h"
#include "features/login/ClientServer.h"
#include "features/login/ui/ServerPanels.h"
#include "features/login/ui/UI_LoginCtrl.h"
#include "features/login/ui/UI_LoginPrivateCtrl.h"
#include "features/login/ui/UI_RegisterCtrl.h"
#include "features/login/ui/UI_SDKLoginCtrl.h"
#include "features/login/ui/UI_TextureNotice.h"
#include "net/Awaited.h"
#include "net/ClientConnent.h"
#include "net/ConnectionEvents.h"
#include "platform/Browser.h"
#include "platform/HttpTransfer.h"
#include "platform/Preferences.h"
#include "platform/Reachability.h"
#include "resources/AssetFolders.h"
#include "resources/AssetNames.h"
#include "resources/DecodingAhead.h"
#include "resources/loaders/ModelLoaders.h"
#include "resources/update/PackageConfig.h"
#include "resources/update/Updater.h"
#include "resources/update/VersionManager.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/UI_CommonLabelDropDwon.h"
#include "ui/window/Listening.h"
#include "ui/window/UICoroutine.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using Client::ClientLogin;
using Client::ServerStatus;
using Utility::Text::FormatLocalized;

constexpr std::chrono::seconds kPackageTimeout{10};

// The result is passed to Localize by CheckCanLogin, so these texts also serve as localization
// keys. A status without a case of its own gets the text for a closed server.
const char* MaintenanceText(ServerStatus status) {
    switch (status) {
        case ServerStatus::maintain: return "资源更新，服务器维护中，更新详情请关注社区动态。";
        case ServerStatus::small_bug: return "服务器临时维护，稍后即可继续游戏啦~";
        case ServerStatus::big_bug: return "服务器异常，开发人员尽力抢修中，详情请关注社区动态。";
        default: return "服务器已关闭，当前版本不可登录，详情请关注社区动态。";
    }
}

void ReportPackageFailure(const std::string& error) {
    UIMessageMgr::ShowMessageBoxOnlyOK(FormatLocalized("获取服务器版本失败：{0}", Literal(error)));
}

// Running coroutines are stopped and AwaitKeptLists is called before the save folder is deleted.
// The error_code overload of remove_all reports a failure instead of throwing, so a folder that
// could not be removed is logged and the restart still follows.
void RepairClient() {
    UICoroutine::uiCoroutine().StopAllRoutines();
    VersionManager::AwaitKeptLists();
    std::error_code error;
    std::filesystem::remove_all(AssetFolders::GetSaveFilePath(""), error);
    if (error) Log::Error("UI_LoginWnd OnRepairClientClick, {}", error.message());
    SDKManager::Singleton().Restart();
}

void RestartInNewLanguage() {
    SDKManager::Singleton().Restart();
    Clients().CLogin().Logout();
}

}  // namespace

WINDOW(UI_LoginWnd, ui_login);

void UI_LoginWnd::InitWndOnAwake() {
    PATCHABLE(UI_LoginWnd::InitWndOnAwake);
    WhenClicked(playRoot, Bind(this, &UI_LoginWnd::OnPlayClick));
    Listener::Of(playRoot).onPress.Add(Bind(this, &UI_LoginWnd::OnPlayPress));
    WhenClicked(btnSwitchAccount, Bind(this, &UI_LoginWnd::OnSwitchAccountClick));
    WhenClicked(btnRepairClient, Bind(this, &UI_LoginWnd::OnRepairClientClick));
    WhenClicked(btnLanguage, Bind(this, &UI_LoginWnd::OnLanguageClick));
    WhenClicked(btnFB, Bind(this, &UI_LoginWnd::OnClickBtnFB));
    WhenClicked(btnNotice, Bind(this, &UI_LoginWnd::OnClickBtnNotice));
    // Stays hidden until OnBindAccountSuc decides anew whether to show it.
    btnBindAccount->SetActive(false);

    // The names are keyed by language index, the same number that lastLanguageIndex holds and that
    // the drop-down's event is compared with.
    for (const uint8_t index : Config_t_language::Instance()->GetAllLanguage()) {
        allLanguage[index] = LanguageSetting::GetName(index);
    }
    UI_TextureNotice::Create();
}

// Handlers that take the event as a parameter let its type be deduced. Those without a parameter,
// such as OnSDKLoginSuc, need the type named explicitly.
void UI_LoginWnd::Listen(Listening& on) {
    PATCHABLE(UI_LoginWnd::Listen, on);
    on.Event(Bind(this, &UI_LoginWnd::OnLoginStateChange));
    on.Event(Bind(this, &UI_LoginWnd::OnStartLogin));
    on.Event(Bind(this, &UI_LoginWnd::OnConnectCallBack));
    on.Event(Bind(this, &UI_LoginWnd::LoginResultHandle));
    on.Event(Bind(this, &UI_LoginWnd::CreateAccountResultHandle));
    on.Event<RequireCreateRoleResEventArgs>(Bind(this, &UI_LoginWnd::RequireCreateRole));
    on.Event(Bind(this, &UI_LoginWnd::CanEnterHandle));
    on.Event<SDKLoginSucEventArgs>(Bind(this, &UI_LoginWnd::OnSDKLoginSuc));
    on.Event<BindAccountSucEventArgs>(Bind(this, &UI_LoginWnd::OnBindAccountSuc));
    on.Event(Bind(this, &UI_LoginWnd::OnDropDwonSelect));
}

// ---- What is shown

void UI_LoginWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_LoginWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    if (const auto account = Clients().CLogin().GetSaveAccount()) {
        loginCtrl->UpdateAccountData(account->name, account->password);
    }
    labVersion->SetText(FormatLocalized("版本:{0}", Host::Current().version));
    labAssetVersion->SetText(FormatLocalized("资源版本:{0}", GameConfig::MaxAssetVersion()));
    // The baseline for OnDropDwonSelect, which ignores a choice equal to it.
    lastLanguageIndex = LanguageSetting::CurrentLanguage();

    ShowScenery();
    ShowPlayButton();
}

void UI_LoginWnd::ShowScenery() {
    PATCHABLE(UI_LoginWnd::ShowScenery);
    const Handle<Node> effectObj =
        effectRoot->Show(EffectNameDefine::UI_Login, EffectAssetBundleHelp::Subfolder_UI_Login);
    // The effect can be null when it did not load, and the logo can be missing from it; either way
    // there is nothing to hide and the window opens as usual.
    const Handle<Node> logo = effectObj ? effectObj->Find("DengLu") : nullptr;
    if (logo && PackageConfig::IsUnderReview()) logo->SetActive(false);
}

// The names and the subfolder must match what ShowScenery and ShowPlayButton load, or the decoded
// pictures are not the ones the window asks for. The caller owns the returned decodes and decides
// how long they are held.
std::vector<std::unique_ptr<DecodingAhead>> DecodeLoginEffectsAhead() {
    std::vector<std::unique_ptr<DecodingAhead>> decodes;
    for (const char* effect : {EffectNameDefine::UI_Login, EffectNameDefine::UI_LoginPlay}) {
        const EffectAssetBundleItem item(EffectAssetBundleHelp::Subfolder_UI_Login, effect);
        decodes.push_back(std::make_unique<DecodingAhead>(item.FullPath(), typeid(Engine::Texture)));
    }
    return decodes;
}

// The touches go to the slot, so the game can be started even when the effect fails to load.
void UI_LoginWnd::ShowPlayButton() {
    PATCHABLE(UI_LoginWnd::ShowPlayButton);
    const Handle<Node> effectPlay =
        playRoot->Show(EffectNameDefine::UI_LoginPlay, EffectAssetBundleHelp::Subfolder_UI_Login);
    // Null when the effect is missing, which is why OnPlayPress checks it before hiding the shadow
    // for the length of a press.
    playBottom = effectPlay ? effectPlay->Find("anjian/play/Play_yinying") : nullptr;
}

void UI_LoginWnd::OnPlayPress([[maybe_unused]] Node& play, bool pressed) {
    PATCHABLE(UI_LoginWnd::OnPlayPress, play, pressed);
    if (playBottom) playBottom->SetActive(!pressed);
}

void UI_LoginWnd::OnReadShow() {
    PATCHABLE(UI_LoginWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // A routine left from an earlier showing is stopped first, so that two of them never wait to
    // start the music.
    m_music.Stop();
    m_music = StartRoutine(PlayLoginMusicOnceDrawn());
    // Only a build with the SDK and no SDK session begins at the sign-in panel. With a session, or
    // without the SDK, the window opens on the main state.
    const bool needsSignIn = GameConfig::UseSDK() && !ClientLogin::IsSDKLogin();
    GoTo(needsSignIn ? LoginWndState::SDKLogin : LoginWndState::Main);
}

// Opening the song's bundle waits for the disk, which the player would otherwise wait for with the window unseen; the
// song decodes on another thread, since that takes longer than several frames.
Routine UI_LoginWnd::PlayLoginMusicOnceDrawn() {
    PATCHABLE_ROUTINE(UI_LoginWnd::PlayLoginMusicOnceDrawn);
    co_await NextFrame();
    PlayLoginMusic();
}

void UI_LoginWnd::PlayLoginMusic() {
    PATCHABLE(UI_LoginWnd::PlayLoginMusic);
    const Client::ClientBGM& music = Clients().CBGM();
    const Client::ClientBGM::SongList& songs = music.AllBGMDataList();
    Client::ClientBGM::Song song;
    music.CheckGivenTimeBgm(DateTime::Now(), song, Client::GivenType::Login);
    // A song set for the login at the present time wins; this draw is only the fallback. With
    // three songs it asks for Range(0, 3) and uses the result as an index. An empty list leaves
    // the song unset, and then nothing is played.
    if (!song && !songs.empty()) song = songs[Random::Shared().Range(0, static_cast<int>(songs.size()))];
    if (song) AudioManager::Instance().PlayMusicDecodedAhead(song->musicConfig->f_Resources);
}

// Undoes what opening the window created: the notice and the two effects, which OnShowWnd loads
// again the next time.
void UI_LoginWnd::OnHideWnd() {
    PATCHABLE(UI_LoginWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    UI_TextureNotice::Destroy();
    effectRoot->Clear();
    playRoot->Clear();
}

void UI_LoginWnd::GoTo(LoginWndState state) {
    PATCHABLE(UI_LoginWnd::GoTo, state);
    // No panel is touched here. The window hears its own event in OnLoginStateChange, so a state
    // change takes the same path whoever fires it.
    Events().FireNow(this, ChangeLoginStateEventArgs::Create(state));
}

void UI_LoginWnd::OnLoginStateChange(const ChangeLoginStateEventArgs& event) {
    PATCHABLE(UI_LoginWnd::OnLoginStateChange, event);
    using enum LoginWndState;
    const LoginWndState state = event.LoginState;
    // Each panel is set on every change, so no earlier state has to be undone. LoginOverMain, for
    // example, shows the server panel and the login panel together, while the play button goes
    // away because it belongs to Main alone.
    serverCtrl->SetState(state == Main || state == LoginOverMain);
    selectServerCtrl->SetState(state == ServerList);
    loginCtrl->SetState(state == LoginOverMain || state == Login);
    registerCtrl->SetState(state == Register);
    sdkLoginCtrl->SetState(state == SDKLogin);
    m_LoginPrivateCtrl->GetNode().SetActive(state == SDKLogin);
    playRoot->GetNode().SetActive(state == Main);

    // LoginOverMain, Login and Register match neither this check nor the next, so the small
    // buttons stay as the previous state left them.
    if (state == Main || state == ServerList) ChangeBtnState(false);
    if (state != SDKLogin) return;
    ChangeBtnState(true);
    // UI_SDKLoginCtrl calls both callbacks without testing them, so they must be bound before a
    // sign-in button can be clicked. Binding them on each entry to SDKLogin ensures that.
    sdkLoginCtrl->IsPrivateHook = Bind(m_LoginPrivateCtrl.Get(), &UI_LoginPrivateCtrl::HasHook);
    sdkLoginCtrl->ShowPrivate = Bind(m_LoginPrivateCtrl.Get(), &UI_LoginPrivateCtrl::Show);
}

void UI_LoginWnd::ChangeBtnState(bool hide) {
    PATCHABLE(UI_LoginWnd::ChangeBtnState, hide);
    btnFB->SetActive(!hide && !PackageConfig::IsUnderReview());
    btnNotice->SetActive(!hide);
    btnSwitchAccount->SetActive(!hide && !ClientLogin::IsGuestAccount());
    if (hide) btnLanguage->SetActive(false);
    // The grid is laid out last, once it is settled which buttons are active.
    btnGrid->Reposition();
}

// ---- The way in

void UI_LoginWnd::OnPlayClick() {
    PATCHABLE(UI_LoginWnd::OnPlayClick);
    DoPlayClickLogic(true);
}

void UI_LoginWnd::OnStartLogin(const StartLoginEventArgs& event) {
    PATCHABLE(UI_LoginWnd::OnStartLogin, event);
    // The login panel's request goes through the package and server checks. A registration goes
    // straight to Connect, with the flag raised first so that the connection's result is read as
    // one for a new account.
    if (!event.IsRegisterAccount) return DoPlayClickLogic(false);
    isRegisterConnect = true;
    Connect();
}

void UI_LoginWnd::DoPlayClickLogic(bool fromPlayEffect) {
    PATCHABLE(UI_LoginWnd::DoPlayClickLogic, fromPlayEffect);
    // Clears what an earlier registration may have left; otherwise the next connection would
    // create an account instead of logging in.
    isRegisterConnect = false;
    if (GameConfig::UseSDK()) {
        // The check starts only with an SDK session, but the click is reported to analytics in
        // both cases.
        if (ClientLogin::IsSDKLogin()) AppCoroutine::Coroutine().StartRoutine(IECheckCanLogin());
        AnalyticsManager::Instance().Send_LoginProgress(AnalyticsManager::LoginProgress::click_playbtn);
        return;
    }
    // Without a saved account, a click on play opens the login panel over the main view. A request
    // that came from StartLogin has fromPlayEffect false and skips this, since sending it back to
    // the panel would never reach the check.
    if (fromPlayEffect && !Clients().CLogin().GetSaveAccount()) return GoTo(LoginWndState::LoginOverMain);
    AppCoroutine::Coroutine().StartRoutine(IECheckCanLogin());
}

// Each step ends the routine with a message when it fails: no network, a failed transfer,
// unreadable package information, an outdated version. Only a package of the same version reaches
// CheckCanLogin.
Routine UI_LoginWnd::IECheckCanLogin() {
    PATCHABLE_ROUTINE(UI_LoginWnd::IECheckCanLogin);
    PackageInfo& package = PackageConfig::Current();
    if (!Platform::IsNetworkReachable(package.TxtFtpServer())) {
        co_return UIMessageMgr::ShowMessageBoxOnlyOK(Localize("请检查网络连接状态"));
    }

    // Down once the transfer has ended, or the check has been stopped.
    Network::Awaited::Token waiting(true);
    Platform::HttpTransfer transfer({.url = package.PackageInfoUrl(), .timeout = kPackageTimeout});
    // The lambda refers to the transfer by reference, which holds across the wait because the
    // transfer lives in the coroutine's own frame.
    co_await Until([&] { return transfer.IsDone(); });
    // Lowered by hand here, not left to the end of the routine, so the token is already down when
    // a message box opens or the connection starts.
    waiting.Lower();

    const Platform::HttpResponse response = transfer.TakeResponse();
    if (!response.Succeeded()) co_return ReportPackageFailure(response.error);
    if (!package.InitWebPackageInfo(response.Text())) co_return ReportPackageFailure("invalid package information");
    // Has to come before CheckCanLogin, which asks CServer for the selected server and its status.
    Clients().CServer().UpdateData(package.serverList);

    if (package.SameVersion()) co_return CheckCanLogin();
    UIMessageMgr::ShowMessageBoxOnlyOK(Localize("当前版本过低，点击确定前往更新。请下载完成以后重新安装！"),
                                       &Updater::OpenStoreAndQuit);
}

void UI_LoginWnd::CheckCanLogin() {
    PATCHABLE(UI_LoginWnd::CheckCanLogin);
    const auto server = Clients().CServer().GetSelectServer();
    // Having no server is let through on purpose of the order: Connect looks again and shows the
    // message for that case. Only a server that exists and refuses logins is answered with its
    // status text.
    if (server && !Clients().CServer().CanLogin(*server)) {
        return UIMessageMgr::ShowMessageBoxOnlyOK(Localize(MaintenanceText(server->serverStatus)));
    }
    Connect();
}

void UI_LoginWnd::Connect() {
    PATCHABLE(UI_LoginWnd::Connect);
    const auto server = Clients().CServer().GetSelectServer();
    if (!server) return UIMessageMgr::ShowMessageBoxOnlyOK(Localize("暂无可用的服务器，请稍后再试"));
    // This only begins the connection; OnConnectCallBack goes on when the result event arrives.
    Clients().CConnent().ConnectServer(server->ip, server->port);
}

void UI_LoginWnd::OnConnectCallBack(const ConnectServerResEventArgs& event) {
    PATCHABLE(UI_LoginWnd::OnConnectCallBack, event);
    // A failed connection ends the attempt here without a message from this window. On success the
    // registration flag is tested before the SDK, so it takes precedence over both kinds of login.
    if (!event.IsConnect) return;
    if (isRegisterConnect) return registerCtrl->Go2RegisterAccount();
    if (GameConfig::UseSDK()) return Clients().CLogin().ThirdLogin();
    loginCtrl->Login();
}

void UI_LoginWnd::LoginResultHandle(const LoginResEventArgs& event) {
    PATCHABLE(UI_LoginWnd::LoginResultHandle, event);
    // Zero means success. Another code is turned into text and used as a localization key, so code
    // 12 looks up "12".
    if (event.Code != 0) return UIMessageMgr::ShowMessageTips(Localize(std::to_string(event.Code)));
    UIMessageMgr::ShowLoadingWnd(0, true);
}

void UI_LoginWnd::CreateAccountResultHandle(const CreateAccountResEventArgs& event) {
    PATCHABLE(UI_LoginWnd::CreateAccountResultHandle, event);
    if (!event.IsCreateSuc) return UIMessageMgr::ShowMessageTips(Localize(event.StrError));
    GoTo(LoginWndState::Login);
    // Hands the new account to the login panel, so the player need not type it again.
    loginCtrl->UpdateAccountData(registerCtrl->RegisterAccount(), registerCtrl->RegisterPassword());
}

void UI_LoginWnd::RequireCreateRole() {
    PATCHABLE(UI_LoginWnd::RequireCreateRole);
    // Takes down the loading window that LoginResultHandle put up, so that role creation is not
    // left behind it.
    UIMessageMgr::HideLoadingWnd();
    UIManager::ShowUISync(UIFlag::ui_create_role, UIID(), {}, UIID());
}

void UI_LoginWnd::CanEnterHandle(const CreateRoleResEventArgs& event) {
    PATCHABLE(UI_LoginWnd::CanEnterHandle, event);
    // With a code other than zero the window stays open; only success closes it and brings up the
    // loading window.
    if (event.Code != 0) return;
    Close();
    UIMessageMgr::ShowLoadingWnd(0, true);
}

void UI_LoginWnd::OnSDKLoginSuc() {
    PATCHABLE(UI_LoginWnd::OnSDKLoginSuc);
    GoTo(LoginWndState::Main);
}

void UI_LoginWnd::OnBindAccountSuc() {
    PATCHABLE(UI_LoginWnd::OnBindAccountSuc);
    btnBindAccount->SetActive(ClientLogin::IsGuestAccount());
    btnGrid->Reposition();
}

// ---- The small buttons

void UI_LoginWnd::OnSwitchAccountClick() {
    PATCHABLE(UI_LoginWnd::OnSwitchAccountClick);
    if (GameConfig::UseSDK()) return SDKManager::Singleton().SwitchAccount();
    GoTo(LoginWndState::Login);
}

void UI_LoginWnd::OnRepairClientClick() {
    PATCHABLE(UI_LoginWnd::OnRepairClientClick);
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("确定要修复客户端吗？"), &RepairClient);
}

void UI_LoginWnd::OnLanguageClick() {
    PATCHABLE(UI_LoginWnd::OnLanguageClick);
    languageCtrl->Show(allLanguage, lastLanguageIndex, UIID());
}

void UI_LoginWnd::OnDropDwonSelect(const UIDropDwonSelectEventArgs& event) {
    PATCHABLE(UI_LoginWnd::OnDropDwonSelect, event);
    // Choosing the current language again does nothing: with lastLanguageIndex at 2, an event with
    // Index 2 returns here, before anything is saved or a restart is offered.
    if (event.Index == lastLanguageIndex) return;
    lastLanguageIndex = event.Index;
    const auto language = static_cast<uint8_t>(event.Index);
    LanguageSetting::set_CurrentLanguage(language);

    auto& preferences = Service<Platform::Preferences>();
    preferences.SetString(LanguageSetting::kPreferenceKey, Config_t_language::Instance()->GetLocTextByIndex(language));
    // The choice is saved before the message box appears, since confirming that box restarts the
    // game.
    preferences.Save();
    UIMessageMgr::ShowMessageBoxOnlyOK(Localize("语言已切换，重启游戏后生效"), &RestartInNewLanguage);
}

void UI_LoginWnd::OnClickBtnFB() {
    PATCHABLE(UI_LoginWnd::OnClickBtnFB);
    Platform::OpenWebLink(PackageConfig::Current().facebookUrl);
}

void UI_LoginWnd::OnClickBtnNotice() {
    PATCHABLE(UI_LoginWnd::OnClickBtnNotice);
    UI_TextureNotice::Create();
}

}  // namespace Modules::UI
