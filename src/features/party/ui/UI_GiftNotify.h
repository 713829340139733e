/// The banner that announces gifts sent in party rooms across the server, one after another.
#pragma once

#include "engine/scene/Routine.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
}
namespace Common {
class TextureCtrl;
}

namespace Modules::UI {

class UI_AvatarIcon;

class UI_GiftNotify final : public UIPanelBase {
    REFLECTED(UI_GiftNotify, UIPanelBase)

    static constexpr double kShowSeconds = 4;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr double kLeaveSeconds = 0.4;

    static void Create();

    /// The next announcement, or the window closes when none waits.
    void ShowOne();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

private:
    void OnShowTimer();
    void OnRootHide();

    // Both are stopped on hiding, so that nothing takes an announcement that nobody would see.
    RoutineHandle showTimer;
    RoutineHandle leaveTimer;

    Bound<Node> root;
    Bound<Label> lblRoomName, lblRoomNumb, lblSenderName, lblGiftName, lblReceiverName, lblGiftCount;
    Bound<UI_AvatarIcon> senderIcon, receiverIcon;
    Bound<TextureCtrl> txGiftIcon;
    FIELDS(root, lblRoomName, lblRoomNumb, lblSenderName, lblGiftName, lblReceiverName, lblGiftCount, senderIcon,
           receiverIcon, txGiftIcon)
};

}  // namespace Modules::UI
