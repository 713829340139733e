/// The client's own records of family relations: the player's relation with one member, and another player's kinfolk
/// as last looked at.
#pragma once

#include <memory>
#include <vector>

#include "features/family/KinfolkMessages.h"

namespace Modules::Client {

/// Shared by the member map, the events and the windows, so that a change of level or intimacy is seen by all.
struct KinfolkInfo {
    static std::shared_ptr<KinfolkInfo> Create(uint32_t roleId, const KinfolkRelation& relation);

    uint32_t roleId = 0;
    /// 1 is the couple.
    uint8_t m_nRelationType = 0;
    /// The member is the one who offered the relation.
    bool m_bSender = false;
    uint8_t m_nLevel = 0;
    uint32_t m_nExp = 0;
    FIELDS(roleId, m_nRelationType, m_bSender, m_nLevel, m_nExp)
};

using KinfolkInfoPtr = std::shared_ptr<KinfolkInfo>;

/// Another player's kinfolk, as the last look-up brought them.
struct ClientOtherPlayerKinfoInfo {
    static std::shared_ptr<ClientOtherPlayerKinfoInfo> Create(std::vector<KinfolkBaseInfo> kinfolkInfoList,
                                                              int32_t time);

    /// The couple partner; none without one.
    const KinfolkBaseInfo* CPInfo() const;
    /// All but the couple partner, in the order received.
    std::vector<KinfolkBaseInfo> AllKinfolk() const;

    std::vector<KinfolkBaseInfo> kinfolkInfoList;
    /// Server seconds at which it was fetched.
    int32_t InitTime = 0;
    FIELDS(kinfolkInfoList, InitTime)
};

using OtherKinfolkPtr = std::shared_ptr<const ClientOtherPlayerKinfoInfo>;

}  // namespace Modules::Client
