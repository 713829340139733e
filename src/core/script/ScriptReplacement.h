/// A script function in a patch slot.
#pragma once

#include "core/script/Lua.h"
#include "core/script/Patchable.h"

namespace Common::Script {

/// The function gets the object and the arguments, and returns the result followed by new values for the output
/// parameters. In a routine's slot it runs as a coroutine, and yields nothing for a frame, a number of seconds, or a
/// routine to wait for.
class ScriptReplacement final : public Replacement, public std::enable_shared_from_this<ScriptReplacement> {
public:
    ScriptReplacement(const PatchSlot& slot, lua_State* lua, int function) : m_slot(slot), m_function(lua, function) {}

    std::optional<Value> Call(Ref self, std::span<const Ref> arguments, bool givesReference) override;

private:
    Value CallFunction(lua_State* lua, Ref self, std::span<const Ref> arguments, bool givesReference);
    Value MakeRoutine(lua_State* lua, Ref self, std::span<const Ref> arguments) const;

    const PatchSlot& m_slot;
    Pinned m_function;
    Value m_lastResult;  // what a returned reference points into
};

}  // namespace Common::Script
