// Recharges, month cards and special gifts.

#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerLevelRoad.h"
#include "commons/sdk/SDKManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_recharge.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "features/function/ClientFunctionTips.h"
#include "features/login/ClientLogin.h"
#include "features/login/ClientServer.h"
#include "features/vip/ClientRecharge.h"
#include "features/vip/ClientVip.h"
#include "features/vip/VipEvents.h"
#include "net/ClientConnent.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/message/UI_MsgWaitWnd.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

namespace {

// The item under which bought gems appear in the reward window.
constexpr uint32_t kGemItem = 3;

/// The month card's requests have a byte for its id: an id of the tables beyond it is not asked for as another card.
std::optional<uint8_t> CardOnTheWire(uint32_t monthCardId) {
    // A plain cast would wrap: 300 would be sent as card 44. Such an id gives an empty result, and
    // the callers then send nothing.
    if (std::in_range<uint8_t>(monthCardId)) return static_cast<uint8_t>(monthCardId);
    Log::Warning("Month card {} does not fit its request", monthCardId);
    return std::nullopt;
}

void ShowReward(const ItemInfo& reward) {
    UI::UI_ItemRewardWnd::CreateWnd({reward});
}

void SubmitRoleToSdk(uint8_t vipLevel) {
    // The role's data is dereferenced without a test, so this may run only once the role is known.
    const RoleInfoData& role = *Clients().CPlayer().RoleInfo();
    SDKManager::Singleton().SubmitRoleInfo({.roleId = std::to_string(role.RoleID),
                                            .roleName = role.RoleName,
                                            .roleLevel = std::to_string(role.RoleLevel),
                                            .serverId = std::to_string(Clients().CServer().GetCurrentServerID()),
                                            .vipLevel = std::to_string(vipLevel)});
}

}  // namespace

FirstRechargeType ClientVip::CurType() const {
    PATCHABLE(ClientVip::CurType);
    // The reward flag counts only after a recharge. From there the state is NoGetReward while the
    // reward is open and Close once it is taken.
    if (!HasCharged) return FirstRechargeType::NoRecharge;
    return CanGetFirstChargeReward ? FirstRechargeType::NoGetReward : FirstRechargeType::Close;
}

void ClientVip::SendGetChargeInfo() {
    PATCHABLE(ClientVip::SendGetChargeInfo);
    // This request goes out without the wait mask that the others here use, so the deadline stands
    // in for it. A repeated request starts the wait anew.
    m_chargeInfoDeadline = Time::Now() + UI::UI_MsgWaitWnd::AutoBreakTime;
    Net().SendMsgGetChargeInfoRes(Bind(this, &ClientVip::OnGetChargeInfoRes));
}

// The capital's loading waits for that reply, and no wait mask would ever end the wait.
void ClientVip::Update() {
    PATCHABLE(ClientVip::Update);
    if (m_chargeInfoDeadline == 0 || Time::Now() < m_chargeInfoDeadline) return;
    // Cleared before the box is shown, so the later updates return early and one missing reply
    // brings up one box.
    m_chargeInfoDeadline = 0;
    Clients().CConnent().ShowDisconnectMsgBox();
}

void ClientVip::OnGetChargeInfoRes(const GameMsg_S2C_GetChargeInfoRes& msg) {
    PATCHABLE(ClientVip::OnGetChargeInfoRes, msg);
    // Ends the wait, so `Update` no longer reports a lost connection.
    m_chargeInfoDeadline = 0;
    CanGetFirstChargeReward = msg.m_bCanGetFirstChargeReward;
    HasCharged = msg.m_bHasCharged;
    ChargedIdList = msg.m_setChargeID;
    // Comes after the fields above, because `CurType` and the questionnaire's condition read them.
    AnnounceChargeInfo();
    // Lets the login's loading finish; it depends on this reply and not on what the reply
    // contains.
    Clients().CLogin().set_IsLoginLoadingFull(true);
    SubmitRoleToSdk(VipLevel);
}

void ClientVip::AnnounceChargeInfo() {
    PATCHABLE(ClientVip::AnnounceChargeInfo);
    Events().FireNow(this, GetChargeInfoResEventArgs::Create(CurType()));
    if (HasCharged) Clients().CFuncTip().Add2Check(ClientFunctionTips::QuestType::Payment);
}

void ClientVip::SendGetFirstChargeReward() {
    PATCHABLE(ClientVip::SendGetFirstChargeReward);
    Net().SendMsgGetFirstChargeReward(Masked, Bind(this, &ClientVip::OnGetFirstChargeRewardRes));
}

void ClientVip::OnGetFirstChargeRewardRes(const GameMsg_S2C_GetFirstChargeRewardRes& msg) {
    PATCHABLE(ClientVip::OnGetFirstChargeRewardRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // These two values make `CurType` return Close, which the announcement below then carries. A
    // refused claim leaves both as they were.
    CanGetFirstChargeReward = false;
    HasCharged = true;
    AnalyticsManager::Instance().Send_FirstRecharge();
    AnnounceChargeInfo();
    Events().FireNow(this, GetFirstRechargeRewardEventArg::Create());
}

void ClientVip::OnUpdateCharge(const GameMsg_S2C_UpdateCharge& msg) {
    PATCHABLE(ClientVip::OnUpdateCharge, msg);
    // The code itself is the key of the localized text: code 12 looks up "12". A failed push
    // changes no state, and the order in progress stays as it is.
    if (msg.m_nMsgCode != 0) return UIMessageMgr::ShowMessageTips(Localize(std::to_string(msg.m_nMsgCode)));
    Log::Info("OnUpdateCharge id: {} gem:{}", msg.m_nChargeID, msg.m_nGetGem);
    // A paid order is closed, so a late "Cancel" from the platform must not reach the server.
    if (!tempOrderID.empty() && msg.m_strOrderId == tempOrderID) {
        // Reached only when the push names the order in progress. A push for another order, or one
        // that arrives while none is open, leaves these fields alone.
        tempChargeID = 0;
        tempOrderID.clear();
    }
    CanGetFirstChargeReward = msg.m_bCanGetFirstChargeReward;
    HasCharged = true;
    AnnounceChargeInfo();

    // The product's type decides what is shown and counted. A type that neither branch names still
    // reaches the level road and the event at the end.
    const ChargeType type = Config_t_recharge::Instance()->ChargeType(msg.m_nChargeID);
    if (type == ChargeType::Normal || type == ChargeType::Surprise) {
        // The cumulative recharge counts the table's gems, while the reward window below shows the
        // amount that the server reports. A product without a row is not counted, but is still
        // noted and shown.
        if (const auto product = Config_t_recharge::Instance()->GetConfig(msg.m_nChargeID))
            Clients().CRecharge().UpDateChargeCount(product->f_RechargeDiamonds);
        // The result is not needed, since the server's amount is what gets shown.
        NoteBought(msg.m_nChargeID);
        ShowReward({kGemItem, msg.m_nGetGem, 0});
    } else if (type == ChargeType::MonthCard) {
        // The fresh information also leads to the claim of the card's purchase rewards, in
        // `OnGetMonthCardInfoRes`.
        SendGetMonthCardInfo();
        // Notes the product as bought by itself. A call of `NoteBought` before it would make a
        // first purchase look like a repeated one and change the bonus.
        ShowChargeGem(msg.m_nChargeID);
    }
    Clients().CPlayer().LevelRoad().RechargeOrderBack(msg.m_nChargeID);
    Events().FireNow(this, ChargeOrderResEventArgs::Create(msg));
}

bool ClientVip::NoteBought(uint32_t chargeID) {
    PATCHABLE(ClientVip::NoteBought, chargeID);
    // Keeps an id from being added twice. The result tells a first purchase from a repeated one,
    // on which the bonus depends.
    if (std::ranges::count(ChargedIdList, chargeID) != 0) return false;
    ChargedIdList.push_back(chargeID);
    return true;
}

void ClientVip::ShowChargeGem(uint32_t chargeID) {
    PATCHABLE(ClientVip::ShowChargeGem, chargeID);
    const auto product = Config_t_recharge::Instance()->GetConfig(chargeID);
    if (!product) return Log::Error("ClientVip, there is no product {}", chargeID);
    // The purchase is noted while the sum is worked out, so a second call for the same product
    // gets the bonus of a repeated purchase. The id is noted even if the sum is 0 and no window
    // opens.
    const uint32_t gems = product->f_RechargeDiamonds + Config_t_recharge::Bonus(NoteBought(chargeID), *product);
    if (gems != 0) ShowReward({kGemItem, gems, -1});
}

bool ClientVip::CanGetFirstChargeGiftDiamond(const Item_t_recharge& config) const {
    PATCHABLE(ClientVip::CanGetFirstChargeGiftDiamond, config);
    return std::ranges::find(ChargedIdList, config.f_ID) != ChargedIdList.end();
}

uint32_t ClientVip::GiftDiamond(const Item_t_recharge& config) const {
    PATCHABLE(ClientVip::GiftDiamond, config);
    // The negation turns "already bought" into the "first purchase" that `Bonus` takes. Unlike
    // `ShowChargeGem` this notes nothing, so it can be asked repeatedly.
    return Config_t_recharge::Bonus(!CanGetFirstChargeGiftDiamond(config), config);
}

// ---- Month cards

void ClientVip::SendGetMonthCardInfo() {
    PATCHABLE(ClientVip::SendGetMonthCardInfo);
    Net().SendMsgGetMonthCardInfo(Masked, Bind(this, &ClientVip::OnGetMonthCardInfoRes));
}

void ClientVip::OnGetMonthCardInfoRes(const GameMsg_S2C_GetMonthCardInfoRes& msg) {
    PATCHABLE(ClientVip::OnGetMonthCardInfoRes, msg);
    // The whole dictionary is replaced, so a card that the reply leaves out is gone.
    MonthCardInfoDic = msg.m_mapMonthCard;
    for (const auto& [id, card] : MonthCardInfoDic) {
        // One claim goes out per card and reply, whatever the number of times. The claim's handler
        // neither changes the dictionary nor asks for the information again, so this does not
        // loop.
        if (card.m_nGetRechargeRewardsTimes != 0) SendGetMonthCardRechargeReward(id);
    }
    Events().FireNow(this, GetMonthCardInfoResEventArgs::Create());
}

void ClientVip::SendGetMonthCardRechargeReward(uint32_t monthCardId) {
    PATCHABLE(ClientVip::SendGetMonthCardRechargeReward, monthCardId);
    const std::optional<uint8_t> card = CardOnTheWire(monthCardId);
    if (!card) return;
    Net().SendMsgGetMonthCardRechargeReward(Masked, *card, Bind(this, &ClientVip::OnGetMonthCardRechargeRewardRes));
}

void ClientVip::OnGetMonthCardRechargeRewardRes(const GameMsg_S2C_GetMonthCardRechargeRewardsRes& msg) {
    PATCHABLE(ClientVip::OnGetMonthCardRechargeRewardRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The dictionary is left as it is; the count of open rewards changes with the next card
    // information.
    Events().FireNow(this, GetMonthCardRechargeRewardsResEventArgs::Create(msg.m_nMonthCardID));
}

void ClientVip::SendGetMonthCardDailyReward(uint32_t monthCardId) {
    PATCHABLE(ClientVip::SendGetMonthCardDailyReward, monthCardId);
    const std::optional<uint8_t> card = CardOnTheWire(monthCardId);
    if (!card) return;
    Net().SendMsgGetMonthCardDailyReward(Masked, *card, Bind(this, &ClientVip::OnGetMonthCardDailyRewardRes));
}

void ClientVip::OnGetMonthCardDailyRewardRes(const GameMsg_S2C_GetMonthCardDailyRewardsRes& msg) {
    PATCHABLE(ClientVip::OnGetMonthCardDailyRewardRes, msg);
    if (msg.m_nMsgCode != 0) return Log::Warning("error code : {0} ------> 获取月卡每日奖励失败", msg.m_nMsgCode);
    AnalyticsManager::Instance().Send_MonthCard(msg.m_nMonthCardID);
    // A card that is not in the dictionary is not created just to hold a time. The event below
    // goes out either way.
    if (MonthCardInfoDic.contains(msg.m_nMonthCardID)) {
        MonthCardInfoDic[msg.m_nMonthCardID].m_nGotDailyRewardTime = msg.m_nGotDailyRewardsTime;
    }
    Events().FireNow(this, GetMonthCardDailyRewardsResEventArgs::Create(msg));
}

// ---- Special gifts

void ClientVip::SendGetSpecialGiftInfo() {
    PATCHABLE(ClientVip::SendGetSpecialGiftInfo);
    Net().SendMsgGetpecialGiftInfo(Masked, Bind(this, &ClientVip::OnGetSpecialGiftInfoRes));
}

void ClientVip::OnGetSpecialGiftInfoRes(const GameMsg_S2C_GetSpecialGiftInfoRes& msg) {
    PATCHABLE(ClientVip::OnGetSpecialGiftInfoRes, msg);
    // Replaces all gifts and fires no event, unlike the push below, which changes a single gift
    // and announces it.
    SpecialGiftInfoDic = msg.m_mapSpecialGift;
}

void ClientVip::OnSyncSpecialGiftRewards(const GameMsg_S2C_SyncSpecialGiftRewards& msg) {
    PATCHABLE(ClientVip::OnSyncSpecialGiftRewards, msg);
    // Adds the gift or overwrites its earlier record, before the event, so listeners find the new
    // state in the dictionary.
    SpecialGiftInfoDic[msg.m_SpecialGift.m_nGiftID] = msg.m_SpecialGift;
    AnalyticsManager::Instance().Send_SpecialGift(AnalyticsManager::TransStructs(msg.m_listRewards));
    Events().FireNow(this, SyncSpecialGiftResEventArgs::Create(msg));
}

}  // namespace Modules::Client
