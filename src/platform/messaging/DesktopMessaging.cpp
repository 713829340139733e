/// The messaging service of the desktop: one link to the provider's service, recordings from the capture source, and
/// playback through the game's mixer.
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Voice.h"
#include "engine/base/JsonFields.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/scene/Routine.h"
#include "platform/Files.h"
#include "platform/messaging/Messaging.h"
#include "platform/messaging/ServiceLink.h"
#include "platform/messaging/ServiceRecords.h"
#include "platform/voice/AudioCapture.h"
#include "platform/voice/VoiceCodec.h"

namespace Platform {
namespace {

using Engine::Json;
namespace Log = Engine::Log;

/// Shorter recordings are taken for a slip of the finger.
constexpr size_t kShortestRecordingFrames = 15;

/// What the microphone gave for one recording; filled on the capture's thread.
class Recording {
public:
    // Runs on the capture's thread, under the lock that `TakePackets` also takes. Each frame from
    // the framer is encoded at once into one packet. Past the longest length frames are dropped,
    // so an overlong recording keeps its beginning.
    void Take(std::span<const int16_t> samples) {
        const std::scoped_lock lock(m_mutex);
        m_framer.Feed(samples, [this](std::span<const int16_t> frame) {
            if (m_packets.size() < VoiceFile::kLongestFrames) m_packets.push_back(m_encoder.Encode(frame));
        });
    }

    std::vector<Bytes> TakePackets() {
        const std::scoped_lock lock(m_mutex);
        return std::move(m_packets);
    }

private:
    std::mutex m_mutex;
    VoiceFramer m_framer;
    VoiceEncoder m_encoder;
    std::vector<Bytes> m_packets;
};

// Turns requests into JSON heads with an "op" field and sends them over `m_link`. For these,
// Success means only that the request was accepted; the outcome comes back as a frame, which
// `OnFrame` sorts by "op" and passes on through the inherited callbacks. Uploads and downloads are
// matched to their answers by request id. When the link is lost, `OnLost` settles what is still
// open, and the next `Login` makes a new link.
class DesktopMessaging final : public IMessaging, public Engine::Object {
public:
    DesktopMessaging(std::string address, std::string recordFolder)
        : m_address(std::move(address)), m_recordFolder(std::move(recordFolder)) {
        ReserveTexts(m_received);
        Engine::StartRoutine(*this, WatchPlayback());
    }

    ~DesktopMessaging() override { StopCapture(); }

    MessagingResult Start(const MessagingSetup& setup) override {
        if (setup.appKey.empty() || setup.appSecret.empty() || m_address.empty()) return MessagingResult::InvalidParam;
        // Kept because `Login` may have to connect again with the same key.
        m_setup = setup;
        Connect();
        // A refused key shows up later, as a "start" frame in `OnFrame`.
        return MessagingResult::Success;
    }

    MessagingResult Login(const std::string& userId, const std::string& password, const std::string& token) override {
        if (!m_link) return MessagingResult::NotStarted;
        if (userId.empty()) return MessagingResult::InvalidParam;
        // Only the same user is turned away. Another may log in over the current one, whose name
        // stays in force until the answer arrives.
        if (m_loggedInAs == userId) return MessagingResult::AlreadyLoggedIn;
        // `Connect` sends "start" itself, so on a new link the login still comes second.
        if (m_link->IsLost()) Connect();
        m_loggingInAs = userId;
        Ask({{"op", "login"}, {"user", userId}, {"password", password}, {"token", token}});
        return MessagingResult::Success;
    }

    // Ends recording and playback even when nobody is logged in. The name is cleared without
    // waiting for an answer, and `onLogout` is not raised: that is kept for a kick or a lost link.
    void Logout() override {
        CancelRecording();
        StopPlayAudio();
        if (m_loggedInAs.empty()) return;
        Ask({{"op", "logout"}});
        m_loggedInAs.clear();
    }

    MessagingResult JoinChatRoom(const std::string& roomId) override { return AskInRoom("join", roomId); }
    MessagingResult LeaveChatRoom(const std::string& roomId) override { return AskInRoom("leave", roomId); }

    MessagingResult LeaveAllChatRooms() override {
        if (m_loggedInAs.empty()) return MessagingResult::NotLoggedIn;
        Ask({{"op", "leaveAll"}});
        return MessagingResult::Success;
    }

    MessagingResult SendTextMessage(const std::string& receiverId, MessagingChatType chatType,
                                    const std::string& content, const std::string& attachment,
                                    uint64_t& requestId) override {
        if (m_loggedInAs.empty()) return MessagingResult::NotLoggedIn;
        if (receiverId.empty()) return MessagingResult::InvalidParam;
        requestId = NextRequestId();
        MessagingMessage message{.chatType = chatType,
                                 .receiverId = receiverId,
                                 .requestId = requestId,
                                 .bodyKind = MessagingBodyKind::Text,
                                 .content = content,
                                 .attachment = attachment};
        Json head = ToJson(message);
        head["op"] = "send";
        Ask(std::move(head));
        return MessagingResult::Success;
    }

    MessagingResult StartRecordVoice(const std::string& receiverId, MessagingChatType chatType,
                                     uint64_t& requestId) override {
        if (m_loggedInAs.empty()) return MessagingResult::NotLoggedIn;
        if (receiverId.empty()) return MessagingResult::InvalidParam;
        // An open capture is the sign of a running recording, so there is at most one.
        if (m_capture) return MessagingResult::Busy;
        // Shared with the capture's callback, which thus writes to the recording and never to this
        // object.
        auto recording = std::make_shared<Recording>();
        m_capture = OpenAudioCapture();
        if (!m_capture->Start([recording](std::span<const int16_t> samples) { recording->Take(samples); })) {
            // Left in place, the failed capture would make `IsRecording` true and the next start
            // Busy.
            m_capture.reset();
            return MessagingResult::NoMicrophone;
        }
        m_recording = std::move(recording);
        requestId = NextRequestId();
        m_recordingTo = {.chatType = chatType,
                         .receiverId = receiverId,
                         .requestId = requestId,
                         .bodyKind = MessagingBodyKind::Voice};
        return MessagingResult::Success;
    }

    // Ends the recording whatever it returns after the first check: one that is too short or has
    // no connection is discarded, with no file, no upload entry and no `onRecordEnd`.
    MessagingResult StopRecordAndSend(const std::string& attachment) override {
        if (!m_capture) return MessagingResult::InvalidParam;
        StopCapture();
        const std::vector<Bytes> packets = m_recording->TakePackets();
        m_recording.reset();
        // 14 packets are too few, 15 are sent.
        if (packets.size() < kShortestRecordingFrames) return MessagingResult::TooShort;
        if (!m_link || m_link->IsLost()) return MessagingResult::NoConnection;

        MessagingMessage message = m_recordingTo;
        message.attachment = attachment;
        message.duration = VoiceFile::Seconds(packets.size());
        const Bytes file = VoiceFile::Pack(packets);
        const Path path = Path(m_recordFolder) / fmt::format("{}.gvm", message.requestId);
        try {
            WriteAtomically(path, file);
        } catch (const std::exception& error) {
            // Only logged: the message is still sent, from the bytes in memory.
            Log::Warning("DesktopMessaging, the recording cannot be kept: {}", error.what());
        }
        // Entered before sending, since `OnStatus` knows a voice message by this entry alone.
        m_uploads[message.requestId] = path.string();
        // Told a frame later, after this call has returned, so the locals it needs are captured by
        // value.
        Tell(Engine::Bind(this, [this, message, path, size = file.size()] {
            onRecordEnd(MessagingRecordEnd{.requestId = message.requestId,
                                           .duration = message.duration,
                                           .size = static_cast<uint32_t>(size),
                                           .localPath = path.string()});
        }));
        Json head = ToJson(message);
        head["op"] = "send";
        m_link->Send({std::move(head), file});
        return MessagingResult::Success;
    }

    MessagingResult CancelRecording() override {
        if (!m_capture) return MessagingResult::InvalidParam;
        StopCapture();
        m_recording.reset();
        return MessagingResult::Success;
    }

    bool IsRecording() const override { return m_capture != nullptr; }

    MessagingResult DownloadFile(uint64_t requestId, const std::string& path) override {
        if (m_loggedInAs.empty()) return MessagingResult::NotLoggedIn;
        if (path.empty()) return MessagingResult::InvalidParam;
        // A second request for the same id before the answer replaces the path; the first answer
        // then uses it up and `OnFile` ignores the other.
        m_downloads[requestId] = path;
        Ask({{"op", "download"}, {"requestId", requestId}});
        return MessagingResult::Success;
    }

    MessagingResult QueryHistory(const std::string& targetId, MessagingChatType chatType, uint64_t fromMessageId,
                                 int32_t count, int32_t direction) override {
        if (m_loggedInAs.empty()) return MessagingResult::NotLoggedIn;
        Ask({{"op", "history"},
             {"target", targetId},
             {"chatType", int32_t(chatType)},
             {"from", fromMessageId},
             {"count", count},
             {"direction", direction}});
        return MessagingResult::Success;
    }

    // Reads and decodes the whole file before touching the player, so a missing or broken one
    // leaves the current playback running.
    MessagingResult StartPlayAudio(const std::string& path) override {
        const auto file = ReadBytes(path);
        if (!file) return MessagingResult::NotFound;
        Engine::PcmSound sound{.sampleRate = kVoiceSampleRate, .channels = 1};
        try {
            sound.samples = VoiceFile::Decode(*file);
        } catch (const std::exception& error) {
            Log::Warning("DesktopMessaging, {} does not play: {}", path, error.what());
            return MessagingResult::InvalidParam;
        }
        if (sound.samples.empty()) return MessagingResult::InvalidParam;
        StopPlayAudio();
        m_player.emplace(Engine::Service<Engine::AudioSystem>().GetMixer());
        m_player->SetClip(std::make_shared<Engine::AudioClip>(std::move(sound)));
        m_player->Play();
        // Overwrites the path of a clip cut off above before `WatchPlayback` sees it stopped, so
        // no `onPlayComplete` comes for that clip.
        m_playing = path;
        return MessagingResult::Success;
    }

    // `m_playing` stays set, so `WatchPlayback` reports a stopped clip in a later frame just like
    // a finished one.
    void StopPlayAudio() override {
        if (m_player) m_player->Stop();
    }

    bool IsPlaying() const override { return m_player && m_player->IsPlaying(); }

private:
    void Connect() {
        // The old link may be delivering the notice that led here; it goes a frame later.
        if (m_link) m_retired.push_back(std::move(m_link));
        m_link = std::make_unique<ServiceLink>(m_address);
        m_link->onFrame.Add(Engine::Bind(this, &DesktopMessaging::OnFrame));
        m_link->onLost.Add(Engine::Bind(this, &DesktopMessaging::OnLost));
        m_link->Send(
            {{{"op", "start"}, {"appKey", m_setup.appKey}, {"appSecret", m_setup.appSecret}, {"zone", m_setup.zone}},
             {}});
    }

    // With no link the request is dropped without a word, so the callers first check the link or
    // the login.
    void Ask(Json head) {
        if (m_link) m_link->Send({std::move(head), {}});
    }

    MessagingResult AskInRoom(const char* op, const std::string& roomId) {
        if (m_loggedInAs.empty()) return MessagingResult::NotLoggedIn;
        if (roomId.empty()) return MessagingResult::InvalidParam;
        Ask({{"op", op}, {"room", roomId}});
        return MessagingResult::Success;
    }

    // The login answer supplies the base: with 5000 the first ids are 5001 and 5002. Texts and
    // recordings share the count, and within that login a cancelled recording's id is not used
    // again.
    uint64_t NextRequestId() { return m_requestIdBase + ++m_requestsMade; }

    /// In the next frame, as every notice comes.
    void Tell(Engine::Action<> notice) { Engine::CallAfter(0, std::move(notice)); }

    void StopCapture() {
        if (m_capture) m_capture->Stop();
        m_capture.reset();
    }

    void OnFrame(const ServiceFrame& frame) {
        const Json& head = frame.head;
        const std::string op = Engine::FieldOr(head, "op", "");
        // A frame without a code counts as a success.
        const int32_t code = Engine::FieldOr(head, "code", 0);
        if (op == "start") return Log::Warning("DesktopMessaging, the service refused the app's key: {}", code);
        if (op == "login") return OnLoginAnswer(code, Engine::FieldOr(head, "idBase", uint64_t{0}));
        if (op == "join") return onJoinChatRoom(code, Engine::FieldOr(head, "room", ""));
        if (op == "leave") return onLeaveChatRoom(code, Engine::FieldOr(head, "room", ""));
        if (op == "status") return OnStatus(head);
        if (op == "message") {
            ReadMessage(head, m_received);
            return onMessage(m_received);
        }
        if (op == "file") return OnFile(head, frame.body);
        if (op == "history") return OnHistory(head);
        if (op == "kicked") {
            // Cleared first, so that a handler of `onLogout` can log the same user in again
            // without getting AlreadyLoggedIn.
            m_loggedInAs.clear();
            return onLogout();
        }
        Log::Warning("DesktopMessaging, an unknown notice '{}'", op);
    }

    // A refusal leaves an earlier login and its ids as they were.
    void OnLoginAnswer(int32_t code, uint64_t idBase) {
        if (code == 0) {
            m_loggedInAs = m_loggingInAs;
            m_requestIdBase = idBase;
            m_requestsMade = 0;
        }
        // Emptied before `onLogin`, because a handler may start the next login and set it anew.
        m_loggingInAs.clear();
        onLogin(code);
    }

    // An id found in `m_uploads` belongs to a voice message and raises `onVoiceUpload`; any other
    // is taken for a text and raises `onSendStatus`.
    void OnStatus(const Json& head) {
        const uint64_t requestId = Engine::FieldOr(head, "requestId", uint64_t{0});
        const auto upload = m_uploads.find(requestId);
        if (upload == m_uploads.end()) {
            return onSendStatus(MessagingSendStatus{.requestId = requestId,
                                                    .code = Engine::FieldOr(head, "code", 0),
                                                    .sendTime = Engine::FieldOr(head, "sendTime", int64_t{0}),
                                                    .isForbidRoom = Engine::FieldOr(head, "forbidRoom", false),
                                                    .reason = Engine::FieldOr(head, "reason", 0),
                                                    .forbidEndTime = Engine::FieldOr(head, "forbidEnd", int64_t{0})});
        }
        // Copied, because the erase destroys the entry's own text.
        const std::string path = upload->second;
        m_uploads.erase(upload);
        onVoiceUpload(MessagingVoiceUpload{.requestId = requestId,
                                           .code = Engine::FieldOr(head, "code", 0),
                                           .localPath = path,
                                           .duration = Engine::FieldOr(head, "duration", uint32_t{0}),
                                           .sendTime = Engine::FieldOr(head, "sendTime", int64_t{0}),
                                           .isForbidRoom = Engine::FieldOr(head, "forbidRoom", false)});
    }

    void OnFile(const Json& head, const Bytes& body) {
        const uint64_t requestId = Engine::FieldOr(head, "requestId", uint64_t{0});
        const auto wanted = m_downloads.find(requestId);
        // Nobody asked for this file, or its answer has already come.
        if (wanted == m_downloads.end()) return;
        MessagingDownload download{
            .code = Engine::FieldOr(head, "code", 0), .message = MessageOf(head), .path = wanted->second};
        download.message.requestId = requestId;
        download.message.attachment.clear();
        m_downloads.erase(wanted);
        if (download.code == 0) {
            try {
                // Whole or not at all, so that a file under that name is always a complete message.
                WriteAtomically(download.path, body);
            } catch (const std::exception& error) {
                Log::Warning("DesktopMessaging, the voice message cannot be kept: {}", error.what());
                // The service's success becomes a failure here, so the listener is not sent to a
                // file that was not written.
                download.code = int32_t(MessagingResult::Refused);
            }
        }
        onDownload(download);
    }

    void OnHistory(const Json& head) {
        MessagingHistory history{.code = Engine::FieldOr(head, "code", 0),
                                 .targetId = Engine::FieldOr(head, "target", ""),
                                 .remaining = Engine::FieldOr(head, "remaining", 0)};
        // Without a proper list the history is still reported, with no records, so the asker gets
        // an answer.
        if (head.contains("records") && head["records"].is_array()) {
            for (const Json& record : head["records"]) history.records.push_back(MessageOf(record));
        }
        onHistory(history);
    }

    // Answers what the service no longer can: open uploads and downloads fail with NoConnection,
    // then a pending login, and last an existing login ends. Both of the last two apply when one
    // user was logging in over another.
    void OnLost(const std::string& why) {
        Log::Warning("DesktopMessaging, the service is out of reach: {}", why);
        // Remembered before the names are cleared, so that the handlers below already find the
        // user logged out.
        const bool wasLoggedIn = !m_loggedInAs.empty();
        const bool wasLoggingIn = !m_loggingInAs.empty();
        m_loggedInAs.clear();
        m_loggingInAs.clear();
        // The loop runs over entries taken out of the member, so whatever a handler does to
        // `m_uploads` cannot disturb it.
        for (const auto& [requestId, path] : std::exchange(m_uploads, {})) {
            onVoiceUpload(MessagingVoiceUpload{
                .requestId = requestId, .code = int32_t(MessagingResult::NoConnection), .localPath = path});
        }
        for (const auto& [requestId, path] : std::exchange(m_downloads, {})) {
            onDownload(MessagingDownload{
                .code = int32_t(MessagingResult::NoConnection), .message = {.requestId = requestId}, .path = path});
        }
        if (wasLoggingIn) onLogin(int32_t(MessagingResult::NoConnection));
        if (wasLoggedIn) onLogout();
    }

    // Polls once a frame for the life of the routine. A path in `m_playing` with a silent player
    // means that the clip has ended or was stopped.
    Engine::Routine WatchPlayback() {
        while (true) {
            co_await Engine::NextFrame();
            m_retired.clear();
            if (m_playing.empty() || IsPlaying()) continue;
            // `exchange` empties the path before the handlers run, so one that starts another clip
            // keeps its new path.
            onPlayComplete(0, std::exchange(m_playing, {}));
        }
    }

    std::string m_address;
    std::string m_recordFolder;
    MessagingSetup m_setup;
    std::unique_ptr<ServiceLink> m_link;
    std::vector<std::unique_ptr<ServiceLink>> m_retired;
    // Empty while nobody is logged in; requests are checked against this.
    std::string m_loggedInAs;
    std::string m_loggingInAs;
    uint64_t m_requestIdBase = 0;
    uint64_t m_requestsMade = 0;

    std::unique_ptr<IAudioCapture> m_capture;
    std::shared_ptr<Recording> m_recording;
    MessagingMessage m_recordingTo;
    /// The message being told now, kept with its texts' storage for the next.
    MessagingMessage m_received;
    /// Sent recordings that wait for the service's word, with where each is kept.
    std::map<uint64_t, std::string> m_uploads;
    // Where each requested file goes, until its answer comes or the link is lost.
    std::map<uint64_t, std::string> m_downloads;

    std::optional<Engine::Voice> m_player;
    // The clip whose end is still to be reported; empty when there is none.
    std::string m_playing;
};

}  // namespace

std::shared_ptr<IMessaging> MakeDesktopMessaging(std::string address, std::string recordFolder) {
    return std::make_shared<DesktopMessaging>(std::move(address), std::move(recordFolder));
}

}  // namespace Platform
