/*
 * Keeps the client's friends, waiting applications and blacklist in step with the server. Request
 * methods make what checks they can against this local state, some ask the player in a box, and
 * then they send with a bound handler; replies and server pushes change the state and mostly fire
 * events for the views. Friends and applications are each held twice, in a map by role id and in
 * an ordered list, so single changes must go through the Add and Remove helpers that keep both in
 * step. Constants initialised at program start connect the class to the menus and to the views of
 * other features.
 */
#include "features/friend/ClientFriend.h"

#include <algorithm>

#include "commons/hud/HUDFunctions.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/FamilyView.h"
#include "commons/player/FriendsView.h"
#include "commons/reddot/MoreButtonRedPoint.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_popular_config.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "features/friend/FriendEvents.h"
#include "net/NetworkModule.h"
#include "net/blocks/FriendBlock.h"
#include "scene/RoomView.h"
#include "types/RedPointType.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;
using Utility::Text::FormatLocalized;

namespace {

/// When the table names no capacity.
constexpr int kDefaultBlackListCount = 50;
/// Gold gifts a day.
constexpr int kSendGoldTimesADay = 5;

// Shared by the three paths that could add a friend: a single application, a batch of them and
// accepting one. It passes through Localize at each use.
const char* const kFriendFull = "好友人数已达上限，无法加为好友！";

}  // namespace

CLIENT_SYSTEM(ClientFriend, CFriend, 11);

namespace {

// The menu supplies just the id, so sex and name come from the current room. If the player has
// left in the meantime, nothing happens.
void ApplyFor(uint32_t roleID) {
    const auto player = CurrentRoom().GetPlayerByID(roleID);
    if (!player) return;
    Clients().CFriend().SendMsgFriendApply(roleID, player->m_nSex, player->m_strRoleName);
}

const HUDEntry kApply = HUDEntry::Of(HUDIconEnum::interactive_add,
                                     {.open = ForMenuTarget<ApplyFor>, .isOffered = [](const HUDMenuTarget& target) {
                                          // A blacklisted player still gets this entry;
                                          // SendMsgFriendApply then answers with a tip instead of
                                          // an application.
                                          return !target.isSelf && !target.isFriend;
                                      }});

// The comma expression runs the registration during static initialisation, and the true merely
// gives the constant a value. The lambda looks the system up when called, so ClientFriend need not
// exist yet at this point.
const bool kIsFriend = (AnswerIsFriend([](uint32_t roleID) { return Clients().CFriend().IsFriend(roleID); }), true);

// Registers in the same way as above. Applying, blocking and forgiving lead to methods that check
// first and then ask the player in a box, so callers of the view need no confirmation of their
// own.
const bool kFriendsViewRead =
    (FriendsView::ReadFrom({
         .isFriend = [](uint32_t roleID) { return Clients().CFriend().IsFriend(roleID); },
         .isBlackListed = [](uint32_t roleID) { return Clients().CFriend().IsInBlackList(roleID); },
         .applyFor = [](uint32_t roleID, SexType sex,
                        const std::string& name) { Clients().CFriend().SendMsgFriendApply(roleID, sex, name); },
         .blackList = [](uint32_t roleID,
                         const std::string& name) { Clients().CFriend().AddInBlackList(roleID, name); },
         .forgive = [](uint32_t roleID) { Clients().CFriend().RemoveBlackList(roleID); },
     }),
     true);

}  // namespace

ClientFriend::ClientFriend() {
    PATCHABLE_CONSTRUCTOR(ClientFriend);
}

void ClientFriend::Init() {
    PATCHABLE(ClientFriend::Init);
    SendGoldTimes = kSendGoldTimesADay;
    // Day 0 lies before any real day, so the first RenewSendGoldTimes takes over the current day
    // and the full count.
    sendGoldDay = 0;
    dicFriend.clear();
    FriendList.clear();
    dicApply.clear();
    ApplyList.clear();
    // Known before the first blacklist push, so that blocking is not refused as full until it comes.
    ReadBlackListCapacity();
}

// Binds the messages that arrive without a request. Replies to requests are bound where the
// request is sent.
void ClientFriend::RegisterMessage() {
    PATCHABLE(ClientFriend::RegisterMessage);
    Net().RegPushMsgFriendList(Bind(this, &ClientFriend::OnPushMsgFriendList));
    Net().RegPushMsgFriendApplyList(Bind(this, &ClientFriend::OnPushMsgFriendApplyList));
    Net().RegPushMsgFriendApply(Bind(this, &ClientFriend::OnPushMsgFriendApply));
    Net().RegPushMsgFriendAccepted(Bind(this, &ClientFriend::OnPushMsgFriendAccepted));
    Net().RegPushMsgRemoveFriend(Bind(this, &ClientFriend::OnPushMsgRemoveFriend));
    Net().RegPushMsgUpdateFriendInfo(Bind(this, &ClientFriend::OnPushMsgUpdateFriendInfo));
    Net().RegPushMsgUpdateFriendState(Bind(this, &ClientFriend::OnPushMsgUpdateFriendState));
    Net().RegPushMsgHasMakePair(Bind(this, &ClientFriend::OnPushMsgNotityHasMakePair));
    Net().RegPushMsgSyncBlacklist(Bind(this, &ClientFriend::OnPushMsgSyncBlacklist));
    Net().RegPushMsgNotifyAddBlacklist(Bind(this, &ClientFriend::OnPushMsgNotifyAddBlacklist));
}

void ClientFriend::Clear() {
    PATCHABLE(ClientFriend::Clear);
    // The map and the list of a pair are emptied together, since the helpers rely on both holding
    // the same entries.
    dicFriend.clear();
    FriendList.clear();
    dicApply.clear();
    ApplyList.clear();
}

// ---- Queries

bool ClientFriend::IsFriend(uint32_t roleId) const {
    PATCHABLE(ClientFriend::IsFriend, roleId);
    return dicFriend.contains(roleId);
}

bool ClientFriend::IsInBlackList(uint32_t roleId) const {
    PATCHABLE(ClientFriend::IsInBlackList, roleId);
    return dicBlackList.contains(roleId);
}

// Gives null for a role that is not a friend. The pointer shares the stored object, so a change
// made through it, as in OnPushMsgUpdateFriendState, shows in FriendList too.
FriendDataPtr ClientFriend::GetFriendData(uint32_t roleId) const {
    PATCHABLE(ClientFriend::GetFriendData, roleId);
    const auto found = dicFriend.find(roleId);
    return found == dicFriend.end() ? nullptr : found->second;
}

bool ClientFriend::IsFriendFull() const {
    PATCHABLE(ClientFriend::IsFriendFull);
    // Uses >=, so a list that the server has filled beyond the limit also counts as full.
    return int(dicFriend.size()) >= FriendCommonDef::MaxFriendNumber;
}

bool ClientFriend::IsFriendOnline(uint32_t roleId) const {
    PATCHABLE(ClientFriend::IsFriendOnline, roleId);
    const FriendDataPtr data = GetFriendData(roleId);
    // A role that is not a friend counts as offline.
    return data && data->IsOnline();
}

std::vector<FriendDataPtr> ClientFriend::GetFriendListBySex(SexType sex) const {
    PATCHABLE(ClientFriend::GetFriendListBySex, sex);
    // Both returns a copy of FriendList in its own order. A single sex is gathered from the map
    // instead, so its order is the map's.
    if (sex == SexType::Both) return FriendList;
    std::vector<FriendDataPtr> list;
    for (const auto& [roleId, data] : dicFriend) {
        if (data->Sex() == sex) list.push_back(data);
    }
    return list;
}

std::vector<FriendDataPtr> ClientFriend::GetFriendListByOnline() const {
    PATCHABLE(ClientFriend::GetFriendListByOnline);
    std::vector<FriendDataPtr> list;
    for (const auto& [roleId, data] : dicFriend) {
        if (data->IsOnline()) list.push_back(data);
    }
    return list;
}

// True while at least one application waits for an answer, which is the opposite of how the name
// may read.
bool ClientFriend::HasNotApplyFriends() const {
    PATCHABLE(ClientFriend::HasNotApplyFriends);
    return !ApplyList.empty();
}

void ClientFriend::GetBlackList(std::vector<PlayerBaseInfo>& list) const {
    PATCHABLE(ClientFriend::GetBlackList, list);
    // Whatever the caller had in the list is dropped, and the entries added are copies, so
    // changing them does not touch the blacklist.
    list.clear();
    for (const auto& [roleId, player] : dicBlackList) list.push_back(player);
}

// ---- Internal steps

void ClientFriend::AddFriendData(FriendDataPtr data) {
    PATCHABLE(ClientFriend::AddFriendData, data);
    if (!data) return;
    const uint32_t roleId = data->RoleID();
    // Takes out an older entry for the same role first. Without this the map would be overwritten
    // while FriendList kept the old object beside the new one, out of reach of RemoveFriendData. A
    // renewed friend moves to the end: A, B, C becomes B, C, A when A is added again.
    RemoveFriendData(roleId);
    dicFriend[roleId] = data;
    FriendList.push_back(std::move(data));
}

void ClientFriend::AddApplyData(FriendDataPtr data) {
    PATCHABLE(ClientFriend::AddApplyData, data);
    if (!data) return;
    const uint32_t roleId = data->RoleID();
    // A second application from the same player replaces the first, so the red point counts
    // players and not requests.
    RemoveApplyData(roleId);
    dicApply[roleId] = data;
    ApplyList.push_back(std::move(data));
}

void ClientFriend::RemoveFriendData(uint32_t roleId) {
    PATCHABLE(ClientFriend::RemoveFriendData, roleId);
    const auto found = dicFriend.find(roleId);
    if (found == dicFriend.end()) return;
    // Compares pointers, not role ids, and has to come before the map's erase, which would
    // invalidate found.
    std::erase(FriendList, found->second);
    dicFriend.erase(found);
}

void ClientFriend::RemoveApplyData(uint32_t roleId) {
    PATCHABLE(ClientFriend::RemoveApplyData, roleId);
    const auto found = dicApply.find(roleId);
    if (found == dicApply.end()) return;
    // The same order as in RemoveFriendData: the list entry is found through the map entry, which
    // must therefore still exist.
    std::erase(ApplyList, found->second);
    dicApply.erase(found);
}

// The Add and Remove helpers do not touch the red point, so a handler calls this once after its
// changes to ApplyList. An empty list sets the number to 0.
void ClientFriend::CheckApplyRedPoint() {
    PATCHABLE(ClientFriend::CheckApplyRedPoint);
    Clients().CRedPoint().SetTargetNum(SystemType::SocialSystem, RedPointType::SocialSystem_Apply,
                                       uint32_t(ApplyList.size()));
    Events().FireNow(this, Event::RefreshRoomExBtnRedPointEventArgs::Create());
}

void ClientFriend::RenewSendGoldTimes() {
    PATCHABLE(ClientFriend::RenewSendGoldTimes);
    // The count that the server last gave belongs to its day; a new day gives the full count again.
    const int32_t today = Clients().CPlayer().Clock().GetTodayTime();
    // The same day keeps the server's count, and so does a clock that has gone back. With
    // sendGoldDay at 120 and no gifts left, a call on day 120 changes nothing, while one on day
    // 121 gives 5 again.
    if (today <= sendGoldDay) return;
    sendGoldDay = today;
    SendGoldTimes = kSendGoldTimesADay;
}

void ClientFriend::ReadBlackListCapacity() {
    PATCHABLE(ClientFriend::ReadBlackListCapacity);
    const auto table = Config_t_popular_config::Instance();
    // An empty table and a capacity of 0 in its first row are treated alike: both give 50, whereas
    // a value of 80 stays 80.
    const uint16_t capacity = table->Array().empty() ? 0 : table->First().f_BlackListCount;
    MaxBlackListCount = capacity == 0 ? kDefaultBlackListCount : capacity;
}

// ---- Applying

void ClientFriend::SendMsgFriendApply(uint32_t roleId, SexType sex, const std::string& roleName) {
    PATCHABLE(ClientFriend::SendMsgFriendApply, roleId, sex, roleName);
    // The first check that applies decides the tip, so an existing friend is reported as such even
    // when the friend list is full. Nothing is sent before the player confirms the box at the end.
    if (IsFriend(roleId)) return UIMessageMgr::ShowMessageTips(Localize("你们已经是好友啦！"));
    if (IsInBlackList(roleId)) return UIMessageMgr::ShowMessageTips(Localize("对方在您的屏蔽名单内，无法发送好友邀请"));
    if (IsFriendFull()) return UIMessageMgr::ShowMessageTips(Localize(kFriendFull));
    // This player has already applied to us, so the tip points to accepting that application
    // instead of sending one the other way.
    if (dicApply.contains(roleId))
        return UIMessageMgr::ShowMessageTips(Localize("玩家已经添加您的好友了，快去通过吧！"));
    // Each box keeps its own player, so that a second box cannot redirect the first one's answer.
    UIMessageMgr::ShowMessageBoxOKCancel(
        FormatLocalized("是否对{0}发送好友申请？", Literal(roleName)),
        Bind(this, [this, roleId, roleName] { OnMessageBoxApplyOK(roleId, roleName); }));
}

void ClientFriend::OnMessageBoxApplyOK(uint32_t roleId, const std::string& roleName) {
    PATCHABLE(ClientFriend::OnMessageBoxApplyOK, roleId, roleName);
    // The name travels along as context because the success tip in OnFriendApplyCallback needs it.
    Net().SendMsgFriendApply(Masked, roleId, WithContext(Bind(this, &ClientFriend::OnFriendApplyCallback), roleName));
}

void ClientFriend::OnFriendApplyCallback(const GameMsg_S2C_FriendApplicationRes& msg, const std::string& roleName) {
    PATCHABLE(ClientFriend::OnFriendApplyCallback, msg, roleName);
    const bool isSucceed = AcceptCode(msg.m_nMsgCode, RefusalAs::Box);
    if (isSucceed) UIMessageMgr::ShowMessageTips(FormatLocalized("发送{0}好友申请成功", Literal(roleName)));
    // Fires after a refusal too, with isSucceed false, so listeners must look at the flag.
    Events().FireNow(this, Event::FriendApplyResEventArgs::Create(isSucceed, msg.m_nRoleID));
}

void ClientFriend::SendMsgBatchFriendApply(const std::vector<uint32_t>& list) {
    PATCHABLE(ClientFriend::SendMsgBatchFriendApply, list);
    if (IsFriendFull()) return UIMessageMgr::ShowMessageTips(Localize(kFriendFull));
    std::vector<uint32_t> wanted;
    for (const uint32_t roleId : list) {
        // Leaves out friends and players whose own application is waiting here. Of 7, 8 and 9,
        // with 8 a friend and 9 an applicant, only 7 is asked.
        if (!dicApply.contains(roleId) && !dicFriend.contains(roleId)) wanted.push_back(roleId);
    }
    // Nobody left to ask: nothing to send, and no success to report.
    if (wanted.empty()) return;
    Net().SendMsgBatchFriendApply(Masked, wanted, Bind(this, &ClientFriend::OnBatchFriendApplyRes));
}

void ClientFriend::OnBatchFriendApplyRes(const GameMsg_S2C_BatchFriendApplicationRes& msg) {
    PATCHABLE(ClientFriend::OnBatchFriendApplyRes, msg);
    UIMessageMgr::ShowMessageTips(Localize("批量发送好友申请成功,请耐心等待"));
}

// ---- Answering applications

void ClientFriend::SendMsgFriendAcceptApply(uint32_t roleId) {
    PATCHABLE(ClientFriend::SendMsgFriendAcceptApply, roleId);
    // Accepting needs a free place, unlike refusing. The application stays listed until the reply
    // arrives.
    if (IsFriendFull()) return UIMessageMgr::ShowMessageTips(Localize(kFriendFull));
    Net().SendMsgAcceptFriendApply(Masked, roleId, Bind(this, &ClientFriend::OnAcceptFriendApplyRes));
}

void ClientFriend::OnAcceptFriendApplyRes(const GameMsg_S2C_AcceptApplicationRes& msg) {
    PATCHABLE(ClientFriend::OnAcceptFriendApplyRes, msg);
    // A reply that carries no friend record ends here as well, with the application left in place.
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Tip) || !msg.m_FriendInfo) return;
    auto data = std::make_shared<ClientFriendData>(msg.m_FriendInfo);
    // The lists change before the event fires, so listeners that read them find the new friend and
    // no longer the application.
    RemoveApplyData(data->RoleID());
    AddFriendData(data);
    UIMessageMgr::ShowMessageTips(FormatLocalized("添加{0}好友成功！", Literal(data->Name())));
    Events().FireNow(this, Event::FriendRequestResEventArgs::Create(true));
    CheckApplyRedPoint();
}

void ClientFriend::SendMsgFriendRefuseApply(uint32_t roleId) {
    PATCHABLE(ClientFriend::SendMsgFriendRefuseApply, roleId);
    Net().SendMsgFriendRefuseApply(Masked, roleId, Bind(this, &ClientFriend::OnFriendRefuseApplyRes));
}

void ClientFriend::OnFriendRefuseApplyRes(const GameMsg_S2C_RefuseApplicaionRes& msg) {
    PATCHABLE(ClientFriend::OnFriendRefuseApplyRes, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Tip)) return;
    // The entry goes only once the server has agreed; after a refusal by code it stays and can be
    // answered again.
    RemoveApplyData(msg.m_nRoleID);
    Events().FireNow(this, Event::FriendRequestResEventArgs::Create(false));
    CheckApplyRedPoint();
}

// One message answers the waiting applications as a whole and names no roles; the reply tells
// which players became friends.
void ClientFriend::SendMsgBatchReplyRequest(bool accept) {
    PATCHABLE(ClientFriend::SendMsgBatchReplyRequest, accept);
    Net().SendMsgBatchReplyApple(Masked, accept, Bind(this, &ClientFriend::OnBatchReplyRequestRes));
}

void ClientFriend::OnBatchReplyRequestRes(const GameMSG_S2C_BatchReplyApplicationRes& msg) {
    PATCHABLE(ClientFriend::OnBatchReplyRequestRes, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    if (msg.m_bAccept) {
        // Only the players in the reply move over to the friends. If three had applied and the
        // reply lists two, the third stays in ApplyList and the red point shows 1.
        for (const FriendInfoPtr& info : msg.m_listFriend) {
            if (!info) continue;
            RemoveApplyData(info->m_nRoleID);
            AddFriendData(std::make_shared<ClientFriendData>(info));
        }
    } else {
        // A batch refusal lists nobody to remove, so the map and the list are emptied together.
        dicApply.clear();
        ApplyList.clear();
    }
    Events().FireNow(this, Event::FriendRequestResEventArgs::Create(msg.m_bAccept));
    CheckApplyRedPoint();
}

// ---- Removing friends

void ClientFriend::SendMsgRemoveFriend(uint32_t roleId) {
    PATCHABLE(ClientFriend::SendMsgRemoveFriend, roleId);
    Net().SendMsgRemoveFriend(Masked, roleId, Bind(this, &ClientFriend::OnRemoveFriendRes));
}

void ClientFriend::OnRemoveFriendRes(const GameMsg_S2C_RemoveFriendRes& msg) {
    PATCHABLE(ClientFriend::OnRemoveFriendRes, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // Removed before FamilyView and the listeners are told, so that a look at the friends from
    // there no longer finds this one.
    RemoveFriendData(msg.m_nFriendRoleID);
    FamilyView::FriendRemoved(msg.m_nFriendRoleID);
    Events().FireNow(this, Event::FriendRemoveResEventArgs::Create());
}

// ---- Finding players

void ClientFriend::SendMsgFindPlayer(uint32_t roleId, const std::string& roleName) {
    PATCHABLE(ClientFriend::SendMsgFindPlayer, roleId, roleName);
    Net().SendMsgFindPlayer(Masked, GameMsg_C2S_FindPlayer::Of(roleId, roleName),
                            Bind(this, &ClientFriend::OnFindPlayerRes));
}

void ClientFriend::OnFindPlayerRes(const GameMsg_S2C_FindPlayerRes& msg) {
    PATCHABLE(ClientFriend::OnFindPlayerRes, msg);
    // A missing record and a role id of 0 both mean that nobody was found. The player gets a tip
    // and no event fires.
    if (!msg.m_findPlayer || msg.m_findPlayer->m_nRoleID == 0)
        return UIMessageMgr::ShowMessageTips(Localize("未找到相关玩家"));
    auto found = std::make_shared<ClientSearchPlayerData>(msg.m_findPlayer, msg.m_GPSPosition);
    Events().FireNow(this, Event::FindPlayerResEventArgs::Create(std::move(found)));
}

void ClientFriend::SendMsgGetRecommendFriends(SexType sex) {
    PATCHABLE(ClientFriend::SendMsgGetRecommendFriends, sex);
    GameMsg_C2S_GetRecommendFriends request;
    request.m_nSex = sex;
    Net().SendMsgGetRecommendFriends(Masked, std::move(request), Bind(this, &ClientFriend::OnGetRecommendFriendsRes));
}

void ClientFriend::OnGetRecommendFriendsRes(const GameMsg_S2C_GetRecommendFriendsResult& msg) {
    PATCHABLE(ClientFriend::OnGetRecommendFriendsRes, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // Reached only after an accepted reply, so a refused request leaves the earlier
    // recommendations standing. An accepted one replaces them completely, skipping null entries.
    QueueRecommendFriend.clear();
    for (const PlayerInfoPtr& player : msg.m_listFindPlayerInfo) {
        if (player) QueueRecommendFriend.push_back(player);
    }
    Events().FireNow(this, Event::GetRecommendFriendsResEventArgs::Create());
}

void ClientFriend::SendMsgMakeLikeOrDislike(uint8_t like, uint32_t roleId) {
    PATCHABLE(ClientFriend::SendMsgMakeLikeOrDislike, like, roleId);
    Net().SendMsgMakeLikeOrDislike(Masked, roleId, like, Bind(this, &ClientFriend::OnMakeLikeOrDislikeRes));
}

void ClientFriend::OnMakeLikeOrDislikeRes(const GameMsg_S2C_MakeLikeOrDislike& msg) {
    PATCHABLE(ClientFriend::OnMakeLikeOrDislikeRes, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // The event carries true for type index 1 and false for any other value.
    Events().FireNow(this, Event::MakeLikeOrDislikeResEventArgs::Create(msg.m_nTypeIndex == 1));
}

void ClientFriend::SendMsgGetNearByRole(SexType sex, bool nearByRole) {
    PATCHABLE(ClientFriend::SendMsgGetNearByRole, sex, nearByRole);
    Net().SendMsgGetNearPlayer(Masked, sex, nearByRole, Bind(this, &ClientFriend::OnGetNearByRoleRes));
}

void ClientFriend::OnGetNearByRoleRes(const GameMsg_S2C_GetNearbyRoleRes& msg) {
    PATCHABLE(ClientFriend::OnGetNearByRoleRes, msg);
    std::vector<SearchPlayerPtr> list;
    for (const auto& [roleId, player] : msg.m_mapPlayBaseInfo) {
        // Friends and blacklisted players are dropped here on the client, so the result can be
        // shorter than the reply or even empty. The event fires in either case and hands the list
        // over; this class keeps no copy.
        if (!player || IsFriend(roleId) || IsInBlackList(roleId)) continue;
        // A player without a position is shown without a distance.
        const auto position = msg.m_mapCRoleGPSPosition.find(roleId);
        list.push_back(std::make_shared<ClientSearchPlayerData>(
            player, position == msg.m_mapCRoleGPSPosition.end() ? nullptr : position->second));
    }
    Events().FireNow(this, Event::GetNearByPlayersResEventArgs::Create(std::move(list)));
}

void ClientFriend::SendMsgUpdatePosition(const CRoleGPSPosition& position) {
    PATCHABLE(ClientFriend::SendMsgUpdatePosition, position);
    // Goes out without a reply handler, so a failure would not be noticed here.
    Net().SendMsgUpdateGPSPosition(position);
}

// ---- Gold gifts

void ClientFriend::SendMsgSendFriendGold(uint32_t roleId) {
    PATCHABLE(ClientFriend::SendMsgSendFriendGold, roleId);
    // Has to come before the test, or a count used up yesterday would still refuse today. The
    // count is not lowered on sending; the reply sets it.
    RenewSendGoldTimes();
    if (SendGoldTimes <= 0) return UIMessageMgr::ShowMessageTips(Localize("今日赠送数量超过限制"));
    Net().SendMsgSendFriendGold(Masked, roleId, WithContext(Bind(this, &ClientFriend::OnSendFriendGoldRes), roleId));
}

void ClientFriend::OnSendFriendGoldRes(const GameMsg_S2C_SendFriendGoldRes& msg, uint32_t roleId) {
    PATCHABLE(ClientFriend::OnSendFriendGoldRes, msg, roleId);
    // Taken over before the code is checked, because a refusal also brings the current count. The
    // day is stored with it, so that RenewSendGoldTimes does not put the full count back on the
    // same day: a reply of 2 stays 2 until tomorrow.
    SendGoldTimes = msg.m_nTimes;
    sendGoldDay = Clients().CPlayer().Clock().GetTodayTime();
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // The friend may have been removed while the request was under way.
    if (const FriendDataPtr data = GetFriendData(roleId))
        data->SetSendGoldTime(Clients().CPlayer().Clock().SavedServerTime());
    Events().Fire(this, Event::SendFriendGoldResEventArgs::Create(roleId));
}

// ---- Blacklist

void ClientFriend::AddInBlackList(uint32_t roleId, const std::string& roleName) {
    PATCHABLE(ClientFriend::AddInBlackList, roleId, roleName);
    // With a capacity of 50, the fiftieth player can still be added and the next is turned away.
    // This test comes first; with room left, a player who is already listed is passed over
    // silently.
    if (int(dicBlackList.size()) >= MaxBlackListCount)
        return UIMessageMgr::ShowMessageTips(Localize("屏蔽名单人数已满，请先移除其他玩家"));
    if (IsInBlackList(roleId)) return;
    UIMessageMgr::ShowFunctionMessageBox_OKCancel(FormatLocalized("是否将{0}拉入屏蔽名单", Literal(roleName)),
                                                  Bind(this, [this, roleId] { SendMsgAddBlacklist(roleId); }), {},
                                                  Localize("加入屏蔽名单"), Localize("屏蔽"));
}

void ClientFriend::SendMsgAddBlacklist(uint32_t roleId) {
    PATCHABLE(ClientFriend::SendMsgAddBlacklist, roleId);
    Net().SendMsgAddBlacklist(Masked, roleId, Bind(this, &ClientFriend::OnAddBlacklistRes));
}

void ClientFriend::OnAddBlacklistRes(const GameMsg_S2C_AddBlacklistRes& msg) {
    PATCHABLE(ClientFriend::OnAddBlacklistRes, msg);
    // The code must be checked before the record is used, since a refused request would otherwise
    // enter its player in the blacklist.
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    const uint32_t roleId = msg.m_baseInfo.m_nRoleID;
    dicBlackList[roleId] = msg.m_baseInfo;
    // An application from a blocked player is dropped as well, which is why the red point is
    // counted again.
    RemoveApplyData(roleId);
    CheckApplyRedPoint();
    FamilyView::BlackListed(roleId);
    Events().FireNow(this, Event::AddInBlackListResEventArgs::Create(roleId));
    UIMessageMgr::ShowMessageTips(Localize("屏蔽成功"));
}

void ClientFriend::RemoveBlackList(uint32_t roleId) {
    PATCHABLE(ClientFriend::RemoveBlackList, roleId);
    // The stored record supplies the name for the question, so a player who is not on the
    // blacklist gets no box. The answer keeps the role id and not the iterator, since the entry
    // may be gone by the time the player confirms.
    const auto found = dicBlackList.find(roleId);
    if (found == dicBlackList.end()) return;
    UIMessageMgr::ShowFunctionMessageBox_OKCancel(
        FormatLocalized("是否将{0}移除屏蔽名单", Literal(found->second.m_strRoleName)),
        Bind(this, [this, roleId] { SendRemoveBlacklist(roleId); }), {}, Localize("移除屏蔽名单"), Localize("移除"));
}

void ClientFriend::SendRemoveBlacklist(uint32_t roleId) {
    PATCHABLE(ClientFriend::SendRemoveBlacklist, roleId);
    // The id is passed on as context, as the reply alone would not tell the handler whom to
    // remove.
    Net().SendMsgRemoveBlacklist(Masked, roleId, WithContext(Bind(this, &ClientFriend::OnRemoveBlacklistRes), roleId));
}

void ClientFriend::OnRemoveBlacklistRes(const GameMsg_S2C_RemoveBlacklistRes& msg, uint32_t roleId) {
    PATCHABLE(ClientFriend::OnRemoveBlacklistRes, msg, roleId);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // erase gives the number of entries removed. At 0 the player was already gone, so a repeated
    // reply raises neither event nor tip.
    if (!dicBlackList.erase(roleId)) return;
    Events().FireNow(this, Event::RemoveBlackListResEventArgs::Create(roleId));
    UIMessageMgr::ShowMessageTips(Localize("移除成功"));
}

// ---- Pushes

void ClientFriend::OnPushMsgFriendList(const GameMsg_S2C_FriendList& msg) {
    PATCHABLE(ClientFriend::OnPushMsgFriendList, msg);
    // Merges into the existing friends without clearing them, so the list may come in several
    // pushes. A friend who is missing from a push stays.
    for (const FriendInfoPtr& info : msg.m_ListFriend) {
        if (info) AddFriendData(std::make_shared<ClientFriendData>(info));
    }
}

void ClientFriend::OnPushMsgFriendApplyList(const GameMsg_S2C_FriendApplicationList& msg) {
    PATCHABLE(ClientFriend::OnPushMsgFriendApplyList, msg);
    for (const FriendInfoPtr& info : msg.m_ListFriend) {
        if (info) AddApplyData(std::make_shared<ClientFriendData>(info));
    }
    // Counted once after the whole list, not per entry.
    CheckApplyRedPoint();
}

void ClientFriend::OnPushMsgFriendApply(const GameMsg_S2C_FriendApplicationForward& msg) {
    PATCHABLE(ClientFriend::OnPushMsgFriendApply, msg);
    // Goes through AddApplyData, so a player who applies again does not appear twice.
    if (msg.m_friendInfo) AddApplyData(std::make_shared<ClientFriendData>(msg.m_friendInfo));
    CheckApplyRedPoint();
}

void ClientFriend::OnPushMsgFriendAccepted(const GameMsg_S2C_NotifyHasBeenAccepted& msg) {
    PATCHABLE(ClientFriend::OnPushMsgFriendAccepted, msg);
    // The other side has accepted, so there is no waiting application of theirs to take out here,
    // unlike in OnAcceptFriendApplyRes.
    if (msg.m_FriendInfo) AddFriendData(std::make_shared<ClientFriendData>(msg.m_FriendInfo));
}

void ClientFriend::OnPushMsgRemoveFriend(const GameMsg_S2C_HasBeenRemovedFriend& msg) {
    PATCHABLE(ClientFriend::OnPushMsgRemoveFriend, msg);
    // The other player ended the friendship, hence a different call from the one in
    // OnRemoveFriendRes. FamilyView hears of it here while the friend is still in the map.
    FamilyView::RemovedAsFriend(msg.m_nRoleID);
    RemoveFriendData(msg.m_nRoleID);
    Events().FireNow(this, Event::FriendRemoveResEventArgs::Create());
}

void ClientFriend::OnPushMsgUpdateFriendInfo(const GameMsg_S2C_UpdateFriendInfo& msg) {
    PATCHABLE(ClientFriend::OnPushMsgUpdateFriendInfo, msg);
    // Replaces the whole object, so a pointer obtained earlier keeps the old data and the friend
    // moves to the end of FriendList. A role not yet known is added.
    if (msg.friendInfo) AddFriendData(std::make_shared<ClientFriendData>(msg.friendInfo));
}

void ClientFriend::OnPushMsgUpdateFriendState(const GameMsg_S2C_UpdateFriendState& msg) {
    PATCHABLE(ClientFriend::OnPushMsgUpdateFriendState, msg);
    const FriendDataPtr data = GetFriendData(msg.m_nRoleID);
    // A state for a role that is not a friend is logged and dropped, and no event fires.
    if (!data) return Log::Error("update friend state not findRole: {}", msg.m_nRoleID);
    // Changes the shared object in place, so holders of the pointer see the new state and the
    // friend keeps its position in the list.
    data->UpdateState(msg.m_nState, msg.m_nTime);
    Events().FireNow(this, Event::UpdateFriendStateEventArgs::Create(msg.m_nRoleID));
}

void ClientFriend::OnPushMsgNotityHasMakePair(const GameMsg_S2C_NotityHasMakePair& msg) {
    PATCHABLE(ClientFriend::OnPushMsgNotityHasMakePair, msg);
    // A pair that has been made arrives with a friend record and joins the friends like an
    // accepted application.
    if (msg.m_FriendInfo) AddFriendData(std::make_shared<ClientFriendData>(msg.m_FriendInfo));
}

void ClientFriend::OnPushMsgSyncBlacklist(const GameMsg_S2C_SyncBlacklist& msg) {
    PATCHABLE(ClientFriend::OnPushMsgSyncBlacklist, msg);
    // Merges by role id: a repeated player overwrites the earlier record, and entries missing from
    // the push remain.
    for (const PlayerBaseInfo& player : msg.m_listBlacklist) dicBlackList[player.m_nRoleID] = player;
    ReadBlackListCapacity();
}

void ClientFriend::OnPushMsgNotifyAddBlacklist(const GameMsg_S2C_NotifyAddBlacklist& msg) {
    PATCHABLE(ClientFriend::OnPushMsgNotifyAddBlacklist, msg);
    Log::Info("NotifyAddBlacklist {}", msg.m_nRoleID);
    // The local blacklist stays as it is, because the entry is on the other player's list. For
    // someone who was no friend there is nothing to remove and no event.
    if (!IsFriend(msg.m_nRoleID)) return;
    RemoveFriendData(msg.m_nRoleID);
    // So that an open friend view lets the former friend go.
    Events().FireNow(this, Event::FriendRemoveResEventArgs::Create());
}

}  // namespace Modules::Client
