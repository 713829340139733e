// The requests that change the profile, and the two small rewards.

#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_popular_config.h"
#include "features/analytics/AnalyticsManager.h"
#include "features/bag/ui/UI_ItemRewardWnd.h"
#include "features/player/ClientPlayer.h"
#include "features/player/PlayerEvents.h"
#include "features/player/PlayerMessages.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

namespace {

constexpr uint32_t kLabelBase = 100;

AnalyticsManager::Properties Spent(eConsumeItemType kind, uint16_t count) {
    return {{"c_item_id", static_cast<uint32_t>(kind)}, {"c_item_count", uint32_t{count}}};
}

}  // namespace

void ClientPlayer::SendMsgChangeHeadPhoto(uint8_t headPhotoID) {
    PATCHABLE(ClientPlayer::SendMsgChangeHeadPhoto, headPhotoID);
    UIMessageMgr::ShowMsgWait(true);
    tempPhotoID = headPhotoID;
    Net().SendMsgChangeHeadPhoto(headPhotoID, Bind(this, &ClientPlayer::OnChangeHeadPhotoRes));
}

void ClientPlayer::OnChangeHeadPhotoRes(const GameMsg_S2C_ChangeHeadPhotoRes& msg) {
    PATCHABLE(ClientPlayer::OnChangeHeadPhotoRes, msg);
    if (!AcceptReply(msg.m_nMsgCode, RefusalAs::Box)) return;
    RoleInfo()->HeadIcon = tempPhotoID;
    Events().FireNow(this, ChangeHeadPhotoResEventArgs::Create());
}

void ClientPlayer::SendMsgChangeHeadFrame(uint32_t headFrameID) {
    PATCHABLE(ClientPlayer::SendMsgChangeHeadFrame, headFrameID);
    UIMessageMgr::ShowMsgWait(true);
    tempID = headFrameID;
    Net().SendMsgChangeHeadFrame(headFrameID, Bind(this, &ClientPlayer::OnChangeHeadFrameRes));
}

void ClientPlayer::OnChangeHeadFrameRes(const GameMsg_S2C_ChangeHeadFrameRes& msg) {
    PATCHABLE(ClientPlayer::OnChangeHeadFrameRes, msg);
    if (!AcceptReply(msg.m_nMsgCode, RefusalAs::Box)) return;
    RoleInfo()->HeadFrame = tempID;
    Events().FireNow(this, ChangeHeadFrameResEventArgs::Create());
}

void ClientPlayer::SendChangeRoleName(const std::string& name) {
    PATCHABLE(ClientPlayer::SendChangeRoleName, name);
    UIMessageMgr::ShowMsgWait(true);
    Net().SendMsgChangeRoleName(name, Bind(this, &ClientPlayer::OnChangeRoleNameRes));
}

void ClientPlayer::OnChangeRoleNameRes(const GameMsg_S2C_ChangeRoleNameRes& msg) {
    PATCHABLE(ClientPlayer::OnChangeRoleNameRes, msg);
    if (!AcceptReply(msg.m_nMsgCode, RefusalAs::Box)) return;
    RoleInfo()->RoleName = msg.m_strName;
    Events().FireNow(this, ChangeRoleNameResEventArgs::Create(msg.m_strName));
}

void ClientPlayer::SendMsgChangeSignature(const std::string& signature) {
    PATCHABLE(ClientPlayer::SendMsgChangeSignature, signature);
    UIMessageMgr::ShowMsgWait(true);
    Net().SendMsgChangeRoleSingature(signature, Bind(this, &ClientPlayer::OnChangeSignatureRes));
}

void ClientPlayer::OnChangeSignatureRes(const GameMsg_S2C_ChangeRoleSignatureRes& msg) {
    PATCHABLE(ClientPlayer::OnChangeSignatureRes, msg);
    if (!AcceptReply(msg.m_nMsgCode, RefusalAs::Box)) return;
    RoleInfo()->Signature = msg.m_szNewSignature;
    Events().FireNow(this, ChangeSingatureResEventArgs::Create());
}

void ClientPlayer::SendMsgChangeLabelGroup(uint32_t first, uint32_t second, uint32_t third) {
    PATCHABLE(ClientPlayer::SendMsgChangeLabelGroup, first, second, third);
    UIMessageMgr::ShowMsgWait(true);
    tempID = SetLabelGroupValue(first, second, third);
    Net().SendMsgChangeLabel(tempID, Bind(this, &ClientPlayer::OnChangeLabelRes));
}

void ClientPlayer::OnChangeLabelRes(const GameMsg_S2C_ChangeLabelRes& msg) {
    PATCHABLE(ClientPlayer::OnChangeLabelRes, msg);
    if (AcceptReply(msg.m_nMsgCode, RefusalAs::Box)) RoleInfo()->SetLabelGroup(tempID);
    Events().FireNow(this, ChangeLabelResEventArgs::Create());
}

uint32_t ClientPlayer::SetLabelGroupValue(uint32_t first, uint32_t second, uint32_t third) {
    PATCHABLE_STATIC(ClientPlayer::SetLabelGroupValue, first, second, third);
    return (first * kLabelBase + second) * kLabelBase + third;
}

std::vector<uint32_t> ClientPlayer::GetLabelGroupList(uint32_t packed) {
    PATCHABLE_STATIC(ClientPlayer::GetLabelGroupList, packed);
    return {packed / kLabelBase / kLabelBase, packed / kLabelBase % kLabelBase, packed % kLabelBase};
}

void ClientPlayer::SendChangeFaceInfo(uint16_t modelPrice, uint16_t facePrice, const std::vector<uint16_t>& modelItems,
                                      const std::vector<uint8_t>& faceData) {
    PATCHABLE(ClientPlayer::SendChangeFaceInfo, modelPrice, facePrice, modelItems, faceData);
    UIMessageMgr::ShowMsgWait(true);
    m_nCacheModelPrice = modelPrice;
    m_nCacheFacePrice = facePrice;
    Net().SendMsgChangeFaceInfo(modelPrice, facePrice, modelItems, faceData,
                                Bind(this, &ClientPlayer::OnChangeFaceInfoRes));
}

void ClientPlayer::OnChangeFaceInfoRes(const GameMsg_S2C_ChangeFaceInfoRes& msg) {
    PATCHABLE(ClientPlayer::OnChangeFaceInfoRes, msg);
    if (!AcceptReply(msg.m_nMsgCode)) return;
    AnalyticsManager::Instance().Send_FaceMakeup(
        {Spent(eConsumeItemType::Cosmetolo, m_nCacheFacePrice), Spent(eConsumeItemType::Brush, m_nCacheModelPrice)});
    Events().FireNow(this, ChangeFaceInfoResEventArgs::Create());
}

void ClientPlayer::OnPushMsgVisitorList(const GameMsg_S2C_SyncVisitorList& msg) {
    PATCHABLE(ClientPlayer::OnPushMsgVisitorList, msg);
    VisitorList = msg.m_listVisitor;
}

// ---- Rewards

void ClientPlayer::SendMsgGetFirstBindReward() {
    PATCHABLE(ClientPlayer::SendMsgGetFirstBindReward);
    UIMessageMgr::ShowMsgWait(true);
    Net().SendMsgGetFirstBindReward(Bind(this, &ClientPlayer::OnGetFirstBindRewardRes));
}

void ClientPlayer::OnGetFirstBindRewardRes(const GameMsg_S2C_GetFirstBindRewardRes& msg) {
    PATCHABLE(ClientPlayer::OnGetFirstBindRewardRes, msg);
    if (!AcceptReply(msg.m_nMsgCode)) return;
    UI::UI_ItemRewardWnd::CreateWnd(
        Utility::ConvertExcel::ParseRewards(Config_t_popular_config::Instance()->First().f_FirstBindReward));
}

void ClientPlayer::SendMsgExchangeGiftCode(const std::string& code) {
    PATCHABLE(ClientPlayer::SendMsgExchangeGiftCode, code);
    UIMessageMgr::ShowMsgWait(true);
    Net().SendMsgExchangeGiftCode(code, Bind(this, &ClientPlayer::OnExchangeGiftCodeRes));
}

void ClientPlayer::OnExchangeGiftCodeRes(const GameMsg_S2C_ExchangeGiftCodeRes& msg) {
    PATCHABLE(ClientPlayer::OnExchangeGiftCodeRes, msg);
    UIMessageMgr::ShowMsgWait(false);
    Events().FireNow(this, ExchangeGiftCodeResEventArgs::Create(msg.m_nMsgCode, msg.m_nRewardID));
}

}  // namespace Modules::Client
