/// Gives a member one of the club's posts, for a player who may assign posts.
#pragma once

#include "core/pool/MonoPool.h"
#include "features/club/DanceClubViews.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Sprite;
}

namespace Modules::UI {

// Declared ahead because the two classes refer to each other: a cell holds a handle to its window,
// and the window's click method takes a cell.
class UI_AssignPostWnd;

class UI_CellAssignPost final : public Component {
    REFLECTED(UI_CellAssignPost, Component)

    void ShowUI(uint32_t role, const Client::RedefineDanceTroupePostPtr& entry, Handle<UI_AssignPostWnd> owner);
    void SetSelectStatus(bool selected);
    uint32_t RoleId() const;
    uint32_t PostId() const;

private:
    void OnCellAssignClick();

    uint32_t roleId = 0;
    uint32_t postId = 0;
    // Set from the owner that ShowUI is given. It is left out of FIELDS, unlike the ids and the
    // bound parts around it.
    Handle<UI_AssignPostWnd> wnd;
    bool isInit = false;
    Bound<Sprite> spriteIcon;
    Bound<Label> labName;
    Bound<Node> spriteSelect;
    FIELDS(roleId, postId, isInit, spriteIcon, labName, spriteSelect)
};

class UI_AssignPostWnd final : public OpenedWith<DanceTroupeMemberPtr> {
    REFLECTED(UI_AssignPostWnd, OpenedWith<DanceTroupeMemberPtr>)

    static void CreateWnd(const DanceTroupeMemberPtr& member);

    // Two things can be empty here: the opening value itself, which comes as a pointer, and the
    // member it points at.
    void OnShow(const DanceTroupeMemberPtr* member) override;
    void OnHideWnd() override;
    // Public because a cell is a separate class; the cell comes as the argument, so its RoleId and
    // PostId can be read here.
    void OnCellAssignClick(UI_CellAssignPost& cell);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnAssignClick();
    void OnCloseClick();
    void OnAssignPostRes();

    DanceTroupeMemberPtr currMember;
    std::vector<Client::RedefineDanceTroupePostPtr> currPostList;
    /// The post chosen; 0 for none.
    uint32_t currSelect = 0;
    MonoPool<UI_CellAssignPost> pool;

    Bound<Node> grid, btnClose, btnAssign, btnMask;
    Bound<UI_CellAssignPost> cellAssign;
    FIELDS(currSelect, grid, btnClose, btnAssign, btnMask, cellAssign)
};

}  // namespace Modules::UI
