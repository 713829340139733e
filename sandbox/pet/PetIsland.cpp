// The pet island: entering it with a ticket, its eggs and tool chests, catching and picking. The eggs and chests lie
// on the numbered points of the island's stage and come back, a few at a time, as they are taken.
#include <map>

#include "core/utility/Strings.h"
#include "data/tables/Config_t_sprite_catch.h"
#include "data/tables/Config_t_sprite_const.h"
#include "data/tables/Config_t_sprite_toolchest.h"
#include "features/room/RoomBroadcastMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/pet/PetIslandRefusals.h"
#include "sandbox/pet/Pets.h"
#include "sandbox/room/Room.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using Common::PickUpPoints;

constexpr int32_t kIslandSceneID = 40001;
/// The island's stage has eggs on points 1 to 3 and collect points 1 to 6.
constexpr uint16_t kEggPoints = 3;
constexpr uint16_t kChestPoints = 6;
/// A ticket lets its user stay a day.
constexpr uint32_t kTicketSeconds = 24 * 3600;

/// What lies on each island, by the room's id.
struct Islands {
    // Both maps go from a point's number to the id of the table row that lies there. A point
    // without a key is empty; taking something erases its key, which is what lets Spread fill the
    // point again.
    struct Island {
        PickUpPoints eggs;
        PickUpPoints chests;
    };
    // A std::map keeps its elements in place when others are added, so a reference from IslandOf
    // stays good while another island opens.
    std::map<uint32_t, Island> byRoom;
};

const Common::Item_t_sprite_const& Rules() {
    return Common::Config_t_sprite_const::Instance()->First();
}

Islands::Island& IslandOf(Game& game, const Room& room) {
    // The first call for a room makes an empty entry, so a new island has nothing on it until
    // Spread has run.
    return game.State<Islands>().byRoom[room.id];
}

// ---- Spreading

uint8_t RandomEgg(Game& game) {
    const auto& rows = Common::Config_t_sprite_catch::Instance()->Array();
    // 0 stands for nothing to lay, and Spread leaves the point empty on it. Otherwise each row is
    // equally likely, as no weight is read.
    if (rows.empty()) return 0;
    return rows[static_cast<size_t>(game.GetRandom().Range(0, static_cast<int>(rows.size())))].f_CatchEggID;
}

uint8_t RandomChest(Game& game) {
    const auto& rows = Common::Config_t_sprite_toolchest::Instance()->Array();
    if (rows.empty()) return 0;
    return rows[static_cast<size_t>(game.GetRandom().Range(0, static_cast<int>(rows.size())))].f_ID;
}

/// Fills the empty points, eggs on all of them and chests on at most the rule's number, and gives what it laid.
std::pair<PickUpPoints, PickUpPoints> Spread(Game& game, Islands::Island& island) {
    // These two hold only what this call lays, while the island's maps hold everything that lies
    // there. Respread sends these alone.
    PickUpPoints eggs, chests;
    for (uint16_t point = 1; point <= kEggPoints; ++point) {
        if (island.eggs.contains(point)) continue;
        // The assignment runs from right to left: the egg goes to the island first, then to the
        // list of new ones.
        if (const uint8_t egg = RandomEgg(game)) eggs[point] = island.eggs[point] = egg;
    }
    // A rule of 4 gives 4 chests, while a rule of 10 is cut to the 6 points that exist; otherwise
    // the loop below could never reach its goal.
    const size_t most = std::min<size_t>(Rules().f_RefreshPointNum, kChestPoints);
    // A random point may already be taken, and the chest table may be empty, so the tries stop at
    // 4 * 6 = 24. The island can then stay short of its number until a later spread adds the rest.
    for (int tries = 0; island.chests.size() < most && tries < 4 * kChestPoints; ++tries) {
        const auto point = static_cast<uint16_t>(game.GetRandom().Range(1, kChestPoints + 1));
        if (island.chests.contains(point)) continue;
        if (const uint8_t chest = RandomChest(game)) chests[point] = island.chests[point] = chest;
    }
    return {eggs, chests};
}

// Declared ahead because StartRespreading and Respread call each other: each run arms the next.
void Respread(Game& game);

void StartRespreading(Game& game) {
    // An interval of 0 in the table is raised to 1, so that the respreading does not re-arm itself
    // without a pause.
    const double interval = std::max<uint32_t>(Rules().f_RefreshInterval, 1);
    game.After(interval, Engine::Bind(&game, [&game] { Respread(game); }));
}

/// What was taken comes back, and everybody on the island sees it.
void Respread(Game& game) {
    for (Room* room : game.State<Rooms>().OfType(ERoomType::ERoomType_Pet)) {
        const auto [eggs, chests] = Spread(game, IslandOf(game, *room));
        // An island where nothing was missing gets no message.
        if (!eggs.empty()) room->Send<GameMsg_S2C_SyncSpriteEggRefreshPoint>(eggs);
        if (!chests.empty()) room->Send<GameMsg_S2C_SyncSpriteToolChestRefreshPoint>(chests);
    }
    StartRespreading(game);
}

// ---- Entering

/// Every player shares the one island, which only a valid ticket opens.
Room* IslandFor(Session& session, Rooms& rooms) {
    Game& game = session.GetGame();
    // The ticket no longer counts in the very second it ends. Null tells the rooms that there is
    // no island for this role.
    if (PetsOf(game, session.GetRole()).ticketEnd <= game.NowSeconds()) return nullptr;
    const std::vector<Room*> islands = rooms.OfType(ERoomType::ERoomType_Pet);
    for (Room* island : islands) {
        // The first island with space is taken. A further one opens only when each open island is
        // full, and it then has eggs and chests of its own.
        if (island->HasSpace()) return island;
    }
    Room& island = rooms.Open(ERoomType::ERoomType_Pet, kIslandSceneID);
    // Laid before the room is given out, so the first player to enter does not wait for the next
    // respreading.
    Spread(game, IslandOf(game, island));
    return &island;
}

// The comma expression runs Rooms::Keep while the program's statics are set up; the bool exists
// only to give that call a place.
const bool kKept = (Rooms::Keep(ERoomType::ERoomType_Pet, IslandFor), true);

/// The room's own description clears the eggs, so they follow it.
void TellWhatLiesThere(Room& room, Session& session) {
    // The hook is added for rooms in general, so other types are left here, before IslandOf would
    // make an entry for them.
    if (room.type != ERoomType::ERoomType_Pet) return;
    const Islands::Island& island = IslandOf(session.GetGame(), room);
    session.Send<GameMsg_S2C_SyncSpriteEggRefreshPoint>(island.eggs);
    session.Send<GameMsg_S2C_SyncSpriteToolChestRefreshPoint>(island.chests);
}

void FollowTheRooms(Game& game) {
    game.State<Rooms>().onJoined.Add(TellWhatLiesThere);
    StartRespreading(game);
}

// ---- Requests

void OnUseTicket(Session& session, const GameMsg_C2S_Sprite_UseTicket& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    if (request.m_nItemType != Rules().f_TicketID)
        return session.Send<GameMsg_S2C_Sprite_UseTicketRes>(kNotATicket, 0u);
    if (!Take(game, role, {{request.m_nItemType, 1, -1}})) {
        return session.Send<GameMsg_S2C_Sprite_UseTicketRes>(kNoTicket, 0u);
    }
    Pets& pets = PetsOf(game, role);
    // A running ticket is lengthened and an ended one starts from now. At second 100000, an end of
    // 110000 becomes 196400, and an end of 50000 becomes 186400.
    pets.ticketEnd = std::max(pets.ticketEnd, game.NowSeconds()) + kTicketSeconds;
    session.Send<GameMsg_S2C_Sprite_UseTicketRes>(0u, pets.ticketEnd);
}

void OnCatch(Session& session, const GameMsg_C2S_Sprite_Catch& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](uint32_t code) {
        session.Send<GameMsg_S2C_Sprite_CatchRes>(code, std::vector<ItemInfo>{});
    };
    Room& room = RoomOf(session);
    PickUpPoints& eggs = IslandOf(game, room).eggs;
    const auto egg = eggs.find(request.m_nPoint);
    if (egg == eggs.end()) return refuse(kNoEggThere);
    const auto row = Common::Config_t_sprite_catch::Instance()->GetConfig(egg->second);
    // Gloves count from 1 in the request and from 0 in the arrays, hence the range check before
    // both uses of the number minus 1.
    if (!row || request.m_nGloveType < 1 || request.m_nGloveType > 3) return refuse(kNoSuchGlove);
    const std::optional<ItemInfo> glove = row->GloveArray()[request.m_nGloveType - 1];
    // An empty entry means that this egg cannot be caught with that glove.
    if (!glove) return refuse(kNoSuchGlove);
    // The last of the checks, because it spends the glove: a request refused earlier costs
    // nothing.
    if (!Take(game, role, {*glove})) return refuse(kNoGlove);

    const std::string* drops[] = {&row->f_Glove1DropID, &row->f_Glove2DropID, &row->f_Glove3DropID};
    // A drop id that is no number, or 0, gives no reward, yet the glove is spent, the egg goes and
    // the reply still grants the catch.
    const uint32_t dropId = TryParse<uint32_t>(*drops[request.m_nGloveType - 1]).value_or(0);
    std::vector<ItemInfo> rewards;
    if (dropId != 0) rewards.push_back(RollDrop(game, dropId));
    eggs.erase(egg);
    Grant(game, role, rewards);
    session.Send<GameMsg_S2C_Sprite_CatchRes>(0u, rewards);
    room.Send(GameMsg_S2C_NotifyRemoveSpriteEggPoint::Of(request.m_nPoint), role.id);
}

void OnPickToolChest(Session& session, const GameMsg_C2S_Sprite_PickToolChest& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](uint32_t code) {
        session.Send<GameMsg_S2C_Sprite_PickToolChestRes>(code, std::vector<ItemInfo>{});
    };
    Room& room = RoomOf(session);
    // Tested before IslandOf, so asking from another kind of room makes no island entry.
    if (room.type != ERoomType::ERoomType_Pet) return refuse(kNotOnTheIsland);
    PickUpPoints& chests = IslandOf(game, room).chests;
    const auto chest = chests.find(request.m_nPoint);
    if (chest == chests.end()) return refuse(kNoChestThere);
    Pets& pets = PetsOf(game, role);
    // The count belongs to the role and not to the island, so moving to another island gives no
    // further picks.
    if (pets.toolChestsPicked >= Rules().f_ToolChestCount) return refuse(kNoPicksLeft);

    std::vector<ItemInfo> rewards;
    // Without a row or a drop id the chest still goes and the pick still counts; the reply then
    // carries no rewards.
    if (const auto row = Common::Config_t_sprite_toolchest::Instance()->GetConfig(chest->second)) {
        if (row->f_ToolDropID != 0) rewards.push_back(RollDrop(game, row->f_ToolDropID));
    }
    // The iterator is dead after this, so the row had to be looked up from it first.
    chests.erase(chest);
    ++pets.toolChestsPicked;
    Grant(game, role, rewards);
    session.Send<GameMsg_S2C_Sprite_PickToolChestRes>(0u, rewards);
    room.Send(GameMsg_S2C_NotifyRemoveSpriteToolChestPoint::Of(request.m_nPoint), role.id);
}

const Feature kPetIsland("pet island", [](Handlers& on) {
    on.Start(FollowTheRooms);
    on.Request(OnUseTicket);
    on.Request(OnCatch);
    on.Request(OnPickToolChest);
});

}  // namespace
}  // namespace Sandbox
