/*
 * Holds the local player's role and level, and routes server pushes to the objects that keep the
 * player's other concerns. RegisterMessage binds the handlers; from then on a push either changes
 * the state here or goes straight to a concern, and events tell the rest of the program. The push
 * that brings the role is the centre: it stores the role, sets the clock by it, reads the optional
 * player info and announces the result. Level and experience pushes dereference that role, so they
 * count on it having come first.
 */
#include "commons/player/ClientPlayer.h"

#include "commons/bgm/ClientBGM.h"
#include "commons/chat/MarqueeEvents.h"
#include "commons/guide/GuideEvents.h"
#include "commons/player/ClientPlayerBeautify.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "commons/player/ClientPlayerGuide.h"
#include "commons/player/ClientPlayerLevelRoad.h"
#include "commons/player/ClientPlayerLooks.h"
#include "commons/player/ClientPlayerOthers.h"
#include "commons/player/ClientPlayerPhotos.h"
#include "commons/player/ClientPlayerProfile.h"
#include "commons/player/ClientPlayerSwitches.h"
#include "commons/player/LoginView.h"
#include "commons/player/PlayerEvents.h"
#include "commons/player/PlayerMessages.h"
#include "commons/player/RoleMessages.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/utility/LocalizationText.h"
#include "data/LocalSex.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "net/NetworkModule.h"
#include "scene/RoomSyncEvents.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

namespace {

constexpr uint8_t kDeviceType = 2;

// The tables choose between their male and female columns by the local role's sex.
const bool kLocalSexSourceSet = (SetLocalSexSource([] { return Clients().CPlayer().RoleInfo()->RoleSex; }), true);

// The scenes, avatars and shared windows read the role through a view below the features.
std::optional<uint32_t> LocalRoleId() {
    // Testing the role first gives the caller no id before the first login, where a plain
    // dereference would throw.
    const Found<RoleInfoData> role = Clients().CPlayer().RoleInfo();
    return role ? std::optional(role->RoleID) : std::nullopt;
}

// Null before the first login. The pointer leads into the current role record, which the next
// SetRoleInfo replaces, so use the list at once and do not keep it.
const std::vector<uint16_t>* LocalBodyParts() {
    const Found<RoleInfoData> role = Clients().CPlayer().RoleInfo();
    return role ? &role->RoleClothData : nullptr;
}

// Initialising the constant is what runs the registration, before main's work begins. The lambdas
// look up the player only when they are called, so none has to exist yet. Unlike the id and the
// body parts, the sex dereferences the role unchecked and throws before the first login.
const bool kLocalRoleSourceSet =
    (LocalRole::ReadFrom({.roleId = LocalRoleId,
                          .serverTime = [] { return Clients().CPlayer().Clock().SavedServerTime(); },
                          .bodyParts = LocalBodyParts,
                          .sex = [] { return Clients().CPlayer().RoleInfo()->RoleSex; },
                          .hasFinishedGuide = [] { return Clients().CPlayer().Guide().FinishStrongGuide; }}),
     true);
// The texts of times left and past count from the server's time.
const bool kServerTimeSourceSet =
    (Utility::LocalizationText::SetServerTimeSource([] { return Clients().CPlayer().Clock().SavedServerTime(); }),
     true);

}  // namespace

CLIENT_SYSTEM(ClientPlayer, CPlayer, 2);

// The concerns are declared before m_RoleInfo and the level lists, so they are built while those
// members do not exist yet. A concern may keep the reference it gets here, but its constructor
// must not ask the player for the role.
ClientPlayer::ClientPlayer()
    : m_clock(MakeOwned<ClientPlayerClock>(*this)),
      m_currencies(MakeOwned<ClientPlayerCurrencies>(*this)),
      m_switches(MakeOwned<ClientPlayerSwitches>()),
      m_looks(MakeOwned<ClientPlayerLooks>(*this)),
      m_photos(MakeOwned<ClientPlayerPhotos>(*this)),
      m_profile(MakeOwned<ClientPlayerProfile>(*this)),
      m_beautify(MakeOwned<ClientPlayerBeautify>()),
      m_others(MakeOwned<ClientPlayerOthers>(*this)),
      m_guide(MakeOwned<ClientPlayerGuide>()),
      m_levelRoad(MakeOwned<ClientPlayerLevelRoad>(*this)) {
    PATCHABLE_CONSTRUCTOR(ClientPlayer);
}

// Defined here, where the concerns' headers are included, because the class header only declares
// their types.
ClientPlayer::~ClientPlayer() = default;

// ---- The concerns

ClientPlayerClock& ClientPlayer::Clock() const {
    PATCHABLE(ClientPlayer::Clock);
    return *m_clock;
}

ClientPlayerCurrencies& ClientPlayer::Currencies() const {
    PATCHABLE(ClientPlayer::Currencies);
    return *m_currencies;
}

ClientPlayerSwitches& ClientPlayer::Switches() const {
    PATCHABLE(ClientPlayer::Switches);
    return *m_switches;
}

ClientPlayerLooks& ClientPlayer::Looks() const {
    PATCHABLE(ClientPlayer::Looks);
    return *m_looks;
}

ClientPlayerPhotos& ClientPlayer::Photos() const {
    PATCHABLE(ClientPlayer::Photos);
    return *m_photos;
}

ClientPlayerProfile& ClientPlayer::Profile() const {
    PATCHABLE(ClientPlayer::Profile);
    return *m_profile;
}

ClientPlayerBeautify& ClientPlayer::Beautify() const {
    PATCHABLE(ClientPlayer::Beautify);
    return *m_beautify;
}

ClientPlayerOthers& ClientPlayer::Others() const {
    PATCHABLE(ClientPlayer::Others);
    return *m_others;
}

ClientPlayerGuide& ClientPlayer::Guide() const {
    PATCHABLE(ClientPlayer::Guide);
    return *m_guide;
}

ClientPlayerLevelRoad& ClientPlayer::LevelRoad() const {
    PATCHABLE(ClientPlayer::LevelRoad);
    return *m_levelRoad;
}

// ---- The client system

void ClientPlayer::Init() {
    PATCHABLE(ClientPlayer::Init);
    Guide().IsEnterGuideDance = false;
    // The queue is reached through a static method, not through m_others, so entries from earlier
    // use are emptied here explicitly.
    ClientPlayerOthers::ShowPlayerInfoQueue().clear();
}

// Handlers of a concern are bound to its raw pointer. That holds because the concerns are created
// once in the constructor and are not replaced while the player lives.
void ClientPlayer::RegisterMessage() {
    PATCHABLE(ClientPlayer::RegisterMessage);
    Net().RegPushMsgRequireCreateRole(Bind(this, &ClientPlayer::PushMsgRequireCreateRoleHandle));
    Net().RegPushMsgCreateRoleSucceed(Bind(this, &ClientPlayer::PushMsgCreateRoleSucceedHandle));
    Net().RegPushMsgSyncBeautifyInfo(Bind(m_beautify.get(), &ClientPlayerBeautify::OnPushMsgSyncBeautifyInfo));
    Net().RegPushMsgNotifyUnlockBeautify(Bind(m_beautify.get(), &ClientPlayerBeautify::OnPushMsgUnlockBeautify));
    Net().RegPushMsgSyncVisitorList(Bind(m_profile.get(), &ClientPlayerProfile::OnPushMsgVisitorList));
    Net().RegPushMsgRefreshCurrency(Bind(m_currencies.get(), &ClientPlayerCurrencies::OnPushMsgRefreshCurrency));
    Net().RegPushMsgRefreshLevel(Bind(this, &ClientPlayer::OnPushMsgRefreshLevel));
    Net().RegPushMsgRefreshExp(Bind(this, &ClientPlayer::OnPushMsgRefreshExp));
    Net().RegPushMsgSyncCurrencyPurchase(Bind(m_currencies.get(), &ClientPlayerCurrencies::OnSyncCurrencyPurchase));
    Net().RegPushMsgSyncLevelRoadInfo(Bind(m_levelRoad.get(), &ClientPlayerLevelRoad::OnSyncLevelRoadInfo));
    Events().Subscribe(Bind(m_looks.get(), &ClientPlayerLooks::OnSyncRoomFaceInfo));
    Events().Subscribe(Bind(m_guide.get(), &ClientPlayerGuide::ShowGuideReward));
}

// The same pairs of object and method as in RegisterMessage name the subscriptions to drop, so an
// event subscribed there needs its twin here.
void ClientPlayer::RemoveMessage() {
    PATCHABLE(ClientPlayer::RemoveMessage);
    Events().Unsubscribe(Bind(m_looks.get(), &ClientPlayerLooks::OnSyncRoomFaceInfo));
    Events().Unsubscribe(Bind(m_guide.get(), &ClientPlayerGuide::ShowGuideReward));
}

// The role record is left in place: RoleInfo goes on answering with the last role until
// SetRoleInfo replaces it.
void ClientPlayer::Clear() {
    PATCHABLE(ClientPlayer::Clear);
    Switches().Clear();
    Guide().Clear();
}

void ClientPlayer::Update() {
    PATCHABLE(ClientPlayer::Update);
    Switches().Update();
}

// ---- The way in

void ClientPlayer::PushMsgRequireCreateRoleHandle(const GameMsg_S2C_RequireCreateRole& msg) {
    PATCHABLE(ClientPlayer::PushMsgRequireCreateRoleHandle, msg);
    // Being logged in does not imply a role: the flag is set here while the player has yet to
    // create one.
    LoginView::SetLogined(true);
    Events().FireNow(this, RequireCreateRoleResEventArgs::Create());
}

// Only the failure is answered through this callback; success comes as the push that
// PushMsgCreateRoleSucceedHandle takes. Both end in the same event, with the server's code on
// failure and 0 on success.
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
    Events().FireNow(this, CreateRoleResEventArgs::Create(msg.msgCode));
}

// The order matters. Without the attributes nothing is changed and no event is fired. Otherwise
// the role and the clock are set first, since the later steps and the events' handlers may read
// them.
void ClientPlayer::PushMsgCreateRoleSucceedHandle(const GameMsg_S2C_CreateRoleSuc& msg) {
    PATCHABLE(ClientPlayer::PushMsgCreateRoleSucceedHandle, msg);
    auto attributes = msg.GetPacketBuffer(AttributePacket::kName);
    if (!attributes) return Log::Error("ClientPlayer, the role arrived without its attributes");
    RoleInfoData role;
    role.SerializeAttr(*attributes);
    SetRoleInfo(role);
    LoginView::SetCurrentLine(role.LoginLine);
    // Emptied before the optional packet is read, so that without one the guide progress of an
    // earlier role does not stay.
    Guide().AllGuideInfo = {};
    if (auto packet = msg.GetPacketBuffer(PlayerInfoPacket::kName)) ReadPlayerInfo(*packet);

    LoginView::AskServerLines();
    // Handlers run inside this call, so they see the role and the guide data in place but the
    // login flag not yet set by this method.
    Events().FireNow(this, CreateRoleResEventArgs::Create(0));
    LoginView::SetLogined(true);
    Events().FireNow(this, IsOpenMarqueeEventArgs::Create(true));
    Events().FireNow(this, InitGuideDataSuccessArgs::Create());

    Photos().GetPhotoData();
    StartBackgroundMusic();
    AnalyticsManager::Instance().Login(std::to_string(role.RoleID));
    // Widened before the multiplication: 1,700,000,000 times 1000 is 1.7 trillion, which does not
    // fit in 32 bits.
    AnalyticsManager::Instance().CalibrateTime(int64_t{Clock().SavedServerTime()} * 1000);
    // Fired last, so its handlers find the photos asked for, the music started and the analytics
    // logged in.
    Events().FireNow(this, RoleArrivedEventArgs::Create(role.RoleID));
}

void ClientPlayer::ReadPlayerInfo(ReadBuffer& packet) {
    PATCHABLE(ClientPlayer::ReadPlayerInfo, packet);
    PlayerInfoPacket info;
    WireReader{packet}(info);
    // Switches are merged by type: one that the packet lacks keeps the value it had.
    for (const auto& [type, open] : info.switches) Switches().dicPlayerSwitch[type] = open;
    // The progress has to be stored before StartGuide, which is called without arguments and would
    // otherwise start on the emptied record.
    Guide().AllGuideInfo = info.guide;
    Guide().StartGuide();
    Events().FireNow(this,
                     RolePartyGiftsEventArgs::Create(info.totalGiftValue, info.currentGiftValue, info.goldMasterValue));
}

void ClientPlayer::StartBackgroundMusic() {
    PATCHABLE(ClientPlayer::StartBackgroundMusic);
    AudioManager::Instance().BgmAudioSource().SetLoop(false);
    ClientBGM::Song seasonal;
    // The season is judged by the server's date, not the device's, so SetRoleInfo must have set
    // the clock before this runs.
    Clients().CBGM().CheckGivenTimeBgm(Clock().CurDtServerTime(), seasonal, GivenType::Main);
    Clients().CBGM().SetDataState(true, seasonal);
}

// ---- The role and the server's clock

Found<RoleInfoData> ClientPlayer::RoleInfo() const {
    PATCHABLE(ClientPlayer::RoleInfo);
    return m_RoleInfo.get();
}

// Stores a fresh copy rather than writing into the old record, so a pointer from an earlier
// RoleInfo call does not follow the change. OriginLevel and the lists of pending levels are not
// touched.
void ClientPlayer::SetRoleInfo(const RoleInfoData& role) {
    PATCHABLE(ClientPlayer::SetRoleInfo, role);
    m_RoleInfo = std::make_shared<RoleInfoData>(role);
    NowLevel = role.RoleLevel;
    Clock().set_SavedServerTime(m_RoleInfo->ServerTime);
}

bool ClientPlayer::IsSelf(uint32_t roleID) const {
    PATCHABLE(ClientPlayer::IsSelf, roleID);
    // Before the first login no id is the player's own, not even 0.
    return m_RoleInfo && m_RoleInfo->RoleID == roleID;
}

// ---- Level and experience

uint32_t ClientPlayer::OldLevel() {
    PATCHABLE(ClientPlayer::OldLevel);
    // Reading empties the list. After pushes from 4 to 5 and from 5 to 7 it holds 4 and 5, so the
    // first call gives 4 and the next one 0.
    return listOldLevel.empty() ? 0 : std::ranges::min(std::exchange(listOldLevel, {}));
}

uint32_t ClientPlayer::NewLevel() {
    PATCHABLE(ClientPlayer::NewLevel);
    // Empties only its own list, so OldLevel and NewLevel can be read in either order. The pushes
    // in the example above leave 5 and 7 here, which gives 7.
    return listNewLevel.empty() ? 0 : std::ranges::max(std::exchange(listNewLevel, {}));
}

void ClientPlayer::OnPushMsgRefreshLevel(const GameMsg_S2C_RefreshLevel& msg) {
    PATCHABLE(ClientPlayer::OnPushMsgRefreshLevel, msg);
    // The exchange writes the new level into the role and hands back the one it replaces, so both
    // ends come from a single step.
    OriginLevel = std::exchange(RoleInfo()->RoleLevel, msg.m_nLevel);
    NowLevel = msg.m_nLevel;
    ChangeExp(msg.m_nExp);
    listOldLevel.push_back(OriginLevel);
    listNewLevel.push_back(NowLevel);
    LevelRoad().SetLevelRoadRedPoint();
    // Fired after the level, the experience, the lists and the red point are up to date, because
    // handlers run at once and may read them.
    Events().FireNow(this, RefreshLevelEventArgs::Create());
}

void ClientPlayer::OnPushMsgRefreshExp(const GameMsg_S2C_RefreshExp& msg) {
    PATCHABLE(ClientPlayer::OnPushMsgRefreshExp, msg);
    ChangeExp(msg.m_nExp);
    Events().FireNow(this, RefreshExpEventArgs::Create());
}

void ClientPlayer::ChangeExp(uint32_t exp) {
    PATCHABLE(ClientPlayer::ChangeExp, exp);
    // The report needs the old and the new value, so it must go out before the role's experience
    // is overwritten.
    AnalyticsManager::Instance().Send_RoleExpChange(RoleInfo()->RoleExp, exp);
    RoleInfo()->RoleExp = exp;
}

}  // namespace Modules::Client
