/// What a script can do with a proxy: read and write fields and entries, call operations, iterate, compare.
#pragma once

#include "core/script/ScriptValues.h"

namespace Engine {
class Operation;
}

namespace Common::Script {

/// Creates the proxies' metatable.
void InstallProxies(lua_State* lua);
void PushProxy(lua_State* lua, Proxy proxy);
/// Null when the script value is no proxy.
const Proxy* ProxyAt(lua_State* lua, int index);

/// The field or entry that the key at `index` names, added when it is a map's or follows a list's last.
Ref PlaceToWrite(lua_State* lua, int index, Ref container);

/// Pushes a function that calls whichever of the overloads fits its arguments.
void PushOperation(lua_State* lua, const std::vector<const Operation*>& overloads);
/// "get_X" is another name for the operation "X".
std::string_view WithoutGetterPrefix(std::string_view name);

}  // namespace Common::Script
