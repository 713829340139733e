/*
 * Shows one party room as a row of the lobby's list and enters that room on a click. `ShowUI`
 * copies what the click needs, the room's number, its fullness and the window, so the row keeps no
 * reference to the room record. The room's declaration text is parsed into two tag numbers by
 * `TagsOf`, which `ShowTags` turns into names, dropping those out of range.
 */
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
#include "features/room/ui/RoomLooks.h"
#include "features/room/ui/UI_ChooseRoomWnd.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::UI {
namespace {

// Valid tags run from 0 to 5.
constexpr int32_t kTagCount = 6;

/// A part that is not a number reads as 0, as the other clients read it.
int32_t TagIn(std::string_view part) {
    return TryParse<int32_t>(part).value_or(0);
}

}  // namespace

REFLECT(UI_Cell_Party);

std::pair<int32_t, int32_t> UI_Cell_Party::TagsOf(const std::string& declaration) {
    PATCHABLE_STATIC(UI_Cell_Party::TagsOf, declaration);
    // The second tag stays 1 when the text has no underscore: "3" gives 3 and 1.
    std::pair<int32_t, int32_t> tags{0, 1};
    const size_t split = declaration.find('_');
    // Without an underscore `split` is `npos`, and the substring is the whole text.
    tags.first = TagIn(std::string_view(declaration).substr(0, split));
    if (split != std::string::npos) {
        const std::string_view rest = std::string_view(declaration).substr(split + 1);
        // Anything after a second underscore is ignored: "2_5_9" gives 2 and 5.
        tags.second = TagIn(rest.substr(0, rest.find('_')));
    }
    return tags;
}

std::string UI_Cell_Party::GetRoomTagName(int32_t index) {
    PATCHABLE_STATIC(UI_Cell_Party::GetRoomTagName, index);
    // The empty name tells `ShowTags` to leave the tag out.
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
    // The name comes from another player, so it is shown literally and not read as markup.
    lblRoomName->SetText(Literal(RoomLooks::ShownRoomName(room.m_strName)));
    if (room.m_OwnerBaseInfo.m_nRoleID != 0) {
        avatarIcon->ShowIcon(room.m_OwnerBaseInfo.m_nRoleID, room.m_OwnerBaseInfo.m_nHeadPhoto,
                             room.m_OwnerBaseInfo.m_nHeadFrame);
    } else {
        avatarIcon->HideIcon();
    }
    // The owner is never held back by a full room: at 8 of 8 the row refuses everyone else.
    isFull = room.m_nCurCount == room.m_nCapacity && !LocalRole::IsSelf(room.m_OwnerBaseInfo.m_nRoleID);
    roomID = room.m_nID;
    bg1->SetActive(room.m_nScene == kHallScene);
    bg2->SetActive(room.m_nScene != kHallScene);
    ShowTags(TagsOf(room.m_strRoomDec));
}

void UI_Cell_Party::ShowTags(std::pair<int32_t, int32_t> tags) {
    PATCHABLE(UI_Cell_Party::ShowTags, tags);
    // The names stand in order from the mark on, so that a host who emptied the first slot has no gap before the
    // second, and a host who chose none leaves no mark with nothing to name.
    std::vector<std::string> names;
    // Tags -1 and 3 leave one name, which goes into the first label while the second is hidden.
    for (const int32_t tag : {tags.first, tags.second}) {
        if (std::string name = GetRoomTagName(tag); !name.empty()) names.push_back(std::move(name));
    }
    const std::array<Label*, 2> labels{lblTag1.Get(), lblTag2.Get()};
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i]->GetNode().SetActive(i < names.size());
        if (i < names.size()) labels[i]->SetText(names[i]);
    }
    tagMark->SetActive(!names.empty());
}

void UI_Cell_Party::HideUI() {
    PATCHABLE(UI_Cell_Party::HideUI);
    GetNode().SetActive(false);
}

void UI_Cell_Party::OnClickRow() {
    PATCHABLE(UI_Cell_Party::OnClickRow);
    // The fullness is that of the last `ShowUI`, not a fresh count.
    if (isFull) return UIMessageMgr::ShowMessageTips(Localize("房间人数已满"));
    if (wnd) wnd->EnterRoom(roomID, "");
}

}  // namespace Modules::UI
