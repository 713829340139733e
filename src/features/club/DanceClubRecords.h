/// The records of clubs (troupes, on the wire): the own club with its posts and members, a club as lists show it, the
/// applications to a club, the lines of its event record and the candidates of its leader vote.
///
/// The client keeps what the server sent without copying it, and its windows, cells and events share the same records,
/// so lists hold them by `shared_ptr`: a push that changes a member is seen by everyone who holds that member.
#pragma once

#include <memory>
#include <vector>

#include "core/Game.h"
#include "features/club/DanceClubTypes.h"
#include "types/PlayerBaseInfo.h"

namespace Common {

struct DanceTroupeBaseInfo {
    uint32_t m_nID = 0;
    std::string m_strName;
    /// The badge is a picture the leader uploaded.
    bool m_bCustomImg = false;
    /// The level of the club's base.
    uint16_t m_nLevel = 0;
    /// The base's build value, summed over all levels.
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
    /// 1 leader, 2 vice leader, 3 member; higher ids are posts the club made for itself.
    uint32_t m_nID = 0;
    /// Orders the posts, lowest first.
    uint8_t m_nLevel = 0;
    uint8_t m_nIcon = 0;
    /// The most members that may hold it.
    uint16_t m_nCount = 0;
    /// Bit r grants right r (`eJurisdiction`).
    uint32_t m_nRights = 0;
    std::string m_strName;
    FIELDS(m_nID, m_nLevel, m_nIcon, m_nCount, m_nRights, m_strName)

    std::shared_ptr<DanceTroupePost> Create() const { return std::make_shared<DanceTroupePost>(*this); }
    /// Takes every field of the other post.
    void UpdatePost(const DanceTroupePost* post) {
        if (post) *this = *post;
    }
};

struct DanceTroupeMember : PlayerBaseInfo {
    uint32_t m_nPostID = 0;
    uint8_t m_nPostLv = 0;
    bool m_bOnline = false;
    /// Since the last reset of contributions.
    uint32_t m_nContribute = 0;
    uint32_t m_nTotalContribute = 0;
    /// Seconds.
    uint32_t m_nOfflineTime = 0;
    /// When the member joined, in seconds.
    uint32_t m_nInTime = 0;
    FIELDS(m_nRoleID, m_nSex, m_nVIPLevel, m_nLevel, m_nNameColor, m_nHeadPhoto, m_nHeadFrame, m_strRoleName, m_nPostID,
           m_nPostLv, m_bOnline, m_nContribute, m_nTotalContribute, m_nOfflineTime, m_nInTime)

    std::shared_ptr<DanceTroupeMember> Create() const { return std::make_shared<DanceTroupeMember>(*this); }
};

using DanceTroupePostPtr = std::shared_ptr<DanceTroupePost>;
using DanceTroupeMemberPtr = std::shared_ptr<DanceTroupeMember>;

/// The own club, complete.
struct DanceTroupeInfo : DanceTroupeBaseInfo {
    std::vector<DanceTroupePostPtr> m_listPost;
    std::vector<DanceTroupeMemberPtr> m_listMember;
    FIELDS(m_nID, m_strName, m_bCustomImg, m_nLevel, m_nVillaExp, m_nGroupPetLv, m_nGroupPetLvExp, m_nYachtLv,
           m_nYachtExp, m_nRank, m_strAnno, m_listPost, m_listMember)

    bool HasMember(uint32_t roleId) const;
    /// The first member of that role id; null for none.
    DanceTroupeMemberPtr GetMember(uint32_t roleId) const;
    /// The first member holding post 1; null for none.
    DanceTroupeMemberPtr GetLeaderInfo() const;
    /// Appends a copy, unless the role is a member already.
    void AddMember(const DanceTroupeMember* member);
    void RemoveMemberById(uint32_t roleId);
    /// Every member's current contribution goes to 0; the totals stay.
    void ResetContribution();

    DanceTroupePostPtr GetPostById(uint32_t postId) const;
    bool HasPost(uint32_t postId) const;
    /// Appends a copy, unless the club has a post of that id already.
    void AddPost(const DanceTroupePost* post);
    /// The club's post of that id takes every field of the given one.
    void UpdatePost(const DanceTroupePost* post);
    /// The post goes, and those who held it become plain members; their post level stays.
    void RemovePost(uint32_t postId);
    /// The old leader becomes a member, then the new one the leader: one role given twice stays leader.
    void ChangeLeader(uint32_t oldLeader, uint32_t newLeader);
};

using DanceTroupeInfoPtr = std::shared_ptr<DanceTroupeInfo>;

/// A club in a list or a search result.
struct DanceTroupeListInfo {
    PlayerBaseInfo m_aLeadPlayerBaseInfo;
    uint32_t m_nDanceTroupeID = 0;
    std::string m_strName;
    bool m_bCustomPhoto = false;
    uint16_t m_nLevel = 0;
    uint16_t m_nGroupPet = 0;
    uint16_t m_nMemberCount = 0;
    /// No application of the player's to it is pending: the list offers applying, otherwise withdrawing.
    bool m_bCanApply = true;
    /// 0 for none.
    uint16_t m_nApplyLevel = 0;
    uint32_t m_nRank = 0;
    std::string m_strAnnouncement;
    FIELDS(m_aLeadPlayerBaseInfo, m_nDanceTroupeID, m_strName, m_bCustomPhoto, m_nLevel, m_nGroupPet, m_nMemberCount,
           m_bCanApply, m_nApplyLevel, m_nRank, m_strAnnouncement)
};

using DanceTroupeListInfoPtr = std::shared_ptr<DanceTroupeListInfo>;

/// A player who asked to join.
struct DanceTroupeApply : PlayerBaseInfo {
    /// Seconds.
    uint32_t m_nApplyTime = 0;
    /// The member who invited the applicant; 0 for nobody.
    uint32_t m_nInviterRoleID = 0;
    FIELDS(m_nRoleID, m_nSex, m_nVIPLevel, m_nLevel, m_nNameColor, m_nHeadPhoto, m_nHeadFrame, m_strRoleName,
           m_nApplyTime, m_nInviterRoleID)
};

struct DanceTroupeApplyInfo : DanceTroupeApply {
    bool m_bOnline = false;
    FIELDS(m_nRoleID, m_nSex, m_nVIPLevel, m_nLevel, m_nNameColor, m_nHeadPhoto, m_nHeadFrame, m_strRoleName,
           m_nApplyTime, m_nInviterRoleID, m_bOnline)

    std::shared_ptr<DanceTroupeApplyInfo> Create() const { return std::make_shared<DanceTroupeApplyInfo>(*this); }
};

using DanceTroupeApplyInfoPtr = std::shared_ptr<DanceTroupeApplyInfo>;

/// A line of the club's event record.
struct DanceTroupeRecord {
    /// Seconds.
    uint32_t m_nTime = 0;
    std::string m_strContent;
    FIELDS(m_nTime, m_strContent)
};

using DanceTroupeRecordPtr = std::shared_ptr<DanceTroupeRecord>;

/// A candidate of the leader vote.
struct DanceTroupeMemberVote {
    uint32_t m_nRoleID = 0;
    uint16_t m_nVotes = 0;
    /// Sent with the votes; nothing shows it.
    uint32_t m_nVotedTime = 0;
    FIELDS(m_nRoleID, m_nVotes, m_nVotedTime)
};

using DanceTroupeMemberVotePtr = std::shared_ptr<DanceTroupeMemberVote>;

}  // namespace Common
