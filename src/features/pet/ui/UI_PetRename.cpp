/*
 * Runs the window in which a pet is renamed for a price. The price is read once when the window
 * awakes, while each showing loads the pet's name and the remaining cool-down. Text passes through
 * the same cleaning on submit and on confirmation. Confirming checks the cool-down, then the
 * currency, and only then sends the request and closes the window.
 */
#include "features/pet/ui/UI_PetRename.h"

#include <cmath>

#include "character/pet/ClientPetData.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_sensitive.h"
#include "data/tables/Config_t_sundry_price.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "features/pet/ClientPet.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/CountDownLabels.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// The row of the sundry prices that a pet's new name costs.
constexpr uint32_t kRenamePriceRow = 4;

}  // namespace

WINDOW(UI_PetRename, ui_pet_rename);

void UI_PetRename::CreateWnd(uint8_t id) {
    PATCHABLE_STATIC(UI_PetRename::CreateWnd, id);
    UIManager::Show<UI_PetRename>(id);
}

std::string UI_PetRename::CleanName(std::string name) {
    PATCHABLE_STATIC(UI_PetRename::CleanName, name);
    // Markup goes first, so that a word broken up by tags is whole again when the sensitive words
    // are looked for.
    std::string text = StripMarkup(name);
    std::string found;
    Config_t_sensitive::Instance()->IsContainSensitiveWords(text, found);
    return text;
}

void UI_PetRename::InitWndOnAwake() {
    PATCHABLE(UI_PetRename::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_PetRename::OnCloseClick));
    WhenClicked(btnMask, Bind(this, &UI_PetRename::OnCloseClick));
    WhenClicked(btnCancel, Bind(this, &UI_PetRename::OnCloseClick));
    WhenClicked(btnOk, Bind(this, &UI_PetRename::OnOkClick));
    inputName->onSubmit.Add(Bind(this, &UI_PetRename::OnInputNameSubmit));
    // The amount is stored as text; one that does not parse counts as 0. Without the row, the
    // defaults of the class stay: pet coins and a price of 0.
    if (const auto price = Config_t_sundry_price::Instance()->GetConfig(kRenamePriceRow)) {
        currencyType = static_cast<CurrencyType>(price->f_CurrencyType);
        currencyCount = TryParse<uint32_t>(price->f_Value).value_or(0);
    } else {
        Log::Error("pet rename: the sundry prices have no row {}", kRenamePriceRow);
    }
    // Hiding the node does more than tidy the display: OnOkClick takes its active state as the
    // sign that the cool-down still runs.
    countDown->onFinished = Bind(this, [this] { countDown->GetNode().SetActive(false); });
}

void UI_PetRename::OnShow(const uint8_t* id) {
    PATCHABLE(UI_PetRename::OnShow, id);
    // Opened without an ID, the window falls back to pet 0; if no data is found for the ID, the
    // input keeps its earlier text.
    petID = id ? *id : 0;
    labCount->SetText(std::to_string(currencyCount));
    spriteIcon->SetSpriteName(Utility::Text::GetCurrencyIconNameByCurrencyType(currencyType));
    if (const Client::ClientPetDataPtr pet = Clients().CPet().GetPetData(petID)) {
        inputName->SetPlaceholder(pet->ConfigData().f_SpriteName());
        inputName->SetText(pet->Name());
    }
    // The time is a static member, so one cool-down covers all pets: renaming one delays the next
    // rename of another.
    const double left = double{Client::ClientPet::PetNextRenameTime} - Time::Now();
    const bool coolingDown = left > 0;
    countDown->GetNode().SetActive(coolingDown);
    // Rounded down to whole seconds: 89.7 left is shown as 89.
    if (coolingDown) countDown->Show("{0:D2}:{1:D2}", std::floor(left), false);
}

void UI_PetRename::OnCloseClick() {
    PATCHABLE(UI_PetRename::OnCloseClick);
    Close();
}

void UI_PetRename::OnInputNameSubmit() {
    PATCHABLE(UI_PetRename::OnInputNameSubmit);
    inputName->SetText(CleanName(inputName->Text()));
}

// A name typed without submitting it is cleaned here as well, so that no markup and no sensitive word is sent.
void UI_PetRename::OnOkClick() {
    PATCHABLE(UI_PetRename::OnOkClick);
    if (countDown->GetNode().IsActiveSelf()) return UIMessageMgr::ShowMessageTips(Localize("改名时间冷却中"));
    const std::string name = CleanName(inputName->Text());
    // Comes before sending, and a shortage leaves the window open with the typed name still in the
    // field.
    if (!Clients().CPlayer().Currencies().CheckCurrencyEnoughAndTurnBuy(currencyType, currencyCount)) return;
    Clients().CPet().SendMsgPetRename(petID, name);
    // Closes as soon as the request is sent, without waiting for an answer.
    Close();
}

}  // namespace Modules::UI
