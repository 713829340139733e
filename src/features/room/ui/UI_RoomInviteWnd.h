/// Lists the friends and the free players who can be invited into the room.
#pragma once

#include "features/room/ClientRoom.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
class UI_TagManager;
class UIWrapContentHelper;
}  // namespace Common

namespace Modules::UI {

class UI_AvatarIcon;
class UI_Kinfolk_Icon;

/// The local player's kin bond with an invitee, shown by an icon beside his name.
struct InviteeKinship {
    uint32_t roleID = 0;
    uint8_t relationType = 0;
    uint8_t level = 0;
};

/// The family says, as the program starts, which invitees are the local player's kin; until then none is.
void AnswerInviteeKinship(std::optional<InviteeKinship> (*answer)(uint32_t roleID));

class UI_Cell_InvitePlayer final : public Component {
    REFLECTED(UI_Cell_InvitePlayer, Component)

    /// `handler` hears the role id of the player to invite.
    void Show(const InviteeInfo& player, Action<uint32_t> handler);
    void Hide();
    /// The button is hidden for a player who is in the room, or has just been invited.
    void RefreshInviteState();

private:
    void OnCreate() override;

    std::optional<InviteeInfo> inviteInfo;
    Action<uint32_t> viewHandler;
    /// The player's relation with this one, when they are kin.
    Handle<UI_Kinfolk_Icon> kinfolkIcon;

    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Node> spInvite, kinfolkIconRoot;
    Bound<Label> lblName, lblLevel;
    FIELDS(avatarIcon, spInvite, kinfolkIconRoot, lblName, lblLevel)
};

class UI_Cell_InvitePlayerRow final : public Component {
    REFLECTED(UI_Cell_InvitePlayerRow, Component)

    /// Shows the players from that index on.
    void Init(size_t first, const std::vector<InviteeInfo>& players, const Action<uint32_t>& handler);
    void RefreshInviteState();

private:
    std::vector<Handle<UI_Cell_InvitePlayer>> arrayItems;
    FIELDS(arrayItems)
};

class UI_RoomInviteWnd final : public UIPanelBase {
    REFLECTED(UI_RoomInviteWnd, UIPanelBase)

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

private:
    using InviteType = Client::ClientRoom::InviteType;

    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnCellLoaded();
    void OnTagChooseHandle(int index);
    void OnGetInvitePlayerListRes(const GetInvitePlayerListEventArgs& event);
    void RefreshCellUI();
    void OnInitializeItem(Node& row, int wrapIndex, int first, int last);
    void OnInvitePlayer(uint32_t roleID);

    struct TabList {
        std::vector<InviteeInfo>* players = nullptr;
        bool* isFetched = nullptr;
    };
    /// The list of the chosen tab and whether it has been fetched; both null for a tab that lists nobody.
    TabList FetchedList();

    InviteType inviteType = InviteType::Friend;
    /// Each list is fetched once in a showing.
    std::vector<InviteeInfo> inviteFriendList, inviteFreeList;
    bool isGetFriendList = false;
    bool isGetFreePlayerList = false;
    std::vector<InviteeInfo> currentList;
    UITemplateAssetBundleItem cellAsset{"ui_cell_room_invite_row"};
    std::vector<Handle<UI_Cell_InvitePlayerRow>> cellRowList;

    Bound<Node> btnMask;
    Bound<UI_TagManager> tagManager;
    Bound<UIWrapContentHelper> warpContent;
    FIELDS(inviteType, isGetFriendList, isGetFreePlayerList, btnMask, tagManager, warpContent)
};

}  // namespace Modules::UI
