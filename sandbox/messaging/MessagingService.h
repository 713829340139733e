/// The messaging service's stand-in: logins that the game vouches for, chat rooms of those who belong in them, text and
/// voice messages with their send status, the voice files kept by request id, and the history of private
/// conversations. What it keeps is bounded, and what a player would miss after a restart is kept on disk.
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
#include "sandbox/messaging/MessagingArchive.h"
#include "sandbox/messaging/MessagingPort.h"
#include "sandbox/server/LineRate.h"

namespace Sandbox {

class MessagingMembership;

/// The codes that the service answers with, as the client's interface names them.
enum class MessagingCode : int32_t {
    Success = 0,
    NotStarted = 1,
    NotLoggedIn = 2,
    InvalidParam = 3,
    /// A line past the pace of its channel: the sender may try again in a moment.
    Busy = 4,
    Refused = 8,
    NotFound = 9,
};

class MessagingService {
public:
    /// The most private lines kept for one pair of users.
    static constexpr size_t kHistoryLimit = 500;
    /// The most private lines kept in all; beyond it the oldest go, whoever's they are.
    static constexpr size_t kHistoryLinesKept = 10'000;
    /// A message's text and attachment are refused above these: a line that a player types is 60 characters, and its
    /// attachment the sender's card and the line's looks besides.
    static constexpr size_t kLongestContent = 1024;
    static constexpr size_t kLongestAttachment = 4096;
    /// A history query asks for no more than this.
    static constexpr int32_t kHistoryPage = 100;
    /// A voice message is refused above this: a minute of speech, as a client records it, is a tenth of that.
    static constexpr size_t kLongestVoiceBytes = 512 * 1024;
    /// Voice files are let go after a week, and the oldest go first beyond a total.
    static constexpr double kVoiceKeptSeconds = 7 * 24 * 3600;
    static constexpr size_t kVoiceBytesKept = 32 * 1024 * 1024;
    /// What `Accepted` remembers.
    static constexpr size_t kAcceptedKept = 1000;
    /// Bits of a request id that count the messages of one login: a login's ids are its base and the next ones.
    static constexpr int kMessageBits = 16;
    /// Seconds of the server's clock between two looks at what the game still grants.
    static constexpr double kFollowInterval = 0.25;

    /// `membership` outlives the service. With a `folder`, private lines and voice messages are kept in it and read
    /// again from it.
    MessagingService(MessagingCredentials credentials, const MessagingMembership& membership,
                     std::function<double()> now, Platform::Path folder = {});

    void OnFrame(MessagingClient& client, const Platform::ServiceFrame& frame);
    void OnClosed(MessagingClient& client);
    /// Whether a user has logged in on this connection and not logged out.
    bool IsLoggedIn(MessagingClient& client) const;
    /// Closes what the game no longer grants, at most every `kFollowInterval`: the logins whose game session has ended
    /// and the rooms whose members the game has taken elsewhere. Every request and every delivery checks the same
    /// for itself, so that what a player hears never waits for this.
    void FollowTheGame();

    /// A message from a user that the sandbox plays, such as a simulated player: delivered as if sent by `senderId`.
    void Post(const std::string& senderId, Engine::Json message);

    /// The last `kAcceptedKept` that were accepted, oldest first, for tests.
    const std::deque<Engine::Json>& Accepted() const { return m_accepted; }
    bool IsLoggedIn(const std::string& userId) const { return m_clients.contains(userId); }
    std::set<std::string> MembersOf(const std::string& roomId) const;
    /// The rooms that somebody is in.
    std::vector<std::string> Rooms() const;
    size_t VoiceFileCount() const { return m_voiceFiles.size(); }
    size_t VoiceBytes() const { return m_voiceBytes; }
    size_t HistoryLines() const { return m_historyLines; }

    /// Hears every private message that a client sent, once it is delivered.
    Engine::Action<const Engine::Json&> onPrivate;

private:
    struct Session {
        bool started = false;
        std::string userId;
        /// The login's first request id; those that it may use follow it.
        uint64_t idBase = 0;
        /// What the game's login gave the player: the login lasts while the game's session holds it.
        std::string proof;
        std::set<std::string> rooms;
    };

    struct VoiceFile {
        Engine::Json message;
        Platform::Bytes bytes;
        /// Of the server's clock.
        double keptAt = 0;
    };

    struct HistoryLine {
        /// Counts every line kept, so that the oldest of all is known.
        uint64_t order = 0;
        Engine::Json message;
    };

    void Start(MessagingClient& client, Session& session, const Engine::Json& head);
    void Login(MessagingClient& client, Session& session, const Engine::Json& head);
    void Logout(Session& session);
    /// False, and the login closed, once the player's game session has ended; otherwise leaves the rooms that the
    /// player no longer belongs in.
    bool Follow(MessagingClient& client, Session& session);
    bool HoldsGame(const Session& session) const;
    void Join(MessagingClient& client, Session& session, const std::string& roomId);
    void Leave(MessagingClient& client, Session& session, const std::string& roomId, bool tell);
    /// Takes the user out of the room, which goes with its voice messages once nobody is left in it.
    void LeaveRoom(const std::string& userId, const std::string& roomId);
    void SendMessage(MessagingClient& client, Session& session, const Platform::ServiceFrame& frame);
    /// The code that refuses the message, or `Success`.
    MessagingCode Check(const Session& session, const Engine::Json& head, const Platform::Bytes& body) const;
    /// What a player would miss if it were lost: on the disk, with a folder, before it is answered as sent.
    void Keep(const Engine::Json& message, const Platform::Bytes& voice);
    void Deliver(const Engine::Json& message, const std::string& except);
    void Download(MessagingClient& client, Session& session, const Engine::Json& head);
    void History(MessagingClient& client, Session& session, const Engine::Json& head);
    void Accept(const Engine::Json& message);

    void Remember(Engine::Json message);
    void RewriteHistory();
    void KeepVoice(Engine::Json message, Platform::Bytes bytes, double keptAt);
    /// Lets go of voice files past their time, and of the oldest beyond the total.
    void ForgetOldVoice();
    void ForgetVoice(uint64_t requestId);
    void Load();

    static std::string PairKey(const std::string& one, const std::string& other);
    static void Answer(MessagingClient& client, Engine::Json head, Platform::Bytes body = {});

    MessagingCredentials m_credentials;
    const MessagingMembership& m_membership;
    std::function<double()> m_now;
    MessagingArchive m_archive;
    std::map<MessagingClient*, Session> m_sessions;
    /// The client of each logged-in user.
    std::map<std::string, MessagingClient*> m_clients;
    std::map<std::string, std::set<std::string>> m_rooms;

    std::map<std::string, std::deque<HistoryLine>> m_histories;
    /// Each kept line's pair and order, oldest first; some may have gone from their pair's history already.
    std::deque<std::pair<std::string, uint64_t>> m_historyOrder;
    uint64_t m_linesMade = 0;
    size_t m_historyLines = 0;

    /// By request id, which only its sender's login hands out, and only once.
    std::map<uint64_t, VoiceFile> m_voiceFiles;
    /// Their ids in the order kept; some may have gone already.
    std::deque<uint64_t> m_voiceOrder;
    size_t m_voiceBytes = 0;

    std::deque<Engine::Json> m_accepted;
    uint64_t m_loginsMade = 0;
    /// Of every sender's lines, by room, and of their private lines and voice messages together.
    LineRate m_rate;
    double m_lastFollowed = 0;
};

}  // namespace Sandbox
