/*
 * Sends the local player's profile changes and reward requests, and applies the replies. A change
 * follows one path: a masked request goes out, the reply's code is checked, the role record is
 * updated and an event tells the listeners. The record is thus never changed ahead of the server's
 * consent. Where a handler needs a value from the request, it is bound to the callback with
 * WithContext. Face changes, visitors and the two rewards depart from this path in their last
 * steps.
 */
#include "commons/player/ClientPlayerProfile.h"

#include "commons/items/BagWindows.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/PlayerEvents.h"
#include "commons/player/PlayerMessages.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_popular_config.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

namespace {

// Two decimal digits for each label after the first.
constexpr uint32_t kLabelBase = 100;

// One item entry of an analytics report: what was spent and how many.
AnalyticsManager::Properties Spent(eConsumeItemType kind, uint16_t count) {
    return {{"c_item_id", static_cast<uint32_t>(kind)}, {"c_item_count", uint32_t{count}}};
}

}  // namespace

REFLECT(ClientPlayerProfile);

ClientPlayerProfile::ClientPlayerProfile(ClientPlayer& player) : m_player(player) {
    PATCHABLE_CONSTRUCTOR(ClientPlayerProfile, player);
}

void ClientPlayerProfile::SendMsgChangeHeadPhoto(uint8_t headPhotoID) {
    PATCHABLE(ClientPlayerProfile::SendMsgChangeHeadPhoto, headPhotoID);
    // The chosen photo travels with the callback, since the handler takes only the code from the
    // reply.
    Net().SendMsgChangeHeadPhoto(Masked, headPhotoID,
                                 WithContext(Bind(this, &ClientPlayerProfile::OnChangeHeadPhotoRes), headPhotoID));
}

void ClientPlayerProfile::OnChangeHeadPhotoRes(const GameMsg_S2C_ChangeHeadPhotoRes& msg, uint8_t headPhotoID) {
    PATCHABLE(ClientPlayerProfile::OnChangeHeadPhotoRes, msg, headPhotoID);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // Written before the event, so that listeners who read the role already see the new photo.
    m_player.RoleInfo()->HeadIcon = headPhotoID;
    Events().FireNow(this, ChangeHeadPhotoResEventArgs::Create());
}

void ClientPlayerProfile::SendMsgChangeHeadFrame(uint32_t headFrameID) {
    PATCHABLE(ClientPlayerProfile::SendMsgChangeHeadFrame, headFrameID);
    Net().SendMsgChangeHeadFrame(Masked, headFrameID,
                                 WithContext(Bind(this, &ClientPlayerProfile::OnChangeHeadFrameRes), headFrameID));
}

void ClientPlayerProfile::OnChangeHeadFrameRes(const GameMsg_S2C_ChangeHeadFrameRes& msg, uint32_t headFrameID) {
    PATCHABLE(ClientPlayerProfile::OnChangeHeadFrameRes, msg, headFrameID);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    m_player.RoleInfo()->HeadFrame = headFrameID;
    Events().FireNow(this, ChangeHeadFrameResEventArgs::Create());
}

void ClientPlayerProfile::SendChangeRoleName(const std::string& name) {
    PATCHABLE(ClientPlayerProfile::SendChangeRoleName, name);
    Net().SendMsgChangeRoleName(Masked, name, Bind(this, &ClientPlayerProfile::OnChangeRoleNameRes));
}

void ClientPlayerProfile::OnChangeRoleNameRes(const GameMsg_S2C_ChangeRoleNameRes& msg) {
    PATCHABLE(ClientPlayerProfile::OnChangeRoleNameRes, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // The name is taken from the reply, so the record holds what the server settled on, not what
    // was typed.
    m_player.RoleInfo()->RoleName = msg.m_strName;
    Events().FireNow(this, ChangeRoleNameResEventArgs::Create(msg.m_strName));
}

void ClientPlayerProfile::SendMsgChangeSignature(const std::string& signature) {
    PATCHABLE(ClientPlayerProfile::SendMsgChangeSignature, signature);
    Net().SendMsgChangeRoleSingature(Masked, signature, Bind(this, &ClientPlayerProfile::OnChangeSignatureRes));
}

void ClientPlayerProfile::OnChangeSignatureRes(const GameMsg_S2C_ChangeRoleSignatureRes& msg) {
    PATCHABLE(ClientPlayerProfile::OnChangeSignatureRes, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    m_player.RoleInfo()->Signature = msg.m_szNewSignature;
    Events().FireNow(this, ChangeSingatureResEventArgs::Create());
}

void ClientPlayerProfile::SendMsgChangeLabelGroup(uint32_t first, uint32_t second, uint32_t third) {
    PATCHABLE(ClientPlayerProfile::SendMsgChangeLabelGroup, first, second, third);
    const uint32_t labels = SetLabelGroupValue(first, second, third);
    Net().SendMsgChangeLabel(Masked, labels, WithContext(Bind(this, &ClientPlayerProfile::OnChangeLabelRes), labels));
}

// The event fires after a refusal too, when the role still has its old labels. A listener must
// therefore read the labels from the role and not take the event as success.
void ClientPlayerProfile::OnChangeLabelRes(const GameMsg_S2C_ChangeLabelRes& msg, uint32_t labels) {
    PATCHABLE(ClientPlayerProfile::OnChangeLabelRes, msg, labels);
    if (AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) m_player.RoleInfo()->SetLabelGroup(labels);
    Events().FireNow(this, ChangeLabelResEventArgs::Create());
}

// Labels 3, 12 and 7 give (3 * 100 + 12) * 100 + 7 = 31207. The second and third must stay below
// 100, which is not checked here: 3, 112 and 7 give 41207, which unpacks as 4, 12 and 7.
uint32_t ClientPlayerProfile::SetLabelGroupValue(uint32_t first, uint32_t second, uint32_t third) {
    PATCHABLE_STATIC(ClientPlayerProfile::SetLabelGroupValue, first, second, third);
    return (first * kLabelBase + second) * kLabelBase + third;
}

// The reverse of SetLabelGroupValue: 31207 gives 31207 / 100 / 100 = 3, then 312 % 100 = 12, then
// 7. There are always three entries, so 0 unpacks to three zeros. The first label is not cut to
// two digits.
std::vector<uint32_t> ClientPlayerProfile::GetLabelGroupList(uint32_t packed) {
    PATCHABLE_STATIC(ClientPlayerProfile::GetLabelGroupList, packed);
    return {packed / kLabelBase / kLabelBase, packed / kLabelBase % kLabelBase, packed % kLabelBase};
}

void ClientPlayerProfile::SendChangeFaceInfo(uint16_t modelPrice, uint16_t facePrice,
                                             const std::vector<uint16_t>& modelItems,
                                             const std::vector<uint8_t>& faceData) {
    PATCHABLE(ClientPlayerProfile::SendChangeFaceInfo, modelPrice, facePrice, modelItems, faceData);
    Net().SendMsgChangeFaceInfo(
        Masked, modelPrice, facePrice, modelItems, faceData,
        WithContext(Bind(this, &ClientPlayerProfile::OnChangeFaceInfoRes), modelPrice, facePrice));
}

// Reports the cost and tells the listeners, but leaves the role alone. The face price is booked as
// Cosmetolo and the model price as Brush; a price of 0 is still reported, with a count of 0.
void ClientPlayerProfile::OnChangeFaceInfoRes(const GameMsg_S2C_ChangeFaceInfoRes& msg, uint16_t modelPrice,
                                              uint16_t facePrice) {
    PATCHABLE(ClientPlayerProfile::OnChangeFaceInfoRes, msg, modelPrice, facePrice);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    AnalyticsManager::Instance().Send_FaceMakeup(
        {Spent(eConsumeItemType::Cosmetolo, facePrice), Spent(eConsumeItemType::Brush, modelPrice)});
    Events().FireNow(this, ChangeFaceInfoResEventArgs::Create());
}

void ClientPlayerProfile::OnPushMsgVisitorList(const GameMsg_S2C_SyncVisitorList& msg) {
    PATCHABLE(ClientPlayerProfile::OnPushMsgVisitorList, msg);
    // Each push replaces the whole list, and no event is fired for it.
    VisitorList = msg.m_listVisitor;
}

// ---- Rewards

void ClientPlayerProfile::SendMsgGetFirstBindReward() {
    PATCHABLE(ClientPlayerProfile::SendMsgGetFirstBindReward);
    Net().SendMsgGetFirstBindReward(Masked, Bind(this, &ClientPlayerProfile::OnGetFirstBindRewardRes));
}

void ClientPlayerProfile::OnGetFirstBindRewardRes(const GameMsg_S2C_GetFirstBindRewardRes& msg) {
    PATCHABLE(ClientPlayerProfile::OnGetFirstBindRewardRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The rewards shown come from the local configuration table; the reply contributes only its
    // code.
    BagWindows::ShowRewards(
        Utility::ConvertExcel::ParseRewards(Config_t_popular_config::Instance()->First().f_FirstBindReward));
}

void ClientPlayerProfile::SendMsgExchangeGiftCode(const std::string& code) {
    PATCHABLE(ClientPlayerProfile::SendMsgExchangeGiftCode, code);
    Net().SendMsgExchangeGiftCode(Masked, code, Bind(this, &ClientPlayerProfile::OnExchangeGiftCodeRes));
}

// The code is passed on unchecked, success or not, so the listeners have to judge it before they
// use the reward.
void ClientPlayerProfile::OnExchangeGiftCodeRes(const GameMsg_S2C_ExchangeGiftCodeRes& msg) {
    PATCHABLE(ClientPlayerProfile::OnExchangeGiftCodeRes, msg);
    Events().FireNow(this, ExchangeGiftCodeResEventArgs::Create(msg.m_nMsgCode, msg.m_nRewardID));
}

}  // namespace Modules::Client
