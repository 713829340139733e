/// The few helpers around Lua's C interface that the bridge is written with.
#pragma once

#include <lua.hpp>
#include <string_view>

#include "core/Game.h"
#include "engine/base/Error.h"
#include "engine/base/Object.h"

namespace Common {
class ScriptRuntime;
}

namespace Common::Script {

/// Puts the stack back to its height at the end of a block.
class StackMark {
public:
    explicit StackMark(lua_State* lua);
    ~StackMark() { lua_settop(m_lua, m_top); }
    StackMark(const StackMark&) = delete;
    StackMark& operator=(const StackMark&) = delete;

    int Top() const { return m_top; }

private:
    lua_State* m_lua;
    int m_top;
};

/// Keeps a script value alive from C++. It may outlive its runtime.
class Pinned {
public:
    Pinned(lua_State* lua, int index);
    ~Pinned();
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

    /// The runtime's main state; null once the runtime has gone.
    lua_State* State() const;
    void Push(lua_State* lua) const { lua_rawgeti(lua, LUA_REGISTRYINDEX, m_reference); }

private:
    Handle<ScriptRuntime> m_runtime;
    int m_reference;
};

/// Throws unless the value is a string.
std::string_view TextAt(lua_State* lua, int index);
void PushText(lua_State* lua, std::string_view text);

[[noreturn]] void FailWithTop(lua_State* lua);
/// Calls the function that lies under its arguments, and leaves all its results. Throws the script's error.
void Call(lua_State* lua, int argumentCount);

/// Makes a C++ function callable from a script: what it throws becomes a script error.
template <int (*kFunction)(lua_State*)>
int Exported(lua_State* lua) {
    try {
        return kFunction(lua);
    } catch (const std::exception& error) {
        return luaL_error(lua, "%s", error.what());
    }
}

}  // namespace Common::Script
