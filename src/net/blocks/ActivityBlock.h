/// The activity block: timed activities.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

// Ties the activity block's message type to a processer and lists the messages that belong to the
// block. The processer adds nothing to its base, so the type number is all that sets it apart.
// ActivityOperations gathers the messages to send as Request members and those to receive as Push
// members, each bound to its message at compile time through the template arguments.
struct ActivityMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_ACTIVITY> {};

// Writing struct before a message's name in the template arguments declares that type in
// Modules::Network if it is not yet known, so this header needs no message layouts. A misspelt
// name is therefore not reported as unknown: it becomes a new, incomplete type. Where a Request
// has two arguments, the first is the message sent and the second its reply.
class ActivityOperations {
public:
    // The usual pattern: the reply has the request's name with S2C for C2S and Res at the end.
    // Member names follow the messages less closely, and this one leaves out Activity.
    Request<struct GameMsg_C2S_GetActivityCompensateReward, struct GameMsg_S2C_GetActivityCompensateRewardRes>
        SendMsgGetCompensateReward;
    Request<struct GameMsg_C2S_GetActivitySevenDaysLoginReward, struct GameMsg_S2C_GetActivitySevenDaysLoginRewardRes>
        SendMsgGetActivitySevenDaysLoginReward;
    Request<struct GameMsg_C2S_GetActivitySevenDaysOnlineReward, struct GameMsg_S2C_GetActivitySevenDaysOnlineRewardRes>
        SendMsgGetActivitySevenDaysOnlineReward;
    Request<struct GameMsg_C2S_GetActivitySevenDaysActiveReward, struct GameMsg_S2C_GetActivitySevenDaysActiveRewardRes>
        SendMsgGetActivitySevenDaysActiveReward;
    Request<struct GameMsg_C2S_ActivitySevenDaysExchange, struct GameMsg_S2C_ActivitySevenDaysExchangeRes>
        SendMsgGetActivitySevenDaysExchange;
    Request<struct GameMsg_C2S_GetRechargeCumulativeReward, struct GameMsg_S2C_GetRechargeCumulativeRewardRes>
        SendMsgGetRechargeCumulativeReward;
    Request<struct GameMsg_C2S_GetLoginGiftReward, struct GameMsg_S2C_GetLoginGiftRewardRes> SendMsgGetLoginGiftReward;
    Request<struct GameMsg_C2S_OnLimitBuyExchange, struct GameMsg_S2C_OnLimitBuyExchangeRes> SenMsgOnLimitBuyExchange;
    // The group buy has six requests here and five pushes further down, so a change to its
    // messages has to look at both places.
    Request<struct GameMsg_C2S_ActivityGroupBuy_QuickJoin, struct GameMsg_S2C_ActivityGroupBuy_QuickJoinRes>
        SendActivityGroupBuyQuickJoin;
    Request<struct GameMsg_C2S_ActivityGroupBuy_GetInviteeList, struct GameMsg_S2C_ActivityGroupBuy_GetInviteeListRes>
        SendActivityGroupBuyGetInviteList;
    Request<struct GameMsg_C2S_ActivityGroupBuy_RequestCreate, struct GameMsg_S2C_ActivityGroupBuy_RequestCreateRes>
        SendActivityGroupBuyRequestCreate;
    Request<struct GameMsg_C2S_ActivityGroupBuy_Invite, struct GameMsg_S2C_ActivityGroupBuy_InviteRes>
        SendActivityGroupBuyInvite;
    Request<struct GameMsg_C2S_ActivityGroupBuy_Join, struct GameMsg_S2C_ActivityGroupBuy_JoinRes>
        SendActivityGroupBuyJoin;
    Request<struct GameMsg_C2S_ActivityGroupBuy_GetReward, struct GameMsg_S2C_ActivityGroupBuy_GetRewardRes>
        SendActivityGroupBuyGetReward;
    Request<struct GameMsg_C2S_ActivityBingo_LightUp, struct GameMsg_S2C_ActivityBingo_LightUpRes>
        SendActivityBingoLightUp;
    Request<struct GameMsg_C2S_ActivityBingo_GetReward, struct GameMsg_S2C_ActivityBingo_GetRewardRes>
        SendActivityBingoGetReward;
    Request<struct GameMsg_C2S_ActivityBingo_Send, struct GameMsg_S2C_ActivityBingo_SendRes> SendActivityBingoSend;
    Request<struct GameMsg_C2S_ActivityPyramid_Draw, struct GameMsg_S2C_ActivityPyramid_DrawRes>
        SendActivityPyramidDraw;
    Request<struct GameMsg_C2S_ActivityPyramid_Reset, struct GameMsg_S2C_ActivityPyramid_ResetRes>
        SendActivityPyramidReset;
    Request<struct GameMsg_C2S_ActivitySevenSignIn_Act, struct GameMsg_S2C_ActivitySevenSignIn_ActRes>
        SendActivitySevenSignIn;
    Request<struct GameMsg_C2S_ActivityNotice_Get, struct GameMsg_S2C_ActivityNotice_GetRes> SendGetActivityNoticeList;
    // The only Request here with one type argument, so it names no reply. Its message has the S2C
    // prefix, so the prefix alone does not tell a Request from a Push.
    Request<struct GameMsg_S2C_ActivityTest_GetAllActivity> SendGetAllActivity;
    // This and the next two requests share the IdolRoad family with
    // RegPushMsgSyncActivityIdolRoadUpdateLevel, whose message is spelt UpdateLvel.
    Request<struct GameMsg_C2S_ActivityIdolRoad_GetReward, struct GameMsg_S2C_ActivityIdolRoad_GetRewardRes>
        SendActivityIdolRoadGetReward;
    Request<struct GameMsg_C2S_ActivityIdolRoad_BuyLevel, struct GameMsg_S2C_ActivityIdolRoad_BuyLevelRes>
        SendIdolRoadBuyLevel;
    Request<struct GameMsg_C2S_ActivityIdolRoad_RefreshTask, struct GameMsg_S2C_ActivityIdolRoad_RefreshTaskRes>
        SendRefIdolRoadTask;
    Request<struct GameMsg_C2S_ActivityDesignerStoreCall, struct GameMsg_S2C_ActivityDesignerStoreCallRes>
        SendDesignerStoreBuy;
    // This and the next three members belong to the dance party, which only their message types
    // show.
    Request<struct GameMsg_C2S_ActivityDanceParty_LuckDraw, struct GameMsg_S2C_ActivityDanceParty_LuckDrawRes>
        SendLuckDraw;
    Request<struct GameMsg_C2S_ActivityDanceParty_GetProgress, struct GameMsg_S2C_ActivityDanceParty_GetProgressRes>
        SendGetProgress;
    Request<struct GameMsg_C2S_ActivityDanceParty_ThrowCoin, struct GameMsg_S2C_ActivityDanceParty_ThrowCoinRes>
        SendThrowCoin;
    Request<struct GameMsg_C2S_ActivityDanceParty_GetWishReward, struct GameMsg_S2C_ActivityDanceParty_GetWishRewardRes>
        SendGetWishReward;
    Request<struct GameMsg_C2S_Activity_GetExclusionList, struct GameMsg_S2C_Activity_GetExclusionListRes>
        SendMsgGetExclusionList;
    // The three KeepRecharge rewards are separate messages with separate reply types.
    // RegPushKeepRechargeNotifyUpdateInfo is the push of the same family.
    Request<struct GameMsg_C2S_KeepRecharge_GetAccumDayReward, struct GameMsg_S2C_KeepRecharge_GetAccumDayRewardRes>
        SendGetAccumDayReward;
    Request<struct GameMsg_C2S_KeepRecharge_GetKeepDayReward, struct GameMsg_S2C_KeepRecharge_GetKeepDayRewardRes>
        SendGetKeepDayReward;
    Request<struct GameMsg_C2S_KeepRecharge_GetDetailDayReward, struct GameMsg_S2C_KeepRecharge_GetDetailDayRewardRes>
        SendGetDetailDayReward;
    Request<struct GameMsg_C2S_InviteFriend_WriteCode, struct GameMsg_S2C_InviteFriend_WriteCodeRes>
        SendWriteInviteCode;
    Request<struct GameMsg_C2S_InviteFriend_GetReward, struct GameMsg_S2C_InviteFriend_GetRewardRes>
        SendGetInviteRewards;
    // The matching push is RegPushMsgSyncAllSyncProcessNum; only its message type shows that it
    // belongs to ReserveDiscount.
    Request<struct GameMsg_C2S_ReserveDiscount_Buy, struct GameMsg_S2C_ReserveDiscount_BuyRes> SendDiscountBuy;
    Request<struct GameMsg_C2S_KeepSignIn_SignIn, struct GameMsg_S2C_KeepSignIn_SignInRes> SendKeepSignIn;
    Request<struct GameMsg_C2S_KeepSignIn_ReSignIn, struct GameMsg_S2C_KeepSignIn_ReSignInRes> SendKeepReSignIn;
    Request<struct GameMsg_C2S_OnACelebrationExchange, struct GameMsg_S2C_OnACelebrationExchangeRes>
        SendCelebrationExchangeBuy;
    // The member says Celebration, but its messages are those of the integral mall. The
    // celebration's own exchange is the member above.
    Request<struct GameMsg_C2S_OnAIntegralMallExchange, struct GameMsg_S2C_OnAIntegralMallExchangeRes>
        SendCelebrationMallExchange;
    // RegPushMsgSyncActivityBossBlood belongs to the same boss, and is a message apart from the
    // replies to these two requests.
    Request<struct GameMsg_C2S_OnActivityBossAttack, struct GameMsg_S2C_OnActivityBossAttackRes>
        SendOnActivityBossAttack;
    Request<struct GameMsg_C2S_OnActivityBossGetReward, struct GameMsg_S2C_OnActivityBossGetRewardRes>
        SendOnActivityBossGetReward;
    // The angel box also has a push, RegPushAngelBoxNewCode, besides the replies to this request
    // and the next.
    Request<struct GameMsg_C2S_ActivityAngelBox_GetGemCount, struct GameMsg_S2C_ActivityAngelBox_GetGemCountRes>
        SendGetAngelBoxGemCount;
    Request<struct GameMsg_C2S_ActivityAngelBox_GetCode, struct GameMsg_S2C_ActivityAngelBox_GetCodeRes>
        SendAngelBoxGetCode;

    Push<struct GameMsg_S2C_SyncAllActivityData> RegPushMsgSyncAllActivityData;
    Push<struct GameMsg_S2C_ReserveDiscount_SyncProcessNum> RegPushMsgSyncAllSyncProcessNum;
    Push<struct GameMsg_S2C_ActivityAngelBox_NotifyNewCode> RegPushAngelBoxNewCode;
    Push<struct GameMsg_S2C_InviteFriend_SyncProcessNum> RegPushMsgSyncInviteProgress;
    Push<struct GameMsg_S2C_KeepRecharge_NotifyUpdateInfo> RegPushKeepRechargeNotifyUpdateInfo;
    Push<struct GameMsg_S2C_ActivityIdolRoad_UpdateLvel> RegPushMsgSyncActivityIdolRoadUpdateLevel;
    Push<struct GameMsg_S2C_SyncActivityBossBlood> RegPushMsgSyncActivityBossBlood;
    Push<struct GameMsg_S2C_ActivityGroupBuy_SyncMember> RegPushMsgActivityGroupBuySyncMember;
    Push<struct GameMsg_S2C_ActivityGroupBuy_NotifyInvite> RegPushMsgActivityGroupNotifyInvite;
    Push<struct GameMsg_S2C_ActivityGroupBuy_NotifyMemberIn> RegPushMsgActivityGroupNotifyMemberIn;
    Push<struct GameMsg_S2C_ActivityGroupBuy_NotifyMemberOut> RegPushMsgActivityGroupNotifyMemberOut;
    Push<struct GameMsg_S2C_ActivityGroupBuy_UpdateMemberState> RegPushMsgActivityGroupNotifyMemberState;
    // The type's prefix is GameMSG, unlike the rest. Names are case-sensitive, so writing GameMsg
    // here would declare a different type.
    Push<struct GameMSG_S2C_NotifyActivityQuestionnaireFinish> RegNotifyActivityQuestionnaire;
    Push<struct GameMsg_S2C_Activity_NotifyDanceReward> RegNotifyDanceReward;
};

}  // namespace Modules::Network
