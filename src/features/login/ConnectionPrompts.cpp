#include "net/ConnectionPrompts.h"
#include "core/module/ClientSystemManager.h"
#include "features/login/ClientLogin.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules::Client {
namespace {

using UI::UIMessageMgr;

// The connection reads the login's state, and shows its outcome and losses, through these.
const bool kPrompts =
    (Network::ConnectionPrompts::Use({
         .isLogined = [] { return Clients().CLogin().IsLogined(); },
         .isSendLogout = [] { return Clients().CLogin().IsSendLogout(); },
         .isLoginWindowOpen = [] { return UI::UIManager::ContainsShowing(UI::UIFlag::ui_login); },
         .showMsgWait = UIMessageMgr::ShowMsgWait,
         .showMessageBox = [](const std::string& text) { UIMessageMgr::ShowMessageBoxOnlyOK(text); },
         .showSystemMessageBox = [](const std::string& text,
                                    Action<> ok) { UIMessageMgr::ShowSystemMessageBoxOnlyOK(text, std::move(ok)); },
         .showMessageTips = UIMessageMgr::ShowMessageTips,
         .hideLoadingWnd = UIMessageMgr::HideLoadingWnd,
     }),
     true);

}  // namespace
}  // namespace Modules::Client
