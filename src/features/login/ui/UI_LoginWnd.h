/// The first window, and the one that a restart ends at. It switches its panels by a state, and drives the way in:
/// check the package, check the server, connect, log in, and hand over to role creation or to the loading window.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "features/login/LoginEvents.h"
#include "ui/window/UIPanelBase.h"

class DecodingAhead;
namespace Common {
class EffectCtrl;
class UI_CommonLabelDropDwon;
}  // namespace Common
namespace Modules::Event {
struct ConnectServerResEventArgs;
struct UIDropDwonSelectEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_LoginCtrl;
class UI_LoginPrivateCtrl;
class UI_RegisterCtrl;
class UI_SDKLoginCtrl;
class UI_SelectServerCtrl;
class UI_ServerCtrl;

class UI_LoginWnd final : public UIPanelBase {
    REFLECTED(UI_LoginWnd, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    // ---- What is shown.
    void ShowScenery();
    void ShowPlayButton();
    void OnPlayPress(Node& play, bool pressed);
    void PlayLoginMusic();
    Routine PlayLoginMusicOnceDrawn();
    void GoTo(LoginWndState state);
    void OnLoginStateChange(const ChangeLoginStateEventArgs& event);
    void ChangeBtnState(bool hide);

    // ---- The way in.
    void OnPlayClick();
    void OnStartLogin(const StartLoginEventArgs& event);
    void DoPlayClickLogic(bool fromPlayEffect);
    Routine IECheckCanLogin();
    void CheckCanLogin();
    void Connect();
    void OnConnectCallBack(const ConnectServerResEventArgs& event);
    void LoginResultHandle(const LoginResEventArgs& event);
    void CreateAccountResultHandle(const CreateAccountResEventArgs& event);
    void RequireCreateRole();
    void CanEnterHandle(const CreateRoleResEventArgs& event);
    void OnSDKLoginSuc();
    void OnBindAccountSuc();

    // ---- The small buttons.
    void OnSwitchAccountClick();
    void OnRepairClientClick();
    void OnLanguageClick();
    void OnDropDwonSelect(const UIDropDwonSelectEventArgs& event);
    void OnClickBtnFB();
    void OnClickBtnNotice();

    /// The play button's shadow.
    Handle<Node> playBottom;
    RoutineHandle m_music;

    OrderedMap<int, std::string> allLanguage;
    int lastLanguageIndex = 0;
    /// The pending connection is for making an account.
    bool isRegisterConnect = false;

    Bound<UI_ServerCtrl> serverCtrl;
    Bound<UI_SelectServerCtrl> selectServerCtrl;
    Bound<UI_LoginCtrl> loginCtrl;
    Bound<UI_RegisterCtrl> registerCtrl;
    Bound<UI_SDKLoginCtrl> sdkLoginCtrl;
    Bound<UI_LoginPrivateCtrl> m_LoginPrivateCtrl;
    Bound<UI_CommonLabelDropDwon> languageCtrl;
    Bound<EffectCtrl> effectRoot;
    Bound<EffectCtrl> playRoot;
    Bound<Label> labVersion;
    Bound<Label> labAssetVersion;
    Bound<Grid> btnGrid;
    Bound<Node> btnFB;
    Bound<Node> btnNotice;
    Bound<Node> btnSwitchAccount;
    Bound<Node> btnRepairClient;
    Bound<Node> btnBindAccount;
    Bound<Node> btnLanguage;
    FIELDS(lastLanguageIndex, isRegisterConnect, serverCtrl, selectServerCtrl, loginCtrl, registerCtrl, sdkLoginCtrl,
           m_LoginPrivateCtrl, languageCtrl, effectRoot, playRoot, labVersion, labAssetVersion, btnGrid, btnFB,
           btnNotice, btnSwitchAccount, btnRepairClient, btnBindAccount, btnLanguage)
};

/// Starts decoding the pictures of the scenery and of the play button, which the window loads as it shows, on other
/// threads; the window's opening takes them while they are held.
std::vector<std::unique_ptr<DecodingAhead>> DecodeLoginEffectsAhead();

}  // namespace Modules::UI
