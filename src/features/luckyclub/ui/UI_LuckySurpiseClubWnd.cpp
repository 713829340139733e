// The lucky club's entrance: the roulette, the happy egg, and a feature still to come.

#include "commons/hud/HUDFunctions.h"
#include "commons/items/ui/UI_CommonCurrency.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/text/Localization.h"
#include "engine/ui/pointer/Listener.h"
#include "features/luckyclub/ClientLuckyClub.h"
#include "resources/update/PackageConfig.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/LittleRedPoint.h"
#include "ui/widgets/BackAndForthWindow.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

// Shows the lucky club's entrance window and registers the menu entry that opens it. Two buttons
// lead on to the roulette and the happy egg windows, and a third answers with a tip that its
// feature is not open yet. Clicks are wired once in InitWndOnAwake, and each show replays the
// opening animation. The window keeps no draw state of its own: the menu entry's hint and the red
// point on the roulette button both ask the lucky club client whether a free call is waiting, so
// the two agree.
class UI_LuckySurpiseClubWnd final : public UIPanelBase, public ILittleRedPointable {
    REFLECTED(UI_LuckySurpiseClubWnd, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;
    std::vector<LittleRedPoint> GetLittleRedPoint() override;
    bool HasWishBtnRedPoint() const;

private:
    void InitWndOnAwake() override;
    void OnLuckyTurningClick();
    void OnColoredEggsClick();
    void OnNotOpenClick();
    void OnBackClick();

    Bound<Node> btnLuckyTurning, btnColoredEggs, btnNotOpen;
    Bound<BackAndForthWindow> anim;
    Bound<UI_CommonCurrency> topCtrl;
    FIELDS(btnLuckyTurning, btnColoredEggs, btnNotOpen, anim, topCtrl)
};

WINDOW(UI_LuckySurpiseClubWnd, ui_lucky_surpise_club);

namespace {

/// From the middle of the lucky wheel's card to its top right corner.
constexpr Vec3 kLuckyWheelDotOffset{160, 200, 0};

// Both callbacks are lambdas, so the client modules are looked up when the menu calls them and not
// while this constant is being constructed at start-up.
const HUDEntry kWish =
    HUDEntry::Of(HUDIconEnum::hud_menu_wish, {.open = [] { UIManager::ShowUISync(UIFlag::ui_lucky_surpise_club); },
                                              .hint = [] { return Clients().CLClub().IsHaveFree(); }});

}  // namespace

void UI_LuckySurpiseClubWnd::InitWndOnAwake() {
    PATCHABLE(UI_LuckySurpiseClubWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(btnLuckyTurning, Bind(this, &UI_LuckySurpiseClubWnd::OnLuckyTurningClick));
    WhenClicked(btnColoredEggs, Bind(this, &UI_LuckySurpiseClubWnd::OnColoredEggsClick));
    WhenClicked(btnNotOpen, Bind(this, &UI_LuckySurpiseClubWnd::OnNotOpenClick));
    WhenClicked(topCtrl->BtnBack(), Bind(this, &UI_LuckySurpiseClubWnd::OnBackClick));
    // The button's parent is switched, not the button alone, so whatever else sits in that group
    // disappears with it when IosState is set. A button without a parent is left as it is.
    if (const Handle<Node> group = btnNotOpen->Parent()) group->SetActive(!PackageConfig::Current().IosState);
}

void UI_LuckySurpiseClubWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_LuckySurpiseClubWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    anim->Show();
}

void UI_LuckySurpiseClubWnd::OnLuckyTurningClick() {
    PATCHABLE(UI_LuckySurpiseClubWnd::OnLuckyTurningClick);
    UIManager::ShowUISync(UIFlag::ui_lucky_turning, UIID(), false, {}, UIFlag::none);
}

void UI_LuckySurpiseClubWnd::OnColoredEggsClick() {
    PATCHABLE(UI_LuckySurpiseClubWnd::OnColoredEggsClick);
    UIManager::ShowUISync(UIFlag::ui_happy_egg, UIID(), false, {}, UIFlag::none);
}

void UI_LuckySurpiseClubWnd::OnNotOpenClick() {
    PATCHABLE(UI_LuckySurpiseClubWnd::OnNotOpenClick);
    UIMessageMgr::ShowMessageTips(Localize("功能暂未开放"));
}

void UI_LuckySurpiseClubWnd::OnBackClick() {
    PATCHABLE(UI_LuckySurpiseClubWnd::OnBackClick);
    Close();
}

std::vector<LittleRedPoint> UI_LuckySurpiseClubWnd::GetLittleRedPoint() {
    PATCHABLE(UI_LuckySurpiseClubWnd::GetLittleRedPoint);
    // With no button bound there is nothing to anchor a dot to, and dereferencing it below would
    // fail.
    if (!btnLuckyTurning) return {};
    // The condition goes out as a callback instead of a value, so it can be evaluated again after
    // the free call is used.
    return {{*btnLuckyTurning, kLuckyWheelDotOffset, Bind(this, &UI_LuckySurpiseClubWnd::HasWishBtnRedPoint)}};
}

bool UI_LuckySurpiseClubWnd::HasWishBtnRedPoint() const {
    PATCHABLE(UI_LuckySurpiseClubWnd::HasWishBtnRedPoint);
    return Clients().CLClub().IsHaveFree();
}

}  // namespace Modules::UI
