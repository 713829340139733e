/// The blacklisted players, each with a way off the list, and how full the list is.
#pragma once

#include "types/PlayerBaseInfo.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Common {
class UIWrapContentHelper;
}  // namespace Common

namespace Modules::Event {
struct RemoveBlackListResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_AvatarIcon;

class UI_Cell_SocialBlackList final : public Component {
    REFLECTED(UI_Cell_SocialBlackList, Component)

    class IHandler {
    public:
        virtual void RemoveBlackList(uint32_t roleId) = 0;

    protected:
        // Protected and not virtual, so a cell cannot delete its handler through this interface.
        ~IHandler() = default;
    };

    // The window passes itself twice: as a handle, which can be tested later, and as the interface
    // that takes the calls.
    void Show(const PlayerBaseInfo& player, Handle<Component> owner, IHandler* handler);
    void Hide();

private:
    void OnCreate() override;

    // Empty while the row shows nobody. It is a copy, so it stays whole when the window refills
    // blackList.
    std::optional<PlayerBaseInfo> playerData;
    Handle<Component> handlerOwner;
    // Not owned. It may be used only while handlerOwner tests true; Show sets both and Hide clears
    // both.
    IHandler* wndHandler = nullptr;

    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> lblName;
    Bound<Node> btnRemove;
    FIELDS(avatarIcon, lblName, btnRemove)
};

class UI_SocialBlackListWnd final : public UIPanelBase, public UI_Cell_SocialBlackList::IHandler {
    REFLECTED(UI_SocialBlackListWnd, UIPanelBase)

    static void Create();

    void OnShowWnd(const UIWndData& data) override;
    void RemoveBlackList(uint32_t roleId) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnInitItem(Node& cell, int wrapIndex, int first, int last);
    void OnRemoveBlackListRes(const Event::RemoveBlackListResEventArgs& event);
    void ShowList(bool fromTheTop);

    // OnInitItem indexes this copy, so the count given to the list widget must be its size.
    std::vector<PlayerBaseInfo> blackList;
    // In the order PrepareRows gave them, which is what wrapIndex counts by.
    std::vector<Handle<UI_Cell_SocialBlackList>> cellList;
    /// The capacity read as the window showed.
    int maxBlackListCount = 0;

    Bound<Node> btnClose, btnMask, emptyTips;
    Bound<Label> lblTitle;
    Bound<UIWrapContentHelper> warpContent;
    FIELDS(maxBlackListCount, btnClose, btnMask, emptyTips, lblTitle, warpContent)
};

}  // namespace Modules::UI
