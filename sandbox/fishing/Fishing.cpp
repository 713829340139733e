// Fishing at the points of a club's base. Fishing by hand: a start takes one bait and hooks a fish, whose catch may be
// claimed once it has been fought for long enough. Automatic fishing takes one bait for each catch, sends the catches
// as they come, and ends by itself when the bag has no bait left. Everyone in the base is told who fishes where.
#include <map>

#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_fishing_const.h"
#include "data/tables/Config_t_fishing_fishtype.h"
#include "features/fishing/FishingMessages.h"
#include "features/room/RoomBroadcastMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/room/Room.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

/// Why a fishing request is refused; the texts are in content/texts/fishing.yaml.
enum FishingRefusal : uint32_t {
    kNotInTheBase = 2399001,
    kNoSuchPoint,
    kPointTaken,
    kNoBait,
    kFishingAlready,
    kNotFishing,
    kNoFishHooked,
    kTooSoon,
};

/// The base's fishing points are numbered from 1; the club scene has this many.
constexpr uint16_t kFishingPoints = 4;
/// Seconds between two catches of automatic fishing.
constexpr double kAutoCatchSeconds = 6;

struct Line {
    uint16_t point = 0;
    bool isAuto = false;
    /// Fishing by hand: the fish on the line, 0 once it has been claimed.
    uint8_t fishType = 0;
    double since = 0;
    /// Tells a timer of automatic fishing from one of a later run.
    uint32_t run = 0;
};

/// Who fishes, by role id.
struct Lines {
    std::map<uint32_t, Line> byRole;
    uint32_t runs = 0;
};

const Item_t_fishing_const* Constants() {
    const auto& rows = Config_t_fishing_const::Instance()->Array();
    return rows.empty() ? nullptr : &rows.front();
}

ItemInfo Bait() {
    const auto& bait = Config_t_fishing_const::Instance()->BaitItem();
    return bait ? *bait : ItemInfo{};
}

/// A fish type by the constants' weights; 0 when they name none the fish table has.
uint8_t DrawFishType(Game& game) {
    const Item_t_fishing_const* constants = Constants();
    if (!constants) return 0;
    const std::vector<int32_t> weights = Utility::ConvertExcel::ParseIntArray(constants->f_ManualDropWeight);
    const std::vector<int32_t> types = Utility::ConvertExcel::ParseIntArray(constants->f_ManualDropFishType);
    int total = 0;
    for (size_t i = 0; i < types.size() && i < weights.size(); ++i) total += std::max(weights[i], 0);
    if (total <= 0) return 0;
    int roll = game.GetRandom().Range(0, total);
    for (size_t i = 0; i < types.size() && i < weights.size(); ++i) {
        roll -= std::max(weights[i], 0);
        if (roll < 0) return Config_t_fishing_fishtype::Instance()->GetConfig(uint32_t(types[i])) ? uint8_t(types[i]) : 0;
    }
    return 0;
}

/// What a drop list of the tables gives, one roll a drop id.
std::vector<ItemInfo> Catch(Game& game, const std::string& dropIds) {
    std::vector<ItemInfo> caught;
    for (const int32_t id : Utility::ConvertExcel::ParseIntArray(dropIds)) {
        const ItemInfo item = RollDrop(game, uint32_t(id));
        if (item.m_nItemID != 0 && item.m_nCount != 0) caught.push_back(item);
    }
    return caught;
}

/// Tells the base, and keeps the point in the fisher's record for those who come later. The fisher hears it too, unless
/// the fisher stopped: to the fisher, a point of 0 says that the server has ended the fishing.
void TellPoint(Room& room, uint32_t roleId, uint16_t point, bool toFisher = true) {
    if (Member* member = room.Find(roleId)) member->info.m_nExtendValue = point;
    room.Send(GameMsg_S2C_UpdateFishingStatus::Of(roleId, point), toFisher ? 0 : roleId);
}

bool IsTaken(Game& game, const Room& room, uint16_t point, uint32_t except) {
    for (const auto& [roleId, line] : game.State<Lines>().byRole) {
        if (roleId == except || line.point != point) continue;
        if (std::ranges::any_of(room.members, [&](const Member& member) { return member.Id() == roleId; })) return true;
    }
    return false;
}

/// Ends automatic fishing whose bait has run out, as the server decides it: the fisher hears it through the base's news.
void EndLine(Game& game, uint32_t roleId) {
    game.State<Lines>().byRole.erase(roleId);
    if (Room* room = game.State<Rooms>().Of(roleId)) TellPoint(*room, roleId, 0);
}

void AutoCatch(Game& game, uint32_t roleId, uint32_t run) {
    Lines& lines = game.State<Lines>();
    const auto line = lines.byRole.find(roleId);
    if (line == lines.byRole.end() || !line->second.isAuto || line->second.run != run) return;
    const Handle<Session> session = game.SessionOf(roleId);
    const Item_t_fishing_const* constants = Constants();
    if (!session || !constants) return EndLine(game, roleId);
    Role& role = session->GetRole();
    const std::vector<ItemInfo> caught = Catch(game, constants->f_AutoFishingDropID);
    Grant(game, role, caught);
    session->Send<GameMsg_S2C_Fishing_SyncAtuoReward>(caught);
    // The next catch takes the next bait; without one the run is over.
    if (!Take(game, role, {Bait()})) return EndLine(game, roleId);
    game.After(kAutoCatchSeconds, Bind(&game, [&game, roleId, run] { AutoCatch(game, roleId, run); }));
}

void OnStart(Session& session, const GameMsg_C2S_Fishing_Start& request) {
    Game& game = session.GetGame();
    const auto refuse = [&](uint32_t code) {
        session.Send<GameMsg_S2C_Fishing_StartRes>(code, request.m_bAutoFish, uint8_t(0), request.m_nPoint);
    };
    Room& room = RoomOf(session);
    const uint32_t self = session.GetRole().id;
    if (room.type != ERoomType::ERoomType_DanceTroupe) return refuse(kNotInTheBase);
    if (request.m_nPoint == 0 || request.m_nPoint > kFishingPoints) return refuse(kNoSuchPoint);
    if (IsTaken(game, room, request.m_nPoint, self)) return refuse(kPointTaken);
    Lines& lines = game.State<Lines>();
    const auto current = lines.byRole.find(self);
    // Fishing by hand again at the same point is how a player goes on after a fish; anything else stops first.
    if (current != lines.byRole.end() &&
        (current->second.isAuto || request.m_bAutoFish || current->second.point != request.m_nPoint))
        return refuse(kFishingAlready);
    const uint8_t fishType = request.m_bAutoFish ? 0 : DrawFishType(game);
    if (!request.m_bAutoFish && fishType == 0) return refuse(kNoFishHooked);
    if (!Take(game, session.GetRole(), {Bait()})) return refuse(kNoBait);

    const Line line{request.m_nPoint, request.m_bAutoFish, fishType, game.Now(), ++lines.runs};
    lines.byRole[self] = line;
    session.Send<GameMsg_S2C_Fishing_StartRes>(0u, request.m_bAutoFish, fishType, request.m_nPoint);
    TellPoint(room, self, request.m_nPoint);
    if (line.isAuto)
        game.After(kAutoCatchSeconds, Bind(&game, [&game, self, run = line.run] { AutoCatch(game, self, run); }));
}

void OnCancel(Session& session, const GameMsg_C2S_Fishing_Cancel&) {
    Game& game = session.GetGame();
    const uint32_t self = session.GetRole().id;
    if (!game.State<Lines>().byRole.erase(self)) return session.Send<GameMsg_S2C_Fishing_CancelRes>(uint32_t(kNotFishing));
    session.Send<GameMsg_S2C_Fishing_CancelRes>(0u);
    TellPoint(RoomOf(session), self, 0, false);
}

void OnGetManualReward(Session& session, const GameMsg_C2S_Fishing_GetManualReward&) {
    Game& game = session.GetGame();
    const auto refuse = [&](uint32_t code) {
        session.Send<GameMsg_S2C_Fishing_GetManualRewardRes>(code, std::vector<ItemInfo>{});
    };
    const auto line = game.State<Lines>().byRole.find(session.GetRole().id);
    if (line == game.State<Lines>().byRole.end() || line->second.isAuto) return refuse(kNotFishing);
    if (line->second.fishType == 0) return refuse(kNoFishHooked);
    const Item_t_fishing_const* constants = Constants();
    // Nobody lands a fish faster than this: a claim that comes sooner did not come from the fight.
    if (constants && game.Now() - line->second.since < double(constants->f_ManulaMinTime)) return refuse(kTooSoon);
    const auto fish = Config_t_fishing_fishtype::Instance()->GetConfig(line->second.fishType);
    if (!fish) return refuse(kNoFishHooked);
    line->second.fishType = 0;
    const std::vector<ItemInfo> caught = Catch(game, fish->f_RewardDropID);
    Grant(game, session.GetRole(), caught);
    session.Send<GameMsg_S2C_Fishing_GetManualRewardRes>(0u, caught);
}

void WatchRooms(Game& game) {
    // Leaving the base, or the game, puts the rod away.
    game.State<Rooms>().onLeft.Add([](Room& room, Session& session) {
        Game& game = session.GetGame();
        const uint32_t self = session.GetRole().id;
        if (!game.State<Lines>().byRole.erase(self)) return;
        room.Send<GameMsg_S2C_UpdateFishingStatus>(self, uint16_t(0));
    });
}

const Feature kFishing("fishing", [](Handlers& on) {
    on.Start(WatchRooms);
    on.Request(OnStart);
    on.Request(OnCancel);
    on.Request(OnGetManualReward);
});

}  // namespace
}  // namespace Sandbox
