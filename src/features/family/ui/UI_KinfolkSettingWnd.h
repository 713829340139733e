/// Choosing the kinfolk shown beside the player's name in scenes, or none.
#pragma once

#include "core/pool/MonoPool.h"
#include "features/family/KinfolkInfo.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Modules::UI {

class UI_AvatarIcon;

class UI_CellKinfolkSet final : public Component {
    REFLECTED(UI_CellKinfolkSet, Component)

    struct IHandler {
        virtual ~IHandler() = default;
        virtual void OnCellKinfolkSetClick(UI_CellKinfolkSet& cell) = 0;
    };

    /// A cell of the kinfolk shown starts selected.
    void Show(Client::KinfolkInfoPtr record, uint32_t displayedRoleId, Handle<Component> handler);
    void SetState(bool on);
    void Hide();
    const Client::KinfolkInfoPtr& Info() const;

private:
    void OnClick();

    bool isInit = false;
    Client::KinfolkInfoPtr info;
    Handle<Component> handler;

    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> labtips;
    Bound<Node> spriteSelect;
    FIELDS(isInit, avatarIcon, labtips, spriteSelect)
};

class UI_KinfolkSettingWnd final : public UIPanelBase, public UI_CellKinfolkSet::IHandler {
    REFLECTED(UI_KinfolkSettingWnd, UIPanelBase)

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;
    void OnCellKinfolkSetClick(UI_CellKinfolkSet& cell) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnSetClick();
    void OnDisplayKinfolkSettingRes();

    /// 0 shows nobody.
    uint32_t currSetRoleId = 0;
    /// By role, never by cell: cells go back to the pool.
    uint32_t currSetCell = 0;
    MonoPool<UI_CellKinfolkSet> pool;

    Bound<Node> btnMask, btnSetKinfolk, grid, cellRoot, noKinfoRoot;
    Bound<UI_CellKinfolkSet> cellSet;
    FIELDS(currSetRoleId, currSetCell, btnMask, btnSetKinfolk, grid, cellRoot, noKinfoRoot, cellSet)
};

}  // namespace Modules::UI
