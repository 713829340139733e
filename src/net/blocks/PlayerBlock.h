/// The player block: the player's own role: attributes, profile, charges, the guide.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

// Covers the player's own role: creating it, editing its profile, purchases, charge rewards and
// the guide. Plain Request and Push members do the work except for the guide sync, a method
// template that reorders its arguments. This declaration serves that method, whose body uses the
// name without "struct"; writing "struct" there would declare a local type of the same name.
struct GameMsg_S2C_SyncGuideInfoRes;

struct PlayerMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_PLAYER> {};

class PlayerOperations {
public:
    // The plain reply type is the failure, and AnsweredBy names the success message. That success
    // type is also what RegPushMsgCreateRoleSucceed registers for, so a change to it affects both
    // uses.
    Request<struct GameMsg_C2S_CreateRole, struct GameMsg_S2C_CreateRoleFail, AnsweredBy<struct GameMsg_S2C_CreateRoleSuc>>
        SendMsgCreateRole;
    // This member lacks the SendMsg prefix but is a request like its neighbours, answered by
    // GameMsg_S2C_SwitchLineRes.
    Request<struct GameMsg_C2S_SwitchLine, struct GameMsg_S2C_SwitchLineRes> SwitchLine;
    Request<struct GameMsg_C2S_GetRoleInfo, struct GameMsg_S2C_GetRoleInfoRes> SendMsgGetRoleInfo;
    Request<struct GameMsg_C2S_ChangeRoleSignature, struct GameMsg_S2C_ChangeRoleSignatureRes>
        SendMsgChangeRoleSingature;
    Request<struct GameMsg_C2S_ChangeRoleName, struct GameMsg_S2C_ChangeRoleNameRes> SendMsgChangeRoleName;
    Request<struct GameMsg_C2S_ChangeHeadPhoto, struct GameMsg_S2C_ChangeHeadPhotoRes> SendMsgChangeHeadPhoto;
    Request<struct GameMsg_C2S_ChangeHeadFrame, struct GameMsg_S2C_ChangeHeadFrameRes> SendMsgChangeHeadFrame;
    Request<struct GameMsg_C2S_ChangeLabel, struct GameMsg_S2C_ChangeLabelRes> SendMsgChangeLabel;
    Request<struct GameMsg_C2S_ChangeFaceInfo, struct GameMsg_S2C_ChangeFaceInfoRes> SendMsgChangeFaceInfo;
    Request<struct GameMsg_C2S_BeautifySetting, struct GameMsg_S2C_BeautifySettingRes> SendMsgBeautifySetting;
    Request<struct GameMsg_C2S_BeautifyBuy, struct GameMsg_S2C_BeautifyBuyRes> SendMsgBeautifyBuy;
    Request<struct GameMsg_C2S_EquipAnimCard, struct GameMsg_S2C_EquipAnimCardRes> SendMsgEquipAnimCard;
    // No reply type is given, so a caller has no answer message from which to confirm that the
    // switches were stored.
    Request<struct GameMsg_C2S_UpdatePlayerSwitch> SendMsgUpdatePlayerSwitch;
    Request<struct GameMsg_C2S_GetPlayerShowInfo, struct GameMsg_S2C_GetPlayerShowInfoRes> SendMsgGetPlayerShowInfo;
    Request<struct GameMsg_C2S_CurrencyPurchase, struct GameMsg_S2C_CurrencyPurchaseRes> SendMsgCurrencyPurchase;
    Request<struct GameMsg_C2S_GetMonthCardInfo, struct GameMsg_S2C_GetMonthCardInfoRes> SendMsgGetMonthCardInfo;
    Request<struct GameMsg_C2S_GetMonthCardDailyRewards, struct GameMsg_S2C_GetMonthCardDailyRewardsRes>
        SendMsgGetMonthCardDailyReward;
    Request<struct GameMsg_C2S_GetMonthCardRechargeRewards, struct GameMsg_S2C_GetMonthCardRechargeRewardsRes>
        SendMsgGetMonthCardRechargeReward;
    Request<struct GameMsg_C2S_GetSpecialGiftInfo, struct GameMsg_S2C_GetSpecialGiftInfoRes> SendMsgGetpecialGiftInfo;
    // The member ends in Res but sends the request; the reply is GameMsg_S2C_GetChargeInfoRes.
    Request<struct GameMsg_C2S_GetChargeInfo, struct GameMsg_S2C_GetChargeInfoRes> SendMsgGetChargeInfoRes;
    Request<struct GameMsg_C2S_GetFirstChargeReward, struct GameMsg_S2C_GetFirstChargeRewardRes>
        SendMsgGetFirstChargeReward;
    Request<struct GameMsg_C2S_ExchangeGiftCode, struct GameMsg_S2C_ExchangeGiftCodeRes> SendMsgExchangeGiftCode;
    Request<struct GameMsg_C2S_GetFirstBindReward, struct GameMsg_S2C_GetFirstBindRewardRes> SendMsgGetFirstBindReward;
    Request<struct GameMsg_C2S_SkipGuide, struct GameMsg_S2C_SkipGuideRes> SendSkipAllGuide;
    Request<struct GameMsg_C2S_GetLVReward, struct GameMsg_S2C_GetLVRewardRes> SendMsgGetLVReward;

    Push<struct GameMsg_S2C_RequireCreateRole> RegPushMsgRequireCreateRole;
    Push<struct GameMsg_S2C_CreateRoleSuc> RegPushMsgCreateRoleSucceed;
    Push<struct GameMsg_S2C_RefreshCurrency> RegPushMsgRefreshCurrency;
    Push<struct GameMsg_S2C_RefreshLevel> RegPushMsgRefreshLevel;
    Push<struct GameMsg_S2C_RefreshExp> RegPushMsgRefreshExp;
    // The prefix of this type is GameMSG, unlike the other pushes in this class, and the case has
    // to be kept.
    Push<struct GameMSG_S2C_SyncBeautifyInfo> RegPushMsgSyncBeautifyInfo;
    Push<struct GameMsg_S2C_NotifyUnlockBeautify> RegPushMsgNotifyUnlockBeautify;
    Push<struct GameMsg_S2C_SyncVisitorList> RegPushMsgSyncVisitorList;
    // Purchase data arrives here as a push, besides the GameMsg_S2C_CurrencyPurchaseRes reply that
    // SendMsgCurrencyPurchase gets.
    Push<struct GameMsg_S2C_SyncCurrencyPurchase> RegPushMsgSyncCurrencyPurchase;
    Push<struct GameMsg_S2C_SyncSpecialGiftRewards> RegPushSpecialGiftRewardsList;
    Push<struct GameMsg_S2C_UpdateCharge> RegPushSpecialUpdateCharge;
    Push<struct GameMsg_S2C_SyncLevelRoadInfo> RegPushMsgSyncLevelRoadInfo;

    // The callback comes first here, unlike in the Request members. Msg has a default and Callback
    // is deduced, so callers normally name neither, and the message may stay incomplete until the
    // method is instantiated.
    template <class Msg = struct GameMsg_C2S_SyncGuideInfo, class Callback>
    void SendSyncGuideInfo(Callback res, uint16_t id) const {
        // Puts id ahead of the callback, the order Request expects. The parameter is a uint16_t,
        // so a larger value has already wrapped by this point: 65537 arrives as 1. The callback is
        // moved because this method has no further use for its copy.
        Request<Msg, GameMsg_S2C_SyncGuideInfoRes>()(id, std::move(res));
    }
};

}  // namespace Modules::Network
