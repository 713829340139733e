#include "features/club/ClientDanceClub.h"

#include <algorithm>

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_dance_troupe_level.h"
#include "data/tables/Config_t_dance_troupe_pet.h"
#include "data/tables/Config_t_drop.h"
#include "engine/text/Localization.h"
#include "features/hud/HUDFunctions.h"
#include "features/luckyclub/ClientLuckyClub.h"
#include "features/player/ClientPlayer.h"
#include "net/NetworkModule.h"
#include "net/blocks/DanceClubBlock.h"
#include "scene/RoomPlayerInfo.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

namespace {

constexpr uint32_t kLeaderPost = 1;

}  // namespace

CLIENT_SYSTEM(ClientDanceClub, CDanceClub, 22);

// TODO(features/club): SceneDanceClub, the club's base, registered with SceneClass::Of for SceneType::DanceClub.
// TODO(features/club): hud_menu_dance_club opens the club's base or the list of clubs; hud_menu_dccd shows and counts
// down during the yacht's refresh windows, and leads a member into the club's room.

namespace {

// TODO(features/club): its `open` invites the target, unless the club is full.
const HUDEntry kInvite = HUDEntry::Of(
    HUDIconEnum::interactive_dance_club, {.isOffered = [](const HUDMenuTarget& target) {
        return !target.isSelf && target.player.m_strDanceClubName.empty() && Clients().CDanceClub().IsJoinDanceClub();
    }});

}  // namespace

void ClientDanceClub::RegisterMessage() {
    PATCHABLE(ClientDanceClub::RegisterMessage);
    Net().RegPushMsgDanceTroupeSyncInfo(Bind(this, &ClientDanceClub::OnSyncDanceTroupeInfo));
    Net().RegPushMsgNotifyMemberIn(Bind(this, &ClientDanceClub::OnNotifyMemberIn));
    Net().RegPushMsgNotifyMemberOut(Bind(this, &ClientDanceClub::OnNotifyMemberOut));
    Net().RegPushMsgNotifyDismiss(Bind(this, &ClientDanceClub::OnNotifyDismiss));
}

bool ClientDanceClub::IsJoinDanceClub() const {
    PATCHABLE(ClientDanceClub::IsJoinDanceClub);
    return DanceClubInfo.has_value();
}

uint16_t ClientDanceClub::PetLevel() const {
    PATCHABLE(ClientDanceClub::PetLevel);
    return DanceClubInfo ? DanceClubInfo->m_nGroupPetLv : 0;
}

std::vector<ItemInfo> ClientDanceClub::GetRewardListByPetLevel(uint32_t level) const {
    PATCHABLE(ClientDanceClub::GetRewardListByPetLevel, level);
    std::vector<ItemInfo> rewards;
    const auto pet = Config_t_dance_troupe_pet::Instance()->GetConfig(static_cast<uint16_t>(level));
    if (!pet) return rewards;
    const std::vector<int32_t> drops =
        Utility::ConvertExcel::ParseIntArray(ForLocalSex(pet->f_DivinationDropM, pet->f_DivinationDropF));
    for (auto drop = drops.rbegin(); drop != drops.rend(); ++drop) {
        const auto row = Config_t_drop::Instance()->GetConfig(static_cast<uint32_t>(*drop));
        if (row) rewards.insert(rewards.end(), row->m_DropData.begin(), row->m_DropData.end());
    }
    return rewards;
}

uint16_t ClientDanceClub::GetLuckDrawUnlockById(uint32_t itemId) const {
    PATCHABLE(ClientDanceClub::GetLuckDrawUnlockById, itemId);
    const auto levels = static_cast<uint16_t>(Config_t_dance_troupe_pet::Instance()->Array().size());
    for (uint16_t level = 1; level <= levels; ++level) {
        const std::vector<ItemInfo> rewards = GetRewardListByPetLevel(level);
        if (std::ranges::any_of(rewards, [itemId](const ItemInfo& reward) { return reward.m_nItemID == itemId; }))
            return level;
    }
    return levels;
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

std::optional<DanceTroupeMember> ClientDanceClub::GetMemberById(uint32_t roleId) const {
    PATCHABLE(ClientDanceClub::GetMemberById, roleId);
    if (!DanceClubInfo || roleId == 0) return std::nullopt;
    const auto& members = DanceClubInfo->m_listMember;
    const auto member = std::ranges::find(members, roleId, &DanceTroupeMember::m_nRoleID);
    if (member == members.end()) return std::nullopt;
    return *member;
}

std::optional<DanceTroupePost> ClientDanceClub::GetPostInfoById(uint32_t postId) const {
    PATCHABLE(ClientDanceClub::GetPostInfoById, postId);
    if (!DanceClubInfo) return std::nullopt;
    const auto& posts = DanceClubInfo->m_listPost;
    const auto post = std::ranges::find(posts, postId, &DanceTroupePost::m_nID);
    if (post == posts.end()) return std::nullopt;
    return *post;
}

void ClientDanceClub::OnSyncDanceTroupeInfo(const GameMsg_S2C_DanceTroupe_SyncInfo& msg) {
    PATCHABLE(ClientDanceClub::OnSyncDanceTroupeInfo, msg);
    const bool wasInClub = DanceClubInfo.has_value();
    DanceClubInfo = msg.m_info;
    if (wasInClub) return;
    Clients().CLClub().AddDanceTroupeAssistDicary();
    Events().FireNow(this, Event::OnJoinDanceTroupeSuccessEventArgs::Create());
    // TODO(features/club): a leader who may reply to applications asks for them (SendGetApplyList), and the sign-in
    // red dot is set (SetSiginRedPoint).
}

void ClientDanceClub::OnNotifyMemberIn(const GameMsg_S2C_DanceTroupe_NotifyMemberIn& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyMemberIn, msg);
    if (!DanceClubInfo) return;
    if (!GetMemberById(msg.m_member.m_nRoleID)) DanceClubInfo->m_listMember.push_back(msg.m_member);
    Events().FireNow(this, Event::PushMsgDanceClubBaseInfoEventArgs::Create());
}

void ClientDanceClub::OnNotifyMemberOut(const GameMsg_S2C_DanceTroupe_NotifyMemberOut& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyMemberOut, msg);
    if (!DanceClubInfo) return;
    if (Clients().CPlayer().IsSelf(msg.m_nRoleID)) {
        Clients().CLClub().RemoveAllDanceClubAssistDiary();
        DanceClubInfo.reset();
        Events().FireNow(this, Event::NotifyDismissEventArgs::Create());
        // TODO(features/club): the club's red dots are counted again (RefAllDanceClubRp).
        return;
    }
    Clients().CLClub().RemoveAssistDiary(msg.m_nRoleID);
    std::erase_if(DanceClubInfo->m_listMember,
                  [&](const DanceTroupeMember& member) { return member.m_nRoleID == msg.m_nRoleID; });
    Events().FireNow(this, Event::PushMsgDanceClubBaseInfoEventArgs::Create());
}

void ClientDanceClub::OnNotifyDismiss(const GameMsg_S2C_DanceTroupe_NotifyDismiss& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyDismiss, msg);
    // A dismissal leaves the wish diary as it was.
    DanceClubInfo.reset();
    // TODO(features/club): the applications', sign-in and club tasks' red dots before the event, and
    // RefAllDanceClubRp after it.
    Events().FireNow(this, Event::NotifyDismissEventArgs::Create());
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
