/// A Lua state with the bridge to the client's classes and patch slots.
#pragma once

#include <string_view>
#include <unordered_map>

#include "core/Game.h"
#include "engine/base/Object.h"

struct lua_State;

namespace Common {

class PatchSlot;
class Replacement;

class ScriptRuntime final : public Object {
public:
    ScriptRuntime();
    ~ScriptRuntime() override;

    /// The runtime that a state, or any of its coroutines, belongs to.
    static ScriptRuntime& Of(lua_State* lua);
    lua_State* State() const { return m_lua; }

    /// Runs source text. Throws an `Error` with the script's message.
    void Run(std::string_view text, const char* chunkName);
    /// Lets go, a little at a time, of the client's values that the script no longer holds.
    void CollectSomeGarbage();

    /// Null empties the slot.
    void Fill(PatchSlot& slot, std::shared_ptr<Replacement> replacement);
    void EmptySlots();

private:
    lua_State* m_lua;
    std::unordered_map<PatchSlot*, std::shared_ptr<Replacement>> m_replacements;
};

}  // namespace Common
