/*
 * Gives the simulated players a voice in chat, both unprompted and in reply. The constructor hooks
 * `Answer` to the private messages that clients send and books the first `Chatter`, which then
 * books each next round itself. Both look up the simulated players at the moment they speak, build
 * a message with the sender's card in its attachment, and hand it to `MessagingService::Post`.
 * Replies wait on the game's timer, so a speaker may have left by the time one is due.
 */
#include "sandbox/messaging/SimulatedTalk.h"

#include <fmt/format.h>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/base/JsonFields.h"
#include "sandbox/messaging/MessagingService.h"
#include "sandbox/player/Records.h"
#include "sandbox/room/SimulatedPlayer.h"
#include "sandbox/server/Game.h"
#include "sandbox/server/Session.h"

namespace Sandbox {
namespace {

using Engine::Json;

// The tab numbers go into an attachment's "Channel", the chat numbers below into a message's
// "chatType"; the two are not interchangeable.
constexpr int32_t kWorldTab = 1;
constexpr int32_t kPrivateTab = 6;
constexpr int32_t kPrivateChat = 1;
constexpr int32_t kRoomChat = 2;
constexpr std::string_view kWorldSuffix = "_World";

/// What a simulated player says in their own language. Players of both languages share a server and its world channel,
/// and each talks in their own, which no client translates: their lines are players' lines.
struct Voice {
    // `Chatter` takes the count of lines from `kEnglish` for both languages, which holds because
    // the array's size is part of the type.
    std::array<const char*, 3> chatter;
    const char* answer;
};

constexpr Voice kEnglish{
    {"Anyone up for a duet in the lobby?", "Perfect combo x128!", "Who wants to try Bubble Mode with me?"},
    "Hi! I'm dancing right now, talk to you soon!"};
constexpr Voice kChinese{{"今晚的舞会几点开始？", "新衣服真好看", "有人想和我一起玩泡泡模式吗？"},
                         "你好！我正在跳舞，待会儿聊！"};

const Voice& VoiceOf(const Role& role) {
    return SpeaksChinese(role) ? kChinese : kEnglish;
}

/// The simulated players in the game now.
std::vector<Role*> SimulatedRoles(Game& game) {
    // The pointers lead into the sessions' own roles, so callers gather them anew each time and
    // keep none across a delay.
    std::vector<Role*> roles;
    for (const auto& session : game.Players()) {
        if (session && session->GetRole().simulated) roles.push_back(&session->GetRole());
    }
    return roles;
}

/// "Glimmerly_Dev_5_0_World" is of server 5.
std::string ServerOfChannel(const std::string& channel) {
    // A failed search passes `npos` along, so a name with fewer than three underscores gives an
    // empty string.
    const size_t first = channel.find('_');
    const size_t second = first == std::string::npos ? first : channel.find('_', first + 1);
    const size_t third = second == std::string::npos ? second : channel.find('_', second + 1);
    if (third == std::string::npos) return {};
    return channel.substr(second + 1, third - second - 1);
}

Json SenderOf(Role& role) {
    const Common::PlayerBaseInfo info = BaseInfoOf(role);
    return {{"m_nRoleID", info.m_nRoleID},       {"m_nSex", static_cast<int32_t>(info.m_nSex)},
            {"m_nVIPLevel", info.m_nVIPLevel},   {"m_nLevel", info.m_nLevel},
            {"m_nNameColor", info.m_nNameColor}, {"m_nHeadPhoto", info.m_nHeadPhoto},
            {"m_nHeadFrame", info.m_nHeadFrame}, {"m_strRoleName", info.m_strRoleName}};
}

}  // namespace

SimulatedTalk::SimulatedTalk(Game& game, MessagingService& messaging) : m_game(game), m_messaging(messaging) {
    m_messaging.onPrivate = Engine::Bind(this, &SimulatedTalk::Answer);
    m_game.After(kChatterInterval, Engine::Bind(this, &SimulatedTalk::Chatter));
}

std::string SimulatedTalk::AttachmentOf(const Json& sender, int32_t tab, int32_t time) {
    const Json line{{"Channel", tab}, {"Content", ""},    {"FlagType", 0},    {"BubbleID", 0},
                    {"ColorID", 0},   {"EmojiID", 0},     {"IsVoice", false}, {"VoiceDuration", 0},
                    {"RequestID", 0}, {"HideVip", false}, {"time", time},     {"IsHistory", false}};
    // Doubled braces are literal ones to fmt: the result is an object whose "data" holds the
    // sender's card, then the line's looks.
    return fmt::format("{{ \"data\" : [{}, {}] }}", sender.dump(), line.dump());
}

void SimulatedTalk::Chatter() {
    // Booked before the early return, so that a round without simulated players doesn't end the
    // chatter.
    m_game.After(kChatterInterval, Engine::Bind(this, &SimulatedTalk::Chatter));
    const std::vector<Role*> speakers = SimulatedRoles(m_game);
    if (speakers.empty()) return;
    for (const std::string& channel : m_messaging.Rooms()) {
        if (!channel.ends_with(kWorldSuffix)) continue;
        // `m_said` moves on with each line posted, so the speakers take turns across channels as
        // well as rounds. With 3 speakers, counts 0 to 2 give each their first line, and count 3
        // returns to the first speaker with the second line (3 / 3 % 3 = 1).
        Role& speaker = *speakers[m_said % speakers.size()];
        const std::string server = ServerOfChannel(channel);
        m_messaging.Post(
            fmt::format("{}_{}", server, speaker.id),
            {{"chatType", kRoomChat},
             {"receiver", channel},
             {"bodyKind", 1},
             {"content", VoiceOf(speaker).chatter.at(m_said / speakers.size() % kEnglish.chatter.size())},
             {"attachment", AttachmentOf(SenderOf(speaker), kWorldTab, static_cast<int32_t>(m_game.Now()))}});
        ++m_said;
    }
}

void SimulatedTalk::Answer(const Json& message) {
    const std::string receiver = Engine::FieldOr(message, "receiver", "");
    const size_t split = receiver.find('_');
    if (split == std::string::npos) return;
    uint32_t roleId = 0;
    try {
        // For "5_1001" this reads 1001; `stoul` throws when no number starts there or it is too
        // large, and such a message goes unanswered.
        roleId = static_cast<uint32_t>(std::stoul(receiver.substr(split + 1)));
    } catch (const std::exception&) {
        return;
    }
    const std::string asker = Engine::FieldOr(message, "sender", "");
    // Captures the role's id rather than a pointer, as the role may be gone after the delay; it is
    // searched for again, and a miss means no reply.
    m_game.After(kAnswerDelay, Engine::Bind(this, [this, roleId, receiver, asker] {
                     const std::vector<Role*> roles = SimulatedRoles(m_game);
                     const auto found =
                         std::ranges::find_if(roles, [&](const Role* role) { return role->id == roleId; });
                     if (found == roles.end()) return;
                     // The roles swap: the id that was written to becomes the sender, and the
                     // asker the receiver.
                     m_messaging.Post(receiver, {{"chatType", kPrivateChat},
                                                 {"receiver", asker},
                                                 {"bodyKind", 1},
                                                 {"content", VoiceOf(**found).answer},
                                                 {"attachment", AttachmentOf(SenderOf(**found), kPrivateTab,
                                                                             static_cast<int32_t>(m_game.Now()))}});
                 }));
}

}  // namespace Sandbox
