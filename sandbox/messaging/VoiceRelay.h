/// The voice-chat service's stand-in: channels of users with the roles that the game grants them, the microphone states
/// and speaking notices that it passes on, and the live voice that it relays to the others of a channel.
#pragma once

#include <map>
#include <set>
#include <string>

#include "sandbox/messaging/MessagingPort.h"

namespace Sandbox {

class MessagingMembership;

class VoiceRelay {
public:
    /// `membership` outlives the relay.
    VoiceRelay(MessagingCredentials credentials, const MessagingMembership& membership);

    void OnFrame(MessagingClient& client, const Platform::ServiceFrame& frame);
    void OnClosed(MessagingClient& client);

    /// Whether the client has started voice chat with the app's key and secret.
    bool HasStarted(const MessagingClient& client) const;

    /// For tests.
    std::set<std::string> MembersOf(const std::string& channel) const;
    uint64_t RelayedPackets() const { return m_relayed; }

private:
    struct Member {
        bool started = false;
        std::string userId;
        std::string channel;
        int32_t role = 0;
        bool micMuted = true;
        bool speaking = false;
        bool wantsVad = false;
        /// Users whose voice this one does not want: voice ids, no more than the channel holds people.
        std::set<std::string> unheard;
    };

    void Join(MessagingClient& client, Member& member, const Engine::Json& head);
    void Leave(MessagingClient& client, Member& member);
    void SetMic(MessagingClient& client, Member& member, bool mute, bool tell);
    void SetSpeaking(Member& member, bool speaking);
    void Relay(MessagingClient& client, Member& member, const Platform::ServiceFrame& frame);
    void Listen(MessagingClient& client, Member& member, const std::string& user, bool on);

    /// To every other member of the channel.
    template <class Each>
    void ForOthers(const Member& member, Each each);
    static void Note(MessagingClient& client, int32_t code, int32_t error, const std::string& channel,
                     const std::string& user);

    /// Whether the game lets the member have that role in its channel now.
    bool MayTalkAs(const Member& member, int32_t role) const;

    MessagingCredentials m_credentials;
    const MessagingMembership& m_membership;
    std::map<MessagingClient*, Member> m_members;
    uint64_t m_relayed = 0;
};

}  // namespace Sandbox
