/*
 * Holds the client's picture of the room in roomInfo: its settings, seats, players, running
 * actions and show-love markers. Create builds it from a RoomInfo, and from then on the message
 * handlers read and change it through the lookups and setters. Entering players, starting actions
 * and adding markers do nothing unless m_isInRoom is set, which Create does and QuitRoom undoes.
 * Player lookups return the shared record itself, so a handler changes it in place, whereas action
 * lookups return copies.
 */
#include "features/room/ClientRoomData.h"

#include <algorithm>

#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Utility.h"
#include "engine/base/Log.h"

namespace Modules::Client {
namespace {

using enum ERoomRoleState;

bool IsDancer(const ClientRoomData::PlayerPtr& player) {
    return player->m_nRoleType == ERoomRoleType::ERoomRoleType_Dancer;
}

/// The first element whose field has that value, or else an empty `Result`.
template <class Result, class List, class Field, class Value>
Result FindBy(const List& list, Field field, Value value) {
    // The field is a member pointer that the search applies to each element, looking through the
    // pointer when the elements are shared pointers. Result() is then a null pointer or an empty
    // optional.
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? Result() : Result(*found);
}

template <class List>
void EraseFound(List& list, typename List::iterator found) {
    if (found != list.end()) list.erase(found);
}

}  // namespace

std::shared_ptr<ClientRoomData> ClientRoomData::Create(const RoomInfo& info) {
    PATCHABLE_STATIC(ClientRoomData::Create, info);
    auto room = std::make_shared<ClientRoomData>();
    // The flag comes first, because EnterPlayer returns at once without it and the room would stay
    // empty.
    room->m_isInRoom = true;
    room->roomInfo = info;
    // The copied list shares its records with info. It is cleared and filled again through
    // EnterPlayer, which makes separate records, merges repeated IDs and screens positions. No
    // pointer in info's list may be null.
    room->roomInfo.m_listPlayers.clear();
    for (const PlayerPtr& player : info.m_listPlayers) room->EnterPlayer(*player);
    return room;
}

bool ClientRoomData::IsInRoom() const {
    SCRIPT_CALLABLE(ClientRoomData::IsInRoom);
    return m_isInRoom;
}

ERoomType ClientRoomData::RoomType() const {
    PATCHABLE(ClientRoomData::RoomType);
    return roomInfo.m_nType;
}

uint32_t ClientRoomData::RoomNumb() const {
    PATCHABLE(ClientRoomData::RoomNumb);
    return roomInfo.m_nID;
}

int32_t ClientRoomData::SceneID() const {
    PATCHABLE(ClientRoomData::SceneID);
    return roomInfo.m_nScene;
}

const std::string& ClientRoomData::RoomName() const {
    PATCHABLE(ClientRoomData::RoomName);
    return roomInfo.m_strName;
}

const std::string& ClientRoomData::RoomPwd() const {
    PATCHABLE(ClientRoomData::RoomPwd);
    return roomInfo.m_strPwd;
}

bool ClientRoomData::HasPwd() const {
    PATCHABLE(ClientRoomData::HasPwd);
    return roomInfo.m_bHasPwd;
}

void ClientRoomData::ChangeRoomInfo(const std::string& name, const std::string& password, bool hasPassword) {
    PATCHABLE(ClientRoomData::ChangeRoomInfo, name, password, hasPassword);
    if (!m_isInRoom) return;
    roomInfo.m_strName = name;
    roomInfo.m_strPwd = password;
    roomInfo.m_bHasPwd = hasPassword;
}

void ClientRoomData::QuitRoom() {
    PATCHABLE(ClientRoomData::QuitRoom);
    *this = {};
}

// ---- Seats

bool ClientRoomData::IsOpenPos(int16_t pos) const {
    PATCHABLE(ClientRoomData::IsOpenPos, pos);
    // std::ssize is signed, so a negative position compares as expected, and both bounds are
    // tested before the index is used. With 3 entries, 2 is the last that can be open; -1 and 3
    // give false.
    return pos >= 0 && pos < std::ssize(roomInfo.m_listPosOpened) && roomInfo.m_listPosOpened[pos];
}

bool ClientRoomData::ChangeRoomPosState(int16_t pos, bool isOpen) {
    PATCHABLE(ClientRoomData::ChangeRoomPosState, pos, isOpen);
    if (pos < 0 || pos >= std::ssize(roomInfo.m_listPosOpened)) return false;
    roomInfo.m_listPosOpened[pos] = isOpen;
    return true;
}

bool ClientRoomData::GetOneShowAvatarPos(int16_t& pos) const {
    PATCHABLE(ClientRoomData::GetOneShowAvatarPos, pos);
    // The search starts at 1, so position 0 is never offered, and 0 on return goes with false. If
    // 1 is taken, 2 closed and 3 open and free, pos becomes 3.
    for (pos = 1; pos < Utility::PartyRoomMaxAvatarCount; ++pos) {
        if (IsOpenPos(pos) && !GetPlayerByPos(pos)) return true;
    }
    pos = 0;
    return false;
}

// ---- Players

const std::vector<ClientRoomData::PlayerPtr>& ClientRoomData::AllPlayer() const {
    PATCHABLE(ClientRoomData::AllPlayer);
    return roomInfo.m_listPlayers;
}

ClientRoomData::PlayerPtr ClientRoomData::SelfInfo() const {
    PATCHABLE(ClientRoomData::SelfInfo);
    const auto role = Clients().CPlayer().RoleInfo();
    return role ? GetPlayerByID(role->RoleID) : nullptr;
}

ClientRoomData::PlayerPtr ClientRoomData::GetPlayerByID(uint32_t roleID) const {
    PATCHABLE(ClientRoomData::GetPlayerByID, roleID);
    return FindBy<PlayerPtr>(AllPlayer(), &RoomPlayerInfo::m_nRoleID, roleID);
}

ClientRoomData::PlayerPtr ClientRoomData::GetPlayerByPos(int16_t pos) const {
    PATCHABLE(ClientRoomData::GetPlayerByPos, pos);
    return FindBy<PlayerPtr>(AllPlayer(), &RoomPlayerInfo::m_nRoomPos, pos);
}

ClientRoomData::PlayerPtr ClientRoomData::GetRoomPlayerByID(uint32_t roleID) const {
    PATCHABLE(ClientRoomData::GetRoomPlayerByID, roleID);
    return GetPlayerByID(roleID);
}

ClientRoomData::PlayerPtr ClientRoomData::GetRoomPlayerByPos(int16_t pos) const {
    PATCHABLE(ClientRoomData::GetRoomPlayerByPos, pos);
    return GetPlayerByPos(pos);
}

bool ClientRoomData::IsExistInScene(uint32_t roleID) const {
    PATCHABLE(ClientRoomData::IsExistInScene, roleID);
    const PlayerPtr player = GetPlayerByID(roleID);
    return player && player->m_nRoomPos < Utility::PartyRoomMaxAvatarCount;
}

bool ClientRoomData::IsInFishing(uint32_t roleID) const {
    PATCHABLE(ClientRoomData::IsInFishing, roleID);
    const PlayerPtr player = GetPlayerByID(roleID);
    return RoomType() == ERoomType::ERoomType_DanceTroupe && player && player->m_nExtendValue != 0;
}

void ClientRoomData::EnterPlayer(const RoomPlayerInfo& player) {
    PATCHABLE(ClientRoomData::EnterPlayer, player);
    if (!m_isInRoom) return;
    // A second entry with the same ID overwrites the record in place, so the list gets no
    // duplicate and pointers to the record stay good.
    PlayerPtr record = GetPlayerByID(player.m_nRoleID);
    if (record) {
        Log::Warning("Player {} entered the room twice", player.m_nRoleID);
    } else {
        record = roomInfo.m_listPlayers.emplace_back(std::make_shared<RoomPlayerInfo>());
    }

    // The player is kept even so: the server numbers the others' positions with them counted.
    const PlayerPosition previous = record->m_position;
    *record = player;
    // The rest of the data is already taken over. A new player gets the default position, and one
    // entering again keeps the earlier one: a player at x = 1 who re-enters with a NaN stays at x
    // = 1.
    if (player.m_position.IsFinite()) return;
    Log::Warning("Player {} entered at a position that is not finite", player.m_nRoleID);
    record->m_position = previous;
}

void ClientRoomData::QuitPlayer(int16_t pos) {
    PATCHABLE(ClientRoomData::QuitPlayer, pos);
    // leaver keeps the record alive after the erase, since its role ID is needed at the end.
    const PlayerPtr leaver = GetPlayerByPos(pos);
    if (!leaver) return;
    std::erase(roomInfo.m_listPlayers, leaver);
    if (!HasSeats(RoomType())) {
        // Rooms without seats close the gap, numbering by list order. When the player at 1 of 0 to
        // 3 leaves, 2 and 3 become 1 and 2. The leaver must be out of the list by then, or would
        // take up a number.
        int16_t next = 0;
        for (const PlayerPtr& player : AllPlayer()) player->m_nRoomPos = next++;
    }
    EndActionByQuitPlayer(leaver->m_nRoleID);
}

void ClientRoomData::ReassignHost(int16_t pos, ERoomRoleState state, const std::string& password) {
    PATCHABLE(ClientRoomData::ReassignHost, pos, state, password);
    if (!m_isInRoom) return;
    // The password changes even if nobody is at that position. The former host's flag is not
    // touched here; DismissOldHost clears it.
    roomInfo.m_strPwd = password;
    const PlayerPtr player = GetPlayerByPos(pos);
    if (!player) return;
    player->m_bHost = true;
    player->m_nRoleState = state;
}

void ClientRoomData::DismissOldHost(int16_t pos, ERoomRoleState state) {
    PATCHABLE(ClientRoomData::DismissOldHost, pos, state);
    const PlayerPtr player = GetPlayerByPos(pos);
    if (!player) return;
    player->m_bHost = false;
    player->m_nRoleState = state;
}

// ---- Dancing

int ClientRoomData::DancerCount() const {
    PATCHABLE(ClientRoomData::DancerCount);
    return static_cast<int>(std::ranges::count_if(AllPlayer(), IsDancer));
}

std::vector<ClientRoomData::PlayerPtr> ClientRoomData::GetListDancer() const {
    PATCHABLE(ClientRoomData::GetListDancer);
    std::vector<PlayerPtr> dancers;
    std::ranges::copy_if(AllPlayer(), std::back_inserter(dancers), IsDancer);
    // The list is in order of entry, and the stable sort keeps that order among players at equal
    // positions.
    std::ranges::stable_sort(dancers, {}, &RoomPlayerInfo::m_nRoomPos);
    return dancers;
}

bool ClientRoomData::IsAllReady() const {
    PATCHABLE(ClientRoomData::IsAllReady);
    return std::ranges::all_of(AllPlayer(),
                               [](const PlayerPtr& player) { return player->m_nRoleState == ERoomRoleState_Ready; });
}

void ClientRoomData::ResetAllDancersWaiteState() {
    PATCHABLE(ClientRoomData::ResetAllDancersWaiteState);
    // All players are reset, not only dancers. The host counts as ready straight away, so
    // IsAllReady then depends on the others alone.
    for (const PlayerPtr& player : AllPlayer()) {
        player->m_nRoleState = player->m_bHost ? ERoomRoleState_Ready : ERoomRoleState_Wait;
    }
}

// ---- Running actions

const std::vector<ExecuteActionInfo>& ClientRoomData::ActionList() const {
    PATCHABLE(ClientRoomData::ActionList);
    return roomInfo.m_setActions;
}

std::optional<ExecuteActionInfo> ClientRoomData::GetAskerAction(uint32_t roleID) const {
    PATCHABLE(ClientRoomData::GetAskerAction, roleID);
    return FindBy<std::optional<ExecuteActionInfo>>(ActionList(), &ExecuteActionInfo::m_nRoleID, roleID);
}

std::optional<ExecuteActionInfo> ClientRoomData::GetReceiveAction(uint32_t roleID) const {
    PATCHABLE(ClientRoomData::GetReceiveAction, roleID);
    // An action without a partner has 0 as its target, so a roleID of 0 would match it.
    return FindBy<std::optional<ExecuteActionInfo>>(ActionList(), &ExecuteActionInfo::m_nTargetRoleID, roleID);
}

bool ClientRoomData::IsInAction(uint32_t roleID) const {
    PATCHABLE(ClientRoomData::IsInAction, roleID);
    return GetAskerAction(roleID) || GetReceiveAction(roleID);
}

bool ClientRoomData::IsHavePlayerInteractionByIndex(uint8_t index) const {
    PATCHABLE(ClientRoomData::IsHavePlayerInteractionByIndex, index);
    return GetReceiveAction(index).has_value();
}

void ClientRoomData::SetAcionInfo(const ExecuteActionInfo& action) {
    PATCHABLE(ClientRoomData::SetAcionInfo, action);
    if (!m_isInRoom) return;
    // A player takes part in one action at a time, so those of both sides end first. If 1 acts
    // with 2 and 3 with 4, a new action of 1 with 3 ends both. Done after push_back, this could
    // erase the new record itself.
    EndActionByQuitPlayer(action.m_nRoleID);
    if (action.m_nTargetRoleID != 0) EndActionByQuitPlayer(action.m_nTargetRoleID);
    roomInfo.m_setActions.push_back(action);
}

void ClientRoomData::EndAction(const ExecuteActionInfo& action) {
    PATCHABLE(ClientRoomData::EndAction, action);
    // An end push for an action that a different one has already replaced finds no equal record
    // and leaves the new one running.
    EraseFound(roomInfo.m_setActions, std::ranges::find(roomInfo.m_setActions, action));
}

void ClientRoomData::EndActionByQuitPlayer(uint32_t roleID) {
    PATCHABLE(ClientRoomData::EndActionByQuitPlayer, roleID);
    const auto involves = [&](const ExecuteActionInfo& action) { return action.Involves(roleID); };
    EraseFound(roomInfo.m_setActions, std::ranges::find_if(roomInfo.m_setActions, involves));
}

// ---- Show-love markers

const std::vector<ShowLoveInfo>& ClientRoomData::AllShowLoveInfo() const {
    PATCHABLE(ClientRoomData::AllShowLoveInfo);
    return roomInfo.m_listShowLoveInfo;
}

void ClientRoomData::AddShowLoveInfo(const ShowLoveInfo& info) {
    PATCHABLE(ClientRoomData::AddShowLoveInfo, info);
    // New markers go to the back, so the front is the oldest, which OnUpdateShowLoveInfo relies
    // on. The limit on their number is applied there, not here.
    if (m_isInRoom) roomInfo.m_listShowLoveInfo.push_back(info);
}

void ClientRoomData::RemoveShowLoveInfo(ShowLoveInfo info) {
    PATCHABLE(ClientRoomData::RemoveShowLoveInfo, info);
    EraseFound(roomInfo.m_listShowLoveInfo, std::ranges::find(roomInfo.m_listShowLoveInfo, info));
}

}  // namespace Modules::Client
