/// The globals through which a patch reaches the client: `Classes`, `Clients`, `StartRoutine` and `print`.
#pragma once

struct lua_State;

namespace Common::Script {

void InstallGlobals(lua_State* lua);

}  // namespace Common::Script
