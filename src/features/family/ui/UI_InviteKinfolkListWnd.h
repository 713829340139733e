/// The friends whom the player may invite into a family relation; a friend who is kinfolk already shows how the
/// player addresses them.
#pragma once

#include "resources/loaders/UILoaders.h"
#include "types/PlayerBaseInfo.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class UIWrapContentHelper;
}  // namespace Common

namespace Modules::UI {

class UI_AvatarIcon;

// One friend in a row. Show and Hide are called again and again on the same object as the row is
// reused.
class UI_CellInviteKinfolk final : public Component {
    REFLECTED(UI_CellInviteKinfolk, Component)

    void Show(const PlayerBaseInfo& friendRecord);
    void Hide();

private:
    void OnInviteClick();

    // Set by the first Show, once the button is bound.
    bool isInit = false;
    // A copy of the friend shown, passed on when the button is clicked; empty while the cell is
    // hidden.
    std::optional<PlayerBaseInfo> friendData;

    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> labName, labCall;
    Bound<Node> btnInvite;
    FIELDS(isInit, avatarIcon, labName, labCall, btnInvite)
};

// One reusable line of the list, showing as many friends as it has cells.
class UI_CellInviteKinfolkRow final : public Component {
    REFLECTED(UI_CellInviteKinfolkRow, Component)

    /// Shows the friends from that index on.
    void Init(size_t first, const std::vector<PlayerBaseInfo>& friends);

private:
    // Their number sets how many friends a row takes; Init hides those left over.
    std::vector<Handle<UI_CellInviteKinfolk>> arrayItems;
    FIELDS(arrayItems)
};

class UI_InviteKinfolkListWnd final : public OpenedWith<std::vector<PlayerBaseInfo>> {
    REFLECTED(UI_InviteKinfolkListWnd, OpenedWith<std::vector<PlayerBaseInfo>>)

    static void CreateWnd(std::vector<PlayerBaseInfo> friendList);

    void OnShow(const std::vector<PlayerBaseInfo>* friends) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnCellLoaded();
    void OnInitializeItem(Node& row, int wrapIndex, int first, int last);
    void OnFriendRemoved();

    // The window's own copy, which the rows are filled from. Change it together with a ShowItems
    // or RefreshItems call, or the list keeps the old count.
    std::vector<PlayerBaseInfo> friendList;
    // Indexed by the list's `wrapIndex`, not by friend; empty until the row template has loaded.
    std::vector<Handle<UI_CellInviteKinfolkRow>> cellRowList;
    UITemplateAssetBundleItem cellAsset{"invite_kinfolk_row"};

    Bound<Node> btnMask;
    Bound<UIWrapContentHelper> warpContent;
    FIELDS(btnMask, warpContent)
};

}  // namespace Modules::UI
