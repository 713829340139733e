#include "core/script/Lua.h"

#include "core/script/ScriptRuntime.h"

namespace Common::Script {

// Room for an operation's arguments and what converting them needs.
constexpr int kWorkingRoom = 40;

StackMark::StackMark(lua_State* lua) : m_lua(lua), m_top(lua_gettop(lua)) {
    if (!lua_checkstack(lua, kWorkingRoom)) Fail("the script's stack is full");
}

Pinned::Pinned(lua_State* lua, int index) : m_runtime(ScriptRuntime::Of(lua)) {
    lua_pushvalue(lua, index);
    m_reference = luaL_ref(lua, LUA_REGISTRYINDEX);
}

Pinned::~Pinned() {
    if (lua_State* lua = State()) luaL_unref(lua, LUA_REGISTRYINDEX, m_reference);
}

lua_State* Pinned::State() const {
    return m_runtime ? m_runtime->State() : nullptr;
}

std::string_view TextAt(lua_State* lua, int index) {
    if (lua_type(lua, index) != LUA_TSTRING) Fail("a {} is no text", luaL_typename(lua, index));
    size_t length = 0;
    const char* text = lua_tolstring(lua, index, &length);
    return {text, length};
}

void PushText(lua_State* lua, std::string_view text) {
    lua_pushlstring(lua, text.data(), text.size());
}

void FailWithTop(lua_State* lua) {
    Fail("{}", lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "the script raised an error that is no text");
}

void Call(lua_State* lua, int argumentCount) {
    if (lua_pcall(lua, argumentCount, LUA_MULTRET, 0) != LUA_OK) FailWithTop(lua);
}

}  // namespace Common::Script
