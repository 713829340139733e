/// The friend tab of the social window: the friends, online ones first and the newest friendships first, with what
/// can be done for each, and the ways to the waiting applications and the blacklist.
#pragma once

#include "features/friend/FriendData.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Common {
class UIWrapContentHelper;
}  // namespace Common

namespace Modules::Event {
struct FriendRemoveResEventArgs;
struct SendFriendGoldResEventArgs;
struct UpdateFriendStateEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_AvatarIcon;
class UI_Kinfolk_Icon;

class UI_Cell_SocialFriend final : public Component {
    REFLECTED(UI_Cell_SocialFriend, Component)

    class IHandler {
    public:
        virtual void SendFriendGift(uint32_t roleId) = 0;
        virtual void SendFriendPresent(uint32_t roleId) = 0;
        virtual void GoChat(const PlayerBaseInfo& player) = 0;
        virtual void DeleteFriend(uint32_t roleId, const std::string& name) = 0;
        virtual void FriendTraceRoom(uint32_t roleId) = 0;

    protected:
        ~IHandler() = default;
    };

    /// `owner` is the handler; the cell calls it only while it exists.
    void Show(Client::FriendDataPtr data, Handle<Component> owner, IHandler* handler, int32_t today);
    void Hide();
    /// For the cell that shows that friend.
    void RefreshFriendState(uint32_t roleId);
    void RefreshSendGoldBtn(uint32_t roleId, int32_t today);

    uint32_t roleId = 0;

private:
    void OnCreate() override;
    IHandler* Handler() const;
    void ShowKinfolkBadge();

    Client::FriendDataPtr friendData;
    Handle<Component> handlerOwner;
    IHandler* wndHandler = nullptr;
    Handle<UI_Kinfolk_Icon> kinfolkIcon;

    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> lblName, lblPos, labOffLineTime;
    Bound<Node> btnSendGift, btnSendPresent, btnChat, btnDelete, btnTraceRoom, kinfolkIconRoot;
    FIELDS(roleId, avatarIcon, lblName, lblPos, labOffLineTime, btnSendGift, btnSendPresent, btnChat, btnDelete,
           btnTraceRoom, kinfolkIconRoot)
};

/// One line of the friend list.
class UI_Cell_SocialFriendRow final : public Component {
    REFLECTED(UI_Cell_SocialFriendRow, Component)

    /// Shows the friends from `first` on.
    void Init(int first, const std::vector<Client::FriendDataPtr>& list, Handle<Component> owner,
              UI_Cell_SocialFriend::IHandler* handler, int32_t today);
    void RefreshSendGoldBtn(uint32_t roleId, int32_t today);
    void RefreshFriendState(uint32_t roleId);

private:
    std::vector<Handle<UI_Cell_SocialFriend>> arrayItems;
    FIELDS(arrayItems)
};

class UI_Social_FriendView final : public Component, public UI_Cell_SocialFriend::IHandler {
    REFLECTED(UI_Social_FriendView, Component)

    void Show();
    void Hide();
    /// While the social window shows, whichever tab is chosen.
    void RegisterMessage();
    void RemoveMessage();

    void SendFriendGift(uint32_t roleId) override;
    void SendFriendPresent(uint32_t roleId) override;
    void GoChat(const PlayerBaseInfo& player) override;
    void DeleteFriend(uint32_t roleId, const std::string& name) override;
    void FriendTraceRoom(uint32_t roleId) override;

private:
    void OnCreate() override;

    void OnRowsLoaded();
    void RefreshFriendList();
    void OnInitItem(Node& row, int wrapIndex, int first, int last);
    void OnClickBtnRequest();
    void OnRequestWndClose();
    void OnClickBtnBlackList();
    void OnFriendRemoveRes(const Event::FriendRemoveResEventArgs& event);
    void OnSendFriendGoldRes(const Event::SendFriendGoldResEventArgs& event);
    void OnUpdateFriendState(const Event::UpdateFriendStateEventArgs& event);

    std::vector<Client::FriendDataPtr> friendList;
    UITemplateAssetBundleItem cellAsset{"friend_cell_row"};
    std::vector<Handle<UI_Cell_SocialFriendRow>> cellRowList;
    /// The server second at which today began, taken as the view shows.
    int32_t todayTime = 0;

    Lifespan m_listening;

    Bound<Node> btnRequestView, btnBlackList, viewRoot;
    Bound<UIWrapContentHelper> warpContent;
    FIELDS(todayTime, btnRequestView, btnBlackList, viewRoot, warpContent)
};

}  // namespace Modules::UI
