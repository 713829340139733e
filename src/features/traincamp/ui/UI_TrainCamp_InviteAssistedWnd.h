/// The friends who may assist in a training song, one of whom goes into the slot that was tapped.
#pragma once

#include "engine/ui/Label.h"
#include "features/friend/FriendData.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class UIWrapContentHelper;
}

namespace Modules::UI {

class UI_AvatarIcon;

// What the window is opened with. The friends are held through their FriendDataPtr, and an entry
// may be null, in which case its cell is hidden.
struct InviteAssistedData {
    std::vector<Client::FriendDataPtr> friendList;
    // Passed back unchanged with the choice; the picker itself never interprets it.
    int32_t chooseIndex = 0;
    /// Takes the chosen role id and the slot.
    Action<uint32_t, int32_t> OnChooseAssistedCallback;
};

// One row of the list, reused for different friends as it scrolls. It knows only a role id and a
// handler, not the window.
class UI_Cell_InviteAssisted final : public Component {
    REFLECTED(UI_Cell_InviteAssisted, Component)

    void Show(const Client::ClientFriendData& data, Action<uint32_t> handler);
    void Hide();

private:
    void OnCreate() override;
    void OnClickChoose();

    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> lblName;
    Bound<Label> lblRoleType;
    Bound<Label> lblLevel;
    Bound<Label> lblScore;
    FIELDS(avatarIcon, lblName, lblRoleType, lblLevel, lblScore)

    uint32_t id = 0;
    // Empty while the cell is hidden, and a tap then does nothing.
    Action<uint32_t> wndHandler;
};

class UI_TrainCamp_InviteAssistedWnd final : public OpenedWith<InviteAssistedData> {
    REFLECTED(UI_TrainCamp_InviteAssistedWnd, OpenedWith<InviteAssistedData>)

    static void Create(const std::vector<Client::FriendDataPtr>& candidates, int32_t slot,
                       Action<uint32_t, int32_t> callback);

    void OnShow(const InviteAssistedData* data) override;
    void OnHideWnd() override;
    void OnChooseRole(uint32_t roleID);

private:
    void InitWndOnAwake() override;
    void OnCellLoaded();
    void Refresh();
    void OnInitializeItem(Node& cell, int wrapIndex, int first, int last);
    void OnClickClose();

    Bound<Node> btnClose;
    Bound<Node> btnMask;
    Bound<Common::UIWrapContentHelper> warpContent;
    FIELDS(btnClose, btnMask, warpContent)

    UITemplateAssetBundleItem cellAsset{"ui_cell_invite_assisted"};
    // The prepared rows, kept across openings so that OnHideWnd can reach them all.
    std::vector<Handle<UI_Cell_InviteAssisted>> cellList;
    // The window's own copy, valid from OnShow until OnHideWnd empties it.
    InviteAssistedData inviteData;
};

}  // namespace Modules::UI
