/*
 * Receives chat lines from the game server, files them into the tabs' lists and private
 * conversations, and sends the player's lines out through the game server or the messaging
 * service. An arriving line is built once, shared among its lists, and then announced by an event.
 * Ordinary lines going out pass blank, mute, interval and repeat checks, and repeated text starts
 * a timed mute that a coroutine ends. Big horns and marquee announcements wait in queues of their
 * own. The tabs' lists exist between `InitContainer` and `CleanContainer`; filing into them
 * outside that span does nothing.
 */
#include "features/chat/ClientChat.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerLooks.h"
#include "commons/player/ClubEvents.h"
#include "commons/player/ClubView.h"
#include "commons/player/PlayerEvents.h"
#include "core/event/IEventModule.h"
#include "core/module/AppCoroutine.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/pool/ReferencePool.h"
#include "core/script/Patchable.h"
#include "core/settings/SettingManager.h"
#include "core/timer/TimerManager.h"
#include "core/utility/ParsingMsgCode.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_sensitive.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "features/chat/ChatEvents.h"
#include "features/chat/ChatFriends.h"
#include "features/chat/ChatMessages.h"
#include "features/chat/ChatServiceLink.h"
#include "features/chat/service/IMManager.h"
#include "features/chat/service/IMOptions.h"
#include "features/vip/VipEvents.h"
#include "net/NetworkModule.h"
#include "platform/Preferences.h"
#include "scene/RoomSyncEvents.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {

CLIENT_SYSTEM(ClientChat, CChat, 13);

namespace {

using UI::UIMessageMgr;

constexpr float kHornInterval = 3;
constexpr double kShutUpTickWait = 3;
constexpr float kMainScreenRegion = 410;
constexpr float kWindowRegion = 330;
constexpr int kMainScreenContentWidth = 40;
constexpr size_t kWarpColumns = 30;
/// The tip of the seventh same line in a row, which mutes the player.
constexpr const char* SendChatSpeakLimit = "你已无视系统提示，连续发送相同内容超过5次，禁言30分钟。";

// True for an empty text too. The bytes are taken as `unsigned char` because `std::isspace` is
// undefined for negative values, which bytes of Chinese text are where `char` is signed.
bool IsBlank(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

bool SettingRefusesStrangers() {
    return SettingManager::Instance().IsRefuseStrangerPrivateChat();
}

bool IsPunctuation(char character) {
    return std::ispunct(static_cast<unsigned char>(character)) != 0;
}

}  // namespace

ClientChat::ClientChat() = default;
ClientChat::~ClientChat() = default;

// ---- Life

void ClientChat::Init() {
    PATCHABLE(ClientChat::Init);
    ChannelSpeak = {{EChatShowTag::Current, 3}, {EChatShowTag::World, 3}, {EChatShowTag::Guild, 3}};
    LoadChannelFilterSetting();
    InitContainer();
}

// What is subscribed here is undone in `RemoveMessage`: a new event subscription needs its
// counterpart there, while the network observers are dropped by a single call.
void ClientChat::RegisterMessage() {
    PATCHABLE(ClientChat::RegisterMessage);
    Net().ObservedChatMsgResponse(Bind(this, &ClientChat::OnChatResponse));
    Net().ObservedAnnounce(Bind(this, &ClientChat::OnSystemAnnounce));
    Net().ObservedBuyPropResponse(Bind(this, &ClientChat::OnBuyChatPropResponse));
    Net().ObservedUsePropResponse(Bind(this, &ClientChat::OnUseChatPropResponse));
    Net().ObservedSyncChatPropsInfo(Bind(this, &ClientChat::SyncPlayerChatProps));
    Net().ObservedChatPrivateSelf(Bind(this, &ClientChat::OnSendPrivateChatMsg));
    Net().ObservedUnlockPropResponse(Bind(this, &ClientChat::OnChatPropUnlock));
    Events().Subscribe<CreateRoomSucEventArgs>(Bind(this, &ClientChat::OnSceneChange));
    Events().Subscribe<VipGrowthEventArgs>(Bind(this, &ClientChat::OnVipSynced));
    Events().Subscribe(Bind(this, &ClientChat::OnRoleArrived));
    ObserveDanceClubEvent();
}

void ClientChat::RemoveMessage() {
    PATCHABLE(ClientChat::RemoveMessage);
    Net().UnobservedChatMessage();
    Events().Unsubscribe<CreateRoomSucEventArgs>(Bind(this, &ClientChat::OnSceneChange));
    Events().Unsubscribe<VipGrowthEventArgs>(Bind(this, &ClientChat::OnVipSynced));
    Events().Unsubscribe(Bind(this, &ClientChat::OnRoleArrived));
    UnobserveDanceClubEvent();
}

void ClientChat::OnRoleArrived(const Event::RoleArrivedEventArgs& event) {
    PATCHABLE(ClientChat::OnRoleArrived, event);
    IMOptions::Instance().SetRoleID(event.RoleID);
    IMManager::Instance().Login();
}

// The timer and the mute routine stop first, so neither runs on after the lists and queues are
// emptied.
void ClientChat::Clear() {
    PATCHABLE(ClientChat::Clear);
    StopTickTask();
    StopShutUp();
    CleanContainer();
}

void ClientChat::Update() {
    PATCHABLE(ClientChat::Update);
}

void ClientChat::InitContainer() {
    PATCHABLE(ClientChat::InitContainer);
    ChatChannelMap.emplace();
    // Room for a full list and the line that trims it, so that adding a line never moves a list.
    for (int tab = 0; tab < kChatTabCount; ++tab)
        (*ChatChannelMap)[static_cast<EChatShowTag>(tab)].reserve(ChatCommonDef::ChatChannelMaxLine + 1);
    InitWhisperData();
    ReadyForLines();
}

void ClientChat::ReadyForLines() {
    PATCHABLE(ClientChat::ReadyForLines);
    m_linePool.MakeSpares();
    // A line's refresh waits in the event queue for the next frame.
    ReferencePool::Reserve<ChatRefreshEventArgs>(1);
    Events().ReserveQueue(1);
}

void ClientChat::CleanContainer() {
    PATCHABLE(ClientChat::CleanContainer);
    // An empty optional marks the lists as gone: `AddInfo`, `AddInfoByServerChannel`,
    // `GetInfoListByTag` and `GetAllChatInfos` test it before they touch the map.
    ChatChannelMap.reset();
    HornQueue.clear();
    AnnQueue.clear();
    chatPropConfig.reset();
    m_whisperChatInfoMapping.clear();
}

// ---- The filter

void ClientChat::LoadChannelFilterSetting() {
    PATCHABLE(ClientChat::LoadChannelFilterSetting);
    const auto& preferences = Service<Platform::Preferences>();
    for (int tab = 0; tab < kChatTabCount; ++tab) {
        ChannelFilterSetting[static_cast<EChatShowTag>(tab)] =
            preferences.GetInt(ChatSettingKey + std::to_string(tab), 1) != 0;
    }
}

void ClientChat::SaveChannelFilterSetting(EChatShowTag tag) const {
    PATCHABLE(ClientChat::SaveChannelFilterSetting, tag);
    const auto entry = ChannelFilterSetting.find(tag);
    if (entry == ChannelFilterSetting.end()) return;
    Service<Platform::Preferences>().SetInt(ChatSettingKey + std::to_string(static_cast<int>(tag)),
                                            entry->second ? 1 : 0);
}

bool ClientChat::FilterMatch(EChatShowTag tag) const {
    PATCHABLE(ClientChat::FilterMatch, tag);
    const auto entry = ChannelFilterSetting.find(tag);
    return entry != ChannelFilterSetting.end() && entry->second;
}

bool ClientChat::GetChannelFilterSetting(EChatShowTag tag) const {
    PATCHABLE(ClientChat::GetChannelFilterSetting, tag);
    return FilterMatch(tag);
}

void ClientChat::ChangeChannelFilterSetting(EChatShowTag tag, bool value) {
    PATCHABLE(ClientChat::ChangeChannelFilterSetting, tag, value);
    ChannelFilterSetting[tag] = value;
    // At once, so that quitting the game keeps the choice.
    SaveChannelFilterSetting(tag);
}

// ---- Queries

EChatShowTag ClientChat::GetCurrentMsgTag() const {
    SCRIPT_CALLABLE(ClientChat::GetCurrentMsgTag);
    return CurrentSelectChannel;
}

bool ClientChat::IsAdminChannel(EChatShowTag tag) {
    PATCHABLE_STATIC(ClientChat::IsAdminChannel, tag);
    return tag == EChatShowTag::System;
}

bool ClientChat::IsShutUp() const {
    SCRIPT_CALLABLE(ClientChat::IsShutUp);
    return m_isShutUp;
}

EChatShowTag ClientChat::GetShowTag(uint8_t channel) {
    PATCHABLE_STATIC(ClientChat::GetShowTag, channel);
    return ShowTagOfServerChannel(channel);
}

// The pointer leads to the live list, not to a copy. The result is an empty list when the tab
// lists are gone or no partner is given, but null when the partner has no conversation, so callers
// must test it.
ChatInfoList* ClientChat::GetInfoListByTag(EChatShowTag tag, uint32_t roleID) {
    PATCHABLE(ClientChat::GetInfoListByTag, tag, roleID);
    static ChatInfoList empty;
    empty.clear();
    if (!ChatChannelMap) return &empty;
    if (tag != EChatShowTag::Private) return &(*ChatChannelMap)[tag];
    if (roleID == 0) return &empty;
    const WhisperChatInfoPtr whisper = GetWhisperInfoByID(roleID);
    // `whisper` goes at the return, so the pointer holds only while something else, such as the
    // mapping, keeps the conversation.
    return whisper ? &whisper->ChatList : nullptr;
}

ChatInfoList* ClientChat::GetCurrentInfoList(uint32_t roleID) {
    PATCHABLE(ClientChat::GetCurrentInfoList, roleID);
    return GetInfoListByTag(CurrentSelectChannel, roleID);
}

// Lines are compared by pointer, so an equal copy is not found. A result of 0 means either the
// first line or no match.
int32_t ClientChat::GetChatDataIndex(const ChatInfoPtr& info, const ChatInfoList* list) {
    PATCHABLE_STATIC(ClientChat::GetChatDataIndex, info, list);
    if (!info || !list) return 0;
    const auto found = std::ranges::find(*list, info);
    return found == list->end() ? 0 : static_cast<int32_t>(found - list->begin());
}

// The list is a copy, though its lines are shared. Without the filter they keep their order of
// arrival; with it they are grouped by the number of their tab, and the stable sort keeps the
// order of arrival within a tab.
ChatInfoList ClientChat::GetAllChatInfos(bool useFilter) {
    PATCHABLE(ClientChat::GetAllChatInfos, useFilter);
    if (!ChatChannelMap) return {};
    const ChatInfoList& total = (*ChatChannelMap)[EChatShowTag::Total];
    if (!useFilter) return total;
    ChatInfoList shown;
    for (const ChatInfoPtr& info : total) {
        if (FilterMatch(info->Channel)) shown.push_back(info);
    }
    std::ranges::stable_sort(shown, {}, [](const ChatInfoPtr& info) { return static_cast<int>(info->Channel); });
    return shown;
}

std::string ClientChat::GetChannelName(EChatShowTag tag) {
    PATCHABLE_STATIC(ClientChat::GetChannelName, tag);
    switch (tag) {
        case EChatShowTag::World: return Localize("世界");
        case EChatShowTag::Current: return Localize("当前");
        case EChatShowTag::Guild: return Localize("舞团");
        default: return "Unknown";
    }
}

ChatInfoPtr ClientChat::GetOneAdminInfo() {
    PATCHABLE(ClientChat::GetOneAdminInfo);
    if (AnnQueue.empty()) return nullptr;
    ChatInfoPtr info = std::move(AnnQueue.front());
    AnnQueue.pop_front();
    return info;
}

ChatInfoPtr ClientChat::NextAdminInfo() const {
    PATCHABLE(ClientChat::NextAdminInfo);
    return AnnQueue.empty() ? nullptr : AnnQueue.front();
}

// Asks the player system until a role is known and remembers the id from then on. 0 means not
// known yet, and the next call asks again.
uint32_t ClientChat::SelfRoleID() {
    PATCHABLE(ClientChat::SelfRoleID);
    if (selfRoleID == 0) {
        if (const auto role = Clients().CPlayer().RoleInfo()) selfRoleID = role->RoleID;
    }
    return selfRoleID;
}

// ---- The lists

void ClientChat::CheckCapacity(ChatInfoList& list) {
    PATCHABLE_STATIC(ClientChat::CheckCapacity, list);
    if (list.size() <= ChatCommonDef::ChatChannelMaxLine) return;
    list.erase(list.begin(), list.begin() + ChatCommonDef::kChatLinesDroppedAtOnce);
}

void ClientChat::AddToTotal(const ChatInfoPtr& info) {
    PATCHABLE(ClientChat::AddToTotal, info);
    Join2Channel(info, EChatShowTag::Total);
}

// Expects the caller to have checked that the lists exist. Only this way of filing queues a big
// horn; `Join2Channel` does not, so a horn that also goes to `Total` and `World` is pushed once.
void ClientChat::JoinChannelMap(const ChatInfoPtr& info) {
    PATCHABLE(ClientChat::JoinChannelMap, info);
    ChatInfoList& list = (*ChatChannelMap)[info->Channel];
    list.push_back(info);
    if (info->Channel == EChatShowTag::Horn && info->FlagType == EChatFlag::BigHorn) {
        HornQueue.push_back(info);
        // Starts the three seconds again even when horns are waiting, so a new big horn puts off
        // the next push.
        BeginTickTask();
    }
    CheckCapacity(list);
}

void ClientChat::Join2Channel(const ChatInfoPtr& info, EChatShowTag tag) {
    PATCHABLE(ClientChat::Join2Channel, info, tag);
    ChatInfoList& list = (*ChatChannelMap)[tag];
    list.push_back(info);
    CheckCapacity(list);
}

// The line's own `Channel` decides where it goes. A `World` line ends up in two lists, a `System`
// or `Horn` line in three, since `World` holds those as well.
void ClientChat::AddInfo(EChatShowTag tag, const ChatInfoPtr& info, uint32_t roleID) {
    PATCHABLE(ClientChat::AddInfo, tag, info, roleID);
    if (!ChatChannelMap || !info) return;
    AddToTotal(info);
    JoinChannelMap(info);
    if (info->Channel == EChatShowTag::System || info->Channel == EChatShowTag::Horn)
        Join2Channel(info, EChatShowTag::World);
}

// Here the server's channel byte decides. An `Admin` line goes to the announcement queue and into
// no tab; a horn or system line goes to `Total`, its own tab and `World`; a line of another
// channel goes to `Total` alone.
void ClientChat::AddInfoByServerChannel(uint8_t channel, const ChatInfoPtr& info, uint32_t roleID) {
    PATCHABLE(ClientChat::AddInfoByServerChannel, channel, info, roleID);
    if (!ChatChannelMap || !info) return;
    const auto server = static_cast<EChatChannel>(channel);
    if (server == EChatChannel::Admin) {
        AnnQueue.push_back(info);
        return;
    }
    AddToTotal(info);
    if (server == EChatChannel::Horn || server == EChatChannel::System) {
        JoinChannelMap(info);
        Join2Channel(info, EChatShowTag::World);
    }
}

void ClientChat::ClearChannelInfo(EChatShowTag tag) {
    PATCHABLE(ClientChat::ClearChannelInfo, tag);
    if (!ChatChannelMap) return;
    if (const auto list = ChatChannelMap->find(tag); list != ChatChannelMap->end()) list->second.clear();
}

void ClientChat::ClearDataByTag(EChatShowTag tag, uint32_t roleID) {
    PATCHABLE(ClientChat::ClearDataByTag, tag, roleID);
    if (tag != EChatShowTag::Private) ClearChannelInfo(tag);
    if (roleID == 0) return;
    if (const auto whisper = m_whisperChatInfoMapping.find(roleID); whisper != m_whisperChatInfoMapping.end()) {
        // Emptied before it is dropped, so that anyone still holding the conversation sees no
        // lines.
        whisper->second->Clear();
        m_whisperChatInfoMapping.erase(whisper);
    }
}

// Shows the tip and also keeps it as a system line without a sender, so it stands in `Total`,
// `System` and `World`. `CanSendContent` reports a broken interval this way.
void ClientChat::AddClientSystemTips(const std::string& tip) {
    PATCHABLE(ClientChat::AddClientSystemTips, tip);
    UIMessageMgr::ShowMessageTips(tip);
    auto info = std::make_shared<ChatInfo>();
    info->Channel = EChatShowTag::System;
    info->Content = tip;
    info->time = LocalRole::ServerTime();
    AddInfoByServerChannel(static_cast<uint8_t>(EChatChannel::System), info, 0);
    Events().Fire(this, ChatRefreshEventArgs::Create(info));
}

// ---- The horn queue

void ClientChat::BeginTickTask() {
    PATCHABLE(ClientChat::BeginTickTask);
    StopTickTask();
    AutoTimer = TimerManager::AddTimerReturn(kHornInterval, Bind(this, &ClientChat::PushHorn));
}

void ClientChat::StopTickTask() {
    PATCHABLE(ClientChat::StopTickTask);
    if (!AutoTimer) return;
    TimerManager::Remove(AutoTimer);
    AutoTimer = {};
}

// Two big horns that arrive together are pushed after 3 and 6 seconds. The timer set after the
// last one finds the queue empty and starts no other, which ends the chain until `JoinChannelMap`
// begins it again.
void ClientChat::PushHorn() {
    PATCHABLE(ClientChat::PushHorn);
    // This timer has fired, so its handle is dropped before `BeginTickTask` could try to remove
    // it.
    AutoTimer = {};
    if (HornQueue.empty()) return;
    ChatInfoPtr info = std::move(HornQueue.front());
    HornQueue.pop_front();
    Events().Fire(this, ChatHornPushEventArgs::Create(std::move(info)));
    BeginTickTask();
}

// ---- The server's lines

void ClientChat::OnChatResponse(const Network::GameMsg_S2C_ChatRes& msg) {
    PATCHABLE(ClientChat::OnChatResponse, msg);
    if (ChatFriends::IsInBlackList(msg.m_aSendPlayerInfo.m_nRoleID)) return;
    auto info = std::make_shared<ChatInfo>();
    info->Channel = GetShowTag(msg.m_nChannel);
    info->BubbleID = msg.m_nChatBubble;
    info->ColorID = msg.m_nTextColor;
    info->EmojiID = msg.m_nEmojiID;
    info->FlagType = static_cast<EChatFlag>(msg.m_nChatFlag);
    info->IsVoice = msg.m_bVoiceChat;
    info->sender = msg.m_aSendPlayerInfo;
    info->Content = msg.m_strText;
    info->time = LocalRole::ServerTime();

    if (static_cast<EChatChannel>(msg.m_nChannel) == EChatChannel::Private) {
        // A stranger's line is dropped before the refresh below, so no window hears of it.
        if (SettingRefusesStrangers() && !ChatFriends::IsFriend(msg.m_aSendPlayerInfo.m_nRoleID)) return;
        AddWhisperInfoByOther(info, msg.m_aSendPlayerInfo, true);
    } else {
        AddInfoByServerChannel(msg.m_nChannel, info, 0);
    }
    Events().Fire(this, ChatRefreshEventArgs::Create(info));
}

// Channel 5 queues the line and then fires the marquee event, in that sequence, so that a listener
// already finds the line in the queue. Another channel fires a refresh instead.
void ClientChat::OnSystemAnnounce(const Network::GameMsg_S2C_Chat_Announce& msg) {
    PATCHABLE(ClientChat::OnSystemAnnounce, msg);
    auto info = std::make_shared<ChatInfo>();
    info->Channel = GetShowTag(msg.m_nChannel);
    info->Content = Utility::ParsingMsgCode(msg.m_strText);
    info->time = LocalRole::ServerTime();
    AddInfoByServerChannel(msg.m_nChannel, info, 0);
    if (static_cast<EChatChannel>(msg.m_nChannel) == EChatChannel::Admin) {
        Events().FireNow(this, ShowMarqueeEventArgs::Create());
        return;
    }
    // Set after filing, so the lists were chosen by the channel that the server sent, while the
    // refresh carries a system line.
    info->Channel = EChatShowTag::System;
    Events().FireNow(this, ChatRefreshEventArgs::Create(info));
}

void ClientChat::OnSendPrivateChatMsg(const Network::GameMsg_S2C_Chat_Private2Self& msg) {
    PATCHABLE(ClientChat::OnSendPrivateChatMsg, msg);
    auto info = std::make_shared<ChatInfo>();
    info->Channel = EChatShowTag::Private;
    info->sender = Clients().CPlayer().Looks().GetSelfPlayerBaseInfo();
    info->IsVoice = msg.m_bVoiceChat;
    info->Content = msg.m_strText;
    // Stamped now, so that it sorts where it was said.
    info->time = LocalRole::ServerTime();
    AddWhisperInfoByOther(info, msg.m_aReceiverPlayerInfo, true);
    Events().FireNow(this, ChatRefreshEventArgs::Create(info));
}

// ---- Rooms and clubs

void ClientChat::OnSceneChange() {
    PATCHABLE(ClientChat::OnSceneChange);
    // Lines of the old room go, and so does the mixed list. The lists of `World`, `Guild`, horns
    // and system lines stay.
    ClearChannelInfo(EChatShowTag::Total);
    ClearChannelInfo(EChatShowTag::Current);
    ChatServiceLink::JoinInCurrentChannel();
    // Under the room's loading screen, for the lines that come while the player is in it.
    ReadyForLines();
}

// The club tells of the player's own membership only, whoever ended it: expelling somebody else keeps the channel.
void ClientChat::ObserveDanceClubEvent() {
    PATCHABLE(ClientChat::ObserveDanceClubEvent);
    Events().Subscribe<OnJoinDanceTroupeSuccessEventArgs>(Bind(this, &ClientChat::OnJoinGuild));
    Events().Subscribe<NotifyDismissEventArgs>(Bind(this, &ClientChat::OnLeaveGuild));
}

void ClientChat::UnobserveDanceClubEvent() {
    PATCHABLE(ClientChat::UnobserveDanceClubEvent);
    Events().Unsubscribe<OnJoinDanceTroupeSuccessEventArgs>(Bind(this, &ClientChat::OnJoinGuild));
    Events().Unsubscribe<NotifyDismissEventArgs>(Bind(this, &ClientChat::OnLeaveGuild));
}

void ClientChat::OnJoinGuild() {
    PATCHABLE(ClientChat::OnJoinGuild);
    if (!ClubView::InClub()) return;
    ChatServiceLink::JoinGuildChannel(ClubView::OwnClubID());
}

void ClientChat::OnLeaveGuild() {
    PATCHABLE(ClientChat::OnLeaveGuild);
    ChatServiceLink::LeaveGuildChannel();
}

// ---- Sending

void ClientChat::SendChatContent(const std::string& content, EChatFlag flag, bool isVoice) {
    PATCHABLE(ClientChat::SendChatContent, content, flag, isVoice);
    SendChatContent(content, std::nullopt, CurrentSelectChannel, isVoice, flag, 0);
}

void ClientChat::SendChatContent(const std::string& content, EChatShowTag tag, EChatFlag flag, bool isVoice) {
    PATCHABLE(ClientChat::SendChatContent, content, tag, flag, isVoice);
    SendChatContent(content, std::nullopt, tag, isVoice, flag, 0);
}

// Checks, then picks the way out. Horns and, while `GMOpen` is set, "//" lines go to the game
// server past the interval and repeat rules, though not past the blank and mute checks. The rest
// goes to the messaging service when `UsingSDK` is set, and otherwise to the game server.
void ClientChat::SendChatContent(const std::string& content, const std::optional<PlayerBaseInfo>& receiver,
                                 EChatShowTag tag, bool isVoice, EChatFlag flag, uint8_t emojiID) {
    PATCHABLE(ClientChat::SendChatContent, content, receiver, tag, isVoice, flag, emojiID);
    ReceiverRole = receiver;
    if (IsBlank(content)) {
        UIMessageMgr::ShowMessageTips(Localize("发送内容不能为空"));
        return;
    }
    if (m_isShutUp) {
        UIMessageMgr::ShowMessageTips(Localize("您已被禁言，请") + GetLeftShutUpTime());
        return;
    }
    std::string text = content;
    // `CalcStickerSize` skips line feeds, so without this two words on separate lines would run
    // together.
    std::ranges::replace(text, '\n', ' ');

    Network::GameMsg_C2S_Chat msg;
    msg.m_nSenderRoleID = SelfRoleID();
    msg.m_nReceiverRoleID = receiver ? receiver->m_nRoleID : 0;
    msg.m_nChatFlag = static_cast<uint8_t>(flag);
    msg.m_strText = text;
    msg.m_bIsVoice = isVoice;
    msg.m_nChannel = flag != EChatFlag::None ? static_cast<uint8_t>(EChatChannel::Horn) : static_cast<uint8_t>(tag);
    msg.m_nEmojiID = emojiID;

    if (flag != EChatFlag::None || (GMOpen && text.starts_with("//"))) {
        Net().SendMsgChat(msg);
        return;
    }
    if (ChannelLimitInfo* limit = GetChannelLimitInfo(tag)) {
        // Counted before the check, so an offer that the interval refuses still counts as a
        // repeat. Private lines have no record and skip both rules.
        limit->SetContent(text);
        if (!CanSendContent(tag, *limit)) return;
    }
    LastSentContent = text;
    if (!UsingSDK) {
        Net().SendMsgChat(msg);
        return;
    }
    const int32_t chatType =
        receiver ? static_cast<int32_t>(IMChatType::Private) : static_cast<int32_t>(IMChatType::Room);
    const auto receiverID = receiver ? std::optional(std::to_string(receiver->m_nRoleID)) : std::nullopt;
    if (!ChatServiceLink::SendMessage(text, LocalRole::ServerTime(), tag, receiverID, chatType))
        UIMessageMgr::ShowMessageTips(Localize("发送失败，请稍后再试"));
}

void ClientChat::SendChatLocal(const std::string& content, EChatFlag flag, bool isVoice) {
    PATCHABLE(ClientChat::SendChatLocal, content, flag, isVoice);
    auto info = std::make_shared<ChatInfo>();
    info->Channel = CurrentSelectChannel;
    info->Content = content;
    info->FlagType = flag;
    info->IsVoice = isVoice;
    info->time = LocalRole::ServerTime();
    OnChatResponseTest(info, "");
}

// ---- Limits

bool ClientChat::HasSpeakLimit(EChatShowTag tag, int32_t& seconds) const {
    // A tab without an entry is reported as limited with 0 seconds, whereas an entry of 0 or less
    // means no limit. `IsPeriodVerify` treats them differently: it still compares and stamps the
    // time for the first, and returns before that for the second.
    PATCHABLE(ClientChat::HasSpeakLimit, tag, seconds);
    const auto entry = ChannelSpeak.find(tag);
    if (entry == ChannelSpeak.end()) {
        seconds = 0;
        return true;
    }
    seconds = entry->second;
    return seconds > 0;
}

// Makes the record on first use and stamps its tab. Null for `Private`, so callers must test the
// result.
ChannelLimitInfo* ClientChat::GetChannelLimitInfo(EChatShowTag tag) {
    PATCHABLE(ClientChat::GetChannelLimitInfo, tag);
    if (tag == EChatShowTag::Private) return nullptr;
    auto [entry, made] = m_channelLimitInfo.try_emplace(tag);
    if (made) entry->second.Channel = tag;
    return &entry->second;
}

// The interval comes first: a line offered too early is refused without a look at the repeat
// count. Its tip becomes a system line, while the tip of the mute is only shown.
bool ClientChat::CanSendContent(EChatShowTag tag, ChannelLimitInfo& limit) {
    PATCHABLE(ClientChat::CanSendContent, tag, limit);
    std::string tip;
    if (!IsPeriodVerify(tag, tip, limit)) {
        AddClientSystemTips(tip);
        return false;
    }
    if (NeedShutUp(limit)) {
        UIMessageMgr::ShowMessageTips(Localize(SendChatSpeakLimit));
        return false;
    }
    return true;
}

// On a pass the time moves to now; a refusal leaves it, so trying again early does not lengthen
// the wait.
bool ClientChat::IsPeriodVerify(EChatShowTag tag, std::string& tip, ChannelLimitInfo& limit) const {
    PATCHABLE(ClientChat::IsPeriodVerify, tag, tip, limit);
    int32_t interval = 0;
    if (!HasSpeakLimit(tag, interval)) return true;
    const DateTime now = ChatNow();
    const double elapsed = (now - limit.Time).TotalSeconds();
    if (elapsed > interval) {
        limit.Time = now;
        return true;
    }
    const double left = interval - elapsed;
    // A rest under one second is rounded to a whole number: after 1.4 of 3 seconds the tip says
    // 1.6, after 2.2 seconds it says 1.
    const std::string leftText = left < 1 ? fmt::format("{:.0f}", left) : fmt::format("{:.1f}", left);
    tip = Utility::Text::FormatLocalized("{0}频道发言间隔为{1}，请{2}秒后再试", GetChannelName(tag),
                                         std::to_string(interval), leftText);
    return false;
}

// Below the first bound nothing happens. From it on each offer brings the warning, and the line
// still goes out; at the second bound the mute follows the warning and the line is held back.
bool ClientChat::NeedShutUp(ChannelLimitInfo& limit) {
    PATCHABLE(ClientChat::NeedShutUp, limit);
    if (limit.DuplicateContentCounter < RemindContentDuplicateCount) return false;
    UIMessageMgr::ShowMessageTips(Localize("发送相同内容超过5次会被禁言30分钟哦"));
    if (limit.DuplicateContentCounter < MaxContentDuplicateCount) return false;
    StartShutUp(limit);
    return true;
}

void ClientChat::StartShutUp(ChannelLimitInfo& limit) {
    PATCHABLE(ClientChat::StartShutUp, limit);
    limit.SetShutUp(true);
    m_isShutUp = true;
    // The end and the full time left are set before the routine starts, because the routine reads
    // the end, and `GetLeftShutUpTime` may be asked before the routine's first update.
    ShutUpTimeStart = ChatNow();
    ShutUpTimeEnd = ShutUpTimeStart + ShutUpTimeSpan;
    ShutUpTimeLeft = ShutUpTimeSpan;
    m_shutUpTick.Stop();
    m_shutUpTick = AppCoroutine::Coroutine().StartRoutine(TickCheckSpeakLimit(limit.Channel));
}

void ClientChat::StopShutUp() {
    PATCHABLE(ClientChat::StopShutUp);
    m_shutUpTick.Stop();
    // The routine is stopped in any case, but the flags are cleared only when a mute is on. The
    // routine frees just the tab it was started for; this frees the records of all tabs.
    if (!m_isShutUp) return;
    m_isShutUp = false;
    for (auto& [tag, limit] : m_channelLimitInfo) limit.SetShutUp(false);
}

// While a second or more is left, a turn waits 3 seconds, updates the time left and waits 3 more,
// so `ShutUpTimeLeft` is refreshed about once in 6 seconds.
Routine ClientChat::TickCheckSpeakLimit(EChatShowTag tag) {
    PATCHABLE_ROUTINE(ClientChat::TickCheckSpeakLimit, tag);
    while (true) {
        if ((ShutUpTimeEnd - ChatNow()).TotalSeconds() - 1 >= 0) co_await Seconds(kShutUpTickWait);
        ShutUpTimeLeft = ShutUpTimeEnd - ChatNow();
        // The cast cuts toward zero, so half a second past the end still counts as 0; the mute
        // ends once a full second has gone by.
        if (static_cast<int64_t>(ShutUpTimeLeft.TotalSeconds()) < 0) {
            m_isShutUp = false;
            if (ChannelLimitInfo* limit = GetChannelLimitInfo(tag)) limit->SetShutUp(false);
            co_return;
        }
        co_await Seconds(kShutUpTickWait);
    }
}

std::string ClientChat::GetLeftShutUpTime() const {
    PATCHABLE(ClientChat::GetLeftShutUpTime);
    // Whole minutes of the value last stored: 29 minutes 57 seconds gives 29. In the last minute
    // the text is empty, and the mute tip goes without a time.
    const int minutes = static_cast<int>(std::floor(ShutUpTimeLeft.TotalMinutes()));
    if (minutes <= 0) return "";
    return Utility::Text::FormatLocalized("{0}分", std::to_string(minutes));
}

// ---- Showing a line

std::string ClientChat::MergeContent(ChatInfo& info, Engine::Label& label, std::vector<StickerInfo>& stickers,
                                     bool isMainScreen) {
    PATCHABLE(ClientChat::MergeContent, info, label, stickers, isMainScreen);
    // Both buffers are members used again for each line, and the layout functions only append to
    // the result, so they must start empty. `SB` gets the text to lay out, `RetSB` what the label
    // shows.
    SB.clear();
    RetSB.clear();
    stickers.clear();
    CheckContent(isMainScreen, info);
    if (info.IsVoice) {
        ChatCommonDef::CalcVoiceMgsSize(info, RetSB);
    } else {
        ChatCommonDef::CalcStickerSize(label, SB, stickers, RetSB, isMainScreen ? kMainScreenRegion : kWindowRegion);
    }
    label.SetText(RetSB);
    return RetSB;
}

void ClientChat::CheckContent(bool isMainScreen, ChatInfo& info) {
    PATCHABLE(ClientChat::CheckContent, isMainScreen, info);
    if (!IsAdminChannel(info.Channel)) {
        std::string word;
        Config_t_sensitive::Instance()->IsContainSensitiveWords(info.Content, word);
    }
    if (isMainScreen) {
        SB += ": ";
        SB += Utility::Text::GetStringByLength(info.Content, kMainScreenContentWidth);
    } else {
        SB += info.Content;
    }
}

// Puts line feeds into `SB` about every 30 bytes, but only where punctuation stands close by. A
// text of up to 30 bytes is left as it is; in one of 70 bytes the places looked at are 30 and 61.
void ClientChat::CheckContentWarp() {
    PATCHABLE(ClientChat::CheckContentWarp);
    if (SB.size() <= kWarpColumns) return;
    const size_t length = SB.size();
    const size_t lines = (length + kWarpColumns - 1) / kWarpColumns;
    for (size_t i = 0; i < lines && (i + 1) * kWarpColumns < length; ++i) {
        // The step is 31, one more than the columns, which leaves room for a line feed put in by
        // the turn before.
        const size_t k = kWarpColumns + (kWarpColumns + 1) * i;
        if (k >= SB.size()) break;
        if (IsPunctuation(SB[k])) {
            // Goes after the mark, so that the next line does not begin with it.
            SB.insert(k + 1, 1, '\n');
            continue;
        }
        if (k + 2 >= SB.size()) break;
        if (IsPunctuation(SB[k + 1]) || IsPunctuation(SB[k + 2]) || IsPunctuation(SB[k - 1])) SB.insert(k, 1, '\n');
    }
}

}  // namespace Modules::Client
