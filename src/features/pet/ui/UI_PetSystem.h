/// The pet hub: the show pet turning in its picture, the pet-island ticket with what is left of it, the way to the
/// island, and the entries to the other pet windows.
#pragma once

#include "engine/scene/Routine.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
// Forward declarations are enough here, as the class holds these types only through Bound and
// Handle; the source file includes what it needs to call them.
class Label;
}
namespace Common {
class EffectCtrl;
class TextureCtrl;
class UI_LabelCountDown;
}  // namespace Common
namespace Modules {
class UIPet;
}

namespace Modules::UI {

class UIPetTextureCtrl;

class UI_PetSystem final : public UIPanelBase {
    REFLECTED(UI_PetSystem, UIPanelBase)

    static void Create();

    UI_PetSystem();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnDestroy() override;

    void ShowTicketCount();
    void RefreshTicketTime();
    // Started on show and stopped on hide through m_previewRoutine; it ends early when there is no
    // pet to show.
    Routine IEShowPetModel();
    void CheckOpenEggTips();
    void SetOpenEggTips();

    void OnClickOpenStorage();
    void OnClickOpenMall();
    void OnClickOpenExchange();
    void OnClickOpenWeiYang();
    void OnClickOpenFuDan();
    void OnClickOpenGongFang();
    void OnClickOpenPeiFang();
    void OnClickOpenTuJian();
    void OnClickGotuScene();
    void OnClickHelp();
    // Called from the island button when no stay runs, and again after a purchase.
    void UseTicketEnterScene();
    void OnBuyTicketCallback();
    void OnUseTicketRes();
    void OnRefreshTicket();

    Bound<Node> btnStorage, btnMall, btnExchange, btnWeiYang, btnFuDan, btnGongFang, btnPeiFang, btnTuJian,
        btnGoToScene, btnHelp, ticketRoot, openEggTips, noPetTips, dragTips;
    Bound<Label> lblCostumCount;
    Bound<UI_LabelCountDown> lblCountDown;
    Bound<TextureCtrl> ticketIcon;
    Bound<UIPetTextureCtrl> petTxCtrl;
    Bound<EffectCtrl> enterEffect;
    // Empty until the preview is ready, which is what IEShowPetModel waits for.
    Handle<UIPet> pet;
    // The last count read from the bag, refreshed before each use.
    uint32_t nowTicketCount = 0;
    // True while the incubation hint is up and its preference is unwritten.
    bool isOpenTips = false;
    RoutineHandle m_previewRoutine;
    // Every Bound member is listed here. The preview's pet and routine are not, as they exist only
    // while the window is shown.
    FIELDS(btnStorage, btnMall, btnExchange, btnWeiYang, btnFuDan, btnGongFang, btnPeiFang, btnTuJian, btnGoToScene,
           btnHelp, ticketRoot, openEggTips, noPetTips, dragTips, lblCostumCount, lblCountDown, ticketIcon, petTxCtrl, enterEffect,
           nowTicketCount, isOpenTips)
};

}  // namespace Modules::UI
