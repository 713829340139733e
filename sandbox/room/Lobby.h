/// The rules that opening a room shares with changing it.
#pragma once

#include <string>

#include "sandbox/room/Refusals.h"

namespace Sandbox {

RoomRefusal CheckNameAndPassword(const std::string& name, const std::string& password);

}  // namespace Sandbox
