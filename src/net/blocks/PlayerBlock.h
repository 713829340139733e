/// The player block: the player's own role: attributes, profile, charges, the guide.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct PlayerMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_PLAYER> {
    Slot<struct GameMsg_S2C_CreateRoleSuc> createRoleSucCallback;
    Slot<struct GameMsg_S2C_SwitchLineRes> onSwitchLineRes;
    Slot<struct GameMsg_S2C_CreateRoleFail> createRoleFailCallback;
    Slot<struct GameMsg_S2C_RequireCreateRole> requireCreateRoleCallback;
    Slot<struct GameMsg_S2C_GetRoleInfoRes> getRoleInfoRes;
    Slot<struct GameMsg_S2C_RefreshCurrency> refreshCurrency;
    Slot<struct GameMsg_S2C_RefreshLevel> refreshLevel;
    Slot<struct GameMsg_S2C_RefreshExp> refreshExp;
    Slot<struct GameMsg_S2C_ChangeRoleNameRes> changeRoleNameRes;
    Slot<struct GameMsg_S2C_ChangeRoleSignatureRes> changeRoleSignatureRes;
    Slot<struct GameMsg_S2C_ChangeHeadPhotoRes> changeHeadPhotoRes;
    Slot<struct GameMsg_S2C_ChangeHeadFrameRes> changeHeadFrameRes;
    Slot<struct GameMsg_S2C_ChangeLabelRes> changeLabelRes;
    Slot<struct GameMsg_S2C_ChangeFaceInfoRes> changeFaceInfoRes;
    Slot<struct GameMSG_S2C_SyncBeautifyInfo> syncBeautifyInfo;
    Slot<struct GameMsg_S2C_BeautifySettingRes> beautifySettingRes;
    Slot<struct GameMsg_S2C_BeautifyBuyRes> beautifyBuyRes;
    Slot<struct GameMsg_S2C_NotifyUnlockBeautify> notifyUnlockBeautify;
    Slot<struct GameMsg_S2C_EquipAnimCardRes> equipAnimCardRes;
    Slot<struct GameMsg_S2C_SyncVisitorList> syncVisitorList;
    Slot<struct GameMsg_S2C_GetPlayerShowInfoRes> getPlayerShowInfoRes;
    Slot<struct GameMsg_S2C_SyncCurrencyPurchase> syncCurrencyPurchase;
    Slot<struct GameMsg_S2C_CurrencyPurchaseRes> currencyPurchaseRes;
    Slot<struct GameMsg_S2C_GetMonthCardInfoRes> monthCardInfoList;
    Slot<struct GameMsg_S2C_GetMonthCardDailyRewardsRes> monthCardDailyRewardList;
    Slot<struct GameMsg_S2C_GetMonthCardRechargeRewardsRes> monthCardRechargeRewardList;
    Slot<struct GameMsg_S2C_GetSpecialGiftInfoRes> SpecialGiftInfoList;
    Slot<struct GameMsg_S2C_SyncSpecialGiftRewards> SpecialGiftRewardList;
    Slot<struct GameMsg_S2C_GetChargeInfoRes> GetChargeInfoResList;
    Slot<struct GameMsg_S2C_GetFirstChargeRewardRes> GetFirstChargeRewardResAct;
    Slot<struct GameMsg_S2C_UpdateCharge> UpdateCharge;
    Slot<struct GameMsg_S2C_ExchangeGiftCodeRes> exchangeGiftCodeRes;
    Slot<struct GameMsg_S2C_GetFirstBindRewardRes> getFirstBindRewardRes;
    Slot<struct GameMsg_S2C_SyncGuideInfoRes> getSyncGuideInfoRes;
    Slot<struct GameMsg_S2C_SkipGuideRes> getSkipGuideListRes;
    Slot<struct GameMsg_S2C_GetLVRewardRes> getLVRewardRes;
    Slot<struct GameMsg_S2C_SyncLevelRoadInfo> syncLevelRoadInfo;
};

class PlayerOperations {
    using Slots = PlayerMsgProcesser;

public:
    Request<struct GameMsg_C2S_CreateRole, &Slots::createRoleFailCallback> SendMsgCreateRole;
    Request<struct GameMsg_C2S_SwitchLine, &Slots::onSwitchLineRes> SwitchLine;
    Request<struct GameMsg_C2S_GetRoleInfo, &Slots::getRoleInfoRes> SendMsgGetRoleInfo;
    Request<struct GameMsg_C2S_ChangeRoleSignature, &Slots::changeRoleSignatureRes> SendMsgChangeRoleSingature;
    Request<struct GameMsg_C2S_ChangeRoleName, &Slots::changeRoleNameRes> SendMsgChangeRoleName;
    Request<struct GameMsg_C2S_ChangeHeadPhoto, &Slots::changeHeadPhotoRes> SendMsgChangeHeadPhoto;
    Request<struct GameMsg_C2S_ChangeHeadFrame, &Slots::changeHeadFrameRes> SendMsgChangeHeadFrame;
    Request<struct GameMsg_C2S_ChangeLabel, &Slots::changeLabelRes> SendMsgChangeLabel;
    Request<struct GameMsg_C2S_ChangeFaceInfo, &Slots::changeFaceInfoRes> SendMsgChangeFaceInfo;
    Request<struct GameMsg_C2S_BeautifySetting, &Slots::beautifySettingRes> SendMsgBeautifySetting;
    Request<struct GameMsg_C2S_BeautifyBuy, &Slots::beautifyBuyRes> SendMsgBeautifyBuy;
    Request<struct GameMsg_C2S_EquipAnimCard, &Slots::equipAnimCardRes> SendMsgEquipAnimCard;
    Request<struct GameMsg_C2S_UpdatePlayerSwitch> SendMsgUpdatePlayerSwitch;
    Request<struct GameMsg_C2S_GetPlayerShowInfo, &Slots::getPlayerShowInfoRes> SendMsgGetPlayerShowInfo;
    Request<struct GameMsg_C2S_CurrencyPurchase, &Slots::currencyPurchaseRes> SendMsgCurrencyPurchase;
    Request<struct GameMsg_C2S_GetMonthCardInfo, &Slots::monthCardInfoList> SendMsgGetMonthCardInfo;
    Request<struct GameMsg_C2S_GetMonthCardDailyRewards, &Slots::monthCardDailyRewardList>
        SendMsgGetMonthCardDailyReward;
    Request<struct GameMsg_C2S_GetMonthCardRechargeRewards, &Slots::monthCardRechargeRewardList>
        SendMsgGetMonthCardRechargeReward;
    Request<struct GameMsg_C2S_GetSpecialGiftInfo, &Slots::SpecialGiftInfoList> SendMsgGetpecialGiftInfo;
    Request<struct GameMsg_C2S_GetChargeInfo, &Slots::GetChargeInfoResList> SendMsgGetChargeInfoRes;
    Request<struct GameMsg_C2S_GetFirstChargeReward, &Slots::GetFirstChargeRewardResAct> SendMsgGetFirstChargeReward;
    Request<struct GameMsg_C2S_ExchangeGiftCode, &Slots::exchangeGiftCodeRes> SendMsgExchangeGiftCode;
    Request<struct GameMsg_C2S_GetFirstBindReward, &Slots::getFirstBindRewardRes> SendMsgGetFirstBindReward;
    Request<struct GameMsg_C2S_SkipGuide, &Slots::getSkipGuideListRes> SendSkipAllGuide;
    Request<struct GameMsg_C2S_GetLVReward, &Slots::getLVRewardRes> SendMsgGetLVReward;

    Push<&Slots::requireCreateRoleCallback> RegPushMsgRequireCreateRole;
    Push<&Slots::createRoleSucCallback> RegPushMsgCreateRoleSucceed;
    Push<&Slots::refreshCurrency> RegPushMsgRefreshCurrency;
    Push<&Slots::refreshLevel> RegPushMsgRefreshLevel;
    Push<&Slots::refreshExp> RegPushMsgRefreshExp;
    Push<&Slots::syncBeautifyInfo> RegPushMsgSyncBeautifyInfo;
    Push<&Slots::notifyUnlockBeautify> RegPushMsgNotifyUnlockBeautify;
    Push<&Slots::syncVisitorList> RegPushMsgSyncVisitorList;
    Push<&Slots::syncCurrencyPurchase> RegPushMsgSyncCurrencyPurchase;
    Push<&Slots::SpecialGiftRewardList> RegPushSpecialGiftRewardsList;
    Push<&Slots::UpdateCharge> RegPushSpecialUpdateCharge;
    Push<&Slots::syncLevelRoadInfo> RegPushMsgSyncLevelRoadInfo;

    template <class Msg = struct GameMsg_C2S_SyncGuideInfo, class Callback>
    void SendSyncGuideInfo(Callback res, uint16_t id) const {
        Request<Msg, &Slots::getSyncGuideInfoRes>()(id, std::move(res));
    }
};

}  // namespace Modules::Network
