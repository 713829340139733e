// Every club has one base, a room of its own that only its members may enter.
#include <map>

#include "sandbox/club/Clubs.h"
#include "sandbox/room/Room.h"
#include "scene/ISceneModule.h"

namespace Sandbox {
namespace {

using namespace Common;

/// Which open room is each club's base, by club id.
struct ClubRooms {
    std::map<uint32_t, uint32_t> rooms;
};

Room* BaseOf(Session& session, Rooms& rooms) {
    Game& game = session.GetGame();
    const Club* club = game.GetStore().Section<Clubs>().Of(session.GetRole().id);
    if (!club) return nullptr;
    std::map<uint32_t, uint32_t>& bases = game.State<ClubRooms>().rooms;
    const auto known = bases.find(club->info.m_nID);
    if (known != bases.end()) {
        if (Room* room = rooms.Find(ERoomType::ERoomType_DanceTroupe, known->second)) return room;
    }
    Room& room = rooms.Open(ERoomType::ERoomType_DanceTroupe, Modules::ISceneModule::kDanceClubSceneID);
    room.name = club->info.m_strName;
    bases[club->info.m_nID] = room.id;
    return &room;
}

const bool kKept = (Rooms::Keep(ERoomType::ERoomType_DanceTroupe, BaseOf), true);

}  // namespace
}  // namespace Sandbox
