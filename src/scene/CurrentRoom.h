/// The short way to the room that a scene shows.
#pragma once

#include "core/module/ClientSystemManager.h"
#include "features/room/ClientRoom.h"

namespace Modules {

/// Replaced with every room, so do not keep it.
inline Client::ClientRoomData& CurrentRoom() {
    return Clients().CRoom().CurrRoomData();
}

}  // namespace Modules
