// The messaging service's messages, the private conversations with their unread counts and history, and voice.
#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/settings/SettingManager.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "features/chat/ChatEvents.h"
#include "features/chat/ChatFriends.h"
#include "features/chat/ChatServiceLink.h"
#include "features/chat/ClientChat.h"
#include "features/login/ClientLogin.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {
namespace {

using Json = nlohmann::json;

std::optional<uint32_t> ParseRoleID(std::string_view text) {
    uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

std::optional<uint32_t> RoleIDOf(const std::string& imID) {
    return ParseRoleID(ChatServiceLink::GameIDOf(imID));
}

/// Throws `Json::exception` for a missing key or a value of another kind or out of range.
template <class T>
T Read(const Json& object, const char* key) {
    const Json& value = object.at(key);
    if constexpr (std::is_same_v<T, bool>) {
        return value.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.get<std::string>();
    } else {
        if (!value.is_number_integer())
            throw Json::type_error::create(302, std::string(key) + " is not a whole number", &value);
        if (value.is_number_unsigned()) {
            const auto number = value.get<uint64_t>();
            if (number > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                throw Json::out_of_range::create(406, std::string(key) + " is out of range", &value);
            return static_cast<T>(number);
        }
        const auto number = value.get<int64_t>();
        if (number < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            (number > 0 && static_cast<uint64_t>(number) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
            throw Json::out_of_range::create(406, std::string(key) + " is out of range", &value);
        return static_cast<T>(number);
    }
}

EChatShowTag ReadTab(const Json& line) {
    const Json& value = line.at("Channel");
    if (value.is_string()) {
        if (const auto tag = ParseEnum<EChatShowTag>(value.get<std::string>())) return *tag;
        throw Json::type_error::create(302, "Channel names no tab", &value);
    }
    const auto number = Read<int32_t>(line, "Channel");
    if (number < 0 || number >= static_cast<int32_t>(EChatShowTag::Max))
        throw Json::out_of_range::create(406, "Channel names no tab", &value);
    return static_cast<EChatShowTag>(number);
}

PlayerBaseInfo ReadSender(const Json& sender) {
    PlayerBaseInfo player;
    player.m_nRoleID = Read<uint32_t>(sender, "m_nRoleID");
    player.m_nSex = static_cast<SexType>(Read<uint8_t>(sender, "m_nSex"));
    player.m_nVIPLevel = Read<uint8_t>(sender, "m_nVIPLevel");
    player.m_nLevel = Read<uint16_t>(sender, "m_nLevel");
    player.m_nNameColor = Read<uint8_t>(sender, "m_nNameColor");
    player.m_nHeadPhoto = Read<uint8_t>(sender, "m_nHeadPhoto");
    player.m_nHeadFrame = Read<uint32_t>(sender, "m_nHeadFrame");
    player.m_strRoleName = Read<std::string>(sender, "m_strRoleName");
    return player;
}

bool SettingRefusesStrangers() {
    return SettingManager::Instance().IsRefuseStrangerPrivateChat();
}

/// Whether the tab that the sender wrote is the channel the message came by: a private message is a private line,
/// and a room message belongs to the tab whose channel carried it. A line that claims another tab, or to be a system
/// or horn line, is a forgery.
bool ArrivedOnItsTab(const IMMessage& message, EChatShowTag tab) {
    if (message.chatType == IMChatType::Private) return tab == EChatShowTag::Private;
    if (tab == EChatShowTag::Private || tab == EChatShowTag::System || tab == EChatShowTag::Horn) return false;
    return ChatServiceLink::GetChannelID(tab) == message.receiverId;
}

bool IsSameLine(const ChatInfo& a, const ChatInfo& b) {
    const uint32_t senderA = a.sender ? a.sender->m_nRoleID : 0;
    const uint32_t senderB = b.sender ? b.sender->m_nRoleID : 0;
    return senderA == senderB && a.time == b.time && a.Content == b.Content && a.IsVoice == b.IsVoice;
}

}  // namespace

void ClientChat::StartVoiceMessage(EChatShowTag tag, int32_t chatType, const std::string& target) {
    PATCHABLE(ClientChat::StartVoiceMessage, tag, chatType, target);
}

void ClientChat::InitWhisperData() {
    PATCHABLE(ClientChat::InitWhisperData);
    m_whisperChatInfoMapping.clear();
}

// ---- The player's own messages on their way

void ClientChat::AddTemp(const IMMessage& message) {
    PATCHABLE(ClientChat::AddTemp, message);
    TempQueue.insert_or_assign(message.requestId, PendingMessage{message, ReceiverRole});
}

void ClientChat::ChangeInfoState(uint64_t requestID) {
    PATCHABLE(ClientChat::ChangeInfoState, requestID);
    const auto pending = TempQueue.find(requestID);
    if (pending == TempQueue.end()) return;
    const PendingMessage confirmed = pending->second;
    TempQueue.erase(requestID);
    m_confirmedPartner = confirmed.partner;
    Add(confirmed.message);
    m_confirmedPartner.reset();
}

void ClientChat::FailTemp(uint64_t requestID) {
    PATCHABLE(ClientChat::FailTemp, requestID);
    if (TempQueue.erase(requestID) == 0) return;
    UI::UIMessageMgr::ShowMessageTips(Localize("发送失败，请稍后再试"));
}

void ClientChat::CancelTemp(uint64_t requestID) {
    PATCHABLE(ClientChat::CancelTemp, requestID);
    TempQueue.erase(requestID);
}

void ClientChat::UpdateVoiceMessage(uint64_t requestID, int32_t duration) {
    PATCHABLE(ClientChat::UpdateVoiceMessage, requestID, duration);
    auto pending = TempQueue.find(requestID);
    if (pending == TempQueue.end() || pending->second.message.bodyKind != IMBodyKind::Voice) return;
    pending.value().message.duration = duration;
}

// ---- Received messages

void ClientChat::Add(const IMMessage& message) {
    PATCHABLE(ClientChat::Add, message);
    if (!Clients().CLogin().IsLogined()) return;
    if (message.bodyKind == IMBodyKind::Voice) {
        if (OnMessageVoiceAdd) OnMessageVoiceAdd(message);
    } else if (message.bodyKind == IMBodyKind::Text) {
        if (OnMessageInfoAdd) OnMessageInfoAdd(message);
    } else {
        return;
    }
    if (const ChatInfoPtr info = OnGetPlayerInfo(message, false)) OnChatResponseTest(info, message.receiverId);
}

ChatInfoPtr ClientChat::OnGetPlayerInfo(const IMMessage& message, bool isHistory) const {
    PATCHABLE(ClientChat::OnGetPlayerInfo, message, isHistory);
    if (message.bodyKind != IMBodyKind::Text && message.bodyKind != IMBodyKind::Voice) return nullptr;
    const bool isVoice = message.bodyKind == IMBodyKind::Voice;
    if (message.attachment.empty()) return nullptr;
    const Json attachment = Json::parse(message.attachment, nullptr, false);
    if (!attachment.is_object() || !attachment.contains("data")) return nullptr;
    const Json& data = attachment["data"];
    if (!data.is_array() || data.size() < 2 || !data[0].is_object() || !data[1].is_object()) return nullptr;
    const Json& senderObject = data[0];
    const Json& line = data[1];
    const char* where = isVoice ? "=== [OnGetPlayerInfo(VoiceMessage)] === Oops! Got Any Error! "
                                : "=== [OnGetPlayerInfo(TextMessage)] === Oops! Got Any Error! ";

    auto info = std::make_shared<ChatInfo>();
    info->FlagType = EChatFlag::None;
    info->IsHistory = isHistory;
    info->RequestID = message.requestId;
    info->IsVoice = isVoice;
    if (isVoice) {
        info->VoiceDuration = static_cast<uint32_t>(std::max(message.duration, 0));
    } else {
        info->Content = message.content;
    }

    // A line says who sent it and on which tab, or it is dropped: a sender that does not match the service's, or a
    // tab other than the channel it came by, would let anybody speak as somebody else.
    try {
        info->Channel = ReadTab(line);
        info->sender = ReadSender(senderObject);
    } catch (const Json::exception& error) {
        Log::Error("{}{}", where, error.what());
        return nullptr;
    }
    if (info->sender->m_nRoleID == 0 || RoleIDOf(message.senderId) != info->sender->m_nRoleID) return nullptr;
    if (!ArrivedOnItsTab(message, info->Channel)) return nullptr;

    try {
        info->BubbleID = Read<uint8_t>(line, "BubbleID");
        info->HideVip = Read<bool>(line, "HideVip");
        info->ColorID = Read<uint8_t>(line, "ColorID");
        if (!isVoice) info->EmojiID = Read<uint8_t>(line, "EmojiID");
        info->time = Read<int32_t>(line, "time");
        if (isVoice) {
            info->Content =
                line.contains("Content") && line["Content"].is_string() ? line["Content"].get<std::string>() : "";
        }
    } catch (const Json::exception& error) {
        Log::Error("{}{}", where, error.what());
    }
    if (LocalRole::IsSelf(info->sender->m_nRoleID)) {
        try {
            info->RequestID = Read<uint64_t>(line, "RequestID");
        } catch (const Json::exception&) {
            info->RequestID = message.requestId;
        }
    }
    return info;
}

void ClientChat::Convert2ChatInfo(const IMMessage& message, const Action<const ChatInfoPtr&>& callback) const {
    PATCHABLE(ClientChat::Convert2ChatInfo, message, callback);
    if (!callback) return;
    callback(OnGetPlayerInfo(message, false));
}

void ClientChat::OnChatResponseTest(const ChatInfoPtr& info, const std::string& receiverID) {
    PATCHABLE(ClientChat::OnChatResponseTest, info, receiverID);
    if (info->sender && ChatFriends::IsInBlackList(info->sender->m_nRoleID)) return;
    if (info->Channel == EChatShowTag::Private) {
        const std::optional<uint32_t> receiver = RoleIDOf(receiverID);
        if (!receiver) return;
        if (info->IsSelf(SelfRoleID())) {
            AddWhisperInfoBySelf(info, *receiver);
        } else {
            if (SettingRefusesStrangers() && !ChatFriends::IsFriend(info->sender->m_nRoleID)) return;
            AddWhisperInfoByOther(info, *info->sender, true);
        }
    } else {
        AddInfo(info->Channel, info, 0);
    }
    Events().Fire(this, ChatRefreshEventArgs::Create(info));
}

// ---- Conversations

void ClientChat::AddWhisperInfoBySelf(const ChatInfoPtr& info, uint32_t partnerID) {
    PATCHABLE(ClientChat::AddWhisperInfoBySelf, info, partnerID);
    if (const auto whisper = m_whisperChatInfoMapping.find(partnerID); whisper != m_whisperChatInfoMapping.end()) {
        AddToTotal(info);
        whisper->second->AddInfo(info);
        return;
    }
    // The partner was kept with the pending message, as the player may have turned to somebody else since.
    std::optional<PlayerBaseInfo> partner = m_confirmedPartner ? m_confirmedPartner : ReceiverRole;
    if (!partner || partner->m_nRoleID != partnerID) partner = ChatFriends::FriendData(partnerID);
    if (!partner || partner->m_nRoleID != partnerID) return;
    AddWhisperInfoByOther(info, *partner, false);
    if (ReceiverRole && ReceiverRole->m_nRoleID == partnerID) ReceiverRole.reset();
}

void ClientChat::AddWhisperInfoByOther(const ChatInfoPtr& info, const PlayerBaseInfo& partner, bool unread) {
    PATCHABLE(ClientChat::AddWhisperInfoByOther, info, partner, unread);
    if (!ChatChannelMap) return;
    AddToTotal(info);
    if (const auto whisper = m_whisperChatInfoMapping.find(partner.m_nRoleID);
        whisper != m_whisperChatInfoMapping.end()) {
        whisper->second->AddInfo(info);
    } else {
        // The line starts the conversation, whatever the history brings.
        auto whisperInfo = std::make_shared<WhisperChatInfo>(partner);
        whisperInfo->AddInfo(info);
        m_whisperChatInfoMapping.insert_or_assign(partner.m_nRoleID, std::move(whisperInfo));
        if (ChatFriends::IsFriend(partner.m_nRoleID)) LoadTargetHistory(partner.m_nRoleID);
    }
    if (unread && !info->IsSelf(SelfRoleID())) FreshUnreadData(partner.m_nRoleID);
}

const OrderedMap<uint32_t, WhisperChatInfoPtr>& ClientChat::WhisperChatInfoMapping() const {
    SCRIPT_CALLABLE(ClientChat::WhisperChatInfoMapping);
    return m_whisperChatInfoMapping;
}

WhisperChatInfoPtr ClientChat::GetWhisperInfoByID(uint32_t roleID) const {
    PATCHABLE(ClientChat::GetWhisperInfoByID, roleID);
    if (roleID == 0) return m_whisperChatInfoMapping.empty() ? nullptr : m_whisperChatInfoMapping.begin()->second;
    const auto whisper = m_whisperChatInfoMapping.find(roleID);
    return whisper == m_whisperChatInfoMapping.end() ? nullptr : whisper->second;
}

void ClientChat::LoadTargetHistory(uint32_t roleID) {
    PATCHABLE(ClientChat::LoadTargetHistory, roleID);
    if (std::ranges::count(getHistoryList, roleID) != 0) return;
    getHistoryList.push_back(roleID);
    ChatServiceLink::GetWhisperHistory(std::to_string(roleID));
}

void ClientChat::AddHistory(const std::vector<IMMessage>& messages, const std::string& targetID) {
    PATCHABLE(ClientChat::AddHistory, messages, targetID);
    if (messages.empty()) {
        if (const auto target = RoleIDOf(targetID)) std::erase(getHistoryList, *target);
        return;
    }
    std::optional<uint32_t> partner = RoleIDOf(messages.front().receiverId);
    if (partner && *partner == SelfRoleID()) partner = RoleIDOf(messages.front().senderId);
    if (!partner) return;
    AddHistoryWhisperInfo(messages, *partner);
}

void ClientChat::AddHistoryWhisperInfo(const std::vector<IMMessage>& messages, uint32_t partnerID) {
    PATCHABLE(ClientChat::AddHistoryWhisperInfo, messages, partnerID);
    ChatInfoList history;
    for (const IMMessage& message : messages) {
        if (ChatInfoPtr info = OnGetPlayerInfo(message, true)) history.push_back(std::move(info));
    }
    if (const auto whisper = m_whisperChatInfoMapping.find(partnerID); whisper != m_whisperChatInfoMapping.end()) {
        // Lines that the conversation holds already are not taken twice.
        ChatInfoList& lines = whisper->second->ChatList;
        ChatInfoList merged;
        for (const ChatInfoPtr& old : history) {
            const bool held =
                std::ranges::any_of(lines, [&](const ChatInfoPtr& line) { return IsSameLine(*line, *old); });
            if (!held) merged.push_back(old);
        }
        merged.insert(merged.end(), lines.begin(), lines.end());
        lines = std::move(merged);
        whisper->second->SortChatListByTime();
        if (lines.size() > ChatCommonDef::ChatChannelMaxLine)
            lines.erase(lines.begin(), lines.end() - ChatCommonDef::ChatChannelMaxLine);
    } else if (const auto data = ChatFriends::FriendData(partnerID)) {
        auto whisperInfo = std::make_shared<WhisperChatInfo>(*data);
        for (ChatInfoPtr& line : history) whisperInfo->AddInfo(std::move(line));
        m_whisperChatInfoMapping.insert_or_assign(partnerID, std::move(whisperInfo));
    }
    Events().FireNow(this, ChatRefreshEventArgs::Create());
}

// ---- Unread counts

void ClientChat::CleanUnreadMap(uint32_t roleID) {
    PATCHABLE(ClientChat::CleanUnreadMap, roleID);
    Unread.insert_or_assign(roleID, 0);
}

int32_t ClientChat::FreshUnreadData(uint32_t roleID) {
    PATCHABLE(ClientChat::FreshUnreadData, roleID);
    const auto count = Unread.find(roleID);
    const int32_t fresh = (count == Unread.end() ? 0 : count->second) + 1;
    Unread.insert_or_assign(roleID, fresh);
    return fresh;
}

int32_t ClientChat::GetAllUnreadCount() const {
    PATCHABLE(ClientChat::GetAllUnreadCount);
    int32_t sum = 0;
    for (const auto& [roleID, count] : Unread) sum += count;
    return sum;
}

int32_t ClientChat::GetAllUnreadCount(bool friends) const {
    PATCHABLE(ClientChat::GetAllUnreadCount, friends);
    int32_t partners = 0;
    for (const auto& [roleID, count] : Unread) {
        if (count >= 1 && ChatFriends::IsFriend(roleID) == friends) ++partners;
    }
    return partners;
}

int32_t ClientChat::GetUnreadCount(bool friends) const {
    PATCHABLE(ClientChat::GetUnreadCount, friends);
    int32_t sum = 0;
    for (const auto& [roleID, count] : Unread) {
        if (ChatFriends::IsFriend(roleID) == friends) sum += count;
    }
    return sum;
}

bool ClientChat::HasUnreadMsg() const {
    PATCHABLE(ClientChat::HasUnreadMsg);
    return std::ranges::any_of(Unread, [](const auto& entry) { return entry.second > 0; });
}

bool ClientChat::HasUnread(uint32_t roleID) const {
    PATCHABLE(ClientChat::HasUnread, roleID);
    const auto count = Unread.find(roleID);
    return count != Unread.end() && count->second > 0;
}

std::optional<PlayerBaseInfo> ClientChat::GetUnreadOne() const {
    PATCHABLE(ClientChat::GetUnreadOne);
    for (const auto& [roleID, count] : Unread) {
        if (count < 1) continue;
        if (const WhisperChatInfoPtr whisper = GetWhisperInfoByID(roleID)) return whisper->Target;
    }
    return std::nullopt;
}

// ---- Voice

void ClientChat::SendVoice(const std::optional<PlayerBaseInfo>& receiver) {
    PATCHABLE(ClientChat::SendVoice, receiver);
    if (receiver) {
        ReceiverRole = receiver;
        ChatServiceLink::OnHoldVoice(LocalRole::ServerTime(), CurrentSelectChannel,
                                     static_cast<int32_t>(IMChatType::Private), std::to_string(receiver->m_nRoleID));
        return;
    }
    ChatServiceLink::OnHoldVoice(LocalRole::ServerTime(), CurrentSelectChannel, static_cast<int32_t>(IMChatType::Room),
                                 std::nullopt);
}

void ClientChat::PlayVoice(uint64_t requestID, Action<bool> callback) {
    PATCHABLE(ClientChat::PlayVoice, requestID, callback);
    ChatServiceLink::GetAudioByRequestID(requestID, Bind(this, [this, callback](const std::string& path) {
                                             if (callback) callback(ChatServiceLink::IsPlaying());
                                             OnGetVoiceComplete(path);
                                         }));
}

void ClientChat::OnGetVoiceComplete(const std::string& path) {
    PATCHABLE(ClientChat::OnGetVoiceComplete, path);
    if (ChatServiceLink::IsPlaying()) {
        ChatServiceLink::StopPlayAudio();
        ResetAudioVolume();
        return;
    }
    MakeAudioSilence();
    ChatServiceLink::PlayAudio(path);
}

void ClientChat::MakeAudioSilence() {
    PATCHABLE(ClientChat::MakeAudioSilence);
    if (volume != 0) return;
    AudioManager& audio = AudioManager::Instance();
    volume = audio.GetBGMVolumeRatio();
    audio.SetBGMVolumeRatio(0);
}

void ClientChat::ResetAudioVolume() {
    PATCHABLE(ClientChat::ResetAudioVolume);
    if (volume == 0) return;
    AudioManager::Instance().SetBGMVolumeRatio(volume);
    volume = 0;
}

}  // namespace Modules::Client
