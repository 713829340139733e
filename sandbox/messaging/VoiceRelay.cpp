/*
 * Serves the voice requests of connected clients and passes their microphone states, speaking
 * notices and voice packets to the others in the same channel. OnFrame keeps one Member per
 * connection and sends each request on by its "op": a start with the right credentials comes
 * first, then a join, and most other requests count only inside a channel. Permission comes from
 * the membership object, which is asked at the join, on a role change and again for each voice
 * packet. Answers and notices leave through Note as one line of text. OnClosed tells the others
 * what has ended and drops the entry.
 */
#include "sandbox/messaging/VoiceRelay.h"

#include <fmt/format.h>

#include "engine/base/JsonFields.h"
#include "engine/base/Log.h"
#include "sandbox/messaging/MessagingMembership.h"

namespace Sandbox {
namespace {

using Engine::Json;

// The first number in the text that Note sends. The on and off codes do not follow one order:
// another's microphone goes on with 16 and off with 17, while listening goes off with 27 and on
// with 28.
constexpr int32_t kInitOk = 0;
constexpr int32_t kInitFail = 1;
constexpr int32_t kJoinOk = 2;
constexpr int32_t kJoinFail = 3;
constexpr int32_t kLeaveAll = 5;
constexpr int32_t kOtherMicOn = 16;
constexpr int32_t kOtherMicOff = 17;
constexpr int32_t kOtherSpeakOn = 20;
constexpr int32_t kOtherSpeakOff = 21;
constexpr int32_t kListenOff = 27;
constexpr int32_t kListenOn = 28;
constexpr int32_t kLocalMicOn = 29;
constexpr int32_t kLocalMicOff = 30;

// Also the role assumed when a request names none, so a missing field never grants more than
// listening.
constexpr int32_t kListenerRole = 3;
// The second number in a note's text, where 0 stands for success.
constexpr int32_t kWrongCredentials = 1001;
constexpr int32_t kBadChannel = 2001;
constexpr int32_t kNotAllowed = 2002;
constexpr int32_t kBadUser = 2003;

}  // namespace

VoiceRelay::VoiceRelay(MessagingCredentials credentials, const MessagingMembership& membership)
    : m_credentials(std::move(credentials)), m_membership(membership) {}

bool VoiceRelay::HasStarted(const MessagingClient& client) const {
    // The map is keyed by non-const pointers, so the cast serves the lookup alone. A client that
    // has sent no frame has no entry and has not started.
    const auto found = m_members.find(const_cast<MessagingClient*>(&client));
    return found != m_members.end() && found->second.started;
}

void VoiceRelay::OnFrame(MessagingClient& client, const Platform::ServiceFrame& frame) {
    // The first frame of a client creates its entry, not started and in no channel. References
    // into a std::map stay valid while other entries come and go, which ForOthers relies on when
    // it compares addresses.
    Member& member = m_members[&client];
    const Json& head = frame.head;
    const std::string op = Engine::FieldOr(head, "op", "");
    if (op == "vc.start") {
        // An empty configured key refuses everyone; otherwise a client that sent no key would
        // match it.
        member.started = !m_credentials.appKey.empty() && Engine::FieldOr(head, "appKey", "") == m_credentials.appKey &&
                         Engine::FieldOr(head, "appSecret", "") == m_credentials.appSecret;
        if (!member.started) Engine::Log::Warning("Sandbox voice, a client with the wrong app key or secret");
        return Note(client, member.started ? kInitOk : kInitFail, member.started ? 0 : kWrongCredentials, "", "");
    }
    // Requests before a good start are dropped without an answer.
    if (!member.started) return;
    if (op == "vc.join") return Join(client, member, head);
    if (op == "vc.leaveAll") return Leave(client, member);
    // Everything below acts on the member's current channel. Joining and leaving stand above
    // because they must also work without one.
    if (member.channel.empty()) return;
    if (op == "vc.audio") return Relay(client, member, frame);
    // The client's word is only a request: SetSpeaking turns it down for a listener or a muted
    // microphone.
    if (op == "vc.speaking") return SetSpeaking(member, Engine::FieldOr(head, "on", false));
    if (op == "vc.mic")
        return SetMic(client, member, Engine::FieldOr(head, "mute", true), Engine::FieldOr(head, "tell", false));
    if (op == "vc.role") {
        // Only as the room grants it: a role that it does not leaves the member as they were.
        const int32_t role = Engine::FieldOr(head, "role", kListenerRole);
        if (!MayTalkAs(member, role))
            return Engine::Log::Warning("Sandbox voice, {} may not take role {} in {}", member.userId, role,
                                        member.channel);
        member.role = role;
        if (member.role == kListenerRole) SetSpeaking(member, false);
        return;
    }
    if (op == "vc.vad") {
        const bool on = Engine::FieldOr(head, "on", false);
        // Who already speaks is told at once, as a newcomer is: clients join first and ask for the callback after.
        if (on && !member.wantsVad)
            ForOthers(member, [&](MessagingClient&, Member& other) {
                // Repeating the request while notices are already on sends nothing, as wantsVad is
                // set only after this pass.
                if (other.speaking) Note(client, kOtherSpeakOn, 0, member.channel, other.userId);
            });
        member.wantsVad = on;
        return;
    }
    if (op == "vc.listen")
        return Listen(client, member, Engine::FieldOr(head, "user", ""), Engine::FieldOr(head, "on", true));
    Engine::Log::Warning("Sandbox voice, an unknown request '{}'", op);
}

void VoiceRelay::OnClosed(MessagingClient& client) {
    const auto found = m_members.find(&client);
    if (found == m_members.end()) return;
    Member& member = found->second;
    if (!member.channel.empty()) {
        // The notices read the member's channel and user id, so they go out before the entry is
        // erased. The closing client itself is sent nothing.
        SetSpeaking(member, false);
        if (!member.micMuted)
            ForOthers(member, [&](MessagingClient& other, Member&) {
                Note(other, kOtherMicOff, 0, member.channel, member.userId);
            });
    }
    m_members.erase(found);
}

// All checks come before any change, so a refused join leaves the member in the channel they had.
// The error tells which check failed: missing names, the proof, or the role in that channel.
void VoiceRelay::Join(MessagingClient& client, Member& member, const Json& head) {
    const std::string channel = Engine::FieldOr(head, "channel", "");
    const std::string user = Engine::FieldOr(head, "user", "");
    if (channel.empty() || user.empty()) return Note(client, kJoinFail, kBadChannel, channel, user);
    // Whoever joins is the player whom the game's login gave the proof, and joins only where the game lets them,
    // with the role that it lets them have there.
    const int32_t role = Engine::FieldOr(head, "role", kListenerRole);
    if (!m_membership.ProvesVoice(user, Engine::FieldOr(head, "token", ""))) {
        Engine::Log::Warning("Sandbox voice, a join as '{}' without the game's proof", user);
        return Note(client, kJoinFail, kWrongCredentials, channel, user);
    }
    if (!m_membership.MayTalkAs(user, channel, role)) return Note(client, kJoinFail, kNotAllowed, channel, user);
    // Single-channel mode: joining one leaves the last.
    if (!member.channel.empty() && member.channel != channel) Leave(client, member);
    // Set only after Leave, whose notices to the old channel still need the old user id and
    // channel.
    member.userId = user;
    member.channel = channel;
    member.role = role;
    // Everyone enters muted, so a "vc.mic" request with mute off has to come before Relay passes
    // on any of their voice.
    member.micMuted = true;
    member.speaking = false;
    Note(client, kJoinOk, 0, channel, user);
    // The newcomer learns whose microphones are on and who is speaking.
    ForOthers(member, [&](MessagingClient&, Member& other) {
        if (!other.micMuted) Note(client, kOtherMicOn, 0, channel, other.userId);
        if (other.speaking && member.wantsVad) Note(client, kOtherSpeakOn, 0, channel, other.userId);
    });
}

// Answers even a client that is in no channel. Its start, role and wish for speaking notices
// outlast the leave; the list of unheard users does not.
void VoiceRelay::Leave(MessagingClient& client, Member& member) {
    if (!member.channel.empty()) {
        // Must run while the channel is still set, since SetSpeaking does nothing for a member
        // without one.
        SetSpeaking(member, false);
        if (!member.micMuted)
            ForOthers(member, [&](MessagingClient& other, Member&) {
                Note(other, kOtherMicOff, 0, member.channel, member.userId);
            });
    }
    member.channel.clear();
    member.micMuted = true;
    member.unheard.clear();
    Note(client, kLeaveAll, 0, "", "");
}

void VoiceRelay::SetMic(MessagingClient& client, Member& member, bool mute, bool tell) {
    // The client hears of its own state either way; `tell` decides only whether the others get the
    // microphone notice. Muting also ends speaking, which those who want speaking notices learn
    // regardless of `tell`.
    member.micMuted = mute;
    if (mute) SetSpeaking(member, false);
    Note(client, mute ? kLocalMicOff : kLocalMicOn, 0, member.channel, member.userId);
    if (!tell) return;
    ForOthers(member, [&](MessagingClient& other, Member&) {
        Note(other, mute ? kOtherMicOff : kOtherMicOn, 0, member.channel, member.userId);
    });
}

void VoiceRelay::SetSpeaking(Member& member, bool speaking) {
    if (member.micMuted || member.role == kListenerRole) speaking = false;
    // Only a change is passed on: a second "on" in a row sends nothing.
    if (member.speaking == speaking || member.channel.empty()) return;
    member.speaking = speaking;
    ForOthers(member, [&](MessagingClient& other, Member& listener) {
        if (listener.wantsVad) Note(other, speaking ? kOtherSpeakOn : kOtherSpeakOff, 0, member.channel, member.userId);
    });
}

void VoiceRelay::Relay(MessagingClient&, Member& member, const Platform::ServiceFrame& frame) {
    // A listener cannot be heard, nor can a muted microphone, whatever its client sends; nor one whose seat the room
    // has closed or taken since.
    if (member.role == kListenerRole || member.micMuted || frame.body.empty()) return;
    if (!MayTalkAs(member, member.role)) return;
    // The head is built anew with the user id from the join, so a packet cannot carry another
    // speaker's name. The sequence number is 0 if absent, and "t" is copied only if present.
    Json head{{"op", "vc.audio"}, {"user", member.userId}, {"seq", Engine::FieldOr(frame.head, "seq", uint64_t{0})}};
    if (frame.head.contains("t")) head["t"] = frame.head["t"];
    const Platform::ServiceFrame relayed{std::move(head), frame.body};
    ForOthers(member, [&](MessagingClient& other, Member& listener) {
        // Nor does one who has left the room hear it any more.
        if (listener.unheard.contains(member.userId) || !MayTalkAs(listener, kListenerRole)) return;
        other.Send(relayed);
        // Counts deliveries, not packets received: one packet heard by three listeners adds 3.
        ++m_relayed;
    });
}

void VoiceRelay::Listen(MessagingClient& client, Member& member, const std::string& user, bool on) {
    const int32_t note = on ? kListenOn : kListenOff;
    // What is no voice id is nobody's, and is not sent back.
    if (user.size() > kLongestVoiceUserId) return Note(client, note, kBadUser, member.channel, "");
    if (on) {
        member.unheard.erase(user);
        return Note(client, note, 0, member.channel, user);
    }
    // The channel's size caps the list. With a size of 10 and ten users listed, an eleventh first
    // prunes those no longer allowed in the channel, and is refused if none was. A user already
    // listed passes without the check.
    const size_t most = m_membership.ChannelSize(member.channel);
    if (!member.unheard.contains(user) && member.unheard.size() >= most) {
        // Those whom the game has taken out of the channel's room since make room first.
        std::erase_if(member.unheard, [&](const std::string& other) {
            return !m_membership.MayTalkAs(other, member.channel, kListenerRole);
        });
        if (member.unheard.size() >= most) return Note(client, note, kNotAllowed, member.channel, user);
    }
    member.unheard.insert(user);
    Note(client, note, 0, member.channel, user);
}

bool VoiceRelay::MayTalkAs(const Member& member, int32_t role) const {
    return m_membership.MayTalkAs(member.userId, member.channel, role);
}

template <class Each>
void VoiceRelay::ForOthers(const Member& member, Each each) {
    // Members outside any channel share the empty name and would otherwise count as being
    // together. `each` must not erase entries, as the loop is still walking the map.
    for (auto& [client, other] : m_members) {
        if (&other == &member || other.channel != member.channel || other.channel.empty()) continue;
        each(*client, other);
    }
}

std::set<std::string> VoiceRelay::MembersOf(const std::string& channel) const {
    // A user joined through two connections appears once.
    std::set<std::string> users;
    for (const auto& [client, member] : m_members) {
        if (member.channel == channel) users.insert(member.userId);
    }
    return users;
}

void VoiceRelay::Note(MessagingClient& client, int32_t code, int32_t error, const std::string& channel,
                      const std::string& user) {
    // A successful join of user 7 to channel r1 reads "2,0,r1,7". The frame has no body.
    client.Send({{{"op", "vc.note"}, {"text", fmt::format("{},{},{},{}", code, error, channel, user)}}, {}});
}

}  // namespace Sandbox
