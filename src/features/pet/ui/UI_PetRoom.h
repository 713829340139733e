/// The pet island's panel: the room number, the chat and top-right panels of the main screen, the currencies, the
/// entries to the pet windows, the room switch and the way out. It puts the player out once the ticket's stay ends.
#pragma once

#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
}
namespace Common {
class Timer;
}
namespace Modules::UI {
class HUDCurrencyBar;
}

namespace Modules::UI {

class UI_PetRoom final : public UIPanelBase {
    REFLECTED(UI_PetRoom, UIPanelBase)

    static void Create();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnEndTime();
    void OnPhotoWndChange(UIFlag window, bool isShown);
    void OnCloseClick();
    void OnQuitRoomOk();
    void OnChangeRoomClick();
    void OnClickOpenStorage();
    void OnClickOpenMall();
    void OnClickOpenExchange();
    void OnClickOpenWeiYang();
    void OnClickOpenFuDan();
    void OnClickOpenGongFang();
    void OnClickOpenPeiFang();
    void OnClickOpenTuJian();
    void OnClickHelp();
    void StopEndTimer();

    Bound<Node> btnHelp, uiRoot, topRightRoot, ChatRoot, btnClose, btnStorage, btnMall, btnExchange, btnWeiYang,
        btnFuDan, btnGongFang, btnPeiFang, btnTuJian, btnChangeRoom;
    Bound<Label> labRoomNum;
    Bound<HUDCurrencyBar> currencyBar;
    Handle<Common::Timer> endTimer;
    FIELDS(btnHelp, uiRoot, topRightRoot, ChatRoot, btnClose, btnStorage, btnMall, btnExchange, btnWeiYang, btnFuDan,
           btnGongFang, btnPeiFang, btnTuJian, btnChangeRoom, labRoomNum, currencyBar)
};

}  // namespace Modules::UI
