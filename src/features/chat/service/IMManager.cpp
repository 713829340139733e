/*
 * Stands between the chat and the platform's messaging service: it names and joins channels, sends
 * text and recorded voice, fetches voice files, and hands what arrives to ClientChat as IMMessage
 * records. Calls go to the service at once, and most outcomes come back later through the
 * callbacks that the constructor hangs on it. A request id ties together a message's temporary
 * line, the service's answer and its voice file. The three channel ids hold what was last asked
 * for and must be emptied whenever that membership ends, or the next join is taken for done. Joins
 * do nothing before a login.
 */
#include "features/chat/service/IMManager.h"

#include <fmt/format.h>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerLooks.h"
#include "commons/player/ClubView.h"
#include "core/GameConfig.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/Lifecycle.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "features/chat/ClientChat.h"
#include "features/chat/service/IMEvents.h"
#include "features/chat/service/IMOptions.h"
#include "features/login/ClientLogin.h"
#include "features/login/ClientServer.h"
#include "platform/Environment.h"
#include "resources/update/PackageConfig.h"
#include "scene/RoomView.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {
namespace {

namespace Log = Engine::Log;
using Platform::MessagingChatType;
using Platform::MessagingResult;

// These are compared with the chatType arguments, which are also cast to MessagingChatType and
// IMChatType, so the numbers must agree with both enums.
constexpr int32_t kPrivateChat = 1;
constexpr int32_t kRoomChat = 2;
/// A channel's id is some thirty bytes, a chat line's attachment some three hundred.
constexpr size_t kKeptIdBytes = 64;
// A start and not a limit: a longer text still goes in, at the price of an allocation.
constexpr size_t kKeptContentBytes = 256;
constexpr size_t kKeptAttachmentBytes = 1024;
/// What one history query asks for.
constexpr int32_t kHistoryCount = 100;
/// The player's own recordings, beside the fetched ones.
constexpr const char* kRecordFolder = "voice_records";
/// A fetch is written here first and renamed once whole, so that a file under the final name is always complete.
constexpr const char* kPartialSuffix = ".part";

// Anything but a Develop package counts as a release. The answer picks both the channel prefix and
// the service's zone, so the two kinds of build do not meet in a channel.
bool IsRelease() {
    return PackageConfig::Current().package != PackageEnum::Develop;
}

const char* ChannelPrefix() {
    return IsRelease() ? "Glimmerly_IN" : "Glimmerly_Dev";
}

// The key is the Chinese text itself, so changing the words at a call also changes what is looked
// up.
void Tip(std::string_view key) {
    UI::UIMessageMgr::ShowMessageTips(Engine::Localize(key));
}

/// Writes the service's message over `out`, whose texts keep their storage.
void ToChatMessage(const Platform::MessagingMessage& message, IMMessage& out) {
    // The kinds are cast by number, so both sides' enums must keep the same values. The time and
    // the duration are narrowed to 32 bits.
    out.chatType = static_cast<IMChatType>(message.chatType);
    out.senderId = message.senderId;
    out.receiverId = message.receiverId;
    out.requestId = message.requestId;
    out.bodyKind = static_cast<IMBodyKind>(message.bodyKind);
    out.createTime = static_cast<int32_t>(message.createTime);
    out.read = message.isRead;
    out.content = message.content;
    out.attachment = message.attachment;
    out.duration = static_cast<int32_t>(message.duration);
}

IMMessage ToChatMessage(const Platform::MessagingMessage& message) {
    IMMessage out;
    ToChatMessage(message, out);
    return out;
}

// These keys travel in the attachment of each message sent, so a field that is renamed in the code
// has to keep its old key here.
nlohmann::ordered_json PlayerJson(const PlayerBaseInfo& player) {
    return {{"m_nRoleID", player.m_nRoleID},       {"m_nSex", static_cast<int32_t>(player.m_nSex)},
            {"m_nVIPLevel", player.m_nVIPLevel},   {"m_nLevel", player.m_nLevel},
            {"m_nNameColor", player.m_nNameColor}, {"m_nHeadPhoto", player.m_nHeadPhoto},
            {"m_nHeadFrame", player.m_nHeadFrame}, {"m_strRoleName", player.m_strRoleName}};
}

// Enums go out as numbers: reordering EChatShowTag or EChatFlag changes what a line says to a
// build that has the old order.
nlohmann::ordered_json LineJson(const ChatInfo& line) {
    return {{"Channel", static_cast<int32_t>(line.Channel)},
            {"Content", line.Content},
            {"FlagType", static_cast<int32_t>(line.FlagType)},
            {"BubbleID", line.BubbleID},
            {"ColorID", line.ColorID},
            {"EmojiID", line.EmojiID},
            {"IsVoice", line.IsVoice},
            {"VoiceDuration", line.VoiceDuration},
            {"RequestID", line.RequestID},
            {"HideVip", line.HideVip},
            {"time", line.time},
            {"IsHistory", line.IsHistory}};
}

void LeaveTheService() {
    // The hook can run while there is no manager, and then there is nothing to leave.
    if (IMManager* manager = Engine::FindService<IMManager>()) manager->Logout();
}

void LeaveTheChannels() {
    if (IMManager* manager = Engine::FindService<IMManager>()) manager->LeaveAllChannel();
}

const LifecycleHook kRestartHook = LifecycleHook::On(Lifecycle::Restart, LeaveTheService);
// A lost connection leaves the channels but keeps m_isLoggedIn, so the channels can be joined
// again without a new login. A restart ends the login too.
const LifecycleHook kLostHook = LifecycleHook::On(Lifecycle::ConnectionLost, LeaveTheChannels);

}  // namespace

IMManager::IMManager() {
    PATCHABLE_CONSTRUCTOR(IMManager);
    // What a message that the chat is handed needs, so that the first in a round takes no memory either.
    m_channelScratch.reserve(kKeptIdBytes);
    m_received.senderId.reserve(kKeptIdBytes);
    m_received.receiverId.reserve(kKeptIdBytes);
    m_received.content.reserve(kKeptContentBytes);
    m_received.attachment.reserve(kKeptAttachmentBytes);
    const Platform::Path& dataFolder = Platform::CurrentEnvironment().dataFolder;
    const Platform::Path voiceFolder = dataFolder / kVoiceFolder;
    const Platform::Path recordFolder = dataFolder / kRecordFolder;
    // Without a data folder nothing is kept, and no folder is made where the program happens to run.
    if (!dataFolder.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(voiceFolder, ignored);
        std::filesystem::create_directories(recordFolder, ignored);
        // Stays empty without a data folder, which is how GetAudioByRequestID knows that there is
        // nowhere to put a fetched file.
        VoiceSavePath = voiceFolder.string();
    }

    const PackageInfo& package = PackageConfig::Current();
    m_service = Platform::CurrentEnvironment().messaging;
    if (!m_service) m_service = Platform::MakeDesktopMessaging(package.imServer, recordFolder.string());
    // All the callbacks are hung before Start, so that a notice raised while the service starts is
    // not missed.
    m_service->onLogin.Add(Bind(this, &IMManager::OnLogin));
    m_service->onLogout.Add(Bind(this, &IMManager::OnLogout));
    m_service->onJoinChatRoom.Add(Bind(this, &IMManager::OnJoinChatRoom));
    m_service->onSendStatus.Add(Bind(this, &IMManager::OnSendStatus));
    m_service->onMessage.Add(Bind(this, &IMManager::OnMessage));
    m_service->onVoiceUpload.Add(Bind(this, &IMManager::OnVoiceUpload));
    m_service->onDownload.Add(Bind(this, &IMManager::OnDownload));
    m_service->onHistory.Add(Bind(this, &IMManager::OnHistory));
    m_service->onPlayComplete.Add(Bind(this, &IMManager::OnPlayComplete));
    // The key and the secret are the package's settings; neither is ever written to the log.
    const MessagingResult started = m_service->Start(
        {.appKey = package.imAppKey, .appSecret = package.imAppSecret, .zone = IsRelease() ? "india" : "china"});
    // A failed start is only logged. The manager lives on, and later calls report the service's
    // own results.
    if (started != MessagingResult::Success) {
        Log::Warning("IMManager, the messaging service did not start: {}", static_cast<int32_t>(started));
    }
}

IMManager::~IMManager() {
    RequestID = 0;
    // Goes to the service directly. The manager's own Logout could cancel a recording through the
    // chat and show a tip, which is too much to reach for during destruction.
    m_service->Logout();
}

ClientChat& IMManager::ChatManager() {
    PATCHABLE(IMManager::ChatManager);
    return Clients().CChat();
}

Platform::IMessaging& IMManager::Service() {
    PATCHABLE(IMManager::Service);
    return *m_service;
}

bool IMManager::IsLoggedIn() const {
    SCRIPT_CALLABLE(IMManager::IsLoggedIn);
    return m_isLoggedIn;
}

bool IMManager::IsPlaying() const {
    PATCHABLE(IMManager::IsPlaying);
    return m_service->IsPlaying();
}

// Success here means only that the request was taken; m_isLoggedIn turns true in EnterChannels,
// once OnLogin is told code 0. Without an id nothing is asked, and the caller has to try again
// when there is one.
void IMManager::Login() {
    PATCHABLE(IMManager::Login);
    const std::string& id = IMOptions::Instance().IMID();
    if (id.empty()) return Log::Warning("IMManager Login, the player has no id on the service yet");
    // The password is the application's; the proof that the game's login gave tells the service who logs in.
    const MessagingResult result = m_service->Login(id, IMOptions::IMPW(), Clients().CLogin().WebSession());
    // Logged in already: no notice follows, and none of a new login's success is told.
    if (result == MessagingResult::AlreadyLoggedIn) return EnterChannels();
    if (result != MessagingResult::Success) IMOptions::LogError(fmt::format("Login {}", static_cast<int32_t>(result)));
}

void IMManager::Logout() {
    PATCHABLE(IMManager::Logout);
    // First, while m_recording still names the recording: OnLogout resets it, and the temporary
    // line would then stay in the chat.
    CancelVoice();
    m_service->Logout();
    // Called by hand, so that the state is cleared without waiting for a notice. If the service
    // sends one as well, clearing twice changes nothing.
    OnLogout();
}

void IMManager::OnLogin(int32_t code) {
    PATCHABLE(IMManager::OnLogin, code);
    if (code != 0) return Log::Warning("IMManager, the messaging service refused the login: {}", code);
    // Before the callback, so that whoever listens for the login finds the channels already asked
    // for.
    EnterChannels();
    if (OnLoginSuccess) OnLoginSuccess();
}

void IMManager::EnterChannels() {
    PATCHABLE(IMManager::EnterChannels);
    // Set before the joins, each of which returns at once without it.
    m_isLoggedIn = true;
    // What was asked for before the login could not be joined then: every channel the player belongs in, now.
    JoinInWorldChannel();
    JoinInCurrentChannel();
    if (ClubView::InClub()) JoinGuildChannel(0);
}

void IMManager::OnLogout() {
    PATCHABLE(IMManager::OnLogout);
    m_isLoggedIn = false;
    m_recording.reset();
    // No leaving here, as the login that held the channels is over. An id left behind would equal
    // the one built after the next login, and SwitchChannel would return without joining.
    ChannelWorldID.clear();
    ChannelCurrentID.clear();
    GuildChannelID.clear();
}

std::string IMManager::GetChannelID(EChatShowTag tag) {
    PATCHABLE(IMManager::GetChannelID, tag);
    std::string id;
    WriteChannelID(tag, id);
    return id;
}

bool IMManager::IsChannelID(EChatShowTag tag, std::string_view id) {
    PATCHABLE(IMManager::IsChannelID, tag, id);
    // Written into a kept string, so that a comparison for each message takes no new memory. The
    // id passed in must not be a view of that string. A tag without a channel gives an empty name,
    // which an empty id matches.
    WriteChannelID(tag, m_channelScratch);
    return m_channelScratch == id;
}

void IMManager::WriteChannelID(EChatShowTag tag, std::string& id) {
    PATCHABLE(IMManager::WriteChannelID, tag, id);
    id.clear();
    const uint32_t server = Clients().CServer().GetCurrentServerID();
    auto out = std::back_inserter(id);
    switch (tag) {
        case EChatShowTag::World:
            fmt::format_to(out, "{}_{}_{}_{}", ChannelPrefix(), server, Clients().CLogin().CurrentLine(),
                           Engine::EnumName(tag));
            return;
        case EChatShowTag::Current: {
            const RoomView& room = CurrentRoom();
            fmt::format_to(out, "{}_{}_{}_{}_{}", ChannelPrefix(), server, Clients().CLogin().CurrentLine(),
                           Engine::EnumName(tag), Engine::EnumName(room.RoomType()));
            // The main scene is one channel for the whole line. Other rooms add their number, so
            // that room 15 ends in "_15" and two rooms of one type stay apart.
            if (room.RoomType() != ERoomType::ERoomType_MainScene) fmt::format_to(out, "_{}", room.RoomNumb());
            return;
        }
        case EChatShowTag::Guild: {
            // The id has been cleared already, so a player outside a club gets an empty one.
            if (!ClubView::InClub()) return;
            fmt::format_to(out, "{}_{}_{}_{}", ChannelPrefix(), server, Engine::EnumName(tag), ClubView::OwnClubID());
            return;
        }
        default: return;
    }
}

void IMManager::SwitchChannel(std::string& current, const std::string& id) {
    PATCHABLE(IMManager::SwitchChannel, current, id);
    if (id == current) return;
    if (!current.empty()) LeaveChannel(current);
    // Stored before the join: a refusal can come back within JoinInChannel, and OnJoinChatRoom
    // then clears the id it finds here. Stored afterwards, a refused channel would pass for a
    // joined one.
    current = id;
    JoinInChannel(id);
}

void IMManager::JoinInWorldChannel() {
    PATCHABLE(IMManager::JoinInWorldChannel);
    if (!m_isLoggedIn) return;
    SwitchChannel(ChannelWorldID, GetChannelID(EChatShowTag::World));
}

void IMManager::JoinInCurrentChannel() {
    PATCHABLE(IMManager::JoinInCurrentChannel);
    if (!m_isLoggedIn) return;
    SwitchChannel(ChannelCurrentID, GetChannelID(EChatShowTag::Current));
}

void IMManager::JoinGuildChannel(uint32_t clubID) {
    PATCHABLE(IMManager::JoinGuildChannel, clubID);
    if (!m_isLoggedIn) return;
    // Unlike SwitchChannel, this leaves and joins again even when the id has not changed.
    if (!GuildChannelID.empty()) LeaveChannel(GuildChannelID);
    GuildChannelID = GetChannelID(EChatShowTag::Guild);
    JoinInChannel(GuildChannelID);
}

void IMManager::LeaveGuildChannel() {
    PATCHABLE(IMManager::LeaveGuildChannel);
    if (GuildChannelID.empty()) return;
    LeaveChannel(GuildChannelID);
    GuildChannelID.clear();
}

void IMManager::JoinInChannel(const std::string& channelID) {
    PATCHABLE(IMManager::JoinInChannel, channelID);
    if (channelID.empty()) return;
    const MessagingResult result = m_service->JoinChatRoom(channelID);
    // A refusal on the spot takes the same path as one told later, so the id is forgotten in one
    // place. Success is not yet membership, as the answer comes through the callback.
    if (result != MessagingResult::Success) OnJoinChatRoom(static_cast<int32_t>(result), channelID);
}

void IMManager::LeaveChannel(const std::string& channelID) {
    PATCHABLE(IMManager::LeaveChannel, channelID);
    if (channelID.empty()) return;
    m_service->LeaveChatRoom(channelID);
}

void IMManager::LeaveAllChannel() {
    PATCHABLE(IMManager::LeaveAllChannel);
    m_service->LeaveAllChatRooms();
    // With the ids kept, the next join of the same channel would be taken for done and skipped.
    ChannelWorldID.clear();
    ChannelCurrentID.clear();
    GuildChannelID.clear();
}

void IMManager::OnJoinChatRoom(int32_t code, const std::string& roomID) {
    PATCHABLE(IMManager::OnJoinChatRoom, code, roomID);
    if (code == 0) return;
    Log::Warning("IMManager, the channel {} was not joined: {}", roomID, code);
    // Forgotten, so that the next join asks again.
    for (std::string* id : {&ChannelWorldID, &ChannelCurrentID, &GuildChannelID}) {
        // The id passed in may be GuildChannelID itself, by reference from JoinGuildChannel. It
        // stands last in the list, so clearing it cannot upset the other comparisons.
        if (*id == roomID) id->clear();
    }
}

// Fills what text and voice lines share. The request id is the caller's to set, and Content is
// left alone, as SendMessage passes the text beside the attachment.
ChatInfo IMManager::PendingLine(EChatShowTag tag, int32_t serverTime, bool isVoice) const {
    PATCHABLE(IMManager::PendingLine, tag, serverTime, isVoice);
    ChatInfo line;
    line.sender = Clients().CPlayer().Looks().GetSelfPlayerBaseInfo();
    line.IsVoice = isVoice;
    line.Channel = tag;
    ClientChat& chat = Clients().CChat();
    line.BubbleID = chat.GetUsingChatProp(ChatPropShowType::Bubble);
    line.ColorID = chat.GetUsingChatProp(ChatPropShowType::Text);
    line.time = serverTime;
    return line;
}

// Returns true once the service has taken the message, not when it has arrived: OnSendStatus tells
// the outcome later. A private chat goes to the receiver's id, a room chat to the tag's channel,
// and any other type to the current channel.
bool IMManager::SendMessage(const std::string& content, int32_t serverTime, EChatShowTag tag,
                            const std::optional<std::string>& receiver, int32_t chatType) {
    PATCHABLE(IMManager::SendMessage, content, serverTime, tag, receiver, chatType);
    std::string receiverID;
    if (chatType == kPrivateChat) {
        receiverID = IMOptions::GetIMID(receiver.value_or(""));
    } else {
        receiverID = GetChannelID(chatType == kRoomChat ? tag : EChatShowTag::Current);
    }
    // Peers read the id of the message sent before this one, as the service has it until the send.
    TempW8Send = PendingLine(tag, serverTime, false);
    // If the last message had id 41 and the service gives this one 42, the attachment says 41
    // while the temporary line below is kept under 42.
    TempW8Send.RequestID = RequestID;
    // GetVoiceParam writes out TempW8Send, so the pending line has to be complete before this.
    const std::string attachment = GetVoiceParam();
    const MessagingResult result = m_service->SendTextMessage(receiverID, static_cast<MessagingChatType>(chatType),
                                                              content, attachment, RequestID);
    if (result != MessagingResult::Success) {
        IMOptions::LogError(fmt::format("SendMessage {}", static_cast<int32_t>(result)));
        TempW8Send = {};
        return false;
    }
    // After the send, because only then does RequestID hold this message's id, by which
    // OnSendStatus finds the line.
    ChatManager().AddTemp({.chatType = static_cast<IMChatType>(chatType),
                           .senderId = IMOptions::Instance().IMID(),
                           .receiverId = receiverID,
                           .requestId = RequestID,
                           .bodyKind = IMBodyKind::Text,
                           .createTime = serverTime,
                           .read = true,
                           .content = content,
                           .attachment = attachment});
    return true;
}

void IMManager::OnSendStatus(const Platform::MessagingSendStatus& status) {
    PATCHABLE(IMManager::OnSendStatus, status);
    // Only a message that the service took becomes a line.
    if (status.code == 0) return ChatManager().ChangeInfoState(status.requestId);
    Log::Warning("IMManager, the service refused the message {}: {}", status.requestId, status.code);
    ChatManager().FailTemp(status.requestId);
}

void IMManager::OnMessage(const Platform::MessagingMessage& message) {
    PATCHABLE(IMManager::OnMessage, message);
    // A message told while the chat still takes the one before gets a record of its own.
    if (m_isHandingOver) return ChatManager().Add(ToChatMessage(message));
    // The destructor lowers the flag on every way out, an exception included. A flag left up would
    // send all later messages through records of their own.
    struct HandingOver {
        bool& flag;
        explicit HandingOver(bool& value) : flag(value) { flag = true; }
        ~HandingOver() { flag = false; }
    } handingOver(m_isHandingOver);
    ToChatMessage(message, m_received);
    // The next message overwrites this record, so whatever the chat keeps of it has to be a copy.
    ChatManager().Add(m_received);
}

// Serves text as well as voice. The result is { "data" : [player, line] }, where position and not
// a key tells the two apart, so their order must stay. The doubled braces are how fmt writes a
// single one. Without a player given, the sender is the player's own record.
std::string IMManager::GetVoiceParam(const PlayerBaseInfo* info) const {
    PATCHABLE(IMManager::GetVoiceParam, info);
    const PlayerBaseInfo sender = info ? *info : Clients().CPlayer().Looks().GetSelfPlayerBaseInfo();
    return fmt::format("{{ \"data\" : [{}, {}] }}", PlayerJson(sender).dump(), LineJson(TempW8Send).dump());
}

void IMManager::OnHoldVoice(int32_t serverTime, EChatShowTag tag, int32_t chatType,
                            const std::optional<std::string>& target) {
    PATCHABLE(IMManager::OnHoldVoice, serverTime, tag, chatType, target);
    // One recording at a time: a second hold while one runs changes nothing.
    if (m_recording) return;
    ClientChat& chat = ChatManager();
    // The sound goes down before the recording starts. A start that fails brings it back below,
    // and a release brings it back in OnLeaveVoice.
    chat.MakeAudioSilence();
    std::string receiverID;
    if (chatType == kRoomChat) {
        receiverID = GetChannelID(tag);
    } else if (tag == EChatShowTag::Private && target) {
        receiverID = IMOptions::GetIMID(*target);
    } else {
        receiverID = GetChannelID(EChatShowTag::Current);
    }
    uint64_t requestID = 0;
    const MessagingResult result =
        m_service->StartRecordVoice(receiverID, static_cast<MessagingChatType>(chatType), requestID);
    if (result != MessagingResult::Success) {
        Log::Warning("IMManager, recording did not start: {}", static_cast<int32_t>(result));
        chat.ResetAudioVolume();
        return Tip(result == MessagingResult::NoMicrophone ? "没有可以录音的麦克风" : "录音失败，请稍后再试");
    }
    // Here the service gives the id before the line is built, so the attachment carries this
    // message's own id, unlike that of a text.
    RequestID = requestID;
    m_recording = requestID;
    TempW8Send = PendingLine(tag, serverTime, true);
    TempW8Send.RequestID = requestID;
    // The line exists from the start of the recording, before anything is sent, so a cancelled or
    // failed recording has to take it out again with CancelTemp. Its length is filled in by
    // OnVoiceUpload.
    chat.AddTemp({.chatType = static_cast<IMChatType>(chatType),
                  .senderId = IMOptions::Instance().IMID(),
                  .receiverId = receiverID,
                  .requestId = requestID,
                  .bodyKind = IMBodyKind::Voice,
                  .createTime = serverTime,
                  .read = true,
                  .attachment = GetVoiceParam()});
}

void IMManager::OnLeaveVoice(bool cancel) {
    PATCHABLE(IMManager::OnLeaveVoice, cancel);
    // One outcome a press: a second release, or one without a recording, does nothing.
    if (!m_recording) return;
    ClientChat& chat = ChatManager();
    chat.ResetAudioVolume();
    // Before the exchange below, since CancelVoice needs m_recording to be still set.
    if (cancel) return CancelVoice();
    // Emptied before the service is called, so a release that comes in during the call finds no
    // recording and returns.
    const uint64_t requestID = *std::exchange(m_recording, std::nullopt);
    const MessagingResult result = m_service->StopRecordAndSend(GetVoiceParam());
    // The temporary line stays as it is until OnVoiceUpload tells whether the message went out.
    if (result == MessagingResult::Success) return;
    // Nothing was sent, so the line is removed; an upload refused later is marked through FailTemp
    // instead.
    chat.CancelTemp(requestID);
    Tip(result == MessagingResult::TooShort ? "说话时间太短" : "语音发送失败，请稍后再试");
}

void IMManager::CancelVoice() {
    PATCHABLE(IMManager::CancelVoice);
    // Doing nothing without a recording is what lets Logout call this every time.
    if (!m_recording) return;
    const uint64_t requestID = *std::exchange(m_recording, std::nullopt);
    m_service->CancelRecording();
    ChatManager().CancelTemp(requestID);
    Tip("语音已取消");
}

bool IMManager::IsRecording() const {
    PATCHABLE(IMManager::IsRecording);
    return m_recording.has_value();
}

void IMManager::OnVoiceUpload(const Platform::MessagingVoiceUpload& upload) {
    PATCHABLE(IMManager::OnVoiceUpload, upload);
    ClientChat& chat = ChatManager();
    if (upload.code != 0) {
        Log::Warning("IMManager, the voice message {} was not sent: {}", upload.requestId, upload.code);
        chat.ResetAudioVolume();
        return chat.FailTemp(upload.requestId);
    }
    // The player's own recording is already on the device. Noting its path under the id makes
    // GetAudioByRequestID play that file instead of fetching it.
    DownloadedAudio[upload.requestId] = upload.localPath;
    // The length goes in before the state changes, so that the line is complete by then.
    chat.UpdateVoiceMessage(upload.requestId, static_cast<int32_t>(upload.duration));
    chat.ChangeInfoState(upload.requestId);
}

// Looks in three places in turn: the paths known from this run, the folder of fetched files, then
// the service. In the first two cases the handler runs before this returns, in the last only after
// the download. When the file cannot be had, the handler is not called.
void IMManager::GetAudioByRequestID(uint64_t requestID, OnGetVoiceCompleteHandler handler) {
    PATCHABLE(IMManager::GetAudioByRequestID, requestID, handler);
    if (const auto known = DownloadedAudio.find(requestID); known != DownloadedAudio.end()) {
        if (handler) handler(known->second);
        return;
    }
    if (VoiceSavePath.empty()) return Log::Warning("IMManager, no folder to keep voice message {} in", requestID);
    const std::string path = GetDownloadAudioFile(requestID);
    if (Platform::FileExists(path)) {
        DownloadedAudio[requestID] = path;
        if (handler) handler(path);
        return;
    }
    auto& waiters = m_voiceWaiters[requestID];
    // Must be read before the push. An empty list means that nobody is fetching yet: of three taps
    // on one message the first starts the download, the others join the list, and one file answers
    // all three. A null handler is stored too, so that it also marks the fetch as running.
    const bool isFetching = !waiters.empty();
    waiters.push_back(std::move(handler));
    // The list must not be touched after this call, which erases it when the service refuses.
    if (!isFetching) DownloadAudioFile(requestID, path);
}

std::string IMManager::GetDownloadAudioFile(uint64_t requestID) const {
    PATCHABLE(IMManager::GetDownloadAudioFile, requestID);
    // The bare id is the file's name: message 42 is kept as "42" and is "42.part" while it is
    // being fetched.
    return (Platform::Path(VoiceSavePath) / std::to_string(requestID)).string();
}

void IMManager::DownloadAudioFile(uint64_t requestID, const std::string& path) {
    PATCHABLE(IMManager::DownloadAudioFile, requestID, path);
    const MessagingResult result = m_service->DownloadFile(requestID, path + kPartialSuffix);
    if (result == MessagingResult::Success) return;
    Log::Warning("IMManager, the voice message {} cannot be fetched: {}", requestID, static_cast<int32_t>(result));
    // A list left behind would look like a running fetch, and no later tap could start another.
    m_voiceWaiters.erase(requestID);
}

void IMManager::OnDownload(const Platform::MessagingDownload& download) {
    PATCHABLE(IMManager::OnDownload, download);
    const uint64_t requestID = download.message.requestId;
    std::vector<OnGetVoiceCompleteHandler> waiters;
    if (const auto found = m_voiceWaiters.find(requestID); found != m_voiceWaiters.end()) {
        // Taken out of the map before any handler runs, so a handler may ask for audio again
        // without disturbing the list being walked. It also clears the way for a new fetch after a
        // failure.
        waiters = std::move(found->second);
        m_voiceWaiters.erase(found);
    }
    std::error_code error;
    const std::string path = GetDownloadAudioFile(requestID);
    if (download.code == 0) std::filesystem::rename(download.path, path, error);
    // A file that arrived but could not be renamed counts as a failure too. The removal writes
    // into the same error, which is not read again.
    if (download.code != 0 || error) {
        std::filesystem::remove(download.path, error);
        // Nothing is kept, so that the next tap fetches it again.
        return Log::Warning("IMManager, the voice message {} was not fetched: {}", requestID, download.code);
    }
    // Noted before the handlers run, so that one asking for the same message is answered at once.
    DownloadedAudio[requestID] = path;
    ChatManager().ChangeInfoState(requestID);
    for (const auto& waiter : waiters) {
        if (waiter) waiter(path);
    }
}

void IMManager::PlayAudio(const std::string& path) {
    PATCHABLE(IMManager::PlayAudio, path);
    const MessagingResult result = m_service->StartPlayAudio(path);
    if (result == MessagingResult::Success) return;
    Log::Warning("IMManager, the voice message does not play: {}", static_cast<int32_t>(result));
    // No end of playing will be told for a play that did not start, so the volume is brought back
    // here; otherwise OnPlayComplete does it.
    ChatManager().ResetAudioVolume();
}

void IMManager::StopPlayAudio() {
    PATCHABLE(IMManager::StopPlayAudio);
    m_service->StopPlayAudio();
}

void IMManager::OnPlayComplete(int32_t code, const std::string& path) {
    PATCHABLE(IMManager::OnPlayComplete, code, path);
    // First, and whatever the code or the path, so that the sound returns even when the file
    // belongs to no known message.
    ChatManager().ResetAudioVolume();
    // The service tells a path while the map is keyed by id, so the entry is searched for by its
    // value.
    const auto played = std::ranges::find_if(DownloadedAudio, [&](const auto& entry) { return entry.second == path; });
    if (played == DownloadedAudio.end()) return;
    VoicePlayCompleted(played->first);
    if (OnVoicePlayComplete) OnVoicePlayComplete(played->first);
}

void IMManager::VoicePlayCompleted(uint64_t requestID) {
    PATCHABLE(IMManager::VoicePlayCompleted, requestID);
    Events().Fire(this, ChatVoicePlayCompleteEventArgs::Create(requestID));
}

void IMManager::GetWhisperHistory(const std::string& receiver) {
    PATCHABLE(IMManager::GetWhisperHistory, receiver);
    // Success means that the query was taken; the records come through OnHistory.
    const MessagingResult result =
        m_service->QueryHistory(IMOptions::GetIMID(receiver), MessagingChatType::Private, 0, kHistoryCount, 0);
    if (result != MessagingResult::Success) {
        Log::Warning("IMManager, no history with {}: {}", receiver, static_cast<int32_t>(result));
    }
}

void IMManager::OnHistory(const Platform::MessagingHistory& history) {
    PATCHABLE(IMManager::OnHistory, history);
    if (history.code != 0) return Log::Warning("IMManager, the history was refused: {}", history.code);
    std::vector<IMMessage> messages;
    for (const Platform::MessagingMessage& record : history.records) {
        if (record.bodyKind != Platform::MessagingBodyKind::Text &&
            record.bodyKind != Platform::MessagingBodyKind::Voice) {
            continue;
        }
        IMMessage message = ToChatMessage(record);
        // GetWhisperHistory asks for private chats only, so the kind is set here whatever the
        // record says. A text's duration is zeroed below, so that only voice lines carry one.
        message.chatType = IMChatType::Private;
        if (record.bodyKind == Platform::MessagingBodyKind::Text) message.duration = 0;
        messages.push_back(std::move(message));
    }
    // An answer without usable records is handed on as an empty list.
    ChatManager().AddHistory(messages, history.targetId);
}

std::string IMManager::CovertIMID2GameID(const std::string& imID) {
    PATCHABLE_STATIC(IMManager::CovertIMID2GameID, imID);
    const size_t split = imID.find('_');
    if (split == std::string::npos) return {};
    const size_t end = imID.find('_', split + 1);
    // Takes what stands between the first two underscores: "a_1001_b" has them at 1 and 6, which
    // gives 6 - 1 - 1 = 4 characters, "1001". "a_1001" gives the same, running to the end, and an
    // id without an underscore gives an empty string.
    return imID.substr(split + 1, end == std::string::npos ? std::string::npos : end - split - 1);
}

}  // namespace Modules::Client
