/// What a scene or a dance round reads of the room that the player is in, and what it asks of it. The room feature
/// answers, from a registration beside its client system, so that neither names the feature:
///
///     const RoomView::Answer kAnswer(s_view);   // in the feature, a RoomView that reads the client system
///     CurrentRoom().GetPlayerByID(roleID);      // in a scene or a round
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "scene/RoomPlayerInfo.h"
#include "types/ShowLoveInfo.h"

namespace Modules {

class RoomView {
public:
    using PlayerPtr = std::shared_ptr<RoomPlayerInfo>;

    /// Made before `main`; what it names answers from then on.
    class Answer {
    public:
        explicit Answer(RoomView& view);
    };

    virtual ~RoomView() = default;

    // ---- Where the player is. Without a room, it answers as an empty one.

    virtual ERoomType RoomType() const = 0;
    virtual uint32_t RoomNumb() const = 0;
    /// A row of `Config_t_scene`.
    virtual int32_t SceneID() const = 0;
    /// Counted from 0.
    virtual int32_t CurrentLine() const = 0;
    /// The login's loading window has filled; the capital's first load waits for it.
    virtual bool IsLoginLoadingFull() const = 0;

    // ---- Who is in it. The records are the room's own, which it keeps up to date.

    virtual const std::vector<PlayerPtr>& AllPlayer() const = 0;
    /// Null for nobody.
    virtual PlayerPtr GetPlayerByID(uint32_t roleID) const = 0;
    /// The local player's record; null outside a room.
    virtual PlayerPtr SelfInfo() const = 0;
    /// Who dances rather than watches, in the order of their seats.
    virtual std::vector<PlayerPtr> GetListDancer() const = 0;
    virtual int DancerCount() const = 0;
    /// On a party room's stage rather than in its audience.
    virtual bool IsExistInScene(uint32_t roleID) const = 0;

    // ---- What goes on in it

    virtual const std::vector<ExecuteActionInfo>& ActionList() const = 0;
    virtual std::optional<ExecuteActionInfo> GetAskerAction(uint32_t roleID) const = 0;
    virtual bool IsHavePlayerInteractionByIndex(uint8_t index) const = 0;
    /// The oldest first.
    virtual const std::vector<ShowLoveInfo>& AllShowLoveInfo() const = 0;
    virtual void RemoveShowLoveInfo(ShowLoveInfo info) = 0;
    virtual const PickUpPoints& AllEggPoint() const = 0;

    // ---- Asking the server

    virtual void SendMsgQuitRoom() = 0;
    virtual void SendMsgEnterRoom(ERoomType type, uint32_t roomID, const std::string& password) = 0;
    virtual void SendMsgSwitchLine(int32_t line) = 0;
    virtual void SendMsgChangeRoomRoleState(ERoomRoleState state) = 0;
    virtual void SendMsgPlayerMoveTo(Vec3 position, float angle) = 0;
    /// `targetID` is a role id, or the index of an interaction point.
    virtual void SendMsgExecuteAction(uint32_t actionID, uint32_t targetID) = 0;
    virtual void SendMsgEndAction() = 0;
    /// Shows love to another player in the room, with a row of `Config_t_showlove`.
    virtual void SendLaunchShowLove(uint32_t targetRoleID, uint8_t showID) = 0;
    /// Takes the player to the room that another player is in, when the server finds one.
    virtual void SendMsgTraceRoom(uint32_t roleID) = 0;
};

/// Throws while nothing answers. Look it up when used, and do not keep it.
RoomView& CurrentRoom();

}  // namespace Modules
