#include "features/club/ClientDanceClub.h"

#include <algorithm>

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_dance_troupe_level.h"
#include "engine/text/Localization.h"
#include "net/NetworkModule.h"
#include "net/blocks/DanceClubBlock.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

namespace {

constexpr uint32_t kLeaderPost = 1;

}  // namespace

REFLECT(ClientDanceClub);
CLIENT_SYSTEM(ClientDanceClub, CDanceClub);

void ClientDanceClub::RegisterMessage() {
    PATCHABLE(ClientDanceClub::RegisterMessage);
    Net().RegPushMsgDanceTroupeSyncInfo(Bind(this, &ClientDanceClub::OnSyncDanceTroupeInfo));
}

bool ClientDanceClub::IsJoinDanceClub() const {
    PATCHABLE(ClientDanceClub::IsJoinDanceClub);
    return DanceClubInfo.has_value();
}

uint32_t ClientDanceClub::CurrMemberCount() const {
    PATCHABLE(ClientDanceClub::CurrMemberCount);
    return DanceClubInfo ? uint32_t(DanceClubInfo->m_listMember.size()) : 0;
}

std::optional<DanceTroupeMember> ClientDanceClub::LeaderInfo() const {
    PATCHABLE(ClientDanceClub::LeaderInfo);
    if (!DanceClubInfo) return std::nullopt;
    const auto& members = DanceClubInfo->m_listMember;
    const auto leader = std::ranges::find(members, kLeaderPost, &DanceTroupeMember::m_nPostID);
    if (leader == members.end()) return std::nullopt;
    return *leader;
}

uint32_t ClientDanceClub::GetMemberLimitByLevel(uint32_t level) const {
    PATCHABLE(ClientDanceClub::GetMemberLimitByLevel, level);
    const auto row = Config_t_dance_troupe_level::Instance()->GetConfig(level);
    return row ? row->f_UpperLimit : 0;
}

void ClientDanceClub::OnSyncDanceTroupeInfo(const GameMsg_S2C_DanceTroupe_SyncInfo& msg) {
    PATCHABLE(ClientDanceClub::OnSyncDanceTroupeInfo, msg);
    // TODO(features/club): the first sync outside a club runs the join steps and fires
    // OnJoinDanceTroupeSuccessEventArgs.
    DanceClubInfo = msg.m_info;
}

void ClientDanceClub::SendSearchDanceTroupe(uint32_t danceTroupeId, Event::SearchClubType type) {
    PATCHABLE(ClientDanceClub::SendSearchDanceTroupe, danceTroupeId, type);
    currSearchClubType = type;
    Net().SendMsgSearchDanceTroupe(danceTroupeId, Bind(this, &ClientDanceClub::OnSearchDanceTroupeRes));
}

void ClientDanceClub::OnSearchDanceTroupeRes(const GameMsg_S2C_DanceTroupe_SearchTroupeRes& msg) {
    PATCHABLE(ClientDanceClub::OnSearchDanceTroupeRes, msg);
    if (!msg.m_bFound) return UIMessageMgr::ShowMessageTips(Localize("暂未找到该舞团"));
    // TODO(features/club): the club list shows the one club found (RefreshDanceClubListEventArgs).
    Events().FireNow(this, Event::ShowDanceClubInfoEventArgs::Create(msg.m_info, currSearchClubType));
}

}  // namespace Modules::Client
