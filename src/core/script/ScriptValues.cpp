/*
 * Turns client values into Lua values and back, led by the reflected kind of each value. Pushing
 * copies simple kinds and wraps the others in a `Proxy`, whose `locate` runs at each use.
 * Assigning goes through `TryAssign`, which calls back into `Assign` for the elements of lists,
 * records and maps, and a misfit at any depth throws. `Loan` limits how long a lent value can be
 * reached, and callbacks rely on it for their arguments.
 */
#include "core/script/ScriptValues.h"

#include "core/script/ScriptProxy.h"
#include "engine/reflect/Class.h"
#include "engine/reflect/Copy.h"

namespace Common::Script {
namespace {

// The handle is asked again at each use, so once the object is gone the proxy finds nothing,
// whoever still holds the proxy.
Proxy ProxyOf(Object& object, std::shared_ptr<void> keeper) {
    const Handle<Object> handle = object;
    return {[handle] { return handle ? RefTo(*handle) : Ref(); }, std::move(keeper), handle};
}

void PushLinked(lua_State* lua, const Proxy& link) {
    const auto& type = link.Get().type->As<LinkType>();
    const Value target = type.Get(link.Get().address);
    // An empty link becomes nil. A target with a keeper is pushed as a shared owner, and no longer
    // depends on the link.
    if (!target.ref || target.keeper) return Push(lua, target);

    // Without a keeper the link is followed afresh at each use, so the script sees the new target
    // after the link changes, and nothing once either is gone.
    const auto follow = [link, &type] {
        const Ref now = link.locate();
        return now ? type.Get(now.address).ref : Ref();
    };
    Push(lua, Proxy{follow, nullptr, link.holder});
}

/// The address of what a proxy stands for, seen as a `type`; null when it is something else.
void* AddressAs(const Proxy& proxy, const Type& type) {
    const Ref value = proxy.Get();
    if (type.GetKind() == Kind::Object) return type.As<ObjectType>().FromObject(ObjectOf(value));
    return value.type == &type ? value.address : nullptr;
}

DynamicFunction FunctionAt(lua_State* from, int index) {
    // Copies of the callback share one pinned function, which is released with the last of them.
    return [function = std::make_shared<Pinned>(from, index)](std::span<const Ref> arguments, Ref result) {
        lua_State* lua = function->State();
        // With no state left there is nothing to call, and `result` keeps what it held.
        if (!lua) return;
        Guarded("Script callback", [&] {
            const StackMark mark(lua);
            // The loan ends with this call, so an argument that the script stores away reports
            // that its value is gone.
            const Loan loan;
            function->Push(lua);
            loan.PushAll(lua, arguments);
            Call(lua, static_cast<int>(arguments.size()));
            // The first returned value sits just above the mark. Further ones are ignored, and a
            // function that returns nothing leaves `result` alone.
            if (result && lua_gettop(lua) > mark.Top()) Assign(lua, mark.Top() + 1, result);
        });
    };
}

bool AssignInteger(lua_State* lua, int index, const IntegerType& type, void* address) {
    // A string is taken as an enumerator's name and never as digits, so it fails for a type
    // without names.
    if (lua_type(lua, index) == LUA_TSTRING) {
        const auto number = type.Names() ? type.Names()->ValueOf(TextAt(lua, index)) : std::nullopt;
        return number && type.Set(address, *number);
    }
    int isInteger = 0;
    // A float with a whole value passes, so 2.0 gives 2 while 2.5 is refused.
    const lua_Integer number = lua_tointegerx(lua, index, &isInteger);
    return isInteger && type.Set(address, number);
}

bool AssignList(lua_State* lua, int table, const ListType& type, void* address) {
    const size_t size = lua_rawlen(lua, table);
    // Resizing comes first, so if a later element does not fit, the list already has its new size
    // and the elements before it.
    if (!type.Resize(address, size)) return false;
    for (size_t i = 0; i < size; ++i) {
        const StackMark mark(lua);
        // Lua counts from 1: table entry 1 goes to element 0.
        lua_rawgeti(lua, table, static_cast<lua_Integer>(i + 1));
        Assign(lua, -1, type.At(address, i));
    }
    return true;
}

void AssignEntries(lua_State* lua, int table, Ref target) {
    const StackMark mark(lua);
    // A map is emptied first, so the table replaces it. A record is not, so fields that the table
    // leaves out keep their values.
    if (target.type->GetKind() == Kind::Map) target.type->As<MapType>().Clear(target.address);
    // The key is at -2 and the value at -1. Just the value is popped, because `lua_next` needs the
    // key to find the next entry.
    for (lua_pushnil(lua); lua_next(lua, table); lua_pop(lua, 1)) Assign(lua, -1, PlaceToWrite(lua, -2, target));
}

bool AssignLink(lua_State* lua, int index, const LinkType& type, void* address) {
    if (lua_isnoneornil(lua, index)) {
        type.Reset(address);
        return true;
    }
    const Proxy* proxy = ProxyAt(lua, index);
    void* existing = proxy ? AddressAs(*proxy, type.TargetType()) : nullptr;
    // A proxy of the target type makes the link point at that same value; when that is not
    // possible, the link gets a copy of its own.
    if (existing && type.Point(address, existing, proxy->keeper)) return true;

    // The copy is made before `Emplace`, so a value that does not fit throws while the link still
    // has its old target.
    const Value copy = Copied(lua, index, type.TargetType());
    const Ref target = type.Emplace(address, nullptr);
    if (target) CopyValue(target, copy.ref);
    return static_cast<bool>(target);
}

bool AssignProxy(const Proxy& proxy, Ref target) {
    const Ref source = proxy.Get();
    // Types must be identical here; there is no conversion between two proxied values.
    if (source.type != target.type) return false;
    switch (target.type->GetKind()) {
        // Objects have identity and are not overwritten by value; a script changes them through
        // links or their fields.
        case Kind::Object: return false;
        case Kind::Opaque: return target.type->As<OpaqueType>().Copy(target.address, source.address);
        case Kind::Callback: target.type->As<CallbackType>().Copy(target.address, source.address); return true;
        default: CopyValue(target, source); return true;
    }
}

bool TryAssign(lua_State* lua, int index, Ref target) {
    const Type& type = *target.type;
    // Links come before the proxy check, since they take nil and proxies of their target's type,
    // which `AssignProxy` would refuse.
    if (type.GetKind() == Kind::Link) return AssignLink(lua, index, type.As<LinkType>(), target.address);
    if (const Proxy* proxy = ProxyAt(lua, index)) return AssignProxy(*proxy, target);

    const int given = lua_type(lua, index);
    switch (type.GetKind()) {
        case Kind::Bool:
            // Lua's truthiness does not count: nil or 1 is refused for a flag.
            if (given == LUA_TBOOLEAN) target.As<bool>() = lua_toboolean(lua, index);
            return given == LUA_TBOOLEAN;
        case Kind::Integer: return AssignInteger(lua, index, type.As<IntegerType>(), target.address);
        case Kind::Real:
            if (given == LUA_TNUMBER) type.As<RealType>().Set(target.address, lua_tonumber(lua, index));
            return given == LUA_TNUMBER;
        case Kind::Text: target.As<std::string>() = TextAt(lua, index); return true;
        case Kind::List: return given == LUA_TTABLE && AssignList(lua, index, type.As<ListType>(), target.address);
        case Kind::Record:
        case Kind::Map:
            if (given == LUA_TTABLE) AssignEntries(lua, index, target);
            return given == LUA_TTABLE;
        case Kind::Callback:
            if (given != LUA_TFUNCTION && given != LUA_TNIL) return false;
            type.As<CallbackType>().Assign(target.address, given == LUA_TNIL ? nullptr : FunctionAt(lua, index));
            return true;
        case Kind::CallbackList:
            if (given != LUA_TFUNCTION && given != LUA_TNIL) return false;
            // A function takes the place of all the listed callbacks, and nil just clears them.
            type.As<CallbackListType>().Clear(target.address);
            if (given == LUA_TFUNCTION) type.As<CallbackListType>().Add(target.address, FunctionAt(lua, index));
            return true;
        default: return false;
    }
}

[[noreturn]] void FailMismatch(lua_State* lua, int index, const Type& type) {
    const Proxy* proxy = ProxyAt(lua, index);
    Fail("this {} is no {}", proxy ? proxy->Get().type->Name() : luaL_typename(lua, index), type.Name());
}

}  // namespace

Ref Proxy::Get() const {
    const Ref value = locate();
    if (!value) Fail("the value no longer exists");
    return value;
}

void Loan::Push(lua_State* lua, Ref value) const {
    // The proxy watches the term weakly, so it cannot prolong the loan. Copies of a loan share one
    // term, which ends with the last copy.
    Script::Push(lua, Proxy{[value, term = std::weak_ptr(m_term)] { return term.expired() ? Ref() : value; }});
}

void Loan::PushAll(lua_State* lua, std::span<const Ref> values) const {
    for (const Ref& value : values) Push(lua, value);
}

void Push(lua_State* lua, const Value& value) {
    Push(lua, Proxy{[value] { return value.ref; }, value.keeper});
}

void Push(lua_State* lua, const Proxy& source) {
    const Ref value = source.locate();
    // A value that is already gone is pushed as nil and raises no error.
    if (!value) return lua_pushnil(lua);
    switch (value.type->GetKind()) {
        case Kind::Bool: return lua_pushboolean(lua, value.As<bool>());
        case Kind::Integer: return lua_pushinteger(lua, value.type->As<IntegerType>().Get(value.address));
        case Kind::Real: return lua_pushnumber(lua, value.type->As<RealType>().Get(value.address));
        case Kind::Text: return PushText(lua, value.As<std::string>());
        case Kind::TextView: return PushText(lua, value.As<std::string_view>());
        case Kind::Link: return PushLinked(lua, source);
        // The new proxy follows the object itself and not the place it was found in.
        case Kind::Object: return PushProxy(lua, ProxyOf(*ObjectOf(value), source.keeper));
        case Kind::Callback:
            // An unset callback becomes nil, so a script can test for it.
            if (!value.type->As<CallbackType>().IsSet(value.address)) return lua_pushnil(lua);
            [[fallthrough]];
        default: return PushProxy(lua, source);
    }
}

void Assign(lua_State* lua, int index, Ref target) {
    // Nested assignments push onto the stack, which would shift a relative index such as -1.
    index = lua_absindex(lua, index);
    if (!TryAssign(lua, index, target)) FailMismatch(lua, index, *target.type);
}

Value Copied(lua_State* lua, int index, const Type& type) {
    const Value value = type.Create();
    // A type that cannot create a value cannot be copied into, whatever the script gave.
    if (!value.ref) FailMismatch(lua, index, type);
    if (!lua_isnoneornil(lua, index)) Assign(lua, index, value.ref);
    return value;
}

Value Borrowed(lua_State* lua, int index, const Type& type) {
    const Proxy* proxy = ProxyAt(lua, index);
    // No keeper is handed on, so the result is good only while the proxied value lives.
    if (void* address = proxy ? AddressAs(*proxy, type) : nullptr) return {{&type, address}, nullptr};
    if (type.GetKind() != Kind::TextView) return Copied(lua, index, type);

    // The script's string stays on its stack for as long as the call lasts.
    const Value view = type.Create();
    view.ref.As<std::string_view>() = TextAt(lua, index);
    return view;
}

}  // namespace Common::Script
