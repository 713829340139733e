/*
 * Asks for a dance name in a small window and hands the cleaned text to the caller's callback.
 * CreateWnd packs the starting name and the callback into an Extend, which OnShow copies and
 * OnClickOK uses. Submitting the field only cleans it in place; confirming cleans it, closes the
 * window and then calls back.
 */
#include "features/party/ui/UI_EditShowDancingNameWnd.h"

#include "core/script/Patchable.h"
#include "engine/text/Localization.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "features/room/ui/RoomLooks.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

WINDOW(UI_EditShowDancingNameWnd, ui_edit_show_dancing_name);

void UI_EditShowDancingNameWnd::CreateWnd(std::string name, Action<std::string> callback) {
    PATCHABLE_STATIC(UI_EditShowDancingNameWnd::CreateWnd, name, callback);
    UIManager::Show<UI_EditShowDancingNameWnd>(Extend{std::move(name), std::move(callback)});
}

std::string UI_EditShowDancingNameWnd::CleanName(std::string_view typed) {
    PATCHABLE_STATIC(UI_EditShowDancingNameWnd::CleanName, typed);
    return RoomLooks::MaskedPlainName(typed);
}

void UI_EditShowDancingNameWnd::InitWndOnAwake() {
    PATCHABLE(UI_EditShowDancingNameWnd::InitWndOnAwake);
    for (const Handle<Node>& button : {btnClose, btnMask, btnCanncel})
        WhenClicked(button, Bind(this, &UI_EditShowDancingNameWnd::Close));
    WhenClicked(btnOK, Bind(this, &UI_EditShowDancingNameWnd::OnClickOK));
    inputName->onSubmit.Add(Bind(this, &UI_EditShowDancingNameWnd::OnSubmit));
}

void UI_EditShowDancingNameWnd::OnShow(const Extend* opening) {
    PATCHABLE(UI_EditShowDancingNameWnd::OnShow, opening);
    // Opened without data, the window starts with a blank name and no callback, so nothing is left
    // over from an earlier opening.
    extend = opening ? *opening : Extend{};
    inputName->SetPlaceholder(Localize("输入舞蹈名称"));
    inputName->SetText(extend.name);
}

void UI_EditShowDancingNameWnd::OnSubmit() {
    PATCHABLE(UI_EditShowDancingNameWnd::OnSubmit);
    inputName->SetText(CleanName(inputName->Text()));
}

void UI_EditShowDancingNameWnd::OnClickOK() {
    PATCHABLE(UI_EditShowDancingNameWnd::OnClickOK);
    // Confirming may come without a submit, so the field is cleaned first and then read back.
    OnSubmit();
    const std::string name = inputName->Text();
    // A name that cleaning leaves empty keeps the window open, and the callback is not called.
    if (name.empty()) return;
    // Copied first: the action may open other windows, and this one closes whatever it does.
    const Action<std::string> callback = extend.callback;
    Close();
    if (callback) callback(name);
}

}  // namespace Modules::UI
