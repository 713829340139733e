/// The messaging service's stand-in: logins, chat rooms, text and voice messages with their send status, the voice
/// files kept by request id, and the history of private conversations.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Json.h"
#include "platform/Bytes.h"
#include "sandbox/messaging/MessagingPort.h"

namespace Sandbox {

/// The codes that the service answers with, as the client's interface names them.
enum class MessagingCode : int32_t {
    Success = 0,
    NotStarted = 1,
    NotLoggedIn = 2,
    InvalidParam = 3,
    Refused = 8,
    NotFound = 9,
};

class MessagingService {
public:
    /// The most private lines kept for one pair of users.
    static constexpr size_t kHistoryLimit = 500;
    /// A history query asks for no more than this.
    static constexpr int32_t kHistoryPage = 100;

    MessagingService(MessagingCredentials credentials, std::function<double()> now);

    void OnFrame(MessagingClient& client, const Platform::ServiceFrame& frame);
    void OnClosed(MessagingClient& client);

    /// A message from a user that the sandbox plays, such as a simulated player: delivered as if sent by `senderId`.
    void Post(const std::string& senderId, Engine::Json message);

    /// Everything that was accepted, oldest first, for tests.
    const std::vector<Engine::Json>& Accepted() const { return m_accepted; }
    bool IsLoggedIn(const std::string& userId) const { return m_clients.contains(userId); }
    std::set<std::string> MembersOf(const std::string& roomId) const;
    /// The rooms that somebody is in.
    std::vector<std::string> Rooms() const;

    /// Hears every private message that a client sent, once it is delivered.
    Engine::Action<const Engine::Json&> onPrivate;

private:
    struct Session {
        bool started = false;
        std::string userId;
        std::set<std::string> rooms;
    };

    struct VoiceFile {
        Engine::Json message;
        Platform::Bytes bytes;
    };

    void Start(MessagingClient& client, Session& session, const Engine::Json& head);
    void Login(MessagingClient& client, Session& session, const Engine::Json& head);
    void Logout(Session& session);
    void Join(MessagingClient& client, Session& session, const std::string& roomId);
    void Leave(MessagingClient& client, Session& session, const std::string& roomId, bool tell);
    void SendMessage(MessagingClient& client, Session& session, const Platform::ServiceFrame& frame);
    void Deliver(const Engine::Json& message, const std::string& except);
    void Download(MessagingClient& client, Session& session, const Engine::Json& head);
    void History(MessagingClient& client, Session& session, const Engine::Json& head);

    static std::string PairKey(const std::string& one, const std::string& other);
    static void Answer(MessagingClient& client, Engine::Json head, Platform::Bytes body = {});

    MessagingCredentials m_credentials;
    std::function<double()> m_now;
    std::map<MessagingClient*, Session> m_sessions;
    /// The client of each logged-in user.
    std::map<std::string, MessagingClient*> m_clients;
    std::map<std::string, std::set<std::string>> m_rooms;
    std::map<std::string, std::deque<Engine::Json>> m_histories;
    std::map<uint64_t, VoiceFile> m_voiceFiles;
    std::vector<Engine::Json> m_accepted;
    uint64_t m_loginsMade = 0;
};

}  // namespace Sandbox
