/// The applications that wait for the player, to accept or refuse one by one or all at once, and the switch that
/// stops new ones.
#pragma once

#include "features/friend/FriendData.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Label;
class Toggle;
}  // namespace Engine

namespace Common {
class UIWrapContentHelper;
}  // namespace Common

namespace Modules::Event {
struct FriendRequestResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

struct CloseOtherPlayerWndEventArgs;

class UI_AvatarIcon;

class UI_Cell_SocialRequest final : public Component {
    REFLECTED(UI_Cell_SocialRequest, Component)

    class IHandler {
    public:
        virtual void SendAccept(uint32_t roleId) = 0;
        virtual void SendRefuse(uint32_t roleId) = 0;
        virtual void OpenPlayerInfo(uint32_t roleId) = 0;

    protected:
        ~IHandler() = default;
    };

    void Show(Client::FriendDataPtr data, Handle<Component> owner, IHandler* handler);
    void Hide();

private:
    void OnCreate() override;
    IHandler* Handler() const;

    Client::FriendDataPtr applicant;
    Handle<Component> handlerOwner;
    IHandler* wndHandler = nullptr;

    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> lblName;
    Bound<Node> btnAccept, btnRefuse;
    FIELDS(avatarIcon, lblName, btnAccept, btnRefuse)
};

/// Opened with what to do on closing once an application has been accepted.
class UI_SocialRequestWnd final : public OpenedWith<Action<>>, public UI_Cell_SocialRequest::IHandler {
    REFLECTED(UI_SocialRequestWnd, OpenedWith<Action<>>)

    static void Create(Action<> closeCallback);

    void OnShow(const Action<>* closeCallback) override;
    void OnHideWnd() override;

    void SendAccept(uint32_t roleId) override;
    void SendRefuse(uint32_t roleId) override;
    void OpenPlayerInfo(uint32_t roleId) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnCellLoaded();
    void OnInitItem(Node& cell, int wrapIndex, int first, int last);
    void OnClickClose();
    void OnFriendRequestRes(const Event::FriendRequestResEventArgs& event);
    /// Shows the applications as they stand now, keeping the scroll position.
    void RefreshList();
    void OnCloseOtherPlayerWnd(const CloseOtherPlayerWndEventArgs& event);

    std::vector<Client::FriendDataPtr> friendList;
    UITemplateAssetBundleItem cellAsset{"friend_request_cell"};
    std::vector<Handle<UI_Cell_SocialRequest>> cellList;
    /// Once an application has been accepted while this window exists.
    bool isAddFriend = false;
    Action<> closeCallback;

    Bound<Node> btnClose, btnMask, btNlgnoreAll;
    Bound<Toggle> toggleNotAccepted;
    Bound<UIWrapContentHelper> warpContent;
    FIELDS(isAddFriend, btnClose, btnMask, btNlgnoreAll, toggleNotAccepted, warpContent)
};

}  // namespace Modules::UI
