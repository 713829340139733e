// The training camp: each role's best at every training song, the theme rewards it took, the friends who assisted
// it, its total, and the rounds it dances alone, which its client starts by itself once a start is accepted.
#include <algorithm>

#include "data/tables/Config_t_traincamp_album.h"
#include "data/tables/Config_t_traincamp_assist.h"
#include "data/tables/Config_t_traincamp_music.h"
#include "data/tables/Config_t_traincamp_theme.h"
#include "engine/base/Log.h"
#include "features/traincamp/TrainCampMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/dance/Prizes.h"
#include "sandbox/dance/Round.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/player/Profile.h"
#include "sandbox/room/Room.h"
#include "sandbox/task/Tasks.h"

namespace Sandbox {
namespace {

using namespace Common;

/// Their texts are in content/texts/traincamp.yaml.
enum TrainCampRefusal : uint32_t {
    // The codes count on from each written number: `kTooFewS` is 718003 and `kAlreadyDancing`
    // 718406. A code put in between would shift the later ones away from their texts.
    kNoSuchReward = 718001,
    kRewardTaken,
    kTooFewS,
    kNoSuchSong = 718401,
    kNotInCity,
    kNotAFriend,
    kHasAssisted,
    kTooManyAssistants,
    kAlreadyDancing,
};

// The limit for a single start, not for all the friends who have ever assisted.
constexpr size_t kMostAssistants = 3;
/// The assist table's row that a friend's help is read from.
constexpr size_t kAssistRow = 1;
// A lower number is a better grade, and 0 stands for no grade yet. Passing means anything from
// `kGradeS` to `kGradeC`.
constexpr uint8_t kGradeS = 1;
constexpr uint8_t kGradeC = 4;
// The assist bonus is counted in ten-thousandths of the score, so 500 means 5 percent.
constexpr uint32_t kBonusUnits = 10'000;
/// Ranks are one byte; below that a role is unranked.
constexpr size_t kLowestRank = 255;

// The best of each kind on one song, known by album and order. The fields improve independently,
// so the score, the grade and the two flags may come from different rounds.
struct SongRecord {
    int16_t album = 0;
    uint8_t order = 0;
    int32_t maxScore = 0;
    uint8_t grade = 0;
    bool allCombo = false;
    bool allPerfect = false;
    FIELDS(album, order, maxScore, grade, allCombo, allPerfect)

    bool IsPassed() const { return grade >= kGradeS && grade <= kGradeC; }
};

// `taken` holds positions in the theme's `TargetRewardArray`, so reordering that table's rewards
// would change which ones count as taken.
struct ThemeRewards {
    uint8_t theme = 0;
    std::vector<uint8_t> taken;
    FIELDS(theme, taken)
};

// `totalScore` is the sum of `maxScore` over `songs`, kept up to date by `RecordResult` rather
// than summed on each request. `updateTime` is when it last rose. `assisted` lists friends whose
// help is used up.
struct Training {
    static constexpr const char* kSection = "trainCamp";
    std::vector<SongRecord> songs;
    std::vector<ThemeRewards> rewards;
    std::vector<uint32_t> assisted;
    uint32_t totalScore = 0;
    uint32_t updateTime = 0;
    FIELDS(songs, rewards, assisted, totalScore, updateTime)

    SongRecord* Find(int16_t album, uint8_t order) {
        const auto found = std::ranges::find_if(
            songs, [&](const SongRecord& song) { return song.album == album && song.order == order; });
        // Points into `songs`, so adding a song makes it dangle. Null for a song that has no
        // record yet.
        return found == songs.end() ? nullptr : &*found;
    }
    // Adds an empty entry for a theme seen for the first time, so check that the theme exists
    // before calling. The reference holds until another theme is added.
    std::vector<uint8_t>& TakenOf(uint8_t theme) {
        const auto found = std::ranges::find(rewards, theme, &ThemeRewards::theme);
        if (found != rewards.end()) return found->taken;
        return rewards.emplace_back(ThemeRewards{theme, {}}).taken;
    }
};

Training& TrainingOf(Role& role) {
    return role.Section<Training>();
}

// One song can count in several columns: an S with a full combo adds to the passed, S and combo
// counts. An album with no records gives zeros under its own id.
Modules::Network::TrainCampAlbumInfo AlbumInfoOf(Training& training, int16_t album) {
    Modules::Network::TrainCampAlbumInfo info{.m_nAlbumID = album};
    for (const SongRecord& song : training.songs) {
        if (song.album != album) continue;
        info.m_nPassedCount += song.IsPassed() ? 1 : 0;
        info.m_nSCount += song.grade == kGradeS ? 1 : 0;
        info.m_nACCount += song.allCombo ? 1 : 0;
        info.m_nAPCount += song.allPerfect ? 1 : 0;
    }
    return info;
}

// Adds up the S grades over all albums of the theme, which is what the theme rewards are measured
// by.
uint32_t SCountOf(Training& training, const Item_t_traincamp_theme& theme) {
    uint32_t count = 0;
    for (const uint32_t album : theme.AlbumArray())
        count += AlbumInfoOf(training, static_cast<int16_t>(album)).m_nSCount;
    return count;
}

// ---- Records

void OnGetAlbumInfo(Session& session, const GameMsg_C2S_TrainCamp_GetAlbumInfo& request) {
    // The reply names no theme, so even an unknown one is answered, with nothing.
    GameMsg_S2C_TrainCamp_GetAlbumInfoRes reply;
    const auto theme = Config_t_traincamp_theme::Instance()->GetConfig(request.m_nThemeID);
    if (!theme) {
        Log::Warning("Role {} asked for training theme {}, which has no row", session.GetRole().id, request.m_nThemeID);
        return session.Send(reply);
    }
    Training& training = TrainingOf(session.GetRole());
    reply.m_setReward = training.TakenOf(request.m_nThemeID);
    for (const uint32_t album : theme->AlbumArray())
        reply.m_listInfos.push_back(AlbumInfoOf(training, static_cast<int16_t>(album)));
    session.Send(reply);
}

void OnGetMusicInfo(Session& session, const GameMsg_C2S_TrainCamp_GetMusicInfo& request) {
    GameMsg_S2C_TrainCamp_GetMusicInfoRes reply;
    for (const SongRecord& song : TrainingOf(session.GetRole()).songs) {
        // Only songs with a record are listed; an album never danced, or one that does not exist,
        // gives an empty list.
        if (song.album != request.m_nAlbumID) continue;
        reply.m_listInfos.push_back({song.order, song.allCombo, song.allPerfect, song.maxScore, song.grade});
    }
    session.Send(reply);
}

void OnGetAssisted(Session& session, const GameMsg_C2S_TrainCamp_GetAssisted&) {
    session.Send<GameMsg_S2C_TrainCamp_GetAssistedRes>(TrainingOf(session.GetRole()).assisted);
}

// ---- Scores

std::vector<Modules::Network::TrainCampScoreInfo> FriendScores(Game& game, Role& role) {
    std::vector<Modules::Network::TrainCampScoreInfo> scores;
    for (const FriendLink& link : role.Section<Friends>().friends) {
        // Scores are read from the store and not from sessions, so friends who are offline are
        // included. Those with no score yet are left out.
        Role* other = game.GetStore().FindRole(link.roleId);
        if (!other) continue;
        const Training& training = TrainingOf(*other);
        if (training.totalScore > 0) scores.push_back({link.roleId, training.totalScore, training.updateTime});
    }
    return scores;
}

// The rank is one more than the number of roles with a strictly higher total, so equal totals
// share a rank: 900, 700, 700 and 500 rank 1, 2, 2 and 4. Every role in the store is looked at on
// each call.
uint8_t RankOf(Game& game, const Role& role, uint32_t total) {
    if (total == 0) return 0;
    size_t better = 0;
    for (Role& other : game.GetStore().Roles()) {
        if (other.id != role.id && TrainingOf(other).totalScore > total) ++better;
    }
    // With 254 better roles the rank is 255, the last that fits into the byte; with 255 it would
    // wrap, so 0 is sent for unranked.
    return better < kLowestRank ? static_cast<uint8_t>(better + 1) : 0;
}

void OnGetMyRank(Session& session, const GameMsg_C2S_TrainCamp_GetMyRank&) {
    Role& role = session.GetRole();
    const Training& training = TrainingOf(role);
    session.Send<GameMsg_S2C_TrainCamp_GetMyRankRes>(RankOf(session.GetGame(), role, training.totalScore),
                                                     training.totalScore, training.updateTime);
}

void OnGetFriendScore(Session& session, const GameMsg_C2S_TrainCamp_GetFriendScore&) {
    session.Send<GameMsg_S2C_TrainCamp_GetFriendScoreRes>(FriendScores(session.GetGame(), session.GetRole()));
}

/// Tells the role's friends who are online its new total.
void NotifyFriends(Game& game, Role& role) {
    const Training& training = TrainingOf(role);
    for (const FriendLink& link : role.Section<Friends>().friends) {
        if (const Handle<Session> other = game.SessionOf(link.roleId)) {
            other->Send<GameMsg_S2C_TrainCmap_NotifyFriendScore>(
                Modules::Network::TrainCampScoreInfo{role.id, training.totalScore, training.updateTime});
        }
    }
}

// ---- Theme rewards

uint32_t CheckReward(Training& training, const GameMsg_C2S_TrainCamp_GetThemeReward& request) {
    const auto theme = Config_t_traincamp_theme::Instance()->GetConfig(request.m_nThemeID);
    // The theme and the index are checked first, because the lines below index the array and
    // `TakenOf` would store an entry even for an unknown theme.
    if (!theme || request.m_nRewardIndex >= theme->TargetRewardArray().size()) return kNoSuchReward;
    if (std::ranges::count(training.TakenOf(request.m_nThemeID), request.m_nRewardIndex) != 0) return kRewardTaken;
    const ThemeTargetReward& target = theme->TargetRewardArray()[request.m_nRewardIndex];
    return SCountOf(training, *theme) >= target.targetNumb ? 0 : kTooFewS;
}

void OnGetThemeReward(Session& session, const GameMsg_C2S_TrainCamp_GetThemeReward& request) {
    Role& role = session.GetRole();
    Training& training = TrainingOf(role);
    if (const uint32_t refusal = CheckReward(training, request))
        return session.Send<GameMsg_S2C_TrainCamp_GetThemeRewardRes>(refusal);
    // `CheckReward` has just proved that this row and index exist, so neither is tested again.
    // Keep the two together.
    const auto theme = Config_t_traincamp_theme::Instance()->GetConfig(request.m_nThemeID);
    const ThemeTargetReward& target = theme->TargetRewardArray()[request.m_nRewardIndex];
    // Marked as taken before the grant, so a repeated request meets `kRewardTaken`.
    training.TakenOf(request.m_nThemeID).push_back(request.m_nRewardIndex);
    Grant(session.GetGame(), role,
          {BySex(role.Section<Profile>().sex, target.maleRewardItem, target.femaleRewardItem)});
    session.Send<GameMsg_S2C_TrainCamp_GetThemeRewardRes>(0u);
}

// ---- A training round

uint32_t AssistBonus() {
    // The share that one assistant adds, in ten-thousandths. A table too short to have the row
    // means no bonus.
    const auto& rows = Config_t_traincamp_assist::Instance()->Array();
    return rows.size() > kAssistRow ? rows[kAssistRow].f_ScoreAddition : 0;
}

/// Keeps the best of the round, with the assistants' bonus, and grants the song's rewards for a pass: the first
/// clear's the first time, the others after.
void RecordResult(Session& session, const Item_t_traincamp_music& song, size_t assistants,
                  const DancingResult& result) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    Training& training = TrainingOf(role);
    const auto album = static_cast<int16_t>(song.f_AlbumID);
    const auto order = static_cast<uint8_t>(song.f_MusicIndex);
    // The record is looked up again after this line because adding a song may move the vector's
    // contents.
    if (!training.Find(album, order)) training.songs.push_back({.album = album, .order = order});
    SongRecord& record = *training.Find(album, order);
    // Read before the grade changes below; otherwise a first pass would look like a repeat and get
    // the wrong rewards.
    const bool wasPassed = record.IsPassed();

    // With 3 assistants at 500 each, a score of 800,000 gains 800,000 * 1,500 / 10,000 = 120,000.
    // The product exceeds 32 bits, hence the wider type.
    const int64_t bonus = int64_t{result.m_nScore} * static_cast<int64_t>(assistants * AssistBonus()) / kBonusUnits;
    // The sum is capped because records and messages hold the score in 32 signed bits.
    const auto score = static_cast<int32_t>(std::min<int64_t>(int64_t{result.m_nScore} + bonus, INT32_MAX));
    const bool isFullCombo = result.m_nMiss == 0;
    // Perfect is the stricter of the two: a round with no miss but three cools sets `allCombo` and
    // leaves `allPerfect` as it was.
    const bool isPerfect = isFullCombo && result.m_nCool == 0 && result.m_nBad == 0;
    // A smaller number wins: grade 2 replaces a stored 3, while 4 does not. A stored 0 gives way
    // to any real grade, and a result of 0 is never stored.
    const bool isNewGrade = result.m_nGrade >= kGradeS && (record.grade == 0 || result.m_nGrade < record.grade);
    if (isNewGrade) record.grade = result.m_nGrade;
    record.allCombo = record.allCombo || isFullCombo;
    record.allPerfect = record.allPerfect || isPerfect;
    if (score > record.maxScore) {
        // Only the gain is added, which keeps the total equal to the sum of the bests: going from
        // 1,000 to 1,300 adds 300. The old best must therefore still be in place here, and the
        // total and time must be set before `NotifyFriends` reads them.
        training.totalScore += static_cast<uint32_t>(score - std::max(record.maxScore, 0));
        training.updateTime = game.NowSeconds();
        record.maxScore = score;
        NotifyFriends(game, role);
    }

    const bool isPass = result.m_nGrade >= kGradeS && result.m_nGrade <= kGradeC;
    // The pass is judged by this round alone, so a failed round grants nothing even on a song
    // passed before. Failed rounds do not use up the first clear's rewards.
    if (isPass) Grant(game, role, wasPassed ? song.AwardArray() : song.FirstAwardArray());
}

uint32_t CheckStart(Session& session, const GameMsg_C2S_TrainCamp_StartMusic& request) {
    const auto song =
        Config_t_traincamp_music::Instance()->GetMusic(static_cast<uint16_t>(request.m_nAlbumID), request.m_nOrderID);
    // The album id is signed, and the cast above turns -1 into 65,535, so ids of zero and below
    // are refused whatever the lookup found.
    if (request.m_nAlbumID <= 0 || !song) return kNoSuchSong;
    const Room* room = session.GetGame().State<Rooms>().Of(session.GetRole().id);
    if (!room || !room->IsCity()) return kNotInCity;
    if (RoundOf(session)) return kAlreadyDancing;
    if (request.m_mapAssistPlayer.size() > kMostAssistants) return kTooManyAssistants;
    Role& role = session.GetRole();
    for (const auto& [roleId, value] : request.m_mapAssistPlayer) {
        if (!role.Section<Friends>().IsFriend(roleId)) return kNotAFriend;
        // Each friend can help a role once: `OnStartMusic` adds to this list and nothing here
        // takes from it.
        if (std::ranges::count(TrainingOf(role).assisted, roleId) != 0) return kHasAssisted;
    }
    return 0;
}

void OnStartMusic(Session& session, const GameMsg_C2S_TrainCamp_StartMusic& request) {
    if (const uint32_t refusal = CheckStart(session, request))
        return session.Send<GameMsg_S2C_TrainCamp_StartMusicRes>(refusal, std::vector<uint32_t>{});

    Game& game = session.GetGame();
    const auto song =
        Config_t_traincamp_music::Instance()->GetMusic(static_cast<uint16_t>(request.m_nAlbumID), request.m_nOrderID);
    std::vector<uint32_t> assistants;
    for (const auto& [roleId, value] : request.m_mapAssistPlayer) assistants.push_back(roleId);
    std::vector<uint32_t>& assisted = TrainingOf(session.GetRole()).assisted;
    // Help is used up at the start and not at the finish, so a round that is broken off still
    // costs the friends' assistance.
    assisted.insert(assisted.end(), assistants.begin(), assistants.end());

    const DanceInfo settings{0, static_cast<DanceDifficultyLevel>(song->f_MusicStar), song->f_MusicMode,
                             song->f_MusicID, 0};
    const auto& codes = game.State<CheckCodes>().byRole;
    const auto code = codes.find(session.GetRole().id);
    const auto album = static_cast<uint32_t>(request.m_nAlbumID);
    const uint16_t order = request.m_nOrderID;
    // Runs when the round is over, long after this call has returned. It therefore captures plain
    // values, looks the song up again and uses the session it is handed instead of `session`.
    const auto finish = [album, order, count = assistants.size()](Session& player, const DancingResult& result) {
        Game& playerGame = player.GetGame();
        if (const auto row = Config_t_traincamp_music::Instance()->GetMusic(album, order))
            RecordResult(player, *row, count, result);
        player.Send(AwardPrizes(playerGame, player.GetRole(), result));
        // Counted for each finished round, whatever its grade, so training tasks move on even
        // without a pass.
        CountDeed(playerGame, player.GetRole(), ETask_Complete_Type::ETask_Complete_Traincamp);
    };
    // The round is set up before the acceptance goes out, because the client begins to dance on
    // that answer. From here on `CheckStart` refuses another start while `RoundOf` finds this one.
    StartRound(game, std::make_unique<Round>(game, session, settings,
                                             code == codes.end() ? std::string() : code->second, finish));
    session.Send<GameMsg_S2C_TrainCamp_StartMusicRes>(0u, assistants);
}

const Feature kTrainCamp("training camp", [](Handlers& on) {
    on.Request(OnGetAlbumInfo);
    on.Request(OnGetMusicInfo);
    on.Request(OnGetAssisted);
    on.Request(OnGetMyRank);
    on.Request(OnGetFriendScore);
    on.Request(OnGetThemeReward);
    on.Request(OnStartMusic);
});

}  // namespace
}  // namespace Sandbox
