// The rankings, worked out from the store's roles and clubs whenever they are asked for.
#include <algorithm>
#include <ctime>

#include "data/tables/Config_t_ranking.h"
#include "features/rank/RankMessages.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/player/Records.h"
#include "sandbox/rank/Scores.h"
#include "sandbox/vip/Vip.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

constexpr uint32_t kSecondsADay = 24 * 3600;
/// When the table names no limit.
constexpr size_t kDefaultRankMax = 100;

/// One ranking's count for the current day and month; a new day or month starts again from 0.
struct PeriodScore {
    uint32_t day = 0;
    uint32_t dayValue = 0;
    uint32_t month = 0;
    uint32_t monthValue = 0;
    FIELDS(day, dayValue, month, monthValue)
};

struct RankScores {
    static constexpr const char* kSection = "rank scores";
    /// By ranking type.
    std::map<uint8_t, PeriodScore> scores;
    FIELDS(scores)
};

uint32_t DayOf(uint32_t now) {
    return now / kSecondsADay;
}

/// Months since 1970.
uint32_t MonthOf(uint32_t now) {
    const std::time_t time = now;
    std::tm parts{};
    gmtime_r(&time, &parts);
    return uint32_t((parts.tm_year - 70) * 12 + parts.tm_mon);
}

uint32_t ValueNow(const PeriodScore& score, uint32_t now, ERankingDetailType period) {
    if (period == ERankingDetailType::ERankingDetailType_Month)
        return score.month == MonthOf(now) ? score.monthValue : 0;
    return score.day == DayOf(now) ? score.dayValue : 0;
}

/// Whether the board keeps periods at all; one without counts everything.
bool HasPeriods(ERankingType type) {
    const auto board = Config_t_ranking::Instance()->GetConfig(type);
    return board && (board->IsHasDayRank() || board->IsHasMonthRank());
}

struct Entry {
    uint32_t value = 0;
    RankingRowInfo row;
};

/// How many rows the board shows.
size_t LengthOf(ERankingType type) {
    const auto row = Config_t_ranking::Instance()->GetConfig(type);
    return row && row->f_RankMax ? row->f_RankMax : kDefaultRankMax;
}

/// The board's rows, best first, at most as many as it shows; equal values keep the order of the store.
std::vector<Entry> BoardOf(Game& game, ERankingType type, ERankingDetailType period) {
    std::vector<Entry> board;
    if (type == ERankingType::ERankingType_DanceTroupe) {
        // The board holds the clubs that the club list shows, whichever of the two the player opens first.
        MakeSampleClubs(game);
        for (Club* club : ClubsByFame(game)) {
            Role* leader = game.GetStore().FindRole(club->leader);
            const uint32_t fame = club->info.m_nVillaExp;
            Entry entry{fame, {type, 0, fame, leader ? LookOf(*leader) : ModelShowInfo()}};
            entry.row.m_aPlayerInfo.m_nDanceTroupeID = club->info.m_nID;
            entry.row.m_aPlayerInfo.m_strDanceTroupeName = club->info.m_strName;
            board.push_back(entry);
        }
    } else {
        for (Role& role : game.GetStore().Roles()) {
            const uint32_t value = RankScoreOf(game, role, type, period);
            if (value != 0) board.push_back({value, {type, 0, value, LookOf(role)}});
        }
    }
    std::ranges::stable_sort(board, std::greater{}, &Entry::value);
    board.resize(std::min(board.size(), LengthOf(type)));
    for (size_t i = 0; i < board.size(); ++i) board[i].row.m_nRank = uint16_t(i + 1);
    return board;
}

ERankingDetailType PeriodOf(uint8_t wire) {
    return wire == uint8_t(ERankingDetailType::ERankingDetailType_Month) ? ERankingDetailType::ERankingDetailType_Month
                                                                         : ERankingDetailType::ERankingDetailType_Day;
}

void OnGetHall(Session& session, const GameMsg_C2S_Ranking_GetHall& request) {
    std::vector<RankingRowInfo> leaders;
    for (const Item_t_ranking& board : Config_t_ranking::Instance()->Array()) {
        const std::vector<Entry> rows = BoardOf(session.GetGame(), board.f_RanType, PeriodOf(request.m_nDetailType));
        if (!rows.empty()) leaders.push_back(rows.front().row);
    }
    session.Send<GameMsg_S2C_Ranking_GetHallRes>(request.m_nDetailType, leaders);
}

// Neither reply has a result code: a page past the end, or an unknown board, has no rows.
void OnGetData(Session& session, const GameMsg_C2S_Ranking_GetData& request) {
    Game& game = session.GetGame();
    const std::vector<Entry> board = BoardOf(game, request.m_nType, PeriodOf(request.m_nDetailType));
    const uint32_t self = session.GetRole().id;
    // On the club board the player's row is the club's, whoever leads it.
    const Club* club = game.GetStore().Section<Clubs>().Of(self);
    const auto isOwn = [&](const RankingRowInfo& row) {
        if (request.m_nType != ERankingType::ERankingType_DanceTroupe) return row.m_aPlayerInfo.m_nRoleID == self;
        return club && row.m_aPlayerInfo.m_nDanceTroupeID == club->info.m_nID;
    };
    uint16_t myRank = 0;
    for (const Entry& entry : board) {
        if (isOwn(entry.row)) myRank = entry.row.m_nRank;
    }
    const uint32_t myValue = RankScoreOf(game, session.GetRole(), request.m_nType, PeriodOf(request.m_nDetailType));
    std::vector<RankingRowInfo> page;
    const size_t first = size_t(request.m_nPage) * request.m_nCount;
    for (size_t i = first; i < board.size() && i < first + request.m_nCount; ++i) page.push_back(board[i].row);
    session.Send<GameMsg_S2C_Ranking_GetDataRes>(myRank, myValue, uint16_t(board.size()), page);
}

/// A simulated player has a past: what it spent and gave shows on the boards from its first day.
void GiveSimulatedPast(Game& game, Role& role) {
    if (!role.simulated) return;
    Engine::Random& random = game.GetRandom();
    for (const ERankingType type : {ERankingType::ERankingType_Gem, ERankingType::ERankingType_GiftValue,
                                    ERankingType::ERankingType_GoldMaster}) {
        AddRankScore(game, role, type, uint32_t(random.Range(1, 60)) * 10);
    }
}

const Feature kRankings("rankings", [](Handlers& on) {
    on.NewRole(GiveSimulatedPast);
    on.Request(OnGetHall);
    on.Request(OnGetData);
});

}  // namespace

void AddRankScore(Game& game, Role& role, ERankingType type, uint32_t amount) {
    const uint32_t now = game.NowSeconds();
    PeriodScore& score = role.Section<RankScores>().scores[uint8_t(type)];
    if (score.day != DayOf(now)) score = {DayOf(now), 0, score.month, score.monthValue};
    if (score.month != MonthOf(now)) score = {score.day, score.dayValue, MonthOf(now), 0};
    score.dayValue += amount;
    score.monthValue += amount;
}

std::vector<Club*> ClubsByFame(Game& game) {
    std::vector<Club*> clubs;
    for (Club& club : game.GetStore().Section<Clubs>().list) clubs.push_back(&club);
    std::ranges::stable_sort(clubs, std::greater{}, [](const Club* club) { return club->info.m_nVillaExp; });
    return clubs;
}

uint32_t ClubPlaceOf(Game& game, uint32_t clubId) {
    const std::vector<Club*> clubs = ClubsByFame(game);
    const auto found = std::ranges::find(clubs, clubId, [](const Club* club) { return club->info.m_nID; });
    const auto place = static_cast<size_t>(found - clubs.begin()) + 1;
    return found == clubs.end() || place > LengthOf(ERankingType::ERankingType_DanceTroupe) ? 0 : uint32_t(place);
}

uint32_t RankScoreOf(Game& game, Role& role, ERankingType type, ERankingDetailType period) {
    if (type == ERankingType::ERankingType_VIP) return role.Section<Vip>().growth;
    if (type == ERankingType::ERankingType_DanceTroupe) {
        const Club* club = game.GetStore().Section<Clubs>().Of(role.id);
        return club ? club->info.m_nVillaExp : 0;
    }
    const auto& scores = role.Section<RankScores>().scores;
    const auto found = scores.find(uint8_t(type));
    if (found == scores.end()) return 0;
    if (!HasPeriods(type)) return found->second.monthValue;
    return ValueNow(found->second, game.NowSeconds(), period);
}

}  // namespace Sandbox
