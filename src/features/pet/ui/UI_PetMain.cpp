#include "features/pet/ui/UI_PetMain.h"

#include "commons/hud/HUDFunctions.h"
#include "core/script/Patchable.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// The pet window that a pet window replaces, none for the hub.
UIFlag ReplacedBy(UIFlag shown) {
    switch (shown) {
        case UIFlag::ui_pet_cultivate:
        case UIFlag::ui_pet_incubation:
        case UIFlag::ui_pet_recipe:
        case UIFlag::ui_pet_work:
        case UIFlag::ui_pet_handbook: return UIFlag::ui_pet_system;
        case UIFlag::ui_pet_ascension: return UIFlag::ui_pet_cultivate;
        default: return UIFlag::none;
    }
}

/// The frame's title names the pet window that shows, as the button to it does.
std::string_view TitleOf(UIFlag shown) {
    switch (shown) {
        case UIFlag::ui_pet_cultivate: return "喂养";
        case UIFlag::ui_pet_incubation: return "孵蛋";
        case UIFlag::ui_pet_recipe: return "配方";
        case UIFlag::ui_pet_work: return "工坊";
        case UIFlag::ui_pet_handbook: return "图鉴";
        case UIFlag::ui_pet_ascension: return "升级进阶";
        default: return "幻宠";
    }
}

bool IsHosted(UIFlag flag) {
    return flag == UIFlag::ui_pet_system || ReplacedBy(flag) != UIFlag::none;
}

const HUDEntry kPetEntry =
    HUDEntry::Of(HUDIconEnum::hud_menu_pet, {.open = [] { UI_PetMain::Create(UIFlag::ui_pet_system, false); }});

}  // namespace

WINDOW(UI_PetMain, ui_pet_main);

void UI_PetMain::Create(UIFlag showUI, bool onlyShow) {
    PATCHABLE_STATIC(UI_PetMain::Create, showUI, onlyShow);
    if (!UIPanelBase::IsDeclared(showUI)) return UIMessageMgr::ShowSystemUnopenedMsgTip();
    if (UIManager::ContainsShowing(UIFlag::ui_pet_main)) {
        if (const Handle<UIPanelBase> shown = UIManager::GetUIWnd(UIFlag::ui_pet_main)) {
            return static_cast<UI_PetMain&>(*shown).ChangeWnd(showUI);
        }
    }
    UIManager::Show<UI_PetMain>(UIPetMainExtend{showUI, onlyShow});
}

void UI_PetMain::OpenBeside(UIFlag flag, std::any data) {
    PATCHABLE_STATIC(UI_PetMain::OpenBeside, flag, data);
    if (!UIPanelBase::IsDeclared(flag)) return UIMessageMgr::ShowSystemUnopenedMsgTip();
    UIManager::ShowUISync(flag, std::move(data));
}

void UI_PetMain::InitWndOnAwake() {
    PATCHABLE(UI_PetMain::InitWndOnAwake);
    WhenClicked(btnBack, Bind(this, &UI_PetMain::OnClickBack));
}

void UI_PetMain::OnShow(const UIPetMainExtend* data) {
    PATCHABLE(UI_PetMain::OnShow, data);
    const UIPetMainExtend opening = data ? *data : UIPetMainExtend{};
    nowUI = opening.showUI;
    onlyShow = opening.onlyShow;
    ShowNowUI();
}

void UI_PetMain::ChangeWnd(UIFlag ui) {
    PATCHABLE(UI_PetMain::ChangeWnd, ui);
    if (ui == nowUI) return;
    // One page shows at a time: the one that showed gives way, whichever page the new one replaces.
    if (IsHosted(nowUI)) UIManager::HideUIWnd(nowUI);
    nowUI = ui;
    ShowNowUI();
}

// The pet windows open by flag, each with no data.
void UI_PetMain::ShowNowUI() {
    PATCHABLE(UI_PetMain::ShowNowUI);
    if (!IsHosted(nowUI)) return;
    if (const UIFlag replaced = ReplacedBy(nowUI); replaced != UIFlag::none) UIManager::HideUIWnd(replaced);
    labTitle->SetText(Localize(TitleOf(nowUI)));
    UIManager::ShowUISync(nowUI);
}

void UI_PetMain::OnClickBack() {
    PATCHABLE(UI_PetMain::OnClickBack);
    if (nowUI == UIFlag::none) return;
    UIManager::HideUIWnd(nowUI);
    switch (nowUI) {
        case UIFlag::ui_pet_system: return Close();
        case UIFlag::ui_pet_ascension: return ChangeWnd(UIFlag::ui_pet_cultivate);
        default: break;
    }
    if (ReplacedBy(nowUI) != UIFlag::ui_pet_system) return;
    if (onlyShow) return Close();
    ChangeWnd(UIFlag::ui_pet_system);
}

}  // namespace Modules::UI
