/// The player's state in the timed activities. The server sends the list of open activities with a record of each at
/// login, and replies and pushes change single fields afterwards; nothing here is decided by the client.
#pragma once

#include <optional>
#include <vector>

#include "core/module/IClientSystem.h"
#include "core/timer/TimerManager.h"
#include "engine/base/OrderedMap.h"
#include "features/activity/ActivityInfo.h"
#include "features/activity/angelbox/AngelBoxMessages.h"
#include "features/activity/bingo/BingoMessages.h"
#include "features/activity/boss/BossMessages.h"
#include "features/activity/danceparty/DancePartyMessages.h"
#include "features/activity/groupbuy/GroupBuyMessages.h"
#include "features/activity/limitbuy/LimitBuyMessages.h"
#include "features/activity/pyramid/PyramidMessages.h"
#include "features/activity/regularevents/RegularEventMessages.h"
#include "features/activity/reservediscount/ReserveDiscountMessages.h"
#include "features/activity/sevendays/SevenDaysRecords.h"
#include "types/ActivityTypes.h"
#include "types/ItemInfo.h"
#include "types/SystemType.h"
#include "ui/reddot/RedPointSystemBase.h"

namespace Modules::Event {
struct ChargeOrderResEventArgs;
}

namespace Modules::Network {
struct GameMsg_S2C_SyncAllActivityData;
struct GameMsg_S2C_Activity_GetExclusionListRes;
struct GameMsg_S2C_Activity_NotifyDanceReward;
struct GameMsg_S2C_GetActivitySevenDaysLoginRewardRes;
struct GameMsg_S2C_GetActivitySevenDaysOnlineRewardRes;
struct GameMsg_S2C_GetActivitySevenDaysActiveRewardRes;
struct GameMsg_S2C_ActivitySevenDaysExchangeRes;
struct GameMsg_S2C_GetActivityCompensateRewardRes;
struct GameMsg_S2C_GetLoginGiftRewardRes;
struct GameMsg_S2C_ActivitySevenSignIn_ActRes;
struct GameMsg_S2C_ActivityNotice_GetRes;
struct GameMsg_S2C_KeepSignIn_SignInRes;
struct GameMsg_S2C_KeepSignIn_ReSignInRes;
struct GameMsg_S2C_InviteFriend_WriteCodeRes;
struct GameMsg_S2C_InviteFriend_GetRewardRes;
struct GameMsg_S2C_InviteFriend_SyncProcessNum;
}  // namespace Modules::Network

namespace Modules::Client {

class ClientActivity final : public IClientSystem {
    REFLECTED(ClientActivity, IClientSystem)

    void RegisterMessage() override;
    void RemoveMessage() override;
    void Clear() override;

    // ---- Open activities
    /// False for every type before the first list of open activities.
    bool IsTargetAcitivtyOpen(EActivityType type) const;
    /// Activity type to the id of its open activity, in the order the types first came; none before the first list.
    const std::optional<OrderedMap<EActivityType, uint32_t>>& CurOpenActivityTypeDic() const;
    const std::vector<uint8_t>& ListOpenActivity() const;
    /// Null, with a line in the log, before the first list; look a type up only once it is open.
    const OrderedMap<EActivityType, ActivityInfo>* ActivityInfoDic() const;
    /// The seconds left of an open activity of that type; 0 with a warning otherwise.
    int32_t GetActivityLeftTime(EActivityType type) const;
    /// Asks the server for the list of open activities again; nothing in the game asks it.
    void SendActivityTestGet();
    /// Asks which roles the activity of that type excludes as targets.
    void SendActivityGetExclusionList(uint8_t activityType);
    /// The activities' extra rewards of the last dance, until the dance takes them for its result.
    std::vector<ItemInfo> TempRewardsList;

    // ---- Tasks
    /// The dots of the activities' tasks.
    void RefTaskRedPoint();
    void RefActivityTaskRP();

    // ---- Records of the shop, lottery and team events, each replaced by every list of open activities
    Network::ActivityLimitBuy LimitBuyData;
    Network::ActivityCelebrationExchange ActivityCelebrationExchangeData;
    Network::ActivityIntegralMall ActivityIntegralMallData;
    Network::ActivityBingo BingoData;
    /// The bingo cells, cell i at index i: '1' lit. Taken from the record at each list, then lit by the replies.
    std::string CurLightTag = std::string(Network::ActivityBingo::kCells, '0');
    Network::ActivityGroupBuy GroupBuyData;
    /// The members of the player's group, by role id; empty outside a group.
    Network::GroupBuyMemberDic GroupBuyMemberDataDic;
    /// The members who have paid.
    int32_t ChargeCount = 0;
    Network::ActivityPyramid ActivityPyramidData;
    Network::ActivityDanceParty ActivityDancePartyData;
    /// The dance party's wish well, from the progress and throw replies; it outlives the lists.
    uint32_t WishProgress = 0;
    bool SkipDancerAnimation = false;
    Network::ActivityReserveDiscount ActivityReserveDiscountData;
    /// The reserve discount's progress, set only by its push.
    uint32_t DiscountProcessNum = 0;
    Network::ActivityBoss ActivityBossData;
    Network::ActivityAngelBox ActivityAngelBoxData;

    // ---- Seven-day event
    /// Replaced by every list of open activities; empty before the first.
    Network::ActivitySevenDays SevenDaysData;
    /// Seconds online now, as the seven-day event counts them.
    uint32_t OnlineTime() const;
    void SendGetActivitySevenDaysLoginReward(uint8_t rewardID);
    void SendGetActivitySevenDaysOnlineReward(uint8_t rewardID);
    void SendGetActivitySevenDaysActiveReward(uint8_t rewardID);
    void SendGetActivitySevenDaysExchange(uint8_t exchangeID);
    /// The seven-day event's dots of login days, of time online, and of the stamps alone.
    void RefSevenDayRedPoint();
    void RefOnLineTimeRedPoint();
    void RefTaskTarget();

    // ---- Group buy
    /// The local player's entry among the members; null outside a group.
    const Network::GroupBuyMember* SelfInfo() const;
    /// Invitations received, in arrival order, each once, and the inviter's name of each.
    std::vector<uint32_t> InviteGroupList;
    OrderedMap<uint32_t, std::string> InviteGroupDic;
    /// True while the player may send an invitation; a cool-down follows each one sent.
    bool InviteCD = true;
    /// The invitation window forgets the invitations once the player has answered.
    void ClearInviteInfo();
    void SendActivityGroupBuyRequestCreate();
    void SendActivityGroupBuyInvite(const std::vector<uint32_t>& roleIds);
    void SendActivityGroupBuyJoin(uint32_t groupId);
    void SendActivityGroupQuickJoin();
    void SendGetActivityGroupBuyInviteList();
    void SendActivityGroupBuyGetReward(uint32_t slot);

    // ---- Bingo
    /// Lights one cell of the server's choosing, for one stamp.
    void SendActivityBingoLightUp();
    /// Takes every line that can be taken.
    void SendActivityBingoGetReward();
    /// A bingo gift to that friend.
    void SendActivityBingoSend(uint32_t roleId);

    // ---- The shops: limited buy, celebration exchange, celebration mall
    void SendGetOnLimitBuyExchange(uint8_t exchangeId, uint32_t count);
    void SendCelebrationExchange(uint8_t exchangeId, uint32_t count);
    void SendCelebrationMallExchange(uint8_t exchangeId, uint32_t count);

    // ---- Dance party
    void SkipAnimation(bool skip);
    void SendActivityDancePartyLuckDraw(uint8_t draws);
    void SendActivityGetProgress();
    void SendActivityThrowCoin(uint32_t times);
    /// Takes every wish reward that can be taken.
    void SendActivityGetWishReward();

    // ---- Pyramid
    /// `cost` is the price of this draw, which the report of its reply names.
    void SendActivityPyramidDrawSend(int32_t cost);
    void SendActivityPyramidResetSend();

    // ---- Reserve discount and angel box
    void SendBuyDisCountRewards();
    void SendGetAngelBoxGetGemCount();
    void SendGetAngelBoxCode();

    // ---- Boss fight
    void SendFightSprite(uint8_t attackType);
    void SendActivityBossGetReward(uint8_t rewardId);

    // ---- Red dots
    /// Every activity dot at once, as a new list of open activities does.
    void RedPointRef();
    void RefGroupBuyRP();
    void ComputBingoRedPoint();
    void RefBingoTaskPoint();
    void RefDesignerRP();
    /// The most dance-party draws at once: what the stock holds and the player can pay, at most 10.
    uint32_t MaxCanDraw() const;
    void RefDancerPartyDrawRP();
    void RefDancerPartyWishRP();
    void RefDancerPartyWishRewardRP();
    void RefDancerPartyRp();
    /// 1 while the boss has blood and the player attacks left today.
    uint32_t ComputeRpCanFightNum() const;
    void RefFightCountRpNum();
    void RefFightSpriteRewardRpNum();
    void RefActivityDisCountRpNum();
    /// Copies the limited activities' counts to the hub's tabs and the celebration's buttons.
    void SetActivityHubRp();
    void RefActivityRp(EActivityType type);
    /// The latest counts of the roots that the activities listen to.
    uint32_t CurSevenDayRedPointNum = 0;
    uint32_t CurGroupBuyRPNum = 0;
    uint32_t CurActivityHubRPNum = 0;
    uint32_t BingoRPNum = 0;
    uint32_t DesignerRPNum = 0;
    uint32_t DancerRPNum = 0;
    uint32_t KeepChargeRPNum = 0;
    uint32_t DailyCheckInRPNum = 0;
    uint32_t FriendToghterRPNum = 0;
    uint32_t KeepSignInRPNum = 0;
    uint32_t FightSpriteRpNum = 0;
    uint32_t ActivityDisCountNum = 0;

    // ---- Regular events: compensation, login gift, daily and continuous sign-in, notices, invitation
    /// The compensation offers taken.
    std::vector<uint8_t> getRewardID;
    Network::ActivityLoginGift LoginGiftData;
    Network::ActivitySevenSignIn ActivityDailySignInData;
    Network::ActivityKeepSignIn ActivityKeepSignInData;
    Network::ActivityInviteFriend ActivityInviteFriendData;

    void SendGetActivityCompensateReward(uint32_t rewardId);
    bool IsReceived(uint32_t rewardId) const;
    /// An offer is open to the role and not taken yet.
    bool IsHaveWelfare() const;
    void SendGetLoginGiftReward();
    void SendActivitySevenSignIn(uint32_t day);
    void SendActivityNoticeGet();
    void SendKeepSignIn(uint32_t day);
    void SendKeepReSignIn(uint32_t day);
    void SendWriteCode(uint32_t code);
    void SendGetReward();
    void ComputDailySignRedPoint();
    void RefNormalKeepSignRp();
    void RefCostKeepSignRp();
    void RefAllKeepSignRp();
    /// Opening the continuous sign-in clears the dot of days to make up.
    void ClearCostRpNum();
    void RefFriendToghterRp();

private:
    void OnGetActivitySevenDaysLoginRewardRes(const Network::GameMsg_S2C_GetActivitySevenDaysLoginRewardRes& msg);
    void OnGetActivitySevenDaysOnlineRewardRes(const Network::GameMsg_S2C_GetActivitySevenDaysOnlineRewardRes& msg);
    void OnGetActivitySevenDaysActiveRewardRes(const Network::GameMsg_S2C_GetActivitySevenDaysActiveRewardRes& msg);
    void OnGetActivitySevenDaysExchangeRes(const Network::GameMsg_S2C_ActivitySevenDaysExchangeRes& msg);

    void CountChargedMembers();
    void GetActivityGroupBuyRequestCreateRes(const Network::GameMsg_S2C_ActivityGroupBuy_RequestCreateRes& msg);
    void GetGameActivityGroupBuyInviteRes(const Network::GameMsg_S2C_ActivityGroupBuy_InviteRes& msg);
    void GetActivityGroupBuyJoinRes(const Network::GameMsg_S2C_ActivityGroupBuy_JoinRes& msg);
    void SendGetActivityGroupBuyInviteListRes(const Network::GameMsg_S2C_ActivityGroupBuy_GetInviteeListRes& msg);
    void GetActivityGroupBuyGetRewardRes(const Network::GameMsg_S2C_ActivityGroupBuy_GetRewardRes& msg, uint8_t slot);
    void PushActivityGroupBuySyncMember(const Network::GameMsg_S2C_ActivityGroupBuy_SyncMember& msg);
    void PushActivityGroupNotifyMemberIn(const Network::GameMsg_S2C_ActivityGroupBuy_NotifyMemberIn& msg);
    void PushActivityGroupNotifyMemberOut(const Network::GameMsg_S2C_ActivityGroupBuy_NotifyMemberOut& msg);
    void PushActivityGroupNotifyUpdateMemberState(const Network::GameMsg_S2C_ActivityGroupBuy_UpdateMemberState& msg);
    void PushActivityGroupNotifyInvite(const Network::GameMsg_S2C_ActivityGroupBuy_NotifyInvite& msg);
    void GetSendActivityBingoLightUpRes(const Network::GameMsg_S2C_ActivityBingo_LightUpRes& msg);
    void GetSendActivityBingoGetRewardRes(const Network::GameMsg_S2C_ActivityBingo_GetRewardRes& msg);
    void GetSendActivityBingoSendRes(const Network::GameMsg_S2C_ActivityBingo_SendRes& msg);
    void GetOnLimitBuyExchangeRes(const Network::GameMsg_S2C_OnLimitBuyExchangeRes& msg, uint32_t count);
    void SendCelebrationExchangeRes(const Network::GameMsg_S2C_OnACelebrationExchangeRes& msg);
    void SendCelebrationMallExchangeRes(const Network::GameMsg_S2C_OnAIntegralMallExchangeRes& msg);
    void SendActivityDancePartyLuckDrawRes(const Network::GameMsg_S2C_ActivityDanceParty_LuckDrawRes& msg);
    void SendActivityGetProgressRes(const Network::GameMsg_S2C_ActivityDanceParty_GetProgressRes& msg);
    void SendActivityThrowCoinRes(const Network::GameMsg_S2C_ActivityDanceParty_ThrowCoinRes& msg, uint32_t times);
    void SendActivityGetWishRewardRes(const Network::GameMsg_S2C_ActivityDanceParty_GetWishRewardRes& msg);
    void SendFightSpriteRes(const Network::GameMsg_S2C_OnActivityBossAttackRes& msg);
    void ActivityBossGetRewardRes(const Network::GameMsg_S2C_OnActivityBossGetRewardRes& msg);
    void PushSyncActivityBossBlood(const Network::GameMsg_S2C_SyncActivityBossBlood& msg);
    /// The boss record of a new list, keeping the blood last pushed for the same activity.
    void TakeBossRecord(const Network::ActivityBoss& record);
    void OnActivityPyramidDrawRes(const Network::GameMsg_S2C_ActivityPyramid_DrawRes& msg, int32_t cost);
    void OnActivityPyramidResetRes(const Network::GameMsg_S2C_ActivityPyramid_ResetRes& msg);
    void SendBuyDisCountRewardsRes(const Network::GameMsg_S2C_ReserveDiscount_BuyRes& msg);
    void PushActivityReserveDiscountProcessNum(const Network::GameMsg_S2C_ReserveDiscount_SyncProcessNum& msg);
    /// A paid reservation of the reserve discount.
    void ReserveDiscountRechargeBack(uint32_t rechargeId);
    void SendGetAngelBoxGetGemCountcRes(const Network::GameMsg_S2C_ActivityAngelBox_GetGemCountRes& msg);
    void SendGetAngelBoxCodeRes(const Network::GameMsg_S2C_ActivityAngelBox_GetCodeRes& msg);
    void PushActivityAngelBoxNewCode(const Network::GameMsg_S2C_ActivityAngelBox_NotifyNewCode& msg);
    /// A paid angel box.
    void AngelBoxRechargeBack();
    /// The running invitation cool-down.
    Handle<Common::Timer> autoTimer;

    /// The id of the last wish whose progress is reached; 0 for none.
    uint32_t ReachedWish() const;
    /// Attaches the activities' listeners to the roots of the trees, once to each tree.
    void RpBindFunc();
    void BindFunc(SystemType system, const char* key, OnPointNumChange listener);
    void SevenDayRefRPFunc(const RedPointInfo& node);
    void GroupBuyRefRPFunc(const RedPointInfo& node);
    void ActivityHubRPFunc(const RedPointInfo& node);
    void BingoRefRPFunc(const RedPointInfo& node);
    void DesignerRPFunc(const RedPointInfo& node);
    void DancerPartyRefRPFunc(const RedPointInfo& node);
    void KeepChargeRPFunc(const RedPointInfo& node);
    void DailyCheckInRefRPFunc(const RedPointInfo& node);
    void FriendToghterRefRPFunc(const RedPointInfo& node);
    void KeepSignInRpFunc(const RedPointInfo& node);
    void FightSpriteRpFunc(const RedPointInfo& node);
    void ActivityDisCountRpFunc(const RedPointInfo& node);
    /// Sets a key only where its tree exists.
    void SetIfTree(SystemType system, const std::string& key, uint32_t count);
    /// The regular events' part of a list of open activities.
    void InitRegularEventConfig(Common::EActivityType type, uint32_t id);
    void TakeRegularEvents(const Network::GameMsg_S2C_SyncAllActivityData& msg);
    void OnGetActivityCompensateRewardRes(const Network::GameMsg_S2C_GetActivityCompensateRewardRes& msg);
    void OnGetLoginGiftRewardRes(const Network::GameMsg_S2C_GetLoginGiftRewardRes& msg);
    void OnActivitySevenSignInRes(const Network::GameMsg_S2C_ActivitySevenSignIn_ActRes& msg, uint32_t day);
    void OnActivityNoticeGetRes(const Network::GameMsg_S2C_ActivityNotice_GetRes& msg);
    void OnKeepSignInRes(const Network::GameMsg_S2C_KeepSignIn_SignInRes& msg, uint8_t day);
    void OnKeepReSignInRes(const Network::GameMsg_S2C_KeepSignIn_ReSignInRes& msg, uint8_t day);
    void OnWriteCodeRes(const Network::GameMsg_S2C_InviteFriend_WriteCodeRes& msg, uint32_t code);
    void OnGetInviteRewardRes(const Network::GameMsg_S2C_InviteFriend_GetRewardRes& msg);
    void PushInviteProgress(const Network::GameMsg_S2C_InviteFriend_SyncProcessNum& msg);

    void PushMsgSyncAllActivityData(const Network::GameMsg_S2C_SyncAllActivityData& msg);
    void SendActivityGetExclusionListRes(const Network::GameMsg_S2C_Activity_GetExclusionListRes& msg);
    void PushMsgDancePartyRewardsData(const Network::GameMsg_S2C_Activity_NotifyDanceReward& msg);
    void InitOpenActivityTypeList();
    void InitActivityConfig();
    /// The tables of the shop, lottery and team events, for the open activity of that type.
    void InitShopAndTeamEventConfig(EActivityType type, uint32_t id);
    /// The records of the shop, lottery and team events, from a list of open activities.
    void TakeShopAndTeamEvents(const Network::GameMsg_S2C_SyncAllActivityData& msg);
    /// The boss's attacks of the day again, once the day of the last attack has passed.
    void RefFightBossCount();
    void RechargeOrderBack(const Event::ChargeOrderResEventArgs& event);

    std::vector<uint8_t> m_listOpenActivity;
    std::optional<OrderedMap<EActivityType, uint32_t>> m_curOpenActivityTypeDic;
    std::optional<OrderedMap<EActivityType, ActivityInfo>> m_activityInfoDic;
    /// The trees whose roots the listeners are attached to.
    std::vector<Handle<RedPointSystemBase>> m_boundTrees;
    /// A notice request is on its way.
    bool m_noticeAsked = false;
};

}  // namespace Modules::Client
