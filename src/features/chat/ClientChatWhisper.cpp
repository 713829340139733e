// The messaging service's messages, the private conversations with their unread counts and history, and voice.
#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <limits>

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

// Takes the text only if all of it is a number that fits in uint32_t. "120" gives 120, while "12a"
// stops early, "-1" has no unsigned reading, and "4294967296" is one too large, so each of these
// gives nullopt.
std::optional<uint32_t> ParseRoleID(std::string_view text) {
    uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

std::optional<uint32_t> RoleIDOf(const std::string& imID) {
    return ParseRoleID(ChatServiceLink::GameIDOf(imID));
}

using Kind = AttachmentValue::Kind;
using SenderKey = ChatAttachmentReader::SenderKey;
using LineKey = ChatAttachmentReader::LineKey;

/// False, with why in `error`. Only a value that cannot be taken writes the error.
bool Refuse(std::string& error, std::string_view why, std::string_view key) {
    error = fmt::format(fmt::runtime(why), key);
    return false;
}

/// A whole number that `T` holds.
template <class T>
bool TakeWhole(const AttachmentValue& value, std::string_view key, T& out, std::string& error) {
    if (value.kind == Kind::Missing) return Refuse(error, "key '{}' not found", key);
    if (value.kind != Kind::Whole) return Refuse(error, "{} is not a whole number", key);
    // The value lies in one of two fields: unsignedValue, which can only be too large, or
    // negative, which can only be too small. So one comparison is enough. For uint8_t, 255 passes,
    // 256 exceeds the maximum, and -1 is below the minimum of 0. On refusal `out` keeps what it
    // had.
    if (value.isUnsigned ? value.unsignedValue > static_cast<uint64_t>(std::numeric_limits<T>::max())
                         : value.negative < static_cast<int64_t>(std::numeric_limits<T>::min()))
        return Refuse(error, "{} is out of range", key);
    out = value.isUnsigned ? static_cast<T>(value.unsignedValue) : static_cast<T>(value.negative);
    return true;
}

bool TakeFlag(const AttachmentValue& value, std::string_view key, bool& out, std::string& error) {
    if (value.kind == Kind::Missing) return Refuse(error, "key '{}' not found", key);
    if (value.kind != Kind::Flag) return Refuse(error, "{} is not true or false", key);
    out = value.flag;
    return true;
}

bool TakeText(const AttachmentValue& value, std::string_view key, std::string& out, std::string& error) {
    if (value.kind == Kind::Missing) return Refuse(error, "key '{}' not found", key);
    if (value.kind != Kind::Text) return Refuse(error, "{} is not a text", key);
    // The text is unescaped straight into `out`, so the kind has to be checked first: a refused
    // value leaves the old text in place.
    ChatAttachmentReader::Unescape(value.text, out);
    return true;
}

/// A tab by its number or its name.
bool TakeTab(const AttachmentValue& value, std::string& scratch, EChatShowTag& out, std::string& error) {
    constexpr std::string_view kKey = "Channel";
    if (value.kind == Kind::Text) {
        // The name is unescaped into a buffer lent by the caller, which can be reused from line to
        // line instead of making a new string each time.
        ChatAttachmentReader::Unescape(value.text, scratch);
        const auto tag = ParseEnum<EChatShowTag>(scratch);
        if (!tag) return Refuse(error, "{} names no tab", kKey);
        out = *tag;
        return true;
    }
    int32_t number = 0;
    if (!TakeWhole(value, kKey, number, error)) return false;
    // A number is cast to the enum only within 0 up to, but not including, Max. That keeps values
    // without a tab out of the later comparisons.
    if (number < 0 || number >= static_cast<int32_t>(EChatShowTag::Max)) return Refuse(error, "{} names no tab", kKey);
    out = static_cast<EChatShowTag>(number);
    return true;
}

bool TakeSender(const ChatAttachmentReader& reader, PlayerBaseInfo& player, std::string& error) {
    uint8_t sex = 0;
    // The chain stops at the first value that cannot be taken, and `error` names that one. Fields
    // before it are already written, so a caller that gets false must not use the player.
    const bool isTaken = TakeWhole(reader.Sender(SenderKey::RoleID), "m_nRoleID", player.m_nRoleID, error) &&
                         TakeWhole(reader.Sender(SenderKey::Sex), "m_nSex", sex, error) &&
                         TakeWhole(reader.Sender(SenderKey::VIPLevel), "m_nVIPLevel", player.m_nVIPLevel, error) &&
                         TakeWhole(reader.Sender(SenderKey::Level), "m_nLevel", player.m_nLevel, error) &&
                         TakeWhole(reader.Sender(SenderKey::NameColor), "m_nNameColor", player.m_nNameColor, error) &&
                         TakeWhole(reader.Sender(SenderKey::HeadPhoto), "m_nHeadPhoto", player.m_nHeadPhoto, error) &&
                         TakeWhole(reader.Sender(SenderKey::HeadFrame), "m_nHeadFrame", player.m_nHeadFrame, error) &&
                         TakeText(reader.Sender(SenderKey::RoleName), "m_strRoleName", player.m_strRoleName, error);
    // The sex is read as a plain byte because TakeWhole needs a numeric type with limits. It is
    // assigned even after a failure, and is then 0 if it was not reached.
    player.m_nSex = static_cast<SexType>(sex);
    return isTaken;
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
    return ChatServiceLink::IsChannelOf(tab, message.receiverId);
}

// Compares what a live line and its copy from the history have in common. IsHistory and the
// request ID are left out, as they may differ between the two. A line without a sender counts as
// sender 0.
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
    // The receiver chosen at this moment is stored with the message, since ReceiverRole may change
    // before the confirmation comes. Adding the same request ID again replaces the earlier entry.
    TempQueue.insert_or_assign(message.requestId, PendingMessage{message, ReceiverRole});
}

void ClientChat::ChangeInfoState(uint64_t requestID) {
    PATCHABLE(ClientChat::ChangeInfoState, requestID);
    const auto pending = TempQueue.find(requestID);
    if (pending == TempQueue.end()) return;
    // A copy, because the erase below ends the life of the entry that `pending` points to. Erasing
    // before Add means that handlers called from Add no longer find the message among the pending
    // ones.
    const PendingMessage confirmed = pending->second;
    TempQueue.erase(requestID);
    // Set only for the length of the Add call, through which AddWhisperInfoBySelf reads it. Left
    // set, it would be tried as the partner for later lines that have nothing to do with this
    // message.
    m_confirmedPartner = confirmed.partner;
    Add(confirmed.message);
    m_confirmedPartner.reset();
}

void ClientChat::FailTemp(uint64_t requestID) {
    PATCHABLE(ClientChat::FailTemp, requestID);
    // An ID that was already confirmed, cancelled or never added erases nothing, so the player
    // sees the failure tip at most once for each pending message.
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
    // Only a voice message that is still pending takes the duration. It has to be set before
    // ChangeInfoState, which copies the message and turns its duration into the line's
    // VoiceDuration.
    if (pending == TempQueue.end() || pending->second.message.bodyKind != IMBodyKind::Voice) return;
    pending.value().message.duration = duration;
}

// ---- Received messages

void ClientChat::Add(const IMMessage& message) {
    PATCHABLE(ClientChat::Add, message);
    // Nothing is taken in while the player is logged out. Private lines depend on the player's own
    // role ID to tell sent from received.
    if (!Clients().CLogin().IsLogined()) return;
    if (message.bodyKind == IMBodyKind::Voice) {
        // The handlers get the service's message before its attachment is read, so a message they
        // are given may still be dropped below and never become a line.
        if (OnMessageVoiceAdd) OnMessageVoiceAdd(message);
    } else if (message.bodyKind == IMBodyKind::Text) {
        if (OnMessageInfoAdd) OnMessageInfoAdd(message);
    } else {
        return;
    }
    if (const ChatInfoPtr info = OnGetPlayerInfo(message, false)) OnChatResponseTest(info, message.receiverId);
}

// Turns a service message into a chat line, or gives nullptr if it cannot be trusted to say who
// spoke and where. Live messages and history both pass through here. The method is const, yet it
// works with the reader, text buffer and line pool that the object shares between calls, so it
// must not run on two threads at once.
ChatInfoPtr ClientChat::OnGetPlayerInfo(const IMMessage& message, bool isHistory) const {
    PATCHABLE(ClientChat::OnGetPlayerInfo, message, isHistory);
    if (message.bodyKind != IMBodyKind::Text && message.bodyKind != IMBodyKind::Voice) return nullptr;
    const bool isVoice = message.bodyKind == IMBodyKind::Voice;
    if (message.attachment.empty()) return nullptr;
    const ChatAttachmentReader& reader = m_attachmentReader;
    if (!m_attachmentReader.Read(message.attachment)) return nullptr;
    const char* where = isVoice ? "=== [OnGetPlayerInfo(VoiceMessage)] === Oops! Got Any Error! "
                                : "=== [OnGetPlayerInfo(TextMessage)] === Oops! Got Any Error! ";

    // A line dropped below goes back to the pool, since nothing else holds it.
    const ChatInfoPtr info = m_linePool.Take();
    info->FlagType = EChatFlag::None;
    info->IsHistory = isHistory;
    info->RequestID = message.requestId;
    info->IsVoice = isVoice;
    if (isVoice) {
        // A negative duration becomes 0 before the cast. Without that, -1 would turn into
        // 4294967295.
        info->VoiceDuration = static_cast<uint32_t>(std::max(message.duration, 0));
    } else {
        info->Content = message.content;
    }

    // A line says who sent it and on which tab, or it is dropped: a sender that does not match the service's, or a
    // tab other than the channel it came by, would let anybody speak as somebody else.
    std::string error;
    if (!TakeTab(reader.Line(LineKey::Channel), m_unescaped, info->Channel, error) ||
        !TakeSender(reader, *info->sender, error)) {
        Log::Error("{}{}", where, error);
        return nullptr;
    }
    // RoleIDOf gives nullopt for a sender ID that does not parse, and nullopt differs from any
    // number, so such a message is dropped too.
    if (info->sender->m_nRoleID == 0 || RoleIDOf(message.senderId) != info->sender->m_nRoleID) return nullptr;
    if (!ArrivedOnItsTab(message, info->Channel)) return nullptr;

    // What is read before a value that cannot be is kept.
    const bool isRead = TakeWhole(reader.Line(LineKey::BubbleID), "BubbleID", info->BubbleID, error) &&
                        TakeFlag(reader.Line(LineKey::HideVip), "HideVip", info->HideVip, error) &&
                        TakeWhole(reader.Line(LineKey::ColorID), "ColorID", info->ColorID, error) &&
                        (isVoice || TakeWhole(reader.Line(LineKey::EmojiID), "EmojiID", info->EmojiID, error)) &&
                        TakeWhole(reader.Line(LineKey::time), "time", info->time, error);
    // The line survives a failure here, since its sender and tab are already settled. If ColorID
    // cannot be read, BubbleID and HideVip are kept, while EmojiID and time are not read at all.
    if (!isRead) Log::Error("{}{}", where, error);
    // A voice line takes its text from the attachment and not from the message body. A missing
    // text is no error and leaves the line with empty content.
    if (isRead && isVoice) {
        const AttachmentValue& content = reader.Line(LineKey::Content);
        if (content.kind == Kind::Text) {
            ChatAttachmentReader::Unescape(content.text, info->Content);
        } else {
            info->Content.clear();
        }
    }
    // For the player's own line the request ID in the attachment goes before the service's, and a
    // missing one falls back without a log entry. Lines from others keep the service's ID.
    if (LocalRole::IsSelf(info->sender->m_nRoleID) &&
        !TakeWhole(reader.Line(LineKey::RequestID), "RequestID", info->RequestID, error)) {
        info->RequestID = message.requestId;
    }
    return info;
}

void ClientChat::Convert2ChatInfo(const IMMessage& message, const Action<const ChatInfoPtr&>& callback) const {
    PATCHABLE(ClientChat::Convert2ChatInfo, message, callback);
    if (!callback) return;
    // The callback is also called with nullptr when the message is dropped, so it has to check.
    // The line is only converted here, not added to a tab or conversation.
    callback(OnGetPlayerInfo(message, false));
}

void ClientChat::OnChatResponseTest(const ChatInfoPtr& info, const std::string& receiverID) {
    PATCHABLE(ClientChat::OnChatResponseTest, info, receiverID);
    // Lines from blocked players end here, before they are stored, counted as unread or announced
    // by the event.
    if (info->sender && ChatFriends::IsInBlackList(info->sender->m_nRoleID)) return;
    if (info->Channel == EChatShowTag::Private) {
        const std::optional<uint32_t> receiver = RoleIDOf(receiverID);
        if (!receiver) return;
        // A conversation is kept under the other player's role ID. If player 5 writes to 7, the
        // line goes under the receiver, 7. If 7 answers, the receiver is 5 and the line goes under
        // the sender, again 7.
        if (info->IsSelf(SelfRoleID())) {
            AddWhisperInfoBySelf(info, *receiver);
        } else {
            // The setting concerns only lines from others, so the player can still write to
            // somebody who is not a friend.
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
    // An open conversation already knows its partner, so no profile has to be found.
    if (const auto whisper = m_whisperChatInfoMapping.find(partnerID); whisper != m_whisperChatInfoMapping.end()) {
        AddToTotal(info);
        whisper->second->AddInfo(info);
        return;
    }
    // The partner was kept with the pending message, as the player may have turned to somebody else since.
    std::optional<PlayerBaseInfo> partner = m_confirmedPartner ? m_confirmedPartner : ReceiverRole;
    // The profile must belong to the player the line was sent to. If the remembered one is for
    // role 9 and the line went to 7, the friend list is asked for 7. With no match there either,
    // the line is not stored, as a conversation cannot be started without its partner.
    if (!partner || partner->m_nRoleID != partnerID) partner = ChatFriends::FriendData(partnerID);
    if (!partner || partner->m_nRoleID != partnerID) return;
    AddWhisperInfoByOther(info, *partner, false);
    // The chosen receiver is dropped once the conversation exists and holds the profile. A
    // receiver picked in the meantime for somebody else is left alone.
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
        // Stored before the history is asked for, so that the answer finds the conversation and is
        // merged into it instead of starting another.
        m_whisperChatInfoMapping.insert_or_assign(partner.m_nRoleID, std::move(whisperInfo));
        if (ChatFriends::IsFriend(partner.m_nRoleID)) LoadTargetHistory(partner.m_nRoleID);
    }
    // The second check keeps the player's own lines from counting as unread, even if a caller
    // passes true.
    if (unread && !info->IsSelf(SelfRoleID())) FreshUnreadData(partner.m_nRoleID);
}

const OrderedMap<uint32_t, WhisperChatInfoPtr>& ClientChat::WhisperChatInfoMapping() const {
    SCRIPT_CALLABLE(ClientChat::WhisperChatInfoMapping);
    return m_whisperChatInfoMapping;
}

WhisperChatInfoPtr ClientChat::GetWhisperInfoByID(uint32_t roleID) const {
    PATCHABLE(ClientChat::GetWhisperInfoByID, roleID);
    // Role ID 0 asks for any conversation and gives the first in the map's order, or nullptr when
    // there is none.
    if (roleID == 0) return m_whisperChatInfoMapping.empty() ? nullptr : m_whisperChatInfoMapping.begin()->second;
    const auto whisper = m_whisperChatInfoMapping.find(roleID);
    return whisper == m_whisperChatInfoMapping.end() ? nullptr : whisper->second;
}

void ClientChat::LoadTargetHistory(uint32_t roleID) {
    PATCHABLE(ClientChat::LoadTargetHistory, roleID);
    // The history of a player is requested once. The ID stays in the list after an answer with
    // messages, and only an empty answer takes it out, so that a later call may ask again.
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
    // The partner is whichever end of the first message is not the player. For player 5, a message
    // from 5 to 7 gives 7 by its receiver, and one from 7 to 5 gives 7 by its sender. The whole
    // batch is filed under that ID, so it must come from one conversation.
    std::optional<uint32_t> partner = RoleIDOf(messages.front().receiverId);
    if (partner && *partner == SelfRoleID()) partner = RoleIDOf(messages.front().senderId);
    if (!partner) return;
    AddHistoryWhisperInfo(messages, *partner);
}

void ClientChat::AddHistoryWhisperInfo(const std::vector<IMMessage>& messages, uint32_t partnerID) {
    PATCHABLE(ClientChat::AddHistoryWhisperInfo, messages, partnerID);
    ChatInfoList history;
    for (const IMMessage& message : messages) {
        // Old messages go through the same checks as live ones, and those that fail them are left
        // out.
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
        // Old lines go in front of the held ones, and the sort by time then puts both in order.
        // Sorting has to come before the trim, which cuts from the front: with three lines above
        // the limit, the three oldest go.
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
    // The count is set to 0 and the entry stays. The queries below treat an entry of 0 and a
    // missing one alike.
    Unread.insert_or_assign(roleID, 0);
}

int32_t ClientChat::FreshUnreadData(uint32_t roleID) {
    PATCHABLE(ClientChat::FreshUnreadData, roleID);
    const auto count = Unread.find(roleID);
    // A player without an entry starts from 0, so the first unread line gives 1. The new count is
    // stored and returned.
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

// Counts players, not lines, unlike the overload without an argument. With friends 7 and 8 at 3
// and 1 unread lines and stranger 9 at 2, that overload gives 6, while this one gives 2 for
// friends and 1 for strangers.
int32_t ClientChat::GetAllUnreadCount(bool friends) const {
    PATCHABLE(ClientChat::GetAllUnreadCount, friends);
    int32_t partners = 0;
    for (const auto& [roleID, count] : Unread) {
        if (count >= 1 && ChatFriends::IsFriend(roleID) == friends) ++partners;
    }
    return partners;
}

// Adds up the lines of one group. In the same example it gives 4 for friends and 2 for strangers,
// which together make the 6 of GetAllUnreadCount().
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
        // An unread count may stand for a player whose conversation is not held. Such an entry is
        // passed over and the search goes on to the next.
        if (const WhisperChatInfoPtr whisper = GetWhisperInfoByID(roleID)) return whisper->Target;
    }
    return std::nullopt;
}

// ---- Voice

void ClientChat::SendVoice(const std::optional<PlayerBaseInfo>& receiver) {
    PATCHABLE(ClientChat::SendVoice, receiver);
    if (receiver) {
        // Remembered before the recording starts, since AddTemp stores ReceiverRole with the
        // pending message and the conversation may later be started from it.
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
                                             // The callback runs before OnGetVoiceComplete changes
                                             // the playback, so it is told the state before the
                                             // switch: true means that this call is about to stop
                                             // a voice, false that it is about to start one.
                                             if (callback) callback(ChatServiceLink::IsPlaying());
                                             OnGetVoiceComplete(path);
                                         }));
}

void ClientChat::OnGetVoiceComplete(const std::string& path) {
    PATCHABLE(ClientChat::OnGetVoiceComplete, path);
    // Works as a switch. If any voice is playing, it is stopped and the new path is not started,
    // so another call is needed to hear it.
    if (ChatServiceLink::IsPlaying()) {
        ChatServiceLink::StopPlayAudio();
        ResetAudioVolume();
        return;
    }
    // The music is turned down before the voice starts, so the two are not heard together.
    MakeAudioSilence();
    ChatServiceLink::PlayAudio(path);
}

void ClientChat::MakeAudioSilence() {
    PATCHABLE(ClientChat::MakeAudioSilence);
    // A volume other than 0 means that the music is silenced already. Reading the ratio again
    // would save 0 over the real one. From 0.6, the first call saves 0.6 and sets 0, a second does
    // nothing, and ResetAudioVolume brings back 0.6.
    if (volume != 0) return;
    AudioManager& audio = AudioManager::Instance();
    volume = audio.GetBGMVolumeRatio();
    audio.SetBGMVolumeRatio(0);
}

void ClientChat::ResetAudioVolume() {
    PATCHABLE(ClientChat::ResetAudioVolume);
    // With 0 there is nothing to restore: either the music was never silenced or it was at 0
    // beforehand, and in both cases it is left as it is.
    if (volume == 0) return;
    AudioManager::Instance().SetBGMVolumeRatio(volume);
    // Marks the music as not silenced, so that the next voice saves the ratio anew and picks up a
    // setting changed in between.
    volume = 0;
}

}  // namespace Modules::Client
