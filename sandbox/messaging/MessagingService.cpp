/*
 * Serves the chat clients: it tracks who is logged in and in which rooms, and passes messages
 * between them. OnFrame sends each request on by its "op", after a start and then a login that the
 * game still backs. A sent message is checked, paced and kept, and after that confirmed and
 * delivered. The sessions' rooms, m_rooms and m_clients describe the same logins from different
 * sides, so Logout and Leave must change them together. History and voice are bounded in memory,
 * and their private part goes through the archive, from which the constructor loads it again.
 */
#include "sandbox/messaging/MessagingService.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/JsonFields.h"
#include "engine/base/Log.h"
#include "platform/voice/VoiceCodec.h"
#include "sandbox/messaging/MessagingMembership.h"

namespace Sandbox {
namespace {

using Engine::Json;

constexpr int32_t kPrivateChat = 1;
constexpr int32_t kRoomChat = 2;
constexpr int32_t kVoiceBody = 5;
// The login's number takes these bits of a message id, above the message's own kMessageBits and
// below the second of the login.
constexpr int kLoginBits = 16;
// The span from one login's idBase to that of the next number. The base itself is no valid id,
// since Check asks for more.
constexpr uint64_t kIdsOfALogin = uint64_t{1} << MessagingService::kMessageBits;

int32_t Code(MessagingCode code) {
    return static_cast<int32_t>(code);
}

bool IsPrivate(const Json& message) {
    return Engine::FieldOr(message, "chatType", 0) == kPrivateChat;
}

bool IsVoice(const Json& message) {
    return Engine::FieldOr(message, "bodyKind", 0) == kVoiceBody;
}

/// The most samples of a voice message: a minute, as a client records it.
constexpr size_t kLongestVoiceSamples = Platform::VoiceFile::kLongestFrames * Platform::kVoiceFrameSamples;

/// The seconds of a recording of a minute at most, as its packets tell them whatever its sender says, or none for
/// what is no such recording.
std::optional<uint32_t> VoiceSecondsOf(const Platform::Bytes& body) {
    // The size is tested first, so that an oversized body is not unpacked at all.
    if (body.empty() || body.size() > MessagingService::kLongestVoiceBytes) return std::nullopt;
    try {
        if (Platform::VoiceFile::Unpack(body).size() > Platform::VoiceFile::kLongestFrames) return std::nullopt;
        const size_t samples = Platform::VoiceFile::SampleCount(body);
        if (samples > kLongestVoiceSamples) return std::nullopt;
        // Rounds up: 2.1 seconds give 3. The small subtraction keeps a rounding error in the
        // division from lifting an exact 2 to 3.
        return static_cast<uint32_t>(std::ceil(static_cast<double>(samples) / Platform::kVoiceSampleRate - 1e-9));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

MessagingService::MessagingService(MessagingCredentials credentials, const MessagingMembership& membership,
                                   std::function<double()> now, Platform::Path folder)
    : m_credentials(std::move(credentials)),
      m_membership(membership),
      m_now(std::move(now)),
      m_archive(std::move(folder)) {
    // Runs in the body, once the clock and the archive that it uses are set up.
    Load();
}

void MessagingService::OnFrame(MessagingClient& client, const Platform::ServiceFrame& frame) {
    // The first frame of a client makes its session. FollowTheGame later sends through the pointer
    // that is the key, so a client must stay alive until OnClosed has removed it.
    Session& session = m_sessions[&client];
    const Json& head = frame.head;
    const std::string op = Engine::FieldOr(head, "op", "");
    if (op == "start") return Start(client, session, head);
    if (!session.started) return Answer(client, {{"op", op}, {"code", Code(MessagingCode::NotStarted)}});
    if (op == "login") return Login(client, session, head);
    if (op == "logout") return Logout(session);
    // Asked again at each request, so that nothing is done for a login that the game has ended
    // since the last round of FollowTheGame. Such a client hears "kicked" first and then
    // NotLoggedIn for the request itself.
    const bool isLoggedIn = Follow(client, session);
    // Nothing answers it, and one whose login has ended is in no room already.
    if (op == "leaveAll") {
        // Walks a copy, because Leave erases the name from the session's set and goes on using the
        // name it was given.
        for (const std::string& room : std::set(session.rooms)) Leave(client, session, room, false);
        return;
    }
    if (!isLoggedIn) return Answer(client, {{"op", op}, {"code", Code(MessagingCode::NotLoggedIn)}});
    if (op == "join") return Join(client, session, Engine::FieldOr(head, "room", ""));
    if (op == "leave") return Leave(client, session, Engine::FieldOr(head, "room", ""), true);
    if (op == "send") return SendMessage(client, session, frame);
    if (op == "download") return Download(client, session, head);
    if (op == "history") return History(client, session, head);
    Engine::Log::Warning("Sandbox messaging, an unknown request '{}'", op);
}

void MessagingService::OnClosed(MessagingClient& client) {
    const auto found = m_sessions.find(&client);
    if (found == m_sessions.end()) return;
    // Has to come before the erase: it takes the user out of the rooms and out of m_clients, which
    // would otherwise point to a client that is gone.
    Logout(found->second);
    m_sessions.erase(found);
}

bool MessagingService::IsLoggedIn(MessagingClient& client) const {
    // Looked up without the index operator, so that asking about a client that has sent nothing
    // makes no session for it.
    const auto found = m_sessions.find(&client);
    return found != m_sessions.end() && !found->second.userId.empty();
}

void MessagingService::FollowTheGame() {
    const double now = m_now();
    // The port calls this at each poll; the interval spares the game a question about every
    // session and room each time.
    if (now - m_lastFollowed < kFollowInterval) return;
    m_lastFollowed = now;
    // Follow may empty a session but leaves it in the map, and the port reports a client that
    // failed during a send later on, so the map does not change under this loop.
    for (auto& [client, session] : m_sessions) Follow(*client, session);
}

bool MessagingService::HoldsGame(const Session& session) const {
    return !session.userId.empty() && m_membership.Proves(session.userId, session.proof);
}

// Brings one session in line with the game and returns whether its login still stands. A login
// that has lost its proof ends with "kicked", while rooms that the player no longer belongs in are
// left without a word.
bool MessagingService::Follow(MessagingClient& client, Session& session) {
    if (session.userId.empty()) return false;
    // The player has logged out of the game, or logged in again with a proof of its own: this login is over.
    if (!HoldsGame(session)) {
        Logout(session);
        Answer(client, {{"op", "kicked"}});
        return false;
    }
    for (const std::string& room : std::set(session.rooms)) {
        if (!m_membership.BelongsIn(session.userId, room)) Leave(client, session, room, false);
    }
    return true;
}

// With no app key in the settings nobody is started. A successful start gets no answer; a refused
// one is answered and the connection then ends.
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
    // The password is the application's, the same for everybody; the proof is the player's, which the game's login
    // gave, so that nobody logs in as another.
    if (userId.empty() || Engine::FieldOr(head, "password", "") != m_credentials.password ||
        !m_membership.Proves(userId, Engine::FieldOr(head, "token", ""))) {
        Engine::Log::Warning("Sandbox messaging, a login as '{}' without the game's proof", userId);
        return Answer(client, {{"op", "login"}, {"code", Code(MessagingCode::Refused)}});
    }
    // Ends an earlier login of this connection, and must come before the search below: when the
    // same user logs in twice on one connection, the entry in m_clients is gone by then and the
    // client is not kicked by its own login.
    Logout(session);
    // A user logged in elsewhere is logged out there, as one account has one place on the service.
    if (const auto other = m_clients.find(userId); other != m_clients.end()) {
        MessagingClient& elsewhere = *other->second;
        // Must precede the new entry in m_clients, since Logout erases by user id and would later
        // take the new login out.
        Logout(m_sessions[&elsewhere]);
        Answer(elsewhere, {{"op", "kicked"}});
    }
    session.userId = userId;
    session.proof = Engine::FieldOr(head, "token", "");
    m_clients[userId] = &client;
    // Ids stay unique across the service's runs, since clients keep voice files by them: the login's second, the
    // login and the message.
    const auto started = static_cast<uint64_t>(m_now());
    // The number wraps at 16 bits: the 65,537th login of a run gets 1 again, and the second above
    // it keeps the two apart.
    const uint64_t login = ++m_loginsMade & ((uint64_t{1} << kLoginBits) - 1);
    // For login 3 at second 1000 the base is 1000 shifted left by 16 + kMessageBits, plus 3
    // shifted left by kMessageBits. The client numbers its messages upward from there.
    session.idBase = (started << (kLoginBits + kMessageBits)) | (login << kMessageBits);
    Answer(client, {{"op", "login"}, {"code", 0}, {"idBase", session.idBase}});
}

// Does nothing for a session without a user, so callers need not ask first. The session stays
// started, so the client can log in again without a new start.
void MessagingService::Logout(Session& session) {
    if (session.userId.empty()) return;
    for (const std::string& room : session.rooms) LeaveRoom(session.userId, room);
    session.rooms.clear();
    m_clients.erase(session.userId);
    // Cleared after the rooms and m_clients, which are both searched by this id.
    session.userId.clear();
    session.proof.clear();
    session.idBase = 0;
}

void MessagingService::Join(MessagingClient& client, Session& session, const std::string& roomId) {
    const auto answer = [&](MessagingCode code) {
        Answer(client, {{"op", "join"}, {"room", roomId}, {"code", Code(code)}});
    };
    if (roomId.empty()) return answer(MessagingCode::InvalidParam);
    if (!m_membership.BelongsIn(session.userId, roomId)) return answer(MessagingCode::Refused);
    // Both sides are sets, so joining a room twice changes nothing and is still answered as a
    // success.
    session.rooms.insert(roomId);
    m_rooms[roomId].insert(session.userId);
    answer(MessagingCode::Success);
}

// `tell` is set when the client itself asked to leave one room; leaves that the game causes, and
// those of leaveAll, send nothing.
void MessagingService::Leave(MessagingClient& client, Session& session, const std::string& roomId, bool tell) {
    const bool wasIn = session.rooms.erase(roomId) > 0;
    if (wasIn) LeaveRoom(session.userId, roomId);
    if (tell) {
        Answer(client, {{"op", "leave"},
                        {"room", roomId},
                        {"code", Code(wasIn ? MessagingCode::Success : MessagingCode::NotFound)}});
    }
}

// Removes the user from the room's side alone; the caller takes care of the session's own set. A
// room without members is erased, so m_rooms holds no empty ones.
void MessagingService::LeaveRoom(const std::string& userId, const std::string& roomId) {
    const auto members = m_rooms.find(roomId);
    if (members == m_rooms.end()) return;
    members->second.erase(userId);
    if (!members->second.empty()) return;
    m_rooms.erase(members);
    // Only the room's members may fetch its voice messages, and nobody is left to.
    std::vector<uint64_t> unheard;
    // Collected first and forgotten afterwards, because ForgetVoice erases from the map that is
    // walked here. The ids stay in m_voiceOrder until ForgetOldVoice comes upon them.
    for (const auto& [requestId, file] : m_voiceFiles) {
        if (!IsPrivate(file.message) && Engine::FieldOr(file.message, "receiver", "") == roomId)
            unheard.push_back(requestId);
    }
    for (const uint64_t requestId : unheard) ForgetVoice(requestId);
}

MessagingCode MessagingService::Check(const Session& session, const Json& head, const Platform::Bytes& body) const {
    const uint64_t requestId = Engine::FieldOr(head, "requestId", uint64_t{0});
    const std::string receiver = Engine::FieldOr(head, "receiver", "");
    const int32_t chatType = Engine::FieldOr(head, "chatType", 0);
    // Having joined is not enough: the game must still grant the room at the moment of sending.
    const bool inRoom =
        chatType == kRoomChat && session.rooms.contains(receiver) && m_membership.BelongsIn(session.userId, receiver);
    // A private line needs another player as its receiver, one that the game's store knows, online
    // or not.
    const bool toUser =
        chatType == kPrivateChat && !receiver.empty() && receiver != session.userId && m_membership.IsPlayer(receiver);
    if (!inRoom && !toUser) return MessagingCode::Refused;
    if (Engine::FieldOr(head, "content", "").size() > kLongestContent ||
        Engine::FieldOr(head, "attachment", "").size() > kLongestAttachment)
        return MessagingCode::InvalidParam;
    // A login's ids are its own, so that nobody's message takes the place of another's.
    if (requestId <= session.idBase || requestId - session.idBase >= kIdsOfALogin) return MessagingCode::InvalidParam;
    // A voice id that is already kept is refused, since KeepVoice would put the new recording over
    // the old one and count the bytes of both.
    if (IsVoice(head) && (!VoiceSecondsOf(body) || m_voiceFiles.contains(requestId)))
        return MessagingCode::InvalidParam;
    return MessagingCode::Success;
}

void MessagingService::SendMessage(MessagingClient& client, Session& session, const Platform::ServiceFrame& frame) {
    const Json& head = frame.head;
    const uint64_t requestId = Engine::FieldOr(head, "requestId", uint64_t{0});
    const double now = m_now();
    Json status{{"op", "status"}, {"requestId", requestId}, {"sendTime", static_cast<int64_t>(now)}};
    // Comes before the pace, so a refused message uses up none of it. It also proves that a voice
    // body has a length, on which the message's "duration" below relies.
    if (const MessagingCode refusal = Check(session, head, frame.body); refusal != MessagingCode::Success) {
        status["code"] = Code(refusal);
        return Answer(client, std::move(status));
    }
    // A room's lines keep its interval; private lines and voice messages, which the client does not space, keep the
    // pace of those, wherever they go.
    const bool spaced = !IsPrivate(head) && !IsVoice(head);
    // Spaced lines are counted by user and receiver, so that a line in one room does not hold up
    // the next room. The others share one count for each user: a private line and a voice message
    // to a room draw on the same one.
    if (!m_rate.Take(session.userId, spaced ? Engine::FieldOr(head, "receiver", "") : "",
                     spaced ? kSpacedChannel : kUnspacedLines, now)) {
        status["code"] = Code(MessagingCode::Busy);
        return Answer(client, std::move(status));
    }

    // The sender is who logged in on this connection, whatever the request says.
    Json message{{"op", "message"},
                 {"chatType", Engine::FieldOr(head, "chatType", 0)},
                 {"sender", session.userId},
                 {"receiver", Engine::FieldOr(head, "receiver", "")},
                 {"requestId", requestId},
                 {"bodyKind", Engine::FieldOr(head, "bodyKind", 1)},
                 {"createTime", static_cast<int64_t>(now)},
                 {"content", Engine::FieldOr(head, "content", "")},
                 {"attachment", Engine::FieldOr(head, "attachment", "")},
                 {"duration", IsVoice(head) ? *VoiceSecondsOf(frame.body) : 0}};
    // Kept before it is confirmed, so that a success tells the sender that a private line is on
    // the disk, if there is an archive. When keeping fails, the sender hears Refused and nobody
    // receives the message.
    try {
        Keep(message, frame.body);
    } catch (const std::exception& error) {
        Engine::Log::Error("Sandbox messaging, a message cannot be kept: {}", error.what());
        status["code"] = Code(MessagingCode::Refused);
        return Answer(client, std::move(status));
    }
    // The length measured from the packets goes back to the sender, and may differ from what its
    // client claimed.
    if (IsVoice(message)) status["duration"] = message["duration"];
    status["code"] = 0;
    Answer(client, std::move(status));
    Deliver(message, session.userId);
    // Called last, after the receiver has been served. Post does not call it, so a handler that
    // replies through Post does not set itself off.
    if (IsPrivate(message) && onPrivate) onPrivate(message);
}

// Sends in the name of `senderId` without a check, a pace or a status, so the caller must see to
// the receiver, the chat type and the request id. A message that cannot be kept is logged and not
// delivered.
void MessagingService::Post(const std::string& senderId, Json message) {
    message["op"] = "message";
    message["sender"] = senderId;
    if (!message.contains("createTime")) message["createTime"] = static_cast<int64_t>(m_now());
    try {
        Keep(message, {});
    } catch (const std::exception& error) {
        return Engine::Log::Error("Sandbox messaging, a message cannot be kept: {}", error.what());
    }
    Deliver(message, senderId);
}

void MessagingService::Keep(const Json& message, const Platform::Bytes& voice) {
    const uint64_t requestId = Engine::FieldOr(message, "requestId", uint64_t{0});
    // Room messages are heard by those in the room now, and a restart empties every room: only private ones are
    // written down.
    if (IsPrivate(message)) {
        // The recording is written before its journal line, so that a crash in between leaves a
        // file without a line and not a line whose recording was never written.
        if (IsVoice(message)) m_archive.KeepVoice(requestId, message, voice);
        try {
            m_archive.AppendHistory(message);
        } catch (const std::exception&) {
            // Takes back the recording just written, as its line did not make it. The exception
            // goes on to the caller, which then does not confirm the message.
            m_archive.ForgetVoice(requestId);
            throw;
        }
        // Follows the append, so that the history in memory shows no line that failed to reach the
        // journal.
        Remember(message);
        // With 500 lines remembered, the journal is rewritten once it has more than 1000 +
        // kHistoryPage. The factor spreads the cost over many appends, and the added page keeps a
        // short history from being rewritten at nearly every line.
        if (m_archive.JournalLines() > 2 * m_historyLines + kHistoryPage) RewriteHistory();
    }
    // Downloads are served from memory, for private and room recordings alike, and a room's
    // recording exists nowhere else.
    if (IsVoice(message)) KeepVoice(message, voice, m_now());
    Accept(message);
}

void MessagingService::Accept(const Json& message) {
    m_accepted.push_back(message);
    // One removal is enough, since each call adds one message.
    if (m_accepted.size() > kAcceptedKept) m_accepted.pop_front();
}

void MessagingService::Deliver(const Json& message, const std::string& except) {
    const std::string receiver = Engine::FieldOr(message, "receiver", "");
    const bool isPrivate = IsPrivate(message);
    // Each is checked again as it hears: the game may have taken them elsewhere since they joined, or ended their
    // session.
    const auto deliver = [&](const std::string& userId) {
        const auto found = m_clients.find(userId);
        // A user who is not logged in gets nothing now; a private line waits in the history until
        // it is asked for.
        if (found == m_clients.end()) return;
        // Refers to the client itself and not to the map's entry, so it stays usable when Follow
        // logs the user out and that entry is erased.
        MessagingClient& client = *found->second;
        Session& session = m_sessions[&client];
        if (!HoldsGame(session)) {
            // Ends the stale login and tells the client, which does not get the message.
            Follow(client, session);
            return;
        }
        if (!isPrivate && !m_membership.BelongsIn(userId, receiver)) return Leave(client, session, receiver, false);
        Answer(client, message);
    };
    if (isPrivate) return deliver(receiver);
    const auto members = m_rooms.find(receiver);
    if (members == m_rooms.end()) return;
    // A copy, since those who no longer belong leave the room as it is delivered.
    for (const std::string& member : std::set(members->second)) {
        // The sender has the send status; an echo would show its line twice.
        if (member != except) deliver(member);
    }
}

void MessagingService::Download(MessagingClient& client, Session& session, const Json& head) {
    // Old recordings go first, so that one past its time is answered as not found even when
    // nothing else has swept it out.
    ForgetOldVoice();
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
                         (IsPrivate(message) ? receiver == session.userId : session.rooms.contains(receiver));
    if (!mayHear) {
        answer["code"] = Code(MessagingCode::Refused);
        return Answer(client, std::move(answer));
    }
    // Lays the kept message over the answer, its "op" of "message" included, which is why "op" is
    // set back to "file" afterwards.
    answer.update(message);
    answer["op"] = "file";
    answer["code"] = 0;
    // The bytes are copied into the answer, so the recording stays for the next one who asks.
    Answer(client, std::move(answer), file->second.bytes);
}

void MessagingService::History(MessagingClient& client, Session& session, const Json& head) {
    const std::string target = Engine::FieldOr(head, "target", "");
    // A negative count becomes 0, and one above a page becomes a page.
    const int32_t count = std::clamp(Engine::FieldOr(head, "count", kHistoryPage), 0, kHistoryPage);
    Json records = Json::array();
    size_t remaining = 0;
    // One half of the key is the user logged in here, so a client reads its own conversations
    // whatever target it names. An unknown target gives a success with no records.
    if (const auto history = m_histories.find(PairKey(session.userId, target)); history != m_histories.end()) {
        const auto& lines = history->second;
        // Of 70 lines with a count of 20, the lines from index 50 to 69 are sent, oldest first,
        // and 50 are reported as remaining.
        const size_t first = lines.size() > static_cast<size_t>(count) ? lines.size() - count : 0;
        remaining = first;
        for (size_t i = first; i < lines.size(); ++i) {
            Json record = lines[i].message;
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

// Adds a line to its pair's history and holds both limits, that of one pair and that of all
// together. The numbers from m_linesMade rise and do not repeat within a run, so an entry of
// m_historyOrder can be told apart from a later line of the same pair.
void MessagingService::Remember(Json message) {
    const std::string key = PairKey(Engine::FieldOr(message, "sender", ""), Engine::FieldOr(message, "receiver", ""));
    auto& history = m_histories[key];
    history.push_back({++m_linesMade, std::move(message)});
    m_historyOrder.emplace_back(key, m_linesMade);
    ++m_historyLines;
    if (history.size() > kHistoryLimit) {
        // The entry of this line in m_historyOrder stays behind; the steps below recognise it as
        // stale.
        history.pop_front();
        --m_historyLines;
    }
    // Lines are kept in the order made, so the oldest of all leads its own pair's history, if it is still there.
    while (m_historyLines > kHistoryLinesKept) {
        // Copied out, because the entry itself is removed in the next step.
        const auto [oldestKey, order] = m_historyOrder.front();
        m_historyOrder.pop_front();
        const auto pair = m_histories.find(oldestKey);
        if (pair == m_histories.end() || pair->second.front().order != order) continue;
        pair->second.pop_front();
        --m_historyLines;
        // No empty history is left in the map, so that front() is valid for every pair that is
        // found.
        if (pair->second.empty()) m_histories.erase(pair);
    }
    // The order keeps no more than twice what it orders.
    if (m_historyOrder.size() > 2 * m_historyLines + kHistoryPage) {
        // Drops the entries whose line is gone: those of a forgotten pair, and those numbered
        // below the first line that the pair still has.
        std::erase_if(m_historyOrder, [&](const auto& entry) {
            const auto pair = m_histories.find(entry.first);
            return pair == m_histories.end() || entry.second < pair->second.front().order;
        });
    }
}

void MessagingService::RewriteHistory() {
    std::vector<const HistoryLine*> lines;
    lines.reserve(m_historyLines);
    for (const auto& [key, history] : m_histories) {
        for (const HistoryLine& line : history) lines.push_back(&line);
    }
    // The map groups lines by pair; sorting by number brings back the order in which they were
    // made, which Load needs to drop the oldest first after a restart.
    std::ranges::sort(lines, {}, &HistoryLine::order);
    std::vector<const Json*> messages;
    messages.reserve(lines.size());
    for (const HistoryLine* line : lines) messages.push_back(&line->message);
    try {
        m_archive.RewriteHistory(messages);
    } catch (const std::exception& error) {
        // The journal as it stands still holds every line: it is only longer than it need be.
        Engine::Log::Warning("Sandbox messaging, the private history cannot be written again: {}", error.what());
    }
}

void MessagingService::KeepVoice(Json message, Platform::Bytes bytes, double keptAt) {
    const uint64_t requestId = Engine::FieldOr(message, "requestId", uint64_t{0});
    // Read before the bytes are moved away in the next step, after which their size would no
    // longer count.
    m_voiceBytes += bytes.size();
    m_voiceFiles[requestId] = {std::move(message), std::move(bytes), keptAt};
    m_voiceOrder.push_back(requestId);
    // The limits are applied at once, so a new recording may push out the oldest ones.
    ForgetOldVoice();
}

// Walks from the oldest recording until the rest is within the limit on bytes and young enough.
// That works because ids are added in the order of their time: at the first one that may stay,
// those behind it are no older.
void MessagingService::ForgetOldVoice() {
    const double now = m_now();
    while (!m_voiceOrder.empty()) {
        const auto file = m_voiceFiles.find(m_voiceOrder.front());
        // An id whose file is already gone, as when its room emptied, is just taken off the list.
        if (file == m_voiceFiles.end()) {
            m_voiceOrder.pop_front();
            continue;
        }
        if (m_voiceBytes <= kVoiceBytesKept && now - file->second.keptAt < kVoiceKeptSeconds) break;
        ForgetVoice(m_voiceOrder.front());
        m_voiceOrder.pop_front();
    }
    // Ids of missing files can pile up behind a young recording that ends the loop above, so they
    // are swept out once the list is well over twice as long as the files.
    if (m_voiceOrder.size() > 2 * m_voiceFiles.size() + kHistoryPage)
        std::erase_if(m_voiceOrder, [&](uint64_t requestId) { return !m_voiceFiles.contains(requestId); });
}

void MessagingService::ForgetVoice(uint64_t requestId) {
    const auto file = m_voiceFiles.find(requestId);
    if (file == m_voiceFiles.end()) return;
    m_voiceBytes -= file->second.bytes.size();
    // A room's recording has no file to remove. The private line itself stays in the history, so
    // its recording can be listed there and yet be answered as not found.
    if (IsPrivate(file->second.message)) m_archive.ForgetVoice(requestId);
    m_voiceFiles.erase(file);
}

void MessagingService::Load() {
    if (!m_archive.IsKept()) return;
    // Goes through Remember, so the limits apply to old lines as well, and the rewrite below
    // writes just those that are left. That rewrite also sets the line count that Keep compares
    // with the history.
    for (Json& line : m_archive.LoadHistory()) Remember(std::move(line));
    // Written again as kept, so that a line cut off by a crash is not written after.
    RewriteHistory();
    std::vector<MessagingArchive::Voice> voice = m_archive.LoadVoice();
    // A folder is listed in no particular order, while ForgetOldVoice expects the oldest first.
    std::ranges::sort(voice, {}, [](const MessagingArchive::Voice& file) {
        return Engine::FieldOr(file.message, "createTime", int64_t{0});
    });
    for (auto& [message, bytes] : voice) {
        const auto createTime = static_cast<double>(Engine::FieldOr(message, "createTime", int64_t{0}));
        // The time of the message is passed and not the present one, so a restart does not make a
        // recording's time begin anew.
        KeepVoice(std::move(message), std::move(bytes), createTime);
    }
}

// Returns a copy, so the caller may walk it while members come and go; a room that nobody is in
// gives an empty set.
std::set<std::string> MessagingService::MembersOf(const std::string& roomId) const {
    const auto members = m_rooms.find(roomId);
    return members == m_rooms.end() ? std::set<std::string>{} : members->second;
}

std::vector<std::string> MessagingService::Rooms() const {
    std::vector<std::string> rooms;
    for (const auto& [room, members] : m_rooms) rooms.push_back(room);
    return rooms;
}

// The smaller text goes first, so both directions share one history: "5_812" and "5_90" give
// "5_812|5_90" whoever sends. Texts are compared and not numbers, which is enough for a fixed
// order.
std::string MessagingService::PairKey(const std::string& one, const std::string& other) {
    return one < other ? one + "|" + other : other + "|" + one;
}

void MessagingService::Answer(MessagingClient& client, Json head, Platform::Bytes body) {
    client.Send({std::move(head), std::move(body)});
}

}  // namespace Sandbox
