// A waiting room's dance settings, the start of a round, and the way from each request to its round.

#include "data/tables/Config_t_music.h"
#include "data/tables/Config_t_scene.h"
#include "sandbox/dance/Round.h"
#include "sandbox/room/Refusals.h"

namespace Sandbox {
namespace {

/// Their texts are in content/texts/dance.yaml.
enum DanceRefusal : uint32_t { kNoSuchSong = 515001, kNotAllReady, kHostMustDance };

// The game's one list of rounds, kept as game state. Finished rounds may stay in it for a while,
// but Includes is false for them, so Of passes over them.
struct Rounds {
    Round* Of(const Session& session) const {
        const auto found =
            std::ranges::find_if(all, [&](const auto& round) { return round->Includes(session.GetRole().id); });
        return found == all.end() ? nullptr : found->get();
    }

    std::vector<std::unique_ptr<Round>> all;
};

/// Passes a report on. One from a player who is in no round, as in the guide's dance, is dropped.
template <class... Args, class... Values>
void TellRound(Session& session, void (Round::*operation)(uint32_t, Args...), const Values&... values) {
    // The lookup also makes sure that the role is an entrant, which the Round methods rely on when
    // they look it up again.
    Round* round = session.GetGame().State<Rounds>().Of(session);
    if (round) (round->*operation)(session.GetRole().id, values...);
}

// ---- Settings

DanceInfo SettingsOf(const Room& room) {
    // Filled by position with the stage first, whereas OnChangeDanceInfo fills DanceChoice with
    // the mode first. A new field has to be put in its place in both.
    const DanceChoice& dance = room.dance;
    return {dance.stage, dance.difficulty, dance.mode, dance.musicId, dance.reverseKeys};
}

// Songs that can be picked for a mode. All takes songs of every mode, but background and hidden
// songs stay out in any case.
std::vector<uint32_t> SongsFor(DanceModeType mode) {
    std::vector<uint32_t> songs;
    for (const Item_t_music* song : Config_t_music::Instance()->ConfigDic()) {
        const bool fits = mode == DanceModeType::All || song->OffersMode(mode);
        if (fits && !song->f_Bgm && !song->f_Hide) songs.push_back(song->f_MusicId);
    }
    return songs;
}

// Gives the first refusal that applies, or kGranted. CheckStart and OnRequestToStart test such a
// result as a bare condition, so kGranted has to be zero.
uint32_t CheckHost(Session& session) {
    if (RoomOf(session).IsCity()) return kNotAllowedHere;
    if (RoomOf(session).IsDancing()) return kRoomDancing;
    return MemberOf(session).info.m_bHost ? kGranted : kNotHost;
}

// Song 0 and stage 0 pass, as they mean a random pick that DrawLots makes at the start. Any other
// song must be in the list for the chosen mode, and any other stage must be a dance scene.
uint32_t CheckSettings(const DanceInfo& info) {
    if (info.m_nMusicMode >= DanceModeType::MaxDanceMode || info.m_nMusicLevel > DanceDifficultyLevel::Hard)
        return kNoSuchSong;
    if (info.m_nMusicID != 0 && std::ranges::count(SongsFor(info.m_nMusicMode), info.m_nMusicID) == 0)
        return kNoSuchSong;
    const auto stage = Config_t_scene::Instance()->GetConfig(info.m_nScene);
    return info.m_nScene == 0 || (stage && stage->f_SceneType == SceneType::Dance) ? kGranted : kNoSuchStage;
}

void OnChangeDanceInfo(Session& session, const GameMsg_C2S_ChangeDanceInfo& request) {
    const DanceInfo& info = request.m_danceInfo;
    // Both checks run before the loop begins, and the host's refusal is reported ahead of one
    // about the settings.
    for (const uint32_t refusal : {CheckHost(session), CheckSettings(info)}) {
        if (refusal != kGranted) return session.Send<GameMsg_S2C_ChangeDanceInfoFail>(refusal);
    }
    Room& room = RoomOf(session);
    room.dance = {info.m_nMusicMode, info.m_nMusicLevel, info.m_nMusicID, info.m_nScene, info.m_nReverseKey};
    room.Send<GameMsg_S2C_ChangeDanceInfoSuc>(info);
}

// ---- Starting

template <class List>
auto AnyOf(Random& random, const List& list) {
    // The list must not be empty, or at() has no element to give.
    return list.at(random.Range(0, static_cast<int>(list.size())));
}

// Replaces each setting left to chance with a definite one. It works on a copy, so the room keeps
// its random choice and the next round draws again.
DanceInfo DrawLots(Random& random, DanceInfo info) {
    using enum DanceModeType;
    using enum DanceDifficultyLevel;
    // The song comes before the mode, because with All the mode depends on it. If the drawn song
    // offers just VOS and Track, the erase below leaves those two to draw from.
    if (info.m_nMusicID == 0) info.m_nMusicID = AnyOf(random, SongsFor(info.m_nMusicMode));
    if (info.m_nMusicMode == All) {
        std::vector modes{VOS, Bubble, Audition, Track};
        const auto song = Config_t_music::Instance()->GetConfig(info.m_nMusicID);
        std::erase_if(modes, [&](DanceModeType mode) { return !song->OffersMode(mode); });
        info.m_nMusicMode = AnyOf(random, modes);
    }
    if (info.m_nMusicLevel == None) info.m_nMusicLevel = AnyOf(random, std::array{Easy, Normal, Hard});
    if (info.m_nScene == 0) {
        info.m_nScene = static_cast<int32_t>(
            AnyOf(random, Config_t_scene::Instance()->GetSceneListByType(SceneType::Dance))->f_SceneID);
    }
    return info;
}

// The host's own part is checked before the readiness of the others, so a host in the audience
// gets kHostMustDance even when nobody is ready.
uint32_t CheckStart(Session& session) {
    if (const uint32_t refusal = CheckHost(session)) return refusal;
    if (!MemberOf(session).IsDancer()) return kHostMustDance;
    if (!RoomOf(session).IsAllReady()) return kNotAllReady;
    return kGranted;
}

void OnRequestToStart(Session& session, const GameMsg_C2S_RequestToStart&) {
    if (const uint32_t refusal = CheckStart(session)) return session.Send<GameMsg_S2C_RequestToStartFail>(refusal);

    Game& game = session.GetGame();
    Room& room = RoomOf(session);
    auto& rounds = game.State<Rounds>().all;
    // A round reaches its end inside its own methods, where it cannot be destroyed, so it is only
    // marked as over there and removed here when the next one starts.
    std::erase_if(rounds, [](const auto& round) { return round->IsOver(); });
    // The constructor announces the round at once, so the lots must be drawn before it runs.
    rounds.push_back(std::make_unique<Round>(game, room, DrawLots(game.GetRandom(), SettingsOf(room))));
}

// ---- During a round

void OnProgress(Session& session, const GameMsg_C2S_PreparingProgress& request) {
    TellRound(session, &Round::OnProgress, request.m_nRate);
}

void OnWaitToStart(Session& session, const GameMsg_C2S_WaitToStart&) {
    TellRound(session, &Round::OnLoaded);
}

void OnScore(Session& session, const GameMsg_C2S_SyncRoundScore& request) {
    TellRound(session, &Round::OnScore, request);
}

void OnWaitToEnd(Session& session, const GameMsg_C2S_WaitToEnd&) {
    TellRound(session, &Round::OnFinished);
}

// Quitting and leaving the room both end in OnLeft. A player who does one after the other is no
// longer an entrant the second time, and TellRound drops that call.
void OnQuitHalfway(Session& session, const GameMsg_C2S_QuitHalfway&) {
    TellRound(session, &Round::OnLeft);
}

void WatchRooms(Game& game) {
    Rooms& rooms = game.State<Rooms>();
    // A newcomer gets the current settings, since the push in OnChangeDanceInfo goes out only when
    // they change.
    rooms.onJoined.Add([](Room& room, Session& session) {
        if (!room.IsCity()) session.Send<GameMsg_S2C_ChangeDanceInfoSuc>(SettingsOf(room));
    });
    // Applies to a solo round as well, because the round is found by role and not by room.
    rooms.onLeft.Add([](Room&, Session& session) { TellRound(session, &Round::OnLeft); });
}

/// A client that logs in again has forgotten what it was given.
void ForgetCheckCode(Session& session) {
    session.GetGame().State<CheckCodes>().byRole.erase(session.GetRole().id);
}

}  // namespace

Round* RoundOf(Session& session) {
    return session.GetGame().State<Rounds>().Of(session);
}

// The reference stays good while the list grows, as the list holds pointers. It ends with the
// first start after the round is over, whether through here or through OnRequestToStart.
Round& StartRound(Game& game, std::unique_ptr<Round> round) {
    auto& rounds = game.State<Rounds>().all;
    std::erase_if(rounds, [](const auto& kept) { return kept->IsOver(); });
    return *rounds.emplace_back(std::move(round));
}

namespace {

// The functions above are local to this file and are reached through this list, so a new request
// needs a line here as well as a handler.
const Feature kDance("dance", [](Handlers& on) {
    on.Start(WatchRooms);
    on.Enter(ForgetCheckCode);
    on.Request(OnChangeDanceInfo);
    on.Request(OnRequestToStart);
    on.Request(OnProgress);
    on.Request(OnWaitToStart);
    on.Request(OnScore);
    on.Request(OnWaitToEnd);
    on.Request(OnQuitHalfway);
});

}  // namespace
}  // namespace Sandbox
