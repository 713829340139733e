#include "sandbox/messaging/MessagingService.h"

#include <nlohmann/json.hpp>

#include "engine/base/JsonFields.h"
#include "engine/base/Log.h"

namespace Sandbox {
namespace {

using Engine::Json;

constexpr int32_t kPrivateChat = 1;
constexpr int32_t kRoomChat = 2;
constexpr int32_t kVoiceBody = 5;
/// Bits of a request id that count the messages of one login.
constexpr int kMessageBits = 16;
constexpr int kLoginBits = 16;

int32_t Code(MessagingCode code) {
    return static_cast<int32_t>(code);
}

}  // namespace

MessagingService::MessagingService(MessagingCredentials credentials, std::function<double()> now)
    : m_credentials(std::move(credentials)), m_now(std::move(now)) {}

void MessagingService::OnFrame(MessagingClient& client, const Platform::ServiceFrame& frame) {
    Session& session = m_sessions[&client];
    const Json& head = frame.head;
    const std::string op = Engine::FieldOr(head, "op", "");
    if (op == "start") return Start(client, session, head);
    if (!session.started) return Answer(client, {{"op", op}, {"code", Code(MessagingCode::NotStarted)}});
    if (op == "login") return Login(client, session, head);
    if (op == "logout") return Logout(session);
    if (session.userId.empty()) {
        return Answer(client, {{"op", op}, {"code", Code(MessagingCode::NotLoggedIn)}});
    }
    if (op == "join") return Join(client, session, Engine::FieldOr(head, "room", ""));
    if (op == "leave") return Leave(client, session, Engine::FieldOr(head, "room", ""), true);
    if (op == "leaveAll") {
        for (const std::string& room : std::set(session.rooms)) Leave(client, session, room, false);
        return;
    }
    if (op == "send") return SendMessage(client, session, frame);
    if (op == "download") return Download(client, session, head);
    if (op == "history") return History(client, session, head);
    Engine::Log::Warning("Sandbox messaging, an unknown request '{}'", op);
}

void MessagingService::OnClosed(MessagingClient& client) {
    const auto found = m_sessions.find(&client);
    if (found == m_sessions.end()) return;
    Logout(found->second);
    m_sessions.erase(found);
}

void MessagingService::Start(MessagingClient& client, Session& session, const Json& head) {
    // The app's key and secret are compared whole; a client without them gets nothing from the service.
    session.started = Engine::FieldOr(head, "appKey", "") == m_credentials.appKey &&
                      Engine::FieldOr(head, "appSecret", "") == m_credentials.appSecret &&
                      !m_credentials.appKey.empty();
    if (!session.started) {
        Engine::Log::Warning("Sandbox messaging, a client with the wrong app key or secret");
        Answer(client, {{"op", "start"}, {"code", Code(MessagingCode::Refused)}});
        client.HangUp();
    }
}

void MessagingService::Login(MessagingClient& client, Session& session, const Json& head) {
    const std::string userId = Engine::FieldOr(head, "user", "");
    if (userId.empty() || Engine::FieldOr(head, "password", "") != m_credentials.password) {
        return Answer(client, {{"op", "login"}, {"code", Code(MessagingCode::Refused)}});
    }
    Logout(session);
    // A user logged in elsewhere is logged out there, as one account has one place on the service.
    if (const auto other = m_clients.find(userId); other != m_clients.end()) {
        MessagingClient& elsewhere = *other->second;
        Logout(m_sessions[&elsewhere]);
        Answer(elsewhere, {{"op", "kicked"}});
    }
    session.userId = userId;
    m_clients[userId] = &client;
    // Ids stay unique across the service's runs, since clients keep voice files by them: the start's second, the
    // login and the message.
    const auto started = static_cast<uint64_t>(m_now());
    const uint64_t login = ++m_loginsMade & ((uint64_t{1} << kLoginBits) - 1);
    const uint64_t idBase = (started << (kLoginBits + kMessageBits)) | (login << kMessageBits);
    Answer(client, {{"op", "login"}, {"code", 0}, {"idBase", idBase}});
}

void MessagingService::Logout(Session& session) {
    if (session.userId.empty()) return;
    for (const std::string& room : session.rooms) {
        if (auto members = m_rooms.find(room); members != m_rooms.end()) {
            members->second.erase(session.userId);
            if (members->second.empty()) m_rooms.erase(members);
        }
    }
    session.rooms.clear();
    m_clients.erase(session.userId);
    session.userId.clear();
}

void MessagingService::Join(MessagingClient& client, Session& session, const std::string& roomId) {
    if (roomId.empty())
        return Answer(client, {{"op", "join"}, {"room", roomId}, {"code", Code(MessagingCode::InvalidParam)}});
    session.rooms.insert(roomId);
    m_rooms[roomId].insert(session.userId);
    Answer(client, {{"op", "join"}, {"room", roomId}, {"code", 0}});
}

void MessagingService::Leave(MessagingClient& client, Session& session, const std::string& roomId, bool tell) {
    const bool wasIn = session.rooms.erase(roomId) > 0;
    if (auto members = m_rooms.find(roomId); members != m_rooms.end()) {
        members->second.erase(session.userId);
        if (members->second.empty()) m_rooms.erase(members);
    }
    if (tell) {
        Answer(client, {{"op", "leave"},
                        {"room", roomId},
                        {"code", Code(wasIn ? MessagingCode::Success : MessagingCode::NotFound)}});
    }
}

void MessagingService::SendMessage(MessagingClient& client, Session& session, const Platform::ServiceFrame& frame) {
    const Json& head = frame.head;
    const uint64_t requestId = Engine::FieldOr(head, "requestId", uint64_t{0});
    const int32_t chatType = Engine::FieldOr(head, "chatType", 0);
    const std::string receiver = Engine::FieldOr(head, "receiver", "");
    const bool isVoice = Engine::FieldOr(head, "bodyKind", 0) == kVoiceBody;
    const double now = m_now();
    Json status{{"op", "status"}, {"requestId", requestId}, {"sendTime", static_cast<int64_t>(now)}};

    const bool inRoom = chatType == kRoomChat && session.rooms.contains(receiver);
    const bool toUser = chatType == kPrivateChat && !receiver.empty() && receiver != session.userId;
    if (requestId == 0 || (!inRoom && !toUser) || (isVoice && frame.body.empty())) {
        status["code"] = Code(inRoom || toUser ? MessagingCode::InvalidParam : MessagingCode::Refused);
        return Answer(client, std::move(status));
    }

    // The sender is who logged in on this connection, whatever the request says.
    Json message{{"op", "message"},
                 {"chatType", chatType},
                 {"sender", session.userId},
                 {"receiver", receiver},
                 {"requestId", requestId},
                 {"bodyKind", Engine::FieldOr(head, "bodyKind", 1)},
                 {"createTime", static_cast<int64_t>(now)},
                 {"content", Engine::FieldOr(head, "content", "")},
                 {"attachment", Engine::FieldOr(head, "attachment", "")},
                 {"duration", Engine::FieldOr(head, "duration", 0)}};
    if (isVoice) {
        m_voiceFiles[requestId] = {message, frame.body};
        status["duration"] = message["duration"];
    }
    m_accepted.push_back(message);
    status["code"] = 0;
    Answer(client, std::move(status));
    Deliver(message, session.userId);
    if (chatType == kPrivateChat && onPrivate) onPrivate(message);
}

void MessagingService::Post(const std::string& senderId, Json message) {
    message["op"] = "message";
    message["sender"] = senderId;
    if (!message.contains("createTime")) message["createTime"] = static_cast<int64_t>(m_now());
    m_accepted.push_back(message);
    Deliver(message, senderId);
}

void MessagingService::Deliver(const Json& message, const std::string& except) {
    const std::string receiver = Engine::FieldOr(message, "receiver", "");
    if (Engine::FieldOr(message, "chatType", 0) == kPrivateChat) {
        auto& history = m_histories[PairKey(Engine::FieldOr(message, "sender", ""), receiver)];
        history.push_back(message);
        if (history.size() > kHistoryLimit) history.pop_front();
        if (const auto client = m_clients.find(receiver); client != m_clients.end()) Answer(*client->second, message);
        return;
    }
    const auto members = m_rooms.find(receiver);
    if (members == m_rooms.end()) return;
    for (const std::string& member : members->second) {
        // The sender has the send status; an echo would show its line twice.
        if (member == except) continue;
        if (const auto client = m_clients.find(member); client != m_clients.end()) Answer(*client->second, message);
    }
}

void MessagingService::Download(MessagingClient& client, Session& session, const Json& head) {
    const uint64_t requestId = Engine::FieldOr(head, "requestId", uint64_t{0});
    Json answer{{"op", "file"}, {"requestId", requestId}};
    const auto file = m_voiceFiles.find(requestId);
    if (file == m_voiceFiles.end()) {
        answer["code"] = Code(MessagingCode::NotFound);
        return Answer(client, std::move(answer));
    }
    // Only those whom the message was for may fetch it: the two of a private conversation, or the room's members.
    const Json& message = file->second.message;
    const std::string receiver = Engine::FieldOr(message, "receiver", "");
    const bool mayHear = Engine::FieldOr(message, "sender", "") == session.userId ||
                         (Engine::FieldOr(message, "chatType", 0) == kPrivateChat ? receiver == session.userId
                                                                                  : session.rooms.contains(receiver));
    if (!mayHear) {
        answer["code"] = Code(MessagingCode::Refused);
        return Answer(client, std::move(answer));
    }
    answer.update(message);
    answer["op"] = "file";
    answer["code"] = 0;
    Answer(client, std::move(answer), file->second.bytes);
}

void MessagingService::History(MessagingClient& client, Session& session, const Json& head) {
    const std::string target = Engine::FieldOr(head, "target", "");
    const int32_t count = std::clamp(Engine::FieldOr(head, "count", kHistoryPage), 0, kHistoryPage);
    Json records = Json::array();
    size_t remaining = 0;
    if (const auto history = m_histories.find(PairKey(session.userId, target)); history != m_histories.end()) {
        const auto& lines = history->second;
        const size_t first = lines.size() > static_cast<size_t>(count) ? lines.size() - count : 0;
        remaining = first;
        for (size_t i = first; i < lines.size(); ++i) {
            Json record = lines[i];
            record.erase("op");
            records.push_back(std::move(record));
        }
    }
    Answer(client, {{"op", "history"},
                    {"code", 0},
                    {"target", target},
                    {"remaining", remaining},
                    {"records", std::move(records)}});
}

std::set<std::string> MessagingService::MembersOf(const std::string& roomId) const {
    const auto members = m_rooms.find(roomId);
    return members == m_rooms.end() ? std::set<std::string>{} : members->second;
}

std::vector<std::string> MessagingService::Rooms() const {
    std::vector<std::string> rooms;
    for (const auto& [room, members] : m_rooms) rooms.push_back(room);
    return rooms;
}

std::string MessagingService::PairKey(const std::string& one, const std::string& other) {
    return one < other ? one + "|" + other : other + "|" + one;
}

void MessagingService::Answer(MessagingClient& client, Json head, Platform::Bytes body) {
    client.Send({std::move(head), std::move(body)});
}

}  // namespace Sandbox
