/*
 * Builds the shared family records from message data, and splits another player's list by relation
 * type into the couple partner and the rest.
 */
#include "features/family/KinfolkInfo.h"

#include "core/script/Patchable.h"
#include "data/tables/Config_t_kinfolk_relation.h"

namespace Modules::Client {

std::shared_ptr<KinfolkInfo> KinfolkInfo::Create(uint32_t roleId, const KinfolkRelation& relation) {
    PATCHABLE_STATIC(KinfolkInfo::Create, roleId, relation);
    // The braces fill the fields by position, so these values must follow the declaration order in
    // KinfolkInfo.
    return std::make_shared<KinfolkInfo>(
        KinfolkInfo{roleId, relation.m_nRelationType, relation.m_bSender, relation.m_nLevel, relation.m_nExp});
}

std::shared_ptr<ClientOtherPlayerKinfoInfo> ClientOtherPlayerKinfoInfo::Create(
    std::vector<KinfolkBaseInfo> kinfolkInfoList, int32_t time) {
    PATCHABLE_STATIC(ClientOtherPlayerKinfoInfo::Create, kinfolkInfoList, time);
    // The list is moved out here, so nothing after this may read the parameter.
    return std::make_shared<ClientOtherPlayerKinfoInfo>(ClientOtherPlayerKinfoInfo{std::move(kinfolkInfoList), time});
}

// The first match wins; the pointer leads into kinfolkInfoList and dies with this record.
const KinfolkBaseInfo* ClientOtherPlayerKinfoInfo::CPInfo() const {
    PATCHABLE(ClientOtherPlayerKinfoInfo::CPInfo);
    for (const KinfolkBaseInfo& kinfolk : kinfolkInfoList) {
        if (kinfolk.m_nRelationType == Config_t_kinfolk_relation::kCouple) return &kinfolk;
    }
    return nullptr;
}

// Returns copies, which outlive the record: types 2, 1, 3 give 2, 3.
std::vector<KinfolkBaseInfo> ClientOtherPlayerKinfoInfo::AllKinfolk() const {
    PATCHABLE(ClientOtherPlayerKinfoInfo::AllKinfolk);
    std::vector<KinfolkBaseInfo> all;
    for (const KinfolkBaseInfo& kinfolk : kinfolkInfoList) {
        if (kinfolk.m_nRelationType != Config_t_kinfolk_relation::kCouple) all.push_back(kinfolk);
    }
    return all;
}

}  // namespace Modules::Client
