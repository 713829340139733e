/*
 * Lets the player write a love letter to one addressee and sends it. CreateWnd hands over the
 * addressee, OnShow keeps it and empties the input, and OnSendClick cleans and checks the text
 * before the family system sends it. Sending does not close the window; the response event does.
 * Both the Enter key and the send button pass the text through Cleaned, so what is sent has been
 * cleaned either way.
 */
#include "features/family/ui/UI_CpConfessionWnd.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_popular_config.h"
#include "data/tables/Config_t_sensitive.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "features/family/ClientFamily.h"
#include "features/family/FamilyEvents.h"
#include "features/friend/ClientFriend.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// What a letter may hold: no markup, and no word that may not be written.
std::string Cleaned(std::string_view text) {
    // Markup goes first, so that a word split by tags is whole again when the word check sees it.
    std::string cleaned = StripMarkup(text);
    std::string word;
    // Called for what it does to `cleaned`; neither its result nor the word it reports is used.
    Config_t_sensitive::Instance()->IsContainSensitiveWords(cleaned, word);
    return cleaned;
}

}  // namespace

WINDOW(UI_CpConfessionWnd, ui_cp_confession);

void UI_CpConfessionWnd::CreateWnd(uint32_t roleId, const std::string& playerName) {
    PATCHABLE_STATIC(UI_CpConfessionWnd::CreateWnd, roleId, playerName);
    if (roleId == 0) return;
    UIManager::Show<UI_CpConfessionWnd>(CpConfessionData{roleId, playerName});
}

void UI_CpConfessionWnd::InitWndOnAwake() {
    PATCHABLE(UI_CpConfessionWnd::InitWndOnAwake);
    WhenClicked(btnMask, Bind(this, &UI_CpConfessionWnd::Close));
    WhenClicked(btnCancel, Bind(this, &UI_CpConfessionWnd::Close));
    WhenClicked(btnSend, Bind(this, &UI_CpConfessionWnd::OnSendClick));
    contentLen = Config_t_popular_config::Instance()->First().f_LoveMessageLength;
    // This limits typing only. Cleaning can change the text afterwards, and OnSendClick measures
    // it again.
    inputContent->limit = int(contentLen);
    // Submitting is the Enter key; the send button cleans the letter for itself.
    inputContent->submitsOnLeave = false;
    inputContent->onSubmit.Add(Bind(this, &UI_CpConfessionWnd::OnContentSubmit));
}

void UI_CpConfessionWnd::Listen(Listening& on) {
    PATCHABLE(UI_CpConfessionWnd::Listen, on);
    on.Event<Event::SendLoveMessageResEventArgs>(Bind(this, &UI_CpConfessionWnd::OnSendLoveMessageRes));
}

void UI_CpConfessionWnd::OnShow(const CpConfessionData* data) {
    PATCHABLE(UI_CpConfessionWnd::OnShow, data);
    // A show without data keeps the earlier addressee; before any data has come, the name is empty
    // and OnSendClick does nothing.
    if (data) Data = *data;
    const std::string name = Data ? Literal(Data->roleName) : std::string();
    labPrompt->SetText(Utility::Text::FormatLocalized("您正在对{0}进行表白", name) + "\n" + Localize("请填写表白内容"));
    inputContent->SetText("");
}

void UI_CpConfessionWnd::OnContentSubmit() {
    PATCHABLE(UI_CpConfessionWnd::OnContentSubmit);
    inputContent->SetText(Cleaned(inputContent->Text()));
}

void UI_CpConfessionWnd::OnSendClick() {
    PATCHABLE(UI_CpConfessionWnd::OnSendClick);
    if (!Data) return;
    // Pressing send without leaving the input first cleans the letter too.
    const std::string text = Cleaned(inputContent->Text());
    // The cleaned text is put back so the player sees exactly what is sent or refused. The checks
    // below use it too, so a letter of nothing but markup counts as empty.
    inputContent->SetText(text);
    if (text.empty()) return UIMessageMgr::ShowMessageTips(Localize("您还未输入任何内容"));
    // size() counts bytes, not characters: a letter of 20 Chinese characters in UTF-8 measures 60
    // here.
    if (text.size() > contentLen) return UIMessageMgr::ShowMessageTips(Localize("输入内容过长"));
    if (Clients().CFriend().IsInBlackList(Data->roleId))
        return UIMessageMgr::ShowMessageTips(Localize("对方在您的屏蔽名单内，无法表白"));
    Clients().CFamily().SendSendLoveMessage(Data->roleId, text);
}

// The letter stays in the input until this response arrives, so the player still has the text
// while waiting.
void UI_CpConfessionWnd::OnSendLoveMessageRes() {
    PATCHABLE(UI_CpConfessionWnd::OnSendLoveMessageRes);
    UIMessageMgr::ShowMessageTips(Localize("表白成功，等待对方回应。"));
    Close();
}

}  // namespace Modules::UI
