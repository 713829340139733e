#include "features/friend/ClientFriend.h"

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_popular_config.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "features/family/ClientFamily.h"
#include "features/friend/FriendEvents.h"
#include "features/hud/HUDFunctions.h"
#include "net/NetworkModule.h"
#include "net/blocks/FriendBlock.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

namespace {

/// When the table names no capacity.
constexpr int kDefaultBlackListCount = 50;

}  // namespace

CLIENT_SYSTEM(ClientFriend, CFriend, 11);

namespace {

// TODO(features/friend): its `open` applies for friendship.
const HUDEntry kApply =
    HUDEntry::Of(HUDIconEnum::interactive_add,
                 {.isOffered = [](const HUDMenuTarget& target) { return !target.isSelf && !target.isFriend; }});

}  // namespace

void ClientFriend::RegisterMessage() {
    PATCHABLE(ClientFriend::RegisterMessage);
    // TODO(features/friend): the friend list, applications and their pushes.
    Net().RegPushMsgSyncBlacklist(Bind(this, &ClientFriend::OnPushMsgSyncBlacklist));
    Net().RegPushMsgNotifyAddBlacklist(Bind(this, &ClientFriend::OnPushMsgNotifyAddBlacklist));
}

bool ClientFriend::IsInBlackList(uint32_t roleId) const {
    PATCHABLE(ClientFriend::IsInBlackList, roleId);
    return dicBlackList.contains(roleId);
}

void ClientFriend::GetBlackList(std::vector<PlayerBaseInfo>& list) const {
    PATCHABLE(ClientFriend::GetBlackList, list);
    list.clear();
    for (const auto& [roleId, player] : dicBlackList) list.push_back(player);
}

void ClientFriend::AddInBlackList(uint32_t roleId, const std::string& roleName) {
    PATCHABLE(ClientFriend::AddInBlackList, roleId, roleName);
    if (int(dicBlackList.size()) >= MaxBlackListCount)
        return UIMessageMgr::ShowMessageTips(Localize("屏蔽名单人数已满，请先移除其他玩家"));
    if (IsInBlackList(roleId)) return;
    tempBlackRoleId = roleId;
    UIMessageMgr::ShowFunctionMessageBox_OKCancel(
        Utility::Text::FormatLocalized("是否将{0}拉入屏蔽名单", Literal(roleName)),
        Bind(this, &ClientFriend::SendMsgAddBlacklist), {}, Localize("加入屏蔽名单"), Localize("屏蔽"));
}

void ClientFriend::SendMsgAddBlacklist() {
    PATCHABLE(ClientFriend::SendMsgAddBlacklist);
    Net().SendMsgAddBlacklist(Masked, tempBlackRoleId, Bind(this, &ClientFriend::OnAddBlacklistRes));
}

void ClientFriend::OnAddBlacklistRes(const GameMsg_S2C_AddBlacklistRes& msg) {
    PATCHABLE(ClientFriend::OnAddBlacklistRes, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    const uint32_t roleId = msg.m_baseInfo.m_nRoleID;
    dicBlackList[roleId] = msg.m_baseInfo;
    Clients().CFamily().CheckBlackListByLoveMsg();
    // TODO(features/friend): the player's application goes (RemoveApplyData, CheckApplyRedPoint).
    Clients().CFamily().RemoveInviteMember(roleId);
    // TODO(features/party): and the player's voice in a party room (ClientRoom::SetPlayerBlackListState).
    Events().FireNow(this, Event::AddInBlackListResEventArgs::Create(roleId));
    UIMessageMgr::ShowMessageTips(Localize("屏蔽成功"));
}

void ClientFriend::RemoveBlackList(uint32_t roleId) {
    PATCHABLE(ClientFriend::RemoveBlackList, roleId);
    const auto found = dicBlackList.find(roleId);
    if (found == dicBlackList.end()) return;
    tempBlackRoleId = roleId;
    UIMessageMgr::ShowFunctionMessageBox_OKCancel(
        Utility::Text::FormatLocalized("是否将{0}移除屏蔽名单", Literal(found->second.m_strRoleName)),
        Bind(this, &ClientFriend::SendRemoveBlacklist), {}, Localize("移除屏蔽名单"), Localize("移除"));
}

void ClientFriend::SendRemoveBlacklist() {
    PATCHABLE(ClientFriend::SendRemoveBlacklist);
    Net().SendMsgRemoveBlacklist(Masked, tempBlackRoleId, Bind(this, &ClientFriend::OnRemoveBlacklistRes));
}

void ClientFriend::OnRemoveBlacklistRes(const GameMsg_S2C_RemoveBlacklistRes& msg) {
    PATCHABLE(ClientFriend::OnRemoveBlacklistRes, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    if (!dicBlackList.erase(tempBlackRoleId)) return;
    // TODO(features/party): the player is heard again in a party room (ClientRoom::SetPlayerBlackListState).
    Events().FireNow(this, Event::RemoveBlackListResEventArgs::Create(tempBlackRoleId));
    UIMessageMgr::ShowMessageTips(Localize("移除成功"));
}

void ClientFriend::OnPushMsgSyncBlacklist(const GameMsg_S2C_SyncBlacklist& msg) {
    PATCHABLE(ClientFriend::OnPushMsgSyncBlacklist, msg);
    for (const PlayerBaseInfo& player : msg.m_listBlacklist) dicBlackList[player.m_nRoleID] = player;
    const uint16_t capacity = Config_t_popular_config::Instance()->First().f_BlackListCount;
    MaxBlackListCount = capacity == 0 ? kDefaultBlackListCount : capacity;
}

void ClientFriend::OnPushMsgNotifyAddBlacklist(const GameMsg_S2C_NotifyAddBlacklist& msg) {
    PATCHABLE(ClientFriend::OnPushMsgNotifyAddBlacklist, msg);
    Log::Info("NotifyAddBlacklist {}", msg.m_nRoleID);
    // TODO(features/friend): when that player is a friend, the friend goes (RemoveFriendData).
}

}  // namespace Modules::Client
