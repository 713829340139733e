#include "features/room/ui/UI_Cell_Party.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/settings/LanguageSetting.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/room/ui/UI_ChooseRoomWnd.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::UI {
namespace {

constexpr int32_t kTagCount = 6;

/// A part that is not a number reads as 0, as the other clients read it.
int32_t TagIn(std::string_view part) {
    return TryParse<int32_t>(part).value_or(0);
}

}  // namespace

REFLECT(UI_Cell_Party);

std::pair<int32_t, int32_t> UI_Cell_Party::TagsOf(const std::string& declaration) {
    PATCHABLE_STATIC(UI_Cell_Party::TagsOf, declaration);
    std::pair<int32_t, int32_t> tags{0, 1};
    const size_t split = declaration.find('_');
    tags.first = TagIn(std::string_view(declaration).substr(0, split));
    if (split != std::string::npos) {
        const std::string_view rest = std::string_view(declaration).substr(split + 1);
        tags.second = TagIn(rest.substr(0, rest.find('_')));
    }
    return tags;
}

std::string UI_Cell_Party::GetRoomTagName(int32_t index) {
    PATCHABLE_STATIC(UI_Cell_Party::GetRoomTagName, index);
    if (index < 0 || index >= kTagCount) return "";
    return Localize("RoomTagName" + std::to_string(index));
}

void UI_Cell_Party::OnCreate() {
    PATCHABLE(UI_Cell_Party::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_Party::OnClickRow));
}

void UI_Cell_Party::ShowUI(const RoomBriefInfo& room, UI_ChooseRoomWnd& lobby) {
    PATCHABLE(UI_Cell_Party::ShowUI, room, lobby);
    GetNode().SetActive(true);
    wnd = lobby;
    rewardTag->SetActive(room.m_bOpenGift);
    lockRoot->SetActive(room.m_bHasPwd);
    lblLanguage->SetText(LanguageSetting::GetLocalizedName(room.m_nLanguage));
    lblRoomNumb->SetText(std::to_string(room.m_nID));
    lblPlayerNumb->SetText(Utility::Text::Format("{0}/{1}", room.m_nCurCount, room.m_nCapacity));
    lblRoomName->SetText(Literal(room.m_strName));
    if (room.m_OwnerBaseInfo.m_nRoleID != 0) {
        avatarIcon->ShowIcon(room.m_OwnerBaseInfo.m_nRoleID, room.m_OwnerBaseInfo.m_nHeadPhoto,
                             room.m_OwnerBaseInfo.m_nHeadFrame);
    } else {
        avatarIcon->HideIcon();
    }
    isFull = room.m_nCurCount == room.m_nCapacity && !LocalRole::IsSelf(room.m_OwnerBaseInfo.m_nRoleID);
    roomID = room.m_nID;
    bg1->SetActive(room.m_nScene == kHallScene);
    bg2->SetActive(room.m_nScene != kHallScene);
    const auto [first, second] = TagsOf(room.m_strRoomDec);
    ShowTag(*lblTag1, first);
    ShowTag(*lblTag2, second);
}

void UI_Cell_Party::ShowTag(Label& label, int32_t tag) {
    PATCHABLE(UI_Cell_Party::ShowTag, label, tag);
    label.GetNode().SetActive(tag >= 0);
    if (tag >= 0) label.SetText(GetRoomTagName(tag));
}

void UI_Cell_Party::HideUI() {
    PATCHABLE(UI_Cell_Party::HideUI);
    GetNode().SetActive(false);
}

void UI_Cell_Party::OnClickRow() {
    PATCHABLE(UI_Cell_Party::OnClickRow);
    if (isFull) return UIMessageMgr::ShowMessageTips(Localize("房间人数已满"));
    if (wnd) wnd->EnterRoom(roomID, "");
}

}  // namespace Modules::UI
