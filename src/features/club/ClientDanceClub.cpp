/*
 * Holds what the client knows of the player's dance club and answers questions about it from that
 * state and the level, post and VIP tables. A null DanceClubInfo means no club, and the queries on
 * membership, level and leader start from that test. Pushes from the server reach the class
 * through the handlers bound in RegisterMessage, and ForgetClub drops what belonged to a club. The
 * invitation entry in the player menu and the ClubView readers are set up as constants at
 * namespace scope, whose functions look the club up when called. The red dot setters work out
 * their counts from the current state, so they have to run again after it changes.
 */
#include "features/club/ClientDanceClub.h"

#include <algorithm>
#include <cmath>

#include "commons/hud/HUDFunctions.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClubView.h"
#include "commons/reddot/MoreButtonRedPoint.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_dance_troupe_level.h"
#include "data/tables/Config_t_dance_troupe_post.h"
#include "data/tables/Config_t_vip.h"
#include "engine/text/Localization.h"
#include "features/task/ClientTask.h"
#include "features/vip/ClientVip.h"
#include "net/NetworkModule.h"
#include "net/blocks/DanceClubBlock.h"
#include "scene/RoomPlayerInfo.h"
#include "types/RedPointType.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

namespace {

/// A member may sail the yacht a day after joining.
constexpr int64_t kYachtMembershipSeconds = 86400;

// 0 stands for a role that is not loaded yet.
uint32_t LocalRoleId() {
    const auto role = Clients().CPlayer().RoleInfo();
    return role ? role->RoleID : 0;
}

}  // namespace

CLIENT_SYSTEM(ClientDanceClub, CDanceClub, 22);

namespace {

void InviteFor(uint32_t roleId) {
    ClientDanceClub& club = Clients().CDanceClub();
    // IsFullMember is also true without a club, so no invitation is sent in that case either.
    if (club.IsFullMember())
        return UIMessageMgr::ShowMessageTips(Localize("您所在的舞团人数已满，无法再邀请玩家进入!"));
    club.SendInviteJoin(roleId);
}

const HUDEntry kInvite = HUDEntry::Of(HUDIconEnum::interactive_dance_club,
                                      {.open = ForMenuTarget<InviteFor>, .isOffered = [](const HUDMenuTarget& target) {
                                           // Offered for another player whose club name is empty,
                                           // and only while the local player is in a club. Whether
                                           // the club has room is tested on the press, so that the
                                           // player gets a message.
                                           return !target.isSelf && target.player.m_strDanceClubName.empty() &&
                                                  Clients().CDanceClub().IsJoinDanceClub();
                                       }});

// A member's post as the club names it: its own post of that id, else the table's fixed one.
std::string MemberPostName(uint32_t roleId) {
    const ClientDanceClub& club = Clients().CDanceClub();
    const DanceTroupeMemberPtr member = club.GetMemberById(roleId);
    // The name is empty both for someone who is not a member and for a post found in neither
    // place.
    if (!member) return {};
    if (const auto own = club.GetPostInfoById(member->m_nPostID)) return own->m_strName;
    if (const auto row = Config_t_dance_troupe_post::Instance()->GetConfig(member->m_nPostID))
        return row->f_PositionName();
    return {};
}

// The constant exists only so that ReadFrom runs while the program's globals are initialised; the
// comma expression gives it its value. The functions handed over touch the club system only when
// they are called, not here.
const bool kClubViewRead =
    (ClubView::ReadFrom({.ownClubName = []() -> const std::string* {
                             // The pointer leads into the current DanceClubInfo, so it should be
                             // read at once and not kept across a change of club.
                             const ClientDanceClub& club = Clients().CDanceClub();
                             return club.IsJoinDanceClub() && club.DanceClubInfo ? &club.DanceClubInfo->m_strName
                                                                                 : nullptr;
                         },
                         .ownClubID =
                             [] {
                                 const DanceTroupeInfoPtr& info = Clients().CDanceClub().DanceClubInfo;
                                 return info ? info->m_nID : 0u;
                             },
                         .canPlayYacht = [] { return Clients().CDanceClub().CanPlayYacht(); },
                         .member = [](uint32_t roleId) -> const Common::PlayerBaseInfo* {
                             // A plain pointer that does not keep the member alive; the same limit
                             // on keeping it applies.
                             return Clients().CDanceClub().GetMemberById(roleId).get();
                         },
                         .memberPostName = MemberPostName}),
     true);

}  // namespace

void ClientDanceClub::RegisterMessage() {
    PATCHABLE(ClientDanceClub::RegisterMessage);
    // Comes before the registrations, so that a push handler finds the state already set up.
    InitData();
    Net().RegPushMsgDanceTroupeSyncInfo(Bind(this, &ClientDanceClub::OnSyncDanceTroupeInfo));
    Net().RegPushMsgDanceTroupeSyncRoleOperation(Bind(this, &ClientDanceClub::OnSyncDanceTroupeRoleOperation));
    Net().RegPushMsgNotifyApply(Bind(this, &ClientDanceClub::OnNotifyApplyRes));
    Net().RegPushMsgNotifyCancelApply(Bind(this, &ClientDanceClub::OnNotifyCancelApplyRes));
    Net().RegPushMsgNotifyMemberIn(Bind(this, &ClientDanceClub::OnNotifyMemberIn));
    Net().RegPushMsgNotifyMemberOut(Bind(this, &ClientDanceClub::OnNotifyMemberOut));
    Net().RegPushMsgUpdateMemberInfo(Bind(this, &ClientDanceClub::OnUpdateMemberInfo));
    Net().RegPushMsgNotifyResetContribute(Bind(this, &ClientDanceClub::OnNotifyResetContribute));
    Net().RegPushMsgNotifyRename(Bind(this, &ClientDanceClub::OnNotifyRename));
    Net().RegPushMsgNotifyUpdateAnnouncement(Bind(this, &ClientDanceClub::OnNotifyUpdateAnnouncement));
    Net().RegPushMsgNotifyUpdatePost(Bind(this, &ClientDanceClub::OnNotifyUpdatePost));
    Net().RegPushMsgNotifyDeletePost(Bind(this, &ClientDanceClub::OnNotifyDeletePost));
    Net().RegPushMsgNotifyAssignPost(Bind(this, &ClientDanceClub::OnNotifyAssignPost));
    Net().RegPushMsgNotifyChangeLeader(Bind(this, &ClientDanceClub::OnNotifyChangeLeader));
    Net().RegPushMsgNotifyDismiss(Bind(this, &ClientDanceClub::OnNotifyDismiss));
    Net().RegPushMsgNotifyApplyInvalid(Bind(this, &ClientDanceClub::OnNotifyApplyInvalid));
    Net().RegPushMsgNotifyUpdateFacility(Bind(this, &ClientDanceClub::OnNotifyUpdateFacility));
    Net().RegPushMsgNotifyInviteJoin(Bind(this, &ClientDanceClub::OnNotifyInviteJoin));
}

// Lighter than ForgetClub: only the time of the record request is dropped, while the club and its
// lists stay.
void ClientDanceClub::Clear() {
    PATCHABLE(ClientDanceClub::Clear);
    getRecordTime.reset();
}

// Leaves the red dots as they are. Once DanceClubInfo is null the check-in and application setters
// both work out 0, but they have to be called for the dots to go out.
void ClientDanceClub::ForgetClub() {
    PATCHABLE(ClientDanceClub::ForgetClub);
    // The next club must not show the last one's applications, record, vote or posts. The daily counters, the check-in
    // and the club list are the player's own and stay.
    DanceClubInfo = nullptr;
    danceClubApplyInfoList.clear();
    currRecordList.clear();
    getRecordTime.reset();
    currVoteDic.clear();
    currVoteList.clear();
    currVoteRoleId = 0;
    AllDanceClubPost.clear();
    CurrSelectDancePostInfo = nullptr;
}

// ---- The player's club

bool ClientDanceClub::IsJoinDanceClub() const {
    PATCHABLE(ClientDanceClub::IsJoinDanceClub);
    return DanceClubInfo != nullptr;
}

int32_t ClientDanceClub::CurrMemberCount() const {
    PATCHABLE(ClientDanceClub::CurrMemberCount);
    // The cast gives callers a signed count; those who compare it with the table's unsigned limit
    // cast it back.
    return DanceClubInfo ? int32_t(DanceClubInfo->m_listMember.size()) : 0;
}

// Null without a club. Callers test it, which covers a member list that lacks the player too.
DanceTroupeMemberPtr ClientDanceClub::SelfMemberInfo() const {
    PATCHABLE(ClientDanceClub::SelfMemberInfo);
    if (!DanceClubInfo) return nullptr;
    return DanceClubInfo->GetMember(LocalRoleId());
}

// 0 means no membership, not a time. CanPlayYacht therefore asks for the member itself: a join
// time of 0 would pass as a very long membership.
uint32_t ClientDanceClub::SelfJoinTime() const {
    PATCHABLE(ClientDanceClub::SelfJoinTime);
    const DanceTroupeMemberPtr self = SelfMemberInfo();
    return self ? self->m_nInTime : 0;
}

// No club counts as full, which makes callers refuse to invite. A level missing from the table has
// a limit of 0 and so counts as full as well. With a limit of 50, the fiftieth member fills the
// club.
bool ClientDanceClub::IsFullMember() const {
    PATCHABLE(ClientDanceClub::IsFullMember);
    if (!DanceClubInfo) return true;
    return uint32_t(CurrMemberCount()) >= GetMemberLimitByLevel(DanceClubInfo->m_nLevel);
}

uint32_t ClientDanceClub::GetMemberLimitByLevel(uint32_t level) const {
    PATCHABLE(ClientDanceClub::GetMemberLimitByLevel, level);
    const auto row = Config_t_dance_troupe_level::Instance()->GetConfig(level);
    return row ? row->f_UpperLimit : 0;
}

uint16_t ClientDanceClub::PostMemberUpperLimit() const {
    PATCHABLE(ClientDanceClub::PostMemberUpperLimit);
    if (!DanceClubInfo) return 0;
    // Narrowed to 16 bits, so the table's limit has to stay at or below 65535 to come through
    // unchanged.
    return static_cast<uint16_t>(GetMemberLimitByLevel(DanceClubInfo->m_nLevel));
}

DanceTroupeMemberPtr ClientDanceClub::LeaderInfo() const {
    PATCHABLE(ClientDanceClub::LeaderInfo);
    return DanceClubInfo ? DanceClubInfo->GetLeaderInfo() : nullptr;
}

bool ClientDanceClub::CheckIsLeader(uint32_t roleId) const {
    PATCHABLE(ClientDanceClub::CheckIsLeader, roleId);
    const DanceTroupeMemberPtr leader = LeaderInfo();
    // Without a club or a known leader nobody is the leader, whatever the id.
    return leader && leader->m_nRoleID == roleId;
}

bool ClientDanceClub::IsLeader() const {
    PATCHABLE(ClientDanceClub::IsLeader);
    return CheckIsLeader(LocalRoleId());
}

bool ClientDanceClub::CanPlayYacht() const {
    PATCHABLE(ClientDanceClub::CanPlayYacht);
    const DanceTroupeMemberPtr self = SelfMemberInfo();
    if (!self) return false;
    // Signed and wide, so that a join time after the server's clock counts as not long enough.
    return int64_t(LocalRole::ServerTime()) - int64_t(self->m_nInTime) >= kYachtMembershipSeconds;
}

// ---- The base, the pet and the player's daily operations

uint16_t ClientDanceClub::PetLevel() const {
    PATCHABLE(ClientDanceClub::PetLevel);
    return DanceClubInfo ? DanceClubInfo->m_nGroupPetLv : 0;
}

uint32_t ClientDanceClub::BuildValueOfLevel(uint32_t level) const {
    PATCHABLE(ClientDanceClub::BuildValueOfLevel, level);
    // The table holds every level from 1; a level it lacks counts as needing nothing, and is logged by the lookup.
    const auto row = Config_t_dance_troupe_level::Instance()->GetConfig(level);
    return row ? row->f_BuildValue : 0;
}

uint32_t ClientDanceClub::CurrLevelBuildVal() const {
    PATCHABLE(ClientDanceClub::CurrLevelBuildVal);
    if (!DanceClubInfo) return 0;
    // m_nVillaExp is the running total, and the table gives the total at which a level starts:
    // 1500 in a level that starts at 1000 shows 500. The result is unsigned, so the total must not
    // be below the level's start.
    return DanceClubInfo->m_nVillaExp - BuildValueOfLevel(DanceClubInfo->m_nLevel);
}

uint32_t ClientDanceClub::CurrUpLevelNeedBuildVal() const {
    PATCHABLE(ClientDanceClub::CurrUpLevelNeedBuildVal);
    return DanceClubInfo ? GetUpLevelNextBuildValByLevel(DanceClubInfo->m_nLevel) : 0;
}

// Gives the width of a level, the distance from its start to the start of the next, and not what
// is still missing. If level 3 starts at 1000 and level 4 at 1800, level 3 gives 800.
uint32_t ClientDanceClub::GetUpLevelNextBuildValByLevel(uint32_t level) const {
    PATCHABLE(ClientDanceClub::GetUpLevelNextBuildValByLevel, level);
    const auto levels = uint32_t(Config_t_dance_troupe_level::Instance()->Array().size());
    // Level 0 is treated as level 1. The number of rows serves as the highest level, which holds
    // as long as levels run from 1 without gaps. With 10 rows, level 10 gives from = 10 and to =
    // 10, hence 0: there is nothing to climb to.
    const uint32_t from = std::max(level, 1u);
    const uint32_t to = std::min(from + 1, levels);
    if (to <= from) return 0;
    return BuildValueOfLevel(to) - BuildValueOfLevel(from);
}

// The daily limits depend on the player's VIP row, not on the club. Without a row, or for a type
// not listed, the limit is 0, which makes CanBaseBuild false.
int32_t ClientDanceClub::GetMaxCountByBuildType(eBaseBuildType type) {
    PATCHABLE_STATIC(ClientDanceClub::GetMaxCountByBuildType, type);
    const auto vip = Clients().CVip().Config();
    if (!vip) return 0;
    switch (type) {
        case eBaseBuildType::BaseBuild: return vip->f_BuildingNumOfDanceVilla;
        case eBaseBuildType::PetBuild: return vip->f_FosterNumOfDancePet;
        case eBaseBuildType::ToolChest: return vip->f_PickToolChest;
    }
    return 0;
}

int32_t ClientDanceClub::BaseMaxCount() const {
    PATCHABLE(ClientDanceClub::BaseMaxCount);
    return GetMaxCountByBuildType(eBaseBuildType::BaseBuild);
}

int32_t ClientDanceClub::PetMaxCount() const {
    PATCHABLE(ClientDanceClub::PetMaxCount);
    return GetMaxCountByBuildType(eBaseBuildType::PetBuild);
}

bool ClientDanceClub::CanBaseBuild() const {
    PATCHABLE(ClientDanceClub::CanBaseBuild);
    // The 8-bit counter is widened to a signed number to match the limit. With a limit of 3,
    // counts 0 to 2 allow another build and 3 does not.
    return int32_t(baseBuildCount) < BaseMaxCount();
}

uint8_t ClientDanceClub::BaseBuildCount() const {
    SCRIPT_CALLABLE(ClientDanceClub::BaseBuildCount);
    return baseBuildCount;
}

uint8_t ClientDanceClub::PetBuildCount() const {
    SCRIPT_CALLABLE(ClientDanceClub::PetBuildCount);
    return petBuildCount;
}

uint8_t ClientDanceClub::LuckDrawCount() const {
    SCRIPT_CALLABLE(ClientDanceClub::LuckDrawCount);
    return luckDrawCount;
}

// ---- The club list

bool ClientDanceClub::CanApply() const {
    PATCHABLE(ClientDanceClub::CanApply);
    // The count is the one ApplyOperation keeps equal to the length of selfApplyList.
    return DanceClubCurrApplyCount < MaxApplyCount;
}

int32_t ClientDanceClub::CurrTotalPage() const {
    PATCHABLE(ClientDanceClub::CurrTotalPage);
    // The last page that holds a club: 10 clubs fill page 0 alone, and no empty page follows.
    if (DanceClubTotalCount <= 0 || DanceClubListPerPageCount <= 0) return 0;
    return (DanceClubTotalCount - 1) / DanceClubListPerPageCount;
}

// Adds or removes one of the player's own applications, matched by club id. Adding a club already
// listed and removing one that is not both change nothing. The club passed in must not be null,
// though entries in the list may be.
void ClientDanceClub::ApplyOperation(bool isApply, const DanceTroupeListInfoPtr& club) {
    PATCHABLE(ClientDanceClub::ApplyOperation, isApply, club);
    const auto same = [&](const DanceTroupeListInfoPtr& entry) {
        return entry && entry->m_nDanceTroupeID == club->m_nDanceTroupeID;
    };
    // When several match, the last counts.
    const auto found = std::find_if(selfApplyList.rbegin(), selfApplyList.rend(), same);
    // A reverse iterator's base is one place after the element it shows, so it is advanced by one
    // first to erase the match itself. The erase invalidates found, which the next line does not
    // read, because isApply is false there.
    if (!isApply && found != selfApplyList.rend()) selfApplyList.erase(std::next(found).base());
    if (isApply && found == selfApplyList.rend()) selfApplyList.push_back(club);
    // Taken from the list and not counted up or down, so it cannot drift from it.
    DanceClubCurrApplyCount = int32_t(selfApplyList.size());
}

// Hands out the live list and not a copy, as do the three list getters after it, so a caller sees
// later changes. Unlike those three, this list survives ForgetClub.
const std::vector<DanceTroupeListInfoPtr>& ClientDanceClub::CurrPageDanceClubList() const {
    SCRIPT_CALLABLE(ClientDanceClub::CurrPageDanceClubList);
    return currPageDanceClubList;
}

const std::vector<DanceTroupeApplyInfoPtr>& ClientDanceClub::CurrApplyList() const {
    SCRIPT_CALLABLE(ClientDanceClub::CurrApplyList);
    return danceClubApplyInfoList;
}

const std::vector<DanceTroupeRecordPtr>& ClientDanceClub::CurrRecordList() const {
    SCRIPT_CALLABLE(ClientDanceClub::CurrRecordList);
    return currRecordList;
}

const std::vector<DanceTroupeMemberVotePtr>& ClientDanceClub::CurrVoteList() const {
    SCRIPT_CALLABLE(ClientDanceClub::CurrVoteList);
    return currVoteList;
}

uint32_t ClientDanceClub::CurrVoteRoleId() const {
    SCRIPT_CALLABLE(ClientDanceClub::CurrVoteRoleId);
    return currVoteRoleId;
}

// ---- Red dots

void ClientDanceClub::SetSiginRedPoint() {
    PATCHABLE(ClientDanceClub::SetSiginRedPoint);
    // Outside a club the dot is off even when the check-in is still open, since CanSigin belongs
    // to the player and outlives the club.
    const uint32_t count = CanSigin && IsJoinDanceClub() ? 1 : 0;
    Clients().CRedPoint().SetTargetNum(SystemType::DanceClubSystem, RedPointType::DanceClubSystem_Sigin, count);
    // Sent after the count is stored, so that listeners who read it back find the new number.
    Events().FireNow(this, Event::RefreshRoomExBtnRedPointEventArgs::Create());
}

void ClientDanceClub::SetApplyListRedPoint() {
    PATCHABLE(ClientDanceClub::SetApplyListRedPoint);
    // Stays 0 without a club, without the right to answer applications or with no free place, and
    // is still written below so that an old dot goes out. Three applications show as 3 at 49 of 50
    // members and as 0 at 50 of 50.
    uint32_t count = 0;
    // A full club cannot take anyone in, so its applications wait unmarked.
    if (DanceClubInfo && HasRight(LocalRoleId(), eJurisdiction::ReplyApply) &&
        uint32_t(CurrMemberCount()) < GetMemberLimitByLevel(DanceClubInfo->m_nLevel))
        count = uint32_t(danceClubApplyInfoList.size());
    Clients().CRedPoint().SetTargetNum(SystemType::DanceClubSystem, RedPointType::DanceClubSystem_Apply, count);
    Events().FireNow(this, Event::RefreshRoomExBtnRedPointEventArgs::Create());
}

// Brings the club's dots in line after a change that may touch several at once; the task dot is
// worked out by the task system.
void ClientDanceClub::RefAllDanceClubRp() {
    PATCHABLE(ClientDanceClub::RefAllDanceClubRp);
    SetSiginRedPoint();
    SetApplyListRedPoint();
    Clients().CTask().SetDanceClubTaskRedPoint();
}

}  // namespace Modules::Client
