// The view of the room that the scenes and the dance read: the room's client system and its data, and the login's
// line. The function table's travels to a scene ask the room too.

#include "commons/function/FunctionOpen.h"
#include "core/module/ClientSystemManager.h"
#include "features/login/ClientLogin.h"
#include "features/room/ClientRoom.h"
#include "scene/RoomView.h"

namespace Modules {
namespace {

using Client::ClientRoomData;

// Fetched anew on each call. A stored reference could outlive the room that it was taken from, as
// the data object can be replaced.
ClientRoomData& Data() {
    return Clients().CRoom().CurrRoomData();
}

// Keeps no state, so an answer is as fresh as the room's data. The lists that come back by
// reference belong to that data and should not be held across a change of room.
class ClientRoomView final : public RoomView {
public:
    ERoomType RoomType() const override { return Data().RoomType(); }
    uint32_t RoomNumb() const override { return Data().RoomNumb(); }
    int32_t SceneID() const override { return Data().SceneID(); }
    // The line, like the loading state below, belongs to the login and is no part of the room's
    // data.
    int32_t CurrentLine() const override { return Clients().CLogin().CurrentLine(); }
    bool IsLoginLoadingFull() const override { return Clients().CLogin().IsLoginLoadingFull(); }

    const std::vector<PlayerPtr>& AllPlayer() const override { return Data().AllPlayer(); }
    PlayerPtr GetPlayerByID(uint32_t roleID) const override { return Data().GetPlayerByID(roleID); }
    PlayerPtr SelfInfo() const override { return Data().SelfInfo(); }
    std::vector<PlayerPtr> GetListDancer() const override { return Data().GetListDancer(); }
    int DancerCount() const override { return Data().DancerCount(); }
    bool IsExistInScene(uint32_t roleID) const override { return Data().IsExistInScene(roleID); }

    const std::vector<ExecuteActionInfo>& ActionList() const override { return Data().ActionList(); }
    std::optional<ExecuteActionInfo> GetAskerAction(uint32_t roleID) const override {
        return Data().GetAskerAction(roleID);
    }
    bool IsHavePlayerInteractionByIndex(uint8_t index) const override {
        return Data().IsHavePlayerInteractionByIndex(index);
    }
    const std::vector<ShowLoveInfo>& AllShowLoveInfo() const override { return Data().AllShowLoveInfo(); }
    // Changes the local data at once, whereas the SendMsg methods pass a request on. The marker
    // comes by value, so a caller may pass an element of AllShowLoveInfo() without it being
    // destroyed during its own removal.
    void RemoveShowLoveInfo(ShowLoveInfo info) override { Data().RemoveShowLoveInfo(info); }
    // These points are kept by the client system itself, beside the room's data.
    const PickUpPoints& AllEggPoint() const override { return Clients().CRoom().AllEggPoint(); }

    void SendMsgQuitRoom() override { Clients().CRoom().SendMsgQuitRoom(); }
    void SendMsgEnterRoom(ERoomType type, uint32_t roomID, const std::string& password) override {
        Clients().CRoom().SendMsgEnterRoom(type, roomID, password);
    }
    void SendMsgSwitchLine(int32_t line) override { Clients().CLogin().SendMsgSwitchLine(line); }
    void SendMsgChangeRoomRoleState(ERoomRoleState state) override {
        Clients().CRoom().SendMsgChangeRoomRoleState(state);
    }
    void SendMsgPlayerMoveTo(Vec3 position, float angle) override {
        Clients().CRoom().SendMsgPlayerMoveTo(position, angle);
    }
    void SendMsgExecuteAction(uint32_t actionID, uint32_t targetID) override {
        Clients().CRoom().SendMsgExecuteAction(actionID, targetID);
    }
    void SendMsgEndAction() override { Clients().CRoom().SendMsgEndAction(); }
    void SendLaunchShowLove(uint32_t targetRoleID, uint8_t showID) override {
        Clients().CRoom().SendLaunchShowLove(targetRoleID, showID);
    }
    void SendMsgTraceRoom(uint32_t roleID) override { Clients().CRoom().SendMsgTraceRoom(roleID); }
};

ClientRoomView s_view;
// Must stay below `s_view`: objects of one source file are constructed in the order of their
// definitions and destroyed in reverse, so the view exists before it is handed over and outlasts
// this object.
const RoomView::Answer kAnswer(s_view);

}  // namespace

// Travels by kind of scene. This is a different overload from the one that the view calls with a
// room's type, id and password.
void SceneTravel::SendMsgEnterRoom(SceneType type) {
    Clients().CRoom().SendMsgEnterRoom(type);
}

bool SceneTravel::IsInTargetRoom(SceneType type) const {
    return Clients().CRoom().IsInTargetRoom(type);
}
}  // namespace Modules
