/*
 * Edits the name, password, tags and language of a party room. OnShowWnd loads the current values,
 * and the tag and language handlers then change only the window's own copies. OnClickChange
 * compares those copies with the room and sends them together if something differs, so closing the
 * window any other way drops the edits. Dissolving the room is a separate path: the player
 * confirms it, and the window closes when the event for it arrives.
 */
#include "features/party/ui/UI_ChangePartyRoomInfoWnd.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/settings/LanguageSetting.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "features/party/ClientParty.h"
#include "features/party/PartyEvents.h"
#include "features/room/ClientRoom.h"
#include "features/room/ui/RoomLooks.h"
#include "features/room/ui/UI_Cell_Party.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// Used only to check the layout; the window works with however many tags it finds.
constexpr size_t kTagCount = 6;

}  // namespace

WINDOW(UI_ChangePartyRoomInfoWnd, ui_change_party_info);

void UI_ChangePartyRoomInfoWnd::Create() {
    PATCHABLE_STATIC(UI_ChangePartyRoomInfoWnd::Create);
    UIManager::ShowUISync(UIFlag::ui_change_party_info);
}

UI_Cell_RoomTag::Choice UI_ChangePartyRoomInfoWnd::TagsOf(const std::string& declaration) {
    PATCHABLE_STATIC(UI_ChangePartyRoomInfoWnd::TagsOf, declaration);
    // The lobby reads a missing second tag as tag 1; here it is an empty slot.
    auto [first, second] = UI_Cell_Party::TagsOf(declaration);
    // For "2" the lobby's reading is 2 and 1, and the 1 is replaced here by -1, so that a tag
    // nobody chose is not shown as chosen or sent back.
    if (declaration.find('_') == std::string::npos) second = -1;
    UI_Cell_RoomTag::Choice choice{.tagIndex1 = first, .tagIndex2 = second};
    // False only when the first slot is filled and the second is empty. For "2" it is false; with
    // both slots filled, or both empty, it is true.
    choice.isFirstTag = !(first >= 0 && second < 0);
    return choice;
}

// Markup goes first, even markup that removing markup leaves behind, so that a word split by a tag is masked too.
std::string UI_ChangePartyRoomInfoWnd::NameToSend(std::string_view typed) {
    PATCHABLE_STATIC(UI_ChangePartyRoomInfoWnd::NameToSend, typed);
    const std::string name = RoomLooks::MaskedPlainName(typed);
    // A name made up of nothing but markup ends up empty as well, and gets the default name in the
    // player's language.
    return name.empty() ? Localize("一起来派对吧") : name;
}

void UI_ChangePartyRoomInfoWnd::InitWndOnAwake() {
    PATCHABLE(UI_ChangePartyRoomInfoWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_ChangePartyRoomInfoWnd::OnClickClose));
    WhenClicked(btnMask, Bind(this, &UI_ChangePartyRoomInfoWnd::OnClickClose));
    WhenClicked(btnOK, Bind(this, &UI_ChangePartyRoomInfoWnd::OnClickChange));
    WhenClicked(btnLanguage, Bind(this, &UI_ChangePartyRoomInfoWnd::OnClickOpenLanguage));
    WhenClicked(btnDestroy, Bind(this, &UI_ChangePartyRoomInfoWnd::OnClickDestroyRoom));
    languageList = LanguageSetting::GetLanguages();
    languageNameList.clear();
    // The two lists run in parallel: the pop-up list shows the names and answers with an index,
    // which is then used on languageList. Sorting or filtering one without the other would pick
    // the wrong language.
    for (const uint8_t language : languageList) languageNameList.push_back(LanguageSetting::GetLocalizedName(language));
    roomTagArrag.clear();
    // The tags keep the order of the layout's children, and OnShowWnd passes that position as the
    // tag's number. Reordering the children therefore changes which number each tag stands for.
    for (Node* child : roomTagRoot->Children()) {
        if (const auto tag = child->GetComponent<UI_Cell_RoomTag>()) roomTagArrag.push_back(tag);
    }
    if (roomTagArrag.size() != kTagCount) {
        Log::Error("UI_ChangePartyRoomInfoWnd, the layout has {} tags", roomTagArrag.size());
    }
}

void UI_ChangePartyRoomInfoWnd::Listen(Listening& on) {
    PATCHABLE(UI_ChangePartyRoomInfoWnd::Listen, on);
    on.Event<DestroyPartyRoomResEventArgs>(Bind(this, [this] { Close(); }));
}

void UI_ChangePartyRoomInfoWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ChangePartyRoomInfoWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    const Client::ClientRoomData& room = Clients().CRoom().CurrRoomData();
    const auto& party = Clients().CParty().PartyRoomInfo();
    // OnClickChange compares with this same shown form of the name, not with the stored one.
    inputName->SetText(RoomLooks::ShownRoomName(room.RoomName()));
    inputPwd->SetText(room.RoomPwd());

    languagePop->InitContent(languageNameList, this);
    languagePop->Hide();
    // Without a party the fields still get values to show, but OnClickChange will send nothing.
    currentLanguage = party ? party->language : LanguageSetting::CurrentLanguage();
    lblNowLanguage->SetText(LanguageSetting::GetLocalizedName(currentLanguage));

    // An empty declaration has no separator, so its second slot is empty.
    tags = TagsOf(party ? party->strDeclaration : "");
    for (size_t i = 0; i < roomTagArrag.size(); ++i)
        roomTagArrag[i]->Show(static_cast<int32_t>(i), tags.tagIndex1, tags.tagIndex2, this);
}

void UI_ChangePartyRoomInfoWnd::OnClickChooseTag(int32_t index) {
    PATCHABLE(UI_ChangePartyRoomInfoWnd::OnClickChooseTag, index);
    tags.Tap(index);
    // Each tag is refreshed from the new pair, not just the tapped one, since a tap can affect how
    // another tag is drawn.
    for (const auto& tag : roomTagArrag) tag->RefreshChoose(tags.tagIndex1, tags.tagIndex2);
}

void UI_ChangePartyRoomInfoWnd::OnClickOpenLanguage() {
    PATCHABLE(UI_ChangePartyRoomInfoWnd::OnClickOpenLanguage);
    const auto found = std::ranges::find(languageList, currentLanguage);
    // The list opens at the current language. If that language is not among those offered, it
    // stays closed.
    if (found != languageList.end()) languagePop->Show(static_cast<int>(found - languageList.begin()));
}

void UI_ChangePartyRoomInfoWnd::OnPopListSelectedCallback(int index, const std::string& content) {
    PATCHABLE(UI_ChangePartyRoomInfoWnd::OnPopListSelectedCallback, index, content);
    // The index is checked before use, and one outside the list leaves the language as it was. The
    // choice is kept in the window until the player confirms.
    if (index < 0 || index >= std::ssize(languageList)) return;
    currentLanguage = languageList[index];
    lblNowLanguage->SetText(LanguageSetting::GetLocalizedName(currentLanguage));
}

void UI_ChangePartyRoomInfoWnd::OnClickChange() {
    PATCHABLE(UI_ChangePartyRoomInfoWnd::OnClickChange);
    const auto& party = Clients().CParty().PartyRoomInfo();
    // The party is read again at the click, as it may have gone since the window opened.
    if (!party) {
        Log::Warning("UI_ChangePartyRoomInfoWnd, not in a party room");
        return Close();
    }
    // The server's clock is signed; the next allowed time is not.
    const int64_t now = Clients().CPlayer().Clock().SavedServerTime();
    // With a next allowed time of 1000, a click at 999 is refused and one at 1000 passes. The
    // refusal returns before Close, so the edits stay on screen, and it comes before the
    // comparison below, so it also meets a player who changed nothing.
    if (now < static_cast<int64_t>(party->nextChangeRoomInfoTime)) {
        return UIMessageMgr::ShowMessageTips(Localize("修改房间信息过于频繁，请稍后再试"));
    }
    const Client::ClientRoomData& room = Clients().CRoom().CurrRoomData();
    const std::string name = NameToSend(inputName->Text());
    const std::string password = inputPwd->Text();
    const std::string declaration = tags.Declaration();
    // The name is compared after masking and the default have been applied, so an edit that comes
    // out as the same name is no change. One difference is enough to send all four values.
    const bool unchanged = name == RoomLooks::ShownRoomName(room.RoomName()) && password == room.RoomPwd() &&
                           declaration == party->strDeclaration && currentLanguage == party->language;
    if (!unchanged) Clients().CParty().SendMsgOnChangePartyInfo(name, password, declaration, currentLanguage);
    // Closes at once, without waiting for the server's answer.
    Close();
}

void UI_ChangePartyRoomInfoWnd::OnClickDestroyRoom() {
    PATCHABLE(UI_ChangePartyRoomInfoWnd::OnClickDestroyRoom);
    // Only asks: the request goes out from the OK handler, and this window stays open until Listen
    // hears the event.
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("是否解散该房间？"),
                                         Bind(this, [] { Clients().CParty().SendMsgDestroyPartyRoom(); }));
}

void UI_ChangePartyRoomInfoWnd::OnClickClose() {
    PATCHABLE(UI_ChangePartyRoomInfoWnd::OnClickClose);
    Close();
}

}  // namespace Modules::UI
