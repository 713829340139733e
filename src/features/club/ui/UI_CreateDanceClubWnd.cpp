/*
 * Serves both to found a club and to rename one, with isCreateClub choosing the price row, the
 * wording and the request. OnShow keeps a copy of the price row, and OnCreateClick checks the
 * player's currency against it before it sends the name. The window does not close on the click
 * but on the server's reply, which has its own event for each of the two uses.
 */
#include "features/club/ui/UI_CreateDanceClubWnd.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "features/club/ClientDanceClub.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// Keys of rows in the price table, not amounts; the amount is the row's f_Value.
constexpr uint32_t kCreatePrice = 2, kRenamePrice = 3;

}  // namespace

WINDOW(UI_CreateDanceClubWnd, ui_create_dance_club);

void UI_CreateDanceClubWnd::CreateWnd(bool isCreate) {
    PATCHABLE_STATIC(UI_CreateDanceClubWnd::CreateWnd, isCreate);
    UIManager::Show<UI_CreateDanceClubWnd>(isCreate);
}

void UI_CreateDanceClubWnd::InitWndOnAwake() {
    PATCHABLE(UI_CreateDanceClubWnd::InitWndOnAwake);
    WhenClicked(btnCreate, Bind(this, &UI_CreateDanceClubWnd::OnCreateClick));
    inputName->onSubmit.Add(Bind(this, &UI_CreateDanceClubWnd::OnNameSubmit));
}

void UI_CreateDanceClubWnd::Listen(Listening& on) {
    PATCHABLE(UI_CreateDanceClubWnd::Listen, on);
    on.Event<Event::CreateDanceClubResEventArgs>(Bind(this, &UI_CreateDanceClubWnd::OnCreateRes));
    on.Event<Event::RenameResEventArgs>(Bind(this, &UI_CreateDanceClubWnd::OnRenameRes));
}

void UI_CreateDanceClubWnd::OnShow(const bool* isCreate) {
    PATCHABLE(UI_CreateDanceClubWnd::OnShow, isCreate);
    if (!isCreate) return;
    isCreateClub = *isCreate;
    const auto row = Config_t_sundry_price::Instance()->GetConfig(isCreateClub ? kCreatePrice : kRenamePrice);
    // Copied because the click that needs the price comes long after this call. A missing row
    // leaves config empty, and OnCreateClick then sends nothing.
    config = row ? std::optional(*row) : std::nullopt;
    if (!config) return;
    spriteCurrency->SetSpriteName(
        Utility::Text::GetCurrencyIconNameByCurrencyType(static_cast<CurrencyType>(config->f_CurrencyType)));
    labPrice->SetText(config->f_Value);
    labTitle->SetText(Localize(isCreateClub ? "创建舞团" : "舞团改名"));
    labCreate->SetText(Localize(isCreateClub ? "确认创建" : "确认修改"));
}

void UI_CreateDanceClubWnd::OnNameSubmit() {
    PATCHABLE(UI_CreateDanceClubWnd::OnNameSubmit);
    // The stripped text goes back into the input, since OnCreateClick reads the name from there.
    inputName->SetText(StripMarkup(inputName->Text()));
}

void UI_CreateDanceClubWnd::OnCreateClick() {
    PATCHABLE(UI_CreateDanceClubWnd::OnCreateClick);
    const std::string name = inputName->Text();
    if (name.empty()) return UIMessageMgr::ShowMessageTips(Localize("您还未输入任何内容!"));
    // The table holds the price as text. A missing row and a text that is no number both end in an
    // empty price, so past the next check config is known to hold a row.
    const std::optional<uint32_t> price = config ? TryParse<uint32_t>(config->f_Value) : std::nullopt;
    if (!price) return;
    const auto currency = static_cast<CurrencyType>(config->f_CurrencyType);
    // Spares a request the player cannot pay for; nothing is deducted here.
    if (!Clients().CPlayer().Currencies().CheckCurrencyEnough(currency, *price)) {
        return UIMessageMgr::ShowMessageTips(Localize("货币不足!"));
    }
    Client::ClientDanceClub& club = Clients().CDanceClub();
    isCreateClub ? club.SendCreateDanceTroupe(name) : club.SendRename(name);
}

void UI_CreateDanceClubWnd::OnCreateRes() {
    PATCHABLE(UI_CreateDanceClubWnd::OnCreateRes);
    // Closing waits for this reply, so the typed name stays on screen while the request is under
    // way.
    Close();
    UIMessageMgr::ShowMessageTips(Localize("创建成功!"));
}

void UI_CreateDanceClubWnd::OnRenameRes() {
    PATCHABLE(UI_CreateDanceClubWnd::OnRenameRes);
    Close();
    UIMessageMgr::ShowMessageTips(Localize("改名成功!"));
}

}  // namespace Modules::UI
