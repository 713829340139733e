/*
 * Reads and updates player records that are shared by pointer and may be null. Every getter tests
 * its pointer on each call and falls back to a fixed value, so an empty wrapper can be read like a
 * full one. ClientFriendData also writes: online state and gift time go straight into the shared
 * record, so whoever else holds it sees the change at once. ClientSearchPlayerData only reads,
 * from two pointers tested separately.
 */
#include "features/friend/FriendData.h"

#include "core/script/Patchable.h"

namespace Modules::Client {

ClientFriendData::ClientFriendData(Network::FriendInfoPtr info) : friendInfo(std::move(info)) {
    PATCHABLE_CONSTRUCTOR(ClientFriendData, info);
}

uint32_t ClientFriendData::RoleID() const {
    PATCHABLE(ClientFriendData::RoleID);
    return friendInfo ? friendInfo->m_nRoleID : 0;
}

// The fallback is a real sex, so this value alone can't tell an empty wrapper from a boy's record.
SexType ClientFriendData::Sex() const {
    PATCHABLE(ClientFriendData::Sex);
    return friendInfo ? friendInfo->m_nSex : SexType::Boy;
}

uint8_t ClientFriendData::VipLevel() const {
    PATCHABLE(ClientFriendData::VipLevel);
    return friendInfo ? friendInfo->m_nVIPLevel : 0;
}

uint16_t ClientFriendData::Level() const {
    PATCHABLE(ClientFriendData::Level);
    return friendInfo ? friendInfo->m_nLevel : 0;
}

uint8_t ClientFriendData::HeadPhoto() const {
    PATCHABLE(ClientFriendData::HeadPhoto);
    return friendInfo ? friendInfo->m_nHeadPhoto : 0;
}

uint32_t ClientFriendData::HeadFrame() const {
    PATCHABLE(ClientFriendData::HeadFrame);
    return friendInfo ? friendInfo->m_nHeadFrame : 0;
}

const std::string& ClientFriendData::Name() const {
    PATCHABLE(ClientFriendData::Name);
    // Static because the method returns a reference: a local string would be gone by the time the
    // caller read it. A real name's reference lasts only as long as the record does.
    static const std::string kNone;
    return friendInfo ? friendInfo->m_strRoleName : kNone;
}

uint8_t ClientFriendData::NameColor() const {
    PATCHABLE(ClientFriendData::NameColor);
    return friendInfo ? friendInfo->m_nNameColor : 0;
}

EFriendState ClientFriendData::State() const {
    PATCHABLE(ClientFriendData::State);
    return friendInfo ? friendInfo->m_nState : EFriendState::EFriendState_Offline;
}

// Any state but offline counts as online; an empty wrapper counts as offline, in line with
// State().
bool ClientFriendData::IsOnline() const {
    PATCHABLE(ClientFriendData::IsOnline);
    return friendInfo && friendInfo->m_nState != EFriendState::EFriendState_Offline;
}

// The time that came with the latest state, whatever that state was, so check IsOnline() before
// reading it as a moment of leaving.
uint32_t ClientFriendData::OffLineTime() const {
    PATCHABLE(ClientFriendData::OffLineTime);
    return friendInfo ? friendInfo->m_nTime : 0;
}

uint32_t ClientFriendData::JoinTime() const {
    PATCHABLE(ClientFriendData::JoinTime);
    return friendInfo ? friendInfo->m_nJoinTime : 0;
}

bool ClientFriendData::CanSendGold(int32_t todayTime) const {
    PATCHABLE(ClientFriendData::CanSendGold, todayTime);
    // A gift at the very second the day began counts as today's. With a day starting at 86400, a
    // gift at 90000 gives false; once todayTime is 172800 it gives true. Widening both sides to 64
    // bits keeps a signed and an unsigned value from being compared as unsigned.
    return friendInfo && int64_t(friendInfo->m_nSendGoldTime) < int64_t(todayTime);
}

void ClientFriendData::SetSendGoldTime(int32_t time) {
    PATCHABLE(ClientFriendData::SetSendGoldTime, time);
    if (friendInfo) friendInfo->m_nSendGoldTime = uint32_t(time);
}

void ClientFriendData::UpdateState(EFriendState state, uint32_t time) {
    PATCHABLE(ClientFriendData::UpdateState, state, time);
    // With no record the update is dropped, not kept for later.
    if (!friendInfo) return;
    friendInfo->m_nState = state;
    friendInfo->m_nTime = time;
}

PlayerBaseInfo ClientFriendData::GetBaseInfo() const {
    PATCHABLE(ClientFriendData::GetBaseInfo);
    return friendInfo ? friendInfo->Clone() : PlayerBaseInfo();
}

uint32_t ClientSearchPlayerData::RoleID() const {
    PATCHABLE(ClientSearchPlayerData::RoleID);
    return baseInfo ? baseInfo->m_nRoleID : 0;
}

SexType ClientSearchPlayerData::Sex() const {
    PATCHABLE(ClientSearchPlayerData::Sex);
    return baseInfo ? baseInfo->m_nSex : SexType::Boy;
}

uint8_t ClientSearchPlayerData::VipLevel() const {
    PATCHABLE(ClientSearchPlayerData::VipLevel);
    return baseInfo ? baseInfo->m_nVIPLevel : 0;
}

uint16_t ClientSearchPlayerData::Level() const {
    PATCHABLE(ClientSearchPlayerData::Level);
    return baseInfo ? baseInfo->m_nLevel : 0;
}

uint8_t ClientSearchPlayerData::HeadPhoto() const {
    PATCHABLE(ClientSearchPlayerData::HeadPhoto);
    return baseInfo ? baseInfo->m_nHeadPhoto : 0;
}

uint32_t ClientSearchPlayerData::HeadFrame() const {
    PATCHABLE(ClientSearchPlayerData::HeadFrame);
    return baseInfo ? baseInfo->m_nHeadFrame : 0;
}

// Either pointer may be null by itself: a player without a position still has a name and level.
ClientSearchPlayerData::ClientSearchPlayerData(Network::PlayerInfoPtr player, std::shared_ptr<CRoleGPSPosition> where)
    : baseInfo(std::move(player)), position(std::move(where)) {
    PATCHABLE_CONSTRUCTOR(ClientSearchPlayerData, player, where);
}

const std::string& ClientSearchPlayerData::Name() const {
    PATCHABLE(ClientSearchPlayerData::Name);
    static const std::string kNone;
    return baseInfo ? baseInfo->m_strRoleName : kNone;
}

uint8_t ClientSearchPlayerData::NameColor() const {
    PATCHABLE(ClientSearchPlayerData::NameColor);
    return baseInfo ? baseInfo->m_nNameColor : 0;
}

// 0 also stands for an unknown position, so it can't be told from a true longitude of 0.
float ClientSearchPlayerData::Longitude() const {
    PATCHABLE(ClientSearchPlayerData::Longitude);
    return position ? position->m_nLongitude : 0;
}

float ClientSearchPlayerData::Dimension() const {
    PATCHABLE(ClientSearchPlayerData::Dimension);
    return position ? position->m_nDimension : 0;
}

}  // namespace Modules::Client
