/*
 * Builds the main screen's top bar from two panels, the player's plate and the currency bar, and
 * labels it with the current city and line. OnCreate wires the two switch buttons and the event,
 * while Init loads the panels and writes the labels for the first time. When the server's line
 * information arrives, the line label is written again.
 */
#include "features/hud/HUDTopMenu.h"

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/hud/HUDCurrencyBar.h"
#include "features/hud/ClientHUD.h"
#include "features/hud/HUDPlayerInfo.h"
#include "features/login/ClientLogin.h"
#include "features/login/LoginEvents.h"
#include "features/login/ui/UI_SwitchLineWnd.h"
#include "scene/RoomView.h"
#include "types/RoomTypes.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// Gold, points and gems.
const std::vector<uint32_t> kCurrencyItems{1, 2, 3};

}  // namespace

REFLECT(HUDTopMenu);

void HUDTopMenu::OnCreate() {
    PATCHABLE(HUDTopMenu::OnCreate);
    WhenClicked(ChangeLine, Bind(this, [] { UI_SwitchLineWnd::CreateWnd(); }));
    WhenClicked(ChangeCity, Bind(this, [] { UIManager::ShowUISync(UIFlag::ui_switch_city, SwitchCityType::Main); }));
    Events().Subscribe<GetServerLinesInfoResEventArgs>(Bind(this, &HUDTopMenu::OnGetServerLinesRes));
}

void HUDTopMenu::Init() {
    PATCHABLE(HUDTopMenu::Init);
    // The layout stretches the bar from side to side along the window's top edge, on every screen shape.
    if (const Handle<Node> panel = Clients().CHUD().AddPanel("ui_main_player_info", *PlayerInfoRoot)) {
        PlayerInfoPanel = panel->GetComponent<HUDPlayerInfo>();
        // This wires the plate's buttons. The plate fills in its own data on its first frame.
        PlayerInfoPanel->Init();
    }
    // If either panel can't be added, its part is skipped and the rest of the bar is still set up.
    if (const Handle<Node> panel = Clients().CHUD().AddPanel("top_currency_bar", *CurrencyBarRoot)) {
        CurrencyBarPanel = panel->GetComponent<HUDCurrencyBar>();
        CurrencyBarPanel->Init(kCurrencyItems);
    }
    // Written here alone, so the label keeps the room number that was current when Init ran.
    CityLabel->SetText(Utility::Text::Format(Localize("City{0}"), CurrentRoom().RoomNumb()));
    ShowLine();
}

void HUDTopMenu::SetState(bool state) {
    PATCHABLE(HUDTopMenu::SetState, state);
    GetNode().SetActive(state);
}

void HUDTopMenu::OnGetServerLinesRes() {
    PATCHABLE(HUDTopMenu::OnGetServerLinesRes);
    ShowLine();
}

void HUDTopMenu::ShowLine() {
    PATCHABLE(HUDTopMenu::ShowLine);
    LineLabel->SetText(Utility::Text::Format(Localize("Line{0}"), Clients().CLogin().CurrentLine() + 1));
}

}  // namespace Modules::UI
