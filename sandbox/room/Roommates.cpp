/*
 * Builds the picture of a role that its room is shown, and later pushes what has changed in it.
 * `DescribeRole` collects the picture afresh from the role's sections, both when the role enters a
 * room and on every update. `TellRoommates` compares it field by field with the copy stored in the
 * room's member and brings that copy up to date, so a repeated call without a change sends the
 * room nothing.
 */
#include "sandbox/room/Roommates.h"

#include "features/room/RoomBroadcastMessages.h"
#include "sandbox/attainment/Titles.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/family/Couples.h"
#include "sandbox/family/Kinfolk.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/pet/Pets.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Records.h"
#include "sandbox/room/Room.h"

namespace Sandbox {

RoomPlayerInfo DescribeRole(Game& game, Role& role) {
    const Profile& profile = role.Section<Profile>();
    RoomPlayerInfo info;
    // Assigns only the base part; the fields that `RoomPlayerInfo` adds are filled below.
    static_cast<PlayerBaseInfo&>(info) = BaseInfoOf(role);
    info.m_listModelItems = profile.bodyParts;
    info.m_listFaceData = profile.faceValues;
    info.m_listClothes = WornItems(role);
    info.m_nTitleID = WornTitle(game, role);
    info.m_kinfolkDisplayInfo = DisplayOf(game, role);
    info.m_nCPRoleID = role.Section<Couple>().PartnerOf(role.id);
    info.m_strDanceClubName = role.Section<ClubMember>().clubName;
    Pets& pets = PetsOf(game, role);
    // Without a carried pet the sprite fields keep their defaults.
    if (const PetBase* pet = pets.Find(pets.carried)) {
        info.m_nSpriteID = pet->m_nSpriteID;
        info.m_nSpriteStarLv = pet->m_nStarLevel;
        info.m_nSpriteClothSkill = pets.clothSkill;
        info.m_strSpriteName = pet->m_strName;
    }
    return info;
}

void TellRoommates(Game& game, Role& role) {
    // Comes before the room lookup, so it does not depend on the role being in a room.
    TellFriendsOfRecord(game, role);
    Room* room = game.State<Rooms>().Of(role.id);
    if (!room) return;
    // `now` lacks position, host flag and state, so it must not be assigned to `told` as a whole.
    RoomPlayerInfo& told = room->Find(role.id)->info;
    const RoomPlayerInfo now = DescribeRole(game, role);
    // Stores each new value and tells whether any differed: level 4 becoming 5 yields true once,
    // then false. The sum, unlike `||`, evaluates every field, so none stays outdated behind an
    // earlier difference.
    const auto update = [&](auto... fields) {
        return (... + (std::exchange(told.*fields, now.*fields) != now.*fields)) > 0;
    };
    using Info = RoomPlayerInfo;

    // No broadcast carries these, so only those who enter later see them.
    update(&Info::m_nHeadPhoto, &Info::m_nHeadFrame);
    if (update(&Info::m_strRoleName)) room->Send<GameMsg_S2C_UpdateRoomRoleName>(role.id, now.m_strRoleName);
    if (update(&Info::m_nLevel)) room->Send<GameMsg_S2C_UpdateRoomRoleLevel>(role.id, now.m_nLevel);
    // Both travel in one message, so a change of either sends both.
    if (update(&Info::m_nVIPLevel, &Info::m_nNameColor)) {
        room->Send<GameMsg_S2C_UpdateRoomVIPInfo>(role.id, now.m_nVIPLevel, false, now.m_nNameColor);
    }
    if (update(&Info::m_listModelItems, &Info::m_listFaceData)) {
        room->Send<GameMsg_S2C_UpdatFaceRemapintInfo>(role.id, now.m_listModelItems, now.m_listFaceData);
    }
    if (update(&Info::m_nTitleID)) room->Send<GameMsg_S2C_ChangeEquipedTitle>(role.id, now.m_nTitleID);
    if (update(&Info::m_nCPRoleID)) room->Send<GameMsg_S2C_ChangeCPInfo>(role.id, now.m_nCPRoleID);
    if (update(&Info::m_listClothes)) room->Send<GameMsg_S2C_UpdateRoomEquipedItems>(role.id, now.m_listClothes);
}

void TellRoommates(Session& session) {
    TellRoommates(session.GetGame(), session.GetRole());
}

}  // namespace Sandbox
