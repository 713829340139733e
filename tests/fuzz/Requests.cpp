// The sandbox's handlers, fed with requests that the frame decoder took as well formed, whatever their fields hold.

#include "tests/fuzz/Requests.h"

#include <filesystem>
#include <optional>
#include <string>

#include "dance/DanceMessages.h"
#include "data/TableSet.h"
#include "data/tables/Config_t_dance_bubble.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "features/room/RoomMessages.h"
#include "net/ReadBuffer.h"
#include "net/WriteBuffer.h"
#include "sandbox/dance/BubbleCheck.h"
#include "sandbox/server/Game.h"
#include "sandbox/server/Server.h"
#include "tests/support/Folders.h"

namespace Fuzz {
namespace {

using namespace Modules::Network;
using Sandbox::Session;

/// Noon of the day the tables are loaded on, whose dates count from it: the activities that they open are open.
const double kNow = Sandbox::NoonToday();
/// Seconds between two requests, and how long the game runs on after the last, past every deadline of a round.
constexpr double kStep = 1;
constexpr double kAfterwards = 200;

std::string Frame(const GameMsgBase& message) {
    WriteBuffer buffer(kMaxFrameSize);
    if (!message.encodeMessage(buffer)) Engine::Fail("message {} is larger than a frame", message.MsgId());
    const std::span<const uint8_t> bytes = buffer.Data();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// A real player: what the server sends goes through the encoder, as it does to a socket, and its round's check code
/// signs the scores it reports, as an honest client's would.
struct Player : Engine::Object {
    /// `sent`, when given, keeps the longest frame of each id that the player is sent.
    Player(Sandbox::Game& game, const std::string& name, SentFrames* sent = nullptr) : session(game.OpenSession()) {
        session->onSend.Add(Engine::Bind(this, [this, sent](const GameMsgBase& message) {
            const std::string frame = Frame(message);
            if (sent && frame.size() > (*sent)[message.MsgId()].size()) (*sent)[message.MsgId()] = frame;
            if (message.MsgId() == GameMsg_S2C_Preparing::kId)
                checkCode = Read<GameMsg_S2C_Preparing>(frame).m_strCheckCode;
            if (message.MsgId() == GameMsg_S2C_CreateRoomSuc::kId)
                roomId = Read<GameMsg_S2C_CreateRoomSuc>(frame).m_info.m_nID;
        }));
        session->Enter(game.CreateRole(name));
    }

    /// As a connection hands it over, so that it waits its turn behind a login.
    void Request(MessagePtr request) {
        if (request->MsgId() == GameMsg_C2S_SyncRoundScore::kId) {
            auto& score = static_cast<GameMsg_C2S_SyncRoundScore&>(*request);
            score.receivedDigest = score.Digest(checkCode);
        }
        if (session) session->Request(std::shared_ptr<const GameMsgBase>(std::move(request)));
    }

    template <class Msg>
    static Msg Read(const std::string& frame) {
        ReadBuffer body(Platform::Bytes(frame.begin() + kFrameHeaderSize, frame.end()));
        Msg message;
        message.decodeMessage(body);
        return message;
    }

    Engine::Handle<Session> session;
    std::string checkCode;
    uint32_t roomId = 0;
};

/// Bit i of the first two bytes says whether the guest sends the requests i, i + 16, ...; otherwise the host does.
constexpr size_t kSendersSize = 2;

struct Collected final : MsgMap::Receiver {
    std::vector<MessagePtr> messages;
    void OnMessage(MessagePtr message) override { messages.push_back(std::move(message)); }
    void OnUnknownFrame(uint16_t, int) override {}
};

/// What the guards of the game's requests, timers, hooks and callbacks caught: a handler that threw, or a reply that
/// could not be sent.
class ThrowWatch {
public:
    std::optional<std::string> caught;

private:
    Engine::Log::Listener m_listener{[this](Engine::Log::Level level, std::string_view line) {
        if (level == Engine::Log::Level::Error && !caught && IsCaught(line)) caught = std::string(line);
    }};

    static bool IsCaught(std::string_view line) {
        for (const std::string_view guard : {"Sandbox request ", "Sandbox timer,", "Sandbox hook,", "Callback,"}) {
            if (line.starts_with(guard)) return true;
        }
        return false;
    }
};

/// `store`, when given, is the file that the game keeps its state in, and saves at the end.
void Play(Input input, SentFrames* sent, const Platform::Path& store = {}) {
    if (input.size() < kSendersSize) return;
    UseTables();
    const unsigned senders = input[0] | input[1] << 8;
    input = input.subspan(kSendersSize);

    ThrowWatch thrown;
    {
        Sandbox::Game game(store, kNow, Engine::Random(1));
        Player host(game, "Host", sent);
        Player guest(game, "Guest", sent);

        Collected requests;
        ReadBuffer buffer(kMaxFrameSize + 1);
        game.GetMsgMap().Feed(input, buffer, requests);
        for (size_t i = 0; i < requests.messages.size(); ++i) {
            Player& sender = senders >> (i % 16) & 1 ? guest : host;
            sender.Request(std::move(requests.messages[i]));
            game.Advance(kStep);
        }
        game.Advance(kAfterwards);
        game.Advance(kAfterwards);
        game.GetStore().Save();
    }
    if (thrown.caught) Engine::Fail("a request made the server throw: {}", *thrown.caught);
}

}  // namespace

void Requests(Input input) {
    Play(input, nullptr);
}

std::vector<std::string> RequestSeeds() {
    UseTables();
    using namespace Common;
    constexpr int32_t kLounge = 20001;
    constexpr int32_t kNeonStage = 30001;
    constexpr uint32_t kSong = 20002;

    // The host opens a room, the guest comes in and gets ready, and both dance a round of each mode to its end: the
    // guest sends the requests 1, 2, 6, 8, 10 and 12.
    const auto create = GameMsg_C2S_CreateRoom::Of(ERoomType::ERoomType_Common, CreateRoomInfo{"Ours", "", kLounge});
    uint32_t roomId = 0;
    {
        Sandbox::Game game({}, kNow, Engine::Random(1));
        Player host(game, "Host");
        Player guest(game, "Guest");
        host.session->Request(create);
        roomId = host.roomId;
    }
    std::string round = {'\x46', '\x15'};
    round += Frame(create);
    round += Frame(GameMsg_C2S_EnterRoom::Of(ERoomType::ERoomType_Common, roomId, ""));
    round += Frame(GameMsg_C2S_ChangeRoomRoleState::Of(ERoomRoleState::ERoomRoleState_Ready));
    std::vector<std::string> seeds;
    for (const DanceModeType mode :
         {DanceModeType::VOS, DanceModeType::Bubble, DanceModeType::Audition, DanceModeType::Track}) {
        std::string dance = round;
        dance +=
            Frame(GameMsg_C2S_ChangeDanceInfo::Of(DanceInfo{kNeonStage, DanceDifficultyLevel::Easy, mode, kSong, 0}));
        dance += Frame(GameMsg_C2S_RequestToStart::Of());
        for (int dancer = 0; dancer < 2; ++dancer) dance += Frame(GameMsg_C2S_PreparingProgress::Of(uint8_t{100}));
        dance += Frame(GameMsg_C2S_WaitToStart::Of());
        dance += Frame(GameMsg_C2S_WaitToStart::Of());
        GameMsg_C2S_SyncRoundScore score;
        score.m_nRound = 1;
        score.m_nScore = 900;
        score.m_vectRanks = {{.m_nNodeType = 1, .m_nRank = 5, .m_nNoteLevel = 1}};
        // The bubble mode checks what the judgements add up to.
        if (mode == DanceModeType::Bubble)
            score.m_nScore = Sandbox::BubbleCheck(Config_t_dance_bubble::Instance()->First()).Score(score);
        for (int dancer = 0; dancer < 2; ++dancer) dance += Frame(score);
        for (int dancer = 0; dancer < 2; ++dancer) dance += Frame(GameMsg_C2S_WaitToEnd::Of());
        seeds.push_back(std::move(dance));
    }

    // Then, in the room, one request of each kind that the sandbox reads, its fields at their defaults.
    std::string everyRequest = round;
    {
        Sandbox::Game game({}, kNow, Engine::Random(1));
        for (uint32_t id = 0; id <= UINT16_MAX; ++id) {
            const MessagePtr request = game.GetMsgMap().MakeMessage(static_cast<uint16_t>(id));
            WriteBuffer buffer(kMaxFrameSize);
            if (!request || !request->encodeMessage(buffer)) continue;
            everyRequest.append(reinterpret_cast<const char*>(buffer.Data().data()), buffer.Data().size());
        }
    }
    seeds.push_back(std::move(everyRequest));
    return seeds;
}

SentFrames FramesSentToPlayers() {
    SentFrames sent;
    for (const std::string& seed : RequestSeeds())
        Play({reinterpret_cast<const uint8_t*>(seed.data()), seed.size()}, &sent);
    return sent;
}

}  // namespace Fuzz

namespace Fuzz {

std::string StoreAfterPlaying(const Platform::Path& file) {
    std::filesystem::remove(file);
    const std::string seed = RequestSeeds().front();
    Play({reinterpret_cast<const uint8_t*>(seed.data()), seed.size()}, nullptr, file);
    return Platform::ReadText(file).value_or("");
}

}  // namespace Fuzz
