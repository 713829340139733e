/// Giving from the cart: the confirmation that states a gift's price in gems, and the chooser of the friend who
/// receives it, with one row for each friend who may.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "features/friend/FriendData.h"
#include "ui/window/UIFlag.h"

namespace Engine {
class Label;
class ScaleTween;
class Toggle;
}  // namespace Engine
namespace Common {
class CommonEmojiLabel;
class UIWrapContentHelper;
}  // namespace Common

namespace Modules::UI {

class UI_AvatarIcon;
class UI_MallSendCtrl;
class UI_ShoppingCartWnd;

class UI_MallSendTips final : public Component {
    REFLECTED(UI_MallSendTips, Component)

    void Show(const std::string& text, Action<> callBack);
    void Hide();
    bool IsShown() const;

private:
    void OnOkClick();

    Bound<Node> root, btnOk, btnCancel, btnClose;
    Bound<CommonEmojiLabel> labEmojiLabel;
    FIELDS(root, btnOk, btnCancel, btnClose, labEmojiLabel)

    Action<> callBack;
    bool isInit = false;
};

class UI_Cell_MallSendFriend final : public Component {
    REFLECTED(UI_Cell_MallSendFriend, Component)

    void ShowUI(const Client::FriendDataPtr& data, UI_MallSendCtrl& chooser);
    void HideUI();
    const Client::FriendDataPtr& Friend() const;

    Action<const Client::FriendDataPtr&> OnToggleChange;

private:
    void OnToggle();

    Bound<Toggle> toggleSelect;
    Bound<Label> labName;
    Bound<UI_AvatarIcon> avatar;
    FIELDS(toggleSelect, labName, avatar)

    Client::FriendDataPtr friendData;
    bool isHooked = false;
    bool isFilling = false;
};

class UI_MallSendCtrl final : public Component {
    REFLECTED(UI_MallSendCtrl, Component)

    /// The friends who may receive goods for `sex`: all of them for Both.
    void Show(SexType sex, UI_ShoppingCartWnd& wnd, UIFlag preWnd);
    void Hide();
    bool IsShown() const;
    bool IsSelected(uint32_t roleId) const;
    uint32_t SendRoleID() const;

private:
    void OnInitializeItem(Node& row, int wrapIndex, int first, int last);
    void OnChoose(const Client::FriendDataPtr& chosen);
    void OnSendClick();

    Bound<Node> root, btnClose, btnSend, objFriend;
    Bound<ScaleTween> ts;
    Bound<UIWrapContentHelper> wrapFriend;
    /// Why the list is empty, while it is.
    Bound<Label> labNoFriend;
    FIELDS(root, btnClose, btnSend, objFriend, ts, wrapFriend, labNoFriend)

    std::vector<Handle<UI_Cell_MallSendFriend>> listCell;
    std::vector<Client::FriendDataPtr> listFriends;
    Handle<UI_ShoppingCartWnd> _wnd;
    uint32_t sendRoleID = 0;
    bool isInit = false;
};

}  // namespace Modules::UI
