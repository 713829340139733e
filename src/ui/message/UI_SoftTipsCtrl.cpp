/*
 * Shows a text by activating the root and filling the label, and hides it when the mask is
 * clicked; a second `Show` simply replaces the text in place.
 */
#include "ui/message/UI_SoftTipsCtrl.h"

#include "core/script/Patchable.h"
#include "engine/ui/pointer/Listener.h"

namespace Modules::UI {

REFLECT(UI_SoftTipsCtrl);

void UI_SoftTipsCtrl::OnCreate() {
    PATCHABLE(UI_SoftTipsCtrl::OnCreate);
    WhenClicked(btnMask, Bind(this, &UI_SoftTipsCtrl::Hide));
}

void UI_SoftTipsCtrl::Show(const std::string& text) {
    PATCHABLE(UI_SoftTipsCtrl::Show, text);
    root->SetActive(true);
    labTips->SetText(text);
}

void UI_SoftTipsCtrl::Hide() {
    PATCHABLE(UI_SoftTipsCtrl::Hide);
    root->SetActive(false);
}

}  // namespace Modules::UI
