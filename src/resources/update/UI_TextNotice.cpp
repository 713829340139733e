/*
 * Puts up a hidden board, asks the web service for a notice in the player's language, and shows
 * the board once a usable one arrives. Create replaces the earlier board, OnCreate sends the
 * request, and OnAnswer either fills in the texts or destroys the board.
 */
#include "resources/update/UI_TextNotice.h"

#include <nlohmann/json.hpp>

#include "core/script/Patchable.h"
#include "core/settings/LanguageSetting.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "resources/update/NoticeBoard.h"

namespace Modules::UI {
namespace {

std::string TextOf(const Json& notice, const char* member) {
    return notice.contains(member) && notice[member].is_string() ? notice[member].get<std::string>() : "";
}

/// The service's editors write a line break as a backslash and an n.
std::string WithLineBreaks(std::string text) {
    constexpr std::string_view kMark = "\\n";
    // The search resumes where the replacement stands; a line feed cannot match the mark, so each
    // pass moves on.
    for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at)) {
        text.replace(at, kMark.size(), "\n");
    }
    return text;
}

}  // namespace

REFLECT(UI_TextNotice);

Handle<UI_TextNotice> UI_TextNotice::Create() {
    PATCHABLE_STATIC(UI_TextNotice::Create);
    // Must come first: OnCreate points s_instance at the new board, and a later Destroy would take
    // that one down.
    Destroy();
    return PutUpNotice<UI_TextNotice>("Prefabs/Windows/ui_txt_notice");
}

void UI_TextNotice::Destroy() {
    PATCHABLE_STATIC(UI_TextNotice::Destroy);
    if (s_instance) s_instance->GetNode().Destroy();
}

void UI_TextNotice::OnCreate() {
    PATCHABLE(UI_TextNotice::OnCreate);
    s_instance = this;
    root->SetActive(false);
    WhenClicked(btnClose, Bind(this, [] { Destroy(); }));
    WebServer::Instance()->Post(kNoticePage, "getnoticecontent",
                                {{"lang", LanguageSetting::CurrentLanguage()}, {"md5", "0"}},
                                Bind(this, &UI_TextNotice::OnAnswer));
}

void UI_TextNotice::OnAnswer(const WebServer::Reply& reply) {
    PATCHABLE(UI_TextNotice::OnAnswer, reply);
    // Without a notice the service answers "none", which is no JSON either.
    const Json notice = Json::parse(reply.Text(), nullptr, false);
    // Parsing without exceptions gives a discarded value for bad text, which is no object, so the
    // second test covers that too.
    if (!reply.Succeeded() || !notice.is_object()) return Destroy();
    root->SetActive(true);
    lblTitle->SetText(TextOf(notice, "titleup"));
    lblContent->SetText(WithLineBreaks(TextOf(notice, "content")));
}

}  // namespace Modules::UI
