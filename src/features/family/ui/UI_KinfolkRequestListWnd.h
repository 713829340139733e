/// The invitations into family relations that wait for the player, newest first, to accept or refuse.
#pragma once

#include "core/pool/MonoPool.h"
#include "features/family/KinfolkMessages.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::Event {
struct ReplyKinfolkInviteResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_AvatarIcon;
class UI_KinfolkRequestListWnd;

class UI_CellKinfolkRequest final : public Component {
    REFLECTED(UI_CellKinfolkRequest, Component)

    void Show(const KinfolkInvite& invite, Handle<UI_KinfolkRequestListWnd> wnd);
    /// Hides the cell when its invitation comes from that role.
    void RefreshRequest(uint32_t roleId);
    void Hide();
    std::optional<KinfolkInvite> Invite() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnAllowClick();
    void OnRefuseClick();
    /// The inviter has since ended the friendship: the invitation is void, and its cell goes.
    void DropVoidInvitation();

    std::optional<KinfolkInvite> invite;
    Handle<UI_KinfolkRequestListWnd> wnd;

    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> labTips;
    Bound<Node> btnRefuse, btnAllow;
    FIELDS(avatarIcon, labTips, btnRefuse, btnAllow)
};

class UI_KinfolkRequestListWnd final : public UIPanelBase {
    REFLECTED(UI_KinfolkRequestListWnd, UIPanelBase)

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;
    /// Lays the shown cells out again.
    void Reposition();

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void RefreshRoots();
    void OnReplyKinfolkInviteRes(const Event::ReplyKinfolkInviteResEventArgs& event);
    void OnBatchRefuseKinfolkInviteRes();
    void OnBatchRefuseClick();

    std::vector<KinfolkInvite> inviteList;
    MonoPool<UI_CellKinfolkRequest> pool;

    Bound<Node> btnMask, btnBatchRefuse, cellRoot, noRequestRoot, grid;
    Bound<UI_CellKinfolkRequest> cellRequest;
    FIELDS(btnMask, btnBatchRefuse, cellRoot, noRequestRoot, grid, cellRequest)
};

}  // namespace Modules::UI
