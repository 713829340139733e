#include "core/script/ScriptProxy.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Component.h"

namespace Common::Script {
namespace {

constexpr const char* kProxyType = "ClientValue";

const Proxy& Self(lua_State* lua) {
    const Proxy* proxy = ProxyAt(lua, 1);
    if (!proxy) Fail("a {} is no value of the client's; call operations with ':'", luaL_typename(lua, 1));
    return *proxy;
}

// ---- Calls

std::vector<Value> Arguments(lua_State* lua, int first, const Signature& signature) {
    if (lua_gettop(lua) - first + 1 > std::ssize(signature.parameters)) Fail("too many arguments");
    std::vector<Value> arguments;
    for (const Parameter& parameter : signature.parameters)
        arguments.push_back(Borrowed(lua, first++, *parameter.type));
    return arguments;
}

/// The results are the operation's own, followed by the output parameters that the script passed by value.
int Invoke(lua_State* lua, const Signature& signature, void* self, const std::vector<Value>& arguments,
           const Proxy* owner) {
    std::vector<void*> addresses;
    for (const Value& argument : arguments) addresses.push_back(argument.ref.address);
    const Value result = signature.invoke(self, addresses.data());

    const int top = lua_gettop(lua);
    if (result.ref && !result.keeper && owner) {
        // A reference into the object lasts no longer than the object.
        Push(lua,
             Proxy{[whole = *owner, result] { return whole.locate() ? result.ref : Ref(); }, nullptr, owner->holder});
    } else if (result.ref) {
        Push(lua, result);
    }
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (signature.parameters[i].isOutput && arguments[i].keeper) Push(lua, arguments[i]);
    }
    return lua_gettop(lua) - top;
}

std::vector<const Operation*> OverloadsOfClosure(lua_State* lua) {
    std::vector<const Operation*> overloads;
    for (int i = 1; lua_islightuserdata(lua, lua_upvalueindex(i)); ++i) {
        overloads.push_back(static_cast<const Operation*>(lua_touserdata(lua, lua_upvalueindex(i))));
    }
    return overloads;
}

int CallOperation(lua_State* lua) {
    luaL_checkstack(lua, LUA_MINSTACK, nullptr);
    std::vector<const Operation*> overloads = OverloadsOfClosure(lua);
    // Missing arguments take defaults, so the overload that needs the fewest of those goes first.
    std::ranges::stable_sort(overloads, {},
                             [](const Operation* each) { return each->GetSignature().parameters.size(); });

    std::string problem;
    for (const Operation* operation : overloads) {
        const Type* selfType = operation->SelfType();
        Value self;
        std::vector<Value> arguments;
        try {
            if (selfType) self = Borrowed(lua, 1, *selfType);
            arguments = Arguments(lua, selfType ? 2 : 1, operation->GetSignature());
        } catch (const Error& error) {
            problem = error.what();
            continue;
        }
        return Invoke(lua, operation->GetSignature(), self.ref.address, arguments, selfType ? &Self(lua) : nullptr);
    }
    Fail("{}.{}: {}", overloads.at(0)->ClassName(), overloads.at(0)->Name(), problem);
}

int CallCallback(lua_State* lua) {
    const Ref callback = Self(lua).Get();
    if (callback.type->GetKind() != Kind::Callback) Fail("a {} cannot be called", callback.type->Name());
    const Signature signature = callback.type->As<CallbackType>().GetSignature();
    return Invoke(lua, signature, callback.address, Arguments(lua, 2, signature), nullptr);
}

std::vector<const Operation*> OperationsOf(Ref value, std::string_view name) {
    name = WithoutGetterPrefix(name);
    if (Object* object = ObjectOf(value)) return Operation::Resolve(*object, name);

    std::vector<const Operation*> overloads;
    for (const Operation* operation : Operation::Named(name)) {
        if (operation->SelfType() == value.type) overloads.push_back(operation);
    }
    return overloads;
}

// ---- Fields and entries

Ref FieldNamed(Ref record, std::string_view name) {
    const Ref field = FindField(FieldsOf(record), name);
    if (field) return field;
    const Object* object = ObjectOf(record);
    Fail("{} has no field {}", object ? ShortName(typeid(*object)) : record.type->Name(), name);
}

/// Lists count from 1, as the script's own do.
size_t ListIndex(lua_State* lua, int index) {
    return Copied(lua, index, TypeOf<size_t>()).ref.As<size_t>() - 1;
}

std::function<Ref(Ref)> StepTo(lua_State* lua, int key, Ref container) {
    if (container.type->GetKind() == Kind::List) {
        return [index = ListIndex(lua, key)](Ref list) {
            const auto& type = list.type->As<ListType>();
            return index < type.Size(list.address) ? type.At(list.address, index) : Ref();
        };
    }
    if (container.type->GetKind() == Kind::Map) {
        return [wanted = Copied(lua, key, container.type->As<MapType>().KeyType())](Ref map) {
            return map.type->As<MapType>().Find(map.address, wanted.ref.address);
        };
    }
    return [name = std::string(TextAt(lua, key))](Ref record) { return FieldNamed(record, name); };
}

int Index(lua_State* lua) {
    const Proxy& self = Self(lua);
    if (lua_type(lua, 2) == LUA_TSTRING) {
        const std::vector<const Operation*> overloads = OperationsOf(self.Get(), TextAt(lua, 2));
        if (!overloads.empty()) {
            PushOperation(lua, overloads);
            return 1;
        }
    }
    const auto locate = [whole = self.locate, step = StepTo(lua, 2, self.Get())] {
        const Ref container = whole();
        return container ? step(container) : Ref();
    };
    Push(lua, Proxy{locate, nullptr, self.holder});
    return 1;
}

int NewIndex(lua_State* lua) {
    const Proxy& self = Self(lua);
    const Ref container = self.Get();
    if (container.type->GetKind() == Kind::Map && lua_isnil(lua, 3)) {
        const auto& map = container.type->As<MapType>();
        map.Erase(container.address, Copied(lua, 2, map.KeyType()).ref.address);
    } else {
        Assign(lua, 3, PlaceToWrite(lua, 2, container));
    }
    if (const auto component = self.holder.As<Component>()) component->OnFieldsWritten();
    return 0;
}

int Length(lua_State* lua) {
    const Ref list = Self(lua).Get();
    if (list.type->GetKind() != Kind::List) Fail("a {} has no length", list.type->Name());
    lua_pushinteger(lua, static_cast<lua_Integer>(list.type->As<ListType>().Size(list.address)));
    return 1;
}

/// Its upvalues are the keys as they were when the loop began, and the number of those given out.
int NextEntry(lua_State* lua) {
    const lua_Integer position = lua_tointeger(lua, lua_upvalueindex(2)) + 1;
    lua_pushinteger(lua, position);
    lua_replace(lua, lua_upvalueindex(2));
    if (lua_rawgeti(lua, lua_upvalueindex(1), position) == LUA_TNIL) return 1;
    lua_pushvalue(lua, -1);
    lua_gettable(lua, 1);
    return 2;
}

int Pairs(lua_State* lua) {
    const Ref map = Self(lua).Get();
    if (map.type->GetKind() != Kind::Map) Fail("only a map has pairs; use ipairs on a list");
    lua_newtable(lua);
    lua_Integer count = 0;
    for (const Ref& key : map.type->As<MapType>().Keys(map.address)) {
        Loan().Push(lua, key);
        lua_rawseti(lua, -2, ++count);
    }
    lua_pushinteger(lua, 0);
    lua_pushcclosure(lua, Exported<NextEntry>, 2);
    lua_pushvalue(lua, 1);
    return 2;
}

int Equal(lua_State* lua) {
    const Proxy* a = ProxyAt(lua, 1);
    const Proxy* b = ProxyAt(lua, 2);
    lua_pushboolean(lua, a && b && a->locate().address == b->locate().address);
    return 1;
}

// The proxy is left in a valid state, since another finaliser may still reach it.
int Collect(lua_State* lua) {
    *static_cast<Proxy*>(lua_touserdata(lua, 1)) = {[] { return Ref(); }};
    return 0;
}

}  // namespace

void InstallProxies(lua_State* lua) {
    constexpr luaL_Reg kMethods[] = {
        {"__index", Exported<Index>},       {"__newindex", Exported<NewIndex>},
        {"__call", Exported<CallCallback>}, {"__len", Exported<Length>},
        {"__pairs", Exported<Pairs>},       {"__eq", Exported<Equal>},
        {"__gc", Exported<Collect>},        {nullptr, nullptr},
    };
    luaL_newmetatable(lua, kProxyType);
    luaL_setfuncs(lua, kMethods, 0);
    lua_pushboolean(lua, false);
    lua_setfield(lua, -2, "__metatable");
    lua_pop(lua, 1);
}

void PushProxy(lua_State* lua, Proxy proxy) {
    new (lua_newuserdatauv(lua, sizeof(Proxy), 0)) Proxy(std::move(proxy));
    luaL_setmetatable(lua, kProxyType);
}

const Proxy* ProxyAt(lua_State* lua, int index) {
    return static_cast<const Proxy*>(luaL_testudata(lua, index, kProxyType));
}

Ref PlaceToWrite(lua_State* lua, int index, Ref container) {
    if (container.type->GetKind() == Kind::Map) {
        const auto& map = container.type->As<MapType>();
        return map.Insert(container.address, Copied(lua, index, map.KeyType()).ref.address);
    }
    if (container.type->GetKind() != Kind::List) return FieldNamed(container, TextAt(lua, index));

    const auto& list = container.type->As<ListType>();
    const size_t position = ListIndex(lua, index);
    if (position == list.Size(container.address)) list.Resize(container.address, position + 1);
    if (position >= list.Size(container.address)) Fail("the list has no entry {}", position + 1);
    return list.At(container.address, position);
}

void PushOperation(lua_State* lua, const std::vector<const Operation*>& overloads) {
    for (const Operation* operation : overloads) lua_pushlightuserdata(lua, const_cast<Operation*>(operation));
    lua_pushcclosure(lua, Exported<CallOperation>, static_cast<int>(overloads.size()));
}

std::string_view WithoutGetterPrefix(std::string_view name) {
    constexpr std::string_view kPrefix = "get_";
    return name.starts_with(kPrefix) && Operation::Named(name).empty() ? name.substr(kPrefix.size()) : name;
}

}  // namespace Common::Script
