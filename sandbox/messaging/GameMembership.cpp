// The game's answers to the messaging and voice services: ids and channels are read back into roles, rooms and clubs,
// as the client builds them, and checked against what the game holds now.
#include <algorithm>

#include "core/utility/Strings.h"
#include "engine/reflect/Enum.h"
#include "platform/voice/VoiceChat.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/messaging/MessagingMembership.h"
#include "sandbox/party/PartyRooms.h"
#include "sandbox/room/Room.h"

namespace Sandbox {
namespace {

using Platform::VoiceChatRole;

/// The chat rooms' prefixes of the release packages and of the development package.
constexpr std::string_view kChannelPrefixes[] = {"Glimmerly_IN_", "Glimmerly_Dev_"};
/// The package tags that voice ids and channels begin with.
constexpr std::string_view kVoiceTags[] = {"IN", "Dev"};

/// Digits only: no sign, no blanks, nothing after.
std::optional<uint32_t> Number(std::string_view text) {
    // The digits are checked before the parse, so that "+5", "5 " and an empty text are turned
    // away whatever the parser itself would take.
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return Common::TryParse<uint32_t>(text);
}

/// "5_812": the server and the role.
struct MessagingId {
    uint32_t server = 0;
    uint32_t roleId = 0;
};

// Exactly two numbers are wanted: "5_812" gives server 5 and role 812, while the voice id
// "Dev_5_812" has three parts and gives nothing.
std::optional<MessagingId> ReadMessagingId(std::string_view userId) {
    const std::vector<std::string_view> parts = Common::Split(userId, '_');
    if (parts.size() != 2) return std::nullopt;
    const auto server = Number(parts[0]);
    const auto role = Number(parts[1]);
    if (!server || !role) return std::nullopt;
    return MessagingId{*server, *role};
}

/// "Dev_5_812": the package's tag, the server and the role.
struct VoiceId {
    // A view into the text that was read, which must outlive this struct.
    std::string_view tag;
    uint32_t server = 0;
    uint32_t roleId = 0;
};

std::optional<VoiceId> ReadVoiceId(std::string_view userId) {
    const std::vector<std::string_view> parts = Common::Split(userId, '_');
    if (parts.size() != 3 || std::ranges::find(kVoiceTags, parts[0]) == std::end(kVoiceTags)) return std::nullopt;
    const auto server = Number(parts[1]);
    const auto role = Number(parts[2]);
    if (!server || !role) return std::nullopt;
    return VoiceId{parts[0], *server, *role};
}

/// "Party_Dev_5_812_37": the package's tag, the server, the party's host and the room's number.
struct PartyChannel {
    std::string_view tag;
    uint32_t server = 0;
    uint32_t hostId = 0;
    uint32_t roomId = 0;
};

std::optional<PartyChannel> ReadPartyChannel(std::string_view channel) {
    const std::vector<std::string_view> parts = Common::Split(channel, '_');
    if (parts.size() != 5 || parts[0] != "Party") return std::nullopt;
    // The same tags as in voice ids, so that MayTalkAs can compare the two directly.
    if (std::ranges::find(kVoiceTags, parts[1]) == std::end(kVoiceTags)) return std::nullopt;
    const auto server = Number(parts[2]);
    const auto host = Number(parts[3]);
    const auto room = Number(parts[4]);
    if (!server || !host || !room) return std::nullopt;
    return PartyChannel{parts[1], *server, *host, *room};
}

// Nothing is cached here: each answer comes from the game's state at the call, so it may change
// once a role moves, leaves a club or logs out. An id that cannot be read gets the refusing
// answer.
class GameMembership final : public MessagingMembership {
public:
    explicit GameMembership(Game& game) : m_game(game) {}

    bool Proves(const std::string& userId, const std::string& proof) const override {
        const auto id = ReadMessagingId(userId);
        return id && HoldsProof(id->roleId, proof);
    }

    bool IsPlayer(const std::string& userId) const override {
        const auto id = ReadMessagingId(userId);
        // The store is asked and not the sessions, which is why a role that is offline still
        // counts.
        return id && m_game.GetStore().FindRole(id->roleId);
    }

    bool BelongsIn(const std::string& userId, const std::string& roomId) const override {
        const auto id = ReadMessagingId(userId);
        if (!id) return false;
        const Engine::Handle<Session> session = m_game.SessionOf(id->roleId);
        if (!session) return false;
        // With the prefix cut off, the private overload reads the rest, such as "5_Guild_1001". A
        // room id with neither prefix is refused.
        for (const std::string_view prefix : kChannelPrefixes) {
            if (roomId.starts_with(prefix))
                return BelongsIn(*session, id->server, std::string_view(roomId).substr(prefix.size()));
        }
        return false;
    }

    bool ProvesVoice(const std::string& voiceUserId, const std::string& proof) const override {
        const auto id = ReadVoiceId(voiceUserId);
        return id && HoldsProof(id->roleId, proof);
    }

    bool MayTalkAs(const std::string& voiceUserId, const std::string& channel, int32_t role) const override {
        const auto id = ReadVoiceId(voiceUserId);
        const auto party = ReadPartyChannel(channel);
        // Player and channel must come from the same package and server: "Dev_5_812" is refused in
        // "Party_IN_5_812_37" and in "Party_Dev_6_812_37".
        if (!id || !party || id->tag != party->tag || id->server != party->server) return false;
        Room* room = m_game.State<Rooms>().Find(ERoomType::ERoomType_Party, party->roomId);
        // The channel's name carries its host, so once the room has another owner the old channel
        // admits nobody.
        if (!room || room->owner != party->hostId) return false;
        const Member* member = room->Find(id->roleId);
        if (!member) return false;
        const bool isHost = id->roleId == room->owner;
        // A number that matches none of the three roles falls past the switch and is refused.
        switch (static_cast<VoiceChatRole>(role)) {
            case VoiceChatRole::Listener: return true;
            case VoiceChatRole::Host: return isHost;
            // The host may talk whether or not the host's own seat is open.
            case VoiceChatRole::Free: return isHost || OnAnOpenSeat(*room, *member);
        }
        return false;
    }

    size_t ChannelSize(const std::string& channel) const override {
        // Judged by the channel's form alone; whether the room exists is for MayTalkAs to find
        // out.
        return ReadPartyChannel(channel) ? kPartyCapacity : 0;
    }

private:
    bool HoldsProof(uint32_t roleId, const std::string& proof) const {
        // Turned away before the comparison, so that it cannot match a session whose webSession is
        // empty too.
        if (proof.empty()) return false;
        const Engine::Handle<Session> session = m_game.SessionOf(roleId);
        return session && session->webSession == proof;
    }

    /// `rest` is the room's id after its prefix: "5_2_World", "5_2_Current_ERoomType_Common_37", "5_Guild_1001".
    bool BelongsIn(Session& session, uint32_t server, std::string_view rest) const {
        const std::vector<std::string_view> parts = Common::Split(rest, '_');
        // An unreadable part is an empty optional, which equals no number, so this one comparison
        // refuses both "x_2_World" and another server's room.
        if (parts.size() < 3 || Number(parts[0]) != server) return false;
        if (parts[1] == "Guild") {
            // The player's own club is looked up and its id compared with the one named, so
            // "5_Guild_1001" is open to a member of club 1001 and to nobody without a club.
            const Club* club = m_game.GetStore().Section<Clubs>().Of(session.GetRole().id);
            return parts.size() == 3 && club && Number(parts[2]) == club->info.m_nID;
        }
        if (Number(parts[1]) != static_cast<uint32_t>(session.line)) return false;
        if (parts[2] == "World") return parts.size() == 3;
        // The room type's name holds an underscore itself and so takes up two parts, which makes
        // five the least for a room of this kind.
        if (parts[2] != "Current" || parts.size() < 5) return false;
        const Room* room = m_game.State<Rooms>().Of(session.GetRole().id);
        // Puts the two halves together again: "ERoomType" and "Common" become "ERoomType_Common",
        // to be compared with the type of the room that the player is in now.
        if (!room || fmt::format("{}_{}", parts[3], parts[4]) != Engine::EnumName(room->type)) return false;
        // The capital's instances share one room; every other room has its number.
        if (room->IsCity()) return parts.size() == 5;
        // "5_2_Current_ERoomType_Common_37" has six parts, the last being the room's number.
        return parts.size() == 6 && Number(parts[5]) == room->id;
    }

    bool OnAnOpenSeat(Room& room, const Member& member) const {
        const int16_t pos = member.info.m_nRoomPos;
        // A negative position would turn into a huge index in the cast below, so it has to be
        // refused first. The list of voices may also be shorter than the seats, hence the second
        // bound.
        if (pos < 0 || pos >= kPartySeats) return false;
        const PartyRoomState* state = m_game.State<PartyRooms>().Of(room);
        return state && static_cast<size_t>(pos) < state->voice.size() && state->voice[pos];
    }

    // Held by reference, so the game must outlive this object.
    Game& m_game;
};

}  // namespace

std::unique_ptr<MessagingMembership> MembershipOf(Game& game) {
    return std::make_unique<GameMembership>(game);
}

}  // namespace Sandbox
