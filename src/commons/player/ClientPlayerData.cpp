/*
 * Holds one fetched player record and hands out its fields through accessors. Create copies the
 * record, works out the label list from it and stamps the time; after that set_Exp is the one
 * method that writes to the record. Lists and strings are returned by reference into this object,
 * so a caller must keep the shared pointer for as long as it uses them.
 */
#include "commons/player/ClientPlayerData.h"

#include "commons/player/ClientPlayerProfile.h"
#include "core/script/Patchable.h"

namespace Modules::Client {

// The caller supplies the time, so the stamp is in whatever clock it passes; the field expects
// server seconds.
std::shared_ptr<ClientPlayerData> ClientPlayerData::Create(const PlayerInfo& record, int32_t time) {
    PATCHABLE_STATIC(ClientPlayerData::Create, record, time);
    auto data = std::make_shared<ClientPlayerData>();
    // A full copy, so the caller's record may change or go away afterwards.
    data->playerInfo = record;
    // Expanded once here and kept, because LabelGroup returns a reference and needs a list that
    // lives as long as the object. Code that changes the record's group must rebuild this list
    // too.
    data->labelGroupList = ClientPlayerProfile::GetLabelGroupList(record.m_nLabelGroup);
    data->InitTime = time;
    return data;
}

const PlayerBaseInfo& ClientPlayerData::BaseInfo() const {
    SCRIPT_CALLABLE(ClientPlayerData::BaseInfo);
    // The same stored record seen as its base type, not a copy.
    return playerInfo;
}

uint32_t ClientPlayerData::RoleID() const {
    PATCHABLE(ClientPlayerData::RoleID);
    return playerInfo.m_nRoleID;
}

SexType ClientPlayerData::Sex() const {
    PATCHABLE(ClientPlayerData::Sex);
    return playerInfo.m_nSex;
}

uint8_t ClientPlayerData::VipLevel() const {
    PATCHABLE(ClientPlayerData::VipLevel);
    return playerInfo.m_nVIPLevel;
}

uint16_t ClientPlayerData::Level() const {
    PATCHABLE(ClientPlayerData::Level);
    return playerInfo.m_nLevel;
}

uint32_t ClientPlayerData::Exp() const {
    PATCHABLE(ClientPlayerData::Exp);
    return playerInfo.m_nExp;
}

uint32_t ClientPlayerData::HeadFrame() const {
    PATCHABLE(ClientPlayerData::HeadFrame);
    return playerInfo.m_nHeadFrame;
}

uint8_t ClientPlayerData::HeadIcon() const {
    PATCHABLE(ClientPlayerData::HeadIcon);
    return playerInfo.m_nHeadPhoto;
}

const std::string& ClientPlayerData::Name() const {
    PATCHABLE(ClientPlayerData::Name);
    return playerInfo.m_strRoleName;
}

uint8_t ClientPlayerData::NameColor() const {
    PATCHABLE(ClientPlayerData::NameColor);
    return playerInfo.m_nNameColor;
}

uint32_t ClientPlayerData::AnimCardID() const {
    PATCHABLE(ClientPlayerData::AnimCardID);
    return playerInfo.m_nAnimCardID;
}

uint8_t ClientPlayerData::Background() const {
    PATCHABLE(ClientPlayerData::Background);
    return playerInfo.m_nBackground;
}

const std::string& ClientPlayerData::Signature() const {
    PATCHABLE(ClientPlayerData::Signature);
    return playerInfo.m_strSignature;
}

const std::vector<VisitorInfo>& ClientPlayerData::VisitorList() const {
    PATCHABLE(ClientPlayerData::VisitorList);
    return playerInfo.m_listVisitor;
}

const std::vector<uint32_t>& ClientPlayerData::PutonCostumeList() const {
    PATCHABLE(ClientPlayerData::PutonCostumeList);
    // What the player has put on. The default outfit is a separate list with 16-bit ids.
    return playerInfo.m_listItems;
}

const std::vector<uint16_t>& ClientPlayerData::DefaultCostumeList() const {
    PATCHABLE(ClientPlayerData::DefaultCostumeList);
    return playerInfo.m_listModelItems;
}

const std::vector<uint8_t>& ClientPlayerData::FaceData() const {
    PATCHABLE(ClientPlayerData::FaceData);
    return playerInfo.m_listFaceData;
}

uint32_t ClientPlayerData::DanceClubId() const {
    PATCHABLE(ClientPlayerData::DanceClubId);
    // The record says dance troupe where the accessors say dance club.
    return playerInfo.m_nDanceTroupeID;
}

const std::string& ClientPlayerData::DanceClubName() const {
    PATCHABLE(ClientPlayerData::DanceClubName);
    return playerInfo.m_strDanceTroupeName;
}

uint32_t ClientPlayerData::RewardValue() const {
    PATCHABLE(ClientPlayerData::RewardValue);
    // The reward value is the record's running total of gifts.
    return playerInfo.m_nTotalGiftValue;
}

uint32_t ClientPlayerData::CpRoleId() const {
    PATCHABLE(ClientPlayerData::CpRoleId);
    return playerInfo.m_nCPRoleID;
}

uint8_t ClientPlayerData::CarryPetID() const {
    PATCHABLE(ClientPlayerData::CarryPetID);
    // The record calls the pet a sprite, here and in its star level.
    return playerInfo.m_nSpriteID;
}

uint8_t ClientPlayerData::CarryPetStar() const {
    PATCHABLE(ClientPlayerData::CarryPetStar);
    return playerInfo.m_nSpriteStarLevel;
}

const std::vector<uint32_t>& ClientPlayerData::LabelGroup() const {
    SCRIPT_CALLABLE(ClientPlayerData::LabelGroup);
    // Comes from the list made in Create, not from the record's own group field.
    return labelGroupList;
}

void ClientPlayerData::set_Exp(uint32_t exp) {
    PATCHABLE(ClientPlayerData::set_Exp, exp);
    // Everyone who shares this object sees the new value. The level is left as it was, even if the
    // experience would call for another.
    playerInfo.m_nExp = exp;
}

}  // namespace Modules::Client
