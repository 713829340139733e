/// The room that the player is in, as the server's pushes have left it. Without a room it answers as an empty one.
#pragma once

#include "features/room/RoomRecords.h"

namespace Modules::Client {

class ClientRoomData {
public:
    /// Null for nobody. A record that is kept follows the pushes until its player leaves.
    using PlayerPtr = std::shared_ptr<RoomPlayerInfo>;

    static std::shared_ptr<ClientRoomData> Create(const RoomInfo& info);

    bool IsInRoom() const;
    ERoomType RoomType() const;
    uint32_t RoomNumb() const;
    int32_t SceneID() const;
    /// As a player wrote it.
    const std::string& RoomName() const;
    const std::string& RoomPwd() const;
    bool HasPwd() const;
    void ChangeRoomInfo(const std::string& name, const std::string& password, bool hasPassword);
    void QuitRoom();

    // ---- Seats

    bool IsOpenPos(int16_t pos) const;
    /// False when there is no such seat.
    bool ChangeRoomPosState(int16_t pos, bool isOpen);
    /// The first free seat on a party room's stage, not counting the host's.
    bool GetOneShowAvatarPos(int16_t& pos) const;

    // ---- Players

    const std::vector<PlayerPtr>& AllPlayer() const;
    PlayerPtr SelfInfo() const;
    PlayerPtr GetPlayerByID(uint32_t roleID) const;
    PlayerPtr GetPlayerByPos(int16_t pos) const;
    /// The same two lookups under the names that the dance and the party use.
    PlayerPtr GetRoomPlayerByID(uint32_t roleID) const;
    PlayerPtr GetRoomPlayerByPos(int16_t pos) const;
    /// On a party room's stage rather than in its audience.
    bool IsExistInScene(uint32_t roleID) const;
    bool IsInFishing(uint32_t roleID) const;
    /// Replaces the record of a player who is here already.
    void EnterPlayer(const RoomPlayerInfo& player);
    void QuitPlayer(int16_t pos);
    void ReassignHost(int16_t pos, ERoomRoleState state, const std::string& password);
    void DismissOldHost(int16_t pos, ERoomRoleState state);

    // ---- Dancing

    int DancerCount() const;
    /// In the order of their seats.
    std::vector<PlayerPtr> GetListDancer() const;
    /// The audience counts too.
    bool IsAllReady() const;
    /// The host is ready, and everybody else waits.
    void ResetAllDancersWaiteState();

    // ---- Running actions. Their target is a role id or a point's index, and these do not tell the two apart.

    const std::vector<ExecuteActionInfo>& ActionList() const;
    std::optional<ExecuteActionInfo> GetAskerAction(uint32_t roleID) const;
    std::optional<ExecuteActionInfo> GetReceiveAction(uint32_t roleID) const;
    bool IsInAction(uint32_t roleID) const;
    bool IsHavePlayerInteractionByIndex(uint8_t index) const;
    /// Ends what its actor and its target were doing.
    void SetAcionInfo(const ExecuteActionInfo& action);
    void EndAction(const ExecuteActionInfo& action);
    void EndActionByQuitPlayer(uint32_t roleID);

    // ---- Show-love markers, the oldest first

    const std::vector<ShowLoveInfo>& AllShowLoveInfo() const;
    void AddShowLoveInfo(const ShowLoveInfo& info);
    void RemoveShowLoveInfo(ShowLoveInfo info);

private:
    bool m_isInRoom = false;
    RoomInfo roomInfo;
    FIELDS(roomInfo)
};

}  // namespace Modules::Client
