/// The local player's VIP standing and purchases. The server works out the level; the client only derives from it.
#pragma once

#include <vector>

#include "commons/vip/VipTypes.h"
#include "core/module/IClientSystem.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "features/vip/MonthCardInfo.h"
#include "features/vip/SpecialGiftChargeInfo.h"
#include "types/ChatPropShowType.h"

namespace Common {
struct Item_t_recharge;
struct Item_t_vip;
}  // namespace Common

namespace Modules::Event {
struct CreateRoleResEventArgs;
}

namespace Modules::Network {
struct GameMsg_S2C_ChangeVIPNameColorRes;
struct GameMsg_S2C_GetChargeInfoRes;
struct GameMsg_S2C_GetDailyVipRewardRes;
struct GameMsg_S2C_GetFirstChargeRewardRes;
struct GameMsg_S2C_GetMonthCardDailyRewardsRes;
struct GameMsg_S2C_GetMonthCardInfoRes;
struct GameMsg_S2C_GetMonthCardRechargeRewardsRes;
struct GameMsg_S2C_GetSpecialGiftInfoRes;
struct GameMsg_S2C_GetVipLevelRewardRes;
struct GameMsg_S2C_HideVipRes;
struct GameMsg_S2C_SyncSpecialGiftRewards;
struct GameMsg_S2C_SyncVipData;
struct GameMsg_S2C_UpdateCharge;
struct GameMsg_S2C_CheckChargeRes;
struct GameMsg_S2C_CancelChargeRes;
}  // namespace Modules::Network

namespace Modules::Client {

/// Wherever a name says "daily" of a VIP reward, the reward is weekly.
class ClientVip final : public IClientSystem {
    REFLECTED(ClientVip, IClientSystem)

    void Init() override;
    void RegisterMessage() override;
    void RemoveMessage() override;
    void Update() override;

    // ---- Levels and their rewards
    /// The privileges of the current level.
    Found<const Item_t_vip> Config() const;
    std::vector<uint8_t> GetAllVipUnlockChatProp(ChatPropShowType type) const;
    GetRewardState LevelRewardListType(uint32_t targetLevel) const;
    bool LevelRewardHasGot(uint32_t level) const;
    /// Only the current level has a weekly reward to take.
    GetRewardState GetDailyRewardState(uint32_t targetLevel) const;
    /// Whether a weekly reward that was last taken at `time1`, or never, is due at `time2`.
    bool CanReceived(uint32_t time1, uint32_t time2) const;
    /// These two set the red dots.
    void VipLevelRewardCompute();
    void VipDailyRewardCompute();
    void SendGetVipLevelReward(uint32_t vipLevel);
    void SendGetDailyVipReward();
    /// `HideVip` changes with the push that comes of it.
    void SendMsgHideVip(bool hide);

    uint8_t VipLevel = 0;
    bool HideVip = false;
    uint32_t GrowthValue = 0;
    std::vector<uint8_t> HasGotVipRewardList;
    /// Server seconds; 0 is never.
    uint32_t DailyRewardTime = 0;
    /// The count of the VIP red dots' root.
    uint32_t VIPAllRewardCount = 0;

    // ---- Name colours
    void SendChangeVIPNameColor(uint32_t nameColor);
    void GetAllNameColor(std::vector<NameColorData>& list) const;
    bool IsHaveStrokeById(uint32_t id) const;
    /// A name colour's own colour or its outline's; white for an unknown one.
    Color GetColorByid(uint32_t id, bool isNameColor) const;
    Color GetColorByStr(const std::string& text) const;
    /// The markup that starts the colour; empty for an unknown one.
    std::string GetBBCodeById(uint32_t id) const;

    uint8_t NameColor = 0;

    // ---- Recharges, month cards and special gifts
    FirstRechargeType CurType() const;
    /// The reply completes the login. Without one the connection counts as lost.
    void SendGetChargeInfo();
    void SendGetFirstChargeReward();
    /// Also collects the cards' purchase rewards.
    void SendGetMonthCardInfo();
    void SendGetMonthCardDailyReward(uint32_t monthCardId);
    void SendGetMonthCardRechargeReward(uint32_t monthCardId);
    void SendGetSpecialGiftInfo();
    /// Shows the gems that a product has brought, and notes it as bought.
    void ShowChargeGem(uint32_t chargeID);
    /// Despite its name, true once the product has been bought and the first bonus is gone.
    bool CanGetFirstChargeGiftDiamond(const Item_t_recharge& config) const;
    /// The bonus that is shown with the product.
    uint32_t GiftDiamond(const Item_t_recharge& config) const;

    bool CanGetFirstChargeReward = false;
    bool HasCharged = false;
    /// The products that have been bought at least once.
    std::vector<uint32_t> ChargedIdList;
    OrderedMap<uint8_t, MonthCard> MonthCardInfoDic;
    OrderedMap<uint8_t, SpecialGift> SpecialGiftInfoDic;

    // ---- Purchases for real money: the game server opens an order, the platform takes the payment, and the
    // server, told by the platform, credits the purchase with the recharge push.
    /// Opens an order for the product `chargeID`. `deviceID` is empty when the device has none.
    void SendCheckCharge(uint32_t chargeID, const std::string& deviceID, bool isIOS);
    /// Hands the order to the platform's payment.
    void SDKCharge(uint32_t chargeID, uint32_t accountId, const std::string& orderID);
    /// Gives up the order in progress, if there is one.
    void SendCancelCharge();
    /// Buys a product from the device that the client runs on.
    void Buy(uint32_t chargeID);

    /// The order in progress: its product, 0 for none, and its id, empty for none.
    uint32_t tempChargeID = 0;
    std::string tempOrderID;

private:
    void OnRoleArrived(const Event::CreateRoleResEventArgs& event);
    void OnSyncVipData(const Network::GameMsg_S2C_SyncVipData& msg);
    void OnGetVipLevelRewardRes(const Network::GameMsg_S2C_GetVipLevelRewardRes& msg);
    void OnGetDailyVipRewardRes(const Network::GameMsg_S2C_GetDailyVipRewardRes& msg);
    void OnHideVipRes(const Network::GameMsg_S2C_HideVipRes& msg);
    void OnChangeVIPNameColorRes(const Network::GameMsg_S2C_ChangeVIPNameColorRes& msg, uint8_t color);

    void OnGetChargeInfoRes(const Network::GameMsg_S2C_GetChargeInfoRes& msg);
    /// The first recharge's state may have changed; a player who has paid is offered the payment's questionnaire.
    void AnnounceChargeInfo();
    void OnGetFirstChargeRewardRes(const Network::GameMsg_S2C_GetFirstChargeRewardRes& msg);
    void OnUpdateCharge(const Network::GameMsg_S2C_UpdateCharge& msg);
    void OnGetMonthCardInfoRes(const Network::GameMsg_S2C_GetMonthCardInfoRes& msg);
    void OnGetMonthCardDailyRewardRes(const Network::GameMsg_S2C_GetMonthCardDailyRewardsRes& msg);
    void OnGetMonthCardRechargeRewardRes(const Network::GameMsg_S2C_GetMonthCardRechargeRewardsRes& msg);
    void OnGetSpecialGiftInfoRes(const Network::GameMsg_S2C_GetSpecialGiftInfoRes& msg);
    void OnSyncSpecialGiftRewards(const Network::GameMsg_S2C_SyncSpecialGiftRewards& msg);
    void OnCheckChargeRes(const Network::GameMsg_S2C_CheckChargeRes& msg);
    void OnCancelChargeRes(const Network::GameMsg_S2C_CancelChargeRes& msg);
    /// The player is told why nothing can be paid, and the server's order is not left open.
    void GiveUpOrder(const std::string& notice);
    /// True when it had not been bought before.
    bool NoteBought(uint32_t chargeID);

    bool m_hasGetVipInfoOnce = false;
    /// The game time by which the charge information has to arrive; 0 while none is awaited.
    double m_chargeInfoDeadline = 0;
    FIELDS(VipLevel, HideVip, GrowthValue, HasGotVipRewardList, DailyRewardTime, VIPAllRewardCount, NameColor,
           CanGetFirstChargeReward, HasCharged, ChargedIdList, MonthCardInfoDic, SpecialGiftInfoDic)
};

}  // namespace Modules::Client
