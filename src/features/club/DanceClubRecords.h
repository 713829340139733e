/// The records of clubs (troupes, on the wire): the own club with its posts and members, and a club as lists show it.
#pragma once

#include <vector>

#include "core/Game.h"
#include "types/PlayerBaseInfo.h"

namespace Common {

struct DanceTroupeBaseInfo {
    uint32_t m_nID = 0;
    std::string m_strName;
    /// The badge is a picture the leader uploaded.
    bool m_bCustomImg = false;
    uint16_t m_nLevel = 0;
    uint32_t m_nVillaExp = 0;
    uint16_t m_nGroupPetLv = 0;
    uint32_t m_nGroupPetLvExp = 0;
    uint16_t m_nYachtLv = 0;
    uint32_t m_nYachtExp = 0;
    /// The club's place in the ranking.
    uint32_t m_nRank = 0;
    std::string m_strAnno;
    FIELDS(m_nID, m_strName, m_bCustomImg, m_nLevel, m_nVillaExp, m_nGroupPetLv, m_nGroupPetLvExp, m_nYachtLv,
           m_nYachtExp, m_nRank, m_strAnno)
};

struct DanceTroupePost {
    uint32_t m_nID = 0;
    uint8_t m_nLevel = 0;
    uint8_t m_nIcon = 0;
    uint16_t m_nCount = 0;
    /// One bit for each right.
    uint32_t m_nRights = 0;
    std::string m_strName;
    FIELDS(m_nID, m_nLevel, m_nIcon, m_nCount, m_nRights, m_strName)
};

struct DanceTroupeMember : PlayerBaseInfo {
    /// 1 is the leader.
    uint32_t m_nPostID = 0;
    uint8_t m_nPostLv = 0;
    bool m_bOnline = false;
    uint32_t m_nContribute = 0;
    uint32_t m_nTotalContribute = 0;
    uint32_t m_nOfflineTime = 0;
    uint32_t m_nInTime = 0;
    FIELDS(m_nRoleID, m_nSex, m_nVIPLevel, m_nLevel, m_nNameColor, m_nHeadPhoto, m_nHeadFrame, m_strRoleName, m_nPostID,
           m_nPostLv, m_bOnline, m_nContribute, m_nTotalContribute, m_nOfflineTime, m_nInTime)
};

/// The own club, complete.
struct DanceTroupeInfo : DanceTroupeBaseInfo {
    std::vector<DanceTroupePost> m_listPost;
    std::vector<DanceTroupeMember> m_listMember;
    FIELDS(m_nID, m_strName, m_bCustomImg, m_nLevel, m_nVillaExp, m_nGroupPetLv, m_nGroupPetLvExp, m_nYachtLv,
           m_nYachtExp, m_nRank, m_strAnno, m_listPost, m_listMember)
};

/// A club in a list or a search result.
struct DanceTroupeListInfo {
    PlayerBaseInfo m_aLeadPlayerBaseInfo;
    uint32_t m_nDanceTroupeID = 0;
    std::string m_strName;
    bool m_bCustomPhoto = false;
    uint16_t m_nLevel = 0;
    uint16_t m_nGroupPet = 0;
    uint16_t m_nMemberCount = 0;
    /// No application of the player's to it is pending.
    bool m_bCanApply = true;
    /// 0 for none.
    uint16_t m_nApplyLevel = 0;
    uint32_t m_nRank = 0;
    std::string m_strAnnouncement;
    FIELDS(m_aLeadPlayerBaseInfo, m_nDanceTroupeID, m_strName, m_bCustomPhoto, m_nLevel, m_nGroupPet, m_nMemberCount,
           m_bCanApply, m_nApplyLevel, m_nRank, m_strAnnouncement)
};

}  // namespace Common
