/// A party room's row in the lobby: its owner, name, number, head count, language, tags, and whether it takes gifts
/// or has a password. A tap enters it.
#pragma once

#include "engine/scene/Component.h"
#include "features/room/RoomRecords.h"

namespace Engine {
class Label;
}

namespace Modules::UI {

class UI_AvatarIcon;
class UI_ChooseRoomWnd;

class UI_Cell_Party final : public Component {
    REFLECTED(UI_Cell_Party, Component)

    /// The first hall has a background of its own.
    static constexpr int32_t kHallScene = 60001;

    /// The two tags that a declaration "{0}_{1}" names; -1 for none, and 0 and 1 where it says nothing.
    static std::pair<int32_t, int32_t> TagsOf(const std::string& declaration);
    /// "" for an index that names no tag.
    static std::string GetRoomTagName(int32_t index);

    void ShowUI(const RoomBriefInfo& room, UI_ChooseRoomWnd& lobby);
    void HideUI();

private:
    void OnCreate() override;
    void OnClickRow();
    void ShowTags(std::pair<int32_t, int32_t> tags);

    Handle<UI_ChooseRoomWnd> wnd;
    bool isFull = false;
    uint32_t roomID = 0;

    Bound<Node> bg1, bg2, rewardTag, lockRoot;
    /// The mark before the tags' names, shown while there is a name to show.
    Bound<Node> tagMark;
    Bound<Label> lblLanguage, lblRoomNumb, lblPlayerNumb, lblRoomName, lblTag1, lblTag2;
    Bound<UI_AvatarIcon> avatarIcon;
    FIELDS(isFull, roomID, bg1, bg2, rewardTag, lockRoot, tagMark, lblLanguage, lblRoomNumb, lblPlayerNumb, lblRoomName,
           lblTag1, lblTag2, avatarIcon)
};

}  // namespace Modules::UI
