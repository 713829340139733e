// The requests that change the profile, and the two small rewards.

#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_popular_config.h"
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

// Gives each label after the first two decimal digits in the packed value. The second and third
// must therefore stay below 100, or they spill into the label before them.
constexpr uint32_t kLabelBase = 100;

// One entry of the spending report, with the item kind and the count widened to 32 bits.
AnalyticsManager::Properties Spent(eConsumeItemType kind, uint16_t count) {
    return {{"c_item_id", static_cast<uint32_t>(kind)}, {"c_item_count", uint32_t{count}}};
}

}  // namespace

// The id travels along with the callback, because the reply handler takes it from there and reads
// just the result code from the message.
void ClientPlayer::SendMsgChangeHeadPhoto(uint8_t headPhotoID) {
    PATCHABLE(ClientPlayer::SendMsgChangeHeadPhoto, headPhotoID);
    Net().SendMsgChangeHeadPhoto(Masked, headPhotoID,
                                 WithContext(Bind(this, &ClientPlayer::OnChangeHeadPhotoRes), headPhotoID));
}

// The local record changes after the server has accepted, so a refused photo leaves HeadIcon as it
// was and fires no event.
void ClientPlayer::OnChangeHeadPhotoRes(const GameMsg_S2C_ChangeHeadPhotoRes& msg, uint8_t headPhotoID) {
    PATCHABLE(ClientPlayer::OnChangeHeadPhotoRes, msg, headPhotoID);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    RoleInfo()->HeadIcon = headPhotoID;
    Events().FireNow(this, ChangeHeadPhotoResEventArgs::Create());
}

// Works as the head photo does: the requested id is handed to the reply handler as context.
void ClientPlayer::SendMsgChangeHeadFrame(uint32_t headFrameID) {
    PATCHABLE(ClientPlayer::SendMsgChangeHeadFrame, headFrameID);
    Net().SendMsgChangeHeadFrame(Masked, headFrameID,
                                 WithContext(Bind(this, &ClientPlayer::OnChangeHeadFrameRes), headFrameID));
}

void ClientPlayer::OnChangeHeadFrameRes(const GameMsg_S2C_ChangeHeadFrameRes& msg, uint32_t headFrameID) {
    PATCHABLE(ClientPlayer::OnChangeHeadFrameRes, msg, headFrameID);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // Written before the event, so that listeners who read the record find the new frame.
    RoleInfo()->HeadFrame = headFrameID;
    Events().FireNow(this, ChangeHeadFrameResEventArgs::Create());
}

// Needs no context with the callback, since the reply brings the name back.
void ClientPlayer::SendChangeRoleName(const std::string& name) {
    PATCHABLE(ClientPlayer::SendChangeRoleName, name);
    Net().SendMsgChangeRoleName(Masked, name, Bind(this, &ClientPlayer::OnChangeRoleNameRes));
}

void ClientPlayer::OnChangeRoleNameRes(const GameMsg_S2C_ChangeRoleNameRes& msg) {
    PATCHABLE(ClientPlayer::OnChangeRoleNameRes, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // Takes the name from the reply rather than the text that was sent, so the record holds what
    // the server reports.
    RoleInfo()->RoleName = msg.m_strName;
    Events().FireNow(this, ChangeRoleNameResEventArgs::Create(msg.m_strName));
}

// Sends the text as given; the record stays unchanged until OnChangeSignatureRes accepts the
// reply.
void ClientPlayer::SendMsgChangeSignature(const std::string& signature) {
    PATCHABLE(ClientPlayer::SendMsgChangeSignature, signature);
    Net().SendMsgChangeRoleSingature(Masked, signature, Bind(this, &ClientPlayer::OnChangeSignatureRes));
}

void ClientPlayer::OnChangeSignatureRes(const GameMsg_S2C_ChangeRoleSignatureRes& msg) {
    PATCHABLE(ClientPlayer::OnChangeSignatureRes, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // The signature too comes from the reply. The event carries no text, so listeners have to read
    // it from the record, which is why this line precedes the event.
    RoleInfo()->Signature = msg.m_szNewSignature;
    Events().FireNow(this, ChangeSingatureResEventArgs::Create());
}

// Packs the three labels into one number, which is both sent and kept for the reply handler.
// Labels 3, 12 and 7 travel as 31207.
void ClientPlayer::SendMsgChangeLabelGroup(uint32_t first, uint32_t second, uint32_t third) {
    PATCHABLE(ClientPlayer::SendMsgChangeLabelGroup, first, second, third);
    const uint32_t labels = SetLabelGroupValue(first, second, third);
    Net().SendMsgChangeLabel(Masked, labels, WithContext(Bind(this, &ClientPlayer::OnChangeLabelRes), labels));
}

// Fires its event after a refusal as well, unlike the handlers above. The record then still holds
// the former labels, so a listener cannot take the event as proof of a change.
void ClientPlayer::OnChangeLabelRes(const GameMsg_S2C_ChangeLabelRes& msg, uint32_t labels) {
    PATCHABLE(ClientPlayer::OnChangeLabelRes, msg, labels);
    if (AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) RoleInfo()->SetLabelGroup(labels);
    Events().FireNow(this, ChangeLabelResEventArgs::Create());
}

// Puts the first label in the highest digits: 3, 12 and 7 give (3 * 100 + 12) * 100 + 7 = 31207.
// GetLabelGroupList undoes this, so the two must change together.
uint32_t ClientPlayer::SetLabelGroupValue(uint32_t first, uint32_t second, uint32_t third) {
    PATCHABLE_STATIC(ClientPlayer::SetLabelGroupValue, first, second, third);
    return (first * kLabelBase + second) * kLabelBase + third;
}

// Yields three entries in the order in which they were packed: 31207 gives 31207 / 100 / 100 = 3,
// 312 % 100 = 12 and 31207 % 100 = 7. A packed 0 gives three zeros, not an empty list.
std::vector<uint32_t> ClientPlayer::GetLabelGroupList(uint32_t packed) {
    PATCHABLE_STATIC(ClientPlayer::GetLabelGroupList, packed);
    return {packed / kLabelBase / kLabelBase, packed / kLabelBase % kLabelBase, packed % kLabelBase};
}

// Both prices are sent and also kept with the callback, because the reply handler reports them as
// spent.
void ClientPlayer::SendChangeFaceInfo(uint16_t modelPrice, uint16_t facePrice, const std::vector<uint16_t>& modelItems,
                                      const std::vector<uint8_t>& faceData) {
    PATCHABLE(ClientPlayer::SendChangeFaceInfo, modelPrice, facePrice, modelItems, faceData);
    Net().SendMsgChangeFaceInfo(Masked, modelPrice, facePrice, modelItems, faceData,
                                WithContext(Bind(this, &ClientPlayer::OnChangeFaceInfoRes), modelPrice, facePrice));
}

void ClientPlayer::OnChangeFaceInfoRes(const GameMsg_S2C_ChangeFaceInfoRes& msg, uint16_t modelPrice,
                                       uint16_t facePrice) {
    PATCHABLE(ClientPlayer::OnChangeFaceInfoRes, msg, modelPrice, facePrice);
    // Ends before the report, so a refused change is not counted as spending.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The face price is reported as Cosmetolo and the model price as Brush, the reverse of the
    // parameter order.
    AnalyticsManager::Instance().Send_FaceMakeup(
        {Spent(eConsumeItemType::Cosmetolo, facePrice), Spent(eConsumeItemType::Brush, modelPrice)});
    Events().FireNow(this, ChangeFaceInfoResEventArgs::Create());
}

// Replaces the whole list with the pushed one and fires no event, so a view that is already open
// does not learn of it from here.
void ClientPlayer::OnPushMsgVisitorList(const GameMsg_S2C_SyncVisitorList& msg) {
    PATCHABLE(ClientPlayer::OnPushMsgVisitorList, msg);
    VisitorList = msg.m_listVisitor;
}

// ---- Rewards

void ClientPlayer::SendMsgGetFirstBindReward() {
    PATCHABLE(ClientPlayer::SendMsgGetFirstBindReward);
    Net().SendMsgGetFirstBindReward(Masked, Bind(this, &ClientPlayer::OnGetFirstBindRewardRes));
}

// The reply gives just the code. The rewards shown come from the first row of the local table, so
// that row has to agree with what the server grants.
void ClientPlayer::OnGetFirstBindRewardRes(const GameMsg_S2C_GetFirstBindRewardRes& msg) {
    PATCHABLE(ClientPlayer::OnGetFirstBindRewardRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    UI::UI_ItemRewardWnd::CreateWnd(
        Utility::ConvertExcel::ParseRewards(Config_t_popular_config::Instance()->First().f_FirstBindReward));
}

// The code is sent as typed, without a check here, even when it is empty.
void ClientPlayer::SendMsgExchangeGiftCode(const std::string& code) {
    PATCHABLE(ClientPlayer::SendMsgExchangeGiftCode, code);
    Net().SendMsgExchangeGiftCode(Masked, code, Bind(this, &ClientPlayer::OnExchangeGiftCodeRes));
}

// Passes on the result code without testing it, so listeners get refusals too and must look at the
// code before they use the reward id.
void ClientPlayer::OnExchangeGiftCodeRes(const GameMsg_S2C_ExchangeGiftCodeRes& msg) {
    PATCHABLE(ClientPlayer::OnExchangeGiftCodeRes, msg);
    Events().FireNow(this, ExchangeGiftCodeResEventArgs::Create(msg.m_nMsgCode, msg.m_nRewardID));
}

}  // namespace Modules::Client
