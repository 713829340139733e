/// The activity block: timed activities.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct ActivityMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_ACTIVITY> {
    Slot<struct GameMsg_S2C_SyncAllActivityData> syncAllActivityData;
    Slot<struct GameMsg_S2C_Activity_NotifyDanceReward> OnActivityNotifyDanceReward;
    Slot<struct GameMsg_S2C_GetActivityCompensateRewardRes> getCompensateRewardRes;
    Slot<struct GameMsg_S2C_GetActivitySevenDaysLoginRewardRes> getSevenDaysLoginRewardRes;
    Slot<struct GameMsg_S2C_GetActivitySevenDaysOnlineRewardRes> getSevenDaysOnlineRewardRes;
    Slot<struct GameMsg_S2C_GetActivitySevenDaysActiveRewardRes> getSevenDaysActiveRewardRes;
    Slot<struct GameMsg_S2C_ActivitySevenDaysExchangeRes> getSevenDaysExchangeRes;
    Slot<struct GameMsg_S2C_GetLoginGiftRewardRes> getLoginGiftRewardRes;
    Slot<struct GameMsg_S2C_GetRechargeCumulativeRewardRes> getRechargeCumulativeRewardRes;
    Slot<struct GameMsg_S2C_OnLimitBuyExchangeRes> getOnLimitBuyExchangeRes;
    Slot<struct GameMsg_S2C_ActivityGroupBuy_SyncMember> activityGroupBuySyncMember;
    Slot<struct GameMsg_S2C_ActivityGroupBuy_RequestCreateRes> getActivityGroupBuyRequestCreateRes;
    Slot<struct GameMsg_S2C_ActivityGroupBuy_InviteRes> getActivityGroupBuyInviteRes;
    Slot<struct GameMsg_S2C_ActivityGroupBuy_NotifyInvite> getActivityGroupBuyNotifyInvite;
    Slot<struct GameMsg_S2C_ActivityGroupBuy_JoinRes> getActivityGroupBuyJoinRes;
    Slot<struct GameMsg_S2C_ActivityGroupBuy_NotifyMemberIn> getActivityGroupBuyNotifyMemberIn;
    Slot<struct GameMsg_S2C_ActivityGroupBuy_NotifyMemberOut> getActivityGroupBuyNotifyMemberOut;
    Slot<struct GameMsg_S2C_ActivityGroupBuy_UpdateMemberState> getActivityGroupBuyUpdateMemberState;
    Slot<struct GameMsg_S2C_ActivityGroupBuy_GetRewardRes> getActivityGroupGetRewardRes;
    Slot<struct GameMsg_S2C_ActivityGroupBuy_QuickJoinRes> getActivityGroupBuyQuickJoinRes;
    Slot<struct GameMsg_S2C_ActivityGroupBuy_GetInviteeListRes> getActivityGroupBuyGetInviteeListRes;
    Slot<struct GameMsg_S2C_ActivityBingo_LightUpRes> getActivityBingoLightUpRes;
    Slot<struct GameMsg_S2C_ActivityBingo_GetRewardRes> getActivityBingoGetRewardRes;
    Slot<struct GameMsg_S2C_ActivityBingo_SendRes> getActivityBingoSendRes;
    Slot<struct GameMsg_S2C_ActivityPyramid_DrawRes> getActivityPyramidDrawRes;
    Slot<struct GameMsg_S2C_ActivityPyramid_ResetRes> getActivityPyramidResetRes;
    Slot<struct GameMsg_S2C_ActivitySevenSignIn_ActRes> getActivitySignInRes;
    Slot<struct GameMsg_S2C_ActivityNotice_GetRes> getActivityNoticeRes;
    Slot<struct GameMSG_S2C_NotifyActivityQuestionnaireFinish> OnActionQuestionnaireResponse;
    Slot<struct GameMsg_S2C_ActivityIdolRoad_GetRewardRes> OnActivityIdolRoadGetRewardRes;
    Slot<struct GameMsg_S2C_ActivityIdolRoad_BuyLevelRes> OnActivityIdolRoadBuyLevelRes;
    Slot<struct GameMsg_S2C_ActivityIdolRoad_UpdateLvel> OnActivityIdolRoadUpdateLvelPush;
    Slot<struct GameMsg_S2C_ActivityIdolRoad_RefreshTaskRes> OnActivityIdolRoadRefreshTaskRes;
    Slot<struct GameMsg_S2C_ActivityDesignerStoreCallRes> OnActivityDesignerStoreCallRes;
    Slot<struct GameMsg_S2C_ActivityDanceParty_LuckDrawRes> OnActivityGetLuckDrawRes;
    Slot<struct GameMsg_S2C_ActivityDanceParty_GetProgressRes> OnActivityGetProgressRes;
    Slot<struct GameMsg_S2C_ActivityDanceParty_ThrowCoinRes> OnActivityDancePartyThrowCoinRes;
    Slot<struct GameMsg_S2C_ActivityDanceParty_GetWishRewardRes> OnActivityGetWishRewardRes;
    Slot<struct GameMsg_S2C_Activity_GetExclusionListRes> OnActivityGetExclusionListRes;
    Slot<struct GameMsg_S2C_KeepRecharge_GetAccumDayRewardRes> OnGetAccumDayRewardRes;
    Slot<struct GameMsg_S2C_KeepRecharge_GetKeepDayRewardRes> OnGetKeepDayRewardRes;
    Slot<struct GameMsg_S2C_KeepRecharge_GetDetailDayRewardRes> OnGetDetailDayRewardRes;
    Slot<struct GameMsg_S2C_KeepRecharge_NotifyUpdateInfo> OnKeepRechargeNotifyUpdateInfo;
    Slot<struct GameMsg_S2C_InviteFriend_WriteCodeRes> OnInviteFriendWriteCodeRes;
    Slot<struct GameMsg_S2C_InviteFriend_GetRewardRes> OnInviteFriendGetRewardRes;
    Slot<struct GameMsg_S2C_InviteFriend_SyncProcessNum> OnInviteFriendSyncProgressNumPush;
    Slot<struct GameMsg_S2C_ReserveDiscount_BuyRes> OnBuyDisCountRes;
    Slot<struct GameMsg_S2C_ReserveDiscount_SyncProcessNum> PushDiscountProgress;
    Slot<struct GameMsg_S2C_KeepSignIn_SignInRes> OnKeepSignInRes;
    Slot<struct GameMsg_S2C_KeepSignIn_ReSignInRes> OnReKeepSignInRes;
    Slot<struct GameMsg_S2C_OnACelebrationExchangeRes> OnCelebrationExchangeRes;
    Slot<struct GameMsg_S2C_OnAIntegralMallExchangeRes> OnCelebrationMallExchangeRes;
    Slot<struct GameMsg_S2C_OnActivityBossAttackRes> OnActivityBossAttackRes;
    Slot<struct GameMsg_S2C_OnActivityBossGetRewardRes> OnActivityBossGetRewardRes;
    Slot<struct GameMsg_S2C_SyncActivityBossBlood> SyncActivityBossBlood;
    Slot<struct GameMsg_S2C_ActivityAngelBox_NotifyNewCode> OnActivityAngelNotifyNewCode;
    Slot<struct GameMsg_S2C_ActivityAngelBox_GetGemCountRes> OnActivityAngelBoxGetGemCountRes;
    Slot<struct GameMsg_S2C_ActivityAngelBox_GetCodeRes> OnActivityAngelBoxGetCodeRes;
};

class ActivityOperations {
    using Slots = ActivityMsgProcesser;

public:
    Request<struct GameMsg_C2S_GetActivityCompensateReward, &Slots::getCompensateRewardRes> SendMsgGetCompensateReward;
    Request<struct GameMsg_C2S_GetActivitySevenDaysLoginReward, &Slots::getSevenDaysLoginRewardRes>
        SendMsgGetActivitySevenDaysLoginReward;
    Request<struct GameMsg_C2S_GetActivitySevenDaysOnlineReward, &Slots::getSevenDaysOnlineRewardRes>
        SendMsgGetActivitySevenDaysOnlineReward;
    Request<struct GameMsg_C2S_GetActivitySevenDaysActiveReward, &Slots::getSevenDaysActiveRewardRes>
        SendMsgGetActivitySevenDaysActiveReward;
    Request<struct GameMsg_C2S_ActivitySevenDaysExchange, &Slots::getSevenDaysExchangeRes>
        SendMsgGetActivitySevenDaysExchange;
    Request<struct GameMsg_C2S_GetRechargeCumulativeReward, &Slots::getRechargeCumulativeRewardRes>
        SendMsgGetRechargeCumulativeReward;
    Request<struct GameMsg_C2S_GetLoginGiftReward, &Slots::getLoginGiftRewardRes> SendMsgGetLoginGiftReward;
    Request<struct GameMsg_C2S_OnLimitBuyExchange, &Slots::getOnLimitBuyExchangeRes> SenMsgOnLimitBuyExchange;
    Request<struct GameMsg_C2S_ActivityGroupBuy_QuickJoin, &Slots::getActivityGroupBuyQuickJoinRes>
        SendActivityGroupBuyQuickJoin;
    Request<struct GameMsg_C2S_ActivityGroupBuy_GetInviteeList, &Slots::getActivityGroupBuyGetInviteeListRes>
        SendActivityGroupBuyGetInviteList;
    Request<struct GameMsg_C2S_ActivityGroupBuy_RequestCreate, &Slots::getActivityGroupBuyRequestCreateRes>
        SendActivityGroupBuyRequestCreate;
    Request<struct GameMsg_C2S_ActivityGroupBuy_Invite, &Slots::getActivityGroupBuyInviteRes>
        SendActivityGroupBuyInvite;
    Request<struct GameMsg_C2S_ActivityGroupBuy_Join, &Slots::getActivityGroupBuyJoinRes> SendActivityGroupBuyJoin;
    Request<struct GameMsg_C2S_ActivityGroupBuy_GetReward, &Slots::getActivityGroupGetRewardRes>
        SendActivityGroupBuyGetReward;
    Request<struct GameMsg_C2S_ActivityBingo_LightUp, &Slots::getActivityBingoLightUpRes> SendActivityBingoLightUp;
    Request<struct GameMsg_C2S_ActivityBingo_GetReward, &Slots::getActivityBingoGetRewardRes>
        SendActivityBingoGetReward;
    Request<struct GameMsg_C2S_ActivityBingo_Send, &Slots::getActivityBingoSendRes> SendActivityBingoSend;
    Request<struct GameMsg_C2S_ActivityPyramid_Draw, &Slots::getActivityPyramidDrawRes> SendActivityPyramidDraw;
    Request<struct GameMsg_C2S_ActivityPyramid_Reset, &Slots::getActivityPyramidResetRes> SendActivityPyramidReset;
    Request<struct GameMsg_C2S_ActivitySevenSignIn_Act, &Slots::getActivitySignInRes> SendActivitySevenSignIn;
    Request<struct GameMsg_C2S_ActivityNotice_Get, &Slots::getActivityNoticeRes> SendGetActivityNoticeList;
    Request<struct GameMsg_S2C_ActivityTest_GetAllActivity> SendGetAllActivity;
    Request<struct GameMsg_C2S_ActivityIdolRoad_GetReward, &Slots::OnActivityIdolRoadGetRewardRes>
        SendActivityIdolRoadGetReward;
    Request<struct GameMsg_C2S_ActivityIdolRoad_BuyLevel, &Slots::OnActivityIdolRoadBuyLevelRes> SendIdolRoadBuyLevel;
    Request<struct GameMsg_C2S_ActivityIdolRoad_RefreshTask, &Slots::OnActivityIdolRoadRefreshTaskRes>
        SendRefIdolRoadTask;
    Request<struct GameMsg_C2S_ActivityDesignerStoreCall, &Slots::OnActivityDesignerStoreCallRes> SendDesignerStoreBuy;
    Request<struct GameMsg_C2S_ActivityDanceParty_LuckDraw, &Slots::OnActivityGetLuckDrawRes> SendLuckDraw;
    Request<struct GameMsg_C2S_ActivityDanceParty_GetProgress, &Slots::OnActivityGetProgressRes> SendGetProgress;
    Request<struct GameMsg_C2S_ActivityDanceParty_ThrowCoin, &Slots::OnActivityDancePartyThrowCoinRes> SendThrowCoin;
    Request<struct GameMsg_C2S_ActivityDanceParty_GetWishReward, &Slots::OnActivityGetWishRewardRes> SendGetWishReward;
    Request<struct GameMsg_C2S_Activity_GetExclusionList, &Slots::OnActivityGetExclusionListRes>
        SendMsgGetExclusionList;
    Request<struct GameMsg_C2S_KeepRecharge_GetAccumDayReward, &Slots::OnGetAccumDayRewardRes> SendGetAccumDayReward;
    Request<struct GameMsg_C2S_KeepRecharge_GetKeepDayReward, &Slots::OnGetKeepDayRewardRes> SendGetKeepDayReward;
    Request<struct GameMsg_C2S_KeepRecharge_GetDetailDayReward, &Slots::OnGetDetailDayRewardRes> SendGetDetailDayReward;
    Request<struct GameMsg_C2S_InviteFriend_WriteCode, &Slots::OnInviteFriendWriteCodeRes> SendWriteInviteCode;
    Request<struct GameMsg_C2S_InviteFriend_GetReward, &Slots::OnInviteFriendGetRewardRes> SendGetInviteRewards;
    Request<struct GameMsg_C2S_ReserveDiscount_Buy, &Slots::OnBuyDisCountRes> SendDiscountBuy;
    Request<struct GameMsg_C2S_KeepSignIn_SignIn, &Slots::OnKeepSignInRes> SendKeepSignIn;
    Request<struct GameMsg_C2S_KeepSignIn_ReSignIn, &Slots::OnReKeepSignInRes> SendKeepReSignIn;
    Request<struct GameMsg_C2S_OnACelebrationExchange, &Slots::OnCelebrationExchangeRes> SendCelebrationExchangeBuy;
    Request<struct GameMsg_C2S_OnAIntegralMallExchange, &Slots::OnCelebrationMallExchangeRes>
        SendCelebrationMallExchange;
    Request<struct GameMsg_C2S_OnActivityBossAttack, &Slots::OnActivityBossAttackRes> SendOnActivityBossAttack;
    Request<struct GameMsg_C2S_OnActivityBossGetReward, &Slots::OnActivityBossGetRewardRes> SendOnActivityBossGetReward;
    Request<struct GameMsg_C2S_ActivityAngelBox_GetGemCount, &Slots::OnActivityAngelBoxGetGemCountRes>
        SendGetAngelBoxGemCount;
    Request<struct GameMsg_C2S_ActivityAngelBox_GetCode, &Slots::OnActivityAngelBoxGetCodeRes> SendAngelBoxGetCode;

    Push<&Slots::syncAllActivityData> RegPushMsgSyncAllActivityData;
    Push<&Slots::PushDiscountProgress> RegPushMsgSyncAllSyncProcessNum;
    Push<&Slots::OnActivityAngelNotifyNewCode> RegPushAngelBoxNewCode;
    Push<&Slots::OnInviteFriendSyncProgressNumPush> RegPushMsgSyncInviteProgress;
    Push<&Slots::OnKeepRechargeNotifyUpdateInfo> RegPushKeepRechargeNotifyUpdateInfo;
    Push<&Slots::OnActivityIdolRoadUpdateLvelPush> RegPushMsgSyncActivityIdolRoadUpdateLevel;
    Push<&Slots::SyncActivityBossBlood> RegPushMsgSyncActivityBossBlood;
    Push<&Slots::activityGroupBuySyncMember> RegPushMsgActivityGroupBuySyncMember;
    Push<&Slots::getActivityGroupBuyNotifyInvite> RegPushMsgActivityGroupNotifyInvite;
    Push<&Slots::getActivityGroupBuyNotifyMemberIn> RegPushMsgActivityGroupNotifyMemberIn;
    Push<&Slots::getActivityGroupBuyNotifyMemberOut> RegPushMsgActivityGroupNotifyMemberOut;
    Push<&Slots::getActivityGroupBuyUpdateMemberState> RegPushMsgActivityGroupNotifyMemberState;
    Push<&Slots::OnActionQuestionnaireResponse> RegNotifyActivityQuestionnaire;
    Push<&Slots::OnActivityNotifyDanceReward> RegNotifyDanceReward;
};

}  // namespace Modules::Network
