/// What the game tells the messaging and voice services of its players: who a login is, and where each belongs. The
/// services take nobody's word for it: a login names the proof that the game's login gave, and every room, channel
/// and voice role is the game's to grant.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Sandbox {

class Game;

/// The longest voice id: the longest package tag, "Dev", and a server and a role id of ten digits each.
inline constexpr size_t kLongestVoiceUserId = 3 + 1 + 10 + 1 + 10;

/// Ids are the services' own texts: "5_812" on the messaging service, "Dev_5_812" in voice chat.
class MessagingMembership {
public:
    virtual ~MessagingMembership() = default;

    /// Whether `proof` is what the game's login gave the player with that messaging id, who is in the game now.
    virtual bool Proves(const std::string& userId, const std::string& proof) const = 0;
    /// Whether the messaging id names a player of the game, online or not: a private line goes only to one.
    virtual bool IsPlayer(const std::string& userId) const = 0;
    /// Whether the player may be a member of the chat room: the world of their line, the room that they are in, the
    /// channel of their club.
    virtual bool BelongsIn(const std::string& userId, const std::string& roomId) const = 0;

    /// Whether `proof` is what the game's login gave the player with that voice id, who is in the game now.
    virtual bool ProvesVoice(const std::string& voiceUserId, const std::string& proof) const = 0;
    /// Whether the player may be in the voice channel with that role of the service's: a party room's people listen,
    /// its host hosts, and who stands on a seat whose voice is open may talk.
    virtual bool MayTalkAs(const std::string& voiceUserId, const std::string& channel, int32_t role) const = 0;
    /// The most people that the voice channel's room holds; 0 for no such channel.
    virtual size_t ChannelSize(const std::string& channel) const = 0;
};

/// The game's own answers, read from its sessions, rooms and clubs when asked.
std::unique_ptr<MessagingMembership> MembershipOf(Game& game);

}  // namespace Sandbox
