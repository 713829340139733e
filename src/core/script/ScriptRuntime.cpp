/*
 * Sets up a Lua state with its libraries and bridge, and ties the state and this object together
 * through the state's extra space, so code that holds just a `lua_State*` can find its runtime.
 * Slots are given raw pointers while the map owns the replacements, so the two must change
 * together.
 */
#include "core/script/ScriptRuntime.h"

#include "core/script/Lua.h"
#include "core/script/Patchable.h"
#include "core/script/ScriptGlobals.h"
#include "core/script/ScriptProxy.h"

namespace Common {
namespace {

// A patch needs neither files nor processes.
constexpr luaL_Reg kLibraries[] = {
    {LUA_GNAME, luaopen_base},        {LUA_COLIBNAME, luaopen_coroutine}, {LUA_TABLIBNAME, luaopen_table},
    {LUA_STRLIBNAME, luaopen_string}, {LUA_MATHLIBNAME, luaopen_math},    {LUA_UTF8LIBNAME, luaopen_utf8},
};

// New coroutines get a copy of the main state's extra space.
ScriptRuntime*& RuntimeOf(lua_State* lua) {
    return *static_cast<ScriptRuntime**>(lua_getextraspace(lua));
}

}  // namespace

ScriptRuntime::ScriptRuntime() : m_lua(luaL_newstate()) {
    RuntimeOf(m_lua) = this;
    for (const luaL_Reg& library : kLibraries) {
        luaL_requiref(m_lua, library.name, library.func, true);
        lua_pop(m_lua, 1);
    }
    Script::InstallProxies(m_lua);
    Script::InstallGlobals(m_lua);
}

ScriptRuntime::~ScriptRuntime() {
    Retire();
    // Replacements can hold pinned Lua functions, so they have to go while the state is still
    // open.
    EmptySlots();
    lua_close(m_lua);
}

ScriptRuntime& ScriptRuntime::Of(lua_State* lua) {
    return *RuntimeOf(lua);
}

void ScriptRuntime::Run(std::string_view text, const char* chunkName) {
    const Script::StackMark mark(m_lua);
    const std::string name = fmt::format("={}", chunkName);
    // Mode "t" accepts source text and refuses precompiled chunks.
    if (luaL_loadbufferx(m_lua, text.data(), text.size(), name.c_str(), "t") != LUA_OK) Script::FailWithTop(m_lua);
    Script::Call(m_lua, 0);
}

void ScriptRuntime::CollectSomeGarbage() {
    lua_gc(m_lua, LUA_GCSTEP, 0);
}

void ScriptRuntime::Fill(PatchSlot& slot, std::shared_ptr<Replacement> replacement) {
    // The slot gets its new pointer before the map lets go of the old replacement.
    slot.Fill(replacement.get());
    m_replacements[&slot] = std::move(replacement);
}

void ScriptRuntime::EmptySlots() {
    for (const auto& [slot, replacement] : m_replacements) slot->Fill(nullptr);
    m_replacements.clear();
}

}  // namespace Common
