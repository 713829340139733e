/// The instant-messaging service: a login, chat rooms, text messages with an attachment, voice-only messages that are
/// recorded, uploaded, fetched and played, and the history of a private conversation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/CallbackList.h"

namespace Platform {

class IAudioCapture;

/// What an operation answers at once. Anything but `Success` means that nothing was done and no notice follows.
enum class MessagingResult : int32_t {
    Success = 0,
    NotStarted = 1,
    NotLoggedIn = 2,
    InvalidParam = 3,
    Busy = 4,
    NoConnection = 5,
    NoMicrophone = 6,
    AlreadyLoggedIn = 7,
    Refused = 8,
    NotFound = 9,
    TooShort = 10,
};

enum class MessagingChatType : int32_t { Private = 1, Room = 2 };
enum class MessagingBodyKind : int32_t { Text = 1, Voice = 5 };

/// One message as the service carries it. Ids of users and rooms are the service's texts.
struct MessagingMessage {
    MessagingChatType chatType = MessagingChatType::Private;
    std::string senderId;
    /// A user id for a private message, a room id for a room message.
    std::string receiverId;
    uint64_t requestId = 0;
    MessagingBodyKind bodyKind = MessagingBodyKind::Text;
    /// Seconds since 1970.
    int64_t createTime = 0;
    int32_t distance = 0;
    bool isRead = false;
    /// The text; for a voice message, what was said when the service could tell, else empty.
    std::string content;
    /// What the sender added, unread by the service; a voice message's parameter.
    std::string attachment;
    /// Of a voice message, in seconds.
    uint32_t duration = 0;
};

struct MessagingSendStatus {
    uint64_t requestId = 0;
    /// 0 when the service took the message.
    int32_t code = 0;
    int64_t sendTime = 0;
    bool isForbidRoom = false;
    int32_t reason = 0;
    int64_t forbidEndTime = 0;
};

struct MessagingVoiceUpload {
    uint64_t requestId = 0;
    int32_t code = 0;
    std::string text;
    /// Where the recording is kept on this device.
    std::string localPath;
    uint32_t duration = 0;
    int64_t sendTime = 0;
    bool isForbidRoom = false;
};

struct MessagingRecordEnd {
    int32_t code = 0;
    uint64_t requestId = 0;
    std::string downloadLink;
    uint32_t duration = 0;
    uint32_t size = 0;
    std::string localPath;
    std::string text;
};

struct MessagingDownload {
    int32_t code = 0;
    /// The message whose voice was fetched, without its attachment.
    MessagingMessage message;
    std::string path;
};

struct MessagingHistory {
    int32_t code = 0;
    std::string targetId;
    int32_t remaining = 0;
    /// Oldest first; `requestId` is the service's message id.
    std::vector<MessagingMessage> records;
};

struct MessagingSetup {
    std::string appKey;
    std::string appSecret;
    /// "india" or "china".
    std::string zone;
};

/// Every notice arrives on the frame thread, in a later frame than the call it answers.
class IMessaging {
public:
    virtual ~IMessaging() = default;

    virtual MessagingResult Start(const MessagingSetup& setup) = 0;
    /// `Success` means the notice `onLogin` follows; `AlreadyLoggedIn` that it does not.
    virtual MessagingResult Login(const std::string& userId, const std::string& password, const std::string& token) = 0;
    virtual void Logout() = 0;

    virtual MessagingResult JoinChatRoom(const std::string& roomId) = 0;
    virtual MessagingResult LeaveChatRoom(const std::string& roomId) = 0;
    virtual MessagingResult LeaveAllChatRooms() = 0;

    /// Writes the new message's id into `requestId`.
    virtual MessagingResult SendTextMessage(const std::string& receiverId, MessagingChatType chatType,
                                            const std::string& content, const std::string& attachment,
                                            uint64_t& requestId) = 0;
    /// Starts recording from the microphone; writes the new message's id into `requestId`.
    virtual MessagingResult StartRecordVoice(const std::string& receiverId, MessagingChatType chatType,
                                             uint64_t& requestId) = 0;
    virtual MessagingResult StopRecordAndSend(const std::string& attachment) = 0;
    virtual MessagingResult CancelRecording() = 0;
    virtual bool IsRecording() const = 0;

    /// Fetches a message's voice into a file, which exists only once `onDownload` tells of success.
    virtual MessagingResult DownloadFile(uint64_t requestId, const std::string& path) = 0;
    virtual MessagingResult QueryHistory(const std::string& targetId, MessagingChatType chatType,
                                         uint64_t fromMessageId, int32_t count, int32_t direction) = 0;

    virtual MessagingResult StartPlayAudio(const std::string& path) = 0;
    virtual void StopPlayAudio() = 0;
    virtual bool IsPlaying() const = 0;

    Engine::CallbackList<int32_t> onLogin;
    Engine::CallbackList<> onLogout;
    Engine::CallbackList<int32_t, const std::string&> onJoinChatRoom;
    Engine::CallbackList<int32_t, const std::string&> onLeaveChatRoom;
    Engine::CallbackList<const MessagingSendStatus&> onSendStatus;
    Engine::CallbackList<const MessagingMessage&> onMessage;
    Engine::CallbackList<const MessagingVoiceUpload&> onVoiceUpload;
    Engine::CallbackList<const MessagingRecordEnd&> onRecordEnd;
    Engine::CallbackList<const MessagingDownload&> onDownload;
    Engine::CallbackList<const MessagingHistory&> onHistory;
    /// The code and the file that was played.
    Engine::CallbackList<int32_t, const std::string&> onPlayComplete;
};

/// Talks to the service at `address` ("host:port") over one connection, records from `microphone`'s source and keeps
/// its recordings in `recordFolder`.
std::shared_ptr<IMessaging> MakeDesktopMessaging(std::string address, std::string recordFolder);

}  // namespace Platform
