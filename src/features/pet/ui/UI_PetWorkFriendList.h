/// The friends whose workshops the player may visit, in the workshop window: online friends first, the latest made
/// first among equals, each with a button that asks for that friend's workshops.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "features/friend/FriendData.h"

namespace Engine {
class Label;
}
namespace Common {
class UIWrapContentHelper;
}
namespace Modules::UI {

class UI_AvatarIcon;

class UI_Cell_WorkFriend final : public Component {
    REFLECTED(UI_Cell_WorkFriend, Component)

    void Show(const Client::FriendDataPtr& data);
    void Hide();

private:
    void OnCreate() override;
    void OnClickGo();

    Client::FriendDataPtr friendData;

    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> lblName;
    Bound<Node> btnGo;
    FIELDS(avatarIcon, lblName, btnGo)
};

class UI_PetWorkFriendList final : public Component {
    REFLECTED(UI_PetWorkFriendList, Component)

    void Show();
    void Hide();
    /// Online before offline; among equals the friend made later first.
    static void SortFriends(std::vector<Client::FriendDataPtr>& friends);

private:
    void OnCreate() override;
    void OnInitializeItem(UI_Cell_WorkFriend& cell, int index);

    std::vector<Client::FriendDataPtr> friendList;

    Bound<Node> root, btnClose;
    Bound<UIWrapContentHelper> warpContent;
    FIELDS(root, btnClose, warpContent)
};

}  // namespace Modules::UI
