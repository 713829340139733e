/*
 * Draws one waiting room on a lobby card and enters that room on a tap. ShowUI fills the card and
 * keeps what later calls need: the room's ID, the started flag and the lobby itself. It leaves the
 * seats to ShowPlaces, which also works out whether the room is full. OnUpdate then follows the
 * started flag to scroll the arrows, and OnClickCard uses the rest to refuse or enter.
 */
#include "features/room/ui/UI_Cell_Room.h"

#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/room/ui/RoomLooks.h"
#include "features/room/ui/UI_ChooseRoomWnd.h"
#include "types/DanceTypes.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::UI {
namespace {

constexpr float kArrowStep = 0.01f;
// A whole number of picture widths, so with a repeating texture the return to 0 shows no jump. At
// 0.01 per update it comes after about 2000 updates.
constexpr float kArrowRun = 20;

const char* PlateOf(DanceDifficultyLevel difficulty) {
    switch (difficulty) {
        case DanceDifficultyLevel::Easy: return "easy_bottom";
        case DanceDifficultyLevel::Normal: return "normal_bottom";
        case DanceDifficultyLevel::Hard: return "difficult_bottom";
        default: return "random_bottom";
    }
}

bool IsTaken(SexType place) {
    return place == SexType::Boy || place == SexType::Girl;
}

// A taken place gets the lit head of its own sex. Any other value counts as empty and gets the
// grey head of `whenEmpty`.
const char* HeadOf(SexType place, SexType whenEmpty) {
    if (IsTaken(place)) return place == SexType::Girl ? "gril_light" : "boy_light";
    return whenEmpty == SexType::Girl ? "gril_grey" : "boy_grey";
}

}  // namespace

REFLECT(UI_Cell_Room);

void UI_Cell_Room::OnCreate() {
    PATCHABLE(UI_Cell_Room::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_Room::OnClickCard));
    for (SexType& sex : randomSexList) sex = Random::Shared().Range(0, 2) == 0 ? SexType::Girl : SexType::Boy;
}

void UI_Cell_Room::ShowUI(const RoomBriefInfo& room, UI_ChooseRoomWnd& lobby) {
    PATCHABLE(UI_Cell_Room::ShowUI, room, lobby);
    _wnd = lobby;
    isValid = true;
    roomID = room.m_nID;
    isStart = room.m_bStart;
    GetNode().SetActive(true);

    tagVip->SetActive(room.m_bHasVIP);
    spriteLocked->SetActive(room.m_bHasPwd);
    txArrow->GetNode().SetActive(isStart);
    labRoomId->SetText(RoomLooks::RoomNumber(roomID));
    labRoomName->SetText(Literal(RoomLooks::ShownRoomName(room.m_strName)));
    labDiff->SetText(Utility::LocalizationText::GetDanceDifficultyText(room.Difficulty()));
    spriteDiff->SetSpriteName(PlateOf(room.Difficulty()));
    labMode->SetText(Utility::LocalizationText::GetCellRoomModeText(room.Mode()));
    ShowPlaces(room);
}

void UI_Cell_Room::HideUI() {
    PATCHABLE(UI_Cell_Room::HideUI);
    GetNode().SetActive(false);
}

void UI_Cell_Room::ShowPlaces(const RoomBriefInfo& room) {
    PATCHABLE(UI_Cell_Room::ShowPlaces, room);
    const std::vector<SexType>& places = room.m_listPlayerSex;
    for (size_t i = 0; i < spritePlayerHead.size(); ++i) {
        Sprite& head = *spritePlayerHead[i];
        head.GetNode().SetActive(i < places.size());
        // Heads beyond the room's places stay hidden. The remainder keeps the index inside the
        // four random entries however many heads are bound: a fifth head would use the first entry
        // again.
        if (i < places.size()) head.SetSpriteName(HeadOf(places[i], randomSexList[i % randomSexList.size()]));
    }
    // Only boys and girls count as players, so places of boy, girl, girl and one empty with a
    // capacity of 4 read "3/4".
    const auto players = std::ranges::count_if(places, IsTaken);
    labRoomPlayerCount->SetText(Utility::Text::Format("{0}/{1}", players, room.m_nCapacity));
    isFull = players + room.m_nCurCount >= std::ssize(places) + room.m_nCapacity;
}

void UI_Cell_Room::OnUpdate() {
    PATCHABLE(UI_Cell_Room::OnUpdate);
    if (!isStart) return;
    // The offset runs below 0, where only a repeating texture goes on showing the arrows. The
    // texture may be absent, hence the test.
    if (const auto& arrows = txArrow->GetTexture()) arrows->wrap = TextureWrap::Repeat;
    xValue -= kArrowStep;
    txArrow->SetUv({xValue, 0, 1, 1});
    if (xValue < -kArrowRun) xValue = 0;
}

void UI_Cell_Room::OnClickCard() {
    PATCHABLE(UI_Cell_Room::OnClickCard);
    // The flag dates from the last ShowUI, so it is as fresh as the lobby's list.
    if (isFull) return UIMessageMgr::ShowMessageTips(Localize("房间人数已满"));
    if (isValid && _wnd) _wnd->EnterRoom(roomID, "");
}

}  // namespace Modules::UI
