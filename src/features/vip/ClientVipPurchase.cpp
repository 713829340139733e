// The one way to buy with real money: an order from the game server, paid through the platform.

#include "commons/player/ClientPlayer.h"
#include "commons/sdk/SDKManager.h"
#include "core/GameConfig.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_recharge.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "features/login/ClientLogin.h"
#include "features/login/ClientServer.h"
#include "features/vip/ClientVip.h"
#include "features/vip/PurchaseMessages.h"
#include "features/vip/RechargeOrder.h"
#include "net/NetworkModule.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

namespace {

// The decimal text of the code is itself the localisation key, so code 1203 shows the text stored
// under "1203".
void ShowCodeInBox(uint32_t code) {
    UIMessageMgr::ShowMessageBoxOnlyOK(Engine::Localize(std::to_string(code)));
}

// The platform's payments end in the shop's orders.
const bool kPayments = (SDKManager::Use(SDKPayments{
                            .cancel =
                                [] {
                                    // These callbacks are handed over while the program's statics
                                    // are initialised, when no client module need exist yet, so
                                    // both test `ClientModule` before they reach for `Clients()`.
                                    if (AppInterface::ClientModule) Clients().CVip().SendCancelCharge();
                                },
                            .hasCharged = [] { return AppInterface::ClientModule && Clients().CVip().HasCharged; },
                        }),
                        true);

}  // namespace

// Starts the chain: the server's answer to this request reaches OnCheckChargeRes, and only an
// accepted order goes on to SDKCharge and the platform.
void ClientVip::Buy(uint32_t chargeID) {
    PATCHABLE(ClientVip::Buy, chargeID);
    // The desktop pays as the Android build does.
    SendCheckCharge(chargeID, ClientLogin::DeviceID(), false);
}

void ClientVip::SendCheckCharge(uint32_t chargeID, const std::string& deviceID, bool isIOS) {
    PATCHABLE(ClientVip::SendCheckCharge, chargeID, deviceID, isIOS);
    Net().SendMsgCheckCharge(Masked, chargeID, deviceID, isIOS, Bind(this, &ClientVip::OnCheckChargeRes));
}

void ClientVip::OnCheckChargeRes(const GameMsg_S2C_CheckChargeRes& msg) {
    PATCHABLE(ClientVip::OnCheckChargeRes, msg);
    if (msg.m_nMsgCode != 0) return ShowCodeInBox(msg.m_nMsgCode);
    // The order is remembered before SDKCharge runs, because SDKCharge may give it up at once.
    // SendCancelCharge reads these two fields, and with them still empty it would return without
    // telling the server.
    tempChargeID = msg.m_nChargeID;
    tempOrderID = msg.m_strLocalOrderID;
    SDKCharge(msg.m_nChargeID, msg.m_nAccountID, msg.m_strLocalOrderID);
}

// Opens the platform's payment for an order that the server has already accepted. Each early exit
// therefore goes through GiveUpOrder, so that the order is cancelled and not just abandoned.
void ClientVip::SDKCharge(uint32_t chargeID, uint32_t accountId, const std::string& orderID) {
    PATCHABLE(ClientVip::SDKCharge, chargeID, accountId, orderID);
    const auto product = Config_t_recharge::Instance()->GetConfig(chargeID);
    if (!product) return GiveUpOrder(Utility::Text::FormatLocalized("找不到该充值数据，id: {0} ", chargeID));

    const auto server = Clients().CServer().GetSelectServer();
    // `bServer` becomes the payment's callback address below, so an empty one rules out paying. A
    // Develop package may pay only when `IsStandIn()` holds.
    const bool canPay = server && !server->bServer.empty() &&
                        (GameConfig::PackageEnum() != PackageEnum::Develop || SDKManager::Singleton().IsStandIn());
    if (!canPay) {
        Log::Error("bserver is Empty!!");
        return GiveUpOrder(Engine::Localize("这里暂时无法支付"));
    }

    // Reported only after both checks, so an order given up above never counts as a started
    // payment.
    AnalyticsManager::Instance().Send_PayStart(std::to_string(chargeID), orderID, HasCharged);
    const RoleInfoData& role = *Clients().CPlayer().RoleInfo();
    // `tradeNo` carries the server's order id, which ties the payment to the order opened earlier.
    const RechargeOrder order{.roleId = role.RoleID,
                              .serverId = Clients().CServer().GetCurrentServerID(),
                              .roleName = role.RoleName,
                              .roleLevel = std::to_string(role.RoleLevel),
                              .vipLevel = std::to_string(VipLevel),
                              .configId = std::to_string(chargeID),
                              .productPrice = RechargeOrder::PriceText(product->f_RechargeMoney),
                              .currency = product->f_CurrencyType,
                              .callbackUrl = server->bServer,
                              .tradeNo = orderID,
                              .accountId = std::to_string(accountId),
                              .goodsId = product->f_AndroidGoods};
    // No result is read here; a cancellation comes back through the `cancel` callback registered
    // above.
    SDKManager::Singleton().Pay(order.toString());
}

void ClientVip::GiveUpOrder(const std::string& notice) {
    PATCHABLE(ClientVip::GiveUpOrder, notice);
    UIMessageMgr::ShowMessageBoxOnlyOK(notice);
    SendCancelCharge();
}

// Does nothing without a remembered order, so the platform's callback and GiveUpOrder may both
// call it.
void ClientVip::SendCancelCharge() {
    PATCHABLE(ClientVip::SendCancelCharge);
    if (tempChargeID == 0 || tempOrderID.empty()) return;
    Net().SendMsgChancelCharge(Masked, tempChargeID, tempOrderID, Bind(this, &ClientVip::OnCancelChargeRes));
    // Forgotten without waiting for the answer, so a second call sends nothing, and a refusal in
    // OnCancelChargeRes leaves no order here to retry.
    tempChargeID = 0;
    tempOrderID.clear();
}

void ClientVip::OnCancelChargeRes(const GameMsg_S2C_CancelChargeRes& msg) {
    PATCHABLE(ClientVip::OnCancelChargeRes, msg);
    if (msg.m_nMsgCode != 0) return ShowCodeInBox(msg.m_nMsgCode);
    UIMessageMgr::ShowMessageTips(Engine::Localize("支付已取消，未扣任何费用"));
}

}  // namespace Modules::Client
