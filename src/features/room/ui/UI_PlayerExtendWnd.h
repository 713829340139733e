/// The small menu over another player of the room. It closes when anything else is touched, or that player leaves.
#pragma once

#include "features/room/RoomEvents.h"
#include "ui/window/OpenedWith.h"

namespace Modules::UI {

/// Where the menu opens, and over whom.
struct PlayerMenuOpening {
    Vec3 _pos;
    std::shared_ptr<RoomPlayerInfo> player;
};

class UI_PlayerExtendWnd final : public OpenedWith<PlayerMenuOpening> {
    REFLECTED(UI_PlayerExtendWnd, OpenedWith<PlayerMenuOpening>)

    /// At that point of the world.
    static void CreateWnd(Vec3 point, const std::shared_ptr<RoomPlayerInfo>& player);

    void OnShow(const PlayerMenuOpening* opening) override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    Routine CloseIfUnselected();
    void OnScenePlayerChangeState(const ScenePlayerChangeEventArgs& event);
    void OnChatPress();
    void OnAddFriendPress();
    void OnPlayerInfoPress();

    std::shared_ptr<RoomPlayerInfo> _playerInfo;
    Handle<Node> mSelection;
    RoutineHandle _Coroutine;

    Bound<Node> root, btnChat, btnAddFriend, btnPlayerInfo;
    Bound<Grid> btnGrid;
    FIELDS(root, btnChat, btnAddFriend, btnPlayerInfo, btnGrid)
};

}  // namespace Modules::UI
