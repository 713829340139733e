/*
 * Holds the local player's role, the server's clock, the level history and the player's switches,
 * and turns server messages into events for the rest of the client. A created role arrives in one
 * message that fills the role first and then starts what depends on it, such as the guide, the
 * music and analytics. Later level and experience messages write into that role, so they need it
 * to be there. Switch changes are collected and sent together from Update.
 */
#include "features/player/ClientPlayer.h"
#include "features/party/ClientParty.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/LocalizationText.h"
#include "data/LocalSex.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "features/bgm/ClientBGM.h"
#include "features/chat/MarqueeEvents.h"
#include "features/guide/GuideEvents.h"
#include "features/login/ClientLogin.h"
#include "features/login/LoginEvents.h"
#include "features/login/LoginMessages.h"
#include "features/player/PlayerEvents.h"
#include "features/player/PlayerMessages.h"
#include "features/player/RoleMessages.h"
#include "features/room/RoomEvents.h"
#include "features/vip/VipEvents.h"
#include "net/NetworkModule.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

namespace {

constexpr uint8_t kDeviceType = 2;
// Seconds that the first changed switch waits, so that others can join the same message.
constexpr double kSwitchBatchSeconds = 2;

// The tables choose between their male and female columns by the local role's sex.
const bool kLocalSexSourceSet = (SetLocalSexSource([] { return Clients().CPlayer().RoleInfo()->RoleSex; }), true);
// The texts of times left and past count from the server's time.
const bool kServerTimeSourceSet =
    (Utility::LocalizationText::SetServerTimeSource([] { return Clients().CPlayer().SavedServerTime(); }), true);

}  // namespace

REFLECT(ClientPlayer);
CLIENT_SYSTEM(ClientPlayer, CPlayer, 2);

void ClientPlayer::Init() {
    PATCHABLE(ClientPlayer::Init);
    IsEnterGuideDance = false;
    ShowPlayerInfoQueue().clear();
}

void ClientPlayer::RegisterMessage() {
    PATCHABLE(ClientPlayer::RegisterMessage);
    Net().RegPushMsgRequireCreateRole(Bind(this, &ClientPlayer::PushMsgRequireCreateRoleHandle));
    Net().RegPushMsgCreateRoleSucceed(Bind(this, &ClientPlayer::PushMsgCreateRoleSucceedHandle));
    Net().RegPushMsgSyncBeautifyInfo(Bind(this, &ClientPlayer::OnPushMsgSyncBeautifyInfo));
    Net().RegPushMsgNotifyUnlockBeautify(Bind(this, &ClientPlayer::OnPushMsgUnlockBeautify));
    Net().RegPushMsgSyncVisitorList(Bind(this, &ClientPlayer::OnPushMsgVisitorList));
    Net().RegPushMsgRefreshCurrency(Bind(this, &ClientPlayer::OnPushMsgRefreshCurrency));
    Net().RegPushMsgRefreshLevel(Bind(this, &ClientPlayer::OnPushMsgRefreshLevel));
    Net().RegPushMsgRefreshExp(Bind(this, &ClientPlayer::OnPushMsgRefreshExp));
    Net().RegPushMsgSyncCurrencyPurchase(Bind(this, &ClientPlayer::OnSyncCurrencyPurchase));
    Net().RegPushMsgSyncLevelRoadInfo(Bind(this, &ClientPlayer::OnSyncLevelRoadInfo));
    Events().Subscribe(Bind(this, &ClientPlayer::OnSyncRoomFaceInfo));
    Events().Subscribe(Bind(this, &ClientPlayer::RechargeOrderBack));
}

void ClientPlayer::RemoveMessage() {
    PATCHABLE(ClientPlayer::RemoveMessage);
    // The subscription is named by binding the same object and method again, so these pairs must
    // match the ones in RegisterMessage.
    Events().Unsubscribe(Bind(this, &ClientPlayer::OnSyncRoomFaceInfo));
    Events().Unsubscribe(Bind(this, &ClientPlayer::RechargeOrderBack));
}

// Switch changes still waiting are dropped, not sent. The role itself is left in place.
void ClientPlayer::Clear() {
    PATCHABLE(ClientPlayer::Clear);
    dicPlayerSwitch.clear();
    recordSwitchDic.clear();
    bSwitchChange = false;
    switchChangeTime = 0;
    m_guideReports.clear();
    CurFinishGuide = 0;
}

void ClientPlayer::Update() {
    PATCHABLE(ClientPlayer::Update);
    if (bSwitchChange && Time::Now() - switchChangeTime > kSwitchBatchSeconds) SendMsgPlayerSwitch();
}

// ---- The way in

void ClientPlayer::PushMsgRequireCreateRoleHandle(const GameMsg_S2C_RequireCreateRole& msg) {
    PATCHABLE(ClientPlayer::PushMsgRequireCreateRoleHandle, msg);
    // The flag is set before the event, so its listeners already find the player logged in.
    Clients().CLogin().set_IsLogined(true);
    Events().FireNow(this, RequireCreateRoleResEventArgs::Create());
}

void ClientPlayer::SendCreateRole(const std::string& roleName, SexType sexType,
                                  const OrderedMap<ItemCoustum_2rdType, uint16_t>& items,
                                  const std::vector<uint8_t>& faceData) {
    PATCHABLE(ClientPlayer::SendCreateRole, roleName, sexType, items, faceData);
    Log::Info("deviceType{}", kDeviceType);
    Net().SendMsgCreateRole(Masked, roleName, sexType, kDeviceType, items, faceData,
                            Bind(this, &ClientPlayer::CreateRoleFailHandle));
}

void ClientPlayer::CreateRoleFailHandle(const GameMsg_S2C_CreateRoleFail& msg) {
    PATCHABLE(ClientPlayer::CreateRoleFailHandle, msg);
    // Success raises the same event with code 0, so listeners tell the outcomes apart by the code.
    Events().FireNow(this, CreateRoleResEventArgs::Create(msg.msgCode));
}

void ClientPlayer::PushMsgCreateRoleSucceedHandle(const GameMsg_S2C_CreateRoleSuc& msg) {
    PATCHABLE(ClientPlayer::PushMsgCreateRoleSucceedHandle, msg);
    auto attributes = msg.GetPacketBuffer(AttributePacket::kName);
    // Without the attributes there is no role to set, so nothing that follows may run: no login
    // flag, no events, no music.
    if (!attributes) return Log::Error("ClientPlayer, the role arrived without its attributes");
    RoleInfoData role;
    role.SerializeAttr(*attributes);
    // The role comes first because the server's clock, read further down for the music and
    // analytics, gives 0 without one.
    SetRoleInfo(role);
    Clients().CLogin().set_CurrentLine(role.LoginLine);
    // The player info packet is optional, so the guide state is emptied here or an earlier role's
    // would remain.
    AllGuideInfo = {};
    if (auto packet = msg.GetPacketBuffer(PlayerInfoPacket::kName)) ReadPlayerInfo(*packet);

    Clients().CLogin().GetServerLinesInfo();
    Events().FireNow(this, CreateRoleResEventArgs::Create(0));
    Clients().CLogin().set_IsLogined(true);
    Events().FireNow(this, IsOpenMarqueeEventArgs::Create(true));
    Events().FireNow(this, InitGuideDataSuccessArgs::Create());

    GetPhotoData();
    StartBackgroundMusic();
    // TODO(features/chat): give the role's id to the instant-messaging options, and log in there.
    AnalyticsManager::Instance().Login(std::to_string(role.RoleID));
    // Seconds become milliseconds, widened first because the product does not fit 32 bits:
    // 1700000000 becomes 1700000000000.
    AnalyticsManager::Instance().CalibrateTime(int64_t{SavedServerTime()} * 1000);
}

void ClientPlayer::ReadPlayerInfo(ReadBuffer& packet) {
    PATCHABLE(ClientPlayer::ReadPlayerInfo, packet);
    PlayerInfoPacket info;
    WireReader{packet}(info);
    // Values from the server go straight into the map. SetPlayerSwitch would record them as
    // changes and send them back. Switches missing from the packet keep their value.
    for (const auto& [type, open] : info.switches) dicPlayerSwitch[type] = open;
    AllGuideInfo = info.guide;
    StartGuide();
    ClientParty& party = Clients().CParty();
    party.TotalGiftValue = info.totalGiftValue;
    party.CurrentGiftValue = info.currentGiftValue;
    party.GoldMasterValue = info.goldMasterValue;
}

void ClientPlayer::StartBackgroundMusic() {
    PATCHABLE(ClientPlayer::StartBackgroundMusic);
    AudioManager::Instance().BgmAudioSource().SetLoop(false);
    ClientBGM::Song seasonal;
    // The song is picked by the server's date and not by the device's, so a role must already be
    // set.
    Clients().CBGM().CheckGivenTimeBgm(CurDtServerTime(), seasonal, GivenType::Main);
    Clients().CBGM().SetDataState(true, seasonal);
}

// ---- The role and the server's clock

Found<RoleInfoData> ClientPlayer::RoleInfo() const {
    PATCHABLE(ClientPlayer::RoleInfo);
    return m_RoleInfo.get();
}

void ClientPlayer::SetRoleInfo(const RoleInfoData& role) {
    PATCHABLE(ClientPlayer::SetRoleInfo, role);
    // A new object replaces the old role, so a pointer kept from before still shows the old
    // values.
    m_RoleInfo = std::make_shared<RoleInfoData>(role);
    NowLevel = role.RoleLevel;
    // Storing the time again looks redundant, but it also notes the local moment it belongs to. It
    // has to follow the assignment above, as the setter does nothing without a role.
    set_SavedServerTime(m_RoleInfo->ServerTime);
}

bool ClientPlayer::IsSelf(uint32_t roleID) const {
    PATCHABLE(ClientPlayer::IsSelf, roleID);
    return m_RoleInfo && m_RoleInfo->RoleID == roleID;
}

int32_t ClientPlayer::SavedServerTime() const {
    PATCHABLE(ClientPlayer::SavedServerTime);
    if (!m_RoleInfo) return 0;
    // The stored time advances by the real time passed since it was set, with fractions cut off.
    // 1000 stored at 50.0 reads 1003 at 53.7.
    return m_RoleInfo->ServerTime + static_cast<int32_t>(Time::RealNow() - m_TimeSinceStartup);
}

void ClientPlayer::set_SavedServerTime(int32_t seconds) {
    PATCHABLE(ClientPlayer::set_SavedServerTime, seconds);
    if (!m_RoleInfo) return;
    // The two values belong together: changing one alone would make the clock jump by the time
    // passed since the last setting.
    m_RoleInfo->ServerTime = seconds;
    m_TimeSinceStartup = Time::RealNow();
}

DateTime ClientPlayer::CurDtServerTime() const {
    PATCHABLE(ClientPlayer::CurDtServerTime);
    return Utility::ConvertTime::ConvertIntDateTime(SavedServerTime());
}

int32_t ClientPlayer::GetTodayTime() const {
    PATCHABLE(ClientPlayer::GetTodayTime);
    // Dropping the time of day gives the start of the server's current day.
    return static_cast<int32_t>(Utility::ConvertTime::Stamp(CurDtServerTime().Date()));
}

// ---- Level and experience

uint32_t ClientPlayer::OldLevel() {
    PATCHABLE(ClientPlayer::OldLevel);
    // Reading empties the list, so a second call gives 0 until the level changes again. After 5 to
    // 6 and 6 to 7, this returns 5 and NewLevel returns 7.
    return listOldLevel.empty() ? 0 : std::ranges::min(std::exchange(listOldLevel, {}));
}

uint32_t ClientPlayer::NewLevel() {
    PATCHABLE(ClientPlayer::NewLevel);
    return listNewLevel.empty() ? 0 : std::ranges::max(std::exchange(listNewLevel, {}));
}

void ClientPlayer::OnPushMsgRefreshLevel(const GameMsg_S2C_RefreshLevel& msg) {
    PATCHABLE(ClientPlayer::OnPushMsgRefreshLevel, msg);
    // The role must be set. One step stores the new level and keeps the old one for the history
    // below.
    OriginLevel = std::exchange(RoleInfo()->RoleLevel, msg.m_nLevel);
    NowLevel = msg.m_nLevel;
    ChangeExp(msg.m_nExp);
    listOldLevel.push_back(OriginLevel);
    listNewLevel.push_back(NowLevel);
    // The red point is brought up to date before the event, so listeners see the new state.
    SetLevelRoadRedPoint();
    Events().FireNow(this, RefreshLevelEventArgs::Create());
}

void ClientPlayer::OnPushMsgRefreshExp(const GameMsg_S2C_RefreshExp& msg) {
    PATCHABLE(ClientPlayer::OnPushMsgRefreshExp, msg);
    ChangeExp(msg.m_nExp);
    Events().FireNow(this, RefreshExpEventArgs::Create());
}

void ClientPlayer::ChangeExp(uint32_t exp) {
    PATCHABLE(ClientPlayer::ChangeExp, exp);
    // Analytics needs the old value as well, so the report precedes the assignment.
    AnalyticsManager::Instance().Send_RoleExpChange(RoleInfo()->RoleExp, exp);
    RoleInfo()->RoleExp = exp;
}

// ---- Switches

bool ClientPlayer::HasPlayerSwitchType(EPlayerSwitch type) const {
    PATCHABLE(ClientPlayer::HasPlayerSwitchType, type);
    return dicPlayerSwitch.contains(type);
}

bool ClientPlayer::IsOpenPlayerSwitch(EPlayerSwitch type) const {
    PATCHABLE(ClientPlayer::IsOpenPlayerSwitch, type);
    // A switch that was never received counts as closed.
    return HasPlayerSwitchType(type) && dicPlayerSwitch.at(type);
}

void ClientPlayer::SetPlayerSwitch(EPlayerSwitch type, bool open) {
    PATCHABLE(ClientPlayer::SetPlayerSwitch, type, open);
    // An unknown switch set to closed therefore also returns here and gets no entry.
    if (IsOpenPlayerSwitch(type) == open) return;
    dicPlayerSwitch[type] = open;
    // A switch has two states, so a second change before sending restores what the server already
    // has. Opening and closing one within the wait leaves nothing to send for it.
    const bool undoesWaitingChange = recordSwitchDic.erase(type) != 0;
    if (undoesWaitingChange) return;

    recordSwitchDic[type] = open;
    // Only the first change starts the wait, and later ones do not extend it. Changes at 0 and 1.5
    // seconds leave together soon after 2.
    if (!std::exchange(bSwitchChange, true)) switchChangeTime = Time::Now();
}

void ClientPlayer::SendMsgPlayerSwitch() {
    PATCHABLE(ClientPlayer::SendMsgPlayerSwitch);
    // The record can be empty when every change was undone. The flag and the time are reset all
    // the same, or Update would call this each time.
    if (!recordSwitchDic.empty()) Net().SendMsgUpdatePlayerSwitch(recordSwitchDic);
    recordSwitchDic.clear();
    bSwitchChange = false;
    switchChangeTime = 0;
}

}  // namespace Modules::Client
