// The club's yacht: building it with materials, refuelling it a few times a day, travelling its places and stages by
// dancing or, at a place already travelled, quickly; and the tool chests that the club's base holds in the day's
// refresh periods. The travel and the fuel are each member's own; the yacht's level is the club's.
#include <optional>

#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_music.h"
#include "data/tables/Config_t_scene.h"
#include "data/tables/Config_t_vip.h"
#include "data/tables/Config_t_yacht_level.h"
#include "data/tables/Config_t_yacht_place.h"
#include "data/tables/Config_t_yacht_supply.h"
#include "data/tables/Config_t_yacht_toolchest.h"
#include "data/tables/Config_t_yacht_toolchest_refresh.h"
#include "data/tables/Config_t_yacht_travel.h"
#include "features/club/ToolChestMessages.h"
#include "features/room/RoomBroadcastMessages.h"
#include "features/yacht/YachtMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/dance/Round.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/room/Room.h"
#include "sandbox/task/Tasks.h"
#include "sandbox/vip/Vip.h"
#include "sandbox/yacht/Yacht.h"

namespace Sandbox {
namespace {

using namespace Common;

/// Their texts are in content/texts/yacht.yaml.
enum YachtRefusal : uint32_t {
    // The codes run on from the first, up to 2386011 for kNotDancingNow. A code put in between
    // shifts those after it away from their texts.
    kNotInAClub = 2386001,
    kNotAMaterial,
    kTooFewMaterials,
    kNoFuel,
    kNotThisStage,
    kNotTravelled,
    kNoRefuelLeft,
    kCannotPayRefuel,
    kNoChestThere,
    kNoPicksLeft,
    kNotDancingNow,
};

constexpr uint32_t kDaySeconds = 24 * 3600;
/// The server's days and refresh periods run on the clock of the zone that the login tells the client, UTC.
constexpr uint32_t kZoneSeconds = 0;
// A lower number is a better grade. GradeRewards turns each into its own reward list.
constexpr uint8_t kGradeS = 1, kGradeA = 2, kGradeB = 3, kGradeC = 4;
/// Seconds between two looks whether a refresh period has begun or ended.
constexpr double kChestLookInterval = 30;

/// The chests lying in each club base, by room id.
struct BaseChests {
    // Maps a point of the base to the id of the chest lying there. A point without a chest has no
    // entry, and that is how Spread and OnPickToolChest tell an empty one.
    std::map<uint32_t, PickUpPoints> byRoom;
};

// A running day number, compared for equality to notice that a stored day is over.
uint32_t Today(const Game& game) {
    return (game.NowSeconds() + kZoneSeconds) / kDaySeconds;
}

uint32_t TimeOfDay(const Game& game) {
    return (game.NowSeconds() + kZoneSeconds) % kDaySeconds;
}

// ---- The travel

/// A song that offers the stage's mode: one of the stage's own when it lists any.
uint32_t SongFor(Game& game, const Item_t_yacht_travel& stage) {
    // Ids that the music table does not know are dropped first, so a list of nothing but unknown
    // songs falls back to the whole table, as an empty one does.
    std::vector<int32_t> songs = Utility::ConvertExcel::ParseIntArray(stage.f_RandMusic);
    std::erase_if(songs, [](int32_t id) { return !Config_t_music::Instance()->GetConfig(static_cast<uint32_t>(id)); });
    if (songs.empty()) {
        for (const Item_t_music* song : Config_t_music::Instance()->ConfigDic()) {
            // Background and hidden songs are left out of the fallback; the stage's own list is
            // not filtered for them.
            if (song->OffersMode(stage.f_Pattern) && !song->f_Bgm && !song->f_Hide)
                songs.push_back(static_cast<int32_t>(song->f_MusicId));
        }
    }
    // Without any song the answer is 0; picking from an empty list would fail. The upper end
    // passed to Range lies outside the range, so the pick stays within the list.
    if (songs.empty()) return 0;
    return static_cast<uint32_t>(songs.at(game.GetRandom().Range(0, static_cast<int>(songs.size()))));
}

/// Sets the travel on a stage with a newly picked song and no score.
void EnterStage(Game& game, YachtSection& yacht, uint8_t place, uint32_t stageId) {
    const auto stage = Config_t_yacht_travel::Instance()->GetConfig(stageId);
    // Replaces the whole travel at once, so that a score from the stage before cannot carry over.
    // A stage id that the table lacks is still entered, with song 0.
    yacht.travel = {place, static_cast<uint16_t>(stageId), stage ? SongFor(game, *stage) : 0, 0};
}

/// A member who has never travelled starts at the first stage of the first place.
YachtSection& YachtOf(Game& game, Role& role) {
    YachtSection& yacht = role.Section<YachtSection>();
    // Place 0 marks a member whose travel has not been set. The handlers get the section through
    // here, so that the first request of any kind finds a stage.
    if (yacht.travel.m_nPlaceID != 0) return yacht;
    for (const Item_t_yacht_place* place : Config_t_yacht_place::Instance()->AllCity()) {
        const std::vector<int32_t> stages = place->StageArray();
        // A place without stages cannot be a start, so the next one is tried. If no place has a
        // stage, the travel stays at place 0.
        if (stages.empty()) continue;
        EnterStage(game, yacht, place->f_ID, static_cast<uint32_t>(stages.front()));
        break;
    }
    return yacht;
}

// Asks about the place and not the stage: one dance at a place opens quick travel for all of its
// stages.
bool HasTravelled(const YachtSection& yacht) {
    return std::ranges::count(yacht.travelledPlaces, yacht.travel.m_nPlaceID) != 0;
}

/// The stage after the current one: the next of its place, else the first of the next place; none at the end.
std::optional<std::pair<uint8_t, uint32_t>> NextStage(const YachtTravelInfo& travel) {
    // The walk sets this on meeting the current stage and returns the stage that follows. With
    // place 1 holding stages 11 and 12 and place 2 holding 21, stage 11 leads to 12 and 12 to
    // place 2 with 21. From 21 the walk runs out, and there is no next stage. Places are taken in
    // the order in which the table gives them.
    bool isAfter = false;
    for (const Item_t_yacht_place* place : Config_t_yacht_place::Instance()->AllCity()) {
        if (place->f_ID < travel.m_nPlaceID) continue;
        for (const int32_t stage : place->StageArray()) {
            if (isAfter) return std::pair{place->f_ID, static_cast<uint32_t>(stage)};
            isAfter = place->f_ID == travel.m_nPlaceID && std::cmp_equal(stage, travel.m_nStageID);
        }
        isAfter = isAfter || place->f_ID > travel.m_nPlaceID;
    }
    return std::nullopt;
}

std::vector<ItemInfo> GradeRewards(const Item_t_yacht_travel& stage, uint8_t grade) {
    switch (grade) {
        case kGradeS: return stage.RewardSList();
        case kGradeA: return stage.RewardAList();
        case kGradeB: return stage.RewardBList();
        case kGradeC: return stage.RewardCList();
        // A grade outside these four earns no grade rewards, but Score still adds its points.
        default: return {};
    }
}

/// A travel of the current stage has scored: its grade's rewards, the stage's own once it is full, and the next stage.
void Score(Game& game, Session& session, uint32_t score, uint8_t grade) {
    // Both kinds of travel end here, the quick one straight from OnTravel and the danced one
    // through OnDanced.
    Role& role = session.GetRole();
    YachtSection& yacht = YachtOf(game, role);
    const auto stage = Config_t_yacht_travel::Instance()->GetConfig(yacht.travel.m_nStageID);
    if (!stage) return;
    std::vector<ItemInfo> rewards = GradeRewards(*stage, grade);
    const uint32_t total = stage->TotalScores();
    // The score is held at the stage's total, so points beyond it are lost and do not count
    // towards the next stage. With a total of 1000, 900 points and 300 more give 1000.
    yacht.travel.m_nCurScore = std::min(total, yacht.travel.m_nCurScore + score);
    if (yacht.travel.m_nCurScore >= total) {
        for (const ItemInfo& item : stage->RewardCompleteList()) rewards.push_back(item);
        // Moving on sets the score back to 0 and picks a new song. After the last stage there is
        // nowhere to go, so the travel stays there with a full score.
        if (const auto next = NextStage(yacht.travel)) EnterStage(game, yacht, next->first, next->second);
    }
    Grant(game, role, rewards);
    session.Send<GameMsg_S2C_Yacht_SendStageReward>(rewards);
    // Sent after any move, so the client learns of the new stage and its song here.
    session.Send<GameMsg_S2C_Yacht_SyncTravelInfo>(yacht.travel);
}

void OnGetTravelInfo(Session& session, const GameMsg_C2S_Yacht_GetTravelInfo&) {
    Game& game = session.GetGame();
    YachtSection& yacht = YachtOf(game, session.GetRole());
    // A refuel counter from an earlier day is shown as 0 but left stored; OnSupply is what resets
    // it.
    const uint8_t supplyId = yacht.supplyDay == Today(game) ? yacht.supplyId : 0;
    session.Send<GameMsg_S2C_Yacht_GetTravelInfoRes>(yacht.fuel, supplyId, HasTravelled(yacht), yacht.travel);
}

// Gives the first reason against the travel, or 0. It spends nothing, so a refused request costs
// no fuel.
uint32_t TravelRefusal(Game& game, Session& session, const GameMsg_C2S_Yacht_Travel& request) {
    if (!game.GetStore().Section<Clubs>().Of(session.GetRole().id)) return kNotInAClub;
    const YachtSection& yacht = YachtOf(game, session.GetRole());
    // The client names the stage that it believes to be current. A request made before the travel
    // moved on is refused instead of spending fuel on another stage.
    if (request.m_nStageID != yacht.travel.m_nStageID) return kNotThisStage;
    if (request.m_bQuick && !HasTravelled(yacht)) return kNotTravelled;
    if (yacht.fuel == 0) return kNoFuel;
    const Room* room = game.State<Rooms>().Of(session.GetRole().id);
    if (!room || room->type != ERoomType::ERoomType_DanceTroupe) return kNotDancingNow;
    return 0;
}

DanceInfo StageDance(const Item_t_yacht_travel& stage, uint32_t musicId) {
    const auto stages = Config_t_scene::Instance()->GetSceneListByType(SceneType::Dance);
    // The dance takes place in the first scene listed for dancing, or in scene 0 if there is none.
    const int32_t scene = stages.empty() ? 0 : static_cast<int32_t>((*stages.begin())->f_SceneID);
    return {scene, stage.f_Difficulty, stage.f_Pattern, musicId, 0};
}

void OnDanced(Session& session, const DancingResult& result) {
    Game& game = session.GetGame();
    YachtSection& yacht = YachtOf(game, session.GetRole());
    // The place must be noted before Score, which may move the travel to the next place; noted
    // afterwards, a place that has not been danced at would open for quick travel.
    if (std::ranges::count(yacht.travelledPlaces, yacht.travel.m_nPlaceID) == 0)
        yacht.travelledPlaces.push_back(yacht.travel.m_nPlaceID);
    // A negative score is raised to 0 first, since the cast would turn it into a huge number and
    // fill the stage at once.
    Score(game, session, static_cast<uint32_t>(std::max(result.m_nScore, 0)), result.m_nGrade);
}

void OnTravel(Session& session, const GameMsg_C2S_Yacht_Travel& request) {
    Game& game = session.GetGame();
    if (const uint32_t refusal = TravelRefusal(game, session, request))
        return session.Send<GameMsg_S2C_Yacht_TravelRes>(refusal);
    YachtSection& yacht = YachtOf(game, session.GetRole());
    // TravelRefusal has made sure that there is fuel, so the count cannot wrap below 0. The fuel
    // is spent when the travel starts, whatever the dance then scores.
    --yacht.fuel;
    session.Send<GameMsg_S2C_Yacht_TravelRes>(0u);
    const auto stage = Config_t_yacht_travel::Instance()->GetConfig(yacht.travel.m_nStageID);
    if (!stage) return;
    // A quick travel scores one dance's target at grade C; a dancing one scores what is danced.
    if (request.m_bQuick) return Score(game, session, stage->f_TargetScore, kGradeC);
    // The reward waits for the dance: OnDanced is handed to the round to receive its result, and
    // nothing is scored here.
    StartRound(game, std::make_unique<Round>(game, session, StageDance(*stage, yacht.travel.m_nMusicID), OnDanced));
}

// ---- Fuel

void OnSupply(Session& session, const GameMsg_C2S_Yacht_Supply& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    YachtSection& yacht = YachtOf(game, role);
    // The first refuel request of a new day starts the counter again. The day is stored even if
    // the request is then refused.
    if (yacht.supplyDay != Today(game)) {
        yacht.supplyDay = Today(game);
        yacht.supplyId = 0;
    }
    const auto row = Config_t_yacht_supply::Instance()->GetConfig(request.m_nSupplyID);
    // Refuels go in order, and supplyId is the last one taken today. After refuel 2 only 3 is
    // accepted, so a repeated request for 2 cannot pay twice, and if the table has no row 3, the
    // day's refuels are used up.
    if (!row || request.m_nSupplyID != yacht.supplyId + 1)
        return session.Send<GameMsg_S2C_Yacht_SupplyRes>(uint32_t(kNoRefuelLeft), request.m_nSupplyID);
    const auto currency = static_cast<CurrencyType>(row->f_SupplyType);
    // A supply type of 0 is free. Otherwise the payment is made inside this condition, so every
    // other refusal has to come before it.
    if (row->f_SupplyType != 0 && !SpendCurrency(game, role, currency, row->f_SupplyCost))
        return session.Send<GameMsg_S2C_Yacht_SupplyRes>(uint32_t(kCannotPayRefuel), request.m_nSupplyID);
    yacht.supplyId = request.m_nSupplyID;
    ++yacht.fuel;
    session.Send<GameMsg_S2C_Yacht_SupplyRes>(0u, request.m_nSupplyID);
}

// ---- Building

void OnBuild(Session& session, const GameMsg_C2S_Yacht_Build& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    Club* club = game.GetStore().Section<Clubs>().Of(role.id);
    if (!club) return session.Send<GameMsg_S2C_Yacht_BuildRes>(uint32_t(kNotInAClub));
    const auto item = Config_t_item::Instance()->GetConfig(request.m_nItemType);
    const eConsumeItemType kind = Config_t_consume::Instance()->GetConsumeItemType(request.m_nItemType);
    const bool isMaterial =
        kind == eConsumeItemType::Wrench || kind == eConsumeItemType::Paint || kind == eConsumeItemType::Steel;
    // The item's f_Assignment is the experience that one piece gives, so a material worth 0 is
    // refused before it is used up.
    if (!item || !isMaterial || item->f_Assignment == 0)
        return session.Send<GameMsg_S2C_Yacht_BuildRes>(uint32_t(kNotAMaterial));
    // A count of 0 is refused first, since it would otherwise pass as a build. Take comes after
    // all the other checks because it removes the materials when it succeeds.
    if (request.m_nItemCount == 0 || !Take(game, role, {{request.m_nItemType, request.m_nItemCount}}))
        return session.Send<GameMsg_S2C_Yacht_BuildRes>(uint32_t(kTooFewMaterials));
    // Five pieces worth 10 each add 50. The level is then worked out from the whole experience
    // instead of being raised step by step, so one build can climb several levels, and it is at
    // least 1.
    club->info.m_nYachtExp += item->f_Assignment * request.m_nItemCount;
    club->info.m_nYachtLv =
        std::max<uint16_t>(1, Config_t_yacht_level::Instance()->GetLevelByExp(club->info.m_nYachtExp));
    // The experience belongs to the club, so its members are told, not only the one who built.
    TellMembers(game, *club, GameMsg_S2C_Yacht_NotifyUpdateLevel::Of(club->info.m_nYachtLv, club->info.m_nYachtExp));
    session.Send<GameMsg_S2C_Yacht_BuildRes>(0u);
    CountDeed(game, role, ETask_Complete_Type::ETask_Complete_YachtBuild);
}

// ---- Tool chests

bool IsRefreshTime(const Game& game) {
    const uint32_t now = TimeOfDay(game);
    for (const Item_t_yacht_toolchest_refresh& row : Config_t_yacht_toolchest_refresh::Instance()->Array()) {
        // Turns a clock time into seconds since midnight: "12:30" gives 45000. A third part for
        // the seconds is ignored, and a text with too few parts or without numbers gives nothing.
        const auto seconds = [](std::string_view text) -> std::optional<uint32_t> {
            const std::vector<std::string_view> parts = Split(text, ':');
            if (parts.size() < 2) return std::nullopt;
            const auto hours = TryParse<uint32_t>(parts[0]);
            const auto minutes = TryParse<uint32_t>(parts[1]);
            if (!hours || !minutes) return std::nullopt;
            return *hours * 3600 + *minutes * 60;
        };
        const auto begin = seconds(row.f_RefreshStartTime);
        const auto end = seconds(row.f_RefreshEndTime);
        // The start belongs to the period and the end does not. A row with an unreadable time is
        // passed over. Both times lie within one day, so a period over midnight needs two rows:
        // one from 23:00 to 01:00 matches no time.
        if (begin && end && *begin <= now && now < *end) return true;
    }
    return false;
}

uint32_t ChestsPerBase() {
    // The first row's number is used for all periods; the numbers in later rows are not read.
    const auto& rows = Config_t_yacht_toolchest_refresh::Instance()->Array();
    return rows.empty() ? 0 : rows.front().f_RefreshPointNum;
}

/// The points of the club base's stage that may hold a chest.
constexpr uint16_t kChestPoints = 6;

/// Fills the base's empty points up to the period's number, and gives what it laid.
PickUpPoints Spread(Game& game, PickUpPoints& chests) {
    PickUpPoints laid;
    const auto& rows = Config_t_yacht_toolchest::Instance()->Array();
    if (rows.empty()) return laid;
    // The number is held to the points that exist; with a higher goal the loop would go on looking
    // for a free point after the last was filled.
    const size_t most = std::min<size_t>(ChestsPerBase(), kChestPoints);
    // Points are drawn at random and a taken one is drawn again, so the 24 tries keep an unlucky
    // row of draws from going on. If they run out, the base stays short until the next call tries
    // again.
    for (int tries = 0; chests.size() < most && tries < 4 * kChestPoints; ++tries) {
        const auto point = static_cast<uint16_t>(game.GetRandom().Range(1, kChestPoints + 1));
        if (chests.contains(point)) continue;
        const uint8_t chest = rows.at(game.GetRandom().Range(0, static_cast<int>(rows.size()))).f_ID;
        // Written both to the base's own map and to the list of new chests, so that the caller can
        // announce just what was added.
        chests[point] = laid[point] = chest;
    }
    return laid;
}

// Goes over the rooms of this type, empties them outside the refresh periods and tops them up
// inside them. Chests picked up are therefore replaced at a later look while the period lasts.
void LookAtTheChests(Game& game) {
    const bool isOut = IsRefreshTime(game);
    for (Room* room : game.State<Rooms>().OfType(ERoomType::ERoomType_DanceTroupe)) {
        PickUpPoints& chests = game.State<BaseChests>().byRoom[room->id];
        if (!isOut) {
            chests.clear();
            continue;
        }
        const PickUpPoints laid = Spread(game, chests);
        // Sends the new chests alone, and nothing when the base was already full.
        if (!laid.empty()) room->Send<GameMsg_S2C_SyncToolChestRefreshPoint>(laid);
    }
    // Each look books the next one, so the chain keeps itself going after a single start. A second
    // call from elsewhere would begin a second chain beside it.
    game.After(kChestLookInterval, Engine::Bind(&game, [&game] { LookAtTheChests(game); }));
}

// Runs when a player joins a room. The points are checked and filled here too, so the player need
// not wait up to 30 seconds for the next look, and gets the whole map instead of only the new
// chests.
void ShowTheChests(Room& room, Session& session) {
    if (room.type != ERoomType::ERoomType_DanceTroupe) return;
    Game& game = session.GetGame();
    PickUpPoints& chests = game.State<BaseChests>().byRoom[room.id];
    if (!IsRefreshTime(game)) return chests.clear();
    Spread(game, chests);
    session.Send<GameMsg_S2C_SyncToolChestRefreshPoint>(chests);
}

uint8_t PicksAllowed(Role& role) {
    const auto vip = Config_t_vip::Instance()->GetConfig(role.Section<Vip>().Level());
    // The allowance is held to 255 so that it fits the byte: 300 in the table gives 255, where a
    // bare cast would give 44. A level without a row allows no picks.
    return vip ? static_cast<uint8_t>(std::min<uint16_t>(vip->f_PickToolChest, 255)) : 0;
}

void OnPickToolChest(Session& session, const GameMsg_C2S_Yacht_PickToolChest& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&session](uint32_t code) {
        session.Send<GameMsg_S2C_Yacht_PickToolChestRes>(code, std::vector<ItemInfo>{});
    };
    Room* room = game.State<Rooms>().Of(role.id);
    if (!room || room->type != ERoomType::ERoomType_DanceTroupe) return refuse(kNoChestThere);
    PickUpPoints& chests = game.State<BaseChests>().byRoom[room->id];
    // A point that is already empty ends here, so when two players reach for one chest, the first
    // request gets it and the second is refused.
    if (!chests.contains(request.m_nPoint)) return refuse(kNoChestThere);
    ClubDay& today = ClubDayOf(game, role);
    if (today.toolChests >= PicksAllowed(role)) return refuse(kNoPicksLeft);
    // The chest's id has to be read before the point is erased below.
    const auto chest = Config_t_yacht_toolchest::Instance()->GetConfig(chests.at(request.m_nPoint));
    std::vector<ItemInfo> rewards;
    // A chest without a drop still counts: it gives an empty list, leaves its point and uses up
    // one of the day's picks.
    if (chest && chest->f_ToolDropID != 0) rewards.push_back(RollDrop(game, chest->f_ToolDropID));
    chests.erase(request.m_nPoint);
    ++today.toolChests;
    Grant(game, role, rewards);
    session.Send<GameMsg_S2C_Yacht_PickToolChestRes>(0u, rewards);
    room->Send(GameMsg_S2C_NotifyRemoveToolChestPoint::Of(request.m_nPoint), role.id);
    CountDeed(game, role, ETask_Complete_Type::ETask_Complete_ToolChestDanceClub);
}

// Starts the chain of looks and has new arrivals shown the chests. It is meant to run once, at the
// start, since running it again would add the listener and the chain a second time.
void FollowTheBases(Game& game) {
    game.State<Rooms>().onJoined.Add(ShowTheChests);
    LookAtTheChests(game);
}

const Feature kYacht("yacht", [](Handlers& on) {
    on.Start(FollowTheBases);
    on.Request(OnBuild);
    on.Request(OnGetTravelInfo);
    on.Request(OnTravel);
    on.Request(OnSupply);
    on.Request(OnPickToolChest);
});

}  // namespace
}  // namespace Sandbox
