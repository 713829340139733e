/// A waiting room's card in the lobby.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "features/room/RoomRecords.h"

namespace Engine {
class Label;
class Picture;
class Sprite;
}  // namespace Engine

namespace Modules::UI {

class UI_ChooseRoomWnd;

class UI_Cell_Room final : public Component {
    REFLECTED(UI_Cell_Room, Component)

    void ShowUI(const RoomBriefInfo& room, UI_ChooseRoomWnd& lobby);
    void HideUI();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowPlaces(const RoomBriefInfo& room);
    void OnClickCard();

    uint32_t roomID = 0;
    bool isFull = false;
    /// The room is dancing.
    bool isStart = false;
    /// The card has been filled at least once, so a tap has a room to enter.
    bool isValid = false;
    /// The lobby that filled the card.
    Handle<UI_ChooseRoomWnd> _wnd;
    /// How far the arrows have scrolled, in widths of their picture.
    float xValue = 0;
    /// What empty places are drawn as, for as long as the card lives.
    std::array<SexType, 4> randomSexList{};

    Bound<Node> tagVip, spriteLocked;
    Bound<Label> labRoomId, labRoomPlayerCount, labRoomName, labMode, labDiff;
    Bound<Sprite> spriteDiff;
    Bound<Picture> txArrow;
    std::vector<Handle<Sprite>> spritePlayerHead;
    FIELDS(roomID, isFull, isStart, isValid, tagVip, spriteLocked, labRoomId, labRoomPlayerCount, labRoomName, labMode,
           labDiff, spriteDiff, txArrow, spritePlayerHead)
};

}  // namespace Modules::UI
