// The game server's side of chat: horns for everybody, nearby lines for the room or scene, club lines for the club,
// the copy of a private line, the commands of lines that begin with "//", and each role's chat props. The server keeps
// to the speaking interval of each channel as the client does, and to a pace for private lines, so that a client that
// does not cannot flood it: a line past them is dropped, as the client drops one that comes too soon.
#include <algorithm>
#include <charconv>

#include "data/tables/Config_t_chat.h"
#include "features/chat/ChatMessages.h"
#include "features/chat/ChatTypes.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/chat/ChatProps.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/player/Records.h"
#include "sandbox/room/Room.h"
#include "sandbox/server/LineRate.h"
#include "types/ChatPropsType.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;
using Modules::Client::EChatChannel;
using Modules::Client::EChatFlag;
using Modules::Client::EChatShowTag;

/// The horn item that each kind of horn line costs.
uint32_t HornItemOf(EChatFlag flag) {
    switch (flag) {
        case EChatFlag::Horn: return 1001;
        case EChatFlag::BigHorn: return 1002;
        case EChatFlag::DanceRecruit: return 1003;
        default: return 0;
    }
}

GameMsg_S2C_ChatRes LineOf(Role& role, EChatChannel channel, const GameMsg_C2S_Chat& request) {
    const ChatProps& props = role.Section<ChatProps>();
    return GameMsg_S2C_ChatRes::Of(static_cast<uint8_t>(channel), request.m_bIsVoice, request.m_nChatFlag,
                                   request.m_nEmojiID, props.InUse(EChatPropsType::EChatPropsType_Bubble),
                                   props.InUse(EChatPropsType::EChatPropsType_Color), BaseInfoOf(role),
                                   request.m_strText);
}

void SendToEverybody(Game& game, const GameMsgBase& message) {
    for (const Engine::Handle<Session>& player : game.Players()) player->Send(message);
}

/// A system line for one player, from a code of the texts.
void TellSystem(Session& session, uint32_t code) {
    session.Send<GameMsg_S2C_Chat_Announce>(static_cast<uint8_t>(EChatChannel::System),
                                            "@@1{\"code\":" + std::to_string(code) + ",\"param\":[]}");
}

enum Notice : uint32_t { kNoHorn = 15111, kNotAllowed, kUnknownCommand };

/// True, and the line counted, when the role may speak on the channel now: the world, the room or scene and the club
/// each have the client's interval, and private lines the pace of those that the client does not space.
bool MaySpeak(Game& game, uint32_t roleId, EChatShowTag channel) {
    const LinePace pace = channel == EChatShowTag::Private ? kUnspacedLines : kSpacedChannel;
    return game.State<LineRate>().Take(std::to_string(roleId), std::to_string(static_cast<int>(channel)), pace,
                                       game.Now());
}

constexpr double kWelcomeDelay = 8;

/// Gives the game master a prop, "//unlock <kind> <id>", as a reward would.
void Unlock(Session& session, std::string_view arguments) {
    uint32_t kind = 0;
    uint32_t id = 0;
    const size_t space = arguments.find(' ');
    if (space == std::string_view::npos) return TellSystem(session, kUnknownCommand);
    std::from_chars(arguments.data(), arguments.data() + space, kind);
    std::from_chars(arguments.data() + space + 1, arguments.data() + arguments.size(), id);
    if (!GrantChatProp(session, static_cast<uint8_t>(kind), static_cast<uint8_t>(id)))
        TellSystem(session, kUnknownCommand);
}

/// "//announce text" scrolls in every player's marquee, "//system text" is a system line for everybody, "//unlock"
/// gives a prop. Only roles that the world names as game masters may use them.
void RunCommand(Session& session, std::string_view line) {
    Game& game = session.GetGame();
    if (!IsGameMaster(game, session.GetRole().id)) return TellSystem(session, kNotAllowed);
    line.remove_prefix(2);
    const size_t space = line.find(' ');
    const std::string_view command = line.substr(0, space);
    const std::string text(space == std::string_view::npos ? std::string_view() : line.substr(space + 1));
    if (command == "announce" && !text.empty())
        return SendToEverybody(game, GameMsg_S2C_Chat_Announce::Of(static_cast<uint8_t>(EChatChannel::Admin), text));
    if (command == "system" && !text.empty())
        return SendToEverybody(game, GameMsg_S2C_Chat_Announce::Of(static_cast<uint8_t>(EChatChannel::System), text));
    if (command == "unlock") return Unlock(session, text);
    TellSystem(session, kUnknownCommand);
}

void OnChat(Session& session, const GameMsg_C2S_Chat& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto flag = static_cast<EChatFlag>(request.m_nChatFlag);
    if (flag != EChatFlag::None) {
        const uint32_t horn = HornItemOf(flag);
        if (horn == 0 || !Take(game, role, {{horn, 1}})) return TellSystem(session, kNoHorn);
        return SendToEverybody(game, LineOf(role, EChatChannel::Horn, request));
    }
    if (request.m_strText.starts_with("//")) return RunCommand(session, request.m_strText);

    // The rest comes here only from a client that does not use the messaging service.
    if (request.m_nChannel == static_cast<uint8_t>(EChatShowTag::Private)) {
        Role* receiver = game.GetStore().FindRole(request.m_nReceiverRoleID);
        if (!receiver || receiver->id == role.id || !MaySpeak(game, role.id, EChatShowTag::Private)) return;
        if (const Engine::Handle<Session> other = game.SessionOf(receiver->id))
            other->Send(LineOf(role, EChatChannel::Private, request));
        return session.Send<GameMsg_S2C_Chat_Private2Self>(BaseInfoOf(*receiver), request.m_bIsVoice,
                                                           request.m_strText);
    }
    const auto tag = static_cast<EChatShowTag>(request.m_nChannel);
    if (tag == EChatShowTag::Guild) {
        const Club* club = game.GetStore().Section<Clubs>().Of(role.id);
        if (!club || !MaySpeak(game, role.id, tag)) return;
        return TellMembers(game, *club, LineOf(role, EChatChannel::DanceGroup, request));
    }
    if (tag == EChatShowTag::World) {
        if (MaySpeak(game, role.id, tag)) SendToEverybody(game, LineOf(role, EChatChannel::Current, request));
        return;
    }
    // Nearby: those in the same room, or the same instance of a scene.
    const Room* room = game.State<Rooms>().Of(role.id);
    if (!room || !MaySpeak(game, role.id, EChatShowTag::Current)) return;
    room->Send(LineOf(role, EChatChannel::Current, request));
}

/// Every player who comes in sees a welcome scroll by in the marquee a little later.
void Welcome(Session& session) {
    if (session.GetRole().simulated) return;
    const Engine::Handle<Session> player = &session;
    session.GetGame().After(kWelcomeDelay, Engine::Bind(&session, [player] {
                                player->Send<GameMsg_S2C_Chat_Announce>(static_cast<uint8_t>(EChatChannel::Admin),
                                                                        "@@1{\"code\":15120,\"param\":[]}");
                            }));
}

const Feature kChat("chat", [](Handlers& on) {
    on.Request(OnChat);
    on.Enter(Welcome);
});

}  // namespace
}  // namespace Sandbox
