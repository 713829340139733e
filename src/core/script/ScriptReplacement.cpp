#include "core/script/ScriptReplacement.h"

#include "core/script/ScriptValues.h"
#include "engine/base/Log.h"
#include "engine/reflect/Copy.h"
#include "engine/scene/Routine.h"

namespace Common::Script {
namespace {

Routine Pause(double seconds) {
    co_await Seconds(seconds);
}

Routine WhatWasYielded(lua_State* coroutine, int count) {
    const StackMark room(coroutine);
    if (count == 0 || lua_isnil(coroutine, -count)) return Pause(0);
    if (lua_isnumber(coroutine, -count)) return Pause(lua_tonumber(coroutine, -count));
    return std::move(Borrowed(coroutine, -count, TypeOf<Routine>()).ref.As<Routine>());
}

Routine RunCoroutine(std::shared_ptr<Pinned> pin, lua_State* coroutine, std::string where) {
    for (int argumentCount = lua_gettop(coroutine) - 1; pin->State(); argumentCount = 0) {
        int yielded = 0;
        const int status = lua_resume(coroutine, pin->State(), argumentCount, &yielded);
        if (status == LUA_OK) co_return;

        Routine wait;
        const bool goesOn = Guarded(where, [&] {
            if (status != LUA_YIELD) FailWithTop(coroutine);
            wait = WhatWasYielded(coroutine, yielded);
        });
        if (!goesOn) co_return;
        lua_pop(coroutine, yielded);
        co_await std::move(wait);
    }
}

/// A routine outlives the call that makes it, so it gets copies of the arguments where they can be made.
void PushLasting(lua_State* lua, Ref value) {
    const Value copy = value.type->Create();
    if (!copy.ref) return Loan().Push(lua, value);
    if (value.type->GetKind() == Kind::Callback) {
        value.type->As<CallbackType>().Copy(copy.ref.address, value.address);
    } else {
        CopyValue(copy.ref, value);
    }
    Push(lua, copy);
}

}  // namespace

std::optional<Value> ScriptReplacement::Call(Ref self, std::span<const Ref> arguments, bool givesReference) {
    const auto alive = shared_from_this();  // the function may empty its own slot
    lua_State* lua = m_function.State();
    if (!lua) return std::nullopt;
    try {
        if (m_slot.ResultType() == &TypeOf<Routine>()) return MakeRoutine(lua, self, arguments);
        return CallFunction(lua, self, arguments, givesReference);
    } catch (const std::exception& error) {
        Log::Error("Script patch of {}.{}, {}", m_slot.ClassName(), m_slot.Name(), error.what());
        return std::nullopt;
    }
}

Value ScriptReplacement::CallFunction(lua_State* lua, Ref self, std::span<const Ref> arguments, bool givesReference) {
    const StackMark mark(lua);
    const Loan loan;
    m_function.Push(lua);
    if (self) loan.Push(lua, self);
    loan.PushAll(lua, arguments);
    Script::Call(lua, lua_gettop(lua) - mark.Top() - 1);

    const StackMark results(lua);
    int next = mark.Top() + 1;
    Value result;
    if (const Type* type = m_slot.ResultType()) {
        result = givesReference ? Borrowed(lua, next, *type) : Copied(lua, next, *type);
        if (givesReference) m_lastResult = result;
        ++next;
    }
    for (size_t i = 0; i < arguments.size() && next <= results.Top(); ++i) {
        if (m_slot.GetSignature().parameters[i].isOutput) Assign(lua, next++, arguments[i]);
    }
    return result;
}

Value ScriptReplacement::MakeRoutine(lua_State* lua, Ref self, std::span<const Ref> arguments) const {
    const StackMark mark(lua);
    lua_State* coroutine = lua_newthread(lua);
    const auto pin = std::make_shared<Pinned>(lua, -1);
    m_function.Push(coroutine);
    if (self) Loan().Push(coroutine, self);
    for (const Ref& argument : arguments) PushLasting(coroutine, argument);

    Routine routine =
        RunCoroutine(pin, coroutine, fmt::format("Script patch of {}.{}", m_slot.ClassName(), m_slot.Name()));
    if (const Object* owner = ObjectOf(self)) routine = std::move(routine).OwnedBy(owner->GetLifeline());
    return TypeOf<Routine>().Own(new Routine(std::move(routine)));
}

}  // namespace Common::Script
